// The instructions are our own PDF files, shipped in the help folder with the help pages.
#include "SteuerAnleitung.h"

#include <dlfcn.h>

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <cstdlib>
#include <filesystem>

namespace {
bool DesktopBetrachter(const std::string& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad))); }
steueranleitung::Betrachter g_AnleitungsBetrachter = &DesktopBetrachter;
}  // namespace

std::string steueranleitung::HilfeOrdner(const void* adresseImModul) {
    if (const char* env = std::getenv("VARNEL_HILFE"); env && *env) return env;
    Dl_info info{};
    if (dladdr(adresseImModul, &info) != 0 && info.dli_fname)
        return (std::filesystem::path(info.dli_fname).parent_path() / "Hilfe").string();
    return {};
}

void steueranleitung::SetzeBetrachter(Betrachter betrachter) { g_AnleitungsBetrachter = betrachter ? betrachter : &DesktopBetrachter; }

bool steueranleitung::Oeffne(const std::string& ordner, const std::string& datei, std::string& fehler) {
    namespace fs = std::filesystem;
    fehler.clear();
    std::error_code ec;
    // Only a name of the module's table, as a plain file directly in the help folder.
    const fs::path pfad = fs::path(ordner) / datei;
    if (ordner.empty() || datei.empty() || fs::path(datei).has_parent_path() || !fs::is_regular_file(pfad, ec)) {
        fehler = "Die Anleitung \"" + datei + "\" ist nicht installiert: sie fehlt im Hilfeordner \"" + ordner +
                 "\". Bitte installieren Sie das Programm erneut.";
        return false;
    }
    if (!g_AnleitungsBetrachter(pfad.string())) {
        fehler =
            "Fehler beim Starten des Verweises.\nMöglicherweise ist der Dateityp PDF keiner Anwendung zugeordnet oder die Datei "
            "wurde gelöscht.";
        return false;
    }
    return true;
}
