// The tariff of the inheritance tax as one table of cases: tax class of every relationship code,
// allowances by law period, every band limit (an amount equal to a limit stays in the lower band),
// DM/euro conversion, class II in 2009 against 2010 and the hardship relief at and just above
// each limit. Each case carries its working from ErbStG §§ 15, 16, 19 (old figures: ErbStG in the
// 1997 version, in euro after the StEuglG 2000; 2009: ErbStRG; class II from 2010:
// WachstumsbeschleunigungsG; registered partners before 2009: § 37 Abs. 5 ErbStG).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "ErbStTarif.h"
#include "Faelle.h"
#include "Tabellentest.h"

using erbst::Stichtag;

namespace {

Stichtag Fall(int y, int m, int d, bool euro, int option = 0) {
    Stichtag s;
    s.datum = y ? PtDate(y, m, d) : PtDate();
    s.euro = euro;
    s.optionRecht2009 = option;
    return s;
}
const Stichtag kDM2001 = Fall(2001, 6, 30, false);
const Stichtag kEuro2001 = Fall(2001, 6, 30, true);
const Stichtag kDMPartner = Fall(2001, 9, 1, false);
const Stichtag kEuro2005 = Fall(2005, 5, 5, true);
const Stichtag kDM2005 = Fall(2005, 5, 5, false);
const Stichtag kOption2008 = Fall(2008, 6, 30, true, 1);
const Stichtag k2009 = Fall(2009, 6, 30, true);
const Stichtag k2010 = Fall(2010, 1, 1, true);
const Stichtag k2012 = Fall(2012, 3, 1, true);
const Stichtag kLeer = Fall(0, 0, 0, true);

TEST(ErbStTarif, TablesLoadWithoutError) {
    for (const auto& f : erbst::TarifFehler()) ADD_FAILURE() << f;
}

// ---- tax class, § 15 Abs. 1 ErbStG --------------------------------------------------------------

struct KlasseFall {
    int code, klasse;
    const char* name;
};
class Steuerklasse : public testing::TestWithParam<KlasseFall> {};
KV_TEST_P(Steuerklasse, ByRelationshipCode) {
    EXPECT_EQ(erbst::GetSteuerklasse(GetParam().code), GetParam().klasse);
    if (GetParam().code >= 0 && GetParam().code <= 13) {
        EXPECT_STREQ(erbst::GetVerwandtschaftsName(GetParam().code), GetParam().name);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Tarif, Steuerklasse,
                            kvtest::Values(KlasseFall{0, 1, "Ehegatte"},                      // StKl. I Nr. 1
                                           KlasseFall{1, 1, "Kind / Stiefkind"},              // StKl. I Nr. 2
                                           KlasseFall{2, 1, "Abkömmling d. verst. Kindes"},   // StKl. I Nr. 3
                                           KlasseFall{3, 1, "Abkömmling d. lebend. Kindes"},  // StKl. I Nr. 3
                                           KlasseFall{4, 1, "(Vor-)Eltern"},                  // StKl. I Nr. 4 (von Todes wegen)
                                           KlasseFall{5, 2, "Bruder / Schwester"},            // StKl. II Nr. 2
                                           KlasseFall{6, 2, "Kind v. Bruder/Schwester"},      // StKl. II Nr. 3
                                           KlasseFall{7, 2, "Stiefmutter / -vater"},          // StKl. II Nr. 4
                                           KlasseFall{8, 2, "Schwiegerkind"},                 // StKl. II Nr. 5
                                           KlasseFall{9, 2, "Schwiegermutter / -vater"},      // StKl. II Nr. 6
                                           KlasseFall{10, 2, "geschiedener Ehegatte"},        // StKl. II Nr. 7
                                           KlasseFall{11, 3, "sonstiger Erwerber"},           // StKl. III
                                           KlasseFall{12, 1, "Lebenspartner"},                // StKl. I Nr. 1 (§ 37 Abs. 5 Nr. 1)
                                           KlasseFall{13, 2, "geschiedener Lebenspartner"},   // StKl. II Nr. 7
                                           KlasseFall{-1, 2, ""},                             // not entered: read as code 13
                                           KlasseFall{99, 2, ""}),                            // unknown: read as code 13
                            [](const auto& info) {
                                return "Code" + std::to_string(info.index) + "_Klasse" + std::to_string(info.param.klasse);
                            });

// ---- personal allowance, § 16 Abs. 1 ErbStG -------------------------------------------------------

struct FreibetragFall {
    const char* name;
    Stichtag s;
    int code;
    double erwartet;
};
class Freibetrag : public testing::TestWithParam<FreibetragFall> {};
KV_TEST_P(Freibetrag, ByPeriod) { EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(GetParam().s, GetParam().code), GetParam().erwartet); }
KV_INSTANTIATE_TEST_SUITE_P(
    Tarif, Freibetrag,
    kvtest::Values(
        // Nr. 1 a.F.: spouse 600.000 DM / 307.000 EUR; 2009: 500.000 EUR
        FreibetragFall{"Ehegatte_DM", kDM2001, 0, 600000}, FreibetragFall{"Ehegatte_Euro", kEuro2005, 0, 307000},
        FreibetragFall{"Ehegatte_2009", k2009, 0, 500000},
        // Nr. 2 a.F.: children 400.000 DM / 205.000 EUR; 2009: 400.000 EUR
        FreibetragFall{"Kind_DM", kDM2001, 1, 400000}, FreibetragFall{"Kind_Euro", kEuro2005, 1, 205000},
        FreibetragFall{"Kind_2009", k2009, 1, 400000}, FreibetragFall{"EnkelVerstKind_Euro", kEuro2005, 2, 205000},
        FreibetragFall{"EnkelVerstKind_2012", k2012, 2, 400000},
        // Nr. 3 a.F.: other class I 100.000 DM / 51.200 EUR; 2009: grandchildren 200.000
        FreibetragFall{"Enkel_DM", kDM2001, 3, 100000}, FreibetragFall{"Enkel_Euro", kEuro2005, 3, 51200},
        FreibetragFall{"Enkel_2009", k2009, 3, 200000}, FreibetragFall{"Eltern_Euro", kEuro2005, 4, 51200},
        FreibetragFall{"Eltern_2012", k2012, 4, 100000},
        // Nr. 4 a.F.: class II 20.000 DM / 10.300 EUR; 2009: 20.000 EUR
        FreibetragFall{"Geschwister_DM", kDM2001, 5, 20000}, FreibetragFall{"Geschwister_Euro", kEuro2005, 5, 10300},
        FreibetragFall{"Geschwister_2009", k2009, 5, 20000}, FreibetragFall{"GeschiedenerEhegatte_Euro", kEuro2005, 10, 10300},
        // Nr. 5 a.F.: class III 10.000 DM / 5.200 EUR; 2009: 20.000 EUR
        FreibetragFall{"Sonstiger_DM", kDM2001, 11, 10000}, FreibetragFall{"Sonstiger_Euro", kEuro2005, 11, 5200},
        FreibetragFall{"Sonstiger_2010", k2010, 11, 20000},
        // § 37 Abs. 5 Nr. 2, 3: partners from 2001-08-01 get 600.000 DM / 307.000 EUR
        FreibetragFall{"Lebenspartner_DM", kDMPartner, 12, 600000}, FreibetragFall{"Lebenspartner_Euro", kEuro2005, 12, 307000},
        FreibetragFall{"Lebenspartner_2009", k2009, 12, 500000}, FreibetragFall{"GeschiedenerPartner_Euro", kEuro2005, 13, 10300},
        FreibetragFall{"GeschiedenerPartner_2012", k2012, 13, 20000},
        // An empty taxation date is read under the date law: 2009 column.
        FreibetragFall{"Ehegatte_LeeresDatum", kLeer, 0, 500000},
        // The law of the date decides, in the case's currency: a child in a DM case of 2005 has
        // 205.000 EUR × 1,95583 = 400.945,15 DM; in a euro case of 2001 400.000 DM / 1,95583 =
        // 204.516,75 EUR.
        FreibetragFall{"Kind_DMnach2001", kDM2005, 1, 400945.15}, FreibetragFall{"Kind_EuroVor2002", kEuro2001, 1, 204516.75}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- value bands, § 19 Abs. 1 ErbStG ------------------------------------------------------------

struct BandFall {
    const char* name;
    Stichtag s;
    double betrag;
    int band;
};
class Wertgrenze : public testing::TestWithParam<BandFall> {};
KV_TEST_P(Wertgrenze, EqualToLimitStaysLower) {
    const auto& p = GetParam();
    EXPECT_EQ(erbst::GetWertgrenze(p.s, erbst::WaehleWertgrenzen(p.s), p.betrag), p.band);
}
KV_INSTANTIATE_TEST_SUITE_P(Tarif, Wertgrenze,
                            kvtest::Values(
                                // euro limits 52.000, 256.000, 512.000, 5.113.000, 12.783.000, 25.565.000
                                BandFall{"Euro_52000", kEuro2005, 52000, 0}, BandFall{"Euro_52000_01", kEuro2005, 52000.01, 1},
                                BandFall{"Euro_256000", kEuro2005, 256000, 1}, BandFall{"Euro_256000_01", kEuro2005, 256000.01, 2},
                                BandFall{"Euro_512000", kEuro2005, 512000, 2}, BandFall{"Euro_512000_01", kEuro2005, 512000.01, 3},
                                BandFall{"Euro_5113000", kEuro2005, 5113000, 3}, BandFall{"Euro_5113000_01", kEuro2005, 5113000.01, 4},
                                BandFall{"Euro_12783000", kEuro2005, 12783000, 4}, BandFall{"Euro_12783000_01", kEuro2005, 12783000.01, 5},
                                BandFall{"Euro_25565000", kEuro2005, 25565000, 5}, BandFall{"Euro_25565000_01", kEuro2005, 25565000.01, 6},
                                // DM limits 100.000 ... 50.000.000
                                BandFall{"DM_100000", kDM2001, 100000, 0}, BandFall{"DM_100000_01", kDM2001, 100000.01, 1},
                                BandFall{"DM_500000", kDM2001, 500000, 1}, BandFall{"DM_1000000", kDM2001, 1000000, 2},
                                BandFall{"DM_10000000", kDM2001, 10000000, 3}, BandFall{"DM_25000000", kDM2001, 25000000, 4},
                                BandFall{"DM_50000000", kDM2001, 50000000, 5}, BandFall{"DM_50000000_01", kDM2001, 50000000.01, 6},
                                // 2009 limits 75.000 ... 26.000.000
                                BandFall{"R2009_75000", k2009, 75000, 0}, BandFall{"R2009_75000_01", k2009, 75000.01, 1},
                                BandFall{"R2009_300000", k2009, 300000, 1}, BandFall{"R2009_600000", k2009, 600000, 2},
                                BandFall{"R2009_6000000", k2009, 6000000, 3}, BandFall{"R2009_13000000", k2009, 13000000, 4},
                                BandFall{"R2009_26000000", k2009, 26000000, 5}, BandFall{"R2009_26000000_01", k2009, 26000000.01, 6},
                                // euro amounts of a 2001 case: × 1,95583 into DM. 100.000 EUR = 195.583 DM -> band 1;
                                // 51.129 EUR = 99.999,63 DM -> band 0; 51.130 EUR = 100.001,59 DM -> band 1
                                BandFall{"EuroIn2001_100000", kEuro2001, 100000, 1}, BandFall{"EuroIn2001_51129", kEuro2001, 51129, 0},
                                BandFall{"EuroIn2001_51130", kEuro2001, 51130, 1},
                                // DM amounts of a 2005 case: ÷ 1,95583 into euro. 101.000 DM = 51.640,38 EUR -> band 0;
                                // 102.000 DM = 52.151,67 EUR -> band 1
                                BandFall{"DMIn2005_101000", kDM2005, 101000, 0}, BandFall{"DMIn2005_102000", kDM2005, 102000, 1},
                                // the option law takes the 2009 table for a 2008 case: 75.000 band 0, 80.000 band 1
                                BandFall{"Option2008_75000", kOption2008, 75000, 0}, BandFall{"Option2008_80000", kOption2008, 80000, 1},
                                // the empty date: 2009 table
                                BandFall{"Leer_75000_01", kLeer, 75000.01, 1}),
                            [](const auto& info) { return std::string(info.param.name); });

// ---- rates, § 19 Abs. 1 ErbStG ------------------------------------------------------------------

struct SatzFall {
    const char* name;
    Stichtag s;
    double betrag;
    int klasse;
    double satz;
};
class Steuersatz : public testing::TestWithParam<SatzFall> {};
KV_TEST_P(Steuersatz, ByBandClassAndPeriod) {
    const auto& p = GetParam();
    EXPECT_DOUBLE_EQ(erbst::GetSteuersatz(p.s, erbst::WaehleWertgrenzen(p.s), p.betrag, p.klasse), p.satz);
}
KV_INSTANTIATE_TEST_SUITE_P(Tarif, Steuersatz,
                            kvtest::Values(SatzFall{"Euro2005_I_Band0", kEuro2005, 50000, 1, 7},        // bis 52.000: 7/12/17
                                           SatzFall{"Euro2005_II_Band1", kEuro2005, 100000, 2, 17},     // bis 256.000: 11/17/23
                                           SatzFall{"Euro2005_III_Band3", kEuro2005, 600000, 3, 35},    // bis 5.113.000: 19/27/35
                                           SatzFall{"Euro2005_III_Band6", kEuro2005, 30000000, 3, 50},  // über 25.565.000: 30/40/50
                                           SatzFall{"DM2001_II_Band1", kDM2001, 150000, 2, 17},         // bis 500.000 DM
                                           SatzFall{"DM2001_I_Band5", kDM2001, 40000000, 1, 27},        // bis 50.000.000 DM
                                           SatzFall{"R2009_II_Band0", k2009, 50000, 2, 30},             // 2009: StKl. II 30 % bis 6 Mio.
                                           SatzFall{"R2009_II_Band4", k2009, 7000000, 2, 50},           // 2009: 50 % darüber
                                           SatzFall{"R2009_III_Band3", k2009, 1000000, 3, 30},
                                           SatzFall{"R2010_II_Band0", k2010, 50000, 2, 15},  // ab 2010: 15/20/25/30/35/40/43
                                           SatzFall{"R2010_II_Band1", k2010, 100000, 2, 20},
                                           SatzFall{"R2010_II_Band4", k2010, 7000000, 2, 35},
                                           SatzFall{"R2010_II_Band6", k2010, 30000000, 2, 43},
                                           SatzFall{"R2010_III_Band0", k2010, 50000, 3, 30},  // StKl. III unverändert
                                           SatzFall{"R2010_I_Band6", k2010, 27000000, 1, 30},
                                           SatzFall{"Option2008_II", kOption2008, 100000, 2, 30},  // option: 2009 rates
                                           SatzFall{"Leer_II", kLeer, 50000, 2, 15}),              // empty date: newest law
                            [](const auto& info) { return std::string(info.param.name); });

// ---- hardship relief, § 19 Abs. 3 ErbStG --------------------------------------------------------

struct HaerteFall {
    const char* name;
    Stichtag s;
    double betrag;
    int klasse;
    bool erwartet;
};
class Haerte : public testing::TestWithParam<HaerteFall> {};
KV_TEST_P(Haerte, AtAndAboveLimit) {
    const auto& p = GetParam();
    EXPECT_EQ(erbst::Haerteausgleich(p.s, erbst::WaehleWertgrenzen(p.s), p.betrag, p.klasse), p.erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Tarif, Haerte,
    kvtest::Values(
        // euro, class I, band 1: 52.000 · (0,5 − 0,07) / (0,5 − 0,11) = 57.333 -> limit 57.300
        HaerteFall{"Euro_I_57300", kEuro2005, 57300, 1, true}, HaerteFall{"Euro_I_57300_01", kEuro2005, 57300.01, 1, false},
        HaerteFall{"Euro_I_52000_Band0", kEuro2005, 52000, 1, false},
        // 2009, class I, band 1: 75.000 · 0,43 / 0,39 = 82.692 -> 82.600
        HaerteFall{"R2009_I_82600", k2009, 82600, 1, true}, HaerteFall{"R2009_I_82600_01", k2009, 82600.01, 1, false},
        // 2009, class II: 30 % up to 6 Mio., no relief below; band 4: 6 Mio. · 0,45 / 0,25 = 10,8 Mio.
        HaerteFall{"R2009_II_100000", k2009, 100000, 2, false}, HaerteFall{"R2009_II_6000000_01", k2009, 6000000.01, 2, true},
        HaerteFall{"R2009_II_10799900", k2009, 10799900, 2, true}, HaerteFall{"R2009_II_10800000", k2009, 10800000, 2, false},
        // 2010, class II, band 1: 75.000 · (0,5 − 0,15) / (0,5 − 0,20) = 87.500 -> 87.400
        HaerteFall{"R2010_II_75000_01", k2010, 75000.01, 2, true}, HaerteFall{"R2010_II_87400", k2010, 87400, 2, true},
        HaerteFall{"R2010_II_87400_01", k2010, 87400.01, 2, false},
        // DM, class III, band 3: 1 Mio. · (0,75 − 0,29) / (0,75 − 0,35) = 1.150.000
        HaerteFall{"DM_III_1150000", kDM2001, 1150000, 3, true}, HaerteFall{"DM_III_1150000_01", kDM2001, 1150000.01, 3, false},
        // euro amounts of a 2001 case are compared in DM: 56.300 EUR = 110.113 DM <= 110.200;
        // 60.000 EUR = 117.350 DM > 110.200 (compared unconverted, 60.000 would wrongly qualify)
        HaerteFall{"EuroIn2001_56300", kEuro2001, 56300, 1, true}, HaerteFall{"EuroIn2001_60000", kEuro2001, 60000, 1, false},
        HaerteFall{"Option2008_I_82600", kOption2008, 82600, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every hardship limit of every table against the formula of § 19 Abs. 3 ErbStG, worked here
// from the band limits and rates of § 19 Abs. 1: x = L · (f − p) / (f − r). Just below x the
// relief applies, just above it does not.
TEST(ErbStTarif, EveryHardshipLimitFollowsParagraph19Abs3) {
    struct Tab {
        const char* name;
        Stichtag s;
        double L[6];
        double satz[7][3];
        int nurKlasse;  // 0: all classes
    };
    const Tab tabs[] = {
        {"DM",
         kDM2001,
         {1e5, 5e5, 1e6, 1e7, 2.5e7, 5e7},
         {{7, 12, 17}, {11, 17, 23}, {15, 22, 29}, {19, 27, 35}, {23, 32, 41}, {27, 37, 47}, {30, 40, 50}},
         0},
        {"Euro",
         kEuro2005,
         {52000, 256000, 512000, 5113000, 12783000, 25565000},
         {{7, 12, 17}, {11, 17, 23}, {15, 22, 29}, {19, 27, 35}, {23, 32, 41}, {27, 37, 47}, {30, 40, 50}},
         0},
        {"R2009",
         k2009,
         {75000, 300000, 600000, 6e6, 13e6, 26e6},
         {{7, 30, 30}, {11, 30, 30}, {15, 30, 30}, {19, 30, 30}, {23, 50, 50}, {27, 50, 50}, {30, 50, 50}},
         0},
        {"R2010_II",
         k2012,
         {75000, 300000, 600000, 6e6, 13e6, 26e6},
         {{7, 15, 30}, {11, 20, 30}, {15, 25, 30}, {19, 30, 30}, {23, 35, 50}, {27, 40, 50}, {30, 43, 50}},
         2},
    };
    for (const Tab& t : tabs)
        for (int b = 1; b < 7; ++b)
            for (int k = 1; k <= 3; ++k) {
                if (t.nurKlasse && k != t.nurKlasse) continue;
                double L = t.L[b - 1], p = t.satz[b - 1][k - 1] / 100, r = t.satz[b][k - 1] / 100;
                double f = r > 0.30 ? 0.75 : 0.5;
                const auto* wg = erbst::WaehleWertgrenzen(t.s);
                SCOPED_TRACE(std::string(t.name) + " Band " + std::to_string(b) + " Klasse " + std::to_string(k));
                if (r <= p) {
                    EXPECT_FALSE(erbst::Haerteausgleich(t.s, wg, L + 1, k));
                    continue;
                }
                double x = L * (f - p) / (f - r);
                // the published limit lies at most 100 below x
                if (x > L + 101) {
                    EXPECT_TRUE(erbst::Haerteausgleich(t.s, wg, x - 101, k));
                }
                EXPECT_FALSE(erbst::Haerteausgleich(t.s, wg, x + 0.01, k));
            }
}

// ---- completed years ----------------------------------------------------------------------------

TEST(ErbStTarif, Zeitraum) {
    Stichtag s = Fall(2009, 5, 15, true);
    EXPECT_EQ(erbst::GetZeitraum(s, PtDate(2016, 5, 14)), 6);
    EXPECT_EQ(erbst::GetZeitraum(s, PtDate(2016, 5, 15)), 7);
    EXPECT_EQ(erbst::GetZeitraum(s, PtDate(2016, 4, 30)), 6);
    EXPECT_EQ(erbst::GetZeitraum(s, PtDate()), 0);
    EXPECT_EQ(erbst::GetZeitraum(s, PtDate(2001, 1, 1)), 0);  // never below 0
    EXPECT_EQ(erbst::GetZeitraum(kLeer, PtDate(2016, 5, 15)), 0);
    Stichtag ohne;
    ohne.vorhanden = false;
    EXPECT_EQ(erbst::GetZeitraum(ohne, PtDate(2016, 5, 15)), 0);
}

TEST(ErbStTarif, BandTableByDate) {
    // 2001-12-31 DM, 2002-01-01 euro, 2009-01-01 the 2009 table, 2008 with option the 2009 table
    EXPECT_EQ(erbst::WaehleWertgrenzen(Fall(2001, 12, 31, false))->tabelle, erbst::Tabelle::DM);
    EXPECT_EQ(erbst::WaehleWertgrenzen(Fall(2002, 1, 1, true))->tabelle, erbst::Tabelle::Euro);
    EXPECT_EQ(erbst::WaehleWertgrenzen(Fall(2009, 1, 1, true))->tabelle, erbst::Tabelle::Recht2009);
    EXPECT_EQ(erbst::WaehleWertgrenzen(kOption2008)->tabelle, erbst::Tabelle::Recht2009);
    EXPECT_EQ(erbst::WaehleWertgrenzen(kLeer)->tabelle, erbst::Tabelle::Recht2009);
    Stichtag ohne;
    ohne.vorhanden = false;
    EXPECT_EQ(erbst::WaehleWertgrenzen(ohne), nullptr);
}

// ---- the tables against the published law text ---------------------------------------------------

std::string LiesGesetz(const char* name) {
    std::ifstream in(std::string(KV_GESETZ_DIR) + "/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    // The published text groups digits with non-breaking spaces.
    std::string t = ss.str();
    for (size_t p; (p = t.find("\xC2\xA0")) != std::string::npos;) t.replace(p, 2, " ");
    return t;
}
std::string Abschnitt(const std::string& text, const std::string& von, const std::string& bis) {
    size_t a = text.find(von);
    if (a == std::string::npos) return {};
    size_t e = text.find(bis, a + von.size());
    return text.substr(a, e == std::string::npos ? std::string::npos : e - a);
}
double ZahlOhneLeerzeichen(std::string s) {
    std::string d;
    for (char c : s)
        if (isdigit(static_cast<unsigned char>(c))) d += c;
    return d.empty() ? -1 : std::stod(d);
}

TEST(ErbStTarif, Paragraph19And16MatchTheLawText) {
    // The excerpt is part of the repository: without it the check fails, never skips.
    std::string text = LiesGesetz("erbstg-stand-2012-07-02-p16-p19.md");
    ASSERT_FALSE(text.empty()) << "law text " << KV_GESETZ_DIR << "/erbstg-stand-2012-07-02-p16-p19.md missing";
    // § 19 Abs. 1 (class II from 2010): bullet cells, limit then three rates per row.
    std::string p19 = Abschnitt(text, "### § 19 Steuersätze", "(2) ");
    std::vector<double> zellen;
    std::regex zelle(R"(^\s*\*\s+(?:\*\s+)?(über\s+)?([0-9][0-9 ]*)\s*$)");
    std::istringstream lines(p19);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, zelle)) zellen.push_back(ZahlOhneLeerzeichen(m[2]));
    }
    ASSERT_EQ(zellen.size(), 28u);
    for (int b = 0; b < 7; ++b) {
        double grenze = zellen[static_cast<size_t>(b * 4)];
        if (b < 6) {
            EXPECT_EQ(erbst::GetWertgrenze(k2012, nullptr, grenze), b);
            EXPECT_EQ(erbst::GetWertgrenze(k2012, nullptr, grenze + 0.01), b + 1);
        }
        double betrag = b < 6 ? grenze : grenze + 1;
        for (int k = 1; k <= 3; ++k)
            EXPECT_DOUBLE_EQ(erbst::GetSteuersatz(k2012, nullptr, betrag, k), zellen[static_cast<size_t>(b * 4 + k)])
                << "Band " << b << " Klasse " << k;
    }
    // § 16 Abs. 1 Nr. 1-5, 7 and Abs. 2
    std::string p16 = Abschnitt(text, "### § 16 Freibeträge", "### § 17");
    std::regex betrag(R"(in Höhe von\s+([0-9][0-9 \n]*)\s*Euro)");
    std::vector<double> fb;
    for (std::sregex_iterator it(p16.begin(), p16.end(), betrag), end; it != end; ++it) fb.push_back(ZahlOhneLeerzeichen((*it)[1]));
    ASSERT_EQ(fb.size(), 6u);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 0), fb[0]);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 12), fb[0]);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 1), fb[1]);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 2), fb[1]);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 3), fb[2]);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 4), fb[3]);
    for (int code : {5, 6, 7, 8, 9, 10, 13}) EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, code), fb[4]);
    EXPECT_DOUBLE_EQ(erbst::GetFreibetrag(k2012, 11), fb[5]);
}

}  // namespace
