// The gift choice, the owner question, the tax-liability and the legal-state choices.
#include "PalvornAuswahlDialoge.h"

#include <algorithm>
#include <utility>

#include "ERBSNKMatchVersion.h"
#include "FormularOrdner.h"
#include "GenericDatabaseTool.h"
#include "Loeschfrage.h"
#include "MandantenSchenkung.h"
#include "PalvornFormIds.h"
#include "PalvornSchenkungsliste.h"
#include "Rechtsstand.h"
#include "SarvikMengen.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "SteuerProjektStufen.h"
#include "SteuernFormIds.h"
#include "ambrel/FormFile.h"
#include "benvar/MessageQueue.h"
#include "dervint/Format.h"
#include "dolmar/DolmarTools.h"
#include "mfc/UiService.h"
#include "tolvane/SteuernStoreList.h"

namespace {
namespace SNKAW = FormIds::SNKAW;
namespace SNKAWOWN = FormIds::SNKAWOWN;
namespace SNK_AUSW_ERB = FormIds::SNK_AUSW_ERB;
namespace AUSW_VERSION = FormIds::AUSW_VERSION;
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr int kDoppelklick = 2;
const char* const kAuswahlNichtErreichbar =
    "Es konnten nicht alle Schenkungen bearbeitet werden, da ein anderer Benutzer einen Mandanten, der ebenfalls an einer Schenkung "
    "beteiligt ist, im Zugriff hat.";

// "Name, Vorname", the first name only when there is one.
std::string NameText(const PtString& name, const PtString& vorname) {
    std::string t = name.Str();
    if (!vorname.IsEmpty()) t += ", " + std::string(vorname.Str());
    return t;
}

const SteuerTextSpalte kSpalten[] = {
    {"Zuwendender (Schenker)", 41, GXHAlign::Links},
    {"Erwerber (Beschenkter)", 40, GXHAlign::Links},
    {"Datum", 19, GXHAlign::Mitte},
};

using Owner = CPalvornAuswahlOwnerDialog;
const CTBindung<Owner> kOwner[] = {
    Bindung::Mark<Owner>(SNKAWOWN::Schenker, &Owner::m_nSchenker, 1),
    Bindung::Mark<Owner>(SNKAWOWN::Beschenkter, &Owner::m_nSchenker, 0),
};

// One value of the liability per mark (a word that is none of them ticks none). Under limited liability
// the value of the assets of the gift it does not reach, by which the allowance is reduced
// (§ 16 Abs. 2 ErbStG 2017); the field is open only then.
using A = SchenkStErklAlternative;
const CTBindung<A> kSteuerpflicht[] = {
    Bindung::Wahl<A>(SNK_AUSW_ERB::Unbeschraenkt, &A::m_nSteuerpflicht, gespeichert::Steuerpflicht::Unbeschraenkt),
    Bindung::Wahl<A>(SNK_AUSW_ERB::Beschraenkt, &A::m_nSteuerpflicht, gespeichert::Steuerpflicht::Beschraenkt),
    Bindung::Wahl<A>(SNK_AUSW_ERB::ErweitertBeschraenkt, &A::m_nSteuerpflicht, gespeichert::Steuerpflicht::ErweitertBeschraenkt),
    Bindung::Betrag<A>(SNK_AUSW_ERB::WertNichtBeschraenkt, &A::m_WertNichtBeschraenkt).AktivWenn([](const CTFormZustand<A>& z) {
        const std::optional<gespeichert::Steuerpflicht> pflicht = z.Wahl(&A::m_nSteuerpflicht);
        return pflicht == gespeichert::Steuerpflicht::Beschraenkt || pflicht == gespeichert::Steuerpflicht::ErweitertBeschraenkt;
    }),
};

// One mark per law; the version dialog and the legal-state dialog share the form and table.
template <class D>
const CTBindung<D> kRechtsstand[] = {
    Bindung::Mark<D>(AUSW_VERSION::OhneVersion, &D::m_nMarke, CPalvornAuswahlVersionDlg::kOhne),
    Bindung::Mark<D>(AUSW_VERSION::Version2009, &D::m_nMarke, CPalvornAuswahlVersionDlg::kAb2009),
    Bindung::Mark<D>(AUSW_VERSION::Version2016, &D::m_nMarke, CPalvornAuswahlVersionDlg::kAb2016),
    Bindung::Mark<D>(AUSW_VERSION::Version_7_2016, &D::m_nMarke, CPalvornAuswahlVersionDlg::kAb7_2016),
};

std::vector<int> Versionsliste(int marke) {
    std::vector<int> liste;
    switch (marke) {
        case CPalvornAuswahlVersionDlg::kOhne:
            break;
        case CPalvornAuswahlVersionDlg::kAb2009:
            ERBSNKMatchVersion::GetMatchVersion(liste);
            break;
        case CPalvornAuswahlVersionDlg::kAb2016:
            ERBSNKMatchVersion::GetMatchVersion2016(liste);
            break;
        default:
            ERBSNKMatchVersion::GetMatchVersion_7_2016(liste);
            break;
    }
    return liste;
}
}  // namespace

