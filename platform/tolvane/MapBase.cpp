// The map bases: exchange calls, store and load slots, member flags, lookups and the registry of
// maps shared by sets.
#include "tolvane/MapBase.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "odb/LoadArena.h"
#include "tolvane/MapQuery.h"
#include "tolvane/MapSets.h"
#include "tolvane/Mengennamen.h"
#include "tolvane/SteuernStoreList.h"

namespace {
std::atomic<Satzbezeichner> g_Satzbezeichner{nullptr};
std::atomic<Mengenbezeichner> g_Mengenbezeichner{nullptr};
}  // namespace

void SetzeSatzbezeichner(Satzbezeichner bezeichner) { g_Satzbezeichner = bezeichner; }
void SetzeMengenbezeichner(Mengenbezeichner bezeichner) { g_Mengenbezeichner = bezeichner; }

std::string Mengenbezeichnung(const StSubObjectMengeEintrag* eintrag) {
    const Mengenbezeichner b = g_Mengenbezeichner;
    return b && eintrag ? b(eintrag) : std::string();
}

std::string Satzbezeichnung(const std::string& klasse) {
    const Satzbezeichner b = g_Satzbezeichner;
    return b && !klasse.empty() ? b(klasse) : std::string();
}

std::string SatzKennung(PtOid oid, const std::string& klasse) {
    const std::string satz = Satzbezeichnung(klasse);
    return (oid ? " " + std::to_string(oid) : std::string()) + (satz.empty() ? std::string() : " (" + satz + ")");
}

namespace {
// The maps over an object are listed in the object itself; a closing database frees its
// objects and their lists with them.
void Unregister(MapBase* map) {
    if (StFormularDimension* o = map->GetObject()) o->RemoveShared(map);
}

// A closing database frees its objects: the store list must not write them, and the maps over
// them lose them before any is freed (see StFormularDimension::LoseMaps).
void ForgetBase(PtBase* base) {
    GetGlobalStoreList()->Forget(base);
    base->ForEachObject([](PtObject* o) {
        if (auto* dim = AsDimension(o)) dim->LoseMaps();
    });
}
const bool kListening = (PtBase::AddCloseListener(&ForgetBase), true);

// The check at the end of the process (KV_LEAK_CHECK=1): a map or region left then was lost.
struct LeftAtEnd {
    ~LeftAtEnd() {
        const char* on = std::getenv("KV_LEAK_CHECK");
        if (!on || std::strcmp(on, "1") != 0) return;
        const std::string left = MapBase::LeftOver();
        if (left.empty()) return;
        std::fprintf(stderr, "KV_LEAK_CHECK: at the end of the process %s\n", left.c_str());
        std::_Exit(3);
    }
} g_LeftAtEnd;

// An object read anew from the file: the maps that sets share over it show the new values.
void RefreshShared(PtObject* o) {
    auto* dim = AsDimension(o);
    if (!dim) return;
    std::vector<MapBase*> maps;
    dim->ForEachShared([&](void* m) {
        if (static_cast<MapBase*>(m)->IsLayerOwned()) maps.push_back(static_cast<MapBase*>(m));
    });
    for (MapBase* m : maps) {
        StDataExchange ctx(0, StDataExchange::ActionRefresh);
        m->MapDataExchange(&ctx);
    }
}
const bool kRefreshing = (PtBase::AddRefreshListener(&RefreshShared), true);

bool IsLoad(StDataExchange* ctx) {
    auto a = ctx->m_Action;
    return a == StDataExchange::ActionAttach || a == StDataExchange::ActionRefresh || a == StDataExchange::ActionLoadAll;
}
bool IsStore(StDataExchange* ctx) {
    auto a = ctx->m_Action;
    return a == StDataExchange::ActionStore || a == StDataExchange::ActionStoreSets;
}
}  // namespace

const std::string* NamedMap::InternObjektPfad(const std::string& path) {
    if (path.empty()) return nullptr;
    static std::mutex mutex;
    static auto* paths = new std::unordered_set<std::string>();  // lives as long as the process
    std::lock_guard<std::mutex> lock(mutex);
    return &*paths->insert(path).first;
}

