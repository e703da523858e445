// Capital claims (§ 12 BewG) and recurring benefits (§§ 13-16 BewG): tables of cases with the
// working beside each figure, the multiplier-table boundaries of the valuation date, missing
// table values, and the estate item receiving the value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBVermoegensgegenstand.h"
#include "ERBVersFb.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"

namespace {

// The value of the estate item as its reference shows it (the map the reference shares).
double ItemWert(ERBVermoegensgegenstandQOnDemand& ref) {
    ERBVermoegensgegenstand* vg = nullptr;
    if (ref.Get(vg, 0) != 0 || !vg) return -1;
    const double w = vg->m_Wert;
    ref.Unget(vg);
    return w;
}

// ---------------------------------------------------------------- capital claims, one sum

struct EinmalFall {
    const char* name;
    PtDate stichtag, faellig;
    double nenn, zins;
    short jahre, monate, tage;  // remaining term shown on the calculation page
    double faktor, wert;
};

// Anlage 9a: 3 y 2.772, 4 y 3.602, 5 y 4.388, 9 y 7.143, 10 y 7.745, 11 y 8.315, 100 y 18.593;
// discount 1 y 0.948, 2 y 0.898, 3 y 0.852, 5 y 0.765, 6 y 0.725.
// The term to the due date counts as the law does: the valuation day is not counted, so a claim
// due exactly n years later runs n years (before, both end days counted: n years and a day, and
// every case below carried one day more). § 12 Abs. 3 BewG discounts only more than one year.
const EinmalFall kEinmal[] = {
    // exactly 1 y: not more than one year -> nominal (was discounted: 1 y 0 m 1 d, 0.948)
    {"zinslos genau 1 Jahr", {2020, 1, 1}, {2021, 1, 1}, 10000, 0, 1, 0, 0, 0, 10000},
    // 0 y 11 m 29 d -> nominal
    {"zinslos 1 Jahr weniger 1 Tag", {2020, 1, 1}, {2020, 12, 31}, 10000, 0, 0, 11, 29, 0, 10000},
    // 1 y 0 m 1 d: 0.948 - round(0.050 x 1/360 x 1000)/1000 = 0.948 - 0 = 0.948; 10,000 x 0.948
    {"zinslos 1 Jahr und 1 Tag", {2020, 1, 1}, {2021, 1, 2}, 10000, 0, 1, 0, 1, 0.948, 9480},
    // 2 y 0 m 1 d: 0.898 - round(0.046 x 1/360 x 1000)/1000 = 0.898; 10,000 x 0.898 (was 2 days)
    {"zinslos 2 Jahre 1 Tag", {2020, 1, 1}, {2022, 1, 2}, 10000, 0, 2, 0, 1, 0.898, 8980},
    // 4 y 0 m 0 d: more than three whole years; loss 1 % x 100,000 x 3.602 = 3,602
    {"2 % genau 4 Jahre", {2020, 1, 1}, {2024, 1, 1}, 100000, 2, 4, 0, 0, 3.602, 96398},
    // 3 y 11 m 29 d: whole years 3 are not more than three -> nominal
    {"2 % 4 Jahre weniger 1 Tag", {2020, 1, 1}, {2023, 12, 31}, 100000, 2, 3, 11, 29, 0, 100000},
    // 4 y 0 m 1 d: 3.602 + (4.388 - 3.602)/360 = 3.60418 -> 3.604; loss 3,604
    {"2 % 4 Jahre und 1 Tag", {2020, 1, 1}, {2024, 1, 2}, 100000, 2, 4, 0, 1, 3.604, 96396},
    // 10 y 0 m 0 d: 7.745; loss 1 % x 100,000 x 7.745 = 7,745 (was 10 y 0 m 1 d: 7.747, 92,253)
    {"2 % zehn Jahre", {2020, 1, 1}, {2030, 1, 1}, 100000, 2, 10, 0, 0, 7.745, 92255},
    // 9 y 11 m 29 d: 7.143 + 11 x 0.602/12 + 29 x 0.602/360 = 7.74333 -> 7.743; loss 7,743
    {"2 % zehn Jahre weniger 1 Tag", {2020, 1, 1}, {2029, 12, 31}, 100000, 2, 9, 11, 29, 7.743, 92257},
    // 10 y 0 m 1 d: 7.745 + 0.570/360 = 7.7466 -> 7.747; loss 7,747
    {"2 % zehn Jahre und 1 Tag", {2020, 1, 1}, {2030, 1, 2}, 100000, 2, 10, 0, 1, 7.747, 92253},
    // 10 % : gain 1 % x 100,000 x 7.745 = 7,745 (was 7.747)
    {"10 % zehn Jahre", {2020, 1, 1}, {2030, 1, 1}, 100000, 10, 10, 0, 0, 7.745, 107745},
    // exactly 3 % and exactly 9 % keep the nominal amount
    {"genau 3 %", {2020, 1, 1}, {2040, 1, 1}, 50000, 3, 20, 0, 0, 0, 50000},
    {"genau 9 %", {2020, 1, 1}, {2040, 1, 1}, 50000, 9, 20, 0, 0, 0, 50000},
    // 3 y 11 m 14 d: whole years 3 are not more than three
    {"2 % drei Jahre elf Monate", {2020, 1, 1}, {2023, 12, 15}, 50000, 2, 3, 11, 14, 0, 50000},
    // due date passed: years and months 0 (days 1 - 1 = 0), rate 0 needs more than a year -> nominal
    {"Faelligkeit vorbei", {2020, 6, 1}, {2019, 1, 1}, 10000, 0, 0, 0, 0, 0, 10000},
    // The end of Anlage 9a: 100 y 18.593, 101 y 18.598, more than 101 y 18.6 (§ 13 Abs. 1 BewG
    // with Anlage 9a); the term keeps its length however far the due date lies.
    // 100 y: loss 1 % x 100,000 x 18.593 = 18,593
    {"2 % 100 Jahre", {2020, 1, 1}, {2120, 1, 1}, 100000, 2, 100, 0, 0, 18.593, 81407},
    // 101 y: 18.598; loss 18,598
    {"2 % 101 Jahre", {2020, 1, 1}, {2121, 1, 1}, 100000, 2, 101, 0, 0, 18.598, 81402},
    // 101 y 6 m, due in the 102nd calendar year: more than 101 years, 18.6; loss 18,600 (was
    // cut to 100 y 6 m, 18.596)
    {"2 % 101 Jahre 6 Monate", {2020, 7, 1}, {2122, 1, 1}, 100000, 2, 101, 6, 0, 18.6, 81400},
    // 102 y: 18.6; loss 18,600 (was cut to 100 y, 18.593)
    {"2 % 102 Jahre", {2020, 1, 1}, {2122, 1, 1}, 100000, 2, 102, 0, 0, 18.6, 81400},
    // 150 y: 18.6; loss 18,600 (was cut to 100 y, 18.593)
    {"2 % 150 Jahre", {2020, 1, 1}, {2170, 1, 1}, 100000, 2, 150, 0, 0, 18.6, 81400},
    // interest-free, 102 y: 1.055^-102 = 0.00425 -> 0.004; 10,000 x 0.004 = 40 (was cut to
    // 100 y: 0.00473 -> 0.005, 50)
    {"zinslos 102 Jahre", {2020, 1, 1}, {2122, 1, 1}, 10000, 0, 102, 0, 0, 0.004, 40},
    // 2020-01-01 -> 2025-01-31 gives 5 y 0 m 29 d (the 31st counts as the 30th; was 31 days);
    // 0.765 - round(0.040 x 29/360 x 1000)/1000 = 0.765 - round(3.22)/1000 = 0.762; 10,000 x 0.762
    {"Monatsende", {2020, 1, 1}, {2025, 1, 31}, 10000, 0, 5, 0, 29, 0.762, 7620},
};

class KapFordTest : public TempDbTest {};

TEST_F(KapFordTest, RepaidInOneSum) {
    for (const auto& c : kEinmal) {
        ERBSNKKapFord k(&m_Db);
        kvtest::Setze(k.m_bTilgungsart, 1);
        k.m_Nennbetrag = c.nenn;
        k.m_Zinssatz = c.zins;
        k.m_Faelligkeit = c.faellig;
        k.Calc(c.stichtag);
        const double faktor = c.faktor, wert = c.wert;
        EXPECT_EQ(k.m_nLaufzeitJahre, c.jahre) << c.name;
        EXPECT_EQ(k.m_nLaufzeitMonate, c.monate) << c.name;
        EXPECT_EQ(k.m_nLaufzeitTage, c.tage) << c.name;
        EXPECT_NEAR(k.m_Faktor, faktor, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(k.m_Wert, wert) << c.name;
        EXPECT_FALSE(k.m_bTabellenwertFehlt) << c.name;
    }
}

TEST_F(KapFordTest, TableLookups) {
    ERBSNKKapFord k(&m_Db);
    EXPECT_DOUBLE_EQ(k.GetVervielfaeltiger(150, 6, 0), 18.6);  // beyond the last index: last entry
    EXPECT_DOUBLE_EQ(k.GetVervielfaeltiger(102, 0, 0), 18.6);
    EXPECT_DOUBLE_EQ(k.GetVervielfaeltiger(-1, 0, 0), 18.6);  // a negative count reads the last row
    // 100 y 5 m 3 d: 0.005 - round(0.001 x 5/12 x 1000)/1000 - round(0.001 x 3/360 x 1000)/1000
    // = 0.005 - 0 - 0 (1.055^-101 = 0.00448 -> 0.004 continues the table)
    EXPECT_DOUBLE_EQ(k.GetAbzinsung(100, 5, 3), 0.005);
    EXPECT_DOUBLE_EQ(k.GetAbzinsung(101, 0, 0), 0.004);          // beyond the table: 1.055^-101
    EXPECT_DOUBLE_EQ(k.GetVervielfaeltiger(101, 0, 0), 18.598);  // Anlage 9a, 101 years
    // 101.5 years is more than 101 years: 18.6 (was 18.598, interpolated from 18.596 to 18.6)
    EXPECT_DOUBLE_EQ(k.GetVervielfaeltiger(101, 6, 0), 18.6);
    EXPECT_DOUBLE_EQ(k.GetMultiplikatorBarwert(10, 0, 0), 4.113);
    EXPECT_FALSE(k.m_bTabellenwertFehlt);
    EXPECT_DOUBLE_EQ(k.GetMultiplikatorBarwert(5, 0, 0), 0.0);  // not published to us: reported
    EXPECT_TRUE(k.m_bTabellenwertFehlt);
    EXPECT_FALSE(k.m_TabellenHinweis.empty());
}

TEST_F(KapFordTest, TypedValueReplacesComputationAndReachesEstateItem) {
    auto vg = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
    ERBSNKKapFord k(&m_Db);
    k.m_odERBVermoegensgegenstand.SetReference(vg.get());
    kvtest::Setze(k.m_bTilgungsart, 1);
    k.m_Nennbetrag = 100000;
    k.m_Zinssatz = 2;
    k.m_Faelligkeit = PtDate(2030, 1, 1);
    k.m_WertManuell = 12345.6;
    k.Calc(PtDate(2020, 1, 1));
    EXPECT_DOUBLE_EQ(k.m_Wert, 12346);  // commercially rounded
    EXPECT_EQ(k.m_Faktor, 0.0);
    EXPECT_DOUBLE_EQ(ItemWert(k.m_odERBVermoegensgegenstand), 12346);

    k.m_WertManuell = 0;
    k.Calc(PtDate(2020, 1, 1));
    EXPECT_DOUBLE_EQ(ItemWert(k.m_odERBVermoegensgegenstand), 92255);  // the computed value of "2 % zehn Jahre"
}

struct RatenFall {
    const char* name;
    int anzahl;
    unsigned short annuitaet;
    double rate, nenn, zins;
    PtDate naechste, letzte, stichtag;
    short jahre, monate, tage, aufJ, aufM, aufT;
    double wert, nennNachher;
    bool fehlt;  // a published table value is not available to us
};

const RatenFall kRaten[] = {
    // 2020-01-01..2029-10-01: 9 y 9 m 1 d; ceil(9.7528 x 4) = 40 periods = 10 y.
    // Interest-free: 4 x 1,000 x 7.745 = 30,980; deferral 0 y 1 m 1 d x 4 = 0.34 -> 0 periods.
    {"zinslos vierteljaehrlich", 4, 0, 1000, 40000, 0, {2020, 1, 1}, {2029, 10, 1}, {2019, 12, 1}, 10, 0, 0, 0, 0, 0, 30980, 40000, false},
    // Deferral 0 y 7 m 1 d x 4 = 2.34 -> 2 periods = 0 y 6 m 0 d; discount 1 - 0.026 = 0.974;
    // 30,980 x 0.974 = 30,174.52 -> 30,175.
    {"zinslos mit Aufschub", 4, 0, 1000, 40000, 0, {2020, 1, 1}, {2029, 10, 1}, {2019, 6, 1}, 10, 0, 0, 0, 6, 0, 30175, 40000, false},
    // 2020-01-01..2029-01-01: 9 y 0 m 1 d -> ceil(9.003) = 10 yearly instalments = 10 y.
    // No nominal amount: 10 x 10,000 = 100,000; loss 1 % x 100,000 x 4.113 = 4,113.
    {"2 % Ratentilgung ohne Nennbetrag",
     1,
     0,
     10000,
     0,
     2,
     {2020, 1, 1},
     {2029, 1, 1},
     {2019, 12, 31},
     10,
     0,
     0,
     0,
     0,
     0,
     95887,
     100000,
     false},
    // High rate, same term: gain 1 % x 100,000 x 4.113.
    {"10 % Ratentilgung", 1, 0, 10000, 100000, 10, {2020, 1, 1}, {2029, 1, 1}, {2019, 12, 31}, 10, 0, 0, 0, 0, 0, 104113, 100000, false},
    // 5 years: the repayment multiplier of 5 years is not published to us -> nominal, reported.
    {"Ratentilgung Tabellenluecke",
     1,
     0,
     20000,
     100000,
     2,
     {2020, 1, 1},
     {2024, 1, 1},
     {2019, 12, 31},
     5,
     0,
     0,
     0,
     0,
     0,
     100000,
     100000,
     true},
    // 5 % lies between 3 % and 9 %: nominal.
    {"5 % Ratentilgung", 1, 0, 10000, 100000, 5, {2020, 1, 1}, {2029, 1, 1}, {2019, 12, 31}, 10, 0, 0, 0, 0, 0, 100000, 100000, false},
    // No instalments a year: no term can be counted; the claim keeps its nominal amount.
    {"keine Raten pro Jahr", 0, 0, 10000, 100000, 2, {2020, 1, 1}, {2029, 1, 1}, {2019, 12, 31}, 0, 0, 0, 0, 0, 0, 100000, 100000, false},
    // Annuity 2 %, R = 10,000, N = 100,000: v = 0.98; n = ln(1 - 0.0396 x 100,000 / 19,600) /
    // ln 0.98 = 11.17 -> 11.2 years; rows 11 and 12 of the low table are not published to us.
    {"Annuitaet 2 %", 1, 1, 10000, 100000, 2, {2020, 1, 1}, {}, {2019, 12, 31}, 11, 0, 0, 0, 0, 0, 100000, 100000, true},
    // Annuity rates outside the table's columns are reported, not read out of range:
    // 2.7 % (between 2.5 % and 3 %), 0.3 % (below 0.5 %), 9.2 % (9 % to 9.5 %), 13.7 %.
    {"Annuitaet 2,7 %", 1, 1, 10000, 100000, 2.7, {2020, 1, 1}, {}, {2019, 12, 31}, 11, 0, 0, 0, 0, 0, 100000, 100000, true},
    {"Annuitaet 0,3 %", 1, 1, 10000, 100000, 0.3, {2020, 1, 1}, {}, {2019, 12, 31}, 10, 0, 0, 0, 0, 0, 100000, 100000, true},
    // 9.2 %: v = 0.916, n = ln(1 - 0.160944 x 100,000 / 27,480) / ln 0.916 = 10.04 -> 10 years
    {"Annuitaet 9,2 %", 1, 1, 15000, 100000, 9.2, {2020, 1, 1}, {}, {2019, 12, 31}, 10, 0, 0, 0, 0, 0, 100000, 100000, true},
    // 13.7 %: v = 0.88, n = ln(1 - 0.2256 x 100,000 / 35,200) / ln 0.88 = 8.01 -> 8 years
    {"Annuitaet 13,7 %", 1, 1, 20000, 100000, 13.7, {2020, 1, 1}, {}, {2019, 12, 31}, 8, 0, 0, 0, 0, 0, 100000, 100000, true},
    // Payment too small to repay the claim (ln of a negative number): no term, nominal.
    {"Annuitaet zu klein", 1, 1, 100, 100000, 2, {2020, 1, 1}, {}, {2019, 12, 31}, 0, 0, 0, 0, 0, 0, 100000, 100000, false},
    // Interest-free, 12 x 1,000 a year, nominal 24,000, valued 2023-06-30.
    // 2023-07-01..2025-06-01: 1 y 11 m 1 d x 12 = 23.03 -> 24 periods = 2 y; V(2) = 1.897;
    // 12 x 1,000 x 1.897 = 22,764. Deferral 0 y 0 m 2 d x 12 = 0.07 -> 0 periods.
    {"zinslos beide Raten", 12, 0, 1000, 24000, 0, {2023, 7, 1}, {2025, 6, 1}, {2023, 6, 30}, 2, 0, 0, 0, 0, 0, 22764, 24000, false},
    // Without the next or the last instalment date (or with the last before the next) there is
    // no term: nothing is discounted, the nominal amount stays and the gap is reported (an empty
    // date read as the year 0 gave a term of 2,025 years: 12,000 x 18.6 = 223,200, or at 1 %
    // 24,000 - 2 % x 24,000 x 14.814 = 16,889).
    {"zinslos naechste Rate fehlt", 12, 0, 1000, 24000, 0, {}, {2025, 6, 1}, {2023, 6, 30}, 0, 0, 0, 0, 0, 0, 24000, 24000, true},
    {"zinslos letzte Rate fehlt", 12, 0, 1000, 24000, 0, {2023, 7, 1}, {}, {2023, 6, 30}, 0, 0, 0, 0, 0, 0, 24000, 24000, true},
    {"1 % naechste Rate fehlt", 12, 0, 1000, 24000, 1, {}, {2025, 6, 1}, {2023, 6, 30}, 0, 0, 0, 0, 0, 0, 24000, 24000, true},
    {"letzte vor naechster Rate", 12, 0, 1000, 24000, 0, {2025, 6, 1}, {2023, 7, 1}, {2023, 6, 30}, 0, 0, 0, 0, 0, 0, 24000, 24000, true},
    // No nominal amount, 5 yearly instalments of 20,000, 2020-01-01..2024-01-01, valued
    // 2019-12-31: 4 y 0 m 1 d -> 5 periods = 5 y. The nominal amount is C x H = 5 x 20,000 =
    // 100,000; the repayment multiplier of 5 years is not published to us, so the interest
    // difference is left out: 100,000, reported (was 0). Likewise at 10 %.
    {"2 % ohne Nenn, Luecke", 1, 0, 20000, 0, 2, {2020, 1, 1}, {2024, 1, 1}, {2019, 12, 31}, 5, 0, 0, 0, 0, 0, 100000, 100000, true},
    {"10 % ohne Nenn, Luecke", 1, 0, 20000, 0, 10, {2020, 1, 1}, {2024, 1, 1}, {2019, 12, 31}, 5, 0, 0, 0, 0, 0, 100000, 100000, true},
    // Between 3 % and 9 % no interest difference and no nominal amount is derived: the value is
    // the entered nominal amount 0, but not silently: the missing nominal amount is reported.
    {"5 % ohne Nennbetrag", 1, 0, 20000, 0, 5, {2020, 1, 1}, {2024, 1, 1}, {2019, 12, 31}, 5, 0, 0, 0, 0, 0, 0, 0, true},
};

TEST_F(KapFordTest, RepaidInInstalments) {
    for (const auto& c : kRaten) {
        auto vg = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
        ERBSNKKapFord k(&m_Db);
        k.m_odERBVermoegensgegenstand.SetReference(vg.get());
        kvtest::Setze(k.m_bTilgungsart, 0);
        k.m_Nennbetrag = c.nenn;
        k.m_Zinssatz = c.zins;
        k.m_objERBSNKKapWAng.m_nAnzahlRaten = c.anzahl;
        kvtest::Setze(k.m_objERBSNKKapWAng.m_bAnnuitaet, c.annuitaet);
        k.m_objERBSNKKapWAng.m_HoeheDerRate = c.rate;
        k.m_objERBSNKKapWAng.m_NaechsteRate = c.naechste;
        k.m_objERBSNKKapWAng.m_LetzteRate = c.letzte;
        k.Calc(c.stichtag);
        EXPECT_EQ(k.m_nLaufzeitJahre, c.jahre) << c.name;
        EXPECT_EQ(k.m_nLaufzeitMonate, c.monate) << c.name;
        EXPECT_EQ(k.m_nLaufzeitTage, c.tage) << c.name;
        EXPECT_EQ(k.m_nAufschubJahre, c.aufJ) << c.name;
        EXPECT_EQ(k.m_nAufschubMonate, c.aufM) << c.name;
        EXPECT_EQ(k.m_nAufschubTage, c.aufT) << c.name;
        EXPECT_DOUBLE_EQ(k.m_Wert, c.wert) << c.name;
        EXPECT_DOUBLE_EQ(k.m_Nennbetrag, c.nennNachher) << c.name;
        EXPECT_EQ(k.m_bTabellenwertFehlt, c.fehlt) << c.name << ": " << k.m_TabellenHinweis;
        EXPECT_DOUBLE_EQ(ItemWert(k.m_odERBVermoegensgegenstand), c.wert) << c.name;
        EXPECT_TRUE(std::isfinite(k.m_Zinsverlust) && std::isfinite(k.m_Zinsgewinn)) << c.name;
    }
}

TEST_F(KapFordTest, AnnuityTerm) {
    ERBSNKKapFord k(&m_Db);
    k.m_Nennbetrag = 100000;
    k.m_Zinssatz = 2;
    k.m_objERBSNKKapWAng.m_nAnzahlRaten = 1;
    k.m_objERBSNKKapWAng.m_HoeheDerRate = 10000;
    // ln(1 - 0.0396 x 100,000 / 19,600) / ln(0.98) = ln(0.797959) / ln(0.98) = 11.1717
    EXPECT_NEAR(k.CalcAnnuitaet(PtDate()), 11.1717, 1e-4);
    k.m_Zinssatz = 0;  // v = 1: no term rather than a division by zero
    EXPECT_EQ(k.CalcAnnuitaet(PtDate()), 0.0);
}

TEST_F(KapFordTest, NoNonFiniteValue) {
    ERBSNKKapFord k(&m_Db);
    kvtest::Setze(k.m_bTilgungsart, 1);
    k.m_Nennbetrag = 100000;
    k.m_Zinssatz = std::numeric_limits<double>::infinity();
    k.m_Faelligkeit = PtDate(2040, 1, 1);
    k.Calc(PtDate(2020, 1, 1));
    EXPECT_TRUE(std::isfinite(k.m_Wert));
    EXPECT_TRUE(std::isfinite(k.m_Zinsgewinn));
}

// Learning whether a stored value rests on a missing figure values the claim at the date but
// keeps the stored figures and leaves the estate item alone: 5 yearly instalments of 20,000 at
// 2 % without a nominal amount (the row of 5 years is missing), stored at 98,000.
TEST_F(KapFordTest, CheckOfAStoredValueKeepsItsFigures) {
    auto vg = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
    ERBSNKKapFord k(&m_Db);
    k.m_odERBVermoegensgegenstand.SetReference(vg.get());
    const double itemVorher = ItemWert(k.m_odERBVermoegensgegenstand);
    k.m_Zinssatz = 2;
    k.m_objERBSNKKapWAng.m_nAnzahlRaten = 1;
    k.m_objERBSNKKapWAng.m_HoeheDerRate = 20000;
    k.m_objERBSNKKapWAng.m_NaechsteRate = PtDate(2020, 1, 1);
    k.m_objERBSNKKapWAng.m_LetzteRate = PtDate(2024, 1, 1);
    k.m_Wert = 98000;
    k.m_Zinsverlust = 2000;
    k.PruefeFehlwert(PtDate(2019, 12, 31));
    EXPECT_TRUE(k.m_bTabellenwertFehlt);
    EXPECT_FALSE(k.m_bAngabeFehlt);
    EXPECT_EQ(k.m_nLaufzeitJahre, 5);
    EXPECT_DOUBLE_EQ(k.m_Wert, 98000);
    EXPECT_DOUBLE_EQ(k.m_Zinsverlust, 2000);
    EXPECT_DOUBLE_EQ(k.m_Nennbetrag, 0);  // not derived into the stored record
    EXPECT_DOUBLE_EQ(ItemWert(k.m_odERBVermoegensgegenstand), itemVorher);
    k.Calc(PtDate(2019, 12, 31));  // the valuation itself: 5 x 20,000, handed to the item
    EXPECT_DOUBLE_EQ(ItemWert(k.m_odERBVermoegensgegenstand), 100000);
}

// ---------------------------------------------------------------- recurring benefits

class WkBezuegeTest : public TempDbTest {
protected:
    ERBSNKWkBezuegePerson* AddPerson(ERBSNKWkBezuege& w, const char* name, unsigned short sex, PtDate birthday) {
        const unsigned i = static_cast<unsigned>(w.m_objSetERBSNKWkBezuegePerson.GetNum());
        ERBSNKWkBezuegePerson* p = nullptr;
        EXPECT_EQ(w.GetERBSNKWkBezuegePerson(i, p), -2005);  // created, appended, stored
        p->m_Name = name;
        p->m_bGeschlecht = sex;
        p->m_Geburtstag = birthday;
        return p;
    }
};

constexpr unsigned short M = ERBSNKWkBezuegePerson::kMaennlich;
constexpr unsigned short W = ERBSNKWkBezuegePerson::kWeiblich;

TEST_F(WkBezuegeTest, TermKindsAndCap) {
    struct Fall {
        const char* name;
        gespeichert::Laufzeit laufzeit;
        int anzahl;
        double rate, wgSteuerwert, mult, max, wert;
    } faelle[] = {
        {"immerwaehrend", ERBSNKWkBezuege::kImmerwaehrend, 12, 100, 0, 18.6, 0, 22320},  // 18.6 x 1,200
        {"unbestimmt", ERBSNKWkBezuege::kUnbestimmt, 12, 100, 0, 9.3, 0, 11160},         // 9.3 x 1,200
        // § 16 BewG: 100,000 / 18.6 = 5,376.344 -> 5,376.34 (rounded down to the cent, never up:
        // was 5,377, which made the usufruct worth 100,012, more than the asset); 6,000 cut to
        // 5,376.34; 18.6 x 5,376.34 = 99,999.92 -> 100,000, the asset's value
        {"gekappt", ERBSNKWkBezuege::kImmerwaehrend, 12, 500, 100000, 18.6, 5376.34, 100000},
        // a yearly value of 0 becomes the cap
        {"Jahreswert 0", ERBSNKWkBezuege::kImmerwaehrend, 12, 0, 100000, 18.6, 5376.34, 100000},
        // 50,000 / 18.6 = 2,688.172 -> 2,688.17; 18.6 x 2,688.17 = 49,999.96 -> 50,000
        {"gekappt 50000", ERBSNKWkBezuege::kImmerwaehrend, 12, 500, 50000, 18.6, 2688.17, 50000},
        {"andere Laufzeit", static_cast<gespeichert::Laufzeit>(2), 12, 100, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(f.laufzeit);
        w.m_nAnzahlRaten = f.anzahl;
        w.m_HoeheDerRate = f.rate;
        w.m_WGSteuerwert = f.wgSteuerwert;
        w.Calc(PtDate(2023, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult) << f.name;
        EXPECT_DOUBLE_EQ(w.m_Maximalwert, f.max) << f.name;
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.wert) << f.name;
    }
}

TEST_F(WkBezuegeTest, CapWithLifelongUsufruct) {
    // Man of 60 on 2023-06-30 (born 1963-06-30): 12.824. Yearly 12 x 1,000 = 12,000, capped at
    // 100,000 / 18.6 = 5,376.34; 12.824 x 5,376.34 = 68,946.18 -> 68,946 (with the old cap of
    // 5,377: 68,954.65 -> 68,955).
    ERBSNKWkBezuege w(&m_Db);
    w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    w.m_nAnzahlRaten = 12;
    w.m_HoeheDerRate = 1000;
    w.m_WGSteuerwert = 100000;
    AddPerson(w, "Niessbraucher", M, PtDate(1963, 6, 30));
    w.Calc(PtDate(2023, 6, 30));
    EXPECT_DOUBLE_EQ(w.m_Multiplikator, 12.824);
    EXPECT_DOUBLE_EQ(w.m_Maximalwert, 5376.34);
    EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 68946);
    EXPECT_LE(w.m_Kapitalwert, w.m_WGSteuerwert);
}

TEST_F(WkBezuegeTest, FixedTermWithDeferral) {
    ERBSNKWkBezuege w(&m_Db);
    w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
    w.m_nAnzahlRaten = 12;
    w.m_HoeheDerRate = 100;
    w.m_NaechsteRate = PtDate(2023, 2, 1);
    w.m_LetzteRate = PtDate(2033, 1, 1);
    w.Calc(PtDate(2023, 1, 1));
    // 2023-02-01..2033-01-01: 9 y 11 m 1 d x 12 = 119.03 -> 120 periods = 10 y: 7.745
    EXPECT_DOUBLE_EQ(w.m_Multiplikator, 7.745);
    // 7.745 x 1,200 = 9,294; deferral 0 y 1 m 1 d x 12 = 1.03 -> 1 period = 0 y 1 m:
    // discount 1 - 0.052/12 = 0.99567 -> 0.996; 9,294 x 0.996 = 9,256.8 -> down to 9,256
    EXPECT_DOUBLE_EQ(w.m_KapitalwertBasis, 9294);
    EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 9256);

    // No instalments a year with a typed yearly value: the date span itself is the term
    // (9 y 11 m 30 d, the days capped at 30, i.e. 10 y: 7.745 x 1,000).
    ERBSNKWkBezuege z(&m_Db);
    z.m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
    z.m_JahreswertManuell = 1000;
    z.m_NaechsteRate = PtDate(2023, 1, 1);
    z.m_LetzteRate = PtDate(2032, 12, 31);
    z.Calc(PtDate(2023, 1, 1));
    EXPECT_DOUBLE_EQ(z.m_Multiplikator, 7.745);
    EXPECT_DOUBLE_EQ(z.m_Kapitalwert, 7745);
}

TEST_F(WkBezuegeTest, ForLife) {
    struct Fall {
        const char* name;
        unsigned short bezugsende;
        double ueber;  // survivor's yearly value typed
        unsigned short sex1, sex2;
        PtDate geb1, geb2;  // empty geb2: one person
        double mult, p1, p2, wert;
        const char* person;
    } faelle[] = {
        // 2023 table, man 60: 12.824 x 1,200 = 15,388.8 -> 15,389
        {"ein Mann 60", 0, 0, M, M, {1963, 1, 15}, {}, 12.824, 0, 0, 15389, "A"},
        // man 60 12.824, woman 60 13.879: the lower one and its person
        {"zwei Leben", 0, 0, M, W, {1963, 1, 15}, {1963, 1, 15}, 12.824, 12.824, 13.879, 15389, "A"},
        {"zwei Leben, Frau zuerst", 0, 0, W, M, {1963, 1, 15}, {1963, 1, 15}, 12.824, 13.879, 12.824, 15389, "B"},
        // continuation: 12.824 x 1,200 + (13.879 - 12.824) x 600 = 15,388.8 + 633 -> 16,022;
        // named: the person with the higher multiplier
        {"Fortsetzung an Ueberlebenden", 1, 600, M, W, {1963, 1, 15}, {1963, 1, 15}, 12.824, 12.824, 13.879, 16022, "B"},
        // born after the valuation date: age 0 (18.403), not the oldest age (1.735)
        {"Geburt nach Stichtag", 0, 0, M, M, {2023, 7, 1}, {}, 18.403, 0, 0, 22084, "A"},  // 18.403 x 1,200 = 22,083.6
    };
    for (const auto& f : faelle) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        kvtest::Setze(w.m_bBezugsende, f.bezugsende);
        w.m_JahreswertUeberManuell = f.ueber;
        AddPerson(w, "A", f.sex1, f.geb1);
        if (!f.geb2.IsEmpty()) AddPerson(w, "B", f.sex2, f.geb2);
        w.Calc(PtDate(2023, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult) << f.name;
        EXPECT_DOUBLE_EQ(w.m_MultiplikatorPerson1, f.p1) << f.name;
        EXPECT_DOUBLE_EQ(w.m_MultiplikatorPerson2, f.p2) << f.name;
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.wert) << f.name;
        EXPECT_STREQ(w.m_NamePersonLebensdauer.StrGet(), f.person) << f.name;
        EXPECT_FALSE(w.m_bTabellenwertFehlt) << f.name << ": " << w.m_TabellenHinweis;
    }
}

