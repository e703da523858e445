// Plot valuation: the rounding helpers, the formulas against the printed Anlagen 21 and 26 BewG,
// the published tables at their limits, the dispatcher's rates, weights, limits and rounding by
// law period, and whole valuations worked out by hand from BewG, each case with its working.
#include <gtest/gtest.h>

#include <string>

#include "ERBSNKAussenAnlagen.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW2Bewertung.h"
#include "ERBSNKGebaeudeTabellen.h"
#include "ERBSNKRunden.h"
#include "Faelle.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "law/Bebaut2023Tables.h"
#include "law/GrundbesitzTables.h"

namespace {

// An unbound plot valued over directly given parts (the rules of the valuation date).
struct Plot {
    ERBSNKBBW2 plot;
    PlotPartsFake teile;
    Plot() { plot.SetTeile(&teile); }
};

TEST(PlotRunden, HelpersRoundAsTheAmountClass) {
    EXPECT_EQ(TRunden(2.5), 3);
    EXPECT_EQ(TRunden(2.4999), 2);
    EXPECT_EQ(TAbRunden(2.9999), 2);
    EXPECT_EQ(TAbRunden(7.0), 7);
    EXPECT_EQ(TRunden(7.0), 7);
    EXPECT_EQ(TAbRunden(0.0), 0);
    EXPECT_EQ(TRunden(0.0), 0);
    EXPECT_EQ(TAufRunden(2100.21), 2101);
    EXPECT_DOUBLE_EQ(TRunden2(12.4622), 12.46);
    EXPECT_DOUBLE_EQ(TRunden4(0.228107), 0.2281);
    EXPECT_EQ(TAbRundenAuf(123756, 500), 123500);
    EXPECT_EQ(TAbRundenAuf(123756, 1000), 123000);
    EXPECT_EQ(TAbRunden(0.0 / 0.0), 0);  // NaN never comes out
}

// The multiplier and discount formulas reproduce every printed cell of Anlagen 21 and 26.
TEST(PlotFormeln, MatchAnlage21And26InEveryCell) {
    ASSERT_TRUE(law::GrundbesitzTableErrors().empty()) << law::GrundbesitzTableErrors().front();
    for (int n = 1; n <= 100; ++n)
        for (double zins = 3.0; zins <= 8.0; zins += 0.5) {
            const law::TableValue v = law::Anlage21(n, zins), d = law::Anlage26(n, zins);
            ASSERT_TRUE(v.found && d.found);
            EXPECT_DOUBLE_EQ(bbw2::Vervielfaeltiger(zins, n), v.value) << n << " years at " << zins;
            EXPECT_DOUBLE_EQ(bbw2::Abzinsungsfaktor(zins, n), d.value) << n << " years at " << zins;
        }
    EXPECT_EQ(bbw2::Vervielfaeltiger(5, 0), 0);
    EXPECT_EQ(bbw2::Abzinsungsfaktor(5, 0), 1);
}

// Anlage 23 BewG by remaining useful life and kind of built-up plot.
struct KostenCase {
    const char* name;
    int rnd, art;
    double prozent;
};
KV_PRINT_CASE_BY_NAME(KostenCase)
class PlotBewirtschaftung : public ::testing::TestWithParam<KostenCase> {};
KV_TEST_P(PlotBewirtschaftung, Anlage23) {
    ERBSNKBBW2 plot;
    plot.m_Restnutzungsdauer = GetParam().rnd;
    kvtest::Setze(plot.m_Grundstuecksart, GetParam().art);
    EXPECT_EQ(plot.GetBewirtschaftungskosten2009(PtDate()), GetParam().prozent);
}
KV_INSTANTIATE_TEST_SUITE_P(Rows, PlotBewirtschaftung,
                            kvtest::Values(KostenCase{"Rnd60FirstRow", 60, 2, 21}, KostenCase{"Rnd59SecondRow", 59, 2, 23},
                                           KostenCase{"Rnd40SecondRow", 40, 2, 23}, KostenCase{"Rnd39ThirdRow", 39, 2, 27},
                                           KostenCase{"Rnd20ThirdRow", 20, 2, 27}, KostenCase{"Rnd19FourthRow", 19, 2, 29},
                                           KostenCase{"Rnd0FourthRow", 0, 2, 29}, KostenCase{"Kind4SecondColumn", 39, 4, 24},
                                           KostenCase{"Kind5ThirdColumn", 39, 5, 22}, KostenCase{"Kind32ThirdColumn", 60, 32, 18},
                                           KostenCase{"Kind0FirstColumn", 19, 0, 29}, KostenCase{"Kind3FirstColumn", 59, 3, 23}),
                            [](const auto& i) { return std::string(i.param.name); });

// Anlage 25 BewG: each bound belongs to the lower row or column.
struct WertzahlCase {
    const char* name;
    double x, b, w2009, w2016;
};
KV_PRINT_CASE_BY_NAME(WertzahlCase)
class PlotWertzahl : public ::testing::TestWithParam<WertzahlCase> {};
KV_TEST_P(PlotWertzahl, Anlage25) {
    ERBSNKBBW2 plot;
    const WertzahlCase& c = GetParam();
    EXPECT_DOUBLE_EQ(plot.GetWertzahl2009(c.x, c.b), c.w2009);
    EXPECT_DOUBLE_EQ(plot.GetWertzahl2016(c.x, c.b), c.w2016);
}
KV_INSTANTIATE_TEST_SUITE_P(Limits, PlotWertzahl,
                            kvtest::Values(WertzahlCase{"Row0Col0", 50000, 15, 1.0, 1.0},
                                           WertzahlCase{"JustAboveFiftyThousandIsRow1", 50000.01, 15, 0.9, 0.8},
                                           WertzahlCase{"JustAboveFifteenIsCol1", 50000, 15.01, 1.1, 1.1},
                                           WertzahlCase{"AboveFiveHundredIsCol9", 50000, 500.01, 1.4, 1.5},
                                           WertzahlCase{"FiveHundredIsCol8", 50000, 500, 1.3, 1.4},
                                           WertzahlCase{"AboveHalfMillionIsRow7", 500000.01, 200, 0.6, 0.7},
                                           WertzahlCase{"HalfMillionIsRow6", 500000, 15, 0.4, 0.5}),
                            [](const auto& i) { return std::string(i.param.name); });

// § 148 Abs. 3 BewG, remaining term of the right -> holder's percent.
TEST(PlotErbbaurecht2007, GebaeudeanteilByRemainingTerm) {
    const std::pair<int, double> cases[] = {{40, 100}, {99, 100}, {39, 90}, {35, 90}, {9, 40}, {1, 5}, {0, 0}};
    for (const auto& [n, p] : cases) EXPECT_EQ(law::GebaeudeanteilErbbaurecht(n).value, p) << n;
}

TEST(PlotMatchVersion2016, ComparesWhileADotFollows) {
    const std::pair<const char*, int> cases[] = {{"3.11.0.0", 0}, {"3.11.0.7", 0}, {"3.11", 0},      {"3.10", 0},      {"2", 0},
                                                 {"3.11.5.2", 1}, {"3.12.0.0", 1}, {"3.10.9.9", -1}, {"2.99.0.0", -1}, {"", -1}};
    for (const auto& [v, r] : cases) {
        ERBSNKBBW2 plot;
        plot.m_Version = v;
        EXPECT_EQ(plot.MatchVersion2016(), r) << v;
    }
}

// Default capitalisation rate by kind of built-up plot (§ 188 Abs. 2 BewG; mixed use: 5.5 % up
// to 50 % commercial share, 6 % above).
struct SatzCase {
    const char* name;
    int art;
    double gewerbe, manuell, satz;
};
KV_PRINT_CASE_BY_NAME(SatzCase)
class PlotLiegenschaftszins : public ::testing::TestWithParam<SatzCase> {};
KV_TEST_P(PlotLiegenschaftszins, Default) {
    Plot p;
    const SatzCase& c = GetParam();
    kvtest::Setze(p.plot.m_Grundstuecksart, c.art);
    p.plot.m_Gewerbeanteil = c.gewerbe;
    p.plot.m_BodenwertzinssatzManuell = c.manuell;
    PtDate d(2010, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Liegenschaftszinssatz, c.satz);
    EXPECT_DOUBLE_EQ(p.plot.m_LiegenschaftszinssatzErbbaurecht,
                     c.manuell != 0 ? (c.art == 4 ? (c.gewerbe <= 50 ? 5.5 : 6.0) : c.satz) : c.satz);
}
KV_INSTANTIATE_TEST_SUITE_P(Kinds, PlotLiegenschaftszins,
                            kvtest::Values(SatzCase{"OneFamily", 1, 0, 0, 3.0}, SatzCase{"Rental", 2, 0, 0, 5.0},
                                           SatzCase{"Mixed4999", 4, 49.99, 0, 5.5}, SatzCase{"Mixed50", 4, 50, 0, 5.5},
                                           SatzCase{"Mixed5001", 4, 50.01, 0, 6.0}, SatzCase{"KindZero", 0, 0, 0, 6.5},
                                           SatzCase{"Kind32", 32, 0, 0, 6.5}, SatzCase{"ManualRateWins", 4, 10, 4.25, 4.25}),
                            [](const auto& i) { return std::string(i.param.name); });

// The older law has no capitalisation rate (§§ 146-148 BewG a.F.): a rate entered for the plot or
// its right is taken from 2009 on, and for a date before 2009 (1.3.2005, 31.12.2008) stays no
// figure of the value; 1.1.2009 takes it.
TEST(PlotLiegenschaftszinsAlt, AnEnteredRateIsNoFigureOfTheOlderLaw) {
    const std::pair<PtDate, double> faelle[] = {{PtDate(2005, 3, 1), 0}, {PtDate(2008, 12, 31), 0}, {PtDate(2009, 1, 1), 4.25}};
    for (const auto& [tag, satz] : faelle) {
        Plot p;
        kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
        p.plot.m_BodenwertzinssatzManuell = 4.25;
        p.plot.m_objERBSNKErbbaurecht.m_LiegenschaftsZinssatzManuell = 4.25;
        PtDate d = tag;
        p.plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(p.plot.m_Liegenschaftszinssatz, satz) << tag.GetYear();
        EXPECT_DOUBLE_EQ(p.plot.m_LiegenschaftszinssatzErbbaurecht, satz) << tag.GetYear();
        EXPECT_DOUBLE_EQ(p.plot.m_Ergebnis.liegenschaftszins, satz) << tag.GetYear();
    }
}

TEST(PlotDispatcher, RestnutzungsdauerIsRentWeighted) {
    // (40 x 10,000 + 20 x 30,000) / 40,000 = 25
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10000, .rnd = 40, .wohnflaeche = 90},
                        FakeGebaeude{.jahresmiete = 30000, .rnd = 20, .wohnflaeche = 110}};
    PtDate d(2010, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_EQ(p.plot.m_Restnutzungsdauer, 25);
    EXPECT_DOUBLE_EQ(p.plot.m_JahresmieteGesamt, 40000);
    EXPECT_DOUBLE_EQ(p.plot.m_WohnflaecheGesamt, 200);
    // An older-law date sums nothing.
    PtDate alt(2005, 6, 1);
    p.plot.Berechnen(alt);
    EXPECT_EQ(p.plot.m_Restnutzungsdauer, 0);
    EXPECT_DOUBLE_EQ(p.plot.m_WohnflaecheGesamt, 0);
}

