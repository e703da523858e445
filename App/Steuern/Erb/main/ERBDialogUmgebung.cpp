// The module object's services for the dialogs, registered once the module starts.
#include "ERBDialogUmgebung.h"

namespace {
ERBDialogUmgebung* g_Umgebung = nullptr;
}

ERBDialogUmgebung* GetERBDialogUmgebung() { return g_Umgebung; }
void SetERBDialogUmgebung(ERBDialogUmgebung* umgebung) { g_Umgebung = umgebung; }
