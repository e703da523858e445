// The document export of the computation sheet. The templates (vorlagen/) carry the fixed parts
// and the places {{Name}} for the header fields and {{Blatt}} for the sheet; the sheet is made
// here as a table per stretch between page breaks. The zip container is made in memory with libzip
// and written as a new file beside its target.
#include "SteuerDokument.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "DokumentVorlagen.h"
#include "benvar/NeueDatei.h"
#include "benvar/Systemfehler.h"
#include "dervint/StrmFmt.h"
#include "dervint/TDataList.h"

namespace {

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
std::string Xml(const std::string& s) {
    std::string out;
    out.reserve(s.size());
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
    return out;
}

// One row of the table: texts per cell, which cells get a rule above, bold.
struct Zeile {
    std::vector<std::string> m_Zellen;
    std::vector<bool> m_Strich;
    bool m_bFett = false;
};
// The sheet as stretches of rows; a page break starts a new stretch.
using Abschnitte = std::vector<std::vector<Zeile>>;

// A label keeps its phrases on one line: the blanks before a number or a slash and after a
// slash or a paragraph sign ("Erbanteil 1 / 2", "§ 14") become non-breaking spaces.
std::string OhneUmbruch(const std::string& s) {
    static const std::string nbsp = "\xC2\xA0";
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != ' ' || i == 0 || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char vor = s[i - 1], nach = s[i + 1];
        const bool paragraf = i >= 2 && s.compare(i - 2, 2, "\xC2\xA7") == 0;
        out += (nach >= '0' && nach <= '9') || nach == '/' || vor == '/' || paragraf ? nbsp : std::string(1, ' ');
    }
    return out;
}

void Sammle(const TLineWithFormatter& z, int tiefe, bool lang, std::size_t spalten, Abschnitte& out) {
    const TLineFFormatter* f = z.GetFormatter();
    if (IstSeitenumbruch(f)) {
        out.emplace_back();
    } else {
        Zeile r;
        r.m_Zellen.assign(spalten, std::string());
        r.m_Strich.assign(spalten, false);
        r.m_bFett = f && f->IsFett();
        if (f && dynamic_cast<const TLineWithLine*>(f)) {
            r.m_Strich.assign(spalten, true);  // the whole row is the rule
        } else {
            // Column 1 is the text, the others are amounts: they keep their order and end at the
            // right edge, so that the results of all lines stand one under the other.
            const int n = std::max(z.GetColCount(), f ? f->GetColumns() : 0);
            if (n > 0) r.m_Zellen[0] = std::string(static_cast<std::size_t>(2 * tiefe), ' ') + OhneUmbruch(z.GetCol(0));
            for (int i = 1; i < n; ++i) {
                const std::size_t zelle = spalten - static_cast<std::size_t>(n - i);
                r.m_Zellen[zelle] = z.GetCol(i);
                if (f) {
                    const auto& s = f->GetOberstrichCols();
                    r.m_Strich[zelle] = std::find(s.begin(), s.end(), i) != s.end();
                }
            }
        }
        out.back().push_back(std::move(r));
    }
    if (!lang) return;
    for (int i = 0; i < z.GetSubCount(); ++i)
        if (const TLineWithFormatter* sub = z.GetSub(i)) Sammle(*sub, tiefe + 1, lang, spalten, out);
}

std::size_t Spaltenzahl(const TLineWithFormatter& z, bool lang) {
    std::size_t n = static_cast<std::size_t>(std::max(z.GetColCount(), z.GetFormatter() ? z.GetFormatter()->GetColumns() : 0));
    if (lang)
        for (int i = 0; i < z.GetSubCount(); ++i)
            if (const TLineWithFormatter* sub = z.GetSub(i)) n = std::max(n, Spaltenzahl(*sub, lang));
    return n;
}

// Width of the text column and of each further column, in hundredths of a millimetre, within
// the 175 mm of the page's text width.
constexpr int kBreite = 17500, kTextspalte = 7000;
int Betragsspalte(std::size_t spalten) { return (kBreite - kTextspalte) / static_cast<int>(spalten - 1); }

