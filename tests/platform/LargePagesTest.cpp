// The restart with the heap on large pages: it happens once, keeps the user's other glibc settings,
// and leaves alone a choice already made or turned off.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "odb/LargePages.h"

namespace {

bool KernelHasLargePages() {
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(f, line) && line.find("[never]") == std::string::npos;
}

void WriteReport(const char* path) {
    const char* t = std::getenv("GLIBC_TUNABLES");
    std::ofstream(path) << (t ? t : "") << '|' << (odb::LargePagesOn() ? "on" : "off");
}

// Runs in the restarted process only (the parent test names it explicitly).
TEST(LargePagesChild, DISABLED_Report) {
    const char* out = std::getenv("KV_TEST_LARGE_PAGES_OUT");
    ASSERT_NE(out, nullptr);
    WriteReport(out);
}

struct Case {
    const char* tunables;         // GLIBC_TUNABLES before the start; nullptr: not set
    const char* off;              // KV_LARGE_PAGES; nullptr: not set
    const char* expected;         // what the running program sees, where the kernel has large pages
    const char* expectedWithout;  // ... where it has none
};

TEST(LargePages, StartsOnceWithTheSettingOrLeavesAChoiceAlone) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const Case cases[] = {
        {nullptr, nullptr, "glibc.malloc.hugetlb=1|on", "|off"},
        // The user's own settings stay, ours is added.
        {"glibc.malloc.tcache_count=7", nullptr, "glibc.malloc.tcache_count=7:glibc.malloc.hugetlb=1|on",
         "glibc.malloc.tcache_count=7|off"},
        // A choice made already is kept, whichever way.
        {"glibc.malloc.hugetlb=0", nullptr, "glibc.malloc.hugetlb=0|off", "glibc.malloc.hugetlb=0|off"},
        {"glibc.malloc.hugetlb=1", nullptr, "glibc.malloc.hugetlb=1|on", "glibc.malloc.hugetlb=1|on"},
        // Turned off: no restart, nothing changed.
        {nullptr, "0", "|off", "|off"},
    };
    const bool kernel = KernelHasLargePages();
    kvtest::TempDir tmp("kvlargepages");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tunables ? c.tunables : "(none)") + " / " + (c.off ? c.off : "(none)"));
        const std::string out = tmp.Datei("bericht");
        std::filesystem::remove(out);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            c.tunables ? setenv("GLIBC_TUNABLES", c.tunables, 1) : unsetenv("GLIBC_TUNABLES");
            c.off ? setenv("KV_LARGE_PAGES", c.off, 1) : unsetenv("KV_LARGE_PAGES");
            setenv("KV_TEST_LARGE_PAGES_OUT", out.c_str(), 1);
            std::string filter = "--gtest_filter=LargePagesChild.DISABLED_Report";
            std::string disabled = "--gtest_also_run_disabled_tests";
            char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
            odb::StartWithLargePages(argv);
            // Not restarted: this process reports as it is.
            WriteReport(out.c_str());
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::ifstream in(out);
        std::string seen;
        std::getline(in, seen);
        EXPECT_EQ(seen, kernel ? c.expected : c.expectedWithout);
        std::filesystem::remove(out);
    }
}

}  // namespace
