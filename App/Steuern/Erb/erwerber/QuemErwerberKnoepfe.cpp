// The openers of the acquirer form's buttons.
#include "QuemErwerberKnoepfe.h"

#include <map>

namespace QuemErwerberKnoepfe {
namespace {
// Made on first use; filled by SetzeAlle (tests set single openers).
std::map<unsigned, ErwerberKnopfHook>& Tabelle() {
    static std::map<unsigned, ErwerberKnopfHook> tabelle;
    return tabelle;
}
}  // namespace

const std::vector<unsigned>& Alle() {
    static const std::vector<unsigned> alle = {AllgemeineAngaben, SonstigeErwerbe,       VersorgungsFB, NachlassVerbind,
                                               Erbfallkosten,     Vermaechtnisse,        Anrechnung,    Nacherbschaft,
                                               SonstigeAntraege,  Progressionsvorbehalt, Schenkung};
    return alle;
}

// A second opener for the same button replaces the first. An empty hook removes the entry instead
// of being stored, so Finde answers null and no caller gets a function that would throw when
// called.
void Setze(unsigned knopf, ErwerberKnopfHook hook) {
    if (hook)
        Tabelle()[knopf] = std::move(hook);
    else
        Tabelle().erase(knopf);
}

void SetzeAlle() {
    for (std::span<const Eintrag> tabelle : {ListenKnoepfe(), ErwerbeKnoepfe(), AntragKnoepfe()})
        for (const Eintrag& e : tabelle) Setze(e.knopf, e.oeffne);
}

const ErwerberKnopfHook* Finde(unsigned knopf) {
    // The pointer leads into the map itself: setting other buttons leaves it valid, erasing this
    // one does not.
    const auto it = Tabelle().find(knopf);
    return it != Tabelle().end() ? &it->second : nullptr;
}
}  // namespace QuemErwerberKnoepfe
