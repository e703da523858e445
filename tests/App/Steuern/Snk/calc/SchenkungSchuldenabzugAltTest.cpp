// § 10 Abs. 6 Satz 5 ErbStG a.F.: acquisition costs tied to favoured farms and shares of a gift
// before 2009 are deductible only in the ratio of those assets after § 13a to before. Each case
// carries its working by hand; the relief itself (allowance, valuation deduction) is the input
// the reading gives (§ 13a Abs. 1, 2 ErbStG a.F.: 225.000 and 35 % from 2004, 256.000 and 40 %
// in 2002 and 2003).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PalvornCalcStufen.h"
#include "Tabellentest.h"

using palvorncalc::SchenkungEingabe;
using palvorncalc::SchenkungErgebnis;

namespace {

// Searches the sheet depth first for a row whose label equals text exactly and that holds a Betrag
// cell within half a cent of betrag. The sign counts, so a deduction shown as -8938 is not found
// with 8938.
bool HatSchuldenZeile(const std::vector<steuercalc::Blattzeile>& zeilen, const std::string& text, double betrag) {
    for (const auto& z : zeilen) {
        if (z.Beschriftung() == text)
            for (const auto& c : z.zellen)
                if (c.art == steuercalc::Zelle::Art::Betrag && std::abs(c.wert - betrag) < 0.005) return true;
        // Runs even when the label matched but the amount did not, so a caption that occurs
        // several times at different levels is still found with the right amount.
        if (HatSchuldenZeile(z.unter, text, betrag)) return true;
    }
    return false;
}
// Ignores amounts: one row with this label at any depth is enough, which suits the check that a
// line is absent whatever it would show.
bool HatText(const std::vector<steuercalc::Blattzeile>& zeilen, const std::string& text) {
    for (const auto& z : zeilen)
        if (z.Beschriftung() == text || HatText(z.unter, text)) return true;
    return false;
}

struct Zeile {
    const char* text;
    double betrag;
};
struct SchuldenFall {
    const char* name;
    // A function rather than a finished input, so the input is built when the case runs and each
    // case starts from a fresh one.
    std::function<SchenkungEingabe()> eingabe;
    // The ratio is a fraction, 1 meaning full deduction, and bereicherung is in Euro after relief
    // and costs.
    double abzugsanteil, bereicherung;
    std::vector<Zeile> zeilen;
    std::vector<const char*> fehlt;  // lines that must not be there
    const char* rechnung;
    friend void PrintTo(const SchuldenFall& f, std::ostream* os) { *os << f.name; }
};

// Enters each value twice, as an asset of the gift and as a figure for the ratio, so the two
// cannot drift apart. A zero value adds no asset row. The relief amounts and the costs stay unset
// here; each case adds those it needs.
SchenkungEingabe Betriebe(PtDate datum, double bv, double lafo, double kap) {
    SchenkungEingabe e;
    e.datum = datum;
    e.verwandtschaft = 1;  // child
    if (bv != 0) e.vermoegen.push_back({"Betriebsvermögen", bv, 0});
    if (lafo != 0) e.vermoegen.push_back({"Land- und forstwirtschaftliches Vermögen", lafo, 0});
    if (kap != 0) e.vermoegen.push_back({"Anteile an Kapitalgesellschaften", kap, 0});
    // Relief is taken as claimed by default; a case without it has to reset this flag afterwards.
    e.schulden13aAlt.entlastet = true;
    e.schulden13aAlt.betriebsvermoegen = bv;
    e.schulden13aAlt.lafo = lafo;
    e.schulden13aAlt.kapitalgesellschaften = kap;
    return e;
}

const SchuldenFall kSchuldenFaelle[] = {
    {"LaFo2005",
     [] {
         SchenkungEingabe e = Betriebe(PtDate(2005, 6, 1), 100000, 400000, 0);
         // Business and farm together, 100.000 + 400.000, because both share the one allowance.
         e.produktiv = 500000;
         // Must agree with the allowance and rate below: 225.000 + 35 % of 275.000 = 321.250.
         e.abzug13a = 321250;
         e.schulden13aAlt.freibetrag = 225000;
         e.schulden13aAlt.rate = 0.35;
         e.erwerbsnebenkosten = 30000;
         // A part of the 30.000 above, not an addition to it; only the remaining 10.000 is tied to
         // no favoured asset.
         e.erwerbsnebenkostenLaFo = 20000;
         return e;
     },
     0.446875,
     159812,
     {{"unentgeltlicher Anteil des begünstigten Vermögens vor § 13a ErbStG", 400000},
      {"- Freibetrag nach vorrangigem Abzug beim Betriebsvermögen", -125000},
      {"- Bewertungsabschlag 35 %", -96250},
      {"unentgeltlicher Anteil des begünstigten Vermögens nach § 13a ErbStG", 178750},
      {"Erwerbsnebenkosten", -10000},
      {"44,69 % von 20.000", -8938}},
     {},
     "relief: 500.000 - 225.000 = 275.000, 35 % = 96.250, 321.250 in all. Ratio: farm 400.000 before; the allowance less the "
     "business 100.000 leaves 125.000 for it: 275.000, less 35 % = 178.750; 178.750 / 400.000 = 44,6875 %. Costs: 30.000 - 20.000 = "
     "10.000 in full; 20.000 x 0,446875 = 8.937,50, up 8.938. 500.000 - 321.250 - 10.000 - 8.938 = 159.812"},
    {"LaFoVerzichtet2003",
     [] {
         // The farm stays among the assets, so the gift is still 800.000; only the waiver on the
         // next line takes it out of the ratio.
         SchenkungEingabe e = Betriebe(PtDate(2003, 6, 1), 0, 300000, 500000);
         e.schulden13aAlt.verzichtLaFo = true;
         // The shares alone, since the waived farm gets no relief.
         e.produktiv = 500000;
         e.abzug13a = 353600;
         e.schulden13aAlt.freibetrag = 256000;
         e.schulden13aAlt.rate = 0.40;
         e.erwerbsnebenkosten = 50000;
         // Still entered as farm costs although the farm is waived: the case expects them in the
         // fully deductible 20.000 and without a line of their own.
         e.erwerbsnebenkostenLaFo = 10000;
         e.erwerbsnebenkostenKapG = 30000;
         return e;
     },
     0.2928,
     417616,
     {{"unentgeltlicher Anteil des begünstigten Vermögens vor § 13a ErbStG", 500000},
      {"- Freibetrag nach vorrangigem Abzug beim Betriebsvermögen", -256000},
      {"- Bewertungsabschlag 40 %", -97600},
      {"unentgeltlicher Anteil des begünstigten Vermögens nach § 13a ErbStG", 146400},
      {"Erwerbsnebenkosten", -20000},
      {"29,28 % von 30.000", -8784}},
     {"begünstigtes LaFo-Vermögen", "Erwerbsnebenkosten in Zusammenhang mit begünstigtem LaFo-Vermögen"},
     "farm relief waived: the farm is no favoured asset, in neither value of the ratio. Shares 500.000 - 256.000 = 244.000, 40 % = "
     "97.600, relief 353.600; ratio 146.400 / 500.000 = 29,28 % (with the farm it would be 326.400 / 800.000 = 40,8 %). Costs: "
     "50.000 - 30.000 = 20.000 in full (the farm's 10.000 among them); 30.000 x 0,2928 = 8.784. 800.000 - 353.600 - 20.000 - "
     "8.784 = 417.616"},
    {"Verzicht13a19a2005",
     [] {
         SchenkungEingabe e = Betriebe(PtDate(2005, 6, 1), 0, 400000, 0);
         e.verzicht13a19a = true;
         // Undoes the default of Betriebe. The farm value of 400.000 remains in the ratio fields,
         // so the case also shows that it has no effect without relief.
         e.schulden13aAlt.entlastet = false;
         e.erwerbsnebenkosten = 30000;
         e.erwerbsnebenkostenLaFo = 20000;
         return e;
     },
     1,
     370000,
     {{"Erwerbsnebenkosten", -30000}},
     {"Ermittlung des begrenzten Schuldenabzugs", "Erwerbsnebenkosten in Zusammenhang mit begünstigtem LaFo-Vermögen"},
     "no relief claimed: nothing is favoured, all costs are deductible: 400.000 - 30.000 = 370.000"},
};

class SchenkungSchuldenabzugAlt : public ::testing::TestWithParam<SchuldenFall> {};

KV_TEST_P(SchenkungSchuldenabzugAlt, KostenImVerhaeltnis) {
    const SchuldenFall& f = GetParam();
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(f.eingabe());
    // The tolerance is tight enough to tell the exact ratio from the printed one: 0,446875 passes,
    // the 44,69 % of the sheet would not.
    EXPECT_NEAR(r.abzugsanteil, f.abzugsanteil, 1e-9) << f.rechnung;
    EXPECT_NEAR(r.bereicherung, f.bereicherung, 0.005) << f.rechnung;
    // The rows are checked besides the totals, so a wrong intermediate step shows up even if the
    // end result happens to agree.
    for (const Zeile& z : f.zeilen) EXPECT_TRUE(HatSchuldenZeile(r.zeilen, z.text, z.betrag)) << z.text << ": " << f.rechnung;
    for (const char* t : f.fehlt) EXPECT_FALSE(HatText(r.zeilen, t)) << t;
}

// The case name becomes part of the gtest name, so it has to be unique and made of letters, digits
// or underscores.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungSchuldenabzugAlt, kvtest::ValuesIn(kSchuldenFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
