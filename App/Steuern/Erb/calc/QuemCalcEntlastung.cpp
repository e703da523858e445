// The relief sequence of an acquirer (the order of §§ 13 Abs. 1 Nr. 4b/4c, 13a-13d, 14 ErbStG
// by the law in force); the tariff limitation of § 19a ErbStG is one of the closing stages
// (ErwerberSteuer.h). The business-asset reliefs are
// in QuemCalcProduktivvermoegen.cpp (older law) and QuemCalcVerschonung.cpp (2009 law), the
// check of their preconditions in QuemCalcEntlastungspruefung.cpp.
#include <algorithm>
#include <cmath>

#include "QuemCalcStufen.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"
#include "Tarifstufe.h"
#include "law/Rechtsperiode.h"

using quemcalc::Betrag;

void quemcalc::Entlastungen(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    st.laufenderErwerb += st.vermoegenswerte;
    if (ein.erwerber.freibetragZugeordnet)
        senke.Hinweis(steuercalc::BlattText::VsZugeordneterFreibetrag, Betrag(ein.erwerber.freibetragZugerechnet));
    ErmittleVorerwerbe(ein, st, senke);
    // The annex filled in by hand is named by the date alone, whatever the option word says.
    if (ein.recht.Vor(law::Periode::Recht2009) && ein.erwerber.manuelleErfassung) senke.Hinweis(steuercalc::BlattText::VsManuellErfasst);

    // Let land (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1 Nr. 4b/4c) exist
    // under the 2009 law only.
    st.vermietetSchuldenAbzug = ein.recht.optionsrecht ? SteuerbefreiungenGrundbesitz(ein, st, senke) : st.grundschulden.vermietet;

    if (ein.erwerber.verzichtP13aP19a) {
        senke.Hinweis(steuercalc::BlattText::VsVerzicht13a19a);
    } else if (ein.recht.optionsrecht) {
        // § 13a Abs. 9 ErbStG (advance deduction) for acquisitions under the July-2016 law.
        if (ein.recht.recht2016) GetVorwegabschlag(ein, st, senke);
        GetVerschonungsabschlag(ein, lauf, st, senke);
        GetBegrenzterSchuldenabzug(st, senke);
    } else {
        GetSteuerentlastungP13A(ein, st, senke);
    }
    // § 10 Abs. 6 ErbStG limits the debts of favoured assets only where a relief is granted: with
    // the relief waived or nothing favoured left they stay deductible in full with the estate
    // liabilities, instead of dropping out of the acquisition altogether.
    if (ein.recht.optionsrecht && (ein.erwerber.verzichtP13aP19a || st.produktiv == 0))
        st.schulden13a.bv2009 = st.schulden13a.bbw20 = st.schulden13a.kap = 0;

    FruehereErwerbe(ein, st, senke);
}
