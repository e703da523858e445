// Owned sets, reference sets, on-demand references and dependent sets.
#include "tolvane/MapSets.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "benvar/Satzende.h"
#include "tolvane/MapQuery.h"
#include "tolvane/Mengennamen.h"
#include "tolvane/SteuernStoreList.h"

namespace {
// Below this many open maps a set stays in the cache between walks (a declaration's heirs,
// walked once per item while it is divided): reading ahead there only costs.
constexpr size_t kAskAheadMin = 64;

// The read errors of the sets that met one, by set.
struct ReadErrors {
    std::mutex lock;
    std::unordered_map<const MapSetCore*, benvar::Status> bySet;
};
ReadErrors& TheReadErrors() {
    static ReadErrors* errors = new ReadErrors();  // never destroyed: sets may outlive statics
    return *errors;
}

// A walk that makes a map for nearly every element asks for the elements a few steps ahead
// meanwhile: first where each object is listed, then its entry there, then the object, its
// values and relations, then its first sub-object (which its map reads too) and that one's.
void AskAhead(const PtBase& db, const PtOidList& oids, size_t at) {
    constexpr size_t kSlotAhead = 16, kEntryAhead = 12, kObjectAhead = 8, kPartsAhead = 6, kChildAhead = 4, kChildPartsAhead = 2;
    const size_t n = oids.size();
    if (at + kSlotAhead < n) db.PrefetchSlot(oids[at + kSlotAhead]);
    if (at + kEntryAhead < n) db.PrefetchEntry(oids[at + kEntryAhead]);
    if (at + kObjectAhead < n) db.PrefetchObject(oids[at + kObjectAhead]);
    // A map made for an element reads its first sub-object as well (a share its extension).
    auto dim = [&](size_t k) -> const StFormularDimension* { return AsDimension(db.FindInMemory(oids[k])); };
    if (at + kPartsAhead < n)
        if (const StFormularDimension* o = dim(at + kPartsAhead)) o->PrefetchParts();
    if (at + kChildAhead < n)
        if (const StFormularDimension* o = dim(at + kChildAhead))
            if (const PtOid child = o->FirstChildOid()) db.PrefetchObject(child);
    if (at + kChildPartsAhead < n)
        if (const StFormularDimension* o = dim(at + kChildPartsAhead))
            if (const PtOid child = o->FirstChildOid())
                if (const PtObject* c = db.FindInMemory(child)) c->PrefetchParts();
}
}  // namespace

MapSetCore::~MapSetCore() {
    DropAll();
    if (m_bReadError) {
        ReadErrors& errors = TheReadErrors();
        std::lock_guard<std::mutex> hold(errors.lock);
        errors.bySet.erase(this);
    }
}

const benvar::Status& MapSetCore::GetReadError() const {
    static const benvar::Status kNone = benvar::Status::Ok();
    if (!m_bReadError) return kNone;
    ReadErrors& errors = TheReadErrors();
    std::lock_guard<std::mutex> hold(errors.lock);
    auto it = errors.bySet.find(this);
    return it != errors.bySet.end() ? it->second : kNone;
}

void MapSetCore::NoteReadError(const benvar::Status& error) {
    ReadErrors& errors = TheReadErrors();
    std::lock_guard<std::mutex> hold(errors.lock);
    errors.bySet[this] = error;
    m_bReadError = 1;
}

void MapSetCore::Bind(StSubObjectMengeEintrag* entry) {
    m_bOwnerGone = 0;
    if (entry == m_pEintrag) return;
    DropAll();
    m_pEintrag = entry;
    m_nCurrent = -1;
    m_nPrefetchedUpTo = 0;
}

void MapSetCore::LoseEintrag() {
    if (!m_pEintrag) return;
    m_pEintrag = nullptr;
    m_bOwnerGone = 1;
    m_nCurrent = -1;
    m_nPrefetchedUpTo = 0;
}

void MapSetCore::Adopt(MapBase* map) {
    // One search of the open maps: the insert finds a map that is open already.
    if (m_Open.Insert(map->GetObject()->GetOid(), map)) MapBase::AcquireLayerRef(map);
}

