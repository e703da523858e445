// The database: object cache, loading, deletion and the transactional commit.
// Over 800 lines: the members of one class, whose cache, loading and commit share its private state.
#include "odb/PtBase.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>

#include "odb/LeereDatensaetze.h"
#include "odb/PtSet.h"

using benvar::Status;

namespace {
std::string RootKey(const std::string& name) { return "root:" + name; }

// This process as a lock owner; made anew in a forked child, which is a process of its own.
const std::string& Owner() {
    static pid_t pid = 0;
    static std::string owner;
    if (pid != getpid()) {
        pid = getpid();
        owner = OdbLockOwner(pid);
    }
    return owner;
}
}  // namespace

namespace {
std::vector<PtBase*>& OpenList() {
    static std::vector<PtBase*> open;
    return open;
}
}  // namespace

PtBase::PtBase() = default;

PtBase::~PtBase() { Close(); }

Status PtBase::Open(const std::string& path, OpenMode mode, bool readOnly, const std::string& kind) {
    Close();
    auto storage = OdbMakeStorage();
    Status st = storage->Open(path, mode == kOpenOrCreate, readOnly, kind);
    if (!st.ok()) return st;
    m_NextOid = m_BlockEnd = 1;
    m_UnreservedFrom = 0;
    m_LostIds.clear();
    m_nBlockSize = 4096;
    m_pStorage = std::move(storage);
    st = ReadSeq(m_nSeenSeq, true);
    if (!st.ok()) {
        m_pStorage->Close();
        m_pStorage.reset();
        return st;
    }
    m_Path = path;
    m_bReadOnly = readOnly;
    m_ReadOnlyReason = Status::Ok();
    m_LastError = Status::Ok();
    OpenList().push_back(this);
    return Status::Ok();
}

Status PtBase::OpenWritableOrReadOnly(const std::string& path, OpenMode mode, const std::string& kind) {
    Status st = Open(path, mode, false, kind);
    if (st.code != kOdbReadOnly) return st;
    // A file that is not there cannot be read either: the reason it could not be made stands.
    if (!Open(path, kOpenExisting, true, kind).ok()) return st;
    m_ReadOnlyReason = st;
    return Status::Ok();
}

Status PtBase::GetReadOnlyReason() const {
    if (!m_bReadOnly) return Status::Ok();
    if (!m_ReadOnlyReason.ok()) return m_ReadOnlyReason;
    return Status::Error(kOdbReadOnly, "Die Datenbank ist nur zum Lesen geöffnet.");
}

namespace {
std::vector<PtBase::CloseListener>& Listeners() {
    static std::vector<PtBase::CloseListener> l;
    return l;
}
std::vector<PtBase::RefreshListener>& RefreshListeners() {
    static std::vector<PtBase::RefreshListener> l;
    return l;
}
}  // namespace

void PtBase::AddRefreshListener(RefreshListener listener) { RefreshListeners().push_back(listener); }

void PtBase::AddCloseListener(CloseListener listener) { Listeners().push_back(listener); }

const std::vector<PtBase*>& PtBase::OpenBases() { return OpenList(); }

namespace {
odb::NichtsHaltend g_NichtsHaltend = nullptr;

// The records of tree loads that hold nothing (odb/LeereDatensaetze.h), as the file held them
// then: their objects are made from these bytes when first asked for, never from a later read.
// Dropped when the file closes or another process's save is seen.
struct Aufgeschobene : PtBase::WorkState {
    struct Zeile {
        PtOid oid;
        uint16_t cls;
        bool gemacht;  // its object was made: the bytes are no longer its
        uint32_t size;
        const char* data;
    };
    std::vector<Zeile> zeilen;
    // The bytes, in blocks that never move: a row is copied once.
    static constexpr size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> bloecke;
    char* aktuell = nullptr;  // where the next row is copied to
    size_t frei = 0;          // bytes left behind it in its block
    bool sortiert = true;

    void Behalte(PtOid oid, uint16_t cls, const char* data, size_t size) {
        if (!zeilen.empty() && zeilen.back().oid >= oid) sortiert = false;
        if (frei < size) {
            const size_t n = std::max(kBlock, size);
            bloecke.push_back(std::make_unique<char[]>(n));
            aktuell = bloecke.back().get();
            frei = n;
        }
        char* at = aktuell;
        aktuell += size;
        frei -= size;
        std::memcpy(at, data, size);
        zeilen.push_back({oid, cls, false, static_cast<uint32_t>(size), at});
    }
    // The row kept for `oid` whose object is not made yet; none.
    Zeile* Finde(PtOid oid) {
        if (!sortiert) {
            std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.oid < b.oid; });
            sortiert = true;
        }
        auto it = std::lower_bound(zeilen.begin(), zeilen.end(), oid, [](const Zeile& z, PtOid o) { return z.oid < o; });
        return it != zeilen.end() && it->oid == oid && !it->gemacht ? &*it : nullptr;
    }
};
const char kAufgeschobene = 0;

// The kept bytes of `oid` whose object is not made yet, marked as made now (the caller makes it);
// none.
template <class States>
Aufgeschobene::Zeile* NimmBehaltenes(States& states, PtOid oid, const char*& data) {
    const auto it = states.find(&kAufgeschobene);
    if (it == states.end()) return nullptr;
    auto& behalten = static_cast<Aufgeschobene&>(*it->second);
    Aufgeschobene::Zeile* z = behalten.Finde(oid);
    if (!z) return nullptr;
    z->gemacht = true;
    data = z->data;
    return z;
}
}  // namespace

void odb::SetzeNichtsHaltend(NichtsHaltend pruefung) { g_NichtsHaltend = pruefung; }

