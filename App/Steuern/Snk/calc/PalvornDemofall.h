// The demonstration gift that the calculation job builds: parents give their child securities
// and cash on 01.06.2015, keep the usufruct of the securities, and gave the child 300.000 euro
// on 01.03.2010 (within the ten years of § 14 ErbStG).
#pragma once
#include "benvar/Status.h"

class SchenkStErklAlternative;

namespace palvorncalc {

// Fills the new alternative `alt` with the demonstration gift; the caller stores it.
benvar::Status BaueSchenkungsDemo(SchenkStErklAlternative& alt);

}  // namespace palvorncalc
