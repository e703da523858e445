// Closing stages of an acquirer in the run: the compulsory-portion burden with the detail lists
// joining the sheet, then the chain of the closing stages over the acquirer's plain input and
// what the earlier stages left (ErwerberSteuer.h), whose lines and hints are shown here.
#include <algorithm>
#include <cmath>

#include "ErwerberSteuer.h"
#include "QuemCalcLauf.h"
#include "QuemCalcSchuldenStufen.h"
#include "Tarifstufe.h"
#include "law/Rechtsperiode.h"

double CQuemCalcLauf::HausratGrenze() const {
    std::string fehlt;
    const double grenze = steuercalc::HausratGrenze(recht.stichtag, &fehlt);
    if (!fehlt.empty()) FehlwertHinweis(fehlt);
    return grenze;
}

double CQuemCalcLauf::AndereGrenze() const {
    std::string fehlt;
    const double grenze = steuercalc::AndereGrenze(recht.stichtag, recht.optionsrecht, &fehlt);
    if (!fehlt.empty()) FehlwertHinweis(fehlt);
    return grenze;
}

double CQuemCalcLauf::Gesetzesbetrag(law::Groesse g, const PtDate& datum) const {
    const law::TableValue v = law::Gesetzesbetrag(g, LawDate(datum), recht.stichtag.euro);
    if (!v.found) FehlwertHinweis(v.missing);
    return v.found ? v.value : 0.0;
}

void CQuemCalcLauf::Pflichtteilslast() {
    const quemcalc::Quote quote{static_cast<double>(erwerber.zaehler), static_cast<double>(erwerber.nenner)};
    const quemcalc::PflichtteilslastErgebnis last = quemcalc::Pflichtteilslast(recht.optionsrecht, summePflichtteil, quote);
    for (const steuercalc::Blattzeile& z : last.zeilen) {
        TLineWithFormatter* l = d.Zeige(d.m_pDetails, z);
        if (z.text == steuercalc::BlattText::PflichtteilslastTitel) d.m_pKopfzeile = l;
    }
    laufenderErwerb -= last.betrag;
    for (TDataList* quelle : {d.m_pDetails, d.m_pDetails2}) {
        for (int i = 0; i < quelle->GetCount(); ++i)
            if (TLineWithFormatter* l = quelle->Get(i)) d.m_Berechnung.Add(l);
        quelle->DetachAll();
    }
    for (int i = 0; i < d.m_VorerwerbHinweise.GetCount(); ++i)
        if (TLineWithFormatter* l = d.m_VorerwerbHinweise.Get(i)) d.m_Hinweise.Add(l);
    d.m_VorerwerbHinweise.DetachAll();
}

void CQuemCalcLauf::Steuer() {
    quemcalc::Erwerbsstand s;
    s.erwerb = laufenderErwerb;
    s.hausrat = hausrat;
    s.andere = andereGegenstaende;
    s.produktivQuote = produktivQuoteEingabe;
    s.vorerwerb = vorerwerb;
    s.vorerwerbSteuer = vorerwerbSteuer;
    s.fiktiverErwerb = fiktiverErwerb;
    s.erbfallkostenAnteil = erbfallkostenAnteil;
    s.schuldenSumme = schuldenSumme;
    s.vermoegenswerte = vermoegenswerte;
    s.produktiv = produktiv;
    s.optionGewaehrt = optionGewaehrt;
    s.vorlaeufig = erwerberVorlaeufig;
    const quemcalc::ErwerberSteuerErgebnis r = quemcalc::ErwerberSteuer(recht, erwerber, s);
    for (const steuercalc::Blattzeile& z : r.zeilen) {
        TLineWithFormatter* l = d.Zeige(d.m_pBerechnung, z);
        if (z.text == steuercalc::BlattText::Versorgungsfreibetrag) d.m_pKopfzeile = l;
    }
    for (const steuercalc::Blattzeile& h : r.hinweise) {
        if (h.text == steuercalc::BlattText::FehlenderTabellenwert)
            FehlwertHinweis(h.argument);
        else
            d.Zeige(d.m_pHinweise, h);
    }
    if (r.geprueft19a && verwaltungsquote != 0) verwaltungsquote = 2;
    if (r.berechnet19a) p19aEntlastung = r.entlastung19a;
    hausrat = r.hausrat;
    andereGegenstaende = r.andere;
    laufenderErwerb = r.erwerb;
}
