// The module loader runs no code of a file before it knows the file is a module: a name without
// a folder is looked up in the module folder only, and a library without the entry points is
// refused from its symbol table, before its constructors could run. One file is loaded once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Faelle.h"
#include "ModulLader.h"
#include "Programmlauf.h"
#include "TempDir.h"
#include "odb/PtBase.h"

namespace {

struct LadeFall {
    const char* name;
    const char* angabe;    // the module as given; "@" stands for the test libraries' folder
    bool testOrdner;       // the module folder is the test libraries' folder (else an empty one)
    const char* meldung;   // part of the refusal
    const char* gelaufen;  // what the marker shows ran: "" for nothing
};

const LadeFall kLadeFaelle[] = {
    // Before, dlopen searched the system's library path for it, loaded it and ran its code.
    {"BareSystemLibrary", "libm.so.6", false, "liegt nicht im Modulordner", ""},
    {"BareNameNotInTheModuleFolder", "libattrappe.so", false, "liegt nicht im Modulordner", ""},
    // Before, the probe loaded these and their constructors ran before the refusal.
    {"ForeignLibrary", "@/libfremd.so", false, "ist unvollständig (Einsprungpunkte fehlen)", ""},
    {"ForeignLibraryByBareName", "libfremd.so", true, "ist unvollständig (Einsprungpunkte fehlen)", ""},
    {"EntryPointsOnlyImported", "@/libimportiert.so", false, "ist unvollständig (Einsprungpunkte fehlen)", ""},
    {"NoLibraryAtAll", "@/keine.so", false, "ist keine Modulbibliothek", ""},
    // With the entry points the library is loaded and asked to start.
    {"LibraryWithEntryPoints", "@/libattrappe.so", false, "Das Modul Attrappe konnte nicht gestartet werden.", "attrappe\n"},
    {"BareNameInTheModuleFolder", "libattrappe.so", true, "Das Modul Attrappe konnte nicht gestartet werden.", "attrappe\n"},
};

class ModulLaden : public ::testing::TestWithParam<LadeFall> {
protected:
    void SetUp() override {
        m_Marker = m_Dir + "/marker";
        setenv("KV_TEST_MARKER", m_Marker.c_str(), 1);
        std::ofstream(std::string(TESTBIBLIOTHEKEN) + "/keine.so") << "kein Programmcode\n";
    }
    void TearDown() override {
        unsetenv("KV_TEST_MARKER");
        unsetenv("VARNEL_MODULE_DIR");
    }
    kvtest::TempDir m_Tmp{"modullader"};
    std::string m_Dir = m_Tmp.Path(), m_Marker;
};

TEST_P(ModulLaden, RunsNoCodeOfAFileThatIsNoModule) {
    const LadeFall& c = GetParam();
    setenv("VARNEL_MODULE_DIR", c.testOrdner ? TESTBIBLIOTHEKEN : m_Dir.c_str(), 1);
    std::string angabe = c.angabe;
    if (angabe[0] == '@') angabe = TESTBIBLIOTHEKEN + angabe.substr(1);
    ModulLader lader;
    std::string fehler;
    EXPECT_FALSE(lader.Laden(angabe, nullptr, fehler));
    EXPECT_NE(fehler.find(c.meldung), std::string::npos) << fehler;
    EXPECT_EQ(kvtest::LiesDatei(m_Marker), c.gelaufen);
    EXPECT_EQ(lader.GetModul(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dateien, ModulLaden, ::testing::ValuesIn(kLadeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// One module file is loaded once, whatever it is called: a second loader given the same file
// (by another name, here a link) is refused in German, and the first keeps its module. Before,
// the system's loader handed out the one library again, and both loaders started and ended its
// one module object.
TEST(ModulLaderEinmal, TheSameFileUnderAnotherNameIsRefusedWhileLoaded) {
    kvtest::TempDir tmp("modullader_einmal");
    const std::string link = tmp.Path() + "/libPalvornVerweis.so";
    std::filesystem::create_symlink(PALVORN_LIBRARY, link);
    PtBase db;
    ASSERT_TRUE(db.Open(tmp.Path() + "/mandanten.kvdb").ok());
    std::string fehler;
    {
        ModulLader erster, zweiter;
        ASSERT_TRUE(erster.Laden(PALVORN_LIBRARY, &db, fehler)) << fehler;
        EXPECT_FALSE(zweiter.Laden(link, &db, fehler));
        EXPECT_EQ(fehler, "Das Modul " + link + " ist bereits geladen.");
        EXPECT_EQ(zweiter.GetModul(), nullptr);
        EXPECT_NE(erster.GetModul(), nullptr);
        EXPECT_EQ(erster.GetProjektName(), "SchenkSt");
        // Once the first has let it go, the file may be loaded again.
        erster.Entladen();
        fehler.clear();
        EXPECT_TRUE(zweiter.Laden(link, &db, fehler)) << fehler;
    }
    db.Close();
}

}  // namespace
