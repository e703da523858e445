// The module object's services for the dialogs, registered once the module starts.
#include "ERBDialogUmgebung.h"

namespace {
ERBDialogUmgebung* g_Umgebung = nullptr;
}

ERBDialogUmgebung* GetERBDialogUmgebung() { return g_Umgebung; }
void SetERBDialogUmgebung(ERBDialogUmgebung* umgebung) { g_Umgebung = umgebung; }

ERBDialogUmgebung::AlternativeHold ERBDialogUmgebung::HoldAlternative(long row) {
    StSteuerErklaerungsAlternative* alt = nullptr;
    if (GetAlternative(row, alt) != 0) alt = nullptr;
    return AlternativeHold(this, alt);
}

ERBDialogUmgebung::AlternativeHold ERBDialogUmgebung::HoldQuery(const PtString& name, int& result) {
    StSteuerErklaerungsAlternative* hit = nullptr;
    result = QueryAlternative(name, hit);
    return AlternativeHold(this, hit);
}
