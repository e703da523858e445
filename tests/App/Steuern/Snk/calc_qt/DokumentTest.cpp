// The document export of the gift computation sheet: .odt and .docx are zip containers with the
// expected parts and well-formed XML; their text holds the gift's header fields and the sheet's
// lines, short or long; the window's "Wordausgabe kurz" writes the short sheet and "lang" the full
// one; a header without client, gift or tax office has blank fields and never fails the export.
#include <gtest/gtest.h>
#include <zip.h>

#include <QXmlStreamReader>
#include <filesystem>

#include "PalvornCalcFrame.h"
#include "PalvornDemofall.h"
#include "PalvornDokument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// Writes the computation sheet of a demo gift to disk and reads it back, once per format. The
// fixture opens a database in a temporary directory, builds the demo gift in an alternative and
// calculates it into m_Doc, whose m_listBerechnung the tests then export. Lies takes a written
// file apart with Teile, checks its parts and runs the XML through Absaetze, and the tests search
// the resulting paragraphs with Hat. The last test takes the way through the window's commands,
// with ScriptedUi answering the file dialog.
std::vector<std::pair<std::string, std::string>> Teile(const std::string& datei) {
    std::vector<std::pair<std::string, std::string>> out;
    int code = 0;
    // ZIP_CHECKCONS makes libzip refuse an inconsistent archive. The list then comes back empty,
    // and Lies reports every expected part as missing.
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string daten(st.size, '\0');
        if (zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0)) {
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
        }
        // st.name points into the archive's own memory, so the name has to be copied into the pair
        // before zip_close.
        out.emplace_back(st.name, daten);
    }
    zip_close(z);
    return out;
}

// The paragraphs' texts of a well-formed XML part; a parse error fails the test.
std::vector<std::string> Absaetze(const std::string& xml) {
    std::vector<std::string> out;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    std::string absatz;
    // Nesting depth of paragraphs. Only the end tag that brings it back to zero adds an entry, so
    // a paragraph inside another one yields none of its own.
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
            // ODF stores a run of spaces as one text:s element with the count in text:c. Without
            // this branch words parted that way would run together and the searches would miss
            // them.
            absatz += std::string(r.attributes().value("text:c").toInt(), ' ');
        } else if (r.isCharacters() && tiefe > 0) {
            // Text outside a paragraph, such as line breaks between elements, is ignored.
            absatz += r.text().toString().toStdString();
        }
    }
    // atEnd() also turns true after a parse error, so only this check tells a broken part from a
    // finished one. Empty input counts as an error too.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// The text must lie within one paragraph; a match across two paragraphs is not found.
bool Hat(const std::vector<std::string>& absaetze, const std::string& teil) {
    for (const std::string& a : absaetze)
        if (a.find(teil) != std::string::npos) return true;
    return false;
}

