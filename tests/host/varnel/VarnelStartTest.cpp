// What the desktop program opens at its start: the client database at the path the user named
// or at its own place, never a declaration database or a device, and a missing named database
// only after a question. A module library that is no library is said so in German.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Mandantendatenbank.h"
#include "ModulLader.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "tolvane/SteuernStoreList.h"

namespace {

namespace fs = std::filesystem;

// A record of no program, to stand as a declaration's entry point in a file from before files
// carried their kind: only the entry point's name tells what the file is.
constexpr uint16_t kClassEintrag = 64031;
class Eintrag : public PtObject {
public:
    Eintrag() : PtObject(kClassEintrag) {}
    static PtObject* Factory() { return new Eintrag; }
    void Save(OdbWriter&) const override {}
    bool Load(OdbReader&) override { return true; }
};
const PtMetaClass kMetaEintrag(kClassEintrag, "VarnelTestEintrag", &Eintrag::Factory, &PtMetaClass::Root());

std::string Lies(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// How the file is made before the program starts.
enum class StartDatei {
    kFehlt,
    kLeer,           // 0 bytes
    kOhneInhalt,     // a database from before kinds, holding nothing
    kMandanten,      // a client database carrying its kind
    kMandantenAlt,   // a client database from before kinds, holding a client
    kErklaerung,     // a declaration database carrying its kind
    kErklaerungAlt,  // a declaration database from before kinds
    kFremdeArt,      // a database of a kind no program of ours makes
    kGeraet,         // /dev/null
    kOrdnerFehlt,    // a path in a folder that does not exist
};

void Mache(StartDatei art, const std::string& pfad) {
    if (art == StartDatei::kFehlt || art == StartDatei::kGeraet || art == StartDatei::kOrdnerFehlt) return;
    if (art == StartDatei::kLeer) {
        std::ofstream{pfad};
        return;
    }
    const char* kind = art == StartDatei::kMandanten    ? dolmar::kArtMandanten
                       : art == StartDatei::kErklaerung ? dolmar::kArtErklaerung
                       : art == StartDatei::kFremdeArt  ? "tabellen"
                                                        : "";
    PtBase db;
    ASSERT_TRUE(db.Open(pfad, PtBase::kOpenOrCreate, false, kind).ok());
    if (art == StartDatei::kMandantenAlt) {
        auto* m = new Mandant(&db);
        ASSERT_EQ(m->Store(), 0);
    }
    if (art == StartDatei::kErklaerung || art == StartDatei::kErklaerungAlt) {
        auto* e = new Eintrag;
        db.Adopt(e);
        db.SetRoot(dolmar::kWurzelErklaerung, e);
        ASSERT_TRUE(db.Commit({e}).ok());
    }
    db.Close();
}

struct StartFall {
    const char* name;
    StartDatei datei;
    bool benannt;         // named by the user, not the program's own place
    int antwort;          // the answer to a question, if one comes
    bool gefragt;         // whether the program asks
    bool geoeffnet;       // whether it opens the file as its client database
    const char* meldung;  // part of the message when it does not ("" for none)
    friend void PrintTo(const StartFall& f, std::ostream* os) { *os << f.name; }
};

const StartFall kStart[] = {
    {"MandantenMitArt", StartDatei::kMandanten, true, IDNO, false, true, ""},
    {"MandantenVonFrueher", StartDatei::kMandantenAlt, true, IDNO, false, true, ""},
    {"LeereDatenbankVonFrueher", StartDatei::kOhneInhalt, true, IDNO, false, true, ""},
    {"ErklaerungMitArt", StartDatei::kErklaerung, true, IDYES, false, false,
     "ist eine Erklärungsdatenbank des Berechnungsprogramms, keine Mandantendatenbank"},
    {"ErklaerungVonFrueher", StartDatei::kErklaerungAlt, true, IDYES, false, false, "ist eine Erklärungsdatenbank"},
    {"ErklaerungAmEigenenOrt", StartDatei::kErklaerung, false, IDYES, false, false, "ist eine Erklärungsdatenbank"},
    {"FremdeArt", StartDatei::kFremdeArt, true, IDYES, false, false, "unbekannter Art (\"tabellen\")"},
    {"FehltJa", StartDatei::kFehlt, true, IDYES, true, true, ""},
    {"FehltNein", StartDatei::kFehlt, true, IDNO, true, false, "wurde nicht angelegt"},
    {"FehltAmEigenenOrt", StartDatei::kFehlt, false, IDNO, false, true, ""},
    {"LeerJa", StartDatei::kLeer, true, IDYES, true, true, ""},
    {"LeerNein", StartDatei::kLeer, true, IDNO, true, false, "wurde nicht angelegt"},
    {"Geraet", StartDatei::kGeraet, true, IDYES, false, false, "/dev/null ist keine gewöhnliche Datei, sondern ein Gerät"},
    {"OrdnerFehlt", StartDatei::kOrdnerFehlt, true, IDYES, false, false, "gibt es nicht"},
};

class VarnelStart : public ::testing::TestWithParam<StartFall> {
protected:
    void SetUp() override { GetGlobalStoreList()->Clear(); }
    void TearDown() override { GetGlobalStoreList()->Clear(); }
    kvtest::TempDir m_Tmp{"varnelstart"};
    std::string m_Dir = m_Tmp.Path();
};

TEST_P(VarnelStart, OpensOnlyItsOwnKindAndMakesANamedOneOnlyWhenTold) {
    const StartFall& f = GetParam();
    const std::string pfad = f.datei == StartDatei::kGeraet        ? std::string("/dev/null")
                             : f.datei == StartDatei::kOrdnerFehlt ? m_Dir + "/fehlt/mandanten.kvdb"
                                                                   : m_Dir + "/mandanten.kvdb";
    Mache(f.datei, pfad);
    const bool warDa = fs::exists(pfad);
    const std::string vorher = f.datei == StartDatei::kGeraet ? std::string() : Lies(pfad);
    ScriptedUi ui;
    ui.m_Answers.push_back(f.antwort);

    PtBase db;
    const benvar::Status st = OeffneMandantendatenbank(db, pfad, f.benannt, ui);
    EXPECT_EQ(st.ok(), f.geoeffnet) << st.message;
    EXPECT_EQ(db.IsOpen(), f.geoeffnet);
    EXPECT_EQ(ui.m_Shown.size(), f.gefragt ? 1u : 0u);
    if (f.gefragt && !ui.m_Styles.empty()) {
        EXPECT_EQ(ui.m_Styles[0] & MB_JA_ENDGUELTIG, static_cast<unsigned>(MB_JA_ENDGUELTIG)) << "no file is made on Enter alone";
    }
    if (*f.meldung) {
        EXPECT_NE(st.message.find(f.meldung), std::string::npos) << st.message;
    }
    if (f.geoeffnet) {
        // A client database made here carries its kind; one found keeps what it had.
        dolmar::Datenbankart art = dolmar::Datenbankart::kErklaerung;
        ASSERT_TRUE(dolmar::ErmittleArt(db, art).ok());
        if (!warDa || f.datei == StartDatei::kLeer) {
            std::string kind;
            ASSERT_TRUE(db.GetKind(kind).ok());
            EXPECT_EQ(kind, dolmar::kArtMandanten);
        } else {
            EXPECT_NE(art, dolmar::Datenbankart::kErklaerung);
        }
        db.Close();
    } else if (f.datei != StartDatei::kGeraet) {
        EXPECT_EQ(fs::exists(pfad), warDa) << "nothing was made";
        EXPECT_TRUE(Lies(pfad) == vorher) << "the file was left as it was";
        EXPECT_EQ(st.code == kMandantendatenbankNichtAngelegt, f.gefragt) << "the user's No needs no further message";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, VarnelStart, ::testing::ValuesIn(kStart), [](const auto& i) { return std::string(i.param.name); });

// A file that is no shared library, given as the module: it is refused in German before the loader
// sees it, and the loader's English words ("invalid ELF header") never reach the user.
TEST(VarnelModul, FileThatIsNoLibraryIsNamedInGerman) {
    kvtest::TempDir tmp("varnelmodul");
    const std::string dir = tmp.Path();
    const std::string pfad = dir + "/libQuem.so";
    { std::ofstream(pfad) << "keine Bibliothek, nur Text, aber lang genug für einen ELF-Kopf\n"; }
    ModulLader lader;
    std::string fehler;
    EXPECT_FALSE(lader.Laden(pfad, nullptr, fehler));
    EXPECT_NE(fehler.find("ist keine Modulbibliothek"), std::string::npos) << fehler;
    EXPECT_EQ(fehler.find("ELF"), std::string::npos) << fehler;
}

}  // namespace
