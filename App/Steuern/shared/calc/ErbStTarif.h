// The tariff of the inheritance and gift tax: tax class by relationship (§ 15 ErbStG), personal allowance
// (§ 16), value bands and rates (§ 19 Abs. 1) and the hardship limits (§ 19 Abs. 3), for the
// Deutsche Mark law, the euro law to 2008, the 2009 law and class II from 2010. The figures are
// the dated tables erbst_*.csv of data/law/, compiled in and checked when first used.
#pragma once
#include <string>
#include <vector>

#include "law/Waehrung.h"
#include "odb/PtDate.h"

namespace erbst {

// The facts of a case that select a table: the taxation date (may be empty), whether amounts
// are in euro, and the new-law option word (not 0: a case before 2009 under the 2009 law).
// `vorhanden` is false when there is no declaration alternative at all. `schenkung` tells the
// kind of acquisition: parents and grandparents are class I by death only (§ 15 Abs. 1 ErbStG).
struct Stichtag {
    PtDate datum;
    bool euro = true;
    int optionRecht2009 = 0;
    bool vorhanden = true;
    bool schenkung = false;
};

constexpr double kDMKurs = law::kDMJeEuro;  // fixed conversion rate DM per euro

// The three band tables; each holds the six upper limits of bands 0-5 in thousands.
enum class Tabelle { DM, Euro, Recht2009 };
struct Wertgrenzen {
    Tabelle tabelle;
    double tausend[6];
};
const Wertgrenzen& GetWertgrenzenTabelle(Tabelle t);
// The table a calculation document picks when it is created: DM up to 2001-12-31, the 2009
// table from 2009-01-01 or with the option word, else euro. Without alternative: none.
const Wertgrenzen* WaehleWertgrenzen(const Stichtag& s);

// Whether the date law (2009-01-01 or empty) or the option law holds.
bool IstDatumsrecht(const PtDate& d);
bool IstOptionsrecht(const Stichtag& s);

// An amount the law fixes for the case's date (`dm` up to 2001, `euro` from 2002) in the case's
// currency, to the cent (the personal allowances of § 16, the chattel limits of § 13 Abs. 1 Nr. 1).
double Gesetzesbetrag(const Stichtag& s, double dm, double euro);

// The class of an acquisition by death; with the case, the class of its kind of acquisition.
int GetSteuerklasse(int verwandtschaft);
int GetSteuerklasse(const Stichtag& s, int verwandtschaft);
const char* GetVerwandtschaftsName(int verwandtschaft);  // "" outside 0-13
// The personal allowance of the law at the date (§ 16 Abs. 1 ErbStG) in the case's currency.
double GetFreibetrag(const Stichtag& s, int verwandtschaft);
int GetWertgrenze(const Stichtag& s, const Wertgrenzen* tabelle, double betrag);
double GetSteuersatz(const Stichtag& s, const Wertgrenzen* tabelle, double betrag, int klasse);
// The rate of a band (0-6) directly, for an amount already known to lie in it (the band limits).
double GetSteuersatzBand(const Stichtag& s, int band, int klasse);
// An amount in the currency of a band table brought into the case's currency.
double AusTabellenwaehrung(const Stichtag& s, const Wertgrenzen* tabelle, double betrag);
bool Haerteausgleich(const Stichtag& s, const Wertgrenzen* tabelle, double betrag, int klasse);
int GetZeitraum(const Stichtag& s, const PtDate& bis);

// § 22 ErbStG: a tax not above this amount is not assessed. 100 DM for acquisitions up to
// 2001-12-31 (ErbStG as published on 27.02.1997), 50 euro from 2002 on (StEuglG 2000); given in
// the currency of the case's amounts. `dm` tells whether the law's own amount is in DM.
double Kleinbetragsgrenze(const Stichtag& s, bool* dm = nullptr);

// Load-check failures of the tariff tables (empty when all are sound). A table that failed
// its check answers 0 and is named here; the run reports it as a missing figure.
const std::vector<std::string>& TarifFehler();

}  // namespace erbst