// One export format: the file ending with its dot, the part that holds the sheet's text, and the
// parts the container must have.
struct Format {
    const char* m_Endung;
    const char* m_Inhalt;
    std::vector<std::string> m_Teile;
};
const Format kFormate[] = {
    {".odt", "content.xml", {"mimetype", "META-INF/manifest.xml", "content.xml", "styles.xml"}},
    {".docx", "word/document.xml", {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml"}},
};

class PalvornDokumentTest : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        UiService::Set(&m_Ui);
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/schenkung.kvdb").ok());
        m_pAlt = std::make_unique<SchenkStErklAlternative>(&m_Db);
        // The order matters: the alternative needs the open database, and DoCalc needs the gift
        // already built in it.
        ASSERT_TRUE(palvorncalc::BaueSchenkungsDemo(*m_pAlt).ok());
        m_Doc.DoCalc(m_pAlt.get());
    }
    void TearDown() override {
        // m_Ui dies with the fixture, so the global pointer is taken back first. The alternative
        // was made on m_Db and is released before the database closes.
        UiService::Set(nullptr);
        m_pAlt.reset();
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    static PalvornKopfQuelle Quelle() {
        PalvornKopfQuelle q;
        q.m_bMandant = true;
        q.m_nMandantenNr = 4711;
        q.m_bSchenkung = true;
        q.m_SchenkerName = "Muster";
        q.m_SchenkerVorname = "Erika";
        q.m_BeschenkterName = "Muster";
        q.m_BeschenkterVorname = "Ben";
        q.m_bAlternative = true;
        q.m_AlternativeName = "Variante 2";
        q.m_Finanzamt = "München";
        q.m_SteuerNummer = "14312345678";
        // The picture sets the slashes: 14312345678 is printed as 143/123/45678.
        q.m_SteuerNrBild = "999/999/99999";
        q.m_SchenkungsDatum = PtDate(2015, 6, 1);
        q.m_FormularDatum = PtDate(2015, 7, 1);
        return q;
    }
    std::string Datei(const std::string& name) const { return m_Dir.Path() + "/" + name + GetParam().m_Endung; }
    // The paragraphs of the text part of a written document, its container and parts checked.
    std::vector<std::string> Lies(const std::string& datei) {
        const auto teile = Teile(datei);
        std::vector<std::string> namen;
        for (const auto& t : teile) namen.push_back(t.first);
        // EXPECT instead of ASSERT, because a function that returns a value cannot use ASSERT. It
        // also lets one run name all the missing parts.
        for (const std::string& n : GetParam().m_Teile) EXPECT_NE(std::find(namen.begin(), namen.end(), n), namen.end()) << n;
        std::string inhalt;
        for (const auto& [n, d] : teile) {
            // Only the parts of the built-in template: no macro or script part is ever written.
            for (const char* makro : {"Basic", "Scripts", "vbaProject", "macros"}) EXPECT_EQ(n.find(makro), std::string::npos) << n;
            // Parsed only for the check on well-formed XML; the paragraphs are dropped here.
            if (n.ends_with(".xml") || n.ends_with(".rels")) Absaetze(d);
            if (n == GetParam().m_Inhalt) inhalt = d;
        }
        // If the text part was missing, inhalt is still empty and this parse fails the test.
        return Absaetze(inhalt);
    }

    // Declared first and so destroyed last, after the database whose file lies in it.
    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    std::unique_ptr<SchenkStErklAlternative> m_pAlt;
    CPalvornCalcDocument m_Doc;
    ScriptedUi m_Ui;
};

KV_TEST_P(PalvornDokumentTest, HeaderFieldsAndSheetShortAndLong) {
    std::string fehler;
    ASSERT_EQ(PalvornSchreibeDokument(m_Doc.m_listBerechnung, true, Quelle(), Datei("lang"), &fehler), 0) << fehler;
    const auto lang = Lies(Datei("lang"));
    for (const char* feld :
         {"Schenkungsteuerberechnung", "Schenker: Muster, Erika", "Beschenkter: Muster, Ben", "Tag der Schenkung: 01.06.2015",
          "Mandant: 4711", "Erklärungsalternative: Variante 2", "Finanzamt: München", "Steuernummer: 143/123/45678", "Datum: 01.07.2015",
          "Berechnung der Schenkungsteuer zum", "Duldungsauflage", "festzusetzende Schenkungsteuer", "90.000"})
        EXPECT_TRUE(Hat(lang, feld)) << feld;
    EXPECT_FALSE(Hat(lang, "Todestag"));
    ASSERT_EQ(PalvornSchreibeDokument(m_Doc.m_listBerechnung, false, Quelle(), Datei("kurz"), &fehler), 0) << fehler;
    const auto kurz = Lies(Datei("kurz"));
    EXPECT_TRUE(Hat(kurz, "festzusetzende Schenkungsteuer"));
    EXPECT_TRUE(Hat(kurz, "Schenker: Muster, Erika"));
    EXPECT_FALSE(Hat(kurz, "Duldungsauflage"));  // a working under its total
}

KV_TEST_P(PalvornDokumentTest, HeaderWithoutClientGiftOrOfficeStaysBlank) {
    std::string fehler;
    // A default source has no client, gift or alternative and no dates, yet the export must still
    // return 0.
    ASSERT_EQ(PalvornSchreibeDokument(m_Doc.m_listBerechnung, true, PalvornKopfQuelle(), Datei("leer"), &fehler), 0) << fehler;
    const auto absaetze = Lies(Datei("leer"));
    EXPECT_TRUE(Hat(absaetze, "Schenkungsteuerberechnung"));
    EXPECT_TRUE(Hat(absaetze, "festzusetzende Schenkungsteuer"));
    // The label has to go along with its value. "Mandant", "Finanzamt" and "Steuernummer" are
    // searched without a colon, so the sheet's own lines must not contain these words either.
    for (const char* label : {"Schenker:", "Beschenkter:", "Tag der Schenkung", "Mandant", "Finanzamt", "Steuernummer", "Datum:"})
        EXPECT_FALSE(Hat(absaetze, label)) << label;
}

// "Wordausgabe kurz" writes the short sheet, "lang" the full one, both under the alternative
// computed.
KV_TEST_P(PalvornDokumentTest, WindowCommandsWriteShortAndLong) {
    CPalvornCalcChildWnd w(&m_Doc, {}, PalvornCalcDienste(&m_Doc, [] { return Quelle(); }));
    for (const auto& [befehl, lang] : {std::pair{ID_STEUCALC_WORD_KURZ, false}, {ID_STEUCALC_WORD_LANG, true}}) {
        const std::string datei = Datei(lang ? "fenster_lang" : "fenster_kurz");
        m_Ui.m_Files = {datei};
        m_Ui.m_FilterWahl = {std::string(GetParam().m_Endung) == ".odt" ? 0 : 1};
        // Cleared in each round, so that the comparison below sees exactly the one name this
        // command proposed.
        m_Ui.m_Vorschlaege.clear();
        ASSERT_TRUE(w.OnCommand(befehl));
        // The proposed name ends in .odt in both formats; the file written is the one given in
        // m_Files.
        EXPECT_EQ(m_Ui.m_Vorschlaege,
                  std::vector<std::string>{lang ? "Schenkungsteuerberechnung.odt" : "Schenkungsteuerberechnung kurz.odt"});
        const auto absaetze = Lies(datei);
        EXPECT_TRUE(Hat(absaetze, "Erklärungsalternative: Variante 2")) << datei;
        // The working line "Duldungsauflage" must be there in the full sheet and absent in the
        // short one, so the flag itself is the expected value.
        EXPECT_EQ(Hat(absaetze, "Duldungsauflage"), lang) << datei;
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so the dot is skipped:
// ".odt" becomes "odt".
KV_INSTANTIATE_TEST_SUITE_P(Formate, PalvornDokumentTest, kvtest::ValuesIn(kFormate),
                            [](const auto& info) { return std::string(info.param.m_Endung + 1); });

}  // namespace
