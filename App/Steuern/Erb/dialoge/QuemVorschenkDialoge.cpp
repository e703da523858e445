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
#include "Loeschfrage.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"

namespace {
namespace A1 = FormIds::A1;

// The list's columns: title and width in percent of the grid.
constexpr SteuerTextSpalte kVorschenkSpalten[] = {{"Name", 39}, {"Zuwendung", 39}, {"Datum", 22}};
// Must match the number of entries in kVorschenkSpalten, which is indexed with column - 1.
constexpr ROWCOL kVorschenkSpaltenzahl = 3;

// Writes day, month and year without leading zeros, so the fifth of March 2014 appears as
// 5.3.2014.
std::string VorschenkDatum(const PtDate& d) {
    // An unset date gives an empty cell instead of zeros.
    if (d.IsEmpty()) return "";
    return std::to_string(d.GetDay()) + "." + std::to_string(d.GetMonth()) + "." + std::to_string(d.GetYear());
}

}  // namespace

// Chooses the form by legal version; a negative match index means that the version does not apply.
// The 2016 check comes first and wins over the 2012 one: (0, 0) gives *A1_B16.RRC, while (2012: 0,
// 2016: -1) gives *A1_B12.RRC for a new gift.
std::string QuemVorschenkFormular(const ERBStErklAlternative* alt, int match2012, int match7_2016, bool neu) {
    if (match7_2016 >= 0) return "*A1_B16.RRC";
    // An existing gift gets this form only if the alternative also falls under Recht2009; a new
    // one needs just the match.
    if (match2012 >= 0 && (neu || quem::Recht2009(alt))) return "*A1_B12.RRC";
    return "*A1_B.RRC";
}

// --- the list's cells ---

// The text of the gift of list row `zeile`; false when it cannot be read (the row stays empty).
bool CQuemVorschenkAuswahlDialog::Zelle(int zeile, int spalte, std::string& text) {
    ERBStErklAlternative* alt = Alternative();
    // `zeile` counts from 0 here, unlike the grid rows, which start at 1 below the header.
    if (!alt || zeile >= static_cast<int>(m_Zeilen.size())) return false;
    // The list row is translated into a set position: with m_Zeilen = {0, 2, 5}, row index 1 reads
    // the gift at position 2.
    auto gift = alt->m_objSetERBVorschenk.Fetch(static_cast<int>(m_Zeilen[static_cast<size_t>(zeile)]));
    if (!gift) return false;
    switch (spalte) {
        case 1:
            // The name comes through the gift's link to its acquirer; if he cannot be fetched, the
            // cell stays empty.
            if (auto erbe = gift->m_odERBErben.Fetch()) {
                text = QuemErwerberName(*erbe);
                return true;
            }
            return false;
        case 2:
            text = gift->m_Bezeichnung.Str();
            return true;
        default:
            text = VorschenkDatum(gift->m_Erwerb);
            return true;
    }
}

void ERBVorschenkGrid::Initialize(int breite) {
    CGXGridCore::Initialize();
    SetFrozenRows(1, 1, 1);
    HideCols(0, 0);
    // Cells only display; a gift is changed in its own dialog.
    StandardStyle().SetControl(kGXCtrlStatic);
    ColHeaderStyle().SetEnabled(false).SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColCount(kVorschenkSpaltenzahl);
    // A starting size only, replaced when OnInitDialog attaches the data and Zeige stores the row
    // count.
    SetRowCount(1);
    // Multiplied before the integer division: at a width of 300 the columns become 117, 117 and
    // 66.
    for (ROWCOL c = 1; c <= kVorschenkSpaltenzahl; ++c) SetColWidth(c, c, kVorschenkSpalten[c - 1].prozent * breite / 100);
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
    GibNeueErwerberFrei();
    // The grid member is destroyed after this body, so it has to give up the data before the
    // deletion.
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

// Gives back the layer references that OnNew took for newly made acquirers. The list is emptied,
// so the destructor may call this again after OnOK without releasing twice.
void CQuemVorschenkAuswahlDialog::GibNeueErwerberFrei() {
    for (ERBErben* e : m_NeueErwerber) MapBase::ReleaseLayerRef(e);
    m_NeueErwerber.clear();
}

std::vector<int> CQuemVorschenkAuswahlDialog::GetGebundeneIds() const { return {A1::Liste, A1::Bearbeiten, A1::Neu, A1::Loeschen}; }

ERBStErklAlternative* CQuemVorschenkAuswahlDialog::Alternative() const { return m_pDoc ? m_pDoc->GetERBStErklAlternative() : nullptr; }

// A nonzero `save` takes the fields of the views into the data, 0 shows the data in them again.
int CQuemVorschenkAuswahlDialog::UpdateDocViews(int save) {
    if (m_pDoc)
        for (CNFormView* view : m_pDoc->GetViews()) view->UpdateData(save ? TRUE : FALSE);
    return 0;
}

int CQuemVorschenkAuswahlDialog::CreateItem(CNItemBase& item) {
    // Other items are left to the caller; only the list is replaced by the grid.
    if (item.GetItemID() != A1::Liste) return 0;
    m_Grid.Create(0x900000, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == A1::Liste && code == 2) OnBearbeiten();  // a double click edits the row
    });
    return 1;
}

