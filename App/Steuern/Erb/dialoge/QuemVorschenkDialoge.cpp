// The earlier gifts: the list over the alternative's gift set through its row map, and the gift
// dialog as a binding table with the § 2 Abs. 3 ErbStG marks and the tax office by hand.
#include "QuemVorschenkDialoge.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKVorschenk.h"
#include "ERBStErklAlternative.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFinanzamtAuswahl.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "xelortool/FAmtAuswahl.h"

namespace {
namespace A1 = FormIds::A1;
namespace A1B = FormIds::A1_B12;  // the three gift forms share their ids

constexpr const char* kMaske = "999 999 999 999";

// The list's columns: title and width in percent of the grid.
struct Spalte {
    const char* titel;
    int prozent;
};
constexpr Spalte kSpalten[] = {{"Name", 39}, {"Zuwendung", 39}, {"Datum", 22}};
constexpr ROWCOL kSpaltenzahl = 3;

// The members of a gift in the order the dialog exchanges them; the marks, the tax office and
// its mask are exchanged by hand (see DoDataExchange).
template <class V>
const CTBindung<V> kVorschenk[] = {
    Bindung::Text<V>(A1B::Zuwendung, &V::m_Bezeichnung),
    Bindung::Betrag<V>(A1B::Freibetrag, &V::m_Freibetrag),
    Bindung::Betrag<V>(A1B::ErbStBezahlt, &V::m_ErbStBezahlt),
    Bindung::Betrag<V>(A1B::Steuerwert, &V::m_Steuerwert),
    Bindung::Betrag<V>(A1B::AuslERBSt, &V::m_EnthAuslERBSt),
    Bindung::Betrag<V>(A1B::Hausrat, &V::m_EnthHausrat),
    Bindung::Betrag<V>(A1B::Andere, &V::m_EnthAndere),
    Bindung::Betrag<V>(A1B::Produktiv, &V::m_EnthProduktivVerm),
    Bindung::Betrag<V>(A1B::ProduktivStpfl, &V::m_EnthProdVermStpfl),
    Bindung::Betrag<V>(A1B::Tarifbeguenstigt, &V::m_EnthP19ASteuerbeg),
    Bindung::Betrag<V>(A1B::Korrektur, &V::m_Korrektur),
    Bindung::Betrag<V>(A1B::FreibetragVorerwerb, &V::m_FreibetragVorerwerb),
    Bindung::Datum<V>(A1B::Datum, &V::m_Erwerb),
    Bindung::Text<V>(A1B::Steuernummer, &V::m_Aktenzeichen),
};

// The § 2 Abs. 3 ErbStG application as stored (written to disk): bit 0x1 yes, bit 0x10 no.
constexpr int kAntragJa = 1, kAntragNein = 16;

std::string Datum(const PtDate& d) {
    if (d.IsEmpty()) return "";
    return std::to_string(d.GetDay()) + "." + std::to_string(d.GetMonth()) + "." + std::to_string(d.GetYear());
}

// The tax-office selection of the master data shows the module's choice window.
const bool kFAmtFenster = [] {
    xelortool::SetFAmtAuswahlFenster([](CWnd* parent, PtBase* stamm, const std::string& vorgabe, Finanzamt*& out) {
        out = nullptr;
        CQuemFinanzamtAuswahlDlg dlg(stamm, vorgabe, parent);
        if (dlg.DoModal() != IDOK) return 1;
        out = dlg.TakeFinanzamt();
        return out ? 0 : 1;
    });
    return true;
}();
}  // namespace

std::string QuemVorschenkFormular(const ERBStErklAlternative* alt, int match2012, int match7_2016, bool neu) {
    if (match7_2016 >= 0) return "*A1_B16.RRC";
    if (match2012 >= 0 && (neu || quem::Recht2009(alt))) return "*A1_B12.RRC";
    return "*A1_B.RRC";
}

// --- the list's cells ---

ERBVorschenkData::ERBVorschenkData(CQuemVorschenkAuswahlDialog& dialog) : BGridCacheData(100, kSpaltenzahl, 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Zeilen().size()));
}

