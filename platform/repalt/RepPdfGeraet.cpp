// The report PDF: its paint engine turns the painter's calls into page content in device pixels
// (one transformation at the head of each page maps them to points, y upwards), keeps every
// page's content in one buffer that is reused, and writes each page as soon as it ends; fonts,
// the page tree and the cross-reference table follow at the end. Object numbers 1 to 4 are the
// catalogue, the page tree, the document information and the font dictionary all pages share;
// each page names only the images and forms it draws itself.
// Over 800 lines: the paint engine writes into the device's page buffer and object numbering, so
// the two stay one unit.
#include "RepPdfGeraet.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextItem>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "RepPdfAusgabe.h"
#include "RepPdfSchrift.h"

namespace {

constexpr int kKatalog = 1, kSeitenbaum = 2, kInfo = 3, kSchriften = 4;

// A number for the content with at most `stellen` decimals (up to 6), without trailing zeros,
// and a blank after it. Written from its integer digits: the content of a list's page is mostly
// numbers, and the library's formatting of doubles costs more than the rest of the writing.
void Festkomma(std::string& s, double v, int stellen) {
    static constexpr long long kFaktor[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const long long faktor = kFaktor[stellen];
    if (!std::isfinite(v) || std::abs(v) >= 1e12) v = 0;
    long long n = std::llround(v * static_cast<double>(faktor));
    if (n < 0) {
        s += '-';
        n = -n;
    }
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, n / faktor);
    (void)ec;
    s.append(buf, p);
    if (long long bruch = n % faktor) {
        char ziffern[8] = {'.', 0, 0, 0, 0, 0, 0, 0};
        int ende = stellen + 1;
        for (int k = stellen; k >= 1; --k, bruch /= 10) ziffern[k] = static_cast<char>('0' + bruch % 10);
        while (ende > 2 && ziffern[ende - 1] == '0') --ende;
        s.append(ziffern, static_cast<size_t>(ende));
    }
    s += ' ';
}

// A number for the content: at most `stellen` decimals (2 or 3).
void PdfZahl(std::string& s, double v, int stellen = 2) {
    // A value that rounds to nothing is written as 0, never as -0.
    if (std::abs(v) * (stellen == 2 ? 100 : 1000) < 0.5) v = 0;
    Festkomma(s, v, stellen);
}

// A position in hundredths of a pixel, as direct text is placed: rounded half away from zero, as
// llround does, without the library's call (two for every text of a list).
long long Hundertstel(double v) {
    if (!(std::abs(v) < 1e12)) return 0;  // also not a number
    const double x = v * 100;
    long long n = static_cast<long long>(x);  // towards zero; the rest below is exact
    const double rest = x - static_cast<double>(n);
    if (rest >= 0.5)
        ++n;
    else if (rest <= -0.5)
        --n;
    return n;
}

// A number given in hundredths, and a blank: the moves from one direct text to the next, the
// most frequent numbers of a list's page.
void Hundertstel(std::string& s, long long n) {
    char buf[32];
    char* const ende = buf + sizeof buf;
    char* p = ende;
    *--p = ' ';
    unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    if (const unsigned bruch = static_cast<unsigned>(u % 100)) {
        if (bruch % 10) *--p = static_cast<char>('0' + bruch % 10);
        *--p = static_cast<char>('0' + bruch / 10);
        *--p = '.';
    }
    u /= 100;
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0) *--p = '-';
    s.append(p, static_cast<size_t>(ende - p));
}

// A number of the text's geometry, to a millionth: the layout's positions are multiples of
// 1/64 pixel and come through exactly, so that text aligned in the layout (a right edge, a
// column) is aligned to the last digit in the file as well.
void Genau(std::string& s, double v) {
    if (std::abs(v) < 0.5e-6) v = 0;
    Festkomma(s, v, 6);
}

void GeraetHex4(std::string& s, uint32_t v) {
    static const char kZiffer[] = "0123456789ABCDEF";
    s += kZiffer[(v >> 12) & 15];
    s += kZiffer[(v >> 8) & 15];
    s += kZiffer[(v >> 4) & 15];
    s += kZiffer[v & 15];
}

// A glyph's code in a literal string: its two bytes, escaped where the string's syntax needs it
// (a line end would be read as another byte).
void Glyphe(std::string& s, uint32_t g) {
    for (const unsigned char b : {static_cast<unsigned char>((g >> 8) & 0xff), static_cast<unsigned char>(g & 0xff)}) {
        if (b == '(' || b == ')' || b == '\\') {
            s += '\\';
            s += static_cast<char>(b);
        } else if (b == '\r') {
            s += "\\r";
        } else {
            s += static_cast<char>(b);
        }
    }
}

// A text string of the document information: UTF-16 with its byte order mark.
std::string PdfText(const std::string& utf8) {
    std::string s = "<FEFF";
    for (QChar c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) GeraetHex4(s, c.unicode());
    return s + ">";
}

}  // namespace

class RepPdfMaler final : public QPaintEngine {
public:
    RepPdfMaler(QIODevice* ziel, QSize seitePt, int dpi, std::string titel)
        : QPaintEngine(AllFeatures), m_Ausgabe(ziel), m_SeitePt(seitePt), m_nDpi(dpi), m_dPunkt(72.0 / dpi), m_Titel(std::move(titel)) {}

