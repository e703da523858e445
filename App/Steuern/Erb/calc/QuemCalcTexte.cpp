// The module's string table lives with the sheet texts of the shared computation.
#include "QuemCalcTexte.h"

#include "Blatt.h"

namespace quemcalc {
const char* Text(int id) { return steuercalc::Ressourcentext(id); }
}  // namespace quemcalc
