// The document export of the computation sheet. The templates (vorlagen/) carry the fixed parts
// and the places {{Name}} for the header fields and {{Blatt}} for the sheet; the sheet is written
// here as a table per stretch between page breaks, row by row into the packed part of a zip
// archive (ZipStrom.h) that goes into a new file beside its target as it fills.
#include "SteuerDokument.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "DokumentVorlagen.h"
#include "ZipStrom.h"
#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"
#include "dervint/StrmFmt.h"
#include "dervint/TDataList.h"

namespace {

using namespace std::string_view_literals;

// The length of the well-formed UTF-8 sequence at s[i] (1 to 4) whose character XML 1.0 allows,
// or 0 with `schritt` the bytes to pass over: the longest start of a sequence that could still
// have become valid (at least 1), so that each broken piece gives one replacement. Overlong
// forms, UTF-16 surrogates, code points above U+10FFFF and U+FFFE/U+FFFF are not characters
// of an XML document.
int GueltigeFolge(const std::string& s, std::size_t i, std::size_t& schritt) {
    const auto c = static_cast<unsigned char>(s[i]);
    schritt = 1;
    if (c < 0x80) return 1;
    int laenge = 0;
    unsigned char unten = 0x80, oben = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        laenge = 3;
        if (c == 0xE0) unten = 0xA0;  // below: overlong
        if (c == 0xED) oben = 0x9F;   // above: surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        laenge = 4;
        if (c == 0xF0) unten = 0x90;  // below: overlong
        if (c == 0xF4) oben = 0x8F;   // above: beyond U+10FFFF
    } else {
        return 0;  // a continuation byte, C0, C1 or F5 and above: never a start
    }
    std::size_t k = 1;
    for (; k < static_cast<std::size_t>(laenge) && i + k < s.size(); ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (b < unten || b > oben) : (b & 0xC0) != 0x80) break;
    }
    if (k < static_cast<std::size_t>(laenge)) {
        schritt = k;
        return 0;
    }
    // U+FFFE and U+FFFF: EF BF BE, EF BF BF.
    if (c == 0xEF && static_cast<unsigned char>(s[i + 1]) == 0xBF && static_cast<unsigned char>(s[i + 2]) >= 0xBE) {
        schritt = 3;
        return 0;
    }
    return laenge;
}

// Text as UTF-8 that an XML parser accepts: invalid byte sequences, characters XML does not
// allow and control characters other than tab become "?", the five special characters become
// entities.
// Appended to `out`; plain printable ASCII, what almost every cell of a sheet holds, as it is.
constexpr std::array<bool, 256> kSchlicht = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x7F; ++c) t[static_cast<std::size_t>(c)] = c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    return t;
}();
void XmlAn(std::string& out, std::string_view sv) {
    if (std::all_of(sv.begin(), sv.end(), [](char c) { return kSchlicht[static_cast<unsigned char>(c)]; })) {
        out.append(sv);
        return;
    }
    const std::string s(sv);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t schritt = 1;
        const int laenge = GueltigeFolge(s, i, schritt);
        if (laenge == 0) {
            out += '?';
            i += schritt;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (laenge > 1) {
            out.append(s, i, static_cast<std::size_t>(laenge));
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c == '\'') {
            out += "&apos;";
        } else if (c < 0x20 && c != '\t') {
            out += '?';
        } else {
            out += static_cast<char>(c);
        }
        i += static_cast<std::size_t>(laenge);
    }
}

std::string Xml(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    XmlAn(out, s);
    return out;
}

// One row of the table: texts per cell, which cells get a rule above, bold. The amounts are read
// in place from the sheet's line; the first cell, indented and with its phrases kept together,
// is made in m_Text.
struct Zeile {
    std::vector<std::string_view> m_Zellen;
    std::vector<bool> m_Strich;
    std::string m_Text;
    bool m_bFett = false;
    // Whether the format of the row before is a rule line: rows of one format follow each other.
    const TLineFFormatter* m_pFormat = nullptr;
    bool m_bLinie = false;
};

