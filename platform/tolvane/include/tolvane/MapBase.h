// Map bases of the tax-form database layer: a map is a typed view over one persistent object.
// The record classes derive from these and describe their members to the exchange.
#pragma once
#include <memory>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "tolvane/DataList.h"
#include "tolvane/StObjects.h"

class MapQuery;
class DExMapImport;
class MapSet;

// Records as the user knows them. This layer knows record classes only by their class names,
// which say nothing to the user; the layer that knows the forms gives each class its noun.
// The noun of the record class `klasse` ("Grundstück"); empty when it has none.
using Satzbezeichner = std::string (*)(const std::string& klasse);
// Sets the one source of nouns (null: none; then records are named by their number alone).
void SetzeSatzbezeichner(Satzbezeichner bezeichner);
std::string Satzbezeichnung(const std::string& klasse);
// What follows "Datensatz" or "des Datensatzes" to name a record: " 12 (Grundstück)", without
// the noun where none is known, without the number for 0.
std::string SatzKennung(PtOid oid, const std::string& klasse);

struct MapObjectKey {
    PtOid m_Oid = 0;
    bool operator==(const MapObjectKey& o) const { return m_Oid == o.m_Oid; }
};

struct MapFlags {
    uint16_t m_wFlags[2] = {0, 0};
};

struct StDataExchange {
    enum Action {
        ActionAttach = 0,
        ActionRefresh = 1,
        ActionStore = 2,
        ActionStoreSets = 3,
        ActionRelease = 4,
        ActionQuery = 5,
        ActionImport = 6,
        ActionLoadAll = 7,
        ActionResetFlags = 8,
        ActionCreateDummies = 9,
        ActionDataList = 10,
        ActionGetSubObject = 11,
        ActionGetMapSet = 12,
        ActionGetEmbeddedSubObject = 13,
    };
    // With an attach: the map is being constructed, its members hold their initial values.
    static constexpr uint32_t kConstructing = 0x80000000u;
    uint32_t m_nFlags = 0;
    Action m_Action = ActionAttach;
    // With a store: the number of the outermost store this exchange belongs to. One store of a
    // declaration reaches a record more than once (a share through its heir and again through
    // its item's reference set); a record stored in full earlier in the same store is passed.
    uint32_t m_nStoreRound = 0;
    StDataExchange() = default;
    StDataExchange(uint32_t flags, Action action) : m_nFlags(flags), m_Action(action) {}
};

// Parameter objects of the lookups by member name.
struct SteuParamsGenericInterface {
    virtual ~SteuParamsGenericInterface() = default;
    PtString m_MemberName;
    bool m_bFound = false;
};
class MapBase;
struct SteuParamsGetSubObject : SteuParamsGenericInterface {
    bool m_bCreate = false, m_bStore = false, m_bCreated = false;
    MapBase* m_pResult = nullptr;
};
struct SteuParamsGetMapSet : SteuParamsGenericInterface {
    MapSet* m_pResult = nullptr;
};
struct SteuParamsGetEmbeddedSubObject : SteuParamsGenericInterface {
    MapBase* m_pResult = nullptr;
};

// A member's entry in its map's member list: its name is the one its record's layout holds (text
// that lives as long as the program), so that entries are made without copying it.
struct MemberListEntry {
    const char* m_Name = nullptr;
    void* m_pMember = nullptr;
    FeldTyp m_Typ = FT_STRING;
    int m_nIndex = 0;
    MapFlags m_Flags;
};
using MemberList = std::vector<MemberListEntry>;

class NamedMap {
public:
    NamedMap() = default;
    virtual ~NamedMap() { delete Named(); }
    NamedMap(const NamedMap&) = delete;
    NamedMap& operator=(const NamedMap&) = delete;