void MapSetCore::Drop(PtOid oid) {
    MapBase* map = m_Open.Erase(oid);
    if (map) MapBase::ReleaseLayerRef(map);
}

void MapSetCore::DropAll() {
    // A new record binds its sets and references to empty entries: nothing to let go of, and
    // no walk in id order to set up.
    if (m_Open.Empty()) {
        m_Open.Clear();
        return;
    }
    OidMap<MapBase, true> open = std::move(m_Open);
    open.ForEachInOrder([](PtOid, MapBase* map) { MapBase::ReleaseLayerRef(map); });
}

void MapSetCore::EnlistOwner() {
    if (m_pEintrag && m_pEintrag->IsChanged() && m_pEintrag->GetOwner()) {
        GetGlobalStoreList()->Append(m_pEintrag->GetOwner());
        m_pEintrag->ClearChanged();
    }
}

MapBase* MapSetCore::OpenMap(PtOid oid, StFormularDimension* object) {
    if (MapBase* open = m_Open.Find(oid)) return open;
    if (!object) {
        PtBase* db = GetObjectBase(GetOwnerObject());
        object = AsDimension(db ? db->Get(oid) : nullptr);
    }
    return OpenNewMap(object);
}

void MapSetCore::AskAheadOpen(size_t at) const {
    // Each fetch reads the map, its object and, in the caller's hands, the maps of its
    // sub-objects and their objects: places all over the memory, asked for some steps ahead,
    // each once the one before it is there to say where it is.
    if (const MapBase* m = m_Open.ValueAt(at + 8)) {
        __builtin_prefetch(m);
        __builtin_prefetch(reinterpret_cast<const char*>(m) + 64);
    }
    if (const MapBase* m = m_Open.ValueAt(at + 5)) {
        if (const StFormularDimension* o = m->GetObject()) __builtin_prefetch(o);
        m->AskAhead(0);
    }
    if (const MapBase* m = m_Open.ValueAt(at + 2)) m->AskAhead(1);
}

void MapSetCore::ReadAhead(PtBase& db, size_t from) {
    // A walk over a set fetches the next elements in one pass, then their first sub-objects (a
    // share's extension), which the elements' maps read as they are made: two passes under one
    // lock instead of a read and a lock per element.
    const PtOidList& oids = m_pEintrag->Elements().Oids();
    const size_t to = std::min(oids.size(), from + 1024);
    PtBase::ReadScope read(&db);
    db.Prefetch(std::vector<PtOid>(oids.begin() + static_cast<long>(from), oids.begin() + static_cast<long>(to)));
    std::vector<PtOid> children;
    for (size_t k = from; k < to; ++k)
        if (const StFormularDimension* o = AsDimension(db.FindInMemory(oids[k])))
            if (const PtOid child = o->FirstChildOid(); child && !db.IsInMemory(child)) children.push_back(child);
    db.Prefetch(std::move(children));
    m_nPrefetchedUpTo = static_cast<uint32_t>(std::min<size_t>(to, kMaxPrefetchMark));
}

namespace {

// What the records of `set` are ("Bankguthaben"): the set's own noun, else that of the class
// `klasse` (by default the elements'); empty when neither is known.
std::string Satznomen(const MapSetCore& set, const std::string& klasse = {}) {
    const std::string menge = Mengenbezeichnung(set.GetEintrag());
    return menge.empty() ? Satzbezeichnung(klasse.empty() ? std::string(set.GetElementClassName()) : klasse) : menge;
}

// " 12 (Bankguthaben)": the record `oid` as its set names it, after "Datensatz".
std::string Kennung(const MapSetCore& set, PtOid oid, const std::string& klasse = {}) {
    const std::string satz = Satznomen(set, klasse);
    return (oid ? " " + std::to_string(oid) : std::string()) + (satz.empty() ? std::string() : " (" + satz + ")");
}

}  // namespace

MapBase* MapSetCore::OpenNewMap(StFormularDimension* object) {
    if (!object) return nullptr;
    MapBase* map = object->HasShared() ? MapBase::FindShared(object, GetElementClassName()) : nullptr;
    if (map && m_bWeak) return map;  // held by its owner; looked up again on the next fetch
    if (!map) {
        map = CreateMapForDimension(object);
        if (!map) return nullptr;
    }
    Adopt(map);
    return map;
}

