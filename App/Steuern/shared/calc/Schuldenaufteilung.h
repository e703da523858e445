// The debts tied to no single asset of the acquisition (an estate loan, the deceased's tax debts, a
// counter-performance for the whole gift) spread over all its assets: § 10 Abs. 6 Sätze 5 bis 10
// ErbStG as amended for tax arising after 28.12.2020 (§ 37 Abs. 18), from 2025 § 10 Abs. 6a
// Sätze 3 bis 8 (§ 37 Abs. 21). Each asset takes a part of them by its value net of the debts tied
// to it against the sum of those net values; the part on an exempt asset is not deductible as far
// as the asset is exempt, the part on the favoured business assets (taken as one, Satz 6 / 8) only
// in the ratio of their value after the relief to before it. The costs of § 10 Abs. 5 Nr. 3 stay
// outside. Before 29.12.2020 such debts are deducted in full. Both tax modules feed the stage from
// their records; it gives the part not deductible and the lines of its working per asset group.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "law/Date.h"

namespace steuercalc {

// The groups of the sheet, in the order it shows them.
enum class Schuldengruppe { Familienheim, Vermietet, Beguenstigt, Hausrat, Uebrig };

// One asset (or the part of one that is exempt alike) of the acquisition.
struct AufteilungPosten {
    Schuldengruppe gruppe = Schuldengruppe::Uebrig;
    double wert = 0;      // its value (§ 12 ErbStG), before the exemption or relief
    double schulden = 0;  // the debts tied to it
    // The part of its value that is exempt (0 to 1); for the favoured business assets the part the
    // relief takes (1 − value after the relief / value before it).
    double befreit = 0;
};

struct SchuldenaufteilungEingabe {
    law::Date datum;      // the date the tax arises (empty: the newest law)
    double schulden = 0;  // the debts tied to no single asset, as far as counted
    std::vector<AufteilungPosten> posten;
};

// The working of one group on the sheet.
struct Aufteilungsgruppe {
    Schuldengruppe gruppe = Schuldengruppe::Uebrig;
    double netto = 0;       // the net value of its assets (each at least 0)
    double anteil = 0;      // its part of the debts
    double nichtAbzug = 0;  // of it not deductible, full euro
    double satz = 0;        // the part of it not deductible, before the rounding
};

struct SchuldenaufteilungErgebnis : Beitrag {
    bool gilt = false;       // the law at the date spreads such debts
    bool angewandt = false;  // a part of them falls on an exempt or relieved asset
    double nettoSumme = 0;
    double nichtAbzug = 0;  // not deductible, full euro (the sum of the groups')
    std::vector<Aufteilungsgruppe> gruppen;
    std::string vorschrift;  // the rule as the sheet cites it
};

// Whether the law of `datum` spreads the debts tied to no single asset (tax arising after
// 28.12.2020; an empty date is the newest law).
bool SchuldenaufteilungGilt(const law::Date& datum);

// The spread. Lines only when a part is not deductible: a heading with the debts, a line per group
// with a positive net value (its net value against the sum, its part, the part not deductible) and
// the sum not deductible.
SchuldenaufteilungErgebnis Schuldenaufteilung(const SchuldenaufteilungEingabe& e);

// The name of a group as the sheet shows it.
const char* Gruppenname(Schuldengruppe g);

}  // namespace steuercalc
