// The working-copy list: grid looks from the column table, the buttons, and OK that ends the
// dialog only when the merge was done.
#include "ArbeitskopieListe.h"

#include "Loeschfrage.h"
#include "ambrel/NFormView.h"

namespace {
constexpr unsigned kKopienRahmen = 0x00800000u, kKopienHScroll = 0x00100000u;
constexpr GXColor kKopienUngerade = GXRgb(255, 255, 192), kKopienGerade = GXRgb(255, 255, 128);
}  // namespace

// --- grid ---

ArbeitskopieData::ArbeitskopieData(CArbeitskopieListe& liste, int id)
    : BGridListData(liste, id, 100, static_cast<ROWCOL>(liste.Spalten().size()), 0), m_Liste(liste) {
    // The count comes from the working copy, so the rows must have been read before this object is
    // made.
    StoreRowCount(static_cast<ROWCOL>(liste.ZeilenZahl()));
}

// Grid columns count from 1 and the column table from 0, so column 1 takes spalten[0]. Row 0 gets
// the titles; the row header and columns beyond the table keep their look.
void ArbeitskopieData::ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) {
    const auto& spalten = m_Liste.Spalten();
    if (col < 1 || col > static_cast<ROWCOL>(spalten.size())) return;
    const ArbeitskopieSpalte& sp = spalten[static_cast<size_t>(col - 1)];
    if (row == 0) {
        style.SetValue(sp.titel);
        return;
    }
    if (!sp.betrag) return;
    // German amounts with their cents, in the list colours.
    style.SetHorizontalAlignment(GXHAlign::Rechts)
        .SetControl(kGXCtrlZahl)
        .SetInterior(row % 2 ? kKopienUngerade : kKopienGerade)
        .SetBetragFormat();
}

// Grid rows count from 1 with both ends included, while EntferneZeilen takes a zero-based start
// and an exclusive end: rows 2 to 3 become (1, 3) and erase indices 1 and 2. The base class goes
// first, so a refusal there leaves the working copy untouched.
bool ArbeitskopieData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    if (!BGridListData::StoreRemoveRows(from, to)) return false;
    m_Liste.EntferneZeilen(from - 1, to);
    return true;
}

void ArbeitskopieGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    StandardStyle().SetControl(kGXCtrlText).SetHorizontalAlignment(GXHAlign::Links).SetVerticalAlignment(GXVAlign::Mitte);
    RowHeaderStyle().SetHorizontalAlignment(GXHAlign::Rechts);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    // Multiplying before dividing keeps the integer result: 3 * 720 / 100 gives 21 pixels, whereas
    // 3 / 100 would already be 0.
    SetColWidth(0, 0, 3 * m_nClientBreite / 100);
    if (!m_pSpalten) return;
    for (size_t i = 0; i < m_pSpalten->size(); ++i) {
        const auto c = static_cast<ROWCOL>(i + 1);
        SetColWidth(c, c, (*m_pSpalten)[i].breite * m_nClientBreite / 100);
    }
}

// --- dialog ---

BEGIN_MESSAGE_MAP(CArbeitskopieListe, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CArbeitskopieListe::CArbeitskopieListe(const char* form, int liste, std::string titel, std::string inhalt,
                                       std::vector<ArbeitskopieSpalte> spalten, CWnd* parent)
    : CTDialog(form, parent), m_nListe(liste), m_Titel(std::move(titel)), m_Inhalt(std::move(inhalt)), m_Spalten(std::move(spalten)) {
    // The grid only points at the dialog's own column table, which is declared before the grid and
    // so outlives it.
    m_Grid.m_pSpalten = &m_Spalten;
}

CArbeitskopieListe::~CArbeitskopieListe() {
    // The dialog owns the data object. The grid is a member and still exists after this body, so
    // it has to let go of the pointer before the delete.
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CArbeitskopieListe::GetGebundeneIds() const { return {IDOK, kNeu, kLoeschen, m_nListe}; }

int CArbeitskopieListe::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != m_nListe) return 0;
    return m_Grid.Create(kKopienRahmen | kKopienHScroll, item) ? 1 : 0;
}

// Does nothing when the dialog's document is not a CNDocument.
void CArbeitskopieListe::UpdateDocViews(int direction) {
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
}

