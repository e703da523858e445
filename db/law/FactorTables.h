// Capital-value factors at 5.5 %: the annuity table of BewG Anlage 9a (terms 0..102, 102 standing
// for "more than 101 years") and the discount table (years 0..100, continued by its formula), and
// the factor lookup that interpolates between whole years by months and days. One set of tables serves the pension,
// capital-claim and recurring-benefit valuations.
#pragma once

#include <span>

#include "law/TableValue.h"

namespace law {

// The tables themselves (built from their formulas on first use).
std::span<const double> VervielfaeltigerTabelle();  // 103 entries
std::span<const double> AbzinsungTabelle();         // 101 entries

// Together: the month and day parts of the year difference are subtracted unrounded.
// Separately: each part is first rounded commercially to three decimals (the discount lookup of
// capital claims).
enum class PartRounding { Together, Separately };

// Factor for `years` whole years, `months` and `days` from `table`: linear between the entries of
// whole years y and y + 1 (a month weighs 1/12, a day 1/360 of their difference), rounded half up
// to three decimals. A year count below 0 or at/after the last index reads the last entry without
// interpolation. An empty table gives 0.
double LookupFactor(std::span<const double> table, int years, int months, int days, PartRounding parts = PartRounding::Together);

// The same over entries y and y + 1 given directly (for tables with missing entries).
double InterpolateFactor(double entryYear, double entryNextYear, int months, int days, PartRounding parts = PartRounding::Together);

// Anlage 9a factor for a term (GetVervielfaeltiger of the valuations): interpolated up to 101
// years (18.598); a term of more than 101 years, and a negative year count, reads 18.6.
double Vervielfaeltiger(int years, int months, int days);

// Discount factor 1.055^-n for a period, parts together (pensions, recurring benefits). The
// factors go on beyond the table's 100 years (1.055^-n, three decimals, for any n); a negative
// year count reads the row of 100 years.
double Abzinsung(int years, int months, int days);

// The same with the month and day parts rounded separately (capital claims).
double AbzinsungKapitalforderung(int years, int months, int days);

// The present value at 5,5 % of 1 due after the period (§ 12 Abs. 3 BewG), not cut to three
// places: 1.055^-n for the whole years, the months and days between two years in proportion
// (a month a twelfth, a day a 360th of the year's difference). A negative period is 1.
double AbzinsungGenau(int years, int months, int days);

}  // namespace law
