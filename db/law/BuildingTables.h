// Published tables of the building valuation (§§ 185, 190 BewG): the total useful lives of
// Anlage 22, the normal construction costs of Anlage 24 Teil II under the 2009 rules (two issues)
// and the 2016 rules, and the building price index of § 190 Abs. 2 BewG. Read from data/law/
// (gebaeude_*.csv) once, with range checks; a row the data does not hold is reported, never guessed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "law/TableValue.h"

namespace law {

// One row of a cost table: euros per square metre of gross floor area. Under the 2009 rules
// `value[0..2]` are the simple, medium and upscale standard; under the 2016 rules `value[0..4]` are
// the standard levels 1 to 5.
struct KostenZeile {
    bool found = false;
    std::array<double, 5> value{};
    std::string missing;  // empty when found
};

// Anlage 24 Teil II, 2009 rules: `spaeteAusgabe` selects the issue for valuation dates after
// 31.12.2011 (the earlier issue is known only in part); `gkl` is the class code ("1.11", "3.353",
// "4.11" for small garages, "4.12" for carports); `klasse` the construction-year class 0..5.
KostenZeile Regelherstellungskosten2009(bool spaeteAusgabe, std::string_view gkl, int klasse);

// Anlage 24 Teil II, 2016 rules: the row of building type `gkl` ("1.01", "1.011", "14.1", ...).
KostenZeile Regelherstellungskosten2016(std::string_view gkl);

// Anlage 22: total useful life in years of building type `art` of the 2009 rules (1..34) or of the
// 2016 rules (0..46).
TableValue Gesamtnutzungsdauer(int regeln, int art);

// § 190 Abs. 2 BewG: the building price index for valuation dates in `jahr` (0 for an empty
// valuation date), as a factor (1.168 for 116.8). Years before the first row read the first row;
// years after the last row, and the empty date, read the last row and say so in `hinweis`.
struct Preisindex {
    bool found = false;
    double wohnen = 0.0;       // building types 1.01 to 5.1 (residential)
    double nichtwohnen = 0.0;  // building types 5.2 to 18.2
    int jahr = 0;              // year of the row used
    std::string hinweis;       // set when another year's row stands in
    std::string missing;
};
Preisindex Baupreisindex(int jahr);

// Problems found while loading the building tables; empty when every check passed.
const std::vector<std::string>& BuildingTableErrors();

}  // namespace law
