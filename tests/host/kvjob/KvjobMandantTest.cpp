// The calculation job on the desktop program's client database: the inheritance project of a
// client chosen by number, or a gift of his gift project chosen by kind and number, gives the
// sheet the desktop computes from that project, also while a colleague has the project open, and
// the file is never written; a client, project or gift that is not there or not chosen clearly, a
// project that cannot be read and a wrong number are refused by their status.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Beispieldatenbank.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "Faelle.h"
#include "LinkMandSchenk.h"
#include "MandantenSchenkung.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "PalvornSchenkungsliste.h"
#include "Programmlauf.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "SarvikMengen.h"
#include "SchenkStErklAlternative.h"
#include "SchenkungProjekt.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();  // of the record library (its header clashes with the MFC task type)

namespace {

namespace fs = std::filesystem;

constexpr int kErbschaft = 19, kSchenkung = 24;
constexpr unsigned int kMitProjekt = 7, kOhneProjekt = 8, kNurSchenkung = 9, kBeide = 10, kBeteiligt = 11;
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

// The gift project of a client as the gift module makes it on activation: the project of kind
// 24 and below it the year-free level that names the client. Its object, held.
StFormularDimension* LegeSchenkungsprojektAn(PtBase& db, Mandant* mandant) {
    MandantenProjekt* projekt = nullptr;
    EXPECT_EQ(dolmar::FindOrCreateProjekt(mandant, kSchenkung, 1, projekt), 0);
    if (!projekt) return nullptr;
    SchenkungProjekt stufe(&db);
    stufe.m_Vj = "0";
    stufe.m_Projekt = "24";
    stufe.m_MandantenNr = static_cast<int>(mandant->Getm_MandantenNr());
    stufe.m_Name = mandant->Getm_Name();
    StFormularDimension* objekt = stufe.GetObject();
    projekt->GetProjektVjSet().Append(objekt);
    projekt->MarkDirty();
    EXPECT_EQ(projekt->Store(), 0);
    stufe.StoreMap(1, 0);
    EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
    objekt->AddRef();
    return objekt;
}

// A gift of the client's own as "Neu" in the gift choice adds it: number, owner, parties and
// date, and its declaration (the demonstration gift) under the alternative's name `alternative`.
// The gift's object.
StFormularDimension* NeueSchenkung(PtBase& db, StFormularDimension* stufe, int nummer, const char* schenker, const char* alternative) {
    SchenkungProjekt projekt(stufe, 1);
    MandantenSchenkung schenkung(&db);
    SchenkStErklAlternative alt(&db);
    EXPECT_TRUE(palvorncalc::BaueSchenkungsDemo(alt, schenkung).ok());
    static_cast<StSteuerErklaerungsAlternative*>(alt.GetObject())->SetAlternativenBez(PtString(alternative));
    schenkung.m_SchenkungsNr = nummer;
    schenkung.m_MandantenNrEigentuemer = projekt.m_MandantenNr;
    schenkung.m_MandantenNrSchenker = projekt.m_MandantenNr;
    schenkung.m_SchenkerName = schenker;
    schenkung.m_SchenkerVorname = "";
    StFormularDimension* objekt = schenkung.GetObject();
    EXPECT_EQ(sarvik::HaengeObjektAn(projekt.m_odMandantenSchenkung, objekt), 0);
    alt.StoreMap(1, 0);
    schenkung.StoreMap(1, 0);
    projekt.StoreMap(0, 0);
    EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
    return objekt;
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
        // Client 10 with both kinds: his gift project holds two gifts, the second without the
        // alternative "Standard". Client 11 takes part in the first gift of client 10 and in a
        // gift of a client 99 that is not there.
        Mandant* beide = dolmar::CreateMandant(&m_Db, kBeide, PtString("Geber, Gustav"));
        ASSERT_NE(beide, nullptr);
        MandantenProjektVj* vj = nullptr;
        StSteuerErklaerungsAlternative* erb = nullptr;
        LegeErbschaftsprojektAn(beide, vj, erb);
        StFormularDimension* stufe = LegeSchenkungsprojektAn(m_Db, beide);
        ASSERT_NE(stufe, nullptr);
        m_Stufe = stufe->GetOid();
        m_Schenkung = NeueSchenkung(m_Db, stufe, 1, "Geber", "Standard");
        NeueSchenkung(m_Db, stufe, 2, "Geber", "Variante");
        Mandant* beteiligt = dolmar::CreateMandant(&m_Db, kBeteiligt, PtString("Nehmer, Nina"));
        ASSERT_NE(beteiligt, nullptr);
        StFormularDimension* nehmer = LegeSchenkungsprojektAn(m_Db, beteiligt);
        ASSERT_NE(nehmer, nullptr);
        {
            SchenkungProjekt projekt(nehmer, 1);
            for (const auto& [eigentuemer, nummer] : {std::pair{99, 1}, std::pair{10, 1}}) {
                LinkMandSchenk* link = projekt.m_objSetLinkMandSchenk.AddNew();
                link->m_MandantenNrEigentuemer = eigentuemer;
                link->m_SchenkungsNr = nummer;
            }
            projekt.StoreMap(1, 0);
            ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        }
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

    // The sheet and the hints as the gift module's calculation computes them from the gift's
    // alternative "Standard".
    std::string DesktopSchenkungsblatt() {
        MandantenSchenkung schenkung(m_Schenkung, 1);
        StSteuerErklaerungsAlternative* gefunden = nullptr;
        EXPECT_EQ(sarvik::AlternativeNachName(schenkung.m_objSetAlternativen, PtString("Standard"), gefunden), 0);
        if (!gefunden) return {};
        std::string text = "\nBerechnung\n\n";
        {
            SchenkStErklAlternative alt(gefunden, 1);
            CPalvornCalcDocument doc;
            doc.DoCalc(&alt, &schenkung);
            doc.m_listBerechnung.RenderText(true, text);
            text += "\nHinweise\n\n";
            doc.m_listHinweise.RenderText(true, text);
        }
        gefunden->Release(-1, -1);
        GetGlobalStoreList()->Clear();
        return text;
    }

    kvtest::TempDir m_Tmp{"kvjobmandant"};
    std::string m_Dir = m_Tmp.Path(), m_Daten = m_Dir + "/daten", m_Pfad = m_Dir + "/mandanten.kvdb";
    PtBase m_Db;
    MandantenProjektVj* m_ProjektVj = nullptr;
    StSteuerErklaerungsAlternative* m_Alt = nullptr;
    StFormularDimension* m_Schenkung = nullptr;  // client 10's first gift
    PtOid m_Stufe = 0;                           // client 10's gift project level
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

// A gift of the client's gift project, chosen by its number in the gift choice's list, gives
// the sheet and hints the gift module computes, also while a colleague holds the gift; a gift of
// another client the client takes part in is offered after his own, as the gift choice lists it;
// --art erbschaft takes the other kind. The file stays as it was.
TEST_F(KvjobMandant, ComputesTheChosenGiftAsTheDesktopDoesAndWritesNothing) {
    const std::string blatt = DesktopSchenkungsblatt();
    ASSERT_NE(blatt.find("Schenkungsteuer"), std::string::npos) << blatt;
    struct Lauf {
        const char* name;
        std::vector<std::string> args;
        bool gesperrt;
        const char* kopf;
    };
    const Lauf laeufe[] = {
        {"frei", {"--mandant", "10", "--schenkung", "1"}, false, "Mandant 10 \"Geber, Gustav\", Schenkungsteuerprojekt, Schenkung 1\n"},
        {"gesperrt",
         {"--mandant=10", "--art=schenkung", "--schenkung=1"},
         true,
         "Mandant 10 \"Geber, Gustav\", Schenkungsteuerprojekt, Schenkung 1\n"},
        {"beteiligt",
         {"--mandant", "11"},
         false,
         "Mandant 11 \"Nehmer, Nina\", Schenkungsteuerprojekt, Schenkung 1 (Schenkung von Mandant 10)\n"},
    };
    for (const Lauf& f : laeufe) {
        SCOPED_TRACE(f.name);
        if (f.gesperrt) ASSERT_EQ(PtLockObject(m_Schenkung, kSchreibsperre), 0);
        const std::string vorher = kvtest::LiesDatei(m_Pfad);
        const std::string docx = m_Dir + "/" + f.name + ".docx";
        std::vector<std::string> args = f.args;
        args.insert(args.end(), {"--docx", docx, m_Pfad});
        kvtest::Programmlauf l = Starte(args);
        EXPECT_EQ(l.rc, 0) << l.err;
        EXPECT_NE(l.out.find(std::string(f.kopf) + "Schenkungsalternative \"Standard\", Zeitpunkt der Zuwendung 01.06.2015\n"),
                  std::string::npos)
            << l.out;
        EXPECT_NE(l.out.find(blatt), std::string::npos) << l.out;
        EXPECT_TRUE(fs::is_regular_file(docx));
        EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher) << "the client database was written";
        EXPECT_FALSE(fs::exists(m_Pfad + "-journal"));
    }
    kvtest::Programmlauf erb = Starte({"--mandant", "10", "--art", "erbschaft", m_Pfad});
    EXPECT_EQ(erb.rc, 0) << erb.err;
    EXPECT_NE(erb.out.find("Mandant 10 \"Geber, Gustav\", Erbschaftsteuerprojekt\nErklärungsalternative \"Standard\""), std::string::npos)
        << erb.out;
    EXPECT_NE(erb.out.find(DesktopBlatt()), std::string::npos) << erb.out;
}

struct Ablehnung {
    const char* name;
    std::vector<std::string> args;  // "DB" stands for the client database
    int rc;
    const char* meldung;
};

const Ablehnung kAblehnungen[] = {
    {"UnbekannterMandant", {"--mandant", "99", "DB"}, 1, "Einen Mandanten mit der Nummer 99 gibt es in"},
    {"MandantOhneProjekt",
     {"--mandant", "8", "DB"},
     1,
     "Mandant 8 hat weder ein Erbschaftsteuerprojekt noch ein Schenkungsteuerprojekt.\n"},
    {"SchenkungOhneSchenkung", {"--mandant", "9", "DB"}, 1, "Mandant 9 hat ein Schenkungsteuerprojekt ohne Schenkung.\n"},
    {"KeinErbschaftsprojekt",
     {"--mandant", "9", "--art", "erbschaft", "DB"},
     1,
     "Mandant 9 hat kein Erbschaftsteuerprojekt, nur ein Schenkungsteuerprojekt (--art schenkung).\n"},
    {"KeinSchenkungsprojekt", {"--mandant", "7", "--art=schenkung", "DB"}, 1, "Mandant 7 hat kein Schenkungsteuerprojekt.\n"},
    {"BeideArten",
     {"--mandant", "10", "DB"},
     1,
     "Mandant 10 hat ein Erbschaftsteuerprojekt und ein Schenkungsteuerprojekt; --art erbschaft oder --art schenkung wählt eines.\n"},
    {"MehrereSchenkungen",
     {"--mandant", "10", "--art", "schenkung", "DB"},
     1,
     "Mandant 10 hat 2 Schenkungen im Schenkungsteuerprojekt; --schenkung NR wählt eine:\n"
     "  1: Geber an Beispiel, Kind, 01.06.2015 (Nr. 1)\n"
     "  2: Geber an Beispiel, Kind, 01.06.2015 (Nr. 2)\n"},
    {"SchenkungNichtDa",
     {"--mandant", "10", "--schenkung", "3", "DB"},
     1,
     "Mandant 10 hat keine Schenkung Nummer 3; im Schenkungsteuerprojekt sind:\n  1: Geber an Beispiel, Kind, 01.06.2015 (Nr. 1)\n  2: "},
    {"SchenkungOhneStandard",
     {"--mandant", "10", "--schenkung", "2", "DB"},
     1,
     "Die Schenkung 2 von Mandant 10 (2: Geber an Beispiel, Kind, 01.06.2015 (Nr. 2)) hat keine gespeicherte Erklärung.\n"},
    {"BeteiligterNurFremdeSchenkung",
     {"--mandant", "11", "--schenkung", "2", "DB"},
     1,
     "Nicht erreichbar und daher nicht angeboten: die Schenkung Nummer 1 von Mandant 99.\n"
     "Mandant 11 hat keine Schenkung Nummer 2; im Schenkungsteuerprojekt ist:\n"
     "  1: Geber an Beispiel, Kind, 01.06.2015 (Nr. 1, Schenkung von Mandant 10)\n"},
    {"ArtFalsch", {"--mandant", "10", "--art", "erbe", "DB"}, 2, "--art kennt erbschaft und schenkung, nicht \"erbe\"."},
    {"ArtOhneMandant", {"--art", "schenkung", "DB"}, 2, "--art gilt nur mit --mandant."},
    {"SchenkungOhneMandant", {"--schenkung", "1", "DB"}, 2, "--schenkung gilt nur mit --mandant."},
    {"SchenkungNull", {"--mandant", "10", "--schenkung", "0", "DB"}, 2, "Die Schenkungsnummer \"0\" ist keine Zahl von 1 bis 999999999."},
    {"SchenkungBeiErbschaft",
     {"--mandant", "10", "--art", "erbschaft", "--schenkung", "1", "DB"},
     2,
     "--schenkung wählt eine Schenkung; mit --art erbschaft gibt es keine."},
    {"KeineZahl", {"--mandant", "7a", "DB"}, 2, "Die Mandantennummer \"7a\" ist keine Zahl"},
    {"Null", {"--mandant=0", "DB"}, 2, "Die Mandantennummer \"0\" ist keine Zahl"},
    {"OhneDatenbank", {"--mandant", "7"}, 2, "--mandant braucht die Mandantendatenbank als DATENBANK."},
    {"OhneNummer", {"DB", "--mandant"}, 2, "--mandant braucht eine Mandantennummer."},
    {"MitSchenkungsbeispiel", {"--demo-schenkung", "--mandant", "7"}, 2, "--mandant und --demo-schenkung schließen einander aus."},
};

class KvjobMandantAblehnung : public KvjobMandant, public ::testing::WithParamInterface<Ablehnung> {};

KV_TEST_P(KvjobMandantAblehnung, IsRefusedByItsStatusAndWritesNothing) {
    const Ablehnung& f = GetParam();
    std::vector<std::string> args = f.args;
    for (std::string& a : args)
        if (a == "DB") a = m_Pfad;
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    kvtest::Programmlauf l = Starte(args);
    EXPECT_EQ(l.rc, f.rc) << l.err;
    EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
    EXPECT_EQ(l.out.find("Berechnung"), std::string::npos) << l.out;
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobMandantAblehnung, kvtest::ValuesIn(kAblehnungen),
                            [](const auto& i) { return std::string(i.param.name); });

// Without --mandant the client database is refused as before, with the way to compute from it;
// a declaration database is no client database.
TEST_F(KvjobMandant, OtherDatabasesAndCallsAreToldApart) {
    kvtest::Programmlauf ohne = Starte({m_Pfad});
    EXPECT_EQ(ohne.rc, 1);
    EXPECT_NE(ohne.err.find("ist die Mandantendatenbank des Programms, keine Erklärungsdatenbank.\n"
                            "Ein Projekt eines Mandanten daraus berechnet kvjob --mandant NUMMER [--art erbschaft|schenkung]."),
              std::string::npos)
        << ohne.err;
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the example in the default declaration database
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

// A project record of the client that cannot be read is not taken for either kind: client 10's gift
// project damaged, his inheritance project is still computed when it is asked for; the gift, and a
// run without --art (whose kind the damaged record may decide), are refused with status 2 and the
// record named, not as the inheritance project.
TEST_F(KvjobMandant, AProjectRecordThatCannotBeReadRefusesOnlyTheKindItMayBe) {
    PtOid schenkungsprojekt = 0;
    {
        Mandant* m = dolmar::FindMandantNachNummer(&m_Db, kBeide);
        ASSERT_NE(m, nullptr);
        for (int i = 0; i < m->GetProjektSet().GetNum(); ++i) {
            auto* p = dynamic_cast<MandantenProjekt*>(m_Db.Get(m->GetProjektSet().GetOidAt(i)));
            if (p && p->Getm_Projekt() == dolmar::kProjektartSchenkung) schenkungsprojekt = p->GetOid();
        }
        m->Release(-1, -1);
    }
    ASSERT_NE(schenkungsprojekt, 0u);
    PtUnlockAll(&m_Db);
    m_Db.Close();
    sqlite3* s = nullptr;
    ASSERT_EQ(sqlite3_open(m_Pfad.c_str(), &s), SQLITE_OK);
    const std::string sql = "UPDATE objects SET data = x'0102' WHERE oid = " + std::to_string(schenkungsprojekt);
    EXPECT_EQ(sqlite3_exec(s, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(s);
    sqlite3_close(s);
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    const std::string genannt = "Ein Projekt (Datensatz " + std::to_string(schenkungsprojekt);
    const struct {
        std::vector<std::string> args;
        int rc;
    } faelle[] = {
        {{"--mandant", "10", "--art", "erbschaft", m_Pfad}, 0},
        {{"--mandant", "10", "--art", "schenkung", m_Pfad}, 2},
        {{"--mandant", "10", m_Pfad}, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.args[2]);
        const kvtest::Programmlauf l = Starte(f.args);
        EXPECT_EQ(l.rc, f.rc) << l.err;
        if (f.rc == 0) {
            EXPECT_NE(l.out.find("Mandant 10 \"Geber, Gustav\", Erbschaftsteuerprojekt\nEin anderes Projekt von Mandant 10 (Datensatz " +
                                 std::to_string(schenkungsprojekt) + ") ist nicht lesbar und wird nicht berechnet."),
                      std::string::npos)
                << l.out;
            EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << l.out;
        } else {
            EXPECT_NE(l.err.find(genannt), std::string::npos) << l.err;
            EXPECT_EQ(l.err.find("Das Erbschaftsteuerprojekt"), std::string::npos) << l.err;
        }
    }
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher);
}

// The job numbers the gifts by the gift module's own list, the one the desktop's gift choice shows:
// a client's own gifts (client 10: two) and one he takes part in (client 11: the first gift of
// client 10; the gift of client 99, who is not there, is named and not offered). Each line the
// job lists is the list's entry at that place, with its owner.
TEST_F(KvjobMandant, TheJobListsTheGiftsAsTheGiftModuleDoes) {
    for (const unsigned int nr : {kBeide, kBeteiligt}) {
        SCOPED_TRACE(nr);
        std::vector<std::string> erwartet;
        std::vector<std::string> nichtErreichbar;
        {
            Mandant* m = dolmar::FindMandantNachNummer(&m_Db, nr);
            ASSERT_NE(m, nullptr);
            StFormularDimension* stufe = nullptr;
            bool projektDa = false;
            ASSERT_EQ(palvorncalc::LiesSchenkungsstufe(m_Db, m, projektDa, stufe), 0);
            m->Release(-1, -1);
            ASSERT_TRUE(projektDa && stufe);
            palvorncalc::Schenkungsliste liste;
            ASSERT_EQ(palvorncalc::LiesSchenkungsliste(m_Db, stufe, liste), 0);
            stufe->Release(-1, -1);
            EXPECT_TRUE(liste.unlesbar.empty());
            for (size_t i = 0; i < liste.angebote.size(); ++i) {
                const auto& a = liste.angebote[i];
                std::string zeile = "  " + std::to_string(i + 1) + ": " + a.schenkung->m_SchenkerName.Str() + " an ";
                zeile += "|(Nr. " + std::to_string(a.schenkung->m_SchenkungsNr);
                if (a.eigentuemer != 0) zeile += ", Schenkung von Mandant " + std::to_string(a.eigentuemer);
                erwartet.push_back(zeile + ")");
            }
            nichtErreichbar = liste.nichtErreichbar;
        }
        PtUnlockAll(&m_Db);
        EXPECT_EQ(erwartet.size(), nr == kBeide ? 2u : 1u);
        EXPECT_EQ(nichtErreichbar.size(), nr == kBeide ? 0u : 1u);
        const kvtest::Programmlauf l = Starte({"--mandant", std::to_string(nr), "--art", "schenkung", "--schenkung", "999", m_Pfad});
        EXPECT_EQ(l.rc, 1) << l.err;
        std::vector<std::string> gelistet;
        std::istringstream zeilen(l.err);
        for (std::string z; std::getline(zeilen, z);)
            if (z.rfind("  ", 0) == 0) gelistet.push_back(z);
        ASSERT_EQ(gelistet.size(), erwartet.size()) << l.err;
        // Each line begins with its place and donor and ends with the gift's own number and owner:
        // two gifts of the same persons on the same day are told apart.
        for (size_t i = 0; i < erwartet.size(); ++i) {
            const std::string& e = erwartet[i];
            const std::string anfang = e.substr(0, e.find('|')), ende = e.substr(e.find('|') + 1);
            EXPECT_EQ(gelistet[i].rfind(anfang, 0), 0u) << gelistet[i];
            EXPECT_TRUE(gelistet[i].size() >= ende.size() && gelistet[i].compare(gelistet[i].size() - ende.size(), ende.size(), ende) == 0)
                << gelistet[i] << " / " << ende;
        }
        for (const std::string& n : nichtErreichbar) EXPECT_NE(l.err.find(n), std::string::npos) << l.err;
    }
}

// A damaged record of a gift gives no result: status 2, the record named; the gift project's
// level, the gift itself, then its declaration. The inheritance project of the same client is
// still computed when it is asked for.
TEST_F(KvjobMandant, AGiftThatCannotBeReadGivesNoResult) {
    PtOid alternative = 0;
    {
        MandantenSchenkung schenkung(m_Schenkung, 1);
        StSteuerErklaerungsAlternative* gefunden = nullptr;
        ASSERT_EQ(sarvik::AlternativeNachName(schenkung.m_objSetAlternativen, PtString("Standard"), gefunden), 0);
        alternative = gefunden->GetOid();
        gefunden->Release(-1, -1);
    }
    const std::vector<std::string> schenkung1{"--mandant", "10", "--schenkung", "1"};
    const struct {
        PtOid oid;
        std::vector<std::string> args;
        int rc;
        std::string meldung;  // on standard error; for status 0 the head of the text
    } faelle[] = {
        {m_Stufe, schenkung1, 2, "Das Schenkungsteuerprojekt von Mandant 10 ist nicht lesbar: "},
        {m_Stufe, {"--mandant", "10", "--art", "erbschaft"}, 0, "Mandant 10 \"Geber, Gustav\", Erbschaftsteuerprojekt\n"},
        {m_Schenkung->GetOid(), schenkung1, 2, "Die Liste der Schenkungen von Mandant 10 ist nicht lesbar: "},
        {alternative, schenkung1, 2, "Die Erklärung der Schenkung 1 von Mandant 10 ist nicht lesbar: "},
    };
    PtUnlockAll(&m_Db);
    m_Db.Close();
    const std::string heil = kvtest::LiesDatei(m_Pfad);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        { std::ofstream(m_Pfad, std::ios::binary | std::ios::trunc) << heil; }
        sqlite3* s = nullptr;
        ASSERT_EQ(sqlite3_open(m_Pfad.c_str(), &s), SQLITE_OK);
        const std::string sql = "UPDATE objects SET data = x'0102' WHERE oid = " + std::to_string(f.oid);
        EXPECT_EQ(sqlite3_exec(s, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(s);
        EXPECT_EQ(sqlite3_changes(s), 1);
        sqlite3_close(s);
        const std::string vorher = kvtest::LiesDatei(m_Pfad);
        std::vector<std::string> args = f.args;
        args.push_back(m_Pfad);
        kvtest::Programmlauf l = Starte(args);
        EXPECT_EQ(l.rc, f.rc) << l.err << l.out;
        if (f.rc == 0) {
            EXPECT_NE(l.out.find(f.meldung), std::string::npos) << l.out;
            EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << l.out;
        } else {
            EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
            EXPECT_NE(l.err.find(std::to_string(f.oid)), std::string::npos) << l.err;
            EXPECT_EQ(l.out.find("Berechnung"), std::string::npos) << l.out;
        }
        EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher);
    }
}

}  // namespace