// A label keeps its phrases on one line: the blanks before a number or a slash and after a
// slash or a paragraph sign ("Erbanteil 1 / 2", "§ 14") become non-breaking spaces.
// The text between such blanks is copied in one piece (a sheet has a label per row).
void OhneUmbruchAn(std::string& out, std::string_view s) {
    std::size_t von = 0;
    for (std::size_t i = s.find(' ', 1); i != std::string_view::npos && i + 1 < s.size(); i = s.find(' ', i + 1)) {
        const char vor = s[i - 1], nach = s[i + 1];
        const bool paragraf = i >= 2 && s.substr(i - 2, 2) == "\xC2\xA7";
        if ((nach >= '0' && nach <= '9') || nach == '/' || vor == '/' || paragraf) {
            out.append(s, von, i - von).append("\xC2\xA0");
            von = i + 1;
        }
    }
    out.append(s, von);
}

// Width of the text column and of each further column, in hundredths of a millimetre, within
// the 175 mm of the page's text width.
constexpr int kBreite = 17500, kTextspalte = 7000;
int Betragsspalte(std::size_t spalten) { return (kBreite - kTextspalte) / static_cast<int>(spalten - 1); }

// The sheet written row by row as the lines are walked: a page break ends the table, the next
// row opens a new one (a stretch without rows gives no table). The two formats differ in their
// markup only.
class BlattSchreiber {
public:
    BlattSchreiber(steuerdok::ZipText& out, std::size_t spalten, const std::string& waehrung)
        : m_Out(out), m_nSpalten(spalten), m_Waehrung(waehrung) {}
    virtual ~BlattSchreiber() = default;

    void Umbruch() {
        if (m_bOffen) TabelleEnde();
        m_bOffen = false;
    }
    void Reihe(const Zeile& r) {
        if (!m_bOffen) TabelleAnfang(m_nNr++ > 0);
        m_bOffen = true;
        Zeilenmarkup(r);
    }
    virtual void Ende() { Umbruch(); }

protected:
    virtual void TabelleAnfang(bool nachUmbruch) = 0;
    virtual void TabelleEnde() = 0;
    virtual void Zeilenmarkup(const Zeile& r) = 0;

    steuerdok::ZipText& m_Out;
    std::size_t m_nSpalten;
    const std::string& m_Waehrung;
    int m_nNr = 0;

private:
    bool m_bOffen = false;
};

// Walks the line and its sub-lines (when `lang`) into the writer; `r` is the row filled for
// each line (its cells keep their room from row to row).
void Sammle(const TLineWithFormatter& z, int tiefe, bool lang, std::size_t spalten, BlattSchreiber& out, Zeile& r) {
    const TLineFFormatter* f = z.GetFormatter();
    if (IstSeitenumbruch(f)) {
        out.Umbruch();
    } else {
        r.m_Zellen.assign(spalten, std::string_view());
        r.m_Strich.assign(spalten, false);
        r.m_bFett = f && f->IsFett();
        if (f != r.m_pFormat) {
            r.m_pFormat = f;
            r.m_bLinie = dynamic_cast<const TLineWithLine*>(f) != nullptr;
        }
        if (r.m_bLinie) {
            r.m_Strich.assign(spalten, true);  // the whole row is the rule
        } else {
            // Column 1 is the text, the others are amounts: they keep their order and end at the
            // right edge, so that the results of all lines stand one under the other.
            const int n = std::max(z.GetColCount(), f ? f->GetColumns() : 0);
            if (n > 0) {
                r.m_Text.assign(static_cast<std::size_t>(2 * tiefe), ' ');
                OhneUmbruchAn(r.m_Text, z.ColText(0));
                r.m_Zellen[0] = r.m_Text;
            }
            for (int i = 1; i < n; ++i) {
                const std::size_t zelle = spalten - static_cast<std::size_t>(n - i);
                r.m_Zellen[zelle] = z.ColText(i);
                if (f) {
                    const auto& s = f->GetOberstrichCols();
                    r.m_Strich[zelle] = std::find(s.begin(), s.end(), i) != s.end();
                }
            }
        }
        out.Reihe(r);
    }
    if (!lang) return;
    for (int i = 0; i < z.GetSubCount(); ++i)
        if (const TLineWithFormatter* sub = z.GetSub(i)) Sammle(*sub, tiefe + 1, lang, spalten, out, r);
}

