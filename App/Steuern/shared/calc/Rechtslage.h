// The law of a taxation date, resolved once per computation run and handed to its stages: the
// period in force on the date, the decisions the run takes from it, the band table and the
// currency of the case, and the notice for a date after the law this system knows. No stage of
// the run asks the law-period service again.
#pragma once
#include <string>

#include "ErbStTarif.h"
#include "law/LawPeriod.h"

namespace steuercalc {

struct Rechtslage {
    erbst::Stichtag stichtag;
    // The period on the date. An empty date reads as the newest law (`periode`), for the few
    // steps that compare the stored date as it is as the oldest (`periodeLeerAlt`).
    law::Periode periode = law::Periode::Vor1996;
    law::Periode periodeLeerAlt = law::Periode::Vor1996;
    bool datumsrecht = false;   // the 2009 law by the date (or no date)
    bool optionsrecht = false;  // the 2009 law by the date or by the declaration's option (Art. 3 ErbStRG)
    // The business relief as amended for acquisitions after 30.6.2016 (§ 37 Abs. 12 ErbStG).
    bool recht2016 = false;
    const erbst::Wertgrenzen* wertgrenzen = nullptr;  // none without a declaration
    std::string waehrung = "Euro";                    // "Euro" or "DM", by the band table
    std::string rechtsstandHinweis;                   // a date after the known law: the notice

    const PtDate& Datum() const { return stichtag.datum; }
    // On or after the first day of `p`, and before it (an empty date: the newest law).
    bool Ab(law::Periode p) const { return periode >= p; }
    bool Vor(law::Periode p) const { return periode < p; }
    // Before the first day of `p`, an empty date before every real date.
    bool VorLeerAlt(law::Periode p) const { return periodeLeerAlt < p; }
};

Rechtslage RechtslageAm(const erbst::Stichtag& s);

}  // namespace steuercalc
