// Amounts of the inheritance tax law in the currency of a declaration.
#include "law/Waehrung.h"

#include "benvar/CTBetrag.h"
#include "law/LawPeriod.h"

namespace law {

bool DMRecht(const Date& taxationDate) { return Vor(Periode::Euro, taxationDate, LeeresDatum::NeuesRecht); }

double Gesetzesbetrag(const Date& taxationDate, bool inEuro, double dm, double euro) {
    const bool dmRecht = DMRecht(taxationDate);
    double betrag = dmRecht ? dm : euro;
    if (dmRecht && inEuro) betrag /= kDMJeEuro;
    if (!dmRecht && !inEuro) betrag *= kDMJeEuro;
    return CTBetrag(betrag).dKaufmaennischRunden(2);
}

}  // namespace law