int MapSetCore::baseGet(MapBase*& out, int index, int) {
    out = nullptr;
    if (!m_pEintrag) {
        if (!m_bOwnerGone) return kMapSetEnde;
        // Not an empty set: the record it belongs to is no longer in an open file.
        const std::string satz = Satznomen(*this);
        NoteReadError(benvar::Status::Error(kMapSetLesefehler, "Die Datensätze" + (satz.empty() ? std::string() : " (" + satz + ")") +
                                                                   " können nicht gelesen werden: ihr Datensatz ist in keiner "
                                                                   "geöffneten Datei mehr."));
        return kMapSetLesefehler;
    }
    PtBase* db = GetObjectBase(GetOwnerObject());
    PtObjectSet& elements = m_pEintrag->Elements();
    // The next element of a walk over a set whose maps are all open, in element order.
    if (index == m_nCurrent + 1 && index >= 0 && m_Open.Size() >= kAskAheadMin && m_Open.Size() == static_cast<size_t>(elements.GetNum()))
        AskAheadOpen(static_cast<size_t>(index));
    for (;;) {
        PtOid oid = elements.GetOidAt(index);
        if (!oid) return kMapSetEnde;
        // The element's map is open already (the common case of a walk over a loaded set): its
        // object is the one the database holds, so no lookup there is needed.
        MapBase* open = m_Open.Find(oid, static_cast<size_t>(index));
        if (open) {
            StFormularDimension* o = open->GetObject();
            if (o && o->GetOid() == oid && !o->IsDeleted() && o->GetMarker() == 0) {
                if (open->HasUnreadablePart()) return Incomplete(open, db, false);
                m_nCurrent = index;
                o->AddRef();
                open->NoteFetched();
                out = open;
                return 0;
            }
        }
        PtObject* object = nullptr;
        if (PtObject* held = db ? db->FindInMemory(oid) : nullptr) {
            // In memory (a loaded declaration): one lookup, nothing to read; but the map made
            // now reads its first sub-object, which an earlier walk may have left unread.
            if (!held->IsDeleted()) object = held;
            if (!open && static_cast<uint32_t>(index) >= m_nPrefetchedUpTo)
                if (const StFormularDimension* o = AsDimension(held))
                    if (const PtOid child = o->FirstChildOid(); child && !db->IsInMemory(child)) ReadAhead(*db, static_cast<size_t>(index));
        } else if (db) {
            if (static_cast<uint32_t>(index) >= m_nPrefetchedUpTo) ReadAhead(*db, static_cast<size_t>(index));
            benvar::Status st = db->Fetch(oid, object);
            if (!st.ok()) {
                // Not readable is not absent: the element stays, the walk fails.
                NoteReadError(Benannt(st, oid));
                return kMapSetLesefehler;
            }
        }
        if (!object) {
            // The element was deleted or never saved: drop the stale reference, look again.
            Drop(oid);
            elements.RemoveOid(oid);
            m_pEintrag->MarkChanged();
            continue;
        }
        m_nCurrent = index;
        auto* dim = AsDimension(object);
        if (!dim || dim->GetMarker() != 0) return 0;  // marked objects yield no map
        out = open ? open : OpenNewMap(dim);
        if (out && out->HasUnreadablePart()) {
            MapBase* incomplete = out;
            out = nullptr;
            return Incomplete(incomplete, db, !open);
        }
        if (out) {
            out->GetObject()->AddRef();
            out->NoteFetched();
        }
        return 0;
    }
}

