// Choice dialogs of the module: tax liability, master-data link, form version, legal status.
#include "ERBAuswahlDialoge.h"

#include <string>
#include <vector>

#include "ERBDialogUmgebung.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "QuemFormIds.h"
#include "Rechtsstand.h"

namespace {
namespace AUSW_ERB = FormIds::AUSW_ERB;
namespace AUSW_VERSION = FormIds::AUSW_VERSION;
namespace XelorANBD = FormIds::XelorANBD;
using A = ERBStErklAlternative;
constexpr int Recht(ERBRechtsstand r) { return static_cast<int>(r); }

// Acquisition kind (0 inheritance, 1 gift) and tax liability (1 unlimited, 2 limited, 4
// extended limited; one of them): the values stored stay those of the earlier check boxes.
const CTBindung<A> kSteuerpflicht[] = {
    Bindung::Wahl<A>(AUSW_ERB::Erbschaft, &A::m_bErbschaftSchenkung, gespeichert::Erwerbsart::Erbschaft),
    Bindung::Wahl<A>(AUSW_ERB::Schenkung, &A::m_bErbschaftSchenkung, gespeichert::Erwerbsart::Schenkung),
    Bindung::Wahl<A>(AUSW_ERB::Unbeschraenkt, &A::m_nSteuerpflicht, gespeichert::Steuerpflicht::Unbeschraenkt),
    Bindung::Wahl<A>(AUSW_ERB::Beschraenkt, &A::m_nSteuerpflicht, gespeichert::Steuerpflicht::Beschraenkt),
    Bindung::Wahl<A>(AUSW_ERB::ErweitertBeschraenkt, &A::m_nSteuerpflicht, gespeichert::Steuerpflicht::ErweitertBeschraenkt),
};

// The choice is greyed when the settings lock the link.
using Anb = CQuemXelorAnbindungDialog;
const CTBindung<Anb> kAnbindung[] = {
    Bindung::Mark<Anb>(XelorANBD::AbgleichJa, &Anb::m_nAuswahl, 1).AktivWenn(&Anb::m_bEditierbar, 1),
    Bindung::Mark<Anb>(XelorANBD::AbgleichNein, &Anb::m_nAuswahl, 0).AktivWenn(&Anb::m_bEditierbar, 1),
};

// One mark per law; the version dialog and the legal-status dialog share the form and table.
template <class D>
const CTBindung<D> kRechtsstand[] = {
    Bindung::Mark<D>(AUSW_VERSION::OhneVersion, &D::m_nRechtsstand, Recht(ERBRechtsstand::Ohne)),
    Bindung::Mark<D>(AUSW_VERSION::Version2009, &D::m_nRechtsstand, Recht(ERBRechtsstand::Ab2009)),
    Bindung::Mark<D>(AUSW_VERSION::Version2016, &D::m_nRechtsstand, Recht(ERBRechtsstand::Ab2016)),
    Bindung::Mark<D>(AUSW_VERSION::Version_7_2016, &D::m_nRechtsstand, Recht(ERBRechtsstand::Ab7_2016)),
};

// The form-version list of a law.
std::vector<int> Versionsliste(ERBRechtsstand r) {
    std::vector<int> list;
    switch (r) {
        case ERBRechtsstand::Ohne:
            break;
        case ERBRechtsstand::Ab2009:
            ERBSNKMatchVersion::GetMatchVersion(list);
            break;
        case ERBRechtsstand::Ab2016:
            ERBSNKMatchVersion::GetMatchVersion2016(list);
            break;
        case ERBRechtsstand::Ab7_2016:
            ERBSNKMatchVersion::GetMatchVersion_7_2016(list);
            break;
    }
    return list;
}
}  // namespace

// Takes the first record of the set until none is left, each deleted as its form's delete does
// (through the module): what it held (plots, businesses) stands alone again with its own item,
// and its item leaves the estate. A plain delete of the record would leave its plots marked as
// held, out of every total, and its item in the estate. A record that cannot be read or deleted
// ends the loop and its code is returned.
int LoescheBetriebsvermoegen2009(ERBDialogUmgebung& u, ERBStErklAlternative* alternative) {
    if (!alternative) return 0;
    if (u.GetERBStErklAlternative() != alternative) return -1;
    ERBSNKBV2009Set& set = alternative->m_objSetERBSNKBV2009;
    for (;;) {
        ERBSNKBV2009* bv = nullptr;
        const int get = set.Get(bv, 0);
        if (get == kMapSetLesefehler) {
            u.TraceInformation("Delete Betriebsvermögen Fehler: " + std::to_string(get));
            return get;
        }
        if (get != 0 || !bv) return 0;
        // Class and number only: the firm name is the client's business and stays out of traces.
        const std::string name = "ERBSNKBV2009 " + std::to_string(bv->GetObject() ? bv->GetObject()->GetOid() : 0);
        set.Unget(bv);
        const int vorher = set.GetNum();
        int rc = u.LoescheBetrieb2009(0);
        if (rc == 0 && set.GetNum() >= vorher) rc = -1;  // nothing went: the loop would not end
        u.TraceInformation("Delete Betriebsvermögen '" + name + "' Fehler: " + std::to_string(rc));
        if (rc != 0) return rc;
        u.TraceInformation("Delete Betriebsvermögenset Fehler: " + std::to_string(rc));
    }
}

// ---- Tax liability ----

BEGIN_MESSAGE_MAP(CQuemAuswahlSteuerpflichtDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CQuemAuswahlSteuerpflichtDlg::CQuemAuswahlSteuerpflichtDlg(ERBDialogUmgebung& umgebung, CWnd* parent)
    : CTSatzTabellenDialog(AUSW_ERB::kFormFile, parent, kSteuerpflicht), m_Umgebung(umgebung) {}

ERBStErklAlternative* CQuemAuswahlSteuerpflichtDlg::Ziel() { return m_Umgebung.GetERBStErklAlternative(); }

BOOL CQuemAuswahlSteuerpflichtDlg::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Steuerpflicht");
    return rc;  // Abbrechen ends without exchange: the alternative keeps its marks
}

void CQuemAuswahlSteuerpflichtDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (ERBStErklAlternative* alt = m_Umgebung.GetERBStErklAlternative()) alt->StoreMap(0, 0);
    EndDialog(IDOK);
}

// ---- Master-data link ----

BEGIN_MESSAGE_MAP(CQuemXelorAnbindungDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CQuemXelorAnbindungDialog::CQuemXelorAnbindungDialog(ERBDialogUmgebung& umgebung, CWnd* parent)
    : CTTabellenDialog(XelorANBD::kFormFile, parent, kAnbindung, {XelorANBD::Gesperrt}), m_Umgebung(umgebung) {
    Init();
}

void CQuemXelorAnbindungDialog::Init() {
    m_bHatProjektVj = m_Umgebung.HatProjektVj();
    m_bEditierbar = 1;
    m_nAuswahl = 1;
}

BOOL CQuemXelorAnbindungDialog::OnInitDialog() {
    const int gesperrt = m_Umgebung.GetKonfigurationsWert(exwel::einstellung::SteuernKeinStammdatenaustausch);
    m_nAuswahl = (m_bHatProjektVj && m_Umgebung.GetStammdatenabgleich()) ? 1 : 0;
    if (gesperrt != 0) m_bEditierbar = 0;
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Anbindung Mandantenstammdaten");
    if (gesperrt == 0) ShowFormItem(XelorANBD::Gesperrt, 0);
    return rc;
}

void CQuemXelorAnbindungDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    if (m_bHatProjektVj) m_Umgebung.SetStammdatenabgleich(static_cast<unsigned short>(m_nAuswahl));
}

// ---- Form version of a new declaration ----

// Abbrechen and Escape end without taking a mark: the declaration keeps the law it was given.
BEGIN_MESSAGE_MAP(CQuemAuswahlVersionDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CQuemAuswahlVersionDlg::CQuemAuswahlVersionDlg(ERBDialogUmgebung& umgebung, CWnd* parent)
    : CTTabellenDialog(AUSW_VERSION::kFormFile, parent, kRechtsstand<CQuemAuswahlVersionDlg>), m_Umgebung(umgebung) {}

// Nothing is exchanged without a declaration to take the version.
CQuemAuswahlVersionDlg* CQuemAuswahlVersionDlg::Ziel() { return m_Umgebung.GetERBStErklAlternative() ? this : nullptr; }

BOOL CQuemAuswahlVersionDlg::OnInitDialog() {
    // Offer the law in force on the taxation date; a new declaration has none yet and gets the
    // newest law.
    if (ERBStErklAlternative* alt = m_Umgebung.GetERBStErklAlternative()) {
        std::vector<int> list;
        ERBSNKMatchVersion::GetMatchVersionZumDatum(alt->m_Besteuerungszeitpunkt, list);
        m_nRechtsstand = -1;
        for (ERBRechtsstand r : {ERBRechtsstand::Ohne, ERBRechtsstand::Ab2009, ERBRechtsstand::Ab2016, ERBRechtsstand::Ab7_2016})
            if (list == Versionsliste(r)) m_nRechtsstand = Recht(r);
    }
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Rechtsstand");
    return rc;
}

void CQuemAuswahlVersionDlg::OnExchanged(BOOL saved) {
    ERBStErklAlternative* alt = m_Umgebung.GetERBStErklAlternative();
    if (!saved || !alt || m_nRechtsstand < 0) return;
    alt->m_Version = ERBSNKMatchVersion::VersionText(Versionsliste(static_cast<ERBRechtsstand>(static_cast<int>(m_nRechtsstand))));
}

void CQuemAuswahlVersionDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    if (ERBStErklAlternative* alt = m_Umgebung.GetERBStErklAlternative()) alt->StoreMap(0, 0);
}

// ---- Legal status from 1.7.2016 ----

BEGIN_MESSAGE_MAP(CQuemRechtsstandDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(AUSW_VERSION::Version_7_2016, OnVersion_7_2016)
END_MESSAGE_MAP()

CQuemRechtsstandDlg::CQuemRechtsstandDlg(ERBDialogUmgebung& umgebung, CWnd* parent)
    : CTTabellenDialog(AUSW_VERSION::kFormFile, parent, kRechtsstand<CQuemRechtsstandDlg>, {AUSW_VERSION::Hinweis}), m_Umgebung(umgebung) {}

CQuemRechtsstandDlg* CQuemRechtsstandDlg::Ziel() { return m_Umgebung.GetERBStErklAlternative() ? this : nullptr; }

void CQuemRechtsstandDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) CTTabellenDialog::DoDataExchange(pDX);  // shows the marks, stores nothing
}

BOOL CQuemRechtsstandDlg::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    steuerrechtsstand::Zeige(*this);
    return rc;
}

void CQuemRechtsstandDlg::OnVersion_7_2016() { steuerrechtsstand::Gewaehlt(*this); }

void CQuemRechtsstandDlg::OnOK() {
    if (!steuerrechtsstand::Bestaetigt(*this, MB_ICONWARNING)) return;
    if (ERBStErklAlternative* alt = m_Umgebung.GetERBStErklAlternative()) {
        // The business records stay: their entries are the same on every form, and the relief
        // rules applied to them follow the date of death, not the legal status.
        std::vector<int> list;
        alt->m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(list));
        alt->StoreMap(0, 0);
    }
    m_Umgebung.CloseAllDocuments();
}
