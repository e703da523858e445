// The heirs noted during a pass over many items are recomputed and stored once at its end.
#include "ERBVerteilungsLauf.h"

#include <algorithm>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "ERBVermoegensgegenstand.h"

namespace {
const PtOidList* ShareIds(ERBVermoegensgegenstand* item) {
    const StSubObjectMengeEintrag* e = item->m_objSetERBAnteil.GetEintrag();
    return e ? &e->Elements().Oids() : nullptr;
}

// The id a reference of the share's extension names; 0 without one.
template <class Ref>
PtOid NamedId(const Ref& ref) {
    const StSubObjectMengeEintrag* e = ref.GetEintrag();
    return e ? e->Elements().GetOidAt(0) : 0;
}

// True while a fetch through a reference of the extension `ex` (its object) naming `oid` gives
// this very map: its object is the one of that id in the extension's file and is neither
// deleted nor marked (a fetch yields nothing for those), and no other map is shared over it (a
// fetch takes the first shared map of the class).
bool GibtReferenzWieder(MapBase* map, const StFormularDimension* ex, PtOid oid) {
    const StFormularDimension* o = map ? map->GetObject() : nullptr;
    if (!o || !ex || oid == 0 || o->GetOid() != oid || o->IsDeleted() || o->GetMarker() != 0) return false;
    if (GetObjectBase(o) != GetObjectBase(ex)) return false;
    int shared = 0;
    bool first = false;
    o->ForEachShared([&](void* p) {
        if (!static_cast<MapBase*>(p)->IsLayerOwned()) return;  // a caller's own map is never fetched
        if (shared++ == 0) first = p == map;
    });
    return shared == 1 && first;
}
}  // namespace

ERBVerteilungsLauf::~ERBVerteilungsLauf() {
    Abschliessen();
    GegenstaendeFreigeben();
    // The last item's share maps stay: a caller may go on with them.
    if (m_pLetzterGegenstand) MapBase::ReleaseLayerRef(m_pLetzterGegenstand);
}

void ERBVerteilungsLauf::Gegenstand(ERBVermoegensgegenstand* item) {
    if (!item || item == m_pLetzterGegenstand || !item->IsLayerOwned()) return;
    if (auto* letzter = static_cast<ERBVermoegensgegenstand*>(m_pLetzterGegenstand)) {
        WartendeSpeichern();
        letzter->m_objSetERBAnteil.LetGoStored();
        MapBase::ReleaseLayerRef(letzter);
    }
    MapBase::AcquireLayerRef(item);
    m_pLetzterGegenstand = item;
}

bool ERBVerteilungsLauf::SpaeterSpeichern(const ERBVermoegensgegenstand* item, MapBase* share) {
    // Not while the heirs are recomputed: the pass has moved on from every item then.
    if (!item || item != m_pLetzterGegenstand || m_bAbschluss || !share || !share->IsLayerOwned()) return false;
    // A division and a recompute note each share once: a caller that recomputes the same item
    // over and over gets its shares stored on the way, so the list never outgrows the item.
    if (m_Wartend.size() >= 2 * static_cast<size_t>(item->m_objSetERBAnteil.GetNum()) + 16) WartendeSpeichern();
    MapBase::AcquireLayerRef(share);  // a share removed meanwhile keeps its map until then
    m_Wartend.push_back(share);
    return true;
}

void ERBVerteilungsLauf::WartendeSpeichern() {
    if (m_Wartend.empty()) return;
    std::vector<MapBase*> wartend = std::move(m_Wartend);
    m_Wartend.clear();
    // A share divided and then recomputed waits twice: it is stored once, in the order the
    // shares first waited (by address, the first of each).
    std::vector<std::pair<MapBase*, size_t>> erste(wartend.size());
    for (size_t i = 0; i < wartend.size(); ++i) erste[i] = {wartend[i], i};
    std::sort(erste.begin(), erste.end());
    std::vector<bool> speichern(wartend.size(), false);
    for (size_t i = 0; i < erste.size(); ++i)
        if (i == 0 || erste[i].first != erste[i - 1].first) speichern[erste[i].second] = true;
    for (size_t i = 0; i < wartend.size(); ++i) {
        const StFormularDimension* o = wartend[i]->GetObject();
        // A share removed meanwhile is not stored (nor one whose object went with a save).
        if (speichern[i] && o && !o->IsDeleted()) wartend[i]->StoreMap(1, 0);
    }
    for (MapBase* share : wartend) MapBase::ReleaseLayerRef(share);
}

