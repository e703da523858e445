// The tariff stages of the run: the tax on the taxable acquisition (§ 19 ErbStG with the
// hardship relief of Abs. 3 and the progression reserve of Abs. 2), the chattel allowances of
// § 13 Abs. 1 Nr. 1 ErbStG and the tariff limitation for productive assets (§ 19a ErbStG).
// Each stage takes its inputs in one struct and gives amounts, flags, hints and sheet lines.
#pragma once
#include <string>

#include "Blatt.h"
#include "ErbStTarif.h"

namespace steuercalc {

// The rate of `betrag` in `klasse` with the hardship relief of § 19 Abs. 3 ErbStG as an
// effective rate; `angewandt` when the relief changed it.
struct Haertesatz {
    double satz = 0;
    bool angewandt = false;
};
Haertesatz SatzNachHaerteausgleich(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double betrag, int klasse);
// The same rate, 0 when it is not finite.
double SatzMitHaerteausgleich(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double betrag, int klasse);

// § 19 ErbStG.
struct TarifEingabe {
    erbst::Stichtag stichtag;
    const erbst::Wertgrenzen* wertgrenzen = nullptr;
    double erwerb = 0;  // the taxable acquisition, rounded down to full hundreds
    int klasse = 1;
    // Assets exempt under a double-taxation treaty that count for the rate only (§ 19 Abs. 2
    // ErbStG); 0 under limited liability.
    double auslandsvermoegen = 0;
};
struct TarifErgebnis : Beitrag {
    double satz = 0;     // the band's rate on the rate base
    double effSatz = 0;  // after the hardship relief
    double steuer = 0;   // the tax on the acquisition
};
TarifErgebnis Tarif(const TarifEingabe& e);

// § 13 Abs. 1 Nr. 1 ErbStG: the allowances for household and other tangible goods; each applies
// when its flag is set.
struct Sachfreibetrag {
    bool mitHausrat = false, mitAndere = false;
    double hausrat = 0, andere = 0;
};
// The limits of the law at the date in the case's currency: household goods of class I, and
// the other goods (for classes II and III all chattels).
// A figure the law held not at the date gives 0 and its German message in `fehlt` (when given).
double HausratGrenze(const erbst::Stichtag& s, std::string* fehlt = nullptr);
double AndereGrenze(const erbst::Stichtag& s, bool optionsrecht, std::string* fehlt = nullptr);
Sachfreibetrag Sachfreibetraege(double hausrat, double andere, int klasse, double hausratGrenze, double andereGrenze);

// § 19a ErbStG: an acquirer of class II or III is relieved of the part of the tax on favoured
// productive assets that exceeds the class-I tax on them (from 2004 to 2008 of 88 % of it).
struct Tarifbegrenzung19aEingabe {
    erbst::Stichtag stichtag;
    const erbst::Wertgrenzen* wertgrenzen = nullptr;
    bool optionsrecht = false;  // the 2009 law holds (by date or option)
    int klasse = 1;
    bool verzicht = false;            // §§ 13a, 19a waived
    double produktivQuote = 0;        // favoured share of the acquisition (0 to 1)
    double produktivVermoegen = 0;    // the favoured assets of the acquisition
    double vorerwerbBeguenstigt = 0;  // favoured assets of earlier acquisitions
    bool optionsverschonung = false;  // the optional full relief was chosen
    bool veraeussert = false;         // favoured assets were sold
    int jahreBisVeraeusserung = 0;    // whole years from the acquisition to the sale
    double veraeussertProzent = 100;  // the part of the favoured assets sold, percent
    double erwerb = 0;                // the taxable acquisition
    double steuer = 0;                // the tax so far
    double vorerwerbSteuer = 0;       // the creditable tax of earlier acquisitions
    double fiktiverErwerb = 0;        // the fictitious acquisition of § 14
};
struct Tarifbegrenzung19aErgebnis : Beitrag {
    bool geprueft = false;   // the acquirer holds favoured assets of class II/III
    bool berechnet = false;  // the relief was worked out (0 on a sale within the period)
    double entlastung = 0;
    double steuer = 0;           // the tax after the relief
    double vorerwerbSteuer = 0;  // the creditable tax, at most the tax
    std::string fehlt;           // a law figure the stage lacked (then no relief): to be reported
};
Tarifbegrenzung19aErgebnis Tarifbegrenzung19a(const Tarifbegrenzung19aEingabe& e);

}  // namespace steuercalc
