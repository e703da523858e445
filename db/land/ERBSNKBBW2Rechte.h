// Stages of the rights on land: the heritable building right and the plot it burdens, the
// building on foreign land and the plot it stands on, under the rules from 2023 (§§ 193-195 BewG),
// the 2009 law (§§ 193-195 BewG 2009) and the older law (§ 148 BewG a.F., § 148a), and the check
// of the valuation board's reference date (§ 177 Abs. 2). Each stage takes the figures the record
// read, with the building values its methods found, and returns its steps by name; the record
// keeps them in its result for the forms and the sheet, and stores them into its working members.
#pragma once

#include <string>
#include <vector>

#include "law/Date.h"
#include "law/TableValue.h"

namespace bbw2 {

// What the valuation of a right or of the plot it burdens found, step by step; never stored. A
// step the case does not take stays 0.
struct RechtErgebnis {
    double zins = 0;              // percent the steps capitalise and discount at; 0 where none
    double vervielfaeltiger = 0;  // Anlage 21 over the remaining term; of a perpetual right 100 / rate
    double abzinsung = 0;         // Anlage 26 over the remaining term; of a perpetual right 0
    // Holder's side: the land value share (land-value interest less ground rent or use fee,
    // capitalised), the building value share (the building's value at the valuation date; from
    // 2023 the unencumbered value less the land value) and that value less the share at the end.
    // Under the older law the owner's side keeps its land's part in `bodenwertanteil`.
    double bodenwertanteil = 0;
    double gebaeudewert = 0;
    double gebaeudewertNachEnde = 0;
    // The building share at the end that is not compensated: discounted on the holder's side and
    // from 2023; under the 2009 law on the owner's side at its value then, discounted in
    // `endeAbgezinst`. `endeBestimmt`: the case determined it (else the record keeps its figure).
    double gebaeudewertanteilEnde = 0;
    double endeAbgezinst = 0;
    bool endeBestimmt = false;
    // Owner's side: the land value discounted, the ground rent or use fee capitalised, their sum.
    double abgezinsterBoden = 0;
    double kapitalisiertesEntgelt = 0;
    double summe = 0;
    double unbelastet = 0;  // from 2023: the plot's value as if unencumbered (§ 193 Abs. 1 Satz 3)
    // From 2023: the valuation board's coefficient applied (`nachKoeffizient`), else its factor,
    // 1.0 where it gives none; 0 before 2023.
    double faktor = 0;
    bool nachKoeffizient = false;
    double wert = 0;                   // the value found, not rounded
    std::vector<std::string> fehlend;  // published figures the value lacks, in the order found
};

// The method the building was valued by (stored code of m_ArtDerBewertung) decides which building
// value a right takes and whether a building share at the end is asked.

// § 193 BewG 2009: the land share over the remaining term, the building value at the valuation
// date less the share at the end not compensated (§ 193 Abs. 4), discounted; a building valued by
// comparison is taken as found, without land share.
struct Erbbaurecht2009Eingabe {
    int artDerBewertung = 0;
    double bodenwert = 0;             // euro (§ 179)
    double zinsProzent = 0;           // the capitalisation rate of the plot
    double erbbauzins = 0;            // annual ground rent, euro
    int restlaufzeit = 0;             // whole years
    double gebaeudewert = 0;          // building value at the valuation date by the method
    bool mitEnde = false;             // the end of the right is known
    double gebaeudewertEnde = 0;      // building value at the end (its age then), by the method
    double entschaedigterAnteil = 0;  // of the building at the end, 0 to 1
};
RechtErgebnis Erbbaurecht2009(const Erbbaurecht2009Eingabe& e);

// § 194 BewG 2009: the land value discounted plus the ground rent capitalised over the remaining
// term, plus the building value at the end not compensated, discounted (Abs. 4); a building
// valued by comparison is taken at its price.
struct Erbbaugrundstueck2009Eingabe {
    int artDerBewertung = 0;
    double vergleichspreis = 0;       // euro
    double bodenwert = 0;             // euro
    double zinsProzent = 0;           // the rate of the heritable building right (§ 193 Abs. 4)
    double erbbauzins = 0;            // euro a year
    int restlaufzeit = 0;             // whole years
    double entschaedigterAnteil = 0;  // 0 to 1; 1: nothing falls to the owner
    double gebaeudewertEnde = 0;      // building value at the end, by the method
};
RechtErgebnis ErbbaurechtBelastet2009(const Erbbaugrundstueck2009Eingabe& e);

// § 195 Abs. 2 BewG 2009: the building on foreign land at its value by the method; a building to
// be removed in the income method takes the multiplier of the remaining term in place of that of
// its remaining useful life, where shorter.
struct FremderGrund2009Eingabe {
    int artDerBewertung = 0;
    double gebaeudewert = 0;   // by the method, euro
    bool beseitigung = false;  // the user must remove the building at the end
    int restlaufzeit = 0, restnutzungsdauer = 0;
    double zinsProzent = 0;         // the rate of § 193 Abs. 4
    double gebaeudeReinertrag = 0;  // the building's share of the net yield (§ 185 Abs. 2), euro
};
RechtErgebnis FremderGrund2009(const FremderGrund2009Eingabe& e);

// § 195 Abs. 3 BewG 2009: the land value discounted plus the use fee capitalised.
struct FremdesGebaeude2009Eingabe {
    double bodenwert = 0, zinsProzent = 0, nutzungsentgelt = 0;
    int restlaufzeit = 0;
};
RechtErgebnis FremdesGebaeude2009(const FremdesGebaeude2009Eingabe& e);

// § 148 BewG a.F. for the 2007 law: the building value (the income value times the building's
// share of § 148 Abs. 4 a.F., or the special-case value) divided between right and land by the
// share compensated at the end, else by the percent of the remaining term (Abs. 3); the
// encumbered land takes its own part and what of the building the right does not (Abs. 3 Satz 3).
struct Recht2007Eingabe {
    int artDerBewertung = 0;
    double wertVerfahren = 0;        // the building's value by the method (income or special case)
    double bodenwert = 0;            // the land value (owner's side)
    double anteilAltesRecht = 0;     // building share of the income value (0.8; income method)
    bool entschaedigung = false;     // compensation at the end agreed
    double erbbaurechtanteil = 0;    // percent compensated; 0 for none
    long zaehler = 0, nenner = 0;    // compensated as a fraction; nenner 0 for none
    law::TableValue gebaeudeanteil;  // § 148 Abs. 3 a.F.: the right's percent by remaining term
};
RechtErgebnis Erbbaurecht2007(const Recht2007Eingabe& e);
RechtErgebnis ErbbaurechtBelastet2007(const Recht2007Eingabe& e);

// Before 2007 (§ 148 BewG a.F.): the right at the income value, at least the land value, or at
// the special-case value; the capitalised rent (Anlage 9a's last factor) falls to the landowner.
struct RechtAltEingabe {
    int artDerBewertung = 0;
    double wertVerfahren = 0;  // the income value, or the special-case buildings' value
    double bodenwert = 0;
    double pachtzinsen = 0;          // annual ground rent, euro
    bool grundzinsAbziehen = false;  // the rent is deducted (no right entered, or foreign land)
};
RechtErgebnis ErbbaurechtAlt(const RechtAltEingabe& e);
RechtErgebnis ErbbaurechtBelastetAlt(double pachtzinsen);

// §§ 193-195 BewG as of 2023: the holder's side (the right, the building on foreign land) and the
// owner's side (the encumbered plot, the plot under a foreign building) at the rate of § 193
// Abs. 4 or the board's, with the board's coefficient or factor.
struct Recht2023Eingabe {
    double bodenwert = 0;    // euro (§ 179)
    double zinsProzent = 0;  // the rate of § 193 Abs. 4, or the board's
    double entgelt = 0;      // annual ground rent or use fee, euro
    double koeffizient = 0;  // the board's coefficient; 0 none
    double faktor = 0;       // the board's factor; 0 none (1.0)
    int restlaufzeit = 0;    // whole years
    bool immerwaehrend = false;
    law::Date regeln;       // the valuation date whose rules round the factors
    double unbelastet = 0;  // holder's side: the unencumbered value at the valuation date
    // The building share at the end: asked by the case (no coefficient, no removal duty), valued
    // by the record where the end is known and the method is not comparison (`endeBewertet`),
    // with the unencumbered value then, and the share compensated (0 to 1).
    bool endeAnsetzen = false;
    bool endeBewertet = false;
    double unbelastetEnde = 0;
    double entschaedigterAnteil = 0;
};
RechtErgebnis Inhaber2023(const Recht2023Eingabe& e);
RechtErgebnis Eigentuemer2023(const Recht2023Eingabe& e);

// § 177 Abs. 2 BewG as of 2023: the board's data of the last reference date before the valuation
// date, not more than three years back; older data only while the values have not changed
// materially, which the adviser must confirm. A figure of the board counts as used when not 0.
struct GutachterdatenEingabe {
    law::Date bezug;     // reference date of the board's data; empty for none
    law::Date stichtag;  // valuation date
    double bodenwertzins = 0, sachwertfaktor = 0, regionalfaktor = 0, liegenschaftszinsErbbaurecht = 0;
    double erbbaurechtskoeffizient = 0, erbbaurechtsfaktor = 0, erbbaugrundstueckskoeffizient = 0, erbbaugrundstuecksfaktor = 0;
};
// What the result must name: empty when the data are recent enough, unused or undated.
std::vector<std::string> GutachterdatenPruefen(const GutachterdatenEingabe& e);

}  // namespace bbw2
