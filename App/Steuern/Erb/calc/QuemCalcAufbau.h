// Building a declaration in code: acquirers, estate items with their category records, the items
// of the main return, and the division of every item among the acquirers. The demo case of the
// batch job and of the desktop program (built by the module), the golden-sheet tests and the
// benchmark build their declarations with it.
#pragma once
#include "ERBStErklAlternative.h"
#include "benvar/Status.h"

namespace quemcalc {

ERBErben* NeuerErwerber(ERBStErklAlternative& alt, const char* name, const char* vorname, int zaehler, int nenner, int verwandtschaft);
// A new estate item of the alternative (not yet divided).
ERBVermoegensgegenstand* NeuerGegenstand(ERBStErklAlternative& alt, const char* name, double wert);
// An asset or debt line (bank balances, securities, tax debts ...) with its estate item.
ERBVermoegensgegenstand* NeueZeile(ERBStErklAlternative& alt, ERBSNKAktieSet& set, const char* name, double wert, double anteilProzent = 0);
// An estate item named by a reference of the main return (cash, household goods, land ...).
ERBVermoegensgegenstand* NeuesSt1Item(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od, const char* name, double wert);
// A liability of the estate with its item (other liabilities), valued by its capital value.
ERBVermoegensgegenstand* NeueVerbindlichkeit(ERBStErklAlternative& alt, const char* name, double wert);
// The funeral costs of the main return (§ 10 Abs. 5 Nr. 3 ErbStG: itemised or the lump sum). An
// error when the funeral-cost item could not be read (it then keeps its value).
benvar::Status SetzeBestattungskosten(ERBStErklAlternative& alt, double kosten);
// Divides every item among the acquirers again (after all acquirers are there).
// In the pass `lauf`, or in one of its own: each heir is recomputed once, at its end.
void VerteileAlle(ERBStErklAlternative& alt, ERBVerteilungsLauf* lauf = nullptr);

// The demonstration case of the batch job: death on 14.09.2023; spouse 1/2 with a widow's
// pension, two children 1/4 each (one under 15), a legacy of money to a friend; bank balances,
// securities, the family's house with its plot valued (land and building), household goods and
// jewellery; a tax debt, itemised funeral costs, and an
// earlier gift to one child within ten years. Divided, not yet stored. An error when a part could
// not be made or read: the declaration is then incomplete and must not be stored as the example.
benvar::Status BaueDemofall(ERBStErklAlternative& alt, ERBVerteilungsLauf* lauf = nullptr);

}  // namespace quemcalc
