// The valuation hooks of the gift module: the shared hooks (BewertungsHooks.h) over the current
// gift alternative, whose estate items belong to the one recipient of the gift. The totals are
// computed for the recipient named by the current gift.
#pragma once
#include "BewertungsHooks.h"
#include "SchenkStErklAlternative.h"

class SchenkMainApp;

// The owner of a gift declaration: the recipient of the current gift.
struct SchenkBewertungsEigner {
    using App = SchenkMainApp;
    using Erklaerung = SchenkStErklAlternative;
    static constexpr const char* kErwerber = "Der Erwerber";

    static SchenkStErklAlternative* Alternative(SchenkMainApp& app);
    // The gift project is there (the hooks store it with their records).
    static bool Bereit(SchenkMainApp& app);
    static void Vormerken(SchenkMainApp& app);
    static PtBase* Datenbank(SchenkMainApp& app);
    static PtDate Datum(SchenkStErklAlternative& alt) { return alt.m_SchenkungsDatum; }
    template <class R>
    static auto& Set(SchenkStErklAlternative& alt);
    static ERBSNKAktieSet& AktieSet(SchenkStErklAlternative& alt) { return alt.m_objSetERBSNKAktie; }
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
};

template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKSt12>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKSt12;
}
template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKSt18>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKSt18;
}
template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKBBW2>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKBBW2;
}
template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKBBW20>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKBBW20;
}
template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKBBW202009>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKBBW202009;
}
template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKBBW70>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKBBW70;
}
template <>
inline auto& SchenkBewertungsEigner::Set<ERBSNKBV2009>(SchenkStErklAlternative& alt) {
    return alt.m_objSetERBSNKBV2009;
}

class SchenkBewertungsHooks : public BewertungsHooks<SchenkBewertungsEigner> {
public:
    using BewertungsHooks<SchenkBewertungsEigner>::BewertungsHooks;
};