TEST_F(WkBezuegeTest, MinimumAndMaximumTerms) {
    // Minimum term of 10 years (2023-01-01..2032-12-31, 9 y 11 m 30 d x 12 = 120 periods): 7.745
    // raises a man of 80 (6.567): 7.745 x 1,200 = 9,294.
    {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        AddPerson(w, "A", M, PtDate(1943, 1, 1));
        kvtest::Setze(w.m_bMindestlaufzeit, 1);
        w.m_MindestlaufzeitBis = PtDate(2032, 12, 31);
        w.Calc(PtDate(2023, 1, 1));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, 7.745);
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 9294);
    }
    // Two lives with continuation: woman 40 (16.917), man 80 (6.567); the minimum term raises
    // the lower multiplier to 7.745 and must not lower the first person's 16.917:
    // 7.745 x 1,200 + (16.917 - 7.745) x 1,000 = 9,294 + 9,172 = 18,466.
    {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        kvtest::Setze(w.m_bBezugsende, 1);
        w.m_JahreswertUeberManuell = 1000;
        AddPerson(w, "A", W, PtDate(1983, 1, 1));
        AddPerson(w, "B", M, PtDate(1943, 1, 1));
        kvtest::Setze(w.m_bMindestlaufzeit, 1);
        w.m_MindestlaufzeitBis = PtDate(2032, 12, 31);
        w.Calc(PtDate(2023, 1, 1));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, 7.745);
        EXPECT_DOUBLE_EQ(w.m_MultiplikatorPerson1, 16.917);
        EXPECT_DOUBLE_EQ(w.m_MultiplikatorPerson2, 7.745);
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 18466);
    }
    // A minimum term that has passed changes nothing; a maximum term that has passed gives 0.
    {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        AddPerson(w, "A", M, PtDate(1963, 1, 15));
        kvtest::Setze(w.m_bMindestlaufzeit, 1);
        w.m_MindestlaufzeitBis = PtDate(2020, 1, 1);
        w.Calc(PtDate(2023, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, 12.824);
        kvtest::Setze(w.m_bHoechstlaufzeit, 1);
        w.m_HoechstlaufzeitBis = PtDate(2020, 1, 1);
        w.Calc(PtDate(2023, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, 0.0);
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 0.0);
    }
}

