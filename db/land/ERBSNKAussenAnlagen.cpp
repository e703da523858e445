// Outdoor facility record and the value of one facility line.
#include "ERBSNKAussenAnlagen.h"

#include <algorithm>

#include "ERBSNKGebaeudeTabellen.h"
#include "law/ErbStBetraege.h"

// Turns one facility line into its value before ageing, the age reduction and the remainder. The
// shorter overload only looks up the cost per unit and hands over to the longer one, which checks
// the kind and does all the arithmetic.
KV_DEFINE_RECORD(ERBSNKAussenAnlagen, 1, ERBSNKAussenAnlagen_LAYOUT)

AussenanlageWert BerechneAussenanlage(int art, int baujahr, double groesse, int bewertungsjahr, bool regeln2016, double preisindex) {
    return BerechneAussenanlage(art, baujahr, groesse, bewertungsjahr, regeln2016, preisindex, AussenanlagenEinheitspreis(art, regeln2016));
}

AussenanlageWert BerechneAussenanlage(int art, int baujahr, double groesse, int bewertungsjahr, bool regeln2016, double preisindex,
                                      double einheitspreis) {
    AussenanlageWert r;
    // Both refusals return early, so the three amounts stay 0 beside the message.
    if (art < 0) {
        r.fehler = "Außenanlage: Die gespeicherte Art ist keine der Auswahl; bitte die Art neu wählen.";
        return r;
    }
    if (art >= kAnzahlAussenanlagenArten) {
        r.fehler = "Außenanlage: Art " + std::to_string(art) + " ist in der Tabelle der Außenanlagen nicht vorhanden.";
        return r;
    }
    if (regeln2016) einheitspreis *= preisindex;  // § 190 Abs. 2 BewG: not cut to whole euros
    r.wert = einheitspreis * groesse;
    const int nutzungsdauer = art < 27 ? 40 : 30;
    // The lower bound turns a later construction year into age 0; the upper one keeps age / life
    // at most 1.
    const int alter = std::clamp(bewertungsjahr - baujahr, 0, nutzungsdauer);
    // The highest age reduction of the rules (§ 190 BewG).
    const law::TableValue hoechst = law::Gesetzesanteil(law::Groesse::BewGAlterswertminderungHoechst,
                                                        regeln2016 ? law::kBewertungsregeln2016 : law::kBewertungsregeln2009);
    // Unlike a refused kind, a missing cap does not end the computation: the amounts are still
    // filled in beside the message.
    if (!hoechst.found) r.fehler = hoechst.missing;
    // The cast prevents integer division. Kind 5 built in 1980 and valued for 2016 gives 36 / 40 =
    // 0.9, which a cap of 0.7 cuts to 0.7.
    const double anteil = std::min(static_cast<double>(alter) / nutzungsdauer, hoechst.value);
    r.minderung = anteil * r.wert;  // not rounded up: § 190 BewG rounds no reduction
    r.restwert = r.wert - r.minderung;
    return r;
}
