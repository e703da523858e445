// Stages of the allowances §§ 16, 17 ErbStG (see Freibetraege.h).
#include "Freibetraege.h"

#include <algorithm>
#include <cmath>

#include "benvar/CTBetrag.h"

namespace steuercalc {

namespace {
// A value that is not finite is never carried on.
double Endlich(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

PersoenlicherFreibetragErgebnis PersoenlicherFreibetrag(const PersoenlicherFreibetragEingabe& e) {
    PersoenlicherFreibetragErgebnis r;
    double freibetrag = e.freibetrag;
    double erwerb = e.erwerb;
    BlattText regel = BlattText::Leer;
    switch (e.regel) {
        case BeschraenkteFreibetragsregel::Keine:
            break;
        case BeschraenkteFreibetragsregel::Bis2017:
            regel = BlattText::P16Abs2Bis2017;
            break;
        case BeschraenkteFreibetragsregel::Ab2017: {
            // § 16 Abs. 2 ErbStG as amended in 2017: the allowance less the part that the assets
            // not subject to limited liability bear of all the assets acquired.
            const double inland = std::max(0.0, erwerb);
            if (e.auslandsvermoegen > 0 && e.auslandsvermoegen + inland > 0) {
                freibetrag -= Endlich(freibetrag * e.auslandsvermoegen / (e.auslandsvermoegen + inland));
                regel = BlattText::P16Abs2Gemindert;
            } else {
                regel = BlattText::P16Abs2Voll;
            }
            break;
        }
    }
    if (e.getragen) {
        // § 10 Abs. 2 ErbStG: the borne tax is part of the acquisition, worked out on the
        // acquisition after the allowance at the rate of the acquirer's class.
        r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
        const double basis = e.auslandsvermoegen + erwerb - freibetrag;
        double getragen = erbst::GetSteuersatz(e.stichtag, e.wertgrenzen, basis, e.klasse) * basis / 100;
        if (!e.getragenKomplett) getragen = std::min(e.getragenTeilwert, getragen);
        r.getrageneSteuer = Endlich(getragen);
        erwerb += std::max(r.getrageneSteuer, 0.0);
        r.zeilen.push_back(Betragszeile(BlattText::GetrageneSteuerP10Abs2, 3, r.getrageneSteuer, Zeilenformat::UeberschriftFett));
    }
    if (erwerb < 0) erwerb = 0;
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    r.zeilen.push_back(Betragszeile(BlattText::ErwerbInsgesamt, 3, erwerb, Zeilenformat::UeberschriftFett));
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    r.erwerbInsgesamt = erwerb;
    r.freibetragVoll = freibetrag;
    // The allowance is used up to the acquisition only.
    if (freibetrag > erwerb) freibetrag = std::max(0.0, erwerb);
    r.freibetrag = freibetrag;
    r.erwerb = erwerb - freibetrag;
    r.zeilen.push_back(Betragszeile(BlattText::PersoenlicherFreibetrag, 3, -freibetrag, Zeilenformat::UeberschriftFett));
    if (regel != BlattText::Leer) r.zeilen.push_back(Textzeile(regel, Zeilenformat::Standard));
    return r;
}

VersorgungsfreibetragErgebnis Versorgungsfreibetrag(const VersorgungsfreibetragEingabe& e) {
    VersorgungsfreibetragErgebnis r;
    double freibetrag = e.hoechstbetrag;
    for (double k : e.kapitalwerte) freibetrag -= k;
    r.freibetrag = freibetrag < 0 ? 0 : freibetrag;
    double erwerb = e.erwerb;
    if (r.freibetrag != 0) {
        if (e.beschraenkt) {
            r.Hinweis(BlattText::KeinVersorgungsfreibetragBeschraenkt);
        } else {
            r.abgezogen = r.freibetrag;
            erwerb -= r.freibetrag;
            r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
            Blattzeile kopf = Textzeile(BlattText::Versorgungsfreibetrag, Zeilenformat::UeberschriftFett);
            kopf.unter.push_back(Betragszeile(BlattText::MaximalerFreibetrag, 2, e.hoechstbetrag, Zeilenformat::Standard));
            kopf.unter.push_back(Betragszeile(BlattText::Versorgungsbezuege, 2, r.freibetrag - e.hoechstbetrag, Zeilenformat::Standard));
            r.zeilen.push_back(std::move(kopf));
            r.zeilen.push_back(
                Betragszeile(BlattText::AnzusetzenderVersorgungsfreibetrag, 3, -r.freibetrag, Zeilenformat::UeberschriftFett));
        }
    }
    for (int i = 0; i < e.ohneKapitalwert; ++i) r.Hinweis(BlattText::KapitalwertVersorgungFehlt);
    if (erwerb < 0) erwerb = 0;
    // § 10 Abs. 1 Satz 6 ErbStG: the taxable acquisition, after every allowance, is rounded down
    // to full hundreds.
    r.erwerb = CTBetrag(erwerb / 100).dAbRunden(0) * 100;
    r.zeilen.push_back(Textzeile(BlattText::Leer, Zeilenformat::Standard));
    r.zeilen.push_back(Betragszeile(BlattText::GerundetAuf100, 3, r.erwerb, Zeilenformat::UeberschriftFett, e.waehrung));
    return r;
}

}  // namespace steuercalc
