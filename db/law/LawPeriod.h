// The period of law this system knows. Results for a taxation date after its end are computed with
// the law up to that end and must say so wherever they are shown: later changes are not applied.
#pragma once

#include <string>

#include "law/Date.h"

namespace law {

// Last day of the law this system applies.
inline constexpr Date kRechtsstandBis{2023, 12, 31};

// True for a taxation date after kRechtsstandBis (the empty date is not after it).
bool NachRechtsstand(const Date& taxationDate);

// German notice for a taxation date after kRechtsstandBis, naming the date and an example of a
// later change; empty for every other date.
std::string RechtsstandHinweis(const Date& taxationDate);

}  // namespace law
