// Sets of maps: an owned set (the records a parent owns), a dependent set (a list that callers
// fill), a reference set and an on-demand reference. Element maps are made by the set's factory
// when fetched and shared between sets: one map per object and record class.
#pragma once
#include <unordered_map>
#include <vector>

#include "odb/OidMap.h"
#include "tolvane/MapBase.h"

class MapQuery;
class DependMapSet;

// Results of a set's baseGet besides 0: past the last element; or an element that could not be
// read (busy file, I/O error) or is damaged (kMapSetLesefehler, see StObjects.h), also one whose
// record lacks a part it could not read. Such an element stays in the set, and a walk that
// meets it must fail with it, never go on as if the set had ended there.
constexpr int kMapSetEnde = -1;

// Common walk over an entry's element list; the element maps it made stay open until the set
// goes away, so that edits made through them are stored with the set. A walk that only reads
// (MapSetReadWalk) lets go again of the maps it had to make, unless they were edited after all.
// Walks a typed set (anything with Get(R*&, index) and Unget(R*)) from position 0, handing each
// record to `fn`. A marked element (no record) is passed over. Returns 0 when every element was
// walked, else the code of the element that could not be had (kMapSetLesefehler): then the walk
// stopped there, and whatever it added up is partial and must not be used.
template <class Rec, class SetT, class Fn>
int MapSetWalk(SetT& set, Fn fn) {
    for (int i = 0;; ++i) {
        Rec* rec = nullptr;
        const int rc = set.Get(rec, i);
        if (rc == kMapSetEnde) return 0;
        if (rc != 0) return rc;
        if (!rec) continue;
        fn(*rec);
        set.Unget(rec);
    }
}

// Walks every element of a typed set by position for a computation that must count all it can
// read: `fn` gets each record and its position. An element that cannot be read is neither worth
// 0 nor the end of the list: its reason goes to `fehler` (the first one, when `fehler` is still
// ok), and the walk goes on, so the elements after it keep their positions. A caller that meets
// a reason in `fehler` must not hand its result on as whole.
template <class Rec, class SetT, class Fn>
void MapSetWalkAll(SetT& set, benvar::Status& fehler, Fn fn) {
    if constexpr (requires { set.OwnerGone(); }) {
        // No elements to count is not an empty set here: the set lost its owner's object.
        if (set.OwnerGone()) {
            Rec* rec = nullptr;
            const int rc = set.Get(rec, 0);
            if (fehler.ok()) fehler = set.ReadErrorFor(rc);
            return;
        }
    }
    for (int pos = 0; pos < set.GetNum(); ++pos) {
        Rec* rec = nullptr;
        if (const int rc = set.Get(rec, pos); rc != 0) {
            if (rc == kMapSetEnde) break;
            if (fehler.ok()) fehler = set.ReadErrorFor(rc);
            continue;
        }
        if (!rec) continue;
        fn(*rec, pos);
        set.Unget(rec);
    }
}

// Walks like MapSetWalk for a caller that only reads: `fn` must not keep the record (or anything
// of it) beyond its call. Maps the set had to make for the walk go again after `fn` unless
// something else holds them or they no longer match their objects (an edit is never lost: such
// a map stays open and is stored with the set).
template <class Rec, class SetT, class Fn>
int MapSetReadWalk(SetT& set, Fn fn) {
    for (int i = 0;; ++i) {
        MapBase* map = nullptr;
        bool opened = false;
        const int rc = set.baseGetToRead(map, i, opened);
        if (rc == kMapSetEnde) return 0;
        if (rc != 0) return rc;
        if (!map) continue;
        fn(*static_cast<Rec*>(map));
        set.baseUngetRead(map, opened);
    }
}

class MapSetCore : public NamedMap {
public:
    MapSetCore() = default;
    explicit MapSetCore(StSubObjectMengeEintrag* entry) : m_pEintrag(entry) {}
    ~MapSetCore() override;

    virtual MapBase* CreateMapForDimension(StFormularDimension* object) = 0;
    virtual const char* GetElementClassName() const = 0;
    PtString GetName() override { return PtString(GetElementClassName()) + PtString("Set"); }