    virtual PtString GetDynamicBezeichnung() { return GetName(); }
    virtual PtString GetName() {
        const Naming* n = Named();
        return n ? n->name : PtString();
    }
    void SetName(const PtString& n) {
        const std::string* parent = Parent();
        delete Named();
        m_Naming = n.IsEmpty() ? reinterpret_cast<uintptr_t>(parent) : (reinterpret_cast<uintptr_t>(new Naming{n, parent}) | 1);
    }
    PtString GetObjektPfad() {
        const std::string* parent = Parent();
        return parent ? PtString(*parent + "/" + GetName().Str()) : GetName();
    }
    void SetObjektPfadParent(const PtString& parent) { SetParent(InternObjektPfad(parent.Str())); }
    void SetObjektPfadParent(const std::string* interned) { SetParent(interned); }
    // The one copy of a path text that every map with that parent path shares (there are as many
    // paths as record classes, not as records); none for the empty path.
    static const std::string* InternObjektPfad(const std::string& path);
    // The interned path of a map named `name` below `parent` (an interned path or none): what
    // InternObjektPfad gives for that map's GetObjektPfad, without building the text each time.
    static const std::string* InternObjektPfad(const std::string* parent, const char* name);
    const std::string* GetObjektPfadParent() const { return Parent(); }

private:
    // Most maps have no name of their own and every map of a kind the same parent path: one
    // word holds the interned parent path, or (low bit set) a name of the map's own with it.
    struct Naming {
        PtString name;
        const std::string* parent;
    };
    Naming* Named() const { return (m_Naming & 1) ? reinterpret_cast<Naming*>(m_Naming & ~uintptr_t{1}) : nullptr; }
    const std::string* Parent() const {
        const Naming* n = Named();
        return n ? n->parent : reinterpret_cast<const std::string*>(m_Naming);
    }
    void SetParent(const std::string* parent) {
        if (Naming* n = Named())
            n->parent = parent;
        else
            m_Naming = reinterpret_cast<uintptr_t>(parent);
    }
    uintptr_t m_Naming = 0;
};

