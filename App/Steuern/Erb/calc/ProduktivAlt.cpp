// The older-law productive assets of an acquirer (see ProduktivAlt.h).
#include "ProduktivAlt.h"

#include <cmath>

#include "benvar/CTBetrag.h"

namespace quemcalc {

namespace {
double Abrunden(double betrag) { return CTBetrag(betrag).dAbRunden(0); }
}  // namespace

ProduktivAltErgebnis ProduktivAlt(const ProduktivAltEingabe& in) {
    double p = 0, m = 0;
    if (in.bbw20Erfasst) {
        // The acquirer's part of the business part and the dwellings, reduced to the favoured
        // land value where one is entered, rounded down per farm.
        for (const ProduktivAltEingabe::LaFoBewertet& f : in.bewertet) {
            double teil = f.betriebsteil + f.betriebswohnungen;
            if (f.beguenstigt != 0 && f.gegenstandWert != 0) teil = teil * f.beguenstigt / f.gegenstandWert;
            if (f.gegenstandWert != 0) p += Abrunden(teil * f.anteilwert / f.gegenstandWert);
        }
    } else {
        for (const ProduktivAltEingabe::LaFoHaupt& f : in.hauptvordruck) {
            if (f.beguenstigt != 0 && f.gegenstandWert != 0)
                p += f.beguenstigt * f.anteilwert / f.gegenstandWert;
            else
                p += f.anteilwert;
        }
    }
    for (double b : in.betriebe) p += b;
    for (const ProduktivAltEingabe::Beteiligung& k : in.kapitalanteile)
        if (BeguenstigteBeteiligung(k.prozent)) p += k.anteilwert;
    for (const ProduktivAltEingabe::Beteiligung& z : in.aktien)
        if (BeguenstigteBeteiligung(z.prozent)) p += z.anteilwert;
    if (in.manuellZaehlt && in.nenner != 0) {
        for (const ProduktivAltEingabe::Manuell& x : in.manuell) {
            const double q = Abrunden(in.zaehler * x.gegenstandWert / in.nenner);
            if (!x.sonstigerErwerb && x.anteilwert == q) m += x.anteilwert;
        }
    }
    p += m;
    ProduktivAltErgebnis r;
    r.vermoegen = std::isfinite(p) ? p : 0.0;
    r.manuell = std::isfinite(m) ? m : 0.0;
    return r;
}

}  // namespace quemcalc