void PtBase::FreeObjects() {
    OidMap<PtObject> cache = std::move(m_Cache);
    // Freed in address order: the allocator merges neighbours instead of hopping over the heap.
    std::vector<PtObject*> objects;
    objects.reserve(cache.Size());
    cache.ForEach([&](PtOid, PtObject* o) { objects.push_back(o); });
    std::sort(objects.begin(), objects.end(), std::less<PtObject*>());
    for (PtObject* o : objects) delete o;
}

void PtBase::Close() {
    if (!m_Cache.Empty())
        for (CloseListener l : Listeners()) l(this);
    m_New.clear();
    m_bClosing = true;
    FreeObjects();
    m_bClosing = false;
    m_Arena.Release();
    OpenList().erase(std::remove(OpenList().begin(), OpenList().end(), this), OpenList().end());
    m_PendingDeletes.clear();
    m_Deleted.clear();
    m_PendingRoots.clear();
    m_NewRoots.clear();
    m_Damaged.clear();
    m_nLastFailedOid = 0;
    m_WorkStates.erase(&kAufgeschobene);
    FlushLockRound();
    m_Locks.clear();
    if (m_pStorage) m_pStorage->Close();
    m_pStorage.reset();
    m_Path.clear();
}

PtObject* PtBase::Get(PtOid oid) {
    PtObject* out = nullptr;
    FetchNoting(oid, out);
    return out;
}

Status PtBase::Fetch(PtOid oid, PtObject*& out) {
    out = nullptr;
    if (oid <= 0) return Status::Ok();
    if (PtObject* cached = m_Cache.Find(oid)) {
        if (!cached->IsDeleted()) out = cached;
        return Status::Ok();
    }
    if (!m_pStorage) return OdbStatus(kOdbNotOpen);
    if (const char* bytes = nullptr; Aufgeschobene::Zeile* z = NimmBehaltenes(m_WorkStates, oid, bytes)) {
        // Bytes that hold nothing decode (in the arena of the load that kept them); a failure is
        // noted as any damaged record's.
        const Status before = m_LastError;
        m_LastError = Status::Ok();
        out = Materialize(oid, z->cls, bytes, z->size, &m_Arena);
        const Status st = m_LastError;
        m_LastError = out ? before : st;
        return st;
    }
    uint16_t cls = 0;
    std::string data;
    bool found = false;
    Status st = m_pStorage->ReadObject(oid, cls, data, found);
    if (st.code == kOdbDamaged) NoteDamaged(oid, cls, st);
    if (!st.ok()) m_nLastFailedOid = oid;
    if (!st.ok() || !found) return st;
    const Status before = m_LastError;
    m_LastError = Status::Ok();
    out = Materialize(oid, cls, data.data(), data.size());
    st = m_LastError;
    m_LastError = out ? before : st;
    return st;
}

void PtBase::NoteDamaged(PtOid oid, uint16_t cls, const Status& st) {
    for (const Damaged& d : m_Damaged)
        if (d.oid == oid) return;
    m_Damaged.push_back(Damaged{oid, cls, st.message});
}

PtObject* PtBase::Materialize(PtOid oid, uint16_t cls, const char* data, size_t size, OdbLoadArena* arena) {
    const PtMetaClass* meta = PtMetaClass::ById(cls);
    if (!meta) {
        m_LastError =
            Status::Error(kOdbDamaged, "Datensatz " + std::to_string(oid) +
                                           " ist von einer Art, die dieses Programm nicht kennt (Kennung " + std::to_string(cls) + ").");
        NoteDamaged(oid, 0, m_LastError);
        return nullptr;
    }
    m_Cache.Prefetch(oid);  // its slot arrives while the object is decoded
    std::unique_ptr<PtObject> obj(meta->Create(arena));
    obj->m_Handle.m_pBase = this;
    obj->m_Handle.m_Oid = oid;
    OdbReader reader(data, size);
    if (!obj->Load(reader) || reader.Failed()) {
        m_LastError = Status::Error(kOdbDamaged, "Datensatz " + std::to_string(oid) + " ist beschädigt.");
        NoteDamaged(oid, cls, m_LastError);
        return nullptr;
    }
    obj->m_bWritten = true;
    if (!m_Cache.Insert(oid, obj.get())) return m_Cache.Find(oid);  // held already: that one stays
    return obj.release();
}

void PtBase::Prefetch(std::vector<PtOid> oids) {
    if (!m_pStorage) return;
    // Kept bytes are made into their objects here, without a read.
    oids.erase(std::remove_if(oids.begin(), oids.end(),
                              [this](PtOid o) {
                                  if (o <= 0 || m_Cache.Contains(o)) return true;
                                  const char* bytes = nullptr;
                                  Aufgeschobene::Zeile* z = NimmBehaltenes(m_WorkStates, o, bytes);
                                  if (z) Materialize(o, z->cls, bytes, z->size, &m_Arena);
                                  return z != nullptr;
                              }),
               oids.end());
    if (oids.size() < 2) return;
    // The ids of a set's elements mostly come in the order they were made: sorted already, and
    // a check is cheaper than sorting half a million ids again.
    if (!std::is_sorted(oids.begin(), oids.end())) std::sort(oids.begin(), oids.end());
    oids.erase(std::unique(oids.begin(), oids.end()), oids.end());
    Status st = m_pStorage->ReadObjects(oids, [this](PtOid oid, uint16_t cls, const char* data, size_t size) {
        if (!m_Cache.Contains(oid)) Materialize(oid, cls, data, size);
    });
    if (!st.ok()) m_LastError = st;
}