// --- grid ---

void SchenkAuswahlGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    HideCols(0, 0);
    StandardStyle()
        .SetControl(kGXCtrlStatic)
        .SetHorizontalAlignment(GXHAlign::Links)
        .SetVerticalAlignment(GXVAlign::Mitte)
        .SetReadOnly(true);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    for (ROWCOL c = 1; c <= 3; ++c) SetColWidth(c, c, kSpalten[c - 1].prozent * m_nClientBreite / 100);
}

// --- gift choice ---

BEGIN_MESSAGE_MAP(CPalvornAuswahlSchenkungDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(SNKAW::Auswaehlen, OnBearbeiten)
ON_COMMAND(SNKAW::Neu, OnNew)
ON_COMMAND(SNKAW::Loeschen, OnDelete)
ON_COMMAND(SNKAW::Kopieren, OnCopy)
END_MESSAGE_MAP()

CPalvornAuswahlSchenkungDialog::CPalvornAuswahlSchenkungDialog(SchenkMainApp* app, CWnd* parent)
    : CTDialog(SNKAW::kFormFile, parent), m_pApp(app) {}

CPalvornAuswahlSchenkungDialog::~CPalvornAuswahlSchenkungDialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    Leeren();
    steuerprojekt::Aufgeben(m_pAktuell, nullptr);
}

std::vector<int> CPalvornAuswahlSchenkungDialog::GetGebundeneIds() const {
    return {SNKAW::Liste, SNKAW::Auswaehlen, SNKAW::Neu, SNKAW::Kopieren, SNKAW::Loeschen};
}

int CPalvornAuswahlSchenkungDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != SNKAW::Liste) return 0;
    m_Grid.Create(kRahmen | kHScroll, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == SNKAW::Liste && code == kDoppelklick) OnBearbeiten();
    });
    return 1;
}

void CPalvornAuswahlSchenkungDialog::Leeren() {
    for (Zeile& z : m_Zeilen) {
        z.m_pSchenkung.reset();
        steuerprojekt::Aufgeben(z.m_pObjekt, nullptr);
    }
    m_Zeilen.clear();
    m_nEigene = 0;
}

bool CPalvornAuswahlSchenkungDialog::AddZeile(StFormularDimension* objekt, bool eigen) {
    if (!objekt) return false;
    Zeile z;
    z.m_pObjekt = objekt;
    z.m_pSchenkung = std::make_unique<MandantenSchenkung>(objekt, 1);
    z.m_bEigen = eigen;
    if (eigen) ++m_nEigene;
    m_Zeilen.push_back(std::move(z));
    return true;
}

