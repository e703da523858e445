// A database of the object runtime: one SQLite file. Objects are loaded on first use and kept
// by the database; Commit writes a batch of objects and pending deletions in one transaction,
// so a crash leaves either the old or the new state.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "benvar/Status.h"
#include "odb/ChunkList.h"
#include "odb/LoadArena.h"
#include "odb/OdbStorage.h"
#include "odb/OidMap.h"
#include "odb/PtObject.h"

class PtBase {
public:
    enum OpenMode { kOpenExisting = 0, kOpenOrCreate = 1 };

    PtBase();
    ~PtBase();
    PtBase(const PtBase&) = delete;
    PtBase& operator=(const PtBase&) = delete;

    // `kind`: what a file made here is for (written to disk in its meta data, see GetKind).
    benvar::Status Open(const std::string& path, OpenMode mode = kOpenOrCreate, bool readOnly = false, const std::string& kind = {});
    // Opens for writing as Open does; a file this user may not write (the file itself, or its
    // folder, where every save keeps its journal) is opened for reading instead, and
    // GetReadOnlyReason says why. Every other failure is returned as Open returns it.
    benvar::Status OpenWritableOrReadOnly(const std::string& path, OpenMode mode = kOpenOrCreate, const std::string& kind = {});
    void Close();
    bool IsOpen() const { return m_pStorage != nullptr; }
    bool IsReadOnly() const { return m_bReadOnly; }
    // Why nothing can be saved: the write protection found at the open, or that the database
    // was opened for reading; Ok while it is open for writing.
    benvar::Status GetReadOnlyReason() const;
    const std::string& GetPath() const { return m_Path; }

    // The object with this id, from memory or the file; none when absent, deleted, damaged or
    // unreadable (the last two also set GetLastError). Where absence must not be mistaken for a
    // failed read, use Fetch.
    PtObject* Get(PtOid oid);
    // Ok and the object, or Ok and none when it is absent or deleted; an error status when it
    // cannot be read (busy file, I/O error) or is damaged. A damaged record is remembered (see
    // GetDamaged) and makes the database refuse every later save.
    benvar::Status Fetch(PtOid oid, PtObject*& out);
    // Fetch that also keeps a failure as GetLastError, as Get does.
    benvar::Status FetchNoting(PtOid oid, PtObject*& out) {
        benvar::Status st = Fetch(oid, out);
        if (!st.ok()) m_LastError = st;
        return st;
    }
    template <class T>
    T* GetAs(PtOid oid) {
        return dynamic_cast<T*>(Get(oid));
    }

    // Whether the object is held in memory (also when deleted): a fetch of it reads nothing.
    bool IsInMemory(PtOid oid) const { return m_Cache.Contains(oid); }
    // The object held in memory under this id, also a deleted one; none when it is not held
    // (then only Fetch can tell whether it is absent or unreadable).
    PtObject* FindInMemory(PtOid oid) const { return m_Cache.Find(oid); }
    // Walks over many objects ask for the ones a few steps ahead first: where an id's entry is
    // found, the entry, then the object itself, each a few steps after the one before, so that
    // every step finds what it reads in the processor's cache and so does the walk.
    void PrefetchSlot(PtOid oid) const { m_Cache.Prefetch(oid); }
    void PrefetchEntry(PtOid oid) const { m_Cache.PrefetchEntry(oid); }
    void PrefetchObject(PtOid oid) const {
        if (const PtObject* o = m_Cache.Find(oid)) {
            __builtin_prefetch(o);
            __builtin_prefetch(reinterpret_cast<const char*>(o) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(o) + 128);
        }
    }

    // Loads the objects that are not in memory yet in one pass (a walk over a set reads ahead).
    void Prefetch(std::vector<PtOid> oids);

