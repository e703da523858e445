// The check of the 2009 relief preconditions for one acquirer: the run reads his entries in the
// separate determinations of farms, businesses, company shares and land into the plain values of
// the stage (Entlastungspruefung.h), which sums them and gives the hints; the land sums are
// returned for the exemption stages.
#include <cmath>

#include "ERBSNKAktie.h"
#include "ERBSNKBBW1.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKErwerber.h"
#include "Entlastungspruefung.h"
#include "GespeicherteCodes.h"
#include "Grundbesitz.h"
#include "QuemCalcLauf.h"
#include "QuemCalcZeilen.h"
#include "mfc/Trace.h"

namespace {

// Whether the division of the estate decides the relief of the item `rec` values: the acquirer
// inherits it by his quota beside co-heirs (only co-heirs divide an estate among them). An item
// or share that cannot be read decides nothing here; its read error is reported where it is read.
// His share is found in the run's index of his shares (its percentage that of his quota): walking
// the item's shares would open every co-heir's share record for each item and acquirer.
template <class Rec>
bool TeilungZaehlt(const quemcalc::Laufeingabe& ein, CQuemCalcDocument& d, Rec& rec) {
    if (!ein.erwerber.HatQuote() || ein.erwerber.zaehler >= ein.erwerber.nenner) return false;
    const ERBErben* erbe = ein.erbe;
    if (!erbe || erbe->m_nNenner == 0) return false;
    auto item = quemcalc::ItemDes(d, rec);
    const quemcalc::Anteilstelle* stelle = item ? ein.StelleAn(item.get()) : nullptr;
    if (!stelle) return false;
    const double quote = static_cast<double>(erbe->m_nZaehler) / static_cast<double>(erbe->m_nNenner) * 100.0;
    return std::fabs(stelle->Anteilprozent() - quote) < 0.001;
}

// The division answered or not: only where it decides the relief is an open answer named.
template <auto Glied>
bool TeilungOffen(const ERBSNKErwerber& w, bool zaehlt) {
    return zaehlt && !antwort::Beantwortet<Glied>(w);
}

quemcalc::UnternehmensEintrag Eintrag(const ERBSNKErwerber& w, double schulden, bool teilungZaehlt) {
    quemcalc::UnternehmensEintrag u;
    u.teilung = {antwort::Ja<&ERBSNKErwerber::m_P13abErbanteil>(w),
                 w.m_P13abNachlassteilungErhaltenesVermoegen,
                 w.m_P13abNachlassteilungHingegebenesVermoegen,
                 w.m_P13abNachlassteilungHingegebenesBeguenstigtesVermoegen,
                 w.m_P13abNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen,
                 TeilungOffen<&ERBSNKErwerber::m_P13abErbanteil>(w, teilungZaehlt)};
    u.schulden = schulden;
    u.kapSchulden = w.m_P13aKapSchulden;
    return u;
}

// Let residential property (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1 Nr. 4b/4c
// ErbStG): the acquirer's entry of each plot.
void LeseGrundstuecke(const quemcalc::Laufeingabe& ein, quemcalc::Hinweissenke& senke, quemcalc::EntlastungspruefungEingabe& in) {
    senke.Walk<ERBSNKBBW2>(ein.alt->m_objSetERBBBW2, [&](ERBSNKBBW2& g) {
        quemcalc::PruefungGrundstueck p;
        // Outside the let-land relief (its debts stay with the estate liabilities).
        p.drittstaat = steuercalc::VermietetDrittstaatAusgeschlossen(g.ImDrittstaat(), antwort::Ja<&ERBSNKBBW2::m_DrittstaatAmtshilfe>(g),
                                                                     LawDate(ein.recht.Datum()));
        p.vermietet = antwort::Ja<&ERBSNKBBW2::m_bGVVermietet>(g);
        const bool heim = antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(g);
        const bool zaehlt = (p.vermietet || heim) && TeilungZaehlt(ein, senke.d, g);
        quemcalc::MitEintrag(ein, senke, g.m_pobjERBSNKBBW1, [&](ERBSNKErwerber& w) {
            quemcalc::PruefungGrundstueck::Eintrag x;
            p.familienheim = heim && antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(w);
            x.vermietet = {antwort::Ja<&ERBSNKErwerber::m_P13cErbanteil>(w),
                           w.m_P13cNachlassteilungErhaltenesVermoegen,
                           w.m_P13cNachlassteilungHingegebenesVermoegen,
                           w.m_P13cNachlassteilungHingegebenesBeguenstigtesVermoegen,
                           w.m_P13cNachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen,
                           TeilungOffen<&ERBSNKErwerber::m_P13cErbanteil>(w, zaehlt)};
            x.vermietetSchulden = w.m_P13cSchulden;
            x.familienheim = {antwort::Ja<&ERBSNKErwerber::m_P13_1_Erbanteil>(w),
                              w.m_P13_1_NachlassteilungErhaltenesVermoegen,
                              w.m_P13_1_NachlassteilungHingegebenesVermoegen,
                              w.m_P13_1_NachlassteilungHingegebenesBeguenstigtesVermoegen,
                              w.m_P13_1_NachlassteilungSchuldenHingegebenesBeguenstigtesVermoegen,
                              TeilungOffen<&ERBSNKErwerber::m_P13_1_Erbanteil>(w, zaehlt)};
            p.eintrag = x;
        });
        // A plot without the acquirer's entry adds nothing and names nothing: it is not listed,
        // and its address is made only for a plot that may name it.
        if (!p.eintrag) return;
        p.adresse = g.m_Ort.Str() + ", " + g.m_Strasse.Str() + " " + g.m_Hausnummer.Str();
        in.grundstuecke.push_back(std::move(p));
    });
}

quemcalc::Grundbesitzanlagen Grundbesitz(const quemcalc::EntlastungspruefungErgebnis& r) { return {r.vermietet, r.familienheim}; }

}  // namespace

