// Older records of benefits and pension allowances hold only the age of the person whose life
// the term depends on (m_Alter). Today the term's person is a record with a birthday; this turns
// such an age into that person: a birthday on which the person has completed exactly the stored
// age at the taxation date (the completed age reads the § 14 Abs. 1 BewG table, as for every
// person with a birthday).
#pragma once
#include "ERBSNKWkBezuegePerson.h"
#include "odb/PtDate.h"

// The birthday of a person who completes `alter` years on `stichtag` itself (the same day and
// month, `alter` years earlier; a 29 February in a year without it becomes the 28th). The empty
// date when there is no taxation date or the age is negative: nothing can be made of it.
PtDate ERBGeburtstagAusAlter(int alter, const PtDate& stichtag);

// Gives `person` the birthday of the stored age at the taxation date and the sex `geschlecht`
// (in the person's coding). 0; -1 without a taxation date or with a negative age (the person is
// left as it was).
int ERBPersonAusAlter(ERBSNKWkBezuegePerson& person, int alter, unsigned short geschlecht, const PtDate& stichtag);

// The person's sex for an older benefit or burden record's flag m_bGeschlecht: the record codes
// it the other way round (0 female, 1 male), the person 0 male, 1 female.
inline unsigned short ERBGeschlechtAusAlterSatz(unsigned short satzGeschlecht) {
    return satzGeschlecht == 0 ? ERBSNKWkBezuegePerson::kWeiblich : ERBSNKWkBezuegePerson::kMaennlich;
}
