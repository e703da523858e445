// Master data written from two workstations at once: a window remembers the records as it read
// them, and its save first takes the master-data write lock, reads the stored records anew under
// it and compares. Another user's save in between is then found, never written over unseen; nor
// is a record the other user deleted brought back without being asked.
#pragma once
#include <string>

#include "benvar/Status.h"
#include "odb/PtBase.h"

namespace dolmar {

// The stored record is no longer the one the window read: another user changed it.
constexpr int kStammdatenGeaendert = -2111;
// The record the window read was deleted by another user meanwhile.
constexpr int kStammdatenGeloescht = -2112;

// Holds the master-data write lock of the file while it lives (the saves of master data wait
// for each other, so that one's check and write are one step for the other). Taking it reads
// anew what others saved. A lock held by another process's save is waited for a moment; when it
// stays held, or cannot be taken, Status says why and nothing may be written.
class StammdatenSperre {
public:
    explicit StammdatenSperre(PtBase* db);
    ~StammdatenSperre();
    StammdatenSperre(const StammdatenSperre&) = delete;
    StammdatenSperre& operator=(const StammdatenSperre&) = delete;
    const benvar::Status& Status() const { return m_Status; }

private:
    PtBase* m_pDb;
    benvar::Status m_Status;
};

}  // namespace dolmar
