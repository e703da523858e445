// How often this process valued an older-law farm and split a use line of one: a computation
// values each farm once and splits each of its use lines once in that valuation (the tests that
// keep it so read these counts).
#pragma once

namespace lafo {

// ERBSNKBBW20::Berechnen calls.
long long HofBewertungen();
// ERBSNKNutzungenPacht::Berechnen calls (a line's split by its kind of use and area).
long long LinienAufteilungen();

}  // namespace lafo