// The § 14 Abs. 1 BewG table changes with the valuation date: the last day of one period and the
// first of the next read different tables (man aged 60, yearly value 1,000).
TEST_F(WkBezuegeTest, MultiplierTableByValuationDate) {
    struct Fall {
        PtDate stichtag, geburt;
        unsigned short option;
        double mult;
    } faelle[] = {
        // before 2009 the old Anlage 9 BewG (was 12.475 from a 2008 table for every declaration)
        {{2008, 12, 31}, {1948, 6, 15}, 0, 10.448},
        // the 2009 law chosen under Art. 3 ErbStRG: BMF table for 2008, Sterbetafel 2004/2006
        {{2008, 12, 31}, {1948, 6, 15}, 1, 12.475},
        {{2009, 1, 1}, {1948, 6, 15}, 0, 12.531},    // table for 2009
        {{2022, 12, 31}, {1962, 6, 15}, 0, 12.852},  // table for 2022
        {{2023, 1, 1}, {1962, 6, 15}, 0, 12.824},    // table for 2023
    };
    for (const auto& f : faelle) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
        w.m_nAnzahlRaten = 1;
        w.m_HoeheDerRate = 1000;
        w.m_nOptionRecht2009 = f.option;
        AddPerson(w, "A", M, f.geburt);
        w.Calc(f.stichtag);
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult) << f.stichtag.ToIso();
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.mult * 1000) << f.stichtag.ToIso();
    }
}

