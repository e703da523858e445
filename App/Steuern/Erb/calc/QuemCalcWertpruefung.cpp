// Values no entry can hold end the run without a result, as an unreadable record does (the one
// check of both modules, Wertpruefung.h).
#include "Bewertungsform.h"
#include "QuemCalcStufen.h"
#include "Wertpruefung.h"

namespace quemcalc {

void PruefeWerte(const Laufeingabe& ein, Hinweissenke& senke) {
    PtBase* db = ein.alt->GetDatabase();
    if (!db || !ein.alt->GetObject()) return;
    for (const std::string& u : steuercalc::UngueltigeWerte(*db, ein.alt->GetObject(), bewertungsform::Feldbezeichnungen()))
        senke.UngueltigerWert(u);
    // A stored choice that is none of its values is no answer: named, and the result provisional.
    for (const std::string& b : steuercalc::BeschaedigteWahlen(*db, ein.alt->GetObject(), bewertungsform::Feldbezeichnungen()))
        senke.AngabeFehltHinweis(b);
}

}  // namespace quemcalc
