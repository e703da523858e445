// Golden gift cases worked by hand from the ErbStG: the input of each gift, the figures of its
// sheet and the working beside them. Rates and limits: § 19 Abs. 1 ErbStG (1997 version in DM,
// euro after the StEuglG 2000, ErbStRG 2009, class II from 2010), hardship § 19 Abs. 3,
// allowances § 16, rounding § 10 Abs. 1 Satz 6, earlier gifts § 14, § 19a, §§ 23, 25 a.F.
#include <gtest/gtest.h>

#include <functional>

#include "PalvornCalcStufen.h"
#include "Tabellentest.h"
#include "Verschonung.h"

using palvorncalc::SchenkungEingabe;
using palvorncalc::SchenkungErgebnis;
using palvorncalc::Steuertraeger;

namespace {

// A gift of one cash item, with all other inputs left at their defaults. The codes used below are
// 1 child, 4 parent, 5 sibling, 6 niece or nephew, 12 life partner and -1 for no relationship.
SchenkungEingabe Bargeld(PtDate datum, int code, double betrag) {
    SchenkungEingabe e;
    e.datum = datum;
    e.verwandtschaft = code;
    e.vermoegen.push_back({"Bankguthaben", betrag, 0});
    return e;
}

steuercalc::FruehererErwerb Vorschenkung(PtDate datum, double wert, double freibetrag, double steuer) {
    steuercalc::FruehererErwerb v;
    v.datum = datum;
    v.steuerwert = wert;
    v.freibetrag = freibetrag;
    v.steuerBezahlt = steuer;
    return v;
}

// Whether a line (or a sub-line) with `text` holds `betrag` in one of its cells.
bool HatGoldenZeile(const std::vector<steuercalc::Blattzeile>& zeilen, const std::string& text, double betrag) {
    // The caption has to match in full, trailing blanks included, while the amount may differ by
    // less than half a cent. A line with the right caption but another amount does not end the
    // search, so a caption may occur more than once.
    for (const auto& z : zeilen) {
        if (z.Beschriftung() == text)
            for (const auto& c : z.zellen)
                if (c.art == steuercalc::Zelle::Art::Betrag && std::abs(c.wert - betrag) < 0.005) return true;
        // Sub-lines are searched to any depth, whatever the caption of the line above them.
        if (HatGoldenZeile(z.unter, text, betrag)) return true;
    }
    return false;
}
// Unlike the line search, this looks for a part of the hint, so a test can name just the paragraph
// it expects.
bool HatHinweis(const SchenkungErgebnis& r, const std::string& teil) {
    for (const auto& h : r.hinweise)
        if (h.Beschriftung().find(teil) != std::string::npos) return true;
    return false;
}

// The tax of the whole and the tax to be paid are kept apart because they part ways under the
// minimum tax (44.000 and 20.000), the annual taxation (67.500 and 7.500) and § 19a (28.628 and
// 19.736,48).
struct GoldenFall {
    const char* name;
    std::function<SchenkungEingabe()> eingabe;
    double steuerpflichtig, steuerGesamt, steuer;
    const char* rechnung;
    friend void PrintTo(const GoldenFall& f, std::ostream* os) { *os << f.name; }
};

// The plain TEST cases further down share this name but do not use this class; they take no
// parameter.
class SchenkungGolden : public ::testing::TestWithParam<GoldenFall> {};

// Computes one gift and checks the result fields as well as the sheet, since the final tax must
// also stand there under the right caption.
KV_TEST_P(SchenkungGolden, Betraege) {
    const GoldenFall& f = GetParam();
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(f.eingabe());
    EXPECT_FALSE(r.ohneErgebnis) << f.rechnung;
    // The taxable amount is compared as a double without a cent tolerance, because in these rows
    // it is a whole euro amount. The taxes may carry fractions of a cent, hence the margin of half
    // a cent below.
    EXPECT_DOUBLE_EQ(r.steuerpflichtig, f.steuerpflichtig) << f.rechnung;
    EXPECT_NEAR(r.steuerGesamt, f.steuerGesamt, 0.005) << f.rechnung;
    EXPECT_NEAR(r.steuer, f.steuer, 0.005) << f.rechnung;
    // With annual taxation the tax to be set stays that of the whole; what is paid now follows.
    const char* zeile = r.jahressteuer != 0 ? "sofort zu entrichten (jährliche Versteuerung)" : "festzusetzende Schenkungsteuer";
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, zeile, f.steuer)) << f.rechnung;
}