BOOL CArbeitskopieListe::OnInitDialog() {
    // Saves the open form views first, so that what was typed there is in the records before the
    // rows are read from them.
    UpdateDocViews(1);
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText(m_Titel);
    CGXGridCombo::RegisterClass();
    // Asked before HatEigner, so an implementation must cope with there being no owner.
    m_bNurLesen = EignerNurLesen();
    // Leaving here keeps m_pData null, which OnNew and OnDelete check, and the read-only flag
    // turns OK into Cancel.
    if (!ok || !HatEigner()) {
        m_bNurLesen = true;
        EnableFormItem(kNeu, 0);
        EnableFormItem(kLoeschen, 0);
        return 0;
    }
    std::string fehler;
    if (LiesZeilen(fehler) != 0) {
        AfxMessageBox(Inhalt() + " konnten nicht vollständig gelesen werden; die Liste wird nur zum Lesen geöffnet.\n" + fehler,
                      MB_OK | MB_ICONWARNING);
        m_bNurLesen = true;
    }
    SetListExchange(m_nListe, this);
    // Made only after LiesZeilen, because its constructor takes over the number of rows.
    m_pData = NeueDaten();
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    m_Grid.GetParam()->EnableMoveCols(false);
    m_Grid.GetParam()->EnableSelection(129);
    m_Grid.GetParam()->EnableTrackRowHeight(0);
    if (m_bNurLesen) m_Grid.StandardStyle().SetReadOnly(true);
    if (ZeilenZahl() > 0) {
        m_Grid.SelectRange(CGXRange().SetRows(1, 1), true);
        m_Grid.SetCurrentCell(1, 1);
    }
    EnableFormItem(kNeu, m_bNurLesen ? 0 : 1);
    GreyDelete();
    m_Grid.Redraw();
    return 0;
}

// Goes by the grid's row count, so call it after that count has changed.
void CArbeitskopieListe::GreyDelete() { EnableFormItem(kLoeschen, !m_bNurLesen && m_Grid.GetRowCount() > 0 ? 1 : 0); }

void CArbeitskopieListe::OnNew() {
    if (m_bNurLesen || !m_pData) return;
    // The row becomes a record only on OK: until then nothing of it is in the database.
    NeueZeile();
    // The new row is the last one: with three rows before, this is 4. The grid must know the new
    // count before that row can be selected.
    const auto row = static_cast<ROWCOL>(ZeilenZahl());
    m_pData->StoreRowCount(row);
    m_Grid.SelectRange(CGXRange().SetRows(row, row), true);
    m_Grid.SetCurrentCell(row, 1);
    m_Grid.Redraw();
    GreyDelete();
    // What the user types next goes into the new row, not to the button.
    SetFocus(m_nListe);
}

void CArbeitskopieListe::OnDelete() {
    if (m_bNurLesen || !m_pData) return;
    std::vector<ROWCOL> rows;
    // Row 0 holds the titles and cannot be deleted. Of several selected rows only the first in the
    // list is removed.
    if (m_Grid.GetSelectedRows(rows, false, true) == 0 || rows.front() < 1) return;
    const ROWCOL row = rows.front();
    if (!SteuerLoeschenBestaetigt(SteuerZeilenLoeschfrage(static_cast<long>(row), m_Grid.GetDisplayText(row, 1)))) return;
    // The working copy follows through ArbeitskopieData::StoreRemoveRows; the record itself stays
    // in its set until OK.
    m_Grid.RemoveRows(row, row);
    GreyDelete();
}

void CArbeitskopieListe::OnOK() {
    // A list opened for reading may hold only part of the set, so OK must not reach the merge,
    // which would drop the records without a row.
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    std::string fehler;
    if (Uebernehmen(fehler) != 0) {
        AfxMessageBox(Inhalt() + " wurden nicht übernommen.\n" + fehler, MB_OK | MB_ICONWARNING);
        return;  // nothing written; the dialog stays open
    }
    EndDialog(IDOK);
    // Loads the views from the merged records. It runs only after success, and the save in
    // OnInitDialog has already kept their earlier input.
    UpdateDocViews(0);
}