// § 13 Abs. 2 BewG by valuation date: perpetual 18, indefinite 9 times the yearly value before
// 2009; 18.6 and 9.3 from 2009-01-01 (Art. 2 ErbStRG), and for an acquisition of 2007 or 2008
// whose declaration applies the 2009 law (Art. 3 ErbStRG). A recurring benefit and a pension
// entitlement, each 1,200 a year.
TEST_F(WkBezuegeTest, PerpetualAndIndefiniteByValuationDate) {
    struct Fall {
        const char* name;
        PtDate stichtag;
        unsigned short option;
        bool immerwaehrend;
        double mult, wert;
    } faelle[] = {
        {"2008 immerwaehrend", {2008, 12, 31}, 0, true, 18, 21600},  // 18 x 1,200
        {"2008 unbestimmt", {2008, 12, 31}, 0, false, 9, 10800},     // 9 x 1,200
        {"2009 immerwaehrend", {2009, 1, 1}, 0, true, 18.6, 22320},  // 18.6 x 1,200
        {"2009 unbestimmt", {2009, 1, 1}, 0, false, 9.3, 11160},     // 9.3 x 1,200
        {"2008 Option immerwaehrend", {2008, 12, 31}, 1, true, 18.6, 22320},
        {"2007 Option unbestimmt", {2007, 1, 1}, 1, false, 9.3, 11160},
        // the option reaches no acquisition before 2007
        {"2006 Option unbestimmt", {2006, 12, 31}, 1, false, 9, 10800},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(f.immerwaehrend ? ERBSNKWkBezuege::kImmerwaehrend : ERBSNKWkBezuege::kUnbestimmt);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        w.m_nOptionRecht2009 = f.option;
        w.Calc(f.stichtag);
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult);
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.wert);
        EXPECT_FALSE(w.m_bTabellenwertFehlt);

        ERBVersFb v(&m_Db);
        v.m_wLaufzeit.Setze(f.immerwaehrend ? ERBVersFb::kImmerwaehrend : ERBVersFb::kUnbestimmt);
        v.m_nAnzahlRaten = 12;
        v.m_Jahreswert = 1200;
        v.m_nOptionRecht2009 = f.option;
        v.Calc(f.stichtag, nullptr);
        EXPECT_DOUBLE_EQ(v.m_Multiplikator, f.mult);
        EXPECT_DOUBLE_EQ(v.m_Kapitalwert, f.wert);
        EXPECT_TRUE(v.CalcVollstaendig());
    }
}