// Each row gives the taxable amount, the tax of the whole and the final tax, then the working,
// which is printed when a check fails.
const GoldenFall kGoldenFaelle[] = {
    {"Rundung2005", [] { return Bargeld(PtDate(2005, 5, 2), 1, 257049); }, 52000, 3640, 3640,
     "child 2005: 257.049 - 205.000 = 52.049, rounded down after the allowance 52.000 (§ 10 Abs. 1 S. 6): band 0 7 % = 3.640"},
    {"Progressionsvorbehalt2010",
     [] {
         // The exempt 100.000 raises the rate base only. Were it added to the taxable amount as
         // well, the tax would be 33.000 instead of 22.000.
         SchenkungEingabe e = Bargeld(PtDate(2010, 6, 1), 1, 600000);
         e.steuerfreiProgression = 100000;
         return e;
     },
     200000, 22000, 22000,
     "600.000 - 400.000 = 200.000; rate of 300.000 (§ 19 Abs. 2): 11 %, no hardship (82.600); 11 % x 200.000 = 22.000"},
    {"Haerteausgleich2010", [] { return Bargeld(PtDate(2010, 6, 1), 1, 476000); }, 76000, 5750, 5750,
     "76.000 <= 82.600: 75.000 x 7 % = 5.250 + 50 % x 1.000 = 500 (rate 11 % <= 30): 5.750"},
    {"SchenkerTraegtSteuer2010",
     [] {
         // The tax borne by the donor is added once. The 24.000 of the second pass is not fed back
         // for a third, although it exceeds the 20.000 that was added.
         SchenkungEingabe e = Bargeld(PtDate(2010, 6, 1), 6, 120000);
         e.traeger = Steuertraeger::Schenker;
         return e;
     },
     120000, 24000, 24000,
     "niece class II 2010, allowance 20.000: pass 1 100.000 x 20 % = 20.000 (hardship 87.400 < 100.000); § 10 Abs. 2: 140.000 - "
     "20.000 = 120.000 x 20 % = 24.000"},
    {"Mindeststeuer2012",
     [] {
         // Two comparisons in order: the greater of fictitious and paid tax is credited, 44.000 -
         // 30.000 = 14.000; then the tax of the latest gift alone, 20.000, is the floor and wins.
         SchenkungEingabe e = Bargeld(PtDate(2012, 6, 1), 5, 120000);
         e.vorerwerbe.push_back(Vorschenkung(PtDate(2009, 6, 1), 120000, 20000, 30000));
         return e;
     },
     220000, 44000, 20000,
     "sister: 240.000 - 20.000 = 220.000 x 20 % = 44.000; fictitious 100.000 x 20 % = 20.000 < paid 30.000 (§ 14 Abs. 1 S. 3): "
     "credit 30.000 -> 14.000; alone 120.000 - 20.000 = 100.000 x 20 % = 20.000 (S. 4): tax 20.000"},
    {"ElternDM1999",
     [] {
         // Without the euro flag the amount, the allowance and the bands are all in DM, so the
         // 220.000 here are DM.
         SchenkungEingabe e = Bargeld(PtDate(1999, 5, 1), 4, 220000);
         e.euro = false;
         return e;
     },
     200000, 34000, 34000, "parent by gift: class II, 20.000 DM; 200.000 DM in band 1: 17 %; hardship limit 115.100 DM passed: 34.000 DM"},
    {"Nutzungsvorbehalt25_2008",
     [] {
         // The usufruct goes in as a deferral item with its factor 0,6 and not as a deduction:
         // taken off, it would leave 95.000 taxable instead of 295.000.
         SchenkungEingabe e;
         e.datum = PtDate(2008, 3, 1);
         e.verwandtschaft = 1;
         e.vermoegen.push_back({"Grundstück", 500000, 0});
         e.stundungslasten.push_back({"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6});
         return e;
     },
     295000, 44250, 44250,
     "child 2008: 500.000 - 205.000 = 295.000, band 2 15 % (hardship 285.200 passed) = 44.250; the usufruct for the donor is not "
     "deducted (§ 25 a.F.)"},
    {"Rente23_2010",
     [] {
         // The pair holds the capital value of the annuity and its annual value. The cash of
         // 450.000 uses up the allowance, so 50.000 is taxed at once, at the 15 % of the whole;
         // its own band would give 7 %.
         SchenkungEingabe e = Bargeld(PtDate(2010, 6, 1), 1, 450000);
         e.vermoegen.push_back({"Rente", 400000, 0});
         e.kuerzung = {400000, 40000};
         return e;
     },
     450000, 67500, 7500,
     "850.000 - 400.000 = 450.000: 15 %; at once 450.000 - 400.000 - 400.000 + 400.000 = 50.000 x 15 % (rate of the whole, § 23 Abs. 1 "
     "S. 2) = 7.500"},
    {"Tarifbegrenzung19a_2005",
     [] {
         // The deduction under § 13a is handed in ready-made; what this case works out is the
         // relief for class II. It covers 88 % of the gap between the two classes: 28.628 - 18.524
         // = 10.104.
         SchenkungEingabe e;
         e.datum = PtDate(2005, 7, 1);
         e.verwandtschaft = 6;
         e.vermoegen.push_back({"Betriebsvermögen", 500000, 0});
         e.produktiv = 500000;
         e.abzug13a = 321250;
         return e;
     },
     168400, 28628, 19736.48,
     "nephew 2005: § 13a 225.000 + 35 % of 275.000 = 321.250; 178.750 - 10.300 = 168.450 -> 168.400 x 17 % = 28.628; class I 11 % = "
     "18.524; § 19a: 10.104 x 88 % = 8.891,52, not rounded up (§ 19a Abs. 4 rounds nothing): 28.628 - 8.891,52 = 19.736,48"},
    {"Beschraenkt2005",
     [] {
         // Under the older law limited liability replaces the child's allowance by a flat 1.100,
         // hence the odd amount: 101.100 - 1.100 gives a round 100.000.
         SchenkungEingabe e = Bargeld(PtDate(2005, 5, 2), 1, 101100);
         e.beschraenkt = true;
         return e;
     },
     100000, 11000, 11000, "§ 16 Abs. 2 a.F.: 1.100 euro; 100.000 x 11 % = 11.000"},
    {"Beschraenkt2018",
     [] {
         // The allowance shrinks by the share of the assets that are not liable, here one half, so
         // 200.000 of the 400.000 is left.
         SchenkungEingabe e = Bargeld(PtDate(2018, 6, 1), 1, 500000);
         e.beschraenkt = true;
         e.wertNichtBeschraenkt = 500000;
         return e;
     },
     300000, 33000, 33000,
     "§ 16 Abs. 2 ErbStG 2017: 500.000 of 1.000.000 not liable: 400.000 less 400.000 x 500.000 / 1.000.000 = 200.000; "
     "500.000 - 200.000 = 300.000 x 11 % = 33.000"},
    {"BeschraenktMitVorschenkung2018",
     [] {
         // The earlier gift enlarges the total that the share is measured against: 200.000 of
         // 800.000 is a quarter. Without it the share would be 200.000 of 500.000, and the
         // allowance would drop to 240.000.
         SchenkungEingabe e = Bargeld(PtDate(2018, 6, 1), 1, 300000);
         e.beschraenkt = true;
         e.wertNichtBeschraenkt = 200000;
         e.vorerwerbe.push_back(Vorschenkung(PtDate(2015, 6, 1), 300000, 300000, 0));
         return e;
     },
     300000, 33000, 33000,
     "§ 16 Abs. 2: 200.000 not liable of 200.000 + 300.000 + the earlier 300.000 within ten years = 800.000: 400.000 less "
     "100.000 = 300.000; 300.000 + 300.000 - 300.000 = 300.000 x 11 % = 33.000 (hardship 117.750 higher); earlier gift "
     "300.000 - 300.000: no fictitious tax, none paid; alone 300.000 - 300.000: no minimum tax"},
    {"BeschraenktOhneNichtErfasstesVermoegen2018",
     [] {
         // The value outside the liability stays unset, so the share is nil and limited liability
         // alone costs no allowance.
         SchenkungEingabe e = Bargeld(PtDate(2018, 6, 1), 1, 500000);
         e.beschraenkt = true;
         return e;
     },
     100000, 11000, 11000, "nothing outside the limited liability: the full allowance 400.000; 100.000 x 11 % = 11.000"},
    {"DMZeitEuroBetraege1999", [] { return Bargeld(PtDate(1999, 5, 1), 1, 55000 + 400000 / 1.95583); }, 55000,
     7 * (100000 / 1.95583) / 100 + (55000 - 100000 / 1.95583) / 2, 7 * (100000 / 1.95583) / 100 + (55000 - 100000 / 1.95583) / 2,
     "1999 kept in euro: allowance 400.000 DM / 1,95583; 55.000 euro = 107.570,65 DM in band 1, within 110.200 DM: the limit "
     "100.000 DM converted once, 51.129,19 x 7 % + half of 3.870,81 = 5.514,45"},
    {"OhneDatum", [] { return Bargeld(PtDate(), 1, 476000); }, 76000, 5750, 5750,
     "no date: the newest law (2009 table, euro): as Haerteausgleich2010"},
    {"Lebenspartner2005", [] { return Bargeld(PtDate(2005, 5, 2), 12, 400000); }, 93000, 10230, 10230,
     "§ 37 Abs. 5: class I, 307.000; 93.000 x 11 % = 10.230"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungGolden, kvtest::ValuesIn(kGoldenFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// Follows the gift of Haerteausgleich2010 line by line, where the table checks its totals.
TEST(SchenkungGolden, HaerteausgleichZeilen) {
    // 75.000 x 7 % = 5.250; 1.000 above; half: 500; 5.750 = 7,57 % of 76.000.
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(Bargeld(PtDate(2010, 6, 1), 1, 476000));
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Letztvorhergehende Wertgrenze", 75000));
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "übersteigender Betrag", 1000));
    // The blank at the end belongs to the caption; the full comparison in HatGoldenZeile would
    // fail without it.
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Steuer bei der letztvorhergehenden Wertgrenze ", 5250));
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "50 % des die Wertgrenze übersteigenden Betrags", 500));
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Steuer nach Härteausgleich 7,57 %", 5750));
}

// The working of § 19 Abs. 3 ErbStG on the sheet starts from the rate of § 19 Abs. 1 for the
// whole acquisition and the tax at that rate; that rate decides between half and three quarters.
struct HaerteFall {
    const char* name;
    int code;
    double betrag;
    const char* satz19;  // "Steuersatz nach § 19 (1) ErbStG ..."
    // The figures build on each other: the tax at the last limit plus the share of the excess
    // gives the final tax, as in 1.800.000 + 75.000 = 1.875.000. The share is 50 or 75 percent,
    // depending on the rate.
    double steuer19, grenze, steuerGrenze, anteil, teil, steuer;
    const char* effektiv;  // "Steuer nach Härteausgleich ..."
    const char* rechnung;
    friend void PrintTo(const HaerteFall& f, std::ostream* os) { *os << f.name; }
};
class SchenkungHaerte : public ::testing::TestWithParam<HaerteFall> {};
// Every case uses the same day in 2010, so only relationship and amount vary, and each step of the
// working is looked up as a line of its own.
KV_TEST_P(SchenkungHaerte, ZeigtDenSatzNachAbsatz1) {
    const HaerteFall& f = GetParam();
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(Bargeld(PtDate(2010, 6, 1), f.code, f.betrag));
    // The rate stands in the caption itself and not in an amount cell, so HatGoldenZeile cannot be
    // used. This looks at the top-level lines only.
    bool satz = false;
    for (const auto& z : r.zeilen) satz = satz || z.Beschriftung() == f.satz19;
    EXPECT_TRUE(satz) << f.rechnung;
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Steuer nach § 19 (1) ErbStG", f.steuer19)) << f.rechnung;
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Letztvorhergehende Wertgrenze", f.grenze)) << f.rechnung;
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Steuer bei der letztvorhergehenden Wertgrenze ", f.steuerGrenze)) << f.rechnung;
    // The cast matters: std::to_string of a double would write 50.000000, and the caption would
    // not be found.
    EXPECT_TRUE(
        HatGoldenZeile(r.zeilen, std::to_string(static_cast<int>(f.anteil)) + " % des die Wertgrenze übersteigenden Betrags", f.teil))
        << f.rechnung;
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, f.effektiv, f.steuer)) << f.rechnung;
    EXPECT_NEAR(r.steuer, f.steuer, 0.005) << f.rechnung;
}
// Each gift is chosen so that the taxable amount lies just above a band limit once the allowance
// is off: 76.000 over 75.000, 310.000 over 300.000 and 6.100.000 over 6.000.000. Further up, the
// ordinary tax would be the lower one.
const HaerteFall kHaerteFaelle[] = {
    {"KlasseIHaelfte", 1, 476000, "Steuersatz nach § 19 (1) ErbStG 11 %", 8360, 75000, 5250, 50, 500, 5750,
     "Steuer nach Härteausgleich 7,57 %",
     "child 2010: 476.000 - 400.000 = 76.000, band up to 300.000: 11 % = 8.360; at 75.000: 7 % = 5.250; "
     "11 % is up to 30 %: half of 1.000 = 500; 5.750 < 8.360; 5.750 / 76.000 = 7,57 %"},
    {"KlasseIZweiteStufe", 1, 710000, "Steuersatz nach § 19 (1) ErbStG 15 %", 46500, 300000, 33000, 50, 5000, 38000,
     "Steuer nach Härteausgleich 12,26 %",
     "child 2010: 710.000 - 400.000 = 310.000, band up to 600.000: 15 % = 46.500; at 300.000: 11 % = 33.000; "
     "half of 10.000 = 5.000; 38.000 < 46.500; 38.000 / 310.000 = 12,26 %"},
    {"KlasseIIDreiViertel", 5, 6120000, "Steuersatz nach § 19 (1) ErbStG 35 %", 2135000, 6000000, 1800000, 75, 75000, 1875000,
     "Steuer nach Härteausgleich 30,74 %",
     "sibling 2010 (class II, § 16 Abs. 1 Nr. 5: 20.000): 6.100.000, band up to 13.000.000: 35 % = 2.135.000; at "
     "6.000.000: 30 % = 1.800.000; 35 % is above 30 %: three quarters of 100.000 = 75.000; 1.875.000 < 2.135.000; "
     "1.875.000 / 6.100.000 = 30,74 %"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungHaerte, kvtest::ValuesIn(kHaerteFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// The same gift as SchenkerTraegtSteuer2010, checked for the steps in between.
TEST(SchenkungGolden, SchenkerTraegtSteuerZeilen) {
    SchenkungEingabe e = Bargeld(PtDate(2010, 6, 1), 6, 120000);
    e.traeger = Steuertraeger::Schenker;
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    // This is the tax of the first pass, not the final 24.000; added to the gift of 120.000 it
    // gives the 140.000 before the allowance.
    EXPECT_DOUBLE_EQ(r.getrageneSteuer, 20000);
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "+ vom Schenker getragene SchenkSt", 20000));
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "Erwerb vor Freibetrag", 140000));
}

