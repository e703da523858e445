// Values no entry can hold end the run without a result, as an unreadable record does (the one
// check of both modules, Wertpruefung.h).
#include "QuemCalcLauf.h"
#include "Wertpruefung.h"

void CQuemCalcLauf::PruefeWerte() {
    PtBase* db = alt->GetDatabase();
    if (!db || !alt->GetObject()) return;
    for (const std::string& u : steuercalc::UngueltigeWerte(*db, alt->GetObject())) UngueltigerWert(u);
}
