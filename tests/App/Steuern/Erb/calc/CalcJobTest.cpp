// The calculation job as a separate process: command-line habits, the demonstration case, the
// same sheet as the computation in this process, foreign files refused untouched, and values
// resting on a missing published figure said in the output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CalcTestSupport.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVersFb.h"
#include "PdfText.h"
#include "Programmlauf.h"
#include "dolmar/Mandant.h"

#ifdef KVJOB_PROGRAM
namespace {

using Lauf = kvtest::Programmlauf;
std::string Lies(const std::string& path) { return kvtest::LiesDatei(path); }

// Runs the job with XDG_DATA_HOME set to `daten`.
Lauf Starte(const std::vector<std::string>& args, const std::string& daten, const std::string& dir) {
    return kvtest::Starte(KVJOB_PROGRAM, args, daten, dir);
}

class CalcJob : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        m_Daten = m_Dir + "/daten";
        std::filesystem::create_directories(m_Daten);
    }
    // Stores the alternative built by the test into the test's database and closes it.
    void Speichere() {
        quemcalc::SetzeBestattungskosten(Alt(), St1().m_Bestattungskosten);
        quemcalc::VerteileAlle(Alt());
        Alt().StoreMap(1, 0);
        m_Db.SetRoot("alternative", Alt().GetObject());
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    std::string m_Daten;
};