    bool begin(QPaintDevice*) override {
        if (m_bBeendet) return false;
        if (m_nObjekte == 0) {
            m_nObjekte = 5;  // object 0 is no object; 1 to 4 as above
            m_Ausgabe.Roh("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        }
        if (!m_bSeiteOffen) BeginneSeite();
        return true;
    }
    // A failed write does not fail the painter: the file's owner checks the file and names the
    // cause (a full disk).
    bool end() override {
        if (m_bBeendet) return true;
        if (m_nForm > 0) FormEnde();
        if (m_bSeiteOffen) SchliesseSeite();
        if (!m_bNurZaehlen) Schluss();
        m_bBeendet = true;
        return true;
    }
    bool Schreibfehler() const { return m_Ausgabe.Fehler(); }
    Type type() const override { return User; }
    bool m_bNurZaehlen = false;  // see RepPdfGeraet::NurZaehlen

    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags f = s.state();
        if (f & DirtyPen) m_Stift = s.pen();
        if (f & DirtyBrush) m_Pinsel = s.brush();
        if (f & DirtyTransform) {
            m_Matrix = s.transform();
            m_bMatrix = !m_Matrix.isIdentity();
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override;
    void drawLines(const QLineF* linien, int n) override;
    void drawRects(const QRectF* rechtecke, int n) override;
    void drawPolygon(const QPointF* punkte, int n, PolygonDrawMode art) override;
    void drawPath(const QPainterPath& pfad) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { Bild(r, pm.toImage().copy(sr.toAlignedRect())); }
    void drawImage(const QRectF& r, const QImage& bild, const QRectF& sr, Qt::ImageConversionFlags) override {
        Bild(r, bild.copy(sr.toAlignedRect()));
    }

    int DirektSchrift(const QFont& f, RepPdfGeraet::Masse* masse) {
        Schriftwahl& w = Schrift(f);
        if (masse) {
            // The measures Qt's layout places lines by: those of the font's face at its size.
            masse->oberlaenge = w.raw.ascent();
            masse->unterlaenge = w.raw.descent();
            masse->durchschuss = w.raw.leading();
        }
        for (size_t i = 0; i < m_Wahl.size(); ++i)
            if (&m_Wahl[i] == &w) return static_cast<int>(i);
        return -1;
    }
    double DirektBreite(int nr, std::string_view text);
    bool DirektGemessen(double x, double y, const QColor& farbe);
    bool DirektLinie(const QPointF& von, const QPointF& bis, double breite, const QColor& farbe) {
        if (!m_bSeiteOffen) return false;
        TextZu();
        PdfZahl(m_Inhalt, von.x());
        PdfZahl(m_Inhalt, von.y());
        m_Inhalt += "m ";
        PdfZahl(m_Inhalt, bis.x());
        PdfZahl(m_Inhalt, bis.y());
        m_Inhalt += "l\n";
        Strich(farbe, breite, 2, 2, {});  // as a solid pen draws it: square ends, bevelled joins
        m_Inhalt += "S\n";
        return true;
    }

    bool NeueSeite() {
        if (!m_bSeiteOffen || m_bBeendet || m_nForm > 0) return false;
        SchliesseSeite();
        BeginneSeite();
        return true;
    }

    // --- forms drawn at the end ---
    int Vormerken() {
        if (!m_bSeiteOffen || m_nForm > 0) return 0;
        TextZu();  // a form is drawn outside text objects
        // Its object is numbered now, so that the page names it among its own resources.
        m_Formen.push_back(NeuesObjekt());
        m_FormGefuellt.push_back(false);
        const int nr = static_cast<int>(m_Formen.size());
        m_Inhalt += "/S" + std::to_string(nr) + " Do\n";
        m_Namen += "/S" + std::to_string(nr) + " " + std::to_string(m_Formen.back()) + " 0 R ";
        return nr;
    }
    bool FormAnfang(int nr);
    bool FormEnde();

private:
    // A character as text drawn directly sets it: its glyph and its advance in device pixels,
    // the width the PDF gives the glyph (-1: not drawn directly; -2: not looked up yet).
    struct Zeichen {
        double breite = -2;
        char code[4] = {};  // its glyph's code as the content's strings hold it
        unsigned char laenge = 0;
    };
    // The font of a QFont: its PDF font and size in device pixels.
    struct Schriftwahl {
        QFont font;
        QRawFont raw;  // at the size drawn
        RepPdfSchrift* pdf;
        double groesse;
        bool fett, kursiv;  // drawn bold or slanted because the face is not
        std::unordered_map<quint32, double> vorschub;
        // For text drawn directly: the characters up to Greek and Cyrillic by their code, the
        // rest by a map.
        std::vector<Zeichen> nah;
        std::unordered_map<char32_t, Zeichen> fern;
        // The advance of glyph `g` in device pixels as the layout takes it: as designed.
        double Vorschub(quint32 g) {
            if (auto it = vorschub.find(g); it != vorschub.end()) return it->second;
            QPointF a;
            if (!raw.advancesForGlyphIndexes(&g, &a, 1, QRawFont::UseDesignMetrics)) a = QPointF();
            vorschub.emplace(g, a.x());
            return a.x();
        }
        const Zeichen& Direkt(char32_t c);
    };

    // --- the file ---
    int NeuesObjekt() { return m_nObjekte++; }

    // --- pages ---
    void BeginneSeite() {
        // A buffer of the pages before, with its memory: a page's content does not grow anew.
        if (m_Inhalt.capacity() == 0) m_Inhalt = m_Ausgabe.Puffer();
        m_Inhalt.clear();
        m_Inhalt.reserve(m_nSeitengroesse);
        PdfZahl(m_Inhalt, m_dPunkt, 3);
        m_Inhalt += "0 0 ";
        PdfZahl(m_Inhalt, -m_dPunkt, 3);
        m_Inhalt += "0 ";
        PdfZahl(m_Inhalt, m_SeitePt.height());
        m_Inhalt += "cm\n";
        Grundzustand();
        m_bSeiteOffen = true;
    }
    // What a page's content begins with: the graphics state's defaults, no font, no text.
    void Grundzustand() {
        m_Farbe = m_Flaeche = QColor(Qt::black);
        m_Breite = 1;
        m_nEnde = m_nEcke = 0;
        m_Strich.clear();
        m_pSchrift = nullptr;
        m_nModus = 0;
        m_bText = m_bLage = false;
    }
    void SchliesseSeite() {
        TextZu();
        const int inhalt = NeuesObjekt(), seite = NeuesObjekt();
        m_nSeitengroesse = std::max(m_nSeitengroesse, m_Inhalt.size());
        m_Ausgabe.Strom(inhalt, "", std::move(m_Inhalt), true, seite,
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(m_SeitePt.width()) + " " +
                            std::to_string(m_SeitePt.height()) + "] /Resources " + Ressourcen(m_Namen) + " /Contents " +
                            std::to_string(inhalt) + " 0 R >>\nendobj\n");
        m_Namen.clear();
        m_Inhalt = std::string();
        m_Seiten.push_back(seite);
        m_bSeiteOffen = false;
    }
    void Schluss();
    // The resources of a page or form: the fonts (one dictionary for all, object 4) and only
    // the images and forms it draws itself. A reader resolves what a page names: one shared
    // list of every page's forms would cost it the whole list for each page.
    static std::string Ressourcen(const std::string& namen) {
        return "<< /ProcSet [/PDF /Text /ImageC] /Font 4 0 R" + (namen.empty() ? std::string() : " /XObject << " + namen + ">>") + " >>";
    }

    // --- text objects ---
    // The texts of a page share text objects: one is opened for the first text and closed
    // before anything else is drawn (paths and images have no place in it).
    void TextAuf() {
        if (m_bText) return;
        m_Inhalt += "BT\n";
        m_bText = true;
        m_bLage = false;  // a text object begins at the origin
    }
    void TextZu() {
        if (!m_bText) return;
        m_Inhalt += "ET\n";
        m_bText = false;
    }

    // --- graphics state ---
    void Punkt(const QPointF& p) {
        const QPointF q = m_bMatrix ? m_Matrix.map(p) : p;
        PdfZahl(m_Inhalt, q.x());
        PdfZahl(m_Inhalt, q.y());
    }
    void Farbe(const QColor& c, const char* op) {
        PdfZahl(m_Inhalt, c.redF(), 3);
        PdfZahl(m_Inhalt, c.greenF(), 3);
        PdfZahl(m_Inhalt, c.blueF(), 3);
        m_Inhalt += op;
        m_Inhalt += '\n';
    }
    void Flaeche(const QColor& c) {
        if (c.rgb() == m_Flaeche.rgb()) return;
        m_Flaeche = c;
        Farbe(c, "rg");
    }
    // Sets the pen for stroking; false when nothing is stroked.
    bool Stift() {
        if (m_Stift.style() == Qt::NoPen) return false;
        double b = m_Stift.widthF();
        if (m_bMatrix && !m_Stift.isCosmetic()) b *= std::sqrt(std::abs(m_Matrix.determinant()));
        const int ende = m_Stift.capStyle() == Qt::FlatCap ? 0 : m_Stift.capStyle() == Qt::RoundCap ? 1 : 2;
        const int ecke = m_Stift.joinStyle() == Qt::RoundJoin ? 1 : m_Stift.joinStyle() == Qt::BevelJoin ? 2 : 0;
        std::string strich;
        if (m_Stift.style() != Qt::SolidLine) {
            strich = "[";
            for (double d : m_Stift.dashPattern()) PdfZahl(strich, d * std::max(b, 1.0));
            strich += "] 0 d\n";
        }
        Strich(m_Stift.color(), b, ende, ecke, strich);
        return true;
    }
    // Sets the stroke: colour, width, cap (PDF's J), join (j) and dashes ("[...] 0 d\n", empty:
    // solid), each only where it changes.
    void Strich(const QColor& c, double b, int ende, int ecke, const std::string& strich) {
        if (c.rgb() != m_Farbe.rgb()) {
            m_Farbe = c;
            Farbe(c, "RG");
        }
        if (b != m_Breite) {
            m_Breite = b;
            PdfZahl(m_Inhalt, b);
            m_Inhalt += "w\n";
        }
        if (ende != m_nEnde) {
            m_nEnde = ende;
            m_Inhalt += std::to_string(ende) + " J\n";
        }
        if (ecke != m_nEcke) {
            m_nEcke = ecke;
            m_Inhalt += std::to_string(ecke) + " j\n";
        }
        if (strich != m_Strich) {
            m_Strich = strich;
            m_Inhalt += strich.empty() ? "[] 0 d\n" : strich;
        }
    }
    // Ends a path: filled with the brush and stroked with the pen as they are set.
    void Male(bool fuellen, bool geradeUngerade) {
        const bool flaeche = fuellen && m_Pinsel.style() != Qt::NoBrush;
        if (flaeche) Flaeche(m_Pinsel.color());
        const bool strich = Stift();
        if (flaeche && strich)
            m_Inhalt += geradeUngerade ? "B*\n" : "B\n";
        else if (flaeche)
            m_Inhalt += geradeUngerade ? "f*\n" : "f\n";
        else if (strich)
            m_Inhalt += "S\n";
        else
            m_Inhalt += "n\n";
    }

    Schriftwahl& Schrift(const QFont& f);
    // Writes the glyphs of m_Glyphen with their advances m_Vorschub, the first with its base
    // line at `p` (device pixels, then through `matrix` when given), in `farbe`.
    void Glyphenlauf(Schriftwahl& w, const QPointF& p, const QTransform* matrix, const QColor& farbe);
    // Sets font, colour and place of a text and opens its string. `direkt`: a text drawn
    // directly, which may be placed relative to the one before.
    void Setze(Schriftwahl& w, const QPointF& p, const QTransform* matrix, const QColor& farbe, bool direkt);
    void Bild(const QRectF& r, const QImage& bild);

    RepPdfAusgabe m_Ausgabe;
    QSize m_SeitePt;
    int m_nDpi;
    double m_dPunkt;  // points per device pixel
    std::string m_Titel;
    int m_nObjekte = 0;  // numbers given to objects so far, 0 included
    std::vector<int> m_Seiten;
    std::string m_Inhalt;         // the page being drawn (or the form)
    size_t m_nSeitengroesse = 0;  // the largest page's content so far
    bool m_bSeiteOffen = false, m_bBeendet = false;

    QPen m_Stift;
    QBrush m_Pinsel;
    QTransform m_Matrix;
    bool m_bMatrix = false;
    // What the page's content has set so far.
    QColor m_Farbe, m_Flaeche;
    double m_Breite = 1;
    int m_nEnde = 0, m_nEcke = 0;
    std::string m_Strich;
    const Schriftwahl* m_pSchrift = nullptr;
    int m_nModus = 0;      // Tr
    bool m_bText = false;  // within BT ... ET
    // Where the current text line begins (device pixels), when the content knows it exactly.
    bool m_bLage = false;
    long long m_LageX = 0, m_LageY = 0;  // in hundredths

    std::deque<Schriftwahl> m_Wahl;  // stays where it is: the page's content refers to it
    std::vector<std::unique_ptr<RepPdfSchrift>> m_Schriften;
    std::vector<std::pair<std::string, int>> m_SchriftObjekte;  // the face's key, the Type0 font's object
    std::vector<int> m_Bilder;
    std::vector<uint32_t> m_Glyphen;  // of the text being drawn, with their advances
    std::vector<double> m_Vorschub;
    // The text measured last for direct drawing, as the content's string holds it, and its
    // font (-1: none): a text is measured and then drawn.
    std::string m_Kodiert;
    int m_nGemessen = -1;
    // The forms the pages draw, by their number less one: each one's object once it is written
    // (0: not yet). While one is drawn (m_nForm), the page's content and state wait in m_Seite.
    // Each one's object is numbered when the page draws it; m_FormGefuellt says it is written.
    std::vector<int> m_Formen;
    std::vector<bool> m_FormGefuellt;
    int m_nForm = 0;
    // The images and forms the page (or the form) being drawn names: "/S3 17 0 R ...".
    std::string m_Namen;
    static constexpr size_t kFormStapel = 512;
    std::string m_FormKopf;                                 // a form's dictionary up to its length
    std::vector<std::pair<int, std::string>> m_FormStapel;  // forms drawn and not yet handed to the output
    void FormenAus() {
        if (!m_FormStapel.empty()) m_Ausgabe.Objekte(std::move(m_FormStapel));
        m_FormStapel.clear();
    }
    struct Seitenstand {
        std::string inhalt;
        QColor farbe, flaeche;
        double breite;
        int ende, ecke;
        std::string strich;
        const Schriftwahl* schrift;
        int modus;
        bool lage;
        long long lageX, lageY;
        std::string namen;
    } m_Seite;
};

bool RepPdfMaler::FormAnfang(int nr) {
    if (!m_bSeiteOffen || m_nForm > 0 || nr < 1 || static_cast<size_t>(nr) > m_Formen.size() || m_FormGefuellt[static_cast<size_t>(nr) - 1])
        return false;
    TextZu();
    m_Seite = {std::move(m_Inhalt), m_Farbe,  m_Flaeche, m_Breite, m_nEnde, m_nEcke,           std::move(m_Strich),
               m_pSchrift,          m_nModus, m_bLage,   m_LageX,  m_LageY, std::move(m_Namen)};
    m_Namen.clear();
    m_nForm = nr;
    // A form starts with the state of the page where it is drawn: what it draws, it sets itself
    // from the defaults.
    m_Inhalt = "0 g 0 G 1 w 0 J 0 j [] 0 d 0 Tr\n";
    Grundzustand();
    return true;
}

bool RepPdfMaler::FormEnde() {
    if (m_nForm == 0) return false;
    TextZu();
    // In the page's space, where the page's head put device pixels: the box is the page.
    const int nr = m_Formen[static_cast<size_t>(m_nForm) - 1];
    if (m_FormKopf.empty())
        m_FormKopf = "<< /Type /XObject /Subtype /Form /BBox [0 0 " +
                     std::to_string(static_cast<int>(std::ceil(m_SeitePt.width() / m_dPunkt))) + " " +
                     std::to_string(static_cast<int>(std::ceil(m_SeitePt.height() / m_dPunkt))) + "] /Resources ";
    // A form is a few dozen bytes: written as it is, with others at once.
    static const std::string_view kEnde = "\nendstream\nendobj\n";
    const std::string laenge = Ressourcen(m_Namen) + " /Length " + std::to_string(m_Inhalt.size()) + " >>\nstream\n";
    std::string objekt;
    objekt.reserve(m_FormKopf.size() + laenge.size() + m_Inhalt.size() + kEnde.size());
    objekt.append(m_FormKopf).append(laenge).append(m_Inhalt).append(kEnde);
    m_FormStapel.emplace_back(nr, std::move(objekt));
    if (m_FormStapel.size() >= kFormStapel) FormenAus();
    m_FormGefuellt[static_cast<size_t>(m_nForm) - 1] = true;
    m_nForm = 0;
    m_Namen = std::move(m_Seite.namen);
    m_Inhalt = std::move(m_Seite.inhalt);
    m_Farbe = m_Seite.farbe;
    m_Flaeche = m_Seite.flaeche;
    m_Breite = m_Seite.breite;
    m_nEnde = m_Seite.ende;
    m_nEcke = m_Seite.ecke;
    m_Strich = std::move(m_Seite.strich);
    m_pSchrift = m_Seite.schrift;
    m_nModus = m_Seite.modus;
    m_bText = false;
    m_bLage = m_Seite.lage;
    m_LageX = m_Seite.lageX;
    m_LageY = m_Seite.lageY;
    return true;
}

namespace {
// The face of a font at the size drawn. Looking it up costs the font database's search; a
// report's run prints a handful of fonts, and one report after the other the same ones.
// The faces belong to the application's font database: they are forgotten with it (a program
// may make one application after the other).
struct Bekannt {
    QFont font;
    int dpi;
    QRawFont raw;
};
std::mutex g_GesichterSperre;
std::vector<Bekannt> g_Gesichter;
bool g_bGesichterAngemeldet = false;
void VergissGesichter() {
    std::lock_guard<std::mutex> halten(g_GesichterSperre);
    g_Gesichter.clear();
    g_bGesichterAngemeldet = false;
}
QRawFont Gesicht(const QFont& f, int dpi) {
    std::lock_guard<std::mutex> halten(g_GesichterSperre);
    std::vector<Bekannt>& bekannt = g_Gesichter;
    if (!g_bGesichterAngemeldet && QCoreApplication::instance()) {
        qAddPostRoutine(VergissGesichter);
        g_bGesichterAngemeldet = true;
    }
    for (const Bekannt& b : bekannt)
        if (b.dpi == dpi && b.font == f && b.font.resolveMask() == f.resolveMask()) return b.raw;
    QRawFont raw = QRawFont::fromFont(f);
    if (!g_bGesichterAngemeldet) return raw;  // without an application nothing is kept
    if (bekannt.size() >= 32) bekannt.erase(bekannt.begin());
    bekannt.push_back({f, dpi, raw});
    return raw;
}
}  // namespace

RepPdfMaler::Schriftwahl& RepPdfMaler::Schrift(const QFont& f) {
    for (Schriftwahl& w : m_Wahl)
        if (w.font == f) return w;
    const QRawFont raw = Gesicht(f, m_nDpi);
    const QString gesicht = raw.familyName() + "|" + raw.styleName() + "|" + QString::number(raw.weight()) + "|" +
                            QString::number(static_cast<int>(raw.style()));
    RepPdfSchrift* pdf = nullptr;
    for (size_t i = 0; i < m_SchriftObjekte.size(); ++i)
        if (m_SchriftObjekte[i].first == gesicht.toStdString()) pdf = m_Schriften[i].get();
    if (!pdf) {
        m_Schriften.push_back(std::make_unique<RepPdfSchrift>(raw, static_cast<int>(m_Schriften.size()) + 1));
        m_SchriftObjekte.emplace_back(gesicht.toStdString(), NeuesObjekt());
        pdf = m_Schriften.back().get();
    }
    const bool fett = f.weight() >= QFont::DemiBold && raw.weight() < QFont::DemiBold;
    const bool kursiv = f.style() != QFont::StyleNormal && raw.style() == QFont::StyleNormal;
    m_Wahl.push_back({f, raw, pdf, raw.pixelSize(), fett, kursiv, {}, {}, {}});
    return m_Wahl.back();
}

void RepPdfMaler::drawTextItem(const QPointF& p, const QTextItem& ti) {
    const QString text = ti.text();
    if (text.isEmpty() || !m_bSeiteOffen) return;
    Schriftwahl& w = Schrift(ti.font());
    m_Glyphen.clear();
    m_Vorschub.clear();
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        // Characters the layout shows as nothing take no place here either.
        if ((c < 0x20 && c != '\t') || c == 0xad || (c >= 0x200b && c <= 0x200f) || c == 0x2028 || c == 0x2029 || c == 0x2060 ||
            c == 0xfeff)
            continue;
        const quint32 g = w.pdf->Glyph(c == '\t' ? U' ' : c);
        m_Glyphen.push_back(g);
        m_Vorschub.push_back(c == '\t' ? -1 : w.Vorschub(g));
    }
    if (m_Glyphen.empty()) return;
    // A tab reaches as far as the layout's tab stop: what the text's width leaves to the tabs.
    if (std::count(m_Vorschub.begin(), m_Vorschub.end(), -1.0) > 0) {
        double rest = ti.width();
        int tabs = 0;
        for (double v : m_Vorschub) {
            if (v < 0)
                ++tabs;
            else
                rest -= v;
        }
        for (double& v : m_Vorschub)
            if (v < 0) v = std::max(0.0, rest / tabs);
    }

    Glyphenlauf(w, p, m_bMatrix ? &m_Matrix : nullptr, m_Stift.color());
}

void RepPdfMaler::Glyphenlauf(Schriftwahl& w, const QPointF& p, const QTransform* matrix, const QColor& farbe) {
    Setze(w, p, matrix, farbe, false);
    // Every glyph where the layout put it: one after the other by the layout's advances
    // (the font's widths are rounded to thousandths of the size, the layout's are not).
    // Glyphs whose advance is the font's width run on in one string.
    double weg = 0;  // from the glyph the last Td went to
    for (size_t i = 0; i < m_Glyphen.size(); ++i) {
        Glyphe(m_Inhalt, m_Glyphen[i]);
        if (i + 1 == m_Glyphen.size()) break;
        const double vorschub = m_Vorschub[i];
        weg += vorschub;
        if (vorschub == w.pdf->Breite(m_Glyphen[i]) * w.groesse / 1000) continue;
        m_Inhalt += ") Tj\n";
        Genau(m_Inhalt, weg);
        m_Inhalt += "0 Td (";
        weg = 0;
        m_bLage = false;  // the line now begins elsewhere
    }
    m_Inhalt += ") Tj\n";
}

void RepPdfMaler::Setze(Schriftwahl& w, const QPointF& p, const QTransform* matrix, const QColor& farbe, bool direkt) {
    Flaeche(farbe);
    TextAuf();
    if (m_pSchrift != &w) {
        m_Inhalt += "/F" + std::to_string(w.pdf->Nr()) + " ";
        Genau(m_Inhalt, w.groesse);
        m_Inhalt += "Tf\n";
        m_pSchrift = &w;
    }
    const int modus = w.fett ? 2 : 0;
    if (modus != m_nModus) {
        m_nModus = modus;
        m_Inhalt += modus ? "2 Tr\n" : "0 Tr\n";
    }
    if (modus) {
        // The stroke that makes the glyphs bold; a line drawn in between may have set another.
        if (m_Breite != w.groesse / 30) {
            m_Breite = w.groesse / 30;
            PdfZahl(m_Inhalt, m_Breite);
            m_Inhalt += "w\n";
        }
        if (farbe.rgb() != m_Farbe.rgb()) {
            m_Farbe = farbe;
            Farbe(m_Farbe, "RG");
        }
    }
    if (direkt && m_bLage && !matrix && !w.kursiv) {
        // From where the last text began, to a hundredth of a pixel: half as many bytes as the
        // whole matrix, and a list's page is mostly such moves.
        const long long x = Hundertstel(p.x()), y = Hundertstel(p.y());
        Hundertstel(m_Inhalt, x - m_LageX);
        Hundertstel(m_Inhalt, m_LageY - y);  // the text space's y runs upwards
        m_Inhalt += "Td\n(";
        m_LageX = x;
        m_LageY = y;
    } else {
        QTransform tm(1, 0, w.kursiv ? -0.2 : 0, -1, p.x(), p.y());
        if (matrix) tm *= *matrix;
        for (double v : {tm.m11(), tm.m12(), tm.m21(), tm.m22(), tm.dx(), tm.dy()}) Genau(m_Inhalt, v);
        m_Inhalt += "Tm\n(";
        m_bLage = !matrix && !w.kursiv;
        m_LageX = Hundertstel(p.x());
        m_LageY = Hundertstel(p.y());
    }
}

namespace {

// The next character of the UTF-8 `s` from `i` (which it passes); kFalsch for a malformed one.
constexpr char32_t kFalsch = 0xffffffff;
char32_t NaechstesZeichen(std::string_view s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int folgen = c >= 0xf0 && c < 0xf5 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : -1;
    if (folgen < 0 || i + static_cast<size_t>(folgen) > s.size()) return kFalsch;
    char32_t z = c & (0x3f >> folgen);
    for (; folgen > 0; --folgen) {
        const unsigned char f = static_cast<unsigned char>(s[i++]);
        if ((f & 0xc0) != 0x80) return kFalsch;
        z = (z << 6) | (f & 0x3f);
    }
    return z;
}

// Whether the character is drawn glyph by glyph as it stands: Latin, Greek, Cyrillic and the
// common punctuation, currency and letter-like signs. Controls, invisible formatting
// characters, combining marks and the scripts that are shaped go through Qt's layout.
bool GlyphFuerGlyph(char32_t c) {
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0xad) return false;
    if (c < 0x300) return true;
    if (c < 0x370) return false;
    if (c < 0x590) return true;
    if (c >= 0x2000 && c < 0x20d0) return !(c >= 0x200b && c <= 0x200f) && !(c >= 0x2028 && c <= 0x202e) && !(c >= 0x2060 && c < 0x2070);
    return c >= 0x2100 && c < 0x2200;
}

constexpr char32_t kNah = 0x590;

}  // namespace

const RepPdfMaler::Zeichen& RepPdfMaler::Schriftwahl::Direkt(char32_t c) {
    Zeichen* z = nullptr;
    if (c < kNah) {
        if (nah.empty()) nah.resize(kNah);
        z = &nah[c];
    } else {
        z = &fern[c];
    }
    if (z->breite == -2) {
        z->breite = -1;
        if (GlyphFuerGlyph(c)) {
            // A character the face lacks goes through Qt's layout, which takes it from another.
            if (const quint32 g = pdf->Glyph(c); g != 0) {
                z->breite = pdf->Breite(g) * groesse / 1000;
                std::string code;
                Glyphe(code, g);
                std::copy(code.begin(), code.end(), z->code);
                z->laenge = static_cast<unsigned char>(code.size());
            }
        }
    }
    return *z;
}

double RepPdfMaler::DirektBreite(int nr, std::string_view text) {
    m_nGemessen = -1;
    if (nr < 0 || static_cast<size_t>(nr) >= m_Wahl.size()) return -1;
    Schriftwahl& w = m_Wahl[static_cast<size_t>(nr)];
    m_Kodiert.clear();
    double breite = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const char32_t c = b < 0x80 ? (++i, b) : NaechstesZeichen(text, i);
        if (c == kFalsch) return -1;
        const Zeichen& z = c < w.nah.size() && w.nah[c].breite != -2 ? w.nah[c] : w.Direkt(c);
        if (z.breite < 0) return -1;
        m_Kodiert.append(z.code, z.laenge);
        breite += z.breite;
    }
    m_nGemessen = nr;
    return breite;
}

