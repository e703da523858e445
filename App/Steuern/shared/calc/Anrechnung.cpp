// Credits and the tax to pay (see Anrechnung.h).
#include "Anrechnung.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"
#include "law/Rechtsperiode.h"

namespace steuercalc {

double Hoechstbetrag14Abs3(bool mitLetztemErwerb, double letzterErwerb, double steuer) {
    if (!mitLetztemErwerb) return steuer;
    // Half of the acquisition, to the full euro in the taxpayer's favour; never below 0.
    const double haelfte = CTBetrag(std::max(0.0, letzterErwerb) * 50 / 100).dAbRunden(0);
    return std::isfinite(haelfte) ? std::min(steuer, haelfte) : steuer;
}

AnrechnungErgebnis Anrechnung(const AnrechnungEingabe& e) {
    AnrechnungErgebnis r;
    double steuer = e.steuer;
    if (e.vorerwerbe) {
        r.vorerwerbSteuer = std::min(e.vorerwerbSteuer, steuer);
        steuer -= r.vorerwerbSteuer;
        r.zeilen.push_back(Betragszeile(BlattText::AnrechenbareSchenkSt, 3, -r.vorerwerbSteuer, Zeilenformat::UeberschriftFett));
        const double hoechst = Hoechstbetrag14Abs3(e.mitLetztemErwerb, e.letzterErwerb, steuer);
        if (hoechst < steuer) {
            steuer = hoechst;
            r.hoechstbetrag = true;
            r.zeilen.push_back(Betragszeile(BlattText::P14Abs3Hoechstbetrag, 3, steuer, Zeilenformat::Standard));
            r.Hinweis(BlattText::P14Abs3Hinweis);
        }
    }
    // § 21 Abs. 1 ErbStG: each foreign tax at most the German tax on its assets, rounded up to
    // the full euro, and all of them together never more than the tax they reduce.
    const double teiler = e.freibetrag + e.erwerb + e.erbfallkostenAnteil - e.vorerwerbWert;
    double summe = 0;
    for (const AuslaendischeSteuer& a : e.ausland) {
        const double quote = teiler != 0 ? steuer * a.wert / teiler : 0.0;
        const double teil = std::isfinite(quote) ? quote : 0.0;
        double anrechnung = CTBetrag(std::min({steuer, a.steuer, teil})).dAufRunden(0);
        anrechnung = std::max(0.0, std::min(anrechnung, steuer - summe));
        summe += anrechnung;
    }
    if (summe != 0 && e.auslandAnrechenbar) {
        r.auslandAnrechnung = summe;
        steuer -= summe;
        r.zeilen.push_back(Betragszeile(BlattText::AnrechenbareAuslErbSt, 3, -summe, Zeilenformat::UeberschriftFett));
    }
    if (e.vorauszahlung != 0) {
        steuer -= e.vorauszahlung;
        r.zeilen.push_back(Betragszeile(BlattText::Vorauszahlungen, 3, -e.vorauszahlung, Zeilenformat::UeberschriftFett));
    }
    // § 22 ErbStG: 100 DM for acquisitions before 2002, 50 euro since.
    bool grenzeDM = false;
    if (steuer <= erbst::Kleinbetragsgrenze(e.stichtag, &grenzeDM)) {
        steuer = 0;
        r.kleinbetrag = true;
        r.Hinweis(grenzeDM ? BlattText::KleinbetragDM : BlattText::Kleinbetrag);
    }
    r.steuer = steuer;
    if (e.getragen) {
        r.zeilen.push_back(Betragszeile(e.vorlaeufig ? BlattText::GetrageneSteuerVorlaeufig : BlattText::GetrageneSteuer, 3, steuer,
                                        Zeilenformat::UeberschriftFett));
    } else {
        // The tax as it is: no rule rounds it, so cents a relief left show (§ 19a).
        r.zeilen.push_back(Zeile(e.vorlaeufig ? BlattText::ZuEntrichtendeSteuerVorlaeufig : BlattText::ZuEntrichtendeSteuer,
                                 {Zelle::Nichts(), Zelle::Nichts(), Zelle::Nichts(), Zelle::GeldGenau(steuer)},
                                 Zeilenformat::UeberschriftFett));
        // Before 2002 the tax in euro is given for information: for a case in Deutsche Mark only,
        // a case in euro shows it already.
        if (law::Vor(law::Periode::Euro, e.stichtag.datum, law::LeeresDatum::NeuesRecht) && e.dmFall)
            r.zeilen.push_back(Betragszeile(BlattText::SteuerInEuroNachrichtlich, 3, steuer / erbst::kDMKurs, Zeilenformat::Standard));
    }
    return r;
}

Beitrag Erwerberende() {
    Beitrag b;
    b.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    b.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Seitenumbruch));
    return b;
}

}  // namespace steuercalc
