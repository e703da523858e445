// The one storage interface of the object database. All SQL lives behind it, with bound
// parameters only, so that a database server can later stand behind the same calls.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "benvar/Status.h"

using PtOid = int64_t;

// Error codes of the storage layer (negative, as the database operations report them).
enum OdbError {
    kOdbOk = 0,
    kOdbIoError = -1,
    kOdbNotADatabase = -2,
    kOdbForeignDatabase = -3,
    kOdbUnknownVersion = -4,
    kOdbDamaged = -5,
    kOdbNotOpen = -6,
    kOdbReadOnly = -7,
    kOdbLockConflict = -8,
    kOdbBusy = -9,  // another process holds the file longer than the busy wait
    kOdbDiskFull = -10,
    kOdbRootTaken = -11,    // an entry point to be made new was made by another process meanwhile
    kOdbInterrupted = -12,  // a save was interrupted and its journal cannot be played back here
};

// The status of a storage error with its German message, the same for every storage.
benvar::Status OdbStatus(OdbError code);

// Reads a stored number (ids, counters) checked: false for anything but a plain decimal number.
bool ParseId(const std::string& text, int64_t& value);

// One record to write: id, class and its encoded bytes.
struct OdbRecord {
    PtOid oid = 0;
    uint16_t classId = 0;
    const char* data = nullptr;
    size_t size = 0;
};

class OdbStorage {
public:
    virtual ~OdbStorage() = default;

    // Opens an existing file, or creates it when `create` is set and the file does not exist.
    // A file that is not one of our databases is refused and left untouched; so is anything but
    // a plain file (a device, a pipe). A new file carries `kind` (see PtBase::GetKind) from its
    // first moment on; empty: no kind.
    virtual benvar::Status Open(const std::string& path, bool create, bool readOnly, const std::string& kind) = 0;
    virtual void Close() = 0;

    virtual benvar::Status Begin() = 0;
    virtual benvar::Status Commit() = 0;
    virtual void Rollback() = 0;

    virtual benvar::Status ReadObject(PtOid oid, uint16_t& classId, std::string& data, bool& found) = 0;
    // Reads many objects in one pass (ids ascending); `found` is called for each stored one.
    virtual benvar::Status ReadObjects(const std::vector<PtOid>& oids,
                                       const std::function<void(PtOid, uint16_t, const char*, size_t)>& found) = 0;
    // One record of a scan, handed on with the caller's `context`; false stops the scan.
    using ScanRow = bool (*)(void* context, PtOid oid, uint16_t classId, const char* data, size_t size);
    // Reads the objects from id `from` on in id order, handing each intact one to `row` until it
    // returns false: one statement for a whole stretch of the file. A damaged record is left out
    // here (reading it alone reports it). A storage without it sets `supported` to false, and the caller reads by id instead.
    // A plain function: a load calls it for each of a declaration's records.
    virtual benvar::Status ScanObjects(PtOid from, ScanRow row, void* context, bool& supported) {
        (void)from;
        (void)row;
        (void)context;
        supported = false;
        return benvar::Status::Ok();
    }
    // The same with any callable, for tools and tests.
    template <class Fn>
    benvar::Status ScanObjects(PtOid from, Fn&& fn, bool& supported) {
        using F = std::remove_reference_t<Fn>;
        return ScanObjects(
            from,
            [](void* c, PtOid oid, uint16_t classId, const char* data, size_t size) -> bool {
                return (*static_cast<F*>(c))(oid, classId, data, size);
            },
            const_cast<void*>(static_cast<const void*>(&fn)), supported);
    }
    // A read transaction over many reads (a whole declaration loaded at once): one lock for all
    // instead of one per statement. Calls nest; a write transaction begun meanwhile ends the
    // read transaction first and takes it up again after its commit or rollback.
    virtual void BeginRead() {}
    virtual void EndRead() {}
    virtual benvar::Status WriteObject(PtOid oid, uint16_t classId, const std::string& data) = 0;
    // Writes many records inside the write transaction; the first failure ends it and is
    // returned (the caller rolls back). The default writes them one at a time.
    virtual benvar::Status WriteObjects(const OdbRecord* records, size_t count);
    virtual benvar::Status RemoveObject(PtOid oid) = 0;
    virtual benvar::Status ListObjects(uint16_t classId, std::vector<PtOid>& out) = 0;