// Builds the row map m_Zeilen, which the rest of the class relies on: it holds, for each list row,
// the position of its gift in the alternative's set. With a given acquirer only his gifts are
// listed, otherwise all that can be read.
BOOL CQuemVorschenkAuswahlDialog::OnInitDialog() {
    // Pending entries of the return form are stored before the gifts are read.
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
            // A read error ends the loop. The gifts found so far are still listed, and the user is
            // told below that the list is incomplete.
            if (gift.Lesefehler()) {
                fehler = gift.GetStatus().message;
                break;
            }
            // A position without a record and without an error is passed over.
            if (!gift) continue;
            bool zeigen = !m_pErwerber;
            if (m_pErwerber) {
                auto erbe = gift->m_odERBErben.Fetch();
                // Compares the underlying objects and not the addresses of the fetched wrappers. A
                // gift whose acquirer cannot be fetched is left out of a filtered list.
                zeigen = erbe && erbe->GetObject() == m_pErwerber->GetObject();
            }
            // Keeps the position and not the gift: if the gifts at 1 and 4 belong to the acquirer,
            // the map becomes {1, 4}.
            if (zeigen) m_Zeilen.push_back(static_cast<unsigned>(i));
        }
        if (!fehler.empty()) AfxMessageBox("Die Schenkungen konnten nicht vollständig gelesen werden.\n" + fehler, MB_OK | MB_ICONWARNING);
    }
    delete m_pData;
    m_pData = new SteuerTextGridDaten(kVorschenkSpalten, static_cast<int>(m_Zeilen.size()),
                                      [this](int zeile, int spalte, std::string& text) { return Zelle(zeile, spalte, text); });
    const CNItemBase* liste = FindItem(A1::Liste);
    m_Grid.Initialize(liste ? liste->Spec().m_W : 100);
    CGXGridParam* param = m_Grid.GetParam();
    // The ownership of the data remains with the dialog.
    param->SetData(m_pData, false);
    param->EnableMoveCols(false);
    param->SetSpecialMode(kGXListeEinzeln);
    param->EnableSelection(kGXSelZeile);
    Zeige();
    // Selects the first gift so that editing and deleting have a target at once.
    if (!m_Zeilen.empty()) m_Grid.SelectRange(CGXRange().SetRows(1, 1));
    SetzeKnoepfe();
    return 0;
}

// The row count comes from the map and not from the set, since a filtered list shows fewer gifts
// than the set holds. Call it after each change to m_Zeilen.
void CQuemVorschenkAuswahlDialog::Zeige() {
    if (!m_pData) return;
    m_pData->StoreRowCount(static_cast<ROWCOL>(m_Zeilen.size()));
    m_pData->RefreshBuffer();
    m_Grid.Redraw();
}

