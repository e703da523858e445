// The check of the 2009 relief preconditions (see Entlastungspruefung.h).
#include "Entlastungspruefung.h"

#include <algorithm>

#include "dervint/StrmFmt.h"

namespace quemcalc {

using steuercalc::BlattText;

namespace {

std::string PruefProzent(double quote, double grenze) { return steuercalc::QuoteProzentText(quote, grenze); }

// `beguenstigtGrenze` caps the favoured part given away: the received value for farms, the
// given value for businesses and holdings.
void SummenAB(Schulden13a& s, const Teilungswerte& t, double beguenstigtGrenze) {
    s.teilungErhalten += t.erhalten;
    s.teilungAusgeglichen += std::min(t.hingegeben, t.erhalten);
    s.teilungHingegeben += std::min(t.hingegebenBeguenstigt, beguenstigtGrenze);
    s.teilungSchulden += t.schuldenHingegeben;
}

void SummenGrund(GrundbesitzSummen& s, const Teilungswerte& t) {
    s.erhalten += t.erhalten;
    s.hingegeben += std::min(t.hingegeben, t.erhalten);
    s.hingegebenBeguenstigt += std::min(t.hingegebenBeguenstigt, t.hingegeben);
    s.schuldenHingegeben += t.schuldenHingegeben;
}

// The hint on a missing received value, for an entry that applies for a relief; the assets given
// are then not considered.
void KeinWert(steuercalc::Beitrag& b, const Teilungswerte& t, BlattText ohne, BlattText mit, const std::string& was) {
    if (t.erbanteil && t.erhalten == 0) b.Hinweis(t.hingegeben > 0 ? mit : ohne, was);
}

// The division of the estate not answered where the relief depends on it (Teilungswerte::offen):
// named with the law that takes the relief from an heir who gives the assets to a co-heir.
void NenneTeilungOffen(EntlastungspruefungErgebnis& r, const Teilungswerte& t, const std::string& gesetz, const std::string& anlage,
                       const std::string& was) {
    if (!t.offen || t.erbanteil) return;
    r.fehlendeAngaben.push_back("Teilung des Nachlasses (" + gesetz + ") in der " + anlage + " für " + was +
                                ": nicht beantwortet; die Steuerbefreiung ist ohne Nachlassteilung berechnet");
}

}  // namespace

EntlastungspruefungErgebnis Entlastungspruefung(const EntlastungspruefungEingabe& in) {
    EntlastungspruefungErgebnis r;
    steuercalc::Beitrag& b = r.beitrag;
    // An heir who gives the favoured assets to a co-heir in the division loses their relief.
    const std::string relief = in.rechtVor2016 ? "§ 13a Abs. 3 ErbStG a.F." : "§ 13a Abs. 5 ErbStG";
    // A quota beyond the limit of the optional relief, with the option declared: under the 2009
    // law the assets are then not favoured at all (§ 13a Abs. 8 Nr. 3 ErbStG a.F., read as it
    // stands), under the 2016 law only the option fails (§ 13a Abs. 10 Satz 2 ErbStG). The option
    // is the acquirer's declaration: it counts whether or not a determination lists him.
    auto optionUeberschritten = [&](BlattText alt2009, BlattText neu2016, const std::string& name, double quote, double grenze) {
        if (in.rechtVor2016) {
            r.quoteSchliesstAus = true;
            b.Hinweis(alt2009, name, PruefProzent(quote, grenze));
        } else {
            r.optionEntfaellt = true;
            b.Hinweis(neu2016, name, PruefProzent(quote, grenze));
        }
    };

    for (const PruefungLaFo& f : in.lafo) {
        if (f.eintrag) {
            if (!f.drittstaat) r.schulden13a.bbw20 += f.eintrag->schulden;
            SummenAB(r.schulden13a, f.eintrag->teilung, f.eintrag->teilung.erhalten);
            KeinWert(b, f.eintrag->teilung, BlattText::KeinWertUnternehmen, BlattText::KeinWertUnternehmenHingegeben, f.adresse);
            NenneTeilungOffen(r, f.eintrag->teilung, relief, "Anlage Steuerentlastung", f.adresse);
        }
        // Farms keep the quotas of § 13b Abs. 2 ErbStG a.F.: above 50 % administrative assets
        // nothing is favoured, above 10 % the optional full relief is excluded. Only a quota that
        // excludes the relief chosen marks the run (its closing hints say that no favoured assets
        // exist).
        const steuercalc::Verwaltungsgrenzen& g = in.grenzen2009;
        if (steuercalc::QuoteUeber(f.quote, g.grenze)) {
            r.quoteSchliesstAus = true;
            b.Hinweis(BlattText::VqUnternehmenRegel, f.adresse, PruefProzent(f.quote, g.grenze));
        } else if (steuercalc::QuoteUeber(f.quote, g.grenzeOption) && in.option) {
            optionUeberschritten(BlattText::VqUnternehmenOption, BlattText::VqUnternehmenOption2016, f.adresse, f.quote, g.grenzeOption);
        }
    }

    for (const PruefungBetrieb& p : in.betriebe) {
        if (p.eintrag) {
            // § 10 Abs. 6 ErbStG limits the debts of a business only where it is favoured, by
            // the quota rules of the law of the date.
            if (!p.sitzDrittstaat) {
                if (!in.grenzenRecht.fehlt.empty()) r.fehlt = in.grenzenRecht.fehlt;
                if (steuercalc::QuoteBeguenstigt(in.grenzenRecht, p.quote, in.option)) {
                    r.schulden13a.bv2009 += p.eintrag->schulden;
                    r.schulden13a.kap += p.eintrag->kapSchulden;
                }
            }
            SummenAB(r.schulden13a, p.eintrag->teilung, p.eintrag->teilung.hingegeben);
            KeinWert(b, p.eintrag->teilung, BlattText::KeinWertUnternehmen, BlattText::KeinWertUnternehmenHingegeben, p.firmaOrt);
            NenneTeilungOffen(r, p.eintrag->teilung, relief, "Anlage Steuerentlastung", p.firmaKomma);
        }
        // The hints name the limits of the law of the date: from 90 % (2016) or above 50 % (2009)
        // nothing is favoured; the option's limit is 20 % of the group (2016) or 10 % (2009).
        const bool alt = in.rechtVor2016;
        const steuercalc::Verwaltungsgrenzen& g = alt ? in.grenzen2009 : in.grenzen2016;
        if (alt ? steuercalc::QuoteUeber(p.quote, g.grenze) : steuercalc::QuoteMindestens(p.quote, g.grenze)) {
            r.quoteSchliesstAus = true;
            b.Hinweis(BlattText::VqBetriebRegel, p.firmaKomma, PruefProzent(p.quote, g.grenze));
        } else if (in.option &&
                   (alt ? steuercalc::QuoteUeber(p.quote, g.grenzeOption) : steuercalc::UeberOptionsgrenze(g, p.quoteGesamt))) {
            optionUeberschritten(BlattText::VqBetriebOption, BlattText::VqBetriebOption2016, p.firmaKomma, alt ? p.quote : p.quoteGesamt,
                                 g.grenzeOption);
        }
    }

    // Holdings of more than a quarter in corporations (§ 13b Abs. 1 Nr. 3 ErbStG).
    for (const PruefungAnteil& a : in.anteile) {
        if (!a.eintrag) continue;
        r.schulden13a.kap += a.eintrag->kapSchulden;
        SummenAB(r.schulden13a, a.eintrag->teilung, a.eintrag->teilung.hingegeben);
        KeinWert(b, a.eintrag->teilung, BlattText::KeinWertUnternehmen, BlattText::KeinWertUnternehmenHingegeben, a.name);
        NenneTeilungOffen(r, a.eintrag->teilung, relief, "Anlage Steuerentlastung", a.name);
    }

    // Let residential property (§ 13c a.F. / § 13d ErbStG) and the family home (§ 13 Abs. 1
    // Nr. 4b/4c ErbStG).
    for (const PruefungGrundstueck& g : in.grundstuecke) {
        if (!g.eintrag) continue;
        const PruefungGrundstueck::Eintrag& w = *g.eintrag;
        if (!g.drittstaat && !in.verzichtVermietet) r.vermietet.schulden += w.vermietetSchulden;
        SummenGrund(r.vermietet, w.vermietet);
        KeinWert(b, w.vermietet, BlattText::KeinWertVermietet, BlattText::KeinWertVermietetHingegeben, g.adresse);
        SummenGrund(r.familienheim, w.familienheim);
        KeinWert(b, w.familienheim, BlattText::KeinWertFamilienheim, BlattText::KeinWertFamilienheimHingegeben, g.adresse);
        if (g.vermietet)
            NenneTeilungOffen(r, w.vermietet, in.rechtVor2016 ? "§ 13c Abs. 2 ErbStG a.F." : "§ 13d Abs. 2 ErbStG",
                              "Anlage Steuerbefreiung (vermietete Wohngrundstücke)", "das Grundstück " + g.adresse);
        if (g.familienheim)
            NenneTeilungOffen(r, w.familienheim, "§ 13 Abs. 1 Nr. 4b, 4c ErbStG", "Anlage Familienheim", "das Grundstück " + g.adresse);
    }
    return r;
}

}  // namespace quemcalc