    // Loads everything `root` owns, directly or through its owned objects, that is not in
    // memory yet: one ordered scan over the file instead of a read per object (owned objects
    // are written after their owner, so mostly one pass does). Objects the scan cannot reach
    // are left to be read on first use.
    void LoadOwnedTree(PtObject* root);
    // The loads of an owned tree in this process: a computation loads its declaration once (the
    // tests that keep it so read it).
    static long long OwnedTreeLoads();

    // Many reads under one read transaction (see OdbStorage::BeginRead) while it lives.
    class ReadScope {
    public:
        explicit ReadScope(PtBase* base) : m_pStorage(base ? base->GetStorage() : nullptr) {
            if (m_pStorage) m_pStorage->BeginRead();
        }
        ~ReadScope() {
            if (m_pStorage) m_pStorage->EndRead();
        }
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        OdbStorage* m_pStorage;
    };

    // Takes a new object into the database: it gets its id and is owned by the database.
    void Adopt(PtObject* object);
    // Deletes the object and everything it owns; removed from the file at the next Commit.
    // An owned object that cannot be read fails the delete before anything is marked, so no
    // owner goes while what it owns stays behind; the status says why. Deleting no object or
    // one already deleted succeeds.
    benvar::Status Delete(PtObject* object);
    // Takes back the deletes of these objects while they wait for the next Commit (a change given
    // up whole after its save failed): they are present again and stay in the file. An object
    // that is not deleted, or whose removal a Commit has carried out already, is left as it is;
    // so is a deleted object that never was in the file.
    void Undelete(const std::vector<PtObject*>& objects);
    // Frees the deleted objects that the file no longer holds (never saved, or removed by a
    // Commit) and that nobody has queued for a save: their memory is used again while
    // the file is open. The maps over them lose them (see the map layer). Whoever saves calls
    // this when the save succeeded and it let go of what it queued (the project save does);
    // after it, none of those objects may be used, nor handed to Undelete. Returns how many
    // went.
    size_t FreeDeleted();
    // Objects held in memory, deleted ones included (for tests of what a session keeps).
    size_t GetHeldCount() const { return m_Cache.Size(); }
    // Reads everything a Delete of the object would take, changing nothing: the first read
    // error, or Ok (and with `all`, the object and what it owns).
    benvar::Status ReadOwned(PtObject* object, std::vector<PtObject*>* all = nullptr);

    // Writes the objects (and the new objects they refer to) and the pending deletions in one
    // transaction. Objects of other databases are ignored.
    benvar::Status Commit(const std::vector<PtObject*>& objects);
    // The same for a list of queued objects, which is then not copied into a vector first.
    benvar::Status CommitList(const ChunkList<PtObject*>& objects);

    // Calls `fn` for every object held in memory.
    template <class Fn>
    void ForEachObject(Fn fn) {
        m_Cache.ForEachInOrder([&](PtOid, PtObject* obj) { fn(obj); });
    }

    // Deletions or entry points that wait for the next Commit.
    bool HasPendingChanges() const { return !m_PendingDeletes.empty() || !m_PendingRoots.empty(); }
    // The databases open in this process.
    static const std::vector<PtBase*>& OpenBases();

    // Named entry points into the database, written with the next Commit.
    PtObject* GetRoot(const std::string& name);
    void SetRoot(const std::string& name, PtObject* object);
    // An entry point that must be new: the Commit that writes it checks, under its write lock,
    // that no one set it meanwhile, and else writes nothing and fails with kOdbRootTaken. So two
    // processes that both found it missing cannot both fill the file.
    void SetNewRoot(const std::string& name, PtObject* object);
    // Ok and whether the entry point is set in the file, reading nothing else; an error when the
    // file cannot be read.
    benvar::Status HasRoot(const std::string& name, bool& found);

    // What the file is for, as the program that made it said (see Open); Ok and empty for a file
    // made without a kind. An error when it cannot be read.
    benvar::Status GetKind(std::string& kind);

