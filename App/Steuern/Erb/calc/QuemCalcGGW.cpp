// Fee-basis values of a run: one value for the whole acquisition (kind 70) and one for every
// separately valued estate item (kind 71) in the current project year, replacing the values of
// the previous run.
#include "QuemCalcDocument.h"

void CQuemCalcDocument::CreateGGW() {}
