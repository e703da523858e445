// The relief stages of favoured business assets, farms and company shares: from 2009 the relief
// deduction of 85 % or, on option, 100 % (§ 13b Abs. 4, § 13a Abs. 8 ErbStG 2009; § 13a Abs. 1
// and 10 ErbStG 2016) with the advance deduction for family businesses (§ 13a Abs. 9), the
// melting above 26 million euro (§ 13c), the deduction amount of § 13a Abs. 2 and the loss on a
// sale within the holding period; the limited deduction of the related debts (§ 10 Abs. 6
// ErbStG); before 2009 the § 13a allowance and the valuation deduction (§ 13a Abs. 1 and 2
// ErbStG a.F.). Each stage takes its inputs in one struct and gives amounts, flags, hints and the
// lines of the detail list; the figures of the law come from the law table at the taxation date.
// A line with sub-lines is a heading: the lines after it that the run adds go below it.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "law/Date.h"

class ERBSNKBBW202009;

namespace steuercalc {

// The administrative-asset limits of § 13b Abs. 2 ErbStG for the business relief, as the law of
// the forms gives them: 2009 (nothing favoured above 50 %, the optional relief up to 10 %) or
// July 2016 (nothing favoured from 90 %, the optional relief up to 20 %), in parts of one.
struct Verwaltungsgrenzen {
    bool recht2016 = false;
    double grenze = 0, grenzeOption = 0;
    std::string fehlt;  // a figure the law table lacks: then nothing is favoured
};
Verwaltungsgrenzen VerwaltungsgrenzenDesRechts(bool recht2016);
// A quota against a limit of the law, on the quotient itself: no quota is cut or rounded before
// it is compared ("mehr als 50 Prozent" is 50,00001 % too). Only the error of binary arithmetic
// is disregarded, a difference below 10^-12 of the limit (for a business of 50 billion euro less
// than a cent).
bool QuoteUeber(double quote, double grenze);       // "mehr als"
bool QuoteMindestens(double quote, double grenze);  // "mindestens"
// The quota in percent as the sheet shows it: two places, more where two places would show the
// limit `grenze` (a part of one) for a quota on the other side of it (20,0001 %, not 20,00 %).
std::string QuoteProzentText(double quote, double grenze);

// Whether a business with the administrative-asset quota `quote` is favoured for the relief
// chosen. Under the 2016 law the option's limit does not take the favour away (see
// OptionsgrenzeUeberschritten).
bool QuoteBeguenstigt(const Verwaltungsgrenzen& g, double quote, bool option);
// The 2016 option limit is "nicht mehr als 20 Prozent" of the exact quota.
bool UeberOptionsgrenze(const Verwaltungsgrenzen& g, double quoteGesamt);
// Under the 2016 law: whether the declared option fails for this business (§ 13a Abs. 10 Satz 2
// ErbStG), the business staying favoured for the standard relief.
bool OptionsgrenzeUeberschritten(const Verwaltungsgrenzen& g, double quote, double quoteGesamt, bool option);

// § 13a Abs. 9 Satz 4 ErbStG 2016: the advance deduction in percent as the partnership agreement
// gives it, at most the law's highest rate (0 and `fehlt` when the table lacks it).
double VorwegabschlagProzent(double prozent, std::string* fehlt = nullptr);
// The advance deduction an acquirer's 2016 relief annex claims: its mark and its rate. The rate
// is taken as above; a rate stored without the mark is named (`ohneKreuz`: the form keeps none,
// an older or damaged file can), the mark without a rate is an entry missing (`ohneSatz`).
struct Vorwegabschlagsangabe {
    double prozent = 0;
    std::string fehlt;
    bool ohneKreuz = false, ohneSatz = false;
};
Vorwegabschlagsangabe VorwegabschlagDerAnlage(bool angekreuzt, double prozent);
// The hint of a rate stored without the mark, for the business `firma`.
Blattzeile VorwegabschlagOhneKreuzHinweis(const std::string& firma, double prozent);
// What is missing when the mark has no rate, for the business `firma`.
std::string VorwegabschlagOhneSatz(const std::string& firma);

// The threshold of § 13a Abs. 1 Satz 1 ErbStG 2016 and the steps of § 13c: they exist only for
// acquisitions after 30.06.2016 (§ 37 Abs. 12 ErbStG).
struct Schwellenwert {
    bool gilt = false;  // the law at the date has the threshold
    double wert = 0, schritt = 0, optionGrenze = 0;
    std::string fehlt;  // the law has it, the table lacks a figure: no relief, reported
};
Schwellenwert SchwellenwertAm(const law::Date& datum);

// § 13a Abs. 9 ErbStG 2016: the advance deduction the business stage found is taken off the
// acquisition "vor Anwendung des Absatzes 1", on the partnership agreement's conditions alone: the
// threshold of 26 million euro and the application of § 13c decide the relief deduction only.
struct VorwegabschlagEingabe {
    double vorwegabschlag = 0;     // the advance deduction of the acquirer's businesses
    double betriebsvermoegen = 0;  // the favoured business assets after it
};
struct VorwegabschlagErgebnis : Beitrag {
    double abzug = 0;  // taken off the acquisition
};
VorwegabschlagErgebnis Vorwegabschlag(const VorwegabschlagEingabe& e);

// §§ 13a, 13b, 13c ErbStG from 2009: the relief deduction and the deduction amount. The stage
// reads the law's figures once and runs in named steps: the favoured assets, the threshold and
// melting of the 2016 law, then the optional relief or the estate division, the standard relief
// and the deduction amount.
struct VerschonungEingabe {
    law::Date datum;  // the taxation date: the law's figures are read at it
    // The relief law of July 2016 applies (§ 37 Abs. 12 ErbStG: by the taxation date, as both
    // modules' law of the date answers it): the stage's one answer to the law period.
    bool recht2016 = false;
    double produktiv = 0;  // the favoured assets of the acquisition
    double betriebsvermoegen = 0, lafo = 0, kapitalgesellschaften = 0;
    bool verzichtLaFo = false, verzichtKapital = false;  // the relief waived for farms / shares
    double vorerwerbe = 0;                               // favoured earlier acquisitions counted for the threshold
    law::Date vorerwerbeDatum;                           // ... their date as typed (empty: not given)
    bool option = false;                                 // the optional full relief
    bool abschmelzungBeantragt = false;                  // § 13c applied for
    double jungesVerwaltungsvermoegen = 0;
    // The division of the estate (§ 13a Abs. 3 ErbStG 2009, Abs. 5 2016): favoured assets
    // received, of them counted up to the assets given for them, favoured assets given away.
    double teilungErhalten = 0, teilungAusgeglichen = 0, teilungHingegeben = 0;
    bool veraeussert = false;             // favoured assets were sold, the proceeds not reinvested in time (Verkauf)
    int jahre = 0;                        // whole years from the acquisition to the sale date (0 without one)
    double veraeussertProzent = 0;        // the part of the favoured assets sold, percent (0: not typed)
    bool abzugsbetragInAnspruch = false;  // the deduction amount was claimed for an earlier acquisition
    law::Date abzugsbetragFrueher;        // ... from the same person on that date (empty: not known)
    double abzugsbetragAnteil = 0;        // the acquirer's part of the deduction amount
    double abzugsbetrag = 0;              // the deduction amount of the law (150.000 euro)
    // The annex's questions not answered (a record made now): the sale within the holding period
    // (worked as not sold) and the deduction amount claimed before (worked as not claimed). Each
    // is named where the relief worked out depends on it (VerschonungErgebnis::offeneFragen).
    bool veraeussertOffen = false;
    bool abzugsbetragOffen = false;
};
struct VerschonungErgebnis : Beitrag {
    double produktiv = 0;        // the favoured assets after the stage
    bool gewaehrt = false;       // a relief deduction was worked out
    int abschmelzungPunkte = 0;  // § 13c: points the relief melted by
    double verschonungsabschlag = 0, optionsverschonungsabschlag = 0, abzugsbetrag = 0;
    double abzugsbetragKuerzung = 0;     // the halving of § 13a Abs. 2 Satz 2
    bool abzugsbetragAnteilNeu = false;  // the acquirer's part of the deduction amount was worked out afresh
    double abzugsbetragAnteil = 0;
    double abzug = 0;  // taken off the acquisition in all
    std::string fehlt;
    // An entry the sale needs and the annex lacks (the part sold): the stage takes the whole as
    // sold, the caller names it and marks the result provisional.
    std::string fehlendeAngabe;
    // The questions of the annex not answered that the relief granted depends on, each named: the
    // caller names them on the sheet and marks the result provisional.
    std::vector<std::string> offeneFragen;
};
VerschonungErgebnis Verschonungsabschlag(const VerschonungEingabe& e);
// The open questions of `e` that the relief `r` depends on: the sale wherever a relief deduction
// or deduction amount is granted (the holding rules take it back, § 13a Abs. 5 ErbStG 2009,
// Abs. 6 from 2016), the deduction amount claimed before wherever one is granted (§ 13a Abs. 2
// Satz 3 ErbStG).
std::vector<std::string> OffeneFragen(const VerschonungEingabe& e, const VerschonungErgebnis& r);
// § 13a Abs. 2 Satz 3 ErbStG: whether a deduction amount claimed for an acquisition from the same
// person on `frueher` bars it for the acquisition on `datum`, `sperrfrist` years being the bar.
// An unknown earlier date bars it (it cannot be shown to lie outside); so does an empty `datum`.
bool AbzugsbetragGesperrt(const law::Date& frueher, const law::Date& datum, int sperrfrist);

// § 10 Abs. 6 Satz 4 ErbStG 2009 (Satz 5 from 2016): the debts related to favoured assets are
// deductible only in the proportion of the taxable part of those assets.
struct SchuldenabzugEingabe {
    double produktiv = 0;
    double verschonungsabschlag = 0;  // the relief deduction granted (standard or optional)
    double abzugsbetrag = 0;          // 0 under the optional relief
    double schulden = 0;              // the related debts
    double schuldenHingegeben = 0;    // of them given away in the division of the estate
    // The advance deduction of § 13a Abs. 9 taken off before the relief (`produktiv` is after it):
    // part of the relief, so the value "vor Anwendung der §§ 13a und 13c" includes it.
    double vorwegabschlag = 0;
};
struct SchuldenabzugErgebnis : Beitrag {
    bool angewandt = false;
    double quote = 0;  // the taxable share, rounded up to hundredths of a percent
    double abzug = 0;  // taken off the acquisition
};
SchuldenabzugErgebnis BegrenzterSchuldenabzug(const SchuldenabzugEingabe& e);
// The ratio of the favoured assets after the relief to before it, rounded up to hundredths of a
// percent as the limited deduction takes it (1 without favoured assets, 0 when the relief takes all).
// `produktiv` is the value after the advance deduction of § 13a Abs. 9, which is part of the relief:
// the value before it is `produktiv` + `vorwegabschlag`.
double Verschonungsverhaeltnis(double produktiv, double verschonungsabschlag, double abzugsbetrag, double vorwegabschlag = 0);

// § 13a Abs. 1 and 2 ErbStG before 2009: the acquirer's part of the allowance, then the
// valuation deduction on the rest (40 % to 2003, 35 % from 2004).
struct Entlastung13aAltEingabe {
    law::Date datum;
    bool produktivVorhanden = false;  // favoured assets were found in the acquisition
    double produktiv = 0;
    double betriebsvermoegen = 0, lafo = 0, kapitalgesellschaften = 0;
    bool verzichtLaFo = false, verzichtKapital = false;
    bool freibetragVerbraucht = false;  // the allowance was claimed before
    double freibetrag = 0;              // the acquirer's part of the allowance
};
struct Entlastung13aAltErgebnis : Beitrag {
    bool angewandt = false;
    double produktiv = 0;
    double freibetrag = 0;       // the acquirer's part of the allowance after the stage
    double freibetragAbzug = 0;  // the allowance taken off the acquisition
    double bewertungsabschlag = 0;
    double abzug = 0;  // taken off the acquisition in all
    // The factor of § 10 Abs. 6 Satz 5 ErbStG a.F. for the debts of the favoured farms and shares,
    // when the stage worked one out.
    bool mitSchuldenFaktor = false;
    double schuldenFaktor = 1.0;
    std::string fehlt;
};
Entlastung13aAltErgebnis Entlastung13aAlt(const Entlastung13aAltEingabe& e);

// The favoured part of a share in a farm valued under the 2009 law (§ 13b Abs. 1 Nr. 1 ErbStG):
// its operating part (§ 168 Abs. 1 Nr. 1 BewG) only, none when the farm lies in a third country, is
// valued without favoured part, or its administrative assets measured against the operating part
// exceed the limit (half, a tenth under the optional full relief).
struct LaFo2009TeilEingabe {
    bool ohneBeguenstigung = false;  // simplified method without favoured part, or a third country
    double anteilwert = 0;
    double grundbesitzwert = 0, grundbesitzwertManuell = 0, beguenstigt = 0, betriebsteil = 0;
    double einzelwirtschaftsgueter = 0;  // their fair value (administrative assets)
    bool optionsverschonung = false;
    bool quotenregel = true;  // the limits of § 13b Abs. 2 ErbStG 2009 apply here (the gift tests them for its date)
};
struct LaFoTeil {
    bool gezaehlt = false;  // the farm counts as productive
    double wert = 0;
    // A value typed by hand without the favoured part: nothing is favoured, the entry is named
    // (LaFo2009TeilFehltText) and the result is provisional.
    bool teilFehlt = false;
};
LaFoTeil LaFo2009Teil(const LaFo2009TeilEingabe& e);
// The missing entry of a farm whose value was typed by hand without its favoured part.
std::string LaFo2009TeilFehltText(const ERBSNKBBW202009& f);
// The input of the farm annex `f` for a share worth `anteilwert` of its estate item, as both
// modules' computations and relief lists read it.
LaFo2009TeilEingabe LaFo2009TeilVon(const ERBSNKBBW202009& f, double anteilwert, bool optionsverschonung);

}  // namespace steuercalc
