// Apportionment of the business-asset allowance of a run among the acquirers.
#include "QuemCalcVerteilung.h"

namespace quemcalc {

void VerteileP13aFreibetrag(double betrag, bool alleAnteile, int produktivErwerber, std::vector<P13aTeil>& teile) {
    if (betrag == 0) return;
    double rest = betrag;
    for (bool erster = true; rest > 0.01; erster = false) {
        const double runde = rest;  // the pass distributes what the previous one left
        for (P13aTeil& t : teile) {
            if (t.produktiv <= 0 || t.verzicht) continue;
            if (erster && t.zugewiesen)
                t.anteil = t.zugerechnet;
            else if (erster && alleAnteile && t.nenner != 0)
                t.anteil += t.zaehler * runde / t.nenner;
            else if (produktivErwerber > 0)
                t.anteil += runde / produktivErwerber;
            if (t.anteil > t.produktiv) t.anteil = t.produktiv;
        }
        double vergeben = 0;
        for (const P13aTeil& t : teile) vergeben += t.anteil;
        const double neu = betrag - vergeben;
        if (neu == rest) break;  // a pass that changed nothing ends the passes
        rest = neu;
    }
}

}  // namespace quemcalc
