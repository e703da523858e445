// Qt drawing of formatted sheet lines (see TLinePainter.h).
#include "dervint_qt/TLinePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace dervint_qt {

namespace {

const TLineFFormatter& Formatter(const TLineWithFormatter& line) {
    static const int pos[] = {400, 500, 600, 700, 750, 800};
    static const TLineFFormatter standard("Standard", 5, pos);
    return line.GetFormatter() ? *line.GetFormatter() : standard;
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The measures of one font on one device, taken once: a sheet has thousands of lines in two or
// three fonts, and making the metrics anew for each line costs more than drawing it.
struct Masse {
    QFont schrift;
    int dpiX = 0, dpiY = 0;
    QFontMetricsF fm{QFont()};
    double zeichen = 0, zeilenabstand = 0, hoehe = 0, oberlaenge = 0;
    // Height of a wrapped text that fits on one line: what the wrapping measure gives for it.
    double eineZeile = 0;
    double leer = 0;  // the same for an empty text
    // Whether the font's texts are as wide as their characters' advances (it kerns no pair):
    // then a text's exact width needs no text layout.
    bool ohneUnterschneidung = false;
    // Advances of the Latin-1 characters, taken when first needed (-1: not yet, -2: the font
    // lacks it).
    mutable std::array<double, 256> vorschub;
};

// The width of a UTF-8 text as the sum of its characters' advances, without the text layout;
// -1 for a text outside Latin-1 or with a character the font lacks. Kerning can make the drawn
// text a little narrower or wider: callers leave room for that and measure exactly near the edge.
double Geschaetzt(std::string_view text, const Masse& m) {
    double summe = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if ((c != 0xc2 && c != 0xc3) || i + 1 >= text.size()) return -1;
            c = ((c & 0x1f) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3f);
        }
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0xad) return -1;
        double& v = m.vorschub[c];
        if (v == -1) v = c < 0x80 || m.fm.inFont(QChar(c)) ? m.fm.horizontalAdvance(QChar(c)) : -2;
        if (v < 0) return -1;
        summe += v;
    }
    return summe;
}

// Counts the times the thread's measures were let go: a measure kept by address (TZeilenMass)
// is good while the count is the one it was taken at.
thread_local unsigned long t_MasseStand = 0;

const Masse& MasseVon(const QFont& schrift, QPaintDevice* device) {
    static thread_local std::vector<std::unique_ptr<Masse>> cache;
    const int dx = device ? device->logicalDpiX() : 0, dy = device ? device->logicalDpiY() : 0;
    // Mostly the very font measured before: found by identity before fonts are compared. A font
    // found equal takes the place of the one kept, so that the next look-up finds it by identity
    // (a painter hands out a new copy of its font after each change).
    for (const auto& m : cache)
        if (m->dpiX == dx && m->dpiY == dy && m->schrift.isCopyOf(schrift)) return *m;
    for (const auto& m : cache)
        if (m->dpiX == dx && m->dpiY == dy && m->schrift == schrift) {
            m->schrift = schrift;
            return *m;
        }
    // A handful of fonts and devices at a time; a full cache starts afresh.
    if (cache.size() >= 16) {
        cache.clear();
        ++t_MasseStand;
    }
    auto m = std::make_unique<Masse>();
    m->schrift = schrift;
    m->dpiX = dx;
    m->dpiY = dy;
    m->fm = QFontMetricsF(schrift, device);
    m->zeichen = m->fm.averageCharWidth();
    m->zeilenabstand = m->fm.lineSpacing();
    m->hoehe = m->fm.height();
    m->oberlaenge = m->fm.ascent();
    m->eineZeile =
        m->fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Xg")).height();
    m->vorschub.fill(-1);
    m->leer = m->fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, QString()).height();
    // Pairs that kerning fonts move closer, amounts' digits and signs among them.
    static const char* const kPaare[] = {"AV", "AT", "AY", "Av", "Aw", "Ay", "LT", "LV", "LY", "Ta", "Te", "To", "Tr", "Ty", "VA", "Va",
                                         "Ve", "Vo", "WA", "Wa", "We", "Wo", "YA", "Ya", "Yo", "ff", "fi", "r.", "r,", "y.", "11", "17",
                                         "71", "7.", "7,", "1.", "1,", ".1", ",1", "-1", "-7", "4.", "1 ", "(1", "1)", "1%"};
    m->ohneUnterschneidung = true;
    for (const char* paar : kPaare) {
        const std::string p(paar);
        if (Geschaetzt(p, *m) != m->fm.horizontalAdvance(Q(p))) m->ohneUnterschneidung = false;
    }
    cache.push_back(std::move(m));
    return *cache.back();
}

