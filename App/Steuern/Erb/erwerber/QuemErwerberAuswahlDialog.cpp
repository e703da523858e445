// The acquirer selection dialog over the acquirer set of the current declaration alternative.
#include "QuemErwerberAuswahlDialog.h"

#include <algorithm>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "Loeschfrage.h"
#include "QuemErwerberDocument.h"
#include "QuemFormIds.h"
#include "mfc/UiService.h"
#include "tolvane/SteuernStoreList.h"

namespace {
namespace F4F = FormIds::F4F;

// The column table: title, width in percent of the grid, header alignment.
struct Spalte {
    const char* titel;
    int prozent;
    GXHAlign ausrichtung;
};
// The percentages add up to 100, so ErwerberGrid::Initialize can share out the whole width of the
// list among them; a new column has to take its part from the others.
constexpr Spalte kSpalten[] = {
    {"Name", 41, GXHAlign::Links},
    {"Verwandtschaftsverhältnis", 41, GXHAlign::Links},
    {"Erbanteil", 18, GXHAlign::Links},
};
// Has to equal the number of entries in kSpalten: the cache and the grid both index the table with
// column - 1 up to this value, and a larger one would read past its end.
constexpr ROWCOL kSpaltenzahl = 3;

void Meldung(const std::string& text, unsigned style = MB_OK | MB_ICONWARNING) { AfxMessageBox(text, style); }
}  // namespace

// "Muster" and "Eva" give "Muster, Eva"; without a first name the comma is left out too.
std::string QuemErwerberName(const ERBErben& erbe) {
    std::string name = erbe.m_Name.StrGet();
    if (!erbe.m_Vorname.IsEmpty()) name += ", " + std::string(erbe.m_Vorname.StrGet());
    return name;
}

// --- the data cache ---

ErwerberData::ErwerberData(ERBErbenSet* set) : BGridCacheData(100, kSpaltenzahl, 0), m_pSet(set) {
    // The count is taken once, here. The cache does not follow the set, so OnDelete stores the new
    // count itself.
    StoreRowCount(set ? static_cast<ROWCOL>(set->GetNum()) : 0);
}

// Answers the grid's request for one cell. Removals and type -1 are reported as not handled;
// everything else counts as handled, even a cell that stays blank. Row 0 is the header, and data
// row n shows entry n - 1 of the set.
int ErwerberData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1) return 0;
    handled = 1;
    if (col == 0 || col > kSpaltenzahl) return 0;
    if (row == 0) {
        style.SetValue(kSpalten[col - 1].titel).SetHorizontalAlignment(kSpalten[col - 1].ausrichtung);
        return 0;
    }
    // A row that cannot be read stays empty.
    ERBErben* erbe = nullptr;
    if (!m_pSet || m_pSet->Get(erbe, static_cast<int>(row) - 1) != 0 || !erbe) return 0;
    switch (col) {
        case 1:
            style.SetValue(QuemErwerberName(*erbe));
            break;
        case 2:
            style.SetValue(VerwandtschaftText(erbe->m_VerwandVerhaeltnis));
            break;
        default:
            // The quota appears as stored, without reducing it: 2 and 8 give "2 / 8".
            style.SetValue(std::to_string(erbe->m_nZaehler) + " / " + std::to_string(erbe->m_nNenner))
                .SetHorizontalAlignment(GXHAlign::Mitte);
    }
    // Gives back the entry that Get lent. The switch must therefore be left by break; a return
    // inside a case would skip this.
    m_pSet->Unget(erbe);
    return 0;
}

// --- the grid ---

void ErwerberGrid::Initialize(int breite) {
    CGXGridCore::Initialize();
    SetFrozenRows(1, 1, 1);
    HideCols(0, 0);
    StandardStyle().SetControl(kGXCtrlStatic);
    ColHeaderStyle().SetEnabled(false).SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColCount(kSpaltenzahl);
    SetRowCount(1);
    // Integer division rounds down: a width of 333 gives 136, 136 and 59, which leaves 2 units
    // unused.
    for (ROWCOL c = 1; c <= kSpaltenzahl; ++c) SetColWidth(c, c, kSpalten[c - 1].prozent * breite / 100);
}

// The header and the area below the last row are turned away before the base class sees the click.
// A valid row is chosen first, so that OnOK finds the clicked row and not the one marked before.
bool ErwerberGrid::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, unsigned flags) {
    if (row < 1 || row > GetRowCount()) return false;
    WaehleZeile(row);
    return CGXGridCore::OnLButtonDblClkRowCol(row, col, flags);
}

// Marks the row and also makes it the current one, because GewaehlteZeile falls back on the
// current row once the marking is gone.
void ErwerberGrid::WaehleZeile(ROWCOL row) {
    SelectRange(CGXRange().SetRows(row, row));
    SetCurrentCell(row, 1);
}

// --- the dialog ---

