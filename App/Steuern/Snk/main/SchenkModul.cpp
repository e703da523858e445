// The library's entry points, bound by the host with dlopen and dlsym: load, unload, the factory
// and the lookup of the module object. No exception leaves them.
#include <map>
#include <string>

#include "SchenkMainApp.h"
#include "SteuerModulBibliothek.h"

STEUERMODUL_EXPORT TModulDll* CreateSchenk(HTASK task, PtBase* database);

namespace {
// The module's own string table (its resources; the texts both modules share are added).
const std::map<unsigned, std::string> kStrings = {
    {4, "\nSchenkCalc\nSchenkCalc Document\nSchenkCalc Files (*.clc)\n.clc\nSchenkCalc.Document\nSchenkCalc Document"},
    // Prompts: status-bar text, then after "\n" the tooltip.
    {92, "aktuell selektierte Schenkung\naktuelle Schenkung"},
    {94, "Schenkungauswahl\nSchenkungauswahl"},
    {10201, "Erfassung Mantelbogen\nMantelbogen"},
    {10259, "Anlage Steuerentlastung\nSteuerentlastung"},
    {10412, "Bestimmen der zu bearbeitenden Anlagen"},
    {10441, "Stammdaten"},
    {30221, "Anlage Betriebsvermögen\nBetriebs&vermögen"},
    {30231, "Anlage AUF zu BV\nAnlage AUF"},
    {30241, "Anlage Anteilsbewertung\nAnteilsbewertung"},
    {30251, "Erklärung zur Feststellung des Grundbesitzwerts\nFeststellung des Grundbesitzwerts"},
    {30253, "Anlage Grundstückswert\nGrundstückswert"},
    {30255, "Einlegeblatt Grundstückswert\nEinlegeblatt Grundstückswert"},
    {30256, "Anlage land- und forstw. Grundbesitzwert\nLand- und forstw. Grundbesitzwert"},
    {30258, "Anlage land- und forstw. Grundbesitzwert - Sondernutzungen\nSondernutzungen"},
    {30260, "Einlageblatt land- und forstw. Grundbesitzwert\nLand- und forstw. Grundbesitzwert"},
    // Lock messages.
    {31575,
     "Das Projekt wird gerade von einem anderen Benutzer bearbeitet.\n"
     "Es wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert."},
    {31580, "Die Schenkung wird gerade von einem anderen Benutzer bearbeitet."},
};

// Made at the first call of an entry point (nothing of the module runs before one), not while
// the library loads.
SteuerModulBibliothek& Bibliothek() {
    static SteuerModulBibliothek bibliothek(&CreateSchenk, kStrings);
    return bibliothek;
}
}  // namespace

TToolBase& GetSchenkModulTask() { return Bibliothek().Task(); }

STEUERMODUL_EXPORT TModulDll* _InitModul(PtBase* database) { return Bibliothek().Init(database); }

STEUERMODUL_EXPORT int _DeInitModul() { return Bibliothek().DeInit(); }

STEUERMODUL_EXPORT TModulDll* CreateSchenk(HTASK, PtBase* database) {
    return SteuerModulBibliothek::Erzeuge<SchenkMainApp>(database, "SchenkSt");
}

STEUERMODUL_EXPORT SchenkMainApp* GetSchenkApp() { return static_cast<SchenkMainApp*>(GetSchenkModulTask().LookUpCurrent()); }

STEUERMODUL_EXPORT const char* GetProjektName() { return "SchenkSt"; }
