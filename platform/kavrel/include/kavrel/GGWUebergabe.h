// Hand-over of the fee-basis values of a computation to the host's fee billing. The host
// registers its receiver; a module calls UebergabeGGWs10it after it has stored the values.
#pragma once
#include "odb/PtDate.h"

// Receives the hand-over with the taxation date; returns 0 when the host took the values.
using GGWEmpfaenger = int (*)(const PtDate& stichtag);

// Registers the host's receiver (nullptr: none).
void SetGGWEmpfaenger(GGWEmpfaenger empfaenger);

// Hands the values over. Without a receiver there is nobody to tell: the values stay in the
// client database, where fee billing reads them, and the call answers 0.
int UebergabeGGWs10it(const PtDate& stichtag);
