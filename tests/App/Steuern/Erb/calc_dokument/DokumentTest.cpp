// The document export of the computation sheet: the .odt and .docx files are zip containers with
// the expected parts; the content holds the header fields and the sheet's lines in order, special
// characters and umlauts escaped; unknown header fields stay blank; a bad target leaves nothing.
#include <gtest/gtest.h>
#include <zip.h>

#include <QXmlStreamReader>
#include <filesystem>

#include "CalcTestSupport.h"
#include "Faelle.h"
#include "QuemDokument.h"
#include "Tabellentest.h"
#include "dervint/TDataList.h"
#include "dolmar/Mandant.h"
#include "kavrel/CTSteuLineFFormatter.h"

namespace {

namespace fs = std::filesystem;

// The parts of a zip file by name, in their stored order; empty when the file is no zip.
std::vector<std::pair<std::string, std::string>> Teile(const std::string& datei) {
    std::vector<std::pair<std::string, std::string>> out;
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string daten(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (f) {
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
        }
        out.emplace_back(st.name, daten);
    }
    zip_close(z);
    return out;
}

std::string Teil(const std::vector<std::pair<std::string, std::string>>& teile, const std::string& name) {
    for (const auto& [n, d] : teile)
        if (n == name) return d;
    return "<fehlt " + name + ">";
}

// The paragraphs' texts of a well-formed XML part (text:p / w:p), blanks of <text:s/> included;
// a parse error fails the test.
std::vector<std::string> Absaetze(const std::string& xml) {
    std::vector<std::string> out;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    std::string absatz;
    int tiefe = 0;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.qualifiedName().toString();
        if (r.isStartElement() && (name == "text:p" || name == "w:p")) {
            ++tiefe;
            absatz.clear();
        } else if (r.isEndElement() && (name == "text:p" || name == "w:p")) {
            if (--tiefe == 0) out.push_back(absatz);
        } else if (r.isStartElement() && name == "text:s") {
            absatz += std::string(r.attributes().value("text:c").toInt(), ' ');
        } else if (r.isCharacters() && tiefe > 0) {
            absatz += r.text().toString().toStdString();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " in Zeile " << r.lineNumber();
    return out;
}

struct Format {
    const char* m_Name;
    const char* m_Endung;
    const char* m_Inhalt;  // the part with the text
    std::vector<std::string> m_Teile;
};
const Format kFormate[] = {
    {"OpenDocument", ".odt", "content.xml", {"mimetype", "META-INF/manifest.xml", "content.xml", "styles.xml"}},
    {"Word",
     ".docx",
     "word/document.xml",
     {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels", "word/styles.xml", "word/footer1.xml"}},
};

class Dokument : public CalcTest, public ::testing::WithParamInterface<Format> {
protected:
    std::string Datei(const std::string& name) { return m_Dir + "/" + name + GetParam().m_Endung; }
    // Writes `blatt` and returns the paragraphs of the text part.
    std::vector<std::string> Schreibe(const TDataList& blatt, bool lang, const SteuerDokumentKopf& kopf) {
        const std::string datei = Datei("berechnung");
        std::string fehler;
        EXPECT_EQ(SteuerSchreibeDokument(blatt, lang, kopf, datei, &fehler), 0) << fehler;
        const auto teile = Teile(datei);
        std::vector<std::string> namen;
        for (const auto& t : teile) namen.push_back(t.first);
        for (const std::string& n : GetParam().m_Teile) EXPECT_NE(std::find(namen.begin(), namen.end(), n), namen.end()) << n;
        for (const auto& [n, d] : teile)
            if (n.ends_with(".xml") || n.ends_with(".rels")) Absaetze(d);  // every part well-formed
        if (std::string(GetParam().m_Endung) == ".odt") {
            // The type comes first and unpacked, as OpenDocument readers expect.
            EXPECT_EQ(namen.front(), "mimetype");
            EXPECT_EQ(teile.front().second, "application/vnd.oasis.opendocument.text");
        }
        return Absaetze(Teil(teile, GetParam().m_Inhalt));
    }
    // Golden case 2 of the golden sheets: spouse 1/2 and child 1/2, 05.05.2005.
    void Fall() {
        Datum(2005, 5, 5);
        Erbe("Witwe", "Inge", 1, 2, 0);
        Erbe("Kind", "Ben", 1, 2, 1);
        Bank("Girokonto", 700000);
        Rechne();
    }
};

// The text with its non-breaking spaces as plain blanks.
std::string OhneGeschuetzteLeerzeichen(std::string s) {
    for (std::size_t p = s.find("\xC2\xA0"); p != std::string::npos; p = s.find("\xC2\xA0", p)) s.replace(p, 2, " ");
    return s;
}

bool Enthaelt(const std::vector<std::string>& absaetze, const std::string& text) {
    return std::find(absaetze.begin(), absaetze.end(), text) != absaetze.end();
}

KV_TEST_P(Dokument, HoldsTheSheetLinesInOrderAndTheHeader) {
    Fall();
    m_Alt->m_StrasseHausNr = PtString("Hauptstraße 1");
    m_Alt->m_PLZ = PtString("80331");
    m_Alt->m_Ort = PtString("München");
    // The database keeps the records it adopted until it is closed.
    auto* mandant = new Mandant(&m_Db);
    mandant->Setm_MandantenNr(4711);
    auto* vj = new MandantenProjektVj(&m_Db);
    vj->Setm_MandantName(PtString("Witwe"));
    vj->Setm_TitelVorname(PtString("Dr. Inge"));
    SteuerDokumentKopf kopf = QuemErmittleKopf(mandant, vj, m_Alt.get(), "01.07.2005");
    const auto absaetze = Schreibe(m_Doc->m_Berechnung, true, kopf);
    for (const char* feld : {"Witwe", "Dr. Inge", "Hauptstraße 1", "80331 München", "Mandant: 4711", "Todestag: 05.05.2005",
                             "Datum: 01.07.2005", "Erbschaftsteuerberechnung"})
        EXPECT_TRUE(Enthaelt(absaetze, feld)) << feld;
    // No tax office is known: neither it nor the tax number gets a label.
    for (const auto& a : absaetze) EXPECT_EQ(a.find("Finanzamt"), std::string::npos) << a;
    // Every text of the sheet, line by line and sub-line by sub-line, in order (page breaks and
    // rule lines are drawn, not written).
    std::vector<std::string> erwartet;
    std::function<void(const TLineWithFormatter&, int)> sammle = [&](const TLineWithFormatter& z, int tiefe) {
        const bool gezeichnet = IstSeitenumbruch(z.GetFormatter()) || dynamic_cast<const TLineWithLine*>(z.GetFormatter());
        for (int c = 0; c < z.GetColCount() && !gezeichnet; ++c)
            if (z.GetCol(c).find_first_not_of(' ') != std::string::npos)
                erwartet.push_back(c == 0 ? std::string(2 * tiefe, ' ') + z.GetCol(c) : z.GetCol(c));
        for (int i = 0; i < z.GetSubCount(); ++i) sammle(*z.GetSub(i), tiefe + 1);
    };
    for (int i = 0; i < m_Doc->m_Berechnung.GetCount(); ++i) sammle(*m_Doc->m_Berechnung.Get(i), 0);
    ASSERT_GT(erwartet.size(), 20u);
    std::size_t k = 0;
    for (const std::string& a : absaetze)
        if (k < erwartet.size() && OhneGeschuetzteLeerzeichen(a) == erwartet[k]) ++k;
    EXPECT_EQ(k, erwartet.size()) << "fehlt oder nicht in Reihenfolge: " << (k < erwartet.size() ? erwartet[k] : "") << " nach "
                                  << (k ? erwartet[k - 1] : "");
}

KV_TEST_P(Dokument, UnknownClientProjectAndOfficeGiveBlankFields) {
    TDataList blatt;
    auto* z = new TLineWithFormatter;
    *z << "Erwerb";
    blatt.Add(z);
    const auto absaetze = Schreibe(blatt, false, QuemErmittleKopf(nullptr, nullptr, nullptr, ""));
    for (const char* feld : {"Erbschaftsteuerberechnung", "Erwerb"}) EXPECT_TRUE(Enthaelt(absaetze, feld)) << feld;
    // A field not known leaves no label behind.
    for (const auto& a : absaetze)
        for (const char* label : {"Mandant", "Finanzamt", "Steuernummer", "Todestag", "Datum", "Kanzlei", ":"})
            EXPECT_EQ(a.find(label), std::string::npos) << a;
    EXPECT_FALSE(Enthaelt(absaetze, "{{Name1}}"));
}

// What a word processor lays out: no page of its own after the last table (the sheet may end in
// a page break), a page number in the footer, the currency over the amount columns, a label that
// stays on one line, and the short form without the sub-lines.
KV_TEST_P(Dokument, PagesNumberedCurrencyHeadedNoEmptyLastPageShortWithoutSubLines) {
    const int pos[] = {400, 500, 600, 700, 750, 800};
    const int null[] = {0};
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
    formate.SetFormat("Seitenumbruch", new TLineFFormatter("Seitenumbruch", 1, null, 0, 0));
    TDataList blatt;
    const auto zeile = [&](const char* format, std::vector<std::string> zellen) {
        auto* z = new TLineWithFormatter;
        z->SetFormatter(formate.GetFormat(format));
        for (const std::string& c : zellen) *z << c;
        return z;
    };
    TLineWithFormatter* anteil = zeile("Standard", {"Erbanteil 1 / 2", "", "", "", "350.000"});
    anteil->AppendSub(zeile("Standard", {"Girokonto", "", "", "700.000"}));
    blatt.Add(anteil);
    blatt.Add(zeile("Seitenumbruch", {""}));
    SteuerDokumentKopf kopf;
    kopf.m_Kanzlei = "Steuerkanzlei Beispiel";
    const std::string nbsp = "\xC2\xA0";
    const bool odt = std::string(GetParam().m_Endung) == ".odt";

    const auto lang = Schreibe(blatt, true, kopf);
    EXPECT_TRUE(Enthaelt(lang, "Erbanteil" + nbsp + "1" + nbsp + "/" + nbsp + "2"));
    EXPECT_TRUE(Enthaelt(lang, "  Girokonto"));
    EXPECT_TRUE(Enthaelt(lang, "Euro"));
    EXPECT_TRUE(Enthaelt(lang, "Kanzlei: Steuerkanzlei Beispiel"));
    const auto teile = Teile(Datei("berechnung"));
    if (odt) {
        EXPECT_EQ(Teil(teile, "content.xml").find("\"Umbruch\"/>"), std::string::npos) << "Seitenumbruch nach der letzten Tabelle";
        const std::string stile = Teil(teile, "styles.xml");
        const std::size_t fuss = stile.find("<style:footer>");
        ASSERT_NE(fuss, std::string::npos);
        EXPECT_NE(stile.find("<text:page-number", fuss), std::string::npos);
        EXPECT_NE(stile.find("<text:page-count", fuss), std::string::npos);
    } else {
        const std::string text = Teil(teile, "word/document.xml");
        EXPECT_EQ(text.find("w:type=\"page\""), std::string::npos) << "Seitenumbruch nach der letzten Tabelle";
        EXPECT_EQ(text.find("pageBreakBefore"), std::string::npos);
        EXPECT_NE(text.find("<w:footerReference w:type=\"default\" r:id=\"rId2\"/>"), std::string::npos);
        EXPECT_NE(Teil(teile, "word/_rels/document.xml.rels").find("Id=\"rId2\""), std::string::npos);
        EXPECT_NE(Teil(teile, "word/footer1.xml").find(" PAGE "), std::string::npos);
        EXPECT_NE(Teil(teile, "[Content_Types].xml").find("/word/footer1.xml"), std::string::npos);
    }

    const auto kurz = Schreibe(blatt, false, kopf);
    EXPECT_TRUE(Enthaelt(kurz, "350.000"));
    EXPECT_FALSE(Enthaelt(kurz, "  Girokonto"));
    EXPECT_FALSE(Enthaelt(kurz, "700.000"));
}

// A page break of the sheet stands between two tables as a paragraph of its own: a word processor
// that ignores a break asked for inside a table cell still starts the next table on a new page,
// and the two tables do not run into one.
KV_TEST_P(Dokument, PageBreakIsAParagraphBetweenTwoTables) {
    const int pos[] = {400, 500, 600, 700, 750, 800};
    const int null[] = {0};
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
    formate.SetFormat("Seitenumbruch", new TLineFFormatter("Seitenumbruch", 1, null, 0, 0));
    TDataList blatt;
    const auto zeile = [&](const char* format, std::vector<std::string> zellen) {
        auto* z = new TLineWithFormatter;
        z->SetFormatter(formate.GetFormat(format));
        for (const std::string& c : zellen) *z << c;
        return z;
    };
    blatt.Add(zeile("Standard", {"Erwerber A", "", "", "", "100"}));
    blatt.Add(zeile("Seitenumbruch", {""}));
    blatt.Add(zeile("Standard", {"Erwerber B", "", "", "", "200"}));
    const bool odt = std::string(GetParam().m_Endung) == ".odt";
    const auto absaetze = Schreibe(blatt, true, SteuerDokumentKopf{});
    EXPECT_TRUE(Enthaelt(absaetze, "Erwerber A"));
    EXPECT_TRUE(Enthaelt(absaetze, "Erwerber B"));
    const auto teile = Teile(Datei("berechnung"));
    const std::string text = Teil(teile, odt ? "content.xml" : "word/document.xml");
    const std::string ende = odt ? "</table:table>" : "</w:tbl>", anfang = odt ? "<table:table " : "<w:tbl>";
    const std::string umbruch = odt ? "text:style-name=\"Umbruch\"" : "<w:pageBreakBefore/>";
    const std::size_t a = text.find("Erwerber A"), b = text.find("Erwerber B");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    const std::size_t zu = text.find(ende, a), auf = text.rfind(anfang, b), bruch = text.find(umbruch);
    ASSERT_NE(zu, std::string::npos);
    ASSERT_NE(auf, std::string::npos);
    ASSERT_NE(bruch, std::string::npos);
    EXPECT_LT(zu, bruch) << "der Umbruch steht in der ersten Tabelle";
    EXPECT_LT(bruch, auf) << "der Umbruch steht in der zweiten Tabelle";
    EXPECT_EQ(text.find(umbruch, bruch + 1), std::string::npos) << "ein Umbruch, nicht mehrere";
}

KV_TEST_P(Dokument, EscapesSpecialCharactersAndKeepsUmlauts) {
    const int pos[] = {400, 500, 600, 700, 750, 800};
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));  // five columns, six positions
    TDataList blatt;
    auto* z = new TLineWithFormatter;
    z->SetFormatter(formate.GetFormat("Standard"));
    *z << "Müller & Söhne <GmbH> \"Ä\" 'ß'"
       << "1.000,00 €";
    blatt.Add(z);
    SteuerDokumentKopf kopf;
    kopf.m_Name1 = "A&B <Erben>";
    kopf.m_Datum = std::string("01.01.2024\x01\xff", 12);  // a control character and a broken byte
    const auto absaetze = Schreibe(blatt, true, kopf);
    EXPECT_TRUE(Enthaelt(absaetze, "Müller & Söhne <GmbH> \"Ä\" 'ß'"));
    EXPECT_TRUE(Enthaelt(absaetze, "1.000,00 €"));
    EXPECT_TRUE(Enthaelt(absaetze, "A&B <Erben>"));
    EXPECT_TRUE(Enthaelt(absaetze, "Datum: 01.01.2024??"));
}

// A label keeps its phrases on one line: a blank before a number or a slash and after a slash
// or a paragraph sign becomes a non-breaking one; other blanks stay.
KV_TEST_P(Dokument, LabelsKeepTheirPhrasesTogether) {
    const std::string nbsp = "\xC2\xA0";
    const std::pair<std::string, std::string> faelle[] = {
        {"Erbanteil 1 / 2", "Erbanteil" + nbsp + "1" + nbsp + "/" + nbsp + "2"},
        {"\xC2\xA7 14 Abs. 1", "\xC2\xA7" + nbsp + "14 Abs." + nbsp + "1"},
        {"Konto gesamt", "Konto gesamt"},
        {"Wert  5", "Wert " + nbsp + "5"},
        {"Ende 7 ", "Ende" + nbsp + "7 "},
        {"a/b c", "a/b c"},
        {"x", "x"},
    };
    TDataList blatt;
    for (const auto& f : faelle) {
        auto* z = new TLineWithFormatter;
        *z << f.first;
        blatt.Add(z);
    }
    const auto absaetze = Schreibe(blatt, true, SteuerDokumentKopf());
    for (const auto& [ein, aus] : faelle) EXPECT_TRUE(Enthaelt(absaetze, aus)) << ein;
}

// Bytes that are no UTF-8 text, or text XML 1.0 does not allow, become "?" (one for each
// broken piece: the longest start of a sequence that could still have been valid); everything
// else passes unchanged. A document with any of them would not open.
KV_TEST_P(Dokument, InvalidUtf8AndCharactersXmlForbidsBecomeQuestionMarks) {
    struct Fall {
        const char* m_Was;
        std::string m_Ein, m_Aus;
    };
    const Fall faelle[] = {
        {"ASCII, tab and DEL", "a\tb\x7f", "a\tb\x7f"},
        {"2 bytes: U+00E4", "\xC3\xA4", "\xC3\xA4"},
        {"3 bytes: U+20AC", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"last before the surrogates: U+D7FF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"first after the surrogates: U+E000", "\xEE\x80\x80", "\xEE\x80\x80"},
        {"U+FFFD", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
        {"4 bytes: U+1D11E", "\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
        {"last code point: U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"control character", "\x01", "?"},
        {"lone continuation byte", "\x80", "?"},
        {"bytes never in UTF-8", "\xFE\xFF", "??"},
        {"overlong 2 bytes (/)", "\xC0\xAF", "??"},
        {"overlong 2 bytes, C1", "\xC1\xBF", "??"},
        {"overlong 3 bytes (NUL)", "\xE0\x80\x80", "???"},
        {"overlong 3 bytes (U+07FF)", "\xE0\x9F\xBF", "???"},
        {"overlong 4 bytes (U+FFFF)", "\xF0\x8F\xBF\xBF", "????"},
        {"high surrogate U+D800", "\xED\xA0\x80", "???"},
        {"low surrogate U+DFFF", "\xED\xBF\xBF", "???"},
        {"above U+10FFFF: U+110000", "\xF4\x90\x80\x80", "????"},
        {"above U+10FFFF: lead F5", "\xF5\x80\x80\x80", "????"},
        {"above U+10FFFF: lead F7", "\xF7\xBF\xBF\xBF", "????"},
        {"5-byte form", "\xF8\x88\x80\x80\x80", "?????"},
        {"non-character U+FFFE", "\xEF\xBF\xBE", "?"},
        {"non-character U+FFFF", "\xEF\xBF\xBF", "?"},
        {"3 bytes cut short", "\xE2\x82x", "?x"},
        {"4 bytes cut short", "\xF0\x9D\x84x", "?x"},
        {"lead byte before ASCII", "\xC3 ", "? "},
    };
    TDataList blatt;
    for (const Fall& f : faelle) {
        auto* z = new TLineWithFormatter;
        *z << "[" + f.m_Ein + "]";
        blatt.Add(z);
    }
    Schreibe(blatt, true, SteuerDokumentKopf());
    const std::string xml = Teil(Teile(Datei("berechnung")), GetParam().m_Inhalt);
    for (const Fall& f : faelle) EXPECT_NE(xml.find("[" + f.m_Aus + "]"), std::string::npos) << f.m_Was;
}

// The rows of the sheet's tables as a reader lays them out: each cell's text (blanks of
// <text:s/> included), a cell written once with a count standing for as many.
std::vector<std::vector<std::string>> Reihen(const std::string& xml) {
    std::vector<std::vector<std::string>> out;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    int wiederholt = 1;
    bool inZelle = false;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.qualifiedName().toString();
        if (r.isStartElement() && (name == "table:table-row" || name == "w:tr")) {
            out.emplace_back();
        } else if (r.isStartElement() && (name == "table:table-cell" || name == "w:tc")) {
            const QStringView n = r.attributes().value("table:number-columns-repeated");
            wiederholt = n.isEmpty() ? 1 : n.toInt();
            out.back().emplace_back();
            inZelle = true;
        } else if (r.isEndElement() && (name == "table:table-cell" || name == "w:tc")) {
            for (int i = 1; i < wiederholt; ++i) out.back().push_back(out.back().back());
            inZelle = false;
        } else if (inZelle && r.isStartElement() && name == "text:s") {
            out.back().back() += std::string(static_cast<std::size_t>(r.attributes().value("text:c").toInt()), ' ');
        } else if (inZelle && r.isCharacters()) {
            out.back().back() += r.text().toString().toStdString();
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// Empty amount cells are written short (and in OpenDocument neighbours once with their count):
// every row still holds every column, and each amount stands in its column (the format's five
// columns end at the right edge, a sub-line's too).
KV_TEST_P(Dokument, EveryRowHoldsEveryColumnAndEachAmountItsPlace) {
    const int pos[] = {400, 500, 600, 700, 750, 800};
    TFormatList formate;
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
    TDataList blatt;
    const auto zeile = [&](std::vector<std::string> zellen) {
        auto* z = new TLineWithFormatter;
        z->SetFormatter(formate.GetFormat("Standard"));
        for (const std::string& c : zellen) *z << c;
        return z;
    };
    TLineWithFormatter* anteil = zeile({"Erbanteil", "", "", "", "350.000"});
    anteil->AppendSub(zeile({"Girokonto", "", "", "700.000"}));
    anteil->AppendSub(zeile({"Depot", "1.000", "", "2.000"}));
    blatt.Add(anteil);
    blatt.Add(zeile({"", "", "", "", ""}));
    Schreibe(blatt, true, SteuerDokumentKopf());
    const auto reihen = Reihen(Teil(Teile(Datei("berechnung")), GetParam().m_Inhalt));
    // The header table of two cells first, then the currency row and the sheet's rows.
    ASSERT_EQ(reihen.size(), 1u + 1u + 4u);
    const std::vector<std::vector<std::string>> erwartet = {
        {"", "Euro", "Euro", "Euro", "Euro", "Euro"},
        {"Erbanteil", "", "", "", "", "350.000"},
        {"  Girokonto", "", "", "", "700.000", ""},
        {"  Depot", "", "1.000", "", "2.000", ""},
        {"", "", "", "", "", ""},
    };
    for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(reihen[i + 1], erwartet[i]) << "Zeile " << i + 1;
}

// What a reader makes of the sheet's tables: per row, which cells carry the rule above (a cell's
// own style, else its column's default cell style; in Word the cell's top border), and the
// width of each column (the column styles; Word's grid, which a cell's own width must match).
struct Tabellenbild {
    std::vector<std::vector<bool>> m_Striche;
    std::vector<std::string> m_Spalten;
};
Tabellenbild LiesTabellen(const std::string& xml) {
    Tabellenbild b;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    std::vector<std::string> zellstile;  // the columns' default cell styles of the table being read
    std::vector<std::string> gitter;     // its grid (Word)
    std::size_t spalte = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const QString name = r.qualifiedName().toString();
        const auto attr = [&r](const char* a) { return r.attributes().value(a).toString().toStdString(); };
        if (name == "table:table" || name == "w:tbl") {
            zellstile.clear();
            gitter.clear();
            b.m_Spalten.clear();
        } else if (name == "table:table-column") {
            const int n = std::max(1, r.attributes().value("table:number-columns-repeated").toInt());
            for (int i = 0; i < n; ++i) {
                b.m_Spalten.push_back(attr("table:style-name"));
                zellstile.push_back(attr("table:default-cell-style-name"));
            }
        } else if (name == "w:gridCol") {
            gitter.push_back(attr("w:w"));
            b.m_Spalten.push_back(gitter.back());
        } else if (name == "table:table-row" || name == "w:tr") {
            b.m_Striche.emplace_back();
            spalte = 0;
        } else if (name == "table:table-cell") {
            std::string stil = attr("table:style-name");
            if (stil.empty() && spalte < zellstile.size()) stil = zellstile[spalte];
            const int n = std::max(1, r.attributes().value("table:number-columns-repeated").toInt());
            for (int i = 0; i < n; ++i, ++spalte) b.m_Striche.back().push_back(stil == "ZelleStrich");
        } else if (name == "w:tc") {
            b.m_Striche.back().push_back(false);
            ++spalte;
        } else if (name == "w:tcW") {
            EXPECT_TRUE(spalte >= 1 && spalte <= gitter.size() && attr("w:w") == gitter[spalte - 1]) << "Zellbreite " << attr("w:w");
        } else if (name == "w:top" && !b.m_Striche.empty() && !b.m_Striche.back().empty()) {
            b.m_Striche.back().back() = attr("w:val") == "single";
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return b;
}

// The rules above amounts and the full-width rule line keep their cells, and every column its
// width, however short the cells are written.
KV_TEST_P(Dokument, RulesStayInTheirCellsAndColumnsKeepTheirWidths) {
    const int pos[] = {400, 500, 600, 700, 750, 800};
    const int null[] = {0};
    TFormatList formate;
    auto* summe = new CTSteuLineFFormatter("Summe", 5, pos, 0, 0);
    summe->SetOberstrich({3, 4});
    formate.SetFormat("Summe", summe);
    formate.SetFormat("Standard", new CTSteuLineFFormatter("Standard", 5, pos, 0, 0));
    formate.SetFormat("Linie", new TLineWithLine("Linie", 1, null, 0, 0));
    TDataList blatt;
    const auto zeile = [&](const char* format, std::vector<std::string> zellen) {
        auto* z = new TLineWithFormatter;
        z->SetFormatter(formate.GetFormat(format));
        for (const std::string& c : zellen) *z << c;
        blatt.Add(z);
    };
    zeile("Standard", {"Girokonto", "", "", "700.000"});
    zeile("Summe", {"Zwischensumme", "", "", "", "700.000"});
    zeile("Linie", {""});
    zeile("Standard", {"Steuer", "", "", "", "1.000"});
    Schreibe(blatt, true, SteuerDokumentKopf());
    const Tabellenbild b = LiesTabellen(Teil(Teile(Datei("berechnung")), GetParam().m_Inhalt));
    const bool odt = std::string(GetParam().m_Endung) == ".odt";
    const std::string text = odt ? "SpText" : "3969", betrag = odt ? "SpBetrag" : "1190";
    EXPECT_EQ(b.m_Spalten, (std::vector<std::string>{text, betrag, betrag, betrag, betrag, betrag}));
    // The header table, the currency row, then the sheet's four rows.
    ASSERT_EQ(b.m_Striche.size(), 1u + 1u + 4u);
    const std::vector<bool> ohne(6, false), alle(6, true);
    EXPECT_EQ(b.m_Striche[1], ohne);
    EXPECT_EQ(b.m_Striche[2], ohne);
    EXPECT_EQ(b.m_Striche[3], (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(b.m_Striche[4], alle);
    EXPECT_EQ(b.m_Striche[5], ohne);
}

KV_TEST_P(Dokument, BadTargetGivesGermanErrorAndCreatesNothing) {
    TDataList blatt;
    std::string fehler;
    const std::string fehlt = m_Dir + "/gibtesnicht/berechnung" + GetParam().m_Endung;
    EXPECT_EQ(SteuerSchreibeDokument(blatt, true, SteuerDokumentKopf(), fehlt, &fehler), -1);
    EXPECT_NE(fehler.find("Ordner"), std::string::npos) << fehler;
    EXPECT_FALSE(fs::exists(m_Dir + "/gibtesnicht"));

    fs::create_directory(m_Dir + "/ordner" + GetParam().m_Endung);
    fehler.clear();
    EXPECT_EQ(SteuerSchreibeDokument(blatt, true, SteuerDokumentKopf(), m_Dir + "/ordner" + GetParam().m_Endung, &fehler), -1);
    EXPECT_NE(fehler.find("ist ein Ordner"), std::string::npos) << fehler;

    // A folder that cannot be written (not for root, who may write anywhere).
    if (geteuid() != 0) {
        fs::create_directory(m_Dir + "/zu");
        fs::permissions(m_Dir + "/zu", fs::perms::owner_read | fs::perms::owner_exec);
        fehler.clear();
        EXPECT_EQ(SteuerSchreibeDokument(blatt, true, SteuerDokumentKopf(), m_Dir + "/zu/b" + GetParam().m_Endung, &fehler), -1);
        EXPECT_NE(fehler.find("kann nicht geschrieben werden"), std::string::npos) << fehler;
        fs::permissions(m_Dir + "/zu", fs::perms::owner_all);
        EXPECT_TRUE(fs::is_empty(m_Dir + "/zu"));
    }
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(m_Dir)) n += e.path().filename().string().find("berechnung") != std::string::npos;
    EXPECT_EQ(n, 0u);
}

KV_INSTANTIATE_TEST_SUITE_P(Formate, Dokument, kvtest::ValuesIn(kFormate), [](const auto& info) { return std::string(info.param.m_Name); });

TEST(DokumentAusgabe, RejectsOtherEndings) {
    TDataList blatt;
    std::string fehler;
    kvtest::TempDir tmp("kvdokument");
    const std::string datei = tmp.Datei("berechnung.doc");
    EXPECT_EQ(SteuerSchreibeDokument(blatt, true, SteuerDokumentKopf(), datei, &fehler), -1);
    EXPECT_NE(fehler.find("Endung .odt oder .docx"), std::string::npos) << fehler;
    EXPECT_FALSE(fs::exists(datei));
}

struct SteuerNrFall {
    const char* m_Name;
    const char* m_Nummer;
    const char* m_Bild;
    const char* m_Erwartet;
};
class SteuerNr : public ::testing::TestWithParam<SteuerNrFall> {};
KV_TEST_P(SteuerNr, PlacedIntoTheOfficePicture) {
    EXPECT_EQ(SteuerFormatiereSteuerNr(GetParam().m_Nummer, GetParam().m_Bild), GetParam().m_Erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SteuerNr,
                            kvtest::Values(SteuerNrFall{"Bayern", "14312345678", "999/999/99999", "143/123/45678"},
                                           SteuerNrFall{"OhneBild", "14312345678", "", "14312345678"},
                                           SteuerNrFall{"ZuKurz", "1431234", "999/999/99999", "1431234"},
                                           SteuerNrFall{"SchonFormatiert", "143/123/45678", "999/999/99999", "143/123/45678"},
                                           SteuerNrFall{"Leer", "", "999/999/99999", ""}),
                            [](const auto& info) { return std::string(info.param.m_Name); });

}  // namespace
