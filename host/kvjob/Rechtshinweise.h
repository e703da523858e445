// Notes that belong beside every printed result of a declaration: a taxation date after the law
// this system knows, and values that rest on a published figure we lack (the value is then
// provisional, the note names the table and key). Meant for every output that shows results.
#pragma once

#include <string>
#include <vector>

class CQuemCalcDocument;
class ERBStErklAlternative;

namespace kvjob {

// The notes on the alternative's claims, recurring benefits and pension entitlements as the
// computation valued them at its taxation date (it is their one valuation: nothing is valued
// here), and the law-period note: one German line per note; empty when there is nothing to say.
// Read after the computation, under its read.
std::vector<std::string> Rechtshinweise(ERBStErklAlternative& alt);

// The computation of `doc` (made over `alt`) and then the notes above, as the job runs them under
// one read: the declaration is loaded once, and the notes speak of the values the computation
// took. Returns the notes.
std::vector<std::string> HinweiseUndBerechnung(ERBStErklAlternative& alt, CQuemCalcDocument& doc);

}  // namespace kvjob