int ERBVorschenkData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1) return 0;
    handled = 1;
    if (col == 0 || col > kSpaltenzahl) return 0;
    if (row == 0) {
        style.SetValue(kSpalten[col - 1].titel).SetHorizontalAlignment(GXHAlign::Links);
        return 0;
    }
    ERBStErklAlternative* alt = m_Dialog.Alternative();
    const auto& zeilen = m_Dialog.Zeilen();
    if (!alt || row > static_cast<ROWCOL>(zeilen.size())) return 0;
    // A gift that cannot be read leaves its row empty.
    auto gift = alt->m_objSetERBVorschenk.Fetch(static_cast<int>(zeilen[static_cast<size_t>(row - 1)]));
    if (!gift) return 0;
    switch (col) {
        case 1:
            if (auto erbe = gift->m_odERBErben.Fetch()) style.SetValue(QuemErwerberName(*erbe));
            break;
        case 2:
            style.SetValue(gift->m_Bezeichnung.Str());
            break;
        default:
            style.SetValue(Datum(gift->m_Erwerb));
    }
    return 0;
}

void ERBVorschenkGrid::Initialize(int breite) {
    CGXGridCore::Initialize();
    SetFrozenRows(1, 1, 1);
    HideCols(0, 0);
    StandardStyle().SetControl(kGXCtrlStatic);
    ColHeaderStyle().SetEnabled(false).SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColCount(kSpaltenzahl);
    SetRowCount(1);
    for (ROWCOL c = 1; c <= kSpaltenzahl; ++c) SetColWidth(c, c, kSpalten[c - 1].prozent * breite / 100);
}

// --- the list ---

BEGIN_MESSAGE_MAP(CQuemVorschenkAuswahlDialog, CTDialog)
ON_COMMAND(A1::Bearbeiten, OnBearbeiten)
ON_COMMAND(A1::Neu, OnNew)
ON_COMMAND(A1::Loeschen, OnDelete)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CQuemVorschenkAuswahlDialog::CQuemVorschenkAuswahlDialog(CQuemDocument* doc, CWnd* parent, ERBErben* erwerber)
    : CTDialog(A1::kFormFile, parent), m_pDoc(doc), m_pErwerber(erwerber) {
    SetDocument(doc);
}

CQuemVorschenkAuswahlDialog::~CQuemVorschenkAuswahlDialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CQuemVorschenkAuswahlDialog::GetGebundeneIds() const { return {A1::Liste, A1::Bearbeiten, A1::Neu, A1::Loeschen}; }

ERBStErklAlternative* CQuemVorschenkAuswahlDialog::Alternative() const { return m_pDoc ? m_pDoc->GetERBStErklAlternative() : nullptr; }

int CQuemVorschenkAuswahlDialog::UpdateDocViews(int save) {
    if (m_pDoc)
        for (CNFormView* view : m_pDoc->GetViews()) view->UpdateData(save ? TRUE : FALSE);
    return 0;
}

int CQuemVorschenkAuswahlDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != A1::Liste) return 0;
    m_Grid.Create(0x900000, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == A1::Liste && code == 2) OnBearbeiten();  // a double click edits the row
    });
    return 1;
}

BOOL CQuemVorschenkAuswahlDialog::OnInitDialog() {
    UpdateDocViews(1);
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText("Auswahl Schenkungen");
    m_Zeilen.clear();
    ERBStErklAlternative* alt = Alternative();
    if (ok && alt) {
        ERBVorschenkSet& set = alt->m_objSetERBVorschenk;
        std::string fehler;
        for (int i = 0; i < set.GetNum(); ++i) {
            auto gift = set.Fetch(i);
            if (gift.Lesefehler()) {
                fehler = gift.GetStatus().message;
                break;
            }
            if (!gift) continue;
            bool zeigen = !m_pErwerber;
            if (m_pErwerber) {
                auto erbe = gift->m_odERBErben.Fetch();
                zeigen = erbe && erbe->GetObject() == m_pErwerber->GetObject();
            }
            if (zeigen) m_Zeilen.push_back(static_cast<unsigned>(i));
        }
        if (!fehler.empty()) AfxMessageBox("Die Schenkungen konnten nicht vollständig gelesen werden.\n" + fehler, MB_OK | MB_ICONWARNING);
    }
    delete m_pData;
    m_pData = new ERBVorschenkData(*this);
    const CNItemBase* liste = FindItem(A1::Liste);
    m_Grid.Initialize(liste ? liste->Spec().m_W : 100);
    CGXGridParam* param = m_Grid.GetParam();
    param->SetData(m_pData, false);
    param->EnableMoveCols(false);
    param->SetSpecialMode(kGXListeEinzeln);
    param->EnableSelection(kGXSelZeile);
    Zeige();
    if (!m_Zeilen.empty()) m_Grid.SelectRange(CGXRange().SetRows(1, 1));
    SetzeKnoepfe();
    return 0;
}

