// The base of every record class: constructors, attach on construction, release on destruction,
// the exchange over the member list with optional hooks, the shared slots, the companion sets and
// the entry in the layout registry. A record class states its member list and its own behaviour;
// nothing else.
//
// How to add a record class ERBNeu with four members, an array and one owned set
//
//   ERBNeu.h:
//       #pragma once
//       #include "ERBSNKAktie.h"
//       #include "engine/Record.h"
//
//       KV_DECLARE_COMPANIONS(ERBNeu)   // ERBNeuSet, ERBNeuDSet, ERBNeuQOnDemand, ERBNeuQSet
//
//       // Written to disk: order, typed indices and labels never change meaning. (Each line of
//       // the list ends in a backslash.)
//       #define ERBNeu_LAYOUT(F, R, E)
//           F(STRING, m_Bezeichnung, 0)
//           F(BETRAG, m_Wert, 0)
//           E(BETRAG, m_Raten, [_], 3, 1)
//           E(BETRAG, m_Wert, , 1, 4)
//           F(DATE, m_Stichtag, 0)
//           R(SET, ERBSNKAktieSet, m_objSetAktien, 0, "ERBSNKAktieSet")
//
//       class ERBNeu : public kordavel::Record<ERBNeu> {
//       public:
//           using Record::Record;
//           double m_Raten[3]{};        // stored by the E line
//           KV_MEMBERS(ERBNeu_LAYOUT)   // last in the class: see below
//       };
//
//   ERBNeu.cpp:
//       #include "ERBNeu.h"
//       KV_DEFINE_RECORD(ERBNeu, 1, ERBNeu_LAYOUT)   // 1 = map kind
//
// That is all: the generic layout test (tests/db/engine/LayoutRegistryTest.cpp) picks the class
// up from the registry; regenerate its checked-in dump of the layouts as that test says. The
// constructors `ERBNeu(PtBase*)` (a new object), `ERBNeu(StFormularDimension*, int)` (a stored
// object) and `ERBNeu()` (an embedded map, bound later) come from the base, as do `Init()` and
// `Layout()`.
//
// The lines of a list, in the order the record's values are stored:
// - F(kind, member, index): a scalar member, declared by the list.
// - R(kind, type, member, index, label): a relation, declared by the list.
// - E(kind, member, subscripts, count, first[, label]): `count` entries stored at `first`,
//   `first` + 1, ... for elements of an array member, `_` in the subscripts counting 0 ..
//   count-1. `E(BETRAG, m_Klasse, [_][3], 3, 70)` stores m_Klasse[0][3] at 70, m_Klasse[1][3]
//   at 71 and m_Klasse[2][3] at 72, each listed under its own name ("m_Klasse[1][3]"); an
//   array's elements may come in several E lines, each at its place. Without subscripts and
//   with count 1 the line stores a member under a second index (m_Wert above, also at 4): a
//   store writes both, a load keeps the value of the higher index. An E line declares nothing:
//   the member is declared in the class, above KV_MEMBERS. An element whose type is not its
//   kind's, or that lies outside its array, does not compile. Arrays of embedded records take
//   kind EMB and the label of an embedded record.
//
// Choices, all optional:
// - Another map base or object class: `Record<ERBNeu, SteuerErklAlternativeMapBase,
//   StSteuerErklaerungsAlternative>`; the default object is a reference dimension
//   (StFormularVerweisDimension); records kept in a plain dimension name StFormularDimension.
// - Hooks, declared public in the class (found by name, not virtual):
//       bool BeforeExchange(StDataExchange* ctx);  // false: the hook did the action itself
//       void AfterExchange(StDataExchange* ctx);   // after a successful member exchange
//   Defaults of a new record go into AfterExchange for ActionAttach (`if (IsNew()) ...`).
// - Traits, public static constexpr members of the class (RecordTraits below tells each):
//   `kOpenOnDemand = true` for a record that holds nothing but its stored members and whose
//   hooks do nothing for a stored record: a set of it makes its maps only when an element is
//   fetched, not when everything is loaded (see MapSet::OpensElementsOnDemand);
//   `kLoadDerives` and `kStoreEmpties` for what opening and storing the record do to its stored
//   members. The registry hands the traits on (LayoutEntry::traits): no test or tool asks for a
//   class by its name.
// - Two classes with the same stored design share one list:
//   `#define B_LAYOUT(F, R, E) A_LAYOUT(F, R, E)`.
//
// KV_MEMBERS must be the last data in the class: it ends with the guard whose construction
// attaches the record (after every other member exists) and whose destruction releases it
// (before any member is gone). Members that are not stored go above it; a member below it does
// not compile.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Antwort.h"
#include "engine/MapLayout.h"