// The width of a text as the text layout gives it: from the characters' advances where that is
// the same, else measured.
double Breite(std::string_view text, const Masse& m) {
    const double summe = m.ohneUnterschneidung ? Geschaetzt(text, m) : -1;
    return summe >= 0 ? summe : m.fm.horizontalAdvance(Q(text));
}

// Whether `text` is one line of plain script that the font draws itself: such a text takes one
// line wherever it fits, and it can be placed at its base line without the text layout.
bool EinfacheZeile(const QString& text, const QFontMetricsF& fm) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad || u >= 0x2100) return false;
        if (u >= 0x80 && !fm.inFont(c)) return false;
    }
    return true;
}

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

Geometrie Geo(const TLineWithFormatter& line, int tiefe, double links, double breite, const TLinienStil& stil, const Masse& m) {
    Geometrie g;
    g.f = &Formatter(line);
    g.links = links;
    g.breite = breite;
    const auto& pos = g.f->GetPositions();
    const double letzte = pos.empty() ? 0 : pos.back();
    g.skala = letzte > 0 ? breite / letzte : 1;
    g.einzug = tiefe * (stil.m_dEinzug > 0 ? stil.m_dEinzug : 3 * m.zeichen);
    return g;
}

// The first column after the text that holds something (0: none, the line is text only).
int ErsterBetrag(const TLineWithFormatter& line) {
    const int n = line.GetColCount();
    for (int c = 1; c < n; ++c)
        if (!line.ColText(c).empty()) return c;
    return 0;
}

// The font of a bold line: made once for the style's font and then handed out as copies of
// it, so that its measures are found by identity (a sheet has thousands of bold lines).
const QFont& FetteSchrift(const TLinienStil& stil) {
    static thread_local QFont basis, fett;
    static thread_local bool gemacht = false;
    if (!gemacht || !basis.isCopyOf(stil.m_Schrift)) {
        basis = stil.m_Schrift;
        fett = basis;
        fett.setBold(true);
        gemacht = true;
    }
    return fett;
}

// The box of the first column's text: up to its column's end, or on over the columns its line
// leaves empty up to a character before its first amount; a longer text wraps inside it and
// never runs into an amount.
// With `geschaetzt`, the amount's width is its estimate widened by a tenth and a character, so
// that the box is never wider than the measured one.
QRectF TextBox(const TLineWithFormatter& line, const Geometrie& g, double top, double hoehe, const Masse& m, bool geschaetzt = false) {
    const int c = ErsterBetrag(line);
    const bool nurText = c == 0;
    double rechts = (g.f->GetColumns() <= 1 || nurText) ? g.links + g.breite : g.Ende(1) - m.zeichen;
    if (g.f->GetColumns() > 1 && !nurText && c < g.f->GetColumns()) {
        const std::string_view t = line.ColText(c);
        const double schaetzung = geschaetzt ? Geschaetzt(t, m) : -1;
        const double betrag = schaetzung >= 0 ? schaetzung * 1.1 + m.zeichen : Breite(t, m);
        rechts = std::max(rechts, g.Ende(c + 1) - betrag - 2 * m.zeichen);
    }
    double x = g.links + g.einzug;
    return QRectF(x, top, std::max(rechts - x, m.zeichen * 4), hoehe);
}

// Whether the first column's text, estimated at `schaetzung`, fits well inside its box on one
// line (the estimate widened by a tenth and two characters): held first against the narrowest
// the box can be, up to a character before the second column, which needs no look at the
// amounts; only a longer text is held against the box itself.
bool Sicher(const TLineWithFormatter& line, const Geometrie& g, double schaetzung, const Masse& m) {
    if (schaetzung < 0) return false;
    const double noetig = schaetzung * 1.1 + 2 * m.zeichen;
    const double x = g.links + g.einzug;
    const double rechts = g.f->GetColumns() <= 1 ? g.links + g.breite : std::min(g.links + g.breite, g.Ende(1) - m.zeichen);
    return noetig < std::max(rechts - x, m.zeichen * 4) - 1 || noetig < TextBox(line, g, 0, 1e6, m, true).width() - 1;
}

// Whether the first column's text stays on one line in `box`: plain script narrower than the box
// by more than a character's fraction (a text at the very edge goes the long way).
bool PasstInEineZeile(std::string_view zelle, const QString& text, const QRectF& box, const Masse& m) {
    return EinfacheZeile(text, m.fm) && Breite(zelle, m) < box.width() - 1;
}

// A text of one line of plain script at its base line: through the style's own text drawing when
// it has one and takes the text, else the painter's. `zelle` is the text in UTF-8; the painter
// needs it as a QString only when it draws.
void Zeichne(QPainter& p, const TLinienStil& stil, const QPointF& an, std::string_view zelle, const QString* text = nullptr) {
    if (stil.m_Text && stil.m_Text(p, QPointF(std::round(an.x() * 64) / 64, an.y()), zelle)) return;
    p.drawText(an, text ? *text : Q(zelle));
}

}  // namespace

