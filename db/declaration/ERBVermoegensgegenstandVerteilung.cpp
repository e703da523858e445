// Division of an estate item among the heirs: the item's computation (fixed shares first, the
// rest by quota, rounded down to whole units with the remainder left undivided), the share
// updates by quota, the contract for the benefit of a third party (§ 3 Abs. 1 Nr. 4 ErbStG:
// one heir takes the whole item) and the operations that link, unlink and remove shares.
//
// Walks fetch the item's shares by position and give each back after use. A walk that removes
// the share it stands on fetches the same position again only when the set really shrank, so
// that a share the removal could not take out of this item never makes the walk spin.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVerteilungsLauf.h"
#include "benvar/CTBetrag.h"
#include "odb/LoadArena.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// The heir's quota in percent; 0 when the denominator is 0.
double QuotaPercent(const ERBErben* heir) {
    if (heir->m_nNenner == 0) return 0.0;
    return static_cast<double>(heir->m_nZaehler) * 100.0 / static_cast<double>(heir->m_nNenner);
}

// To whole currency units towards zero: a positive share rounded down, a share of a negative
// item (a debt) rounded up, so the heirs' shares never add up to more than the item in either
// direction. A non-finite intermediate gives 0 and is never stored.
double RoundDown(double v) {
    if (!std::isfinite(v)) return 0.0;
    return v < 0 ? CTBetrag(v).dAufRunden(0) : CTBetrag(v).dAbRunden(0);
}

bool SameRecord(MapBase* a, MapBase* b) { return a && b && a->GetObject() && a->GetObject() == b->GetObject(); }

// The heir named by the share's extension, held; empty without one, and empty with the read
// error when the heir could not be read (Hold::Lesefehler).
auto HeirOf(ERBAnteil& share) {
    ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
    return ex ? ex->m_odErben.Fetch() : decltype(ex->m_odErben.Fetch())();
}

// Compares the id the share's extension names with the heir's object, without fetching the
// heir: the division asks this for every share and heir. A deleted or marked heir yields no
// record through the reference and so is nobody's heir.
bool IsHeirOf(ERBAnteil* share, ERBErben* heir) {
    if (!heir || !heir->GetObject()) return false;
    const StFormularDimension* h = heir->GetObject();
    if (h->IsDeleted() || h->GetMarker() != 0) return false;
    ERBAnteilEx* ex = share->m_pobjERBAnteilEx;
    const StSubObjectMengeEintrag* entry = ex ? ex->m_odErben.GetEintrag() : nullptr;
    return entry && entry->Elements().GetOidAt(0) == h->GetOid();
}

// Both references of the share's extension reach the store list with their owner.
void StoreReferences(ERBAnteil* share) {
    if (ERBAnteilEx* ex = share->m_pobjERBAnteilEx) {
        ex->m_odErben.StoreSet();
        ex->m_odVermoegensgegenstand.StoreSet();
    }
}

// Both ends of a share, held, and whether they and the other shares of each could be read: what
// ERBAnteil::Remove must find readable before it changes anything. rc is 0 or the read error.
struct ShareEnds {
    decltype(std::declval<ERBAnteilEx&>().m_odVermoegensgegenstand.Fetch()) item;
    decltype(std::declval<ERBAnteilEx&>().m_odErben.Fetch()) heir;
    int rc = 0;
};

// Within a pass (`lauf`) a set read whole once is not read again.
template <class SetT>
int ReadShares(MapBase* owner, SetT& shares, ERBVerteilungsLauf* lauf) {
    if (lauf && lauf->AnteileGelesen(owner->GetObject())) return 0;
    // (A read walk: a loaded heir's thousands of shares keep no maps from the check.)
    const int rc = shares.ReadEach([](ERBAnteil&) {});
    if (rc == 0 && lauf) lauf->AnteileLesbar(owner->GetObject());
    return rc;
}

