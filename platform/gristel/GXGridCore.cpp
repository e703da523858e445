// The headless grid: counts and widths, composed cell styles, editing with its checks, rows,
// the current cell and the selection.
#include "gristel/GXGridCore.h"

#include <algorithm>
#include <cctype>

#include "gristel/GXZelle.h"
#include "mfc/Afx.h"
#include "mfc/UiService.h"

// Runs a grid without a window: it composes cell styles, checks and stores input, and tracks the
// current cell and the selected rows. Cells live in the CGXData object held by the parameter
// object, so a data object must be set, by Initialize or beforehand, before counts or styles can
// be stored. An edit is read into m_Pending, passed to the validator and only then written to the
// data; a failure on that path ends in Refuse. Methods that alter the grid report it through
// Changed. Rows and columns count from 1, with index 0 for the headers.
CGXGridParam::~CGXGridParam() {
    if (m_bOwned) delete m_pData;
}

void CGXGridParam::SetData(CGXData* data, bool owned) {
    // Setting the same object again must not delete it; such a call changes only who owns it.
    if (m_bOwned && m_pData != data) delete m_pData;
    m_pData = data;
    m_bOwned = owned;
}

// With exact set, the whole entry must match including case. Otherwise the first entry that begins
// with the sought text wins, ignoring case: "ber" finds "Berlin", and an empty text finds the
// first entry. Without a match, found is emptied and -1 returned.
int CGXControl::FindStringInChoiceList(std::string& found, const std::string& sought, const std::string& choiceList, int exact) {
    CGXStyle s;
    s.SetChoiceList(choiceList);
    const std::vector<std::string> choices = s.GetChoices();
    auto lower = [](std::string t) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes beyond ASCII can have as plain char.
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    for (size_t i = 0; i < choices.size(); ++i) {
        const bool match = exact ? choices[i] == sought : lower(choices[i]).rfind(lower(sought), 0) == 0;
        if (match) {
            found = choices[i];
            return static_cast<int>(i);
        }
    }
    found.clear();
    return -1;
}

CGXGridCore::CGXGridCore() {
    m_ColHeader.SetEnabled(false).SetControl(kGXCtrlStatic).SetFont(CGXFont().SetBold(true));
    m_RowHeader.SetEnabled(false).SetControl(kGXCtrlStatic);
}

CGXGridCore::~CGXGridCore() = default;

void CGXGridCore::Initialize() {
    // Data set beforehand is kept, and a second call does not replace it. The object created here
    // is owned by the parameter object, which deletes it.
    if (!m_Param.GetData()) m_Param.SetData(new CGXData, true);
    Changed(GXAenderung::Alles);
}

bool CGXGridCore::SetRowCount(ROWCOL rows, int) {
    if (!GetData() || rows < 0) return false;
    if (!GetData()->StoreRowCount(rows)) return false;
    // GetSelectedRows hands out this set as it stands, so rows that no longer exist must leave it
    // here.
    for (auto it = m_Selected.begin(); it != m_Selected.end();) it = *it > rows ? m_Selected.erase(it) : std::next(it);
    if (m_nCurRow > rows) m_nCurRow = rows;
    Changed(GXAenderung::Alles);
    return true;
}

bool CGXGridCore::SetColCount(ROWCOL cols, int) {
    if (!GetData() || cols < 0) return false;
    if (!GetData()->StoreColCount(cols)) return false;
    Changed(GXAenderung::Alles);
    return true;
}

ROWCOL CGXGridCore::GetRowCount() const { return GetData() ? GetData()->GetRowCount() : 0; }
ROWCOL CGXGridCore::GetColCount() const { return GetData() ? GetData()->GetColCount() : 0; }

bool CGXGridCore::SetColWidth(ROWCOL from, ROWCOL to, int width, int*, int, int) {
    if (from < 0 || to < from || width < 0) return false;
    // -1 marks a column without a width of its own, for which GetColWidth uses the default; 0 is a
    // real width. Setting column 5 first creates entries 0 to 5, with 0 to 4 at -1.
    if (m_Widths.size() <= static_cast<size_t>(to)) m_Widths.resize(static_cast<size_t>(to) + 1, -1);
    for (ROWCOL c = from; c <= to; ++c) m_Widths[static_cast<size_t>(c)] = width;
    Changed(GXAenderung::Alles);
    return true;
}

