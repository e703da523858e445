// The relief sequence of an acquirer (the order of §§ 13 Abs. 1 Nr. 4b/4c, 13a-13d, 14 ErbStG
// by the law in force) and the tariff limitation of § 19a ErbStG. The business-asset reliefs are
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
    ERBErben& e = *erbe;
    laufenderErwerb += vermoegenswerte;
    if (e.m_bFreibetrag != 0) Hinweis(steuercalc::BlattText::VsZugeordneterFreibetrag, Betrag(e.m_FreibetragZugerechnet));
    ErmittleVorerwerbe();
    // The annex filled in by hand is named by the date alone, whatever the option word says.
    if (law::Vor(law::Periode::Recht2009, s.datum, law::LeeresDatum::NeuesRecht) && e.m_P13abManuelleErfassung != 0)
        Hinweis(steuercalc::BlattText::VsManuellErfasst);

    // Let land (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1 Nr. 4b/4c) exist
    // under the 2009 law only.
    if (optionsrecht) SteuerbefreiungenGrundbesitz();

    if (e.m_bVerzichtP13aP19a != 0) {
        Hinweis(steuercalc::BlattText::VsVerzicht13a19a);
    } else if (optionsrecht) {
        // § 13a Abs. 9 ErbStG (advance deduction) for acquisitions under the July-2016 law.
        if (recht2016) GetVorwegabschlag();
        GetVerschonungsabschlag();
        GetBegrenzterSchuldenabzug();
    } else {
        GetSteuerentlastungP13A();
    }
    // § 10 Abs. 6 ErbStG limits the debts of favoured assets only where a relief is granted: with
    // the relief waived or nothing favoured left they stay deductible in full with the estate
    // liabilities, instead of dropping out of the acquisition altogether.
    if (optionsrecht && (e.m_bVerzichtP13aP19a != 0 || produktiv == 0)) schulden13a.bv2009 = schulden13a.bbw20 = schulden13a.kap = 0;

    FruehereErwerbe();
}

double CQuemCalcLauf::SatzMitHaerteausgleich(double betrag, int k) const {
    return steuercalc::SatzMitHaerteausgleich(s, d.m_pWertgrenzen, betrag, k);
}

void CQuemCalcLauf::Tarifbegrenzung19a() {
    ERBErben& e = *erbe;
    steuercalc::Tarifbegrenzung19aEingabe in;
    in.stichtag = s;
    in.wertgrenzen = d.m_pWertgrenzen;
    in.optionsrecht = optionsrecht;
    in.klasse = klasse;
    in.verzicht = e.m_bVerzichtP13aP19a != 0;
    in.produktivQuote = produktivQuote;
    in.produktivVermoegen = produktiv;
    in.vorerwerbBeguenstigt = vorerwerb.p19a;
    in.optionsverschonung = optionGewaehrt;
    in.veraeussert = e.m_P13abVeraeussert != 0;
    if (in.veraeussert) in.jahreBisVeraeusserung = d.GetZeitraum(e.m_P13abVeraeussertDatum);
    in.erwerb = laufenderErwerb;
    in.steuer = steuer;
    in.vorerwerbSteuer = vorerwerbSteuer;
    in.fiktiverErwerb = fiktiverErwerb;
    const steuercalc::Tarifbegrenzung19aErgebnis r = steuercalc::Tarifbegrenzung19a(in);
    if (r.geprueft && verwaltungsquote != 0) verwaltungsquote = 2;
    d.Zeige(r);
    if (!r.fehlt.empty()) FehlwertHinweis(r.fehlt);
    vorerwerbSteuer = r.vorerwerbSteuer;
    if (r.berechnet) p19aEntlastung = r.entlastung;
    steuer = r.steuer;
}