TEST(PlotDispatcher, FarmDwellingLimitsTheLand) {
    // 1,000 m2 of land, dwelling area 150 m2: at most 750 m2 count (§ 167 Abs. 2 BewG).
    // 750 x 123,457 / 1,000 = 92,592.75, not cut; the plot value rounded down at its end: 92,592.
    Plot p;
    p.teile.land = {FakeLand{100000, 600}, FakeLand{23457, 400}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 1);
    p.plot.m_FlaecheWohnteilLuF = 150;
    PtDate d(2010, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_EQ(p.plot.m_GrundstuecksflaecheGesamt, 1000);
    EXPECT_DOUBLE_EQ(p.plot.m_BodenwertGesamt, 92592.75);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 92592);
    EXPECT_DOUBLE_EQ(p.plot.m_BodenrichtwertMax, 166.6666666666666666);
}

// § 139 BewG: 500 euros from 2002; 1,000 Deutsche Mark before; whole euros under the 2009 law.
struct RundungCase {
    const char* name;
    PtDate datum;
    double wert, erwartet;
};
KV_PRINT_CASE_BY_NAME(RundungCase)
class PlotRundung : public ::testing::TestWithParam<RundungCase> {};
KV_TEST_P(PlotRundung, ByLawPeriod) {
    Plot p;
    p.teile.land = {FakeLand{GetParam().wert, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 1);
    PtDate d = GetParam().datum;
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_GrundstueckswertCalc, GetParam().wert);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, GetParam().erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Periods, PlotRundung,
                            kvtest::Values(RundungCase{"Law2009", PtDate(2009, 1, 1), 123456.78, 123456},
                                           RundungCase{"EmptyDateIs2009", PtDate(), 123456.78, 123456},
                                           RundungCase{"Law2007", PtDate(2008, 12, 31), 123456.78, 123000},
                                           RundungCase{"Law2007FiveHundred", PtDate(2007, 1, 1), 123756, 123500},
                                           RundungCase{"Euro2002To2006FiveHundred", PtDate(2005, 6, 1), 123756, 123500},
                                           RundungCase{"MarkBefore2002Thousand", PtDate(2001, 12, 31), 123756, 123000}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(PlotDispatcher, ManualValueReplacesComputedAndIsRounded) {
    Plot p;
    p.teile.land = {FakeLand{80000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 1);
    p.plot.m_GrundstueckswertManuell = 99999.9;
    PtDate d(2008, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 99500);
    EXPECT_DOUBLE_EQ(p.plot.m_GrundstueckswertCalc, 80000);
}

// The degree of completion is the ratio of the costs incurred to the whole costs (§ 149 Abs. 2
// BewG a.F.): 2 / 3 = 66.67 %, not cut to 66 %.
TEST(PlotDispatcher, UnknownMethodAddsNothingAndCompletionIsTheRatioOfTheCosts) {
    Plot p;
    p.teile.land = {FakeLand{80000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 8);
    p.plot.m_HerstellkostenBSP = 2;
    p.plot.m_HerstellkostenFertig = 3;
    PtDate d(2010, 1, 1);
    EXPECT_EQ(p.plot.Berechnen(d), 1);
    EXPECT_DOUBLE_EQ(p.plot.m_GrundstueckswertCalc, 0);
    EXPECT_DOUBLE_EQ(p.plot.m_Fertigstellungsgrad, 2.0 / 3 * 100);
}

// The kind of plot and the method chosen decide the value; a word that is none of their values
// (the value + 1, 0xFFFF) is no kind or method: nothing is valued by it, never the value of a
// neighbouring choice. Valuation date 1.6.2017 (2009 law, whole euros, § 139 BewG a.F. no longer
// applies); land 100,000 on 500 m2; comparison price entered 350,000; costs incurred for a building
// under construction 80,000.
//   undeveloped (§ 179 BewG): the land value                                     100,000
//   built-up, comparison value (§ 183 Abs. 1): the comparison price             350,000
//   built-up, comparison value of the building only (§ 183 Abs. 2): 350,000 + 100,000 = 450,000
//   under construction (§ 196 BewG): land 100,000 + costs incurred 80,000      = 180,000
//   kind 17 (16 + 1) or 0xFFFF, method 3 (2 + 1) or 0xFFFF: no method           0
struct WahlWertFall {
    const char* name;
    int art, methode;
    bool nurGebaeude;
    double wert;
};
KV_PRINT_CASE_BY_NAME(WahlWertFall)
class PlotWahlWert : public ::testing::TestWithParam<WahlWertFall> {};
KV_TEST_P(PlotWahlWert, TheChoicesDecideTheValueAndADamagedWordValuesNothing) {
    const WahlWertFall& f = GetParam();
    Plot p;
    p.teile.land = {FakeLand{100000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, f.art);
    kvtest::Setze(p.plot.m_ArtDerBewertung, f.methode);
    if (f.nurGebaeude) p.plot.m_bCheckVergleichswertGebaeudeOnly.SetzeJa();
    p.plot.m_VergleichsGebäudepreis = 350000;
    p.plot.m_HerstellkostenBSP = 80000;
    PtDate d(2017, 6, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    // The word stays as it was: the valuation never writes a choice.
    EXPECT_EQ(kvtest::Wort(p.plot.m_ArtDesGrundstuecks), f.art);
    EXPECT_EQ(kvtest::Wort(p.plot.m_ArtDerBewertung), f.methode);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PlotWahlWert,
                            kvtest::Values(WahlWertFall{"unbebaut", 1, 2, false, 100000},
                                           WahlWertFall{"vergleichswert", 16, 2, false, 350000},
                                           WahlWertFall{"vergleichswertNurGebaeude", 16, 2, true, 450000},
                                           WahlWertFall{"imZustandDerBebauung", 256, 2, false, 180000},
                                           WahlWertFall{"artWertPlusEins", 17, 2, false, 0}, WahlWertFall{"artFFFF", 0xFFFF, 2, false, 0},
                                           WahlWertFall{"verfahrenWertPlusEins", 16, 3, false, 0},
                                           WahlWertFall{"verfahrenFFFF", 16, 0xFFFF, false, 0}),
                            [](const auto& i) { return std::string(i.param.name); });

// A plot valued as a heritable building right or a building on foreign land whose side is not
// chosen has no method: the land value is not taken for it, and the open case is named.
TEST(PlotDispatcher, ARightWhoseCaseIsOpenIsNamed) {
    Plot p;
    p.teile.land = {FakeLand{100000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::ErbbaurechtOderFremderGrund);
    kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    PtDate d(2017, 6, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 0);
    EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("Fehlende Angabe: Erbbaurecht / Gebäude auf fremdem Grund und Boden"), std::string::npos)
        << p.plot.m_FehlenderTabellenwert;
    EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("vorläufig"), std::string::npos);
}

// Income method 2009 (§§ 184-188 BewG), rental dwellings (5 %), land 50,000 on 1,000 m2, one
// building with 10,000 a year and 20 years left:
//   management costs 27 % (Anlage 23, 20-39 years) = 2,700; net yield 7,300
//   land-value interest 5 % x 50,000 = 2,500; building net yield 4,800
//   multiplier 5 %, 20 years = 12.46 (Anlage 21); building income value 59,808
//   plot value 59,808 + 50,000 = 109,808.
TEST(PlotErtragswert2009, WorkedExample) {
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10000, .rnd = 20}};
    p.teile.land = {FakeLand{50000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    PtDate d(2010, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_BewirtschaftungskostenProzent, 27);
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert2, 7300);
    EXPECT_DOUBLE_EQ(p.plot.m_Bodenwertverzinsung, 2500);
    EXPECT_DOUBLE_EQ(p.plot.m_Gebaeudeanteil, 4800);
    EXPECT_DOUBLE_EQ(p.plot.m_Vervielfaeltiger, 12.46);
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert3, 59808);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 109808);
}

// The income method rounds none of its steps (§§ 184-188 BewG); only the plot value is taken in
// whole euros at the end. Rental dwellings, one building:
//   2010: rent 10,001, 20 years left, land 50,001: costs 27 % (Anlage 23, 20-39 years) = 2,700.27,
//     net 7,300.73; land interest 5 % (§ 188 Abs. 2 Nr. 1 a.F.) x 50,001 = 2,500.05; building
//     yield 4,800.68 x 12.46 (Anlage 21, 5 %, 20 years) = 59,816.4728; + land = 109,817.47 -> 109,817
//   2024: the block of flats of Mietwohngrundstueck2023 below on land of 300,001: costs 12,288,
//     net 47,712; land interest 3.5 % x 300,001 = 10,500.035; building yield 37,211.965 x 20.29
//     (3.5 %, 36 years) = 755,030.7699; + land = 1,055,031.77 -> 1,055,031
//   2024, the same block let for 60,001 on land of 300,000: costs 8 x 351 + 600 x 13.8 + 2 % of
//     60,001 = 2,808 + 8,280 + 1,200.02 = 12,288.02 (Anlage 23 rounds the indexed amounts, not
//     their total); net 47,712.98 - 10,500 = 37,212.98 x 20.29 = 755,051.3642; + land =
//     1,055,051.36 -> 1,055,051
struct UngerundetFall {
    const char* name;
    PtDate stichtag;
    double miete, boden;
    int rnd;
    double verzinsung, gebaeudeertragswert, wert;
};
KV_PRINT_CASE_BY_NAME(UngerundetFall)
class ErtragswertUngerundet : public ::testing::TestWithParam<UngerundetFall> {};
KV_TEST_P(ErtragswertUngerundet, StepsKeepTheirCents) {
    const UngerundetFall& f = GetParam();
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = f.miete, .rnd = f.rnd, .wohnflaeche = 600, .art = 5}};
    p.teile.land = {FakeLand{f.boden, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_AnzWohnungen = 8;
    PtDate d = f.stichtag;
    p.plot.Berechnen(d);
    EXPECT_NEAR(p.plot.m_Bodenwertverzinsung, f.verzinsung, 1e-6);
    EXPECT_NEAR(p.plot.m_Berechnungswert3, f.gebaeudeertragswert, 1e-4);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, ErtragswertUngerundet,
    kvtest::Values(UngerundetFall{"am1_1_2010", PtDate(2010, 1, 1), 10001, 50001, 20, 2500.05, 59816.4728, 109817},
                   UngerundetFall{"am1_1_2024", PtDate(2024, 1, 1), 60000, 300001, 36, 10500.035, 755030.7699, 1055031},
                   UngerundetFall{"am1_1_2024Kosten", PtDate(2024, 1, 1), 60001, 300000, 36, 10500, 755051.3642, 1055051}),
    [](const auto& i) { return std::string(i.param.name); });

// Mixed use (§ 188 Abs. 2 BewG, Anlage 23): up to 50 % commercial 5.5 % and the "up to 50 %"
// column, above 50 % 6 % and the column of business plots. Rent 100,000, land 200,000, 45 years:
//   50 %: costs 22 % = 22,000; 78,000 - 5.5 % x 200,000 = 67,000 x 16.55 = 1,108,850; + land = 1,308,850
//   60 %: costs 20 % = 20,000; 80,000 - 6 % x 200,000 = 68,000 x 15.46 = 1,051,280; + land = 1,251,280
TEST(PlotErtragswert2009, MixedUseBySharesUpToAndAboveHalf) {
    struct Fall {
        double anteil, kosten, zins, vervielfaeltiger, wert;
    };
    for (const Fall& f : {Fall{50, 22, 5.5, 16.55, 1308850}, Fall{60, 20, 6.0, 15.46, 1251280}, Fall{49, 22, 5.5, 16.55, 1308850}}) {
        SCOPED_TRACE(f.anteil);
        Plot p;
        p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 100000, .rnd = 45}};
        p.teile.land = {FakeLand{200000, 1000}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
        kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
        kvtest::Setze(p.plot.m_Grundstuecksart, 4);
        p.plot.m_Gewerbeanteil = f.anteil;
        PtDate d(2010, 1, 1);
        p.plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(p.plot.m_BewirtschaftungskostenProzent, f.kosten);
        EXPECT_DOUBLE_EQ(p.plot.m_Liegenschaftszinssatz, f.zins);
        EXPECT_DOUBLE_EQ(p.plot.m_Vervielfaeltiger, f.vervielfaeltiger);
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    }
}

TEST(PlotErtragswert2009, CostsAreNotRoundedAndLandInterestCanEatTheYield) {
    // 10,001 at 21 % (Anlage 23, 60 years left) = 2,100.21, not rounded (§ 187 BewG rounds
    // nothing): 7,900.79 net.
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 10001, .rnd = 60}};
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_Liegenschaftszinssatz = 5;
    p.plot.m_Restnutzungsdauer = 60;
    p.plot.BerechnenErtragswert2009(PtDate(2010, 1, 1));
    EXPECT_NEAR(p.plot.m_Berechnungswert2, 7900.79, 1e-9);
    // Land 100,000 at 5 % = 5,000 > net yield 4,000: building 0, the plot keeps its land value.
    Plot q;
    q.teile.gebaeude = {FakeGebaeude{.jahresmiete = 4000, .rnd = 30}};
    q.teile.land = {FakeLand{100000, 1000}};
    kvtest::Setze(q.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(q.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(q.plot.m_Grundstuecksart, 2);
    q.plot.m_Bewirtschaftungskosten = 0.0001;  // a typed zero: costs practically nothing
    PtDate d(2010, 1, 1);
    q.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(q.plot.m_Gebaeudeanteil, 0);
    EXPECT_DOUBLE_EQ(q.plot.m_Berechnungswert3, 0);
    EXPECT_DOUBLE_EQ(q.plot.m_Grundstueckswert, 100000);
}

// A building on foreign land that must be removed when the right ends (§ 195 Abs. 2 BewG) counts
// over the remaining term only: its net yield takes the multiplier of the term instead of that of
// its remaining useful life, once. Rental plot (5 %), valued 30.06.2012, rent 12,000, land 50,000,
// 30 years of useful life left:
//   costs 27 % (Anlage 23, 20-39 years) = 3,240; net yield 8,760; land interest 2,500; 6,260
//   no removal duty:             x 15.37 (5 %, 30 years) = 96,216
//   right ends 30.06.2037 (25):  x 14.09 (5 %, 25 years) = 88,203
//   right ends 30.06.2052 (40):  the useful life (30) is the shorter: 96,216
TEST(PlotFremderGrund2009, RemovalDutyCapitalisesOverTheTermOnce) {
    struct Fall {
        const char* name;
        int beseitigung;
        PtDate ende;
        double wert;
    };
    for (const Fall& f : {Fall{"noDuty", 0, PtDate(2037, 6, 30), 96216}, Fall{"termShorter", 1, PtDate(2037, 6, 30), 88203},
                          Fall{"lifeShorter", 1, PtDate(2052, 6, 30), 96216}}) {
        SCOPED_TRACE(f.name);
        Plot p;
        p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 12000, .rnd = 30}};
        p.teile.land = {FakeLand{50000, 1000}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
        kvtest::Setze(p.plot.m_SonstigeAngaben, 16384);
        kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
        kvtest::Setze(p.plot.m_Grundstuecksart, 2);
        kvtest::Setze(p.plot.m_objERBSNKErbbaurecht.m_Beseitigungspflicht, f.beseitigung);
        p.plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = f.ende;
        PtDate d(2012, 6, 30);
        p.plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    }
}