void CQuemVorschenkAuswahlDialog::Zeige() {
    if (!m_pData) return;
    m_pData->StoreRowCount(static_cast<ROWCOL>(m_Zeilen.size()));
    m_pData->RefreshBuffer();
    m_Grid.Redraw();
}

void CQuemVorschenkAuswahlDialog::SetzeKnoepfe() {
    // Edit and Delete act on a row shown: without one they are greyed.
    const bool zeilen = !m_Zeilen.empty();
    EnableFormItem(A1::Bearbeiten, zeilen ? 1 : 0);
    EnableFormItem(A1::Loeschen, zeilen && !(m_pDoc && m_pDoc->IsNurLesen()) ? 1 : 0);
    EnableFormItem(A1::Neu, Alternative() && !(m_pDoc && m_pDoc->IsNurLesen()) ? 1 : 0);
}

int CQuemVorschenkAuswahlDialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    // The row the list shows as chosen: the current one when the view has marked none (its
    // first focus can clear the marking the dialog made when it opened).
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1 && r <= static_cast<ROWCOL>(m_Zeilen.size())) return static_cast<int>(r);
    return 0;
}

bool CQuemVorschenkAuswahlDialog::Speichere(const char* was) {
    ERBMainApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    if (!app || app->DoProjektSpeichern(false) == 0) return true;
    const std::string grund = app->GetStoreErrorText();
    AfxMessageBox(std::string(was) + " konnte nicht gespeichert werden" + (grund.empty() ? std::string(".") : ": " + grund),
                  MB_OK | MB_ICONWARNING);
    return false;
}

void CQuemVorschenkAuswahlDialog::OnNew() {
    ERBStErklAlternative* alt = Alternative();
    ERBMainApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    if (!alt || !app || m_pDoc->IsNurLesen()) return;
    // The acquirer: the list's own, else the one the user chooses.
    std::unique_ptr<CQuemErwerberAuswahlDialog> auswahl;
    ERBErben* erbe = m_pErwerber;
    if (!erbe) {
        auswahl = std::make_unique<CQuemErwerberAuswahlDialog>(nullptr, true, app);
        if (auswahl->DoModal() != IDOK || !auswahl->GetERBErwerber()) return;
        erbe = auswahl->GetERBErwerber();
    }
    // The gift is made now but joins the declaration only with OK; Cancel deletes it again.
    auto* gift = new ERBVorschenk(app->GetProjectBase());
    if (!gift->GetObject()) {
        gift->Delete();
        AfxMessageBox("Die neue Schenkung konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        return;
    }
    gift->m_odERBErben.SetReference(erbe);
    CQuemVorschenkDialog dialog(this, gift);
    std::vector<int> liste;
    dialog.SetFormular(
        QuemVorschenkFormular(alt, m_pDoc->MatchVersion(), app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)), true));
    if (dialog.DoModal() != IDOK) {
        gift->Delete();
        return;
    }
    ERBVorschenkSet& set = alt->m_objSetERBVorschenk;
    const auto position = static_cast<unsigned>(set.GetNum());
    if (set.Append(gift) != 0) {
        gift->Delete();
        AfxMessageBox("Die neue Schenkung konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        return;
    }
    gift->StoreMap(1, 0);
    alt->StoreMap(1, 0);
    gift->Forget();  // the set holds it
    m_Zeilen.push_back(position);
    Zeige();
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    m_Grid.SelectRange(CGXRange().SetRows(row, row));
    SetzeKnoepfe();
    Speichere("Die neue Schenkung");
}

ERBVorschenk* CQuemVorschenkAuswahlDialog::Geschenk(int row) {
    ERBStErklAlternative* alt = Alternative();
    if (!alt || row < 1 || row > static_cast<int>(m_Zeilen.size())) return nullptr;
    ERBVorschenk* gift = nullptr;
    const int rc = alt->m_objSetERBVorschenk.Get(gift, static_cast<int>(m_Zeilen[static_cast<size_t>(row - 1)]));
    if (rc != 0 || !gift) {
        if (rc != 0 && rc != kMapSetEnde)
            AfxMessageBox("Die Schenkung konnte nicht gelesen werden.\n" + alt->m_objSetERBVorschenk.ReadErrorFor(rc).message,
                          MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return gift;
}

void CQuemVorschenkAuswahlDialog::OnBearbeiten() {
    ERBStErklAlternative* alt = Alternative();
    ERBMainApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    ERBVorschenk* gift = Geschenk(GewaehlteZeile());
    if (!gift || !app) return;
    kordavel::Pin halten(gift);
    alt->m_objSetERBVorschenk.Unget(gift);
    CQuemVorschenkDialog dialog(this, gift);
    std::vector<int> liste;
    dialog.SetFormular(
        QuemVorschenkFormular(alt, m_pDoc->MatchVersion(), app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)), false));
    // The dialog writes into the gift only with OK: after Cancel there is nothing to store.
    if (dialog.DoModal() == IDOK && !m_pDoc->IsNurLesen()) {
        gift->StoreMap(1, 0);
        Speichere("Die Schenkung");
    }
    Zeige();
}

