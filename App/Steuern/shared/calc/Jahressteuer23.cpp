// § 23 ErbStG: the annual tax by the way the unused allowance meets the annual values.
#include "Jahressteuer23.h"

#include <algorithm>

#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"

namespace steuercalc {

Sofortsteuer23Ergebnis Sofortsteuer23(const Sofortsteuer23Eingabe& e) {
    Sofortsteuer23Ergebnis r;
    r.bemessung = e.erwerb - e.kapitalwert - e.freibetraege;
    r.restFreibetrag = std::max(0.0, -r.bemessung);
    r.gerundet = std::max(0.0, CTBetrag(r.bemessung / 100).dAbRunden(0) * 100);
    r.steuer = CTBetrag(r.gerundet * e.satz / 100).dAbRunden(0);
    return r;
}

Jahressteuer23Ergebnis Jahressteuer23(const Jahressteuer23Eingabe& e) {
    Jahressteuer23Ergebnis m;
    double rest = std::max(0.0, e.restFreibetrag);
    const std::string wort = " " + e.waehrung;
    // Consumption: no annual tax until the annual values have used up what is left of the
    // allowance; then the full annual value is taxed every year.
    if (e.aufzehrung.kapitalwert > 0) {
        const double jahreswert = e.aufzehrung.jahreswert;
        m.jahre = jahreswert > 0 ? CTBetrag(rest / jahreswert * 10).dAbRunden(0) / 10 : 0;
        const double ungedeckt = e.aufzehrung.kapitalwert - rest;
        rest = std::max(0.0, -ungedeckt);
        if (ungedeckt > 0) m.aufzehrung = CTBetrag(jahreswert * e.satz / 100).dAbRunden(0);
        if (m.jahre > 0 && m.aufzehrung > 0)
            m.hinweise.push_back("Beantragt wird die Aufzehrmethode: Nach " + StrmFmt(m.jahre, 1, 1) +
                                 " Jahren ist eine jährliche Steuer von " + StrmFmt(m.aufzehrung, 1, 0) + wort + " zu entrichten");
    }
    // Reduction: the annual value is cut in the ratio of the capital value the allowance does not
    // cover to the capital value, and taxed from the first year.
    if (e.kuerzung.kapitalwert > 0) {
        const double ungedeckt = std::max(0.0, e.kuerzung.kapitalwert - rest);
        m.quote = CTBetrag(ungedeckt / e.kuerzung.kapitalwert * 100 * 100).dAufRunden(0) / 100;
        m.gekuerzt = CTBetrag(m.quote * e.kuerzung.jahreswert / 100).dKaufmaennischRunden(2);
        m.kuerzung = CTBetrag(m.gekuerzt * e.satz / 100).dAbRunden(0);
        m.hinweise.push_back(
            "Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten "
            "Kapitalwerts zum Kapitalwert (" +
            StrmFmt(m.quote, 1, 2) + " %) gekürzt.");
        m.hinweise.push_back("Er beträgt " + StrmFmt(m.gekuerzt, 1, 2) + wort + ". Die jährlich zu entrichtende Steuer beträgt " +
                             StrmFmt(m.kuerzung, 1, 2) + wort);
    }
    m.jahressteuer = m.aufzehrung + m.kuerzung;
    return m;
}

}  // namespace steuercalc