// Heritable building right under the 2016 rules, income method: the building's remaining life
// when the right ends comes from the 2016 table of lives, by the 2016 type. A warehouse (type
// 38, life 40 years), completed 2000, valued 30.06.2020, right ends 30.06.2050 (30 years); rate
// 6.5 %, land 50,000, ground rent 2,000, rent 12,000, 20 years left now:
//   land share: 6.5 % x 50,000 = 3,250 - 2,000 = 1,250 x 13.06 (6.5 %, 30 years) = 16,325
//   building now: costs 22 % = 2,640; 9,360 - 3,250 = 6,110 x 11.02 (20 years) = 67,332.20
//   at the end: age 50 of 40 years, so the minimum 30 % x 40 = 12 years; costs 23 % = 2,760;
//     9,240 - 3,250 = 5,990 x 8.16 (12 years) = 48,878.40; discounted x 0.1512 (30 years) =
//     7,390.41 (§§ 193, 194 round no step)
//   holder: 67,332.20 - 7,390.41 + 16,325 = 76,266.79 -> 76,266 (the plot value in whole euros)
//   landowner: 50,000 x 0.1512 = 7,560 + 2,000 x 13.06 = 26,120 + 7,390.41 = 41,070.41 -> 41,070
TEST(PlotErbbaurecht2016, IncomeMethodTakesTheLifeOfThe2016TypeAtTheEnd) {
    struct Fall {
        int seite;
        double ende;  // as the side keeps it: the holder's discounted, the landowner's before
        double wert;
    };
    for (const Fall& f : {Fall{4096, 7390.41408, 76266}, Fall{8192, 48878.4, 41070}}) {
        SCOPED_TRACE(f.seite);
        Plot p;
        p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 12000, .rnd = 20, .art = 38, .bezugsfertig = PtDate(2000, 1, 1)}};
        p.teile.land = {FakeLand{50000, 1000}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
        kvtest::Setze(p.plot.m_SonstigeAngaben, f.seite);
        kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
        kvtest::Setze(p.plot.m_Grundstuecksart, 5);
        p.plot.m_objERBSNKErbbaurecht.m_Erbbauzins = 2000;
        p.plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2050, 6, 30);
        PtDate d(2020, 6, 30);
        p.plot.Berechnen(d);
        EXPECT_NEAR(p.plot.m_GebaeudewertanteilEnde, f.ende, 1e-6);
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    }
}