ShareEnds ReadEnds(ERBAnteilEx& ex, ERBVerteilungsLauf* lauf = nullptr) {
    ShareEnds ends{ex.m_odVermoegensgegenstand.Fetch(), ex.m_odErben.Fetch()};
    ends.rc = ends.item.Code() != 0 ? ends.item.Code() : ends.heir.Code();
    if (ends.rc == 0 && ends.item) ends.rc = ReadShares(ends.item.get(), ends.item->m_objSetERBAnteil, lauf);
    if (ends.rc == 0 && ends.heir) ends.rc = ReadShares(ends.heir.get(), ends.heir->m_objSetERBAnteil, lauf);
    return ends;
}

// Reads, for every share of the set that `goes` picks, what its removal must read: 0, or the
// first read error. A removal walk that starts only after this finds all of it in memory (the
// file keeps every record it has read), so it never stops half-way through the shares.
template <class Goes>
int ReadForRemoval(ERBAnteilQSet& shares, Goes goes) {
    int lese = 0;
    const int rc = shares.ForEach([&](ERBAnteil& share) {
        if (lese != 0 || !goes(share)) return;
        if (ERBAnteilEx* ex = share.m_pobjERBAnteilEx) lese = ReadEnds(*ex).rc;
    });
    return rc != 0 ? rc : lese;
}

// Share value by quota from the item's last division.
double QuotaValue(const ERBVermoegensgegenstand& item, double percent) {
    if (item.m_SummeErbanteile == 0.0) return 0.0;
    return RoundDown((item.m_Wert - item.m_NichtVerteilt) * percent / item.m_SummeErbanteile);
}

// A division that hands the item only a new value, where every share is held by quota: each
// share's amount by its percentage, stored in its object, as the shares' maps would compute and
// store it, without making a map for each (a computation divides thousands of loaded items). Only
// where nothing else reads the shares otherwise: every share and its extension in memory, neither
// deleted nor marked nor under a map, none fixed (no amount of its own, no typed zero), and each
// heir noted by the pass already, so that no heir is fetched or recomputed. False, having changed
// nothing, otherwise: the division then walks the shares' maps.
bool TeilenOhneKarten(ERBVermoegensgegenstand& item, ERBVerteilungsLauf& lauf) {
    static const int kExtension = kordavel::MemberIndex(ERBAnteil::Layout(), kordavel::MemberKind::kSUB, "m_pobjERBAnteilEx");
    static const int kAnteilwert = kordavel::BetragIndex(ERBAnteil::Layout(), "m_Anteilwert");
    static const int kSonstiger = kordavel::BetragIndex(ERBAnteil::Layout(), "m_SonstigerErwerb");
    static const int kProzent = kordavel::MemberIndex(ERBAnteil::Layout(), kordavel::MemberKind::kPROZENT, "m_Anteilprozent");
    static const FeldTyp kBetragTyp = kordavel::FieldTypeOf(kordavel::MemberKind::kBETRAG);
    if (!lauf.NurNeuerWertVon(&item) || lauf.ImAbschluss() || item.m_bVertragZugDritter != 0) return false;
    const StSubObjectMengeEintrag* eintrag = item.m_objSetERBAnteil.GetEintrag();
    const StFormularDimension* objekt = item.GetObject();
    PtBase* db = objekt ? objekt->GetBase() : nullptr;
    if (!eintrag || !db || !item.m_objSetERBAnteil.HoldsNothing()) return false;
    struct Anteil {
        StFormularDimension* objekt;
        StFormularDimension* ex;
        double prozent;
    };
    std::vector<Anteil> anteile;
    const PtOidList& ids = eintrag->Elements().Oids();
    anteile.reserve(ids.size());
    for (const PtOid id : ids) {
        StFormularDimension* a = AsDimension(db->FindInMemory(id));
        if (!a || a->IsDeleted() || a->GetMarker() != 0 || a->HasShared() || a->HoldsNoValues()) return false;
        StFormularDimension* ex = nullptr;
        if (a->GetDimension(ex, kExtension) != 0 || !ex) return false;
        ex->Release(-1, -1);
        if (ex->IsDeleted() || ex->GetMarker() != 0 || ex->HasShared() || !lauf.VorgemerkterErbe(*ex)) return false;
        const double sonstiger = a->GetBetrag(kSonstiger), prozent = a->GetProzent(kProzent);
        if (sonstiger != 0.0 || (a->GetFlagWord(kBetragTyp, kSonstiger, 0) & kMemberFlagGetippteNull) != 0) return false;
        if (!std::isfinite(prozent) || !std::isfinite(a->GetBetrag(kAnteilwert))) return false;
        anteile.push_back({a, ex, prozent});
    }
    // As the first pass over the maps leaves it: no fixed share, nothing kept apart.
    item.m_NichtVerteilt = 0.0;
    item.m_SummeErbanteile = 100.0;
    SteuernStoreList* liste = GetGlobalStoreList();
    for (const Anteil& a : anteile) {
        a.objekt->SetBetrag(kAnteilwert, QuotaValue(item, a.prozent));
        // Queued as a store of the share's map queues it: its extension first, then itself.
        for (StFormularDimension* o : {a.ex, a.objekt}) {
            uint16_t status = o->GetStatus();
            if (status & kDimFlagKeepChildrenFlag) status &= static_cast<uint16_t>(~kDimFlagChildrenChanged);
            o->SetStatus(status | kDimFlagStored);
            liste->Append(o);
        }
    }
    lauf.OhneKarteGeteilt(anteile.size());
    return true;
}

}  // namespace