void CQuemVorschenkAuswahlDialog::SetzeKnoepfe() {
    // Edit and Delete act on a row shown: without one they are greyed.
    const bool zeilen = !m_Zeilen.empty();
    // Not tied to the read-only state, so gifts can still be viewed; OnBearbeiten stores nothing
    // then.
    EnableFormItem(A1::Bearbeiten, zeilen ? 1 : 0);
    EnableFormItem(A1::Loeschen, zeilen && !(m_pDoc && m_pDoc->IsNurLesen()) ? 1 : 0);
    EnableFormItem(A1::Neu, Alternative() && !(m_pDoc && m_pDoc->IsNurLesen()) ? 1 : 0);
}

// Returns the list row counted from 1, or 0 without a choice; Geschenk accepts that 0 and answers
// with null.
int CQuemVorschenkAuswahlDialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    // The row the list shows as chosen: the current one when the view has marked none (its
    // first focus can clear the marking the dialog made when it opened).
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1 && r <= static_cast<ROWCOL>(m_Zeilen.size())) return static_cast<int>(r);
    return 0;
}

// `was` becomes the subject of the message, as in "Die Schenkung konnte nicht gespeichert werden",
// so it must fit that sentence.
bool CQuemVorschenkAuswahlDialog::Speichere(const char* was) {
    ERBMainApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    // Without an application there is nothing to save, which counts as success.
    if (!app || app->DoProjektSpeichern(false) == 0) return true;
    const std::string grund = app->GetStoreErrorText();
    // If the store gives no reason, the sentence ends with a full stop instead of a colon.
    AfxMessageBox(std::string(was) + " konnte nicht gespeichert werden" + (grund.empty() ? std::string(".") : ": " + grund),
                  MB_OK | MB_ICONWARNING);
    return false;
}

// Two things may be new here, the acquirer and the gift. Each exit before the gift is in the set
// must delete the gift and call gibAuf, so that neither remains.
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
    // An acquirer made there for this gift goes again when the gift is not made.
    ERBErben* neuerErwerber = auswahl && auswahl->IstNeu() ? erbe : nullptr;
    // Keeps him beyond the selection dialog, whose own hold ends with it. Once the gift is made,
    // m_NeueErwerber takes over this reference until the list closes.
    if (neuerErwerber) MapBase::AcquireLayerRef(neuerErwerber);
    auto gibAuf = [&] {
        auswahl.reset();  // its hold on him goes first
        if (neuerErwerber) app->EntferneNamenlosenErwerber(neuerErwerber);
    };
    // The gift is made now but joins the declaration only with OK; Cancel deletes it again.
    auto* gift = new ERBVorschenk(app->GetProjectBase());
    if (!gift->GetObject()) {
        gift->Delete();
        AfxMessageBox("Die neue Schenkung konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        gibAuf();
        return;
    }
    // Set before the dialog opens, because its title shows the acquirer's name through this link.
    gift->m_odERBErben.SetReference(erbe);
    CQuemVorschenkDialog dialog(this, gift);
    std::vector<int> liste;
    // The form must be chosen before DoModal; `true` marks the gift as new and so changes the 2012
    // case.
    dialog.SetFormular(
        QuemVorschenkFormular(alt, m_pDoc->MatchVersion(), app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(liste)), true));
    if (dialog.DoModal() != IDOK) {
        gift->Delete();
        gibAuf();
        return;
    }
    ERBVorschenkSet& set = alt->m_objSetERBVorschenk;
    // Taken before the append, when the count equals the index the new gift will get: with four
    // gifts it is 4.
    const auto position = static_cast<unsigned>(set.GetNum());
    if (set.Append(gift) != 0) {
        gift->Delete();
        AfxMessageBox("Die neue Schenkung konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        gibAuf();
        return;
    }
    if (neuerErwerber) m_NeueErwerber.push_back(neuerErwerber);
    gift->StoreMap(1, 0);
    alt->StoreMap(1, 0);
    gift->Forget();  // the set holds it
    // A new gift always belongs in this list, filtered or not, since it was made for the list's
    // acquirer or the list has no filter.
    m_Zeilen.push_back(position);
    Zeige();
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    m_Grid.SelectRange(CGXRange().SetRows(row, row));
    SetzeKnoepfe();
    // Saved last, so the gift is already listed when a failure is reported.
    Speichere("Die neue Schenkung");
}