const std::string* NamedMap::InternObjektPfad(const std::string* parent, const char* name) {
    // Every store and load asks this once per record, and there are as many answers as record
    // kinds: the last answers are kept by the two pointers (both live as long as the process).
    // A cache only: an answer follows from its two pointers alone, whoever asks and whenever.
    struct Answer {
        const std::string* parent;
        const char* name;
        const std::string* path;
    };
    constexpr size_t kAnswers = 64;
    static thread_local Answer answers[kAnswers] = {};
    const size_t slot = ((reinterpret_cast<uintptr_t>(parent) >> 4) ^ (reinterpret_cast<uintptr_t>(name) >> 3)) % kAnswers;
    Answer& a = answers[slot];
    if (a.name == name && a.parent == parent && name) return a.path;
    const std::string* path = InternObjektPfad(parent ? *parent + "/" + name : std::string(name ? name : ""));
    a = Answer{parent, name, path};
    return path;
}

void* MapBase::operator new(size_t size) { return ::operator new(size); }

void* MapBase::operator new(size_t size, OdbLoadArena* arena) {
    if (arena)
        if (void* p = arena->AllocateMap(size)) return p;
    return ::operator new(size);
}

void MapBase::operator delete(MapBase* map, std::destroying_delete_t) {
    const bool inRegion = OdbLoadArena::InRegion(map);
    const size_t size = inRegion ? map->GetMapSize() : 0;
    map->~MapBase();
    if (inRegion)
        OdbLoadArena::FreeMap(map, size);
    else
        ::operator delete(map);
}

void MapBase::operator delete(void* memory) noexcept {
    if (OdbLoadArena::InRegion(memory))
        OdbLoadArena::FreeMap(memory);
    else
        ::operator delete(memory);
}

void MapBase::operator delete(void* memory, OdbLoadArena*) noexcept { operator delete(memory); }

OdbLoadArena* MapBase::RegionArena() const { return OdbLoadArena::OfRegion(this); }

OdbLoadArena* MapBase::ObjectArena(void* map, PtBase* db) {
    OdbLoadArena* arena = db ? OdbLoadArena::OfRegion(map) : nullptr;
    return arena == &db->LoadArena() ? arena : nullptr;
}

std::string MapBase::LeftOver() {
    const long maps = LiveMaps();
    const size_t regions = OdbLoadArena::RegionsMapped();
    if (maps == 0 && regions == 0) return std::string();
    return std::to_string(maps) + " maps are alive and " + std::to_string(regions) + " large regions mapped";
}

MapBase::~MapBase() {
    --s_nLiveMaps;
    Unregister(this);
}

void MapBase::ChangeObject(StFormularDimension* object) {
    if (object == m_pObject) return;
    // The flags a load left to be noted are the old object's.
    NoteOpenMemberList();
    Unregister(this);
    m_pObject = object;
    m_bObjectGone = false;
    if (object) object->AddShared(this);
}

void MapBase::ObjectGone() {
    // The flags a load left to be noted are read while the object is still whole: the list then
    // holds what the load read, as when it was made at the load.
    NoteOpenMemberList();
    m_pObject = nullptr;
    m_bObjectGone = true;
}

void MapBase::AcquireLayerRef(MapBase* map) {
    if (map) ++map->m_nLayerRefs;
}

void MapBase::ReleaseLayerRef(MapBase* map) {
    if (!map || map->m_nLayerRefs <= 0) return;
    if (--map->m_nLayerRefs == 0) delete map;
}

MapBase* MapBase::FindShared(PtObject* object, const char* className) {
    auto* dim = static_cast<StFormularDimension*>(object);
    MapBase* found = nullptr;
    dim->ForEachShared([&](void* p) {
        auto* m = static_cast<MapBase*>(p);
        // Only a map that sets hold is shared; a caller's own map stays the caller's.
        if (found || !m->IsLayerOwned()) return;
        const char* name = m->GetMapClassNameText();
        // Record classes hand out the same text for their name everywhere: mostly the pointers match.
        if (name ? (name == className || std::strcmp(name, className) == 0) : static_cast<bool>(m->GetMapClassName() == className))
            found = m;
    });
    return found;
}

bool MapBase::CleanOverSavedObject() const {
    const StFormularDimension* o = m_pObject;
    return o && !m_pSide && m_wChanged == 0 && !m_bNew && o->IsWritten() && !o->IsDirty() && !o->IsQueued() && !o->IsDeleted();
}

bool MapBase::CleanOverObject() const {
    const StFormularDimension* o = m_pObject;
    return o && !m_pSide && m_wChanged == 0 && !m_bNew && !o->IsDeleted();
}

int MapBase::DeleteFlagObject() {
    if (!m_pObject) return -1;
    NoteOpenMemberList();
    m_pObject->ClearFlags();
    return 0;
}

