// The deferral of the tax on burdens for the donor or the donor's spouse (§ 25 ErbStG a.F., for
// gifts before 2009, § 37 Abs. 2 ErbStG): the tax with and without the burdens' capital value,
// the difference deferred free of interest, and its redemption at the present value of each
// person's share (§ 25 Abs. 1 Satz 3 ErbStG a.F.).
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "ErbStTarif.h"
#include "Tariffall.h"
#include "benvar/JaNein.h"

namespace palvorncalc {

// One person's part of a burden with deferral: its label, its capital value, and the present
// value of an amount due at the end of the burden, as a factor (§ 12 Abs. 3 BewG).
struct Stundungslast {
    std::string text;  // "Kapitalwert an '<burden>' Schenker" without the leading "- "
    double kapitalwert = 0;
    double barwertfaktor = 0;
    bool barwertBekannt = true;  // false: a burden of indefinite duration has no present value
};

// The gift's tariff case (the deferral holds before 2009 only: no option law), and what the
// deferral works on.
struct StundungEingabe : steuercalc::Tariffall {
    std::string waehrung{};
    double steuer = 0;      // the tax to be set
    double brutto = 0;      // the acquisition before the allowance
    double freibetrag = 0;  // the allowance applied
    double abzuege = 0;     // credits and the § 19a relief that the tax to be set already left out
    std::vector<Stundungslast> lasten{};
    benvar::JaNein::Antwort ablosung = benvar::JaNein::Antwort::Offen;  // redemption paid at once
    bool vorlaeufig = false;                                            // the tax rests on a missing entry or figure: its line says so
};
struct StundungErgebnis : steuercalc::Beitrag {
    double gestundet = 0;  // the tax deferred free of interest
    double abloesung = 0;  // the redemption amounts due at once
};
// The lines of the section (without its heading) and the hints; nothing without a burden.
StundungErgebnis Stundung25(const StundungEingabe& e);

}  // namespace palvorncalc
