// Building valuation, rents and the older law: rents under the older, 2007 and 2009 rules and the
// older-law building value. Every expected figure is worked out by hand in its case (the asset
// values of the 2009 and 2016 rules are in BuildingAssetValueTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ERBSNKAussenAnlagen.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "ERBSNKGrundstueck.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Rents (§ 146 BewG a.F., § 146 Abs. 3 BewG 2007, § 186 Abs. 2 BewG)

struct MietCase {
    const char* name;
    double ueblich, vereinbart;
    double avg;  // m_AvgMonatsmiete, whole euros
};
KV_PRINT_CASE_BY_NAME(MietCase)

// § 146 Abs. 3 Satz 1 Nr. 2 BewG (2007 rules) and § 186 Abs. 2 Satz 1 Nr. 2 BewG (2009 rules): the
// usual rent replaces an agreed rent that deviates from it by more than 20 % in either direction.
// Usual rent 1,000 a month throughout.
enum class Mietregel { R2007, R2009 };
struct AbweichungCase {
    const char* name;
    Mietregel regel;
    double vereinbart, avg;
};
KV_PRINT_CASE_BY_NAME(AbweichungCase)
class MietAbweichung : public ::testing::TestWithParam<AbweichungCase> {};
KV_TEST_P(MietAbweichung, UsualRentWhenAgreedDeviatesByMoreThanTwentyPercent) {
    const AbweichungCase& c = GetParam();
    ERBSNKGebaeude g;
    g.m_GaragenMonatsmiete = 1000;
    g.m_GaragenMiete = c.vereinbart;
    EXPECT_EQ(c.regel == Mietregel::R2007 ? g.Berechnen2007(PtDate(2008, 1, 1)) : g.Berechnen2009(PtDate(2010, 1, 1)), 1);
    EXPECT_DOUBLE_EQ(g.m_AvgMonatsmiete, c.avg);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteA1, 1000);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteLEU1, c.vereinbart);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, MietAbweichung,
                            kvtest::Values(  // 790 = 79 %: 21 % below, more than 20 %: the usual 1,000
                                AbweichungCase{"r2007_79pct_usual", Mietregel::R2007, 790, 1000},
                                // 800 = 80 %: exactly 20 % below, not more: the agreed 800 stands
                                AbweichungCase{"r2007_80pct_agreed", Mietregel::R2007, 800, 800},
                                // 1,200 = 120 %: exactly 20 % above: the agreed 1,200 stands
                                AbweichungCase{"r2007_120pct_agreed", Mietregel::R2007, 1200, 1200},
                                // 1,210 = 121 %: 21 % above: the usual 1,000
                                AbweichungCase{"r2007_121pct_usual", Mietregel::R2007, 1210, 1000},
                                // 1,500 = 150 %: far above: the usual 1,000
                                AbweichungCase{"r2007_150pct_usual", Mietregel::R2007, 1500, 1000},
                                AbweichungCase{"r2009_79pct_usual", Mietregel::R2009, 790, 1000},
                                AbweichungCase{"r2009_80pct_agreed", Mietregel::R2009, 800, 800},
                                AbweichungCase{"r2009_120pct_agreed", Mietregel::R2009, 1200, 1200},
                                AbweichungCase{"r2009_121pct_usual", Mietregel::R2009, 1210, 1000}),
                            [](const auto& i) { return std::string(i.param.name); });

