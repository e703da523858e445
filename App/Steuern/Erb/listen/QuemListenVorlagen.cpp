// Reading the list templates from the module's folder. Only the names of the lists' table are
// read, each as "<name>.rpt" in that one folder: no name from outside becomes a path.
#include "QuemListenVorlagen.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "ListenVorlagen.h"
#include "QuemBewertung.h"
#include "QuemListen.h"
#include "repalt/RepTemplate.h"

namespace {
void ImModul() {}
}  // namespace

std::string ListenVorlagenOrdner() {
    if (std::string ordner = ListenVorlagenOrdnerBei(reinterpret_cast<void*>(&ImModul), "ERBAktien.rpt"); !ordner.empty()) return ordner;
#ifdef QUEM_LISTEN_VORLAGEN_DIR
    return QUEM_LISTEN_VORLAGEN_DIR;
#else
    return {};
#endif
}

void RegistriereListenvorlagen() {
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        const std::filesystem::path ordner = ListenVorlagenOrdner();
        std::set<std::string> namen;
        for (const auto& liste : QuemListentabelle()) namen.insert(liste.m_Vorlage);
        // The valuation printouts print alike: a list without a template of its own takes the
        // common one.
        std::set<std::string> bewertung;
        for (const std::string& name : quemdruck::BewertungsVorlagen()) bewertung.insert(name);
        namen.insert(bewertung.begin(), bewertung.end());
        for (const std::string& name : namen) {
            std::ifstream in(ordner / (name + ".rpt"), std::ios::binary);
            if (!in && bewertung.count(name)) in.open(ordner / "ERBBewertung.rpt", std::ios::binary);
            if (!in) continue;
            std::ostringstream s;
            s << in.rdbuf();
            if (in.bad()) continue;
            RepTemplate::RegisterBuiltin(name, s.str());
        }
    });
}
