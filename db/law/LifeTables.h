// Multipliers for lifelong benefits (§ 14 Abs. 1 BewG) by sex and completed age, one pair of tables
// per period of valuation dates, and the life expectancies they rest on. Values not published to
// us are missing: the lookup says so and never substitutes another value.
#pragma once

#include <string>
#include <vector>

#include "law/Date.h"
#include "law/TableValue.h"

namespace law {

struct LifelongPeriod {
    std::string id;           // "anlage9_alt", "art3_2007", "art3_2008", "2009", ..., "2026"
    Date validFrom;           // first valuation date; empty for the pre-2009 statutory table
    bool optionOnly = false;  // only when the 2009 law was chosen for an earlier acquisition
    std::string lifeTable;    // Sterbetafel the BMF table rests on
    std::string source;       // publication
};

// All periods, ascending by their first valuation date.
std::vector<LifelongPeriod> LifelongPeriods();

// The period whose table applies at `valuationDate`: the last one starting on or before it. Dates
// before 2009-01-01 (the empty date too) select the statutory table of that time (BewG Anlage 9
// a.F.), unless `newLawOption` says the declaration applies the 2009 law to the acquisition
// (Art. 3 ErbStRG, acquisitions from 2007-01-01): then the BMF table for those cases of the
// valuation year applies.
LifelongPeriod SelectLifelongPeriod(const Date& valuationDate, bool newLawOption = false);

// Completed years of life on `day` (the birthday itself starts the new year); 0 when `day` lies
// before `birthday`.
int CompletedAge(const Date& birthday, const Date& day);

// § 14 Abs. 1 BewG multiplier at `valuationDate` for a completed `age`; an age above 100 or below
// 0 reads age 100.
TableValue LifelongMultiplier(const Date& valuationDate, bool sexIsMale, int age, bool newLawOption = false);

// Average remaining life expectancy in years of the same period (valuation dates from 2009-01-01,
// or earlier under the option; other dates are reported as not covered). Age as for
// LifelongMultiplier.
TableValue LifeExpectancy(const Date& valuationDate, bool sexIsMale, int age, bool newLawOption = false);

// Whole-year remaining life expectancy for valuation dates before 2009-01-01; an age below 20
// reads 20, above 101 (or below 0) reads 101.
TableValue WholeYearLifeExpectancy(bool sexIsMale, int age);

}  // namespace law
