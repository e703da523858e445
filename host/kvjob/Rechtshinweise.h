// Notes that belong beside every printed result of a declaration: a taxation date after the law
// this system knows, and values that rest on a published figure we lack (the value is then
// provisional, the note names the table and key). Meant for every output that shows results.
#pragma once

#include <string>
#include <vector>

class CQuemCalcDocument;
class ERBStErklAlternative;

namespace kvjob {

// Recomputes the capital claims, recurring benefits and pension entitlements of the alternative
// at its taxation date, as the reports do before they print them (in memory; nothing is
// stored), and returns one German line per note; empty when there is nothing to say. A
// computation that follows under the same read takes the claims, loans, benefits and other
// liabilities as valued here (CQuemCalcDocument::m_bForderungenBewertet).
std::vector<std::string> Rechtshinweise(ERBStErklAlternative& alt);

// The hints above and the computation of `doc` (made over `alt`) as the job runs them, under one
// read: the declaration is loaded once, and the claims and debts the hints value at the date are
// taken by the computation as they are. Returns the hints.
std::vector<std::string> HinweiseUndBerechnung(ERBStErklAlternative& alt, CQuemCalcDocument& doc);

}  // namespace kvjob