TEST_F(CalcJob, HelpAndVersionPrintAndCreateNothing) {
    Lauf h = Starte({"--help"}, m_Daten, m_Dir);
    EXPECT_EQ(h.rc, 0);
    EXPECT_NE(h.out.find("Aufruf: kvjob"), std::string::npos);
    Lauf v = Starte({"--version"}, m_Daten, m_Dir);
    EXPECT_EQ(v.rc, 0);
    EXPECT_NE(v.out.find("kvjob"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(m_Daten)) << "no database was made";
}

TEST_F(CalcJob, UnknownOptionIsAUsageError) {
    Lauf l = Starte({"--gibtsnicht"}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 2);
    EXPECT_NE(l.err.find("Unbekannte Option --gibtsnicht"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(m_Daten));
    EXPECT_EQ(Starte({"--ausgabe"}, m_Daten, m_Dir).rc, 2);
    EXPECT_EQ(Starte({"a.kvdb", "b.kvdb"}, m_Daten, m_Dir).rc, 2);
}

TEST_F(CalcJob, DemoCaseInTheDefaultDatabase) {
    Lauf l = Starte({}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(std::filesystem::exists(m_Daten + "/kordavel/erklaerung.kvdb"));
    EXPECT_NE(l.out.find("Todestag 14.09.2023"), std::string::npos);
    EXPECT_NE(l.out.find("1. Erwerber: Berger, Anna   Stkl. I"), std::string::npos);
    EXPECT_NE(l.out.find("4. Erwerber: Vogt, Maria   Stkl. III"), std::string::npos);
    EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos);
    EXPECT_NE(l.out.find("Girokonto Sparkasse"), std::string::npos);
    EXPECT_EQ(l.out.find("nan"), std::string::npos);
    // run again: the stored case is read back and computed the same way
    Lauf zwei = Starte({}, m_Daten, m_Dir);
    ASSERT_EQ(zwei.rc, 0);
    auto rest = [](const std::string& t) { return t.substr(t.find('\n')); };  // the first line names new/existing
    EXPECT_EQ(rest(zwei.out), rest(l.out));
}

TEST_F(CalcJob, StoredDeclarationGivesTheSameSheetAsTheComputationHere) {
    Datum(2012, 6, 30);
    Erbe("Kind", "Eins", 1, 2, 1);
    Erbe("Neffe", "Zwei", 1, 2, 6);
    Bank("Depot", 920000.55);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Einkommensteuer", 12000);
    Speichere();
    CQuemCalcAlternativeUmgebung hier(&Alt());
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    const std::string blatt = doc.SheetText(true);
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();

    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = Lies(datei);
    EXPECT_NE(text.find(blatt), std::string::npos) << text;
    EXPECT_NE(text.find("Todestag 30.06.2012"), std::string::npos);
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

// A money legacy typed as the legatee's "Andere Erwerbe" and a loan naming an asset the estate does
// not hold, stored as the forms store them, through the job: both are debts tied to no single asset
// and spread. 01.03.2021, the child Anna sole heir: household goods 40.000 (exempt whole, within
// 41.000), a bank balance of 960.000; the friend Max (class III) "Andere Erwerbe" 100.000; a loan
// of 50.000 naming "Ferienwohnung Usedom".
// Anna: assets 1.000.000; liabilities lump sum 10.300 + loan 50.000 + legacy 100.000 = 160.300;
// spread 150.000: on the household goods 150.000 × 40.000 / 1.000.000 = 6.000, not deductible;
// 160.300 − 6.000 = 154.300; 1.000.000 − 40.000 − 154.300 = 805.700 − 400.000 = 405.700 × 15 % =
// 60.855. (Before, the loan counted as tied by its name and the legacy whole, nothing spread:
// 399.700 × 15 % = 59.955.) Max: 100.000 − 20.000 = 80.000 × 30 % = 24.000.
TEST_F(CalcJob, LegacyAndNamedLoanAreSpreadInTheJobAsHere) {
    Datum(2021, 3, 1);
    Erbe("Kind", "Anna", 1, 1, 1);
    Erbe("Freund", "Max", 0, 0, 11)->m_ErwerbAnderer = 100000;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 40000);
    Bank("Girokonto", 960000);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(m, true, false), 0);
    auto* k = static_cast<ERBSNKKapFord*>(m);
    k->m_Bezeichnung = "Grundschuld";
    k->m_Nennbetrag = 50000;
    k->m_WGBezeichnung = "Ferienwohnung Usedom";
    k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Grundschuld", 50000));
    Speichere();
    CQuemCalcAlternativeUmgebung hier(&Alt());
    CQuemCalcDocument doc(&hier);
    doc.DoCalc();
    const std::string blatt = doc.SheetText(true);
    GetGlobalStoreList()->Clear();
    m_Alt.reset();
    m_Db.Close();

    const std::string datei = m_Dir + "/ausgabe.txt";
    Lauf l = Starte({"--ausgabe", datei, m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    const std::string text = Lies(datei);
    EXPECT_NE(text.find(blatt), std::string::npos) << text;
    size_t ab = 0;
    for (const char* steuer : {"60.855", "24.000"}) {
        const size_t zeile = text.find("Zu entrichtende Erbschaftsteuer", ab);
        ASSERT_NE(zeile, std::string::npos) << steuer;
        const size_t ende = text.find('\n', zeile);
        EXPECT_NE(text.substr(zeile, ende - zeile).find(steuer), std::string::npos) << text.substr(zeile, ende - zeile);
        ab = ende;
    }
    EXPECT_NE(text.find("darin Andere Erwerbe, als Geldvermächtnisse"), std::string::npos);
    EXPECT_NE(text.find("nennt als belastetes Wirtschaftsgut 'Ferienwohnung Usedom'"), std::string::npos) << text;
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

TEST_F(CalcJob, ClientDatabaseIsRefusedUntouched) {
    const std::string pfad = m_Dir + "/mandanten.kvdb";
    {
        PtBase db;
        ASSERT_TRUE(db.Open(pfad).ok());
        auto* m = new MandantenProjektVj(&db);
        ASSERT_EQ(m->Store(), 0);
        db.Close();
    }
    const std::string vorher = Lies(pfad);
    Lauf l = Starte({pfad}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("keine Erklärungsdatenbank"), std::string::npos) << l.err;
    EXPECT_TRUE(Lies(pfad) == vorher);
}

// A database named on the command line that does not exist is refused: the example case is
// built only in the default database, and no file is made.
TEST_F(CalcJob, NamedDatabaseThatDoesNotExistIsRefused) {
    const std::string pfad = m_Dir + "/vertippt.kvdb";
    Lauf l = Starte({pfad}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("Die Datenbank " + pfad + " gibt es nicht."), std::string::npos) << l.err;
    EXPECT_FALSE(std::filesystem::exists(pfad));
    EXPECT_EQ(l.out.find("Erbschaftsteuer"), std::string::npos);
}

TEST_F(CalcJob, TextFileIsRefusedUntouched) {
    const std::string pfad = m_Dir + "/notiz.kvdb";
    { std::ofstream(pfad) << "keine Datenbank\n"; }
    Lauf l = Starte({pfad}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1);
    EXPECT_EQ(Lies(pfad), "keine Datenbank\n");
}

TEST_F(CalcJob, MissingPublishedFigureIsSaidInTheOutput) {
    Datum(2025, 6, 1);
    ERBErben* e = Erbe("Witwe", "Inge", 1, 1, 0);
    MapBase* m = nullptr;
    ASSERT_EQ(e->m_objSetERBVersFb.CreateNewMap(m, true, false), 0);
    auto* v = static_cast<ERBVersFb*>(m);
    v->m_wLaufzeit = ERBVersFb::kLebenslang;
    v->m_Jahreswert = 12000;
    MapBase* p = nullptr;
    ASSERT_EQ(v->m_objSetERBSNKWkBezuegePerson.CreateNewMap(p, true, false), 0);
    static_cast<ERBSNKWkBezuegePerson*>(p)->m_Geburtstag = PtDate(1985, 1, 1);
    Bank("Depot", 1010300);
    Speichere();
    m_Alt.reset();
    m_Db.Close();
    Lauf l = Starte({m_Path}, m_Daten, m_Dir);
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.out.find("Fehlender veröffentlichter Tabellenwert"), std::string::npos);
    EXPECT_NE(l.out.find("Vorläufige Berechnung"), std::string::npos);
    EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer (vorläufig)"), std::string::npos);
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

// One part of a zip file; empty when the file is no zip or lacks the part.
std::string ZipTeil(const std::string& datei, const char* name) {
    int code = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) return {};
    std::string daten;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        daten.resize(st.size);
        zip_file_t* f = zip_fopen(z, name, 0);
        if (!f || zip_fread(f, daten.data(), st.size) != static_cast<zip_int64_t>(st.size)) daten.clear();
        if (f) zip_fclose(f);
    }
    zip_close(z);
    return daten;
}

TEST_F(CalcJob, WritesSheetAndHintsAsPdfAndTheSheetAsDocuments) {
    const std::string pdf = m_Dir + "/blatt.pdf", odt = m_Dir + "/blatt.odt", docx = m_Dir + "/blatt.docx";
    // The office comes from the program's settings (app.ini, [Kanzlei] Name).
    std::filesystem::create_directories(m_Dir + "/config/varnel");
    std::ofstream(m_Dir + "/config/varnel/app.ini") << "[Kanzlei]\nName=Steuerkanzlei Beispiel\n";
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    const std::string alt = vorher ? vorher : "";
    setenv("XDG_CONFIG_HOME", (m_Dir + "/config").c_str(), 1);
    Lauf l = Starte({"--pdf", pdf, "--odt=" + odt, "--docx", docx}, m_Daten, m_Dir);
    if (vorher)
        setenv("XDG_CONFIG_HOME", alt.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(l.rc, 0) << l.err;
    // Every page of the PDF names the case and counts the pages.
    const int seiten = PdfSeiten(pdf);
    ASSERT_GE(seiten, 1);
    for (int s = 1; s <= seiten; ++s) {
        const std::string seite = PdfText(pdf, s);
        for (const std::string& angabe : {std::string("Todestag: 14.09.2023"), std::string("Kanzlei: Steuerkanzlei Beispiel"),
                                          "Seite " + std::to_string(s) + " von " + std::to_string(seiten)})
            EXPECT_NE(seite.find(angabe), std::string::npos) << angabe << "\n" << seite;
        EXPECT_EQ(seite.find("Mandant"), std::string::npos) << seite;
    }
    EXPECT_EQ(Lies(pdf).rfind("%PDF", 0), 0u);
    EXPECT_EQ(Lies(m_Dir + "/blatt-Hinweise.pdf").rfind("%PDF", 0), 0u);
    for (const auto& [datei, teil] : {std::pair{odt, "content.xml"}, {docx, "word/document.xml"}}) {
        const std::string xml = ZipTeil(datei, teil);
        EXPECT_NE(xml.find("1. Erwerber: Berger, Anna   Stkl. I"), std::string::npos) << datei;
        EXPECT_NE(xml.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << datei;
        EXPECT_NE(xml.find("Todestag: 14.09.2023"), std::string::npos) << datei;
        EXPECT_EQ(xml.find("Mandant"), std::string::npos) << datei << ": no client in the job, no label either";
        EXPECT_NE(xml.find("Erklärungsalternative: "), std::string::npos) << datei;
        EXPECT_NE(xml.find("Kanzlei: Steuerkanzlei Beispiel"), std::string::npos) << datei;
    }
    EXPECT_EQ(ZipTeil(odt, "mimetype"), "application/vnd.oasis.opendocument.text");
}

TEST_F(CalcJob, BadOutputPathIsRefusedAndNothingIsMade) {
    for (const char* option : {"--pdf", "--odt", "--docx"}) {
        const std::string ziel = m_Dir + "/fehlt/blatt" +
                                 (std::string(option) == "--pdf"   ? ".pdf"
                                  : option == std::string("--odt") ? ".odt"
                                                                   : ".docx");
        Lauf l = Starte({option, ziel}, m_Daten, m_Dir);
        EXPECT_EQ(l.rc, 2) << option;
        EXPECT_NE(l.err.find("Den Ordner " + m_Dir + "/fehlt"), std::string::npos) << l.err;
        EXPECT_FALSE(std::filesystem::exists(m_Dir + "/fehlt"));
        EXPECT_TRUE(std::filesystem::is_empty(m_Daten)) << "no database was made";
    }
    std::filesystem::create_directory(m_Dir + "/ordner.odt");
    Lauf ordner = Starte({"--odt", m_Dir + "/ordner.odt"}, m_Daten, m_Dir);
    EXPECT_EQ(ordner.rc, 2);
    EXPECT_NE(ordner.err.find("ist ein Ordner"), std::string::npos) << ordner.err;
    Lauf endung = Starte({"--odt", m_Dir + "/blatt.txt"}, m_Daten, m_Dir);
    EXPECT_EQ(endung.rc, 2);
    EXPECT_NE(endung.err.find("braucht die Endung .odt"), std::string::npos) << endung.err;
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/blatt.txt"));
    EXPECT_EQ(Starte({"--docx"}, m_Daten, m_Dir).rc, 2);
}

}  // namespace
#endif