void Sammle(const TDataList& blatt, bool lang, std::size_t spalten, BlattSchreiber& out, const std::function<bool()>& weiter = {}) {
    Zeile r;
    for (int i = 0; i < blatt.GetCount() && (!weiter || weiter()); ++i)
        if (const TLineWithFormatter* z = blatt.Get(i)) Sammle(*z, 0, lang, spalten, out, r);
    out.Ende();
}

std::size_t Spaltenzahl(const TLineWithFormatter& z, bool lang) {
    std::size_t n = static_cast<std::size_t>(std::max(z.GetColCount(), z.GetFormatter() ? z.GetFormatter()->GetColumns() : 0));
    if (lang)
        for (int i = 0; i < z.GetSubCount(); ++i)
            if (const TLineWithFormatter* sub = z.GetSub(i)) n = std::max(n, Spaltenzahl(*sub, lang));
    return n;
}

// Leading blanks (the indent of sub-lines) must survive in OpenDocument: <text:s/>.
void OdtText(steuerdok::ZipText& out, std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    if (n) out << "<text:s text:c=\"" << std::to_string(n) << "\"/>";
    XmlAn(out.Puffer(), s.substr(n));
    out.Weiter();
}

// The column widths, automatic styles of the content.
std::string OdtSpaltenstile(std::size_t spalten) {
    const auto cm = [](int hundertstelMm) {
        return std::to_string(hundertstelMm / 1000) + "." + std::to_string(hundertstelMm % 1000 / 10 + 100).substr(1) + "cm";
    };
    return "<style:style style:name=\"SpText\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
           cm(kTextspalte) + "\"/></style:style><style:style style:name=\"SpBetrag\" style:family=\"table-column\">" +
           "<style:table-column-properties style:column-width=\"" + cm(Betragsspalte(spalten)) + "\"/></style:style>";
}

class OdtBlatt : public BlattSchreiber {
public:
    using BlattSchreiber::BlattSchreiber;

protected:
    void TabelleAnfang(bool nachUmbruch) override {
        if (nachUmbruch) m_Out << "<text:p text:style-name=\"Umbruch\"/>\n";
        m_Out
            << "<table:table table:name=\"Berechnung" << std::to_string(m_nNr) << "\" table:style-name=\"Blatt\">"
            << "<table:table-column table:style-name=\"SpText\" table:default-cell-style-name=\"Zelle\"/>"
            << "<table:table-column table:style-name=\"SpBetrag\" table:default-cell-style-name=\"Zelle\" table:number-columns-repeated=\""
            << std::to_string(m_nSpalten - 1) << "\"/>\n";
        // The currency heads the amount columns, again on every page the table runs onto.
        m_Out << "<table:table-header-rows><table:table-row>";
        for (std::size_t i = 0; i < m_nSpalten; ++i) {
            m_Out << "<table:table-cell><text:p text:style-name=\"";
            if (i == 0)
                m_Out << "Links\"/>";
            else
                m_Out << "RechtsFett\">" << Xml(m_Waehrung) << "</text:p>";
            m_Out << "</table:table-cell>";
        }
        m_Out << "</table:table-row></table:table-header-rows>\n";
    }
    void TabelleEnde() override { m_Out << "</table:table>\n"; }
    // A sheet of half a million rows is mostly empty amount cells: neighbours alike and empty
    // are written once with their count and without a paragraph (a reader gives an empty cell
    // one of the default style); a cell names its style only when it is not its column's
    // ("Zelle"), a label only when it is bold (the default paragraph is aligned left as "Links"
    // is); the cells are text without a value type (a word processor's table cell is text
    // anyway).
    void Zeilenmarkup(const Zeile& r) override {
        std::string& out = m_Out.Puffer();
        out += "<table:table-row>"sv;
        for (std::size_t i = 0; i < m_nSpalten;) {
            std::size_t n = 1;
            if (i > 0 && r.m_Zellen[i].empty())
                while (i + n < m_nSpalten && r.m_Zellen[i + n].empty() && r.m_Strich[i + n] == r.m_Strich[i]) ++n;
            out += r.m_Strich[i] ? "<table:table-cell table:style-name=\"ZelleStrich\""sv : "<table:table-cell"sv;
            if (n > 1) out.append(" table:number-columns-repeated=\"").append(std::to_string(n)) += '"';
            if (r.m_Zellen[i].empty()) {
                out += "/>"sv;
            } else {
                if (i > 0 || r.m_bFett)
                    out.append("><text:p text:style-name=\""sv)
                        .append(i == 0 ? "Links"sv : "Rechts"sv)
                        .append(r.m_bFett ? "Fett\">"sv : "\">"sv);
                else
                    out += "><text:p>"sv;
                OdtText(m_Out, r.m_Zellen[i]);
                out += "</text:p></table:table-cell>"sv;
            }
            i += n;
        }
        out += "</table:table-row>\n"sv;
        m_Out.Weiter();
    }
};

