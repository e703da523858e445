// German nationals abroad and the limited liability (see Inlaender.h).
#include "Inlaender.h"

#include <cctype>

namespace steuercalc {

// Whitespace and full stops are dropped and letters lowercased first, so "B. R. D." is compared as
// "brd". An empty entry matches nothing and gives false.
bool DeutscheStaatsangehoerigkeit(const std::string& nationalitaet) {
    std::string t;
    for (char c : nationalitaet)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '.') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "deutsch" may stand anywhere, which also catches "Deutschland" or a second nationality typed
    // beside it. The short forms must be the whole entry: searched as a part, "de" would also be
    // found in "Schweden".
    return t.find("deutsch") != std::string::npos || t == "de" || t == "d" || t == "deu" || t == "brd" || t == "german" || t == "germany";
}

Beitrag InlaenderHinweis(const std::string& wer, const std::string& nationalitaet, bool beschraenkt) {
    Beitrag b;
    if (!beschraenkt || !DeutscheStaatsangehoerigkeit(nationalitaet)) return b;
    // The hint quotes the nationality as typed, not the normalised form, and changes no figure.
    b.Hinweis(BlattText::Freitext, wer + " hat die Staatsangehörigkeit „" + nationalitaet +
                                       "“. Ein deutscher Staatsangehöriger, der sich nicht länger als fünf Jahre dauernd im "
                                       "Ausland aufgehalten hat, ohne im Inland einen Wohnsitz zu haben, gilt als Inländer: der "
                                       "ganze Erwerb ist dann unbeschränkt steuerpflichtig (§ 2 Abs. 1 Nr. 1 Buchst. b ErbStG). "
                                       "Gerechnet ist mit der beschränkten Steuerpflicht, wie sie erklärt ist.");
    return b;
}

}  // namespace steuercalc
