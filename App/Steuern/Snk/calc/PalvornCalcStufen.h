// The gift tax computation as stages over one plain input: the transferred assets and what the
// recipient owes for them, the enrichment with the exemptions and reliefs, and the tax with the
// earlier gifts, the tariff, the credits and the annual taxation. The stages are those of the
// inheritance run (App/Steuern/shared/calc) with the gift's parameters, one per section of the
// sheet (PalvornCalcAbschnitte.h); the record reading fills the input (PalvornCalcLesen.h), one
// renderer writes the lines.
#pragma once
#include <string>
#include <vector>

#include "Anrechnung.h"
#include "Blatt.h"
#include "ErbStTarif.h"
#include "Jahressteuer23.h"
#include "PalvornCalcStundung.h"
#include "Schuldenaufteilung.h"
#include "Vorerwerb.h"
#include "benvar/JaNein.h"

namespace palvorncalc {

// Which value columns a line of the transferred assets fills: both; the tax value only (a line of
// a category whose total shows the market value); or the market value only (that total).
enum class Spalten { Beide, Steuerwert, Verkehrswert };
// One line of the transferred assets: its text, tax value and market value (0: the tax value).
struct Vermoegensposten {
    std::string text;
    double steuerwert = 0, verkehrswert = 0;
    Spalten spalten = Spalten::Beide;
};

// An exemption of § 13 ErbStG with its sheet text and the lines of its working; a negative amount
// adds back what the recipient may not deduct.
struct Befreiung {
    std::string text;
    double betrag = 0;
    std::vector<steuercalc::Blattzeile> rechnung;
};

// Who bears the tax (§ 10 Abs. 2 ErbStG): the recipient, the donor or another, or not answered.
// Beschaedigt: the stored word is none of the boxes (named as damaged when read).
enum class Steuertraeger { Beschenkter, Schenker, Unbeantwortet, Beschaedigt };

struct SchenkungEingabe {
    PtDate datum;              // the gift date (empty: none entered)
    bool euro = true;          // the amounts are in euro (a gift before 2002 may be kept in DM)
    int verwandtschaft = -1;   // relationship code 0-13; below 0: not entered
    bool beschraenkt = false;  // limited tax liability without the application for unlimited
    // Under limited liability from 25.06.2017: the value of the assets of the gift not so liable
    // (§ 16 Abs. 2 ErbStG), by which the allowance is reduced.
    double wertNichtBeschraenkt = 0;
    // Section 1: the transferred assets by category, and the chattels among them (§ 13 Abs. 1 Nr. 1).
    std::vector<Vermoegensposten> vermoegen;
    double hausrat = 0, andere = 0;
    // What the recipient takes over or owes: debts, counter-performances, performance burdens
    // (counted as counter-performance before 2009) and usage or toleration burdens.
    double verbindlichkeiten = 0, gegenleistungen = 0, leistungsauflagen = 0, duldungsauflagen = 0;
    std::vector<Befreiung> befreiungen;
    // Reliefs of favoured productive assets: before 2009 the § 13a allowance and the valuation
    // deduction are entered with the relief annex; from 2009 the relief deduction and deduction
    // amount. `produktiv` is their favoured value; `schuldenProduktiv` the debts tied to them.
    bool verzicht13a19a = false;
    double produktiv = 0, abzug13a = 0, schuldenProduktiv = 0;
    // Of the debts tied to the favoured assets the part that stays deductible (§ 10 Abs. 6): the
    // favoured share of § 19a Abs. 3 is net of it.
    double schuldenProduktivAbzug = 0;
    // An administrative-asset quota of a business or farm passed a limit of the hints (law from
    // 2009): when § 19a is computed all the same, the sheet says so.
    bool quotenflag = false;
    double vorwegabschlag = 0;  // § 13a Abs. 9 ErbStG 2016, taken off before the relief deduction
    // The land exemptions of §§ 13c/13d and § 13 Abs. 1 Nr. 4a ErbStG with the debts tied to the
    // land, and after the relief the debts tied to favoured assets (§ 10 Abs. 6 ErbStG).
    std::vector<Befreiung> grundbesitz, schuldenabzug;
    // § 10 Abs. 6 Satz 5 ErbStG a.F. (gifts before 2009): the acquisition costs tied to favoured
    // farms and shares are deductible only in the ratio of those assets after § 13a to before.
    // The favoured values are those before the gratuitous share; a waived kind is no favoured
    // asset, and the costs tied to it are deductible in full.
    struct Schulden13aAlt {
        bool entlastet = false;  // the relief of § 13a a.F. was applied
        double betriebsvermoegen = 0, lafo = 0, kapitalgesellschaften = 0;
        double ausscheiden = 0;  // favoured amounts of an acquisition on a partner's withdrawal
        double freibetrag = 0;   // the § 13a allowance the relief took off
        double rate = 0;         // the valuation deduction, as a fraction
        bool verzichtLaFo = false, verzichtKapital = false;
    } schulden13aAlt;
    // § 10 Abs. 6 Sätze 5 bis 10 ErbStG (gifts after 28.12.2020), from 2025 § 10 Abs. 6a Sätze 3 bis
    // 8: what the recipient owes tied to no single asset is spread over the assets of the gift. The
    // reading gives that amount and the exempt and relieved assets with their own debts (the family
    // home, the let part of let land, the favoured assets as one); the computation adds the chattels
    // and the rest.
    double schuldenOhneZusammenhang = 0;
    std::vector<steuercalc::AufteilungPosten> aufteilung;
    // The acquisition costs, and of them those tied to favoured farms and to favoured shares.
    double erwerbsnebenkosten = 0, erwerbsnebenkostenLaFo = 0, erwerbsnebenkostenKapG = 0, steuerberatung = 0;
    // Section 2.
    Steuertraeger traeger = Steuertraeger::Beschenkter;
    double steuerfreiProgression = 0;  // exempt foreign assets that count for the rate (§ 19 Abs. 2)
    std::vector<steuercalc::FruehererErwerb> vorerwerbe;
    std::vector<steuercalc::AuslaendischeSteuer> ausland;
    // § 23 ErbStG: the annuities and usufructs taxed by their annual value, by the way the
    // allowance left over meets them: consumed by the annual values first (Aufzehrmethode) or
    // cutting the annual value in proportion (Kürzungsmethode). Capital values are part of the
    // assets above.
    using Jahreswerte23 = steuercalc::Jahreswerte23;
    Jahreswerte23 aufzehrung, kuerzung;
    // Prepayments on the tax already made; no record of the gift keeps them yet.
    double vorauszahlungen = 0;
    // § 25 ErbStG a.F. (gifts before 2009): the burdens for the donor or his spouse, person by
    // person, not deductible; the tax on them is deferred. `ablosung`: whether the redemption is
    // paid at once.
    std::vector<Stundungslast> stundungslasten;
    benvar::JaNein::Antwort ablosung = benvar::JaNein::Antwort::Offen;
    bool vorlaeufig = false;  // the reading found a value resting on a missing figure or entry
    // The reading's checks of the input: shown after the hints on the date and the relationship.
    std::vector<steuercalc::Blattzeile> eingabehinweise;
};

struct SchenkungErgebnis : steuercalc::Beitrag {
    int klasse = 0;
    double steuerwertVermoegen = 0;  // the tax value of the transferred assets ("Summe")
    double bereicherung = 0;         // the tax value of the enrichment
    double abzugsanteil = 1;         // the deductible share of the costs tied to favoured assets
    double freibetrag = 0;           // the personal allowance deducted
    double steuerpflichtig = 0;      // the taxable acquisition, rounded down to full hundreds
    double satz = 0;                 // the rate (after the hardship relief: the effective rate)
    double steuerGesamt = 0;         // the tax on the total acquisition
    double getrageneSteuer = 0;      // the tax the donor bears, added in the second pass
    double vorerwerbSteuer = 0;      // the creditable tax of earlier gifts
    double mindeststeuer = 0;        // the tax on this gift alone (from 2009)
    double steuer = 0;               // the tax to be set
    double gestundet = 0;            // § 25: the deferred tax
    double abloesung = 0;            // § 25: its present value
    double jahressteuer = 0;         // § 23: the tax on the annual values, by the methods chosen
    bool vorlaeufig = false;         // the result rests on a missing figure or a date past the law held
    bool ohneErgebnis = false;       // no relationship entered: no result
};

// The stages of PalvornCalcAbschnitte.h chained by their results.
SchenkungErgebnis Schenkungsteuer(const SchenkungEingabe& e);

}  // namespace palvorncalc