// The landowner's side of a building on foreign land (§ 195 Abs. 3 BewG as of 2009) rounds no
// step. Rental plot (5 %), valued 30.06.2012, the right of use ends 30.06.2037 (25 years), land
// 50,000, use fee 1,001 a year:
//   land discounted x 0.2953 (Anlage 26, 5 %, 25 years) = 14,765
//   fee 1,001 x 14.09 (Anlage 21, 5 %, 25 years) = 14,104.09
//   together 28,869.09 -> 28,869 (the plot value in whole euros)
TEST(PlotFremdesGebaeude2009, DiscountedLandAndFeeKeepTheirCents) {
    Plot p;
    p.teile.land = {FakeLand{50000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
    kvtest::Setze(p.plot.m_SonstigeAngaben, gespeichert::SonstigeAngaben::FremdesGebaeudeBelastet);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_objERBSNKErbbaurecht.m_Nutzungsentgelt = 1001;
    p.plot.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2037, 6, 30);
    PtDate d(2012, 6, 30);
    p.plot.Berechnen(d);
    EXPECT_NEAR(p.plot.m_Berechnungswert1, 14765, 1e-6);
    EXPECT_NEAR(p.plot.m_Berechnungswert2, 14104.09, 1e-6);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 28869);
}

// Asset value 2009 (§§ 189-191 BewG): one-family house (kind 1) worth 200,000, land 100,000 on
// 500 m2 (200 per m2). Facility: 1,000 units at 50, built 2000, valued 2010: age 10 of 40,
// reduction 25 % = 12,500, value 37,500 > 10 % of 200,000, so it is added: 237,500.
// Preliminary value 337,500: Anlage 25 row "up to 400,000", column "up to 200" = 0.8 -> 270,000.
TEST(PlotSachwert2009, WorkedExampleWithOutdoorFacility) {
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.sachwert = 200000, .art = 1, .bebauteFlaeche = 120}};
    p.teile.land = {FakeLand{100000, 500}};
    p.teile.anlagen = {FakeAnlage{1, 2000, 1000}};
    p.teile.preis2009 = 50;
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 4);
    kvtest::Setze(p.plot.m_Grundstuecksart, 1);
    PtDate d(2010, 5, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Aussenanlagenwert, 37500);
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert2, 237500);
    EXPECT_DOUBLE_EQ(p.plot.m_WertzahlCalc, 0.8);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 270000);
    EXPECT_EQ(p.plot.m_BebauteFlaecheGesamt, 120);
}

