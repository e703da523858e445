// Grid rows exchanged with their owner through the form's row exchange (TNLListExchange), the
// one exchange that list boxes use too: data row r of the grid is row r-1 of the exchange. Rows
// are loaded from the owner for display; a cell the user edits is checked and handed over by
// CNFormBase::EditListRow and then kept in the cache; on OK the owner stores each row from the
// exchange StoreExchange gives, so that a member is read and written in one place only.
#pragma once
#include <string>

#include "ambrel/FormBase.h"
#include "ambrel/ListExchange.h"
#include "dervint/BGridCacheData.h"

class BGridListData : public BGridCacheData {
public:
    // The grid of form item `id`; its exchange is the item's (CNFormBase::SetListExchange).
    BGridListData(CNFormBase& form, int id, ROWCOL reserve, ROWCOL cols, int flags);

    // The looks of a cell without its value: kind, alignment, colours, attributes, the header
    // titles (row 0). The owner's hook; the base leaves the style as it is.
    virtual void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style);

    // Header cells from ZellenStil; data cells from ZellenStil with the value of the row's load
    // exchange. The last row loaded is kept until a cell or the row count changes.
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;
    // A data cell's new value goes through the form's EditListRow first; refused, the cell
    // keeps its value and GetStoreMeldung() says why. Other attributes go to the cache alone.
    bool StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle& style, GXModifyType mode, int type) override;
    bool StoreRowCount(ROWCOL rows) override;
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;
    bool StoreInsertRows(ROWCOL at, ROWCOL count) override;

    // The cells the user wrote in data row `row`, as a store exchange for the owner's
    // DoListExchange (no cells: nothing was written in that row).
    TNLDataExchange StoreExchange(ROWCOL row);
    // The cell `style` holds for data cell (row, col), read by the cell's kind.
    TNLZelle ZelleAus(ROWCOL row, ROWCOL col, const CGXStyle& style);
    // The owner's rows changed outside the grid: they are loaded anew.
    void Vergiss() { m_nGeladen = -1; }
    TNLListExchange* Exchange() const { return m_Form.GetListExchange(m_nID); }

private:
    const TNLDataExchange* Geladen(ROWCOL row);

    CNFormBase& m_Form;
    int m_nID;
    ROWCOL m_nGeladen = -1;  // the data row m_Geladen holds
    TNLDataExchange m_Geladen{TNLDataExchange::kLoad};
};