int CPalvornAuswahlSchenkungDialog::FillMandantenSchenkungSet() {
    SchenkungProjekt* projekt = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    if (!projekt || !projekt->GetDatabase()) return -1;
    Leeren();
    m_nHoechsteNr = 0;
    m_nUnlesbar = 0;
    m_Lesefehler.clear();
    // The one list of the gift module, which the batch job's --schenkung numbers too.
    palvorncalc::Schenkungsliste liste;
    const int rc = palvorncalc::LiesSchenkungsliste(*projekt->GetDatabase(), projekt->GetObject(), liste);
    m_nHoechsteNr = liste.hoechsteNr;
    m_nUnlesbar = liste.unlesbarEigene;
    m_Lesefehler = liste.unlesbar;
    for (palvorncalc::Schenkungsliste::Angebot& a : liste.angebote) {
        const bool eigen = a.eigentuemer == 0;
        a.schenkung.reset();
        AddZeile(std::exchange(a.objekt, nullptr), eigen);
        if (!eigen) continue;
        // An own gift stored before owners were kept gets the project's client as owner.
        MandantenSchenkung& s = *m_Zeilen.back().m_pSchenkung;
        if (s.m_MandantenNrEigentuemer == 0) {
            s.m_MandantenNrEigentuemer = projekt->m_MandantenNr;
            if (!NurLesen()) s.StoreMap(1, 0);
        }
    }
    if (rc != 0) {
        // Without the links the other clients' gifts cannot be listed; the own ones are, and new
        // gifts can still be made (only an unread own gift may hold the next number).
        std::string ursache = TModulDll::Ursache(rc);
        if (ursache.empty()) ursache = "Der Datensatz kann nicht gelesen werden.";
        m_Lesefehler.push_back("Verweise auf Schenkungen anderer Mandanten: " + ursache);
    }
    if (!liste.nichtErreichbar.empty()) {
        benvar::MessageQueue& q = benvar::GetMessageQueue();
        q.SetLevel(0);
        q << kAuswahlNichtErreichbar << benvar::endl;
    }
    return 0;
}

BOOL CPalvornAuswahlSchenkungDialog::OnInitDialog() {
    if (!CTDialog::OnInitDialog()) return FALSE;
    FillMandantenSchenkungSet();
    m_pData = std::make_unique<SteuerTextGridDaten>(kSpalten, GetRowCount(), [this](int zeile, int spalte, std::string& text) {
        text = GetText(zeile, spalte);
        return true;
    });
    m_Grid.GetParam()->SetData(m_pData.get(), false);
    m_Grid.Initialize();
    m_Grid.GetParam()->EnableMoveCols(false);
    m_Grid.GetParam()->SetSpecialMode(kGXListeEinzeln);
    m_Grid.GetParam()->EnableSelection(kGXSelZeile);
    SetWindowText("Auswahl Schenkung");
    // A project open for reading is only chosen from: no gift is made, copied or deleted. Nor
    // while one of its own gifts cannot be read: a new gift's number follows the highest one,
    // and the unread gift may hold it.
    const bool neuFrei = !NurLesen() && m_nUnlesbar == 0;
    EnableFormItem(SNKAW::Neu, neuFrei ? 1 : 0);
    EnableFormItem(SNKAW::Kopieren, neuFrei ? 1 : 0);
    SetFocusItem(SNKAW::Liste);
    Zeige(GetRowCount() - 1);
    if (!m_Lesefehler.empty()) {
        std::string text = m_Lesefehler.size() == 1 ? "Eine Schenkung kann nicht gelesen werden und fehlt in der Liste:\n"
                                                    : "Einige Schenkungen können nicht gelesen werden und fehlen in der Liste:\n";
        for (const std::string& zeile : m_Lesefehler) text += "- " + zeile + "\n";
        text += "Die übrigen Schenkungen werden angezeigt.";
        if (m_nUnlesbar > 0 && !NurLesen())
            text += " Neue Schenkungen können erst wieder angelegt oder kopiert werden, wenn alle gelesen werden können.";
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    }
    return FALSE;
}

void CPalvornAuswahlSchenkungDialog::Zeige(int zeile) {
    if (m_pData) {
        m_pData->RefreshBuffer();
        m_pData->StoreRowCount(static_cast<ROWCOL>(GetRowCount()));
    }
    m_Grid.ClearSelection();
    if (zeile >= 0 && zeile < GetRowCount()) WaehleZeile(zeile);
    m_Grid.Redraw();
    const int da = m_Zeilen.empty() ? 0 : 1;
    EnableFormItem(SNKAW::Auswaehlen, da);
    EnableFormItem(SNKAW::Loeschen, da && !NurLesen() ? 1 : 0);
}

