// Selection lists over a set of records: grid, commands and the record-class part of New, Edit
// and Delete.
#include "AuswahlDialog.h"

#include <algorithm>
#include <type_traits>

#include "SatzAuswahl.h"
#include "TabellenListe.h"
#include "mfc/UiService.h"

namespace {
constexpr int kBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);
}  // namespace

// --- grid ---

ERBAuswahlData::ERBAuswahlData(CSteuerAuswahlDialog& dialog)
    : BGridCacheData(100, static_cast<ROWCOL>(dialog.Spalten().size()), 0), m_Dialog(dialog) {
    // The count is taken once here; after New, Delete or a discard, NachAenderung sets it again,
    // since the grid does not ask the list itself.
    StoreRowCount(static_cast<ROWCOL>(dialog.Anzahl()));
}

// Cells are produced on demand: grid row 0 is the header, and rows and columns count from 1 while
// the dialog counts from 0, so grid row 3, column 2 asks Zelle(2, 1).
int ERBAuswahlData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1) return 0;
    const auto& spalten = m_Dialog.Spalten();
    // Set before the range check, so a column outside the list and a cell that Zelle cannot
    // deliver also count as handled, with the style left as it came in.
    handled = 1;
    if (col < 1 || col > static_cast<ROWCOL>(spalten.size())) return 0;
    const SteuerAuswahlSpalte& sp = spalten[static_cast<size_t>(col - 1)];
    if (row == 0) {
        style.SetValue(sp.titel);
        style.SetHorizontalAlignment(sp.betrag ? GXHAlign::Rechts : GXHAlign::Links);
        return 0;
    }
    std::string text;
    double zahl = 0;
    if (!m_Dialog.Zelle(static_cast<int>(row - 1), static_cast<int>(col - 1), text, zahl)) return 0;
    if (!sp.betrag) {
        style.SetValue(text);
        return 0;
    }
    // Amount cells: two decimals shown, the cents kept; the list is read-only.
    style.SetValue(zahl);
    style.SetHorizontalAlignment(GXHAlign::Rechts).SetControl(kGXCtrlZahl).SetInterior(row % 2 ? kUngerade : kGerade);
    style.SetBetragFormat();
    style.SetReadOnly(true);
    return 0;
}

void ERBAuswahlGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    StandardStyle()
        .SetControl(kGXCtrlStatic)
        .SetHorizontalAlignment(GXHAlign::Links)
        .SetVerticalAlignment(GXVAlign::Mitte)
        .SetReadOnly(true);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    HideCols(0, 0);
    // The column widths need m_pSpalten, which the dialog sets in its constructor; without it the
    // grid keeps its default widths.
    if (!m_pSpalten) return;
    std::vector<int> anteile;
    for (size_t i = 0; i < m_pSpalten->size(); ++i) {
        const auto c = static_cast<ROWCOL>(i + 1);
        SetColWidth(c, c, (*m_pSpalten)[i].breite * m_nClientBreite / 100);
        anteile.push_back((*m_pSpalten)[i].breite);
    }
    // Shown, the shares are of the list's own width, which the form may make narrower.
    SetColAnteile(std::move(anteile));
}

// --- the dialog ---

BEGIN_MESSAGE_MAP(CSteuerAuswahlDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kBearbeiten, OnBearbeiten)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CSteuerAuswahlDialog::CSteuerAuswahlDialog(const char* form, int grid, std::string titel, std::vector<SteuerAuswahlSpalte> spalten,
                                           int standard, CDocument* doc, CWnd* parent)
    : CTDialog(form, parent), m_nGrid(grid), m_Titel(std::move(titel)), m_Spalten(std::move(spalten)), m_nStandard(standard) {
    SetDocument(doc);
    // The grid only borrows the columns; they are a member of the dialog and keep their address
    // while it lives.
    m_Grid.m_pSpalten = &m_Spalten;
}

CSteuerAuswahlDialog::~CSteuerAuswahlDialog() {
    // The grid is a member and outlives this body, so it must let go of the data before the data
    // is deleted.
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CSteuerAuswahlDialog::GetGebundeneIds() const { return {IDOK, kNeu, kBearbeiten, kLoeschen, m_nGrid}; }

int CSteuerAuswahlDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != m_nGrid) return 0;
    m_Grid.Create(kRahmen | kHScroll, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == m_nGrid && code == 2) OnBearbeiten();  // a double click edits the row
    });
    return 1;
}

PtBase* CSteuerAuswahlDialog::Datenbank() const {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->GetDatabase() : nullptr;
}

// Without an alternative the result is 0, which MeldeSpeichern takes as success, so no warning
// appears.
int CSteuerAuswahlDialog::SpeichereEigner() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->StoreMap(1, 0) : 0;
}

BOOL CSteuerAuswahlDialog::OnInitDialog() {
    // The open views write their fields into the records first, so that the list starts from what
    // was typed there.
    UpdateDocViews(1);
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText(m_Titel);
    const bool eigner = HatEigner();
    m_bNurLesen = EignerNurLesen();
    // Made only now because its constructor asks for the columns and the number of entries; the
    // grid must hold it before Initialize and the selection of row 1.
    m_pData = NeueDaten();
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    m_Grid.GetParam()->EnableMoveCols(false);
    m_Grid.GetParam()->SetSpecialMode(kGXListeEinzeln);
    m_Grid.GetParam()->EnableSelection(kGXSelZeile);
    if (Anzahl() > 0) {
        m_Grid.SetCurrentCell(1, 1);
        m_Grid.SelectRange(CGXRange().SetRows(1, 1), true);
    }
    SetFocusItem(m_nStandard);
    Knoepfe();
    if (!ok || !eigner) m_bNurLesen = true;  // without an alternative there is no taxation date to value at
    m_Grid.Redraw();
    // The focus was set above; by the MFC convention a nonzero result would let the dialog move it
    // to its first control.
    return 0;
}

