// Stages of the farm part of a farm under the 2009 law (§§ 163-165, § 168 Abs. 4 BewG): each
// step takes what it needs in one struct and gives its figures, so that the record only reads its
// entries, runs the steps and keeps their results, and every step can be checked on its own.
// Entries arrive as the valuation reads them (a zero the user typed is already no entry); areas
// in hectares, amounts in euros; "down" is rounding down to whole euros.
#pragma once
#include <array>
#include <string>

#include "law/LaFoTables.h"

namespace lafo {

// Capitalisation factor of the net earnings, the lease prices and the stock capital (§ 163
// Abs. 11, § 164 Abs. 3 and 5 BewG).
inline constexpr double kKapitalisierung = 18.6;

// Down to whole euros; never a non-finite amount (0 instead).
double AbRunden(double x);

// The four figures of one use: earnings value (§ 163 BewG), land value and stock capital
// (§ 164 Abs. 2-5) and minimum value (land value and stock capital less the use's liabilities,
// never below 0, § 164 Abs. 6).
struct Nutzungswert {
    double ertrag = 0, boden = 0, besatz = 0, mindest = 0;
};

// ---- 1.-2. Standard gross margins of the self-farmed areas and the livestock (§ 163 Abs. 3)
struct DeckungsbeitragEingabe {
    std::array<double, 29> acker{};       // hectares of the arable crops, in the column order of the margins
    double gruenland = 0, weideland = 0;  // hectares
    double spargel = 0;                   // hectares of asparagus: 11,111 euros each in every Land
    std::array<double, 20> vieh{};        // head; poultry (16-18) counted per 100 head
};
// The margins by the groups the classification weighs; the region's margins missing: only the
// asparagus.
struct Deckungsbeitraege {
    double acker = 0, gruen = 0, milch = 0, weide = 0, veredlung = 0;
    double summe = 0;
};
Deckungsbeitraege Standarddeckungsbeitraege(const DeckungsbeitragEingabe& e, const law::LaFoDeckungsbeitraege& sdb);

// ---- 3.-4. Farm form (Anlage 14: the first rule that holds) and size class
struct Klassifizierung {
    int form = 6;     // 0 arable .. 6 mixed cropping and livestock
    int groesse = 0;  // 0 small, 1 medium, 2 large
};
// Size class by European size units of 1,200 euros of margin: above 100 large, from 40 medium.
int Groessenklasse(double deckungsbeitrag);
Klassifizierung Klassifizieren(const Deckungsbeitraege& d);

// ---- 5. Agriculture (Anlage 14): the region's row for the farm form and size class
struct LandEingabe {
    double eigenflaeche = 0;  // own area: earnings and lease price
    double selbst = 0;        // self-farmed area: stock capital
    double schulden = 0;      // the use's liabilities
};
Nutzungswert Landnutzung(const LandEingabe& e, const law::LaFoRegion& region, Klassifizierung k);

// ---- 6. Forestry (Anlagen 15 and 15a)
struct ForstEingabe {
    double eigenflaeche = 0, schulden = 0;
    double uebrigeEigen = 0, uebrigeSelbst = 0;  // the other forest area, own and self-farmed
    // Tree group (beech, oak, spruce, pine) x yield class I-III x [0 own area, 1-10 self-farmed
    // area of age class 1-10].
    double klassen[4][3][11]{};
};
struct ForstErgebnis : Nutzungswert {
    // The other area is farmed by the holder but its stock capital is not published: named, and
    // the figure is left out.
    std::string fehlt;
};
ForstErgebnis Forstnutzung(const ForstEingabe& e);

// ---- 7. Wine growing, horticulture, special uses (Anlagen 16-18)
struct Flaechenzeile {
    law::LaFoNutzung satz = law::LaFoNutzung::WeinFlasche;
    double eigen = 0;   // own area: earnings and lease price
    double selbst = 0;  // self-farmed area: stock capital
};
// Nothing without own area of the use.
template <size_t N>
struct TabellenEingabe {
    double eigenflaeche = 0, schulden = 0;
    std::array<Flaechenzeile, N> zeilen{};
};
Nutzungswert Tabellennutzung(double eigenflaeche, const Flaechenzeile* zeilen, size_t n, double schulden);
template <size_t N>
Nutzungswert Tabellennutzung(const TabellenEingabe<N>& e) {
    return Tabellennutzung(e.eigenflaeche, e.zeilen.data(), N, e.schulden);
}

// ---- 8.-9. Other uses (§ 160 Abs. 2 Nr. 2) and ancillary businesses (§ 160 Abs. 3): the
// individual earnings and stock capital as entered; other uses at the lease price of 171 euros per
// hectare, ancillary businesses without land of their own.
struct Einzelertrag {
    double reingewinn = 0, flaeche = 0, besatz = 0;
};
struct SonstigeEingabe {
    std::array<Einzelertrag, 10> nutzungen{};
    double schulden = 0;
};
Nutzungswert SonstigeNutzungen(const SonstigeEingabe& e);
struct NebenbetriebeEingabe {
    std::array<Einzelertrag, 6> betriebe{};  // the area is not read
    double schulden = 0;
};
Nutzungswert Nebenbetriebe(const NebenbetriebeEingabe& e);

// ---- 10. Quarry land (270 earnings, 136 lease price per hectare) and poorest land (5.40, § 163
// Abs. 9); wasteland is not valued (§ 163 Abs. 10).
struct UebrigeFlaechenEingabe {
    double abbauland = 0, geringstland = 0, schulden = 0;
};
struct UebrigeFlaechen {
    double ertragAbbau = 0, bodenAbbau = 0, ertragGeringst = 0, bodenGeringst = 0;
    double mindest = 0;  // the two land values less the liabilities, never below 0
};
UebrigeFlaechen AbbauUndGeringstland(const UebrigeFlaechenEingabe& e);

// ---- 11. Totals over the uses
struct Nutzungen {
    Nutzungswert land, forst, wein, garten, sonder, sonstige, neben;
    UebrigeFlaechen uebrige;
};
struct Summen {
    double wirtschaftswert = 0;  // the earnings values (§ 165 Abs. 1)
    double mindestwert = 0;      // the minimum values (§ 164)
    double boden = 0, besatz = 0;
};
Summen Summieren(const Nutzungen& n);

// ---- 12. The larger of the two totals (§ 165 Abs. 1 and 2); a proven fair market value only
// when it is lower (§ 165 Abs. 3).
double Wirtschaftsteil(const Summen& s, double gemeinerWert);

// ---- 13. Partner in a farming partnership (§ 168 Abs. 4): the partner's land and stock capital
// against the farm's, applied to the value of step 12.
struct GesellschafterEingabe {
    long zaehler = 0, nenner = 0;                          // the partner's share as a fraction, or
    double beteiligungvH = 0;                              // as a percentage
    double gesamthand = 0;                                 // area in joint ownership
    double eigenes = 0;                                    // area the partner owns
    double uebrige = 0;                                    // area the other partners own
    double umfangUebertragen = 0;                          // percent of the partner's own land transferred
    double verhaeltnisBesatz = 0, verhaeltnisBesatz2 = 0;  // percent of the stock capital: joint, own
    double schuldenGesellschaft = 0, schuldenUebertragen = 0;
};
struct GesellschafterErgebnis {
    bool angewandt = false;  // a share and joint area are given
    double flaecheGesamt = 0, gesamthandBodenwert = 0, bodenwertGesellschafter = 0;
    double besatzAnteil = 0, besatzGesellschafter = 0, schuldenAnteil = 0;
    double wertAnteil = 0;       // the partner's land, stock capital and liabilities
    double basis = 0;            // the farm part it is applied to
    double wirtschaftsteil = 0;  // the partner's farm part
};
GesellschafterErgebnis Gesellschafteranteil(const GesellschafterEingabe& e, const Summen& s, double wirtschaftsteil);

// ---- The whole farm part by earnings and minimum value
struct BetriebsteilEingabe {
    int land = 0, region = 0;  // Land 1-16 and its administrative region (Anlage 14)
    DeckungsbeitragEingabe deckung;
    LandEingabe landwirtschaft;
    ForstEingabe forst;
    TabellenEingabe<3> wein;    // bottled wine, cask wine, grapes
    TabellenEingabe<6> garten;  // vegetables open and under glass, flowers open and under glass, fruit, nurseries
    TabellenEingabe<3> sonder;  // hops, tobacco, asparagus
    SonstigeEingabe sonstige;
    NebenbetriebeEingabe neben;
    UebrigeFlaechenEingabe uebrige;
    double gemeinerWert = 0;  // proven fair market value of the farm part; 0 none
    GesellschafterEingabe gesellschafter;
};
struct BetriebsteilErgebnis {
    Deckungsbeitraege deckung;
    Klassifizierung klasse;
    Nutzungen nutzungen;
    Summen summen;
    GesellschafterErgebnis gesellschafter;
    double wert = 0;  // the value of the farm part
    // The first published figure the value lacks (the region's rates or margins, a stock
    // capital); empty when none.
    std::string fehlt;
};
BetriebsteilErgebnis Betriebsteil(const BetriebsteilEingabe& e);

// ---- The simplified method of small farms: every area at its lease price x 18.6
struct VereinfachtEingabe {
    int land = 0, region = 0;
    double gruenland = 0, ackerland = 0, forst = 0, weinbau = 0, gartenland = 0, unterGlas = 0;
    double baumschule = 0, obstplantage = 0, spargel = 0, hopfenTabak = 0, sonstige = 0;
    double abbauland = 0, geringstland = 0, schulden = 0;
};
struct VereinfachtErgebnis {
    double flaeche = 0, deckungJeHa = 0, deckung = 0;  // arable and grassland, its margin
    Klassifizierung klasse{4, 0};
    double wertJeHa = 0;  // the lease price of Anlage 14 applied; 0 when none was
    double landwirtschaft = 0, forst = 0, weinbau = 0, gartenland = 0, unterGlas = 0, baumschule = 0;
    double obstplantage = 0, spargel = 0, hopfenTabak = 0, sonstige = 0, abbauland = 0, geringstland = 0;
    double summe = 0;   // every use
    double gesamt = 0;  // less the liabilities; not rounded, may be negative
    std::string fehlt;  // the region's rates, when agriculture needs them
};
VereinfachtErgebnis Vereinfacht(const VereinfachtEingabe& e);

}  // namespace lafo
