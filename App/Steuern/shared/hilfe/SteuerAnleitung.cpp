// The instructions are our own PDF files, shipped in the help folder with the help pages; each
// has a page of the same text there for a desktop without a PDF viewer.
#include "SteuerAnleitung.h"

#include <dlfcn.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "ambrel_qt/Hilfe.h"

namespace {
bool DesktopBetrachter(const std::string& pfad) { return CNZeigePdf(pfad); }

// The instruction's page in the program's help window; false without a window system or a page.
bool ImHilfefenster(const std::filesystem::path& ordner, const std::string& datei) {
    std::error_code ec;
    const std::string seite = CNAnleitungsSeite(datei);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !std::filesystem::is_regular_file(ordner / seite, ec)) return false;
    if (!std::filesystem::equivalent(CNGetHilfeOrdner(), ordner, ec)) CNSetHilfeOrdner(ordner.string());
    return CNZeigeHilfe(seite);
}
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
    if (!g_AnleitungsBetrachter(pfad.string()) && !ImHilfefenster(ordner, datei)) {
        fehler =
            "Fehler beim Starten des Verweises.\nMöglicherweise ist der Dateityp PDF keiner Anwendung zugeordnet oder die Datei "
            "wurde gelöscht.";
        return false;
    }
    return true;
}
