// The trace goes where VARNEL_TRACE names now: a second target in the same process gets the
// lines from then on, the first keeps its own, and without the variable nothing is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "mfc/Trace.h"

namespace {

std::string Lies(const std::string& pfad) {
    std::ifstream in(pfad);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TraceTest, FollowsTheVariableToEachTarget) {
    kvtest::TempDir tmp{"kvtrace"};
    const std::string a = tmp.Path() + "/a.txt", b = tmp.Path() + "/b.txt";
    unsetenv("VARNEL_TRACE");
    EXPECT_FALSE(SteuTraceOn());
    SteuTrace("vorher");
    setenv("VARNEL_TRACE", a.c_str(), 1);
    EXPECT_TRUE(SteuTraceOn());
    SteuTrace("eins");
    setenv("VARNEL_TRACE", b.c_str(), 1);
    TraceInformation("zwei {0}", "ERBSNKAktie 7");
    unsetenv("VARNEL_TRACE");
    EXPECT_FALSE(SteuTraceOn());
    SteuTrace("drei");
    EXPECT_EQ(Lies(a), "eins\n");
    EXPECT_EQ(Lies(b), "zwei ERBSNKAktie 7\n");
    struct stat sb {};
    ASSERT_EQ(stat(b.c_str(), &sb), 0);
    EXPECT_EQ(sb.st_mode & 0777, 0600u);
}

// A link planted under the trace's name is not followed: the file it leads to keeps its bytes
// and the trace stays off. A pipe under the name does not block the program either.
TEST(TraceTest, NeverFollowsALinkNorWaitsOnAPipe) {
    kvtest::TempDir tmp{"kvtrace"};
    const std::string fremd = tmp.Path() + "/fremd.txt", link = tmp.Path() + "/spur.txt", pipe = tmp.Path() + "/pipe";
    std::ofstream(fremd) << "fremd\n";
    ASSERT_EQ(symlink(fremd.c_str(), link.c_str()), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& ziel : {link, pipe}) {
        setenv("VARNEL_TRACE", ziel.c_str(), 1);
        EXPECT_FALSE(SteuTraceOn()) << ziel;
        SteuTrace("geheim");
    }
    unsetenv("VARNEL_TRACE");
    EXPECT_FALSE(SteuTraceOn());
    EXPECT_EQ(Lies(fremd), "fremd\n");
}

}  // namespace
