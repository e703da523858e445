// Stages of earlier acquisitions from the same person within ten years (§ 14 ErbStG): the tax
// by the tariff of a taxable amount, and the floor of Abs. 1 Satz 4 on the credit for the tax of
// the earlier acquisitions.
#pragma once
#include <string>

#include "Blatt.h"
#include "ErbStTarif.h"

namespace steuercalc {

// Tax by the tariff of the case (§ 19 with the hardship relief of Abs. 3) on a taxable
// acquisition; `satz` receives the effective rate when given; `nurSatz` counts for the rate
// only (§ 19 Abs. 2).
double TarifSteuer(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double erwerb, int klasse, double* satz = nullptr,
                   double nurSatz = 0);

// § 14 Abs. 1 Satz 4 ErbStG (since the ErbStRG): the tax on the last acquisition without the
// earlier ones is a floor that the credit never goes below.
struct MindeststeuerEingabe {
    erbst::Stichtag stichtag;
    const erbst::Wertgrenzen* wertgrenzen = nullptr;
    bool optionsrecht = false;   // the 2009 law holds: the floor exists
    int vorerwerbe = 0;          // number of earlier acquisitions counted
    double vorerwerbSteuer = 0;  // the creditable tax of the earlier acquisitions
    double steuer = 0;           // the tax on the total acquisition
    int klasse = 1;
    // The chattels of the total acquisition before their allowances, those the earlier
    // acquisitions added, and the limits of § 13 Abs. 1 Nr. 1 ErbStG.
    double hausrat = 0, andere = 0, hausratVorerwerb = 0, andereVorerwerb = 0;
    double hausratGrenze = 0, andereGrenze = 0;
    double erwerbInsgesamt = 0;        // the total acquisition before the personal allowance
    double vorerwerbWert = 0;          // what the earlier acquisitions added to it
    double freibetrag = 0;             // the full personal allowance
    double versorgungsfreibetrag = 0;  // the pension allowance taken (0 when none)
    double auslandsvermoegen = 0;      // for the rate only (§ 19 Abs. 2)
    std::string waehrung = "Euro";     // the case's currency word for the hint
};
struct MindeststeuerErgebnis : Beitrag {
    bool begrenzt = false;
    double steuerAllein = 0;     // the tax on the last acquisition alone (when worked out)
    double vorerwerbSteuer = 0;  // the credit after the floor
};
MindeststeuerErgebnis MindeststeuerLetzterErwerb(const MindeststeuerEingabe& e);

}  // namespace steuercalc