// A room under the 2007 rules: its usual rent is its area times the usual rent per m2
// (100 m2 x 10 = 1,000); an agreed 1,250 (125 %) gives way to it, an agreed 1,150 (115 %) stands.
class Rooms2007 : public TempDbTest {};
TEST_F(Rooms2007, RoomRentAboveTheBandGivesWayToTheUsualRent) {
    for (auto [vereinbart, avg] : {std::pair{1250.0, 1000.0}, std::pair{1150.0, 1150.0}}) {
        SCOPED_TRACE(vereinbart);
        ERBSNKGebaeude g(&m_Db);
        ASSERT_TRUE(kvtest::Anhaengen(g.m_objSetERBSNKRaum));
        ERBSNKRaum* r = nullptr;
        ASSERT_EQ(g.m_objSetERBSNKRaum.Get(r, 0), 0);
        r->m_WohnFlaeche = 100;
        r->Jahr(1).m_MieteF = 10;
        r->Jahr(1).m_MieteLEU = vereinbart;
        g.Berechnen2007(PtDate(2008, 3, 1));
        EXPECT_DOUBLE_EQ(g.m_AvgMonatsmiete, avg);
        g.m_objSetERBSNKRaum.Unget(r);
    }
}

class Miete2009 : public ::testing::TestWithParam<MietCase> {};
KV_TEST_P(Miete2009, AgreedRentWithinEightyToHundredTwentyPercent) {
    const MietCase& c = GetParam();
    ERBSNKGebaeude g;
    g.m_TiefgaragenMonatsmiete = c.ueblich;
    g.m_TiefgaragenMiete = c.vereinbart;
    EXPECT_EQ(g.Berechnen2009(PtDate(2010, 1, 1)), 1);
    EXPECT_DOUBLE_EQ(g.m_AvgMonatsmiete, c.avg);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteLEU1, c.vereinbart) << "the agreed total keeps its decimals";
    EXPECT_DOUBLE_EQ(g.GetAvgJahresmiete2007(), c.avg * 12);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Miete2009,
                            kvtest::Values(MietCase{"agreed799_9_below80_applies1000", 1000, 799.9, 1000},
                                           // 800 - 799.9995 = 0.0005 <= 0.001: the agreed rent stands as agreed (no
                                           // rent is rounded, § 186 Abs. 1 BewG)
                                           MietCase{"agreed799_9995_withinTolerance", 1000, 799.9995, 799.9995},
                                           MietCase{"agreed1200_0005_withinTolerance", 1000, 1200.0005, 1200.0005},
                                           MietCase{"agreed1200_01_above120_applies1000", 1000, 1200.01, 1000},
                                           MietCase{"usual0_agreed500_applies500", 0, 500, 500},
                                           MietCase{"agreed1234_99_keepsItsCents", 1234.99, 1234.99, 1234.99}),
                            [](const auto& i) { return std::string(i.param.name); });

class Rooms : public TempDbTest {
protected:
    // Room i of the building, the rooms before it added where the building has fewer (a new
    // building has none).
    static ERBSNKRaum* Raum(ERBSNKGebaeude& g, int i) {
        if (g.m_objSetERBSNKRaum.GetNum() <= i) EXPECT_TRUE(kvtest::Anhaengen(g.m_objSetERBSNKRaum, i + 1 - g.m_objSetERBSNKRaum.GetNum()));
        ERBSNKRaum* r = nullptr;
        EXPECT_EQ(g.m_objSetERBSNKRaum.Get(r, i), 0);
        return r;
    }
};

TEST_F(Rooms, Rules2009SumRoomsAndGarages) {
    ERBSNKGebaeude g(&m_Db);
    ERBSNKRaum* r1 = Raum(g, 0);
    r1->m_WohnFlaeche = 80;  // usual 80 x 7.50 = 600; agreed 550 within 480..720: 550
    r1->Jahr(1).m_MieteF = 7.5;
    r1->Jahr(1).m_MieteLEU = 550;
    ERBSNKRaum* r2 = Raum(g, 1);
    r2->m_WohnFlaeche = 50;  // usual 50 x 10 = 500; agreed 390 below 400: 500
    r2->Jahr(1).m_MieteF = 10;
    r2->Jahr(1).m_MieteLEU = 390;
    g.m_GaragenMonatsmiete = 50;  // agreed 40 = exactly 80 %: 40
    g.m_GaragenMiete = 40;
    g.Berechnen2009(PtDate(2012, 5, 1));
    EXPECT_DOUBLE_EQ(r1->Jahr(1).m_MieteA, 600);
    EXPECT_DOUBLE_EQ(r2->Jahr(1).m_MieteA, 500);
    EXPECT_DOUBLE_EQ(g.m_AvgMonatsmiete, 1090);          // 550 + 500 + 40
    EXPECT_DOUBLE_EQ(g.m_SummeMieteA1, 1150);            // 600 + 500 + 50
    EXPECT_DOUBLE_EQ(g.m_SummeMieteLEU1, 980);           // 550 + 390 + 40
    EXPECT_EQ(g.m_WohnFlaecheGesamt, 130);               // 80 + 50
    EXPECT_DOUBLE_EQ(g.GetAvgJahresmiete2007(), 13080);  // 1090 x 12
    g.m_objSetERBSNKRaum.Unget(r1);
    g.m_objSetERBSNKRaum.Unget(r2);
}

