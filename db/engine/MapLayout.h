// The record machinery: every record class states its member list once, as a list macro beside
// its members, and this one exchange carries out all actions for it (load, store, release,
// query, import, data list, lookups by name, dummies, flags). The list is a storage format:
// member order, typed indices and labels are written to disk and never change meaning.
//
// A record class states its list with the record base (engine/Record.h tells how). Scalar
// kinds: INT32 (int), INT16 (unsigned short), LONG, STRING (PtString), DATE (PtDate), BETRAG and
// PROZENT (double). A stored yes/no answer is stored as INT16 or INT32 and declared JN16 or JN32
// (a pair), MARK16 or MARK32 (a single check box): the same word on disk, a type of its own in the
// class (benvar::JaNein::Gespeichert), read through its declaration (engine/Antwort.h). A choice
// stored in one word (a radio group) is stored as INT16 or INT32 and declared by a kind of its own
// (WAHL16_TILGUNGSART, WAHL32_STEUERPFLICHT): benvar::Gewaehlt with its named values, read through engine/Wahl.h.
// Relation kinds: SET (owned set), SUB (sub-object, declared as a pointer), EMB (embedded map),
// OD (on-demand reference), REFSET (reference set).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "benvar/JaNein.h"
#include "engine/Antwort.h"
#include "engine/GespeicherteCodes.h"
#include "engine/Wahl.h"
#include "tolvane/MapBase.h"
#include "tolvane/MapSets.h"

