// Who holds a lock: the lock table names the owning process and its machine, which the desktop
// shows when it refuses something another workstation holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "benvar/Status.h"

class OdbStorage;

struct OdbLockHolder {
    std::string host;  // the machine's name
    int64_t pid = 0;   // the owning process there
    bool exclusive = false;
};

// The other running processes holding `resource` in `storage` (this process left out); none
// for a storage that keeps no lock table.
benvar::Status OdbLockHolders(OdbStorage* storage, const std::string& resource, std::vector<OdbLockHolder>& out);