    // 0 and the element's map (none for a marked object), kMapSetEnde or kMapSetLesefehler
    // (GetReadError then says what happened).
    int baseGet(MapBase*& out, int index, int seekMode = 0);
    const benvar::Status& GetReadError() const;
    // Why a fetch that gave `rc` (neither 0 nor kMapSetEnde) failed: GetReadError, or an error of
    // that code when the set noted none, so that a caller never holds a failure as ok.
    benvar::Status ReadErrorFor(int rc) const;
    // `st`, a failed read of the element `oid`, with the element named by its noun as well.
    benvar::Status Benannt(const benvar::Status& st, PtOid oid) const;
    int baseUnget(MapBase* map);
    // baseGet for a caller that only reads; `opened` says whether this fetch made the set open
    // the element's map (it was not open in the set before).
    int baseGetToRead(MapBase*& out, int index, bool& opened);
    // baseUnget after baseGetToRead: a map the fetch opened is let go again when no fetch holds
    // it, no other set shares it and it matches its object.
    int baseUngetRead(MapBase* map, bool opened);
    // For a walk that reads a stored value or two of thousands of elements and fetches only the
    // few it picks: the element at `index` without a map made for it. `map` is its open map
    // (here or in another set; it may hold what is not stored yet), else `object` its object,
    // read when not in memory; neither for a marked element. 0, kMapSetEnde past the last
    // element, or kMapSetLesefehler (GetReadError says why). Changes nothing but what a fetch
    // changes for an element that is gone (then the answer is the fetch's).
    int PeekElement(int index, MapBase*& map, const StFormularDimension*& object);
    // Reads the objects of the elements of `sets` that are not in memory, in one pass and one
    // read transaction, without making maps: ahead of peeking at them all (PeekElement).
    static void ReadElementObjects(const std::vector<MapSetCore*>& sets);
    // Lets go of the open element maps that a read walk would have let go: held by no fetch,
    // shared with no other set and matching their objects. For a caller that walked the set with
    // ForEach and is done with its elements (a computation, acquirer by acquirer): the maps of
    // thousands of elements need not stay until the set goes. Edited maps stay open and are
    // stored with the set. Returns how many went.
    size_t LetGoUnchanged();
    // The same for maps stored into their objects since the last save: an object listed for the
    // next save keeps what was stored into it when its map goes. For a pass that divides item
    // after item: the maps of the items it is done with need not stay until the save.
    size_t LetGoStored();
    // No element map is open and no change of the element list waits to be stored.
    bool HoldsNothing() const { return m_Open.Empty() && !(m_pEintrag && m_pEintrag->IsChanged()); }
    // No change of the element list waits, and every open element map is held by another set as
    // well, or is given back and matches its object: letting go of them all loses nothing.
    bool HoldsNothingAlone() const;
    int GetNum() const { return m_pEintrag ? m_pEintrag->Elements().GetNum() : 0; }
    bool IsBound() const { return m_pEintrag != nullptr; }
    StSubObjectMengeEintrag* GetEintrag() const { return m_pEintrag; }
    StFormularDimension* GetOwnerObject() const { return m_pEintrag ? m_pEintrag->GetOwner() : nullptr; }
    int GetCurrentIndex() const { return m_nCurrent; }

    // A back reference (child to parent) does not keep the parent's map alive: it uses the map
    // that a set already holds and keeps only maps it had to make itself. Without this, a share
    // naming its heir and the heir owning the share would keep each other alive for ever.
    void SetWeak(bool on) { m_bWeak = on ? 1 : 0; }

    // Lets go of the open element map `map` where that loses nothing: another set holds it as
    // well (and keeps it), or no fetch holds it and it matches its object. For a link that closes
    // a ring of records holding each other: kept open, the maps on the ring would keep each other
    // alive for ever.
    void LetGoOf(MapBase* map) {
        if (map) LetGoBackReference(map);
    }

    // The owner's object goes (its file closes, or it was removed and is freed): the set lets go
    // of its entry, which lives in that object. Its open maps stay until the set goes or is
    // bound anew; every fetch until then fails with a read error (GetReadError says why).
    void LoseEintrag();
    bool OwnerGone() const { return m_bOwnerGone; }

    void RefreshOpenObjects();
    // Stores the open elements within the store `within` (none: each a store of its own).
    void StoreOpenObjects(const StDataExchange* within = nullptr);
    void StoreSet();
    // Lists every element with its members. 0, or kMapSetLesefehler when an element could not be
    // read: the list then carries the error (SteuernDatenListe::GetLesefehler) and is incomplete.
    int GetDatenListe(SteuernDatenListe* list, bool namesOnly);

protected:
    void Bind(StSubObjectMengeEintrag* entry);
    // The element's map; `object`, when given, is the element's object (saves the lookup).
    MapBase* OpenMap(PtOid oid, StFormularDimension* object = nullptr);
    // The same for an element that has no open map in this set (the caller looked).
    MapBase* OpenNewMap(StFormularDimension* object);
    void Adopt(MapBase* map);
    void Drop(PtOid oid);
    // A walk in element order over maps that are all open asks ahead for what the next fetches
    // read (see baseGet).
    void AskAheadOpen(size_t at) const;
    // Reads the elements from `from` on (up to 1,024) that are not in memory, then their first
    // sub-objects, in one read transaction; marks them read ahead.
    void ReadAhead(PtBase& db, size_t from);
    void DropAll();
    // Lets go of the open maps held by no fetch and no other set for which `lose` says nothing
    // is lost; how many went.
    size_t LetGoWhere(bool (*lose)(MapBase*));
    // After a fetch through a back reference (SetWeak) is given back: lets go of the map unless
    // the reference is all that keeps an edit of it.
    void LetGoBackReference(MapBase* map);
    void EnlistOwner();
    void NoteReadError(const benvar::Status& error);
    // An element whose record lacks a part it could not read: noted as the set's read error;
    // with `letGo`, the set lets go of the map the fetch made. kMapSetLesefehler.
    int Incomplete(MapBase* map, PtBase* db, bool letGo);

