// The master-data write lock (see Stammdatenstand.h).
#include "dolmar/Stammdatenstand.h"

#include <chrono>
#include <thread>

namespace dolmar {

namespace {
const char* const kSperre = "stammdaten";
}

StammdatenSperre::StammdatenSperre(PtBase* db) : m_pDb(db) {
    if (!db) {
        m_Status = benvar::Status::Error(-1, "Es ist keine Mandantendatenbank geöffnet.");
        return;
    }
    // Another save holds it only while it writes: a few tries cover that.
    for (int versuch = 0;; ++versuch) {
        m_Status = db->Lock(kSperre, true);
        if (m_Status.ok() || m_Status.code != kOdbLockConflict || versuch >= 100) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (m_Status.code == kOdbLockConflict)
        m_Status =
            benvar::Status::Error(kOdbLockConflict,
                                  "Die Stammdaten werden gerade von einem anderen Benutzer gespeichert. Bitte versuchen Sie es gleich "
                                  "noch einmal; es wurde nichts gespeichert.");
    if (!m_Status.ok()) m_pDb = nullptr;
}

StammdatenSperre::~StammdatenSperre() {
    if (m_pDb) m_pDb->Unlock(kSperre);
}

}  // namespace dolmar
