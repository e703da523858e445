// The shared stages of the run on their input structs: the tariff (§ 19 ErbStG), the chattel
// allowances (§ 13 Abs. 1 Nr. 1), the tariff limitation (§ 19a) and the repeated acquisition
// (§ 27). Each case carries its working from the law; the amounts are checked, not the labels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Mehrfacherwerb.h"
#include "StufenTestHilfe.h"
#include "Tabellentest.h"
#include "Tarifstufe.h"
#include "Vorerwerb.h"

using steuercalc::BlattText;
using stufentest::HatHinweis;
using stufentest::Tag;

namespace {

// ---- § 19 ErbStG -------------------------------------------------------------------------------
struct TarifFall {
    // Handed to the name generator at the instantiation below, so it ends up in the test's name:
    // GoogleTest wants it unique within the table and made of letters, digits and underscores.
    const char* name;
    erbst::Stichtag tag;
    int klasse;
    double erwerb, ausland;
    double steuer;
    int gezeigterSatz;  // the rate line: the effective rate rounded to whole percent
    // Whether the hint on the § 19 Abs. 3 relief is expected. The row at 310.000 needs it because
    // 38.000 is less than the plain 46.500; at 500.000 the relief formula gives 133.000, more than
    // 75.000, so no hint may appear.
    bool haerte;
    const char* rechnung;
    // GoogleTest finds this friend through the argument's type and prints the case name on a
    // failure; without it the struct would be dumped as raw bytes.
    friend void PrintTo(const TarifFall& f, std::ostream* os) { *os << f.name; }
};

// Empty on purpose: the fixture only ties the parameter type to a suite name of its own, so each
// stage's table runs under its own heading.
class TarifStufe : public ::testing::TestWithParam<TarifFall> {};

KV_TEST_P(TarifStufe, TaxRateAndHints) {
    const TarifFall& f = GetParam();
    steuercalc::TarifEingabe in;
    in.stichtag = f.tag;
    // Chosen from the same date as `stichtag`; the two must agree, as the 2005 row expects 52.000
    // to lie in the 7 % band of the euro table then in force.
    in.wertgrenzen = erbst::WaehleWertgrenzen(f.tag);
    in.klasse = f.klasse;
    in.erwerb = f.erwerb;
    // Foreign assets raise the rate but are not taxed themselves: 200.000 alone would fall under
    // 11 % (22.000), while 200.000 + 200.000 puts it at 15 %, giving 30.000 on the domestic
    // 200.000.
    in.auslandsvermoegen = f.ausland;
    const steuercalc::TarifErgebnis r = steuercalc::Tarif(in);
    EXPECT_NEAR(r.steuer, f.steuer, 0.005) << f.rechnung;
    EXPECT_EQ(HatHinweis(r, BlattText::Haerteausgleich), f.haerte) << f.rechnung;
    EXPECT_EQ(HatHinweis(r, BlattText::Progressionsvorbehalt), f.ausland != 0);
    // The sheet: the taxable acquisition, the rate, the tax.
    ASSERT_EQ(r.zeilen.size(), 4u);
    // The size assertion above ends the test on a mismatch, so the indexes from here on stay
    // within the vector. Money is read with Betrag(4), the rate with Betrag(3).
    EXPECT_EQ(r.zeilen[1].Betrag(4), f.erwerb);
    // Compared exactly, since the sheet carries a whole percentage: 38.000 / 310.000 = 12,26 %
    // must show as 12. With an acquisition of 0 there is no effective rate to work out, and the 7
    // of the lowest band is expected.
    EXPECT_EQ(r.zeilen[2].Betrag(3), f.gezeigterSatz);
    EXPECT_NEAR(r.zeilen[3].Betrag(4), f.steuer, 0.005);
}

const TarifFall kTarif[] = {
    {"Klasse1_500000", Tag(2020, 6, 30), 1, 500000, 0, 75000, 15, false,
     "§ 19 Abs. 1: up to 600.000 class I 15 % -> 75.000; at 300.000 11 % = 33.000 + 1/2 of 200.000 = 133.000, no relief"},
    {"Klasse1_Haerteausgleich", Tag(2020, 6, 30), 1, 310000, 0, 38000, 12, true,
     "15 % of 310.000 = 46.500; § 19 Abs. 3: 11 % of 300.000 = 33.000 + 1/2 of 10.000 = 38.000 (12,26 %)"},
    {"Progressionsvorbehalt", Tag(2020, 6, 30), 1, 200000, 200000, 30000, 15, false,
     "§ 19 Abs. 2: rate of 400.000 = 15 % (no relief: 33.000 + 50.000 > 60.000), applied to 200.000 = 30.000"},
    {"Klasse2_2020", Tag(2020, 6, 30), 2, 100000, 0, 20000, 20, false,
     "class II from 2010: up to 300.000 20 % -> 20.000; at 75.000 15 % = 11.250 + 12.500 = 23.750, no relief"},
    {"Euro2005_Klasse1", Tag(2005, 5, 5), 1, 52000, 0, 3640, 7, false, "ErbStG 2002-2008: up to 52.000 class I 7 % -> 3.640"},
    {"Erwerb0", Tag(2020, 6, 30), 1, 0, 0, 0, 7, false, "nothing taxable: no tax, the first band's rate shown"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, TarifStufe, kvtest::ValuesIn(kTarif), [](const auto& i) { return std::string(i.param.name); });

// ---- § 13 Abs. 1 Nr. 1 ErbStG ------------------------------------------------------------------
struct SachFall {
    const char* name;
    erbst::Stichtag tag;
    bool optionsrecht;
    int klasse;
    double hausrat, andere;  // for classes II and III the caller gives all chattels as `andere`
    // Which of the two allowances applies at all. In classes II and III the household flag stays
    // false even when household goods are passed in, because everything runs through the common
    // limit.
    bool mitHausrat, mitAndere;
    // Each allowance is the smaller of value and limit: 50.000 of household goods gives 41.000,
    // 30.000 stays 30.000. The class III row passes 8.000 and 5.000 separately and expects 0 and
    // 12.000, so the stage must add the two before capping.
    double freiHausrat, freiAndere;
    const char* rechnung;
    friend void PrintTo(const SachFall& f, std::ostream* os) { *os << f.name; }
};

class SachfreibetragStufe : public ::testing::TestWithParam<SachFall> {};

KV_TEST_P(SachfreibetragStufe, Allowances) {
    const SachFall& f = GetParam();
    // The limits are worked out from the date first and passed in, so a row checks the limit
    // lookup and the capping together: the 10.300 of the 2005 row can only come from AndereGrenze.
    const auto r = steuercalc::Sachfreibetraege(f.hausrat, f.andere, f.klasse, steuercalc::HausratGrenze(f.tag),
                                                steuercalc::AndereGrenze(f.tag, f.optionsrecht));
    EXPECT_EQ(r.mitHausrat, f.mitHausrat) << f.rechnung;
    EXPECT_EQ(r.mitAndere, f.mitAndere) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.hausrat, f.freiHausrat) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.andere, f.freiAndere) << f.rechnung;
}