bool CPalvornAuswahlSchenkungDialog::NurLesen() const { return m_pApp && m_pApp->IsProjektReadOnly(); }

void CPalvornAuswahlSchenkungDialog::WaehleZeile(int row) {
    if (row < 0 || row >= GetRowCount()) return;
    const auto r = static_cast<ROWCOL>(row + 1);
    m_Grid.SetCurrentCell(r, 1);
    m_Grid.SelectRange(CGXRange().SetRows(r, r), true);
}

int CPalvornAuswahlSchenkungDialog::GetAuswahl() const {
    std::vector<ROWCOL> zeilen;
    m_Grid.GetSelectedRows(zeilen, false, false);
    for (ROWCOL r : zeilen)
        if (r >= 1 && r <= static_cast<ROWCOL>(m_Zeilen.size())) return static_cast<int>(r - 1);
    return -1;
}

std::string CPalvornAuswahlSchenkungDialog::GetText(int row, int column) const {
    if (row < 0 || row >= GetRowCount()) return {};
    const MandantenSchenkung& s = *m_Zeilen[static_cast<size_t>(row)].m_pSchenkung;
    switch (column) {
        case 1:
            return NameText(s.m_SchenkerName, s.m_SchenkerVorname);
        case 2:
            return NameText(s.m_BeschenkterName, s.m_BeschenkterVorname);
        case 3:
            return s.m_Datum.IsEmpty() ? std::string() : dervint::FormatDatum(s.m_Datum);
        default:
            return {};
    }
}

void CPalvornAuswahlSchenkungDialog::OnBearbeiten() {
    const int zeile = GetAuswahl();
    if (zeile >= 0) {
        steuerprojekt::Aufgeben(m_pAktuell, nullptr);
        m_pAktuell = m_Zeilen[static_cast<size_t>(zeile)].m_pObjekt;
        m_pAktuell->AddRef();
    }
    EndDialog(IDOK);
}

void CPalvornAuswahlSchenkungDialog::OnOK() { EndDialog(IDOK); }

void CPalvornAuswahlSchenkungDialog::OnNew() {
    SchenkungProjekt* projekt = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    StFormularDimension* pobj = m_pApp ? m_pApp->GetSchenkungProjektObjekt() : nullptr;
    if (NurLesen() || m_nUnlesbar > 0) return;
    if (!projekt || !pobj || PtLockObject(pobj, steuerprojekt::kSchreiben) != 0) {
        EndDialog(IDOK);
        return;
    }
    // Abbrechen in the question of the client's side or in the legal state makes no gift: the list
    // stays as it was. Both are asked before anything is written.
    CPalvornAuswahlOwnerDialog owner(this);
    if (owner.DoModal() != IDOK) {
        PtUnlockObject(pobj, steuerprojekt::kSchreiben);
        return;
    }
    CPalvornAuswahlVersionDlg version(PtDate(), this);
    if (version.DoModal() != IDOK) {
        PtUnlockObject(pobj, steuerprojekt::kSchreiben);
        return;
    }
    auto neu = std::make_unique<MandantenSchenkung>(pobj->GetBase());
    neu->m_SchenkungsNr = m_nHoechsteNr + 1;
    neu->m_MandantenNrEigentuemer = projekt->m_MandantenNr;
    if (owner.m_nSchenker) {
        neu->m_MandantenNrSchenker = projekt->m_MandantenNr;
        neu->m_SchenkerName = projekt->m_Name;
        neu->m_SchenkerVorname = projekt->m_Vorname;
    } else {
        neu->m_MandantenNrBeschenkter = projekt->m_MandantenNr;
        neu->m_BeschenkterName = projekt->m_Name;
        neu->m_BeschenkterVorname = projekt->m_Vorname;
    }
    // The project's gift list and the new gift are written in one transaction.
    StFormularDimension* objekt = neu->GetObject();
    sarvik::HaengeObjektAn(projekt->m_odMandantenSchenkung, objekt);
    neu->StoreMap(1, 0);
    projekt->StoreMap(0, 0);
    if (!GetGlobalStoreList()->Store().ok()) {
        // Nothing of the new gift stays: the list as it was, the gift's object gone.
        sarvik::EntferneObjekt(projekt->m_odMandantenSchenkung, objekt->GetOid());
        projekt->StoreMap(0, 0);
        objekt->GetBase()->Delete(objekt);
    } else {
        ++m_nHoechsteNr;
        objekt->AddRef();
        steuerprojekt::Aufgeben(m_pAktuell, nullptr);
        m_pAktuell = objekt;
        m_pAktuell->AddRef();
        AddZeile(objekt, true);
        Zeige(GetRowCount() - 1);
        m_NeueVersion = version.GewaehlteVersion();
    }
    PtUnlockObject(pobj, steuerprojekt::kSchreiben);
    EndDialog(IDOK);
}

