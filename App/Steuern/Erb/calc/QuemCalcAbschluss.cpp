// Closing stages of an acquirer: the compulsory-portion burden, the chattel allowances and the
// exemptions of § 13 Abs. 1 ErbStG, the personal and pension allowances (§§ 16, 17), the rounding
// of the taxable acquisition (§ 10 Abs. 1 Satz 6), the tariff with the hardship relief (§ 19),
// the credits (§§ 14, 21), the small-amount rule (§ 22) and the acquirer's closing line. The
// arithmetic is in the stages (Freibetraege.h, Anrechnung.h, QuemCalcSchuldenStufen.h); here the
// records are read into their inputs and the results shown and kept.
#include <algorithm>
#include <cmath>

#include "Anrechnung.h"
#include "AuslaendischeERBSNKSt.h"
#include "ERBVersFb.h"
#include "Freibetraege.h"
#include "QuemCalcLauf.h"
#include "QuemCalcSchuldenStufen.h"
#include "Tarifstufe.h"
#include "law/Rechtsperiode.h"

double CQuemCalcLauf::HausratGrenze() const {
    std::string fehlt;
    const double grenze = steuercalc::HausratGrenze(s, &fehlt);
    if (!fehlt.empty()) FehlwertHinweis(fehlt);
    return grenze;
}

double CQuemCalcLauf::AndereGrenze() const {
    std::string fehlt;
    const double grenze = steuercalc::AndereGrenze(s, optionsrecht, &fehlt);
    if (!fehlt.empty()) FehlwertHinweis(fehlt);
    return grenze;
}

double CQuemCalcLauf::Gesetzesbetrag(law::Groesse g, const PtDate& datum) const {
    const law::TableValue v = law::Gesetzesbetrag(g, LawDate(datum), s.euro);
    if (!v.found) FehlwertHinweis(v.missing);
    return v.found ? v.value : 0.0;
}

steuercalc::Sachfreibetrag CQuemCalcLauf::Sachfreibetraege(double hausrat, double andere) const {
    return steuercalc::Sachfreibetraege(hausrat, andere, klasse, HausratGrenze(), AndereGrenze());
}

