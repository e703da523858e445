// The check of the 2009 relief preconditions (see Entlastungspruefung.h).
#include "Entlastungspruefung.h"

#include <algorithm>

#include "dervint/StrmFmt.h"

namespace quemcalc {

using steuercalc::BlattText;

namespace {

std::string Prozent(double quote) { return StrmFmt(quote * 100, 1, 2); }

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

}  // namespace

EntlastungspruefungErgebnis Entlastungspruefung(const EntlastungspruefungEingabe& in) {
    EntlastungspruefungErgebnis r;
    steuercalc::Beitrag& b = r.beitrag;
    bool flag = false;  // an entry of the acquirer was seen while he chose the optional relief

    for (const PruefungLaFo& f : in.lafo) {
        if (f.eintrag) {
            flag = flag || in.option;
            if (!f.drittstaat) r.schulden13a.bbw20 += f.eintrag->schulden;
            SummenAB(r.schulden13a, f.eintrag->teilung, f.eintrag->teilung.erhalten);
            KeinWert(b, f.eintrag->teilung, BlattText::KeinWertUnternehmen, BlattText::KeinWertUnternehmenHingegeben, f.adresse);
        }
        // § 13b Abs. 2 ErbStG a.F.: above 50 % administrative assets nothing is favoured, above
        // 10 % the optional full relief is excluded. Only a quota that excludes the relief
        // chosen marks the run (its closing hints say that no favoured assets exist).
        const steuercalc::Verwaltungsgrenzen& g = in.grenzen2009;
        if (f.quote > g.grenze) {
            r.quoteSchliesstAus = true;
            b.Hinweis(BlattText::VqUnternehmenRegel, f.adresse, Prozent(f.quote));
        } else if (f.quote > g.grenzeOption && flag) {
            r.quoteSchliesstAus = true;
            b.Hinweis(BlattText::VqUnternehmenOption, f.adresse, Prozent(f.quote));
        }
    }

    for (const PruefungBetrieb& p : in.betriebe) {
        if (p.eintrag) {
            flag = flag || in.option;
            // § 10 Abs. 6 ErbStG limits the debts of a business only where it is favoured, by
            // the quota rules of the forms' law.
            if (!p.sitzDrittstaat) {
                if (!in.grenzenFormulare.fehlt.empty()) r.fehlt = in.grenzenFormulare.fehlt;
                if (steuercalc::QuoteBeguenstigt(in.grenzenFormulare, p.quote, p.quoteGesamt, in.option)) {
                    r.schulden13a.bv2009 += p.eintrag->schulden;
                    r.schulden13a.kap += p.eintrag->kapSchulden;
                }
            }
            SummenAB(r.schulden13a, p.eintrag->teilung, p.eintrag->teilung.hingegeben);
            KeinWert(b, p.eintrag->teilung, BlattText::KeinWertUnternehmen, BlattText::KeinWertUnternehmenHingegeben, p.firmaOrt);
        }
        // The hints name the limits of the forms' law; the optional limit of 2016 is also named
        // for forms of the 2009 law, where either quota beyond its limit excludes the full relief.
        const bool alt = in.formulareVor2016;
        if (p.quote >= in.grenzen2016.grenze || (p.quote > in.grenzen2009.grenze && alt)) {
            r.quoteSchliesstAus = true;
            b.Hinweis(BlattText::VqBetriebRegel, p.firmaKomma, Prozent(p.quote));
        } else if ((steuercalc::UeberOptionsgrenze(in.grenzen2016, p.quoteGesamt) || (p.quote > in.grenzen2009.grenzeOption && alt)) &&
                   flag) {
            r.quoteSchliesstAus = true;
            b.Hinweis(BlattText::VqBetriebOption, p.firmaKomma, Prozent(alt ? p.quote : p.quoteGesamt));
        }
    }

    // Holdings of more than a quarter in corporations (§ 13b Abs. 1 Nr. 3 ErbStG).
    for (const PruefungAnteil& a : in.anteile) {
        if (!a.eintrag) continue;
        r.schulden13a.kap += a.eintrag->kapSchulden;
        SummenAB(r.schulden13a, a.eintrag->teilung, a.eintrag->teilung.hingegeben);
        KeinWert(b, a.eintrag->teilung, BlattText::KeinWertUnternehmen, BlattText::KeinWertUnternehmenHingegeben, a.name);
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
    }
    return r;
}

}  // namespace quemcalc
