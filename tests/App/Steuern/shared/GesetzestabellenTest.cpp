// Damaged law tables: a row with a cell too many or too few, a value that is no number, or a
// table that is empty. Every such table is named with its line in a German message, the message
// reaches the hints of both runs, the result is marked, and nothing ends the program or blames
// the declaration. The tables are loaded once per process, so each case runs in a child process
// of its own that puts the damaged copy in place before any table is used.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Bewertungsform.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "ErbStTarif.h"
#include "PalvornCalcDocument.h"
#include "PalvornDemofall.h"
#include "QuemCalcAufbau.h"
#include "QuemCalcDocument.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "Wertpruefung.h"
#include "dolmar/Datenbankart.h"
#include "law/IncompleteTables.h"
#include "law/internal/EmbeddedData.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

extern "C" int InitDBDLL();

namespace {

namespace fs = std::filesystem;

// Each case's child runs both computations, and the loader binds each library function they
// call at its first call: in every one of the 180 children afresh, each binding writing a page
// the child then copies from this process (about a fifth of the program's processor time under
// the address checker). Bound all at once when the program starts (the loader's LD_BIND_NOW),
// the children inherit the bindings: the program starts itself again with it, before anything
// else runs. Where that start fails, the cases run as they are.
__attribute__((constructor)) void BindeBeimStart() {
    if (std::getenv("LD_BIND_NOW")) return;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::vector<std::string> teile;
    for (size_t start = 0; start < text.size();) {
        const size_t ende = text.find('\0', start);
        teile.push_back(text.substr(start, ende - start));
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    if (teile.empty()) return;
    std::vector<char*> argv;
    for (std::string& t : teile) argv.push_back(t.data());
    argv.push_back(nullptr);
    if (setenv("LD_BIND_NOW", "1", 1) != 0) return;
    execv("/proc/self/exe", argv.data());
    unsetenv("LD_BIND_NOW");
}

enum class Schaden { ZelleZuviel, ZelleZuwenig, KeineZahl, Leer };

struct Fall {
    std::string datei;
    Schaden schaden;
};

std::string Name(const Fall& f) {
    std::string n = fs::path(f.datei).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const char* s[] = {"ZelleZuviel", "ZelleZuwenig", "KeineZahl", "Leer"};
    return n + "_" + s[static_cast<int>(f.schaden)];
}
void PrintTo(const Fall& f, std::ostream* os) { *os << Name(f); }

std::vector<Fall> Faelle() {
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(KV_LAW_DATA_DIR))
        if (e.path().extension() == ".csv") dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    std::vector<Fall> faelle;
    for (const std::string& d : dateien)
        for (Schaden s : {Schaden::ZelleZuviel, Schaden::ZelleZuwenig, Schaden::KeineZahl, Schaden::Leer}) faelle.push_back({d, s});
    return faelle;
}

// The cells of a row and where each ends (commas inside double quotes belong to the cell).
std::vector<std::pair<size_t, size_t>> Zellen(const std::string& zeile) {
    std::vector<std::pair<size_t, size_t>> z;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i <= zeile.size(); ++i) {
        if (i < zeile.size() && zeile[i] == '"') quoted = !quoted;
        if (i == zeile.size() || (!quoted && zeile[i] == ',')) {
            z.push_back({start, i});
            start = i + 1;
        }
    }
    return z;
}

bool IstZahl(const std::string& s) {
    if (s.empty()) return false;
    char* ende = nullptr;
    std::strtod(s.c_str(), &ende);
    return ende == s.c_str() + s.size();
}