double ZeilenHoehe(const TLineWithFormatter& line, int tiefe, double breite, const TLinienStil& stil, QPaintDevice* device,
                   TZeilenMass* mass) {
    const TLineFFormatter& f = Formatter(line);
    const Masse& m = MasseVon(f.IsFett() ? FetteSchrift(stil) : stil.m_Schrift, device);
    const double zeile = m.zeilenabstand * 1.15;
    if (mass) *mass = TZeilenMass{&line};
    if (IstSeitenumbruch(&f)) {
        if (mass) mass->m_bUmbruch = true;
        return zeile * 0.5;
    }
    if (dynamic_cast<const TLineWithLine*>(&f)) {
        if (mass) mass->m_bLinie = true;
        return zeile * 0.6;
    }
    if (mass) {
        mass->m_pMasse = &m;
        mass->m_pStand = &t_MasseStand;
        mass->m_nStand = t_MasseStand;
    }
    double h = zeile;
    if (stil.m_bUmbrechen && line.GetColCount() > 0 && !line.ColText(0).empty()) {
        Geometrie g = Geo(line, tiefe, 0, breite, stil, m);
        if (mass) {
            mass->m_bGeometrie = true;
            mass->m_dSkala = g.skala;
            mass->m_dEinzug = g.einzug;
        }
        // Most texts fit on their line well inside their box: their height is the font's,
        // measured once. Only a text near its box's edge or beyond is measured and laid out.
        const double schaetzung = Geschaetzt(line.ColText(0), m);
        double textHoehe = m.eineZeile;
        const bool sicher = Sicher(line, g, schaetzung, m);
        if (mass) mass->m_bEineZeile = sicher;
        if (!sicher) {
            QRectF box = TextBox(line, g, 0, 1e6, m);
            const QString text = Q(line.ColText(0));
            if (!PasstInEineZeile(line.ColText(0), text, box, m))
                textHoehe = m.fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text).height();
        }
        h = std::max(h, textHoehe + (zeile - m.hoehe));
    } else if (stil.m_bUmbrechen && line.GetColCount() > 0) {
        h = std::max(h, m.leer + (zeile - m.hoehe));
    }
    if (!f.GetOberstrichCols().empty()) h += zeile * 0.25;
    return h;
}