// Outdoor facilities: the rules follow the valuation date (2010: 2009 rules, 60 % cap; 2020: 2016
// rules, 70 % cap).
struct AnlageCase {
    const char* name;
    int art, baujahr, jahr;
    double wert;
};
KV_PRINT_CASE_BY_NAME(AnlageCase)
class PlotAussenanlage : public ::testing::TestWithParam<AnlageCase> {};
KV_TEST_P(PlotAussenanlage, AgeReduction) {
    Plot p;
    const AnlageCase& c = GetParam();
    p.teile.gebaeude = {FakeGebaeude{.sachwert = 1000, .index = 1.0}};
    p.teile.anlagen = {FakeAnlage{c.art, c.baujahr, 100}};
    p.teile.preis2009 = 30;  // 3,000 new
    p.teile.preis2016 = 50;  // 5,000 new
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 4);
    PtDate d(c.jahr, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_NEAR(p.plot.m_Aussenanlagenwert, c.wert, 1e-6);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotAussenanlage,
                            kvtest::Values(
                                // pool (30 years): 20 years = 66.7 %, capped at 60 %: 3,000 - 1,800
                                AnlageCase{"Pool20Years2009", 27, 1990, 2010, 1200},
                                // under the 2016 rules the cap is 70 %: 20/30 of 5,000 = 3,333.33, not rounded:
                                // 5,000 - 3,333.33 = 1,666.67
                                AnlageCase{"Pool20Years2016", 27, 2000, 2020, 5000.0 / 3},
                                AnlageCase{"Pool50Years2009", 27, 1960, 2010, 1200},
                                // 50 years: capped at 70 % of 5,000 = 3,500
                                AnlageCase{"Pool50Years2016", 27, 1970, 2020, 1500},
                                // 40-year facility, 10 years: 25 % = 750
                                AnlageCase{"Other10Years", 1, 2000, 2010, 2250},
                                // built after the valuation year: age 0, no reduction and no gain
                                AnlageCase{"BuiltLater", 1, 2015, 2010, 3000}),
                            [](const auto& i) { return std::string(i.param.name); });

// The plot values its outdoor facilities by the formula of a single facility line: with the
// table's unit prices both give the same value (BewG § 190 Abs. 1; costs of the valuation
// guidelines, 2009 and 2016 rows):
//   wall 2009: 65 x 100 = 6,500, 20 of 40 years = 50 % off: 3,250;
//   pool 2009: 190 x 60 = 11,400, 20 / 30 above the 60 % cap: 6,840 off: 4,560;
//   wall 2016 (valued 2020, index 1.168): 70 x 1.168 = 81.76 x 100 = 8,176, 13 of 40 years =
//     32.5 % = 2,657.20 off: 5,518.80;
//   a kind outside the table: no value, and the plot names it.
struct GleichCase {
    const char* name;
    int art, baujahr;
    double groesse;
    int jahr;
    double index, wert;
};
KV_PRINT_CASE_BY_NAME(GleichCase)
class PlotAussenanlageGleich : public ::testing::TestWithParam<GleichCase> {};
KV_TEST_P(PlotAussenanlageGleich, PlotAndSingleLineAgree) {
    const GleichCase& c = GetParam();
    const bool r2016 = c.jahr >= 2016;
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.sachwert = 1000, .index = c.index}};
    p.teile.anlagen = {FakeAnlage{c.art, c.baujahr, c.groesse}};
    p.teile.preis2009 = static_cast<int>(AussenanlagenEinheitspreis(c.art, false));
    p.teile.preis2016 = static_cast<int>(AussenanlagenEinheitspreis(c.art, true));
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 4);
    PtDate d(c.jahr, 1, 1);
    p.plot.Berechnen(d);
    const AussenanlageWert zeile = BerechneAussenanlage(c.art, c.baujahr, c.groesse, c.jahr, r2016, c.index);
    EXPECT_DOUBLE_EQ(p.plot.m_Aussenanlagenwert, zeile.restwert);
    EXPECT_NEAR(p.plot.m_Aussenanlagenwert, c.wert, 1e-6);
    EXPECT_EQ(p.plot.m_FehlenderTabellenwert.find("Außenanlage") != std::string::npos, !zeile.fehler.empty());
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, PlotAussenanlageGleich,
                            kvtest::Values(GleichCase{"Wall2009", 1, 1990, 100, 2010, 1.0, 3250},
                                           GleichCase{"Pool2009Capped", 27, 1990, 60, 2010, 1.0, 4560},
                                           GleichCase{"Wall2016Indexed", 1, 2007, 100, 2020, 1.168, 5518.8},
                                           GleichCase{"KindOutsideTheTable", 30, 2000, 100, 2010, 1.0, 0}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(PlotSachwert2009, TenPercentRuleAndFactors) {
    // facility 9 % of the buildings: not added; a plot factor wins over a building's ratio.
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.sachwert = 100000, .art = 1, .wertzahlManuell = 0.95}};
    p.teile.anlagen = {FakeAnlage{1, 2010, 300}};
    p.teile.preis2009 = 30;  // 9,000
    p.plot.m_Sachwertfaktor = 1.05;
    p.plot.BerechnenSachwert2009(PtDate(2010, 1, 1), PtDate(2010, 1, 1));
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert2, 100000);
    EXPECT_DOUBLE_EQ(p.plot.m_WertzahlCalc, 1.05);
    p.teile.anlagen[0].groesse = 367;  // 11,010
    p.plot.m_Sachwertfaktor = 0;
    p.plot.BerechnenSachwert2009(PtDate(2010, 1, 1), PtDate(2010, 1, 1));
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert2, 111010);
    EXPECT_DOUBLE_EQ(p.plot.m_WertzahlCalc, 0.95);
    // a heritable building right always uses the factor 1
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
    p.plot.BerechnenSachwert2009(PtDate(2010, 1, 1), PtDate(2010, 1, 1));
    EXPECT_DOUBLE_EQ(p.plot.m_WertzahlCalc, 1.0);
}

// § 196 BewG (BewG as of November 2018): a building not yet ready for occupation on the
// valuation date is under construction, never a standing building. Valuation 1.6.2017 (2016
// rules); land 100,000 (500 m2); building 1 ready 1.1.2000, building 2 ready on `fertig2`.
//   asset value: building 1 650,000, building 2 300,000 (left out when ready after the date):
//     650,000 + 100,000 = 750,000 x 0.85 (Anlage 25 Teil II, kind 0) = 637,500 -> buildings 650,000
//     ready on the date: 950,000 + 100,000 (standing, not named)
//   income value: rents 30,000 and 20,000 (left out): rent 30,000; ready on the date: 50,000
struct ImBauFall {
    const char* name;
    int methode;
    PtDate fertig2;
    double gebaeude;  // m_Berechnungswert1: the buildings' asset value or the annual rent
    bool benannt;
};
KV_PRINT_CASE_BY_NAME(ImBauFall)
class PlotImBau : public ::testing::TestWithParam<ImBauFall> {};
KV_TEST_P(PlotImBau, BuildingReadyAfterTheDateIsNotValuedAsStanding) {
    const ImBauFall& f = GetParam();
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 30000, .rnd = 40, .sachwert = 650000, .bezugsfertig = PtDate(2000, 1, 1)},
                        FakeGebaeude{.jahresmiete = 20000, .rnd = 80, .sachwert = 300000, .bezugsfertig = f.fertig2}};
    p.teile.land = {FakeLand{100000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Bebaut);
    kvtest::Setze(p.plot.m_ArtDerBewertung, f.methode);
    // The income method takes its rate from the plot's kind (§ 188 Abs. 2): a block of flats.
    if (f.methode == gespeichert::ArtDerBewertung::Ertragswert)
        kvtest::Setze(p.plot.m_Grundstuecksart, gespeichert::Grundstuecksart::Mietwohngrundstueck);
    PtDate d(2017, 6, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert1, f.gebaeude);
    const bool benannt = p.plot.m_FehlenderTabellenwert.find("§ 196 BewG") != std::string::npos;
    EXPECT_EQ(benannt, f.benannt) << p.plot.m_FehlenderTabellenwert;
    if (f.benannt) {
        EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("Gebäude 2 ist erst am 01.03.2018 bezugsfertig"), std::string::npos);
        EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("vorläufig"), std::string::npos);
    }
    if (f.methode == gespeichert::ArtDerBewertung::Sachwert && f.benannt) {
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 637500);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(
    Faelle, PlotImBau,
    kvtest::Values(ImBauFall{"sachwertReadyLater", gespeichert::ArtDerBewertung::Sachwert, PtDate(2018, 3, 1), 650000, true},
                   ImBauFall{"sachwertReadyOnTheDate", gespeichert::ArtDerBewertung::Sachwert, PtDate(2017, 6, 1), 950000, false},
                   ImBauFall{"ertragswertReadyLater", gespeichert::ArtDerBewertung::Ertragswert, PtDate(2018, 3, 1), 30000, true},
                   ImBauFall{"ertragswertReadyOnTheDate", gespeichert::ArtDerBewertung::Ertragswert, PtDate(2017, 6, 1), 50000, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(PlotSachwert2016, BandsForOtherKinds) {
    // Kind 0: bands of Anlage 25 part 2 (2016): 650,000 + 100,000 = 750,000 -> 0.85 -> 637,500;
    // one euro more -> 0.8: 750,001 x 0.8 = 600,000.80, not cut (§ 189 Abs. 3 BewG).
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.sachwert = 650000}};
    p.plot.m_BodenwertGesamt = 100000;
    EXPECT_DOUBLE_EQ(p.plot.BerechnenSachwert2016(PtDate(2017, 1, 1)), 637500);
    p.teile.gebaeude[0].sachwert = 650001;
    EXPECT_NEAR(p.plot.BerechnenSachwert2016(PtDate(2017, 1, 1)), 600000.8, 1e-6);
    p.teile.gebaeude[0].sachwert = 3000001;
    p.plot.BerechnenSachwert2016(PtDate(2017, 1, 1));
    EXPECT_DOUBLE_EQ(p.plot.m_WertzahlCalc, 0.6);
}

}  // namespace