// Leading blanks (the indent of sub-lines) must survive in OpenDocument: <text:s/>.
std::string OdtText(const std::string& s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    std::string out = n ? "<text:s text:c=\"" + std::to_string(n) + "\"/>" : std::string();
    return out + Xml(s.substr(n));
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

std::string OdtBlatt(const Abschnitte& a, std::size_t spalten, const std::string& waehrung) {
    std::string x;
    int nr = 0;
    for (const auto& rows : a) {
        if (rows.empty()) continue;
        if (nr++ > 0) x += "<text:p text:style-name=\"Umbruch\"/>\n";
        x += "<table:table table:name=\"Berechnung" + std::to_string(nr) + "\" table:style-name=\"Blatt\">";
        x += "<table:table-column table:style-name=\"SpText\"/>";
        x += "<table:table-column table:style-name=\"SpBetrag\" table:number-columns-repeated=\"" + std::to_string(spalten - 1) + "\"/>\n";
        // The currency heads the amount columns, again on every page the table runs onto.
        x += "<table:table-header-rows><table:table-row>";
        for (std::size_t i = 0; i < spalten; ++i)
            x += std::string("<table:table-cell table:style-name=\"Zelle\" office:value-type=\"string\"><text:p text:style-name=\"") +
                 (i == 0 ? "Links\"/>" : "RechtsFett\">" + Xml(waehrung) + "</text:p>") + "</table:table-cell>";
        x += "</table:table-row></table:table-header-rows>\n";
        for (const Zeile& r : rows) {
            x += "<table:table-row>";
            for (std::size_t i = 0; i < spalten; ++i) {
                const std::string stil = std::string(i == 0 ? "Links" : "Rechts") + (r.m_bFett ? "Fett" : "");
                x += std::string("<table:table-cell table:style-name=\"") + (r.m_Strich[i] ? "ZelleStrich" : "Zelle") +
                     "\" office:value-type=\"string\"><text:p text:style-name=\"" + stil + "\">" + OdtText(r.m_Zellen[i]) +
                     "</text:p></table:table-cell>";
            }
            x += "</table:table-row>\n";
        }
        x += "</table:table>\n";
    }
    return x;
}

std::string DocxText(const std::string& s, bool fett) {
    return std::string("<w:r>") + (fett ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" + Xml(s) + "</w:t></w:r>";
}

std::string DocxBlatt(const Abschnitte& a, std::size_t spalten, const std::string& waehrung) {
    // Word measures in twentieths of a point: 1 mm = 56.7 twips.
    const int text = kTextspalte * 567 / 1000, betrag = Betragsspalte(spalten) * 567 / 1000;
    std::string x;
    int nr = 0;
    for (const auto& rows : a) {
        if (rows.empty()) continue;
        // A page break is the first thing of the table after it, so that no paragraph of its
        // own is left over on a page.
        const bool umbruch = nr++ > 0;
        x += "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(text + betrag * static_cast<int>(spalten - 1)) +
             "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"" + std::to_string(text) + "\"/>";
        for (std::size_t i = 1; i < spalten; ++i) x += "<w:gridCol w:w=\"" + std::to_string(betrag) + "\"/>";
        x += "</w:tblGrid>\n";
        // The currency heads the amount columns, again on every page the table runs onto.
        x += "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
        for (std::size_t i = 0; i < spalten; ++i) {
            x += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(i == 0 ? text : betrag) + "\" w:type=\"dxa\"/></w:tcPr><w:p><w:pPr>";
            if (umbruch && i == 0) x += "<w:pageBreakBefore/>";
            x += i == 0 ? "</w:pPr></w:p></w:tc>" : "<w:jc w:val=\"right\"/></w:pPr>" + DocxText(waehrung, true) + "</w:p></w:tc>";
        }
        x += "</w:tr>\n";
        for (const Zeile& r : rows) {
            x += "<w:tr>";
            for (std::size_t i = 0; i < spalten; ++i) {
                x += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(i == 0 ? text : betrag) + "\" w:type=\"dxa\"/>";
                if (r.m_Strich[i]) x += "<w:tcBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/></w:tcBorders>";
                x += "</w:tcPr><w:p>";
                if (i > 0) x += "<w:pPr><w:jc w:val=\"right\"/></w:pPr>";
                x += DocxText(r.m_Zellen[i], r.m_bFett) + "</w:p></w:tc>";
            }
            x += "</w:tr>\n";
        }
        x += "</w:tbl>\n";
    }
    // The body may not end in a table; the paragraph that closes it is kept too small to spill
    // onto a page of its own.
    x += "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/><w:rPr><w:sz "
         "w:val=\"2\"/></w:rPr></w:pPr></w:p>\n";
    return x;
}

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

// Fills the places {{Name}} of a template text; an unknown place is left empty.
std::string Fuelle(std::string_view vorlage, const std::map<std::string, std::string>& werte) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t a = vorlage.find("{{", pos);
        if (a == std::string_view::npos) break;
        const std::size_t e = vorlage.find("}}", a + 2);
        if (e == std::string_view::npos) break;
        out.append(vorlage.substr(pos, a - pos));
        const auto it = werte.find(std::string(vorlage.substr(a + 2, e - a - 2)));
        if (it != werte.end()) out += it->second;
        pos = e + 2;
    }
    out.append(vorlage.substr(pos));
    return out;
}

