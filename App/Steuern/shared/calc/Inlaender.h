// Whether a person of an acquisition counts as resident although he lives abroad (§ 2 Abs. 1
// Nr. 1 Buchst. b ErbStG): a German national who has not stayed abroad for more than five years
// without a domicile in Germany. The forms ask the nationality, not the years abroad, so the
// computation cannot decide it: beside a limited liability it names the German national.
#pragma once
#include <string>

#include "Blatt.h"

namespace steuercalc {

// Whether the nationality as typed names Germany ("deutsch", "Deutschland", "DE", ...).
bool DeutscheStaatsangehoerigkeit(const std::string& nationalitaet);

// The hint for `wer` (as the sentence starts: "Der Schenker", "Der Erwerber Max Muster") of
// nationality `nationalitaet` beside a limited liability; none when the liability is unlimited or
// the nationality is not German.
Beitrag InlaenderHinweis(const std::string& wer, const std::string& nationalitaet, bool beschraenkt);

}  // namespace steuercalc
