// Renaming an acquirer carries the new name into the legacies of the declaration that name him
// as the one who bears them: a sub-legacy is found by the bearer's "Name, Vorname"
// (ERBErben::CalcUntervermaechtnis), so a legacy left with the old name would fall out of it.
#pragma once
#include <string>

#include "odb/PtString.h"

class ERBErben;
class ERBStErklAlternative;

// The name key of a name and first name: "Name, Vorname", or the name alone.
PtString QuemNamensschluessel(const PtString& name, const PtString& vorname);

// Every legacy (both legacy sets of every acquirer of `alt`) whose bearer is `bisher` gets
// `neu`. Everything is read first: 0 and the number renamed in `anzahl`; the code of the set
// that could not be read, and nothing renamed. Nothing to do for an empty old name or equal
// names.
int QuemBenenneVermaechtnisseUm(ERBStErklAlternative* alt, const PtString& bisher, const PtString& neu, int& anzahl);

// The message for the user after `anzahl` legacies were carried over (empty for none).
std::string QuemUmbenennenMeldung(int anzahl, const PtString& neu);