// Word drops blanks at either end of a text and runs of them unless told to keep them (the
// indent of sub-lines); an amount needs no such word.
void DocxText(steuerdok::ZipText& out, std::string_view s, bool fett) {
    const bool leer = !s.empty() && (s.front() == ' ' || s.back() == ' ' || s.find("  ") != std::string_view::npos ||
                                     s.find_first_of("\t\n\r") != std::string_view::npos);
    std::string& p = out.Puffer();
    p += fett ? "<w:r><w:rPr><w:b/></w:rPr>"sv : "<w:r>"sv;
    p += leer ? "<w:t xml:space=\"preserve\">"sv : "<w:t>"sv;
    XmlAn(p, s);
    p += "</w:t></w:r>"sv;
    out.Weiter();
}

class DocxBlatt : public BlattSchreiber {
public:
    DocxBlatt(steuerdok::ZipText& out, std::size_t spalten, const std::string& waehrung)
        : BlattSchreiber(out, spalten, waehrung),
          // Word measures in twentieths of a point: 1 mm = 56.7 twips.
          m_Text(std::to_string(kTextspalte * 567 / 1000)),
          m_Betrag(std::to_string(Betragsspalte(spalten) * 567 / 1000)) {}

    void Ende() override {
        BlattSchreiber::Ende();
        // The body may not end in a table; the paragraph that closes it is kept too small to
        // spill onto a page of its own.
        m_Out << "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/><w:rPr><w:sz "
                 "w:val=\"2\"/></w:rPr></w:pPr></w:p>\n";
    }

protected:
    void TabelleAnfang(bool umbruch) override {
        const int text = kTextspalte * 567 / 1000, betrag = Betragsspalte(m_nSpalten) * 567 / 1000;
        // A page break is a paragraph of its own between the tables, too small to take a line:
        // a break asked for inside a table's first cell is not taken by every word processor,
        // and two tables without a paragraph between them become one.
        if (umbruch)
            m_Out << "<w:p><w:pPr><w:pageBreakBefore/><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" "
                     "w:lineRule=\"exact\"/><w:rPr><w:sz w:val=\"2\"/></w:rPr></w:pPr></w:p>\n";
        m_Out << "<w:tbl><w:tblPr><w:tblW w:w=\"" << std::to_string(text + betrag * static_cast<int>(m_nSpalten - 1))
              << "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"" << m_Text << "\"/>";
        for (std::size_t i = 1; i < m_nSpalten; ++i) m_Out << "<w:gridCol w:w=\"" << m_Betrag << "\"/>";
        m_Out << "</w:tblGrid>\n";
        // The currency heads the amount columns, again on every page the table runs onto.
        m_Out << "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
        for (std::size_t i = 0; i < m_nSpalten; ++i) {
            m_Out << "<w:tc><w:tcPr><w:tcW w:w=\"" << (i == 0 ? m_Text : m_Betrag) << "\" w:type=\"dxa\"/></w:tcPr><w:p><w:pPr>";
            if (i == 0) {
                m_Out << "</w:pPr></w:p></w:tc>";
            } else {
                m_Out << "<w:jc w:val=\"right\"/></w:pPr>";
                DocxText(m_Out, m_Waehrung, true);
                m_Out << "</w:p></w:tc>";
            }
        }
        m_Out << "</w:tr>\n";
    }
    void TabelleEnde() override { m_Out << "</w:tbl>\n"; }
    // An empty cell holds an empty paragraph only (most amount cells of a large sheet are empty),
    // and a cell names no width: the table's grid gives it (fixed layout); only a rule above
    // gives a cell properties of its own.
    void Zeilenmarkup(const Zeile& r) override {
        std::string& out = m_Out.Puffer();
        out += "<w:tr>"sv;
        for (std::size_t i = 0; i < m_nSpalten; ++i) {
            out += r.m_Strich[i] ? "<w:tc><w:tcPr><w:tcBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
                                   "w:color=\"000000\"/></w:tcBorders></w:tcPr>"
                                 : "<w:tc>";
            if (r.m_Zellen[i].empty()) {
                out += "<w:p/></w:tc>"sv;
                continue;
            }
            out += i > 0 ? "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>"sv : "<w:p>"sv;
            DocxText(m_Out, r.m_Zellen[i], r.m_bFett);
            out += "</w:p></w:tc>"sv;
        }
        out += "</w:tr>\n"sv;
        m_Out.Weiter();
    }

private:
    std::string m_Text, m_Betrag;
};

