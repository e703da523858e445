// Test support: a storage that fails on demand, put between the object database and SQLite
// through the storage factory. A test names the operation, the error and which calls fail;
// every database opened while a ScopedFaultyStorage lives goes through it.
//
//   kvtest::ScopedFaultyStorage faults;
//   PtBase db;
//   db.Open(path);
//   faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull);  // the next commit finds the disk full
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "odb/OdbStorage.h"

namespace kvtest {

enum class StorageOp { kOpen, kBegin, kCommit, kRead, kWrite, kRemove, kList, kReadMeta, kWriteMeta, kLock, kUnlock, kReserveIds };

// The faults planned for the storages of one test, shared by all of them.
class StorageFaults {
public:
    static constexpr int kAlways = -1;

    // The call of `op` after the next `skip` ones fails with `code`, and so do the `times` - 1
    // calls after it (kAlways: every later call).
    void Fail(StorageOp op, OdbError code, int skip = 0, int times = 1) { m_Plan[op] = Plan{code, skip, times}; }
    // Every read of the record `oid` fails with `code` (a record that cannot be read while the
    // others can); a batch read leaves it out, so that it is read alone and fails.
    void FailRecord(PtOid oid, OdbError code) { m_Records[oid] = code; }
    void Clear() {
        m_Plan.clear();
        m_Records.clear();
    }
    void Clear(StorageOp op) { m_Plan.erase(op); }
    // How often `op` was called, failed or not.
    int Calls(StorageOp op) const {
        auto it = m_Calls.find(op);
        return it == m_Calls.end() ? 0 : it->second;
    }
    int Failures() const { return m_nFailures; }

    // For the storage: whether reading `oid` fails, with the error.
    bool FailsRecord(PtOid oid, benvar::Status& error) {
        auto it = m_Records.find(oid);
        if (it == m_Records.end()) return false;
        error = OdbStatus(it->second);
        ++m_nFailures;
        return true;
    }
    bool HasFailingRecords() const { return !m_Records.empty(); }
    bool IsFailingRecord(PtOid oid) const { return m_Records.count(oid) != 0; }

    // For the storage: counts the call and gives the error it is to fail with, if any.
    bool Next(StorageOp op, benvar::Status& error) {
        ++m_Calls[op];
        auto it = m_Plan.find(op);
        if (it == m_Plan.end()) return false;
        Plan& p = it->second;
        if (p.skip > 0) {
            --p.skip;
            return false;
        }
        if (p.times == 0) return false;
        if (p.times > 0) --p.times;
        error = OdbStatus(p.code);
        ++m_nFailures;
        return true;
    }

private:
    struct Plan {
        OdbError code;
        int skip;
        int times;
    };
    std::map<StorageOp, Plan> m_Plan;
    std::map<StorageOp, int> m_Calls;
    std::map<PtOid, OdbError> m_Records;
    int m_nFailures = 0;
};

// Passes every call on to the storage it wraps, unless the plan says it fails.
class FaultyStorage final : public OdbStorage {
public:
    FaultyStorage(std::unique_ptr<OdbStorage> inner, std::shared_ptr<StorageFaults> faults)
        : m_pInner(std::move(inner)), m_pFaults(std::move(faults)) {}

    benvar::Status Open(const std::string& path, bool create, bool readOnly, const std::string& kind) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kOpen, e)) return e;
        return m_pInner->Open(path, create, readOnly, kind);
    }
    void Close() override { m_pInner->Close(); }
    benvar::Status Begin() override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kBegin, e)) return e;
        return m_pInner->Begin();
    }
    benvar::Status Commit() override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kCommit, e)) return e;  // the transaction stays open: the caller rolls back
        return m_pInner->Commit();
    }
    void Rollback() override { m_pInner->Rollback(); }
    benvar::Status ReadObject(PtOid oid, uint16_t& classId, std::string& data, bool& found) override {
        benvar::Status e;
        found = false;
        if (m_pFaults->Next(StorageOp::kRead, e)) return e;
        if (m_pFaults->FailsRecord(oid, e)) return e;
        return m_pInner->ReadObject(oid, classId, data, found);
    }
    benvar::Status ReadObjects(const std::vector<PtOid>& oids,
                               const std::function<void(PtOid, uint16_t, const char*, size_t)>& found) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kRead, e)) return e;
        if (m_pFaults->HasFailingRecords()) {
            std::vector<PtOid> rest;
            for (PtOid oid : oids)
                if (!m_pFaults->IsFailingRecord(oid)) rest.push_back(oid);
            return m_pInner->ReadObjects(rest, found);
        }
        return m_pInner->ReadObjects(oids, found);
    }
    benvar::Status WriteObject(PtOid oid, uint16_t classId, const std::string& data) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kWrite, e)) return e;
        return m_pInner->WriteObject(oid, classId, data);
    }
    benvar::Status RemoveObject(PtOid oid) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kRemove, e)) return e;
        return m_pInner->RemoveObject(oid);
    }
    benvar::Status ListObjects(uint16_t classId, std::vector<PtOid>& out) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kList, e)) return e;
        return m_pInner->ListObjects(classId, out);
    }
    benvar::Status ReserveIds(int64_t count, PtOid& first) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kReserveIds, e)) return e;
        return m_pInner->ReserveIds(count, first);
    }
    benvar::Status HighestId(PtOid& high) override { return m_pInner->HighestId(high); }
    benvar::Status ReadMeta(const std::string& key, std::string& value, bool& found) override {
        benvar::Status e;
        found = false;
        if (m_pFaults->Next(StorageOp::kReadMeta, e)) return e;
        return m_pInner->ReadMeta(key, value, found);
    }
    benvar::Status WriteMeta(const std::string& key, const std::string& value) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kWriteMeta, e)) return e;
        return m_pInner->WriteMeta(key, value);
    }
    benvar::Status AcquireLock(const std::string& resource, int64_t ownerPid, const std::string& ownerHost, bool exclusive) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kLock, e)) return e;
        return m_pInner->AcquireLock(resource, ownerPid, ownerHost, exclusive);
    }
    benvar::Status ReleaseLock(const std::string& resource, int64_t ownerPid, const std::string& ownerHost) override {
        benvar::Status e;
        if (m_pFaults->Next(StorageOp::kUnlock, e)) return e;
        return m_pInner->ReleaseLock(resource, ownerPid, ownerHost);
    }

private:
    std::unique_ptr<OdbStorage> m_pInner;
    std::shared_ptr<StorageFaults> m_pFaults;
};

// While it lives, every database opened goes through a FaultyStorage with one shared plan.
class ScopedFaultyStorage {
public:
    ScopedFaultyStorage() : m_pFaults(std::make_shared<StorageFaults>()) {
        auto faults = m_pFaults;
        m_Before = OdbSetStorageFactory([faults] { return std::make_unique<FaultyStorage>(MakeSqliteStorage(), faults); });
    }
    ~ScopedFaultyStorage() { OdbSetStorageFactory(std::move(m_Before)); }
    ScopedFaultyStorage(const ScopedFaultyStorage&) = delete;
    ScopedFaultyStorage& operator=(const ScopedFaultyStorage&) = delete;

    StorageFaults& Faults() { return *m_pFaults; }
    void Fail(StorageOp op, OdbError code, int skip = 0, int times = 1) { m_pFaults->Fail(op, code, skip, times); }
    void FailRecord(PtOid oid, OdbError code) { m_pFaults->FailRecord(oid, code); }
    void Clear() { m_pFaults->Clear(); }

private:
    std::shared_ptr<StorageFaults> m_pFaults;
    OdbStorageFactory m_Before;
};

}  // namespace kvtest