int MapSetCore::PeekElement(int index, MapBase*& map, const StFormularDimension*& object) {
    map = nullptr;
    object = nullptr;
    PtBase* db = m_pEintrag ? GetObjectBase(GetOwnerObject()) : nullptr;
    const PtOid oid = db && index >= 0 ? m_pEintrag->Elements().GetOidAt(index) : 0;
    PtObject* found = oid ? db->FindInMemory(oid) : nullptr;
    if (oid && !found) {
        const benvar::Status st = db->Fetch(oid, found);
        if (!st.ok()) {
            NoteReadError(Benannt(st, oid));
            return kMapSetLesefehler;
        }
    }
    StFormularDimension* dim = found && !found->IsDeleted() ? AsDimension(found) : nullptr;
    if (!dim) {
        // No set, no element there, or one that is gone: the fetch answers (and drops what is gone).
        MapBase* fetched = nullptr;
        const int rc = baseGet(fetched, index);
        if (rc == 0 && fetched) {
            map = fetched;
            baseUnget(fetched);  // the set keeps the map open
        }
        return rc;
    }
    if (dim->GetMarker() != 0) return 0;
    MapBase* open = m_Open.Find(oid, static_cast<size_t>(index));
    if (!open || open->GetObject() != dim) open = dim->HasShared() ? MapBase::FindShared(dim, GetElementClassName()) : nullptr;
    if (open && open->HasUnreadablePart()) return Incomplete(open, db, false);
    if (open)
        map = open;
    else
        object = dim;
    return 0;
}

void MapSetCore::ReadElementObjects(const std::vector<MapSetCore*>& sets) {
    std::map<PtBase*, std::vector<PtOid>> oids;
    for (MapSetCore* set : sets)
        if (PtBase* db = set && set->m_pEintrag ? GetObjectBase(set->GetOwnerObject()) : nullptr) {
            const PtOidList& list = set->m_pEintrag->Elements().Oids();
            oids[db].insert(oids[db].end(), list.begin(), list.end());
        }
    for (auto& [db, list] : oids) {
        PtBase::ReadScope read(db);
        db->Prefetch(std::move(list));
    }
}

benvar::Status MapSetCore::ReadErrorFor(int rc) const {
    const benvar::Status& noted = GetReadError();
    const std::string satz = Satznomen(*this);
    return noted.ok()
               ? benvar::Status::Error(rc, "Ein Datensatz" + (satz.empty() ? std::string() : " (" + satz + ")") + " ist nicht lesbar.")
               : noted;
}

benvar::Status MapSetCore::Benannt(const benvar::Status& st, PtOid oid) const {
    // The storage names the record by its number at most ("Datensatz 12 ist beschädigt."): it
    // knows no form. Here the set knows what its elements are; the code stays the storage's.
    const std::string nummer = "Datensatz " + std::to_string(oid);
    const std::string kennung = Kennung(*this, oid);
    if (st.message.rfind(nummer + " ", 0) == 0)
        return benvar::Status::Error(st.code, "Der Datensatz" + kennung + st.message.substr(nummer.size()));
    return benvar::Status::Error(st.code, "Der Datensatz" + kennung + " kann nicht gelesen werden: " + st.message);
}

int MapSetCore::Incomplete(MapBase* map, PtBase* db, bool letGo) {
    const benvar::Status why = db ? db->GetLastError() : benvar::Status::Ok();
    // The storage's own reason ends its sentence already: no second full stop.
    const std::string grund = why.ok() ? std::string() : ": " + why.message;
    const PtOid oid = map->GetObject() ? map->GetObject()->GetOid() : 0;
    NoteReadError(benvar::Status::Error(kMapSetLesefehler,
                                        benvar::MitPunkt("Ein Teil des Datensatzes" + Kennung(*this, oid, map->GetMapClassName().Str()) +
                                                         " konnte nicht gelesen werden" + grund)));
    // A map this fetch made goes again: the next fetch reads the record anew.
    if (letGo && map->GetObject()) Drop(map->GetObject()->GetOid());
    return kMapSetLesefehler;
}

int MapSetCore::baseUnget(MapBase* map) {
    if (!map) return 0;
    map->NoteGivenBack();
    if (map->GetObject()) map->GetObject()->Release(-1, -1);
    if (m_bWeak) LetGoBackReference(map);
    return 0;
}

void MapSetCore::LetGoBackReference(MapBase* map) {
    // A map that a back reference had to make holds, through its own sets, the record this
    // reference belongs to: kept here, the two would keep each other alive for ever (so would the
    // maps of a ring of links, LetGoOf). Once given back, it goes where another set holds it as
    // well (that set keeps it), and where it matches its object (the next fetch makes it anew);
    // only an edit not stored yet keeps it here.
    const StFormularDimension* o = map->GetObject();
    if (!o || m_Open.Find(o->GetOid()) != map) return;
    if (map->GetLayerRefs() > 1 || (!map->IsHeld() && map->NothingToLose())) Drop(o->GetOid());
}

