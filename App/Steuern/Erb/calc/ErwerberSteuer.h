// The closing stages of an acquirer as one chain over plain values: the chattel allowances and
// the exemptions of § 13 Abs. 1 ErbStG, the personal and pension allowances (§§ 16, 17) with the
// rounding of the taxable acquisition, the tariff (§ 19), the floor of § 14 Abs. 1 Satz 4, the
// tariff limitation (§ 19a), the repeated acquisition (§ 27), the credits (§§ 14, 21, § 22) and
// the acquirer's closing lines. Each stage takes the result of the one before; the lines come
// back as data in the order the sheet shows them. A published figure a stage lacks is a hint of
// its own kind (BlattText::FehlenderTabellenwert) at its place: the run shows it once and marks
// the result as provisional.
#pragma once
#include "Erwerbereingabe.h"
#include "Jahressteuer23.h"
#include "Vorerwerb.h"

namespace quemcalc {

// What the earlier stages of the acquirer hand on.
struct Erwerbsstand {
    double erwerb = 0;                     // the running acquisition after the compulsory-portion burden
    double hausrat = 0;                    // household goods of the acquisition (with the earlier acquisitions')
    double andere = 0;                     // other tangible goods (for classes II and III all chattels)
    ProduktivQuoteEingabe produktivQuote;  // all but the § 13 exemptions, which the chain adds
    steuercalc::VorerwerbErgebnis vorerwerb;
    double vorerwerbSteuer = 0, fiktiverErwerb = 0;
    double erbfallkostenAnteil = 0;
    double schuldenSumme = 0, vermoegenswerte = 0;  // for § 27
    double produktiv = 0;                           // favoured productive assets after the reliefs (§ 19a)
    bool optionGewaehrt = false;                    // the optional full relief as granted
    bool vorlaeufig = false;                        // the acquirer's result already rests on a missing figure
    // § 23 ErbStG: the acquirer's shares of the benefits he chose to tax by their annual value,
    // by the way the unused allowance meets them.
    steuercalc::Jahreswerte23 aufzehrung23, kuerzung23;
};

struct ErwerberSteuerErgebnis : steuercalc::Beitrag {
    double hausrat = 0, andere = 0;  // the chattel allowances taken (the values in when not taken)
    double befreiungen = 0;          // the exemptions of § 13 Abs. 1 Nr. 2 ff.
    double produktivQuote = 1.0;
    double getrageneSteuer = 0, erwerbInsgesamt = 0, freibetragVoll = 0, freibetrag = 0;
    double versorgungsfreibetrag = 0;  // § 17: the pension allowance as it may be taken
    double erwerb = 0;                 // the taxable acquisition
    double satz = 0, effSatz = 0;
    bool geprueft19a = false;  // an acquirer of class II or III with favoured assets
    bool berechnet19a = false;
    double entlastung19a = 0;
    double vorerwerbSteuer = 0;
    double steuer = 0;        // the tax to pay (with § 23: the part due at once)
    double jahressteuer = 0;  // § 23: the annual tax by the method chosen
    bool vorlaeufig = false;
};

ErwerberSteuerErgebnis ErwerberSteuer(const steuercalc::Rechtslage& recht, const ErwerberEingabe& e, const Erwerbsstand& s);

}  // namespace quemcalc
