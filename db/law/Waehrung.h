// Amounts the inheritance tax law fixes by the taxation date: in Deutsche Mark for acquisitions up
// to 31.12.2001, in euro from 1.1.2002 (StEuglG 2000). A declaration kept in the other currency
// takes the amount of the law at its date converted at the fixed rate, to the cent.
#pragma once

#include "law/Date.h"

namespace law {

// The fixed conversion rate: Deutsche Mark per euro.
inline constexpr double kDMJeEuro = 1.95583;

// True when the law of `taxationDate` states its amounts in Deutsche Mark (up to 31.12.2001). The
// empty date is read as the newest law, as everywhere in the computation.
bool DMRecht(const Date& taxationDate);

// The amount of the law at `taxationDate` (`dm` up to 2001, `euro` from 2002) in the currency of
// the declaration (euro when `inEuro`, else Deutsche Mark), rounded commercially to the cent.
double Gesetzesbetrag(const Date& taxationDate, bool inEuro, double dm, double euro);

}  // namespace law
