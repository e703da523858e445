// Closing stages of an acquirer in the run: the compulsory-portion burden with the detail lists
// joining the sheet, then the chain of the closing stages over the acquirer's plain input and
// what the earlier stages left (ErwerberSteuer.h), whose lines and hints are shown here.
#include <algorithm>
#include <cmath>

#include "ErwerberSteuer.h"
#include "QuemCalcSchuldenStufen.h"
#include "QuemCalcStufen.h"
#include "Tarifstufe.h"
#include "law/Rechtsperiode.h"

namespace quemcalc {

// The limit is looked up by the taxation date alone. When the lookup names a missing table value,
// the hint is raised and the returned number is still passed on, so a caller learns of the gap
// only through the sink.
double GrenzeHausrat(const steuercalc::Rechtslage& recht, const Hinweissenke& senke) {
    std::string fehlt;
    const double grenze = steuercalc::HausratGrenze(recht.stichtag, &fehlt);
    if (!fehlt.empty()) senke.FehlwertHinweis(fehlt);
    return grenze;
}

// Unlike the household limit, this lookup also takes the option law, so two cases with the same
// date can ask for different limits.
double GrenzeAndere(const steuercalc::Rechtslage& recht, const Hinweissenke& senke) {
    std::string fehlt;
    const double grenze = steuercalc::AndereGrenze(recht.stichtag, recht.optionsrecht, &fehlt);
    if (!fehlt.empty()) senke.FehlwertHinweis(fehlt);
    return grenze;
}

// An amount the law table lacks comes back as 0 with a hint, so a caller cannot tell it from a
// true 0 by the return value.
double Rechtsbetrag(const steuercalc::Rechtslage& recht, const Hinweissenke& senke, law::Groesse g, const PtDate& datum) {
    const law::TableValue v = law::Gesetzesbetrag(g, LawDate(datum), recht.stichtag.euro);
    if (!v.found) senke.FehlwertHinweis(v.missing);
    return v.found ? v.value : 0.0;
}

double Pflichtteilslast(const Laufeingabe& ein, const Laufergebnis& lauf, const PflichtteilsKuerzung& kuerzung, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    // Numerator and denominator stay separate; a denominator of 0 reaches the stage undivided.
    const Quote quote{static_cast<double>(ein.erwerber.zaehler), static_cast<double>(ein.erwerber.nenner)};
    const PflichtteilslastErgebnis last = quemcalc::Pflichtteilslast(ein.recht.optionsrecht, lauf.summePflichtteil, quote, kuerzung);
    for (const steuercalc::Blattzeile& h : last.hinweise) d.Zeige(d.m_pHinweise, h);
    for (const steuercalc::Blattzeile& z : last.zeilen) {
        TLineWithFormatter* l = d.Zeige(d.m_pDetails, z);
        if (z.text == steuercalc::BlattText::PflichtteilslastTitel) d.m_pKopfzeile = l;
    }
    // The details join the sheet in list order, first m_pDetails with the lines just shown, then
    // m_pDetails2. Each list is detached only after its loop, which still reads from it.
    for (TDataList* quelle : {d.m_pDetails, d.m_pDetails2}) {
        for (int i = 0; i < quelle->GetCount(); ++i)
            if (TLineWithFormatter* l = quelle->Get(i)) d.m_Berechnung.Add(l);
        quelle->DetachAll();
    }
    for (int i = 0; i < d.m_VorerwerbHinweise.GetCount(); ++i)
        if (TLineWithFormatter* l = d.m_VorerwerbHinweise.Get(i)) d.m_Hinweise.Add(l);
    d.m_VorerwerbHinweise.DetachAll();
    return last.betrag;
}

// Copies the acquirer's figures into a plain state, runs the chain on it, then shows its lines and
// writes the results back. The household, other-goods and acquisition figures in `st` are both
// input and output, so a second call would start from the reduced results.
void Steuer(const Laufeingabe& ein, Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    Erwerbsstand s;
    s.erwerb = st.laufenderErwerb;
    s.hausrat = st.hausrat;
    s.andere = st.andereGegenstaende;
    s.produktivQuote = st.produktivQuoteEingabe;
    s.vorerwerb = st.vorerwerb;
    s.vorerwerbSteuer = st.vorerwerbSteuer;
    s.fiktiverErwerb = st.fiktiverErwerb;
    s.erbfallkostenAnteil = st.erbfallkostenAnteil;
    s.schuldenSumme = st.schuldenSumme;
    s.vermoegenswerte = st.vermoegenswerte;
    s.produktiv = st.produktiv;
    s.optionGewaehrt = st.optionGewaehrt;
    s.vorlaeufig = st.erwerberVorlaeufig;
    s.aufzehrung23 = st.aufzehrung23;
    s.kuerzung23 = st.kuerzung23;
    const ErwerberSteuerErgebnis r = ErwerberSteuer(ein.recht, ein.erwerber, s);
    for (const steuercalc::Blattzeile& z : r.zeilen) {
        TLineWithFormatter* l = d.Zeige(d.m_pBerechnung, z);
        if (z.text == steuercalc::BlattText::Versorgungsfreibetrag) d.m_pKopfzeile = l;
    }
    for (const steuercalc::Blattzeile& z : r.hinweise) {
        // This text carries the name of a missing table value as its argument and takes the same
        // route as the lookups above; other hints are shown as they are.
        if (z.text == steuercalc::BlattText::FehlenderTabellenwert)
            senke.FehlwertHinweis(z.argument);
        else
            d.Zeige(d.m_pHinweise, z);
    }
    // `lauf` outlives this call, so the mark stays set for whatever reads it next; a quota of 0 is
    // left at 0.
    if (r.geprueft19a && lauf.verwaltungsquote != 0) lauf.verwaltungsquote = 2;
    // Without a computed relief the earlier value in `st` stands.
    if (r.berechnet19a) st.p19aEntlastung = r.entlastung19a;
    st.hausrat = r.hausrat;
    st.andereGegenstaende = r.andere;
    st.laufenderErwerb = r.erwerb;
}

}  // namespace quemcalc