// A new building has no room; an older file's building holds eight, most of them empty. Neither
// gives a figure that is no number, and empty rooms add nothing. The let room: 80 m2 at the usual
// 7.50 = 600, agreed 550 within 480..720: 550 a month, 6,600 a year (2009 rules); the older rules
// (12 months at 550 in year 1): 6,600 a year, x 12.5 = 82,500 less 0.5 % for each of the 16 years
// since 1990 (8 %, 6,600) = 75,900 (above the minimum 6,600 x 9.375 = 61,875).
TEST_F(Rooms, NoRoomAndEmptyRoomsAddNoRentAndNoNaN) {
    struct Fall {
        const char* name;
        int raeume;  // the let room first, then empty ones; 0: none
        double monatlich2009, jahr, gebaeudewert;
        long wohnflaeche;
    };
    for (const Fall& f :
         {Fall{"none", 0, 0, 0, 0, 0}, Fall{"letRoom", 1, 550, 6600, 75900, 80}, Fall{"letRoomAndSevenEmpty", 8, 550, 6600, 75900, 80}}) {
        SCOPED_TRACE(f.name);
        ERBSNKGebaeude g(&m_Db);
        EXPECT_EQ(g.m_objSetERBSNKRaum.GetNum(), 0);
        g.m_Bezugsfertig = PtDate(1990, 1, 1);
        if (f.raeume > 0) {
            ASSERT_TRUE(kvtest::Anhaengen(g.m_objSetERBSNKRaum, f.raeume));
            ERBSNKRaum* r = Raum(g, 0);
            r->m_WohnFlaeche = 80;
            r->Jahr(1).m_MieteF = 7.5;
            r->Jahr(1).m_MieteLEU = 550;
            r->Jahr(1).m_MonateLEU = 12;
            g.m_objSetERBSNKRaum.Unget(r);
        }
        g.Berechnen2009(PtDate(2012, 5, 1));
        EXPECT_DOUBLE_EQ(g.m_AvgMonatsmiete, f.monatlich2009);
        EXPECT_EQ(g.m_WohnFlaecheGesamt, f.wohnflaeche);
        const PtDate alt(2006, 6, 30);
        g.Berechnen(alt);
        EXPECT_DOUBLE_EQ(g.GetAvgJahresmiete(), f.jahr);
        const double wert = g.GetGebaeudeWert(alt);
        EXPECT_TRUE(std::isfinite(wert));
        EXPECT_DOUBLE_EQ(wert, f.gebaeudewert);
    }
}

