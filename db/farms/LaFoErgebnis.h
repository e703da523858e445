// What the last valuation of a farm found, step by step, as the record keeps it after a
// computation (never stored): the forms and the sheet show their figures from these structs, so a
// figure always belongs to the method that was applied.
#pragma once
#include "LaFoBetriebsteil.h"
#include "LaFoBetriebswert.h"
#include "LaFoWohnteil.h"

namespace lafo {

// A farm under the 2009 law (§§ 163-168 BewG).
struct Hof2009Ergebnis {
    // The method the farm part was valued by; Keines: none of the two (only a value by hand).
    enum class Verfahren : unsigned char { Keines, Regel, Vereinfacht };
    Verfahren verfahren = Verfahren::Keines;
    BetriebsteilErgebnis regel;       // earnings and minimum value (Verfahren::Regel)
    VereinfachtErgebnis vereinfacht;  // the simplified method (Verfahren::Vereinfacht)
    double vieheinheiten = 0;         // livestock units of the head counts (Anlage 19 BewG)
    double betriebsteil = 0;          // the farm part of the method applied
    Wohnteile wohnteile;              // operator dwellings and dwelling part (§ 167 BewG)
    double manuell = 0;               // the property value entered by hand; 0 none
    double grundbesitzwert = 0;       // § 168 Abs. 1 BewG
};

// A farm under the older law (§§ 142-144 BewG a.F.).
struct HofAltErgebnis {
    BetriebswertErgebnis betriebswert;  // the operating part
    double wohnteil = 0;                // the dwelling part, after a split under a building right
    double betriebswohnungen = 0;       // the operator dwellings, likewise
    double manuell = 0;                 // the property value entered by hand; 0 none
    double grundbesitzwert = 0;         // § 144 BewG a.F., rounded by § 139
};

}  // namespace lafo