// New needs an owner that may be changed; Edit and Delete need an entry as well, so this runs
// again after every change.
void CSteuerAuswahlDialog::Knoepfe() {
    const bool alt = HatEigner();
    const bool leer = Anzahl() == 0;
    EnableFormItem(kNeu, alt && !m_bNurLesen ? 1 : 0);
    EnableFormItem(kBearbeiten, alt && !leer && !m_bNurLesen ? 1 : 0);
    EnableFormItem(kLoeschen, alt && !leer && !m_bNurLesen ? 1 : 0);
}

// The first selected row that holds an entry, counted from 1; 0 means none. Callers subtract 1
// before they address the entry.
int CSteuerAuswahlDialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1 && r <= m_Grid.GetRowCount()) return static_cast<int>(r);
    return 0;
}

void CSteuerAuswahlDialog::MeldeSpeichern(int rc, const char* was) {
    if (rc == 0) return;
    AfxMessageBox(std::string(was) +
                      " konnte nicht gespeichert werden. Die Änderung bleibt erhalten und wird mit dem nächsten Speichern "
                      "erneut geschrieben.",
                  MB_OK | MB_ICONWARNING);
}

// Follows every change to the entries. The total is computed before the owner is stored, so that
// the stored record carries the new total; if the total fails, the user is told and the owner is
// stored all the same.
void CSteuerAuswahlDialog::NachAenderung(int zeile) {
    if (HatEigner()) {
        if (const int rc = Summe(); rc != 0)
            AfxMessageBox(
                "Die Summe „" + m_Titel + "“ konnte nicht berechnet werden: ein Eintrag ist nicht lesbar. Sie bleibt unverändert.",
                MB_OK | MB_ICONWARNING);
        MeldeSpeichern(SpeichereEigner(), "Die Erklärungsalternative");
    }
    if (m_pData) {
        // The buffered cells are dropped before the new count is set, as rows may have moved or
        // changed their content.
        m_pData->RefreshBuffer();
        m_pData->StoreRowCount(static_cast<ROWCOL>(Anzahl()));
    }
    m_Grid.ClearSelection();
    // A row of 0, as after a discard or once the last entry is gone, leaves nothing selected.
    if (zeile > 0 && zeile <= static_cast<int>(m_Grid.GetRowCount())) {
        m_Grid.SetCurrentCell(static_cast<ROWCOL>(zeile), 1);
        m_Grid.SelectRange(CGXRange().SetRows(static_cast<ROWCOL>(zeile), static_cast<ROWCOL>(zeile)), true);
    }
    m_Grid.Redraw();
    Knoepfe();
    // The return form shows the new total at once.
    UpdateDocViews(0);
}

void CSteuerAuswahlDialog::OnNew() {
    if (m_bNurLesen || !HatEigner()) return;
    // Anzahl() is read after Neu has succeeded, so the last row of the grown list is selected.
    if (Neu() == 1) NachAenderung(Anzahl());
}

void CSteuerAuswahlDialog::OnBearbeiten() {
    // Checked here too, because a double click in the grid arrives without passing the Edit button
    // and its enabled state.
    if (m_bNurLesen || !HatEigner()) return;
    const int zeile = GewaehlteZeile();
    if (zeile <= 0) return;
    if (Bearbeite(zeile - 1) == 1) NachAenderung(zeile);
}

void CSteuerAuswahlDialog::OnDelete() {
    if (m_bNurLesen || !HatEigner()) return;
    const int zeile = GewaehlteZeile();
    if (zeile <= 0) return;
    // Keeps the selection in place: deleting row 2 of 3 selects row 2 again, deleting row 3 of 3
    // selects row 2, and deleting the only row gives 0, no selection.
    if (Loesche(zeile - 1) == 1) NachAenderung(std::min(zeile, Anzahl()));
}

void CSteuerAuswahlDialog::OnOK() {
    EndDialog(IDOK);
    UpdateDocViews(0);
}

// Every change is stored and totalled when it is made: Abbrechen takes out again what "Neu"
// added, and the total and the return form follow. A list without Abbrechen ends with × and
// Escape as with its close button.
void CSteuerAuswahlDialog::OnCancel() {
    if (!HatAbbrechen()) return OnOK();
    // Only a result of 1 from VerwirfNeue leads to a new total and a store; otherwise the dialog
    // just closes.
    if (!m_bNurLesen && HatEigner() && VerwirfNeue() == 1) NachAenderung(0);
    EndDialog(IDCANCEL);
    UpdateDocViews(0);
}

// --- the record-class part ---

template class CSteuerSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet>;
template class CSteuerSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet>;
template class CSteuerSatzAuswahl<ERBVersFb, ERBVersFbSet>;

// Fills one cell of an annuity list. The value goes into `zahl` whatever the column, while `text`
// is set for columns 0 and 1 only, their order swapped by `schuldnerZuerst`; the grid picks one of
// the two by the column's `betrag`. False, for no set or an entry that cannot be fetched, leaves
// the cell without a value.
bool SteuerRentenZelle(ERBSNKWkBezuegeSet* set, int pos, int col, bool schuldnerZuerst, std::string& text, double& zahl) {
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = (schuldnerZuerst ? r->m_Schuldner : r->m_Bezeichnung).Str();
    if (col == 1) text = (schuldnerZuerst ? r->m_Bezeichnung : r->m_Schuldner).Str();
    zahl = r->m_Kapitalwert;
    return true;
}
