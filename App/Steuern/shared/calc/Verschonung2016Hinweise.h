// The hints on business assets that go with the 2016 amendment of the business relief, each for
// the taxation dates on which it was true. Both the inheritance and the gift run write them when
// a business annex of the 2009 law is entered.
#pragma once
#include <vector>

#include "Blatt.h"
#include "law/LawPeriod.h"

namespace steuercalc {

// The hints, in the sheet's order, for an acquisition on `stichtag` whose annexes follow the
// 2016 amendment: that the amendment is applied. The program rests on the law and the ErbStR
// 2019 held with it, so it names no decree, no guidelines still to come and no other module.
std::vector<BlattText> HinweiseVerschonung2016(const law::Date& stichtag);

}  // namespace steuercalc
