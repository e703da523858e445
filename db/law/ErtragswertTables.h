// Published figures of the simplified capitalised-earnings method (§§ 199-203 BewG): the base
// rate of each valuation year (§ 203 Abs. 2 BewG 2009, published by the BMF), the 4.5 % surcharge
// (§ 203 Abs. 1 BewG 2009) and the fixed capitalisation factor 13.75 (§ 203 Abs. 1 BewG 2016).
// A year without a published rate is reported as missing, never filled in.
#pragma once

#include <string>

#include "law/TableValue.h"

namespace law {

// The base rate in percent points for valuation dates in `year`; missing for a year without a
// published rate (before 2009, after the last published year).
TableValue Basiszins(int year);
// The last year with a published base rate in the table (0 when the table failed its check).
int LetztesBasiszinsJahr();
// 4.5: the surcharge on the base rate (§ 203 Abs. 1 BewG 2009).
TableValue KapitalisierungsZuschlag();
// 13.75: the capitalisation factor for valuation dates after 31.12.2015 (§ 203 Abs. 1 BewG 2016).
TableValue Kapitalisierungsfaktor2016();
// Load-check failures of these tables (empty when sound).
const std::string& ErtragswertTablesError();

}  // namespace law
