// Stages of the operating part of a farm under the older law (§ 142 BewG a.F.): the share of a
// leased side that counts for the holder, the yield value of each use line at its rate per Ar or
// per yield index point, the forest, the other areas and the entered individual yield values.
// The record reads its use lines and entries into the input; the stages give the figures.
// Areas in hectares (yield index points for farmland); "down" is rounding down to whole euros.
#pragma once
#include <array>
#include <vector>

namespace lafo {

// The four components of a use's yield value on one leased side (leased in or leased out):
// which count for the holder, and a percentage typed in place of the standard share.
struct Pachtkomponenten {
    std::array<bool, 4> gesetzt{};
    std::array<double, 4> manuell{};  // 0: the standard share
};
// Percent of a leased side that counts for the holder: each component that counts with its typed
// percentage or its standard share; 0 when the side has no area.
double Pachtanteil(double flaeche, const Pachtkomponenten& k, const std::array<double, 4>& standard);

// One use line of the farm.
struct Nutzungslinie {
    int art = 0;  // kind of use 0-13 (0 farmland, 1 hops, 2 asparagus, 3-5 wine, 6-12 horticulture, 13 fruit)
    double eigen = 0, zupacht = 0, verpachtet = 0, andere = 0;  // hectares
    double eigenEMZ = 0, zupachtEMZ = 0, verpachtetEMZ = 0;     // yield index points
    Pachtkomponenten zugepachtet, verpachtetAnteile;
    std::array<double, 4> standard{};  // the line's standard split of the yield value, percent
};

// Rate per Ar of § 142 Abs. 2 BewG a.F. for kinds 2-13; the wine rates by wine-growing area
// (Ahr 1, Baden 2, Franken 3, Rheingau 9, Württemberg 13); 0 for any other kind.
double SatzJeAr(int art, int weinbaugebiet);
// A line of kinds 2-13 at `satz` per Ar: own area, the holder's share of the leased sides, and
// other land less the yield index points leased in at 0.35 euros.
double Einzelertragswert(const Nutzungslinie& u, double satz);
// One line by its kind: farmland at 0.35 euros per yield index point, hops at 57 euros per Ar,
// the others at their rate; a kind outside 0-13 adds nothing.
double Linienwert(const Nutzungslinie& u, int weinbaugebiet);
// Whether the line has no area nor yield index points at all (each +0): its value is then 0
// whatever its kind, split and growing area.
bool OhneFlaechen(const Nutzungslinie& u);

// Forest (§ 142 Abs. 2 Nr. 2): the value entered, or the areas at their rates per Ar.
struct ForstAltEingabe {
    double eingegeben = 0;  // 0: from the areas
    double bis10ha = 0, fichte60 = 0, fichte80 = 0, fichte100 = 0, buche100 = 0, eiche140 = 0, uebrige = 0;
};
double Forstwert(const ForstAltEingabe& e);

// Poorest land 0.26 per Ar, quarry land 5 per Ar, Christmas trees 133 per Ar (own and leased in),
// itinerant sheep farming 10 per ewe.
struct FlaechenAltEingabe {
    double geringstland = 0, abbauland = 0, weihnachtsbaeumeEigen = 0, weihnachtsbaeumeZupacht = 0, mutterschafe = 0;
};
double UebrigeFlaechenwert(const FlaechenAltEingabe& e);

struct BetriebswertEingabe {
    // Leased out, or an individual yield value claimed (§ 142 Abs. 3): the value as entered.
    bool eingegeben = false;
    double betriebswert = 0;
    std::vector<Nutzungslinie> linien;
    // The two wine-growing areas: the lines up to the first bottled-wine line lie in the first.
    int weinbaugebiet[2]{};
    ForstAltEingabe forst;
    FlaechenAltEingabe flaechen;
    // The individual yield values entered for other uses, ancillary businesses and joint livestock.
    std::array<double, 15> einzelertragswerte{};
};
struct BetriebswertErgebnis {
    std::vector<double> linien;  // each line's value, in order
    double nutzungen = 0, forst = 0, flaechen = 0, einzelertragswerte = 0;
    double wert = 0;  // the operating part; never a non-finite amount
};
BetriebswertErgebnis Betriebswert(const BetriebswertEingabe& e);

}  // namespace lafo
