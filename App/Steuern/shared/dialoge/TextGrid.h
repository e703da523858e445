// The cells of a read-only grid of texts that a dialog fills row by row: the header row from the
// columns' titles, each cell's text asked of the dialog.
#pragma once
#include <functional>
#include <span>
#include <string>

#include "dervint/BGridCacheData.h"
#include "gristel/GXStyle.h"

struct SteuerTextSpalte {
    const char* titel;
    int prozent;  // per cent of the grid's width
    GXHAlign ausrichtung = GXHAlign::Links;
};

class SteuerTextGridDaten : public BGridCacheData {
public:
    // `text`: the text of data row `zeile` (0-based) in column `spalte` (1-based); false leaves the
    // cell empty (a record that cannot be read). `zeilen`: the number of data rows.
    using Text = std::function<bool(int zeile, int spalte, std::string& text)>;
    SteuerTextGridDaten(std::span<const SteuerTextSpalte> spalten, int zeilen, Text text);
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;

private:
    std::span<const SteuerTextSpalte> m_Spalten;
    Text m_Text;
};
