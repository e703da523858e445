// The calculation job on the desktop program's client database: the inheritance project of a
// client chosen by number gives the sheet the desktop computes from that project, also while a
// colleague has the project open, and the file is never written; a client or project that is not
// there, a project that cannot be read and a wrong number are refused by their status.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "Faelle.h"
#include "Programmlauf.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();  // of the record library (its header clashes with the MFC task type)

namespace {

namespace fs = std::filesystem;

constexpr int kErbschaft = 19, kSchenkung = 24;
constexpr unsigned int kMitProjekt = 7, kOhneProjekt = 8, kNurSchenkung = 9;
const PtLockSpec kSchreibsperre(kPtLockWrite, 0);

// The inheritance project of a client as the desktop makes it on "Neues Projekt": the client's
// year 0, the project of kind 19, its year-free project year and the alternative "Standard", which
// holds the declaration (here the example case, stored as the forms store it).
void LegeErbschaftsprojektAn(Mandant* mandant, MandantenProjektVj*& projektVj, StSteuerErklaerungsAlternative*& alt) {
    MandantVj* mandantVj = nullptr;
    MandantenProjekt* projekt = nullptr;
    ASSERT_EQ(dolmar::FindOrCreateMandantVj(mandant, 0, 1, mandantVj), 0);
    ASSERT_EQ(dolmar::FindOrCreateProjekt(mandant, kErbschaft, 1, projekt), 0);
    ASSERT_EQ(dolmar::FindOrCreateProjektVj(projekt, mandantVj, 0, 1, projektVj), 0);
    ASSERT_EQ(dolmar::FindOrCreateAlternative(projektVj, PtString("Standard"), 1, alt), 0);
    ERBStErklAlternative erb(alt);
    ERBVerteilungsLauf lauf;
    ASSERT_TRUE(quemcalc::BaueDemofall(erb, &lauf).ok());
    lauf.Abschliessen();
    erb.StoreMap(1, 0);
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
}

class KvjobMandant : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitDBDLL(); }
    void SetUp() override {
        fs::create_directories(m_Daten);
        // Client 7 with an inheritance project, 8 without any project, 9 with a gift project only.
        ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenOrCreate, false, dolmar::kArtMandanten).ok());
        Mandant* m = dolmar::CreateMandant(&m_Db, kMitProjekt, PtString("Erbin, Anna"));
        ASSERT_NE(m, nullptr);
        LegeErbschaftsprojektAn(m, m_ProjektVj, m_Alt);
        ASSERT_NE(dolmar::CreateMandant(&m_Db, kOhneProjekt, PtString("Ohne, Otto")), nullptr);
        Mandant* schenker = dolmar::CreateMandant(&m_Db, kNurSchenkung, PtString("Geber, Gerd"));
        ASSERT_NE(schenker, nullptr);
        MandantenProjekt* schenkung = nullptr;
        ASSERT_EQ(dolmar::FindOrCreateProjekt(schenker, kSchenkung, 1, schenkung), 0);
        // The desktop gives its locks back once the project is closed.
        PtUnlockAll(&m_Db);
    }
    void TearDown() override {
        PtUnlockAll(&m_Db);
        m_Db.Close();
    }

    kvtest::Programmlauf Starte(const std::vector<std::string>& args) { return kvtest::Starte(KVJOB_PROGRAM, args, m_Daten, m_Dir); }
    // The sheet and the hints as the desktop's calculation window computes them from the project.
    std::string DesktopBlatt() {
        ERBStErklAlternative alt(m_Alt);
        CQuemCalcAlternativeUmgebung umgebung(&alt);
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        std::string text = "\nBerechnung\n\n";
        doc.SheetTextAn(true, text);
        text += "\nHinweise\n\n";
        doc.HinweisTextAn(text);
        GetGlobalStoreList()->Clear();
        return text;
    }

    kvtest::TempDir m_Tmp{"kvjobmandant"};
    std::string m_Dir = m_Tmp.Path(), m_Daten = m_Dir + "/daten", m_Pfad = m_Dir + "/mandanten.kvdb";
    PtBase m_Db;
    MandantenProjektVj* m_ProjektVj = nullptr;
    StSteuerErklaerungsAlternative* m_Alt = nullptr;
};

// The client's project gives the desktop's sheet, as text and as a document, also while the
// desktop of a colleague holds the project's write lock; the file stays as it was.
TEST_F(KvjobMandant, ComputesTheClientsProjectAsTheDesktopDoesAndWritesNothing) {
    const std::string blatt = DesktopBlatt();
    ASSERT_NE(blatt.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << blatt;
    for (const bool gesperrt : {false, true}) {
        SCOPED_TRACE(gesperrt ? "Projekt von anderem Arbeitsplatz geöffnet" : "Projekt frei");
        if (gesperrt) ASSERT_EQ(PtLockObject(m_ProjektVj, kSchreibsperre), 0);
        const std::string vorher = kvtest::LiesDatei(m_Pfad);
        const std::string docx = m_Dir + (gesperrt ? "/gesperrt.docx" : "/frei.docx");
        kvtest::Programmlauf l = Starte({"--mandant", std::to_string(kMitProjekt), "--docx", docx, m_Pfad});
        EXPECT_EQ(l.rc, 0) << l.err;
        EXPECT_NE(l.out.find("Mandant 7 \"Erbin, Anna\", Erbschaftsteuerprojekt\nErklärungsalternative \"Standard\""), std::string::npos)
            << l.out;
        EXPECT_NE(l.out.find(blatt), std::string::npos) << l.out;
        EXPECT_TRUE(fs::is_regular_file(docx));
        EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher) << "the client database was written";
        EXPECT_FALSE(fs::exists(m_Pfad + "-journal"));
    }
}