void CQuemCalcLauf::Pflichtteilslast() {
    ERBErben& e = *erbe;
    const quemcalc::Quote quote{static_cast<double>(e.m_nZaehler), static_cast<double>(e.m_nNenner)};
    const quemcalc::PflichtteilslastErgebnis last = quemcalc::Pflichtteilslast(optionsrecht, summePflichtteil, quote);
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

    // § 13 Abs. 1 Nr. 1 ErbStG: the allowances for household and other tangible goods.
    hausratVorFreibetrag = hausrat;
    andereVorFreibetrag = andereGegenstaende;
    const steuercalc::Sachfreibetrag frei = Sachfreibetraege(hausrat, andereGegenstaende);
    if (frei.mitHausrat) {
        hausrat = frei.hausrat;
        laufenderErwerb -= hausrat;
        d.Zeige(d.m_pBerechnung, steuercalc::Betragszeile(steuercalc::BlattText::FreibetragHausrat, 3, -hausrat,
                                                          steuercalc::Zeilenformat::UeberschriftFett));
    }
    if (frei.mitAndere) {
        andereGegenstaende = frei.andere;
        laufenderErwerb -= andereGegenstaende;
        d.Zeige(d.m_pBerechnung, steuercalc::Betragszeile(steuercalc::BlattText::FreibetragAndereGegenstaende, 3, -andereGegenstaende,
                                                          steuercalc::Zeilenformat::UeberschriftFett));
    }

    quemcalc::SteuerbefreiungenEingabe in;
    in.erwerbP1969BGB = e.m_bErwerbP1969BGB != 0;
    in.schuldenbefreiung = e.m_bSchuldenbefreiung != 0;
    in.unterhalt = e.m_bZuwendungUnterhalt != 0;
    in.pflege = e.m_bZuwendungPflege != 0;
    in.rueckerwerb = e.m_bRueckerwerb != 0;
    in.sonstige = e.m_bSonstSteuerbefreiung != 0;
    in.betragP1969BGB = e.m_ErwerbP1969BGB;
    in.betragSchuldenbefreiung = e.m_Schuldenbefreiung;
    in.betragUnterhalt = e.m_ZuwendungUnterhalt;
    in.betragPflege = e.m_ZuwendungPflege;
    in.betragRueckerwerb = e.m_Rueckerwerb;
    in.sonstige1 = e.m_SonstSteuerbefreiung1;
    in.sonstige2 = e.m_SonstSteuerbefreiung2;
    in.sonstige1Text = e.m_SonstSteuerbefreiung1Text.Str();
    in.sonstige2Text = e.m_SonstSteuerbefreiung2Text.Str();
    // § 13 Abs. 1 Nr. 9 ErbStG since 2009: care and support are free up to the limit of the law
    // table, also for a death in 2007 or 2008 taxed under the 2009 law on application (Art. 3
    // ErbStRG), where the limit of 2009 holds. The earlier limits are not held here: under the
    // older law the amount stands as entered.
    if (e.m_bZuwendungPflege && optionsrecht) {
        const PtDate recht2009(2009, 1, 1);
        const PtDate datum = s.datum.IsEmpty() || s.datum < recht2009 ? recht2009 : s.datum;
        const law::TableValue grenze = law::Gesetzesbetrag(law::Groesse::P13Nr9PflegeUnterhalt, LawDate(datum), alt->m_BetragInEuro != 0);
        if (grenze.found) {
            in.pflegeGrenze = grenze.value;
        } else {
            // Without the limit the amount entered stands, and the result is provisional.
            FehlwertHinweis(grenze.missing);
            erwerberVorlaeufig = true;
        }
    }
    in.waehrung = d.m_strWaehrung.Str();
    const quemcalc::SteuerbefreiungenErgebnis r = quemcalc::Steuerbefreiungen(in);
    d.Zeige(r);
    befreiungen = r.summe;
    laufenderErwerb -= befreiungen;

    // § 19a Abs. 3 ErbStG: the favoured share of the acquisition as far as it is taxed.
    produktivQuoteEingabe.befreiungen13 = (frei.mitHausrat ? hausrat : 0) + (frei.mitAndere ? andereGegenstaende : 0) + befreiungen;
    produktivQuote = quemcalc::ProduktivQuote(produktivQuoteEingabe);
}

