// All valuation tables, built once on first use (thread-safe static init) from the formulas and
// the embedded data files, with range and order checks. A table that fails a check is reported in
// `errors` and its lookups then answer "not available".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "law/Date.h"

namespace law::internal {

using Entries = std::vector<std::optional<double>>;

constexpr int kMaxAge = 100;           // last age of the § 14 tables read
constexpr int kMaxWholeYearAge = 101;  // last age of the whole-year life expectancy
constexpr int kMen = 0;
constexpr int kWomen = 1;

struct Period {
    std::string id;
    Date validFrom;           // empty: every date before the next period
    bool optionOnly = false;  // only for the 2009 law chosen before 2009 (Art. 3 ErbStRG)
    std::string lifeTable;
    std::string source;
    std::array<Entries, 2> factor;      // by sex, ages 0..100
    std::array<Entries, 2> expectancy;  // by sex, ages 0..100
};

struct RateTable {
    std::string name;
    std::vector<double> rates;  // percent, ascending
    std::vector<Entries> rows;  // years 0..100, one entry per rate
};

struct Store {
    std::vector<double> annuity;       // Anlage 9a, terms 0..102
    std::vector<double> discount;      // 5.5 % discount, years 0..100 (later years: DiscountEntry)
    std::vector<Period> periods;       // ascending by validFrom within each kind (optionOnly or not)
    std::array<Entries, 2> wholeYear;  // by sex, ages 0..101
    Entries tilgung;                   // years 0..100
    RateTable low;
    RateTable high;
    std::vector<std::string> errors;  // empty when every check passed
};

const Store& TheStore();

// 1.055^-n rounded half up to three decimals, for any year count n from 0 on (the table rows
// for 0..100, the formula beyond).
double DiscountEntry(int n);

// "2013-01-01"; the empty date as "".
std::string FormatDate(const Date& d);

}  // namespace law::internal
