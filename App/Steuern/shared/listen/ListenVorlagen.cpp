// Finding and reading the list templates (see ListenVorlagen.h).
#include "ListenVorlagen.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The folder is found through the library containing the address, so it does not depend on the
// working directory.
std::string ListenVorlagenOrdnerBei(const void* adresseImModul, const std::string& probe) {
    namespace fs = std::filesystem;
    Dl_info info{};
    if (dladdr(adresseImModul, &info) == 0 || !info.dli_fname) return {};
    std::error_code ec;
    const fs::path neben = fs::path(info.dli_fname).parent_path() / "ERB" / "repalt";
    // The probe file must exist, not merely the folder; with ec a file system error counts as
    // absent instead of throwing.
    if (fs::exists(neben / probe, ec)) return neben.string();
    const fs::path modul = fs::path(info.dli_fname).parent_path() / "modules" / "ERB" / "repalt";
    if (fs::exists(modul / probe, ec)) return modul.string();
    return {};
}

std::string ListenVorlagentext(const std::string& ordner, const std::string& name) {
    std::ifstream in(std::filesystem::path(ordner) / (name + ".rpt"), std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file also ends up as the empty text, so callers cannot tell it from an unreadable
    // one.
    return in.bad() ? std::string() : s.str();
}
