// The fallback capitalisation rates of the plot valuation by kind of plot and valuation date:
// § 188 Abs. 2 and § 193 Abs. 4 BewG as of the ErbStRG (valuation dates 2009 to 2022) and as of
// the JStG 2022 (from 2023), read once from data/law/ (bewg_zinssaetze_2009.csv,
// bewg_zinssaetze_2023.csv), each row with its first and last day of validity and its source.
// A rate the tables do not hold for the kind and date is named in `missing`, never 0.
#pragma once

#include <string>
#include <vector>

#include "law/Date.h"
#include "law/TableValue.h"

namespace law {

// The kinds of plot the fallback rates distinguish.
enum class Zinsart {
    EinUndZweifamilienhaus,
    Mietwohngrundstueck,
    GemischtBis50,
    GemischtUeber50,
    Geschaeftsgrundstueck,
    SonstigesBebautes
};

// § 188 Abs. 2 BewG for a valuation date `stichtag` (the empty date: the newest rates). The
// paragraph names no rate for one- and two-family houses and other built-up plots: missing.
TableValue Liegenschaftszinssatz(Zinsart art, const Date& stichtag);
// § 193 Abs. 4 BewG, which §§ 194 and 195 take over, for `stichtag` (empty: the newest rates).
TableValue Erbbauzinssatz(Zinsart art, const Date& stichtag);

// Load-check failures of the rate tables; empty when sound.
const std::vector<std::string>& ZinssatzFehler();

}  // namespace law
