// The acquirer choice of the per-acquirer lists.
#include "QuemErwerberWahl.h"

#include "ERBErben.h"
#include "ERBStErklAlternative.h"

QuemErwerberWahl::QuemErwerberWahl(ERBStErklAlternative* alternative) {
    if (!alternative) return;
    // Every acquirer read adds one row, a nameless one too, so a row number is also the acquirer's
    // position in the set.
    const int rc = alternative->m_objSetERBErben.ForEach([&](ERBErben& e) {
        const std::string name = e.m_Name.Str(), vorname = e.m_Vorname.Str();
        m_Namen.push_back(vorname.empty() ? name : name + ", " + vorname);
    });
    if (rc != 0) m_Fehler = "Ein Erwerber konnte nicht gelesen werden: " + alternative->m_objSetERBErben.ReadErrorFor(rc).message;
}

int WaehleErwerber(ERBStErklAlternative* alternative, std::string& fehler) {
    QuemErwerberWahl wahl(alternative);
    if (!wahl.IstGelesen()) {
        fehler = wahl.GetFehler();
        return -1;
    }
    // No acquirer is no failure: `fehler` stays untouched and the caller prints nothing.
    if (wahl.GetNamen().empty()) return -1;
    if (UiService::Get().RunModal(wahl) != IDOK) return -1;
    const int i = wahl.GetAuswahl();
    // The names are not empty here, so row 0 exists as the fallback.
    return i >= 0 && i < static_cast<int>(wahl.GetNamen().size()) ? i : 0;
}