// The same land and usufruct as in Nutzungsvorbehalt25_2008, whose tax of 44.250 is split here
// into a part due and a part deferred.
TEST(SchenkungGolden, Stundung25) {
    // Without the usufruct: 300.000 - 205.000 = 95.000 x 11 % = 10.450; deferred 44.250 - 10.450 =
    // 33.800; present value at 0,6: 20.280; due at once 10.450.
    SchenkungEingabe e;
    e.datum = PtDate(2008, 3, 1);
    e.verwandtschaft = 1;
    e.vermoegen.push_back({"Grundstück", 500000, 0});
    e.stundungslasten.push_back({"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6});
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.gestundet, 33800);
    EXPECT_DOUBLE_EQ(r.abloesung, 20280);
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "fälliger Betrag", 10450));
    // From 2009 § 25 no longer holds (§ 37 Abs. 2 ErbStG): nothing is deferred.
    e.datum = PtDate(2009, 3, 1);
    // Only the date has changed and the usufruct is still in the input, so the law of the day
    // alone switches the deferral off.
    EXPECT_DOUBLE_EQ(palvorncalc::Schenkungsteuer(e).gestundet, 0);
}

// Checks the yearly tax in two situations: cash above the allowance, and cash below it.
TEST(SchenkungGolden, Rente23Jahressteuer) {
    // 40.000 x 15 % = 6.000 a year. With cash of 300.000 and an annuity of 200.000 (annual value
    // 20.000): 500.000 - 400.000 = 100.000 at 11 %; the rest 300.000 leaves 100.000 of the allowance,
    // which cuts the capital value to 100.000 and the annual value to 10.000: 1.100 a year.
    SchenkungEingabe e = Bargeld(PtDate(2010, 6, 1), 1, 450000);
    e.vermoegen.push_back({"Rente", 400000, 0});
    e.kuerzung = {400000, 40000};
    EXPECT_DOUBLE_EQ(palvorncalc::Schenkungsteuer(e).jahressteuer, 6000);
    // The cash is less than the allowance here, so the unused 100.000 passes to the annuity and
    // halves both its capital value and its annual value. Unreduced, 20.000 at 11 % would be 2.200
    // a year.
    SchenkungEingabe k = Bargeld(PtDate(2010, 6, 1), 1, 300000);
    k.vermoegen.push_back({"Rente", 200000, 0});
    k.kuerzung = {200000, 20000};
    EXPECT_DOUBLE_EQ(palvorncalc::Schenkungsteuer(k).jahressteuer, 1100);
}