namespace {
// A set of object ids as bits over the stretch of ids it has seen: ids lie close together in a
// file, so a declaration's million ids cost a few hundred kilobytes and each test one load.
class IdBits {
public:
    // False for an id too far from the others to be kept (it is then read on first use).
    bool Set(PtOid id) {
        if (id <= 0) return false;
        if (m_Words.empty()) {
            m_Lo = id & ~PtOid{63};
        } else if (id < m_Lo) {
            const PtOid lo = id & ~PtOid{63};
            const size_t add = static_cast<size_t>((m_Lo - lo) / 64);
            if (add + m_Words.size() > kMaxWords) return false;
            m_Words.insert(m_Words.begin(), add, 0);
            m_Lo = lo;
        }
        const size_t w = static_cast<size_t>((id - m_Lo) / 64);
        if (w >= m_Words.size()) {
            if (w >= kMaxWords) return false;
            m_Words.resize(std::max(w + 1, std::min(kMaxWords, 2 * m_Words.size())), 0);
        }
        m_Words[w] |= uint64_t{1} << ((id - m_Lo) & 63);
        return true;
    }
    // Sets the id; true only when it was not set before (false also where Set refuses it).
    // The usual id lies within the stretch already seen: one word read and written.
    bool Insert(PtOid id) {
        if (id >= m_Lo && id > 0) {
            const size_t w = static_cast<size_t>((id - m_Lo) / 64);
            if (w < m_Words.size()) {
                const uint64_t bit = uint64_t{1} << ((id - m_Lo) & 63);
                if (m_Words[w] & bit) return false;
                m_Words[w] |= bit;
                return true;
            }
        }
        return !Test(id) && Set(id);
    }
    bool Test(PtOid id) const {
        if (id < m_Lo) return false;
        const size_t w = static_cast<size_t>((id - m_Lo) / 64);
        return w < m_Words.size() && (m_Words[w] >> ((id - m_Lo) & 63) & 1);
    }
    void Clear(PtOid id) {
        if (id < m_Lo) return;
        const size_t w = static_cast<size_t>((id - m_Lo) / 64);
        if (w < m_Words.size()) m_Words[w] &= ~(uint64_t{1} << ((id - m_Lo) & 63));
    }
    // Clears every id in [from, to).
    void ClearRange(PtOid from, PtOid to) {
        from = std::max(from, m_Lo);
        to = std::min(to, End());
        for (PtOid id = from; id < to;) {
            const size_t w = static_cast<size_t>((id - m_Lo) / 64);
            const int bit = static_cast<int>((id - m_Lo) & 63);
            const PtOid wordEnd = m_Lo + static_cast<PtOid>(w + 1) * 64;
            const int n = static_cast<int>(std::min(to, wordEnd) - id);
            const uint64_t mask = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1) << bit;
            m_Words[w] &= ~mask;
            id += n;
        }
    }
    // The smallest id at or after `from`, or kNone.
    PtOid Next(PtOid from) const {
        if (from < m_Lo) from = m_Lo;
        size_t w = static_cast<size_t>((from - m_Lo) / 64);
        if (w >= m_Words.size()) return kNone;
        uint64_t bits = m_Words[w] & (~uint64_t{0} << ((from - m_Lo) & 63));
        while (!bits) {
            if (++w >= m_Words.size()) return kNone;
            bits = m_Words[w];
        }
        return m_Lo + static_cast<PtOid>(w) * 64 + std::countr_zero(bits);
    }

    static constexpr PtOid kNone = std::numeric_limits<PtOid>::max();

private:
    PtOid End() const { return m_Lo + static_cast<PtOid>(m_Words.size()) * 64; }
    static constexpr size_t kMaxWords = size_t{1} << 21;  // 134 million ids, 16 MiB
    PtOid m_Lo = 0;
    std::vector<uint64_t> m_Words;
};
}  // namespace

namespace {
std::atomic<long long> g_OwnedTreeLoads{0};

// The last object waiting in `walk`, taken off; null when none waits.
PtObject* Next(std::vector<PtObject*>& walk) {
    if (walk.empty()) return nullptr;
    PtObject* o = walk.back();
    walk.pop_back();
    return o;
}
}  // namespace

long long PtBase::OwnedTreeLoads() { return g_OwnedTreeLoads.load(std::memory_order_relaxed); }