// Each room says whether it serves housing: a shop's area is usable area of other use, not
// living area (Anlage 23 BewG charges each its own maintenance). A room stored before the choice
// (0) counts as housing, as every room did.
TEST_F(Rooms, LivingAreaOnlyOfRoomsForHousing) {
    struct Fall {
        int wohnzwecke;
        long wohnen, nichtwohnen;
    };
    // rooms: a flat of 80 m2 (stored before: 0), a shop of 120 m2 with the choice below
    const Fall faelle[] = {{gespeichert::JaNein::Nein, 80, 120}, {gespeichert::JaNein::Ja, 200, 0}, {0, 200, 0}};
    for (const Fall& f : faelle) {
        ERBSNKGebaeude g(&m_Db);
        ERBSNKRaum* wohnung = Raum(g, 0);
        wohnung->m_WohnFlaeche = 80;
        ERBSNKRaum* laden = Raum(g, 1);
        laden->m_WohnFlaeche = 120;
        kvtest::Setze(laden->m_Wohnzwecke, f.wohnzwecke);
        g.Berechnen2009(PtDate(2023, 1, 1));
        EXPECT_EQ(g.m_WohnFlaecheGesamt, f.wohnen) << f.wohnzwecke;
        EXPECT_EQ(g.m_NichtwohnFlaeche, f.nichtwohnen) << f.wohnzwecke;
        g.m_objSetERBSNKRaum.Unget(wohnung);
        g.m_objSetERBSNKRaum.Unget(laden);
    }
}

TEST_F(Rooms, OlderRulesAverageOverTheYearsWithRent) {
    ERBSNKGebaeude g(&m_Db);
    ERBSNKRaum* r = Raum(g, 0);
    r->Jahr(1).m_MieteF = 500;  // year 1: F 12 x 500 = 6 000
    r->Jahr(1).m_MonateF = 12;
    r->Jahr(2).m_MieteA = 400;  // year 2: A 6 x 400 = 2 400, LEU 6 x 450 = 2 700
    r->Jahr(2).m_MonateA = 6;
    r->Jahr(2).m_MieteLEU = 450;
    r->Jahr(2).m_MonateLEU = 6;
    r->Jahr(3).m_MieteLEU = 450;  // year 3: LEU 12 x 450 = 5 400
    r->Jahr(3).m_MonateLEU = 12;
    r->Jahr(3).m_MieteF = 999;  // months 0: contributes nothing
    g.Berechnen(PtDate(2006, 6, 30));
    EXPECT_DOUBLE_EQ(g.m_SummeMieteF1, 6000);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteA2, 2400);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteLEU2, 2700);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteLEU3, 5400);
    EXPECT_DOUBLE_EQ(g.m_SummeMieteF3, 0);
    EXPECT_DOUBLE_EQ(g.GetAvgJahresmiete(), 5500);  // (6 000 + 5 100 + 5 400) / 3
    g.m_objSetERBSNKRaum.Unget(r);
}

TEST_F(Rooms, ConversionToThe2007LayoutIsSafeToRunTwice) {
    ERBSNKGebaeude g(&m_Db);
    ERBSNKRaum* r = Raum(g, 0);
    r->m_WohnFlaeche = 50;
    r->Jahr(1).m_MieteF = 100;  // old layout: F 100 + A 400 = 500 a month, 10 per square metre
    r->Jahr(1).m_MieteA = 400;
    r->Jahr(1).m_MieteLEU = 480;
    ERBSNKRaum* leer = Raum(g, 1);  // no living area: rate 0
    leer->Jahr(1).m_MieteF = 30;
    leer->Jahr(1).m_MieteA = 70;
    for (int run = 0; run < 2; ++run) {
        g.ConvertOldFormsTo2007();
        EXPECT_DOUBLE_EQ(r->Jahr(1).m_MieteA, 500) << run;
        EXPECT_DOUBLE_EQ(r->Jahr(1).m_MieteF, 10) << run;
        EXPECT_DOUBLE_EQ(leer->Jahr(1).m_MieteA, 100) << run;
        EXPECT_DOUBLE_EQ(leer->Jahr(1).m_MieteF, 0) << run;
        EXPECT_DOUBLE_EQ(g.m_SummeMieteA1, 600) << run;
        EXPECT_DOUBLE_EQ(g.m_SummeMieteLEU1, 480) << run;
    }
    g.m_objSetERBSNKRaum.Unget(r);
    g.m_objSetERBSNKRaum.Unget(leer);
}

