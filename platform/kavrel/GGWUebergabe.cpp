// The host's receiver of fee-basis values, kept once in the process (kavrel is a shared library).
#include "kavrel/GGWUebergabe.h"

namespace {
GGWEmpfaenger g_empfaenger = nullptr;
}

void SetGGWEmpfaenger(GGWEmpfaenger empfaenger) { g_empfaenger = empfaenger; }

int UebergabeGGWs10it(const PtDate& stichtag) { return g_empfaenger ? g_empfaenger(stichtag) : 0; }
