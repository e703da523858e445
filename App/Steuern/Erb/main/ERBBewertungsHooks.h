// The valuation hooks of the inheritance module: the shared hooks (BewertungsHooks.h) over the
// estate, whose estate items are divided among the heirs.
//
// The module object owns one and forwards the shared layer's hooks to it. Every hook reads what
// it will change before it changes anything, so that a record that cannot be read stops it with
// nothing changed (kHookLesefehler); what it changes is queued on the store list and written with
// the next project save in one transaction. The hooks show no message: why one refused is in the
// module's hook status.
#pragma once
#include "BewertungsHooks.h"
#include "ERBBewertungsarten.h"

class ERBMainApp;
class ERBVermoegensgegenstand;

// The owner of an inheritance declaration: the heirs of the current alternative.
struct ErbBewertungsEigner {
    using App = ERBMainApp;
    using Erklaerung = ERBStErklAlternative;
    static constexpr const char* kErwerber = "Ein Erbe";

    static ERBStErklAlternative* Alternative(ERBMainApp& app);
    static bool Bereit(ERBMainApp& app);
    static void Vormerken(ERBMainApp& app);
    static PtBase* Datenbank(ERBMainApp& app);
    static PtDate Datum(ERBStErklAlternative& alt) { return alt.m_Besteuerungszeitpunkt; }
    template <class R>
    static auto& Set(ERBStErklAlternative& alt) {
        return alt.*BewertungsartTraits<R>::kSet;
    }
    static ERBSNKAktieSet& AktieSet(ERBStErklAlternative& alt) { return alt.m_objSetERBAktien; }
    static int Summe(ERBMainApp&, ERBStErklAlternative& alt, BewertungsSummeArt art) { return (alt.*ErbSumme(art))(); }
    // Every heir can be read: an item made now is divided among all of them, and a division
    // from the readable ones would not add up.
    static bool ErwerberLesbar(ERBStErklAlternative& alt);
    // Divides the new item among the heirs and adds it to the estate.
    static bool Verteile(ERBStErklAlternative& alt, ERBVermoegensgegenstand& item);
    // The item with what it owns, its shares, their heirs with all their shares, the item set.
    static bool GegenstandLesbar(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od);
    // Its shares leave the heirs and the item leaves the estate.
    static int EntferneGegenstand(ERBStErklAlternative& alt, ERBVermoegensgegenstand& item);
    // The acquirer made from heir `position`, with the heir's share.
    static bool EnumErwerber(ERBMainApp& app, ERBStErklAlternative& alt, int position, ERBSNKErwerber*& erwerber);
};

class ERBBewertungsHooks : public BewertungsHooks<ErbBewertungsEigner> {
public:
    using BewertungsHooks<ErbBewertungsEigner>::BewertungsHooks;
};
