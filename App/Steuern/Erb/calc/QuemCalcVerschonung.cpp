// The relief for favoured business assets of the 2009 and 2016 law for one acquirer: the advance
// deduction for family businesses (§ 13a Abs. 9 ErbStG), the relief deduction of 85 % or, on
// option, 100 % (§ 13a Abs. 1 and 10, § 13b Abs. 4 a.F.) with its melting above 26 million
// euro (§ 13c ErbStG), the deduction amount of 150.000 euro with its halving (§ 13a Abs. 2), the
// loss on a sale within the holding period (§ 13a Abs. 6), and the limited deduction of the
// debts related to the favoured assets (§ 10 Abs. 6 ErbStG). The arithmetic is in the shared
// stages (Verschonung.h); here the records are read into their inputs and the results written
// where the run keeps them.
#include "BlattRenderer.h"
#include "QuemCalcStufen.h"
#include "dervint/StrmFmt.h"
#include "mfc/Trace.h"

namespace quemcalc {

void GetVorwegabschlag(Erwerberergebnis& st, Hinweissenke& senke) {
    steuercalc::VorwegabschlagEingabe in;
    in.vorwegabschlag = st.verschonung.vorwegabschlag;
    in.betriebsvermoegen = st.bvBeguenstigt;
    const steuercalc::VorwegabschlagErgebnis r = steuercalc::Vorwegabschlag(in);
    senke.ZeigeDetails(r);
    st.laufenderErwerb -= r.abzug;
    st.verschonung.vorwegabschlagAbzug = r.abzug;
}

void GetVerschonungsabschlag(const Laufeingabe& ein, const Laufergebnis& lauf, Erwerberergebnis& st, Hinweissenke& senke) {
    steuercalc::VerschonungEingabe in;
    in.datum = LawDate(ein.recht.Datum());
    in.recht2016 = ein.recht.recht2016;
    in.produktiv = st.produktiv;
    in.betriebsvermoegen = st.bvBeguenstigt;
    in.lafo = st.lafoBeguenstigt;
    in.kapitalgesellschaften = st.kapGBeguenstigt;
    in.verzichtLaFo = ein.erwerber.verzichtLaFo;
    in.verzichtKapital = ein.erwerber.verzichtKapital;
    in.vorerwerbe = ein.erwerber.schwellenwert;
    in.vorerwerbeDatum = LawDate(ein.erwerber.schwellenwertDatum);
    in.option = st.optionGewaehrt;
    in.abschmelzungBeantragt = ein.erwerber.abschmelzung;
    in.jungesVerwaltungsvermoegen = st.verschonung.jungesVerwaltungsvermoegen;
    in.teilungErhalten = st.schulden13a.teilungErhalten;
    in.teilungAusgeglichen = st.schulden13a.teilungAusgeglichen;
    in.teilungHingegeben = st.schulden13a.teilungHingegeben;
    // A sale whose proceeds were reinvested in time takes nothing back; the sheet says which it is.
    const steuercalc::VerkaufErgebnis verkauf = VerkaufVon(ein.erwerber, ein.recht.Datum());
    if (in.produktiv > 0) {
        senke.ZeigeDetails(verkauf);
        if (!verkauf.fehlendeAngabe.empty()) {
            senke.AngabeFehltHinweis(verkauf.fehlendeAngabe);
            st.erwerberVorlaeufig = true;
        }
    }
    in.veraeussert = verkauf.schaedlich;
    in.jahre = erbst::GetZeitraum(ein.recht.stichtag, ein.erwerber.veraeussertDatum);
    in.veraeussertProzent = ein.erwerber.veraeussertAnteil;
    in.abzugsbetragInAnspruch = ein.erwerber.abzugsbetragInAnspruch;
    in.abzugsbetragFrueher = LawDate(ein.erwerber.abzugsbetragDatum);
    in.abzugsbetragAnteil = st.freibetragP13A;
    in.abzugsbetrag = lauf.p13aBetrag;
    in.veraeussertOffen = ein.erwerber.veraeussertOffen;
    in.abzugsbetragOffen = ein.erwerber.abzugsbetragOffen;
    const steuercalc::VerschonungErgebnis r = steuercalc::Verschonungsabschlag(in);
    if (r.abschmelzungPunkte > 0)
        TraceInformation("Schwellenwert des begünstigten Vermögens überschritten - Abschmelzung: {0}%",
                         StrmFmt(r.abschmelzungPunkte, 0, 1));
    // A law-table value it lacks, like an open question, leaves this acquirer's tax provisional.
    if (!r.fehlt.empty()) {
        senke.FehlwertHinweis(r.fehlt);
        st.erwerberVorlaeufig = true;
    }
    senke.ZeigeDetails(r);
    // An open question of the relief leaves this acquirer's tax provisional, not only the sheet.
    if (!r.fehlendeAngabe.empty()) {
        senke.AngabeFehltHinweis(r.fehlendeAngabe);
        st.erwerberVorlaeufig = true;
    }
    for (const std::string& frage : r.offeneFragen) {
        senke.AngabeFehltHinweis(frage);
        st.erwerberVorlaeufig = true;
    }
    st.produktiv = r.produktiv;
    if (r.abzugsbetragAnteilNeu) st.freibetragP13A = r.abzugsbetragAnteil;
    st.verschonung.verschonungsabschlag = r.verschonungsabschlag;
    st.verschonung.optionsverschonungsabschlag = r.optionsverschonungsabschlag;
    st.verschonung.abzugsbetrag = r.abzugsbetrag;
    st.laufenderErwerb -= r.optionsverschonungsabschlag;
    st.laufenderErwerb -= r.verschonungsabschlag;
    st.laufenderErwerb -= r.abzugsbetrag;
}

void GetBegrenzterSchuldenabzug(Erwerberergebnis& st, Hinweissenke& senke) {
    steuercalc::SchuldenabzugEingabe in;
    in.produktiv = st.produktiv;
    in.verschonungsabschlag = st.optionGewaehrt ? st.verschonung.optionsverschonungsabschlag : st.verschonung.verschonungsabschlag;
    in.abzugsbetrag = st.optionGewaehrt ? 0 : st.verschonung.abzugsbetrag;
    in.schulden = st.schulden13a.Summe();
    in.schuldenHingegeben = st.schulden13a.teilungSchulden;
    in.vorwegabschlag = st.verschonung.vorwegabschlagAbzug;
    const steuercalc::SchuldenabzugErgebnis r = steuercalc::BegrenzterSchuldenabzug(in);
    senke.ZeigeDetails(r);
    st.laufenderErwerb -= r.abzug;
    st.verschonung.schuldenAbzug = r.abzug;
}

}  // namespace quemcalc
