// Taking an edited list of asset lines (securities, balances, claims, debts, insurances) into
// the declaration: rows kept, changed, added and deleted, each line's estate item divided among
// the heirs, and the category total. All or nothing: everything is read and checked before the
// first change, so that a row that cannot be taken leaves set, items and total as they were.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ERBSNKAktie.h"
#include "benvar/Status.h"

class ERBStErklAlternative;
class PtBase;
class StFormularDimension;

// Where the lines of one category live.
struct VermoegenszeilenListe {
    ERBSNKAktieSet* set = nullptr;  // the category's lines
    PtBase* db = nullptr;           // new lines (and their items) are made in it
    // With estate items: the inheritance alternative whose items the lines carry, each divided
    // among its heirs. None: the lines stand alone (the gift's lists).
    ERBStErklAlternative* alt = nullptr;
    std::string praefix;      // an item's name is the prefix and the line's name
    double* summe = nullptr;  // the category total, the sum of the lines' values (none: not kept)
};

// One row of the edited list, in the list's order. Rows of lines the edit left out are deleted
// with their items.
struct Vermoegenszeile {
    // The line's object as the list was read; none: a row added in the list.
    const StFormularDimension* zeile = nullptr;
    // The cells typed in the row; members not named keep their value.
    std::vector<std::pair<PtString ERBSNKAktie::*, std::string>> texte;
    std::vector<std::pair<double ERBSNKAktie::*, double>> betraege;
    // The third party was chosen in the row: `dritter` is the heir's object, none for no third
    // party. A line whose item is under a contract for the benefit of that heir keeps it whole.
    bool dritterGewaehlt = false;
    const StFormularDimension* dritter = nullptr;

    bool Unberuehrt() const { return texte.empty() && betraege.empty() && !dritterGewaehlt; }
};

// The name a line goes by on the sheet and as an estate item: the category's prefix
// ("Bankguthaben - ") and the line's name, else its institution (an account typed without its
// number); the category alone ("Bankguthaben") when the line names neither.
std::string Zeilenbezeichnung(const std::string& praefix, const ERBSNKAktie& line);

// Makes the category's lines those of `zeilen`, in their order, and the total their sum. An
// item whose row left it as it was (name, value, third party) keeps its division; only the items
// of rows changed or made are divided again, and only lines that changed are stored.
// Ok; or an error with a German reason and nothing changed: a line or item that cannot be
// read, a row whose line is no longer in the list, a heir chosen who is not in the declaration,
// an amount that is no finite number, a new line that cannot be made.
benvar::Status UebernimmVermoegenszeilen(const VermoegenszeilenListe& liste, const std::vector<Vermoegenszeile>& zeilen);