unsigned short MapBase::GetGetippteNullFlagDb(int index, FeldTyp typ) {
    return m_pObject ? (m_pObject->GetFlagWord(typ, index, 0) & kMemberFlagGetippteNull) : 0;
}

int MapBase::SetGetippteNullFlagDb(unsigned short on, int index, FeldTyp typ) {
    if (!m_pObject) return -1;
    NoteOpenMemberList();
    uint16_t w = m_pObject->GetFlagWord(typ, index, 0);
    m_pObject->SetFlagWord(typ, index, 0, on ? (w | kMemberFlagGetippteNull) : (w & ~kMemberFlagGetippteNull));
    return 0;
}

unsigned short MapBase::GetFlagDb(int index, FeldTyp typ, unsigned char word) {
    return m_pObject ? m_pObject->GetFlagWord(typ, index, word ? 1 : 0) : 0;
}

int MapBase::SetFlagDb(unsigned short value, int index, FeldTyp typ, unsigned char word) {
    if (!m_pObject) return -1;
    NoteOpenMemberList();
    m_pObject->SetFlagWord(typ, index, word ? 1 : 0, value);
    return 0;
}

int MapBase::GetFlagsDb(MapFlags& flags, int index, FeldTyp typ) {
    if (!m_pObject) return -1;
    flags.m_wFlags[0] = m_pObject->GetFlagWord(typ, index, 0);
    flags.m_wFlags[1] = m_pObject->GetFlagWord(typ, index, 1);
    return 0;
}

int MapBase::SetFlagsDb(const MapFlags& flags, int index, FeldTyp typ) {
    if (!m_pObject) return -1;
    NoteOpenMemberList();
    m_pObject->SetFlagWord(typ, index, 0, flags.m_wFlags[0]);
    m_pObject->SetFlagWord(typ, index, 1, flags.m_wFlags[1]);
    return 0;
}

namespace {
// The numbers of the outermost stores, one each, taken by whichever thread stores: a number
// names one store, so a map stored in one is never taken as stored in another, on any thread.
std::atomic<uint32_t> g_nStoreRounds{0};

uint32_t NewStoreRound() {
    uint32_t n = g_nStoreRounds.fetch_add(1, std::memory_order_relaxed) + 1;
    while (n == 0) n = g_nStoreRounds.fetch_add(1, std::memory_order_relaxed) + 1;  // 0 marks "never"
    return n;
}
}  // namespace

bool MapBase::StoredIn(const StDataExchange* within) const {
    return within && within->m_nStoreRound != 0 && m_nStoreRound == within->m_nStoreRound && m_pStoredObject == m_pObject && m_pObject;
}

int MapBase::StoreMap(int withChildren, int noStoreList, const StDataExchange* within) {
    if (!m_pObject) return -1;
    // Nothing but store exchanges runs within one store, and they write records into their
    // objects: a second store of a map in the same round would write the same values once more.
    const bool full = withChildren && !noStoreList;
    if (full && StoredIn(within)) return 0;
    StDataExchange ctx(0, withChildren ? StDataExchange::ActionStore : StDataExchange::ActionStoreSets);
    ctx.m_nStoreRound = within && within->m_nStoreRound ? within->m_nStoreRound : NewStoreRound();
    const int r = MapDataExchange(&ctx);
    if (r != 0 || noStoreList) return r;
    GetGlobalStoreList()->Append(m_pObject);
    if (withChildren) m_pObject->SetStatus(m_pObject->GetStatus() | kDimFlagStored);
    if (full) {
        m_nStoreRound = ctx.m_nStoreRound;
        m_pStoredObject = m_pObject;
    }
    return 0;
}

int MapBase::ResetMapFlags(unsigned int flags) {
    if (!m_pObject || !ValidMemberList()) return -1;
    StDataExchange ctx(flags, StDataExchange::ActionResetFlags);
    return MapDataExchange(&ctx);
}

int MapBase::CreateDummyObject() {
    if (!m_pObject) return -1;
    StDataExchange ctx(0, StDataExchange::ActionCreateDummies);
    return MapDataExchange(&ctx);
}

StFormularDimension* MapBase::CreateObject(PtBase* db) {
    if (!db) return nullptr;
    // The object of a map in a region of its database's arena is made in that arena too.
    return PtObject::MakeIn<StFormularVerweisDimension>(ObjectArena(this, db), db);
}

int MapBase::RefreshMap() {
    if (!m_pObject) return -1;
    StDataExchange ctx(0, StDataExchange::ActionRefresh);
    return MapDataExchange(&ctx);
}

