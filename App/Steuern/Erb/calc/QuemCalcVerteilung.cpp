// Apportionment of the business-asset allowance of a run among the acquirers.
#include "QuemCalcVerteilung.h"

#include <algorithm>

namespace quemcalc {

bool VerteileP13aFreibetrag(double betrag, bool alleAnteile, int produktivErwerber, std::vector<P13aTeil>& teile) {
    if (betrag == 0) return false;
    // The allowance is one for the whole acquisition. What the deceased assigned is the assigned
    // acquirer's (never more than his productive assets); only what he left unassigned is divided
    // among the acquirers of productive assets. Assignments above the allowance are cut in
    // proportion.
    double zugewiesen = 0;
    for (const P13aTeil& t : teile)
        if (t.zugewiesen) zugewiesen += std::max(0.0, t.zugerechnet);
    const double faktor = zugewiesen > betrag ? betrag / zugewiesen : 1.0;
    double fest = 0;  // the assigned parts the acquirers take
    for (P13aTeil& t : teile) {
        t.anteil = 0;
        if (!t.zugewiesen || t.verzicht || t.produktiv <= 0) continue;
        t.anteil = std::min(std::max(0.0, t.zugerechnet) * faktor, t.produktiv);
        fest += t.anteil;
    }
    const double frei = betrag - std::min(betrag, zugewiesen);
    double rest = frei;
    for (bool erster = true; rest > 0.01; erster = false) {
        const double runde = rest;  // the pass distributes what the previous one left
        for (P13aTeil& t : teile) {
            if (t.produktiv <= 0 || t.verzicht) continue;
            if (erster && alleAnteile && t.nenner != 0)
                t.anteil += t.zaehler * runde / t.nenner;
            else if (produktivErwerber > 0)
                t.anteil += runde / produktivErwerber;
            if (t.anteil > t.produktiv) t.anteil = t.produktiv;
        }
        double vergeben = 0;
        for (const P13aTeil& t : teile) vergeben += t.anteil;
        const double neu = frei - (vergeben - fest);
        if (neu == rest) break;  // a pass that changed nothing ends the passes
        rest = neu;
    }
    return zugewiesen > betrag;
}

}  // namespace quemcalc
