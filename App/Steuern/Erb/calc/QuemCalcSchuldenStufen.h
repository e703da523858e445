// The stages of the inheritance run between the acquisition and the allowances, on their inputs:
// the acquirer's share of the estate liabilities (§ 10 Abs. 5 Nr. 1 and 3 ErbStG) with the limits
// of § 10 Abs. 6, the claims and burdens from legacies, the other acquisitions and the debts the
// acquirer bears by himself, the compulsory-portion burden and the exemptions of § 13 Abs. 1
// ErbStG. The run reads the records into these inputs and shows the results as they come, so
// that sheet and hints keep the order of the records.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"

namespace quemcalc {

using steuercalc::Beitrag;
using steuercalc::Blattzeile;

// The stored connection of a debt with favoured or exempt assets (m_nSchuldenzusammenhang,
// written to disk): 0 none, 1 §§ 13a/13b, 2 § 13c (§ 13d for acquisitions after 30.06.2016,
// `p13d`), 3 § 13 Abs. 1 ErbStG. The words of the hint that names it; "" for none.
std::string Zusammenhang(int code, bool p13d = false);

// The share of an acquirer in an estate item: its value, the item's value and description.
struct Anteilsposten {
    double anteilwert = 0;
    double wert = 0;             // the item's value
    double sonstigerErwerb = 0;  // the share's own acquisition by legacy (0: none)
    std::string bezeichnung;     // the item's description as the sheet shows it
};

// The acquirer's quota of the estate (m_nZaehler / m_nNenner).
struct Quote {
    double zaehler = 0, nenner = 0;
    bool Gesetzt() const { return zaehler != 0 && nenner != 0; }
    double Von(double wert) const { return zaehler * wert / nenner; }
};

// § 10 Abs. 6 Satz 5 ErbStG a.F.: a debt connected with favoured farm (code 1) or share (code
// 2) assets is deductible only in the proportion that remains after the relief, unless the
// relief was waived.
bool BegrenzterAbzug(int zusammenhang, bool verzichtP13aP19a, bool verzichtLaFo, bool verzichtKapital);

// ---- One debt of the estate ----------------------------------------------------------------
enum class Nachlassschuld { Darlehen, Steuerschuld, Sonstige, Erbfallkosten };
// Where a share falls that differs from the quota: list A (the acquirer got more: a burden
// from a legacy), list B (less, or a legacy of its own: a claim).
enum class Vermaechtnisliste { Keine, A, B };
struct NachlasspostenEingabe {
    Nachlassschuld art = Nachlassschuld::Darlehen;
    int zusammenhang = 0;
    Anteilsposten anteil;
    std::string schuld;             // the debt's own description
    bool kurzeBezeichnung = false;  // the item's description is shorter than 25 characters
    Quote quote;
    bool datumsrecht = false;  // the 2009 law by date
    bool p13d = false;         // the let-land relief is § 13d ErbStG (after 30.06.2016)
    bool verzichtP13aP19a = false, verzichtLaFo = false, verzichtKapital = false;
    double schuldenFaktor = 1.0;  // § 10 Abs. 6 Satz 5 ErbStG a.F.
    // Tax arising after 31.12.2024 under limited liability: the part deducted of a debt tied to no
    // single asset, of the estate costs the part their working gives (1: in full).
    double abzugsquote = 1.0;
    std::string erbfallkostenRechnung;  // the working of the estate costs' part
    // A debt tied to the favoured business assets (connection 1) is deductible only in the ratio
    // of their value after to before the relief (`betriebAbzugsquote`, under the provision
    // `betriebVorschrift`); its hint says how much is therefore not deductible. Below 0: the
    // relief limits no debt (none granted, or waived).
    double betriebAbzugsquote = -1;
    std::string betriebVorschrift;
};
struct NachlasspostenErgebnis : Beitrag {
    Vermaechtnisliste liste = Vermaechtnisliste::Keine;
    bool begrenzt = false;  // the legacy stage deducts it with the limit of § 10 Abs. 6
    bool gezaehlt = false;  // a quota is set: the amount counts (the line is in `zeilen`)
    double betrag = 0;
};
NachlasspostenErgebnis Nachlassposten(const NachlasspostenEingabe& e);

// § 10 Abs. 6 Satz 4 ErbStG (tax arising after 31.12.2024): the taxed assets after the debts tied
// to them against all assets after all debts tied to them; 1 without assets outside the limited
// liability, 0 when nothing taxed is left.
double AbzugsquoteBeschraenkt(double inlandNetto, double auslandNetto);

// ---- The sum of the liabilities --------------------------------------------------------------
struct NachlassSummeEingabe {
    bool optionsrecht = false;
    bool mitLasten = false;  // list A holds shares (the heading shows also when none can be shown)
    // § 10 Abs. 6 ErbStG: the debts of favoured business assets, of let land and of the family
    // home leave the liabilities (the relief stages deduct them).
    double schulden13a = 0, schuldenVermietet = 0, schuldenFamilienheim = 0;
    std::vector<Anteilsposten> lasten;  // the shares of list A
    Quote quote;
    double summePflichtteil = 0;  // compulsory portions of the estate, deducted here under the older law
    bool pflichtteilAlt = false;
    double summeAnderer = 0;
    double bisher = 0;  // the liabilities counted so far
    // Under limited liability from 2025 the money legacies among the shares of list A are debts
    // tied to no single asset: deductible by the ratio `abzugsquote` (§ 10 Abs. 6 Sätze 3, 4
    // ErbStG), the rest of them not.
    double geldvermaechtnisNichtAbzug = 0, abzugsquote = 1.0;
};
struct NachlassSummeErgebnis : Beitrag {
    std::vector<Blattzeile> unter;  // sub-lines of the liabilities heading
    double summe = 0;               // the liabilities of the acquirer
};
NachlassSummeErgebnis NachlassSumme(const NachlassSummeEingabe& e);

// ---- Legacies -------------------------------------------------------------------------------
// The claims from a legacy (list B) under a quota: the heading with the items and their sum.
struct VermaechtnisForderungenErgebnis : Beitrag {
    double summe = 0;
};
// `vorhanden`: list B holds shares (the heading and the sum show also when none can be shown).
VermaechtnisForderungenErgebnis VermaechtnisForderungen(bool vorhanden, const std::vector<Anteilsposten>& forderungen, const Quote& quote);
// The heading of the legacies section, made when its first line comes.
std::vector<Blattzeile> VermaechtnisKopf();
// A legacy of the acquirer's own (list A) or one he bears (list B), the latter deducted with the
// limit of § 10 Abs. 6 ErbStG a.F. where it applies.
struct VermaechtnisErgebnis : Beitrag {
    double betrag = 0;  // added to the legacies (negative for a burden)
};
VermaechtnisErgebnis VermaechtnisEigen(const Anteilsposten& a);
VermaechtnisErgebnis VermaechtnisLast(const Anteilsposten& a, bool begrenzt, double schuldenFaktor);
// A recurring benefit another acquirer owes this one (a sub-legacy), at its capital value.
struct UntervermaechtnisEingabe {
    std::string bezeichnung;
    double kapitalwert = 0;
    bool ohneKapitalwert = false;  // the multiplier could not be found
    bool sonstiger = false;        // from the other recurring benefits
};
VermaechtnisErgebnis Untervermaechtnis(const UntervermaechtnisEingabe& e);
// The value of the legacies; without any quota the liabilities are part of it.
Beitrag VermaechtnisSumme(double summe, bool ohneQuote, double nachlassverbindlichkeiten);
// The earlier acquisitions (§ 14 ErbStG) in the detail list.
Beitrag VorerwerbZeilen(int status, double wert, double ausserhalb);

// ---- Other acquisitions and the acquirer's own debts -------------------------------------------
struct SonstigeErwerbeEingabe {
    double erwerb = 0;      // the acquisition so far
    double zugDritter = 0;  // § 3 Abs. 1 Nr. 4 ErbStG
    double pflichtteil = 0;
    bool pflichtteilOhneDatum = false;
    bool formular2012 = false;  // the later forms ask for the date in line 35
    double anderer = 0;
};
struct ErwerbsErgebnis : Beitrag {
    double erwerb = 0;  // the acquisition after the stage
};
ErwerbsErgebnis SonstigeErwerbe(const SonstigeErwerbeEingabe& e);

// The favoured share of the acquisition for § 19a ErbStG.
// § 19a Abs. 3 ErbStG: the favoured assets after the relief against the acquisition "im Sinne des
// § 10 Abs. 1 Satz 1 und 2", that is as far as it is taxed: after the exemptions of § 13 (household
// and other goods, the further exemptions of § 13 Abs. 1), before the estate liabilities. From
// 2009 both sides are net of the deductible debts tied to them: the acquisition is (the relief
// stage took them off), the favoured assets take off `schuldenProduktiv`.
struct ProduktivQuoteEingabe {
    bool vor2002 = false;  // the older § 19a: the productive assets of the earlier acquisitions count
    double erwerb = 0, nachlassverbindlichkeiten = 0, vorerwerbWert = 0;
    double produktiv = 0, vorerwerbP19a = 0;
    double optionsverschonung = 0, verschonung = 0, abzugsbetrag = 0;
    double schuldenProduktiv = 0;  // the deductible part of the debts tied to the favoured assets
    double befreiungen13 = 0;      // the § 13 exemptions taken off after the other acquisitions
};
double ProduktivQuote(const ProduktivQuoteEingabe& e);

// A debt or a separately borne legacy of the acquirer himself.
enum class EigeneSchuld { SchuldenSonstigerErwerb, VermaechtnisSonstigerErwerb, SchuldenErbanfall, VermaechtnisErbanfall };
struct EigeneSchuldEingabe {
    EigeneSchuld art = EigeneSchuld::SchuldenErbanfall;
    int zusammenhang = 0;
    double wert = 0;
    std::string bezeichnung;
    double selbstErmittelt = 0;       // a value the user worked out, named in a hint
    std::string selbstErmitteltText;  // that value with the currency word
    bool ohneKapitalwert = false;     // a legacy whose multiplier could not be found
    bool datumsrecht = false;
    bool p13d = false;
    bool verzichtP13aP19a = false, verzichtLaFo = false, verzichtKapital = false;
    double schuldenFaktor = 1.0;
};
struct EigeneSchuldErgebnis : Beitrag {
    double abzug = 0;          // deducted from the acquisition
    double nachlass = 0;       // counted with the estate liabilities
    double schuldenSumme = 0;  // counted with the debts of § 27 ErbStG
};
EigeneSchuldErgebnis EigeneSchuldStufe(const EigeneSchuldEingabe& e);
// A total typed beside the entries that are deducted (`getippt`: 0 nothing typed, a typed zero
// counts as 0) differs from their sum `erfasst` by a cent or more: the entries are deducted, the
// total is named with them.
bool GetippteSummeWeichtAb(double getippt, double erfasst);

// ---- Compulsory-portion burden and exemptions -------------------------------------------------
// The burden of compulsory portions under the 2009 law: the acquirer's quota of them, in the
// detail list. What the liabilities stage found of them not deductible is taken off here, with
// its lines, so that the burden and the liabilities each show their own part: under limited
// liability from 2025 they are deductible only by the ratio of § 10 Abs. 6 Sätze 3, 4 ErbStG
// (`abzugsquote`, 1 otherwise), and the spread of the debts tied to no single asset found
// `nichtAbzug` of them not deductible (under the provision `vorschrift`).
struct PflichtteilsKuerzung {
    double abzugsquote = 1.0;
    double nichtAbzug = 0;
    std::string vorschrift;
};
struct PflichtteilslastErgebnis : Beitrag {
    double betrag = 0;    // deductible
    double anteilig = 0;  // the acquirer's quota after the ratio, before the spread
};
PflichtteilslastErgebnis Pflichtteilslast(bool optionsrecht, double summePflichtteil, const Quote& quote,
                                          const PflichtteilsKuerzung& kuerzung = {});

struct SteuerbefreiungenEingabe {
    bool erwerbP1969BGB = false, schuldenbefreiung = false, unterhalt = false, pflege = false, rueckerwerb = false, sonstige = false;
    double betragP1969BGB = 0, betragSchuldenbefreiung = 0, betragUnterhalt = 0, betragPflege = 0, betragRueckerwerb = 0;
    double sonstige1 = 0, sonstige2 = 0;
    std::string sonstige1Text, sonstige2Text;  // the user's descriptions
    // § 13 Abs. 1 Nr. 9 ErbStG: the limit for care and support of the law applied, in the
    // case's currency; 0 when the law of the case holds none here (the amount stands as entered).
    double pflegeGrenze = 0;
    std::string waehrung = "Euro";
};
struct SteuerbefreiungenErgebnis : Beitrag {
    double summe = 0;
};
SteuerbefreiungenErgebnis Steuerbefreiungen(const SteuerbefreiungenEingabe& e);

}  // namespace quemcalc
