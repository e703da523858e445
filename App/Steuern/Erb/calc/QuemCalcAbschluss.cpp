// Closing stages of an acquirer: the compulsory-portion burden, the chattel allowances and the
// exemptions of § 13 Abs. 1 ErbStG, the personal and pension allowances (§§ 16, 17), the rounding
// of the taxable acquisition (§ 10 Abs. 1 Satz 6), the tariff with the hardship relief (§ 19),
// the credits (§§ 14, 21), the small-amount rule (§ 22) and the acquirer's closing line.
#include <algorithm>
#include <cmath>

#include "AuslaendischeERBSNKSt.h"
#include "ERBVersFb.h"
#include "QuemCalcLauf.h"
#include "QuemCalcTexte.h"
#include "Tarifstufe.h"
#include "benvar/CTBetrag.h"
#include "dervint/StrmFmt.h"
#include "law/Rechtsperiode.h"

namespace {
// A value that is not finite is never carried on: it becomes 0 (and the caller's guards make
// sure this does not happen in the first place).
double Endlich(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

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
    if (optionsrecht && summePflichtteil != 0 && e.m_nNenner != 0) {
        const double teil = e.m_nZaehler * summePflichtteil / e.m_nNenner;
        if (teil != 0) {
            d.Textzeile(d.m_pDetails, " ", "Standard");
            d.m_pKopfzeile = d.Textzeile(d.m_pDetails, "Pflichtteilslast", "ÜberschriftFett");
            d.Betragszeile(d.m_pDetails, "Abzugsfähige Pflichtteilslast", 3, -teil, "ÜberschriftFett");
            d.m_Erwerb -= teil;
        }
    }
    for (TDataList* quelle : {d.m_pDetails, d.m_pDetails2}) {
        for (int i = 0; i < quelle->GetCount(); ++i)
            if (TLineWithFormatter* l = quelle->Get(i)) d.m_Berechnung.Add(l);
        quelle->DetachAll();
    }
    for (int i = 0; i < d.m_VorerwerbHinweise.GetCount(); ++i)
        if (TLineWithFormatter* l = d.m_VorerwerbHinweise.Get(i)) d.m_Hinweise.Add(l);
    d.m_VorerwerbHinweise.DetachAll();

    // § 13 Abs. 1 Nr. 1 ErbStG: the allowances for household and other tangible goods.
    hausratVorFreibetrag = d.m_Hausrat;
    andereVorFreibetrag = d.m_AndereGegenstaende;
    const steuercalc::Sachfreibetrag frei = Sachfreibetraege(d.m_Hausrat, d.m_AndereGegenstaende);
    if (frei.mitHausrat) {
        d.m_Hausrat = frei.hausrat;
        d.m_Erwerb -= d.m_Hausrat;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31298), 3, -d.m_Hausrat, "ÜberschriftFett");
    }
    if (frei.mitAndere) {
        d.m_AndereGegenstaende = frei.andere;
        d.m_Erwerb -= d.m_AndereGegenstaende;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31300), 3, -d.m_AndereGegenstaende, "ÜberschriftFett");
    }

    befreiungen = 0;
    // § 13 Abs. 1 Nr. 9 ErbStG since 2009: care and support are free up to 20.000 euro (in a
    // Deutsche Mark case at the fixed rate), also for a death in 2007 or 2008 taxed under the
    // 2009 law on application (Art. 3 ErbStRG). The earlier limits are not held here: under the
    // older law the amount stands as entered.
    double pflege = e.m_ZuwendungPflege;
    if (e.m_bZuwendungPflege && optionsrecht) {
        const double grenze = alt->m_BetragInEuro != 0 ? 20000.0 : CTBetrag(20000.0 * erbst::kDMKurs).dKaufmaennischRunden(2);
        if (pflege > grenze) {
            d.Hinweis("Die Zuwendung für Pflege und Unterhalt ist nach § 13 Abs. 1 Nr. 9 ErbStG nur bis " + d.Betragstext(grenze) +
                      " steuerfrei; angesetzt ist dieser Betrag statt " + d.Betragstext(pflege) + ".");
            pflege = grenze;
        }
    }
    struct Befreiung {
        unsigned short flag;
        double betrag;
        int id;
    };
    const Befreiung fuenf[] = {{e.m_bErwerbP1969BGB, e.m_ErwerbP1969BGB, 31309},
                               {e.m_bSchuldenbefreiung, e.m_Schuldenbefreiung, 31311},
                               {e.m_bZuwendungUnterhalt, e.m_ZuwendungUnterhalt, 31312},
                               {e.m_bZuwendungPflege, pflege, 31313},
                               {e.m_bRueckerwerb, e.m_Rueckerwerb, 31315}};
    for (const Befreiung& b : fuenf) {
        if (!b.flag) continue;
        befreiungen += b.betrag;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(b.id), 3, -b.betrag, "ÜberschriftFett");
    }
    if (e.m_bSonstSteuerbefreiung) {
        const std::pair<double, const PtString*> sonst[] = {{e.m_SonstSteuerbefreiung1, &e.m_SonstSteuerbefreiung1Text},
                                                            {e.m_SonstSteuerbefreiung2, &e.m_SonstSteuerbefreiung2Text}};
        for (const auto& [betrag, text] : sonst) {
            if (betrag == 0) continue;
            befreiungen += betrag;
            d.Betragszeile(d.m_pBerechnung, text->IsEmpty() ? quemcalc::Text(31317) : text->Str(), 3, -betrag, "ÜberschriftFett");
        }
    }
    d.m_Erwerb -= befreiungen;
}

