// The valuation hooks of the inheritance module: the shared hooks (BewertungsHooks.h) over the
// estate, whose estate items are divided among the heirs.
//
// The module object owns one and forwards the shared layer's hooks to it. Every hook reads what
// it will change before it changes anything, so that a record that cannot be read stops it with
// nothing changed (kHookLesefehler); what it changes is queued on the store list and written with
// the next project save in one transaction. The hooks show no message: why one refused is in the
// module's hook status.
#pragma once
#include "BewertungsEigner.h"
#include "BewertungsHooks.h"
#include "ERBBewertungsarten.h"
#include "benvar/JaNein.h"

class ERBMainApp;
class ERBVermoegensgegenstand;

template <class R>
struct BewertungsSet<ERBStErklAlternative, R> : BewertungsSetVon<BewertungsartTraits<R>::kSet> {};

// The owner of an inheritance declaration: the heirs of the current alternative.
struct ErbBewertungsEigner : TBewertungsEigner<ERBMainApp, ERBStErklAlternative, &ERBStErklAlternative::m_Besteuerungszeitpunkt,
                                               &ERBStErklAlternative::m_objSetERBAktien> {
    static constexpr const char* kErwerber = "Ein Erbe";

    static ERBStErklAlternative* Alternative(ERBMainApp& app);
    // The project year, written with the records in one transaction.
    static PtObject* Projektstufe(ERBMainApp& app);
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
    // A record made in its form answers the main return's question of its kind with "ja", as
    // page 2 shows a kind that has records (the older layouts ask it; the 2012 one writes it from
    // the count), and gives back what puts the answer as it was (a record cancelled in its form).
    // Other kinds answer nothing.
    template <class R>
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative&, const R*) {
        return {};
    }
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative& alt, const ERBSNKBBW2*) {
        return BeantworteJa<&ERBStErklAlternative::m_GVInland>(alt);
    }
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative& alt, const ERBSNKBBW20*) {
        return BeantworteJa<&ERBStErklAlternative::m_LaFoInland>(alt);
    }
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative& alt, const ERBSNKBBW202009*) {
        return BeantworteJa<&ERBStErklAlternative::m_LaFoInland>(alt);
    }
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative& alt, const ERBSNKSt12*) {
        return BeantworteJa<&ERBStErklAlternative::m_BVInland>(alt);
    }
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative& alt, const ERBSNKBV2009*) {
        return BeantworteJa<&ERBStErklAlternative::m_BVInland>(alt);
    }
    static std::function<void(ERBStErklAlternative&)> Angelegt(ERBStErklAlternative& alt, const ERBSNKSt18*) {
        return BeantworteJa<&ERBStErklAlternative::m_KapAnteil>(alt);
    }
};

class ERBBewertungsHooks : public BewertungsHooks<ErbBewertungsEigner> {
public:
    using BewertungsHooks<ErbBewertungsEigner>::BewertungsHooks;
};