bool RepPdfMaler::DirektGemessen(double x, double y, const QColor& farbe) {
    if (m_nGemessen < 0 || !m_bSeiteOffen) return false;
    if (m_Kodiert.empty()) return true;
    Setze(m_Wahl[static_cast<size_t>(m_nGemessen)], QPointF(x, y), nullptr, farbe, true);
    m_Inhalt += m_Kodiert;
    m_Inhalt += ") Tj\n";
    return true;
}

void RepPdfMaler::drawLines(const QLineF* linien, int n) {
    if (!m_bSeiteOffen || n <= 0 || m_Stift.style() == Qt::NoPen) return;
    TextZu();
    for (int i = 0; i < n; ++i) {
        Punkt(linien[i].p1());
        m_Inhalt += "m ";
        Punkt(linien[i].p2());
        m_Inhalt += "l\n";
    }
    Male(false, false);
}

void RepPdfMaler::drawRects(const QRectF* rechtecke, int n) {
    if (!m_bSeiteOffen || n <= 0) return;
    TextZu();
    for (int i = 0; i < n; ++i) {
        const QRectF& r = rechtecke[i];
        if (m_bMatrix) {
            Punkt(r.topLeft());
            m_Inhalt += "m ";
            Punkt(r.topRight());
            m_Inhalt += "l ";
            Punkt(r.bottomRight());
            m_Inhalt += "l ";
            Punkt(r.bottomLeft());
            m_Inhalt += "l h\n";
        } else {
            PdfZahl(m_Inhalt, r.x());
            PdfZahl(m_Inhalt, r.y());
            PdfZahl(m_Inhalt, r.width());
            PdfZahl(m_Inhalt, r.height());
            m_Inhalt += "re\n";
        }
    }
    Male(true, false);
}