struct Ablehnung {
    const char* name;
    std::vector<std::string> args;  // "DB" stands for the client database
    int rc;
    const char* meldung;
};

const Ablehnung kAblehnungen[] = {
    {"UnbekannterMandant", {"--mandant", "99", "DB"}, 1, "Einen Mandanten mit der Nummer 99 gibt es in"},
    {"MandantOhneProjekt", {"--mandant", "8", "DB"}, 1, "Mandant 8 hat kein Erbschaftsteuerprojekt."},
    {"NurSchenkung", {"--mandant", "9", "DB"}, 1, "Mandant 9 hat nur ein Schenkungsteuerprojekt"},
    {"KeineZahl", {"--mandant", "7a", "DB"}, 2, "Die Mandantennummer \"7a\" ist keine Zahl"},
    {"Null", {"--mandant=0", "DB"}, 2, "Die Mandantennummer \"0\" ist keine Zahl"},
    {"OhneDatenbank", {"--mandant", "7"}, 2, "--mandant braucht die Mandantendatenbank als DATENBANK."},
    {"OhneNummer", {"DB", "--mandant"}, 2, "--mandant braucht eine Mandantennummer."},
    {"MitSchenkungsbeispiel", {"--demo-schenkung", "--mandant", "7"}, 2, "--mandant und --demo-schenkung schließen einander aus."},
};

class KvjobMandantAblehnung : public KvjobMandant, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(KvjobMandantAblehnung, IsRefusedByItsStatusAndWritesNothing) {
    const Ablehnung& f = GetParam();
    std::vector<std::string> args = f.args;
    for (std::string& a : args)
        if (a == "DB") a = m_Pfad;
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    kvtest::Programmlauf l = Starte(args);
    EXPECT_EQ(l.rc, f.rc) << l.err;
    EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
    EXPECT_EQ(l.out.find("Erbschaftsteuer"), std::string::npos) << l.out;
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KvjobMandantAblehnung, ::testing::ValuesIn(kAblehnungen),
                         [](const auto& i) { return std::string(i.param.name); });

// Without --mandant the client database is refused as before, with the way to compute from it;
// a declaration database is no client database.
TEST_F(KvjobMandant, OtherDatabasesAndCallsAreToldApart) {
    kvtest::Programmlauf ohne = Starte({m_Pfad});
    EXPECT_EQ(ohne.rc, 1);
    EXPECT_NE(ohne.err.find("ist die Mandantendatenbank des Programms, keine Erklärungsdatenbank.\n"
                            "Das Erbschaftsteuerprojekt eines Mandanten daraus berechnet kvjob --mandant NUMMER."),
              std::string::npos)
        << ohne.err;
    ASSERT_EQ(Starte({}).rc, 0);  // the example in the default declaration database
    const std::string erklaerung = m_Daten + "/kordavel/erklaerung.kvdb";
    const std::string vorher = kvtest::LiesDatei(erklaerung);
    kvtest::Programmlauf l = Starte({"--mandant", "7", erklaerung});
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("ist keine Mandantendatenbank (Erklärungsdatenbank); --mandant gilt nur für die Mandantendatenbank"),
              std::string::npos)
        << l.err;
    EXPECT_TRUE(kvtest::LiesDatei(erklaerung) == vorher);
}

// A damaged declaration record of the project gives no result: status 2, the record named.
TEST_F(KvjobMandant, AProjectThatCannotBeReadGivesNoResult) {
    const PtOid oid = m_Alt->GetOid();
    PtUnlockAll(&m_Db);
    m_Db.Close();
    sqlite3* s = nullptr;
    ASSERT_EQ(sqlite3_open(m_Pfad.c_str(), &s), SQLITE_OK);
    const std::string sql = "UPDATE objects SET data = x'0102' WHERE oid = " + std::to_string(oid);
    EXPECT_EQ(sqlite3_exec(s, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(s);
    EXPECT_EQ(sqlite3_changes(s), 1);
    sqlite3_close(s);
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    kvtest::Programmlauf l = Starte({"--mandant", "7", m_Pfad});
    EXPECT_EQ(l.rc, 2) << l.err << l.out;
    EXPECT_NE(l.err.find("Die Erklärung von Mandant 7 ist nicht lesbar: Datensatz " + std::to_string(oid)), std::string::npos) << l.err;
    EXPECT_EQ(l.out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << l.out;
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher);
}

}  // namespace
