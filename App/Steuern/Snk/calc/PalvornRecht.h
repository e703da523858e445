// Which relief law applies to a gift: shared by the gift's forms, its print catalogue and its
// calculation, so that all three follow the same rule.
#pragma once

class SchenkStErklAlternative;

namespace palvorn {
// Whether the relief of §§ 13a-13c, 28a ErbStG as amended on 4.11.2016 applies to the gift: to
// every gift whose tax arises after 30.06.2016 (§ 37 Abs. 12 ErbStG) and to none before,
// whatever form version it is declared on; a gift without a date goes by its form version
// (`formulare7_2016`: it is declared on the forms of 7/2016).
bool Entlastung2016(const SchenkStErklAlternative* alt, bool formulare7_2016);
}  // namespace palvorn