bool ERBVerteilungsLauf::Vormerken(ERBErben* heir, bool berechnen) {
    // Only maps that sets hold can be kept alive here; a caller's own map is handled at once.
    if (!heir || !heir->GetObject() || !heir->IsLayerOwned()) return false;
    const StFormularDimension* objekt = heir->GetObject();
    if (Eintrag* e = Gesehen(objekt)) {
        if (berechnen) e->berechnen = true;
    } else {
        MapBase::AcquireLayerRef(heir);  // given back at the end of the pass
        m_Erben.push_back(Eintrag{heir, objekt, berechnen});
        Eintrag* neu = &m_Erben.back();
        if (!m_Gesehen.Insert(objekt->GetOid(), neu)) m_GesehenWeitere.emplace(objekt, neu);
    }
    return true;
}

ERBVerteilungsLauf::Eintrag* ERBVerteilungsLauf::Gesehen(const StFormularDimension* objekt) const {
    Eintrag* e = m_Gesehen.Find(objekt->GetOid());
    if (e && e->objekt == objekt) return e;
    if (m_GesehenWeitere.empty()) return nullptr;
    auto it = m_GesehenWeitere.find(objekt);
    return it != m_GesehenWeitere.end() ? it->second : nullptr;
}

ERBErben* ERBVerteilungsLauf::VorgemerkterErbe(ERBAnteil& share, bool berechnen) {
    ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
    if (!ex) return nullptr;
    const PtOid oid = NamedId(ex->m_odErben);
    // Found by id, it may be a heir of another file: then the caller fetches it.
    Eintrag* e = oid ? m_Gesehen.Find(oid) : nullptr;
    if (!e || e->objekt != e->heir->GetObject() || !GibtReferenzWieder(e->heir, ex->GetObject(), oid)) return nullptr;
    if (berechnen) e->berechnen = true;
    return e->heir;
}

ERBErben* ERBVerteilungsLauf::VorgemerkterErbe(const StFormularDimension& extension) {
    // The heir's reference as the extension's map binds it (the on-demand entry by index); only a
    // reference dimension binds it.
    static const int kErbe = kordavel::MemberIndex(ERBAnteilEx::Layout(), kordavel::MemberKind::kOD, "m_odErben");
    if (!IsVerweisDimensionClass(extension.GetClassId())) return nullptr;
    const PtOid oid = extension.FirstOnDemandOid(kErbe);
    Eintrag* e = oid ? m_Gesehen.Find(oid) : nullptr;
    if (!e || e->objekt != e->heir->GetObject() || !GibtReferenzWieder(e->heir, &extension, oid)) return nullptr;
    return e->heir;
}

ERBVermoegensgegenstand* ERBVerteilungsLauf::GelesenerGegenstand(ERBAnteil& share) {
    ERBAnteilEx* ex = share.m_pobjERBAnteilEx;
    if (!m_bAbschluss || !ex) return nullptr;
    const PtOid oid = NamedId(ex->m_odVermoegensgegenstand);
    MapBase* item = oid ? m_Gegenstaende.Find(oid) : nullptr;
    return GibtReferenzWieder(item, ex->GetObject(), oid) ? static_cast<ERBVermoegensgegenstand*>(item) : nullptr;
}

