// Printing the relief annex of the 2009 law in either module: one print entry per favoured
// record (farms first, then businesses, then corporate shares), each printed while it is the
// record the annex shows; the record shown before comes back afterwards.
#pragma once
#include <initializer_list>

#include "tolvane/MapBase.h"

namespace entlastung2009 {

// Prints print entry `eintrag`: the entries below `anzahlLaFo` are farms, those below
// `anzahlLaFoBV` businesses, the rest shares. `seite(set, zeige)` fetches the entry's record from
// `set`, shows it with `zeige` and prints its page; `setze(farm, business, aktie)` makes records
// the ones shown. The records shown before (`farm`, `business`, `aktie`) are held over the page
// and shown again after it.
template <class App, class Farm, class Business, class Aktie, class Setze, class Seite>
void DruckeEintrag(App& app, int eintrag, int anzahlLaFo, int anzahlLaFoBV, Farm* farm, Business* business, Aktie* aktie, Setze setze,
                   Seite seite) {
    const std::initializer_list<MapBase*> vorher = {farm, business, aktie};
    for (MapBase* m : vorher)
        if (m) MapBase::AcquireLayerRef(m);
    if (eintrag < anzahlLaFo)
        seite(app.GetERBSNKBBW202009Set(), [&](Farm* f) { setze(f, nullptr, nullptr); });
    else if (eintrag < anzahlLaFoBV)
        seite(app.GetERBSNKBV2009Set(), [&](Business* b) { setze(nullptr, b, nullptr); });
    else
        seite(app.GetERBSNKAktieSet(), [&](Aktie* a) { setze(nullptr, nullptr, a); });
    setze(farm, business, aktie);
    for (MapBase* m : vorher)
        if (m) MapBase::ReleaseLayerRef(m);
}

}  // namespace entlastung2009
