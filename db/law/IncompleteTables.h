// Which tables lack published values, and whether every table passed its load checks; the modules
// and the data README show these so that a missing value never surprises a user.
#pragma once

#include <string>
#include <vector>

namespace law {

struct IncompleteTable {
    std::string name;     // table and period, e.g. "§ 14 Abs. 1 BewG Vervielfältiger 2013 (from 2013-01-01)"
    std::string missing;  // e.g. "men: ages 28-59, 61-99; women: ages 28-59, 61-99"
};

std::vector<IncompleteTable> IncompleteTables();

// Load-check failures (empty when every table is sound).
std::vector<std::string> LoadErrors();

}  // namespace law