// The damaged text and the line the damage is in (0 when the table is empty). The first data row
// whose cells hold a number is damaged.
std::string Beschaedige(const std::string& text, Schaden s, int& zeileNr) {
    zeileNr = 0;
    if (s == Schaden::Leer) return {};
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);) zeilen.push_back(z);
    bool kopf = false;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        std::string& z = zeilen[i];
        if (z.empty() || z[0] == '#') continue;
        if (!kopf) {
            kopf = true;
            continue;
        }
        const auto zellen = Zellen(z);
        // The last cell that holds a number (the first cells are often keys as text).
        int zahl = -1;
        for (size_t k = 0; k < zellen.size(); ++k)
            if (IstZahl(z.substr(zellen[k].first, zellen[k].second - zellen[k].first))) zahl = static_cast<int>(k);
        if (zahl < 0) continue;
        zeileNr = static_cast<int>(i) + 1;
        if (s == Schaden::ZelleZuviel) z += ",1";
        if (s == Schaden::ZelleZuwenig) z.erase(zellen.back().first - 1);
        if (s == Schaden::KeineZahl) z.replace(zellen[zahl].first, zellen[zahl].second - zellen[zahl].first, "x");
        break;
    }
    std::string out;
    for (const std::string& z : zeilen) out += z + "\n";
    return out;
}

// What a run of the child found first, by number (0: all as expected).
enum Schritt : int {
    kRichtig = 0,
    kKeineMeldung = 1,          // no load error names the table (and the line)
    kNichtDeutsch = 2,          // the message is not German
    kErbschaftLesefehler = 3,   // the inheritance run blamed the declaration
    kErbschaftOhneHinweis = 4,  // the inheritance run's hints do not name the table
    kErbschaftNichtMarkiert = 5,
    kSchenkungLesefehler = 6,
    kSchenkungOhneHinweis = 7,
    kSchenkungNichtMarkiert = 8,
    kAufbau = 9,     // the stored demonstration case could not be opened
    kAusnahme = 10,  // an exception escaped: the program would have ended
};

bool Markiert(bool vorlaeufig, const std::string& hinweise) {
    return vorlaeufig || hinweise.find("Es wird kein Ergebnis ausgewiesen") != std::string::npos;
}

int Kind(const Fall& f, const std::string& text, int zeileNr, const std::string& ordner, std::ofstream& bericht) {
    law::internal::ErsetzeTabelleFuerTest(f.datei, text);
    std::vector<std::string> fehler = law::LoadErrors();
    const auto& tarif = erbst::TarifFehler();
    fehler.insert(fehler.end(), tarif.begin(), tarif.end());
    const std::string erwartet = zeileNr ? f.datei + " Zeile " + std::to_string(zeileNr) : f.datei;
    std::string meldung;
    for (const std::string& m : fehler) {
        bericht << "Meldung: " << m << "\n";
        if (meldung.empty() && m.find(erwartet) != std::string::npos) meldung = m;
    }
    if (meldung.empty()) return kKeineMeldung;
    for (const char* englisch : {" line ", "missing", "expected", " not ", "cells", "header", "outside", "column", "failed", "available"})
        if (meldung.find(englisch) != std::string::npos) return kNichtDeutsch;

    InitDBDLL();
    {
        PtBase db;
        if (!db.Open(ordner + "/erbschaft.kvdb", PtBase::kOpenExisting, true).ok()) return kAufbau;
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelErklaerung));
        if (!obj) return kAufbau;
        ERBStErklAlternative alt(obj);
        CQuemCalcAlternativeUmgebung umgebung(&alt);
        CQuemCalcDocument doc(&umgebung);
        doc.DoCalc();
        const std::string hinweise = doc.HinweisText();
        bericht << "Erbschaft:\n" << hinweise << "\n";
        if (doc.HatLesefehler()) return kErbschaftLesefehler;
        if (hinweise.find(f.datei) == std::string::npos) return kErbschaftOhneHinweis;
        if (!Markiert(doc.IstVorlaeufig(), hinweise)) return kErbschaftNichtMarkiert;
        GetGlobalStoreList()->Clear();
    }
    {
        PtBase db;
        if (!db.Open(ordner + "/schenkung.kvdb", PtBase::kOpenExisting, true).ok()) return kAufbau;
        auto* obj = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(dolmar::kWurzelSchenkung));
        if (!obj) return kAufbau;
        SchenkStErklAlternative alt(obj);
        CPalvornCalcDocument doc;
        doc.DoCalc(&alt);
        const std::string hinweise = doc.HinweisText();
        bericht << "Schenkung:\n" << hinweise << "\n";
        if (doc.HatLesefehler()) return kSchenkungLesefehler;
        if (hinweise.find(f.datei) == std::string::npos) return kSchenkungOhneHinweis;
        if (!Markiert(doc.IstVorlaeufig(), hinweise)) return kSchenkungNichtMarkiert;
        GetGlobalStoreList()->Clear();
    }
    return kRichtig;
}

