// Grid rows through the form's row exchange: loaded for display, edits checked and handed over
// by the form, written back by the owner from StoreExchange.
#include "dervint/BGridListData.h"

// Shows grid rows from the form's row exchange and passes edits back through the form. Reads go
// through a buffer of one row, so neighbouring cells of a row share one load; an accepted store or
// a change of the rows empties it. Accepted edits stay in the inherited cache, from which
// StoreExchange later gathers a row's written cells.
BGridListData::BGridListData(CNFormBase& form, int id, ROWCOL reserve, ROWCOL cols, int flags)
    : BGridCacheData(reserve, cols, flags), m_Form(form), m_nID(id) {}

void BGridListData::ZellenStil(ROWCOL, ROWCOL, CGXStyle&) {}

const TNLDataExchange* BGridListData::Geladen(ROWCOL row) {
    if (row == m_nGeladen) return &m_Geladen;
    TNLListExchange* rows = Exchange();
    if (!rows) return nullptr;
    m_Geladen = TNLDataExchange(TNLDataExchange::kLoad);
    // Marked empty before the load, so that a failed one does not leave a half-filled buffer
    // passing for a valid row.
    m_nGeladen = -1;
    if (rows->DoListExchange(static_cast<long>(row - 1), m_Geladen) != 1) return nullptr;
    m_nGeladen = row;
    return &m_Geladen;
}

int BGridListData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1 || col < 1 || col > GetColCount() || row > GetRowCount()) return 0;
    ZellenStil(row, col, style);
    // Set before the value is looked up: a header cell, or a row that fails to load, still gets
    // its looks.
    handled = 1;
    if (row < 1) return 0;
    const TNLDataExchange* ex = Geladen(row);
    const TNLZelle* z = ex ? ex->GetZelle(static_cast<int>(col)) : nullptr;
    if (!z) return 0;
    switch (z->art) {
        case TNLZelle::Art::Leer:
            style.SetValueEmpty();
            break;
        case TNLZelle::Art::Text:
            style.SetValue(z->text);
            break;
        case TNLZelle::Art::Zahl:
            style.SetValue(z->zahl);
            break;
        case TNLZelle::Art::Wahl:
            style.SetChoice(z->wahl);
            break;
    }
    return 0;
}

TNLZelle BGridListData::ZelleAus(ROWCOL row, ROWCOL col, const CGXStyle& style) {
    CGXStyle art;
    // The kind is asked of ZellenStil because the style passed in may carry only a value and no
    // control.
    ZellenStil(row, col, art);
    if (art.GetIncludeControl() && art.GetControl() == kGXCtrlAuswahl) return TNLZelle::Wahl(style.GetChoice());
    switch (style.GetValueType()) {
        case GXWertArt::Zahl:
            return TNLZelle::Zahl(style.GetDoubleValue());
        case GXWertArt::Text:
            return style.GetValue().empty() ? TNLZelle() : TNLZelle::Text(style.GetValue());
        default:
            return TNLZelle();
    }
}

bool BGridListData::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle& style, GXModifyType mode, int type) {
    SetStoreMeldung({});
    if (row >= 1 && col >= 1 && row <= GetRowCount() && col <= GetColCount() && style.GetIncludeValue() && mode != kGXEntfernen) {
        std::string meldung;
        // The form decides before the cache is touched, so a refusal leaves the cached style as it
        // was.
        if (!m_Form.EditListRow(m_nID, static_cast<int>(row - 1), static_cast<int>(col), ZelleAus(row, col, style), &meldung)) {
            SetStoreMeldung(meldung);
            return false;
        }
    }
    m_nGeladen = -1;
    return BGridCacheData::StoreStyleRowCol(row, col, style, mode, type);
}

bool BGridListData::StoreRowCount(ROWCOL rows) {
    m_nGeladen = -1;
    return BGridCacheData::StoreRowCount(rows);
}

bool BGridListData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    m_nGeladen = -1;
    return BGridCacheData::StoreRemoveRows(from, to);
}

bool BGridListData::StoreInsertRows(ROWCOL at, ROWCOL count) {
    m_nGeladen = -1;
    return BGridCacheData::StoreInsertRows(at, count);
}

TNLDataExchange BGridListData::StoreExchange(ROWCOL row) {
    TNLDataExchange ex(TNLDataExchange::kStore);
    for (ROWCOL col = 1; col <= GetColCount(); ++col) {
        if (!IsCached(row, col)) continue;
        CGXStyle s;
        // Read from CGXData directly, because the override would mix in the owner's answer: a cell
        // with only a cached colour could then return its loaded value and be stored as an edit.
        if (CGXData::GetStyleRowCol(row, col, s, kGXKopieren, 0) && s.GetIncludeValue())
            ex.SetZelle(static_cast<int>(col), ZelleAus(row, col, s));
    }
    return ex;
}