namespace kordavel {

enum class MemberKind : unsigned char {
    kINT32,
    kINT16,
    kLONG,
    kSTRING,
    kDATE,
    kBETRAG,
    kPROZENT,  // scalars
    kSET,
    kSUB,
    kEMB,
    kOD,
    kREFSET,  // relations
};

constexpr bool IsScalar(MemberKind k) { return k <= MemberKind::kPROZENT; }

// A stored choice (benvar::Gewaehlt) as what exchanges a record's members by its layout (the
// valuation forms, their sheet, the printout of the members, an import) reaches it: through its
// declared reading and writing, never as a raw word.
struct WahlZugang {
    // The value the stored word names (engine/Wahl.h); none when it names none of them.
    std::optional<int> (*lies)(MapBase&);
    // Sets value `wert`; false, setting nothing, when it is none of the choice's values, and always
    // for a word whose words are not its values (benvar::NurUeberEigeneLeser), which only its own
    // writer beside the record sets.
    bool (*setze)(MapBase&, int wert);
    // The stored word as a number, for the message that names a damaged word.
    std::string (*wortText)(MapBase&);
    // Whether a word (of a file, an import) names one of the values.
    bool (*istWert)(long wort);
    // The values, in the order of their declaration.
    std::vector<int> werte;
    // The value that stands for "not yet answered" (a value named Offen), which a form shows as
    // no row picked and a computation names as missing; none when every value is an answer.
    std::optional<int> offen;
    // A word whose words are not its values (benvar::NurUeberEigeneLeser): `setze` sets nothing,
    // and what a word means only its own reader beside the record says.
    bool nurEigeneLeser = false;
};

struct MemberDef {
    MemberKind kind;
    const char* name;
    int index;
    const char* label;
    void* (*scalar)(MapBase&) = nullptr;
    MapSet* (*ownedSet)(MapBase&) = nullptr;
    QRefMapSet* (*refSet)(MapBase&) = nullptr;
    MapBase* (*embedded)(MapBase&) = nullptr;
    MapBase* (*subGet)(MapBase&) = nullptr;
    void (*subSet)(MapBase&, MapBase*) = nullptr;
    MapBase* (*subWrap)(StFormularDimension*) = nullptr;
    MapBase* (*subNew)(PtBase*) = nullptr;
    // A stored answer (a JN or MARK line): its declared reading, for what lists a record's
    // members by its layout (a printout of the members); none for any other member.
    benvar::JaNein::Antwort (*antwort)(MapBase&) = nullptr;
    // ... and its writer, by name (a mark's "nein" clears it), so that what exchanges a record's
    // members by its layout writes an answer as its type says, never as a raw word.
    void (*setzeAntwort)(MapBase&, benvar::JaNein::Antwort) = nullptr;
    bool mark = false;  // a single check box (MARK16, MARK32), not a pair
    // A stored choice (WAHL lines): its declared reading and writing; none for any other member.
    const WahlZugang* wahl = nullptr;
    // The stored word of a declared answer or choice, for the storage alone (load, store, the
    // comparison with the object, flags, the data list): the bytes the file holds, handed over
    // unread, so that a store and reload give back every word as it was. `scalar` is none for
    // such a member: every other reader goes through `antwort` or `wahl`.
    void* (*wort)(MapBase&) = nullptr;
};

// Where the storage keeps a scalar member's value: the member itself, or the stored word of a
// declared answer or choice. For the storage and its tests, never for reading a value.
inline void* Speicherort(const MemberDef& d, MapBase& m) { return d.scalar ? d.scalar(m) : d.wort ? d.wort(m) : nullptr; }
inline bool HatSpeicherort(const MemberDef& d) { return d.scalar || d.wort; }

struct MapLayout {
    const char* className;
    int mapKind;
    std::vector<MemberDef> members;
    // Made by Finished once the list is whole: the scalar members' positions in `members`,
    // ordered as an object keeps their values (by kind of value, then index), so that a load
    // reads them all in one pass. A layout not finished loads its scalars one by one.
    std::vector<uint16_t> slotOrder = {};
    std::vector<uint16_t> subObjects = {};  // the positions of the SUB members, also made by Finished
    // The relation entries a new record's object comes to hold, also made by Finished: one per
    // owned set, one for all its child objects (sub-objects and embedded maps), and one per
    // reference where the object keeps references.
    uint16_t ownEntries = 0;
    uint16_t referenceEntries = 0;
    bool finished = false;
};

// The layout with its slot order, its sub-objects and its entry counts (every record class's
// layout is finished).
MapLayout Finished(MapLayout layout);

// One line of a member list as the record's source file expands it: a member, or the elements
// of an E line.
struct ListEntry {
    ListEntry(MemberDef member) : members{member} {}
    ListEntry(std::vector<MemberDef> elements) : members(std::move(elements)) {}
    std::vector<MemberDef> members;
};
// The finished layout of a class from the lines of its member list, in list order.
MapLayout Finished(const char* className, int mapKind, std::initializer_list<ListEntry> list);

// Asks ahead for the maps of the map's sub-objects (step 0) or for their objects (step 1).
void AskAheadSubMaps(MapBase& map, const MapLayout& layout, int step);

// Runs one exchange action over the layout; 0, or -1 when the map has no object.
int Exchange(MapBase& map, const MapLayout& layout, StDataExchange* ctx);
// Notes each scalar member's flags, as its object holds them now, in the map's member list.
void NoteMemberFlags(MapBase& map, const MapLayout& layout);
// Reads the scalar members of `layout` from `object` into `map`, converted as a load converts
// them, without binding the map to the object or noting flags: for a walk that reads the values
// of many elements through one map made for it. False (nothing certain read) when the object
// cannot be read that way; the caller then opens the element's own map.
bool LiesWerte(const StFormularDimension& object, const MapLayout& layout, MapBase& map);
// Whether every member equals what the object holds (as a load would give it back) and every
// relation holds nothing open: sub-objects and embedded maps match their objects, sets and
// references have no open element and no change waiting. With `keptElsewhere`, a set or
// reference may hold element maps that another set holds as well or that match their objects
// (MapBase::NothingToLose).
bool MatchesObject(MapBase& map, const MapLayout& layout, bool keptElsewhere = false);
// The index under which the objects of `layout` keep the member `name` of `kind` (a value
// slot, a sub-object's dimension, a reference's entry); -1 when it has none. For reading an
// object without its map (MapSetCore::PeekElement).
inline int MemberIndex(const MapLayout& layout, MemberKind kind, const char* name) {
    for (const MemberDef& d : layout.members)
        if (d.kind == kind && std::strcmp(d.name, name) == 0) return d.index;
    return -1;
}
inline int BetragIndex(const MapLayout& layout, const char* name) { return MemberIndex(layout, MemberKind::kBETRAG, name); }
// The objects of the embedded parts not yet in the object's dimension set, with their own.
void UnjoinedParts(MapBase& map, const MapLayout& layout, std::vector<PtObject*>& out);
// Finds a scalar member by name or address.
bool Locate(MapBase& map, const MapLayout& layout, const char* name, const void* address, int& index, FeldTyp& typ);
FeldTyp FieldTypeOf(MemberKind kind);

template <class C, auto M>
void* ScalarAddr(MapBase& m) {
    return &(static_cast<C&>(m).*M);
}

// The declared reading and writing of a choice of type G at the place `Ort` gives.
template <class G, void* (*Ort)(MapBase&)>
struct WahlUeber {
    using E = typename G::Wert;
    static G& Von(MapBase& m) { return *static_cast<G*>(Ort(m)); }
    static std::vector<int> Werte() {
        std::vector<int> v;
        for (E e : benvar::WahlWerte<E>::kWerte) v.push_back(static_cast<int>(e));
        return v;
    }
    static std::optional<int> Offen() {
        if constexpr (requires { E::Offen; })
            return static_cast<int>(E::Offen);
        else
            return std::nullopt;
    }
    static inline const WahlZugang kZugang = {[](MapBase& m) -> std::optional<int> {
                                                  const std::optional<E> w = wahl::Lies(Von(m));
                                                  return w ? std::optional<int>(static_cast<int>(*w)) : std::nullopt;
                                              },
                                              [](MapBase& m, int wert) {
                                                  if constexpr (benvar::kNurUeberEigeneLeser<G>) return false;
                                                  for (E e : benvar::WahlWerte<E>::kWerte)
                                                      if (static_cast<int>(e) == wert) {
                                                          Von(m).Setze(e);
                                                          return true;
                                                      }
                                                  return false;
                                              },
                                              [](MapBase& m) { return wahl::WortText(Von(m)); },
                                              [](long wort) {
                                                  for (E e : benvar::WahlWerte<E>::kWerte)
                                                      if (static_cast<long>(e) == wort) return true;
                                                  return false;
                                              },
                                              Werte(),
                                              Offen(),
                                              benvar::kNurUeberEigeneLeser<G>};
};

template <class C, auto M>
MemberDef Scalar(MemberKind kind, const char* name, int index) {
    MemberDef d{kind, name, index, ""};
    using T = std::remove_reference_t<decltype(std::declval<C&>().*M)>;
    if constexpr (benvar::JaNein::kIstGespeichert<T>) {
        d.wort = &ScalarAddr<C, M>;
        d.antwort = [](MapBase& m) { return antwort::Lies<M>(static_cast<C&>(m)); };
        d.setzeAntwort = [](MapBase& m, benvar::JaNein::Antwort a) { (static_cast<C&>(m).*M).Setze(a); };
        d.mark = T::kFrage == benvar::JaNein::Frage::Mark;
    } else if constexpr (benvar::kIstGewaehlt<T>) {
        d.wort = &ScalarAddr<C, M>;
        d.wahl = &WahlUeber<T, &ScalarAddr<C, M>>::kZugang;
    } else {
        d.scalar = &ScalarAddr<C, M>;
    }
    return d;
}

template <class C, auto M>
MemberDef RelSET(const char* name, int index, const char* label) {
    MemberDef d{MemberKind::kSET, name, index, label};
    d.ownedSet = [](MapBase& m) -> MapSet* { return &(static_cast<C&>(m).*M); };
    return d;
}

template <class C, auto M>
MemberDef RelOD(const char* name, int index, const char* label) {
    MemberDef d{MemberKind::kOD, name, index, label};
    d.refSet = [](MapBase& m) -> QRefMapSet* { return &(static_cast<C&>(m).*M); };
    return d;
}

template <class C, auto M>
MemberDef RelREFSET(const char* name, int index, const char* label) {
    MemberDef d{MemberKind::kREFSET, name, index, label};
    d.refSet = [](MapBase& m) -> QRefMapSet* { return &(static_cast<C&>(m).*M); };
    return d;
}

template <class C, auto M>
MemberDef RelEMB(const char* name, int index, const char* label) {
    MemberDef d{MemberKind::kEMB, name, index, label};
    d.embedded = [](MapBase& m) -> MapBase* { return &(static_cast<C&>(m).*M); };
    return d;
}

template <class C, auto M>
MemberDef RelSUB(const char* name, int index, const char* label) {
    using Ptr = std::remove_reference_t<decltype(std::declval<C&>().*M)>;
    using P = std::remove_pointer_t<Ptr>;
    MemberDef d{MemberKind::kSUB, name, index, label};
    d.subGet = [](MapBase& m) -> MapBase* { return static_cast<C&>(m).*M; };
    d.subSet = [](MapBase& m, MapBase* v) { static_cast<C&>(m).*M = static_cast<P*>(v); };
    d.subWrap = [](StFormularDimension* o) -> MapBase* { return new P(o, 1); };
    d.subNew = [](PtBase* db) -> MapBase* { return new P(db); };
    return d;
}

// The C++ type of a member of scalar kind K (what the list declares for it).
template <MemberKind K>
struct ScalarType;
template <>
struct ScalarType<MemberKind::kINT32> {
    using type = int;
};
template <>
struct ScalarType<MemberKind::kINT16> {
    using type = unsigned short;
};
template <>
struct ScalarType<MemberKind::kLONG> {
    using type = long;
};
template <>
struct ScalarType<MemberKind::kSTRING> {
    using type = PtString;
};
template <>
struct ScalarType<MemberKind::kDATE> {
    using type = PtDate;
};
template <>
struct ScalarType<MemberKind::kBETRAG> {
    using type = double;
};
template <>
struct ScalarType<MemberKind::kPROZENT> {
    using type = double;
};

// Whether a member of type E is stored as the word W: E is W, or a stored answer of that word.
template <class E, class W>
struct StoredAs : std::is_same<E, W> {};
template <class T, benvar::JaNein::Frage F, class W>
struct StoredAs<benvar::JaNein::Gespeichert<T, F>, W> : std::is_same<T, W> {};
template <class T, class E, class W>
struct StoredAs<benvar::Gewaehlt<T, E>, W> : std::is_same<T, W> {};

// A name that lives as long as the process (layouts keep plain character pointers).
const char* KeepName(const std::string& name);

// An array of bool with the extents of T (bool for a non-array): what a subscript pattern is
// tried on at compile time, so that an element outside its array does not compile.
template <class T>
struct Shape {
    using type = bool;
};
template <class T, size_t N>
struct Shape<T[N]> {
    using type = typename Shape<T>::type[N];
};

template <class A, class Sub, int I>
consteval bool InBounds() {
    typename Shape<A>::type shape{};
    return !Sub{}.template operator()<I>(shape);  // reads the element: outside the array, no constant
}

template <class C, auto M, class Sub, int I>
void* ElementAt(MapBase& m) {
    return &Sub{}.template operator()<I>(static_cast<C&>(m).*M);
}

template <class C, auto M, class Sub, int I>
MapBase* EmbeddedElementAt(MapBase& m) {
    return &Sub{}.template operator()<I>(static_cast<C&>(m).*M);
}

// `member` + `sub` with each `_` made `element` and the spaces left out: "m_Klasse[2][10]".
std::string ElementName(const char* member, const char* sub, int element);

template <class C, auto M, MemberKind K, class Sub, int I>
MemberDef ElementDef(const char* member, const char* sub, int index, const char* label) {
    MemberDef d{K, KeepName(ElementName(member, sub, I)), index, IsScalar(K) ? "" : label};
    using Element = std::remove_reference_t<decltype(Sub{}.template operator()<I>(std::declval<C&>().*M))>;
    if constexpr (!IsScalar(K))
        d.embedded = &EmbeddedElementAt<C, M, Sub, I>;
    else if constexpr (benvar::JaNein::kIstGespeichert<Element> || benvar::kIstGewaehlt<Element>)
        d.wort = &ElementAt<C, M, Sub, I>;
    else
        d.scalar = &ElementAt<C, M, Sub, I>;
    if constexpr (IsScalar(K) && benvar::kIstGewaehlt<Element>) d.wahl = &WahlUeber<Element, &ElementAt<C, M, Sub, I>>::kZugang;
    if constexpr (benvar::JaNein::kIstGespeichert<Element>) {
        d.antwort = [](MapBase& m) {
            return antwort::LiesElement<M>(static_cast<C&>(m), Sub{}.template operator()<I>(static_cast<C&>(m).*M));
        };
        d.setzeAntwort = [](MapBase& m, benvar::JaNein::Antwort a) { Sub{}.template operator()<I>(static_cast<C&>(m).*M).Setze(a); };
        d.mark = Element::kFrage == benvar::JaNein::Frage::Mark;
    }
    return d;
}

// The entries of an E line of a member list: elements 0 .. N-1 of the pattern `sub` (a lambda
// that applies the line's subscripts, `_` the running element, to the member M of C), stored
// at `first`, `first` + 1, ... and named like the element in C++ ("m_Wert[1]",
// "m_Klasse[2][10]"). With no subscripts and N = 1 the line stores a member a second time.
// Scalar elements must have the type their kind declares; embedded ones are records, under
// `label` like an embedded record of an R line.
template <class C, auto M, MemberKind K, int N, class Sub>
std::vector<MemberDef> Elements(const char* member, const char* sub, int first, Sub, const char* label = "") {
    static_assert(N >= 1, "an E line lists at least one element");
    using Member = std::remove_reference_t<decltype(std::declval<C&>().*M)>;
    using Element = std::remove_reference_t<decltype(Sub{}.template operator()<0>(std::declval<Member&>()))>;
    if constexpr (IsScalar(K))
        static_assert(StoredAs<Element, typename ScalarType<K>::type>::value, "the element's type is not that of its kind");
    else
        static_assert(K == MemberKind::kEMB && std::is_base_of_v<MapBase, Element>, "an element is a scalar or an embedded record");
    return [&]<int... I>(std::integer_sequence<int, I...>) {
        static_assert((InBounds<Member, Sub, I>() && ...));
        std::vector<MemberDef> out;
        out.reserve(N);
        (out.push_back(ElementDef<C, M, K, Sub, I>(member, sub, first + I, label)), ...);
        return out;
    }
    (std::make_integer_sequence<int, N>{});
}

// A record fetched from a set or a reference, given back to it when the hold ends: the scoped
// form of every Get/Unget pair. Empty when the position holds no record, and also empty when
// the record could not be read: then Lesefehler() is true and GetStatus() says why. An empty
// hold is never to be taken for "nothing there" without asking Lesefehler().
template <class R, class S>
class Hold {
public:
    Hold() = default;
    Hold(S* source, R* record) : m_pSource(source), m_pRecord(record) {}
    // A failed fetch: no record, the read error.
    Hold(S* source, benvar::Status error) : m_pSource(source), m_Status(std::move(error)) {
        if (m_Status.ok()) m_Status = benvar::Status::Error(kMapSetLesefehler, "Ein Datensatz konnte nicht gelesen werden.");
    }
    Hold(Hold&& o) noexcept : m_pSource(o.m_pSource), m_pRecord(o.m_pRecord), m_Status(std::move(o.m_Status)) { o.m_pRecord = nullptr; }
    Hold& operator=(Hold&& o) noexcept {
        if (this != &o) {
            Reset();
            m_pSource = o.m_pSource;
            m_pRecord = o.m_pRecord;
            m_Status = std::move(o.m_Status);
            o.m_pRecord = nullptr;
        }
        return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Reset(); }

