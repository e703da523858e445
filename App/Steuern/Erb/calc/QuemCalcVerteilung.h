// The business-asset allowance of the older law divided among the acquirers with productive
// assets (§ 13a Abs. 1 ErbStG a.F.): as the deceased assigned it, else in passes, each acquirer
// capped at his productive assets.
#pragma once
#include <vector>

namespace quemcalc {

struct P13aTeil {
    double produktiv = 0;     // the acquirer's productive assets of the pre-pass
    bool verzicht = false;    // m_bVerzichtP13aP19a
    bool zugewiesen = false;  // m_bFreibetrag: the deceased assigned the allowance
    double zugerechnet = 0;   // m_FreibetragZugerechnet
    int zaehler = 0, nenner = 0;
    double anteil = 0;  // out: the acquirer's part of the allowance
};

// True when the deceased's assignments add up to more than `betrag`: they are then cut in
// proportion, so that the parts never exceed the allowance.
bool VerteileP13aFreibetrag(double betrag, bool alleAnteile, int produktivErwerber, std::vector<P13aTeil>& teile);

}  // namespace quemcalc
