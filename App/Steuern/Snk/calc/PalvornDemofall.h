// The demonstration gift that the calculation job builds: parents give their child securities
// and cash on 01.06.2015, keep the usufruct of the securities, and gave the child 300.000 euro
// on 01.03.2010 (within the ten years of § 14 ErbStG).
#pragma once
#include "benvar/Status.h"

class MandantenSchenkung;
class SchenkStErklAlternative;

namespace palvorncalc {

// Fills the new alternative `alt` with the demonstration gift; the caller stores it.
benvar::Status BaueSchenkungsDemo(SchenkStErklAlternative& alt);
// The same, and the new gift record `schenkung` naming donor and recipient and holding `alt`.
benvar::Status BaueSchenkungsDemo(SchenkStErklAlternative& alt, MandantenSchenkung& schenkung);

}  // namespace palvorncalc
