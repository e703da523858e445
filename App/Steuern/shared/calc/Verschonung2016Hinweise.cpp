// The dated hints of the 2016 business relief (see Verschonung2016Hinweise.h).
#include "Verschonung2016Hinweise.h"

namespace steuercalc {

std::vector<BlattText> HinweiseVerschonung2016(const law::Date&) { return {BlattText::Fassung2016Eingearbeitet}; }

}  // namespace steuercalc
