// The stages of the gift tax computation, one per section of the sheet, chained by their
// results in `Schenkungsteuer` (PalvornCalcStufen.h): the checks before the sheet, section 1 (the
// transferred assets, the enrichment) and section 2 (the earlier gifts, the allowance, the
// tariff passes, § 19a, § 23, the credits), then the deferral of § 25 a.F., the annual taxation
// and the due amount. Each stage writes its lines and hints into the result of the run.
#pragma once
#include <string>
#include <vector>

#include "Blatt.h"
#include "ErbStTarif.h"
#include "PalvornCalcStufen.h"
#include "PalvornCalcStundung.h"
#include "Rechtslage.h"
#include "Vorerwerb.h"

namespace palvorncalc {

// One computation under way: the input, the result being written and the tariff of the date.
struct Steuerlauf {
    const SchenkungEingabe& e;
    SchenkungErgebnis& r;
    erbst::Stichtag s;
    steuercalc::Rechtslage recht;  // the law of the gift date, resolved once for the run
    const erbst::Wertgrenzen* wg = nullptr;
    std::string waehrung;    // "Euro" or "DM"
    bool recht2009 = false;  // the gift falls under the law from 2009 (no date: it does)

    Steuerlauf(const SchenkungEingabe& eingabe, SchenkungErgebnis& ergebnis);
    // The gift's tariff case, once the class is set.
    steuercalc::Tariffall Fall() const { return {s, wg, recht2009, r.klasse}; }
    void Hinweis(const std::string& text, steuercalc::Zeilenformat f = steuercalc::Zeilenformat::Standard);
    void Zeile(steuercalc::Blattzeile z);
    // A published figure missing: named among the hints, the result is provisional.
    void Fehlwert(const std::string& was);
    // The lines and hints of a shared stage, in the gift's wording; the lines go to `ziel`.
    void Uebernimm(const steuercalc::Beitrag& b, std::vector<steuercalc::Blattzeile>& ziel);
};

// Before the sheet: the hints on date and relationship, the reading's hints, the tariff and the
// law held, the load checks of the tables; sets the class. False: no result (`ohneErgebnis`).
bool Vorpruefung(Steuerlauf& l);

// Section 1: the transferred assets with their totals, then what the recipient owes for them.
struct Vermoegenssummen {
    double steuerwert = 0, verkehrswert = 0;
    double lasten = 0;  // debts, counter-performances and burdens taken over
};
Vermoegenssummen UebertragenesVermoegen(Steuerlauf& l);
// Section 1 ends with the enrichment: its market value, and its tax value after the mixed-gift
// share (before 2009), the exemptions, the reliefs and the costs. Returns the tax value.
double Bereicherung(Steuerlauf& l, const Vermoegenssummen& v);

// Section 2 opens with the earlier gifts within ten years (§ 14 ErbStG): their sum and count.
steuercalc::VorerwerbErgebnis FruehereErwerbe(Steuerlauf& l);
// § 16 ErbStG: the personal allowance, under limited liability that of Abs. 2 (up to 24.06.2017)
// or that of Abs. 1 less the share of the assets not so liable.
double Freibetrag16(Steuerlauf& l, const steuercalc::VorerwerbErgebnis& v);
// § 14 ErbStG: the fictitious tax on the earlier gifts; sets `vorerwerbSteuer`.
void FiktiveSteuer14(Steuerlauf& l, const steuercalc::VorerwerbErgebnis& v, double freibetrag);

// One pass of the tax on the enrichment plus the earlier gifts plus `getragen`.
struct Steuerdurchgang {
    std::vector<steuercalc::Blattzeile> zeilen, hinweise;
    double brutto = 0;          // the acquisition before the allowance
    double freibetrag = 0;      // the allowance applied (at most the acquisition)
    double freibetragVoll = 0;  // the allowance before it is cut to the acquisition
    double stpfl = 0;           // the taxable acquisition
    double gerundet = 0;        // rounded down to full hundreds (§ 10 Abs. 1 Satz 6 ErbStG)
    double satz = 0;            // the rate; after the hardship relief the effective rate
    double steuer = 0;          // the tax on the total acquisition
};
Steuerdurchgang Steuerberechnung(Steuerlauf& l, double bereicherung, const steuercalc::VorerwerbErgebnis& v, double getragen,
                                 double freibetrag);
// The tariff: one pass, or two when the donor bears the tax (§ 10 Abs. 2 ErbStG), the second
// shown. Sets the figures of the tariff in the result; returns the pass shown.
Steuerdurchgang Tarif(Steuerlauf& l, double bereicherung, const steuercalc::VorerwerbErgebnis& v, double freibetrag);
// § 19a ErbStG for classes II and III with favoured productive assets: the tax after the relief.
struct Tarifbegrenzung {
    double steuer = 0;
    bool trotzQuote = false;  // computed although an administrative-asset quota passed a limit
};
Tarifbegrenzung Tarifbegrenzung19a(Steuerlauf& l, const Steuerdurchgang& d, const steuercalc::VorerwerbErgebnis& v, double steuer);
// § 23 ErbStG: the annuities taxed by their annual value; the lines of their section and the tax
// due at once: the tax on the rest at the rate of the whole (at most `steuer`, the tax before the
// credits) less the credits the tax to be set took; it becomes the tax to be set.
struct Jahresversteuerung {
    std::vector<steuercalc::Blattzeile> zeilen;
    double steuer = 0;                            // the tax due at once
    double anteil = 0;                            // the tax that falls on the annually taxed benefits
    double satz = 0;                              // the rate of the whole acquisition, percent
    double restFreibetrag = 0;                    // the allowance the rest of the acquisition leaves unused
    steuercalc::Jahressteuer23Ergebnis methoden;  // the annual tax by the methods chosen
};
Jahresversteuerung Jahressteuer23(Steuerlauf& l, const Steuerdurchgang& d, double steuer);
// The credits: the tax of earlier gifts with the minimum tax (from 2009), the foreign tax and the
// small amount; sets the tax to be set.
void Anrechnungen(Steuerlauf& l, const Steuerdurchgang& d, const steuercalc::VorerwerbErgebnis& v, double freibetrag, double steuer,
                  double bereicherung);
// § 25 ErbStG a.F. (gifts before 2009): the deferred tax on the burdens for the donor or his
// spouse and its redemption; nothing otherwise.
StundungErgebnis Stundung(Steuerlauf& l, const Steuerdurchgang& d);
// The closing sections: the deferral, the annual taxation and the due amount, numbered on from 3.
void Schlussabschnitte(Steuerlauf& l, StundungErgebnis stundung, Jahresversteuerung jaehrlich);
// The closing hints: the tariff limitation despite a quota, and why the result is provisional.
void Schlusshinweise(Steuerlauf& l, bool trotzQuote);

}  // namespace palvorncalc
