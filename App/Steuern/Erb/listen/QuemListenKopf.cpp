// The inheritance module's list header (see QuemListenKopf.h).
#include "QuemListenKopf.h"

#include <memory>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "QuemListenAlternative.h"
#include "dolmar/Dolmar.h"
#include "tolvane/StFormularDatum.h"

// Gathers the data of a list header in a fixed order: client, declaration alternative, then
// project year, whose two names replace those read from the client. The overload without a module
// object takes it from GetERBApp(), and the fee proposal goes through that overload with fixed
// arguments, so each path ends in the one that takes `app`.
int FillListKopfFuss(trListKopfFussInfo& info, const std::string& title, const std::string& subtitle, ERBStErklAlternative* alternative,
                     int useStandard, int noFill, int showAlternative, const std::string* alternativeText) {
    return FillListKopfFuss(GetERBApp(), info, title, subtitle, alternative, useStandard, noFill, showAlternative, alternativeText);
}

int FillListKopfFuss(ERBMainApp* app, trListKopfFussInfo& info, const std::string& title, const std::string& subtitle,
                     ERBStErklAlternative* alternative, int useStandard, int noFill, int showAlternative,
                     const std::string* alternativeText) {
    if (!app || !app->GetMandant()) return 0;
    ListKopfQuelle q;
    q.LiesMandant(*app->GetMandant());
    // Owns the alternative only if the lookup reports it as created; it is then deleted on return,
    // after the header is filled.
    std::unique_ptr<ERBStErklAlternative> eigene;
    ERBStErklAlternative* alt = alternative;
    std::string name;
    if (!alt && useStandard) {
        int created = 0;
        alt = GetERBStErklAlternative(app, PtString("Standard"), created);
        if (created) eigene.reset(alt);
        if (alt) name = "Standard";
    } else if (!alt) {
        alt = app->GetERBStErklAlternative();
    }
    // Only the current alternative gets its designation as name; a different one passed by the
    // caller keeps an empty name.
    if (alt && name.empty() && app->GetAlternativeObject() && alt == app->GetERBStErklAlternative())
        name = app->GetAlternativeObject()->GetAlternativenBez().Str();
    if (alt) {
        q.LiesAlternative(*alt, name);
        q.m_StrasseHausNr = alt->m_StrasseHausNr.Str();
        q.m_Besteuerungszeitpunkt = alt->m_Besteuerungszeitpunkt;
    }
    if (MandantenProjektVj* vj = app->GetMandantenProjektVj()) {
        q.m_bProjektVj = true;
        q.m_Bezeichnung1 = vj->Getm_MandantName().Str();
        q.m_Bezeichnung2 = vj->Getm_TitelVorname().Str();
    }
    // The two flags go in the opposite order to this function's own parameters; both are int, so
    // the compiler would not notice a swap.
    return FuelleListKopf(info, q, title, subtitle, showAlternative, noFill, alternativeText);
}

int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info) {
    return FillListKopfFuss(info, "Erbschaftsteuer", "", nullptr, 1, 0, 0, nullptr);
}
