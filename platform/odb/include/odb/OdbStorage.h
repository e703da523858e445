// The one storage interface of the object database. All SQL lives behind it, with bound
// parameters only, so that a database server can later stand behind the same calls.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
};

class OdbStorage {
public:
    virtual ~OdbStorage() = default;

    // Opens an existing file, or creates it when `create` is set and the file does not exist.
    // A file that is not one of our databases is refused and left untouched.
    virtual benvar::Status Open(const std::string& path, bool create, bool readOnly) = 0;
    virtual void Close() = 0;

    virtual benvar::Status Begin() = 0;
    virtual benvar::Status Commit() = 0;
    virtual void Rollback() = 0;

    virtual benvar::Status ReadObject(PtOid oid, uint16_t& classId, std::string& data, bool& found) = 0;
    // Reads many objects in one pass (ids ascending); `found` is called for each stored one.
    virtual benvar::Status ReadObjects(const std::vector<PtOid>& oids,
                                       const std::function<void(PtOid, uint16_t, const char*, size_t)>& found) = 0;
    virtual benvar::Status WriteObject(PtOid oid, uint16_t classId, const std::string& data) = 0;
    virtual benvar::Status RemoveObject(PtOid oid) = 0;
    virtual benvar::Status ListObjects(uint16_t classId, std::vector<PtOid>& out) = 0;

    // Reserves `count` object ids for this process in its own short transaction: ids are never
    // handed out twice, also not to two processes working on one file. `first` is the first id.
    virtual benvar::Status ReserveIds(int64_t count, PtOid& first) = 0;

    // The highest object id in the file (0 for none), and the reserved mark; for sessions that
    // cannot reserve (read-only), so that their ids stay clear of the stored ones.
    virtual PtOid HighestId() = 0;

    virtual benvar::Status ReadMeta(const std::string& key, std::string& value, bool& found) = 0;
    virtual benvar::Status WriteMeta(const std::string& key, const std::string& value) = 0;

    // Locks between processes: one row per resource with its owner. An owner is a process id
    // on a host; a lock whose owning process is gone is taken over.
    virtual benvar::Status AcquireLock(const std::string& resource, int64_t ownerPid, const std::string& ownerHost,
                                       bool exclusive) = 0;
    virtual benvar::Status ReleaseLock(const std::string& resource, int64_t ownerPid, const std::string& ownerHost) = 0;
};

std::unique_ptr<OdbStorage> MakeSqliteStorage();

// Schema version written into every new database file.
constexpr int kOdbSchemaVersion = 1;