namespace {

// A block of flats (rental plot, kind 2) by the income method on each side of the changes of
// 1.1.2023 and 1.1.2025. Rent 60,000 a year, 8 dwellings, 600 m2 living area, no garages; land
// 1,000 m2 worth 300,000; built 1980. Law texts cited by paragraph and the date of the text:
//   31.12.2022 (BewG as of November 2018): rate 5 % (§ 188 Abs. 2); life 70 years (Anlage
//     22), age 42 -> 28 years; costs 27 % (Anlage 23, 20-39 years) = 16,200;
//     net 43,800 - land interest 15,000 = 28,800 x 14.90 (5 %, 28 years) = 429,120 + 300,000
//   from 1.1.2023 (BewG as of June 2026; § 265 Abs. 14): rate 3.5 % (§ 188 Abs. 2 Nr. 1,
//); life 80 years (Anlage 22), age by calendar years (§ 185 Abs. 3 Satz 4);
//     costs of Anlage 23 indexed per year (bewg_anlage23_indexiert.csv):
//     8 x administration + 600 m2 x maintenance + 2 % of the rent (1,200); land interest 10,500
//       2023: 8 x 339 + 600 x 13.2 + 1,200 = 11,832 (index of October 2022 derived: provisional);
//             37,668 x 20.57 (3.5 %, 37 years, two places) = 774,830 + 300,000
//       2024: 8 x 351 + 600 x 13.8 + 1,200 = 12,288; 37,212 x 20.29 (36 years) = 755,031 + 300,000
//   from 1.1.2025 (§ 265 Abs. 16; Anlage 21 to four places):
//       2025: 8 x 359 + 600 x 14.0 + 1,200 = 12,472 (index of October 2024 derived: provisional);
//             37,028 x 20.0007 (35 years) = 740,585 + 300,000
//       2026: 8 x 367 + 600 x 14.4 + 1,200 = 12,776; 36,724 x 19.7007 (34 years) = 723,488 + 300,000
struct MietwohnFall {
    const char* name;
    PtDate stichtag;
    int rnd;
    double kosten, vervielfaeltiger, wert;
    bool vorlaeufig;
};
KV_PRINT_CASE_BY_NAME(MietwohnFall)
class Mietwohngrundstueck2023 : public ::testing::TestWithParam<MietwohnFall> {};
KV_TEST_P(Mietwohngrundstueck2023, IncomeMethodOnEachSideOfTheChanges) {
    const MietwohnFall& f = GetParam();
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 60000, .rnd = f.rnd, .wohnflaeche = 600, .art = 5, .bezugsfertig = PtDate(1988, 1, 1)}};
    p.teile.land = {FakeLand{300000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_AnzWohnungen = 8;
    PtDate d = f.stichtag;
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Berechnungswert1 - p.plot.m_Berechnungswert2, f.kosten);
    EXPECT_DOUBLE_EQ(p.plot.m_Vervielfaeltiger, f.vervielfaeltiger);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    EXPECT_EQ(!p.plot.m_FehlenderTabellenwert.empty(), f.vorlaeufig) << p.plot.m_FehlenderTabellenwert;
    if (f.vorlaeufig) {
        EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("Verbraucherpreisindex Oktober"), std::string::npos);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Stichtage, Mietwohngrundstueck2023,
                            kvtest::Values(MietwohnFall{"am31_12_2022", PtDate(2022, 12, 31), 28, 16200, 14.90, 729120, false},
                                           MietwohnFall{"am1_1_2023", PtDate(2023, 1, 1), 37, 11832, 20.57, 1074830, true},
                                           MietwohnFall{"am1_1_2024", PtDate(2024, 1, 1), 36, 12288, 20.29, 1055031, false},
                                           MietwohnFall{"am1_1_2025", PtDate(2025, 1, 1), 35, 12472, 20.0007, 1040585, true},
                                           MietwohnFall{"am1_1_2026", PtDate(2026, 1, 1), 34, 12776, 19.7007, 1023488, false}),
                            [](const auto& i) { return std::string(i.param.name); });

// A plot valued after the last law the program knows (31.12.2026) is provisional even where its
// value uses no dated table: an unbuilt plot of 1,000 m2 at a land value of 300,000 (§ 179 BewG)
// is 300,000 on both sides, marked only after the known law.
struct RechtsstandFall {
    const char* name;
    PtDate stichtag;
    bool vorlaeufig;
};
KV_PRINT_CASE_BY_NAME(RechtsstandFall)
class NachRechtsstand : public ::testing::TestWithParam<RechtsstandFall> {};
KV_TEST_P(NachRechtsstand, UnbuiltPlotIsProvisionalAfterTheKnownLaw) {
    const RechtsstandFall& f = GetParam();
    Plot p;
    p.teile.land = {FakeLand{300000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, gespeichert::ArtDesGrundstuecks::Unbebaut);
    PtDate d = f.stichtag;
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 300000);
    EXPECT_EQ(!p.plot.m_FehlenderTabellenwert.empty(), f.vorlaeufig) << p.plot.m_FehlenderTabellenwert;
    if (f.vorlaeufig) {
        EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("nach dem 31.12.2026"), std::string::npos) << p.plot.m_FehlenderTabellenwert;
        EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("vorläufig"), std::string::npos) << p.plot.m_FehlenderTabellenwert;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Stichtage, NachRechtsstand,
                            kvtest::Values(RechtsstandFall{"am31_12_2026", PtDate(2026, 12, 31), false},
                                           RechtsstandFall{"am1_1_2027", PtDate(2027, 1, 1), true},
                                           RechtsstandFall{"am1_3_2030", PtDate(2030, 3, 1), true}),
                            [](const auto& i) { return std::string(i.param.name); });