void RepPdfMaler::drawPolygon(const QPointF* punkte, int n, PolygonDrawMode art) {
    if (!m_bSeiteOffen || n <= 0) return;
    TextZu();
    for (int i = 0; i < n; ++i) {
        Punkt(punkte[i]);
        m_Inhalt += i ? "l\n" : "m\n";
    }
    if (art == PolylineMode) {
        Male(false, false);
        return;
    }
    m_Inhalt += "h\n";
    Male(true, art == OddEvenMode);
}

void RepPdfMaler::drawPath(const QPainterPath& pfad) {
    if (!m_bSeiteOffen || pfad.isEmpty()) return;
    TextZu();
    for (int i = 0; i < pfad.elementCount(); ++i) {
        const QPainterPath::Element e = pfad.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                Punkt(e);
                m_Inhalt += "m\n";
                break;
            case QPainterPath::LineToElement:
                Punkt(e);
                m_Inhalt += "l\n";
                break;
            case QPainterPath::CurveToElement:
                if (i + 2 < pfad.elementCount()) {
                    Punkt(e);
                    Punkt(pfad.elementAt(i + 1));
                    Punkt(pfad.elementAt(i + 2));
                    m_Inhalt += "c\n";
                    i += 2;
                }
                break;
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    Male(true, pfad.fillRule() == Qt::OddEvenFill);
}

void RepPdfMaler::Bild(const QRectF& r, const QImage& quelle) {
    if (!m_bSeiteOffen || quelle.isNull()) return;
    TextZu();
    // Transparent parts are shown on white paper.
    QImage bild(quelle.size(), QImage::Format_RGB888);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.drawImage(0, 0, quelle);
    }
    std::string daten;
    daten.reserve(static_cast<size_t>(bild.width() * bild.height() * 3));
    for (int y = 0; y < bild.height(); ++y)
        daten.append(reinterpret_cast<const char*>(bild.constScanLine(y)), static_cast<size_t>(bild.width() * 3));
    const int nr = NeuesObjekt();
    m_Ausgabe.Strom(nr,
                    "/Type /XObject /Subtype /Image /Width " + std::to_string(bild.width()) + " /Height " + std::to_string(bild.height()) +
                        " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                    std::move(daten));
    m_Bilder.push_back(nr);
    m_Namen += "/I" + std::to_string(m_Bilder.size()) + " " + std::to_string(nr) + " 0 R ";
    QTransform t(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height());
    if (m_bMatrix) t *= m_Matrix;
    m_Inhalt += "q ";
    for (double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}) PdfZahl(m_Inhalt, v, 3);
    m_Inhalt += "cm /I" + std::to_string(m_Bilder.size()) + " Do Q\n";
}

