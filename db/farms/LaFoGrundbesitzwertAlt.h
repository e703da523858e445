// Stages of the property value of a farm under the older law: the dwelling values split under a
// heritable building right or a building on another's land (§ 148 BewG as from 2007), the property
// value of § 144 BewG a.F. rounded by § 139, and the value handed to the estate item.
#pragma once
#include "benvar/JaNein.h"

namespace lafo {

// The share of the building value that falls to the right (§ 148 Abs. 3 BewG). A compensation
// for the whole building value gives it wholly to the right; for a part of it (a percentage or a
// fraction; none given means the whole) only the uncompensated rest is spread by the remaining-term
// table (§ 148 Abs. 3 Satz 4). Compensation excluded: the table alone. Not stated: the percentage
// entered, else 0.
struct GebaeudeanteilEingabe {
    benvar::JaNein::Antwort entschaedigung{};  // compensated (ja), excluded (nein), not stated
    double erbbaurechtanteil = 0;              // percent compensated (or, not stated, the right's share)
    long anteilZaehler = 0, anteilNenner = 0;  // the compensated part as a fraction
    double tabelle = 0;                        // the remaining-term table's share, as a fraction
};
double GebaeudeanteilRecht(const GebaeudeanteilEingabe& e);

// One dwelling value split between the right and the encumbered land (§ 148 Abs. 4 BewG a.F.).
struct ErbbaurechtAufteilungEingabe {
    bool rechtSeite = false;                   // the holder of the right (or of the building on another's land)
    double wohnwert = 0;                       // the dwellings' value
    double mindestwert = 0;                    // their minimum value
    double gebaeudeanteil = 0;                 // the building value's share of the whole (§ 148 Abs. 4 Satz 1)
    double f = 0;                              // GebaeudeanteilRecht
    benvar::JaNein::Antwort entschaedigung{};  // the compensation answered at all (ja or nein)
    double erbbaurechtanteil = 0;              // percent
};
struct ErbbaurechtAufteilung {
    double basis = 0;  // the value the side's share is taken of
    double wert = 0;   // the side's value
};
ErbbaurechtAufteilung ErbbaurechtAufteilen(const ErbbaurechtAufteilungEingabe& e);

// § 144 BewG a.F.: dwelling part, operator dwellings and operating part; a value entered by hand
// (not 0) replaces it. Rounded down to 500 euros (§ 139 BewG), to 1,000 Deutsche Mark before 2002.
double GrundbesitzwertAlt(double wohnteil, double betriebswohnungen, double betriebsteil, double manuell, bool deutscheMark);

// The value handed to the estate item: a proven lower fair market value replaces the property
// value (not a value entered by hand), cut to the farm's fraction; never below 0, never a
// non-finite amount.
struct GegenstandswertEingabe {
    double grundbesitzwert = 0;
    bool gemeinerWertNachgewiesen = false;
    double verkehrswert = 0;
    double manuell = 0;
    long zaehler = 1, nenner = 1;  // the fraction; nenner 0: the whole
};
double GegenstandswertAlt(const GegenstandswertEingabe& e);

}  // namespace lafo