quemcalc::Grundbesitzanlagen quemcalc::CheckForSteuerentlastungen2009(const Laufeingabe& ein, Laufergebnis& lauf, Erwerberergebnis& st,
                                                                      Hinweissenke& senke) {
    CQuemCalcDocument& d = senke.d;
    ERBErben& e = *ein.erbe;
    st.produktiv = 0;
    st.schulden13a = Schulden13a{};
    if (!ein.alt) return {};
    EntlastungspruefungEingabe in;
    in.option = ein.erwerber.option;
    in.verzichtVermietet = ein.erwerber.verzichtVermietet;
    in.rechtVor2016 = !ein.recht.recht2016;
    in.grenzen2009 = lauf.Grenzen(false);
    in.grenzen2016 = lauf.Grenzen(true);
    in.grenzenRecht = lauf.Grenzen(ein.recht.recht2016);

    senke.Walk<ERBSNKBBW202009>(ein.alt->m_objSetERBSNKBBW202009, [&](ERBSNKBBW202009& f) {
        quemcalc::PruefungLaFo p;
        p.adresse = f.m_Ort.Str() + ", " + f.m_Strasse.Str() + " " + f.m_Hausnummer.Str();
        p.drittstaat = f.LageImDrittstaat();
        p.quote = f.m_QuoteVerwverm;
        const bool zaehlt = TeilungZaehlt(ein, d, f);
        MitEintrag(ein, senke, &f.m_objERBSNKBBW1, [&](ERBSNKErwerber& w) { p.eintrag = Eintrag(w, w.m_P13aSchuldenBBW20, zaehlt); });
        in.lafo.push_back(std::move(p));
    });
    senke.Walk<ERBSNKBV2009>(ein.alt->m_objSetERBSNKBV2009, [&](ERBSNKBV2009& b) {
        if (b.m_bIsLinkedToERBSNKSW2009 != 0) return;
        BetriebNachRecht(ein, b);
        quemcalc::PruefungBetrieb p;
        p.firmaOrt = b.m_Firmenname.Str() + " " + b.m_Ort.Str();
        p.firmaKomma = b.m_Firmenname.Str() + ", " + b.m_Ort.Str();
        p.sitzDrittstaat = b.SitzImDrittstaat();
        p.quote = b.m_QuoteVerwverm;
        p.quoteGesamt = b.m_QuoteVerwvermGesamt;
        const bool zaehlt = TeilungZaehlt(ein, d, b);
        MitEintrag(ein, senke, &b.m_objERBSNKBBW1, [&](ERBSNKErwerber& w) { p.eintrag = Eintrag(w, w.m_P13aSchuldenBV2009, zaehlt); });
        // The trace line is made only for a trace: a run over many businesses would make it for each.
        if (ein.spur) TraceInformation("Version des Betriebsvermögens: {0}", b.m_Version.Str());
        in.betriebe.push_back(std::move(p));
    });
    // Holdings of more than a quarter in which the acquirer has a share of a value.
    senke.Walk<ERBSNKAktie>(ein.alt->m_objSetERBAktien, [&](ERBSNKAktie& z) {
        if (!(z.m_Anteil > 25)) return;
        auto item = quemcalc::ItemDes(d, z);
        if (!item) return;
        ERBAnteil* a = nullptr;
        if (d.SearchforErbanteil(&e, item.get(), a) != 1 || !a || a->m_Anteilwert == 0) return;
        quemcalc::PruefungAnteil p;
        p.name = z.m_Name.Str();
        const bool zaehlt = TeilungZaehlt(ein, d, z);
        MitEintrag(ein, senke, &z.m_objERBSNKBBW1, [&](ERBSNKErwerber& w) { p.eintrag = Eintrag(w, 0, zaehlt); });
        in.anteile.push_back(std::move(p));
    });
    LeseGrundstuecke(ein, senke, in);

    const EntlastungspruefungErgebnis r = Entlastungspruefung(in);
    if (!r.fehlt.empty()) {
        senke.FehlwertHinweis(r.fehlt);
        st.erwerberVorlaeufig = true;
    }
    d.Zeige(r.beitrag);
    for (const std::string& was : r.fehlendeAngaben) senke.AngabeFehltHinweis(was);
    if (!r.fehlendeAngaben.empty()) st.erwerberVorlaeufig = true;
    if (r.quoteSchliesstAus) lauf.verwaltungsquote = 1;
    if (r.optionEntfaellt) st.optionGewaehrt = false;
    st.schulden13a = r.schulden13a;
    return Grundbesitz(r);
}

// Land alone: the exemptions of the 2009 law for a death in 2007 or 2008 taxed under that law.
quemcalc::Grundbesitzanlagen quemcalc::CheckGrundbesitzBefreiungen(const Laufeingabe& ein, Erwerberergebnis& st, Hinweissenke& senke) {
    EntlastungspruefungEingabe in;
    in.verzichtVermietet = ein.erwerber.verzichtVermietet;
    in.rechtVor2016 = true;
    LeseGrundstuecke(ein, senke, in);
    const EntlastungspruefungErgebnis r = Entlastungspruefung(in);
    senke.d.Zeige(r.beitrag);
    for (const std::string& was : r.fehlendeAngaben) senke.AngabeFehltHinweis(was);
    if (!r.fehlendeAngaben.empty()) st.erwerberVorlaeufig = true;
    return Grundbesitz(r);
}