// Entries the rules from 2023 need and a plot stored before lacks (the number of dwellings) are
// named, and the value is provisional; the rent of a mixed-use plot without its split follows
// the commercial share of the floor area. The rooms are the flats (36,000, 400 m2, not saying
// their use); the shop is entered on the page "Werte", its area first, then its rent too, which
// joins the rooms' gross rent (it stood within the rooms' 60,000 here before, though no room was
// the shop: a rent entered on the page was then left out of the gross rent).
TEST(Mietwohngrundstueck2023, MissingEntriesAreNamed) {
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 60000, .rnd = 36, .wohnflaeche = 600, .art = 5, .bezugsfertig = PtDate(1988, 1, 1)}};
    p.teile.land = {FakeLand{300000, 1000}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    PtDate d(2024, 6, 1);
    p.plot.Berechnen(d);
    EXPECT_NE(p.plot.m_FehlenderTabellenwert.find("Anzahl der Wohnungen"), std::string::npos) << p.plot.m_FehlenderTabellenwert;
    // mixed use, the share by the areas 200 of 600 m2 = 33.33 % (the stored 40 % gives way):
    //   without the shop's rent: 36,000 split by it, 12,000 other use at 3 % + 4 % = 840,
    //   200 m2 x 13.8 = 2,760; housing 24,000: 4 x 351 + 400 x 13.8 + 480 = 7,404; 11,004 in all
    //   with it: 60,000; other use 24,000 at 7 % = 1,680 + 2,760; housing 36,000: 1,404 + 5,520 +
    //   720 = 7,644; 12,084 in all
    Plot m;
    m.teile.gebaeude = {FakeGebaeude{.jahresmiete = 36000, .rnd = 36, .wohnflaeche = 400, .art = 7, .bezugsfertig = PtDate(1988, 1, 1)}};
    kvtest::Setze(m.plot.m_ArtDesGrundstuecks, 16);
    kvtest::Setze(m.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(m.plot.m_Grundstuecksart, 4);
    m.plot.m_Gewerbeanteil = 40;
    m.plot.m_AnzWohnungen = 4;
    m.plot.m_NutzflaecheNichtwohnen = 200;
    m.plot.Berechnen(d);
    EXPECT_NEAR(m.plot.m_Berechnungswert1 - m.plot.m_Berechnungswert2, 11004, 1e-6);
    EXPECT_DOUBLE_EQ(m.plot.m_Liegenschaftszinssatz, 4.5);  // § 188 Abs. 2 Nr. 2
    EXPECT_NE(m.plot.m_FehlenderTabellenwert.find("gewerblichen Anteil"), std::string::npos) << m.plot.m_FehlenderTabellenwert;
    m.plot.m_RohertragNichtwohnen = 24000;  // entered: no longer provisional
    m.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(m.plot.m_Berechnungswert1, 60000);
    EXPECT_DOUBLE_EQ(m.plot.m_Berechnungswert1 - m.plot.m_Berechnungswert2, 12084);
    EXPECT_TRUE(m.plot.m_FehlenderTabellenwert.empty()) << m.plot.m_FehlenderTabellenwert;
}

// A heritable building right on 1.1.2023 (§§ 193, 194 BewG as of 2023, BewG as of June 2026
//), both sides. Rental plot (kind 2, type 5 of the 2016 list), built 1983, rent 24,000,
// 4 dwellings, 300 m2; land 200,000; ground rent 4,000; the right ends 1.1.2073 (50 years), the
// building passes without compensation; no data of the valuation board: rate 3.5 % (§ 193
// Abs. 4 Nr. 2), factors 1.0 (Abs. 2 Satz 3; § 194 Abs. 2 Satz 3).
//   costs 4 x 339 + 300 x 13.2 + 480 = 5,796 (2023: provisional); net 18,204 - 7,000 = 11,204
//   No step is rounded (§§ 193, 194 round none); the plot value is taken in whole euros at the end.
//   building income value now: 40 years left x 21.36 = 239,317.44; unencumbered 439,317.44
//   at the end: age 90, at least 30 % of 80 = 24 years (§ 185 Abs. 3 Satz 6) x 16.06 = 179,936.24,
//     discounted x 0.1791 (Anlage 26, 3.5 %, 50 years) = 32,226.58 (§ 193 Abs. 5)
//   holder: 239,317.44 + (7,000 - 4,000) x 23.46 = 70,380 - 32,226.58 = 277,470.86 -> 277,470
//   landowner: 200,000 x 0.1791 = 35,820 + 4,000 x 23.46 = 93,840 + 32,226.58 = 161,886.58
//     -> 161,886
//   with the board's coefficients (§ 193 Abs. 1, § 194 Abs. 1): 439,317.44 x 0.85 = 373,419.82
//     -> 373,419; 200,000 x 0.6 = 120,000; with a holder's factor of 1.1 (§ 193 Abs. 2):
//     277,470.86 x 1.1 = 305,217.95 -> 305,217
struct ErbbauFall {
    const char* name;
    int seite;  // 4096 the holder, 8192 the landowner
    double koeffizient, faktor, wert;
};
KV_PRINT_CASE_BY_NAME(ErbbauFall)
class Erbbaurecht2023 : public ::testing::TestWithParam<ErbbauFall> {};
KV_TEST_P(Erbbaurecht2023, BothSidesOnTheFirstDay) {
    const ErbbauFall& f = GetParam();
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
    p.teile.land = {FakeLand{200000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_AnzWohnungen = 4;
    kvtest::Setze(p.plot.m_SonstigeAngaben, f.seite);
    ERBSNKErbbaurecht& r = p.plot.m_objERBSNKErbbaurecht;
    r.m_Erbbauzins = 4000;
    r.m_ErbbaurechtEndetAm = PtDate(2073, 1, 1);
    kvtest::Setze(r.m_Entschaedigung, 16);
    (f.seite == 4096 ? r.m_Erbbaurechtskoeffizient : r.m_Erbbaugrundstueckskoeffizient) = f.koeffizient;
    (f.seite == 4096 ? r.m_Erbbaurechtsfaktor : r.m_Erbbaugrundstuecksfaktor) = f.faktor;
    PtDate d(2023, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_LiegenschaftszinssatzErbbaurecht, 3.5);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    // the income value needs the management costs of 2023, whose index is not held; the
    // landowner's coefficient needs only the land
    const bool ertragswert = !(f.seite == 8192 && f.koeffizient != 0);
    EXPECT_EQ(p.plot.m_FehlenderTabellenwert.find("Verbraucherpreisindex Oktober 2022") != std::string::npos, ertragswert)
        << p.plot.m_FehlenderTabellenwert;
}
KV_INSTANTIATE_TEST_SUITE_P(Seiten, Erbbaurecht2023,
                            kvtest::Values(ErbbauFall{"Erbbaurecht", 4096, 0, 0, 277470},
                                           ErbbauFall{"Erbbaugrundstueck", 8192, 0, 0, 161886},
                                           ErbbauFall{"ErbbaurechtKoeffizient", 4096, 0.85, 0, 373419},
                                           ErbbauFall{"ErbbaugrundstueckKoeffizient", 8192, 0.6, 0, 120000},
                                           ErbbauFall{"ErbbaurechtFaktor", 4096, 0, 1.1, 305217}),
                            [](const auto& i) { return std::string(i.param.name); });

// From 2023 the value of either side of a heritable building right is never below 0 (§ 192 Satz
// 2 BewG, BewG as of June 2026). The plot above with a ground rent of 30,000: holder
// 239,317.44 + (7,000 - 30,000) x 23.46 = -539,580 - 32,226.58 = -332,489.14 -> 0; landowner
// 35,820 + 30,000 x 23.46 (703,800) + 32,226.58 = 771,846.58 -> 771,846.
TEST(Erbbaurecht2023Untergrenze, NeitherSideIsBelowZero) {
    for (auto [seite, wert] : {std::pair{4096, 0.0}, std::pair{8192, 771846.0}}) {
        SCOPED_TRACE(seite);
        Plot p;
        p.teile.gebaeude = {
            FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
        p.teile.land = {FakeLand{200000, 500}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
        kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
        kvtest::Setze(p.plot.m_Grundstuecksart, 2);
        p.plot.m_AnzWohnungen = 4;
        kvtest::Setze(p.plot.m_SonstigeAngaben, seite);
        ERBSNKErbbaurecht& r = p.plot.m_objERBSNKErbbaurecht;
        r.m_Erbbauzins = 30000;
        r.m_ErbbaurechtEndetAm = PtDate(2073, 1, 1);
        kvtest::Setze(r.m_Entschaedigung, 16);
        PtDate d(2023, 1, 1);
        p.plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, wert);
    }
}

// A perpetual heritable building right on 1.1.2023, the same plot without an end: the multiplier is
// the reciprocal of the rate (§ 193 Abs. 4 last sentence, BewG as of June 2026; § 194
// Abs. 5 last sentence), the discount factors are 0 (§ 193 Abs. 5 Satz 5; § 194
// Abs. 4 Satz 4): no building share at an end, no land returned.
//   multiplier 1 / 3.5 % = 28.5714...
//   holder: 239,317.44 + (7,000 - 4,000) x 28.5714... = 85,714.29 -> 325,031.73 -> 325,031
//   landowner: 200,000 x 0 + 4,000 x 28.5714... = 114,285.71 -> 114,285
// A record stored before holds no mark: with the end date it keeps the term to that end.
struct ImmerwaehrendFall {
    const char* name;
    int seite;  // 4096 the holder, 8192 the landowner
    int immerwaehrend;
    double wert;
};
KV_PRINT_CASE_BY_NAME(ImmerwaehrendFall)
class ImmerwaehrendesErbbaurecht : public ::testing::TestWithParam<ImmerwaehrendFall> {};
KV_TEST_P(ImmerwaehrendesErbbaurecht, ReciprocalOfTheRateAndNoDiscountedEnd) {
    const ImmerwaehrendFall& f = GetParam();
    Plot p;
    p.teile.gebaeude = {FakeGebaeude{.jahresmiete = 24000, .rnd = 40, .wohnflaeche = 300, .art = 5, .bezugsfertig = PtDate(1983, 1, 1)}};
    p.teile.land = {FakeLand{200000, 500}};
    kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 4096);
    kvtest::Setze(p.plot.m_ArtDerBewertung, 1);
    kvtest::Setze(p.plot.m_Grundstuecksart, 2);
    p.plot.m_AnzWohnungen = 4;
    kvtest::Setze(p.plot.m_SonstigeAngaben, f.seite);
    ERBSNKErbbaurecht& r = p.plot.m_objERBSNKErbbaurecht;
    r.m_Erbbauzins = 4000;
    kvtest::Setze(r.m_Entschaedigung, 16);
    kvtest::Setze(r.m_Immerwaehrend, f.immerwaehrend);
    if (f.immerwaehrend != gespeichert::JaNein::Ja) r.m_ErbbaurechtEndetAm = PtDate(2073, 1, 1);
    PtDate d(2023, 1, 1);
    p.plot.Berechnen(d);
    EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, f.wert);
    if (f.immerwaehrend == gespeichert::JaNein::Ja) {
        EXPECT_DOUBLE_EQ(p.plot.m_GebaeudewertanteilEnde, 0);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Seiten, ImmerwaehrendesErbbaurecht,
                            kvtest::Values(ImmerwaehrendFall{"Erbbaurecht", 4096, gespeichert::JaNein::Ja, 325031},
                                           ImmerwaehrendFall{"Erbbaugrundstueck", 8192, gespeichert::JaNein::Ja, 114285},
                                           ImmerwaehrendFall{"ErbbaurechtOhneMarke", 4096, 0, 277470},
                                           ImmerwaehrendFall{"ErbbaugrundstueckNein", 8192, gespeichert::JaNein::Nein, 161886}),
                            [](const auto& i) { return std::string(i.param.name); });

// § 177 Abs. 2 BewG as of 2023 (BewG as of June 2026): the board's data of the last reference
// date before the valuation date, not more than three years back; older data only while the
// values have not changed materially, which the adviser confirms: the value is provisional. An
// asset value with the board's value ratio 1.1: (building 100,000 + land 50,000) x 1.1 = 165,000.
TEST(Gutachterdaten2023, ThreeYearRuleMarksOlderData) {
    const struct {
        const char* name;
        PtDate bezug;
        const char* hinweis;  // "" none
    } faelle[] = {{"none", PtDate(), ""},
                  {"exactlyThreeYears", PtDate(2021, 6, 30), ""},
                  {"moreThanThreeYears", PtDate(2021, 6, 29), "mehr als drei Jahre"},
                  {"afterTheValuationDate", PtDate(2024, 7, 1), "nach dem Bewertungsstichtag"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Plot p;
        p.teile.gebaeude = {FakeGebaeude{.sachwert = 100000, .art = 1, .bezugsfertig = PtDate(1990, 1, 1)}};
        p.teile.land = {FakeLand{50000, 500}};
        kvtest::Setze(p.plot.m_ArtDesGrundstuecks, 16);
        kvtest::Setze(p.plot.m_ArtDerBewertung, 4);
        p.plot.m_Sachwertfaktor = 1.1;
        p.plot.m_GutachterDatenStichtag = f.bezug;
        PtDate d(2024, 6, 30);
        p.plot.Berechnen(d);
        EXPECT_DOUBLE_EQ(p.plot.m_Grundstueckswert, 165000);
        if (*f.hinweis) {
            EXPECT_NE(p.plot.m_FehlenderTabellenwert.find(f.hinweis), std::string::npos) << p.plot.m_FehlenderTabellenwert;
        } else {
            EXPECT_TRUE(p.plot.m_FehlenderTabellenwert.empty()) << p.plot.m_FehlenderTabellenwert;
        }
    }
}

// Anlage 21 and 26 by the rules of the date: two places for the multiplier up to 31.12.2024, four
// from 2025 (Anlage 21 BewG as of June 2026), also for rates outside the printed 3-8 % (2.5 %).
TEST(Anlage21Ab2025, PlacesByTheDate) {
    EXPECT_DOUBLE_EQ(law::Vervielfaeltiger(3.5, 37, {2024, 12, 31}), 20.57);
    EXPECT_DOUBLE_EQ(law::Vervielfaeltiger(3.5, 35, {2025, 1, 1}), 20.0007);
    EXPECT_DOUBLE_EQ(law::Vervielfaeltiger(1.0, 1, {2025, 1, 1}), 0.9901);   // printed cell
    EXPECT_DOUBLE_EQ(law::Vervielfaeltiger(2.5, 2, {2025, 1, 1}), 1.9274);   // printed cell
    EXPECT_DOUBLE_EQ(law::Abzinsungsfaktor(2.5, 10, {2025, 1, 1}), 0.7812);  // printed cell
    EXPECT_DOUBLE_EQ(law::Abzinsungsfaktor(3.5, 50, {2023, 1, 1}), 0.1791);
}

// Anlage 25 as of 2023 (BewG as of June 2026): linear between the grid points, the
// nearest point outside the grid.
TEST(Anlage25Ab2023, InterpolatesAndHoldsAtTheEdges) {
    ASSERT_TRUE(law::Bebaut2023Fehler().empty()) << law::Bebaut2023Fehler().front();
    EXPECT_DOUBLE_EQ(law::Wertzahl2023(1, 50000, 30).value, 1.4);     // first cell
    EXPECT_DOUBLE_EQ(law::Wertzahl2023(1, 20000, 10).value, 1.4);     // below both: nearest
    EXPECT_DOUBLE_EQ(law::Wertzahl2023(1, 900000, 2000).value, 1.4);  // above both: 500,000 / 1,000
    EXPECT_NEAR(law::Wertzahl2023(1, 75000, 30).value, 1.3, 1e-12);   // between 1.4 and 1.2
    EXPECT_NEAR(law::Wertzahl2023(1, 231060, 250).value, 1.26894, 1e-12);
    EXPECT_NEAR(law::Wertzahl2023(1, 50000, 45).value, 1.45, 1e-12);  // between 30 and 60 euro
    EXPECT_NEAR(law::Wertzahl2023(2, 1250000, 100).value, 0.75, 1e-12);
    EXPECT_FALSE(law::Wertzahl2023(3, 1, 1).found);
}

}  // namespace
