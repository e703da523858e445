// Relief for the repeated acquisition of the same assets (§ 27 ErbStG): a class-I acquirer who
// acquires on death assets that were taxed on an acquisition by a class-I person within the
// last ten years gets the tax on those assets reduced by a percentage that falls with the time
// between the two acquisitions (Abs. 1), the tax on them being the share of the total tax that
// their net value bears (Abs. 2), at most the percentage of the tax paid then (Abs. 3).
#pragma once
#include <string>

#include "Blatt.h"
#include "odb/PtDate.h"

namespace steuercalc {

// The percentage of § 27 Abs. 1 ErbStG for an earlier acquisition on `frueher` and the reference
// date `stichtag`; -1 when there is none (more than ten years back, or a date missing);
// kMehrfacherwerbFehlt when the law table lacks the step (its German message in `fehlt`).
constexpr int kMehrfacherwerbFehlt = -2;
int Mehrfacherwerbsprozent(const PtDate& frueher, const PtDate& stichtag, std::string* fehlt = nullptr);

struct MehrfacherwerbEingabe {
    PtDate stichtag;  // the taxation date (may be empty)
    int klasse = 1;
    PtDate frueher;                       // the date of the earlier acquisition (empty: none)
    double steuerwert = 0;                // the value of the assets acquired again
    double schulden = 0;                  // debts tied to them
    double steuerbefreiung = 0;           // exemptions tied to them
    double steuerwertVormals = 0;         // their value then (0: not known)
    double schuldenNichtBeguenstigt = 0;  // debts tied to the other assets
    double steuerDamals = 0;              // the tax paid then on them
    double befreiungen = 0;               // all exemptions of the acquisition
    double schuldenSumme = 0;             // all debts of the acquisition
    double vermoegenswerte = 0;           // all assets of the acquisition
    double steuer = 0;                    // the tax so far
};
struct MehrfacherwerbErgebnis : Beitrag {
    int prozent = -1;   // the percentage applied; -1 when none applies
    std::string fehlt;  // a law figure the stage lacked (then no reduction): to be reported
    double ermaessigung = 0;
    double steuer = 0;  // the tax after the reduction
};
MehrfacherwerbErgebnis Mehrfacherwerb(const MehrfacherwerbEingabe& e);

}  // namespace steuercalc
