// Stages of earlier acquisitions from the same person within ten years (§ 14 ErbStG): the tax
// by the tariff of a taxable amount, and the floor of Abs. 1 Satz 4 on the credit for the tax of
// the earlier acquisitions.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "ErbStTarif.h"
#include "Tariffall.h"

namespace steuercalc {

// Tax by the tariff of the case (§ 19 with the hardship relief of Abs. 3) on a taxable
// acquisition; `satz` receives the effective rate when given; `nurSatz` counts for the rate
// only (§ 19 Abs. 2).
double TarifSteuer(const erbst::Stichtag& s, const erbst::Wertgrenzen* wg, double erwerb, int klasse, double* satz = nullptr,
                   double nurSatz = 0);

// § 14 Abs. 1 Satz 4 ErbStG (since the ErbStRG): the tax on the last acquisition without the
// earlier ones is a floor that the credit never goes below; it exists where the 2009 law holds.
struct MindeststeuerEingabe : Tariffall {
    int vorerwerbe = 0;          // number of earlier acquisitions counted
    double vorerwerbSteuer = 0;  // the creditable tax of the earlier acquisitions
    double steuer = 0;           // the tax on the total acquisition
    // The chattels of the total acquisition before their allowances, those the earlier
    // acquisitions added, and the limits of § 13 Abs. 1 Nr. 1 ErbStG.
    double hausrat = 0, andere = 0, hausratVorerwerb = 0, andereVorerwerb = 0;
    double hausratGrenze = 0, andereGrenze = 0;
    double erwerbInsgesamt = 0;        // the total acquisition before the personal allowance
    double vorerwerbWert = 0;          // what the earlier acquisitions added to it
    double freibetrag = 0;             // the full personal allowance
    double versorgungsfreibetrag = 0;  // the pension allowance taken (0 when none)
    double auslandsvermoegen = 0;      // for the rate only (§ 19 Abs. 2)
    std::string waehrung = "Euro";     // the case's currency word for the hint
};
struct MindeststeuerErgebnis : Beitrag {
    bool begrenzt = false;
    double steuerAllein = 0;     // the tax on the last acquisition alone (when worked out)
    double vorerwerbSteuer = 0;  // the credit after the floor
};
MindeststeuerErgebnis MindeststeuerLetzterErwerb(const MindeststeuerEingabe& e);

// One earlier acquisition from the same person as recorded with the declaration.
struct FruehererErwerb {
    PtDate datum;                              // empty: no date entered
    double steuerwert = 0;                     // the taxable value then
    double freibetrag = 0;                     // the personal allowance used then
    double steuerBezahlt = 0;                  // the tax paid then
    double auslSteuer = 0;                     // foreign tax contained in it
    double hausrat = 0, andere = 0;            // chattels contained in it (§ 13 Abs. 1 Nr. 1 ErbStG)
    double produktiv = 0, produktivStpfl = 0;  // productive assets and their taxable part
    double p19a = 0;                           // assets favoured under § 19a ErbStG
    double korrektur = 0;                      // a correction for over-progression left from then
    double freibetragAusserhalb = 0;           // allowance used by acquisitions outside the ten years
};

// An earlier acquisition as a declaration's record of it holds it: the records of earlier
// acquisitions of both kinds of declaration keep these members under the same names.
template <class Vorschenkung>
FruehererErwerb AlsFruehererErwerb(const Vorschenkung& v) {
    FruehererErwerb f;
    f.datum = v.m_Erwerb;
    f.steuerwert = v.m_Steuerwert;
    f.freibetrag = v.m_Freibetrag;
    f.steuerBezahlt = v.m_ErbStBezahlt;
    f.auslSteuer = v.m_EnthAuslERBSt;
    f.hausrat = v.m_EnthHausrat;
    f.andere = v.m_EnthAndere;
    f.produktiv = v.m_EnthProduktivVerm;
    f.produktivStpfl = v.m_EnthProdVermStpfl;
    f.p19a = v.m_EnthP19ASteuerbeg;
    f.korrektur = v.m_Korrektur;
    f.freibetragAusserhalb = v.m_FreibetragVorerwerb;
    return f;
}

// The scan of the earlier acquisitions of an acquirer (§ 14 Abs. 1 ErbStG): which count, and
// what they add to the acquisition.
struct VorerwerbEingabe {
    PtDate stichtag;  // empty: every earlier acquisition counts
    int klasse = 1;
    bool p13aFreibetrag = false;           // the acquirer took the § 13a allowance with an earlier acquisition
    std::vector<FruehererErwerb> erwerbe;  // in any order
};
struct VorerwerbErgebnis : Beitrag {
    int anzahl = 0;                                                  // earlier acquisitions counted (those with a value not below 0)
    int status = 0;                                                  // 0 none inside the ten years, 1 one, 2 several
    double wert = 0;                                                 // what those inside the ten years add to the acquisition
    double steuer = 0;                                               // the tax paid on them
    double freibetrag = 0, korrektur = 0, freibetragAusserhalb = 0;  // of the latest inside
    double p19a = 0;                                                 // their § 19a assets
    double auslSteuer = 0, hausrat = 0, andere = 0;                  // inside the ten years
    double ausserhalbSteuerwert = 0, ausserhalbSteuerBezahlt = 0, ausserhalbAuslSteuer = 0;
    double ausserhalbHausrat = 0, ausserhalbAndere = 0;
    // What the earlier acquisitions add to the chattels of the acquisition: household goods
    // (class I) and other goods (classes II and III have one limit for all chattels).
    double hausratImErwerb = 0, andereImErwerb = 0;
};
VorerwerbErgebnis Vorerwerbe(const VorerwerbEingabe& e);

// The fictitious tax on the earlier acquisitions under the present law (§ 14 Abs. 1 Satz 2
// ErbStG) or the tax paid then when higher (Satz 3, since the ErbStRG): the creditable tax.
struct FiktiveSteuerEingabe : Tariffall {
    VorerwerbErgebnis vorerwerb{};
    double freibetragJetzt = 0;  // the acquirer's allowance now (under limited liability of § 16 Abs. 2)
    // The limits of § 13 Abs. 1 Nr. 1 ErbStG of the last acquisition (used when chattels are held).
    double hausratGrenze = 0, andereGrenze = 0;
    bool produktiv = false;  // the acquisition holds productive assets (§ 19a before 2002-08-01)
    std::string waehrung = "Euro";
};
struct FiktiveSteuerErgebnis : Beitrag {
    double fiktiverErwerb = 0;  // rounded down to full hundreds
    double fiktiveSteuer = 0;
    double vorerwerbSteuer = 0;  // the creditable tax
    // The lines: under `zeilen` the heading with its sub-lines, the credit line and a blank
    // line, all of the detail list.
};
FiktiveSteuerErgebnis FiktiveSteuer(const FiktiveSteuerEingabe& e);

}  // namespace steuercalc