class MapBase : public NamedMap {
public:
    explicit MapBase(StFormularDimension* object = nullptr) : m_pObject(object) {
        ++s_nLiveMaps;
        if (m_pObject) m_pObject->AddShared(this);
    }
    ~MapBase() override;
    // A map comes from the heap, or from the large regions of the arena its maker names
    // (`new (arena) T`: a large division; the heap where the arena has no region to give). A
    // delete finds from the map's address where it came from (OdbLoadArena::InRegion).
    static void* operator new(size_t size);
    static void* operator new(size_t size, OdbLoadArena* arena);
    static void operator delete(MapBase* map, std::destroying_delete_t);
    // For a constructor that threw: its memory goes back where operator new took it.
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, OdbLoadArena* arena) noexcept;
    // The arena whose region the map lies in (none on the heap): a sub-record is made where its
    // owner is.
    OdbLoadArena* RegionArena() const;
    // Where the object of a new map at `map` is made: the arena of the map's region when that is
    // `db`'s, else none (the heap). Usable while the map is being constructed: only the address
    // is read, never the map (hence not a pointer to const, which the compiler takes for a read).
    static OdbLoadArena* ObjectArena(void* map, PtBase* db);
    // Maps alive in this process (for tests that check that a declaration lets go of its maps).
    static long LiveMaps() { return s_nLiveMaps; }
    // What the process still holds of declarations, in words ("" when nothing): maps alive and
    // large regions mapped. With KV_LEAK_CHECK=1 in the environment the process checks this at
    // its end, names what is left on stderr and ends with status 3.
    static std::string LeftOver();
    // The map's size, so that its room in a region is handed out again when it goes; 0 where a
    // class does not say (record classes do).
    virtual size_t GetMapSize() const { return 0; }

    // Every map is listed with its object. When the object goes (its file closes, or a removed
    // record is freed) the map loses it, and with it the entries its sets are bound to: the map
    // and its sets then refuse every use that needs the object, and letting go of them later
    // still frees everything they hold.
    virtual void ObjectGone();
    // Whether the map lost its object that way (and was not bound to another since).
    bool LostObject() const { return m_bObjectGone; }

    StFormularDimension* GetObject() const { return m_pObject; }
    PtBase* GetDatabase() const { return GetObjectBase(m_pObject); }
    PtString GetName() override { return GetMapClassName(); }

    // Slots of the record pattern.
    virtual int DeleteFlagObject();
    virtual unsigned short GetGetippteNullFlagDb(int index, FeldTyp typ);
    virtual int SetGetippteNullFlagDb(unsigned short on, int index, FeldTyp typ);
    virtual unsigned short GetFlagDb(int index, FeldTyp typ, unsigned char word);
    virtual int SetFlagDb(unsigned short value, int index, FeldTyp typ, unsigned char word);
    virtual int GetFlagsDb(MapFlags& flags, int index, FeldTyp typ);
    virtual int SetFlagsDb(const MapFlags& flags, int index, FeldTyp typ);
    virtual int ExternalValueChange(void*) { return 0; }
    virtual int FlagsChanged() { return m_wChanged != 0; }
    virtual void SetChangedFlag(unsigned short f) { m_wChanged = f; }
    // Stores the map (with its children when `withChildren`). `within` is the exchange of the
    // store this one is part of, handed down by the store further out; none: this store is the
    // outermost and begins a store round of its own.
    virtual int StoreMap(int withChildren, int noStoreList, const StDataExchange* within = nullptr);
    // Whether the store `within` belongs to has stored this map in full already (a second
    // StoreMap in it would return at once).
    bool StoredIn(const StDataExchange* within) const;
    virtual int ResetMapFlags(unsigned int flags);
    virtual int MapDataExchange(StDataExchange* ctx) = 0;
    virtual int CreateDummyObject();
    virtual PtString GetMapClassName() = 0;
    // The class name as fixed text, none where a class makes it anew each time; lets lookups
    // compare names without making a string.
    virtual const char* GetMapClassNameText() const { return nullptr; }
    virtual int GetMapKind() = 0;
    virtual StFormularDimension* CreateObject(PtBase* db);
    virtual int RefreshMap();
    // Loads the map and everything below it. `within` is the load further out this one is part
    // of; none: this load is the outermost, which reads everything its object owns in one scan.
    virtual int LoadAllMap(const StDataExchange* within = nullptr);
    virtual int RunMapQuery(MapQuery* query);
    virtual MapObjectKey GetKey() { return MapObjectKey{m_pObject ? m_pObject->GetOid() : 0}; }
    virtual int CreateMapImport(DExMapImport** out);
    // Whether the map holds nothing but what its object holds: no value differs from the
    // object's, nothing waits to be stored, nothing below it is open. Such a map can be made
    // again from its object at any time, so a set may let it go. Records answer from their
    // member list; other maps never claim it.
    virtual bool MatchesStored() { return false; }
    // Whether freeing the map would lose nothing: as MatchesStored, except that the map's sets may
    // hold element maps that another set holds as well (it keeps them) or that match their
    // objects themselves.
    virtual bool NothingToLose() { return MatchesStored(); }
    // A walk over many maps asks for what the map's own fetch will read a few steps ahead: in
    // step 0 the maps of its sub-objects, in step 1 their objects. Changes nothing.
    virtual void AskAhead(int) const {}

    // Finds a scalar member by name or address (the exchange of the record class answers).
    virtual bool LocateMember(const char* name, const void* address, int& index, FeldTyp& typ);

    // The object bound to this map; the map never deletes it.
    void ChangeObject(StFormularDimension* object);
    int IsNew() const { return m_bNew; }

    // Typed-zero flag of a member, by name or address.
    unsigned short GetGetippteNullFlag(const char* name);
    unsigned short GetGetippteNullFlag(const void* address);
    int SetGetippteNullFlag(const char* name, unsigned short on);
    int SetGetippteNullFlag(const void* address, unsigned short on);

    // Member list and flags.
    bool ValidMemberList() const { return m_bUseMemberList; }
    void SetUseMemberList(int on) {
        m_bUseMemberList = on != 0;
        if (!on) {
            m_bMemberListOpen = false;
            if (m_pSide) m_pSide->memberList.clear();
        }
    }
    MemberList& GetMemberList() {
        NoteOpenMemberList();
        return Side().memberList;
    }
    // A load leaves the members' flags to be noted in the list when it is first asked for, or
    // before anything changes a flag through the map: a computation that only reads the record
    // makes no list, and a list made later holds what the load would have noted.
    void LeaveMemberListOpen() {
        Side();
        m_bMemberListOpen = true;
    }
    // `name`: text that lives as long as the program (a layout's member name, a literal).
    int AddFlags(int action, MemberList& list, const MapFlags& flags, int index, const char* name, void* address, FeldTyp typ);
    int PrepareFlagsForStore(const char* name);
    int ResetFlags(unsigned int flags);
    unsigned short GetMapFlags(const char* name);

    // Data list: fills `list` with this map's members (names only when asked). When a related
    // record cannot be read, nothing of this map stays in the list, the list keeps the read error
    // and the result is kMapSetLesefehler.
    int GetDatenListe(SteuernDatenListe* list, bool namesOnly);
    SteuernDatenListe* GetCurrentDatenListe() const { return m_pSide ? m_pSide->datenListe : nullptr; }
    bool IsNamesOnly() const { return m_bNamesOnly; }
    SteuParamsGenericInterface* GetParams() const { return m_pSide ? m_pSide->params : nullptr; }
    MapQuery* GetCurrentQuery() const { return m_pSide ? m_pSide->query : nullptr; }
    DExMapImport* GetCurrentImport() const { return m_pSide ? m_pSide->import : nullptr; }
    // Runs a lookup by member name through the exchange.
    int Lookup(SteuParamsGenericInterface* params, StDataExchange::Action action);

    // Hands the map back to the layer (it frees it), or deletes its object and everything the
    // object owns and frees the map. Either way the caller must not use the map afterwards.
    void Forget();
    void Delete();
    // The objects of the map's parts made at the attach and not yet joined to its object (they
    // join on its next store), with their own such parts: Delete takes them along, so that a
    // new record discarded before a save leaves nothing held.
    virtual void CollectUnjoinedParts(std::vector<PtObject*>&) {}
    MapBase* Remember() { return this; }

    // Maps that sets share: one map per object and record class, counted by the sets.
    bool IsLayerOwned() const { return m_nLayerRefs > 0; }
    static void AcquireLayerRef(MapBase* map);
    static void ReleaseLayerRef(MapBase* map);
    static MapBase* FindShared(PtObject* object, const char* className);
    // Sets that hold the map now (one map is shared by the sets over its object).
    int GetLayerRefs() const { return m_nLayerRefs; }

    // Fetches that have not given the map back yet, over all sets (a set only lets go of a map
    // that nobody holds).
    // The count sticks at its top: past that the map counts as held for good.
    void NoteFetched() {
        if (m_nHeld != kHeldForGood) ++m_nHeld;
    }
    void NoteGivenBack() {
        if (m_nHeld > 0 && m_nHeld != kHeldForGood) --m_nHeld;
    }
    bool IsHeld() const { return m_nHeld != 0; }

    // Whether the map lacks a sub-object or embedded part that it could not read when it
    // attached or refreshed (busy file, I/O error, damaged record). Such a map must not be
    // used as the whole record: a set reports its element as unreadable, and nothing is made
    // in place of the missing part.
    bool HasUnreadablePart() const { return m_bUnreadablePart; }
    void NoteUnreadablePart(bool on = true) { m_bUnreadablePart = on; }