bool Fehler(std::string* fehler, const std::string& text) {
    if (fehler) *fehler = text;
    return false;
}

// The cause of a failed zip call in the user's words: the system's error where it had one.
std::string ZipUrsache(zip_error_t* e) {
    if (e && zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0) return benvar::Systemfehler(zip_error_code_system(e));
    return "Fehler beim Zusammenstellen der Datei";
}

// The parts as a zip archive in memory; the first part is stored uncompressed (the OpenDocument
// "mimetype" must be). False with the reason in `fehler`.
bool BaueZip(const std::vector<std::pair<std::string, std::string>>& teile, bool ersterUngepackt, std::string& zip, std::string* fehler) {
    zip_error_t fz;
    zip_error_init(&fz);
    zip_source_t* speicher = zip_source_buffer_create(nullptr, 0, 0, &fz);
    zip_t* z = speicher ? zip_open_from_source(speicher, ZIP_TRUNCATE, &fz) : nullptr;
    zip_error_fini(&fz);
    if (!z) {
        if (speicher) zip_source_free(speicher);
        return Fehler(fehler, "Das Dokument kann nicht angelegt werden.");
    }
    zip_source_keep(speicher);  // read after the archive is closed
    bool ok = true;
    for (std::size_t i = 0; ok && i < teile.size(); ++i) {
        zip_source_t* q = zip_source_buffer(z, teile[i].second.data(), teile[i].second.size(), 0);
        const zip_int64_t idx = q ? zip_file_add(z, teile[i].first.c_str(), q, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (q) zip_source_free(q);
            ok = false;
        } else if (i == 0 && ersterUngepackt) {
            ok = zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0) == 0;
        }
    }
    if (!ok) {
        zip_discard(z);
        zip_source_free(speicher);
        return Fehler(fehler, "Die Dokumentteile können nicht zusammengestellt werden.");
    }
    if (zip_close(z) != 0) {
        const std::string grund = ZipUrsache(zip_get_error(z));
        zip_discard(z);
        zip_source_free(speicher);
        return Fehler(fehler, "Das Dokument kann nicht zusammengestellt werden (" + grund + ").");
    }
    zip_stat_t st;
    zip_stat_init(&st);
    ok = zip_source_stat(speicher, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(speicher) == 0;
    if (ok) {
        zip.resize(static_cast<std::size_t>(st.size));
        ok = zip_source_read(speicher, zip.data(), st.size) == static_cast<zip_int64_t>(st.size);
        zip_source_close(speicher);
    }
    zip_source_free(speicher);
    return ok || Fehler(fehler, "Das Dokument kann nicht zusammengestellt werden.");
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
    zeile(k.m_StichtagLabel, k.m_Todestag);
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
    Abschnitte abschnitte(1);
    for (int i = 0; i < blatt.GetCount(); ++i)
        if (const TLineWithFormatter* z = blatt.Get(i)) Sammle(*z, 0, lang, spalten, abschnitte);

    const bool odt = endung == ".odt";
    std::map<std::string, std::string> werte = {
        {"Name1", Xml(kopf.m_Name1)},
        {"Name2", Xml(kopf.m_Name2)},
        {"Strasse", Xml(kopf.m_Strasse)},
        {"PLZOrt", Xml(kopf.m_PLZOrt)},
        {"Todestag", Xml(kopf.m_Todestag)},
        {"Finanzamt", Xml(kopf.m_Finanzamt)},
        {"Steuernummer", Xml(kopf.m_Steuernummer)},
        {"Mandantennummer", Xml(kopf.m_Mandantennummer)},
        {"Datum", Xml(kopf.m_Datum)},
        {"Titel", Xml(kopf.m_Titel)},
        {"Anschrift", KopfAbsaetze({kopf.m_Name1, kopf.m_Name2, kopf.m_Strasse, kopf.m_PLZOrt}, odt)},
        {"Angaben", KopfAbsaetze(SteuerKopfAngaben(kopf, true), odt)},
        {"Blatt", odt ? OdtBlatt(abschnitte, spalten, kopf.m_Waehrung) : DocxBlatt(abschnitte, spalten, kopf.m_Waehrung)},
        {"Spaltenstile", odt ? OdtSpaltenstile(spalten) : std::string()},
    };
    const std::string praefix = odt ? "odt/" : "docx/";
    std::vector<std::pair<std::string, std::string>> teile;
    for (const steuerdok::VorlagenDatei& v : steuerdok::Vorlagen()) {
        const std::string p = v.m_Pfad;
        if (p.rfind(praefix, 0) != 0) continue;
        const std::string name = p.substr(praefix.size());
        std::string text = name == "content.xml" || name == "word/document.xml" ? Fuelle(v.Text(), werte) : std::string(v.Text());
        if (name == "mimetype")
            teile.insert(teile.begin(), {name, std::move(text)});
        else
            teile.emplace_back(name, std::move(text));
    }
    if (teile.empty()) {
        Fehler(fehler, "Die Dokumentvorlage fehlt im Programm.");
        return -1;
    }

    // Written as a new file beside its name and moved into place, so a failed export leaves
    // nothing behind.
    std::string zip, grund;
    if (!BaueZip(teile, odt, zip, &grund)) {
        Fehler(fehler, "Das Dokument " + datei + " kann nicht geschrieben werden: " + grund);
        return -1;
    }
    if (const benvar::Status st = benvar::SchreibeDatei(datei, zip, lauf); !st.ok()) {
        Fehler(fehler, "Das Dokument " + datei + " kann nicht geschrieben werden: " + st.message);
        return -1;
    }
    return 0;
}