    // Reserves `count` object ids for this process in its own short transaction: ids are never
    // handed out twice, also not to two processes working on one file. `first` is the first id.
    virtual benvar::Status ReserveIds(int64_t count, PtOid& first) = 0;

    // The highest object id in the file (0 for none), and the reserved mark; for sessions that
    // cannot reserve (read-only), so that their ids stay clear of the stored ones. An error when
    // either cannot be read.
    virtual benvar::Status HighestId(PtOid& high) = 0;

    virtual benvar::Status ReadMeta(const std::string& key, std::string& value, bool& found) = 0;
    // The save counter ("commit_seq") as the check at open read it, in the same read as the
    // check: no transaction of its own just after opening. False when the storage did not keep
    // it; then it is read with ReadMeta.
    virtual bool CounterAtOpen(std::string& value, bool& found) {
        (void)value;
        (void)found;
        return false;
    }
    virtual benvar::Status WriteMeta(const std::string& key, const std::string& value) = 0;

    // Locks between processes: one row per resource with its owner. An owner is a process id
    // with OdbLockOwner's text (host, boot id, the process's start time); a lock whose owning
    // process is gone, also when its id now belongs to another process, is taken over. Asking
    // for writing while holding reading (or back) changes the owner's row in place.
    virtual benvar::Status AcquireLock(const std::string& resource, int64_t ownerPid, const std::string& ownerHost, bool exclusive) = 0;
    virtual benvar::Status ReleaseLock(const std::string& resource, int64_t ownerPid, const std::string& ownerHost) = 0;
};

inline benvar::Status OdbStorage::WriteObjects(const OdbRecord* records, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        benvar::Status st = WriteObject(records[i].oid, records[i].classId, std::string(records[i].data, records[i].size));
        if (!st.ok()) return st;
    }
    return benvar::Status::Ok();
}

std::unique_ptr<OdbStorage> MakeSqliteStorage();

// How long a database waits for another process that holds the file before it reports it
// busy (kOdbBusy), for databases opened from now on. Five seconds unless set.
void OdbSetBusyWait(int milliseconds);

// How many times this process has checked every page of a file at open: a file opened for the
// first time that was not closed cleanly (see SqliteStorage.cpp, the mark of a clean close), or
// changed by another process since this one checked it.
int64_t OdbFullChecks();

// How many write transactions this process has committed to its database files: each one syncs
// the journal and the file to the disk, the cost a user waits for beside the reads. A lock
// taken or given back alone is one; the locks of a lock round (PtBase::LockRound) are one
// together. For tests and benches, which read the difference over a step.
int64_t OdbWriteCommits();

// What identifies the process `pid` as a lock owner beyond its id: "host|boot id|start time".
std::string OdbLockOwner(int64_t pid);

// Makes the storage behind every database opened from now on. The default makes SQLite; tests
// wrap it with a storage that fails on demand. Setting an empty factory restores the default.
// Returns the factory set before.
using OdbStorageFactory = std::function<std::unique_ptr<OdbStorage>()>;
OdbStorageFactory OdbSetStorageFactory(OdbStorageFactory factory);
std::unique_ptr<OdbStorage> OdbMakeStorage();

// A transaction that is rolled back unless committed: every early return undoes it.
class OdbTransaction {
public:
    explicit OdbTransaction(OdbStorage& storage) : m_Storage(storage) {}
    ~OdbTransaction() {
        if (m_bOpen) m_Storage.Rollback();
    }
    OdbTransaction(const OdbTransaction&) = delete;
    OdbTransaction& operator=(const OdbTransaction&) = delete;

    benvar::Status Begin() {
        benvar::Status st = m_Storage.Begin();
        m_bOpen = st.ok();
        return st;
    }
    // A failed commit is rolled back as well.
    benvar::Status Commit() {
        benvar::Status st = m_Storage.Commit();
        if (st.ok()) m_bOpen = false;
        return st;
    }

private:
    OdbStorage& m_Storage;
    bool m_bOpen = false;
};

// Schema version written into every new database file.
constexpr int kOdbSchemaVersion = 2;