// The gift of Mindeststeuer2012 once more, for the figures the table does not hold.
TEST(SchenkungGolden, MindeststeuerHinweis) {
    SchenkungEingabe e = Bargeld(PtDate(2012, 6, 1), 5, 120000);
    e.vorerwerbe.push_back(Vorschenkung(PtDate(2009, 6, 1), 120000, 20000, 30000));
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.mindeststeuer, 20000);
    // The fictitious tax is taken off here and not the 30.000 paid, so this is not the 14.000 left
    // after the credit.
    EXPECT_DOUBLE_EQ(r.vorerwerbSteuer, 24000);  // 44.000 - 20.000
    EXPECT_TRUE(HatHinweis(r, "§ 14 Abs. 1 Satz 4"));
}

// 2016 business relief through the shared stage (§ 13a Abs. 1, 2 ErbStG 2016): business 2.000.000
// of a child on 01.09.2016; 85 % = 1.700.000 relieved, 300.000 left; the deduction amount
// 150.000 less half of (300.000 - 150.000) = 75.000; with cash 400.000: 400.000 + 225.000 -
// 400.000 = 225.000 at 11 % = 24.750.
TEST(SchenkungGolden, Betriebsvermoegen2016) {
    // Two stages in a row: Verschonungsabschlag works out the deduction, which Schenkungsteuer
    // then takes as a given input.
    steuercalc::VerschonungEingabe v;
    v.datum = {2016, 9, 1};
    v.recht2016 = true;
    v.produktiv = 2000000;
    v.betriebsvermoegen = 2000000;
    // The full 150.000 goes in; melting it down to 75.000 is left to the stage.
    v.abzugsbetrag = 150000;
    v.abzugsbetragAnteil = 150000;
    const steuercalc::VerschonungErgebnis vr = steuercalc::Verschonungsabschlag(v);
    // The deduction is only used further on if the stage reports nothing in fehlt.
    ASSERT_EQ(vr.fehlt, "");
    EXPECT_DOUBLE_EQ(vr.abzug, 1775000);
    SchenkungEingabe e = Bargeld(PtDate(2016, 9, 1), 1, 400000);
    // The business enters at its full value and the relief separately: 2.400.000 - 1.775.000 =
    // 625.000, less the allowance 225.000.
    e.vermoegen.push_back({"Betriebsvermögen", 2000000, 0});
    e.produktiv = 2000000;
    e.abzug13a = vr.abzug;
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    EXPECT_DOUBLE_EQ(r.steuerpflichtig, 225000);
    EXPECT_DOUBLE_EQ(r.steuer, 24750);
}

