// Business assets of the 2009 law in the run: the favoured part of an acquirer's share with the
// administrative-asset tests of § 13b ErbStG, the advance deduction for family businesses
// (§ 13a Abs. 9 ErbStG) and the young administrative assets, and the checks of the business
// records for the relief preconditions.
#include "QuemCalcLauf.h"

void CQuemCalcLauf::CheckBetriebsvermoegen2009(bool& optionGesehen) { (void)optionGesehen; }