void CQuemCalcLauf::Freibetraege() {
    ERBErben& e = *erbe;
    freibetrag = d.GetFreibetrag(e.m_VerwandVerhaeltnis);
    std::string regel;
    const bool beschraenkteStpfl = (alt->m_nSteuerpflicht == 2 || alt->m_nSteuerpflicht == 4) && beschraenkt;
    const PtDate datum = s.datum.IsEmpty() ? PtDate(9999, 12, 31) : s.datum;
    if (beschraenkteStpfl) {
        if (law::Ab(law::Periode::Ab25_6_2017, s.datum, law::LeeresDatum::NeuesRecht)) {
            // § 16 Abs. 2 ErbStG as amended in 2017: the full allowance less the part that the
            // assets not subject to limited liability bear of all the assets acquired.
            const double ausl = e.m_AuslVermoegenSteuerwert;
            const double inland = std::max(0.0, d.m_Erwerb);
            if (ausl > 0 && ausl + inland > 0) {
                freibetrag -= Endlich(freibetrag * ausl / (ausl + inland));
                regel =
                    "Freibetrag bei beschränkter Steuerpflicht nach § 16 Abs. 2 ErbStG (ab 25.06.2017): gemindert "
                    "um den Anteil des nicht der beschränkten Steuerpflicht unterliegenden Vermögens";
            } else {
                regel =
                    "Freibetrag bei beschränkter Steuerpflicht nach § 16 Abs. 2 ErbStG (ab 25.06.2017): voller "
                    "Freibetrag, keine Werte nicht der beschränkten Steuerpflicht unterliegenden Vermögens erfasst";
            }
        } else {
            // 2.000 DM to 2001, 1.100 euro from 2002, 2.000 euro from 2009, in the case's currency.
            freibetrag = Gesetzesbetrag(law::Groesse::P16BeschraenktePflicht, datum);
            regel =
                "Freibetrag bei beschränkter Steuerpflicht nach § 16 Abs. 2 ErbStG in der bis 24.06.2017 "
                "geltenden Fassung";
        }
    }
    if (e.m_bAnwendungP10Abs2) {
        d.Textzeile(d.m_pBerechnung, " ", "Standard");
        const double basis = e.m_AuslVermoegenSteuerwert + d.m_Erwerb - freibetrag;
        double getragen = d.GetSteuersatz(basis, klasse) * basis / 100;
        if (!e.m_bAnwendungP10Abs2Komplett) getragen = std::min(e.m_AnwendungP10Abs2Teilwert, getragen);
        getrageneSteuer = Endlich(getragen);
        d.m_Erwerb += std::max(getrageneSteuer, 0.0);
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31275), 3, getrageneSteuer, "ÜberschriftFett");
    }
    if (d.m_Erwerb < 0) d.m_Erwerb = 0;
    d.Textzeile(d.m_pBerechnung, " ", "Standard");
    d.Betragszeile(d.m_pBerechnung, "Erwerb insgesamt", 3, d.m_Erwerb, "ÜberschriftFett");
    d.Textzeile(d.m_pBerechnung, " ", "Standard");
    erwerbInsgesamt = d.m_Erwerb;
    freibetragVoll = freibetrag;

    if (freibetrag > d.m_Erwerb) freibetrag = std::max(0.0, d.m_Erwerb);
    d.m_Erwerb -= freibetrag;
    d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31251), 3, -freibetrag, "ÜberschriftFett");
    if (!regel.empty()) d.Textzeile(d.m_pBerechnung, regel, "Standard");

    // § 17 ErbStG: the pension capital values are taken anew at the taxation date; one that
    // rests on a missing published figure makes the result provisional.
    Walk<ERBVersFb>(e.m_objSetERBVersFb, [&](ERBVersFb& v) {
        v.m_nOptionRecht2009 = s.optionRecht2009 != 0 ? 1 : 0;  // not stored with the entitlement
        v.Calc(s.datum, erbe);
        if (!v.m_Lesefehler.ok()) d.Lesefehler(kMapSetLesefehler);  // a person could not be read
        if (!v.CalcVollstaendig()) {
            FehlwertHinweis(v.GetCalcFehler());
            erwerberVorlaeufig = true;
        }
    });
    if (const int rc = e.CalcVersorgungsfreibetrag(alt); rc != 0) d.Lesefehler(rc);
    if (e.m_Versorgungsfreibetrag != 0) {
        if (alt->m_nSteuerpflicht != 1 && beschraenkt) {
            d.Hinweis(quemcalc::Text(31252));
        } else {
            d.m_Erwerb -= e.m_Versorgungsfreibetrag;
            d.Textzeile(d.m_pBerechnung, " ", "Standard");
            d.m_pKopfzeile = d.Textzeile(d.m_pBerechnung, quemcalc::Text(31253), "ÜberschriftFett");
            d.SubBetragszeile(quemcalc::Text(31254), e.m_MaxFreibetrag);
            d.SubBetragszeile(quemcalc::Text(31255), e.m_Versorgungsfreibetrag - e.m_MaxFreibetrag);
            d.Betragszeile(d.m_pBerechnung, std::string("anzusetzender ") + quemcalc::Text(31253), 3, -e.m_Versorgungsfreibetrag,
                           "ÜberschriftFett");
        }
    }
    Walk<ERBVersFb>(e.m_objSetERBVersFb, [&](ERBVersFb& v) {
        if (v.m_Multiplikator == 0)
            d.Hinweis(
                "Der Kapitalwert des Versorgungsbezugs konnte nicht ermittelt werden. Bitte vervollständigen Sie "
                "Ihre Angaben.");
    });
    if (d.m_Erwerb < 0) d.m_Erwerb = 0;
    // § 10 Abs. 1 Satz 6 ErbStG: the taxable acquisition, after every allowance, is rounded
    // down to full hundreds.
    d.m_Erwerb = CTBetrag(d.m_Erwerb / 100).dAbRunden(0) * 100;
    d.Textzeile(d.m_pBerechnung, " ", "Standard");
    d.Betragszeile(d.m_pBerechnung, std::string(quemcalc::Text(31337)) + (alt->m_BetragInEuro ? " Euro" : " DM"), 3, d.m_Erwerb,
                   "ÜberschriftFett");
}

