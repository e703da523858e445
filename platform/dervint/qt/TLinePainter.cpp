// Qt drawing of formatted sheet lines (see TLinePainter.h).
#include "dervint_qt/TLinePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace dervint_qt {

namespace {

const TLineFFormatter& Formatter(const TLineWithFormatter& line) {
    static const int pos[] = {400, 500, 600, 700, 750, 800};
    static const TLineFFormatter standard("Standard", 5, pos);
    return line.GetFormatter() ? *line.GetFormatter() : standard;
}

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Geometrie {
    double links, breite, skala, einzug;
    const TLineFFormatter* f;
    // Right end of column `col` (1-based), as the text form places it.
    double Ende(int col) const {
        const auto& pos = f->GetPositions();
        if (pos.empty() || pos.back() <= 0) return links + breite;
        int n = f->GetColumns();
        int idx = col == n ? static_cast<int>(pos.size()) - 1 : col - 1;
        if (idx >= static_cast<int>(pos.size())) idx = static_cast<int>(pos.size()) - 1;
        if (idx < 0) idx = 0;
        return links + pos[static_cast<size_t>(idx)] * skala;
    }
};

Geometrie Geo(const TLineWithFormatter& line, int tiefe, double links, double breite, const TLinienStil& stil, const QFontMetricsF& fm) {
    Geometrie g;
    g.f = &Formatter(line);
    g.links = links;
    g.breite = breite;
    const auto& pos = g.f->GetPositions();
    const double letzte = pos.empty() ? 0 : pos.back();
    g.skala = letzte > 0 ? breite / letzte : 1;
    g.einzug = tiefe * (stil.m_dEinzug > 0 ? stil.m_dEinzug : 3 * fm.averageCharWidth());
    return g;
}

bool NurText(const TLineWithFormatter& line) {
    for (int c = 1; c < line.GetColCount(); ++c)
        if (!line.GetCol(c).empty()) return false;
    return true;
}

QFont Schrift(const TLineWithFormatter& line, const TLinienStil& stil) {
    QFont f = stil.m_Schrift;
    if (Formatter(line).IsFett()) f.setBold(true);
    return f;
}

// The box of the first column's text: up to its column's end, or on over the columns its line
// leaves empty up to a character before its first amount; a longer text wraps inside it and
// never runs into an amount.
QRectF TextBox(const TLineWithFormatter& line, const Geometrie& g, double top, double hoehe, const QFontMetricsF& fm) {
    double rechts = (g.f->GetColumns() <= 1 || NurText(line)) ? g.links + g.breite : g.Ende(1) - fm.averageCharWidth();
    if (g.f->GetColumns() > 1 && !NurText(line))
        for (int c = 1; c < line.GetColCount() && c < g.f->GetColumns(); ++c)
            if (!line.GetCol(c).empty()) {
                rechts = std::max(rechts, g.Ende(c + 1) - fm.horizontalAdvance(Q(line.GetCol(c))) - 2 * fm.averageCharWidth());
                break;
            }
    double x = g.links + g.einzug;
    return QRectF(x, top, std::max(rechts - x, fm.averageCharWidth() * 4), hoehe);
}

}  // namespace

double ZeilenHoehe(const TLineWithFormatter& line, int tiefe, double breite, const TLinienStil& stil, QPaintDevice* device) {
    QFontMetricsF fm(Schrift(line, stil), device);
    const double zeile = fm.lineSpacing() * 1.15;
    const TLineFFormatter& f = Formatter(line);
    if (IstSeitenumbruch(&f)) return zeile * 0.5;
    if (dynamic_cast<const TLineWithLine*>(&f)) return zeile * 0.6;
    double h = zeile;
    if (stil.m_bUmbrechen && line.GetColCount() > 0) {
        Geometrie g = Geo(line, tiefe, 0, breite, stil, fm);
        QRectF box = TextBox(line, g, 0, 1e6, fm);
        QRectF r = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Q(line.GetCol(0)));
        h = std::max(h, r.height() + (zeile - fm.height()));
    }
    if (!f.GetOberstrichCols().empty()) h += zeile * 0.25;
    return h;
}

void ZeichneZeile(QPainter& p, const QRectF& rect, const TLineWithFormatter& line, int tiefe, const TLinienStil& stil) {
    const QFont schrift = Schrift(line, stil);
    QFontMetricsF fm(schrift, p.device());
    const TLineFFormatter& f = Formatter(line);
    if (IstSeitenumbruch(&f)) return;
    p.save();
    QPen stift(stil.m_bDrucken ? QColor(Qt::black) : p.pen().color());
    stift.setWidthF(std::max(1.0, fm.height() / 14));
    if (dynamic_cast<const TLineWithLine*>(&f)) {
        // One horizontal rule at the vertical middle, from the left to the right edge.
        p.setPen(stift);
        const double y = rect.top() + rect.height() / 2;
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        p.restore();
        return;
    }
    Geometrie g = Geo(line, tiefe, rect.left(), rect.width(), stil, fm);
    double top = rect.top();
    const double zeile = fm.lineSpacing() * 1.15;
    if (!f.GetOberstrichCols().empty()) {
        p.setPen(stift);
        const double y = top + zeile * 0.12;
        for (int index : f.GetOberstrichCols()) {
            const int col = index + 1;  // the rule columns are counted from 0
            if (col < 2 || col > f.GetColumns()) continue;
            const double a = g.Ende(col - 1) + fm.averageCharWidth(), e = g.Ende(col);
            if (e > a) p.drawLine(QPointF(a, y), QPointF(e, y));
        }
        top += zeile * 0.25;
    }
    p.setFont(schrift);
    p.setPen(stil.m_bDrucken ? QColor(Qt::black) : p.pen().color());
    const double hoehe = rect.bottom() - top;
    if (line.GetColCount() > 0) {
        QRectF box = TextBox(line, g, top, hoehe, fm);
        int flags = Qt::AlignLeft | Qt::AlignTop | (stil.m_bUmbrechen ? Qt::TextWordWrap : Qt::TextDontClip);
        p.drawText(box, flags, Q(line.GetCol(0)));
    }
    for (int c = 1; c < line.GetColCount() && c < f.GetColumns(); ++c) {
        const std::string& t = line.GetCol(c);
        if (t.empty()) continue;
        const double e = g.Ende(c + 1);
        const double w = fm.horizontalAdvance(Q(t)) + 2;
        p.drawText(QRectF(e - w, top, w, zeile), Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, Q(t));
    }
    p.restore();
}

namespace {
void Sammle(const TLineWithFormatter* l, int tiefe, int max, std::vector<TSichtbareZeile>& out) {
    if (!l) return;
    out.push_back({l, tiefe});
    if (tiefe >= max) return;
    for (int i = 0; i < l->GetSubCount(); ++i) Sammle(l->GetSub(i), tiefe + 1, max, out);
}
}  // namespace

std::vector<TSichtbareZeile> SichtbareZeilen(const TDataList& list, int tiefe) {
    std::vector<TSichtbareZeile> out;
    for (int i = 0; i < list.GetCount(); ++i) Sammle(list.Get(i), 0, tiefe, out);
    return out;
}

}  // namespace dervint_qt
