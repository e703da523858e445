// All valuation tables, built once on first use (thread-safe static init) from the formulas and
// the embedded data files, with range and order checks. A table that fails a check is reported in
// `errors` and its lookups then answer "not available".
#pragma once

#include "law/Date.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace law::internal {

using Entries = std::vector<std::optional<double>>;

constexpr int kMaxAge = 100;             // last age of the § 14 tables read
constexpr int kMaxWholeYearAge = 101;    // last age of the whole-year life expectancy
constexpr int kMen = 0;
constexpr int kWomen = 1;

struct Period {
    std::string id;
    Date validFrom;                      // empty: every date before the next period
    std::string lifeTable;
    std::string source;
    std::array<Entries, 2> factor;       // by sex, ages 0..100
    std::array<Entries, 2> expectancy;   // by sex, ages 0..100
};

struct RateTable {
    std::string name;
    std::vector<double> rates;           // percent, ascending
    std::vector<Entries> rows;           // years 0..100, one entry per rate
};

struct Store {
    std::vector<double> annuity;         // Anlage 9a, terms 0..102
    std::vector<double> discount;        // 5.5 % discount, years 0..100
    std::vector<Period> periods;         // ascending by validFrom
    std::array<Entries, 2> wholeYear;    // by sex, ages 0..101
    Entries tilgung;                     // years 0..100
    RateTable low;
    RateTable high;
    std::vector<std::string> errors;     // empty when every check passed
};

const Store& TheStore();

// "2013-01-01"; the empty date as "".
std::string FormatDate(const Date& d);

}  // namespace law::internal
