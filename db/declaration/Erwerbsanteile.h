// Taking an acquirer's edited shares in the estate items into the declaration: shares kept with
// new values, shares deleted, new shares in items, each item changed divided again among its
// heirs, and the acquirer's household goods and other items. All or nothing: everything is read
// and checked, and the new shares are made, before the first change, so that a row that cannot
// be taken leaves shares, items and heirs as they were.
#pragma once
#include <optional>
#include <vector>

#include "benvar/JaNein.h"
#include "benvar/Status.h"

class ERBErben;
class ERBStErklAlternative;
class StFormularDimension;

// One share row of the edited list.
struct Erwerbsanteil {
    // The stored share the row edits; none: a new share.
    const StFormularDimension* anteil = nullptr;
    // The item of a new share (a stored share keeps the item it has); none: not chosen.
    const StFormularDimension* gegenstand = nullptr;
    double prozent = 0, betrag = 0, sonstiger = 0;
    bool fest = false;  // fixed apart from the quota, also at an amount of 0
    // What a legacy of a securities holding leaves ("ja" the holding itself, "nein" an amount
    // paid from it), where the user chose it; none leaves the stored answer as it is.
    std::optional<benvar::JaNein::Antwort> wertpapiereSelbst = std::nullopt;
};

// Gives the acquirer's shares the rows' values, deletes the stored shares `geloescht` names and
// makes a share for each new row, all within one division pass (each item changed is divided
// once, each heir recomputed once at its end: linear in the rows and the heirs of their items).
// Ok; or an error with a German reason and nothing changed: a share, item or heir that cannot be
// read, a row without an item, a share or item no longer in the declaration, an item given to the
// acquirer twice, an amount that is no finite number, a new share that cannot be made.
benvar::Status UebernimmErwerbsanteile(ERBStErklAlternative& alt, ERBErben& erbe, const std::vector<Erwerbsanteil>& zeilen,
                                       const std::vector<const StFormularDimension*>& geloescht);
