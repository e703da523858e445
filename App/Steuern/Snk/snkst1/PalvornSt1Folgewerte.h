// The counts and values page 2 of the main gift return carries from the annexes: the number of
// annexes of each category where the user typed none, the category values where he typed none,
// and the third-country shares. Computed from the records without changing them, so that
// showing the page writes nothing; the store of the return writes them (PalvornSchreibeFolgewerte).
#pragma once
#include "PalvornSt1Document.h"
#include "St1Folgewerte.h"

class SchenkSt1;
class SchenkStErklAlternative;

// Where the main return record and the alternative keep what page 2 carries.
const St1FolgeZiele<SchenkSt1, SchenkStErklAlternative, benvar::JaNein::Paar32>& PalvornSt1FolgeZiele();

// What page 2 shows in the layout `layout`: the carried values, and the stored ones the user
// typed over.
St1Folgewerte PalvornBerechneFolgewerte(SchenkSt1& st1, SchenkStErklAlternative& alt, SnkSt1Layout layout);
// Writes them into the records (at the store of the return); on the 2012 form also the answers
// that follow the counts.
void PalvornSchreibeFolgewerte(SchenkSt1& st1, SchenkStErklAlternative& alt, SnkSt1Layout layout);