ERBVermoegensgegenstand* ERBVerteilungsLauf::GelesenerGegenstand(const StFormularDimension& shareObjekt) {
    if (!m_bAbschluss || m_Gegenstaende.Empty()) return nullptr;
    // The extension as the share's map finds it (its sub-object by index), and the item its
    // reference names as the extension's map binds it (the on-demand entry by index).
    static const int kExtension = kordavel::MemberIndex(ERBAnteil::Layout(), kordavel::MemberKind::kSUB, "m_pobjERBAnteilEx");
    static const int kGegenstand = kordavel::MemberIndex(ERBAnteilEx::Layout(), kordavel::MemberKind::kOD, "m_odVermoegensgegenstand");
    StFormularDimension* ex = nullptr;
    if (const_cast<StFormularDimension&>(shareObjekt).GetDimension(ex, kExtension) != 0) return nullptr;
    ex->Release(-1, -1);
    // Only a reference dimension binds the references; its map would find no item otherwise.
    const PtOid oid = IsVerweisDimensionClass(ex->GetClassId()) ? ex->FirstOnDemandOid(kGegenstand) : 0;
    MapBase* item = oid ? m_Gegenstaende.Find(oid) : nullptr;
    return GibtReferenzWieder(item, ex, oid) ? static_cast<ERBVermoegensgegenstand*>(item) : nullptr;
}

void ERBVerteilungsLauf::GegenstandGelesen(ERBVermoegensgegenstand* item) {
    if (!m_bAbschluss || !item || !item->GetObject() || !item->IsLayerOwned()) return;
    if (m_Gegenstaende.Insert(item->GetObject()->GetOid(), item)) MapBase::AcquireLayerRef(item);
}

void ERBVerteilungsLauf::GegenstaendeFreigeben() {
    OidMap<MapBase> items = std::move(m_Gegenstaende);
    items.ForEach([](PtOid, MapBase* item) { MapBase::ReleaseLayerRef(item); });
}

void ERBVerteilungsLauf::Abschliessen() {
    // The heirs read their shares as stored, and a caller may save after this.
    WartendeSpeichern();
    // The items read here are remembered only while the heirs are recomputed: what the pass
    // does afterwards may change them.
    m_bAbschluss = true;
    struct Ende {
        ERBVerteilungsLauf& lauf;
        ~Ende() {
            lauf.m_bAbschluss = false;
            lauf.GegenstaendeFreigeben();
        }
    } ende{*this};
    // Taken out first: a recompute that notes a heir again starts a new round.
    while (!m_Erben.empty()) {
        std::deque<Eintrag> erben = std::move(m_Erben);
        m_Erben.clear();
        m_Gesehen.Clear();
        m_GesehenWeitere.clear();
        for (const Eintrag& e : erben) {
            if (e.heir->GetObject() && !e.heir->GetObject()->IsDeleted()) {
                if (e.berechnen) e.heir->CalcSonstigeErwerbe(this);
                e.heir->StoreMap(0, 0);
            }
            MapBase::ReleaseLayerRef(e.heir);
        }
    }
}

ERBAnteilIndex::ERBAnteilIndex(ERBVermoegensgegenstand* item) : m_pItem(item) {}

ERBAnteilIndex::~ERBAnteilIndex() = default;

bool ERBAnteilIndex::Aktuell() const {
    const PtOidList* ids = ShareIds(m_pItem);
    return m_bGebaut && ids && ids->size() == m_nStand && (ids->empty() || ids->back() == m_LetzteId);
}

