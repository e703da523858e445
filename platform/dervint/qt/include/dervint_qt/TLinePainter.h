// Drawing of formatted sheet lines with Qt, shared by the window (TMDataView) and the printed
// report: the formatter's positions are scaled to the width given (the last position is the
// right edge), column 1 left-aligned, every further column right-aligned at its position, the
// rules above the chosen columns and the rule lines drawn as lines.
#pragma once
#include <QFont>
#include <QRectF>
#include <functional>
#include <string_view>

#include "dervint/TDataList.h"

class QPainter;

namespace dervint_qt {

struct TLinienStil {
    QFont m_Schrift;           // plain font; bold formats use its bold form
    bool m_bUmbrechen = true;  // wrap long first columns inside their box; else they run on unclipped
    bool m_bDrucken = false;   // printing: no focus colours
    double m_dEinzug = 0;      // indent per sub-line level in device units; 0: three average characters
    // Draws a text of one line of plain script, given in UTF-8, at its base line `p` in the
    // painter's font, pen and transformation, in place of the painter's text layout: for a
    // device that places the glyphs itself (the report PDF). `p.x()` is rounded to the layout's
    // 1/64 unit as the layout rounds it. False when it did not draw the text: the painter then
    // draws it. Unset: the painter draws.
    std::function<bool(QPainter& painter, const QPointF& p, std::string_view text)> m_Text;
};

// What measuring a line's height found out that drawing it needs again: a line measured and then
// drawn (a printed row) is measured once.
// Filled by ZeilenHoehe and read by ZeichneZeile on the same thread; nothing for callers to set.
struct TZeilenMass {
    const TLineWithFormatter* m_pZeile = nullptr;  // the line measured
    bool m_bUmbruch = false;                       // the page break
    bool m_bLinie = false;                         // drawn as a rule
    bool m_bEineZeile = false;                     // its first column's text fits on one line well inside its box
    // Its font's measures on the device, while the thread keeps them.
    const void* m_pMasse = nullptr;
    const unsigned long* m_pStand = nullptr;
    unsigned long m_nStand = 0;
    // Its columns' scale and its indent, when measured.
    bool m_bGeometrie = false;
    double m_dSkala = 0, m_dEinzug = 0;
};

// Height of the line (without its sub-lines) at the given width; with `mass`, what drawing the
// line needs again goes there.
double ZeilenHoehe(const TLineWithFormatter& line, int tiefe, double breite, const TLinienStil& stil, QPaintDevice* device = nullptr,
                   TZeilenMass* mass = nullptr);
// Draws the line (without its sub-lines) into `rect`. `mass`: what ZeilenHoehe found for this
// line, in the same style, on the painter's device and at the rectangle's width.
void ZeichneZeile(QPainter& p, const QRectF& rect, const TLineWithFormatter& line, int tiefe, const TLinienStil& stil,
                  const TZeilenMass* mass = nullptr);

// One visible row: a line and its depth (0 for lines of the list, 1 for their sub-lines, ...).
struct TSichtbareZeile {
    const TLineWithFormatter* m_pLine;
    int m_nTiefe;
};
// The rows shown for `list`: sub-lines down to `tiefe` levels (0: only the list's own lines).
std::vector<TSichtbareZeile> SichtbareZeilen(const TDataList& list, int tiefe);
// How many rows SichtbareZeilen gives, without gathering them.
size_t AnzahlSichtbareZeilen(const TDataList& list, int tiefe);

}  // namespace dervint_qt