bool CGXGridCore::SetDefaultColWidth(int width, int, int) {
    if (width < 0) return false;
    m_nDefaultWidth = width;
    Changed(GXAenderung::Alles);
    return true;
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
    if (IsColHidden(col)) return 0;
    const size_t c = static_cast<size_t>(col);
    return c < m_Widths.size() && m_Widths[c] >= 0 ? m_Widths[c] : m_nDefaultWidth;
}

// The stored widths stay untouched, so a column shown again has its former width.
bool CGXGridCore::HideCols(ROWCOL from, ROWCOL to, bool hide) {
    if (from < 0 || to < from) return false;
    // Both branches are cast to void because insert and erase return different types, which the
    // conditional operator could not combine.
    for (ROWCOL c = from; c <= to; ++c) hide ? (void)m_Hidden.insert(c) : (void)m_Hidden.erase(c);
    Changed(GXAenderung::Alles);
    return true;
}

bool CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mode) {
    if (!GetData()) return false;
    // A range of whole rows takes its right edge from the current column count.
    const ROWCOL right = range.IsRows() ? GetColCount() : range.right;
    bool ok = true;
    // The store call stands before "&& ok" so that the remaining cells are still written after one
    // was refused. A false result therefore means that at least one cell failed, not that nothing
    // changed.
    for (ROWCOL r = range.top; r <= range.bottom; ++r)
        for (ROWCOL c = range.left; c <= right; ++c) ok = GetData()->StoreStyleRowCol(r, c, style, mode, 0) && ok;
    Changed(GXAenderung::Zellen);
    return ok;
}

bool CGXGridCore::SetValueRange(const CGXRange& range, const std::string& text) { return SetStyleRange(range, CGXStyle().SetValue(text)); }

bool CGXGridCore::SetValueRange(const CGXRange& range, double number) { return SetStyleRange(range, CGXStyle().SetValue(number)); }

bool CGXGridCore::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    return GetData() && GetData()->GetStyleRowCol(row, col, style, mode, type);
}

// Layers the styles from general to specific: the grid's standard, then the header style, then the
// cell's own, each overriding only what it sets. The corner cell 0,0 takes the column header style
// because row 0 is tested first.
CGXStyle CGXGridCore::ComposeStyleRowCol(ROWCOL row, ROWCOL col) {
    CGXStyle out = m_Standard;
    if (row == 0)
        out.ChangeStyle(m_ColHeader, kGXUeberschreiben);
    else if (col == 0)
        out.ChangeStyle(m_RowHeader, kGXUeberschreiben);
    // The cell is read into a separate style because kGXKopieren replaces its whole target;
    // reading straight into out would lose the standard and header layers.
    CGXStyle own;
    if (GetStyleRowCol(row, col, own, kGXKopieren, 0)) out.ChangeStyle(own, kGXUeberschreiben);
    return out;
}

std::string CGXGridCore::GetDisplayText(ROWCOL row, ROWCOL col) { return GXZeigeWert(ComposeStyleRowCol(row, col)); }

bool CGXGridCore::IsCellEditable(ROWCOL row, ROWCOL col) {
    if (row < 1 || col < 1 || row > GetRowCount() || col > GetColCount()) return false;
    const CGXStyle s = ComposeStyleRowCol(row, col);
    return s.GetEnabled() && !s.GetReadOnly() && s.GetControl() != kGXCtrlStatic;
}

// Returns false in every case, so that callers can refuse and leave in one statement. The warning
// is stored before Changed, so whoever is notified can already read it.
bool CGXGridCore::Refuse(const std::string& warning) {
    m_LetzteWarnung = warning;
    Changed(GXAenderung::Warnung);
    AfxMessageBox(warning, MB_OK | MB_ICONWARNING);
    return false;
}

bool CGXGridCore::StoreEditText(ROWCOL row, ROWCOL col, const std::string& text) {
    if (!IsCellEditable(row, col)) return Refuse("Dieses Feld kann nicht geändert werden.");
    const CGXStyle s = ComposeStyleRowCol(row, col);
    // Starts from an empty style so that nothing from an earlier edit reaches the cell.
    m_Pending = CGXStyle();
    std::string meldung;
    if (!GXLiesEingabe(s, text, m_Pending, meldung)) return Refuse(meldung);
    return StorePending(row, col);
}