// Walks the list as the division's own walk does: a position that yields no share ends it.
void ERBAnteilIndex::Aufbauen() {
    m_Position.Clear();
    if (const PtOidList* ids = ShareIds(m_pItem)) m_Position.Reserve(ids->size());
    ERBAnteil* share = nullptr;
    int i = 0;
    for (; m_pItem->m_objSetERBAnteil.Get(share, i) == 0 && share; ++i) {
        ERBAnteilEx* ex = share->m_pobjERBAnteilEx;
        const StSubObjectMengeEintrag* e = ex ? ex->m_odErben.GetEintrag() : nullptr;
        if (PtOid heir = e ? e->Elements().GetOidAt(0) : 0) m_Position.Merken(heir, i);
        m_pItem->m_objSetERBAnteil.Unget(share);
    }
    // The walk drops references to deleted shares: the list is taken as it is now.
    const PtOidList* ids = ShareIds(m_pItem);
    m_nStand = ids ? ids->size() : 0;
    m_LetzteId = ids && !ids->empty() ? ids->back() : 0;
    m_bGebaut = ids != nullptr;
    m_bBisZumEnde = ids && static_cast<size_t>(i) >= ids->size();
}

int ERBAnteilIndex::Suchen(ERBVermoegensgegenstand* item, const StFormularDimension* heir) {
    if (m_pItem != item || !heir || !ShareIds(item)) return kUnbekannt;
    if (!Aktuell()) Aufbauen();
    if (const int at = m_Position.Finden(heir->GetOid()); at >= 0) return at;
    // Not found in a walk that stopped early (a share that could not be read, or one marked for
    // deletion): the heir's share may lie behind, so the caller looks for itself.
    return m_bBisZumEnde ? kKeiner : kUnbekannt;
}

void ERBAnteilIndex::Angehaengt(ERBVermoegensgegenstand* item, const StFormularDimension* heir) {
    if (m_pItem != item || !heir) return;
    const PtOidList* ids = ShareIds(item);
    // Exactly one share more, and the one before it the last one seen: the new share is the
    // only change.
    const bool known = m_bGebaut && ids && ids->size() == m_nStand + 1 && (m_nStand == 0 || (*ids)[m_nStand - 1] == m_LetzteId);
    if (!known) {
        m_bGebaut = false;  // built anew on the next search
        return;
    }
    m_nStand = ids->size();
    m_LetzteId = ids->back();
    // The walk reaches the new share only when nothing before it ends the walk.
    if (m_bBisZumEnde) m_Position.Merken(heir->GetOid(), static_cast<int>(ids->size()) - 1);
}

void ERBAnteilIndex::Positionen::Clear() {
    if (m_nAnzahl != 0) std::fill(m_Slots.begin(), m_Slots.end(), Slot{kLeer, 0});
    m_nAnzahl = 0;
}

std::size_t ERBAnteilIndex::Positionen::Start(std::int64_t id) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32) & (m_Slots.size() - 1);
}

void ERBAnteilIndex::Positionen::Merken(std::int64_t id, int position) {
    if (id == kLeer) return;
    if ((m_nAnzahl + 1) * 2 > m_Slots.size()) Wachsen();
    for (std::size_t i = Start(id);; i = (i + 1) & (m_Slots.size() - 1)) {
        if (m_Slots[i].id == id) return;
        if (m_Slots[i].id == kLeer) {
            m_Slots[i] = Slot{id, position};
            ++m_nAnzahl;
            return;
        }
    }
}

int ERBAnteilIndex::Positionen::Finden(std::int64_t id) const {
    if (m_Slots.empty() || id == kLeer) return -1;
    for (std::size_t i = Start(id);; i = (i + 1) & (m_Slots.size() - 1)) {
        if (m_Slots[i].id == id) return m_Slots[i].position;
        if (m_Slots[i].id == kLeer) return -1;
    }
}

void ERBAnteilIndex::Positionen::Reserve(std::size_t n) {
    // At most half full, as Merken keeps it.
    std::size_t slots = 64;
    while (slots < 2 * (n + 1)) slots *= 2;
    if (slots > m_Slots.size()) Wachsen(slots);
}

void ERBAnteilIndex::Positionen::Wachsen(std::size_t mindestens) {
    std::vector<Slot> alt(std::max(mindestens, m_Slots.size() * 2), Slot{kLeer, 0});
    alt.swap(m_Slots);
    m_nAnzahl = 0;
    for (const Slot& s : alt)
        if (s.id != kLeer) Merken(s.id, s.position);
}