// The header's paragraphs: the address block and the lines naming the case; a field not known
// gives no paragraph.
std::string KopfAbsaetze(const std::vector<std::string>& zeilen, bool odt) {
    std::string x;
    for (const std::string& z : zeilen)
        if (!z.empty())
            x += odt ? "<text:p text:style-name=\"Links\">" + Xml(z) + "</text:p>"
                     : "<w:p><w:r><w:t xml:space=\"preserve\">" + Xml(z) + "</w:t></w:r></w:p>";
    if (x.empty()) x = odt ? "<text:p text:style-name=\"Links\"/>" : "<w:p/>";
    return x;
}

// Writes the template text with its places {{Name}} filled; the place {{Blatt}} is written by
// `blatt` as it walks the sheet. An unknown place is left empty.
template <class Blatt>
void Fuelle(std::string_view vorlage, const std::map<std::string, std::string>& werte, steuerdok::ZipText& out, Blatt blatt) {
    std::size_t pos = 0;
    while (true) {
        const std::size_t a = vorlage.find("{{", pos);
        if (a == std::string_view::npos) break;
        const std::size_t e = vorlage.find("}}", a + 2);
        if (e == std::string_view::npos) break;
        out << vorlage.substr(pos, a - pos);
        const std::string name(vorlage.substr(a + 2, e - a - 2));
        if (name == "Blatt") {
            blatt();
        } else if (const auto it = werte.find(name); it != werte.end()) {
            out << it->second;
        }
        pos = e + 2;
    }
    out << vorlage.substr(pos);
}

bool Fehler(std::string* fehler, const std::string& text) {
    if (fehler) *fehler = text;
    return false;
}