bool MapSetCore::HoldsNothingAlone() const {
    if (m_pEintrag && m_pEintrag->IsChanged()) return false;
    bool alone = false;
    m_Open.ForEachInOrder([&](PtOid, MapBase* map) {
        if (!alone && map->GetLayerRefs() == 1 && (map->IsHeld() || !map->MatchesStored())) alone = true;
    });
    return !alone;
}

int MapSetCore::baseGetToRead(MapBase*& out, int index, bool& opened) {
    const bool fewOpen = m_pEintrag && m_Open.Size() * 2 < static_cast<size_t>(m_pEintrag->Elements().GetNum());
    // A read walk over a loaded set makes a map for nearly every element; where the maps are
    // open already, the walk finds them without the database.
    if (PtBase* db = fewOpen && index >= 0 ? GetObjectBase(GetOwnerObject()) : nullptr)
        AskAhead(*db, m_pEintrag->Elements().Oids(), static_cast<size_t>(index));
    const size_t before = m_Open.Size();
    const int rc = baseGet(out, index);
    // Growing by one means this fetch adopted the map; a stale element dropped on the way makes
    // the count stay, and the map is then taken as open before (kept, the safe side).
    opened = rc == 0 && out && m_Open.Size() == before + 1;
    return rc;
}

int MapSetCore::baseUngetRead(MapBase* map, bool opened) {
    baseUnget(map);
    // An object waiting for the save keeps what was stored into it: a map that matches it goes
    // as well (a walk after a division reads thousands of such shares).
    if (opened && map && !map->IsHeld() && map->GetLayerRefs() == 1 && map->GetObject() && map->NothingToLose())
        Drop(map->GetObject()->GetOid());
    return 0;
}

size_t MapSetCore::LetGoUnchanged() {
    return LetGoWhere([](MapBase* map) { return map->GetObject() && map->MatchesStored(); });
}

size_t MapSetCore::LetGoStored() {
    return LetGoWhere([](MapBase* map) { return map->GetObject() && map->NothingToLose(); });
}

size_t MapSetCore::LetGoWhere(bool (*lose)(MapBase*)) {
    if (m_Open.Empty()) return 0;
    auto unchanged = [lose](MapBase* map) { return !map->IsHeld() && map->GetLayerRefs() == 1 && lose(map); };
    // The open maps are taken out and those that stay put back in element order, so that the
    // set stays a list (one erase at a time from its front would make it a table).
    OidMap<MapBase, true> open = std::move(m_Open);
    m_Open.Clear();
    std::vector<MapBase*> gone;
    open.ForEachInOrder([&](PtOid oid, MapBase* map) {
        if (unchanged(map))
            gone.push_back(map);
        else
            m_Open.Insert(oid, map);
    });
    open.Clear();
    for (MapBase* map : gone) MapBase::ReleaseLayerRef(map);
    return gone.size();
}

void MapSetCore::RefreshOpenObjects() {
    std::vector<MapBase*> open;
    m_Open.ForEachInOrder([&](PtOid, MapBase* map) { open.push_back(map); });
    for (MapBase* m : open) m->RefreshMap();
}

void MapSetCore::StoreOpenObjects(const StDataExchange* within) {
    const std::vector<std::pair<PtOid, MapBase*>> open = m_Open.InOrder();
    const size_t n = open.size();
    for (size_t i = 0; i < n; ++i) {
        // The maps, their objects and the objects' values lie all over the heap: the next ones
        // are asked for ahead, each step once the one before it is there to say where it is, so
        // that their memory arrives while this one is stored.
        if (i + 16 < n) __builtin_prefetch(open[i + 16].second);
        if (i + 8 < n) __builtin_prefetch(open[i + 8].second->GetObject());
        if (i + 4 < n)
            if (const StFormularDimension* ahead = open[i + 4].second->GetObject()) ahead->PrefetchParts();
        MapBase* m = open[i].second;
        // A map the running store has written already (a share reached again through its item)
        // is passed without touching its object.
        if (m->StoredIn(within)) continue;
        if (!m->GetObject()->IsDeleted()) m->StoreMap(1, 0, within);
    }
    EnlistOwner();
}

