// Result of a lookup in a published table that may lack the value. A missing value is never
// replaced by a default: `found` is false and `missing` names the table, period and key.
#pragma once

#include <string>

namespace law {

struct TableValue {
    bool found = false;
    double value = 0.0;
    std::string missing;  // empty when found
};

}  // namespace law
