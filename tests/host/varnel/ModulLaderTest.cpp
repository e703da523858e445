// The module loader runs no code of a file before it knows the file is a module: a name without
// a folder is looked up in the module folder only, and a library without the entry points is
// refused from its symbol table, before its constructors could run. One file is loaded once.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Faelle.h"
#include "ModulDatei.h"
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

// The check finds the entry points through the library's hash table where it can, and walks the
// whole symbol table where the table does not lead to them: a table removed or damaged in a copy
// of each library gives the answer of the intact file, which is the one the table names.
enum class Hashschaden { Keiner, Entfernt, EinFach, LeereFaecher, KreisendeKette };
struct Bibliothek {
    const char* name;
    std::string pfad;
    ModulDatei erwartet;
};

ModulDatei PruefeKopie(const std::string& pfad, Hashschaden schaden, const std::string& ordner) {
    // A copy of the file, its hash table then changed in place.
    const std::string kopie = ordner + "/kopie.so";
    std::filesystem::copy_file(pfad, kopie, std::filesystem::copy_options::overwrite_existing);
    const int fd = open(kopie.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    Elf64_Ehdr kopf{};
    EXPECT_EQ(pread(fd, &kopf, sizeof kopf, 0), static_cast<ssize_t>(sizeof kopf));
    for (unsigned i = 0; i < kopf.e_shnum; ++i) {
        Elf64_Shdr a{};
        const off_t ort = static_cast<off_t>(kopf.e_shoff + i * sizeof a);
        EXPECT_EQ(pread(fd, &a, sizeof a, ort), static_cast<ssize_t>(sizeof a));
        if (a.sh_type != SHT_HASH) continue;
        std::uint32_t faecher = 0;
        EXPECT_EQ(pread(fd, &faecher, 4, static_cast<off_t>(a.sh_offset)), 4);
        const auto Setze = [&](std::size_t wort, std::uint32_t wert) {
            EXPECT_EQ(pwrite(fd, &wert, 4, static_cast<off_t>(a.sh_offset + 4 * wort)), 4);
        };
        if (schaden == Hashschaden::Entfernt) {
            a.sh_type = SHT_PROGBITS;
            EXPECT_EQ(pwrite(fd, &a, sizeof a, ort), static_cast<ssize_t>(sizeof a));
        } else if (schaden == Hashschaden::EinFach) {
            Setze(0, 1);
        } else if (schaden == Hashschaden::LeereFaecher) {
            for (std::uint32_t f = 0; f < faecher; ++f) Setze(2 + f, 0);
        } else if (schaden == Hashschaden::KreisendeKette) {
            for (std::uint32_t f = 0; f < faecher; ++f) Setze(2 + f, 1);
            Setze(2 + faecher + 1, 1);
        }
    }
    std::string grund;
    const ModulDatei art = PruefeModulDatei(fd, {"_InitModul", "_DeInitModul", "GetProjektName"}, grund);
    close(fd);
    return art;
}

TEST(ModulDateiHash, ADamagedOrMissingHashTableGivesTheSameAnswer) {
    kvtest::TempDir tmp("moduldatei_hash");
    const std::string t = TESTBIBLIOTHEKEN;
    const Bibliothek bibliotheken[] = {
        {"Quem", QUEM_LIBRARY, ModulDatei::Modul},
        {"Palvorn", PALVORN_LIBRARY, ModulDatei::Modul},
        {"attrappe", t + "/libattrappe.so", ModulDatei::Modul},
        {"fremd", t + "/libfremd.so", ModulDatei::OhneEinsprung},
        {"importiert", t + "/libimportiert.so", ModulDatei::OhneEinsprung},
    };
    for (const Bibliothek& b : bibliotheken) {
        for (Hashschaden schaden :
             {Hashschaden::Keiner, Hashschaden::Entfernt, Hashschaden::EinFach, Hashschaden::LeereFaecher, Hashschaden::KreisendeKette}) {
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(static_cast<int>(schaden)));
            EXPECT_EQ(PruefeKopie(b.pfad, schaden, tmp.Path()), b.erwartet);
        }
    }
}

}  // namespace
