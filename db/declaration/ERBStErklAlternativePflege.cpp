// Maintenance of the declaration alternative: dividing an item among all heirs, removing a heir
// or an item with everything that hangs on it, and passing a heir to the acquirer lists of the
// separate determinations. After each operation every remaining share is referenced by exactly
// one item and one heir.
#include <optional>

#include "ERBAnteilEx.h"
#include "ERBSNKErwerber.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"

namespace {

using kordavel::Pin;

bool SamePflegeRecord(MapBase* a, MapBase* b) { return a && b && (a == b || a->GetObject() == b->GetObject()); }

// Removes every reference to `share` from the item's share references. The walk stays on a
// position after a removal and moves on when the set did not shrink, so it always ends.
void UnlinkShare(ERBVermoegensgegenstand& item, ERBAnteil* share) {
    for (int i = 0;;) {
        ERBAnteil* ref = nullptr;
        if (item.m_objSetERBAnteil.Get(ref, i) != 0 || !ref) break;
        const bool match = SamePflegeRecord(ref, share);
        item.m_objSetERBAnteil.Unget(ref);
        const int before = item.m_objSetERBAnteil.GetNum();
        if (match) item.m_objSetERBAnteil.Delete();
        if (!match || item.m_objSetERBAnteil.GetNum() >= before) ++i;
    }
}

// Makes `rec` the current element of `set`, the one its Delete takes; false when absent.
template <class Rec, class SetT>
bool SeatOn(SetT& set, Rec* rec) {
    for (int i = 0;; ++i) {
        Rec* element = nullptr;
        if (set.Get(element, i) != 0 || !element) return false;
        const bool same = SamePflegeRecord(element, rec);
        set.Unget(element);
        if (same) return true;
    }
}

}  // namespace

int ERBStErklAlternative::DivideVGtoErben(ERBVermoegensgegenstand* item, ERBVerteilungsLauf* lauf) {
    if (!item) return 0;
    // Every heir and every share of the item is read before anything changes: a division from
    // the heirs that could be read would store shares that do not add up.
    if (const int rc = m_objSetERBErben.ForEach([](ERBErben&) {}); rc != 0) return rc;
    if (const int rc = item->m_objSetERBAnteil.ForEach([](ERBAnteil&) {}); rc != 0) return rc;
    // Without the caller's pass one of its own: a heir whose share goes is recomputed once,
    // after the division.
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    lauf->Gegenstand(item);
    ERBAnteilIndex index(item);
    int anteilRc = 0;
    const int rc = m_objSetERBErben.ForEach([&](ERBErben& erbe) {
        if (const int r = item->UpdateErwerberanteil(&erbe, &index, lauf); r != 0 && anteilRc == 0) anteilRc = r;
        // The heir is stored once, at the end of the pass.
        if (!lauf->Vormerken(&erbe, false)) erbe.StoreMap(0, 0);
    });
    item->StoreMap(0, 0);
    // A read error met all the same (a share's end), for a caller that asks.
    return rc != 0 ? rc : anteilRc;
}

int ERBStErklAlternative::UpdateErwerberanteile(ERBErben* heir, ERBVerteilungsLauf* lauf) {
    if (!heir) return 0;
    // Every item is read first: a quota followed by the items that could be read would leave
    // the heir with shares of two quotas.
    if (const int rc = m_objSetERBVermoegensgegenstand.ForEach([](ERBVermoegensgegenstand&) {}); rc != 0) return rc;
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    int anteilRc = 0;
    const int rc = m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
        if (anteilRc != 0) return;
        anteilRc = item.UpdateErwerberanteil(heir, nullptr, lauf);
        item.StoreMap(0, 0);
    });
    // The heir itself is stored by the caller, who changed its quota; within the pass it is
    // recomputed only when one of its shares went.
    return rc != 0 ? rc : anteilRc;
}

