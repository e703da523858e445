// The report PDF's fonts: glyphs, widths, the ToUnicode map and the TrueType subset. The subset
// keeps the face's glyph numbering (the PDF maps character codes to glyphs one to one) and empties
// the outlines of the glyphs not used, so it holds only what a viewer needs to draw the text:
// head, hhea, hmtx, maxp, loca, glyf and the hinting tables cvt, fpgm, prep.
#include "RepPdfSchrift.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

// Characters are turned into glyph numbers by Glyph, which records each glyph's width and text;
// the other methods turn these records into the widths, the ToUnicode map and the embedded font
// file. BreitenArray, ZuUnicode and Teilmenge therefore have to run after the last character has
// gone through Glyph, or that character is missing from them. Font tables come from a cache shared
// by all fonts of the process and guarded by a mutex. The helpers read and write big-endian, and a
// read beyond a table's end gives 0, so short tables need no check at each access.
uint16_t Lese16(const QByteArray& t, qsizetype o) {
    if (o < 0 || o + 2 > t.size()) return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(t[o]) << 8) | static_cast<uint8_t>(t[o + 1]));
}
uint32_t Lese32(const QByteArray& t, qsizetype o) { return (static_cast<uint32_t>(Lese16(t, o)) << 16) | Lese16(t, o + 2); }

void Schreibe16(std::string& s, uint16_t v) {
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xff);
}
void Schreibe32(std::string& s, uint32_t v) {
    Schreibe16(s, static_cast<uint16_t>(v >> 16));
    Schreibe16(s, static_cast<uint16_t>(v & 0xffff));
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow. A last partial word is
// filled with zeros, like the padding in the file: the bytes 01 02 03 04 05 give 01020304 +
// 05000000 = 06020304.
uint32_t Pruefsumme(const std::string& t) {
    uint32_t summe = 0;
    for (size_t i = 0; i < t.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k) w = (w << 8) | (i + k < t.size() ? static_cast<uint8_t>(t[i + k]) : 0u);
        summe += w;
    }
    return summe;
}

void Hex4(std::string& s, uint32_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", v & 0xffff);
    s += buf;
}

// The characters of `text` as UTF-16 in hex (for the ToUnicode map).
std::string Utf16Hex(const std::u32string& text) {
    std::string s;
    for (char32_t c : text) {
        // Beyond 16 bits a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, which gives
        // D83D and DE00.
        if (c > 0xffff) {
            c -= 0x10000;
            Hex4(s, 0xd800 + (c >> 10));
            Hex4(s, 0xdc00 + (c & 0x3ff));
        } else {
            Hex4(s, c);
        }
    }
    return s;
}

// The tables of a face that its subsets are cut from, read once: every report's PDF embeds the
// same faces, and reading the tables copies the whole outline table each time.
struct Tabellen {
    QByteArray head, maxp, loca, glyf, hhea, hmtx, cvt, fpgm, prep;
};
// The reference outlives the lock because entries are not removed or changed once filled, and the
// unique_ptr keeps their address fixed. The size is not part of the key, as the tables are the
// same at every size.
const Tabellen& TabellenVon(const QRawFont& raw) {
    static std::mutex sperre;
    static std::map<QString, std::unique_ptr<Tabellen>> gelesen;
    const QString gesicht = raw.familyName() + "|" + raw.styleName() + "|" + QString::number(raw.weight()) + "|" +
                            QString::number(static_cast<int>(raw.style()));
    std::lock_guard<std::mutex> halten(sperre);
    std::unique_ptr<Tabellen>& t = gelesen[gesicht];
    if (!t) {
        t = std::make_unique<Tabellen>();
        t->head = raw.fontTable("head");
        t->maxp = raw.fontTable("maxp");
        t->loca = raw.fontTable("loca");
        t->glyf = raw.fontTable("glyf");
        t->hhea = raw.fontTable("hhea");
        t->hmtx = raw.fontTable("hmtx");
        t->cvt = raw.fontTable("cvt ");
        t->fpgm = raw.fontTable("fpgm");
        t->prep = raw.fontTable("prep");
    }
    return *t;
}

}  // namespace

