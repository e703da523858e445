// Published tables of the plot valuation, read from the embedded files of data/law/: management
// costs (Anlage 23 BewG), value ratios (Anlage 25 BewG parts 1 and 2, 2009 and 2016 versions), the holder's
// share of the building under § 148 Abs. 3 BewG (2007 law), and the printed cells of Anlagen 21
// and 26 against which the valuation's formulas are held.
#pragma once

#include <string>
#include <vector>

#include "law/Date.h"
#include "law/TableValue.h"

namespace law {

// Anlage 23 BewG as of the ErbStRG: percent of the gross annual rent by remaining useful life
// (years) and column (0: rental dwellings, 1: mixed use with at most 50 % commercial, 2: more
// than 50 % and business plots), for a valuation date 2009 to 2022 (the empty date: the table
// as such); another date has none.
TableValue Bewirtschaftungskosten(int restnutzungsdauer, int spalte, const Date& stichtag);

// Anlage 25 BewG part 1: the value ratio by preliminary asset value (rows) and land value per
// square metre (columns); `fassung` 2009 or 2016. Rows and columns are found by the bounds the
// table holds, each bound belonging to the lower row or column.
TableValue Wertzahl(int fassung, double vorlaeufigerSachwert, double bodenwertJeQm);

// Anlage 25 BewG part 2 (§ 191 BewG: the kinds of plot part 1 does not cover): the value ratio by
// preliminary asset value alone, each bound belonging to the lower band; `fassung` 2009 or 2016.
TableValue WertzahlTeil2(int fassung, double vorlaeufigerSachwert);

// § 148 Abs. 3 BewG: percent of the building value that falls to the holder of a right with
// `restlaufzeit` whole years left (40 and more: 100).
TableValue GebaeudeanteilErbbaurecht(int restlaufzeit);

// Printed cells of Anlage 21 (multiplier) and Anlage 26 (discount factor): `jahre` 1-100,
// `zinsProzent` 3.0 to 8.0 in steps of 0.5.
TableValue Anlage21(int jahre, double zinsProzent);
TableValue Anlage26(int jahre, double zinsProzent);

// Check failures of these tables; empty when every file loaded completely.
const std::vector<std::string>& GrundbesitzTableErrors();

}  // namespace law
