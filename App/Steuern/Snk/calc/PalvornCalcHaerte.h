// The hardship relief of § 19 Abs. 3 ErbStG with the lines of its working, as the gift sheet shows
// it wherever a tax is computed on an amount just above a band limit: the tariff of each pass and
// the tax on the net acquisition of the § 25 deferral.
#pragma once
#include <vector>

#include "Blatt.h"
#include "ErbStTarif.h"

namespace palvorncalc {

// The tax at the band's lower limit plus half (rate above 30 %: three quarters) of the excess;
// `satz` enters as the tariff's rate and leaves as the effective rate. The limit is taken in the
// table's currency and converted once into the case's currency. With `zeilen` the working is
// appended there. The caller has tested that the relief applies.
double Haerteausgleich19(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double betrag, int klasse, double& satz,
                         std::vector<steuercalc::Blattzeile>* zeilen);

}  // namespace palvorncalc
