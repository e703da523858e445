// The data object of a grid: it answers the row and column counts and the style of each cell,
// and takes the cells the user or the dialog writes. This plain one keeps every written cell;
// a dialog's data object derives from it and answers the other cells from its records.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "gristel/GXStyle.h"

class CGXData {
public:
    CGXData() = default;
    virtual ~CGXData() = default;
    CGXData(const CGXData&) = delete;
    CGXData& operator=(const CGXData&) = delete;

    // Data rows 1..n and columns 1..m; row 0 and column 0 are the headers.
    virtual ROWCOL GetRowCount() const { return m_nRows; }
    virtual ROWCOL GetColCount() const { return m_nCols; }
    virtual bool StoreRowCount(ROWCOL rows);
    virtual bool StoreColCount(ROWCOL cols);

    // Combines the stored style of the cell into `style` as `mode` says; false when the cell
    // holds none. `type` is passed through to the owner (-1 asks for no value).
    virtual bool GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type);
    // Stores the attributes of `style` into the cell as `mode` says (kGXEntfernen removes them).
    virtual bool StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle& style, GXModifyType mode, int type);
    // Removes rows from..to; the rows below move up.
    virtual bool StoreRemoveRows(ROWCOL from, ROWCOL to);
    // Inserts `count` empty rows before row `at`; the rows from there move down.
    virtual bool StoreInsertRows(ROWCOL at, ROWCOL count);

    // Why the last StoreStyleRowCol refused a cell (German), empty when it gave no reason.
    const std::string& GetStoreMeldung() const { return m_StoreMeldung; }

protected:
    void SetStoreMeldung(std::string text) { m_StoreMeldung = std::move(text); }
    bool HasStoredStyle(ROWCOL row, ROWCOL col) const { return m_Cells.count({row, col}) != 0; }
    void DropStoredStyles() { m_Cells.clear(); }

private:
    std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> m_Cells;
    ROWCOL m_nRows = 0, m_nCols = 0;
    std::string m_StoreMeldung;
};
