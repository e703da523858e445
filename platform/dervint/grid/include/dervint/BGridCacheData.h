// The grid data cache of the list dialogs: it keeps the style of every cell written to it (the
// user's edits, which reach the records only on OK) and asks its owner for every other cell,
// so that a list of thousands of records holds only what was changed.
#pragma once
#include "gristel/GXData.h"

class BGridCacheData : public CGXData {
public:
    // `reserve` rows are expected (a hint), `cols` data columns; `flags` is kept for the owner.
    BGridCacheData(ROWCOL reserve, ROWCOL cols, int flags);

    // A written cell: the owner's style of it (when the owner answers) under the cached
    // attributes. Any other cell: the owner's answer alone. Removal requests (kGXEntfernen) and
    // type -1 never reach the owner.
    bool GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;
    // The owner's hook: it fills `style` for the cell and sets `handled` to 1, or leaves it 0.
    // The result is not used.
    virtual int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type);

    // The cell is cached with `style` (replacing what was cached).
    bool WriteStyle(ROWCOL row, ROWCOL col, const CGXStyle& style);
    bool IsCached(ROWCOL row, ROWCOL col) const { return HasStoredStyle(row, col); }
    // Removes one row; cached rows below it move up by one.
    bool RemoveRow(ROWCOL row) { return StoreRemoveRows(row, row); }
    // Drops every cached style: each cell is asked of the owner anew.
    void RefreshBuffer() { DropStoredStyles(); }
    ROWCOL GetReserve() const { return m_nReserve; }
    int GetFlags() const { return m_nFlags; }

private:
    ROWCOL m_nReserve;
    int m_nFlags;
};
