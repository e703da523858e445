// Persistent objects of the tax-form database layer: the form dimension with its typed value
// slots, status, dimension index, marker, child objects and set entries, and its kinds.
// Class ids are written to disk.
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "odb/PtBase.h"
#include "odb/PtDate.h"
#include "odb/PtSet.h"
#include "odb/PtString.h"

enum StClassIds : uint16_t {
    kClassStSteuerErklaerungsAlternative = 1125,
    kClassStProjektVj = 1126,
    kClassStFormularDatum = 1127,
    kClassStFormularDimension = 1128,
    kClassStFormularVerweisDimension = 1129,
    kClassStFormularVerweisDimensionEx = 1130,
};

// Field types of the data exchange (`FeldTyp`).
enum FeldTyp { FT_STRING = 0, FT_BETRAG = 1, FT_PROZENT = 2, FT_DATUM = 3, FT_INT = 4, FT_LONG = 5, FT_SHORT = 6 };
inline FeldTyp GetIntType(int) { return FT_INT; }
inline FeldTyp GetIntType(unsigned short) { return FT_SHORT; }

// A record, or a part of it, that could not be read (busy file, I/O error) or is damaged: what
// a set's fetch and a lookup of a child return then, never taken for "not there".
constexpr int kMapSetLesefehler = -2070;

// Status word bits.
constexpr uint16_t kDimFlagChildrenChanged = 0x0001;
constexpr uint16_t kDimFlagStored = 0x0002;
constexpr uint16_t kDimFlagKeepChildrenFlag = 0x0200;

// Member flag word 0, bit 0: the amount is a zero typed in by the user.
constexpr uint16_t kMemberFlagGetippteNull = 0x0001;

class StFormularDimension;

// Entry of an owned set or of an on-demand reference: the ordered list of the member objects.
// Entries live inside their owner object (in its relation blocks, at a fixed address for as long
// as the owner lives, since sets bind to them) and are written with it.
// The element list is a base rather than a member so that the entry's small fields fill the
// list's tail: an entry costs 32 bytes instead of 40.
class StSubObjectMengeEintrag : private PtObjectSet {
public:
    explicit StSubObjectMengeEintrag(StFormularDimension* owner) : m_pOwner(owner) {}
    StSubObjectMengeEintrag(const StSubObjectMengeEintrag&) = delete;
    StSubObjectMengeEintrag& operator=(const StSubObjectMengeEintrag&) = delete;
    StFormularDimension* GetOwner() const { return m_pOwner; }
    void SetParent(StFormularDimension* parent) { m_pOwner = parent; }
    void Release(int = -1, int = -1) {}

    PtObjectSet& Elements() { return *this; }
    const PtObjectSet& Elements() const { return *this; }
    void MarkChanged();
    bool IsChanged() const { return m_bChanged; }
    void ClearChanged() { m_bChanged = false; }

private:
    friend class StFormularDimension;
    uint16_t m_nIndex = 0;
    uint8_t m_nKind = 0;  // owned set, on-demand entry or the child dimensions
    bool m_bChanged = false;
    StFormularDimension* m_pOwner;
};

// The on-demand entries of a reference dimension. They are kept with the object's other
// entries; this names them for the callers that ask a reference kind for its set.
class StSubObjectMengeEintragOnDemandCSet {};

class StFormularDimension : public PtObject {
public:
    StFormularDimension() : StFormularDimension(kClassStFormularDimension) {}
    explicit StFormularDimension(PtBase* db) : StFormularDimension() { db->Adopt(this); }
    ~StFormularDimension() override;

    uint16_t GetStatus() const { return m_wStatus; }
    void SetStatus(uint16_t s) { m_wStatus = s; }
    int32_t GetDimensionIndex() const { return m_nDimIndex; }
    void SetDimensionIndex(int32_t i) { m_nDimIndex = i; }
    int32_t GetMarker() const { return m_nMarker; }
    void SetMarker(int32_t m) { m_nMarker = m; }
    PtObjectSet& GetDimensionSet();
    // Room for `n` relation entries in one block, for an object that holds none yet (a new one
    // whose entries are about to be made); an object that holds entries keeps them as they are.
    void ReserveEntries(size_t n);
    // How the relation entries lie: in how many blocks, how many, and room for how many.
    struct EntryUse {
        size_t blocks = 0, entries = 0, room = 0;
    };
    EntryUse GetEntryUse() const;

