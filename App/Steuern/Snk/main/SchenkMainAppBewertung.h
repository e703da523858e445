// The valuation hooks of the gift module: the shared hooks (BewertungsHooks.h) over the current
// gift alternative, whose estate items belong to the one recipient of the gift. The totals are
// computed for the recipient named by the current gift.
#pragma once
#include "BewertungsEigner.h"
#include "BewertungsHooks.h"
#include "SchenkStErklAlternative.h"
#include "benvar/JaNein.h"

class SchenkMainApp;

// The owner of a gift declaration: the recipient of the current gift.
struct SchenkBewertungsEigner : TBewertungsEigner<SchenkMainApp, SchenkStErklAlternative, &SchenkStErklAlternative::m_SchenkungsDatum,
                                                  &SchenkStErklAlternative::m_objSetERBSNKAktie> {
    static constexpr const char* kErwerber = "Der Erwerber";

    static SchenkStErklAlternative* Alternative(SchenkMainApp& app);
    // The gift project: the hooks store it with their records, in one transaction.
    static PtObject* Projektstufe(SchenkMainApp& app);
    // Computed for the recipient's name and first name held by the current gift; without a
    // current gift nothing is computed (0).
    static int Summe(SchenkMainApp& app, SchenkStErklAlternative& alt, BewertungsSummeArt art);
    // A gift item belongs to its one recipient: nothing to read or divide.
    static bool ErwerberLesbar(SchenkStErklAlternative&) { return true; }
    static bool Verteile(SchenkStErklAlternative&, ERBVermoegensgegenstand&) { return true; }
    // The item itself, with what it owns.
    static bool GegenstandLesbar(SchenkStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od);
    // Deletes the item (the caller has taken the record's reference to it away).
    static int EntferneGegenstand(SchenkStErklAlternative& alt, ERBVermoegensgegenstand& item);
    // Position 0 only: the recipient with the gift's names and the alternative's recipient record.
    static bool EnumErwerber(SchenkMainApp& app, SchenkStErklAlternative& alt, int position, ERBSNKErwerber*& erwerber);
    // A record made in its form marks its annex and answers the main return's question of its
    // kind with "ja", as the annex choice and page 2 show a kind that has records, and gives back
    // what puts both as they were (a record cancelled in its form). Other kinds mark nothing.
    template <class R>
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative&, const R*) {
        return {};
    }
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative& alt, const ERBSNKBBW2*) {
        return BeantworteJa<&SchenkStErklAlternative::m_AnlageGV, &SchenkStErklAlternative::m_GVInland>(alt);
    }
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative& alt, const ERBSNKBBW20*) {
        return BeantworteJa<&SchenkStErklAlternative::m_AnlageLaFo, &SchenkStErklAlternative::m_LaFoInland>(alt);
    }
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative& alt, const ERBSNKBBW202009*) {
        return BeantworteJa<&SchenkStErklAlternative::m_AnlageLaFo, &SchenkStErklAlternative::m_LaFoInland>(alt);
    }
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative& alt, const ERBSNKSt12*) {
        return BeantworteJa<&SchenkStErklAlternative::m_AnlageBV, &SchenkStErklAlternative::m_BVInland>(alt);
    }
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative& alt, const ERBSNKBV2009*) {
        return BeantworteJa<&SchenkStErklAlternative::m_AnlageBV, &SchenkStErklAlternative::m_BVInland>(alt);
    }
    static std::function<void(SchenkStErklAlternative&)> Angelegt(SchenkStErklAlternative& alt, const ERBSNKSt18*) {
        return BeantworteJa<&SchenkStErklAlternative::m_AnlageKapAnteil, &SchenkStErklAlternative::m_KapAnteil>(alt);
    }
};

// The gift alternative's set of each valued kind.
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKSt12> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKSt12> {};
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKSt18> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKSt18> {};
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKBBW2> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKBBW2> {};
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKBBW20> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKBBW20> {};
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKBBW202009> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKBBW202009> {};
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKBBW70> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKBBW70> {};
template <>
struct BewertungsSet<SchenkStErklAlternative, ERBSNKBV2009> : BewertungsSetVon<&SchenkStErklAlternative::m_objSetERBSNKBV2009> {};

class SchenkBewertungsHooks : public BewertungsHooks<SchenkBewertungsEigner> {
public:
    using BewertungsHooks<SchenkBewertungsEigner>::BewertungsHooks;
};