protected:
    // Notes every member's flags from the object into the member list (the record pattern).
    virtual void NoteMemberFlagsNow() {}
    void NoteOpenMemberList() {
        if (!m_bMemberListOpen) return;
        m_bMemberListOpen = false;
        NoteMemberFlagsNow();
    }

    // The part of MatchesStored that every map shares: the map is clean (no side data, no
    // change flag, not new) over an object that is saved and waits for nothing.
    bool CleanOverSavedObject() const;
    // The same over an object that may wait to be written: what a store put into it stays there
    // (it is listed for the next save) when the map goes.
    bool CleanOverObject() const;

    StFormularDimension* m_pObject = nullptr;

private:
    // What a map needs only while it lists its members, answers a lookup, a query or an import,
    // or keeps a member list: made on first use, so that the maps of a large declaration do
    // not each carry it.
    struct MapSide {
        SteuernDatenListe* datenListe = nullptr;
        SteuParamsGenericInterface* params = nullptr;
        MapQuery* query = nullptr;
        DExMapImport* import = nullptr;
        MemberList memberList;
    };
    MapSide& Side() {
        if (!m_pSide) m_pSide = std::make_unique<MapSide>();
        return *m_pSide;
    }
    std::unique_ptr<MapSide> m_pSide;
    StFormularDimension* m_pStoredObject = nullptr;  // the object it was stored into then
    int m_nLayerRefs = 0;
    uint32_t m_nStoreRound = 0;  // the outermost store that last stored this map in full
    unsigned short m_wChanged = 0;
    static constexpr uint16_t kHeldForGood = 0xFFFF;
    uint16_t m_nHeld = 0;  // fits the padding: the map stays 56 bytes