int MapBase::LoadAllMap(const StDataExchange* within) {
    if (!m_pObject) return -1;
    // The outermost load reads everything its object owns in one ordered scan and one read
    // transaction; the maps below then find their objects in memory.
    const bool outermost = within == nullptr;
    PtBase* db = GetDatabase();
    PtBase::ReadScope read(outermost ? db : nullptr);
    if (outermost && db) db->LoadOwnedTree(m_pObject);
    StDataExchange ctx(0, StDataExchange::ActionLoadAll);
    return MapDataExchange(&ctx);
}

int MapBase::RunMapQuery(MapQuery* query) {
    query->ClearResult();
    Side().query = query;
    int r = MapDataExchange(query->GetContext());
    Side().query = nullptr;
    return r;
}

int MapBase::CreateMapImport(DExMapImport** out) {
    auto* import = new DExMapImport(this);
    *out = import;
    Side().import = import;
    int r = MapDataExchange(import->GetContext());
    Side().import = nullptr;
    return r;
}

bool MapBase::LocateMember(const char*, const void*, int&, FeldTyp&) { return false; }

unsigned short MapBase::GetGetippteNullFlag(const char* name) {
    int i;
    FeldTyp t;
    return LocateMember(name, nullptr, i, t) ? GetGetippteNullFlagDb(i, t) : 0;
}
unsigned short MapBase::GetGetippteNullFlag(const void* address) {
    int i;
    FeldTyp t;
    return LocateMember(nullptr, address, i, t) ? GetGetippteNullFlagDb(i, t) : 0;
}
// The member list holds the flags that the next store writes back: a flag set here goes into
// its entry as well, or that store would undo it.
static void SetGetippteNullInList(MemberList& list, int index, FeldTyp typ, unsigned short on) {
    for (MemberListEntry& e : list)
        if (e.m_nIndex == index && e.m_Typ == typ) {
            if (on)
                e.m_Flags.m_wFlags[0] |= kMemberFlagGetippteNull;
            else
                e.m_Flags.m_wFlags[0] &= static_cast<uint16_t>(~kMemberFlagGetippteNull);
        }
}
int MapBase::SetGetippteNullFlag(const char* name, unsigned short on) {
    int i;
    FeldTyp t;
    if (!LocateMember(name, nullptr, i, t)) return -1;
    NoteOpenMemberList();
    if (m_pSide) SetGetippteNullInList(m_pSide->memberList, i, t, on);
    return SetGetippteNullFlagDb(on, i, t);
}
int MapBase::SetGetippteNullFlag(const void* address, unsigned short on) {
    int i;
    FeldTyp t;
    if (!LocateMember(nullptr, address, i, t)) return -1;
    NoteOpenMemberList();
    if (m_pSide) SetGetippteNullInList(m_pSide->memberList, i, t, on);
    return SetGetippteNullFlagDb(on, i, t);
}

namespace {
bool GleicherName(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }
}  // namespace

int MapBase::AddFlags(int, MemberList& list, const MapFlags& flags, int index, const char* name, void* address, FeldTyp typ) {
    for (auto& e : list) {
        if (GleicherName(e.m_Name, name)) {
            e.m_pMember = address;
            e.m_Typ = typ;
            e.m_nIndex = index;
            e.m_Flags = flags;
            return 0;
        }
    }
    list.push_back({name, address, typ, index, flags});
    return 0;
}

int MapBase::PrepareFlagsForStore(const char* name) {
    NoteOpenMemberList();
    if (!m_pSide) return -1;
    for (auto& e : m_pSide->memberList)
        if (GleicherName(e.m_Name, name)) return SetFlagsDb(e.m_Flags, e.m_nIndex, e.m_Typ);
    return -1;
}

int MapBase::ResetFlags(unsigned int flags) {
    NoteOpenMemberList();
    if (!m_pSide) return 0;
    for (auto& e : m_pSide->memberList) e.m_Flags.m_wFlags[0] &= static_cast<uint16_t>(~flags);
    return 0;
}

unsigned short MapBase::GetMapFlags(const char* name) {
    NoteOpenMemberList();
    if (!m_pSide) return 0;
    for (auto& e : m_pSide->memberList)
        if (GleicherName(e.m_Name, name)) return e.m_Flags.m_wFlags[0];
    return 0;
}