namespace erbvg {
benvar::Status GegenstandLesefehler(const benvar::Status& lese) {
    return benvar::Status::Error(lese.ok() ? kMapSetLesefehler : lese.code, "Der Vermögensgegenstand konnte nicht gelesen werden" +
                                                                                (lese.message.empty() ? "" : " (" + lese.message + ")") +
                                                                                "; sein Wert bleibt unverändert.");
}

benvar::Status WertSetzen(ERBVermoegensgegenstand& item, double wert, ERBVerteilungsLauf* lauf) {
    if (lauf && lauf->BelaesstUnveraenderte() && item.m_Wert == wert) return benvar::Status::Ok();
    const double vorher = item.m_Wert;
    item.m_Wert = wert;
    if (lauf) lauf->NurNeuerWert(&item);
    const int rc = item.Calc(lauf);
    if (lauf) lauf->NurNeuerWert(nullptr);
    if (rc == 0) return benvar::Status::Ok();
    item.m_Wert = vorher;
    return benvar::Status::Error(
        rc, "Die Anteile der Erwerber am Vermögensgegenstand konnten nicht gelesen werden; sein Wert bleibt unverändert.");
}
}  // namespace erbvg

int ERBVermoegensgegenstand::Calc(ERBVerteilungsLauf* lauf) {
    // Without the caller's pass one of its own: each heir of the item is recomputed once, when
    // the division is done, not once for every share it has in the item.
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    lauf->Gegenstand(this);
    if (TeilenOhneKarten(*this, *lauf)) return 0;
    const int rc = UpdateSonstigerErwerb(lauf);
    if (rc != 0) return rc;
    return UpdateERBAnteile(lauf);
}

// First pass: fixed shares take their own percentage of the value and leave the quota base;
// under a contract for a third party the one share takes the whole value.
int ERBVermoegensgegenstand::UpdateSonstigerErwerb(ERBVerteilungsLauf* lauf) {
    const double nichtVerteiltVorher = m_NichtVerteilt;
    const double summeVorher = m_SummeErbanteile;
    m_NichtVerteilt = 0.0;
    m_SummeErbanteile = 100.0;
    int heirRc = 0;
    const bool nurWert = lauf && lauf->NurNeuerWertVon(this);
    const int rc = m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
        if (heirRc != 0) return;
        double q = 0.0;
        // Only a share that adds to its heir's other acquisitions has him recomputed when only
        // the item's value changes (fixedness and the contract flag stay as they are).
        const bool berechnen = !nurWert || share.IsFixed() || m_bVertragZugDritter != 0;
        // Within a pass the heir is mostly noted already: it is recomputed once, at its end.
        if (ERBErben* noted = lauf ? lauf->VorgemerkterErbe(share, berechnen) : nullptr) {
            q = QuotaPercent(noted);
        } else if (auto heir = HeirOf(share); heir.Lesefehler()) {
            heirRc = heir.Code();
            return;
        } else if (heir) {
            // Within a pass over many items the heir is recomputed once, at its end.
            const bool later = lauf && lauf->Vormerken(heir.get(), berechnen);
            if (!later) heir->CalcSonstigeErwerbe();
            q = QuotaPercent(heir.get());
            if (!later) heir->StoreMap(0, 0);
        }
        if (share.IsFixed()) {
            share.m_SonstigerErwerb = m_Wert * share.m_Anteilprozent / 100.0;
            m_SummeErbanteile -= q;
            // An amount of 0 (the item is worth 0 for now) marks nothing: the flag keeps the
            // share fixed until the value is back.
            if (share.m_SonstigerErwerb == 0.0) share.MarkFixedAtZero(true);
        } else if (m_bVertragZugDritter != 0) {
            share.m_SonstigerErwerb = m_Wert;
            m_SummeErbanteile = 0.0;
        }
        m_NichtVerteilt += share.m_SonstigerErwerb;
    });
    if (rc == 0 && heirRc == 0) return 0;
    // A share or an heir could not be read: the quota base would be wrong, so the item keeps
    // the figures of its last complete division.
    m_NichtVerteilt = nichtVerteiltVorher;
    m_SummeErbanteile = summeVorher;
    return rc != 0 ? rc : heirRc;
}

