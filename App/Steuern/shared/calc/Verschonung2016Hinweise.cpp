// The dated hints of the 2016 business relief (see Verschonung2016Hinweise.h).
#include "Verschonung2016Hinweise.h"

namespace steuercalc {

std::vector<BlattText> HinweiseVerschonung2016(const law::Date& stichtag) {
    std::vector<BlattText> h = {BlattText::Fassung2016Eingearbeitet};
    // Between the amendment and the ErbStR 2019 the decree was the basis and the guidelines were
    // still to come; after that both hints would be wrong.
    if (!stichtag.IsEmpty() && law::Ab(law::Periode::Verschonung2016, stichtag, law::LeeresDatum::NeuesRecht) &&
        !law::Ab(law::Periode::ErbStR2019, stichtag, law::LeeresDatum::NeuesRecht))
        h.insert(h.end(), {BlattText::Laendererlass2017, BlattText::RichtlinienSpaeter, BlattText::FormulareNeuesModul});
    return h;
}

}  // namespace steuercalc
