// Published tables for capital claims and debts repaid in instalments (§ 12 BewG): the multiplier
// of the yearly interest difference for equal repayment instalments, and the interest-difference
// tables for annuity repayment at low (below 3 %) and high (above 9 %) rates. Only some rows of
// them are known; the lookups report every other value as missing.
#pragma once

#include <vector>

#include "law/FactorTables.h"
#include "law/TableValue.h"

namespace law {

// Multiplier for equal repayment instalments over `years`, `months`, `days` (rows 0..100,
// interpolated as LookupFactor does; beyond row 100 or below 0 reads row 100).
TableValue MultiplikatorBarwert(int years, int months, int days);

enum class ZinsTabelle {
    Niedrig,  // columns 0.5, 1.0, ... 2.5 %: difference to 3 %
    Hoch,     // columns 9.5, 10.0, ... 13.5 %: difference to 9 %
};

// The rates (percent) of the table's columns, ascending.
std::vector<double> ZinsTabelleSpalten(ZinsTabelle table);

// One cell: `years` 0..100, `column` 0..(columns - 1). Any row or column outside the table is
// reported, never read.
TableValue ZinsdifferenzAnnuitaet(ZinsTabelle table, int years, int column);

// The value for a rate: a rate on a column reads that column; a rate between two columns
// interpolates linearly between them, rounded half up to three decimals. A rate below the first
// or above the last column is reported as outside the table.
TableValue ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle table, int years, double ratePercent);

}  // namespace law
