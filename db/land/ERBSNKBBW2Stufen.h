// Stages of the plot valuation: the degree of completion, the buildings with their rent-weighted
// remaining useful life, the rates entered by hand, the land parts and the farm-dwelling limit,
// the method by kind of plot and law period, the plot value rounded by law period and the value
// handed to the estate item. Each stage takes what the record read and returns plain figures.
#pragma once

#include <string>
#include <vector>

#include "law/Bebaut2023Tables.h"
#include "law/LawPeriod.h"

namespace bbw2 {

// The law of a valuation date as the plot valuation asks it: the 2009 law, the 2007 law (only
// before 2009), the building rules of 2016 and of 2023.
struct Recht {
    law::Periode periode = law::Periode::Vor1996;
    bool r2009 = false, r2007 = false, regeln2016 = false, regeln2023 = false;
};
Recht RechtFuer(law::Periode periode);

// § 149 Abs. 2 BewG a.F.: the costs incurred by the valuation date over the whole costs, in
// percent and not cut to whole percent; 0 without whole costs.
double Fertigstellungsgrad(double kostenBisStichtag, double kostenFertig);

// One standing building of the 2009 law as the sum of the buildings reads it.
struct GebaeudeZeile {
    double jahresmiete = 0;                        // average annual rent (§ 186 BewG), euro
    int restnutzungsdauer = 0;                     // years (§ 185 Abs. 3 BewG)
    double wohnflaeche = 0, nichtwohnflaeche = 0;  // m²; wohnflaeche holds the rooms without answer too
    double nichtwohnmiete = 0;                     // annual rent of the rooms not for housing, euro
    bool nutzungAngegeben = false;                 // a room says whether it serves housing
    double ohneAngabeFlaeche = 0;                  // m² of the rooms that do not say it
    std::vector<std::string> ohneAngabe;           // those rooms, as the form names them
};
struct GebaeudeSumme {
    double wohnflaeche = 0, nichtwohnflaeche = 0, nichtwohnmiete = 0, jahresmiete = 0;
    double gewichtet = 0;  // remaining useful life x annual rent, summed
    bool nutzungAngegeben = false;
    double ohneAngabeFlaeche = 0;
    std::vector<std::string> ohneAngabe;
    int anzahl = 0, restnutzungSumme = 0;  // standing buildings and their remaining lives, summed
    void Hinzu(const GebaeudeZeile& g);
    // The remaining useful life weighted by the rents, in whole years cut down: Anlagen 21 and 26
    // step by whole years and a year begun is not a year left; 0 without any rent.
    int Restnutzungsdauer() const;
    // The same without weights, for a gross rent the rooms do not hold (entered on the plot).
    int RestnutzungsdauerUngewichtet() const;
};

// The use other than housing (§ 181 Abs. 6, 7; §§ 186, 187 with Anlage 23; § 188 Abs. 2 BewG):
// its usable area and annual gross rent are entered on the plot (page "Werte") or come from the
// rooms that say they do not serve housing. Either place gives the same figures: the rooms' gross
// rent holds the rent of their rooms of other use, which the page's rent replaces; a figure the
// rooms lack is the page's alone. Given in both places and different, the page's counts and the
// difference is named. On a mixed-use or business plot (§ 181 Abs. 1 Nr. 4, 5) a room that does
// not say whether it serves housing is no living area: it counts as neither and is named.
struct NutzungEingabe {
    double flaecheWerte = 0, mieteWerte = 0;    // entered on the plot, 0 for none; m², euro a year
    double flaecheRaeume = 0, mieteRaeume = 0;  // rooms not for housing; rent as § 186 Abs. 2 applies it
    double wohnflaecheRaeume = 0;               // rooms for housing and rooms without answer, m²
    double ohneAngabeFlaeche = 0;               // rooms without answer, m²
    std::vector<std::string> ohneAngabe;        // rooms without answer, as the form names them
    bool raeumeAngegeben = false;               // a room says whether it serves housing
    bool gemischtOderGeschaeft = false;         // the kind of plot leaves the rooms' use open
};
struct Nutzung {
    double wohnflaeche = 0;        // living area, m²
    double flaeche = 0;            // usable area of other use, m²
    double miete = 0;              // its annual gross rent, euro
    double rohertragZuschlag = 0;  // added to the rooms' gross rent: miete - mieteRaeume
    // The rent of other use is known, 0 included: from the page or the rooms, or every room with
    // an area or rent says its use. Else the kind of plot decides how the gross rent splits.
    bool mieteBekannt = false;
    bool flaecheVonWerte = false, mieteVonWerte = false;  // the page's figure counts, the rooms' differs
    // The commercial share can be read from the areas: a room says its use or the page gives an
    // area, and there is an area at all (§ 188 Abs. 2: "nach der Wohn- und Nutzfläche").
    bool anteilAusFlaechen = false;
    std::vector<std::string> widersprueche;  // both places given and different
    std::string ohneMiete;                   // an area of other use without rent anywhere
    std::vector<std::string> ohneAngabe;     // rooms counted as neither (mixed use, business)
};
Nutzung NutzungBestimmen(const NutzungEingabe& e);

// The capitalisation rates in percent; a rate the valuation board published and the user
// entered (not 0) replaces the one of the law (§ 188 Abs. 2 Satz 1, § 193 Abs. 4 Satz 1 BewG).
struct Zinssaetze {
    double liegenschaft = 0, erbbaurecht = 0;
};
Zinssaetze MitEingegebenenZinssaetzen(Zinssaetze gesetz, double liegenschaftEingegeben, double erbbaurechtEingegeben);

// One land part after its own valuation.
struct BodenZeile {
    double bodenwert = 0;   // rounded value of the part, euro
    bool manuell = false;   // value entered by hand
    long flaeche = 0;       // m²
    double ungerundet = 0;  // unrounded value, for the value per m²
};
struct BodenSumme {
    double bodenwert = 0;
    double manuell = 0;  // the hand-entered parts within bodenwert
    long flaeche = 0;
    double richtwertMax = 0;  // highest value per m² of a part
    void Hinzu(const BodenZeile& b);
};
// § 167 Abs. 2 BewG: a farm dwelling carries land of at most five times its built-up area; the
// land value is cut in proportion. Unchanged without a dwelling area or within the limit.
double BodenwertWohnteilLuF(double bodenwert, long flaeche, double wohnteilFlaeche);

// The method that values the plot, by the kind of plot, the kind of valuation, the other
// details (rights) and the law period.
enum class Verfahren {
    Keins,  // no method: no kind of plot where one is needed, or a method that adds nothing
    Unbebaut,
    Ertragswert2009,
    ErtragswertAlt,
    Sonderfall,
    Mischverfahren,
    Vergleichswert,
    Sachwert2016,
    Sachwert2009,
    InBebauung2009,
    InBebauungAlt,
    Erbbaurecht2023,
    Erbbaurecht2009,
    Erbbaurecht2007,
    ErbbaurechtAlt,
    FremderGrund2023,
    FremderGrund2009,
    Erbbaugrundstueck2023,
    FremdesGebaeude2023,
    ErbbaurechtBelastet2009,
    FremdesGebaeude2009,
    ErbbaurechtBelastet2007,
    ErbbaurechtBelastetAlt,
};
struct VerfahrenEingabe {
    int artDesGrundstuecks = 0, artDerBewertung = 0, sonstigeAngaben = 0;  // stored codes
    Recht recht;
    bool ohneGrundstuecksart = false;  // the method needs the kind of plot and it is not set
};
Verfahren VerfahrenWaehlen(const VerfahrenEingabe& e);
// Whether the land share is taken at 70 % in place of 80 % before the method (§ 147 Abs. 2
// Satz 1 BewG a.F.): the special case and the mixed method of a built-up plot, and a right
// valued as a special case.
bool BodenwertZu70Prozent(const VerfahrenEingabe& e);

// The plot value: the value entered by hand (not 0) or the one found, rounded down by law
// period: whole euros (2009 law), 500 euros from 2002 (§ 139 BewG), 1,000 Deutsche Mark before.
// From 2023 a found value below 0 becomes 0 (§ 192 Satz 2, § 195 Abs. 1 Satz 2 BewG).
double Grundstueckswert(double berechnet, double manuell, const Recht& recht);

// A share as a fraction or, without a denominator, as a percentage (the head record's).
struct Anteil {
    long zaehler = 0, nenner = 0;
    double prozent = 0;
};
struct GegenstandEingabe {
    double grundstueckswert = 0;  // rounded plot value
    double berechnet = 0;         // value found before a hand entry
    double manuell = 0;           // plot value entered by hand, 0 for none
    bool gemeinerWertNachgewiesen = false;
    double verkehrswert = 0;  // proven fair market value (§ 198 BewG)
    Anteil plot;              // the plot's share (§ 3 BewG); nenner 0: whole
    bool mitKopf = false;
    Anteil kopf;  // the share of the head record, when there is one
};
// The value handed to the estate item: the lower proven fair market value where no value was
// entered by hand, cut to the shares (not rounded again), never below 0.
double WertFuerGegenstand(const GegenstandEingabe& e);

// Anlage 23 BewG as of 2023: the gross income split into housing and other use. The rent of
// other use is the one entered, else that of the rooms marked not for housing; on a mixed-use
// plot without either, the commercial share stands for it; a business plot without either is
// all other use.
struct Aufteilung2023Eingabe {
    double rohertrag = 0;                // annual gross income, euro
    double nichtwohnenEingegeben = 0;    // gross income of other use entered on the plot, 0 for none
    double nichtwohnmieteRaeume = 0;     // annual rent of the rooms marked not for housing
    bool nichtwohnenBekannt = false;     // the rent of other use is known, 0 included (Nutzung)
    double gewerbeanteil = 0;            // percent, the share applied
    bool gemischtGenutzt = false;        // the kind of plot is mixed use
    bool geschaeftsgrundstueck = false;  // a kind above mixed use that takes the business rates
};
struct Aufteilung2023 {
    double wohnen = 0, nichtwohnen = 0;
    bool nachGewerbeanteil = false;  // split by the commercial share: the result says so
};
Aufteilung2023 RohertragAufteilen2023(const Aufteilung2023Eingabe& e);

// Anlage 23 BewG as of 2023 (§ 187 Abs. 2 and 3): for housing the indexed administration per
// dwelling and per garage or parking space, the indexed maintenance per m² of living area and per
// garage, and 2 % loss of rent; for other use 3 % administration, the maintenance per m² of
// usable area at the share of its building group, and 4 % loss of rent. The total is not rounded.
struct Kosten2023Eingabe {
    Aufteilung2023 aufteilung;
    law::Bewirtschaftungsbetraege betraege;  // the indexed amounts of the year, found
    int garagen = 0;                         // garages and parking spaces
    int wohnungen = 0;
    double wohnflaeche = 0;             // m²
    double nutzflaecheNichtwohnen = 0;  // m², entered on the page, 0 for none
    double nichtwohnflaecheRaeume = 0;  // m², of the rooms marked not for housing
    int gruppeAnlage24 = 0;             // group of the first building (Anlage 24 Teil II), 0 none
};
struct Kosten2023 {
    double kosten = 0;
    std::vector<std::string> fehlend;  // entries the costs need and lack, in the order found
};
Kosten2023 Bewirtschaftungskosten2023(const Kosten2023Eingabe& e);

// § 193 Abs. 2 BewG (2009 law): the land share of the heritable building right, the land-value
// interest less the ground rent, capitalised over the remaining term. Not rounded.
struct BodenwertanteilErbbaurecht {
    double vervielfaeltiger = 0;  // Anlage 21, two decimals
    double anteil = 0;            // euro
};
BodenwertanteilErbbaurecht BodenwertanteilErbbaurecht2009(double bodenwert, double zinsProzent, double erbbauzins, int restlaufzeit);
// § 193 Abs. 4 BewG (2009 law): the building value at the end of the right that falls to the
// landowner without compensation, discounted to the valuation date (Anlage 26).
double GebaeudewertanteilEnde2009(double gebaeudewertEnde, double zinsProzent, int restlaufzeit, double entschaedigterAnteil);
// § 194 Abs. 3 BewG (2009 law): the encumbered plot's discounted land value and the capitalised
// ground rent.
struct Erbbaugrundstueck {
    double abzinsung = 0;  // Anlage 26, four decimals
    double boden = 0, zinsen = 0, summe = 0;
};
Erbbaugrundstueck Erbbaugrundstueck2009(double bodenwert, double zinsProzent, double erbbauzins, int restlaufzeit);

}  // namespace bbw2
