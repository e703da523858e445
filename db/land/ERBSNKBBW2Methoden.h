// The methods that value a plot, each a step from the figures the plot read to its named
// results: outdoor facilities and the asset value (§§ 189-191 BewG), the income value of the
// 2009 law (§§ 184-188) and of the older law (§ 146 a.F.), the comparison value (§ 183), the plot
// under construction (§ 196, § 149 a.F.), the special case and the mixed method (§ 147 a.F.), and
// the result of the whole plot valuation the forms and the sheet show.
#pragma once

#include <string>
#include <vector>

#include "ERBSNKBBW2Rechte.h"
#include "ERBSNKBBW2Stufen.h"

namespace bbw2 {

// --- Outdoor facilities (§ 190 Abs. 1 BewG) ---

struct AussenanlageZeile {
    int art = 0;               // row of the outdoor-facility table
    int baujahr = 0;           // year of construction
    double groesse = 0;        // units (m², m or pieces)
    double einheitspreis = 0;  // euro per unit of the rules applied, before the price index
};
struct AussenanlagenEingabe {
    std::vector<AussenanlageZeile> zeilen;
    int bewertungsjahr = 0;
    bool regeln2016 = false;  // the 2016 rules: price index and the higher cap of the reduction
    double preisindex = 0;    // § 190 Abs. 2 BewG, the 2016 rules only
};
struct AussenanlagenErgebnis {
    double wert = 0;       // unit price times quantity, all lines
    double minderung = 0;  // their age reduction, not rounded
    double restwert = 0;   // wert - minderung
    std::string fehlend;   // the first line the formula could not value; empty when none
};
AussenanlagenErgebnis Aussenanlagen(const AussenanlagenEingabe& e);

// --- Asset value (§§ 189-191 BewG; the 2009 rules, those of 2016 and of 2023) ---

struct SachwertEingabe {
    // The standing buildings' values after their age reduction, summed (§ 190 Abs. 1 to 4: each
    // building computes its standard costs, gross floor area, index and age itself), euro.
    double gebaeude = 0;
    double regionalfaktor = 0;  // § 190 Abs. 5 as of 2023; 0 none given (1.0)
    AussenanlagenEingabe aussenanlagen;
    double bodenwert = 0;      // the plot's land value, euro
    double bodenwertJeQm = 0;  // the highest standard land value per m² of a land part
    int art = 0;               // kind of the first building, in the list of the rules applied
    bool regeln2016 = false, regeln2023 = false;
    // A heritable building right or building on foreign land: before 2023 valued without a
    // value ratio (1.0), from 2023 the plot as if unencumbered takes one (§ 193 Abs. 1 Satz 3).
    bool recht = false;
    double sachwertfaktor = 0;   // the plot's factor of the valuation board; 0 none
    double wertzahlManuell = 0;  // a building's ratio entered; 0 none
};
struct SachwertErgebnis {
    double gebaeude = 0;        // the buildings' asset value, times the regional factor applied
    double regionalfaktor = 0;  // the regional factor applied; 0 when none
    AussenanlagenErgebnis aussenanlagen;
    double aussenanlagenAngesetzt = 0;  // the facilities counted apart (above 10 % of the buildings)
    double gebaeudeMitAussenanlagen = 0;
    double bodenwert = 0;
    double vorlaeufig = 0;  // preliminary asset value (§ 189 Abs. 3 BewG)
    double wertzahl = 0;    // value ratio (§ 191 BewG, Anlage 25)
    double sachwert = 0;    // preliminary value times the ratio, with its cents
    std::string fehlend;    // a table figure the ratio lacked; empty when none
};
SachwertErgebnis Sachwert(const SachwertEingabe& e);

// --- Income value of the 2009 law (§§ 184-188 BewG) ---

struct Ertragswert2009Eingabe {
    double rohertrag = 0;         // annual rent of the standing buildings (§ 186), euro
    double kostenEingegeben = 0;  // management costs entered, euro; 0: those of the law
    // The management costs of the law when none are entered (§ 187, Anlage 23): from 2023 an
    // amount in euro, before a percent of the gross income.
    bool kostenInEuro = false;
    double kostenGesetz = 0;
    double bodenwert = 0;
    double liegenschaftszins = 0;  // percent (§ 188)
    double vervielfaeltiger = 0;   // Anlage 21 BewG; 1.0 where the building's yield is taken itself
};
struct Ertragswert2009Ergebnis {
    double rohertrag = 0;
    double bewirtschaftungskosten = 0;  // euro, not rounded
    double kostenProzent = 0;           // their percent of the gross income; 0 when entered
    double reinertrag = 0;              // § 185 Abs. 1
    double bodenwertverzinsung = 0;     // § 185 Abs. 2, not rounded
    double gebaeudereinertrag = 0;      // never below 0
    double vervielfaeltiger = 0;
    double gebaeudeertragswert = 0;  // § 185 Abs. 3, with its cents, never below 0
};
Ertragswert2009Ergebnis Ertragswert2009(const Ertragswert2009Eingabe& e);

// --- Income value of the older law (§ 146 BewG a.F.) ---

struct ErtragswertAltEingabe {
    double gebaeudewerte = 0;  // the buildings' values (12.5 x annual rent less the age reduction)
    bool zuschlag = false;     // a residential plot of at most two dwellings (§ 146 Abs. 5)
    double zuschlagProzent = 0;
    double bodenwert = 0;  // the lower limit of § 146 Abs. 6
};
struct ErtragswertAltErgebnis {
    double gebaeudewerte = 0;
    double zuschlag = 0;     // § 146 Abs. 5
    double ertragswert = 0;  // gebaeudewerte + zuschlag
    double mindestens = 0;   // § 146 Abs. 6: not below the land value
};
ErtragswertAltErgebnis ErtragswertAlt(const ErtragswertAltEingabe& e);

// --- Comparison value (§ 183 BewG) ---

struct VergleichswertEingabe {
    double preis = 0;          // comparison price of the building, euro
    bool nurGebaeude = false;  // the price is of the building alone: the land value is added
    double bodenwert = 0;
};
struct VergleichswertErgebnis {
    double bodenwert = 0;  // the land value added; 0 when the price holds the land
    double vergleichswert = 0;
    double wert = 0;  // bodenwert + vergleichswert
};
VergleichswertErgebnis Vergleichswert(const VergleichswertEingabe& e);

// --- A plot under construction ---

// § 196 BewG: the land value plus the construction costs incurred up to the valuation date.
struct InBebauung2009Eingabe {
    double bodenwert = 0;
    double herstellkosten = 0;  // incurred up to the valuation date, euro; 0 none entered
};
struct InBebauung2009Ergebnis {
    double bodenwert = 0, herstellkosten = 0, wert = 0;
    bool ohneKosten = false;  // no costs entered: the value is the land alone, and provisional
};
InBebauung2009Ergebnis InBebauung2009(const InBebauung2009Eingabe& e);

// § 149 Abs. 1 and 2 BewG a.F.: the value after completion (12.5 x the usual annual rent, with
// the surcharge of § 146 Abs. 5) counts at its building share in the proportion of the costs
// incurred, added to the land value; never more than the plot when completed.
struct InBebauungAltEingabe {
    double bodenwert = 0;
    double jahresmiete = 0;  // usual annual rent after completion, euro
    bool zuschlag = false;   // a residential plot of at most two dwellings
    double zuschlagProzent = 0;
    double gebaeudeanteil = 0;       // the building share of the law (80 %), as a fraction
    double fertigstellungsgrad = 0;  // percent
};
struct InBebauungAltErgebnis {
    double bodenwert = 0;
    double fertigOhneZuschlag = 0;  // 12.5 x annual rent
    double fertig = 0;              // with the surcharge
    double gebaeudewert = 0;        // building share x degree of completion
    double wert = 0;
};
InBebauungAltErgebnis InBebauungAlt(const InBebauungAltEingabe& e);

// --- Special case and mixed method of the older law (§ 147 BewG a.F.) ---

// The land at 70 % of its standard value and the buildings at their tax-balance values
// entered as special cases (§ 147 Abs. 2).
struct SonderfallEingabe {
    double bodenwert = 0;                 // the land share the method takes
    std::vector<double> sonderfallwerte;  // every special case of every building, euro
};
struct SonderfallErgebnis {
    double bodenwert = 0, gebaeude = 0, wert = 0;
};
SonderfallErgebnis Sonderfall(const SonderfallEingabe& e);

// Each building's value share less the land it stands on at 70 % of its own standard land
// value, the land of the plot, and the first special case of each building.
struct MischGebaeude {
    double wertanteil = 0;      // the building's value less its age reduction
    double bodenrichtwert = 0;  // euro per m²
    long bebauteFlaeche = 0;    // m²
    double sonderfall = 0;      // its first special case; 0 none
};
struct MischverfahrenEingabe {
    double bodenwert = 0;
    std::vector<MischGebaeude> gebaeude;
    double bodenAnteil = 0;  // the share of the standard land value for the built-up land (70 %)
};
struct MischverfahrenErgebnis {
    double bodenwert = 0;
    double bodenrichtwerte = 0;  // the buildings' standard land values, summed
    double bebauteFlaeche = 0;
    double bebautesLand = 0;        // built-up area x standard value x share, building by building
    double gebaeudewertanteil = 0;  // the value shares less the built-up land
    double sonderfaelle = 0;
    double wert = 0;
};
MischverfahrenErgebnis Mischverfahren(const MischverfahrenEingabe& e);

// --- The whole plot valuation ---

// What the last valuation of a plot found, step by step, as the record keeps it after
// "Berechnen" (never stored): the forms and the sheet show their figures from it, so a figure
// always belongs to the method applied.
struct Ergebnis {
    Verfahren verfahren = Verfahren::Keins;
    double fertigstellungsgrad = 0;  // percent
    double grundstuecksflaeche = 0;  // m²
    double bodenwert = 0;            // after the farm-dwelling limit and the 70 % of the older law
    double restnutzungsdauer = 0;    // years, weighted by the rents
    double liegenschaftszins = 0;    // percent
    // The commercial share the rates and costs took (percent) and what it rests on; the text is
    // empty for a plot whose kind asks no share.
    double gewerbeanteil = 0;
    std::string gewerbeanteilHerkunft;
    // The method's steps; only the one of `verfahren` holds figures.
    Ertragswert2009Ergebnis ertragswert;
    ErtragswertAltErgebnis ertragswertAlt;
    SachwertErgebnis sachwert;
    VergleichswertErgebnis vergleichswert;
    InBebauung2009Ergebnis inBebauung2009;
    InBebauungAltErgebnis inBebauungAlt;
    SonderfallErgebnis sonderfall;
    MischverfahrenErgebnis mischverfahren;
    // The heritable building right, the building on foreign land and the plots they burden.
    RechtErgebnis recht;
    double berechnet = 0;         // the plot value found, before a hand entry
    double manuell = 0;           // the plot value entered by hand; 0 none
    double grundstueckswert = 0;  // rounded by law period
};

}  // namespace bbw2
