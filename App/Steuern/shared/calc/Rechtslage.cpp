// The law of a taxation date, resolved once (see Rechtslage.h).
#include "Rechtslage.h"

#include "law/Rechtsperiode.h"

namespace steuercalc {

Rechtslage RechtslageAm(const erbst::Stichtag& s) {
    Rechtslage r;
    r.stichtag = s;
    r.periode = law::PeriodeAm(s.datum, law::LeeresDatum::NeuesRecht);
    r.periodeLeerAlt = law::PeriodeAm(s.datum, law::LeeresDatum::AltesRecht);
    // Ab compares against r.periode, so the period has to be set before this and the steps below.
    r.datumsrecht = r.Ab(law::Periode::Recht2009);
    // An option other than 0 brings in the 2009 law even for an earlier date.
    r.optionsrecht = r.datumsrecht || s.optionRecht2009 != 0;
    r.recht2016 = r.Ab(law::Periode::Verschonung2016);
    r.wertgrenzen = erbst::WaehleWertgrenzen(s);
    // Without a band table the null check short-circuits and the currency is "Euro".
    r.waehrung = r.wertgrenzen && r.wertgrenzen->tabelle == erbst::Tabelle::DM ? "DM" : "Euro";
    r.rechtsstandHinweis = law::RechtsstandHinweis(LawDate(s.datum));
    return r;
}

}  // namespace steuercalc
