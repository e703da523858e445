// What the relief annex of the law before 2009 ("Anlage Steuerentlastungen", §§ 13a, 19a ErbStG)
// works out alike for an heir and for the recipient of a gift: the name lines of its groups, the
// value and line text of a farm, the holdings that count. Each module gathers its records with
// these and keeps only how its acquirer's part of an item is found.
#pragma once
#include <string>

#include "odb/PtString.h"

class ERBSNKBBW20;

namespace entlastung {

// The text of a name line that stands for more than one entry.
extern const char* const kSieheAnlageblatt;

// The name line of a group of entries (businesses, farms, companies): the first entry's name;
// once a name stands, every later entry makes it "siehe Anlageblatt".
class Namenszeile {
public:
    // The line's text for the entry `name`; the line counts as named from now on when `benennt`.
    PtString Text(const PtString& name, bool benennt = true) {
        const PtString text = m_bBenannt ? PtString(kSieheAnlageblatt) : name;
        if (benennt) m_bBenannt = true;
        return text;
    }
    bool Benannt() const { return m_bBenannt; }

private:
    bool m_bBenannt = false;
};

// A farm's value on the annex: the favoured value, else the value typed, else `teile` (its farm
// and dwelling parts as the module weighs them for its acquirer).
double LaFoWert(const ERBSNKBBW20& farm, double teile);
// The farm and dwelling parts of a farm, unweighted.
double LaFoTeile(const ERBSNKBBW20& farm);
// A farm's line text: place, street and house number.
PtString LaFoBezeichnung(const ERBSNKBBW20& farm);
// Only holdings of more than 25 % in a corporation are favoured.
inline bool Beguenstigt(double beteiligungProzent) { return beteiligungProzent > 25.0; }

}  // namespace entlastung
