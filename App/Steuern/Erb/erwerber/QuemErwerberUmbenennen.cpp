// The new name of an acquirer in the legacies he bears.
#include "QuemErwerberUmbenennen.h"

#include "ERBErben.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "engine/MapLayout.h"

// Replaces an acquirer's old name in the legacies that name him as bearer. Lies collects the
// matching records in m_Treffer, Uebertrage writes and stores them, and Gib ends both paths.
// QuemBenenneVermaechtnisseUm runs the steps back to back for callers with nothing to do in
// between.
PtString QuemNamensschluessel(const PtString& name, const PtString& vorname) {
    if (vorname.IsEmpty()) return name;
    return name + PtString(", ") + vorname;
}

QuemUmbenennung::~QuemUmbenennung() { Gib(); }

void QuemUmbenennung::Gib() {
    // Gives back the one reference Lies took per entry; the emptied list makes a second call, as
    // from the destructor after Uebertrage, harmless.
    for (ERBSNKWkBezuege* b : m_Treffer) MapBase::ReleaseLayerRef(b);
    m_Treffer.clear();
}

int QuemUmbenennung::Lies(ERBStErklAlternative* alt, const PtString& bisher, const PtString& neu) {
    Gib();
    m_Neu = neu;
    if (!alt || bisher.IsEmpty() || bisher == neu) return 0;
    // Read everything first: a set that cannot be read leaves every name as it was.
    int inner = 0;
    auto sammle = [&](ERBSNKWkBezuegeSet& set) {
        // After the first failing set the remaining sets are skipped, so inner keeps that first
        // code.
        if (inner != 0) return;
        inner = set.ForEach([&](ERBSNKWkBezuege& b) {
            if (b.m_Schuldner == bisher) {
                // The pointer is kept beyond this callback, so each match takes its own layer
                // reference.
                MapBase::AcquireLayerRef(&b);
                m_Treffer.push_back(&b);
            }
        });
    };
    const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
        sammle(e.m_objSetERBErwerberWkBezuege);
        sammle(e.m_objSetERBErwerberWkBezuegeSonst);
    });
    const int fehler = rc != 0 ? rc : inner;
    if (fehler != 0) Gib();
    return fehler;
}

int QuemUmbenennung::Uebertrage() {
    // Counted before Gib empties the list.
    const int anzahl = static_cast<int>(m_Treffer.size());
    for (ERBSNKWkBezuege* b : m_Treffer) {
        b->m_Schuldner = m_Neu;
        b->StoreMap(1, 0);
    }
    Gib();
    return anzahl;
}

int QuemBenenneVermaechtnisseUm(ERBStErklAlternative* alt, const PtString& bisher, const PtString& neu, int& anzahl) {
    anzahl = 0;
    QuemUmbenennung u;
    if (const int rc = u.Lies(alt, bisher, neu); rc != 0) return rc;
    anzahl = u.Uebertrage();
    return 0;
}

std::string QuemUmbenennenMeldung(int anzahl, const PtString& neu) {
    if (anzahl <= 0) return "";
    return (anzahl == 1 ? std::string("Ein Vermächtnis trägt") : std::to_string(anzahl) + " Vermächtnisse tragen") +
           " jetzt den neuen Namen „" + neu.Str() + "“ als Beschwerten.";
}
