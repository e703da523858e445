// Choice dialogs of the module: tax liability, master-data link, form version, legal status.
#include "ERBAuswahlDialoge.h"

#include <string>
#include <vector>

#include "ERBDialogUmgebung.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"

namespace {
// Control ids of the form files.
constexpr int kErbschaft = 13205, kSchenkung = 13210;
constexpr int kPflicht1 = 13220, kPflicht2 = 13222, kPflicht4 = 13224;
constexpr int kAbgleichJa = 13151, kAbgleichNein = 13152, kAbgleichGesperrt = 10554;
constexpr int kOhneVersion = 13226, kVersion2009 = 13228, kVersion2016 = 13230, kVersion_7_2016 = 13232;
constexpr int kHinweis = 18453;

ERBStErklAlternative* AktAlternative() {
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    return u ? u->GetERBStErklAlternative() : nullptr;
}

PtString Version_7_2016() {
    std::vector<int> list;
    return ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(list));
}

void Trace(const std::string& line) {
    if (ERBDialogUmgebung* u = GetERBDialogUmgebung()) u->TraceInformation(line);
}

// "{0}" and "{1}" of a trace pattern.
std::string Fill(std::string pattern, const std::string& a, const std::string& b = {}) {
    if (size_t p = pattern.find("{0}"); p != std::string::npos) pattern.replace(p, 3, a);
    if (size_t p = pattern.find("{1}"); p != std::string::npos) pattern.replace(p, 3, b);
    return pattern;
}

// The 2009-law business records join the alternative with their record class; until then the
// alternative has none and there is nothing to delete.
template <class A>
int LoescheBV2009(A* alternative) {
    if constexpr (requires { alternative->m_objSetERBSNKBV2009; }) {
        auto& set = alternative->m_objSetERBSNKBV2009;
        for (;;) {
            MapBase* record = nullptr;
            if (set.baseGet(record, 0, 0) != 0 || !record) return 0;
            std::string name;
            int index = 0;
            FeldTyp typ = FT_STRING;
            if (record->LocateMember("m_Firmenname", nullptr, index, typ) && typ == FT_STRING && record->GetObject())
                name = record->GetObject()->GetString(index).Str();
            // The set's delete removes the record's object with everything it owns and takes it
            // out of the set in one step.
            const int rc = set.Delete();
            Trace(Fill("Delete Betriebsvermögen '{0}' Fehler: {1}", name, std::to_string(rc)));
            Trace(Fill("Delete Betriebsvermögenset Fehler: {0}", std::to_string(rc)));
            if (rc != 0) return rc;
        }
    } else {
        (void)alternative;
        return 0;
    }
}
}  // namespace

int LoescheBetriebsvermoegen2009(ERBStErklAlternative* alternative) {
    return alternative ? LoescheBV2009(alternative) : 0;
}

// ---- Tax liability ----

BEGIN_MESSAGE_MAP(CQuemAuswahlSteuerpflichtDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CQuemAuswahlSteuerpflichtDlg::CQuemAuswahlSteuerpflichtDlg(CWnd* parent) : CTDialog("*AUSW_ERB.RRC", parent) {}

BOOL CQuemAuswahlSteuerpflichtDlg::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Steuerpflicht");
    ShowFormItem(IDCANCEL, 0);
    return rc;
}

void CQuemAuswahlSteuerpflichtDlg::DoDataExchange(CDataExchange* pDX) {
    ERBStErklAlternative* alt = AktAlternative();
    if (!alt) return;
    if (!pDX->m_bSaveAndValidate) {
        m_bPflicht1 = (alt->m_nSteuerpflicht & 1) != 0;
        m_bPflicht2 = (alt->m_nSteuerpflicht & 2) != 0;
        m_bPflicht4 = (alt->m_nSteuerpflicht & 4) != 0;
    }
    _TDX_Mark(pDX, kPflicht1, m_bPflicht1, true, GetFormData(), this);
    _TDX_Mark(pDX, kPflicht2, m_bPflicht2, true, GetFormData(), this);
    _TDX_Mark(pDX, kPflicht4, m_bPflicht4, true, GetFormData(), this);
    _TDX_Mark(pDX, kErbschaft, alt->m_bErbschaftSchenkung, static_cast<unsigned short>(0), GetFormData(), this);
    _TDX_Mark(pDX, kSchenkung, alt->m_bErbschaftSchenkung, static_cast<unsigned short>(1), GetFormData(), this);
    if (pDX->m_bSaveAndValidate) alt->m_nSteuerpflicht = m_bPflicht4 ? 4 : m_bPflicht2 ? 2 : m_bPflicht1 ? 1 : 0;
}

void CQuemAuswahlSteuerpflichtDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (ERBStErklAlternative* alt = AktAlternative()) alt->StoreMap(0, 0);
    EndDialog(IDOK);
}

// ---- Master-data link ----

