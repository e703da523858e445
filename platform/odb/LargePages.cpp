#include "odb/LargePages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace odb {
namespace {

constexpr const char* kSetting = "glibc.malloc.hugetlb=";

std::string Tunables() {
    const char* t = std::getenv("GLIBC_TUNABLES");
    return t ? t : "";
}

// "always" or "madvise" in the kernel's setting; "never" (or no such file) means nothing to gain.
bool KernelHasLargePages() {
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(f, line) && line.find("[never]") == std::string::npos;
}

}  // namespace

bool LargePagesOn() {
    const std::string t = Tunables();
    const auto at = t.find(kSetting);
    return at != std::string::npos && t.compare(at + std::string(kSetting).size(), 1, "0") != 0;
}

void StartWithLargePages(char** argv) {
    if (!argv || !argv[0]) return;
    if (const char* off = std::getenv("KV_LARGE_PAGES"); off && std::string(off) == "0") return;
    const std::string before = Tunables();
    if (before.find(kSetting) != std::string::npos) return;  // decided already, by us or the user
    if (!KernelHasLargePages()) return;
    const std::string with = before.empty() ? std::string(kSetting) + "1" : before + ":" + kSetting + "1";
    if (setenv("GLIBC_TUNABLES", with.c_str(), 1) != 0) return;
    // /proc/self/exe is this very program file, whatever the path it was started by.
    execv("/proc/self/exe", argv);
    // Not restarted: go on as we are, and leave the environment as it was for child processes.
    if (before.empty())
        unsetenv("GLIBC_TUNABLES");
    else
        setenv("GLIBC_TUNABLES", before.c_str(), 1);
}

}  // namespace odb