TEST_F(WkBezuegeTest, MissingPersonOrTableValueIsReported) {
    // No person: no multiplier, reported.
    ERBSNKWkBezuege ohne(&m_Db);
    ohne.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    ohne.m_nAnzahlRaten = 12;
    ohne.m_HoeheDerRate = 100;
    ohne.Calc(PtDate(2023, 6, 30));
    EXPECT_EQ(ohne.m_Multiplikator, 0.0);
    EXPECT_TRUE(ohne.m_bTabellenwertFehlt);
    // A man of 50 in 2023: that row of the 2023 table is not published to us.
    ERBSNKWkBezuege w(&m_Db);
    w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    w.m_nAnzahlRaten = 12;
    w.m_HoeheDerRate = 100;
    AddPerson(w, "A", M, PtDate(1973, 1, 1));
    w.Calc(PtDate(2023, 6, 30));
    EXPECT_EQ(w.m_Multiplikator, 0.0);
    EXPECT_TRUE(w.m_bTabellenwertFehlt);
    EXPECT_NE(w.m_TabellenHinweis.find("50"), std::string::npos) << w.m_TabellenHinweis;
}

TEST_F(WkBezuegeTest, ValueReachesEstateItem) {
    auto vg = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
    ERBSNKWkBezuege w(&m_Db);
    w.m_odERBVermoegensgegenstand.SetReference(vg.get());
    w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kImmerwaehrend);
    w.m_nAnzahlRaten = 12;
    w.m_HoeheDerRate = 100;
    w.Calc(PtDate(2023, 6, 30));
    EXPECT_DOUBLE_EQ(ItemWert(w.m_odERBVermoegensgegenstand), 22320);
    w.m_KapitalwertManuell = 1234.56;  // a typed capital value reaches the item unrounded
    w.Calc(PtDate(2023, 6, 30));
    EXPECT_DOUBLE_EQ(ItemWert(w.m_odERBVermoegensgegenstand), 1234.56);
}