    // Ok and all objects of one class, stored or made here and not yet saved, in id order (for
    // queries and tools); an error, and none, when the file's list cannot be read.
    benvar::Status ListObjects(uint16_t classId, std::vector<PtOid>& out);
    // The same as a list, empty also when it cannot be read (the error is kept as GetLastError).
    // Where an empty list must not be mistaken for a failed read, use the one above.
    std::vector<PtOid> ListObjects(uint16_t classId);

    const benvar::Status& GetLastError() const { return m_LastError; }
    // The record whose read failed last in this session (0: none): what a message about a
    // declaration that could not be read whole names, beside the damaged records.
    PtOid GetLastFailedOid() const { return m_nLastFailedOid; }

    // Records found damaged in this session: their bytes do not decode or their checksum no
    // longer matches. While there is one, Commit refuses: the file is only read.
    struct Damaged {
        PtOid oid = 0;
        uint16_t classId = 0;  // 0 when not even the class is known
        std::string message;
    };
    const std::vector<Damaged>& GetDamaged() const { return m_Damaged; }
    bool IsDamaged() const { return !m_Damaged.empty(); }
    size_t GetCachedCount() const { return m_Cache.Size(); }
    // Whether the object's memory is of the arena that this database's loads fill (given back
    // when it closes).
    bool InLoadArena(const PtObject* object) const { return m_Arena.Contains(object); }
    const OdbLoadArena& GetLoadArena() const { return m_Arena; }
    OdbLoadArena& LoadArena() { return m_Arena; }
    // Memory of `n` bytes that an object of this database no longer uses (a block it replaced
    // or freed): handed out again when it lies in the arena; nothing otherwise, and nothing
    // while the database closes (the arena then goes whole).
    void GiveBack(void* p, size_t n) {
        if (!m_bClosing && m_Arena.Contains(p)) m_Arena.Free(p, n);
    }
    OdbStorage* GetStorage() { return m_pStorage.get(); }

    // What a layer above keeps with this file while work over its records runs (the records a
    // computation is in, for instance, so that a cycle among them is found): one state per key,
    // made on first use and freed with the database. Never written to the file.
    class WorkState {
    public:
        virtual ~WorkState() = default;
    };
    template <class T>
    T& WorkStateOf(const void* key) {
        std::unique_ptr<WorkState>& s = m_WorkStates[key];
        if (!s) s = std::make_unique<T>();
        return static_cast<T&>(*s);
    }

    // Called with the database just before it closes and frees its objects, so that layers
    // above can drop what they keep about those objects.
    using CloseListener = void (*)(PtBase*);
    static void AddCloseListener(CloseListener listener);
    // Called with each object that Refresh has read anew.
    using RefreshListener = void (*)(PtObject*);
    static void AddRefreshListener(RefreshListener listener);

    // Reads anew every object held in memory that another process has saved since this one last
    // looked, unless this process changed it and has not saved it yet. Objects keep their
    // addresses. Taking a lock does this, so whoever holds a lock works on the newest state.
    // The first record that cannot be read (or is damaged) ends it with its error; the saves of
    // others then count as not seen, and the next refresh reads again.
    benvar::Status Refresh();
    // Reads these objects anew from the file, dropping what this process changed in them and has
    // not saved (a computation's values in a project that is only read). The refresh listeners
    // are not told: what is shown over the objects stays (a refreshed record may compute and
    // store again, which is what this takes back). An object the file does not hold (never saved,
    // or deleted) stays as it is. The first record that cannot be read ends it with its error;
    // the rest stay as they are.
    benvar::Status ReadAnew(const std::vector<PtObject*>& objects);

    // Locks between processes (see OdbStorage); the owner is this process. When the refresh that
    // goes with a lock fails, the lock is refused with the read error and left as it was.
    benvar::Status Lock(const std::string& resource, bool exclusive);
    benvar::Status Unlock(const std::string& resource);