BEGIN_MESSAGE_MAP(CQuemXelorAnbindungDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CQuemXelorAnbindungDialog::CQuemXelorAnbindungDialog(CWnd* parent) : CTDialog("*XelorANBD.RRC", parent) { Init(); }

void CQuemXelorAnbindungDialog::Init() {
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    m_bHatProjektVj = u && u->HatProjektVj();
    m_bEditierbar = 1;
    m_nAuswahl = 1;
}

BOOL CQuemXelorAnbindungDialog::OnInitDialog() {
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    const int gesperrt = u ? u->GetKonfigurationsWert("app.ini", "STEUERN", "KeinSteuernXelorStammdatenaustausch", 0) : 0;
    m_nAuswahl = (m_bHatProjektVj && u->GetStammdatenabgleich()) ? 1 : 0;
    BOOL rc = 1;
    if (gesperrt != 0) {
        m_bEditierbar = 0;
        rc = CTDialog::OnInitDialog();
        SetWindowText("Anbindung Mandantenstammdaten");
    } else {
        rc = CTDialog::OnInitDialog();
        SetWindowText("Anbindung Mandantenstammdaten");
        ShowFormItem(kAbgleichGesperrt, 0);
    }
    return rc;
}

void CQuemXelorAnbindungDialog::DoDataExchange(CDataExchange* pDX) {
    _TDX_Mark(pDX, kAbgleichJa, m_nAuswahl, 1, GetFormData(), this);
    _TDX_Mark(pDX, kAbgleichNein, m_nAuswahl, 0, GetFormData(), this);
    if (!m_bEditierbar) {
        EnableFormItem(kAbgleichJa, 0);
        EnableFormItem(kAbgleichNein, 0);
    }
}

void CQuemXelorAnbindungDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    if (m_bHatProjektVj && u) u->SetStammdatenabgleich(static_cast<unsigned short>(m_nAuswahl));
}

// ---- Form version of a new declaration ----

BEGIN_MESSAGE_MAP(CQuemAuswahlVersionDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnOK)
END_MESSAGE_MAP()

CQuemAuswahlVersionDlg::CQuemAuswahlVersionDlg(CWnd* parent) : CTDialog("*AUSW_VERSION.RRC", parent) {}

BOOL CQuemAuswahlVersionDlg::OnInitDialog() {
    // Offer the law in force on the taxation date; a new declaration has none yet and gets the
    // newest law.
    if (ERBStErklAlternative* alt = AktAlternative()) {
        std::vector<int> list, probe;
        ERBSNKMatchVersion::GetMatchVersionZumDatum(alt->m_Besteuerungszeitpunkt, list);
        m_bOhne = list.empty();
        m_b2009 = !list.empty() && list == ERBSNKMatchVersion::GetMatchVersion(probe);
        m_b2016 = !list.empty() && list == ERBSNKMatchVersion::GetMatchVersion2016(probe);
        m_b7_2016 = !list.empty() && list == ERBSNKMatchVersion::GetMatchVersion_7_2016(probe);
    }
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Rechtsstand");
    ShowFormItem(IDCANCEL, 0);
    return rc;
}

void CQuemAuswahlVersionDlg::DoDataExchange(CDataExchange* pDX) {
    ERBStErklAlternative* alt = AktAlternative();
    if (!alt) return;
    _TDX_Mark(pDX, kOhneVersion, m_bOhne, true, GetFormData(), this);
    _TDX_Mark(pDX, kVersion2009, m_b2009, true, GetFormData(), this);
    _TDX_Mark(pDX, kVersion2016, m_b2016, true, GetFormData(), this);
    _TDX_Mark(pDX, kVersion_7_2016, m_b7_2016, true, GetFormData(), this);
    if (!pDX->m_bSaveAndValidate) return;
    std::vector<int> list;
    if (m_bOhne) list.clear();
    else if (m_b2009) ERBSNKMatchVersion::GetMatchVersion(list);
    else if (m_b2016) ERBSNKMatchVersion::GetMatchVersion2016(list);
    else ERBSNKMatchVersion::GetMatchVersion_7_2016(list);
    alt->m_Version = ERBSNKMatchVersion::VersionText(list);
}

void CQuemAuswahlVersionDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    if (ERBStErklAlternative* alt = AktAlternative()) alt->StoreMap(0, 0);
}

// ---- Legal status from 1.7.2016 ----

BEGIN_MESSAGE_MAP(CQuemRechtsstandDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(kVersion_7_2016, OnVersion_7_2016)
END_MESSAGE_MAP()

CQuemRechtsstandDlg::CQuemRechtsstandDlg(CWnd* parent) : CTDialog("*AUSW_VERSION.RRC", parent) {}

BOOL CQuemRechtsstandDlg::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Rechtsstand");
    EnableFormItem(kOhneVersion, 0);
    EnableFormItem(kVersion2009, 0);
    EnableFormItem(kVersion2016, 0);
    EnableFormItem(IDOK, 0);
    SetFormItemText(kHinweis,
                    "Wenn der Rechtsstand auf 1.7.2016 geändert wird, werden alle \n"
                    "Betriebsvermögen verworfen und müssen neu angelegt werden.");
    return rc;
}

void CQuemRechtsstandDlg::DoDataExchange(CDataExchange* pDX) {
    if (!AktAlternative() || pDX->m_bSaveAndValidate) return;  // shows the marks, stores nothing
    _TDX_Mark(pDX, kOhneVersion, m_bOhne, true, GetFormData(), this);
    _TDX_Mark(pDX, kVersion2009, m_b2009, true, GetFormData(), this);
    _TDX_Mark(pDX, kVersion2016, m_b2016, true, GetFormData(), this);
    _TDX_Mark(pDX, kVersion_7_2016, m_b7_2016, true, GetFormData(), this);
}

void CQuemRechtsstandDlg::OnVersion_7_2016() {
    SetFormItemCheck(kVersion2016, 0);
    EnableFormItem(IDOK, 1);
}

void CQuemRechtsstandDlg::OnOK() {
    const bool neu = GetFormItemCheck(kVersion_7_2016) != 0;
    EndDialog(IDOK);
    if (!neu) return;
    if (UiService::Get().MessageBox("Wollen sie den Rechtsstand unwiderruflich ändern?", "Auswahl Rechtsstand",
                                    MB_YESNOCANCEL | MB_ICONWARNING) != IDYES)
        return;
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    if (ERBStErklAlternative* alt = AktAlternative()) {
        alt->m_Version = Version_7_2016();
        LoescheBetriebsvermoegen2009(alt);
        alt->StoreMap(0, 0);
    }
    if (u) u->CloseAllDocuments();
}