struct MonateCase {
    const char* name;
    PtDate erwerb, stichtag;
    int monate;
};
KV_PRINT_CASE_BY_NAME(MonateCase)
class ErwerbMonate : public ::testing::TestWithParam<MonateCase> {};
KV_TEST_P(ErwerbMonate, WholeMonthsOfOwnership) {
    const MonateCase& c = GetParam();
    ERBSNKGebaeude g;
    g.m_ZeitpunktErwerb = c.erwerb;
    g.Berechnen(c.stichtag);
    EXPECT_EQ(g.m_MietermittlungMonate, c.monate);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, ErwerbMonate,
                            kvtest::Values(  // d = acquisition - 1 day; 12 x years + months, less 1 when the day is smaller
                                MonateCase{"d14_3_2005_to14_3_2006", PtDate(2005, 3, 15), PtDate(2006, 3, 14), 12},
                                MonateCase{"d14_3_2005_to13_3_2006", PtDate(2005, 3, 15), PtDate(2006, 3, 13), 11},
                                MonateCase{"d31_12_2004_to1_1_2006", PtDate(2005, 1, 1), PtDate(2006, 1, 1), 12},
                                MonateCase{"emptyAcquisition", PtDate(), PtDate(2006, 1, 1), 0},
                                MonateCase{"acquisitionOnValuationDate", PtDate(2006, 1, 1), PtDate(2006, 1, 1), 0}),
                            [](const auto& i) { return std::string(i.param.name); });