// A fixed-term benefit of 12 x 100 a year valued 2023-06-30. With the next instalment
// 2023-07-01 and the last 2025-06-01: 1 y 11 m 1 d x 12 = 23.03 -> 24 periods = 2 y; V(2) =
// 1.897; 1.897 x 1,200 = 2,276.4 -> 2,276; deferral 0 y 0 m 2 d -> 0 periods. Without either date
// (or with the last before the next) the term is unknown: no multiplier, value 0, reported (an
// empty date read as the year 0 gave 18.6 x 1,200 = 22,320).
TEST_F(WkBezuegeTest, FixedTermNeedsBothInstalmentDates) {
    struct Fall {
        const char* name;
        PtDate naechste, letzte;
        double mult, wert;
        bool fehlt;
    } faelle[] = {
        {"beide Daten", {2023, 7, 1}, {2025, 6, 1}, 1.897, 2276, false},
        {"naechste Rate fehlt", {}, {2025, 6, 1}, 0, 0, true},
        {"letzte Rate fehlt", {2023, 7, 1}, {}, 0, 0, true},
        {"letzte vor naechster", {2025, 6, 1}, {2023, 7, 1}, 0, 0, true},
    };
    for (const auto& f : faelle) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        w.m_NaechsteRate = f.naechste;
        w.m_LetzteRate = f.letzte;
        w.Calc(PtDate(2023, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult) << f.name;
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.wert) << f.name;
        EXPECT_EQ(w.m_bTabellenwertFehlt, f.fehlt) << f.name;
        EXPECT_EQ(w.m_bAngabeFehlt, f.fehlt) << f.name;  // an entry, not a table value
        if (f.fehlt) {
            EXPECT_NE(w.m_TabellenHinweis.find("Rate"), std::string::npos) << f.name << ": " << w.m_TabellenHinweis;
        }
        // The amount due at the end of the benefit is not discounted over an unknown term.
        double betrag = 10000;
        EXPECT_EQ(w.GetBarwert(betrag, PtDate(2023, 6, 30), nullptr), f.fehlt ? 0 : 1) << f.name;
        if (f.fehlt) {
            EXPECT_DOUBLE_EQ(betrag, 10000) << f.name;
        }
        EXPECT_EQ(w.m_bTabellenwertFehlt, f.fehlt) << f.name;
    }
}