    StSubObjectMengeEintrag* m_pEintrag = nullptr;
    OidMap<MapBase, true> m_Open;  // by id; in element order while maps open in it
    int m_nCurrent = -1;
    // Every record holds sets (a share's extension two references): the read-ahead mark and
    // the flags share one word, and a read error, which few sets ever meet, is kept beside the
    // sets rather than in each of them.
    static constexpr uint32_t kMaxPrefetchMark = (1u << 29) - 1;
    uint32_t m_nPrefetchedUpTo : 29 = 0;
    uint32_t m_bWeak : 1 = 0;
    uint32_t m_bReadError : 1 = 0;  // a read error of this set is kept beside the sets
    uint32_t m_bOwnerGone : 1 = 0;  // the owner's object went (LoseEintrag)
};

class MapSet : public MapSetCore {
public:
    MapSet() = default;
    explicit MapSet(StSubObjectMengeEintrag* entry) : MapSetCore(entry) {}

    // A new record of the element class with a new object in `db` (its database constructor).
    virtual MapBase* NewRecord(PtBase* db) = 0;
    // Whether the element class's maps are made only when an element is fetched: a load of
    // everything then reads the elements' objects but makes no maps for them (a heir's
    // thousands of shares cost their objects alone until someone walks them).
    virtual bool OpensElementsOnDemand() const { return false; }
    virtual MapBase* AddNewElement();
    virtual int CreateNewMap(MapBase*& out, bool append, bool store);
    virtual int GetByKey(MapBase*& out, MapObjectKey key, bool create, bool store);
    virtual int CreateDummyObjectsAllKeys(MapBase*& out, bool store);

    void ChangeSetEintrag(StSubObjectMengeEintrag* entry) { Bind(entry); }
    // Takes the map into the set; the set owns it from then on.
    int Append(MapBase* map);
    // Deletes the current element (the one last fetched): its object and what it owns. 0, or
    // kMapSetLesefehler when a part could not be read (GetReadError says why): then nothing is
    // deleted and the element stays.
    int Delete();
    // 0, or kMapSetLesefehler when an element could not be read (the walk stops there).
    // Within the load `within` (none: each element's load is an outermost one).
    int LoadAllObjects(const StDataExchange* within = nullptr);
    void RemoveFlags(unsigned int flags);
    int Query(MapQuery* query, DependMapSet* result);

    bool m_bKeyed = false;
    bool m_bReadOnly = false;
    std::vector<PtString> m_Keys;  // keys of a keyed set: one element each
};

class DependMapSet : public NamedMap {
public:
    int baseGet(MapBase*& out, int index, int = 0);
    int baseUnget(MapBase*) { return 0; }
    int Append(MapBase* map) {
        if (!map) return -1;
        m_Items.push_back(map);
        return 0;
    }
    int Delete(int index);
    void Clear() { m_Items.clear(); }
    int GetNum() const { return static_cast<int>(m_Items.size()); }

private:
    std::vector<MapBase*> m_Items;
};

class QRefMapSet : public MapSetCore {
public:
    QRefMapSet() = default;
    explicit QRefMapSet(StSubObjectMengeEintrag* entry) : MapSetCore(entry) {}

    void ChangeSetEintrag(StSubObjectMengeEintrag* entry) { Bind(entry); }
    // Refers to the map's object; the map stays its owner's.
    int Append(MapBase* map);
    // Removes the current reference; the referred object stays.
    int Delete();
    virtual int GetDatenListe(SteuernDatenListe* list, bool namesOnly) { return MapSetCore::GetDatenListe(list, namesOnly); }
};

class QRefMapOnDemand : public QRefMapSet {
public:
    QRefMapOnDemand() = default;
    explicit QRefMapOnDemand(StSubObjectMengeEintrag* entry) : QRefMapSet(entry) {}

    void ChangeOnDemandEintrag(StSubObjectMengeEintrag* entry) { Bind(entry); }
    // Points the reference at the map's object (none clears it).
    int SetReference(MapBase* map);
    void RefreshObject() { RefreshOpenObjects(); }
    void StoreObject(int withChildren, int, const StDataExchange* within = nullptr);
    int GetDatenListe(SteuernDatenListe* list, bool namesOnly) override { return QRefMapSet::GetDatenListe(list, namesOnly); }
};