void CQuemCalcLauf::Freibetraege() {
    ERBErben& e = *erbe;
    steuercalc::PersoenlicherFreibetragEingabe in;
    in.stichtag = s;
    in.wertgrenzen = d.m_pWertgrenzen;
    in.klasse = klasse;
    in.erwerb = laufenderErwerb;
    in.freibetrag = d.GetFreibetrag(e.m_VerwandVerhaeltnis);
    in.auslandsvermoegen = e.m_AuslVermoegenSteuerwert;
    const PtDate datum = s.datum.IsEmpty() ? PtDate(9999, 12, 31) : s.datum;
    if ((alt->m_nSteuerpflicht == 2 || alt->m_nSteuerpflicht == 4) && beschraenkt) {
        if (law::Ab(law::Periode::Ab25_6_2017, s.datum, law::LeeresDatum::NeuesRecht)) {
            in.regel = steuercalc::BeschraenkteFreibetragsregel::Ab2017;
        } else {
            // 2.000 DM to 2001, 1.100 euro from 2002, 2.000 euro from 2009, in the case's currency.
            in.regel = steuercalc::BeschraenkteFreibetragsregel::Bis2017;
            in.freibetrag = Gesetzesbetrag(law::Groesse::P16BeschraenktePflicht, datum);
        }
    }
    in.getragen = e.m_bAnwendungP10Abs2 != 0;
    in.getragenKomplett = e.m_bAnwendungP10Abs2Komplett != 0;
    in.getragenTeilwert = e.m_AnwendungP10Abs2Teilwert;
    const steuercalc::PersoenlicherFreibetragErgebnis p = steuercalc::PersoenlicherFreibetrag(in);
    d.Zeige(p);
    getrageneSteuer = p.getrageneSteuer;
    erwerbInsgesamt = p.erwerbInsgesamt;
    freibetragVoll = p.freibetragVoll;
    freibetrag = p.freibetrag;
    laufenderErwerb = p.erwerb;

    // § 17 ErbStG: the pension capital values are taken anew at the taxation date; one that
    // rests on a missing published figure makes the result provisional.
    steuercalc::VersorgungsfreibetragEingabe v;
    Walk<ERBVersFb>(e.m_objSetERBVersFb, [&](ERBVersFb& vfb) {
        vfb.m_nOptionRecht2009 = s.optionRecht2009 != 0 ? 1 : 0;  // not stored with the entitlement
        vfb.Calc(s.datum, erbe);
        if (!vfb.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // a person could not be read
        if (!vfb.CalcVollstaendig()) {
            FehlwertHinweis(vfb.GetCalcFehler());
            erwerberVorlaeufig = true;
        }
    });
    // The allowance stays stored with the acquirer (its maximum and the allowance left).
    if (const int rc = e.CalcVersorgungsfreibetrag(alt); rc != 0) d.Lesefehler(rc);
    Walk<ERBVersFb>(e.m_objSetERBVersFb, [&](ERBVersFb& vfb) {
        v.kapitalwerte.push_back(vfb.m_Kapitalwert);
        if (vfb.m_Multiplikator == 0) ++v.ohneKapitalwert;
    });
    v.hoechstbetrag = e.m_MaxFreibetrag;
    v.beschraenkt = alt->m_nSteuerpflicht != 1 && beschraenkt;
    v.erwerb = laufenderErwerb;
    v.waehrung = alt->m_BetragInEuro ? "Euro" : "DM";
    const steuercalc::VersorgungsfreibetragErgebnis r = steuercalc::Versorgungsfreibetrag(v);
    for (const steuercalc::Blattzeile& z : r.zeilen) {
        TLineWithFormatter* l = d.Zeige(d.m_pBerechnung, z);
        if (z.text == steuercalc::BlattText::Versorgungsfreibetrag) d.m_pKopfzeile = l;
    }
    for (const steuercalc::Blattzeile& h : r.hinweise) d.Zeige(d.m_pHinweise, h);
    laufenderErwerb = r.erwerb;
}

void CQuemCalcLauf::Tarif() {
    ERBErben& e = *erbe;
    steuercalc::TarifEingabe in;
    in.stichtag = s;
    in.wertgrenzen = d.m_pWertgrenzen;
    in.erwerb = laufenderErwerb;
    in.klasse = klasse;
    // § 19 Abs. 2 ErbStG applies under unlimited liability only.
    in.auslandsvermoegen = (alt->m_nSteuerpflicht == 1 || !beschraenkt) ? e.m_AuslVermoegenSteuerwert : 0.0;
    const steuercalc::TarifErgebnis r = steuercalc::Tarif(in);
    d.Zeige(r);
    satz = r.satz;
    effSatz = r.effSatz;
    steuer = r.steuer;
}

void CQuemCalcLauf::Anrechnung() {
    ERBErben& e = *erbe;
    steuercalc::AnrechnungEingabe in;
    in.stichtag = s;
    in.steuer = steuer;
    in.vorerwerbe = vorerwerb.anzahl != 0;
    in.vorerwerbSteuer = vorerwerbSteuer;
    in.mitLetztemErwerb = true;
    in.letzterErwerb = erwerbInsgesamt - vorerwerb.wert;
    Walk<AuslaendischeERBSNKSt>(e.m_objSetERBAuslaendischeERBSt, [&](AuslaendischeERBSNKSt& a) {
        in.ausland.push_back({a.m_Wert, a.m_Steuer});
    });
    in.auslandAnrechenbar = alt->m_nSteuerpflicht == 1 || !beschraenkt;
    in.freibetrag = freibetrag;
    in.erwerb = laufenderErwerb;
    in.erbfallkostenAnteil = erbfallkostenAnteil;
    in.vorerwerbWert = vorerwerb.wert;
    in.vorauszahlung = e.m_Vorauszahlung;
    in.dmFall = alt->m_BetragInEuro == 0;
    in.getragen = e.m_bAnwendungP10Abs2 != 0;
    in.getrageneSteuer = getrageneSteuer;
    in.vorlaeufig = erwerberVorlaeufig;
    const steuercalc::AnrechnungErgebnis r = steuercalc::Anrechnung(in);
    d.Zeige(r);
    vorerwerbSteuer = r.vorerwerbSteuer;
    steuer = r.steuer;
}

void CQuemCalcLauf::Ende() { d.Zeige(steuercalc::Erwerberende()); }
