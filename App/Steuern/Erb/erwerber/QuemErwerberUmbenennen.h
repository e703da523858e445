// Renaming an acquirer carries the new name into the legacies of the declaration that name him
// as the one who bears them: a sub-legacy is found by the bearer's "Name, Vorname"
// (ERBErben::CalcUntervermaechtnis), so a legacy left with the old name would fall out of it.
#pragma once
#include <string>
#include <vector>

#include "odb/PtString.h"

class ERBErben;
class ERBSNKWkBezuege;
class ERBStErklAlternative;

// The name key of a name and first name: "Name, Vorname", or the name alone.
PtString QuemNamensschluessel(const PtString& name, const PtString& vorname);

// A renaming in two steps, so that it can wait for the other steps of an OK: Lies reads every
// legacy (both legacy sets of every acquirer of `alt`) and holds those whose bearer is
// `bisher`; Uebertrage gives them `neu`. Nothing is renamed before Uebertrage, and nothing when
// Lies failed.
class QuemUmbenennung {
public:
    QuemUmbenennung() = default;
    QuemUmbenennung(const QuemUmbenennung&) = delete;
    QuemUmbenennung& operator=(const QuemUmbenennung&) = delete;
    ~QuemUmbenennung();
    // 0, or the code of the set that could not be read (nothing held then). Nothing to hold for
    // an empty old name or equal names.
    int Lies(ERBStErklAlternative* alt, const PtString& bisher, const PtString& neu);
    // The legacies held take the new name; the number renamed.
    int Uebertrage();

private:
    void Gib();
    std::vector<ERBSNKWkBezuege*> m_Treffer;
    PtString m_Neu;
};

// Every legacy (both legacy sets of every acquirer of `alt`) whose bearer is `bisher` gets
// `neu`. Everything is read first: 0 and the number renamed in `anzahl`; the code of the set
// that could not be read, and nothing renamed. Nothing to do for an empty old name or equal
// names.
int QuemBenenneVermaechtnisseUm(ERBStErklAlternative* alt, const PtString& bisher, const PtString& neu, int& anzahl);

// The message for the user after `anzahl` legacies were carried over (empty for none).
std::string QuemUmbenennenMeldung(int anzahl, const PtString& neu);
