// The rights' stages: plain figures in, the steps by name out. No step of §§ 193-195 BewG is
// rounded; the plot value is rounded once, by the record, at the end.
#include "ERBSNKBBW2Rechte.h"

#include <algorithm>
#include <cstdio>

#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKBBW2Stufen.h"
#include "GespeicherteCodes.h"
#include "law/Bebaut2023Tables.h"

namespace bbw2 {

namespace {

namespace ArtB = gespeichert::ArtDerBewertung;

// The special case and the mixed method value the buildings of the older law one by one.
bool RechtNachSonderfall(int art) { return art == ArtB::Sonderfall || art == ArtB::Mischverfahren; }

// The last factor of Anlage 9a BewG (older law): the ground rent capitalised for the landowner.
constexpr double kAnlage9aLetzterFaktor = 18.6;

// § 148 Abs. 3 a.F.: the right's percent of the building value by the remaining term; a term the
// table lacks is named.
double RechtProzent2007(const Recht2007Eingabe& e, RechtErgebnis& x) {
    if (!e.gebaeudeanteil.found) x.fehlend.push_back(e.gebaeudeanteil.missing);
    return e.gebaeudeanteil.value;
}

// The multiplier of Anlage 21 over the remaining term by the rules of the valuation date; of a
// perpetual right the reciprocal of the rate (§ 193 Abs. 4 Satz 5, § 194 Abs. 5 Satz 4, § 195
// Abs. 3 Satz 5 BewG as of 2023).
double RechtVervielfaeltiger2023(const Recht2023Eingabe& e) {
    if (e.immerwaehrend) return e.zinsProzent > 0 ? 100.0 / e.zinsProzent : 0.0;
    return law::Vervielfaeltiger(e.zinsProzent, e.restlaufzeit, e.regeln);
}

// § 193 Abs. 5, § 195 Abs. 4 BewG as of 2023: the unencumbered value at the end less the land
// value, discounted over the remaining term, times the share not compensated. A perpetual right
// does not end: no building share falls to the owner (discount factor 0).
void EndeAnteil2023(const Recht2023Eingabe& e, RechtErgebnis& x) {
    if (e.immerwaehrend) {
        x.endeBestimmt = true;
        x.gebaeudewertanteilEnde = 0;
        return;
    }
    if (!e.endeBewertet) return;
    const double differenz = e.unbelastetEnde - e.bodenwert;
    const double abzinsung = law::Abzinsungsfaktor(e.zinsProzent, e.restlaufzeit, e.regeln);
    x.abzinsung = abzinsung;
    x.endeBestimmt = true;
    x.gebaeudewertanteilEnde = abzinsung * std::max(0.0, differenz) * (1.0 - e.entschaedigterAnteil);
}

// With the board's coefficient the value is the unencumbered value (holder) or the land value
// (owner) times it, and no other step is taken (§ 193 Abs. 1, § 194 Abs. 1 BewG as of 2023).
// Without one the board's factor applies, 1.0 where it gives none (§ 193 Abs. 2, § 194 Abs. 2),
// and the building share at the end where the case asks it.
bool NachKoeffizient2023(const Recht2023Eingabe& e, double basis, RechtErgebnis& x) {
    if (e.koeffizient != 0) {
        x.nachKoeffizient = true;
        x.faktor = e.koeffizient;
        x.wert = basis * e.koeffizient;
        return true;
    }
    x.faktor = e.faktor != 0 ? e.faktor : 1.0;
    if (e.endeAnsetzen) EndeAnteil2023(e, x);
    return false;
}

std::string GutachterDatumText(const law::Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
    return text;
}

}  // namespace

RechtErgebnis Erbbaurecht2009(const Erbbaurecht2009Eingabe& e) {
    RechtErgebnis x;
    const BodenwertanteilErbbaurecht boden = BodenwertanteilErbbaurecht2009(e.bodenwert, e.zinsProzent, e.erbbauzins, e.restlaufzeit);
    x.zins = e.zinsProzent;
    x.vervielfaeltiger = boden.vervielfaeltiger;
    x.bodenwertanteil = boden.anteil;
    const bool vergleich = e.artDerBewertung == ArtB::Vergleichswert;
    if (!vergleich && e.mitEnde) {
        x.abzinsung = Abzinsungsfaktor(e.zinsProzent, e.restlaufzeit);
        x.gebaeudewertanteilEnde = GebaeudewertanteilEnde2009(e.gebaeudewertEnde, e.zinsProzent, e.restlaufzeit, e.entschaedigterAnteil);
    }
    x.endeBestimmt = true;
    x.gebaeudewert = e.gebaeudewert;
    // A building valued by comparison is the plot's value with its land: no land share is added.
    x.gebaeudewertNachEnde = vergleich ? e.gebaeudewert : e.gebaeudewert - x.gebaeudewertanteilEnde;
    x.wert = vergleich ? e.gebaeudewert : x.gebaeudewertNachEnde + x.bodenwertanteil;
    return x;
}

RechtErgebnis ErbbaurechtBelastet2009(const Erbbaugrundstueck2009Eingabe& e) {
    RechtErgebnis x;
    x.endeBestimmt = true;
    if (e.artDerBewertung == ArtB::Vergleichswert) {
        x.gebaeudewert = x.wert = e.vergleichspreis;
        return x;
    }
    const Erbbaugrundstueck g = Erbbaugrundstueck2009(e.bodenwert, e.zinsProzent, e.erbbauzins, e.restlaufzeit);
    x.zins = e.zinsProzent;
    x.abzinsung = g.abzinsung;
    x.vervielfaeltiger = Vervielfaeltiger(e.zinsProzent, e.restlaufzeit);
    x.abgezinsterBoden = g.boden;
    x.kapitalisiertesEntgelt = g.zinsen;
    x.summe = x.wert = g.summe;
    if (e.entschaedigterAnteil >= 1.0) return x;
    // § 194 Abs. 4: the building value at the end not compensated, discounted.
    x.gebaeudewertanteilEnde = e.gebaeudewertEnde * (1.0 - e.entschaedigterAnteil);
    x.endeAbgezinst = g.abzinsung * x.gebaeudewertanteilEnde;
    x.wert = x.endeAbgezinst + g.summe;
    return x;
}

RechtErgebnis FremderGrund2009(const FremderGrund2009Eingabe& e) {
    RechtErgebnis x;
    x.gebaeudewert = x.wert = e.gebaeudewert;
    // The income value is capitalised already: the term replaces the remaining life once.
    if (e.beseitigung && e.artDerBewertung == ArtB::Ertragswert) {
        x.zins = e.zinsProzent;
        x.vervielfaeltiger = Vervielfaeltiger(e.zinsProzent, std::min(e.restlaufzeit, e.restnutzungsdauer));
        x.wert = std::max(0.0, x.vervielfaeltiger * e.gebaeudeReinertrag);
    }
    return x;
}

RechtErgebnis FremdesGebaeude2009(const FremdesGebaeude2009Eingabe& e) {
    const Erbbaugrundstueck g = Erbbaugrundstueck2009(e.bodenwert, e.zinsProzent, e.nutzungsentgelt, e.restlaufzeit);
    RechtErgebnis x;
    x.zins = e.zinsProzent;
    x.abzinsung = g.abzinsung;
    x.vervielfaeltiger = Vervielfaeltiger(e.zinsProzent, e.restlaufzeit);
    x.abgezinsterBoden = g.boden;
    x.kapitalisiertesEntgelt = g.zinsen;
    x.summe = x.wert = g.summe;
    return x;
}

RechtErgebnis Erbbaurecht2007(const Recht2007Eingabe& e) {
    RechtErgebnis x;
    if (e.artDerBewertung == ArtB::Ertragswert) {
        // The building's part of the income value (§ 148 Abs. 4 Satz 1 BewG a.F.).
        x.gebaeudewert = x.wert = e.wertVerfahren * e.anteilAltesRecht;
    } else if (RechtNachSonderfall(e.artDerBewertung)) {
        x.gebaeudewert = e.wertVerfahren;
    } else {
        return x;
    }
    const double c = x.gebaeudewert;
    if (!e.entschaedigung)
        x.wert = RechtProzent2007(e, x) * c / 100;
    else if (e.erbbaurechtanteil != 0)
        x.wert = e.erbbaurechtanteil * c / 100;
    else if (e.nenner != 0)
        x.wert = e.zaehler * c / e.nenner;
    return x;
}

RechtErgebnis ErbbaurechtBelastet2007(const Recht2007Eingabe& e) {
    RechtErgebnis x;
    if (e.artDerBewertung == ArtB::Ertragswert) {
        const double b = e.wertVerfahren;
        const double c = 0.2 * b;  // the land's part: what the building's share leaves (§ 148 Abs. 4 BewG a.F.)
        x.bodenwertanteil = x.wert = c;
        if (e.bodenwert > b) x.wert = e.bodenwert - b;
        // The building's part the right does not take falls to the land (Abs. 3 Satz 3).
        if (!e.entschaedigung)
            x.wert += (100 - RechtProzent2007(e, x)) * e.anteilAltesRecht * b / 100;
        else if (e.erbbaurechtanteil != 0)
            x.wert = c + (100 - e.erbbaurechtanteil) * e.anteilAltesRecht * b / 100;
        else if (e.nenner != 0)
            x.wert = c + static_cast<double>(e.nenner - e.zaehler) * e.anteilAltesRecht * b / e.nenner;
    } else if (RechtNachSonderfall(e.artDerBewertung)) {
        const double c = e.bodenwert, g = e.wertVerfahren;
        x.bodenwertanteil = c;
        if (!e.entschaedigung)
            x.wert = (100 - RechtProzent2007(e, x)) * g / 100 + c;
        else if (e.erbbaurechtanteil != 0)
            x.wert = (100 - e.erbbaurechtanteil) * g / 100 + c;
        else if (e.nenner != 0)
            x.wert = static_cast<double>(e.nenner - e.zaehler) * g / e.nenner + c;
        else
            x.wert = c + g;
    }
    return x;
}

RechtErgebnis ErbbaurechtAlt(const RechtAltEingabe& e) {
    RechtErgebnis x;
    if (e.artDerBewertung == ArtB::Ertragswert)
        x.wert = std::max(e.wertVerfahren, e.bodenwert);
    else if (RechtNachSonderfall(e.artDerBewertung))
        x.wert = e.bodenwert + e.wertVerfahren;
    x.gebaeudewertNachEnde = x.wert;
    if (e.grundzinsAbziehen) {
        x.kapitalisiertesEntgelt = kAnlage9aLetzterFaktor * e.pachtzinsen;
        x.wert -= x.kapitalisiertesEntgelt;
    }
    return x;
}

RechtErgebnis ErbbaurechtBelastetAlt(double pachtzinsen) {
    RechtErgebnis x;
    x.kapitalisiertesEntgelt = x.wert = kAnlage9aLetzterFaktor * pachtzinsen;
    return x;
}

RechtErgebnis Inhaber2023(const Recht2023Eingabe& e) {
    RechtErgebnis x;
    x.unbelastet = e.unbelastet;
    if (NachKoeffizient2023(e, e.unbelastet, x)) return x;
    x.zins = e.zinsProzent;
    x.gebaeudewert = e.unbelastet - e.bodenwert;
    const double verzinsung = e.bodenwert * e.zinsProzent / 100;
    x.vervielfaeltiger = RechtVervielfaeltiger2023(e);
    x.bodenwertanteil = x.vervielfaeltiger * (verzinsung - e.entgelt);
    x.gebaeudewertNachEnde = x.gebaeudewert - x.gebaeudewertanteilEnde;
    x.wert = (x.gebaeudewertNachEnde + x.bodenwertanteil) * x.faktor;
    return x;
}

RechtErgebnis Eigentuemer2023(const Recht2023Eingabe& e) {
    RechtErgebnis x;
    x.endeBestimmt = true;  // 0 unless the end is asked and valued below
    if (NachKoeffizient2023(e, e.bodenwert, x)) return x;
    x.zins = e.zinsProzent;
    // A perpetual right never returns the land: its discount factor is 0 (§ 194 Abs. 4 Satz 4).
    x.abzinsung = e.immerwaehrend ? 0.0 : law::Abzinsungsfaktor(e.zinsProzent, e.restlaufzeit, e.regeln);
    x.vervielfaeltiger = RechtVervielfaeltiger2023(e);
    x.abgezinsterBoden = x.abzinsung * e.bodenwert;
    x.kapitalisiertesEntgelt = x.vervielfaeltiger * e.entgelt;
    x.summe = x.abgezinsterBoden + x.kapitalisiertesEntgelt;
    x.wert = (x.summe + x.gebaeudewertanteilEnde) * x.faktor;
    return x;
}

std::vector<std::string> GutachterdatenPruefen(const GutachterdatenEingabe& e) {
    if (e.bezug.IsEmpty() || e.stichtag.IsEmpty()) return {};
    const double werte[] = {e.bodenwertzins,
                            e.sachwertfaktor,
                            e.regionalfaktor,
                            e.liegenschaftszinsErbbaurecht,
                            e.erbbaurechtskoeffizient,
                            e.erbbaurechtsfaktor,
                            e.erbbaugrundstueckskoeffizient,
                            e.erbbaugrundstuecksfaktor};
    if (std::all_of(std::begin(werte), std::end(werte), [](double w) { return w == 0; })) return {};
    // Three years back to the day; from 29 February to the 28th.
    const law::Date& s = e.stichtag;
    const law::Date dreiJahre{s.year - 3, s.month, s.month == 2 && s.day == 29 ? 28 : s.day};
    const std::string daten = "Daten des Gutachterausschusses zum " + GutachterDatumText(e.bezug);
    if (e.bezug > e.stichtag) return {daten + " liegen nach dem Bewertungsstichtag (§ 177 Abs. 2 BewG)"};
    if (e.bezug < dreiJahre)
        return {daten +
                " liegen mehr als drei Jahre vor dem Bewertungsstichtag (§ 177 Abs. 2 BewG): nur anzuwenden, wenn sich die "
                "Wertverhältnisse nicht wesentlich geändert haben"};
    return {};
}

}  // namespace bbw2