BEGIN_MESSAGE_MAP(CQuemErwerberAuswahlDialog, CTDialog)
ON_COMMAND(F4F::Auswaehlen, OnOK)
ON_COMMAND(F4F::Schliessen, OnClose)
ON_COMMAND(F4F::Neu, OnNeu)
ON_COMMAND(F4F::Loeschen, OnDelete)
END_MESSAGE_MAP()

CQuemErwerberAuswahlDialog::CQuemErwerberAuswahlDialog(CWnd* parent, bool neuLoeschen, ERBMainApp* app)
    : CTDialog("*4F.RRC", parent), m_pApp(app ? app : GetERBApp()), m_bNeuLoeschen(neuLoeschen) {}

// The dialog's reference ends here, so a caller that needs the acquirer for longer must hold one
// of its own.
CQuemErwerberAuswahlDialog::~CQuemErwerberAuswahlDialog() {
    Halte(nullptr);
    delete m_pData;
}

std::vector<int> CQuemErwerberAuswahlDialog::GetGebundeneIds() const {
    return {F4F::Liste, F4F::Auswaehlen, F4F::Neu, F4F::Loeschen, F4F::Schliessen};
}

// Keeps one layer reference for whatever m_pErwerber names. Passing the same acquirer again
// changes no count, as when a declined deletion is followed by OK on the same row; nullptr only
// releases.
void CQuemErwerberAuswahlDialog::Halte(ERBErben* erbe) {
    if (erbe == m_pErwerber) return;
    if (erbe) MapBase::AcquireLayerRef(erbe);
    if (m_pErwerber) MapBase::ReleaseLayerRef(m_pErwerber);
    m_pErwerber = erbe;
}

int CQuemErwerberAuswahlDialog::DoModal() {
    // Without a declaration there is nothing to list: nothing is shown.
    m_pAlternative = m_pApp ? m_pApp->GetERBStErklAlternative() : nullptr;
    if (!m_pAlternative) return kKeineAlternative;
    return CTDialog::DoModal();
}

int CQuemErwerberAuswahlDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != F4F::Liste) return 0;
    m_Grid.Create(0x900000, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == F4F::Liste && code == 2) OnOK();  // a double click on a row chooses it
    });
    return 1;
}

BOOL CQuemErwerberAuswahlDialog::OnInitDialog() {
    // Covers an opening that did not come through DoModal, which otherwise has already fetched the
    // alternative.
    if (!m_pAlternative) m_pAlternative = m_pApp ? m_pApp->GetERBStErklAlternative() : nullptr;
    if (!m_pAlternative) {
        EndDialog(kKeineAlternative);
        return 0;
    }
    CTDialog::OnInitDialog();
    if (!m_bNeuLoeschen) {
        ShowFormItem(F4F::Neu, 0);
        ShowFormItem(F4F::Loeschen, 0);
    }
    // A repeated opening would otherwise leak the cache of the one before.
    delete m_pData;
    m_pData = new ErwerberData(&m_pAlternative->m_objSetERBErben);
    const CNItemBase* liste = FindItem(F4F::Liste);
    m_Grid.Initialize(liste ? liste->Spec().m_W : 100);
    CGXGridParam* param = m_Grid.GetParam();
    param->SetData(m_pData, false);
    param->EnableMoveCols(false);
    param->SetSpecialMode(kGXListeEinzeln);
    param->EnableSelection(kGXSelZeile);
    m_Grid.Redraw();
    SetWindowText("Auswahl Erwerber");
    if (m_pData->GetRowCount() > 0) m_Grid.WaehleZeile(1);
    SetzeKnoepfe();
    SetFocus(F4F::Liste);
    // 0 because the focus was set above; a nonzero result would let the framework put it on its
    // default control.
    return 0;
}

// Has to run after each change of the row count. Neu is left alone, since an empty list is just
// where it is needed.
void CQuemErwerberAuswahlDialog::SetzeKnoepfe() {
    const bool leer = !m_pData || m_pData->GetRowCount() == 0;
    EnableFormItem(F4F::Loeschen, !leer);
    EnableFormItem(F4F::Auswaehlen, !leer);
}

// The result is the grid's row, counted from 1, with 0 for no choice; callers subtract 1 for the
// position in the set.
int CQuemErwerberAuswahlDialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    // The row the list shows as chosen: the current one when the view has marked none (its
    // first focus can clear the marking the dialog made when it opened).
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1) return static_cast<int>(r);
    return 0;
}

void CQuemErwerberAuswahlDialog::OnOK() {
    m_nIndex = 0;
    if (const int r = GewaehlteZeile(); r > 0 && m_pAlternative) {
        // Row 3 gives index 2, while m_nErwerberNr below becomes 3.
        m_nIndex = r - 1;
        ERBErben* erbe = nullptr;
        if (m_pAlternative->m_objSetERBErben.Get(erbe, r - 1) == 0 && erbe) {
            // Taken before Unget, so the record stays referenced when the set's loan ends.
            Halte(erbe);
            m_pAlternative->m_objSetERBErben.Unget(erbe);
            erbe->m_nErwerberNr = r;
        }
    }
    EndDialog(IDOK);
}