void RepPdfMaler::Schluss() {
    // The fonts: each a composite font over its TrueType subset, glyph numbers as codes.
    std::string fonts;
    for (size_t i = 0; i < m_Schriften.size(); ++i) {
        const RepPdfSchrift& s = *m_Schriften[i];
        const int type0 = m_SchriftObjekte[i].second, cid = NeuesObjekt(), beschreibung = NeuesObjekt(), unicode = NeuesObjekt();
        const std::string name = s.PdfName();
        std::string datei = s.Teilmenge();
        const int dateiNr = datei.empty() ? 0 : NeuesObjekt();
        m_Ausgabe.Roh("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
                          std::to_string(cid) + " 0 R] /ToUnicode " + std::to_string(unicode) + " 0 R >>\nendobj\n",
                      type0);
        m_Ausgabe.Roh("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                          std::to_string(beschreibung) + " 0 R /CIDToGIDMap /Identity /DW 0 /W " + s.BreitenArray() + " >>\nendobj\n",
                      cid);
        m_Ausgabe.Roh("<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 " + s.Masse() +
                          (dateiNr ? " /FontFile2 " + std::to_string(dateiNr) + " 0 R" : std::string()) + " >>\nendobj\n",
                      beschreibung);
        m_Ausgabe.Strom(unicode, "", s.ZuUnicode());
        if (dateiNr) {
            std::string eintraege = "/Length1 " + std::to_string(datei.size());
            m_Ausgabe.Strom(dateiNr, std::move(eintraege), std::move(datei));
        }
        fonts += "/F" + std::to_string(s.Nr()) + " " + std::to_string(type0) + " 0 R ";
    }
    FormenAus();
    // A form left unfilled (a run that failed) is empty, so that the file stays readable.
    for (size_t i = 0; i < m_Formen.size(); ++i)
        if (!m_FormGefuellt[i]) m_Ausgabe.Strom(m_Formen[i], "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", {}, false);
    m_Ausgabe.Roh("<< " + fonts + ">>\nendobj\n", kSchriften);

    std::string kinder;
    for (int s : m_Seiten) kinder += std::to_string(s) + " 0 R ";
    m_Ausgabe.Roh("<< /Type /Pages /Kids [" + kinder + "] /Count " + std::to_string(m_Seiten.size()) + " >>\nendobj\n", kSeitenbaum);
    m_Ausgabe.Roh("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n", kKatalog);
    const std::string jetzt = QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss").toStdString();
    m_Ausgabe.Roh("<< /Title " + PdfText(m_Titel) + " /Creator (Varnel) /Producer (Varnel) /CreationDate (D:" + jetzt + "Z) >>\nendobj\n",
                  kInfo);

    // The cross-reference table needs where every object landed: once all of them are written.
    m_Ausgabe.Warte();
    const qint64 xref = m_Ausgabe.Geschrieben();
    std::string tabelle = "xref\n0 " + std::to_string(m_nObjekte) + "\n0000000000 65535 f \n";
    tabelle.reserve(tabelle.size() + static_cast<size_t>(m_nObjekte) * 20 + 128);
    char zeile[32];
    for (int i = 1; i < m_nObjekte; ++i) {
        const qint64 v = m_Ausgabe.Versatz(i);
        if (v < 0)
            std::snprintf(zeile, sizeof zeile, "0000000000 65535 f \n");
        else
            std::snprintf(zeile, sizeof zeile, "%010lld 00000 n \n", static_cast<long long>(v));
        tabelle += zeile;
    }
    tabelle +=
        "trailer\n<< /Size " + std::to_string(m_nObjekte) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    m_Ausgabe.Roh(std::move(tabelle));
    m_Ausgabe.Warte();
}