void PtBase::LoadOwnedTree(PtObject* root) {
    if (!root || !m_pStorage) return;
    g_OwnedTreeLoads.fetch_add(1, std::memory_order_relaxed);
    ReadScope read(this);
    // `queued`: every id met in this load, so that each is walked once (also where ownership is
    // damaged into a cycle); `pending`: those still to be read from the file.
    IdBits queued, pending;
    queued.Set(root->GetOid());
    // Whether an id was in memory before this load: the objects this load reads are all queued
    // and never asked about. With few objects in memory (the usual first load) a sorted list
    // answers without touching the large object table.
    std::vector<PtOid> heldBefore;
    const bool fewHeld = m_Cache.Size() <= 4096;
    if (fewHeld) {
        heldBefore.reserve(m_Cache.Size());
        m_Cache.ForEach([&](PtOid oid, PtObject*) { heldBefore.push_back(oid); });
        std::sort(heldBefore.begin(), heldBefore.end());
    }
    auto held = [&](PtOid id) -> PtObject* {
        if (fewHeld && !std::binary_search(heldBefore.begin(), heldBefore.end(), id)) return nullptr;
        return m_Cache.Find(id);
    };
    // Records that hold nothing are kept as their bytes (see odb/LeereDatensaetze.h); those an
    // earlier load kept are not read again.
    Aufgeschobene* behaltenVorher = nullptr;
    if (auto it = m_WorkStates.find(&kAufgeschobene); it != m_WorkStates.end())
        behaltenVorher = static_cast<Aufgeschobene*>(it->second.get());
    Aufgeschobene* behalten = behaltenVorher;
    PtOid next = IdBits::kNone;  // the smallest pending id at or after the scan position
    PtOid position = 0;          // the id of the row the scan is at (0: no scan runs)
    size_t outstanding = 0;      // pending ids, for sizing the object table ahead
    std::vector<PtOid> owned;
    std::vector<PtObject*> walk;
    auto expand = [&](PtObject* o) {
        // The object read is walked at once; only those found in memory wait in `walk`.
        for (PtObject* w = o; w; w = Next(walk)) {
            owned.clear();
            w->CollectOwned(owned);
            for (PtOid id : owned) {
                // Already met, or far outside (read on first use).
                if (!queued.Insert(id)) continue;
                if (PtObject* inMemory = held(id)) {
                    if (!inMemory->IsDeleted()) walk.push_back(inMemory);
                } else if (behaltenVorher && behaltenVorher->Finde(id)) {
                    continue;  // kept by an earlier load: it owns nothing
                } else {
                    pending.Set(id);
                    ++outstanding;
                    if (id > position && id < next) next = id;
                }
            }
        }
    };
    expand(root);
    // A stretch of more than this many ids without a wanted one is skipped by seeking.
    constexpr PtOid kGap = 64;
    size_t reservedFor = 0;
    // Past the first few thousand objects, those read here are made with their blocks in this
    // database's arena; a small load stays on the heap, whose freed memory it can use again.
    constexpr size_t kArenaFrom = 2048;
    size_t materialized = 0;
    OdbLoadArena* arena = nullptr;
    for (PtOid from = pending.Next(0); from != IdBits::kNone; from = pending.Next(0)) {
        bool stoppedEarly = false;
        bool supported = true;
        position = from;
        next = from;
        PtOid last = from - 1;  // the last row read in this round
        auto row = [&](PtOid oid, uint16_t cls, const char* data, size_t size) {
            position = oid;
            if (oid > next) {
                // Ids the scan passed without a row are absent or damaged: read on first use.
                pending.ClearRange(next, oid);
                next = pending.Next(oid);
            }
            if (next == IdBits::kNone) return false;  // nothing more ahead
            if (next - oid > kGap) {
                stoppedEarly = true;  // far ahead: seek there
                return false;
            }
            last = oid;
            if (oid < next) return true;
            pending.Clear(oid);
            --outstanding;
            if (m_Cache.Size() + outstanding > reservedFor + reservedFor / 2) {
                reservedFor = m_Cache.Size() + outstanding;
                m_Cache.Reserve(reservedFor);
            }
            if (g_NichtsHaltend && g_NichtsHaltend(cls, data, size)) {
                if (!behalten) behalten = &WorkStateOf<Aufgeschobene>(&kAufgeschobene);
                behalten->Behalte(oid, cls, data, size);
                next = pending.Next(oid + 1);
                return true;
            }
            if (!arena && ++materialized > kArenaFrom) arena = &m_Arena;
            if (PtObject* o = Materialize(oid, cls, data, size, arena)) expand(o);
            next = pending.Next(oid + 1);
            return true;
        };
        // Called for each record read: a plain function, into which the step above is compiled.
        Status st = m_pStorage->ScanObjects(
            from,
            [](void* c, PtOid oid, uint16_t cls, const char* data, size_t size) -> bool {
                return (*static_cast<decltype(row)*>(c))(oid, cls, data, size);
            },
            &row, supported);
        position = 0;
        if (!supported || !st.ok()) {
            if (!st.ok()) m_LastError = st;
            return;  // the rest is read on first use, where a failure is reported for its object
        }
        // The scan reached the end of the file (or of what is wanted ahead): what is still
        // pending behind the last row is not in the file.
        // Ids queued behind the scan meanwhile wait for the next round, which starts at the first.
        if (!stoppedEarly) pending.ClearRange(last + 1, IdBits::kNone);
    }
}

void PtBase::Adopt(PtObject* object) {
    if (!object || object->GetBase()) return;
    object->m_Handle.m_pBase = this;
    if (m_NextOid >= m_BlockEnd) ReserveBlock();
    object->m_Handle.m_Oid = m_NextOid++;
    object->m_bDirty = true;
    m_Cache.Insert(object->GetOid(), object);
    m_New.push_back(object);
}

// Ids come in blocks reserved in the file, growing fourfold while a session creates many
// objects: each reservation is a synced transaction of its own, so a declaration of a million
// objects takes five instead of twenty. Ids are 64 bits wide; what a session leaves unused of
// its last block is only a gap in the numbering.
void PtBase::ReserveBlock() {
    const bool writable = m_pStorage && !m_bReadOnly && m_Damaged.empty();
    Status st = Status::Ok();
    // A reservation is a transaction of its own: the locks taken before it are written first
    // (a failure stays with their round).
    if (writable) FlushLockRound();
    if (writable) {
        // Ids handed out before without a reservation are reserved first: a block reserved
        // above them would leave them to other sessions for good.
        if (m_UnreservedFrom != 0) {
            OdbTransaction txn(*m_pStorage);
            bool taken = false;
            st = txn.Begin();
            if (st.ok()) st = ReserveHandedOut(taken);
            if (st.ok()) st = txn.Commit();
            if (st.ok()) {
                m_UnreservedFrom = 0;
            } else if (taken) {
                LoseHandedOut();  // the objects that carry them are never saved; new ones get new ids
                st = Status::Ok();
            }
        }
        PtOid first = 0;
        if (st.ok()) st = m_pStorage->ReserveIds(m_nBlockSize, first);
        if (st.ok()) {
            m_NextOid = first;
            m_BlockEnd = first + m_nBlockSize;
            m_nBlockSize = std::min<int64_t>(m_nBlockSize * 4, int64_t{1} << 20);
            return;
        }
        m_LastError = st;
    }
    // No reservation (read-only, damaged, busy, a read error): the ids are handed out without
    // one, clear of every stored and loaded id known now. Read-only and damaged databases never
    // save; elsewhere the save of an object with such an id reserves the ids first and fails
    // when another session took them meanwhile (see ReserveHandedOut).
    PtOid high = 0;
    if (m_pStorage) {
        if (Status hs = m_pStorage->HighestId(high); !hs.ok()) {
            high = 0;
            if (writable) m_LastError = hs;
        }
    }
    m_Cache.ForEach([&](PtOid oid, PtObject*) { high = std::max(high, oid); });
    m_NextOid = std::max(m_NextOid, high + 1);
    if (m_UnreservedFrom == 0) m_UnreservedFrom = m_NextOid;
    m_BlockEnd = m_NextOid + m_nBlockSize;
}

