// Locks on client-database objects between processes and workstations: a lock request
// (mode and depth), the lock result codes and their German texts. The locks live in the
// database with their owner (see PtBase::Lock), so a second process meets them, and a lock
// whose owning process died is taken over.
#pragma once
#include <string>

#include "odb/PtObject.h"

// Lock modes: shared reading and exclusive writing.
constexpr int kPtLockRead = 1142;
constexpr int kPtLockWrite = 4116;

struct PtLockSpec {
    int m_nMode = kPtLockRead;
    int m_nDepth = 0;  // 0: the object alone
    PtLockSpec() = default;
    PtLockSpec(int mode, int depth) : m_nMode(mode), m_nDepth(depth) {}
    bool IsWrite() const { return m_nMode == kPtLockWrite; }
    bool IsValid() const { return m_nMode == kPtLockRead || m_nMode == kPtLockWrite; }
};

// Result codes of a lock that another user holds. Every one of them means "not now, somebody
// else has it"; IsLockError is 1 for exactly these.
enum PtLockError {
    kPtLockReadConflict = -2040,     // reading refused: another user writes the object
    kPtLockWriteReaders = -2041,     // writing refused: other users read the object
    kPtLockWriteConflict = -2042,    // writing refused: another user writes the object
    kPtLockBusy = -2045,             // the lock table stayed busy (another workstation is saving)
    kPtLockUpgradeConflict = -2048,  // reading held here; writing refused while others read too
};
// A lock request that is neither reading nor writing, or an object outside a database.
constexpr int kPtLockInvalid = -2043;

int IsLockError(int code);
// German text for a lock result code; empty for 0.
const char* GetLockErrorText(int code);

// Takes the lock on the object: 0, a lock error code, or kPtLockInvalid. Locks are counted
// within the process: each Lock is given back by one Unlock with the same request.
// Holding the read and the write lock at once is allowed; the object stays write-locked until
// the last write hold is given back.
int PtLockObject(PtObject* object, const PtLockSpec& spec);
// Gives one hold back; unlocking what is not held is harmless and returns 0. When the lock
// table cannot be changed, the storage's error code, and the hold stays counted (the lock is
// still in the table): a later unlock gives it back.
int PtUnlockObject(PtObject* object, const PtLockSpec& spec);
// The same for the object with id `oid` of `base`, which need not be in memory any more (a
// deletion gives back the locks of what it freed).
int PtUnlockOid(PtBase* base, PtOid oid, const PtLockSpec& spec);
// Who else holds a lock on the object, as the lock table names the owners: "Rechner x, Prozess n"
// (several joined by "; "); empty when nobody else is named (no lock table, or the table cannot
// be read), so a message then says only that another user has it.
std::string PtLockHolderText(PtBase* base, PtOid oid);
// Holds of this process on the object (for tests and traces).
int PtLockHolds(const PtObject* object, bool write);
// Gives back every lock this process holds in `base` (before the database is closed).
void PtUnlockAll(PtBase* base);