struct JahresmieteCase {
    const char* name;
    bool keine2, keine3;
    int monate;
    double s2;
    double erwartet;
};
KV_PRINT_CASE_BY_NAME(JahresmieteCase)
class AvgJahresmiete : public ::testing::TestWithParam<JahresmieteCase> {};
KV_TEST_P(AvgJahresmiete, OlderRules) {
    const JahresmieteCase& c = GetParam();
    ERBSNKGebaeude g;
    g.m_SummeMieteF1 = 10000;
    g.m_SummeMieteLEU1 = 2000;  // year 1: 12 000
    g.m_SummeMieteA2 = c.s2;
    g.m_KeineAbweichung2 = c.keine2;
    g.m_KeineAbweichung3 = c.keine3;
    g.m_MietermittlungMonate = c.monate;
    EXPECT_DOUBLE_EQ(g.GetAvgJahresmiete(), c.erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AvgJahresmiete,
                            kvtest::Values(JahresmieteCase{"year1Only", false, false, 0, 0, 12000},
                                           JahresmieteCase{"sameAllThreeYears", true, true, 0, 0, 12000},  // 36 000 / 3
                                           JahresmieteCase{"owned18Months", false, false, 18, 0, 8000},    // 12 000 x 12 / 18
                                           // year 3 = year 2 (0): the divisor grows, 12 000 / 2
                                           JahresmieteCase{"year3SameAsEmptyYear2", false, true, 0, 0, 6000},
                                           JahresmieteCase{"year2Filled", false, false, 0, 9001, 10500.5}),  // 21 001 / 2, not rounded
                            [](const auto& i) { return std::string(i.param.name); });

// § 146 Abs. 4 BewG a.F.: 12.5 x annual rent less 0.5 % per year (at most 25 %), at least 9.375 x.
struct AltwertCase {
    const char* name;
    int baujahr;
    bool massnahme;
    int verlaengerung;
    double wert;
};
KV_PRINT_CASE_BY_NAME(AltwertCase)
class Altwert : public ::testing::TestWithParam<AltwertCase> {};
KV_TEST_P(Altwert, OlderLawBuildingValue) {
    const AltwertCase& c = GetParam();
    ERBSNKGebaeude g;
    g.m_AvgMonatsmiete = 1000;  // 2007 rules: annual rent 12 000, rent value 150 000, minimum 112 500
    g.m_Bezugsfertig = PtDate(c.baujahr, 5, 1);
    g.m_bBaumassnahme = c.massnahme;
    g.m_VerlaengerungInJahren = c.verlaengerung;
    EXPECT_DOUBLE_EQ(g.GetGebaeudeWert(PtDate(2008, 7, 1)), c.wert);
    EXPECT_DOUBLE_EQ(g.m_Mindestwert, 112500);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Altwert,
                            kvtest::Values(  // age 28: 14 % of 150 000 = 21 000, value 129 000
                                AltwertCase{"age28", 1980, false, 0, 129000},
                                // age 58: capped 25 % = 37 500, 112 500 = minimum value
                                AltwertCase{"age58capped", 1950, false, 0, 112500},
                                // age 30 less 40 years of extension: 0, no reduction
                                AltwertCase{"extendedLife", 1978, true, 40, 150000}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(Altwert2006, DateDecidesWhichRentCounts) {
    ERBSNKGebaeude g;
    g.m_AvgMonatsmiete = 1000;  // 2007 rules: 12 000
    g.m_SummeMieteF1 = 6000;    // older rules: 6 000
    g.m_Bezugsfertig = PtDate(2006, 1, 1);
    EXPECT_DOUBLE_EQ(g.GetGebaeudeWert(PtDate(2006, 12, 31)), 6000 * 12.5);  // age 0
    EXPECT_DOUBLE_EQ(g.GetGebaeudeWert(PtDate(2007, 1, 1)), 150000 - 750);   // age 1: 0.5 % of 150 000
    EXPECT_DOUBLE_EQ(g.GetGebaeudewertanteil(PtDate(2007, 1, 1)), 149250);
}

// § 146 Abs. 4 Satz 1 BewG: 0.5 % for every year completed since the building was ready for
// occupation up to the valuation date; a year is completed on its anniversary (the anniversary of
// 29 February is 1 March in other years). Annual rent 12,000, rent value 150,000.
struct JahrestagCase {
    const char* name;
    PtDate bezugsfertig, stichtag;
    int jahre;
    double wert;
};
KV_PRINT_CASE_BY_NAME(JahrestagCase)
class AlterJahrestag : public ::testing::TestWithParam<JahrestagCase> {};
KV_TEST_P(AlterJahrestag, CompletedYearsSinceOccupation) {
    const JahrestagCase& c = GetParam();
    ERBSNKGebaeude g;
    g.m_AvgMonatsmiete = 1000;
    g.m_Bezugsfertig = c.bezugsfertig;
    EXPECT_DOUBLE_EQ(g.GetGebaeudeWert(c.stichtag), c.wert);
    EXPECT_EQ(g.m_AlterJahre, c.jahre);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AlterJahrestag,
                            kvtest::Values(  // 01.07.1980 to 30.06.2008: 27 years; 13.5 % of 150,000 = 20,250; 129,750
                                JahrestagCase{"dayBefore28th", PtDate(1980, 7, 1), PtDate(2008, 6, 30), 27, 129750},
                                // on 01.07.2008 the 28th year is completed: 14 % = 21,000; 129,000
                                JahrestagCase{"on28th", PtDate(1980, 7, 1), PtDate(2008, 7, 1), 28, 129000},
                                JahrestagCase{"dayAfter28th", PtDate(1980, 7, 1), PtDate(2008, 7, 2), 28, 129000},
                                // ready 15.12.2007, valued 02.01.2008: no year completed, no reduction (not 1 calendar year)
                                JahrestagCase{"acrossNewYear", PtDate(2007, 12, 15), PtDate(2008, 1, 2), 0, 150000},
                                // 29.02.2000 to 28.02.2007: 6 years; 3 % = 4,500; 145,500
                                JahrestagCase{"leapDayBefore", PtDate(2000, 2, 29), PtDate(2007, 2, 28), 6, 145500},
                                // 01.03.2007: the 7th year is completed; 3.5 % = 5,250; 144,750
                                JahrestagCase{"leapDayOnFirstOfMarch", PtDate(2000, 2, 29), PtDate(2007, 3, 1), 7, 144750}),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