bool CGXGridCore::StoreChoice(ROWCOL row, ROWCOL col, int position) {
    if (!IsCellEditable(row, col)) return Refuse("Dieses Feld kann nicht geändert werden.");
    const CGXStyle s = ComposeStyleRowCol(row, col);
    // With three choices, positions -1 to 2 pass and 3 is refused.
    if (s.GetControl() != kGXCtrlAuswahl || position < -1 || position >= static_cast<int>(s.GetChoices().size()))
        return Refuse("Bitte wählen Sie einen Eintrag der Liste.");
    m_Pending = CGXStyle().SetChoice(position);
    return StorePending(row, col);
}

// Last step shared by StoreEditText and StoreChoice, which must have filled m_Pending. The
// validator runs before the store, so a rejected input never reaches the data. Overriding writes
// only what m_Pending sets; the cell's other attributes remain.
bool CGXGridCore::StorePending(ROWCOL row, ROWCOL col) {
    // Cleared first so that a check failing without a text gets the general message and not one
    // from an earlier edit.
    m_Warnung.clear();
    if (!OnValidateCell(row, col))
        return Refuse(m_Warnung.empty() ? "Die Eingabe wird in diesem Feld nicht angenommen. Der gespeicherte Wert bleibt unverändert."
                                        : m_Warnung);
    if (!GetData()->StoreStyleRowCol(row, col, m_Pending, kGXUeberschreiben, 0))
        return Refuse(GetData()->GetStoreMeldung().empty()
                          ? "Die Eingabe konnte nicht übernommen werden. Der gespeicherte Wert bleibt unverändert."
                          : GetData()->GetStoreMeldung());
    m_LetzteWarnung.clear();
    Changed(GXAenderung::Zellen);
    return true;
}

// The validator accepts by returning an empty text; any other text is the warning to show. Without
// a validator every input passes.
bool CGXGridCore::OnValidateCell(ROWCOL row, ROWCOL col) {
    if (!m_Validator) return true;
    m_Warnung = m_Validator(row, col, m_Pending);
    return m_Warnung.empty();
}

bool CGXGridCore::InsertRows(ROWCOL at, ROWCOL count, int) {
    if (!GetData() || !GetData()->StoreInsertRows(at, count)) return false;
    std::set<ROWCOL> moved;
    // Inserting 2 rows at 3 leaves a selected row 2 alone and moves a selected row 4 to 6, so the
    // selection stays with its contents.
    for (ROWCOL r : m_Selected) moved.insert(r < at ? r : r + count);
    m_Selected.swap(moved);
    if (m_nCurRow >= at) m_nCurRow += count;
    Changed(GXAenderung::Alles);
    return true;
}

bool CGXGridCore::RemoveRows(ROWCOL from, ROWCOL to, int, int) {
    if (!GetData() || !GetData()->StoreRemoveRows(from, to)) return false;
    // Removing rows 2 to 3 drops them from the selection and moves a selected row 5 to 3. The data
    // has already shrunk here, so GetRowCount below gives the new count: with 5 rows, removing 4
    // to 5 while row 5 is current makes row 3 current.
    const ROWCOL n = to - from + 1;
    std::set<ROWCOL> moved;
    for (ROWCOL r : m_Selected)
        if (r < from || r > to) moved.insert(r < from ? r : r - n);
    m_Selected.swap(moved);
    // The current cell stays on the row that took the removed one's place, or the new last row.
    if (m_nCurRow > to)
        m_nCurRow -= n;
    else if (m_nCurRow >= from)
        m_nCurRow = std::min(from, GetRowCount());
    // Row 0 results when no rows are left, and then there is no current cell.
    if (m_nCurRow < 1) m_bHasCurrent = false;
    Changed(GXAenderung::Alles);
    return true;
}

bool CGXGridCore::SetCurrentCell(ROWCOL row, ROWCOL col, unsigned) {
    if (row < 1 || row > GetRowCount() || col < 0 || col > GetColCount()) return false;
    m_nCurRow = row;
    m_nCurCol = col;
    m_bHasCurrent = true;
    Changed(GXAenderung::Auswahl);
    return true;
}

bool CGXGridCore::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
    if (!m_bHasCurrent) return false;
    row = m_nCurRow;
    col = m_nCurCol;
    return true;
}

bool CGXGridCore::IsWholeRowMode() const { return m_Param.GetSpecialMode() != 0 || (m_Param.GetSelectionFlags() & kGXSelZeile) != 0; }