// Second pass: the rest of the value by quota over the quota base, rounded down; what the
// rounding leaves over goes to no one. Fixed shares keep their amount unrounded.
int ERBVermoegensgegenstand::UpdateERBAnteile(ERBVerteilungsLauf* lauf) {
    return m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
        share.m_Anteilwert = QuotaValue(*this, share.m_Anteilprozent);
        if (share.m_SonstigerErwerb != 0.0) {
            share.m_Anteilwert = share.m_SonstigerErwerb;
            share.MarkFixedAtZero(false);  // the amount marks the share again
        }
        if (!lauf || !lauf->SpaeterSpeichern(this, &share)) share.StoreMap(1, 0);
    });
}

int ERBVermoegensgegenstand::UpdateErwerberanteil(ERBErben* heir, ERBAnteilIndex* index, ERBVerteilungsLauf* lauf) {
    if (!heir) return 0;
    ERBAnteil* share = nullptr;
    bool fetched = false;
    // While the alternative divides this item among all heirs, an index knows where each
    // heir's share stands; otherwise the shares are walked.
    const int known = index ? index->Suchen(this, heir->GetObject()) : ERBAnteilIndex::kUnbekannt;
    if (known >= 0) {
        if (m_objSetERBAnteil.Get(share, known) == 0 && share && IsHeirOf(share, heir)) {
            fetched = true;
        } else {
            if (share) m_objSetERBAnteil.Unget(share);
            share = nullptr;
        }
    }
    for (int i = 0; known != ERBAnteilIndex::kKeiner && !fetched; ++i) {
        const int rc = m_objSetERBAnteil.Get(share, i);
        if (rc == kMapSetEnde) {
            share = nullptr;
            break;
        }
        // A share that cannot be read may be this heir's: no second one is made beside it.
        if (rc != 0) return rc;
        if (!share) continue;  // a share marked for deletion
        if (IsHeirOf(share, heir)) {
            fetched = true;
            break;
        }
        m_objSetERBAnteil.Unget(share);
        share = nullptr;
    }

    if (share) {
        // Under a contract for a third party the share is its heir's whole item, whatever the
        // heir's quota: while the item is worth 0 its amount is 0 and marks nothing, and a
        // share by quota (or none, for a beneficiary without quota) would lose the item.
        if (m_bVertragZugDritter != 0) {
            if (fetched) m_objSetERBAnteil.Unget(share);
            return 0;
        }
        if (heir->m_nZaehler == 0 && heir->m_nNenner == 0 && !share->IsFixed()) {
            // Ends the share map: it is not given back. A share that stays (an end or another
            // share could not be read) is given back and the read error reported.
            const int rc = share->Remove(lauf);
            if (rc != 0 && fetched) m_objSetERBAnteil.Unget(share);
            return rc;
        }
    } else {
        if (heir->m_nZaehler == 0 || heir->m_nNenner == 0) return 0;
        // Under a contract for a third party the item belongs to its one heir: a share by
        // quota made here would take the whole value as well at the next Calc.
        if (m_bVertragZugDritter != 0) return 0;
        PtBase* db = GetDatabase();
        if (!db) return 0;
        // A large division makes its shares, extensions and maps in the file's large regions
        // (past its first records): one fault per region instead of one per 4 KB of heap. The
        // share's extension, objects and blocks follow the share map there.
        share = new (db->LoadArena().AskLarge()) ERBAnteil(db);
        ERBAnteilEx* ex = share->m_pobjERBAnteilEx;
        ex->m_odErben.SetReference(heir);
        ex->m_odErben.StoreSet();
        ex->m_odVermoegensgegenstand.SetReference(this);
        ex->m_odVermoegensgegenstand.StoreSet();
        if (heir->m_objSetERBAnteil.Append(share) != 0) {
            // The heir's set cannot take it: no share of no one is left behind.
            share->Remove();
            return 0;
        }
        m_objSetERBAnteil.Append(share);
        if (index) index->Angehaengt(this, heir->GetObject());
    }

    if (!share->IsFixed()) {
        share->m_Anteilprozent = QuotaPercent(heir);
        share->m_Anteilwert = QuotaValue(*this, share->m_Anteilprozent);
        if (!lauf || !lauf->SpaeterSpeichern(this, share)) share->StoreMap(1, 0);
    }
    if (fetched) m_objSetERBAnteil.Unget(share);
    return 0;
}