const SachFall kSach[] = {
    {"Klasse1_UeberGrenzen", Tag(2020, 6, 30), true, 1, 50000, 15000, true, true, 41000, 12000,
     "Nr. 1a: household goods class I up to 41.000; Nr. 1b: other goods up to 12.000 (2009 law)"},
    {"Klasse1_UnterGrenzen", Tag(2020, 6, 30), true, 1, 30000, 5000, true, true, 30000, 5000, "below both limits: free as acquired"},
    {"Klasse2_Gesamt", Tag(2020, 6, 30), true, 2, 0, 15000, false, true, 0, 12000,
     "Nr. 1c: classes II/III all chattels together up to 12.000"},
    {"Klasse3_HausratUndAndere", Tag(2020, 6, 30), true, 3, 8000, 5000, false, true, 0, 12000,
     "13.000 chattels of class III over the common limit of 12.000: 12.000 free"},
    {"Euro2005_Andere", Tag(2005, 5, 5), false, 1, 0, 15000, false, true, 0, 10300, "ErbStG 2002-2008: other goods up to 10.300"},
    {"Nichts", Tag(2020, 6, 30), true, 1, 0, 0, false, false, 0, 0, "no chattels, no allowance"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SachfreibetragStufe, kvtest::ValuesIn(kSach), [](const auto& i) { return std::string(i.param.name); });

// ---- § 19a ErbStG ------------------------------------------------------------------------------
struct Fall19a {
    const char* name;
    erbst::Stichtag tag;
    bool optionsrecht;
    int klasse;
    // `quote` is a fraction from 0 to 1, `produktiv` the favoured amount in euros, `steuer` the
    // tax before relief. The amount counts by itself: with a quota of 1.0 but an amount of 0, no
    // relief is worked out.
    double quote, produktiv, erwerb, steuer;
    bool veraeussert;
    int jahre;
    bool berechnet;
    double entlastung;
    const char* rechnung;
    // Kept last and given a default so that the other rows can leave it out and mean a sale of the
    // whole. The partial sale sets 50, which halves the relief from 9.000 to 4.500.
    double prozent = 100;  // the part sold
    friend void PrintTo(const Fall19a& f, std::ostream* os) { *os << f.name; }
};

class Tarifbegrenzung19aStufe : public ::testing::TestWithParam<Fall19a> {};

KV_TEST_P(Tarifbegrenzung19aStufe, Relief) {
    const Fall19a& f = GetParam();
    steuercalc::Tarifbegrenzung19aEingabe in;
    in.stichtag = f.tag;
    in.wertgrenzen = erbst::WaehleWertgrenzen(f.tag);
    in.optionsrecht = f.optionsrecht;
    in.klasse = f.klasse;
    in.produktivQuote = f.quote;
    in.produktivVermoegen = f.produktiv;
    in.erwerb = f.erwerb;
    in.steuer = f.steuer;
    in.veraeussert = f.veraeussert;
    in.jahreBisVeraeusserung = f.jahre;
    in.veraeussertProzent = f.prozent;
    const auto r = steuercalc::Tarifbegrenzung19a(in);
    EXPECT_EQ(r.berechnet, f.berechnet) << f.rechnung;
    // To the thousandth of a cent: the parts carry their cents (and binary noise).
    EXPECT_NEAR(r.entlastung, f.entlastung, 1e-5) << f.rechnung;
    EXPECT_NEAR(r.steuer, f.steuer - f.entlastung, 1e-5) << f.rechnung;
    // The hint belongs to the total loss of the relief: a sale of 100 % after 3 years shows it,
    // but 50 % after 3 years or 100 % after 6 years does not.
    EXPECT_EQ(HatHinweis(r, BlattText::P19aVeraeusserung), f.veraeussert && f.jahre < 5 && f.prozent >= 100);
    // back() needs at least one row, so the sheet is read only where a relief was computed. The
    // relief stands there as a deduction, hence the minus sign.
    if (f.berechnet) {
        EXPECT_NEAR(r.zeilen.back().Betrag(4), -f.entlastung, 1e-5);
    }
}

// The last three rows pin down the missing rounding: 1.953,60 and 1.954 lie 0,40 apart, far beyond
// the tolerance of 1e-5, so a rounding step slipped in anywhere would fail here.
const Fall19a k19a[] = {
    {"Klasse2_Halb", Tag(2020, 6, 30), true, 2, 0.5, 100000, 200000, 40000, false, 0, true, 9000,
     "class II 20 % of 200.000 = 40.000, half favoured 20.000; class I 11 % = 22.000, half 11.000; relief 9.000"},
    {"Klasse2_2005_88vH", Tag(2005, 5, 5), false, 2, 1.0, 100000, 100000, 17000, false, 0, true, 5280,
     "2004-2008: class II 17 % = 17.000, class I 11 % = 11.000, difference 6.000, § 19a Abs. 4 a.F. 88 % = 5.280"},
    {"Veraeusserung", Tag(2020, 6, 30), true, 2, 0.5, 100000, 200000, 40000, true, 3, true, 0,
     "§ 19a Abs. 5: sold after 3 years, within the 5 years: the relief is lost"},
    {"VeraeusserungTeil", Tag(2020, 6, 30), true, 2, 0.5, 100000, 200000, 40000, true, 3, true, 4500,
     "§ 19a Abs. 5 \"soweit\": half sold after 3 years: the relief of 9.000 (as in the first case) is lost for that half: 4.500", 50},
    {"VeraeusserungNachFrist", Tag(2020, 6, 30), true, 2, 0.5, 100000, 200000, 40000, true, 6, true, 9000,
     "sold after 6 years: outside the 5 years, relief as in the first case"},
    {"Klasse1", Tag(2020, 6, 30), true, 1, 0.5, 100000, 200000, 22000, false, 0, false, 0, "class I: § 19a does not apply"},
    {"OhneBeguenstigtes", Tag(2020, 6, 30), true, 2, 1.0, 0, 200000, 40000, false, 0, false, 0, "no favoured assets: nothing to relieve"},
    // § 19a Abs. 4 ErbStG rounds neither the parts nor the difference nor the 88 %.
    {"Klasse2_Drittel", Tag(2020, 6, 30), true, 2, 1.0 / 3, 66666.67, 200000, 40000, false, 0, true, 6000,
     "class II 20 % of 200.000 = 40.000 x 1/3 = 13.333,33...; class I 11 % = 22.000 x 1/3 = 7.333,33...; difference 6.000 "
     "(the first part rounded up to 13.334 gave 6.000,67)"},
    {"Klasse2_2005_88vH_Drittel", Tag(2005, 5, 5), false, 2, 1.0 / 3, 33333.33, 100000, 17000, false, 0, true, 1760,
     "class II 17 % = 17.000 x 1/3 = 5.666,67; class I 11 % = 11.000 x 1/3 = 3.666,67; difference 2.000 x 88 % = 1.760 (rounded "
     "up twice: 1.761)"},
    {"Klasse2_2005_88vH_Cent", Tag(2005, 5, 5), false, 2, 0.37, 37000, 100000, 17000, false, 0, true, 1953.6,
     "17.000 x 37 % = 6.290; 11.000 x 37 % = 4.070; difference 2.220 x 88 % = 1.953,60, not 1.954"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Tarifbegrenzung19aStufe, kvtest::ValuesIn(k19a),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 27 ErbStG -------------------------------------------------------------------------------
struct Fall27 {
    const char* name;
    PtDate frueher;
    // `schulden` lowers the value of the asset acquired before, `schuldenSumme` the total it is
    // measured against: (100.000 − 20.000) / (400.000 − 20.000) = 21,0526 %, taken up to 21,06 %.
    double steuerwert, schulden, schuldenSumme, vermoegenswerte, steuerDamals, steuer;
    // A value of -1 marks an earlier acquisition outside the ten years; the test branches on the
    // sign.
    int prozent;
    // Whole euros, rounded up: 1.263,60 becomes 1.264. The percentage applies to the smaller of
    // the tax share and the tax paid then, so 5.000 against 2.000 gives 30 % of 2.000 = 600.
    double ermaessigung;
    const char* rechnung;
    friend void PrintTo(const Fall27& f, std::ostream* os) { *os << f.name; }
};

class MehrfacherwerbStufe : public ::testing::TestWithParam<Fall27> {};

KV_TEST_P(MehrfacherwerbStufe, Reduction) {
    const Fall27& f = GetParam();
    steuercalc::MehrfacherwerbEingabe in;
    // Fixed for all rows, so `frueher` alone sets the interval. Moving this date would shift the
    // percentages, first of all in the row that lies exactly one year back.
    in.stichtag = PtDate(2020, 6, 30);
    in.klasse = 1;
    in.frueher = f.frueher;
    in.steuerwert = f.steuerwert;
    in.schulden = f.schulden;
    in.schuldenSumme = f.schuldenSumme;
    in.vermoegenswerte = f.vermoegenswerte;
    in.steuerDamals = f.steuerDamals;
    in.steuer = f.steuer;
    const auto r = steuercalc::Mehrfacherwerb(in);
    EXPECT_EQ(r.prozent, f.prozent) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.ermaessigung, f.ermaessigung) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.steuer, f.steuer - f.ermaessigung) << f.rechnung;
    // Outside the period the stage must leave the sheet without rows and say why in a hint; this
    // branch also keeps back() away from an empty vector.
    if (f.prozent < 0) {
        EXPECT_TRUE(r.zeilen.empty());
        EXPECT_TRUE(HatHinweis(r, BlattText::MehrfachAusserhalb));
    } else {
        EXPECT_DOUBLE_EQ(r.zeilen.back().Betrag(3), f.prozent);
        EXPECT_DOUBLE_EQ(r.zeilen.back().Betrag(4), -f.ermaessigung);
    }
}

const Fall27 k27[] = {
    {"VierJahre", PtDate(2016, 3, 1), 100000, 0, 0, 400000, 10000, 20000, 30, 1500,
     "4 years 4 months: Abs. 1 30 %; Abs. 2 20.000 x 100.000 / 400.000 = 5.000; 30 % = 1.500 (Abs. 3 cap 10.000 not reached)"},
    {"DeckelDamaligeSteuer", PtDate(2016, 3, 1), 100000, 0, 0, 400000, 2000, 20000, 30, 600,
     "Abs. 3: at most 30 % of the 2.000 paid then = 600"},
    {"MitSchulden", PtDate(2016, 3, 1), 100000, 20000, 20000, 400000, 10000, 20000, 30, 1264,
     "net 80.000 of 380.000 = 21,06 % (up to four places), 20.000 x 21,06 % = 4.212; 30 % = 1.263,60 -> 1.264"},
    {"GenauEinJahr", PtDate(2019, 6, 30), 100000, 0, 0, 400000, 10000, 20000, 50, 2500,
     "exactly one year: 'not more than 1 year' 50 % of 5.000 = 2.500"},
    {"AelterAlsZehnJahre", PtDate(2009, 1, 1), 100000, 0, 0, 400000, 10000, 20000, -1, 0, "more than ten years back: no reduction"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, MehrfacherwerbStufe, kvtest::ValuesIn(k27), [](const auto& i) { return std::string(i.param.name); });

// ---- § 14 Abs. 1 Satz 4 ErbStG -------------------------------------------------------------------
struct MindestFall14 {
    const char* name;
    // Switches the floor on or off. The date stays in 2020 in every row, so this flag and not the
    // date decides here.
    bool optionsrecht;
    double erwerbInsgesamt, vorerwerbWert, steuer, vorerwerbSteuer;
    bool begrenzt;
    // `anrechnung` is the smaller of the earlier tax and `steuer` less `steuerAllein`: 60.000 is
    // cut to 90.000 − 33.000 = 57.000, while 20.000 stays whole.
    double steuerAllein, anrechnung;
    const char* rechnung;
    friend void PrintTo(const MindestFall14& f, std::ostream* os) { *os << f.name; }
};

class MindeststeuerStufe : public ::testing::TestWithParam<MindestFall14> {};

KV_TEST_P(MindeststeuerStufe, FloorOfTheCredit) {
    const MindestFall14& f = GetParam();
    steuercalc::MindeststeuerEingabe in;
    in.stichtag = Tag(2020, 6, 30);
    in.wertgrenzen = erbst::WaehleWertgrenzen(in.stichtag);
    in.optionsrecht = f.optionsrecht;
    in.vorerwerbe = 1;
    in.klasse = 1;
    in.freibetrag = 400000;
    in.erwerbInsgesamt = f.erwerbInsgesamt;
    in.vorerwerbWert = f.vorerwerbWert;
    in.steuer = f.steuer;
    in.vorerwerbSteuer = f.vorerwerbSteuer;
    in.hausratGrenze = steuercalc::HausratGrenze(in.stichtag);
    // A constant true instead of the row's flag: the chattel limit stays equal across the rows,
    // and only `in.optionsrecht` varies the outcome.
    in.andereGrenze = steuercalc::AndereGrenze(in.stichtag, true);
    const auto r = steuercalc::MindeststeuerLetzterErwerb(in);
    EXPECT_EQ(r.begrenzt, f.begrenzt) << f.rechnung;
    // In the result this field holds the credit after the floor, whereas the input field of the
    // same name holds the full earlier tax.
    EXPECT_DOUBLE_EQ(r.vorerwerbSteuer, f.anrechnung) << f.rechnung;
    // Without the option right no floor is tested, so the tax on the last acquisition alone is not
    // compared and the 0 in that row carries no expectation.
    if (f.optionsrecht) {
        EXPECT_NEAR(r.steuerAllein, f.steuerAllein, 0.005) << f.rechnung;
    }
    EXPECT_EQ(HatHinweis(r, BlattText::P14Mindeststeuer), f.begrenzt);
}

// All rows share the same totals, so a difference in outcome comes only from the size of the
// earlier tax or from the option right.
const MindestFall14 k14[] = {
    {"Begrenzt", true, 1000000, 300000, 90000, 60000, true, 33000, 57000,
     "total 1.000.000 - 400.000 = 600.000 x 15 % = 90.000; last alone 700.000 - 400.000 = 300.000 x 11 % = 33.000; credit at most "
     "90.000 - 33.000 = 57.000"},
    {"NichtBegrenzt", true, 1000000, 300000, 90000, 20000, false, 33000, 20000, "credit 20.000 below 57.000: stays"},
    {"VorDemErbStRG", false, 1000000, 300000, 90000, 60000, false, 0, 60000, "no floor before the ErbStRG: the credit stays"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, MindeststeuerStufe, kvtest::ValuesIn(k14), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
