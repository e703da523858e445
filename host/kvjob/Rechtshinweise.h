// Notes that belong beside every printed result of a declaration: a taxation date after the law
// this system knows, and values that rest on a published figure we lack (the value is then
// provisional, the note names the table and key). Meant for every output that shows results.
#pragma once

#include <string>
#include <vector>

class ERBStErklAlternative;

namespace kvjob {

// Recomputes the capital claims, recurring benefits and pension entitlements of the alternative
// at its taxation date, as the reports do before they print them (in memory; nothing is
// stored), and returns one German line per note; empty when there is nothing to say.
std::vector<std::string> Rechtshinweise(ERBStErklAlternative& alt);

}  // namespace kvjob
