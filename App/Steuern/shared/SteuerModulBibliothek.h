// What a tax module's library does when the host loads and unloads it, alike for both modules: its
// module task with the module's factory, and its string table (the texts both modules show, and
// the module's own) registered under the library's instance handle. A module keeps one object of it,
// made at the first call of an entry point, and binds its C entry points to it; no exception leaves
// them.
#pragma once
#include <map>
#include <string>

#include "morvane/TToolBase.h"

class PtBase;
class TModulDll;

// The C entry points of a module library, found by the host with dlsym.
#define STEUERMODUL_EXPORT extern "C" __attribute__((visibility("default")))

class SteuerModulBibliothek {
public:
    // `texte`: the module's own texts; one of them replaces a shared text of the same number.
    SteuerModulBibliothek(TToolBase::Factory fabrik, const std::map<unsigned, std::string>& texte);
    ~SteuerModulBibliothek();
    SteuerModulBibliothek(const SteuerModulBibliothek&) = delete;
    SteuerModulBibliothek& operator=(const SteuerModulBibliothek&) = delete;

    TToolBase& Task() { return m_Task; }
    // `_InitModul`: the strings registered (again), the shared layer set up, `vorher` run, the
    // module object of the process made. None when that failed.
    TModulDll* Init(PtBase* database, void (*vorher)() = nullptr);
    // `_DeInitModul`: `vorher` run, the module object destroyed. 0, or -1 when that failed.
    int DeInit(void (*vorher)() = nullptr);

    // The module's factory: its module object with name and kind, none when it cannot be made.
    template <class App>
    static TModulDll* Erzeuge(PtBase* database, const char* name) {
        try {
            auto* app = new App(database);
            app->SetModulNameArt(name, App::kModulArt);
            return app;
        } catch (...) {
            return nullptr;
        }
    }

private:
    char m_Instanz = 0;  // its address is the library's instance handle
    TToolBase m_Task;
    std::map<unsigned, std::string> m_Texte;
};