int ERBVermoegensgegenstand::DoVertragZugDritter(ERBErben* heir, ERBVerteilungsLauf* lauf) {
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    // Every share is read before any goes: one that cannot be read may be the heir's own, and a
    // second share would be made beside it. So is what each removal reads (the share's heir and
    // that heir's other shares): a share that stayed beside the new one would take the whole
    // value as well under the contract.
    bool keptSeen = false;
    const int lese = ReadForRemoval(m_objSetERBAnteil, [&](ERBAnteil& share) {
        if (keptSeen || !IsHeirOf(&share, heir)) return true;
        keptSeen = true;
        return false;
    });
    if (lese != 0) return lese;
    ERBAnteil* kept = nullptr;
    ERBAnteil* share = nullptr;
    int i = 0;
    while (m_objSetERBAnteil.Get(share, i) == 0 && share) {
        if (!kept && IsHeirOf(share, heir)) {
            kept = share;  // held until the end
            ++i;
            continue;
        }
        // Every other share goes, a second share of the same heir too: the item ends with one.
        int before = m_objSetERBAnteil.GetNum();
        if (const int rc = share->Remove(lauf); rc != 0) {
            m_objSetERBAnteil.Unget(share);
            if (kept) m_objSetERBAnteil.Unget(kept);
            return rc;
        }
        if (m_objSetERBAnteil.GetNum() >= before) ++i;
    }

    bool fetched = kept != nullptr;
    if (!kept) {
        if (!heir) return 0;
        PtBase* db = GetDatabase();
        if (!db) return -1;
        kept = new ERBAnteil(db);
        if (const int rc = kept->Insert(this, heir); rc != 0) {
            kept->Remove();
            return rc;
        }
    }
    kept->m_Anteilprozent = 100.0;
    kept->m_Anteilwert = m_Wert;
    StoreReferences(kept);
    kept->StoreMap(1, 0);
    const int rc = Calc(lauf);
    if (fetched) m_objSetERBAnteil.Unget(kept);
    return rc;
}

int ERBVermoegensgegenstand::RemoveVertragZugDritter(ERBStErklAlternative* alternative, ERBVerteilungsLauf* lauf) {
    if (!alternative) return 0;
    std::optional<ERBVerteilungsLauf> eigener;
    if (!lauf) lauf = &eigener.emplace();
    // Every share and what its removal reads is read first: a contract share that stayed would
    // keep the whole value fixed beside the new shares by quota.
    if (const int lese = ReadForRemoval(m_objSetERBAnteil, [](ERBAnteil&) { return true; }); lese != 0) return lese;
    ERBAnteil* share = nullptr;
    int i = 0;
    while (m_objSetERBAnteil.Get(share, i) == 0 && share) {
        int before = m_objSetERBAnteil.GetNum();
        if (const int r = share->Remove(lauf); r != 0) {
            m_objSetERBAnteil.Unget(share);
            return r;
        }
        if (m_objSetERBAnteil.GetNum() >= before) ++i;
    }
    return alternative->DivideVGtoErben(this, lauf);
}

