// The new name of an acquirer in the legacies he bears.
#include "QuemErwerberUmbenennen.h"

#include <vector>

#include "ERBErben.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "engine/MapLayout.h"

PtString QuemNamensschluessel(const PtString& name, const PtString& vorname) {
    if (vorname.IsEmpty()) return name;
    return name + PtString(", ") + vorname;
}

int QuemBenenneVermaechtnisseUm(ERBStErklAlternative* alt, const PtString& bisher, const PtString& neu, int& anzahl) {
    anzahl = 0;
    if (!alt || bisher.IsEmpty() || bisher == neu) return 0;
    // Read everything first: a set that cannot be read leaves every name as it was.
    std::vector<ERBSNKWkBezuege*> treffer;
    int inner = 0;
    auto sammle = [&](ERBSNKWkBezuegeSet& set) {
        if (inner != 0) return;
        inner = set.ForEach([&](ERBSNKWkBezuege& b) {
            if (b.m_Schuldner == bisher) {
                MapBase::AcquireLayerRef(&b);
                treffer.push_back(&b);
            }
        });
    };
    const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
        sammle(e.m_objSetERBErwerberWkBezuege);
        sammle(e.m_objSetERBErwerberWkBezuegeSonst);
    });
    const int fehler = rc != 0 ? rc : inner;
    for (ERBSNKWkBezuege* b : treffer) {
        if (fehler == 0) {
            b->m_Schuldner = neu;
            b->StoreMap(1, 0);
            ++anzahl;
        }
        MapBase::ReleaseLayerRef(b);
    }
    return fehler;
}

std::string QuemUmbenennenMeldung(int anzahl, const PtString& neu) {
    if (anzahl <= 0) return "";
    return (anzahl == 1 ? std::string("Ein Vermächtnis trägt") : std::to_string(anzahl) + " Vermächtnisse tragen") +
           " jetzt den neuen Namen „" + neu.Str() + "“ als Beschwerten.";
}