    R* get() const { return m_pRecord; }
    R* operator->() const { return m_pRecord; }
    R& operator*() const { return *m_pRecord; }
    explicit operator bool() const { return m_pRecord != nullptr; }
    // True when the record could not be read (busy file, I/O error, damaged record).
    bool Lesefehler() const { return !m_Status.ok(); }
    // 0 with a record or with nothing there; kMapSetLesefehler when the record could not be read.
    int Code() const { return m_Status.ok() ? 0 : kMapSetLesefehler; }
    // The read error (its storage code and German text); ok otherwise.
    const benvar::Status& GetStatus() const { return m_Status; }
    // Gives the record back now (a read error stays noted).
    void Reset() {
        if (m_pRecord) m_pSource->Unget(m_pRecord);
        m_pRecord = nullptr;
    }

private:
    S* m_pSource = nullptr;
    R* m_pRecord = nullptr;
    benvar::Status m_Status;
};

// Keeps a map alive while the sets let go of it (they hand a map back to the layer when their
// last holder lets go): the scoped form of AcquireLayerRef/ReleaseLayerRef.
class Pin {
public:
    explicit Pin(MapBase* map) : m_pMap(map) { MapBase::AcquireLayerRef(m_pMap); }
    ~Pin() { MapBase::ReleaseLayerRef(m_pMap); }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

private:
    MapBase* m_pMap;
};

// Typed reading of a set or reference: Get/Unget, the scoped Fetch, and ForEach.
template <class R, class Self>
class TypedAccess {
public:
    int Get(R*& out, int index) {
        MapBase* m = nullptr;
        int r = self().baseGet(m, index, 0);
        out = static_cast<R*>(m);
        return r;
    }
    int Unget(R* element) { return self().baseUnget(element); }
    // The record at `index` (of a reference: 0), held until the hold ends; empty without one
    // (past the end, an empty reference, a marked element). A record that could not be read
    // gives an empty hold that carries the read error (Hold::Lesefehler, Hold::GetStatus).
    Hold<R, Self> Fetch(int index = 0) {
        R* rec = nullptr;
        const int rc = Get(rec, index);
        if (rc == 0) return Hold<R, Self>(&self(), rec);
        if (rc == kMapSetEnde) return Hold<R, Self>(&self(), nullptr);
        benvar::Status error;
        if constexpr (requires(Self & s) { s.GetReadError(); }) error = self().GetReadError();
        if (error.ok()) error = benvar::Status::Error(rc, "Ein Datensatz konnte nicht gelesen werden.");
        return Hold<R, Self>(&self(), std::move(error));
    }
    // Hands every record to `fn(R&)`, from position 0, giving each back afterwards; marked
    // elements are passed over. 0 when every element was walked, else the code of the element
    // that could not be read: the walk stopped there and what it added up must not be used.
    template <class Fn>
    int ForEach(Fn fn) {
        return MapSetWalk<R>(self(), fn);
    }
    // ForEach for a walk that only reads: `fn` keeps nothing of the record beyond its call. The
    // set lets go again of the maps it made for the walk (those edited after all stay open and
    // are stored with the set).
    template <class Fn>
    int ReadEach(Fn fn) {
        if constexpr (requires(Self & s, MapBase * &m, bool& b) { s.baseGetToRead(m, 0, b); })
            return MapSetReadWalk<R>(self(), fn);
        else
            return MapSetWalk<R>(self(), fn);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

template <class R>
class RecordSet : public MapSet, public TypedAccess<R, RecordSet<R>> {
public:
    using MapSet::MapSet;
    using TypedAccess<R, RecordSet<R>>::Get;
    using TypedAccess<R, RecordSet<R>>::Unget;
    // A new record appended to the set (the set owns it); none for a read-only set.
    R* AddNew() { return static_cast<R*>(AddNewElement()); }
};

template <class R>
class RecordDSet : public DependMapSet, public TypedAccess<R, RecordDSet<R>> {
public:
    using TypedAccess<R, RecordDSet<R>>::Get;
    using TypedAccess<R, RecordDSet<R>>::Unget;
};

template <class R, class Base>
class RecordRef : public Base, public TypedAccess<R, RecordRef<R, Base>> {
public:
    using Base::Base;
    using TypedAccess<R, RecordRef<R, Base>>::Get;
    using TypedAccess<R, RecordRef<R, Base>>::Unget;
    // The record a single (on-demand) reference names: 0 and the record, or 0 and none when the
    // reference is empty; kMapSetLesefehler when it could not be read (GetReadError says why),
    // which is never to be taken for an empty reference.
    int GetReferenz(R*& out) {
        const int r = this->Get(out, 0);
        if (r != kMapSetEnde) return r;
        out = nullptr;
        return 0;
    }
};

// A map for a stored object, or none for a marked object.
template <class R>
MapBase* MakeForDimension(StFormularDimension* object) {
    if (!object || object->GetMarker() != 0) return nullptr;
    return new R(object, 1);
}

}  // namespace kordavel

#define KV_TYPE_INT32 int
#define KV_TYPE_INT16 unsigned short
#define KV_TYPE_LONG long
#define KV_TYPE_STRING PtString
#define KV_TYPE_DATE PtDate
#define KV_TYPE_BETRAG double
#define KV_TYPE_PROZENT double
#define KV_TYPE_JN16 ::benvar::JaNein::Paar16
#define KV_TYPE_JN32 ::benvar::JaNein::Paar32
#define KV_TYPE_MARK16 ::benvar::JaNein::Mark16
#define KV_TYPE_MARK32 ::benvar::JaNein::Mark32
// Choices stored in one word (benvar::Gewaehlt), one kind per choice: its values named.
#define KV_TYPE_WAHL16_BEZUGSENDE ::benvar::Gewaehlt<unsigned short, ::gespeichert::Bezugsende>
#define KV_TYPE_WAHL16_TILGUNGSART ::benvar::Gewaehlt<unsigned short, ::gespeichert::Tilgungsart>
#define KV_TYPE_WAHL32_FAMILIENSTAND ::benvar::Gewaehlt<int, ::gespeichert::Familienstand>
#define KV_TYPE_WAHL32_STEUERPFLICHT ::benvar::Gewaehlt<int, ::gespeichert::Steuerpflicht>
#define KV_TYPE_WAHL16_ERWERBSART ::benvar::Gewaehlt<unsigned short, ::gespeichert::Erwerbsart>
#define KV_TYPE_WAHL16_JAEHRLICH ::benvar::Gewaehlt<unsigned short, ::gespeichert::JaehrlicheVersteuerung>
// ... of the valuation records (their forms' choice rows).
#define KV_TYPE_WAHL32_ARTDESBETRIEBS ::benvar::Gewaehlt<int, ::gespeichert::ArtDesBetriebs::Code>
#define KV_TYPE_WAHL32_LAGEDESBETRIEBS ::benvar::Gewaehlt<int, ::gespeichert::LageDesBetriebs>
#define KV_TYPE_WAHL32_BUNDESLAND ::benvar::Gewaehlt<int, ::gespeichert::Bundesland>
#define KV_TYPE_WAHL32_SITZ ::benvar::Gewaehlt<int, ::gespeichert::SitzDesUnternehmens>
#define KV_TYPE_WAHL32_ERMITTLUNGBETRIEB ::benvar::Gewaehlt<int, ::gespeichert::ErmittlungBetrieb>
#define KV_TYPE_WAHL32_ERMITTLUNGANTEIL ::benvar::Gewaehlt<int, ::gespeichert::ErmittlungAnteil>
#define KV_TYPE_WAHL32_ANSATZ ::benvar::Gewaehlt<int, ::gespeichert::AnsatzKapital>
#define KV_TYPE_WAHL32_BODENWERT ::benvar::Gewaehlt<int, ::gespeichert::Bodenwertermittlung>
#define KV_TYPE_WAHL32_HAUSAUSFUEHRUNG ::benvar::Gewaehlt<int, ::gespeichert::Hausausfuehrung>
#define KV_TYPE_WAHL16_LAUFZEIT ::benvar::Gewaehlt<unsigned short, ::gespeichert::Laufzeit>
#define KV_TYPE_WAHL32_STEUERTRAEGER ::benvar::Gewaehlt<int, ::gespeichert::SteuerTraeger>
#define KV_TYPE_WAHL16_ANTRAG ::benvar::Gewaehlt<unsigned short, ::gespeichert::AntragWort>
// ... of the plot valuation record.
#define KV_TYPE_WAHL32_LAGEGRUNDSTUECK ::benvar::Gewaehlt<int, ::gespeichert::LageDesGrundstuecks>
#define KV_TYPE_WAHL32_GRUNDSTUECKSFALL ::benvar::Gewaehlt<int, ::gespeichert::Grundstuecksfall>
#define KV_TYPE_WAHL32_ARTDERBEWERTUNG ::benvar::Gewaehlt<int, ::gespeichert::ArtDerBewertung::Code>
#define KV_TYPE_WAHL32_SONSTIGEANGABEN ::benvar::Gewaehlt<int, ::gespeichert::SonstigeAngaben::Code>
#define KV_TYPE_WAHL32_GRUNDSTUECKSART ::benvar::Gewaehlt<int, ::gespeichert::Grundstuecksart::Code>
// ... of the plot's buildings and outdoor facilities, the business's kind, the older farm's dwelling.
#define KV_TYPE_WAHL32_AUSSENANLAGE ::benvar::Gewaehlt<int, ::gespeichert::Aussenanlage>
#define KV_TYPE_WAHL32_GEBAEUDEART ::benvar::Gewaehlt<int, ::gespeichert::Gebaeudeart>
#define KV_TYPE_WAHL32_STANDARDSTUFE ::benvar::Gewaehlt<int, ::gespeichert::Standardstufe>
#define KV_TYPE_WAHL32_ARTDESUNTERNEHMENS ::benvar::Gewaehlt<int, ::gespeichert::ArtDesUnternehmens::Code>
#define KV_TYPE_WAHL32_WOHNTEILART ::benvar::Gewaehlt<int, ::gespeichert::WohnteilArt>
// The stored kind of a list line's kind: an answer is stored as the word of its size.
#define KV_KIND_INT32 kINT32
#define KV_KIND_INT16 kINT16
#define KV_KIND_LONG kLONG
#define KV_KIND_STRING kSTRING
#define KV_KIND_DATE kDATE
#define KV_KIND_BETRAG kBETRAG
#define KV_KIND_PROZENT kPROZENT
#define KV_KIND_SET kSET
#define KV_KIND_SUB kSUB
#define KV_KIND_EMB kEMB
#define KV_KIND_OD kOD
#define KV_KIND_REFSET kREFSET
#define KV_KIND_JN16 kINT16
#define KV_KIND_JN32 kINT32
#define KV_KIND_MARK16 kINT16
#define KV_KIND_MARK32 kINT32
#define KV_KIND_WAHL16_BEZUGSENDE kINT16
#define KV_KIND_WAHL16_TILGUNGSART kINT16
#define KV_KIND_WAHL32_FAMILIENSTAND kINT32
#define KV_KIND_WAHL32_STEUERPFLICHT kINT32
#define KV_KIND_WAHL16_ERWERBSART kINT16
#define KV_KIND_WAHL16_JAEHRLICH kINT16
#define KV_KIND_WAHL32_ARTDESBETRIEBS kINT32
#define KV_KIND_WAHL32_LAGEDESBETRIEBS kINT32
#define KV_KIND_WAHL32_BUNDESLAND kINT32
#define KV_KIND_WAHL32_SITZ kINT32
#define KV_KIND_WAHL32_ERMITTLUNGBETRIEB kINT32
#define KV_KIND_WAHL32_ERMITTLUNGANTEIL kINT32
#define KV_KIND_WAHL32_ANSATZ kINT32
#define KV_KIND_WAHL32_BODENWERT kINT32
#define KV_KIND_WAHL32_HAUSAUSFUEHRUNG kINT32
#define KV_KIND_WAHL32_STEUERTRAEGER kINT32
#define KV_KIND_WAHL16_LAUFZEIT kINT16
#define KV_KIND_WAHL16_ANTRAG kINT16
// ... of the plot valuation record.
#define KV_KIND_WAHL32_LAGEGRUNDSTUECK kINT32
#define KV_KIND_WAHL32_GRUNDSTUECKSFALL kINT32
#define KV_KIND_WAHL32_ARTDERBEWERTUNG kINT32
#define KV_KIND_WAHL32_SONSTIGEANGABEN kINT32
#define KV_KIND_WAHL32_GRUNDSTUECKSART kINT32
#define KV_KIND_WAHL32_AUSSENANLAGE kINT32
#define KV_KIND_WAHL32_GEBAEUDEART kINT32
#define KV_KIND_WAHL32_STANDARDSTUFE kINT32
#define KV_KIND_WAHL32_ARTDESUNTERNEHMENS kINT32
#define KV_KIND_WAHL32_WOHNTEILART kINT32
#define KV_KIND_(kind) KV_KIND_##kind
#define KV_KIND(kind) ::kordavel::MemberKind::KV_KIND_(kind)
#define KV_RTYPE_SET(T) T
#define KV_RTYPE_SUB(T) T*
#define KV_RTYPE_EMB(T) T
#define KV_RTYPE_OD(T) T
#define KV_RTYPE_REFSET(T) T

#define KV_DECL_F(kind, name, idx) KV_TYPE_##kind name{};
#define KV_DECL_R(kind, type, name, idx, label) KV_RTYPE_##kind(type) name{};
// An E line declares nothing: its array is a member of the class, above KV_MEMBERS.
#define KV_SKIP_E(...)

#define KV_DEF_F(kind, name, idx) ::kordavel::Scalar<Self, &Self::name>(KV_KIND(kind), #name, idx),
#define KV_DEF_R(kind, type, name, idx, label) ::kordavel::Rel##kind<Self, &Self::name>(#name, idx, label),
#define KV_DEF_E(kind, member, sub, count, first, ...)               \
    ::kordavel::Elements<Self, &Self::member, KV_KIND(kind), count>( \
        #member, #sub, first, []<int _>(auto& kvArray) -> auto& { return kvArray sub; } __VA_OPT__(, __VA_ARGS__)),

#define KV_DEFINE_COMPANIONS(R)                                                                                         \
    MapBase* R##Set::CreateMapForDimension(StFormularDimension* o) { return ::kordavel::MakeForDimension<R>(o); }       \
    MapBase* R##Set::NewRecord(PtBase* db) { return new R(db); }                                                        \
    bool R##Set::OpensElementsOnDemand() const { return ::kordavel::OpensOnDemand<R>(); }                               \
    MapBase* R##QOnDemand::CreateMapForDimension(StFormularDimension* o) { return ::kordavel::MakeForDimension<R>(o); } \
    MapBase* R##QSet::CreateMapForDimension(StFormularDimension* o) { return ::kordavel::MakeForDimension<R>(o); }

// The record base and the companion macros: a header that names only this file still gets them.
#include "engine/Record.h"  // IWYU pragma: export