void CQuemCalcLauf::Tarif() {
    ERBErben& e = *erbe;
    steuercalc::TarifEingabe in;
    in.stichtag = s;
    in.wertgrenzen = d.m_pWertgrenzen;
    in.erwerb = d.m_Erwerb;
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
    if (d.m_nVorerwerbe != 0) {
        d.m_VorerwerbSteuer = std::min(d.m_VorerwerbSteuer, steuer);
        steuer -= d.m_VorerwerbSteuer;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31262), 3, -d.m_VorerwerbSteuer, "ÜberschriftFett");
    }
    // § 21 ErbStG: each foreign tax is credited at most with the German tax on its assets, and
    // the credits together never exceed the tax they reduce.
    const double teiler = freibetrag + d.m_Erwerb + erbfallkostenAnteil - d.m_VorerwerbWert;
    double summe = 0;
    Walk<AuslaendischeERBSNKSt>(e.m_objSetERBAuslaendischeERBSt, [&](AuslaendischeERBSNKSt& a) {
        const double teil = teiler != 0 ? Endlich(steuer * a.m_Wert / teiler) : 0.0;
        double anrechnung = CQuemCalcDocument::TAufrunden(std::min({steuer, a.m_Steuer, teil}));
        anrechnung = std::max(0.0, std::min(anrechnung, steuer - summe));
        summe += anrechnung;
    });
    if (summe != 0 && (alt->m_nSteuerpflicht == 1 || !beschraenkt)) {
        steuer -= summe;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31296), 3, -summe, "ÜberschriftFett");
    }
    if (e.m_Vorauszahlung != 0) {
        steuer -= e.m_Vorauszahlung;
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31329), 3, -e.m_Vorauszahlung, "ÜberschriftFett");
    }
    // § 22 ErbStG: 100 DM for acquisitions before 2002, 50 euro since.
    bool grenzeDM = false;
    if (steuer <= erbst::Kleinbetragsgrenze(s, &grenzeDM)) {
        steuer = 0;
        std::string text = quemcalc::Text(31367);
        if (grenzeDM) {
            const std::string euro = "50,00 Euro";
            text.replace(text.find(euro), euro.size(), "100,00 DM");
        }
        d.Hinweis(text);
    }
    const std::string vorlaeufig = erwerberVorlaeufig ? " (vorläufig)" : "";
    if (e.m_bAnwendungP10Abs2) {
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31237) + vorlaeufig, 3, getrageneSteuer, "ÜberschriftFett");
    } else {
        d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31234) + vorlaeufig, 3, steuer, "ÜberschriftFett");
        // Before 2002 the tax in euro is given for information: for a case in Deutsche Mark only,
        // a case in euro shows it already.
        if (law::Vor(law::Periode::Euro, s.datum, law::LeeresDatum::NeuesRecht) && alt->m_BetragInEuro == 0)
            d.Betragszeile(d.m_pBerechnung, quemcalc::Text(31236), 3, steuer / erbst::kDMKurs, "Standard");
    }
}

void CQuemCalcLauf::Ende() {
    d.Textzeile(d.m_pBerechnung, " ", "Standard");
    d.Textzeile(d.m_pBerechnung, " ", "Seitenumbruch");
}
