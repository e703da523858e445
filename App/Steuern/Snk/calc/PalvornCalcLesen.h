// Reads a stored gift declaration alternative into the input of the gift computation: every
// record a value rests on is valued anew at the gift date first, then the assets, what the
// recipient owes, the exemptions, the reliefs, the earlier gifts and the answers are taken over.
// A record that cannot be read fails the reading: no result is computed from part of a gift.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "PalvornCalcStufen.h"
#include "benvar/Status.h"

class SchenkStErklAlternative;

namespace palvorncalc {

struct Leseergebnis {
    benvar::Status status;                         // not ok: a record could not be read
    std::vector<steuercalc::Blattzeile> hinweise;  // the input hints of the reading
    bool vorlaeufig = false;                       // a value rests on a missing figure or entry
};

// `name` and `vorname` are the recipient's, by which the separately determined values find his
// share (empty: the whole value).
Leseergebnis LeseSchenkung(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname, SchenkungEingabe& e);

}  // namespace palvorncalc