void CQuemErwerberAuswahlDialog::OnClose() { OnCancel(); }

void CQuemErwerberAuswahlDialog::OnNeu() {
    if (!m_pAlternative || !m_pApp) return;
    if (m_pApp->IsProjektReadOnly()) {
        Meldung("Das Projekt ist nur zum Lesen geöffnet; es kann kein Erwerber angelegt werden.", MB_OK | MB_ICONINFORMATION);
        return;
    }
    ERBErbenSet& set = m_pAlternative->m_objSetERBErben;
    auto* erbe = new ERBErben(m_pApp->GetProjectBase());
    Halte(erbe);
    if (set.Append(erbe) != 0) {
        Halte(nullptr);
        Meldung("Der neue Erwerber konnte nicht angelegt werden.");
        return;
    }
    // The new acquirer is the last entry, so the count is its number: after two others it gets 3,
    // as OnOK would give that row.
    erbe->m_nErwerberNr = set.GetNum();
    // The new acquirer is written now, whatever becomes of the dialog or the open forms.
    if (m_pAlternative->StoreMap(1, 0) != 0 || m_pApp->DoProjektSpeichern(false) != 0) {
        const std::string grund = m_pApp->GetStoreErrorText();
        // Not stored: it does not stay in the list either (the list shows what the file holds).
        Halte(nullptr);
        // Delete takes no position, so fetching the last entry first is what points the set at the
        // record just appended.
        ERBErben* letzter = nullptr;
        if (set.Get(letzter, set.GetNum() - 1) == 0 && letzter) {
            set.Unget(letzter);
            set.Delete();
        }
        Meldung("Der neue Erwerber konnte nicht gespeichert werden" + (grund.empty() ? std::string(".") : ": " + grund));
        return;
    }
    // Set only once the file has been written, so a failed attempt never passes for a new
    // acquirer.
    m_bNeu = true;
    EndDialog(IDOK);
}

void CQuemErwerberAuswahlDialog::OnDelete() {
    if (!m_pAlternative || !m_pApp || !m_pData) return;
    const int r = GewaehlteZeile();
    if (r <= 0) return;
    ERBErbenSet& set = m_pAlternative->m_objSetERBErben;
    ERBErben* erbe = nullptr;
    if (set.Get(erbe, r - 1) != 0 || !erbe) return;
    // Holds the record through the question and the closing of its forms, since it is still
    // compared and handed on afterwards.
    Halte(erbe);
    set.Unget(erbe);
    if (m_pApp->IsProjektReadOnly()) {
        Meldung("Das Projekt ist nur zum Lesen geöffnet; der Erwerber kann nicht gelöscht werden.", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The safe answer is the default: nothing is deleted unless the user says so.
    if (!SteuerLoeschenBestaetigt("Soll der Erwerber wirklich gelöscht werden?")) return;

    // Every open form of this acquirer goes first, without storing: a form left open would
    // write a deleted record with its next save.
    m_pApp->SchliesseErwerberDokumente(erbe);
    // The application must not keep pointing at a record that is about to go.
    if (m_pApp->GetAktErwerber() == erbe) m_pApp->SetAktErwerber(nullptr);
    const int rc = m_pAlternative->RemoveERBErben(erbe);
    if (rc == 0) {
        Halte(nullptr);  // the set's delete takes the record
        set.Delete();
    }
    // Each step runs only if the one before succeeded: after a failed removal nothing is written.
    const bool gespeichert = rc == 0 && m_pAlternative->StoreMap(1, 0) == 0 && m_pApp->DoProjektSpeichern(false) == 0;
    if (rc != 0)
        Meldung("Der Erwerber konnte nicht gelöscht werden: ein Teil seiner Angaben ist nicht lesbar. Es wurde nichts gelöscht.");
    else if (!gespeichert)
        Meldung("Das Löschen des Erwerbers konnte nicht gespeichert werden: " + m_pApp->GetStoreErrorText());

    // The new count has to be in the cache before the redraw, or the grid would still ask for the
    // row that is gone.
    m_pData->StoreRowCount(static_cast<ROWCOL>(set.GetNum()));
    m_pData->RefreshBuffer();
    m_Grid.Redraw();
    SetzeKnoepfe();
    const int anzahl = set.GetNum();
    // The choice stays at the same place or moves up to the new last row: deleting row 3 of 3
    // selects row 2, deleting row 1 selects the acquirer that moved up into it.
    if (anzahl > 0) m_Grid.WaehleZeile(static_cast<ROWCOL>(std::min(r, anzahl)));
}