namespace kordavel {

// What a record class says of itself beyond its members: each is optional, a public static
// constexpr of the class, and false or empty when the class does not declare it.
struct RecordTraits {
    // kOpenOnDemand: a set of the record makes its maps only when an element is fetched (the
    // record holds nothing but its stored members, and its hooks do nothing for a stored record).
    bool openOnDemand = false;
    // kLoadDerives: opening the record computes some stored members anew from the others, so
    // what was stored is to be read in the object, not in the opened record.
    bool loadDerives = false;
    // kStoreEmpties: the owned set whose elements a store of the record hands on to another
    // record; the set is empty after a store.
    const char* storeEmpties = nullptr;
};

template <class R>
constexpr RecordTraits TraitsOf() {
    RecordTraits t;
    if constexpr (requires { R::kOpenOnDemand; }) t.openOnDemand = R::kOpenOnDemand;
    if constexpr (requires { R::kLoadDerives; }) t.loadDerives = R::kLoadDerives;
    if constexpr (requires { R::kStoreEmpties; }) t.storeEmpties = R::kStoreEmpties;
    return t;
}

// One registered record layout: class name, map kind and how to make a record.
struct LayoutEntry {
    const char* name;
    int kind;
    const MapLayout& (*layout)();
    MapBase* (*create)(PtBase* db);                 // a new record over a new object
    MapBase* (*wrap)(StFormularDimension* object);  // a record over a stored object
    RecordTraits traits;
};

// Every record layout of the process, sorted by class name.
std::vector<LayoutEntry> Layouts();
const LayoutEntry* FindLayout(const char* name);
int RegisterLayout(const LayoutEntry& entry);
// One line per member: class, member, kind, index, label; the stored format in text.
std::string DumpLayouts();

// Status prologue of a load and the flag reset of the map itself, without members: what a
// record whose hook takes over an action still owes its object.
int ExchangeStatus(MapBase& map, StDataExchange* ctx);
// The release of a record whose object went before it (its file closed, or it was removed and
// freed): its sub-object maps, which it owns, go all the same. Reads nothing of any object.
void ReleaseWithoutObject(MapBase& map, const MapLayout& layout);
// The record's object goes: its sets and references let go of their entries, which live in it.
void LoseEntries(MapBase& map, const MapLayout& layout);

// Whether nothing follows the guard in D: its end marker lies at the end of the class, so
// that no member can lie after it. The marker is aligned like a pointer, no less than any
// member of a record, so even a byte below it would make the class longer.
template <class D>
consteval bool GuardIsLast() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    return offsetof(D, m_kvEnd) == sizeof(D);
#pragma GCC diagnostic pop
}

// Attaches its record when constructed and releases it when destroyed; the last member of every
// record class (KV_MEMBERS puts it there). It holds nothing: the record lies at a fixed distance
// from it, so a record pays no word for its guard (a declaration holds a million records).
template <class D>
class RecordGuard {
public:
    explicit RecordGuard(D*) {
        // A member declared below the guard would be made after the attach and overwrite what
        // it read, and go before the release.
        static_assert(GuardIsLast<D>(), "KV_MEMBERS must be the last data of the class (and no member aligned beyond a pointer)");
        Run(StDataExchange::ActionAttach, StDataExchange::kConstructing);
    }
    ~RecordGuard() { Run(StDataExchange::ActionRelease); }
    RecordGuard(const RecordGuard&) = delete;
    RecordGuard& operator=(const RecordGuard&) = delete;

private:
    D* Owner() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        constexpr size_t offset = offsetof(D, m_kvGuard);
#pragma GCC diagnostic pop
        return reinterpret_cast<D*>(reinterpret_cast<char*>(this) - offset);
    }
    void Run(StDataExchange::Action action, uint32_t flags = 0) {
        D* record = Owner();
        if (!record->GetObject()) {
            // The object went first (its file closed): what the record owns goes all the same.
            if (action == StDataExchange::ActionRelease) ReleaseWithoutObject(*record, D::Layout());
            return;
        }
        StDataExchange ctx(flags, action);
        record->MapDataExchange(&ctx);
    }
};

// Whether record class R asks for its maps to be made on demand (kOpenOnDemand).
template <class R>
constexpr bool OpensOnDemand() {
    return TraitsOf<R>().openOnDemand;
}

template <class D, class Base = FormularDimensionMapBase, class Object = StFormularVerweisDimension>
class Record : public Base {
public:
    using Guard = RecordGuard<D>;

    // A new record over a new object in `db`.
    // The object is made where the record's map is (a region of its file's arena, or the heap).
    explicit Record(PtBase* db) : Base(db ? PtObject::MakeIn<Object>(MapBase::ObjectArena(this, db), db) : nullptr, 0) {}
    // A record over a stored object; `created` 1 (the object is not new).
    explicit Record(StFormularDimension* object, int created = 1) : Base(object, created) {}
    // An embedded map: its holder binds the object and attaches it.
    Record() : Base(nullptr, 1) {}

    static const MapLayout& Layout() { return KvLayoutOf(static_cast<D*>(nullptr)); }