namespace {
Status IdsTaken() {
    return Status::Error(kOdbIoError,
                         "Die Nummern für neue Datensätze konnten nicht reserviert werden und sind inzwischen anderweitig "
                         "vergeben; die neuen Daten wurden nicht gespeichert.");
}
}  // namespace

// Inside the caller's write transaction: the ids from m_UnreservedFrom to the block's end are
// reserved, provided that nobody stored or reserved any of them meanwhile (else `taken`).
Status PtBase::ReserveHandedOut(bool& taken) {
    taken = false;
    PtOid high = 0;
    Status st = m_pStorage->HighestId(high);
    if (!st.ok()) return st;
    PtOid first = 0;
    if (high < m_UnreservedFrom) st = m_pStorage->ReserveIds(m_BlockEnd - (high + 1), first);
    if (!st.ok()) return st;
    taken = high >= m_UnreservedFrom || first != high + 1;
    return taken ? IdsTaken() : Status::Ok();
}

void PtBase::LoseHandedOut() {
    m_LostIds.emplace_back(m_UnreservedFrom, m_BlockEnd);
    m_UnreservedFrom = 0;
    m_NextOid = m_BlockEnd;
}

Status PtBase::ReadOwned(PtObject* object, std::vector<PtObject*>* all) {
    std::vector<PtObject*> local;
    std::vector<PtObject*>& doomed = all ? *all : local;
    doomed.clear();
    if (!object || object->IsDeleted()) return Status::Ok();
    if (object->GetBase() != this) return Status::Error(kOdbNotOpen, "Das Objekt gehört nicht zu dieser Datenbank.");
    doomed.push_back(object);
    std::unordered_set<PtObject*> seen{object};
    for (size_t i = 0; i < doomed.size(); ++i) {
        std::vector<PtOid> owned;
        doomed[i]->CollectOwned(owned);
        for (PtOid oid : owned) {
            PtObject* child = nullptr;
            Status st = Fetch(oid, child);
            if (!st.ok()) return st;
            if (child && seen.insert(child).second) doomed.push_back(child);
        }
    }
    return Status::Ok();
}

Status PtBase::Delete(PtObject* object) {
    if (!object || object->IsDeleted()) return Status::Ok();
    // Everything the object owns is read first; only then is anything marked.
    std::vector<PtObject*> doomed;
    if (Status st = ReadOwned(object, &doomed); !st.ok()) return st;
    for (PtObject* o : doomed) {
        o->m_bDeleted = true;
        if (o->IsWritten()) m_PendingDeletes.push_back(o->GetOid());
        m_Deleted.push_back(o);
    }
    return Status::Ok();
}

size_t PtBase::FreeDeleted() {
    if (m_Deleted.empty()) return 0;
    // No list of new objects may keep one that goes.
    size_t kept = 0;
    for (size_t i = 0; i < m_New.size(); ++i)
        if (!m_New[i]->IsDeleted()) m_New[kept++] = m_New[i];
    m_New.resize(kept);
    // An object deleted, taken back and deleted again is listed twice.
    std::sort(m_Deleted.begin(), m_Deleted.end());
    m_Deleted.erase(std::unique(m_Deleted.begin(), m_Deleted.end()), m_Deleted.end());
    size_t freed = 0;
    kept = 0;
    for (PtObject* o : m_Deleted) {
        if (!o->IsDeleted()) continue;  // taken back (Undelete)
        // Still to be removed from the file (Undelete may want it), or queued for a save. Holds
        // do not keep it: a deleted object is never handed out again, and the maps that held it
        // lose it as it goes.
        if (o->IsWritten() || o->IsQueued()) {
            m_Deleted[kept++] = o;
            continue;
        }
        m_Cache.Erase(o->GetOid());
        delete o;
        ++freed;
    }
    m_Deleted.resize(kept);
    return freed;
}

void PtBase::Undelete(const std::vector<PtObject*>& objects) {
    for (PtObject* o : objects) {
        if (!o || o->GetBase() != this || !o->IsDeleted() || !o->IsWritten()) continue;
        auto pending = std::find(m_PendingDeletes.begin(), m_PendingDeletes.end(), o->GetOid());
        if (pending == m_PendingDeletes.end()) continue;
        m_PendingDeletes.erase(pending);
        o->m_bDeleted = false;
    }
}