// m_Em is the divisor of every width and height, so a font without a pixel size gets 1 instead of
// 0.
RepPdfSchrift::RepPdfSchrift(const QRawFont& raw, int nr) : m_Raw(raw), m_nNr(nr), m_Em(raw.pixelSize() > 0 ? raw.pixelSize() : 1) {}

// Looks a character up once and remembers the result. Qt takes UTF-16, so a character above 0xFFFF
// goes in as two units and comes back as one glyph; a failed lookup gives glyph 0.
quint32 RepPdfSchrift::Glyph(char32_t zeichen) {
    if (auto it = m_Glyph.find(zeichen); it != m_Glyph.end()) return it->second;
    QChar z[2];
    int n = 1;
    if (zeichen > 0xffff) {
        z[0] = QChar(QChar::highSurrogate(zeichen));
        z[1] = QChar(QChar::lowSurrogate(zeichen));
        n = 2;
    } else {
        z[0] = QChar(static_cast<char16_t>(zeichen));
    }
    quint32 g[2] = {0, 0};
    int anzahl = 2;
    if (!m_Raw.glyphIndexesForChars(z, n, g, &anzahl) || anzahl < 1) g[0] = 0;
    m_Glyph.emplace(zeichen, g[0]);
    // Called for its side effect: BreitenArray is const and only looks widths up, so they must be
    // stored by now.
    Breite(g[0]);
    m_Text.emplace(g[0], std::u32string(1, zeichen));  // the first character drawn with a glyph names it
    return g[0];
}

// The width in thousandths of the em, the unit of PDF widths: an advance of 1139 at an em of 2048
// gives 556. Rounding here makes measured text agree with the whole numbers BreitenArray prints. A
// failed query is stored as 0.
double RepPdfSchrift::Breite(quint32 g) {
    if (auto it = m_Breite.find(g); it != m_Breite.end()) return it->second;
    QPointF a;
    double b = 0;
    if (m_Raw.advancesForGlyphIndexes(&g, &a, 1, QRawFont::UseDesignMetrics)) b = std::round(a.x() * 1000 / m_Em);
    m_Breite.emplace(g, b);
    return b;
}

std::string RepPdfSchrift::PdfName() const {
    std::string name;
    // Spaces and other characters are dropped because many of them would end or break a PDF name.
    for (QChar c : m_Raw.familyName() + "-" + m_Raw.styleName())
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') name += static_cast<char>(c.unicode());
    // The subset tag: six capitals, different for each font of the file.
    std::string tag = "RPAAAA";
    // The last two letters count in base 26: font 27 gets RPAABB.
    tag[5] = static_cast<char>('A' + m_nNr % 26);
    tag[4] = static_cast<char>('A' + (m_nNr / 26) % 26);
    return tag + "+" + name;
}

std::string RepPdfSchrift::BreitenArray() const {
    std::string s = "[";
    char buf[48];
    // Goes by m_Text, so a glyph whose width was merely asked for is left out. Each entry names
    // its first glyph and a list of one width, such as "36 [667]".
    for (const auto& [g, text] : m_Text) {
        (void)text;
        const auto it = m_Breite.find(g);
        std::snprintf(buf, sizeof buf, "%u [%.0f] ", g, it == m_Breite.end() ? 0.0 : it->second);
        s += buf;
    }
    s += "]";
    return s;
}

std::string RepPdfSchrift::ZuUnicode() const {
    std::string s =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<quint32, std::u32string>> eintraege(m_Text.begin(), m_Text.end());
    // A bfchar block may hold at most 100 entries, so 250 glyphs make blocks of 100, 100 and 50.
    for (size_t i = 0; i < eintraege.size(); i += 100) {
        const size_t n = std::min<size_t>(100, eintraege.size() - i);
        s += std::to_string(n) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            s += "<";
            Hex4(s, eintraege[k].first);
            s += "> <" + Utf16Hex(eintraege[k].second) + ">\n";
        }
        s += "endbfchar\n";
    }
    s += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return s;
}