protected:
    bool m_bNew = false;

private:
    bool m_bNamesOnly : 1 = false;
    bool m_bUseMemberList : 1 = false;
    bool m_bUnreadablePart : 1 = false;  // in the padding as well
    bool m_bObjectGone : 1 = false;      // the object went before the map (ObjectGone)
    bool m_bMemberListOpen : 1 = false;  // the flags of the last load wait to be noted
    static inline long s_nLiveMaps = 0;
};

// Everything a map's object owns read into memory in one ordered scan, and one read transaction
// over the file held while this lives: a walk over a record that was not loaded (a computation,
// a printed list) then reads nothing object by object, each read under a lock of its own. Makes
// no maps and changes nothing; what the scan cannot read is read, and reported, on first use.
// Within a read of the same object (the job's hints and its computation under one read) the
// tree is in memory already and is not walked again.
class OwnedTreeRead {
public:
    explicit OwnedTreeRead(const MapBase* map);
    ~OwnedTreeRead();
    OwnedTreeRead(const OwnedTreeRead&) = delete;
    OwnedTreeRead& operator=(const OwnedTreeRead&) = delete;

private:
    // The reads open over one database, innermost first: kept with the database (its work state),
    // so a read the job opens is seen by the module's computation over the same file, and reads
    // over another file are not mistaken for it.
    struct Offen;
    PtBase::ReadScope m_Scope;
    const void* m_pObject;
    Offen* m_pOffen = nullptr;  // none: a map without a database
    const OwnedTreeRead* m_pOuter = nullptr;
};

// Base of the form records. `created` is 0 when the map made its object itself.
class FormularDimensionMapBase : public MapBase {
public:
    FormularDimensionMapBase(StFormularDimension* object = nullptr, int created = 1, short = 0) : MapBase(object) {
        m_bNew = object && created == 0;
    }

    // Exchange calls: load in attach, refresh and load-all; write in the two store actions.
    int Exchint(StDataExchange* ctx, int index, int& member);
    int Exchlong(StDataExchange* ctx, int index, long& member);
    int ExchPtString(StDataExchange* ctx, int index, PtString& member);
    int ExchPtDate(StDataExchange* ctx, int index, PtDate& member);
    int ExchBetrag(StDataExchange* ctx, int index, double& member);
    int ExchProzent(StDataExchange* ctx, int index, double& member);
};

// Base of the declaration alternative, over its own object kind.
class SteuerErklAlternativeMapBase : public FormularDimensionMapBase {
public:
    // `created` is ignored: whether the object is new is read from the object itself.
    explicit SteuerErklAlternativeMapBase(StFormularDimension* object = nullptr, int /*created*/ = 1)
        : FormularDimensionMapBase(object, 1) {
        m_bNew = object && !object->IsWritten();
    }
    StFormularDimension* CreateObject(PtBase* db) override { return new StSteuerErklaerungsAlternative(db); }
    virtual class StFormularDatum* GetStFormularDatum() = 0;
};

// Base of the project-year record.
class ProjektVjMapBase : public FormularDimensionMapBase {
public:
    // `created` is ignored: whether the object is new is read from the object itself.
    explicit ProjektVjMapBase(StFormularDimension* object = nullptr, int /*created*/ = 1) : FormularDimensionMapBase(object, 1) {
        m_bNew = object && !object->IsWritten();
    }
    StFormularDimension* CreateObject(PtBase* db) override { return new StProjektVj(db); }
};