// Translates a list row into its gift, or null for an invalid row or a failed read. The caller
// receives the gift held by the set and must Unget it.
ERBVorschenk* CQuemVorschenkAuswahlDialog::Geschenk(int row) {
    ERBStErklAlternative* alt = Alternative();
    if (!alt || row < 1 || row > static_cast<int>(m_Zeilen.size())) return nullptr;
    ERBVorschenk* gift = nullptr;
    const int rc = alt->m_objSetERBVorschenk.Get(gift, static_cast<int>(m_Zeilen[static_cast<size_t>(row - 1)]));
    if (rc != 0 || !gift) {
        // The end of the set is no read error and gives null without a message.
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
    // With no row chosen this passes 0 and gets null back, so the command ends quietly.
    ERBVorschenk* gift = Geschenk(GewaehlteZeile());
    if (!gift || !app) return;
    // Pinned before Unget, because the gift has to stay loaded while its dialog is open after the
    // set lets go of it.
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
    // Runs after Cancel too and only drops the cached cells; the row map is unchanged.
    Zeige();
}

void CQuemVorschenkAuswahlDialog::OnDelete() {
    ERBStErklAlternative* alt = Alternative();
    const int row = GewaehlteZeile();
    // Makes sure that the gift can be read before the user is asked; Entferne fetches it again for
    // the deletion.
    ERBVorschenk* gift = Geschenk(row);
    if (!gift || m_pDoc->IsNurLesen()) return;
    alt->m_objSetERBVorschenk.Unget(gift);
    if (!SteuerLoeschenBestaetigt("Soll die Schenkung wirklich gelöscht werden?")) return;
    if (!Entferne(row)) return;
    Zeige();
    if (!m_Zeilen.empty()) {
        // Stays on the same row number or moves to the new last one: after deleting row 4 of 4,
        // row 3 is selected.
        const auto neu = static_cast<ROWCOL>(std::min<size_t>(static_cast<size_t>(row), m_Zeilen.size()));
        m_Grid.SelectRange(CGXRange().SetRows(neu, neu));
    }
    SetzeKnoepfe();
    Speichere("Das Löschen der Schenkung");
}

// Deletes the gift from the set and then repairs the row map. If the set refuses, the map stays as
// it was and still matches the set.
bool CQuemVorschenkAuswahlDialog::Entferne(int row) {
    ERBStErklAlternative* alt = Alternative();
    if (!alt || row < 1 || row > static_cast<int>(m_Zeilen.size())) return false;
    ERBVorschenkSet& set = alt->m_objSetERBVorschenk;
    // Read before the erase below, as it is needed afterwards to shift the other positions.
    const unsigned position = m_Zeilen[static_cast<size_t>(row - 1)];
    // The set's delete takes the record at its current position.
    ERBVorschenk* aktuell = nullptr;
    // This call also makes the gift the current record of the set, on which Delete depends.
    if (set.Get(aktuell, static_cast<int>(position)) != 0 || !aktuell) return false;
    set.Unget(aktuell);
    if (set.Delete() != 0) {
        AfxMessageBox("Die Schenkung konnte nicht gelöscht werden.", MB_OK | MB_ICONWARNING);
        return false;
    }
    alt->StoreMap(1, 0);
    // Each remaining row keeps its own gift: the positions behind the deleted one move up.
    m_Zeilen.erase(m_Zeilen.begin() + (row - 1));
    for (unsigned& p : m_Zeilen)
        if (p > position) --p;
    return true;
}

void CQuemVorschenkAuswahlDialog::OnOK() {
    GibNeueErwerberFrei();  // kept
    EndDialog(IDOK);
    // Shows the changed data in the return form after the list has ended.
    UpdateDocViews(0);
}

// The list's only button that ends it is "Schließen" (its OK): × and Escape do what it does.
void CQuemVorschenkAuswahlDialog::OnCancel() { OnOK(); }

// --- the gift of an acquirer ---

std::string CQuemVorschenkDialog::Titel() const {
    // Gives "Vorschenkung - [name]"; without a gift or a readable acquirer the brackets stay
    // empty.
    std::string titel = "Vorschenkung - [";
    if (ERBVorschenk* gift = Geschenk())
        if (auto erbe = gift->m_odERBErben.Fetch()) titel += QuemErwerberName(*erbe);
    return titel + "]";
}
