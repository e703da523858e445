// The library's entry points, bound by the host with dlopen and dlsym (they stand for the
// exports of the module library): load, unload, the factory and the lookup of the module
// object. No exception leaves them.
#include <map>
#include <string>

#include "ERBMainApp.h"
#include "ERBSNKNeuAuswahl.h"
#include "SteuerModulBibliothek.h"

STEUERMODUL_EXPORT TModulDll* CreateERB(HTASK task, PtBase* database);

namespace {
// The module's own string table (its resources; the texts both modules share are added).
const std::map<unsigned, std::string> kStrings = {
    {4, "\nERBCalc\nERBCalc Document\nERBCalc Files (*.clc)\n.clc\nERBCalc.Document\nERBCalc Document"},
    {31294, "Andere sonstige Erwerbe"},
    // Shown where the project year is held elsewhere.
    {31575,
     "Das Projekt wird gerade von einem anderen Benutzer bearbeitet.\n"
     "Es wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert."},
};

// Made at the first call of an entry point (nothing of the module runs before one), not while
// the library loads.
SteuerModulBibliothek& Bibliothek() {
    static SteuerModulBibliothek bibliothek(&CreateERB, kStrings);
    return bibliothek;
}

void ZeigeAuswahlInFenstern() { ERBSNKMeldeNeuAuswahlFensterAn(); }
void ZeigeAuswahlOhneFenster() { ERBSNKMeldeNeuAuswahlFensterAn(false); }
}  // namespace

TToolBase& GetERBModulTask() { return Bibliothek().Task(); }

// The loaded module shows its choices in windows.
STEUERMODUL_EXPORT TModulDll* _InitModul(PtBase* database) { return Bibliothek().Init(database, &ZeigeAuswahlInFenstern); }

STEUERMODUL_EXPORT int _DeInitModul() { return Bibliothek().DeInit(&ZeigeAuswahlOhneFenster); }

STEUERMODUL_EXPORT TModulDll* CreateERB(HTASK, PtBase* database) { return SteuerModulBibliothek::Erzeuge<ERBMainApp>(database, "ERB"); }

STEUERMODUL_EXPORT ERBMainApp* GetERBApp() { return static_cast<ERBMainApp*>(GetERBModulTask().LookUpCurrent()); }

STEUERMODUL_EXPORT const char* GetProjektName() { return "ERB"; }
