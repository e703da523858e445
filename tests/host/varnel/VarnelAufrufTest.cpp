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

}  // namespace