template <class List>
void PtBase::Collect(const List& objects, std::vector<PtObject*>& out) {
    ++m_nCommitEpoch;
    // Objects in the file already are listed here as they come; new ones are only counted: every
    // object made here and not yet written is in m_New, in the order of its ids, and the batch
    // takes them from there. So a save of a large new declaration sorts nothing.
    std::vector<std::pair<PtOid, PtObject*>> written;
    size_t newTaken = 0;
    auto take = [&](PtObject* o) {
        if (!o || o->GetBase() != this || o->IsDeleted() || o->m_nCommitMark == m_nCommitEpoch) return false;
        o->m_nCommitMark = m_nCommitEpoch;
        if (o->IsWritten())
            written.emplace_back(o->GetOid(), o);
        else
            ++newTaken;
        return true;
    };
    // The objects lie all over the heap: each loop asks for those a little ahead.
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i + kAhead < objects.size()) __builtin_prefetch(objects[i + kAhead], 1);
        take(objects[i]);
    }
    for (auto& [name, oid] : m_PendingRoots) {
        PtObject* root = m_Cache.Find(oid);
        if (root && !root->IsWritten()) take(root);
    }
    // The batch in id order: the new objects as m_New holds them, the others sorted in between.
    OidSortPairs(written);
    out.reserve(written.size() + newTaken);
    size_t w = 0;    // the next of the others
    PtOid last = 0;  // the id of the last new one
    bool ordered = true;
    auto merge = [&](PtObject* o) {
        const PtOid oid = o->GetOid();
        ordered &= oid > last;
        last = oid;
        while (w < written.size() && written[w].first < oid) out.push_back(written[w++].second);
        out.push_back(o);
    };
    // A new object goes into the file with the objects that refer to it. When every object made
    // since the last save is in the batch already (a save of everything, the common case), no
    // reference needs to be followed, and the walk that finds this out also makes the batch.
    bool missing = false;
    size_t kept = 0;
    for (size_t i = 0; i < m_New.size(); ++i) {
        if (i + kAhead < m_New.size()) __builtin_prefetch(m_New[i + kAhead]);
        PtObject* o = m_New[i];
        if (o->IsWritten() || o->IsDeleted()) continue;
        m_New[kept++] = o;
        if (o->m_nCommitMark != m_nCommitEpoch)
            missing = true;
        else if (!missing)
            merge(o);
    }
    m_New.resize(kept);
    if (missing) {
        // Only a new or changed object can refer to an object not in the file yet.
        std::vector<PtObject*> work;
        for (auto& [oid, o] : written)
            if (o->IsDirty()) work.push_back(o);
        for (size_t i = 0; i < m_New.size(); ++i)
            if (m_New[i]->m_nCommitMark == m_nCommitEpoch) work.push_back(m_New[i]);
        std::vector<PtOid>& refs = m_CollectScratch;
        for (size_t i = 0; i < work.size(); ++i) {
            refs.clear();
            work[i]->CollectReferenced(refs);
            for (PtOid r : refs) {
                PtObject* ref = m_Cache.Find(r);
                if (ref && !ref->IsWritten() && take(ref)) work.push_back(ref);
            }
        }
        // The batch once more, now that the new objects referred to are taken as well.
        out.clear();
        w = 0;
        last = 0;
        ordered = true;
        for (size_t i = 0; i < m_New.size(); ++i)
            if (m_New[i]->m_nCommitMark == m_nCommitEpoch) merge(m_New[i]);
    }
    for (; w < written.size(); ++w) out.push_back(written[w].second);  // those behind the last new one
    // Ids of new objects grow with each one made; should a block ever have come out lower, sort.
    if (!ordered) std::sort(out.begin(), out.end(), [](const PtObject* a, const PtObject* b) { return a->GetOid() < b->GetOid(); });
}

Status PtBase::Commit(const std::vector<PtObject*>& objects) { return CommitObjects(objects); }

Status PtBase::CommitList(const ChunkList<PtObject*>& objects) { return CommitObjects(objects); }

template <class List>
Status PtBase::CommitObjects(const List& objects) {
    if (!m_pStorage) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
    if (m_bReadOnly) return Status::Error(kOdbReadOnly, "Die Datenbank ist nur zum Lesen geöffnet.");
    // Nothing is written on the strength of a damaged record: what was built on it may be wrong.
    if (!m_Damaged.empty())
        return Status::Error(kOdbDamaged,
                             "Die Datenbank enthält beschädigte Datensätze und wird nur gelesen; es wurde nichts gespeichert.");
    std::vector<PtObject*> batch;
    Collect(objects, batch);
    // A new object whose id another session took meanwhile is never written.
    const auto lost = [this](const PtObject* o) {
        return !o->IsWritten() && std::any_of(m_LostIds.begin(), m_LostIds.end(), [o](const std::pair<PtOid, PtOid>& r) {
            return o->GetOid() >= r.first && o->GetOid() < r.second;
        });
    };
    if (!m_LostIds.empty() && std::any_of(batch.begin(), batch.end(), lost)) return IdsTaken();
    // The locks taken before the save are written before it, in their own transaction.
    if (Status round = FlushLockRound(); !round.ok()) return round;

    OdbTransaction txn(*m_pStorage);
    Status st = txn.Begin();
    if (!st.ok()) return st;
    // Entry points that must be new are checked under the write lock just taken.
    for (const std::string& name : m_NewRoots) {
        std::string value;
        bool found = false;
        st = m_pStorage->ReadMeta(RootKey(name), value, found);
        if (!st.ok()) return st;
        if (found) return OdbStatus(kOdbRootTaken);
    }
    // New objects whose ids were handed out without a reservation: reserved now, in the same
    // transaction, or nothing is written (another record may carry the id).
    const bool reserving = m_UnreservedFrom != 0 && std::any_of(batch.begin(), batch.end(), [this](const PtObject* o) {
                               return !o->IsWritten() && o->GetOid() >= m_UnreservedFrom;
                           });
    if (reserving) {
        bool taken = false;
        st = ReserveHandedOut(taken);
        if (taken) LoseHandedOut();
        if (!st.ok()) return st;
    }
    // Encoded a run at a time into one buffer and handed to the storage together.
    constexpr size_t kRun = 64;
    OdbWriter w;
    std::vector<size_t> ends;
    std::vector<OdbRecord> records;
    ends.reserve(kRun);
    records.reserve(kRun);
    for (size_t from = 0; from < batch.size(); from += kRun) {
        const size_t to = std::min(batch.size(), from + kRun);
        w.Clear();
        ends.clear();
        for (size_t i = from; i < to; ++i) {
            // The objects lie all over the heap: each is asked for ahead, and what it points to
            // a little later, once the object is there to say where that is.
            if (i + 16 < batch.size()) __builtin_prefetch(batch[i + 16]);
            if (i + 8 < batch.size()) batch[i + 8]->PrefetchParts();
            batch[i]->Save(w);
            ends.push_back(w.Size());
        }
        records.clear();
        size_t begin = 0;
        for (size_t i = from; i < to; ++i) {
            const size_t end = ends[i - from];
            records.push_back(OdbRecord{batch[i]->GetOid(), batch[i]->GetClassId(), w.Bytes() + begin, end - begin});
            begin = end;
        }
        st = m_pStorage->WriteObjects(records.data(), records.size());
        if (!st.ok()) return st;
    }
    for (PtOid oid : m_PendingDeletes) {
        st = m_pStorage->RemoveObject(oid);
        if (!st.ok()) return st;
    }
    for (auto& [name, oid] : m_PendingRoots) {
        st = m_pStorage->WriteMeta(RootKey(name), std::to_string(oid));
        if (!st.ok()) return st;
    }
    // The save counter tells other processes that their copies may be old.
    int64_t seq = 0;
    st = ReadSeq(seq);
    if (!st.ok()) return st;
    ++seq;
    st = m_pStorage->WriteMeta("commit_seq", std::to_string(seq));
    if (!st.ok()) return st;
    st = txn.Commit();
    if (!st.ok()) return st;
    if (reserving) m_UnreservedFrom = 0;

    // Saves of others in between were read by nobody here: only skip them when there were none.
    if (seq == m_nSeenSeq + 1) m_nSeenSeq = seq;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i + 16 < batch.size()) __builtin_prefetch(batch[i + 16], 1);
        PtObject* o = batch[i];
        o->m_bWritten = true;
        o->m_bDirty = false;
    }
    for (PtOid oid : m_PendingDeletes) {
        if (PtObject* gone = m_Cache.Find(oid)) gone->m_bWritten = false;
    }
    m_PendingDeletes.clear();
    m_PendingRoots.clear();
    m_NewRoots.clear();
    return Status::Ok();
}

