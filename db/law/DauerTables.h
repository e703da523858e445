// Multipliers of § 13 Abs. 2 BewG: a perpetual benefit and one of indefinite duration are worth a
// fixed multiple of their yearly value, 18 and 9 before 2009, 18.6 and 9.3 from 2009-01-01
// (Art. 2 ErbStRG). Read from data/law/bewg_p13_abs2.csv, dated rows with their sources.
#pragma once

#include <string>

#include "law/Date.h"
#include "law/TableValue.h"

namespace law {

enum class Dauer { Immerwaehrend, Unbestimmt };

// The multiplier at `valuationDate`: the row of the law in force on that day. A declaration that
// applies the 2009 law to an acquisition of 2007 or 2008 (`newLawOption`, Art. 3 ErbStRG) takes
// the 2009 figures; the option reaches no earlier date. The empty date reads the newest law, as
// the computation treats a declaration without a date. Missing only when the table failed its
// load check.
TableValue DauerVervielfaeltiger(Dauer dauer, const Date& valuationDate, bool newLawOption = false);

// Load-check failure of the table (empty when sound).
const std::string& DauerTablesError();

}  // namespace law
