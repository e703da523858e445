// Values no entry can hold end the run without a result, as an unreadable record does (the one
// check of both modules, Wertpruefung.h); stored choices that are none of their values leave it
// provisional.
#include "Bewertungsform.h"
#include "QuemCalcStufen.h"
#include "Wertpruefung.h"

namespace quemcalc {

void PruefeWahlen(const Laufeingabe& ein, Hinweissenke& senke) {
    PtBase* db = ein.alt->GetDatabase();
    if (!db || !ein.alt->GetObject()) return;
    // A stored choice that is none of its values is no answer: named, and since the value of its
    // record reaches the acquirers' estate, every acquirer's result is provisional.
    for (const std::string& b : steuercalc::BeschaedigteWahlen(*db, ein.alt->GetObject(), bewertungsform::Felder()))
        senke.AngabeFehltHinweis(b);
}

void PruefeWerte(const Laufeingabe& ein, Hinweissenke& senke) {
    PtBase* db = ein.alt->GetDatabase();
    if (!db || !ein.alt->GetObject()) return;
    for (const std::string& u : steuercalc::UngueltigeWerte(*db, ein.alt->GetObject(), bewertungsform::Felder())) senke.UngueltigerWert(u);
    // A damaged choice of a record first read by an acquirer's stages is named too (one named
    // before the acquirers is not named twice); such a record's own stage marks its acquirer.
    for (const std::string& b : steuercalc::BeschaedigteWahlen(*db, ein.alt->GetObject(), bewertungsform::Felder()))
        senke.AngabeFehltHinweis(b);
}

}  // namespace quemcalc
