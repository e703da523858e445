// The dwellings of a 2009-law farm plot by plot (§ 167 BewG, § 13c ErbStG) and the farm's
// property value (§ 168 Abs. 1 BewG) with the value handed on.
#include "LaFoWohnteil.h"

#include <cmath>

#include "LaFoBetriebsteil.h"

namespace lafo {

WohnungErgebnis Wohnung(const WohnungEingabe& e) {
    const ERBSNKBBW202009Wohnung& p = e.plot;
    double a[2];
    for (int s = 0; s < 2; ++s)
        a[s] = p.nenner[s] != 0 ? static_cast<double>(p.zaehler[s]) * p.wert / static_cast<double>(p.nenner[s]) : 0.0;
    // Land beyond five times the built-up area is not part of the dwelling (§ 167 Abs. 2 BewG).
    if (p.verbindung[0] || p.verbindung[1]) {
        for (int s = 0; s < 2; ++s) {
            const double c = 5 * p.bebauteFlaeche[s];
            if (e.gesamtflaeche > c) a[s] = c * a[s] / e.gesamtflaeche;
        }
    }
    WohnungErgebnis w;
    w.betriebswohnungen = a[0] - p.verbindlichkeiten[0];
    w.wohnteil = a[1] - p.verbindlichkeiten[1];
    const double q = e.abschlag;
    w.abschlag = (p.verbindung[0] ? q * w.betriebswohnungen : 0.0) + (p.verbindung[1] ? q * w.wohnteil : 0.0);
    w.p13c = !p.vermietet ? 0.0 : p.verbindung[0] ? w.betriebswohnungen * (1 - q) * 0.1 : w.betriebswohnungen * 0.1;
    w.schuldenBetriebswohnungen = p.verbindlichkeiten[0];
    w.schuldenWohnteil = p.verbindlichkeiten[1];
    return w;
}

void Wohnteile::Hinzu(const WohnungErgebnis& w) {
    betriebswohnungen += w.betriebswohnungen;
    wohnteil += w.wohnteil;
    abschlag += w.abschlag;
    p13c += w.p13c;
    schuldenBetriebswohnungen += w.schuldenBetriebswohnungen;
    schuldenWohnteil += w.schuldenWohnteil;
}

double Grundbesitzwert(const Wohnteile& w, double betriebsteil, double manuell) {
    if (manuell != 0) return manuell;
    return w.betriebswohnungen + w.wohnteil - w.abschlag - w.p13c + betriebsteil;
}

// The law prescribes no rounding of a share (§ 3 BewG), as for a share of a plot.
double AnteilWert(double wert, const Anteil& a) {
    if (a.nenner != 0) return static_cast<double>(a.zaehler) * wert / static_cast<double>(a.nenner);
    if (a.prozent != 0) return a.prozent * wert / 100;
    return wert;
}

double QuoteEinzelwirtschaftsgueter(double einzelwirtschaftsgueter, double beguenstigt, double wirtschaftsteil, double grundbesitzwert) {
    double q = 0;
    if (beguenstigt != 0)
        q = einzelwirtschaftsgueter / beguenstigt;
    else if (wirtschaftsteil != 0)
        q = einzelwirtschaftsgueter / wirtschaftsteil;
    else if (grundbesitzwert != 0)
        q = einzelwirtschaftsgueter / grundbesitzwert;
    return std::isfinite(q) ? q : 0;
}

}  // namespace lafo