void CQuemVorschenkAuswahlDialog::OnDelete() {
    ERBStErklAlternative* alt = Alternative();
    const int row = GewaehlteZeile();
    ERBVorschenk* gift = Geschenk(row);
    if (!gift || m_pDoc->IsNurLesen()) return;
    ERBVorschenkSet& set = alt->m_objSetERBVorschenk;
    set.Unget(gift);
    if (AfxMessageBox("Soll die Schenkung wirklich gelöscht werden?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const unsigned position = m_Zeilen[static_cast<size_t>(row - 1)];
    // The set's delete takes the record at its current position.
    ERBVorschenk* aktuell = nullptr;
    if (set.Get(aktuell, static_cast<int>(position)) != 0 || !aktuell) return;
    set.Unget(aktuell);
    if (set.Delete() != 0) {
        AfxMessageBox("Die Schenkung konnte nicht gelöscht werden.", MB_OK | MB_ICONWARNING);
        return;
    }
    alt->StoreMap(1, 0);
    // Each remaining row keeps its own gift: the positions behind the deleted one move up.
    m_Zeilen.erase(m_Zeilen.begin() + (row - 1));
    for (unsigned& p : m_Zeilen)
        if (p > position) --p;
    Zeige();
    if (!m_Zeilen.empty()) {
        const auto neu = static_cast<ROWCOL>(std::min<size_t>(static_cast<size_t>(row), m_Zeilen.size()));
        m_Grid.SelectRange(CGXRange().SetRows(neu, neu));
    }
    SetzeKnoepfe();
    Speichere("Das Löschen der Schenkung");
}

void CQuemVorschenkAuswahlDialog::OnOK() {
    EndDialog(IDOK);
    UpdateDocViews(0);
}

// Every change is stored already: closing is the same either way.
void CQuemVorschenkAuswahlDialog::OnCancel() { OnOK(); }

// --- the gift ---

// The message map by hand: the macros name one class, the sheet is one per record type.
template <class R>
const AFX_MSGMAP* CQuemVorschenkBlatt<R>::GetMessageMap() const {
    return GetThisMessageMap();
}

template <class R>
const AFX_MSGMAP* CQuemVorschenkBlatt<R>::GetThisMessageMap() {
    using ThisClass = CQuemVorschenkBlatt<R>;
    static const AFX_MSGMAP_ENTRY entries[] = {
        {static_cast<unsigned>(IDOK), static_cast<AFX_PMSG>(&ThisClass::OnOK)},
        {static_cast<unsigned>(A1B::FinanzamtWahl), static_cast<AFX_PMSG>(&ThisClass::OnFinanzamtSelection)},
        {static_cast<unsigned>(A1B::AntragJa), static_cast<AFX_PMSG>(&ThisClass::OnClickAntragP2abs3Ja)},
        {static_cast<unsigned>(A1B::AntragNein), static_cast<AFX_PMSG>(&ThisClass::OnClickAntragP2abs3Nein)},
        {0, nullptr}};
    static const AFX_MSGMAP messageMap = {&CTDialog::GetThisMessageMap, &entries[0]};
    return &messageMap;
}

template <class R>
CQuemVorschenkBlatt<R>::CQuemVorschenkBlatt(CWnd* parent, R* gift)
    : CTSatzTabellenDialog<R>(A1B::kFormFile, parent, kVorschenk<R>, {A1B::AntragJa, A1B::AntragNein, A1B::Finanzamt, A1B::FinanzamtWahl}),
      m_pGift(gift) {}

template <class R>
bool CQuemVorschenkBlatt<R>::CreateDialogItems() {
    if (!this->LoadForm(m_Formular)) return false;
    for (int id : this->GetGebundeneIds())
        if (!this->FindItem(id)) {
            this->SetFormError(m_Formular + ": das Formular hat kein Feld mit der Id " + std::to_string(id));
            return false;
        }
    return true;
}

template <class R>
BOOL CQuemVorschenkBlatt<R>::OnInitDialog() {
    if (m_pGift) {
        Finanzamt* amt = nullptr;
        PtBase* stamm = GetDolmarTools()->GetStammbase();
        if (stamm && !m_pGift->m_FinanzamtID.IsEmpty() && GetDolmarTools()->GetFinanzamt(stamm, m_pGift->m_FinanzamtID, amt) == 0 && amt) {
            PtString name1, name2;
            amt->getNamen(name1, name2);
            m_pGift->m_FinanzamtName = name1;
            if (!amt->GetSteuerNrFormat().IsEmpty()) m_Maske = amt->GetSteuerNrFormat().Str();
            amt->Release(-1, -1);
        }
    }
    CTSatzTabellenDialog<R>::OnInitDialog();
    if constexpr (std::is_same_v<R, ERBVorschenk>) {
        std::string titel = "Vorschenkung - [";
        if (m_pGift)
            if (auto erbe = m_pGift->m_odERBErben.Fetch()) titel += QuemErwerberName(*erbe);
        this->SetWindowText(titel + "]");
    } else {
        // A gift has one acquirer: the recipient of the declaration.
        this->SetWindowText("Vorschenkung");
    }
    return 1;
}

template <class R>
void CQuemVorschenkBlatt<R>::DoDataExchange(CDataExchange* pDX) {
    if (!m_pGift) return;
    CTSatzTabellenDialog<R>::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        this->SetFormItemCheck(A1B::AntragJa, (m_pGift->m_AntragP2Abs3 & kAntragJa) ? 1 : 0);
        this->SetFormItemCheck(A1B::AntragNein, (m_pGift->m_AntragP2Abs3 & kAntragNein) ? 1 : 0);
        this->SetFormItemMask(A1B::Steuernummer, m_Maske);
        this->SetFormItemText(A1B::Finanzamt, m_pGift->m_FinanzamtName.Str());
        return;
    }
    const int antrag =
        (this->GetFormItemCheck(A1B::AntragNein) ? kAntragNein : 0) + (this->GetFormItemCheck(A1B::AntragJa) ? kAntragJa : 0);
    pDX->Write([this, antrag] {
        m_pGift->m_AntragP2Abs3 = antrag;
        if (m_bFAGewaehlt) {
            m_pGift->m_FinanzamtID = m_FAID;
            m_pGift->m_FinanzamtName = m_FAName;
        }
    });
}

template <class R>
void CQuemVorschenkBlatt<R>::OnClickAntragP2abs3Ja() {
    if (this->GetFormItemCheck(A1B::AntragJa)) this->SetFormItemCheck(A1B::AntragNein, 0);
}

template <class R>
void CQuemVorschenkBlatt<R>::OnClickAntragP2abs3Nein() {
    if (this->GetFormItemCheck(A1B::AntragNein)) this->SetFormItemCheck(A1B::AntragJa, 0);
}

template <class R>
void CQuemVorschenkBlatt<R>::OnFinanzamtSelection() {
    Finanzamt* amt = nullptr;
    if (StarteFAmtAuswahl(this, GetDolmarTools()->GetStammbase(), amt) != kFAmtGewaehlt || !amt) return;
    PtString name1, name2;
    amt->getNamen(name1, name2);
    // Taken over with OK; until then only the dialog shows it.
    m_bFAGewaehlt = true;
    m_FAName = name1;
    m_FAID = amt->getFinanzamtsNummer();
    m_Maske = amt->GetSteuerNrFormat().IsEmpty() ? kMaske : amt->GetSteuerNrFormat().Str();
    amt->Release(-1, -1);
    this->SetFormItemMask(A1B::Steuernummer, m_Maske);
    this->SetFormItemText(A1B::Finanzamt, m_FAName.Str());
}

template <class R>
void CQuemVorschenkBlatt<R>::OnOK() {
    if (this->GetFormItemText(A1B::Datum).find_first_not_of(' ') == std::string::npos) {
        AfxMessageBox("Sie müssen ein Datum eingeben", MB_OK);
        this->SetFocus(A1B::Datum);
        return;
    }
    CTSatzTabellenDialog<R>::OnOK();
}

template class CQuemVorschenkBlatt<ERBVorschenk>;
template class CQuemVorschenkBlatt<ERBSNKVorschenk>;
