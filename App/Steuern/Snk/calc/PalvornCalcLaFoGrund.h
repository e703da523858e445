// The farms and plots of a gift in its asset list: one line per annex with the recipient's share
// of its value, rounded down, then the category total; an amount typed by hand on the main return
// takes the place of the annexes, and a foreign farm or plot follows under unlimited liability.
#pragma once
#include <string>
#include <vector>

#include "PalvornCalcStufen.h"

class SchenkStErklAlternative;

namespace palvorncalc {

struct LaFoGrundLesen {
    std::vector<Vermoegensposten> zeilen;
    // The listed value of the farms of the 2009 law that is no favoured asset: the dwellings and
    // all but the operating part (§ 13b Abs. 1 Nr. 1 ErbStG, § 168 Abs. 1 Nr. 1 BewG), the whole
    // farm with administrative assets above 50 % of that part (above 10 % under the optional full
    // relief) before the 2016 rules (§ 13b Abs. 2 ErbStG 2009), or a kind of holding that is none.
    double lafoNichtBeguenstigt = 0;
    // Farms whose value was typed by hand without their favoured part: named, nothing favoured.
    std::vector<std::string> fehlendeAngaben;
    int rc = 0;  // the code of a record that could not be read (then the lines are not to be used)
};
// `name`/`vorname`: the recipient (empty: none current, no share is taken); `beschraenkt`: limited
// liability, under which only domestic farms and plots are part of the gift (§ 2 Abs. 1 Nr. 3
// ErbStG).
LaFoGrundLesen LiesLaFoUndGrundvermoegen(SchenkStErklAlternative& alt, const std::string& name, const std::string& vorname,
                                         bool beschraenkt);

}  // namespace palvorncalc