std::string RepPdfSchrift::Masse() const {
    const QByteArray& head = TabellenVon(m_Raw).head;
    const double em = Lese16(head, 18) > 0 ? Lese16(head, 18) : 1000;
    // Box corners are signed font units, scaled to 1000 per em: 1854 at 2048 units per em becomes
    // 905. Without the cast a corner left of the origin or below the base line would turn into a
    // large positive number.
    auto einheit = [&](qsizetype o) { return static_cast<int16_t>(Lese16(head, o)) * 1000.0 / em; };
    char buf[256];
    std::snprintf(buf, sizeof buf, "/FontBBox [%.0f %.0f %.0f %.0f] /ItalicAngle 0 /Ascent %.6f /Descent %.6f /CapHeight %.6f /StemV 80",
                  einheit(36), einheit(38), einheit(40), einheit(42), m_Raw.ascent() * 1000 / m_Em, -m_Raw.descent() * 1000 / m_Em,
                  m_Raw.capHeight() * 1000 / m_Em);
    return buf;
}

// Builds a complete TrueType file, or returns an empty string when a required table is missing or
// too short; the caller has to expect that. The 54 bytes asked of head also cover the bytes
// overwritten in it further down.
std::string RepPdfSchrift::Teilmenge() const {
    const Tabellen& t = TabellenVon(m_Raw);
    const QByteArray &head = t.head, &maxp = t.maxp, &loca = t.loca, &glyf = t.glyf, &hhea = t.hhea, &hmtx = t.hmtx;
    if (head.size() < 54 || maxp.size() < 6 || loca.isEmpty() || glyf.isEmpty() || hhea.isEmpty() || hmtx.isEmpty()) return {};
    const bool lang = Lese16(head, 50) == 1;
    const uint32_t glyphen = Lese16(maxp, 4);
    // A glyph's outline runs from its loca entry to the next one. The short format stores half the
    // offset, so an entry of 150 means byte 300. False means the range is reversed or leaves glyf,
    // and the glyph then stays empty.
    auto bereich = [&](uint32_t g, uint32_t& von, uint32_t& bis) {
        if (g >= glyphen) return false;
        von = lang ? Lese32(loca, g * 4) : 2u * Lese16(loca, g * 2);
        bis = lang ? Lese32(loca, (g + 1) * 4) : 2u * Lese16(loca, (g + 1) * 2);
        return von <= bis && bis <= static_cast<uint32_t>(glyf.size());
    };

    // The glyphs used, glyph 0 (drawn for characters the face lacks) and the parts of
    // composite glyphs.
    std::vector<char> gebraucht(glyphen + 1, 0);
    std::vector<uint32_t> offen{0};
    for (const auto& [g, text] : m_Text) {
        (void)text;
        if (g < glyphen) offen.push_back(g);
    }
    // Works through a stack instead of recursing; the mark in `gebraucht` lets each glyph be
    // expanded once, so composites that refer to each other still come to an end.
    while (!offen.empty()) {
        const uint32_t g = offen.back();
        offen.pop_back();
        if (gebraucht[g]) continue;
        gebraucht[g] = 1;
        uint32_t von = 0, bis = 0;
        // An outline needs a 10-byte header, which starts with the contour count; only a negative
        // count marks a composite.
        if (!bereich(g, von, bis) || bis - von < 10 || static_cast<int16_t>(Lese16(glyf, von)) >= 0) continue;
        // A composite glyph: its parts follow the header, each with flags and glyph number.
        qsizetype o = von + 10;
        for (;;) {
            const uint16_t flags = Lese16(glyf, o), teil = Lese16(glyf, o + 2);
            if (teil < glyphen && !gebraucht[teil]) offen.push_back(teil);
            // Steps over flags, glyph number and two arguments (words if bit 0x0001 is set, else
            // bytes), then over a scale of one, two or four values. Flags 0x0029 thus advance 4 +
            // 4 + 2 = 10 bytes, and 0x0020 says another part follows.
            o += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                o += 2;
            else if (flags & 0x0040)
                o += 4;
            else if (flags & 0x0080)
                o += 8;
            if (!(flags & 0x0020) || o >= static_cast<qsizetype>(bis)) break;
        }
    }

    std::string neuGlyf, neuLoca;
    neuLoca.reserve((glyphen + 1) * 4);
    neuGlyf.reserve(static_cast<size_t>(glyf.size() / 8));
    for (uint32_t g = 0; g < glyphen; ++g) {
        // Written for unused glyphs too, before the skip: equal neighbouring offsets mean an empty
        // outline. If glyph 0 takes 30 bytes, padded to 32, and glyph 1 is unused, the entries
        // begin 0, 32, 32. One more entry after the loop closes the last glyph.
        Schreibe32(neuLoca, static_cast<uint32_t>(neuGlyf.size()));
        uint32_t von = 0, bis = 0;
        if (!gebraucht[g] || !bereich(g, von, bis)) continue;
        neuGlyf.append(glyf.constData() + von, bis - von);
        while (neuGlyf.size() % 4) neuGlyf += '\0';
    }
    Schreibe32(neuLoca, static_cast<uint32_t>(neuGlyf.size()));
    std::string neuHead(head.constData(), static_cast<size_t>(head.size()));
    for (int i = 8; i < 12; ++i) neuHead[static_cast<size_t>(i)] = 0;  // checkSumAdjustment
    neuHead[50] = 0;
    neuHead[51] = 1;  // long offsets in loca

    // The tables in the order of their tags, as the directory wants them.
    std::vector<std::pair<std::string, std::string>> tabellen;
    // Absent hinting tables are left out altogether, so `n` counts just the tables written.
    auto nimm = [&](const char* tag, const QByteArray& daten) {
        if (!daten.isEmpty()) tabellen.emplace_back(tag, std::string(daten.constData(), static_cast<size_t>(daten.size())));
    };
    nimm("cvt ", t.cvt);
    nimm("fpgm", t.fpgm);
    tabellen.emplace_back("glyf", std::move(neuGlyf));
    tabellen.emplace_back("head", std::move(neuHead));
    nimm("hhea", hhea);
    nimm("hmtx", hmtx);
    tabellen.emplace_back("loca", std::move(neuLoca));
    nimm("maxp", maxp);
    nimm("prep", t.prep);

    const uint16_t n = static_cast<uint16_t>(tabellen.size());
    uint16_t potenz = 1, exponent = 0;
    // Finds the largest power of two not above `n` for the directory's search fields: 9 tables
    // give 8 and exponent 3, so 128, 3 and 16 are written.
    while (potenz * 2 <= n) {
        potenz = static_cast<uint16_t>(potenz * 2);
        ++exponent;
    }
    std::string datei;
    Schreibe32(datei, 0x00010000);
    Schreibe16(datei, n);
    Schreibe16(datei, static_cast<uint16_t>(potenz * 16));
    Schreibe16(datei, exponent);
    Schreibe16(datei, static_cast<uint16_t>(n * 16 - potenz * 16));
    // The first table follows the 12-byte header and 16 bytes per directory entry, at 156 for 9
    // tables. The directory keeps the true length while the offset moves on in steps of four: 50
    // bytes advance it by 52. The loop that appends the data must pad the same way, or the offsets
    // point to the wrong place.
    uint32_t versatz = 12 + 16u * n;
    for (const auto& [tag, daten] : tabellen) {
        datei += tag;
        Schreibe32(datei, Pruefsumme(daten));
        Schreibe32(datei, versatz);
        Schreibe32(datei, static_cast<uint32_t>(daten.size()));
        versatz += static_cast<uint32_t>((daten.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, daten] : tabellen) {
        datei += daten;
        while (datei.size() % 4) datei += '\0';
    }
    return datei;
}