PtObject* PtBase::GetRoot(const std::string& name) {
    auto p = m_PendingRoots.find(name);
    if (p != m_PendingRoots.end()) return Get(p->second);
    if (!m_pStorage) return nullptr;
    std::string value;
    bool found = false;
    Status st = m_pStorage->ReadMeta(RootKey(name), value, found);
    if (!st.ok()) {
        m_LastError = st;
        return nullptr;
    }
    if (!found) return nullptr;
    PtOid oid = 0;
    if (!ParseId(value, oid)) {
        m_LastError = Status::Error(kOdbDamaged, "Der Einstiegspunkt \"" + name + "\" der Datenbank ist beschädigt.");
        return nullptr;
    }
    const Status before = m_LastError;
    m_LastError = Status::Ok();
    PtObject* root = Get(oid);
    // A root that is named but missing is as damaged as an unreadable one.
    if (root)
        m_LastError = before;
    else if (m_LastError.ok())
        m_LastError = Status::Error(kOdbDamaged, "Der Einstiegspunkt \"" + name + "\" der Datenbank fehlt.");
    return root;
}

void PtBase::SetRoot(const std::string& name, PtObject* object) {
    if (object && object->GetBase() == this) m_PendingRoots[name] = object->GetOid();
}

void PtBase::SetNewRoot(const std::string& name, PtObject* object) {
    if (!object || object->GetBase() != this) return;
    m_PendingRoots[name] = object->GetOid();
    if (std::find(m_NewRoots.begin(), m_NewRoots.end(), name) == m_NewRoots.end()) m_NewRoots.push_back(name);
}

Status PtBase::HasRoot(const std::string& name, bool& found) {
    found = false;
    if (!m_pStorage) return OdbStatus(kOdbNotOpen);
    std::string value;
    return m_pStorage->ReadMeta(RootKey(name), value, found);
}

Status PtBase::GetKind(std::string& kind) {
    kind.clear();
    if (!m_pStorage) return OdbStatus(kOdbNotOpen);
    bool found = false;
    return m_pStorage->ReadMeta("kind", kind, found);
}

