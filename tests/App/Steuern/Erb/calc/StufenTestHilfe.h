// What the tests of the computation stages share: a taxation date and the question whether a
// stage gave a hint.
#pragma once
#include "Blatt.h"
#include "ErbStTarif.h"
#include "odb/PtDate.h"

namespace stufentest {

inline erbst::Stichtag Tag(int y, int m, int d, bool euro = true) {
    erbst::Stichtag s;
    s.datum = PtDate(y, m, d);
    s.euro = euro;
    return s;
}

inline bool HatHinweis(const steuercalc::Beitrag& b, steuercalc::BlattText t) {
    for (const auto& h : b.hinweise)
        if (h.text == t) return true;
    return false;
}

}  // namespace stufentest