int MapBase::GetDatenListe(SteuernDatenListe* list, bool namesOnly) {
    SteuernDatenListe* prevList = Side().datenListe;
    bool prevNames = m_bNamesOnly;
    Side().datenListe = list;
    m_bNamesOnly = namesOnly;
    const int from = list ? list->GetCount() : 0;
    const bool hadError = list && list->HatLesefehler();
    StDataExchange ctx(0, StDataExchange::ActionDataList);
    int r = MapDataExchange(&ctx);
    Side().datenListe = prevList;
    m_bNamesOnly = prevNames;
    // A part the map could not read would be missing from the list without a word.
    if (list && !hadError && m_bUnreadablePart && !list->HatLesefehler())
        list->SetLesefehler(benvar::Status::Error(
            kMapSetLesefehler, "Ein Teil des Datensatzes" + SatzKennung(GetObject() ? GetObject()->GetOid() : 0, GetMapClassName().Str()) +
                                   " konnte nicht gelesen werden."));
    if (list && !hadError && list->HatLesefehler()) {
        // A related record could not be read: no partial list reaches the caller.
        list->TrimFrom(from);
        return kMapSetLesefehler;
    }
    return r;
}

int MapBase::Lookup(SteuParamsGenericInterface* params, StDataExchange::Action action) {
    SteuParamsGenericInterface* prev = Side().params;
    Side().params = params;
    StDataExchange ctx(0, action);
    int r = MapDataExchange(&ctx);
    Side().params = prev;
    return r;
}

void MapBase::Forget() {
    if (!IsLayerOwned()) delete this;
}

void MapBase::Delete() {
    if (PtBase* db = GetDatabase()) {
        std::vector<PtObject*> parts;
        CollectUnjoinedParts(parts);
        if (db->Delete(m_pObject).ok())
            for (PtObject* part : parts) db->Delete(part);
    }
    if (!IsLayerOwned()) delete this;
}

namespace {
// One exchange of a typed slot: load into the member, or write the member into the slot.
template <class T, class Getter, class Setter>
int ExchSlot(StFormularDimension* o, StDataExchange* ctx, int index, T& member, Getter get, Setter set) {
    if (!o) return -1;
    if (IsLoad(ctx))
        member = (o->*get)(index);
    else if (IsStore(ctx))
        (o->*set)(index, member);
    return 0;
}
}  // namespace

int FormularDimensionMapBase::Exchint(StDataExchange* ctx, int index, int& member) {
    return ExchSlot(m_pObject, ctx, index, member, &StFormularDimension::GetInt, &StFormularDimension::SetInt);
}
int FormularDimensionMapBase::Exchlong(StDataExchange* ctx, int index, long& member) {
    return ExchSlot(m_pObject, ctx, index, member, &StFormularDimension::GetLong, &StFormularDimension::SetLong);
}
int FormularDimensionMapBase::ExchPtString(StDataExchange* ctx, int index, PtString& member) {
    return ExchSlot(m_pObject, ctx, index, member, &StFormularDimension::GetString, &StFormularDimension::SetString);
}
int FormularDimensionMapBase::ExchPtDate(StDataExchange* ctx, int index, PtDate& member) {
    return ExchSlot(m_pObject, ctx, index, member, &StFormularDimension::GetDate, &StFormularDimension::SetDate);
}
int FormularDimensionMapBase::ExchBetrag(StDataExchange* ctx, int index, double& member) {
    return ExchSlot(m_pObject, ctx, index, member, &StFormularDimension::GetBetrag, &StFormularDimension::SetBetrag);
}
int FormularDimensionMapBase::ExchProzent(StDataExchange* ctx, int index, double& member) {
    return ExchSlot(m_pObject, ctx, index, member, &StFormularDimension::GetProzent, &StFormularDimension::SetProzent);
}

struct OwnedTreeRead::Offen : PtBase::WorkState {
    const OwnedTreeRead* innermost = nullptr;
};

namespace {
const char kOffeneBaumlesungen = 0;  // the key of the reads in the database's work state
}

OwnedTreeRead::OwnedTreeRead(const MapBase* map)
    : m_Scope(map ? map->GetDatabase() : nullptr), m_pObject(map ? map->GetObject() : nullptr) {
    PtBase* db = map ? map->GetDatabase() : nullptr;
    if (!db) return;
    m_pOffen = &db->WorkStateOf<Offen>(&kOffeneBaumlesungen);
    m_pOuter = m_pOffen->innermost;
    m_pOffen->innermost = this;
    for (const OwnedTreeRead* r = m_pOuter; r; r = r->m_pOuter)
        if (r->m_pObject == m_pObject) return;
    db->LoadOwnedTree(map->GetObject());
}

OwnedTreeRead::~OwnedTreeRead() {
    if (m_pOffen) m_pOffen->innermost = m_pOuter;
}