    // 0 and the child whose dimension index is i; -1 when there is none; kMapSetLesefehler when
    // none of the children that could be read is it and another could not be read (that one
    // may be it: it is not absent).
    int GetDimension(StFormularDimension*& out, int i);
    // 0 and the entry of owned set i (made when missing); nonzero for an index out of range.
    int GetSubObjectMengeEintrag(StSubObjectMengeEintrag*& out, int i);
    // The on-demand entry set; none for kinds without one.
    virtual StSubObjectMengeEintragOnDemandCSet* GetOnDemandCSet() { return nullptr; }
    // 0 and on-demand entry i (made when missing); nonzero for an index out of range.
    int GetOnDemandEintrag(StSubObjectMengeEintrag*& out, int i);

    // Typed value slots by kind and index. An index never written reads as zero (empty text,
    // empty date); writing index i makes the kind's array i + 1 long, as it is stored.
    int GetInt(int i) const { return static_cast<int>(GetRaw(kInt, i)); }
    long GetLong(int i) const { return static_cast<long>(GetRaw(kLong, i)); }
    PtString GetString(int i) const;
    PtDate GetDate(int i) const;
    double GetBetrag(int i) const { return AsDouble(GetRaw(kBetrag, i)); }
    double GetProzent(int i) const { return AsDouble(GetRaw(kProzent, i)); }
    void SetInt(int i, int v) { PutRaw(kInt, i, static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void SetLong(int i, long v) { PutRaw(kLong, i, static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void SetString(int i, const PtString& v);
    void SetDate(int i, const PtDate& v);
    void SetBetrag(int i, double v);
    void SetProzent(int i, double v);

    // Kinds of value slots, in the order in which they are stored.
    enum SlotKind : uint8_t { kInt = 0, kLong = 1, kStr = 2, kDate = 3, kBetrag = 4, kProzent = 5, kSlotKinds = 6 };
    // One value of a store, as the setter of its kind would take it: a number sign-extended to
    // 64 bits, an amount or percentage as its double's bits, a date as DateValue gives it, a
    // text by its PtString.
    struct ValueWrite {
        SlotKind kind;
        int index;
        uint64_t bits;
        const PtString* text;
    };
    static uint64_t DateValue(const PtDate& d);
    static uint64_t DoubleValue(double v) { return DoubleBits(v); }
    // Writes the values as the setters one after the other would (the last write of a slot
    // wins), but grows the value block once for all new slots instead of once for each.
    // Reorders `writes`.
    void SetValues(ValueWrite* writes, size_t n);
    // Reads the values the getters would give, in one pass over the value block for reads in
    // (kind, index) order (others cost a search each): whether the slot is held, a number's bits
    // as stored (none: 0), the text of a string slot (none: no text, which reads as an empty
    // one). Writes `found`, `bits` and `text` of `reads`; false, writing nothing, while the
    // values are held as arrays (a tool asked for their addresses): the getters then answer.
    struct ValueRead {
        SlotKind kind;
        int index;
        uint64_t bits;
        const PtString* text;
        bool found;
    };
    bool GetValues(ValueRead* reads, size_t n) const;
    static PtDate DateOfValue(uint64_t bits);
    static double DoubleOfValue(uint64_t bits) { return AsDouble(bits); }

    // A value that no entry can hold: an amount or percentage that is no finite number or lies
    // outside the amount range, a date that is no calendar date of a year from 1 on. A record
    // may have been stored so by an older version or a tool; the computation refuses it.
    struct UngueltigerWert {
        SlotKind kind = kInt;
        int index = 0;
        double zahl = 0;  // the amount or percentage
        PtDate datum;     // the date
    };
    // The first such value of the object, by kind and index; false when it holds none.
    bool FindeUngueltigenWert(UngueltigerWert& out) const;

    // Member flags by (field type, index): two words.
    uint16_t GetFlagWord(FeldTyp t, int i, int word) const;
    // The two words of many members at once, as GetFlagWord gives them (none held: 0, 0): one
    // search for all of them instead of a walk over the object's flags for each word.
    struct FlagRead {
        FeldTyp typ;
        int index;
        uint16_t words[2];
    };
    void GetFlagWords(FlagRead* reads, size_t n) const;
    void SetFlagWord(FeldTyp t, int i, int word, uint16_t v);
    void ClearFlags();

    void Save(OdbWriter& w) const override;
    void PrefetchParts() const override;
    // The id of the first sub-object (none when there is none), for a walk that reads ahead;
    // its parts should have been asked for (PrefetchParts) a little earlier.
    PtOid FirstChildOid() const;
    // The id of the first element of on-demand entry i (none when the entry is missing or
    // empty), without making the entry: which record a reference names, for a walk that reads
    // objects without their maps.
    PtOid FirstOnDemandOid(int i) const;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;
    void CollectReferenced(std::vector<PtOid>& out) const override;
    void* MemberAddress(const PtMember& member) override;

    // Owned-set entries and on-demand entries are described as this many numbered members
    // ("m_SubObjectMengeEintrag0", "m_OnDemandEintrag0", ...), enough for every record class.
    static constexpr int kDescribedEntries = 48;
    // Entry indices run below this (an entry index is stored in 16 bits in memory).
    static constexpr int kMaxEntries = 0x10000;

    static PtObject* Factory(OdbLoadArena* arena) { return MakeIn<StFormularDimension>(arena); }
    size_t GetObjectSize() const override { return sizeof(*this); }
    // Where the object's value and entry blocks are made: its database's arena when the object
    // lies there itself, else none (the heap).
    OdbLoadArena* BlockArena();

    // Whether the object holds no value at all (a new object before its first store).
    bool HoldsNoValues() const { return m_Values == 0; }

    // The maps over this object (kept by the map layer): those that sets share and the callers'
    // own. Nearly always one, held inline; only an object with more keeps a list.
    void AddShared(void* map);
    void RemoveShared(void* map);
    bool HasShared() const { return m_Shared != 0; }
    template <class Fn>
    void ForEachShared(Fn fn) const {
        if (const std::vector<void*>* many = SharedList())
            for (void* m : *many) fn(m);
        else if (m_Shared)
            fn(reinterpret_cast<void*>(m_Shared));
    }
    void ClearShared();
    // Tells every map over this object that the object goes (MapBase::ObjectGone) and forgets
    // them; the object's destructor does this too.
    void LoseMaps();

protected:
    explicit StFormularDimension(uint16_t classId) : PtObject(classId) {}
    // Kinds with values of their own write them after the common part.
    virtual void SaveExtra(OdbWriter&) const {}
    virtual bool LoadExtra(OdbReader&) { return true; }

private:
    // ---- values ----
    // One block per object for all its values: slots of (kind and index, value), sorted, the
    // flag triples behind them in the order they were made. A share with three amounts costs
    // one block of 48 bytes instead of seven arrays of 40 bytes each and three of their own.
    // Values of the last index of a kind are always held (they give the array's length); a
    // zero below it that was read from the file is not.
    struct Slot {
        uint32_t key;  // kind << 29 | index, or for flags (field type << 24 | index)
        uint32_t lo;
        uint32_t hi;
    };
    struct ValueBlock {
        uint32_t nValues;
        uint32_t nFlags;
        Slot* Slots() { return reinterpret_cast<Slot*>(this + 1); }
        const Slot* Slots() const { return reinterpret_cast<const Slot*>(this + 1); }
    };
    // The arrays as member accessors see them: a tool that asks for a described value array by
    // its address gets one, and the object keeps its values there from then on.
    struct ValueSets {
        intCSet m_Int;
        longCSet m_Long;
        PtStringCSet m_Str;
        PtDateCSet m_Date;
        doubleCSet m_Betrag;
        doubleCSet m_Prozent;
        intCSet m_FlagWords;  // triples: (field type << 24 | index), word 0, word 1
    };
    static constexpr uint32_t kMaxSlotIndex = (1u << 29) - 1;
    static uint32_t SlotKey(SlotKind k, int i) { return (static_cast<uint32_t>(k) << 29) | static_cast<uint32_t>(i); }
    static uint64_t SlotValue(const Slot& s) { return static_cast<uint64_t>(s.lo) | (static_cast<uint64_t>(s.hi) << 32); }
    static void SetSlotValue(Slot& s, uint64_t v) {
        s.lo = static_cast<uint32_t>(v);
        s.hi = static_cast<uint32_t>(v >> 32);
    }
    static double AsDouble(uint64_t bits);
    static uint64_t DoubleBits(double v);
    static size_t BlockCapacity(size_t n);
    size_t BlockRoom(const ValueBlock* b) const;
    // A block a load made in its database's arena: never given to the heap.
    static constexpr uintptr_t kInArena = 2;
    bool BlockInArena() const { return m_Values & kInArena; }
    void FreeBlock(ValueBlock* b) const;

    ValueBlock* Block() const { return (m_Values & 1) ? nullptr : reinterpret_cast<ValueBlock*>(m_Values & ~kInArena); }
    ValueSets* Expanded() const { return (m_Values & 1) ? reinterpret_cast<ValueSets*>(m_Values & ~uintptr_t{1}) : nullptr; }
    ValueSets& Expand();
    void FreeValues();
    const Slot* FindSlot(uint32_t key) const;
    uint64_t GetRaw(SlotKind k, int i) const;
    void PutRaw(SlotKind k, int i, uint64_t v);
    // Room for one more slot; the block (moved when it had to grow).
    ValueBlock* Reserve(size_t extra);
    void ReleaseString(const Slot& s) const;
    bool LoadValues(OdbReader& r);
    void SaveValues(OdbWriter& w) const;

    // ---- entries ----
    enum EntryKind : uint8_t { kOwned = 0, kOnDemand = 1, kChildren = 2 };
    // A block of entries; an object's blocks form a list, the first also holds the lengths of
    // the entry lists as stored. Blocks never move, so entries keep their addresses. The header
    // is one word: most objects have one block, and only a block put in front of a full one
    // carries the link to it, behind its entries.
    struct RelBlock {
        static constexpr uint16_t kLinked = 0x8000;   // in `cap`: a link to the next block follows
        static constexpr uint16_t kInArena = 0x4000;  // in `cap`: made in a load's arena, not the heap
        static constexpr uint16_t kMaxRoom = 0x3FFF;
        uint16_t count = 0;
        uint16_t cap = 0;          // room for this many entries, and kLinked
        uint16_t len[2] = {0, 0};  // first block: stored lengths of the owned and on-demand lists
        StSubObjectMengeEintrag* Entries() { return reinterpret_cast<StSubObjectMengeEintrag*>(this + 1); }
        uint16_t Room() const { return cap & kMaxRoom; }
        RelBlock*& Link() { return *reinterpret_cast<RelBlock**>(Entries() + Room()); }
        RelBlock* Next() { return (cap & kLinked) ? Link() : nullptr; }
    };
    static_assert(sizeof(RelBlock) == 8 && sizeof(StSubObjectMengeEintrag) % alignof(RelBlock*) == 0);
    RelBlock* NewRelBlock(size_t room, RelBlock* next);
    RelBlock& Rel(size_t hint = 1);
    StSubObjectMengeEintrag* FindEntry(EntryKind k, int i) const;
    StSubObjectMengeEintrag* MakeEntry(EntryKind k, int i, size_t hint = 1);
    int GetEntry(EntryKind k, StSubObjectMengeEintrag*& out, int i);
    template <class Fn>
    void ForEachEntry(Fn fn) const {
        for (RelBlock* b = m_pRel; b; b = b->Next())
            for (uint16_t k = 0; k < b->count; ++k) fn(b->Entries()[k]);
    }
    // The entry list of `n` entries by index (null: absent).
    static void SaveEntries(OdbWriter& w, size_t n, StSubObjectMengeEintrag* const* byIndex);
    bool LoadEntries(OdbReader& r, EntryKind k);
    void FreeRelations();

    uint16_t m_wStatus = 0;  // fits into the tail of PtObject
    int32_t m_nDimIndex = 0;
    int32_t m_nMarker = 0;
    uintptr_t m_Values = 0;      // the value block (kInArena set when there), or the described arrays (low bit set)
    RelBlock* m_pRel = nullptr;  // entries, made on first use
    uintptr_t m_Shared = 0;      // the shared map, or (low bit set) the list of them
    std::vector<void*>* SharedList() const {
        return (m_Shared & 1) ? reinterpret_cast<std::vector<void*>*>(m_Shared & ~uintptr_t{1}) : nullptr;
    }
};

// Reference dimension: a form object that also holds on-demand references.
class StFormularVerweisDimension : public StFormularDimension {
public:
    StFormularVerweisDimension() : StFormularDimension(kClassStFormularVerweisDimension) {}
    explicit StFormularVerweisDimension(PtBase* db) : StFormularVerweisDimension() { db->Adopt(this); }
    StSubObjectMengeEintragOnDemandCSet* GetOnDemandCSet() override {
        static StSubObjectMengeEintragOnDemandCSet kSet;
        return &kSet;
    }
    static PtObject* Factory(OdbLoadArena* arena) { return MakeIn<StFormularVerweisDimension>(arena); }
    size_t GetObjectSize() const override { return sizeof(*this); }

protected:
    explicit StFormularVerweisDimension(uint16_t classId) : StFormularDimension(classId) {}
};

// Second reference kind (kClassStFormularVerweisDimensionEx); same content, its own class id.
class StFormularVerweisDimensionEx : public StFormularVerweisDimension {
public:
    StFormularVerweisDimensionEx() : StFormularVerweisDimension(kClassStFormularVerweisDimensionEx) {}
    explicit StFormularVerweisDimensionEx(PtBase* db) : StFormularVerweisDimensionEx() { db->Adopt(this); }
    static PtObject* Factory(OdbLoadArena* arena) { return MakeIn<StFormularVerweisDimensionEx>(arena); }
    size_t GetObjectSize() const override { return sizeof(*this); }
};

// A declaration alternative's object; its name ("Standard", ...) is the object's own text.
class StSteuerErklaerungsAlternative : public StFormularDimension {
public:
    StSteuerErklaerungsAlternative() : StFormularDimension(kClassStSteuerErklaerungsAlternative) {}
    explicit StSteuerErklaerungsAlternative(PtBase* db) : StSteuerErklaerungsAlternative() { db->Adopt(this); }
    static PtObject* Factory(OdbLoadArena* arena) { return MakeIn<StSteuerErklaerungsAlternative>(arena); }
    size_t GetObjectSize() const override { return sizeof(*this); }

    const PtString& GetAlternativenBez() const { return m_AlternativenBez; }
    void SetAlternativenBez(const PtString& name) {
        m_AlternativenBez = name;
        MarkDirty();
    }
    void* MemberAddress(const PtMember& member) override;

protected:
    void SaveExtra(OdbWriter& w) const override { w.Str(m_AlternativenBez.Str()); }
    bool LoadExtra(OdbReader& r) override {
        m_AlternativenBez = PtString(r.Str());
        return !r.Failed();
    }

private:
    PtString m_AlternativenBez;
};

class StProjektVj : public StFormularDimension {
public:
    StProjektVj() : StFormularDimension(kClassStProjektVj) {}
    explicit StProjektVj(PtBase* db) : StProjektVj() { db->Adopt(this); }
    static PtObject* Factory(OdbLoadArena* arena) { return MakeIn<StProjektVj>(arena); }
    size_t GetObjectSize() const override { return sizeof(*this); }
};

class StFormularDatumObject : public StFormularDimension {
public:
    StFormularDatumObject() : StFormularDimension(kClassStFormularDatum) {}
    explicit StFormularDatumObject(PtBase* db) : StFormularDatumObject() { db->Adopt(this); }
    static PtObject* Factory(OdbLoadArena* arena) { return MakeIn<StFormularDatumObject>(arena); }
    size_t GetObjectSize() const override { return sizeof(*this); }
};

// 0 and entry i of the object's on-demand entry set (made when missing); nonzero without a set.
int ST_GetSubObjectMengeEintrag(StFormularDimension* object, StSubObjectMengeEintragOnDemandCSet* set, StSubObjectMengeEintrag*& out, int i,
                                PtBase* db);

// The object as a form object, none when it is another kind. The form object classes have ids
// of their own that run together: those need no look-up of the type (a dynamic_cast compares
// type names across the libraries, which a load of many records pays for every record).
inline StFormularDimension* AsDimension(PtObject* object) {
    if (!object) return nullptr;
    const uint16_t id = object->GetClassId();
    if (id >= kClassStSteuerErklaerungsAlternative && id <= kClassStFormularVerweisDimensionEx)
        return static_cast<StFormularDimension*>(object);
    return dynamic_cast<StFormularDimension*>(object);
}

inline PtBase* GetObjectBase(const PtObject* object) { return object ? object->GetHandle().GetBase() : nullptr; }
inline bool IsClassId1130(const PtObject* object) { return object && object->GetClassId() == kClassStFormularVerweisDimensionEx; }
// Whether a class id is one of the two reference dimensions (the only objects with on-demand entries).
inline bool IsVerweisDimensionClass(uint16_t classId) {
    return classId == kClassStFormularVerweisDimension || classId == kClassStFormularVerweisDimensionEx;
}
inline void SetDimensionFlagBit1(StFormularDimension* object, unsigned short on) {
    if (!object) return;
    object->SetStatus(on ? (object->GetStatus() | kDimFlagChildrenChanged) : (object->GetStatus() & ~kDimFlagChildrenChanged));
}
long StNonFiniteRejected();  // count of infinite or NaN amounts refused by the slots

// An object in memory that holds a value no entry can hold (see FindeUngueltigenWert).
struct StUngueltigesObjekt {
    PtOid oid = 0;
    uint16_t classId = 0;
    StFormularDimension::UngueltigerWert wert;
};
// The ids of the objects in memory that `root` owns or refers to, directly or through others in
// memory (root included): what belongs to one declaration, not to another in the same file.
std::unordered_set<PtOid> StErreichbareObjekte(PtBase& db, const PtObject& root);
// The objects of `db` in memory that `root` owns or refers to, directly or through others in
// memory (root included), and that hold such a value: at most `max` of them, in id order. What
// is not in memory was not read, so it cannot have reached a computation.
std::vector<StUngueltigesObjekt> StUngueltigeWerte(PtBase& db, const PtObject* root, size_t max = 20);
