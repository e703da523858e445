// Value of a foreign item after the relief or exemption its flags select (§§ 13a, 13b, 13c and
// 13 Abs. 1 Nr. 4b/4c ErbStG), shared by the three foreign-item records. Amounts are used as
// stored: the typed zero 0.0001 is not cleared here.
#pragma once

#include <string>

#include "law/Date.h"

namespace kordavel {

// Business or farm: only location code 1 grants relief; full relief (option) deducts the favoured
// part, the standard relief the rate in force at `stichtag` (85 %) of it, rounded commercially. No
// floor at zero. When that rate is not known at the date, `fehlt` says so and the value holds no
// deduction for the standard relief; otherwise `fehlt` is cleared.
double WertNachVerschonung(double gemeinerWert, double beguenstigt, unsigned short lage, bool optionsverschonung, const law::Date& stichtag,
                           std::string& fehlt);

// Real property: a family home deducts the favoured part in full; otherwise a let dwelling
// deducts a tenth of it, rounded up to whole euros (§ 13d ErbStG, formerly § 13c).
double WertNachBefreiung(double gemeinerWert, double beguenstigt, unsigned short familienheim, unsigned short vermietet);

}  // namespace kordavel
