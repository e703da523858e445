// The help file of a module and the registered display.
#include "kavrel/SteuernHilfe.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace {
// Turns a help file's name into a page name and passes it to a registered display, and keeps the
// help folder. Folder and display live in function-local statics, created on first use, so they
// can be set even during static initialisation.
std::string& Ordner() {
    static std::string ordner;
    return ordner;
}
SteuernHilfeAnzeige& Anzeige() {
    static SteuernHilfeAnzeige anzeige;
    return anzeige;
}
}  // namespace

std::string GetSteuHilfeDirectory(bool mitTrenner) {
    std::string ordner = Ordner();
    // A non-empty environment variable wins over the folder set by the program.
    if (const char* env = std::getenv("VARNEL_HILFE"); env && *env) ordner = env;
    // An empty folder stays empty; a separator alone would mean the root directory.
    if (mitTrenner && !ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

void SetSteuHilfeDirectory(const std::string& ordner) { Ordner() = ordner; }

std::string SteuernHilfeSeite(const std::string& hilfedatei) {
    // The help files are named in any case ("SchenkSt.HLP"); the pages in capitals.
    std::string name = std::filesystem::path(hilfedatei).stem().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name.empty() ? std::string() : name + ".html";
}

int SteuernPDFHelp(CWnd* hauptfenster, const std::string& hilfedatei, unsigned befehl, const void*) {
    if (!hauptfenster || !Anzeige() || hilfedatei.empty()) return 0;
    // Other help commands return 0 without reaching the display; HELP_PARTIALKEY is passed on as
    // true.
    if (befehl != HELP_CONTENTS && befehl != HELP_PARTIALKEY) return 0;
    return Anzeige()(SteuernHilfeSeite(hilfedatei), befehl == HELP_PARTIALKEY) ? 1 : 0;
}

void SetSteuernHilfeAnzeige(SteuernHilfeAnzeige anzeige) { Anzeige() = std::move(anzeige); }
