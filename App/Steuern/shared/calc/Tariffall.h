// What the tariff of an acquisition depends on, as the stages that tax an amount by the tariff
// take it: the case (date, currency, option), its band table, whether the 2009 law holds (by
// date or option) and the tax class. Each module makes it once per acquisition.
#pragma once

#include "ErbStTarif.h"

namespace steuercalc {

struct Tariffall {
    erbst::Stichtag stichtag;
    const erbst::Wertgrenzen* wertgrenzen = nullptr;
    bool optionsrecht = false;
    int klasse = 1;
};

}  // namespace steuercalc