// Asks the hardship rule directly, without computing a gift, with one amount on each side of the
// limit: 55.000 euro is 107.570,65 DM and still inside.
TEST(SchenkungGolden, DMZeitHaerteAufUmgerechnetemBetrag) {
    // 60.000 euro of 1999 = 117.349,80 DM, above the DM limit of 110.200: no hardship relief,
    // although 60.000 is below it.
    erbst::Stichtag s;
    s.datum = PtDate(1999, 5, 1);
    s.euro = true;
    s.schenkung = true;
    EXPECT_FALSE(erbst::Haerteausgleich(s, erbst::WaehleWertgrenzen(s), 60000, 1));
    EXPECT_TRUE(erbst::Haerteausgleich(s, erbst::WaehleWertgrenzen(s), 55000, 1));
}

// Without a relationship there is neither class nor allowance: the sheet stays empty and a hint
// gives the reason, so that no zero tax is shown.
TEST(SchenkungGolden, OhneVerwandtschaftKeinErgebnis) {
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(Bargeld(PtDate(2010, 6, 1), -1, 100000));
    EXPECT_TRUE(r.ohneErgebnis);
    EXPECT_TRUE(r.zeilen.empty());
    EXPECT_TRUE(HatHinweis(r, "kein Verwandschaftsverhältnis"));
}

// A date beyond the known state of the law is still computed, with the same 5.750 as in 2010. The
// result is only flagged, and the caption changes with it, so the plain caption would not be
// found.
TEST(SchenkungGolden, NachDemRechtsstandVorlaeufig) {
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(Bargeld(PtDate(2027, 3, 1), 1, 476000));
    EXPECT_TRUE(r.vorlaeufig);
    EXPECT_DOUBLE_EQ(r.steuer, 5750);
    EXPECT_TRUE(HatGoldenZeile(r.zeilen, "festzusetzende Schenkungsteuer (vorläufig)", 5750));
}

}  // namespace