SteuerBlattXml SteuerBlattAlsXml(const TDataList& blatt, bool lang, const std::string& waehrung, bool odt) {
    std::size_t spalten = 6;
    for (int i = 0; i < blatt.GetCount(); ++i)
        if (const TLineWithFormatter* z = blatt.Get(i)) spalten = std::max(spalten, Spaltenzahl(*z, lang));
    Abschnitte abschnitte(1);
    for (int i = 0; i < blatt.GetCount(); ++i)
        if (const TLineWithFormatter* z = blatt.Get(i)) Sammle(*z, 0, lang, spalten, abschnitte);
    SteuerBlattXml x;
    if (!odt) {
        x.m_Tabellen = DocxBlatt(abschnitte, spalten, waehrung);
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
    x.m_Tabellen = OdtBlatt(abschnitte, spalten, waehrung);
    return x;
}

std::string SteuerXmlText(const std::string& text) { return Xml(text); }

int SteuerSchreibeContainer(const std::vector<std::pair<std::string, std::string>>& teile, bool ersterUngepackt, const std::string& datei,
                            std::string* fehler) {
    std::string zip, grund;
    if (!BaueZip(teile, ersterUngepackt, zip, &grund)) {
        Fehler(fehler, "Das Dokument " + datei + " kann nicht geschrieben werden: " + grund);
        return -1;
    }
    if (const benvar::Status st = benvar::SchreibeDatei(datei, zip); !st.ok()) {
        Fehler(fehler, "Das Dokument " + datei + " kann nicht geschrieben werden: " + st.message);
        return -1;
    }
    return 0;
}
