// The relief sequence of an acquirer (the order of §§ 13 Abs. 1 Nr. 4b/4c, 13a-13d, 14 ErbStG
// by the law in force); the tariff limitation of § 19a ErbStG is one of the closing stages
// (ErwerberSteuer.h). The business-asset reliefs are
// in QuemCalcProduktivvermoegen.cpp (older law) and QuemCalcVerschonung.cpp (2009 law), the
// check of their preconditions in QuemCalcEntlastungspruefung.cpp.
#include <algorithm>
#include <cmath>

#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "QuemCalcZeilen.h"
#include "Tarifstufe.h"
#include "law/Rechtsperiode.h"

using quemcalc::Betrag;

void CQuemCalcLauf::Entlastungen() {
    laufenderErwerb += vermoegenswerte;
    if (erwerber.freibetragZugeordnet) Hinweis(steuercalc::BlattText::VsZugeordneterFreibetrag, Betrag(erwerber.freibetragZugerechnet));
    quemcalc::ErmittleVorerwerbe(Eingabe(), Stand(), Senke());
    // The annex filled in by hand is named by the date alone, whatever the option word says.
    if (recht.Vor(law::Periode::Recht2009) && erwerber.manuelleErfassung) Hinweis(steuercalc::BlattText::VsManuellErfasst);

    // Let land (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1 Nr. 4b/4c) exist
    // under the 2009 law only.
    if (recht.optionsrecht) SteuerbefreiungenGrundbesitz();

    if (erwerber.verzichtP13aP19a) {
        Hinweis(steuercalc::BlattText::VsVerzicht13a19a);
    } else if (recht.optionsrecht) {
        // § 13a Abs. 9 ErbStG (advance deduction) for acquisitions under the July-2016 law.
        if (recht.recht2016) quemcalc::GetVorwegabschlag(Eingabe(), Stand(), Senke());
        quemcalc::GetVerschonungsabschlag(Eingabe(), Lauf(), Stand(), Senke());
        quemcalc::GetBegrenzterSchuldenabzug(Stand(), Senke());
    } else {
        quemcalc::GetSteuerentlastungP13A(Eingabe(), Stand(), Senke());
    }
    // § 10 Abs. 6 ErbStG limits the debts of favoured assets only where a relief is granted: with
    // the relief waived or nothing favoured left they stay deductible in full with the estate
    // liabilities, instead of dropping out of the acquisition altogether.
    if (recht.optionsrecht && (erwerber.verzichtP13aP19a || produktiv == 0)) schulden13a.bv2009 = schulden13a.bbw20 = schulden13a.kap = 0;

    quemcalc::FruehereErwerbe(Eingabe(), Stand(), Senke());
}
