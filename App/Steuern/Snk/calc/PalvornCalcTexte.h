// The gift's wording of the lines the shared stages write: where the inheritance sheet names the
// inheritance tax or the estate, the gift sheet names the gift tax and the gift. A line keeps
// its amounts, cells, format and sub-lines; only its text changes.
#pragma once
#include "Blatt.h"

namespace palvorncalc {

// The line with its sub-lines in the gift's wording; a line whose text the gift shares is
// returned unchanged.
steuercalc::Blattzeile Schenkungswortlaut(const steuercalc::Blattzeile& z);

}  // namespace palvorncalc