std::string Kleinbuchstaben(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string SteuerFormatiereSteuerNr(const std::string& nummer, const std::string& bild) {
    std::string ziffern;
    for (char c : nummer)
        if (c >= '0' && c <= '9') ziffern += c;
    if (bild.empty() || static_cast<std::size_t>(std::count(bild.begin(), bild.end(), '9')) != ziffern.size() ||
        ziffern.size() != nummer.size())
        return nummer;
    std::string out;
    std::size_t k = 0;
    for (char c : bild) out += c == '9' ? ziffern[k++] : c;
    return out;
}

std::vector<std::string> SteuerKopfAngaben(const SteuerDokumentKopf& k, bool dokument) {
    std::vector<std::string> out;
    const auto zeile = [&out](const std::string& label, const std::string& wert) {
        if (!wert.empty()) out.push_back(label + ": " + wert);
    };
    const auto paar = [](const std::string& a, const std::string& b, const char* zwischen) {
        return a + (!a.empty() && !b.empty() ? zwischen : "") + b;
    };
    if (!dokument && !k.m_NamenLabel.empty()) zeile(k.m_NamenLabel, paar(k.m_Name1, k.m_Name2, ", "));
    if (!k.m_StichtagLabel.empty()) zeile(k.m_StichtagLabel, k.m_Stichtag);
    if (dokument) zeile("Mandant", paar(k.m_Mandantennummer, k.m_Mandantenname, " "));
    zeile("Erklärungsalternative", k.m_Alternative);
    zeile("Kanzlei", k.m_Kanzlei);
    zeile("Finanzamt", k.m_Finanzamt);
    zeile("Steuernummer", k.m_Steuernummer);
    if (dokument) zeile("Datum", k.m_Datum);
    return out;
}

int SteuerSchreibeDokument(const TDataList& blatt, bool lang, const SteuerDokumentKopf& kopf, const std::string& datei, std::string* fehler,
                           benvar::Ausgabenlauf* lauf) {
    namespace fs = std::filesystem;
    const fs::path pfad(datei);
    const std::string endung = Kleinbuchstaben(pfad.extension().string());
    if (endung != ".odt" && endung != ".docx") {
        Fehler(fehler, "Das Dokument " + datei + " braucht die Endung .odt oder .docx.");
        return -1;
    }
    std::error_code ec;
    const fs::path ordner = pfad.parent_path();
    if (pfad.filename().empty() || (!ordner.empty() && !fs::is_directory(ordner, ec))) {
        Fehler(fehler, "Den Ordner " + ordner.string() + " für das Dokument gibt es nicht.");
        return -1;
    }
    if (fs::is_directory(pfad, ec)) {
        Fehler(fehler, datei + " ist ein Ordner.");
        return -1;
    }

    std::size_t spalten = 6;
    for (int i = 0; i < blatt.GetCount(); ++i)
        if (const TLineWithFormatter* z = blatt.Get(i)) spalten = std::max(spalten, Spaltenzahl(*z, lang));

    const bool odt = endung == ".odt";
    const std::map<std::string, std::string> werte = {
        {"Name1", Xml(kopf.m_Name1)},
        {"Name2", Xml(kopf.m_Name2)},
        {"Strasse", Xml(kopf.m_Strasse)},
        {"PLZOrt", Xml(kopf.m_PLZOrt)},
        {"Stichtag", Xml(kopf.m_Stichtag)},
        {"Finanzamt", Xml(kopf.m_Finanzamt)},
        {"Steuernummer", Xml(kopf.m_Steuernummer)},
        {"Mandantennummer", Xml(kopf.m_Mandantennummer)},
        {"Datum", Xml(kopf.m_Datum)},
        {"Titel", Xml(kopf.m_Titel)},
        {"Anschrift", KopfAbsaetze({kopf.m_Name1, kopf.m_Name2, kopf.m_Strasse, kopf.m_PLZOrt}, odt)},
        {"Angaben", KopfAbsaetze(SteuerKopfAngaben(kopf, true), odt)},
        {"Spaltenstile", odt ? OdtSpaltenstile(spalten) : std::string()},
    };
    const std::string praefix = odt ? "odt/" : "docx/";
    // The OpenDocument type comes first and unpacked, as its readers expect.
    std::vector<const steuerdok::VorlagenDatei*> teile;
    for (const steuerdok::VorlagenDatei& v : steuerdok::Vorlagen()) {
        const std::string p = v.m_Pfad;
        if (p.rfind(praefix, 0) != 0) continue;
        if (p == praefix + "mimetype")
            teile.insert(teile.begin(), &v);
        else
            teile.push_back(&v);
    }
    if (teile.empty()) {
        Fehler(fehler, "Die Dokumentvorlage fehlt im Programm.");
        return -1;
    }

    // Written as a new file beside its name, part by part as the sheet is walked (a sheet of
    // half a million rows is hundreds of megabytes of markup), and moved into place when whole,
    // so a failed export leaves nothing behind.
    benvar::NeueDatei neu(lauf);
    benvar::Status st = neu.Anlegen(datei);
    if (st.ok()) {
        steuerdok::ZipStrom zip(neu);
        for (const steuerdok::VorlagenDatei* v : teile) {
            const std::string name = std::string(v->m_Pfad).substr(praefix.size());
            if (name != "content.xml" && name != "word/document.xml") {
                zip.Teil(name, v->Text(), name != "mimetype");
                continue;
            }
            zip.Beginne(name);
            {
                steuerdok::ZipText text(zip);
                std::unique_ptr<BlattSchreiber> schreiber;
                if (odt)
                    schreiber = std::make_unique<OdtBlatt>(text, spalten, kopf.m_Waehrung);
                else
                    schreiber = std::make_unique<DocxBlatt>(text, spalten, kopf.m_Waehrung);
                Fuelle(v->Text(), werte, text, [&] { Sammle(blatt, lang, spalten, *schreiber, [&] { return zip.Gut(); }); });
            }
            zip.Beende();
        }
        st = zip.Abschliessen();
    }
    if (st.ok()) st = neu.Abschliessen();
    if (!st.ok()) {
        Fehler(fehler, "Das Dokument " + datei + " kann nicht geschrieben werden: " + st.message);
        return -1;
    }
    return 0;
}

SteuerBlattXml SteuerBlattAlsXml(const TDataList& blatt, bool lang, const std::string& waehrung, bool odt) {
    std::size_t spalten = 6;
    for (int i = 0; i < blatt.GetCount(); ++i)
        if (const TLineWithFormatter* z = blatt.Get(i)) spalten = std::max(spalten, Spaltenzahl(*z, lang));
    SteuerBlattXml x;
    // The tables through the same writer as the exported sheet, into a string: explanations
    // hold a sheet of some pages, not a declaration's hundreds of megabytes.
    const auto tabellen = [&](auto* blattTyp) {
        using Blatt = std::remove_pointer_t<decltype(blattTyp)>;
        std::string xml;
        {
            steuerdok::ZipText text(xml);
            Blatt schreiber(text, spalten, waehrung);
            Sammle(blatt, lang, spalten, schreiber);
        }
        return xml;
    };
    if (!odt) {
        x.m_Tabellen = tabellen(static_cast<DocxBlatt*>(nullptr));
        return x;
    }
    // The styles the tables name, as the sheet's own template holds them.
    x.m_Stile =
        "<style:style style:name=\"Links\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"start\"/></style:style>"
        "<style:style style:name=\"Rechts\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"end\"/></style:style>"
        "<style:style style:name=\"LinksFett\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"start\"/>"
        "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
        "<style:style style:name=\"RechtsFett\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"end\"/>"
        "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
        "<style:style style:name=\"Umbruch\" style:family=\"paragraph\"><style:paragraph-properties "
        "fo:break-before=\"page\"/></style:style>"
        "<style:style style:name=\"Blatt\" style:family=\"table\"><style:table-properties style:width=\"17.5cm\" table:align=\"left\"/>"
        "</style:style>"
        "<style:style style:name=\"Zelle\" style:family=\"table-cell\"><style:table-cell-properties fo:padding=\"0.03cm\" "
        "fo:border=\"none\"/></style:style>"
        "<style:style style:name=\"ZelleStrich\" style:family=\"table-cell\"><style:table-cell-properties fo:padding=\"0.03cm\" "
        "fo:border=\"none\" fo:border-top=\"0.5pt solid #000000\"/></style:style>" +
        OdtSpaltenstile(spalten);
    x.m_Tabellen = tabellen(static_cast<OdtBlatt*>(nullptr));
    return x;
}

std::string SteuerXmlText(const std::string& text) { return Xml(text); }

int SteuerSchreibeContainer(const std::vector<std::pair<std::string, std::string>>& teile, bool ersterUngepackt, const std::string& datei,
                            std::string* fehler) {
    // A new file beside its name, moved into place when whole; the first part stored unpacked
    // where the format asks it (the OpenDocument "mimetype").
    benvar::NeueDatei neu(nullptr);
    benvar::Status st = neu.Anlegen(datei);
    if (st.ok()) {
        steuerdok::ZipStrom zip(neu);
        for (std::size_t i = 0; i < teile.size(); ++i) zip.Teil(teile[i].first, teile[i].second, !(i == 0 && ersterUngepackt));
        st = zip.Abschliessen();
    }
    if (st.ok()) st = neu.Abschliessen();
    if (!st.ok()) {
        Fehler(fehler, "Das Dokument " + datei + " kann nicht geschrieben werden: " + st.message);
        return -1;
    }
    return 0;
}