int ERBVermoegensgegenstand::IsSonstigerErwerb(ERBErben* heir, double& value) {
    value = 0.0;
    if (m_objSetERBAnteil.GetNum() == 0 || !heir) return 0;
    for (int i = 0;; ++i) {
        ERBAnteil* share = nullptr;
        const int rc = m_objSetERBAnteil.Get(share, i);
        if (rc == kMapSetEnde) return 0;
        // A share that cannot be read may be this heir's: that is no answer of "no share".
        if (rc != 0) return rc;
        if (!share) continue;  // a share marked for deletion
        if (IsHeirOf(share, heir)) {
            int result = 1;
            if (heir->m_nNenner != 0) {
                double quota = static_cast<double>(heir->m_nZaehler) / static_cast<double>(heir->m_nNenner) * 100.0;
                if (std::fabs(share->m_Anteilprozent - quota) < 0.001) result = 2;
            }
            value = share->m_Anteilwert;
            m_objSetERBAnteil.Unget(share);
            return result;
        }
        m_objSetERBAnteil.Unget(share);
    }
}

int ERBVermoegensgegenstand::RemoveERBAnteil(ERBAnteil* share, ERBVerteilungsLauf* lauf) {
    if (m_objSetERBAnteil.GetNum() == 0 || !share) return -1;
    for (int i = 0;; ++i) {
        ERBAnteil* s = nullptr;
        const int rc = m_objSetERBAnteil.Get(s, i);
        if (rc == kMapSetEnde) return -1;
        // The share may stand behind one that cannot be read: not "not found".
        if (rc != 0) return rc;
        if (!s) continue;  // a share marked for deletion
        bool found = SameRecord(s, share);
        m_objSetERBAnteil.Unget(s);
        if (!found) continue;
        m_objSetERBAnteil.Delete();  // the reference only; the share record stays
        Calc(lauf);
        // The item joins the store list, so that a save never keeps a reference to a share
        // that its heir's removal is about to delete.
        StoreMap(0, 0);
        return 0;
    }
}

int ERBAnteil::Insert(ERBVermoegensgegenstand* item, ERBErben* heir) {
    if (!item || !heir) return -1;
    if (!m_pobjERBAnteilEx) {
        PtBase* db = GetDatabase();
        if (!db) return -1;
        m_pobjERBAnteilEx = new ERBAnteilEx(db);
    }
    m_pobjERBAnteilEx->m_odErben.SetReference(heir);
    m_pobjERBAnteilEx->m_odVermoegensgegenstand.SetReference(item);
    int r = heir->m_objSetERBAnteil.Append(this);
    if (r != 0) return r;
    return item->m_objSetERBAnteil.Append(this);
}

int ERBAnteil::Remove(ERBVerteilungsLauf* lauf) {
    StFormularDimension* obj = GetObject();
    PtBase* db = GetDatabase();
    if (!obj || !db) return -1;
    // Pinned: the heir's set lets go of this map when it deletes the share, and the map is
    // still needed below. Unpinning at the end frees it unless some set still holds it.
    MapBase::AcquireLayerRef(this);
    if (ERBAnteilEx* ex = m_pobjERBAnteilEx) {
        // Both ends are read before anything changes: a share whose item or heir cannot be read
        // stays, or the end that could not be read would keep a reference to a deleted share.
        // So are the other shares of both ends: one that cannot be read stops the removal at
        // the second end after the first had already let go of this share.
        auto [item, heir, rc] = ReadEnds(*ex, lauf);
        if (rc != 0) {
            item.Reset();
            heir.Reset();
            MapBase::ReleaseLayerRef(this);
            return rc;
        }
        if (item) item->RemoveERBAnteil(this, lauf);
        if (heir) heir->RemoveERBAnteil(this, lauf);
        item.Reset();
        heir.Reset();
        if (ex->GetObject()) db->Delete(ex->GetObject());
    }
    db->Delete(obj);
    MapBase::ReleaseLayerRef(this);
    return 0;
}