    // While a LockRound lives, the locks taken and given back go into the file in one write
    // transaction, ended by End (or the round's end): each lock's own transaction would make
    // the file sync its journal and itself once per lock. Other processes wait for the round
    // and then see every lock of it; nothing but locks and reads may happen in it, so a save
    // or an id reservation ends it first. When the round cannot be written, none of its locks
    // is held and End (and every later End of the round) says why: the caller must not go on
    // as if it held them.
    class LockRound {
    public:
        explicit LockRound(PtBase* base);
        ~LockRound() { End(); }
        LockRound(const LockRound&) = delete;
        LockRound& operator=(const LockRound&) = delete;
        benvar::Status End();

    private:
        PtBase* m_pBase;
        benvar::Status m_Result;
    };

private:
    void ReserveBlock();
    // Reserves the ids handed out without a reservation, inside the caller's write transaction;
    // an error when another session stored or reserved one of them meanwhile (then `taken`).
    benvar::Status ReserveHandedOut(bool& taken);
    // Gives those ids up for good: objects that carry one are never saved, new ones get new ids.
    void LoseHandedOut();
    // The file's save counter; `atOpen`: as the storage's check at open read it, when it kept it.
    benvar::Status ReadSeq(int64_t& seq, bool atOpen = false);
    // `arena`: where the object is made (none: the heap).
    PtObject* Materialize(PtOid oid, uint16_t cls, const char* data, size_t size, OdbLoadArena* arena = nullptr);
    void NoteDamaged(PtOid oid, uint16_t cls, const benvar::Status& st);
    // The objects of a save in id order (the order of the file's table, where rows arriving in
    // order are appended instead of sorted into pages all over the file): those given, the new
    // entry points and the new objects they refer to.
    template <class List>
    void Collect(const List& objects, std::vector<PtObject*>& out);
    template <class List>
    benvar::Status CommitObjects(const List& objects);

    std::unique_ptr<OdbStorage> m_pStorage;
    std::string m_Path;
    bool m_bReadOnly = false;
    bool m_bClosing = false;          // the objects are being freed
    benvar::Status m_ReadOnlyReason;  // the write protection that made OpenWritableOrReadOnly read
    uint32_t m_nCommitEpoch = 0;
    int64_t m_nSeenSeq = 0;                          // the file's save counter as this process last saw it
    PtOid m_NextOid = 1;                             // next id of the reserved block
    PtOid m_BlockEnd = 1;                            // first id past the block
    PtOid m_UnreservedFrom = 0;                      // the ids from here to m_BlockEnd are not reserved (0: all are)
    std::vector<std::pair<PtOid, PtOid>> m_LostIds;  // ids handed out that others took: [from, to)
    int64_t m_nBlockSize = 4096;
    void FreeObjects();

    OdbLoadArena m_Arena;      // memory of the objects a tree load reads, kept until Close
    OidMap<PtObject> m_Cache;  // owns the objects
    std::vector<PtOid> m_PendingDeletes;
    std::vector<PtObject*> m_Deleted;  // deleted and still in memory (FreeDeleted)
    std::map<std::string, PtOid> m_PendingRoots;
    std::vector<std::string> m_NewRoots;  // those of m_PendingRoots that must not exist yet
    benvar::Status m_LastError;
    PtOid m_nLastFailedOid = 0;
    std::vector<Damaged> m_Damaged;
    std::map<std::string, bool> m_Locks;  // the locks taken here, exclusive or not
    // The lock round: whether one is open and has begun its transaction, the locks as they
    // were before it changed them (absent: not held), and the error that ended it.
    bool m_bLockRound = false;
    bool m_bRoundTxn = false;
    std::map<std::string, std::optional<bool>> m_RoundBefore;
    benvar::Status m_RoundError;
    // Writes the round's transaction, if one is open; on failure its locks are taken back.
    benvar::Status FlushLockRound();
    void NoteRoundLock(const std::string& resource);
    std::vector<PtOid> m_CollectScratch;  // reused by Collect for every object of a save
    std::unordered_map<const void*, std::unique_ptr<WorkState>> m_WorkStates;
    ChunkList<PtObject*> m_New;  // made here and not yet in the file (checked at each save)
};