void MapSetCore::StoreSet() { EnlistOwner(); }

int MapSetCore::GetDatenListe(SteuernDatenListe* list, bool namesOnly) {
    if (!list) return 0;
    for (int i = 0;; ++i) {
        MapBase* m = nullptr;
        const int rc = baseGet(m, i);
        if (rc == kMapSetEnde) return 0;
        if (rc != 0) {
            // The set does not end here: the list is incomplete and says why.
            list->SetLesefehler(GetReadError());
            return rc;
        }
        if (!m) continue;  // a marked element has no map and no entry
        auto* rel = CreateSteuernDatenListObjectBeziehungEntry(STDLE_OWNEDSET, PtString(""), m->GetName(), PtString(GetElementClassName()),
                                                               nullptr);
        if (rel && !namesOnly) rel->m_pMap = m;
        DataListAddTail(list, rel);
        const int childRc = m->GetDatenListe(list, namesOnly);
        DataListAddTail(list, CreateSteuernDatenListEndBlockEntry(rel));
        baseUnget(m);
        if (childRc != 0) return childRc;
    }
}

MapBase* MapSet::AddNewElement() {
    if (m_bReadOnly) return nullptr;
    MapBase* element = nullptr;
    if (m_bKeyed) {
        CreateDummyObjectsAllKeys(element, false);
        return element;
    }
    CreateNewMap(element, true, false);
    if (element) element->CreateDummyObject();
    return element;
}

int MapSet::CreateNewMap(MapBase*& out, bool append, bool store) {
    out = nullptr;
    PtBase* db = GetObjectBase(GetOwnerObject());
    if (!db) return -1;  // an unbound set makes no record
    out = NewRecord(db);
    if (!out) return -1;
    if (append) Append(out);
    if (store) out->StoreMap(1, 0);
    return 0;
}

int MapSet::GetByKey(MapBase*& out, MapObjectKey key, bool, bool) {
    out = nullptr;
    for (int i = 0; i < GetNum(); ++i) {
        if (m_pEintrag->Elements().GetOidAt(i) == key.m_Oid) return baseGet(out, i);
    }
    return -1;
}

int MapSet::CreateDummyObjectsAllKeys(MapBase*& out, bool store) {
    out = nullptr;
    int missing = static_cast<int>(m_Keys.size()) - GetNum();
    for (int k = 0; k < missing; ++k) {
        MapBase* m = nullptr;
        if (CreateNewMap(m, true, store) != 0) return -1;
        m->CreateDummyObject();
        if (!out) out = m;
    }
    return 0;
}

int MapSet::Append(MapBase* map) {
    if (!m_pEintrag || !map || !map->GetObject()) return -1;
    m_pEintrag->Elements().Append(map->GetObject());
    m_pEintrag->MarkChanged();
    Adopt(map);
    return 0;
}

int MapSet::Delete() {
    if (!m_pEintrag) return -1;
    PtObjectSet& elements = m_pEintrag->Elements();
    PtOid oid = elements.GetOidAt(m_nCurrent);
    if (!oid) return -1;
    // The record goes with everything it owns, all read first: with a part that cannot be read
    // nothing is deleted and the element stays, where it would otherwise leave the set while it
    // and its parts stayed in the file.
    if (PtBase* db = GetObjectBase(GetOwnerObject())) {
        PtObject* object = nullptr;
        benvar::Status st = db->Fetch(oid, object);
        if (st.ok()) st = db->Delete(object);
        if (!st.ok()) {
            NoteReadError(st);
            return kMapSetLesefehler;
        }
    }
    elements.RemoveOid(oid);
    m_pEintrag->MarkChanged();
    Drop(oid);
    if (m_nCurrent >= GetNum()) m_nCurrent = GetNum() - 1;
    return 0;
}