// Both demonstration cases, built and stored with the intact tables (in a child process, so that
// this process loads no table).
int BaueBeispiele(const std::string& ordner) {
    InitDBDLL();
    {
        PtBase db;
        if (!db.Open(ordner + "/erbschaft.kvdb").ok()) return 1;
        ERBStErklAlternative alt(&db);
        ERBVerteilungsLauf lauf;
        const benvar::Status gebaut = quemcalc::BaueDemofall(alt, &lauf);
        lauf.Abschliessen();
        if (!gebaut.ok()) return 2;
        alt.StoreMap(1, 0);
        db.SetNewRoot(dolmar::kWurzelErklaerung, alt.GetObject());
        if (!GetGlobalStoreList()->Store().ok()) return 3;
    }
    {
        PtBase db;
        if (!db.Open(ordner + "/schenkung.kvdb").ok()) return 4;
        SchenkStErklAlternative alt(&db);
        if (!palvorncalc::BaueSchenkungsDemo(alt).ok()) return 5;
        alt.StoreMap(1, 0);
        db.SetNewRoot(dolmar::kWurzelSchenkung, alt.GetObject());
        if (!GetGlobalStoreList()->Store().ok()) return 6;
    }
    return 0;
}

class Gesetzestabellen : public ::testing::TestWithParam<Fall> {
protected:
    static void SetUpTestSuite() {
        s_Tmp = new kvtest::TempDir("kvgesetz");
        // The valuation forms' fields, which every computation's check of the stored values
        // reads a record class at a time, and their names: built from the forms alone (no
        // table), once here for every child instead of once in each.
        for (const steuercalc::Wertfeld& w : bewertungsform::Feldbezeichnungen()) bewertungsform::Felder().derKlasse(w.klasse);
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) _exit(BaueBeispiele(s_Tmp->Path()));
        int status = 0;
        s_Gebaut = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    static void TearDownTestSuite() {
        delete s_Tmp;
        s_Tmp = nullptr;
    }
    static inline kvtest::TempDir* s_Tmp = nullptr;
    static inline bool s_Gebaut = false;
};

KV_TEST_P(Gesetzestabellen, BeschaedigteTabelleWirdBenanntUndMarkiertDasErgebnis) {
    const Fall& f = GetParam();
    std::ifstream in(std::string(KV_LAW_DATA_DIR) + "/" + f.datei, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    int zeileNr = 0;
    const std::string text = Beschaedige(ss.str(), f.schaden, zeileNr);
    if (f.schaden != Schaden::Leer && zeileNr == 0) GTEST_SKIP() << "no row with a number";
    ASSERT_TRUE(s_Gebaut) << "the demonstration cases could not be built";
    const std::string berichtPfad = s_Tmp->Path() + "/bericht.txt";
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::ofstream bericht(berichtPfad);
        int rc = kAusnahme;
        try {
            rc = Kind(f, text, zeileNr, s_Tmp->Path(), bericht);
        } catch (const std::exception& e) {
            bericht << "Ausnahme: " << e.what() << "\n";
        }
        bericht.close();
        _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream b(berichtPfad);
    std::stringstream bericht;
    bericht << b.rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << "the program ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                   << bericht.str();
    EXPECT_EQ(WEXITSTATUS(status), kRichtig) << "first step that went wrong (see Schritt); line " << zeileNr << "\n" << bericht.str();
}

// The program runs as started again with every binding made at its start (see BindeBeimStart).
TEST(GesetzestabellenStart, AlleBindungenBeimStart) {
    const char* jetzt = std::getenv("LD_BIND_NOW");
    ASSERT_NE(jetzt, nullptr);
    EXPECT_STREQ(jetzt, "1");
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, Gesetzestabellen, kvtest::ValuesIn(Faelle()), [](const auto& i) { return Name(i.param); });

}  // namespace
