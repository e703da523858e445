// The form folder beside a module library (dladdr finds the library that holds an address; on
// Windows this was the module's instance handle and its resource path).
#include "FormularOrdner.h"

#include <dlfcn.h>

#include <filesystem>

#include "exwel/Settings.h"

std::string SteuerFormularOrdner(const void* adresseImModul) {
    Dl_info info{};
    if (dladdr(adresseImModul, &info) == 0 || !info.dli_fname) return {};
    return (std::filesystem::path(info.dli_fname).parent_path() / "ERB").string();
}

std::string SteuerVorlagenOrdner(const std::string& formularOrdner, std::string* fehler) {
    namespace fs = std::filesystem;
    const std::string gesetzt = exwel::Settings("varnel").Text(exwel::einstellung::VorlagenOrdner);
    if (gesetzt.empty()) return formularOrdner.empty() ? std::string() : (fs::path(formularOrdner) / "Vorlagen").string();
    std::error_code ec;
    if (!fs::path(gesetzt).is_absolute() || !fs::is_directory(gesetzt, ec)) {
        if (fehler)
            *fehler = "Der Vorlagenordner \"" + gesetzt + "\" aus den Einstellungen ([Vorlagen] Ordner in app.ini) ist kein Ordner" +
                      (fs::path(gesetzt).is_absolute() ? "." : " mit vollständigem Pfad.");
        return {};
    }
    return gesetzt;
}
