// The credits on the tax of an acquirer and the end of the acquirer's computation: the tax of
// earlier acquisitions (§ 14 Abs. 1 ErbStG), foreign tax (§ 21 ErbStG), payments made in
// advance, the small-amount rule (§ 22 ErbStG) and the tax to pay.
#pragma once
#include <vector>

#include "Blatt.h"
#include "ErbStTarif.h"

namespace steuercalc {

// A foreign tax on assets of the acquisition: the German value of those assets and the tax
// paid abroad on them.
struct AuslaendischeSteuer {
    double wert = 0, steuer = 0;
};

struct AnrechnungEingabe {
    erbst::Stichtag stichtag;
    double steuer = 0;  // the tax after the tariff stages
    // § 14 ErbStG: the creditable tax of the earlier acquisitions when there are any.
    bool vorerwerbe = false;
    double vorerwerbSteuer = 0;
    // § 14 Abs. 3 ErbStG (Abs. 2 before 2009): the tax the last acquisition causes is at most half
    // of that acquisition, its enrichment before the personal allowance. Applies with earlier
    // acquisitions when `mitLetztemErwerb` is set.
    bool mitLetztemErwerb = false;
    double letzterErwerb = 0;
    // § 21 ErbStG: each foreign tax is credited at most with the German tax on its assets, the
    // share of their value in the acquisition before the personal allowance (`freibetrag` plus
    // `erwerb` plus the acquirer's part of the estate costs less the earlier acquisitions).
    std::vector<AuslaendischeSteuer> ausland;
    bool auslandAnrechenbar = true;  // under unlimited liability only (§ 21 Abs. 1 ErbStG)
    double freibetrag = 0, erwerb = 0, erbfallkostenAnteil = 0, vorerwerbWert = 0;
    double vorauszahlung = 0;
    bool dmFall = false;  // the case is kept in Deutsche Mark
    // § 10 Abs. 2 ErbStG: another bears the tax; the closing line names the tax set, which he
    // bears (not the tax added to the acquisition, which was worked out before the addition).
    bool getragen = false;
    bool vorlaeufig = false;  // the result rests on a missing figure or entry
};
struct AnrechnungErgebnis : Beitrag {
    double vorerwerbSteuer = 0;  // the credit of § 14, at most the tax
    bool hoechstbetrag = false;  // § 14 Abs. 3 cut the tax
    double auslandAnrechnung = 0;
    bool kleinbetrag = false;
    double steuer = 0;  // the tax to pay (or the tax borne by another, see `getragen`)
};
AnrechnungErgebnis Anrechnung(const AnrechnungEingabe& e);
// § 14 Abs. 3 ErbStG: `steuer` cut to half of `letzterErwerb` when the cap applies.
double Hoechstbetrag14Abs3(bool mitLetztemErwerb, double letzterErwerb, double steuer);

// The closing lines of an acquirer: a blank line and the page break.
Beitrag Erwerberende();

}  // namespace steuercalc
