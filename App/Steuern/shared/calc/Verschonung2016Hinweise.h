// The hints on business assets that go with the 2016 amendment of the business relief, each for
// the taxation dates on which it was true. Both the inheritance and the gift run write them when
// a business annex of the 2009 law is entered.
#pragma once
#include <vector>

#include "Blatt.h"
#include "law/LawPeriod.h"

namespace steuercalc {

// The administration applied the amended §§ 13a-13d, 19a, 28a ErbStG (acquisitions after
// 30.06.2016, § 37 Abs. 12 ErbStG) first by the coordinated decrees of the Länder of 22.06.2017
// (BStBl I 2017 S. 902), until the ErbStR 2019 replaced them for acquisitions after 31.08.2019
// (law::Periode::ErbStR2019).

// The hints, in the sheet's order, for an acquisition on `stichtag` whose annexes follow the
// 2016 amendment: that the amendment is applied, always; the decree of 22.06.2017, the guidelines
// still to be published and the separate forms for the business valuation that came with them,
// only for a tax arising from 01.07.2016 to 31.08.2019. An empty date reads as the newest law and
// gets none of those three.
std::vector<BlattText> HinweiseVerschonung2016(const law::Date& stichtag);

}  // namespace steuercalc
