// The relationship texts (see SteuerPerson.h).
#include "SteuerPerson.h"

#include <iterator>

const char* VerwandtschaftText(int code) {
    // The relationship texts of the annex; the codes are written to disk (m_VerwandVerhaeltnis).
    static const char* const kTexte[] = {
        "Ehegatte",      "Kind / Stiefkind",          "Abkömmling d. verst. Kindes", "Abkömmling d. lebend. Kindes",
        "(Vor-)Eltern",  "Bruder / Schwester",        "Kind v. Bruder/Schwester",    "Stiefmutter / -vater",
        "Schwiegerkind", "Schwiegermutter / -vater",  "geschiedener Ehegatte",       "sonstiger Erwerber",
        "Lebenspartner", "geschiedener Lebenspartner"};
    if (code < 0 || code >= static_cast<int>(std::size(kTexte))) return "";
    return kTexte[code];
}