void CPalvornAuswahlSchenkungDialog::OnCopy() {
    SchenkungProjekt* projekt = m_pApp ? m_pApp->GetSchenkungProjekt() : nullptr;
    StFormularDimension* pobj = m_pApp ? m_pApp->GetSchenkungProjektObjekt() : nullptr;
    const int zeile = GetAuswahl();
    if (zeile < 0 || !projekt || !pobj || NurLesen() || m_nUnlesbar > 0) return;
    if (PtLockObject(pobj, steuerprojekt::kSchreiben) != 0) return;
    m_pApp->SaveAllDocuments();
    StFormularDimension* quelle = m_Zeilen[static_cast<size_t>(zeile)].m_pObjekt;
    PtObject* kopie = nullptr;
    GenericDatabaseTool tool;
    if (tool.CopyHierarchicObjectTree(kopie, quelle) == 0 && AsDimension(kopie)) {
        auto* objekt = AsDimension(kopie);
        {
            MandantenSchenkung s(objekt, 1);
            s.m_SchenkungsNr = m_nHoechsteNr + 1;
            s.m_MandantenNrEigentuemer = projekt->m_MandantenNr;
            s.StoreMap(0, 0);
        }
        sarvik::HaengeObjektAn(projekt->m_odMandantenSchenkung, objekt);
        projekt->StoreMap(0, 0);
        if (GetGlobalStoreList()->Store().ok()) {
            ++m_nHoechsteNr;
            objekt->AddRef();
            AddZeile(objekt, true);
            Zeige(zeile);
        } else {
            sarvik::EntferneObjekt(projekt->m_odMandantenSchenkung, objekt->GetOid());
            projekt->StoreMap(0, 0);
            objekt->GetBase()->Delete(objekt);
            AfxMessageBox("Die Schenkung konnte nicht kopiert werden; es wurde nichts geändert.", MB_OK | MB_ICONWARNING);
        }
    }
    PtUnlockObject(pobj, steuerprojekt::kSchreiben);
}

void CPalvornAuswahlSchenkungDialog::OnDelete() {
    const int zeile = GetAuswahl();
    if (zeile < 0 || !m_pApp || NurLesen()) return;
    if (!SteuerLoeschenBestaetigt("Soll die Schenkung wirklich gelöscht werden?")) return;
    Zeile& z = m_Zeilen[static_cast<size_t>(zeile)];
    if (m_pApp->LoescheSchenkung(*z.m_pSchenkung, z.m_bEigen) != 0) return;  // said; nothing changed
    if (m_pAktuell == z.m_pObjekt) steuerprojekt::Aufgeben(m_pAktuell, nullptr);
    if (z.m_bEigen) --m_nEigene;
    z.m_pSchenkung.reset();
    steuerprojekt::Aufgeben(z.m_pObjekt, nullptr);
    m_Zeilen.erase(m_Zeilen.begin() + zeile);
    Zeige(std::min(zeile, GetRowCount() - 1));
}

