// The read-only text grid's cells.
#include "TextGrid.h"

// Serves a read-only text grid: the constructor fixes columns and row count, then each style
// request takes row 0 from the column titles and the other rows from the dialog's callback. The
// columns are held as a span, not copied, so their array must outlive this object.
SteuerTextGridDaten::SteuerTextGridDaten(std::span<const SteuerTextSpalte> spalten, int zeilen, Text text)
    : BGridCacheData(100, static_cast<ROWCOL>(spalten.size()), 0), m_Spalten(spalten), m_Text(std::move(text)) {
    StoreRowCount(static_cast<ROWCOL>(zeilen));
}

int SteuerTextGridDaten::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1 || col < 1 || col > static_cast<ROWCOL>(m_Spalten.size())) return 0;
    handled = 1;
    const SteuerTextSpalte& sp = m_Spalten[static_cast<size_t>(col - 1)];
    if (row == 0) {
        style.SetValue(sp.titel);
        style.SetHorizontalAlignment(GXHAlign::Links);
        return 0;
    }
    std::string text;
    // Rows become 0-based here while columns stay 1-based: grid cell (1, 1) asks for row 0, column
    // 1.
    if (!m_Text(static_cast<int>(row - 1), static_cast<int>(col), text)) return 0;
    style.SetValue(text);
    style.SetHorizontalAlignment(sp.ausrichtung);
    return 0;
}
