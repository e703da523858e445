// The library's entry points, bound by the host with dlopen and dlsym: load, unload, the factory
// and the lookup of the module object. No exception leaves them.
#include <map>
#include <string>

#include "SchenkMainApp.h"
#include "morvane/TToolBase.h"

#define SNK_EXPORT extern "C" __attribute__((visibility("default")))

SNK_EXPORT TModulDll* CreateSchenk(HTASK task, PtBase* database);

namespace {
// The module's string table (its resources).
const std::map<unsigned, std::string> kStrings = {
    {4, "\nSchenkCalc\nSchenkCalc Document\nSchenkCalc Files (*.clc)\n.clc\nSchenkCalc.Document\nSchenkCalc Document"},
    // Prompts: status-bar text, then after "\n" the tooltip.
    {92, "aktuell selektierte Schenkung\naktuelle Schenkung"},
    {94, "Schenkungauswahl\nSchenkungauswahl"},
    {10201, "Erfassung Mantelbogen\nMantelbogen"},
    {10259, "Anlage Steuerentlastung\nSteuerentlastung"},
    {10412, "Bestimmen der zu bearbeitenden Anlagen"},
    {10441, "Stammdaten"},
    {10902, "Umblättern zu Seite 1"},
    {10903, "Umblättern zu Seite 2"},
    {10904, "Umblättern zu Seite 3"},
    {10905, "Umblättern zu Seite 4"},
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
    {31574, "Das Veranlagungsjahr für den Mandanten ist gesperrt."},
    {31575,
     "Das Projekt wird gerade von einem anderen Benutzer bearbeitet.\n"
     "Es wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert."},
    {31580, "Die Schenkung wird gerade von einem anderen Benutzer bearbeitet."},
    // Lists on the forms, and answers of the main return that annexes contradict.
    {31222, "siehe Anlageblatt"},
    {31576, "Es sind noch Anlagen Betriebsvermögen vorhanden!"},
    {31577, "Es sind noch Anlagen Grundstückswert vorhanden!"},
    {31589, "Es sind noch Anlagen Anteilsbewertung vorhanden!"},
    {31591, "Es sind noch Anlagen land- und forstwirtschaftlicher Grundbesitzwert vorhanden!"},
};

// The address of this object is the module's instance handle.
char g_Instance;

struct ModulLoad {
    TToolBase m_Task{&CreateSchenk};
    ModulLoad() {
        m_Task.m_hInstance = &g_Instance;
        CResourceTable::Register(&g_Instance, &kStrings);
    }
    ~ModulLoad() { CResourceTable::Unregister(&g_Instance); }
};
ModulLoad& Load() {
    static ModulLoad load;
    return load;
}
const bool g_Loaded = (Load(), true);
}  // namespace

TToolBase& GetSchenkModulTask() { return Load().m_Task; }

SNK_EXPORT TModulDll* _InitModul(PtBase* database) {
    try {
        CResourceTable::Register(&g_Instance, &kStrings);
        HalvexInit();
        return GetSchenkModulTask().InitNewTask(database);
    } catch (...) {
        return nullptr;
    }
}

SNK_EXPORT int _DeInitModul() {
    try {
        return GetSchenkModulTask().DeinitNewTask();
    } catch (...) {
        return -1;
    }
}

SNK_EXPORT TModulDll* CreateSchenk(HTASK, PtBase* database) {
    try {
        auto* app = new SchenkMainApp(database);
        app->SetModulNameArt("SchenkSt", SchenkMainApp::kModulArt);
        return app;
    } catch (...) {
        return nullptr;
    }
}

SNK_EXPORT SchenkMainApp* GetSchenkApp() { return static_cast<SchenkMainApp*>(GetSchenkModulTask().LookUpCurrent()); }

SNK_EXPORT const char* GetProjektName() { return "SchenkSt"; }
