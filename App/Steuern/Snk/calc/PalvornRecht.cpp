// Which relief law applies to a gift.
#include "PalvornRecht.h"

#include "SchenkStErklAlternative.h"
#include "law/Rechtsperiode.h"

// Without an alternative the answer is false even if `formulare7_2016` is set; empty dates are
// settled before `law::Ab`.
bool palvorn::Entlastung2016(const SchenkStErklAlternative* alt, bool formulare7_2016) {
    if (!alt) return false;
    if (alt->m_SchenkungsDatum.IsEmpty()) return formulare7_2016;
    return law::Ab(law::Periode::Verschonung2016, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht);
}
