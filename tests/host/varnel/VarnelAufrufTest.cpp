// The desktop program's command line, run as its own process: what it answers without opening a
// window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Programmlauf.h"
#include "TempDir.h"

namespace {

TEST(VarnelAufruf, VersionNamesTheProgramAndEndsWithoutAWindow) {
    kvtest::TempDir tmp("varnel_aufruf");
    const std::string dir = tmp.Path();
    const kvtest::Programmlauf l = kvtest::Starte(VARNEL_PROGRAM, {"--version"}, dir, dir);
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(l.out, "varnel 1.1 (Erbschaftsteuer-Erklärungen)\n");
    // Nothing is made: no client database, no data folder.
    EXPECT_FALSE(std::filesystem::exists(dir + "/varnel"));
}

// The help names both modules the program loads, and ends without a window.
TEST(VarnelAufruf, HelpNamesBothModules) {
    kvtest::TempDir tmp("varnel_aufruf");
    const std::string dir = tmp.Path();
    const kvtest::Programmlauf l = kvtest::Starte(VARNEL_PROGRAM, {"--help"}, dir, dir);
    EXPECT_EQ(l.rc, 0) << l.err;
    for (const char* modul : {"Erbschaftsteuer-Modul (libQuem.so)", "Schenkungsteuer-Modul (libPalvorn.so)", "--modul <datei>"})
        EXPECT_NE(l.out.find(modul), std::string::npos) << modul << "\n" << l.out;
    EXPECT_FALSE(std::filesystem::exists(dir + "/varnel"));
}

// Without a display the help and the version are printed all the same, in German; the window
// system is not asked (it once ended the program with its own English message).
TEST(VarnelAufruf, HelpAndVersionWithoutADisplay) {
    kvtest::TempDir tmp("varnel_aufruf");
    const std::string dir = tmp.Path();
    const std::vector<std::string> ohneAnzeige = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const struct {
        const char* option;
        const char* erwartet;
    } faelle[] = {{"--help", "Schenkungsteuer-Modul (libPalvorn.so)"},
                  {"-h", "--datenbank <datei>"},
                  {"--version", "varnel 1.1 (Erbschaftsteuer-Erklärungen)"}};
    for (const auto& f : faelle) {
        const kvtest::Programmlauf l = kvtest::Starte(VARNEL_PROGRAM, {f.option}, dir, dir, {}, ohneAnzeige);
        EXPECT_EQ(l.rc, 0) << f.option << "\n" << l.err;
        EXPECT_NE(l.out.find(f.erwartet), std::string::npos) << f.option << "\n" << l.out;
        EXPECT_EQ(l.err.find("platform"), std::string::npos) << f.option << "\n" << l.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/varnel"));
}

// A file named on the command line is the client database, as with --datenbank; a command line
// naming more than one (two files, or a file and another --datenbank) is refused on the terminal
// before any window, and nothing is made.
TEST(VarnelAufruf, MoreThanOneDatabaseIsRefusedWithTheReason) {
    kvtest::TempDir tmp("varnel_aufruf");
    const std::string dir = tmp.Path();
    const kvtest::Programmlauf hilfe = kvtest::Starte(VARNEL_PROGRAM, {"--help"}, dir, dir);
    EXPECT_NE(hilfe.out.find("[datei]"), std::string::npos) << hilfe.out;
    const std::vector<std::vector<std::string>> faelle = {{dir + "/a.kvdb", dir + "/b.kvdb"},
                                                          {dir + "/a.kvdb", "--datenbank", dir + "/b.kvdb"},
                                                          {"--datenbank=" + dir + "/b.kvdb", dir + "/a.kvdb"}};
    for (const auto& argumente : faelle) {
        SCOPED_TRACE(argumente[0] + " " + argumente[1]);
        const kvtest::Programmlauf l = kvtest::Starte(VARNEL_PROGRAM, argumente, dir, dir);
        EXPECT_EQ(l.rc, 2) << l.err;
        EXPECT_NE(l.err.find("Es kann nur eine Mandanten-Datenbank geöffnet werden"), std::string::npos) << l.err;
        EXPECT_NE(l.err.find(dir + "/a.kvdb"), std::string::npos) << l.err;
        EXPECT_NE(l.err.find(dir + "/b.kvdb"), std::string::npos) << l.err;
        EXPECT_FALSE(std::filesystem::exists(dir + "/a.kvdb"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/b.kvdb"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/varnel"));
    }
}

}  // namespace