bool CPalvornAuswahlSchenkungDialog::WaehleOhneAnzeige(PtOid schenkung) {
    // Only a gift the list offers can be taken: the id comes from outside the module.
    if (schenkung == 0 || FillMandantenSchenkungSet() != 0) return false;
    for (const Zeile& z : m_Zeilen)
        if (z.m_pObjekt->GetOid() == schenkung) {
            steuerprojekt::Aufgeben(m_pAktuell, nullptr);
            m_pAktuell = z.m_pObjekt;
            m_pAktuell->AddRef();
            return true;
        }
    return false;
}

StFormularDimension* CPalvornAuswahlSchenkungDialog::GetCurrentSchenkung() {
    if (m_pAktuell) m_pAktuell->AddRef();
    return m_pAktuell;
}

// --- owner question ---

BEGIN_MESSAGE_MAP(CPalvornAuswahlOwnerDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CPalvornAuswahlOwnerDialog::CPalvornAuswahlOwnerDialog(CWnd* parent) : CTTabellenDialog(SNKAWOWN::kFormFile, parent, kOwner, {IDOK}) {}

BOOL CPalvornAuswahlOwnerDialog::OnInitDialog() {
    m_nSchenker = 1;
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl des Schenker/Beschenkter");
    return rc;
}

// OK takes the marks over; Escape and Abbrechen end the question without them (no gift is made).
void CPalvornAuswahlOwnerDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

// --- tax liability ---

BEGIN_MESSAGE_MAP(CPalvornAuswahlSteuerpflichtDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnOK)
END_MESSAGE_MAP()

CPalvornAuswahlSteuerpflichtDlg::CPalvornAuswahlSteuerpflichtDlg(SchenkMainApp* app, CWnd* parent)
    : CTSatzTabellenDialog(SNK_AUSW_ERB::kFormFile, parent, kSteuerpflicht, {SNK_AUSW_ERB::Erbschaft, SNK_AUSW_ERB::Schenkung}),
      m_pApp(app) {}

SchenkStErklAlternative* CPalvornAuswahlSteuerpflichtDlg::Ziel() { return m_pApp ? m_pApp->GetSchenkStErklAlternative() : nullptr; }

BOOL CPalvornAuswahlSteuerpflichtDlg::OnInitDialog() {
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Steuerpflicht");
    ShowFormItem(IDCANCEL, 0);
    // The form is shared with the inheritance module: here the acquisition is always a gift.
    SetFormItemCheck(SNK_AUSW_ERB::Schenkung, 1);
    EnableFormItem(SNK_AUSW_ERB::Erbschaft, 0);
    EnableFormItem(SNK_AUSW_ERB::Schenkung, 0);
    return rc;
}

void CPalvornAuswahlSteuerpflichtDlg::OnOK() {
    // A gift open read-only keeps its liability: the choice only shows it.
    if (m_pApp && m_pApp->IsProjektReadOnly()) {
        AfxMessageBox("Die Schenkung ist nur zum Lesen geöffnet; die Steuerpflicht wird nicht geändert.", MB_OK | MB_ICONINFORMATION);
        EndDialog(IDCANCEL);
        return;
    }
    if (!UpdateData(TRUE)) return;
    if (SchenkStErklAlternative* alt = Ziel()) alt->StoreMap(0, 0);
    EndDialog(IDOK);
    if (m_pApp) m_pApp->UpdateOpenViews();
}

// --- legal state of a new alternative ---

int RechtsstandMarke(const PtDate& datum) {
    std::vector<int> liste;
    ERBSNKMatchVersion::GetMatchVersionZumDatum(datum, liste);
    for (int m : {CPalvornAuswahlVersionDlg::kOhne, CPalvornAuswahlVersionDlg::kAb2009, CPalvornAuswahlVersionDlg::kAb2016})
        if (liste == Versionsliste(m)) return m;
    return CPalvornAuswahlVersionDlg::kAb7_2016;
}

// Abbrechen and Escape end without taking a mark: the alternative keeps the state offered.
BEGIN_MESSAGE_MAP(CPalvornAuswahlVersionDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CPalvornAuswahlVersionDlg::CPalvornAuswahlVersionDlg(SchenkStErklAlternative* alternative, const PtDate& datum, CWnd* parent)
    : CTTabellenDialog(AUSW_VERSION::kFormFile, parent, kRechtsstand<CPalvornAuswahlVersionDlg>),
      m_nMarke(RechtsstandMarke(datum)),
      m_pAlternative(alternative) {}

CPalvornAuswahlVersionDlg::CPalvornAuswahlVersionDlg(const PtDate& datum, CWnd* parent)
    : CPalvornAuswahlVersionDlg(nullptr, datum, parent) {
    m_bWahlAllein = true;
}

PtString CPalvornAuswahlVersionDlg::GewaehlteVersion() const { return ERBSNKMatchVersion::VersionText(Versionsliste(m_nMarke)); }

BOOL CPalvornAuswahlVersionDlg::OnInitDialog() {
    // The state the gift date calls for holds until the user takes another one with OK.
    if (m_pAlternative) m_pAlternative->m_Version = ERBSNKMatchVersion::VersionText(Versionsliste(m_nMarke));
    const BOOL rc = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Rechtsstand");
    return rc;
}

// The caller stores the alternative with the gift it belongs to.
void CPalvornAuswahlVersionDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    if (m_pAlternative) m_pAlternative->m_Version = ERBSNKMatchVersion::VersionText(Versionsliste(m_nMarke));
}

// --- legal state from 1.7.2016 ---

int WechsleRechtsstand7_2016(SchenkStErklAlternative& alt, std::string& meldung) {
    // The business records stay: their entries are the same on every form, and the relief rules
    // applied to them follow the gift date, not the legal status.
    std::vector<int> liste;
    alt.m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste));
    const int rc = alt.StoreMap(0, 0);
    if (rc != 0) meldung = "Der neue Rechtsstand konnte nicht für die Speicherung vorgemerkt werden.";
    return rc;
}