void ZeichneZeile(QPainter& p, const QRectF& rect, const TLineWithFormatter& line, int tiefe, const TLinienStil& stil,
                  const TZeilenMass* mass) {
    if (mass && mass->m_pZeile != &line) mass = nullptr;  // measured for another line
    const TLineFFormatter& f = Formatter(line);
    if (mass ? mass->m_bUmbruch : IstSeitenumbruch(&f)) return;
    // Most lines are in the style's own font: taken as it is, its measures found by identity, or
    // as the line's height found them.
    const QFont& schrift = f.IsFett() ? FetteSchrift(stil) : stil.m_Schrift;
    const bool gemessen = mass && mass->m_pMasse && mass->m_pStand == &t_MasseStand && mass->m_nStand == t_MasseStand;
    const Masse& m = gemessen ? *static_cast<const Masse*>(mass->m_pMasse) : MasseVon(schrift, p.device());
    // Only pen and font change, and they are put back at the end: a whole saved state per line
    // makes the printer engine write the state anew around every line. A sheet has thousands of
    // lines: pen and font are made, set and kept only where they change (even a copy of the
    // painter's pen or font costs a locked count per line).
    const QPen& jetzt = p.pen();
    const QColor farbe = stil.m_bDrucken ? QColor(Qt::black) : jetzt.color();
    const bool textStift = jetzt.style() == Qt::SolidLine && jetzt.isSolid() && jetzt.color() == farbe;
    std::optional<QPen> alterStift;
    const auto stift = [&](QPen s) {
        if (!alterStift) alterStift = p.pen();
        p.setPen(s);
    };
    const auto strich = [&] {
        QPen s(farbe);
        s.setWidthF(std::max(1.0, m.hoehe / 14));
        stift(s);
    };
    if (mass ? mass->m_bLinie : dynamic_cast<const TLineWithLine*>(&f) != nullptr) {
        // One horizontal rule at the vertical middle, from the left to the right edge.
        strich();
        const double y = rect.top() + rect.height() / 2;
        p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        p.setPen(*alterStift);
        return;
    }
    Geometrie g = gemessen && mass->m_bGeometrie ? Geometrie{rect.left(), rect.width(), mass->m_dSkala, mass->m_dEinzug, &f}
                                                 : Geo(line, tiefe, rect.left(), rect.width(), stil, m);
    double top = rect.top();
    const double zeile = m.zeilenabstand * 1.15;
    if (!f.GetOberstrichCols().empty()) {
        strich();
        const double y = top + zeile * 0.12;
        for (int index : f.GetOberstrichCols()) {
            const int col = index + 1;  // the rule columns are counted from 0
            if (col < 2 || col > f.GetColumns()) continue;
            const double a = g.Ende(col - 1) + m.zeichen, e = g.Ende(col);
            if (e > a) p.drawLine(QPointF(a, y), QPointF(e, y));
        }
        top += zeile * 0.25;
    }
    const bool andereSchrift = !p.font().isCopyOf(schrift) && !(p.font() == schrift);
    std::optional<QFont> alteSchrift;
    if (andereSchrift) {
        alteSchrift = p.font();
        p.setFont(schrift);
    }
    if (alterStift || !textStift) stift(QPen(farbe));
    const double hoehe = rect.bottom() - top;
    if (line.GetColCount() > 0 && !line.ColText(0).empty()) {
        const std::string_view zelle = line.ColText(0);
        // A text on one line goes straight to its base line; only a wrapping one needs the layout.
        // Well inside its box it is known to fit from its estimate; near the edge it is measured.
        // A text with an estimate is plain script: it needs no QString unless the painter draws.
        // Its height measured before tells already.
        bool sicher = false;
        if (mass) {
            sicher = stil.m_bUmbrechen && mass->m_bEineZeile;
        } else {
            const double schaetzung = stil.m_bUmbrechen ? Geschaetzt(zelle, m) : -1;
            sicher = Sicher(line, g, schaetzung, m);
        }
        const QString text = sicher ? QString() : Q(zelle);
        if (sicher) {
            Zeichne(p, stil, QPointF(g.links + g.einzug, top + m.oberlaenge), zelle);
        } else if (!stil.m_bUmbrechen || PasstInEineZeile(zelle, text, TextBox(line, g, top, hoehe, m), m)) {
            if (EinfacheZeile(text, m.fm))
                Zeichne(p, stil, QPointF(g.links + g.einzug, top + m.oberlaenge), zelle, &text);
            else
                p.drawText(TextBox(line, g, top, hoehe, m), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        } else {
            p.drawText(TextBox(line, g, top, hoehe, m), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        }
    }
    for (int c = 1; c < line.GetColCount() && c < f.GetColumns(); ++c) {
        const std::string_view t = line.ColText(c);
        if (t.empty()) continue;
        // Right-aligned at its column's end: the amount begins its own width before it.
        const double e = g.Ende(c + 1);
        const double geschaetzt = Geschaetzt(t, m);
        if (geschaetzt >= 0) {  // plain script
            const double breite = m.ohneUnterschneidung ? geschaetzt : Breite(t, m);
            Zeichne(p, stil, QPointF(e - breite, top + m.oberlaenge), t);
            continue;
        }
        const QString text = Q(t);
        if (EinfacheZeile(text, m.fm)) {
            Zeichne(p, stil, QPointF(e - Breite(t, m), top + m.oberlaenge), t, &text);
        } else {
            const double w = m.fm.horizontalAdvance(text) + 2;
            p.drawText(QRectF(e - w, top, w, zeile), Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, text);
        }
    }
    if (alteSchrift) p.setFont(*alteSchrift);
    if (alterStift) p.setPen(*alterStift);
}

namespace {
size_t Zaehle(const TLineWithFormatter* l, int tiefe, int max) {
    if (!l) return 0;
    size_t n = 1;
    if (tiefe < max)
        for (int i = 0; i < l->GetSubCount(); ++i) n += Zaehle(l->GetSub(i), tiefe + 1, max);
    return n;
}
template <class Ziel>
void Sammle(const TLineWithFormatter* l, int tiefe, int max, Ziel& ziel) {
    if (!l) return;
    ziel(l, tiefe);
    if (tiefe >= max) return;
    for (int i = 0; i < l->GetSubCount(); ++i) Sammle(l->GetSub(i), tiefe + 1, max, ziel);
}
}  // namespace

size_t AnzahlSichtbareZeilen(const TDataList& list, int tiefe) {
    size_t n = 0;
    for (int i = 0; i < list.GetCount(); ++i) n += Zaehle(list.Get(i), 0, tiefe);
    return n;
}

std::vector<TSichtbareZeile> SichtbareZeilen(const TDataList& list, int tiefe) {
    // Counted first: a sheet has hundreds of thousands of rows, and a growing vector would hold
    // half as many again while it moves.
    std::vector<TSichtbareZeile> out;
    out.reserve(AnzahlSichtbareZeilen(list, tiefe));
    auto dazu = [&out](const TLineWithFormatter* l, int t) { out.push_back({l, t}); };
    for (int i = 0; i < list.GetCount(); ++i) Sammle(list.Get(i), 0, tiefe, dazu);
    return out;
}

}  // namespace dervint_qt
