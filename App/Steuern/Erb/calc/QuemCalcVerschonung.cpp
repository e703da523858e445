// The relief for favoured business assets of the 2009 and 2016 law for one acquirer: the advance
// deduction for family businesses (§ 13a Abs. 9 ErbStG), the relief deduction of 85 % or, on
// option, 100 % (§ 13a Abs. 1 and 10, § 13b Abs. 4 a.F.) with its melting above 26 million
// euro (§ 13c ErbStG), the deduction amount of 150.000 euro with its halving (§ 13a Abs. 2), the
// loss on a sale within the holding period (§ 13a Abs. 6), and the limited deduction of the
// debts related to the favoured assets (§ 10 Abs. 6 ErbStG). The arithmetic is in the shared
// stages (Verschonung.h); here the records are read into their inputs and the results written
// where the run keeps them.
#include "BlattRenderer.h"
#include "QuemCalcLauf.h"
#include "dervint/StrmFmt.h"
#include "mfc/Trace.h"

void CQuemCalcLauf::GetVorwegabschlag() {
    steuercalc::VorwegabschlagEingabe in;
    in.datum = LawDate(recht.Datum());
    in.vorwegabschlag = verschonung.vorwegabschlag;
    in.betriebsvermoegen = bvBeguenstigt;
    in.produktiv = produktiv;
    in.vorerwerbe = erwerber.schwellenwert;
    in.abschmelzungBeantragt = erwerber.abschmelzung;
    const steuercalc::VorwegabschlagErgebnis r = steuercalc::Vorwegabschlag(in);
    if (!r.fehlt.empty()) FehlwertHinweis(r.fehlt);
    ZeigeDetails(r);
    laufenderErwerb -= r.abzug;
}

void CQuemCalcLauf::GetVerschonungsabschlag() {
    steuercalc::VerschonungEingabe in;
    in.datum = LawDate(recht.Datum());
    in.recht2016 = recht.recht2016;
    in.produktiv = produktiv;
    in.betriebsvermoegen = bvBeguenstigt;
    in.lafo = lafoBeguenstigt;
    in.kapitalgesellschaften = kapGBeguenstigt;
    in.verzichtLaFo = erwerber.verzichtLaFo;
    in.verzichtKapital = erwerber.verzichtKapital;
    in.vorerwerbe = erwerber.schwellenwert;
    in.option = optionGewaehrt;
    in.abschmelzungBeantragt = erwerber.abschmelzung;
    in.jungesVerwaltungsvermoegen = verschonung.jungesVerwaltungsvermoegen;
    in.teilungErhalten = schulden13a.teilungErhalten;
    in.teilungAusgeglichen = schulden13a.teilungAusgeglichen;
    in.teilungHingegeben = schulden13a.teilungHingegeben;
    in.veraeussert = erwerber.veraeussert;
    in.jahre = erbst::GetZeitraum(recht.stichtag, erwerber.veraeussertDatum);
    in.veraeussertProzent = erwerber.veraeussertAnteil;
    in.abzugsbetragInAnspruch = erwerber.abzugsbetragInAnspruch;
    in.abzugsbetragFrueher = LawDate(erwerber.abzugsbetragDatum);
    in.abzugsbetragAnteil = freibetragP13A;
    in.abzugsbetrag = p13aBetrag;
    const steuercalc::VerschonungErgebnis r = steuercalc::Verschonungsabschlag(in);
    if (r.abschmelzungPunkte > 0)
        TraceInformation("Schwellenwert des begünstigten Vermögens überschritten - Abschmelzung: {0}%",
                         StrmFmt(r.abschmelzungPunkte, 0, 1));
    if (!r.fehlt.empty()) FehlwertHinweis(r.fehlt);
    ZeigeDetails(r);
    produktiv = r.produktiv;
    if (r.abzugsbetragAnteilNeu) freibetragP13A = r.abzugsbetragAnteil;
    verschonung.verschonungsabschlag = r.verschonungsabschlag;
    verschonung.optionsverschonungsabschlag = r.optionsverschonungsabschlag;
    verschonung.abzugsbetrag = r.abzugsbetrag;
    laufenderErwerb -= r.optionsverschonungsabschlag;
    laufenderErwerb -= r.verschonungsabschlag;
    laufenderErwerb -= r.abzugsbetrag;
}

void CQuemCalcLauf::GetBegrenzterSchuldenabzug() {
    steuercalc::SchuldenabzugEingabe in;
    in.produktiv = produktiv;
    in.verschonungsabschlag = optionGewaehrt ? verschonung.optionsverschonungsabschlag : verschonung.verschonungsabschlag;
    in.abzugsbetrag = optionGewaehrt ? 0 : verschonung.abzugsbetrag;
    in.schulden = schulden13a.Summe();
    in.schuldenHingegeben = schulden13a.teilungSchulden;
    const steuercalc::SchuldenabzugErgebnis r = steuercalc::BegrenzterSchuldenabzug(in);
    ZeigeDetails(r);
    laufenderErwerb -= r.abzug;
}
