// The methods of a plot as steps over plain figures: outdoor facilities, asset value, the
// income value of the 2009 law and of the older law, the comparison value, the plot under
// construction, the special case and the mixed method. No step rounds: the plot value is taken by
// law period at the end.
#include "ERBSNKBBW2Methoden.h"

#include <algorithm>

#include "ERBSNKAussenAnlagen.h"
#include "law/Bebaut2023Tables.h"
#include "law/GrundbesitzTables.h"

namespace bbw2 {

AussenanlagenErgebnis Aussenanlagen(const AussenanlagenEingabe& e) {
    AussenanlagenErgebnis r;
    // Each line by the one formula of a facility: unit price times quantity less the age
    // reduction. A line the formula cannot value (a missing table figure, a kind outside the
    // table) is named, and the value resting on it is provisional.
    for (const AussenanlageZeile& z : e.zeilen) {
        const AussenanlageWert a =
            BerechneAussenanlage(z.art, z.baujahr, z.groesse, e.bewertungsjahr, e.regeln2016, e.preisindex, z.einheitspreis);
        if (!a.fehler.empty() && r.fehlend.empty()) r.fehlend = a.fehler;
        r.wert += a.wert;
        r.minderung += a.minderung;
        r.restwert += a.restwert;
    }
    return r;
}

namespace {

// § 191 BewG: the plot's factor, a building's ratio entered, else Anlage 25: as of 2023 part 1
// for the houses and condominiums and part 2 for the others, both by asset value and land value;
// before, part 1 for the kinds it covers (2009: one- and two-family houses and condominiums;
// 2016: types 1 to 6), else the bands of part 2.
double SachwertWertzahl(const SachwertEingabe& e, double vorlaeufig, std::string& fehlend) {
    const double faktor = e.recht && !e.regeln2023 ? 1.0 : e.sachwertfaktor;
    if (faktor != 0) return faktor;
    if (e.wertzahlManuell != 0) return e.wertzahlManuell;
    const int fassung = e.regeln2016 ? 2016 : 2009;
    law::TableValue v;
    if (e.regeln2023)
        v = law::Wertzahl2023(e.art >= 1 && e.art <= 6 ? 1 : 2, vorlaeufig, e.bodenwertJeQm);
    else if (e.regeln2016 ? (e.art >= 1 && e.art <= 6) : (e.art == 1 || e.art == 3))
        v = law::Wertzahl(fassung, vorlaeufig, e.bodenwertJeQm);
    else
        v = law::WertzahlTeil2(fassung, vorlaeufig);
    if (!v.found) fehlend = v.missing;
    return v.value;
}

}  // namespace

SachwertErgebnis Sachwert(const SachwertEingabe& e) {
    SachwertErgebnis r;
    r.gebaeude = e.gebaeude;
    // § 190 Abs. 3 and 5 BewG as of 2023: the buildings' costs times the regional factor of the
    // valuation board (1.0 when none is given), not cut to whole euros.
    if (e.regeln2023 && e.regionalfaktor != 0 && e.regionalfaktor != 1) {
        r.regionalfaktor = e.regionalfaktor;
        r.gebaeude *= e.regionalfaktor;
    }
    r.aussenanlagen = Aussenanlagen(e.aussenanlagen);
    // § 189 Abs. 1 Satz 2 BewG: facilities are regularly within the buildings' value; only those
    // above 10 % of it count apart.
    r.gebaeudeMitAussenanlagen = r.gebaeude;
    if (r.aussenanlagen.restwert > 0.1 * r.gebaeude) {
        r.aussenanlagenAngesetzt = r.aussenanlagen.restwert;
        r.gebaeudeMitAussenanlagen += r.aussenanlagenAngesetzt;
    }
    r.bodenwert = e.bodenwert;
    r.vorlaeufig = r.gebaeudeMitAussenanlagen + e.bodenwert;
    r.wertzahl = SachwertWertzahl(e, r.vorlaeufig, r.fehlend);
    // § 189 Abs. 3 BewG: the preliminary value times the ratio, with its cents.
    r.sachwert = r.vorlaeufig * r.wertzahl;
    return r;
}

Ertragswert2009Ergebnis Ertragswert2009(const Ertragswert2009Eingabe& e) {
    Ertragswert2009Ergebnis r;
    r.rohertrag = e.rohertrag;
    // Management costs (§ 187 BewG): entered, or those of Anlage 23, not rounded (the law rounds
    // none of the steps). From 2023 Anlage 23 gives amounts in euro; the percent shown is their
    // share of the rent.
    if (e.kostenEingegeben != 0) {
        r.bewirtschaftungskosten = e.kostenEingegeben;
    } else if (e.kostenInEuro) {
        r.bewirtschaftungskosten = e.kostenGesetz;
        r.kostenProzent = e.rohertrag != 0 ? e.kostenGesetz / e.rohertrag * 100 : 0;
    } else {
        r.kostenProzent = e.kostenGesetz;
        r.bewirtschaftungskosten = e.kostenGesetz * e.rohertrag / 100;
    }
    r.reinertrag = e.rohertrag - r.bewirtschaftungskosten;
    // Land-value interest (§ 185 Abs. 2 BewG), not rounded; the building's share of the net
    // income is never below 0.
    r.bodenwertverzinsung = e.bodenwert * e.liegenschaftszins / 100;
    r.gebaeudereinertrag = std::max(0.0, r.reinertrag - r.bodenwertverzinsung);
    r.vervielfaeltiger = e.vervielfaeltiger;
    // The building income value keeps its cents (§ 185 Abs. 3 BewG).
    r.gebaeudeertragswert = std::max(0.0, e.vervielfaeltiger * r.gebaeudereinertrag);
    return r;
}

ErtragswertAltErgebnis ErtragswertAlt(const ErtragswertAltEingabe& e) {
    ErtragswertAltErgebnis r;
    r.gebaeudewerte = e.gebaeudewerte;
    if (e.zuschlag) r.zuschlag = e.zuschlagProzent * e.gebaeudewerte / 100;
    r.ertragswert = r.gebaeudewerte + r.zuschlag;
    r.mindestens = std::max(r.ertragswert, e.bodenwert);
    return r;
}

VergleichswertErgebnis Vergleichswert(const VergleichswertEingabe& e) {
    VergleichswertErgebnis r;
    if (e.nurGebaeude) r.bodenwert = e.bodenwert;
    r.vergleichswert = e.preis;
    r.wert = r.bodenwert + r.vergleichswert;
    return r;
}

InBebauung2009Ergebnis InBebauung2009(const InBebauung2009Eingabe& e) {
    InBebauung2009Ergebnis r;
    r.bodenwert = e.bodenwert;
    r.herstellkosten = e.herstellkosten;
    r.ohneKosten = e.herstellkosten == 0;
    r.wert = e.bodenwert + e.herstellkosten;
    return r;
}

InBebauungAltErgebnis InBebauungAlt(const InBebauungAltEingabe& e) {
    InBebauungAltErgebnis r;
    r.bodenwert = e.bodenwert;
    r.fertigOhneZuschlag = r.fertig = 12.5 * e.jahresmiete;
    if (e.zuschlag) r.fertig += r.fertig * e.zuschlagProzent / 100;
    r.gebaeudewert = r.fertig * e.gebaeudeanteil * e.fertigstellungsgrad / 100;
    r.wert = std::min(e.bodenwert + r.gebaeudewert, std::max(r.fertig, e.bodenwert));
    return r;
}

SonderfallErgebnis Sonderfall(const SonderfallEingabe& e) {
    SonderfallErgebnis r;
    r.bodenwert = e.bodenwert;
    for (double w : e.sonderfallwerte) r.gebaeude += w;
    r.wert = r.bodenwert + r.gebaeude;
    return r;
}

MischverfahrenErgebnis Mischverfahren(const MischverfahrenEingabe& e) {
    MischverfahrenErgebnis r;
    r.bodenwert = e.bodenwert;
    // A sum of products, building by building: each building's land at its own standard value.
    for (const MischGebaeude& g : e.gebaeude) {
        r.bodenrichtwerte += g.bodenrichtwert;
        r.bebauteFlaeche += g.bebauteFlaeche;
        r.gebaeudewertanteil += g.wertanteil;
        r.bebautesLand += g.bebauteFlaeche * g.bodenrichtwert * e.bodenAnteil;
        r.sonderfaelle += g.sonderfall;
    }
    r.gebaeudewertanteil -= r.bebautesLand;
    r.wert = r.gebaeudewertanteil + r.bodenwert + r.sonderfaelle;
    return r;
}

}  // namespace bbw2
