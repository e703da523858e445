// The form folder beside a module library (dladdr finds the library that holds an address; on
// Windows this was the module's instance handle and its resource path).
#include "FormularOrdner.h"

#include <dlfcn.h>

#include <filesystem>

std::string SteuerFormularOrdner(const void* adresseImModul) {
    Dl_info info{};
    if (dladdr(adresseImModul, &info) == 0 || !info.dli_fname) return {};
    return (std::filesystem::path(info.dli_fname).parent_path() / "ERB").string();
}
