// The hardship relief of § 19 Abs. 3 ErbStG (see PalvornCalcHaerte.h).
#include "PalvornCalcHaerte.h"

#include <cmath>

#include "dervint/StrmFmt.h"

namespace palvorncalc {
namespace {

using steuercalc::BlattText;
using steuercalc::Blattzeile;
using Z = steuercalc::Zeilenformat;

// Turns NaN and infinity into 0, so that neither the sheet lines nor the returned tax and rate
// carry a non-finite number.
double HaerteEndlich(double v) { return std::isfinite(v) ? v : 0.0; }
Blattzeile HaerteBetrag(const std::string& text, double betrag, Z f = Z::Standard) {
    return steuercalc::Betragszeile(BlattText::Freitext, 1, HaerteEndlich(betrag), f, text);
}
Blattzeile HaerteText(const std::string& text, Z f = Z::Standard) { return steuercalc::Textzeile(BlattText::Freitext, f, text); }

}  // namespace

// `satz` goes in as the regular rate in percent and comes out as the effective rate after the
// relief; `zeilen` may be null when no working is wanted.
double Haerteausgleich19(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double betrag, int klasse, double& satz,
                         std::vector<Blattzeile>* zeilen) {
    const int band = erbst::GetWertgrenze(s, wg, betrag);
    // The lowest band has no preceding limit to start from, so the regular tax is returned, `satz`
    // stays as passed and no lines are added.
    if (band < 1 || !wg) return HaerteEndlich(satz * betrag / 100);
    const double satzGrenze = erbst::GetSteuersatzBand(s, band - 1, klasse);
    // The table holds its limits in thousands, hence the factor 1000 before the conversion.
    const double grenze = erbst::AusTabellenwaehrung(s, wg, wg->tausend[band - 1] * 1000);
    const double steuerGrenze = satzGrenze * grenze / 100;
    const double uebersteigend = betrag - grenze;
    // The relief starts from the rate of § 19 Abs. 1 for the whole acquisition: up to 30 % half,
    // above it three quarters of the excess may cover the difference (§ 19 Abs. 3 a, b ErbStG).
    const double satz19 = satz;
    const double steuer19 = satz19 * betrag / 100;
    // A rate of exactly 30 still takes half.
    const double anteil = satz19 > 30 ? 75 : 50;
    const double teil = anteil * uebersteigend / 100;
    // With a preceding limit of 75,000 at 7 % and an amount of 80,000 at 11 %: 5,250 + 50 % of
    // 5,000 = 7,750, against 8,800 at the regular rate.
    const double steuer = steuerGrenze + teil;
    // Overwrites the caller's rate, so the lines below take the regular one from `satz19`; in the
    // example 9.6875, shown with two decimals.
    satz = HaerteEndlich(steuer * 100 / betrag);
    if (zeilen) {
        zeilen->push_back(steuercalc::Textzeile(BlattText::Leer, Z::Standard));
        zeilen->push_back(HaerteText("Berücksichtigung des Härteausgleichs § 19 (3) ErbStG", Z::UeberschriftFett));
        zeilen->push_back(HaerteText("Steuersatz nach § 19 (1) ErbStG " + StrmFmt(satz19, 1, 0) + " %"));
        zeilen->push_back(HaerteBetrag("Steuer nach § 19 (1) ErbStG", steuer19));
        zeilen->push_back(HaerteBetrag("Letztvorhergehende Wertgrenze", grenze));
        zeilen->push_back(HaerteBetrag("übersteigender Betrag", uebersteigend));
        zeilen->push_back(HaerteText("Steuersatz bei der letztvorhergehenden Wertgrenze " + StrmFmt(satzGrenze, 1, 0) + " %"));
        zeilen->push_back(HaerteBetrag("Steuer bei der letztvorhergehenden Wertgrenze ", steuerGrenze));
        zeilen->push_back(HaerteBetrag(StrmFmt(anteil, 1, 0) + " % des die Wertgrenze übersteigenden Betrags", teil));
        zeilen->push_back(HaerteBetrag("Steuer nach Härteausgleich " + StrmFmt(satz, 1, 2) + " %", steuer, Z::OberstrichS3));
        zeilen->push_back(steuercalc::Textzeile(BlattText::Leer, Z::Standard));
    }
    return HaerteEndlich(steuer);
}

}  // namespace palvorncalc
