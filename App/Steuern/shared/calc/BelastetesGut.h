// The asset a debt of the estate names as the one it burdens ("Belastetes Wirtschaftsgut"): the
// loan's sheet offers the estate's assets to choose from and stores the chosen asset's name, as
// the field always stored what was typed; the computation finds the asset again by that name.
#pragma once
#include <string>
#include <vector>

class ERBStErklAlternative;

namespace steuercalc {

// The name as stored, without the blanks (also no-break spaces) around it; empty for none.
std::string BelastungsName(const std::string& text);

// The names of the estate's assets a debt can burden, each once, in the order of the estate's
// items: every estate item but those of the debts themselves (loans, tax debts, other
// liabilities, the estate costs, legacies and compulsory portions of the main return), a plot by
// its name on the sheet (its item's name, or with its location where that is only the name every
// new plot gets). 0, or the error of a record that could not be read (the list is then not to be
// used).
int BelastbareGueter(ERBStErklAlternative& alt, std::vector<std::string>& namen);

}  // namespace steuercalc