Status PtBase::ListObjects(uint16_t classId, std::vector<PtOid>& out) {
    out.clear();
    if (m_pStorage) {
        Status st = m_pStorage->ListObjects(classId, out);
        if (!st.ok()) {
            out.clear();
            return st;
        }
    }
    // Objects made in this session and not yet written count as well.
    m_Cache.ForEach([&](PtOid oid, PtObject* obj) {
        if (!obj->IsWritten() && !obj->IsDeleted() && obj->GetClassId() == classId) out.push_back(oid);
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    out.erase(std::remove_if(out.begin(), out.end(),
                             [this](PtOid o) {
                                 PtObject* obj = m_Cache.Find(o);
                                 return obj && obj->IsDeleted();
                             }),
              out.end());
    return Status::Ok();
}

std::vector<PtOid> PtBase::ListObjects(uint16_t classId) {
    std::vector<PtOid> out;
    if (Status st = ListObjects(classId, out); !st.ok()) m_LastError = st;
    return out;
}

Status PtBase::Lock(const std::string& resource, bool exclusive) {
    if (!m_pStorage) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
    // The round's first lock opens its transaction; one that cannot be opened leaves the lock
    // to a transaction of its own, which then says what is wrong.
    if (m_bLockRound && !m_bRoundTxn && !m_bReadOnly && m_RoundError.ok()) m_bRoundTxn = m_pStorage->Begin().ok();
    if (m_bRoundTxn) NoteRoundLock(resource);
    Status st = m_pStorage->AcquireLock(resource, getpid(), Owner(), exclusive);
    if (!st.ok()) return st;
    // Whoever holds the lock must work on the newest state: when it cannot be read, the lock is
    // refused and left as it was before (given back, or back to reading after an upgrade).
    Status read = Refresh();
    if (!read.ok()) {
        auto held = m_Locks.find(resource);
        if (held == m_Locks.end())
            m_pStorage->ReleaseLock(resource, getpid(), Owner());
        else if (held->second != exclusive)
            m_pStorage->AcquireLock(resource, getpid(), Owner(), held->second);
        return read;
    }
    m_Locks[resource] = exclusive;
    return st;
}

Status PtBase::ReadSeq(int64_t& seq, bool atOpen) {
    seq = 0;
    if (!m_pStorage) return OdbStatus(kOdbNotOpen);
    std::string value;
    bool found = false;
    Status st = Status::Ok();
    if (!atOpen || !m_pStorage->CounterAtOpen(value, found)) st = m_pStorage->ReadMeta("commit_seq", value, found);
    if (!st.ok() || !found) return st;
    if (!ParseId(value, seq)) return Status::Error(kOdbDamaged, "Der Speicherzähler der Datenbank ist beschädigt.");
    return Status::Ok();
}

Status PtBase::Refresh() {
    int64_t seq = 0;
    Status st = ReadSeq(seq);
    if (!st.ok() || seq == m_nSeenSeq) return st;
    // Kept bytes may be older than what the other process saved: those records are read anew
    // on first use.
    m_WorkStates.erase(&kAufgeschobene);
    std::vector<PtObject*> refreshed;
    std::vector<PtObject*> held;
    m_Cache.ForEachInOrder([&](PtOid, PtObject* o) {
        if (o->IsWritten() && !o->IsDirty() && !o->IsQueued() && !o->IsDeleted()) held.push_back(o);
    });
    for (PtObject* o : held) {
        const PtOid oid = o->GetOid();
        uint16_t cls = 0;
        std::string data;
        bool found = false;
        st = m_pStorage->ReadObject(oid, cls, data, found);
        if (!st.ok()) {
            if (st.code == kOdbDamaged) NoteDamaged(oid, o->GetClassId(), st);
            break;
        }
        if (!found) {  // deleted by the other process
            o->m_bDeleted = true;
            o->m_bWritten = false;
            continue;
        }
        // Read into a scratch object first: a damaged record leaves the held one as it was.
        const PtMetaClass* meta = cls == o->GetClassId() ? PtMetaClass::ById(cls) : nullptr;
        std::unique_ptr<PtObject> scratch(meta ? meta->Create() : nullptr);
        OdbReader probe(data);
        if (!scratch || !scratch->Load(probe) || probe.Failed()) {
            st = Status::Error(kOdbDamaged, "Datensatz " + std::to_string(oid) + " ist beschädigt.");
            NoteDamaged(oid, cls, st);
            break;
        }
        OdbReader reader(data);
        o->Load(reader);
        o->m_bDirty = false;
        refreshed.push_back(o);
    }
    // Only a refresh that read everything has seen the other saves; otherwise the next one reads again.
    if (st.ok()) m_nSeenSeq = seq;
    for (PtObject* o : refreshed)
        for (RefreshListener l : RefreshListeners()) l(o);
    return st;
}

Status PtBase::ReadAnew(const std::vector<PtObject*>& objects) {
    if (!m_pStorage) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
    Status st = Status::Ok();
    for (PtObject* o : objects) {
        if (!o || o->GetBase() != this || !o->IsWritten() || o->IsDeleted() || o->IsQueued()) continue;
        uint16_t cls = 0;
        std::string data;
        bool found = false;
        st = m_pStorage->ReadObject(o->GetOid(), cls, data, found);
        if (!st.ok()) break;
        if (!found) continue;
        // Read into a scratch object first: a damaged record leaves the held one as it was.
        const PtMetaClass* meta = cls == o->GetClassId() ? PtMetaClass::ById(cls) : nullptr;
        std::unique_ptr<PtObject> scratch(meta ? meta->Create() : nullptr);
        OdbReader probe(data);
        if (!scratch || !scratch->Load(probe) || probe.Failed()) {
            st = Status::Error(kOdbDamaged, "Datensatz " + std::to_string(o->GetOid()) + " ist beschädigt.");
            NoteDamaged(o->GetOid(), cls, st);
            break;
        }
        OdbReader reader(data);
        o->Load(reader);
        o->m_bDirty = false;
    }
    return st;
}

Status PtBase::Unlock(const std::string& resource) {
    if (!m_pStorage) return Status::Error(kOdbNotOpen, "Die Datenbank ist nicht geöffnet.");
    if (m_bRoundTxn) NoteRoundLock(resource);
    Status st = m_pStorage->ReleaseLock(resource, getpid(), Owner());
    if (st.ok()) m_Locks.erase(resource);
    return st;
}

void PtBase::NoteRoundLock(const std::string& resource) {
    if (m_RoundBefore.count(resource)) return;
    const auto held = m_Locks.find(resource);
    m_RoundBefore[resource] = held == m_Locks.end() ? std::nullopt : std::optional<bool>(held->second);
}

Status PtBase::FlushLockRound() {
    if (!m_bRoundTxn) return Status::Ok();
    m_bRoundTxn = false;
    Status st = m_pStorage ? m_pStorage->Commit() : OdbStatus(kOdbNotOpen);
    if (!st.ok()) {
        // Nothing of the round reached the file: its locks are as they were before it.
        if (m_pStorage) m_pStorage->Rollback();
        for (const auto& [resource, before] : m_RoundBefore)
            if (before)
                m_Locks[resource] = *before;
            else
                m_Locks.erase(resource);
        m_RoundError = st;
    }
    m_RoundBefore.clear();
    return st;
}

// A round inside another is part of the outer one.
PtBase::LockRound::LockRound(PtBase* base) : m_pBase(base && !base->m_bLockRound ? base : nullptr) {
    if (!m_pBase) return;
    m_pBase->m_bLockRound = true;
    m_pBase->m_RoundError = Status::Ok();
}

Status PtBase::LockRound::End() {
    if (!m_pBase) return m_Result;
    m_pBase->FlushLockRound();
    m_Result = m_pBase->m_RoundError;  // a save within the round may have ended it with an error before
    m_pBase->m_bLockRound = false;
    m_pBase->m_RoundError = Status::Ok();
    m_pBase = nullptr;
    return m_Result;
}
