// Set walks of the valuation hooks of both modules: every record a hook will change is read
// first, so that a record that cannot be read stops the hook before anything has changed.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ERBSNKBV2009.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt18.h"
#include "ERBVermoegensgegenstand.h"
#include "benvar/Status.h"
#include "engine/MapLayout.h"

namespace erbbew {

inline bool Gleich(MapBase* a, MapBase* b) { return a && b && (a == b || (a->GetObject() && a->GetObject() == b->GetObject())); }

// Whether the share valuation `k` values the company of statement `st`: compares the id the
// reference names with the statement's, without reading the company, so that a company record
// that cannot be read is neither taken for another company nor stops the hook.
template <class Anteil>
bool IstGesellschaft(Anteil& k, MapBase* st) {
    const StSubObjectMengeEintrag* eintrag = k.m_odERBSNKSt12.GetEintrag();
    const PtObject* objekt = st ? st->GetObject() : nullptr;
    return eintrag && objekt && eintrag->Elements().GetOidAt(0) == objekt->GetOid();
}

// A holding search (SearchFor) of `von` with the result `ergebnis`: whether the target was
// found. A search that could not read every holding keeps its reason in `suche` (the first one
// stays), so that the hook refuses with nothing changed instead of taking "not read" for "not
// there" (a circle check would pass a link that closes a circle).
template <class R>
bool Gefunden(R& von, unsigned short ergebnis, benvar::Status& suche) {
    if (ergebnis == R::kSucheLesefehler && suche.ok()) suche = von.GetStatus();
    return ergebnis == R::kGefunden;
}

// The records of `set` that `wanted` accepts, in set order. 0, or the read error of the walk
// (then `out` is incomplete and must not be used).
template <class R, class S, class Pred>
int Sammle(S& set, std::vector<R*>& out, Pred wanted) {
    out.clear();
    return set.ForEach([&](R& r) {
        if (wanted(r)) out.push_back(&r);
    });
}

template <class R, class S>
int Alle(S& set, std::vector<R*>& out) {
    return Sammle<R>(set, out, [](R&) { return true; });
}

// Position of the first element of `set` that `same` accepts: 0 and the position (-1 when none
// does), or the read error.
template <class R, class S, class Same>
int PositionWo(S& set, int& pos, Same same) {
    pos = -1;
    for (int i = 0;; ++i) {
        R* element = nullptr;
        const int rc = set.Get(element, i);
        if (rc == kMapSetEnde) return 0;
        if (rc != 0) return rc;
        if (!element) continue;
        const bool found = same(element);
        set.Unget(element);
        if (found) {
            pos = i;
            return 0;
        }
    }
}

// Position of `rec` in `set`: 0 and the position (-1 when the set does not hold it), or the read
// error.
template <class R, class S>
int Position(S& set, MapBase* rec, int& pos) {
    return PositionWo<R>(set, pos, [rec](MapBase* element) { return Gleich(element, rec); });
}

// Whether `set` holds `rec`. A set that cannot be read holds nothing here, and `fehler` gets
// its read error (the first one met stays).
template <class R, class S>
bool Haelt(S& set, MapBase* rec, int& fehler) {
    int pos = -1;
    const int rc = Position<R>(set, rec, pos);
    if (rc != 0 && fehler == 0) fehler = rc;
    return rc == 0 && pos >= 0;
}

// Whether everything a delete of the record takes (the record and what it owns) can be read. A
// hook asks before it changes anything: a part that cannot be read keeps the record in its set
// (Entferne removes nothing then), after the hook had changed the rest.
inline bool Loeschbar(MapBase* rec) {
    PtBase* db = rec ? rec->GetDatabase() : nullptr;
    return !db || !rec->GetObject() || db->ReadOwned(rec->GetObject()).ok();
}

// Whether the item reference can be read (a hook stops before changing anything when not).
inline bool Lesbar(ERBVermoegensgegenstandQOnDemand& od) { return !od.Fetch().Lesefehler(); }

// Whether `od` refers to an item: 1 yes, 0 no, kMapSetLesefehler when it cannot be read.
inline int HatGegenstand(ERBVermoegensgegenstandQOnDemand& od) {
    const auto item = od.Fetch();
    if (item.Lesefehler()) return kMapSetLesefehler;
    return item ? 1 : 0;
}

// Removes every entry of `rec` from `set`: from a reference set the reference, from an owned set
// the record with its object. True when one was removed.
template <class R, class S>
bool Entferne(S& set, MapBase* rec) {
    // An owned set's Delete destroys the record's map, which may be `rec` itself: the record is
    // looked for by its object's id, read before anything goes. (A set's elements all have
    // objects, so a map without one is in no set.)
    const PtObject* object = rec ? rec->GetObject() : nullptr;
    if (!object) return false;
    const PtOid id = object->GetOid();
    bool removed = false;
    for (;;) {
        int pos = -1;
        const auto same = [id](MapBase* element) { return element->GetObject() && element->GetObject()->GetOid() == id; };
        if (PositionWo<R>(set, pos, same) != 0 || pos < 0) return removed;
        R* element = nullptr;
        if (set.Get(element, pos) != 0) return removed;
        set.Unget(element);
        const int before = set.GetNum();
        set.Delete();
        if (set.GetNum() >= before) return removed;
        removed = true;
    }
}

// The holding sets of a 2009 net asset value in the order a holder is looked for.
template <class Fn>
void Beteiligungssets(ERBSNKSW2009& sw, Fn fn) {
    fn(sw.m_objSetERBSNKBV2009PersG);
    fn(sw.m_objSetERBSNKBV2009KapG);
    fn(sw.m_objSetERBSNKBV2009SBV);
}

// Whether a 2009 net asset value holds `business` in one of its holding sets (partnership,
// corporation, special business assets), or the plot `plot` in one of its plot sets (`fehler` as
// Haelt).
inline bool HaeltBetrieb(ERBSNKSW2009& sw, MapBase* business, int& fehler) {
    bool haelt = false;
    Beteiligungssets(sw, [&](ERBSNKBV2009QSet& set) { haelt = Haelt<ERBSNKBV2009>(set, business, fehler) || haelt; });
    return haelt;
}

inline bool HaeltGrundstueck(ERBSNKSW2009& sw, MapBase* plot, int& fehler) {
    const bool betrieb = Haelt<ERBSNKBBW2>(sw.m_objSetERBSNKBBW2, plot, fehler);
    return Haelt<ERBSNKBBW2>(sw.m_objSetERBSNKBBW2SBV, plot, fehler) || betrieb;
}

// Removes `business` from the holding sets of a 2009 net asset value, in the order a holder is
// looked for: from the first set that holds it when `nurErste`, else from all. True when removed.
inline bool EntferneBeteiligung(ERBSNKSW2009& sw, MapBase* business, bool nurErste) {
    bool entfernt = false;
    Beteiligungssets(sw, [&](ERBSNKBV2009QSet& set) {
        if (!(nurErste && entfernt)) entfernt = Entferne<ERBSNKBV2009>(set, business) || entfernt;
    });
    return entfernt;
}

// The net asset values on the way from `von` to the business `ziel` through holdings in
// partnerships and corporations, named as the computation names them (`von` first); false when
// `ziel` is not reached. Each net asset value is entered once, so a loop elsewhere ends the walk.
inline bool BeteiligungsPfad(ERBSNKSW2009& von, MapBase* ziel, std::vector<std::string>& pfad, std::vector<const ERBSNKSW2009*>& besucht) {
    if (std::find(besucht.begin(), besucht.end(), &von) != besucht.end()) return false;
    besucht.push_back(&von);
    pfad.push_back(von.Bezeichnung());
    for (ERBSNKBV2009QSet* set : {&von.m_objSetERBSNKBV2009PersG, &von.m_objSetERBSNKBV2009KapG}) {
        for (int i = 0; i < set->GetNum(); ++i) {
            auto b = set->Fetch(i);
            if (!b) continue;
            if (Gleich(b.get(), ziel)) return true;
            if (b->m_pobjERBSNKSW2009 && BeteiligungsPfad(*b->m_pobjERBSNKSW2009, ziel, pfad, besucht)) return true;
        }
    }
    pfad.pop_back();
    return false;
}

// The statements on the way from `von` to the statement `ziel` through the partnership
// statements each holds and the companies of the shares each holds, named as the computation
// names them (`von` first); false when `ziel` is not reached. Each statement is entered once.
inline bool StatementPfad(ERBSNKSt12& von, MapBase* ziel, std::vector<std::string>& pfad, std::vector<const ERBSNKSt12*>& besucht) {
    if (std::find(besucht.begin(), besucht.end(), &von) != besucht.end()) return false;
    besucht.push_back(&von);
    pfad.push_back(von.Bezeichnung());
    auto weiter = [&](ERBSNKSt12* s) { return s && (Gleich(s, ziel) || StatementPfad(*s, ziel, pfad, besucht)); };
    for (int i = 0; i < von.m_objSetERBSNKSt12PersG.GetNum(); ++i)
        if (auto s = von.m_objSetERBSNKSt12PersG.Fetch(i); weiter(s.get())) return true;
    if (ERBSNKSt12Ex* ex = von.m_pobjERBSNKSt12Ex)
        for (int i = 0; i < ex->m_objSetERBSNKSt18KapG.GetNum(); ++i)
            if (auto k = ex->m_objSetERBSNKSt18KapG.Fetch(i); k)
                if (auto s = k->m_odERBSNKSt12.Fetch(); weiter(s.get())) return true;
    pfad.pop_back();
    return false;
}

}  // namespace erbbew