    // Attaches again: reads the stored values (and runs the attach hooks).
    void Init() {
        StDataExchange ctx(0, StDataExchange::ActionAttach);
        MapDataExchange(&ctx);
    }

    int MapDataExchange(StDataExchange* ctx) final {
        if (!this->GetObject()) return -1;
        D& self = static_cast<D&>(*this);
        if (!self.BeforeExchange(ctx)) return 0;
        const int r = Exchange(*this, Layout(), ctx);
        if (r == 0) self.AfterExchange(ctx);
        return r;
    }
    bool MatchesStored() final { return this->CleanOverSavedObject() && MatchesObject(*this, Layout()); }
    bool NothingToLose() final { return this->CleanOverObject() && MatchesObject(*this, Layout(), true); }
    size_t GetMapSize() const final { return sizeof(D); }
    void CollectUnjoinedParts(std::vector<PtObject*>& out) final { UnjoinedParts(*this, Layout(), out); }
    void ObjectGone() final {
        Base::ObjectGone();
        LoseEntries(*this, Layout());
    }
    void AskAhead(int step) const final { AskAheadSubMaps(const_cast<Record&>(*this), Layout(), step); }
    PtString GetMapClassName() final { return Layout().className; }
    // A record's name is its class name (the exchange builds its path from that).
    PtString GetName() final { return Layout().className; }
    const char* GetMapClassNameText() const final { return Layout().className; }
    int GetMapKind() final { return Layout().mapKind; }
    bool LocateMember(const char* name, const void* address, int& index, FeldTyp& typ) final {
        return Locate(*this, Layout(), name, address, index, typ);
    }

    void NoteMemberFlagsNow() final { NoteMemberFlags(*this, Layout()); }

    // Default hooks: exchange every action, nothing after.
    bool BeforeExchange(StDataExchange*) { return true; }
    void AfterExchange(StDataExchange*) {}
};

}  // namespace kordavel

// Member declarations of a list, then the guard; the last data of the class.
#define KV_MEMBERS(LIST)                                                           \
public:                                                                            \
    LIST(KV_DECL_F, KV_DECL_R, KV_SKIP_E)                                          \
    /* Takes no room: marks where the class's data ends, for the guard's check. */ \
    alignas(alignof(void*)) char m_kvEnd[0];                                       \
    [[no_unique_address]] Guard m_kvGuard{this};

// Companion classes of a record class R: R##Set (owned set), R##DSet (dependent set),
// R##QOnDemand (on-demand reference), R##QSet (reference set); and R's layout accessor.
#define KV_DECLARE_COMPANIONS(R)                                              \
    class R;                                                                  \
    const ::kordavel::MapLayout& KvLayoutOf(R*);                              \
    class R##Set : public ::kordavel::RecordSet<R> {                          \
    public:                                                                   \
        using RecordSet::RecordSet;                                           \
        MapBase* CreateMapForDimension(StFormularDimension* object) override; \
        MapBase* NewRecord(PtBase* db) override;                              \
        bool OpensElementsOnDemand() const override;                          \
        const char* GetElementClassName() const override { return #R; }       \
    };                                                                        \
    class R##DSet : public ::kordavel::RecordDSet<R> {};                      \
    class R##QOnDemand : public ::kordavel::RecordRef<R, QRefMapOnDemand> {   \
    public:                                                                   \
        using RecordRef::RecordRef;                                           \
        MapBase* CreateMapForDimension(StFormularDimension* object) override; \
        const char* GetElementClassName() const override { return #R; }       \
    };                                                                        \
    class R##QSet : public ::kordavel::RecordRef<R, QRefMapSet> {             \
    public:                                                                   \
        using RecordRef::RecordRef;                                           \
        MapBase* CreateMapForDimension(StFormularDimension* object) override; \
        const char* GetElementClassName() const override { return #R; }       \
    };

// The layout from already expanded member definitions, the companions and the registry entry.
#define KV_DEFINE_RECORD_WITH(R, KIND, ...)                                                                 \
    const ::kordavel::MapLayout& KvLayoutOf(R*) {                                                           \
        [[maybe_unused]] typedef R Self;                                                                    \
        static const ::kordavel::MapLayout layout = ::kordavel::Finished(#R, KIND, {__VA_ARGS__});          \
        return layout;                                                                                      \
    }                                                                                                       \
    KV_DEFINE_COMPANIONS(R)                                                                                 \
    static const int kv_registered_##R =                                                                    \
        ::kordavel::RegisterLayout({#R, KIND, &R::Layout, [](PtBase* db) -> MapBase* { return new R(db); }, \
                                    [](StFormularDimension* o) -> MapBase* { return new R(o, 1); }, ::kordavel::TraitsOf<R>()});

// The layout, the companions and the registry entry of record class R (in its source file).
#define KV_DEFINE_RECORD(R, KIND, LIST) KV_DEFINE_RECORD_WITH(R, KIND, LIST(KV_DEF_F, KV_DEF_R, KV_DEF_E))
