// § 23 ErbStG: the annual tax by the way the unused allowance meets the annual values.
#include "Jahressteuer23.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"

namespace steuercalc {

Sofortsteuer23Ergebnis Sofortsteuer23(const Sofortsteuer23Eingabe& e) {
    Sofortsteuer23Ergebnis r;
    r.bemessung = e.erwerb - e.kapitalwert - e.freibetraege;
    r.restFreibetrag = std::max(0.0, -r.bemessung);
    r.gerundet = std::max(0.0, CTBetrag(r.bemessung / 100).dAbRunden(0) * 100);
    r.steuer = r.gerundet * e.satz / 100;
    return r;
}

namespace {
std::string Euro(double v, const std::string& wort) { return StrmFmt(v, 1, 2) + wort; }
}  // namespace

Jahressteuer23Ergebnis Jahressteuer23(const Jahressteuer23Eingabe& e) {
    Jahressteuer23Ergebnis m;
    double rest = std::max(0.0, e.restFreibetrag);
    const std::string wort = " " + e.waehrung;
    // Consumption: no annual tax while the annual values use up what is left of the allowance; in
    // the year it runs out the part of the annual value it no longer covers is taxed, from then
    // on the full annual value every year.
    if (e.aufzehrung.kapitalwert > 0) {
        const double jahreswert = e.aufzehrung.jahreswert;
        const double ungedeckt = e.aufzehrung.kapitalwert - rest;
        if (ungedeckt > 0 && jahreswert > 0) {
            m.aufzehrung = jahreswert * e.satz / 100;
            // The whole years covered is a count: the years whose whole annual value fits.
            const double jahre = std::floor(rest / jahreswert);
            m.freieJahre = static_cast<int>(jahre);
            const double gedecktImJahr = rest - jahre * jahreswert;
            if (gedecktImJahr > 0) {
                m.teilJahreswert = jahreswert - gedecktImJahr;
                m.teilSteuer = m.teilJahreswert * e.satz / 100;
            }
            std::string h = "Beantragt wird die Aufzehrmethode: ";
            const int n = m.freieJahre;
            if (n == 1)
                h += "Der Jahreswert des ersten Jahres bleibt steuerfrei. ";
            else if (n > 1)
                h += "Die Jahreswerte der ersten " + std::to_string(n) + " Jahre bleiben steuerfrei. ";
            int ab = n + 1;
            if (m.teilSteuer > 0) {
                h += "Im " + std::to_string(n + 1) + ". Jahr ist die Steuer auf den nicht mehr vom Freibetrag gedeckten Teil des " +
                     "Jahreswerts (" + Euro(m.teilJahreswert, wort) + ") zu entrichten: " + Euro(m.teilSteuer, wort) + ". ";
                ab = n + 2;
            }
            h += "Ab dem " + std::to_string(ab) + ". Jahr beträgt die jährlich zu entrichtende Steuer " + Euro(m.aufzehrung, wort);
            m.hinweise.push_back(h);
        }
        rest = std::max(0.0, -ungedeckt);
    }
    // Reduction: the annual value is cut in the ratio of the capital value the allowance does not
    // cover to the capital value, and taxed from the first year.
    if (e.kuerzung.kapitalwert > 0) {
        const double ungedeckt = std::max(0.0, e.kuerzung.kapitalwert - rest);
        m.quote = ungedeckt / e.kuerzung.kapitalwert * 100;
        m.gekuerzt = e.kuerzung.jahreswert * ungedeckt / e.kuerzung.kapitalwert;
        m.kuerzung = m.gekuerzt * e.satz / 100;
        m.hinweise.push_back(
            "Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten "
            "Kapitalwerts zum Kapitalwert (" +
            StrmFmt(m.quote, 1, 2) + " %) gekürzt.");
        m.hinweise.push_back("Er beträgt " + Euro(m.gekuerzt, wort) + ". Die jährlich zu entrichtende Steuer beträgt " +
                             Euro(m.kuerzung, wort));
    }
    m.jahressteuer = m.aufzehrung + m.kuerzung;
    return m;
}

}  // namespace steuercalc
