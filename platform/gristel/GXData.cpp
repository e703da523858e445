// The plain grid data object: every written cell kept by row and column.
#include "gristel/GXData.h"

// Keeps the grid's cells in a map keyed by row and column that holds only cells that have been
// written; reading another cell returns false. Each Store method checks its arguments before
// touching anything, so a refused call leaves cells and counts as they were. Inserting and
// removing rows rebuild the map under shifted keys and then adjust the row count.
bool CGXData::StoreRowCount(ROWCOL rows) {
    if (rows < 0) return false;
    // Rows beyond the new count lose their cells: a row added later starts empty.
    for (auto it = m_Cells.lower_bound({rows + 1, 0}); it != m_Cells.end();) it = m_Cells.erase(it);
    m_nRows = rows;
    return true;
}

bool CGXData::StoreColCount(ROWCOL cols) {
    if (cols < 0) return false;
    // The key sorts by row first, so cells of dropped columns lie scattered and the whole map is
    // walked.
    for (auto it = m_Cells.begin(); it != m_Cells.end();) it = it->first.second > cols ? m_Cells.erase(it) : std::next(it);
    m_nCols = cols;
    return true;
}

bool CGXData::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int) {
    const auto it = m_Cells.find({row, col});
    if (it == m_Cells.end()) return false;
    style.ChangeStyle(it->second, mode);
    return true;
}

// Row 0 and column 0 are accepted, so header cells can carry styles too.
bool CGXData::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle& style, GXModifyType mode, int) {
    if (row < 0 || col < 0 || row > GetRowCount() || col > GetColCount()) return false;
    m_Cells[{row, col}].ChangeStyle(style, mode);
    return true;
}

bool CGXData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    // Removing rows 2 to 3 gives n = 2, so row 5 becomes row 3.
    const ROWCOL n = to - from + 1;
    std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> moved;
    for (auto& [key, style] : m_Cells) {
        if (key.first < from)
            moved.emplace(key, std::move(style));
        else if (key.first > to)
            moved.emplace(std::make_pair(key.first - n, key.second), std::move(style));
    }
    m_Cells.swap(moved);
    m_nRows -= n;
    return true;
}

bool CGXData::StoreInsertRows(ROWCOL at, ROWCOL count) {
    // One past the last row is allowed and appends.
    if (at < 1 || count < 1 || at > GetRowCount() + 1) return false;
    std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> moved;
    for (auto& [key, style] : m_Cells)
        moved.emplace(key.first < at ? key : std::make_pair(key.first + count, key.second), std::move(style));
    m_Cells.swap(moved);
    m_nRows += count;
    return true;
}