// The check of a stored capital value keeps the stored figures: a lifelong benefit for a man of
// 50 in 2023 (that row is not published to us), stored at 60,000 with the multiplier 12.
TEST_F(WkBezuegeTest, CheckOfAStoredValueKeepsItsFigures) {
    ERBSNKWkBezuege w(&m_Db);
    w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    w.m_nAnzahlRaten = 12;
    w.m_HoeheDerRate = 100;
    AddPerson(w, "A", M, PtDate(1973, 1, 1));
    w.m_Kapitalwert = 60000;
    w.m_Multiplikator = 12;
    w.m_Maximalwert = 4000;
    w.m_NamePersonLebensdauer = "A";
    w.PruefeFehlwert(PtDate(2023, 6, 30));
    EXPECT_TRUE(w.m_bTabellenwertFehlt);
    EXPECT_TRUE(w.m_Lesefehler.ok());
    EXPECT_DOUBLE_EQ(w.m_Kapitalwert, 60000);
    EXPECT_DOUBLE_EQ(w.m_Multiplikator, 12);
    EXPECT_DOUBLE_EQ(w.m_Maximalwert, 4000);
    EXPECT_EQ(w.m_NamePersonLebensdauer.Str(), "A");
}

TEST_F(WkBezuegeTest, GetBarwert) {
    struct Fall {
        const char* name;
        gespeichert::Laufzeit laufzeit;
        PtDate stichtag;
        unsigned short sex;
        PtDate geburt;
        bool mitPerson;
        unsigned short result;
        double betrag;
        bool fehlt;
    } faelle[] = {
        // man 60 in 2023: life expectancy 21.66 = 21 y 7 m; 1.055^-21 = 0.3250988, 1.055^-22 =
        // 0.3081505: 0.3250988 - 7/12 x 0.0169483 = 0.3149823 (not cut to 0.315)
        {"Mann 60", ERBSNKWkBezuege::kLebenslang, {2023, 6, 30}, M, {1963, 1, 15}, true, 1, 3149.8229486, false},
        // before 2009, woman 15 counts as 20: 59 whole years, 1.055^-59 = 0.0424722 (not 0.042)
        {"vor 2009 Frau 15", ERBSNKWkBezuege::kLebenslang, {2008, 6, 30}, W, {1993, 1, 1}, true, 1, 424.7221215, false},
        {"unbestimmt", ERBSNKWkBezuege::kUnbestimmt, {2023, 6, 30}, M, {}, false, 0, 10000, false},
        {"immerwaehrend", ERBSNKWkBezuege::kImmerwaehrend, {2023, 6, 30}, M, {}, false, 0, 10000, false},
        // no person, no birthday, no published life expectancy (man 50 in 2023): unchanged, reported
        {"ohne Person", ERBSNKWkBezuege::kLebenslang, {2023, 6, 30}, M, {}, false, 0, 10000, true},
        {"ohne Geburtstag", ERBSNKWkBezuege::kLebenslang, {2023, 6, 30}, M, {}, true, 0, 10000, true},
        {"Tabellenluecke", ERBSNKWkBezuege::kLebenslang, {2023, 6, 30}, M, {1973, 1, 1}, true, 0, 10000, true},
    };
    for (const auto& f : faelle) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(f.laufzeit);
        ERBSNKWkBezuegePerson* p = f.mitPerson ? AddPerson(w, "A", f.sex, f.geburt) : nullptr;
        double betrag = 10000;
        EXPECT_EQ(w.GetBarwert(betrag, f.stichtag, p), f.result) << f.name;
        EXPECT_NEAR(betrag, f.betrag, 1e-6) << f.name;
        EXPECT_EQ(w.m_bTabellenwertFehlt, f.fehlt) << f.name;
    }
    // A fixed term ends with the period of its last use, the term its capital value counts; the
    // factor is 1.055^-n, months and days between two years in proportion, not cut.
    struct Befristet {
        const char* name;
        PtDate naechste, letzte;
        int raten;      // instalments a year
        double faktor;  // worked by hand
    } befristet[] = {
        // no instalments a year: the span itself, 9 y 11 m 30 d: 1.055^-9 = 0.6176293,
        // 1.055^-10 = 0.5854306, in proportion 11/12 + 30/360 = 1 year: 0.5854306
        {"Spanne", {2023, 7, 1}, {2033, 6, 30}, 0, 0.5854305794},
        // ten yearly uses 01.01.2001 to 01.01.2010: their capital value counts ten years, and
        // the burden ends after the tenth: 1.055^-10 = 0.5854306 (not nine years, 0.6176293)
        {"ZehnJahresnutzungen", {2001, 1, 1}, {2010, 1, 1}, 1, 0.5854305794},
        // twelve monthly uses 01.01.2001 to 01.12.2001: one year, 1.055^-1 = 0.9478673
        {"ZwoelfMonatsraten", {2001, 1, 1}, {2001, 12, 1}, 12, 0.9478672986},
    };
    for (const Befristet& f : befristet) {
        ERBSNKWkBezuege w(&m_Db);
        w.m_wLaufzeit.Setze(ERBSNKWkBezuege::kBefristet);
        w.m_NaechsteRate = f.naechste;
        w.m_LetzteRate = f.letzte;
        w.m_nAnzahlRaten = f.raten;
        double betrag = 10000;
        EXPECT_EQ(w.GetBarwert(betrag, f.naechste, nullptr), 1) << f.name;
        EXPECT_NEAR(betrag, 10000 * f.faktor, 1e-5) << f.name;
    }
}