namespace {
QPageLayout Layout(double breiteMm, double hoeheMm) {
    const QPageSize seite(QSizeF(breiteMm, hoeheMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(seite, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
}  // namespace

RepPdfGeraet::RepPdfGeraet(QIODevice* ziel, double breiteMm, double hoeheMm, int dpi, const std::string& titel)
    : m_pMaler(std::make_unique<RepPdfMaler>(ziel, Layout(breiteMm, hoeheMm).fullRectPoints().size(), dpi, titel)),
      m_BreiteMm(breiteMm),
      m_HoeheMm(hoeheMm),
      m_nDpi(dpi),
      m_Pixel(Layout(breiteMm, hoeheMm).fullRectPixels(dpi).size()) {}

RepPdfGeraet::~RepPdfGeraet() = default;

QPaintEngine* RepPdfGeraet::paintEngine() const { return m_pMaler.get(); }

bool RepPdfGeraet::NeueSeite() { return m_pMaler->NeueSeite(); }

bool RepPdfGeraet::Schreibfehler() const { return m_pMaler->Schreibfehler(); }

void RepPdfGeraet::NurZaehlen() { m_pMaler->m_bNurZaehlen = true; }

int RepPdfGeraet::Schrift(const QFont& schrift, Masse* masse) {
    // The font at this device's resolution, as the painter hands it to the engine: its size in
    // pixels is the one drawn.
    return m_pMaler->DirektSchrift(QFont(schrift, this), masse);
}

double RepPdfGeraet::Breite(int schrift, std::string_view text) { return m_pMaler->DirektBreite(schrift, text); }

bool RepPdfGeraet::Text(int schrift, double x, double y, std::string_view text, const QColor& farbe) {
    return m_pMaler->DirektBreite(schrift, text) >= 0 && m_pMaler->DirektGemessen(x, y, farbe);
}

bool RepPdfGeraet::Gemessenes(double x, double y, const QColor& farbe) { return m_pMaler->DirektGemessen(x, y, farbe); }

int RepPdfGeraet::Vormerken() { return m_pMaler->Vormerken(); }

bool RepPdfGeraet::FormAnfang(int nr) { return m_pMaler->FormAnfang(nr); }

bool RepPdfGeraet::FormEnde() { return m_pMaler->FormEnde(); }

bool RepPdfGeraet::Linie(double x1, double y1, double x2, double y2, double breite, const QColor& farbe) {
    return m_pMaler->DirektLinie(QPointF(x1, y1), QPointF(x2, y2), breite, farbe);
}

int RepPdfGeraet::metric(PaintDeviceMetric m) const {
    switch (m) {
        case PdmWidth:
            return m_Pixel.width();
        case PdmHeight:
            return m_Pixel.height();
        case PdmWidthMM:
            return qRound(m_BreiteMm);
        case PdmHeightMM:
            return qRound(m_HoeheMm);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_nDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
