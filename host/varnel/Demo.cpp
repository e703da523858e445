// Demo client and project.
#include "Demo.h"

#include <cstdlib>

#include "MainWindow.h"
#include "dolmar/Dolmar.h"

namespace {
constexpr unsigned kDemoNummer = 1;
}

std::string DatenOrdner() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = (xdg && *xdg) ? std::string(xdg) : std::string(home ? home : ".") + "/.local/share";
    return base + "/varnel";
}

std::string DemoDatenbank() { return DatenOrdner() + "/demo.kvdb"; }

bool OeffneDemo(MainWindow& window) {
    PtBase* db = window.GetStammBase();
    Mandant* m = dolmar::FindMandant(db, kDemoNummer);
    if (m) m->Release(-1, -1);
    else m = window.NeuerMandant(kDemoNummer, "Demo-Mandant Erbfall");
    if (!m) return false;
    for (int i = 0; i < m->GetProjektSet().GetNum(); ++i) {
        auto* p = dynamic_cast<MandantenProjekt*>(m->GetProjektSet().Get(db, i));
        if (p && p->Getm_Projekt() == 19) return window.AktiviereProjekt(m);
    }
    return window.NeuesProjekt(m);
}
