// The grid data cache: written cells from the cache, the others from the owner.
#include "dervint/BGridCacheData.h"

// Answers for a cell in two layers, the owner's hook first and the stored style over it, and
// changes the caller's style only when at least one of them answered.
BGridCacheData::BGridCacheData(ROWCOL reserve, ROWCOL cols, int flags) : m_nReserve(reserve), m_nFlags(flags) { StoreColCount(cols); }

bool BGridCacheData::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    if (mode == kGXEntfernen || type == -1) return CGXData::GetStyleRowCol(row, col, style, mode, type);
    CGXStyle answer;
    int handled = 0;
    catchGetStyleRowCol(handled, row, col, answer, kGXKopieren, type);
    const bool cached = CGXData::GetStyleRowCol(row, col, answer, kGXUeberschreiben, type);
    if (!handled && !cached) return false;
    style.ChangeStyle(answer, mode);
    return true;
}

int BGridCacheData::catchGetStyleRowCol(int& handled, ROWCOL, ROWCOL, CGXStyle&, GXModifyType, int) {
    handled = 0;
    return 0;
}

bool BGridCacheData::WriteStyle(ROWCOL row, ROWCOL col, const CGXStyle& style) {
    // Both ends are inside the range, since row 0 and column 0 are the headers: with 5 rows, 0 to
    // 5 pass and 6 is refused.
    if (row < 0 || col < 0 || row > GetRowCount() || col > GetColCount()) return false;
    return CGXData::StoreStyleRowCol(row, col, style, kGXKopieren, 0);
}