int ERBStErklAlternative::RemoveERBErben(ERBErben* heir, ERBVerteilungsLauf* lauf) {
    if (!heir) return 0;
    Pin heirPin(heir);
    // The items' other heirs are recomputed once, when the pass ends: after the heir is gone.
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();

    // 0. Everything the removal touches is read first: a share, item or earlier acquisition that
    // cannot be read would otherwise be left behind referring to a deleted heir.
    int lese = 0;
    int rc = heir->m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
        ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
        if (lese != 0 || !ex) return;
        lese = ex->m_odVermoegensgegenstand.Fetch().Code();
    });
    if (rc == 0) rc = lese;
    if (rc == 0)
        rc = m_objSetERBVorschenk.ForEach([&](ERBVorschenk& v) {
            if (lese == 0) lese = v.m_odERBErben.Fetch().Code();
        });
    if (rc == 0) rc = lese;
    if (rc != 0) return rc;

    // 1. The heir's shares, each unlinked from its item, which is then recomputed and stored.
    for (int i = 0;;) {
        ERBAnteil* share = nullptr;
        if (heir->m_objSetERBAnteil.Get(share, i) != 0 || !share) break;
        ERBVermoegensgegenstand* item = nullptr;
        Pin sharePin(share);
        std::optional<Pin> itemPin;  // the item stays until recomputed below
        if (ERBAnteilEx* ex = share->m_pobjERBAnteilEx) {
            if (auto found = ex->m_odVermoegensgegenstand.Fetch()) {
                item = found.get();
                itemPin.emplace(item);
                UnlinkShare(*item, share);
            }
            ex->m_odVermoegensgegenstand.SetReference(nullptr);
            ex->m_odErben.SetReference(nullptr);
            share->m_pobjERBAnteilEx = nullptr;  // the share must not release the deleted map again
            ex->Delete();
        }
        heir->m_objSetERBAnteil.Unget(share);
        const int before = heir->m_objSetERBAnteil.GetNum();
        heir->m_objSetERBAnteil.Delete();
        if (heir->m_objSetERBAnteil.GetNum() >= before) ++i;  // not removed: move on, never loop

        if (item) {
            if (item->m_bVertragZugDritter == 1) {
                item->m_bVertragZugDritter = 0;
                item->RemoveVertragZugDritter(this, lauf);
            }
            item->Calc(lauf);
            // The item's share references changed: without a store the saved item would still
            // list the deleted share.
            item->StoreMap(0, 0);
        }
    }

    // 2. Earlier acquisitions of this heir; those of other heirs stay.
    for (int i = 0;;) {
        ERBVorschenk* vorschenk = nullptr;
        if (m_objSetERBVorschenk.Get(vorschenk, i) != 0 || !vorschenk) break;
        bool match = false;
        if (auto von = vorschenk->m_odERBErben.Fetch()) match = SamePflegeRecord(von.get(), heir);
        if (match) vorschenk->m_odERBErben.SetReference(nullptr);
        m_objSetERBVorschenk.Unget(vorschenk);
        const int before = m_objSetERBVorschenk.GetNum();
        if (match) m_objSetERBVorschenk.Delete();
        if (!match || m_objSetERBVorschenk.GetNum() >= before) ++i;
    }

    // 3. The heir record; the caller removes it from m_objSetERBErben with MapSet::Delete,
    // which takes the set's current element. The walks above (a contract item is divided
    // again over all heirs) moved that position, so it is put back on the heir first.
    SeatOn(m_objSetERBErben, heir);
    heir->Delete();
    return 0;
}

int ERBStErklAlternative::RemoveERBVermoegensgegenstand(ERBVermoegensgegenstand* item, ERBVerteilungsLauf* lauf) {
    if (!item) return -1;
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    for (int i = 0;; ++i) {
        ERBVermoegensgegenstand* element = nullptr;
        if (m_objSetERBVermoegensgegenstand.Get(element, i) != 0 || !element) return -1;
        if (!SamePflegeRecord(element, item)) {
            m_objSetERBVermoegensgegenstand.Unget(element);
            continue;
        }
        {
            Pin pin(element);
            // Each share leaves its item and its heir and is deleted. After a result of 0 the
            // share map is gone; the walk stays on the position unless the set did not shrink.
            for (int k = 0;;) {
                ERBAnteil* share = nullptr;
                if (element->m_objSetERBAnteil.Get(share, k) != 0 || !share) break;
                element->m_objSetERBAnteil.Unget(share);
                const int before = element->m_objSetERBAnteil.GetNum();
                const int r = share->Remove(lauf);
                if (r != 0 || element->m_objSetERBAnteil.GetNum() >= before) ++k;
            }
            m_objSetERBVermoegensgegenstand.Unget(element);
            // The set's delete takes the current element and removes the item's object too.
            if (SeatOn(m_objSetERBVermoegensgegenstand, element)) m_objSetERBVermoegensgegenstand.Delete();
        }
        return 0;
    }
}

void ERBStErklAlternative::UpdateBetriebsvermoegen2009(ERBErben* heir) {
    if (!heir || !m_pObject) return;
    auto* erwerber = new ERBSNKErwerber(GetDatabase());
    erwerber->m_MandantID = heir->m_MandantID;
    erwerber->m_Name = heir->m_Name;
    erwerber->m_Vorname = heir->m_Vorname;
    erwerber->m_Mandtyp = heir->m_Mandtyp;
    erwerber->m_Adresse = heir->m_Strasse;
    erwerber->m_PLZ = heir->m_PLZ;
    erwerber->m_Ort = heir->m_Ort;
    erwerber->m_Geburtstag = heir->m_Geburtstag;
    erwerber->m_AnteilNenner = heir->m_nNenner;
    erwerber->m_AnteilZaehler = heir->m_nZaehler;
    if (heir->m_nNenner != 0) erwerber->m_AnteilProzent = static_cast<double>(heir->m_nZaehler) / heir->m_nNenner * 100.0;
    // The head records (ERBSNKBBW1) of the 2009-law business valuations first, then the heads of
    // the farm valuations and of the plots that have one.
    erbalt::ForEach<ERBSNKBV2009>(m_objSetERBSNKBV2009, [&](ERBSNKBV2009& bv) { bv.m_objERBSNKBBW1.UpdateErwerberanteil(erwerber); });
    erbalt::ForEach<ERBSNKBBW202009>(m_objSetERBSNKBBW202009,
                                     [&](ERBSNKBBW202009& farm) { farm.m_objERBSNKBBW1.UpdateErwerberanteil(erwerber); });
    erbalt::ForEach<ERBSNKBBW2>(m_objSetERBBBW2, [&](ERBSNKBBW2& plot) {
        if (plot.m_pobjERBSNKBBW1) plot.m_pobjERBSNKBBW1->UpdateErwerberanteil(erwerber);
    });
    erwerber->Delete();  // a working copy only: its object must never reach the file
}
