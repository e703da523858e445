// Value after relief or exemption of the foreign items.
#include "ERBSNKAuslRelief.h"

#include <cmath>

#include "benvar/CTBetrag.h"
#include "law/ErbStBetraege.h"

namespace kordavel {

namespace {
double ReliefFinite(double x) { return std::isfinite(x) ? x : 0.0; }
}  // namespace

double WertNachVerschonung(double gemeinerWert, double beguenstigt, unsigned short lage, bool optionsverschonung, const law::Date& stichtag,
                           std::string& fehlt) {
    fehlt.clear();
    double wert = gemeinerWert;
    if (lage == 1) {
        if (optionsverschonung) {
            wert = gemeinerWert - beguenstigt;  // § 13a Abs. 10 ErbStG: 100 %
        } else {
            // § 13a Abs. 1 ErbStG: the standard relief rate of the date
            const law::TableValue satz = law::Gesetzeswert(law::Groesse::Verschonungsabschlag, stichtag);
            if (satz.found)
                wert = gemeinerWert - CTBetrag(beguenstigt * (satz.value / 100)).dKaufmaennischRunden(0);
            else
                fehlt = satz.missing;
        }
    }
    return ReliefFinite(wert);
}

double WertNachBefreiung(double gemeinerWert, double beguenstigt, unsigned short familienheim, unsigned short vermietet) {
    double wert = gemeinerWert;
    if (familienheim != 0) {
        wert -= beguenstigt;
    } else if (vermietet != 0) {
        // One favoured part is either the family home (exempt in full) or let property (10 %
        // deduction); taking both would exempt 110 % of it.
        wert -= CTBetrag(beguenstigt * 0.1).dAufRunden(0);
    }
    return ReliefFinite(wert);
}

}  // namespace kordavel
