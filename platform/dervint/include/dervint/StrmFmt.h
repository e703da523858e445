// Number and date texts of the computation sheet (the number formatter of the amount layer):
// German grouping and decimal comma, dates as "15.03.2024". A value that is not finite gives
// "n. v." so that no infinite or NaN number ever reaches a sheet.
#pragma once
#include <string>

#include "odb/PtDate.h"

// `art` 1 (or 2) is the plain display of an amount; `decimals` 0 for amounts, 2 for percentages,
// 4 for debt ratios.
std::string StrmFmt(double value, int art, int decimals);
// Display kind 0: "15.03.2024"; the empty date gives "".
std::string StrmFmt(const PtDate& date, int art);