BEGIN_MESSAGE_MAP(CPalvornRechtsstandDlg, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(AUSW_VERSION::Version_7_2016, OnVersion_7_2016)
END_MESSAGE_MAP()

CPalvornRechtsstandDlg::CPalvornRechtsstandDlg(SchenkMainApp* app, CWnd* parent)
    : CTTabellenDialog(AUSW_VERSION::kFormFile, parent, kRechtsstand<CPalvornRechtsstandDlg>, {AUSW_VERSION::Hinweis}), m_pApp(app) {}

CPalvornRechtsstandDlg* CPalvornRechtsstandDlg::Ziel() { return m_pApp && m_pApp->GetSchenkStErklAlternative() ? this : nullptr; }

void CPalvornRechtsstandDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) CTTabellenDialog::DoDataExchange(pDX);  // shows the marks, stores nothing
}

BOOL CPalvornRechtsstandDlg::OnInitDialog() {
    m_nMarke = CPalvornAuswahlVersionDlg::kAb2016;
    const BOOL rc = CTDialog::OnInitDialog();
    steuerrechtsstand::Zeige(*this);
    return rc;
}

void CPalvornRechtsstandDlg::OnVersion_7_2016() { steuerrechtsstand::Gewaehlt(*this); }

void CPalvornRechtsstandDlg::OnOK() {
    if (!steuerrechtsstand::Bestaetigt(*this, MB_ICONQUESTION)) return;
    if (SchenkStErklAlternative* alt = m_pApp ? m_pApp->GetSchenkStErklAlternative() : nullptr) {
        std::string meldung;
        if (WechsleRechtsstand7_2016(*alt, meldung) != 0) {
            UiService::Get().MessageBox(meldung, "Auswahl Rechtsstand", MB_OK | MB_ICONWARNING);
            return;
        }
    }
    // The forms open again under the new legal state.
    if (m_pApp) m_pApp->CloseAllDocuments();
}

namespace {
// An address inside this library, for finding the library file.
void AdresseImModul() {}
}  // namespace

// The gift module's form folder, by the same rule as the inheritance module's.
std::string SchenkMainApp::GetFormularOrdner() { return SteuerFormularOrdner(reinterpret_cast<const void*>(&AdresseImModul)); }

void SchenkMainApp::BereiteDialogeVor() { CNSetFormFolder(GetFormularOrdner()); }