// ---------------------------------------------------------------- the stored kind of term

// The kind of term as stored in both benefit records, read once: each value as always, a word that
// is none of them (another bit, two kinds at once, a foreign word) names no kind, gives no value
// and is named as damaged. 12 x 100 = 1,200 a year on 30.06.2023 (§ 13 Abs. 2 BewG): perpetual
// 18.6 x 1,200 = 22,320, indefinite 9.3 x 1,200 = 11,160; no kind chosen yet: no value, nothing
// named. The field is 16 bits wide, so 0x10001 cannot be stored.
TEST_F(WkBezuegeTest, AStoredKindOfTermIsReadOnceAndADamagedOneNamed) {
    struct Fall {
        int wort;
        double mult, wert;
        bool beschaedigt;
    } faelle[] = {
        {0, 0, 0, false},  {0x100, 9.3, 11160, false}, {0x101, 0, 0, true},  {0x1000, 18.6, 22320, false}, {0x1001, 0, 0, true},
        {0x2, 0, 0, true}, {0x11, 0, 0, true},         {0x1100, 0, 0, true}, {0xFFFF, 0, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wort);
        const std::string genannt = "Laufzeit des Bezugs (gespeicherter Wert " + std::to_string(f.wort) + " ist beschädigt";
        ERBSNKWkBezuege w(&m_Db);
        kvtest::Setze(w.m_wLaufzeit, f.wort);
        w.m_nAnzahlRaten = 12;
        w.m_HoeheDerRate = 100;
        w.Calc(PtDate(2023, 6, 30));
        EXPECT_DOUBLE_EQ(w.m_Multiplikator, f.mult);
        EXPECT_DOUBLE_EQ(w.m_Kapitalwert, f.wert);
        EXPECT_EQ(w.m_bAngabeFehlt, f.beschaedigt);
        EXPECT_EQ(w.m_TabellenHinweis.find(genannt) != std::string::npos, f.beschaedigt) << w.m_TabellenHinweis;
        double betrag = 1000;
        EXPECT_EQ(w.GetBarwert(betrag, PtDate(2023, 6, 30), nullptr), f.beschaedigt || f.wort != 0 ? 0 : 1);
        EXPECT_DOUBLE_EQ(betrag, 1000);
        EXPECT_EQ(kvtest::Wort(w.m_wLaufzeit), f.wort);  // read, not rewritten

        ERBVersFb v(&m_Db);
        kvtest::Setze(v.m_wLaufzeit, f.wort);
        v.m_nAnzahlRaten = 12;
        v.m_Jahreswert = 1200;
        v.Calc(PtDate(2023, 6, 30), nullptr);
        EXPECT_DOUBLE_EQ(v.m_Kapitalwert, f.wert);
        EXPECT_EQ(v.GetCalcFehler().find(genannt) != std::string::npos, f.beschaedigt) << v.GetCalcFehler();
        EXPECT_EQ(kvtest::Wort(v.m_wLaufzeit), f.wort);
    }
}

}  // namespace
