// The allowance stages of an acquirer: the personal allowance (§ 16 ErbStG, with the limited
// liability of Abs. 2 and the tax borne by others of § 10 Abs. 2), the pension allowance
// (§ 17 ErbStG) and the taxable acquisition rounded down to full hundreds (§ 10 Abs. 1 Satz 6).
// Each stage takes its inputs in one struct and gives amounts, hints and sheet lines.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "ErbStTarif.h"

namespace steuercalc {

// How § 16 Abs. 2 ErbStG applies to the acquirer.
enum class BeschraenkteFreibetragsregel {
    Keine,    // unlimited liability: the allowance of Abs. 1
    Bis2017,  // the fixed allowance of Abs. 2 as in force up to 24.06.2017
    Ab2017,   // Abs. 2 as amended in 2017: Abs. 1 less the share of the assets not so liable
};

struct PersoenlicherFreibetragEingabe {
    erbst::Stichtag stichtag;
    const erbst::Wertgrenzen* wertgrenzen = nullptr;
    int klasse = 1;
    double erwerb = 0;      // the acquisition so far
    double freibetrag = 0;  // the allowance of § 16 Abs. 1 (for Bis2017 the figure of Abs. 2)
    BeschraenkteFreibetragsregel regel = BeschraenkteFreibetragsregel::Keine;
    double auslandsvermoegen = 0;  // the acquirer's foreign assets (Abs. 2 since 2017; § 10 Abs. 2)
    // § 10 Abs. 2 ErbStG: the tax the testator or another bears is added; in full, or at most
    // `getragenTeilwert` when not the whole tax is borne.
    bool getragen = false, getragenKomplett = false;
    double getragenTeilwert = 0;
};
struct PersoenlicherFreibetragErgebnis : Beitrag {
    double getrageneSteuer = 0;  // the tax added under § 10 Abs. 2
    double erwerbInsgesamt = 0;  // "Erwerb insgesamt", never below 0
    double freibetragVoll = 0;   // the allowance before it is cut to the acquisition
    double freibetrag = 0;       // the allowance taken
    double erwerb = 0;           // the acquisition after it
};
PersoenlicherFreibetragErgebnis PersoenlicherFreibetrag(const PersoenlicherFreibetragEingabe& e);

// § 17 ErbStG: the pension allowance, the maximum of Abs. 1 or 2 less the capital values of the
// pensions not subject to tax (Abs. 1 Satz 2, Abs. 2 Satz 2), never below 0. Under limited
// liability there is none (§ 16 Abs. 2 with § 2 Abs. 1 Nr. 3 ErbStG): a hint instead.
struct VersorgungsfreibetragEingabe {
    double hoechstbetrag = 0;          // the maximum by the acquirer's relation and age
    std::vector<double> kapitalwerte;  // the capital values of the pensions, in record order
    bool beschraenkt = false;          // limited liability
    int ohneKapitalwert = 0;           // pensions whose capital value could not be found: a hint each
    double erwerb = 0;                 // the acquisition after the personal allowance
    std::string waehrung = "Euro";     // the case's currency word for the rounding line
};
struct VersorgungsfreibetragErgebnis : Beitrag {
    double freibetrag = 0;  // the allowance of § 17 (also when limited liability withholds it)
    double abgezogen = 0;   // the part deducted
    // The taxable acquisition: after the allowance, at least 0, rounded down to full hundreds
    // (§ 10 Abs. 1 Satz 6 ErbStG).
    double erwerb = 0;
};
VersorgungsfreibetragErgebnis Versorgungsfreibetrag(const VersorgungsfreibetragEingabe& e);

}  // namespace steuercalc
