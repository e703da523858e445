// The counts and values page 2 of the main return carries from the annexes: the number of
// annexes of each category where the user typed none, the category values where he typed none
// (on the 2012 form always the annexes'), and the third-country shares. Computed from the
// records without changing them, so that showing the page writes nothing; the store of the
// return writes them (QuemSchreibeFolgewerte).
#pragma once
#include "QuemSt1Document.h"
#include "St1Folgewerte.h"

class ERBSt1;
class ERBStErklAlternative;

// Annexes of domestic farms: the 2009 farm records always, the older ones in the older layouts
// (where they can still be recorded).
int QuemZaehleLaFoInland(ERBStErklAlternative& alt, St1Layout layout);

// Where the main return record and the alternative keep what page 2 carries.
const St1FolgeZiele<ERBSt1, ERBStErklAlternative, benvar::JaNein::Paar32>& QuemSt1FolgeZiele();

// What page 2 shows in the layout `layout`: the carried values, and the stored ones the user
// typed over.
St1Folgewerte QuemBerechneFolgewerte(ERBSt1& st1, ERBStErklAlternative& alt, St1Layout layout);
// Writes them into the records (at the store of the return); on the 2012 form also the answers
// that follow the counts.
void QuemSchreibeFolgewerte(ERBSt1& st1, ERBStErklAlternative& alt, St1Layout layout);