int MapSet::LoadAllObjects(const StDataExchange* within) {
    // An empty set asks its element class nothing: a record holds sets of many classes, most of
    // them empty, and each class's code lies elsewhere in the library (a first load would bring
    // its pages in for nothing).
    if (GetNum() == 0) return 0;
    PtBase* db = GetObjectBase(GetOwnerObject());
    const PtOidList* oids = m_pEintrag ? &m_pEintrag->Elements().Oids() : nullptr;
    const bool onDemand = OpensElementsOnDemand();
    // Every element gets its map here: room for all of them at once instead of growing step by step.
    if (!m_bWeak && !onDemand) m_Open.Reserve(m_Open.Size() + static_cast<size_t>(GetNum()));
    for (int i = 0; i < GetNum(); ++i) {
        if (onDemand && db && oids) {
            // An element read already (the load of everything reads the whole tree first) needs
            // no map now; one that is not in memory yet is read through a map that goes again.
            const PtOid oid = (*oids)[static_cast<size_t>(i)];
            const PtObject* held = m_Open.Find(oid) ? nullptr : db->FindInMemory(oid);
            if (held && !held->IsDeleted()) continue;
            MapBase* m = nullptr;
            bool opened = false;
            const int rc = baseGetToRead(m, i, opened);
            if (rc == kMapSetLesefehler) return rc;
            if (rc != 0) break;
            if (m) {
                m->LoadAllMap(within);
                baseUngetRead(m, opened);
            }
            continue;
        }
        if (db && oids) AskAhead(*db, *oids, static_cast<size_t>(i));
        MapBase* m = nullptr;
        int rc = baseGet(m, i);
        if (rc == kMapSetLesefehler) return rc;
        if (rc != 0) break;
        if (m) {
            m->LoadAllMap(within);
            baseUnget(m);
        }
    }
    return 0;
}

void MapSet::RemoveFlags(unsigned int flags) {
    m_Open.ForEachInOrder([&](PtOid, MapBase* map) { map->ResetMapFlags(flags); });
}

int MapSet::Query(MapQuery* query, DependMapSet* result) {
    if (!query || !result) return -1;
    for (int i = 0; i < GetNum(); ++i) {
        MapBase* m = nullptr;
        int rc = baseGet(m, i);
        if (rc == kMapSetLesefehler) return rc;
        if (rc != 0) break;
        if (!m) continue;
        m->RunMapQuery(query);
        if (query->Matches()) result->Append(m);
        baseUnget(m);
    }
    return 0;
}

int DependMapSet::baseGet(MapBase*& out, int index, int) {
    out = (index >= 0 && index < GetNum()) ? m_Items[static_cast<size_t>(index)] : nullptr;
    return out ? 0 : -1;
}

int DependMapSet::Delete(int index) {
    if (index < 0 || index >= GetNum()) return -1;
    m_Items.erase(m_Items.begin() + index);
    return 0;
}

int QRefMapSet::Append(MapBase* map) {
    if (!m_pEintrag || !map || !map->GetObject()) return -1;
    m_pEintrag->Elements().Append(map->GetObject());
    m_pEintrag->MarkChanged();
    if (map->IsLayerOwned() && !m_bWeak) Adopt(map);
    return 0;
}

int QRefMapSet::Delete() {
    if (!m_pEintrag) return -1;
    PtOid oid = m_pEintrag->Elements().GetOidAt(m_nCurrent);
    if (!oid) return -1;
    m_pEintrag->Elements().RemoveOid(oid);
    m_pEintrag->MarkChanged();
    Drop(oid);
    return 0;
}

int QRefMapOnDemand::SetReference(MapBase* map) {
    if (!m_pEintrag) return -1;
    DropAll();
    m_pEintrag->Elements().Clear();
    m_pEintrag->MarkChanged();
    return map ? Append(map) : 0;
}

void QRefMapOnDemand::StoreObject(int withChildren, int, const StDataExchange* within) {
    std::vector<MapBase*> open;
    m_Open.ForEachInOrder([&](PtOid, MapBase* map) { open.push_back(map); });
    for (MapBase* m : open)
        if (!m->GetObject()->IsDeleted()) m->StoreMap(withChildren, 0, within);
}