// The single-row list mode wins over a selection flag that would permit several rows.
bool CGXGridCore::AllowsSeveralRows() const {
    if (m_Param.GetSpecialMode() == kGXListeEinzeln) return false;
    return m_Param.GetSpecialMode() == kGXListeMehrere || (m_Param.GetSelectionFlags() & kGXSelMehrere) != 0;
}

void CGXGridCore::SelectRange(const CGXRange& range, bool select, bool) {
    const ROWCOL top = std::max<ROWCOL>(range.top, 1), bottom = std::min(range.bottom, GetRowCount());
    // Where only one row may be selected, the new range replaces the old choice, and the loop
    // takes just its first row: 3 to 5 selects row 3.
    if (select && !AllowsSeveralRows()) m_Selected.clear();
    for (ROWCOL r = top; r <= bottom; ++r) {
        if (!select)
            m_Selected.erase(r);
        else if (AllowsSeveralRows() || m_Selected.empty())
            m_Selected.insert(r);
    }
    Changed(GXAenderung::Auswahl);
}

void CGXGridCore::ClearSelection() {
    m_Selected.clear();
    Changed(GXAenderung::Auswahl);
}

size_t CGXGridCore::GetSelectedRows(std::vector<ROWCOL>& rows, bool, bool currentRow) const {
    rows.assign(m_Selected.begin(), m_Selected.end());
    // The current row stands in only when nothing is selected and the caller asks for it.
    if (rows.empty() && currentRow && m_bHasCurrent && m_nCurRow >= 1) rows.push_back(m_nCurRow);
    return rows.size();
}

void CGXGridCore::ClickCell(ROWCOL row, ROWCOL col, bool ctrl, bool shift) {
    if (row < 1 || row > GetRowCount()) return;  // a header click chooses nothing
    m_nCurRow = row;
    m_nCurCol = std::clamp<ROWCOL>(col, 0, GetColCount());
    m_bHasCurrent = true;
    const unsigned flags = m_Param.GetSelectionFlags();
    // With neither a list mode nor selection flags, a click moves the current cell and leaves
    // m_Selected alone.
    if (flags == 0 && m_Param.GetSpecialMode() == 0) {
        Changed(GXAenderung::Auswahl);
        return;
    }
    if (!IsWholeRowMode()) {
        m_Selected.clear();  // cells are chosen by the current cell alone
    } else if (AllowsSeveralRows() && shift && m_nAnchor >= 1) {
        // The anchor is not moved, so further shift clicks span from the same row: with anchor 3,
        // a click on 6 selects 3 to 6, and a following one on 1 selects 1 to 3.
        m_Selected.clear();
        for (ROWCOL r = std::min(m_nAnchor, row); r <= std::max(m_nAnchor, row); ++r) m_Selected.insert(r);
    } else if (AllowsSeveralRows() && ctrl) {
        // erase returns 0 when the row was not selected, so this toggles it.
        if (!m_Selected.erase(row)) m_Selected.insert(row);
        m_nAnchor = row;
    } else {
        m_Selected = {row};
        m_nAnchor = row;
    }
    Changed(GXAenderung::Auswahl);
}

bool CGXGridCore::MoveToNextCell(bool backward) {
    const ROWCOL rows = GetRowCount(), cols = GetColCount();
    // Each pass steps before it tests, so without a current cell the search starts just outside
    // the grid: forward from row 1, column 0, backward from the row after the last.
    ROWCOL r = m_bHasCurrent ? m_nCurRow : (backward ? rows + 1 : 1), c = m_bHasCurrent ? m_nCurCol : 0;
    if (!m_bHasCurrent && backward) c = 0;
    for (;;) {
        if (backward) {
            if (--c < 1) {
                --r;
                c = cols;
            }
        } else if (++c > cols) {
            ++r;
            c = 1;
        }
        // There is no wrapping round: past either end the current cell and selection stay as they
        // were.
        if (r < 1 || r > rows) return false;
        if (IsCellEditable(r, c)) {
            m_nCurRow = r;
            m_nCurCol = c;
            m_bHasCurrent = true;
            if (IsWholeRowMode()) m_Selected = {r};
            Changed(GXAenderung::Auswahl);
            return true;
        }
    }
}

bool CGXGridCore::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL, unsigned) {
    if (row < 1 || row > GetRowCount()) return false;
    if (m_OnCommand) m_OnCommand(m_nID, 2);
    return true;
}
