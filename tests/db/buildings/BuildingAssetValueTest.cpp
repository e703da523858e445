// Building valuation, the asset value: the 2009 and the 2016 rules with their lives and the price
// index, outdoor facilities and land parts. Every expected figure is worked out by hand in its
// case.
#include <gtest/gtest.h>

#include <algorithm>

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
// Asset value, 2009 rules (§§ 189, 190 BewG 2009, Anlagen 22 and 24)

// Features of a house: two simple (256), four medium (16), two upscale (1).
void EfhMerkmale(ERBSNKGebaeude& g) {
    const int codes[12] = {256, 256, 16, 16, 16, 16, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) kvtest::Setze(g.m_Ausstattung[i], codes[i]);
}

struct Rhk2009Case {
    const char* name;
    int art, unterart, baujahr;
    PtDate stichtag;
    double rate;
    bool fehlt, ungueltig;
};
KV_PRINT_CASE_BY_NAME(Rhk2009Case)
class Rhk2009 : public ::testing::TestWithParam<Rhk2009Case> {};
KV_TEST_P(Rhk2009, WeightedRateOfTheCostRow) {
    const Rhk2009Case& c = GetParam();
    ERBSNKGebaeude g;
    EfhMerkmale(g);
    kvtest::Setze(g.m_ArtDerBebauung, c.art);
    g.m_Gebaeudeart.SetzeGespeichertesWort(c.unterart);
    g.m_Bezugsfertig = PtDate(c.baujahr, 1, 1);
    EXPECT_EQ(g.ErmittleRegelherstellungskosten(c.stichtag), 0);
    EXPECT_DOUBLE_EQ(g.m_Regelherstellungskosten, c.rate);
    EXPECT_EQ(g.m_bTabellenwertFehlt, c.fehlt);
    EXPECT_EQ(g.m_bEingabeUngueltig, c.ungueltig);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Rhk2009,
                            kvtest::Values(
                                // The weighted rate is not cut to whole euros (Anlage 24 prescribes no rounding).
                                // 1.11, 1975 = class 3, earlier issue (710, 770, 900): (2 x 900 + 4 x 770 + 2 x 710) / 8 = 787.5
                                Rhk2009Case{"efh1975_2010", 1, 1, 1975, PtDate(2010, 6, 15), 787.5, false, false},
                                // later issue (780, 840, 990): 6 900 / 8 = 862.5
                                Rhk2009Case{"efh1975_2012", 1, 1, 1975, PtDate(2012, 1, 2), 862.5, false, false},
                                Rhk2009Case{"efh1975_emptyDate", 1, 1, 1975, PtDate(), 862.5, false, false},
                                // 2.11 later issue, class 5 (970, 1010, 1100): (2 x 1 100 + 4 x 1 010 + 2 x 970) / 8 = 1 022.5
                                Rhk2009Case{"untypedAsFlat_2015", 0, 0, 2005, PtDate(2015, 3, 1), 1022.5, false, false},
                                // 3.11 of the earlier issue is not among the known rows: no rate, reported
                                Rhk2009Case{"mixedUse2010_missing", 4, 0, 1975, PtDate(2010, 6, 15), 0, true, false},
                                Rhk2009Case{"typeOutsideTable", 40, 0, 1975, PtDate(2012, 6, 15), 0, false, true},
                                // A word that is none of the building types (0xFFFF; 47, one past the last type) is
                                // no type: no rate, named as invalid, never read as a flat or a house.
                                Rhk2009Case{"damagedTypeWord", 0xFFFF, 1, 1975, PtDate(2012, 6, 15), 0, false, true},
                                Rhk2009Case{"typeWordPastTheLast", 47, 1, 1975, PtDate(2012, 6, 15), 0, false, true},
                                Rhk2009Case{"houseSubtype7", 1, 7, 1975, PtDate(2012, 6, 15), 0, false, true},
                                Rhk2009Case{"noYearOfCompletion", 1, 1, 0, PtDate(2012, 6, 15), 0, false, false},
                                // small garage, single rate 320 (later issue)
                                Rhk2009Case{"smallGarage2012", 33, 0, 1990, PtDate(2012, 6, 15), 320, false, false}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(Baujahrgruppe, ClassBoundaries) {
    EXPECT_EQ(ERBSNKGebaeude::Baujahrgruppe(1945), 0);
    EXPECT_EQ(ERBSNKGebaeude::Baujahrgruppe(1946), 1);
    EXPECT_EQ(ERBSNKGebaeude::Baujahrgruppe(1969), 2);
    EXPECT_EQ(ERBSNKGebaeude::Baujahrgruppe(1970), 3);
    EXPECT_EQ(ERBSNKGebaeude::Baujahrgruppe(1999), 4);
    EXPECT_EQ(ERBSNKGebaeude::Baujahrgruppe(2000), 5);
}

// Modernisation bits: 455 = bits 0,1,2,6,7,8 = 3+2+2+3+3+3 = 16 points; 449 = bits 0,6,7,8 = 12 points.
struct Rnd2009Case {
    const char* name;
    int art, baujahr, modernisierung;
    int abbruchJahr;  // 0: no obligation
    int rest;
};
KV_PRINT_CASE_BY_NAME(Rnd2009Case)
class Rnd2009 : public ::testing::TestWithParam<Rnd2009Case> {};
KV_TEST_P(Rnd2009, RemainingUsefulLife) {
    const Rnd2009Case& c = GetParam();
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, c.art);
    g.m_Gebaeudeart.SetzeGespeichertesWort(1);
    g.m_Bezugsfertig = PtDate(c.baujahr, 3, 1);
    g.m_Modernisierung = c.modernisierung;
    if (c.abbruchJahr) {
        kvtest::Setze(g.m_Abbruchverpflichtung, 1);
        g.m_Abbruchzeitpunkt = PtDate(c.abbruchJahr, 6, 30);
    }
    EXPECT_EQ(g.GetRestnutzungsdauer2009(PtDate(2010, 6, 1)), c.rest);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Rnd2009,
                            kvtest::Values(Rnd2009Case{"points16_age45_variant1", 1, 1965, 455, 0, 48},
                                           Rnd2009Case{"points12_age25_lifeLessAge", 1, 1985, 449, 0, 55},
                                           // type 4: life 70, age 60 -> 10, raised to 30 % of 70 = 21 (§ 185 Abs. 3 Satz 5 BewG)
                                           Rnd2009Case{"minimum30Percent", 4, 1950, 0, 0, 21},
                                           // demolition in 2015: 5 years left, below 30 (80 - 50); no minimum
                                           Rnd2009Case{"demolitionCuts", 1, 1960, 0, 2015, 5},
                                           Rnd2009Case{"demolitionLaterThanLife", 4, 1943, 0, 2015, 3},  // 70 - 67 = 3 < 5
                                           // demolition year already past: 0, not -5
                                           Rnd2009Case{"demolitionPast", 1, 1960, 0, 2005, 0},
                                           // untyped building counts as residential property (life 80): 12 points, age 45 -> 43
                                           Rnd2009Case{"untypedModernised", 0, 1965, 449, 0, 43},
                                           // completed after the valuation year: age 0, not a longer life
                                           Rnd2009Case{"completedAfterValuation", 1, 2012, 0, 0, 80}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(Sachwert2009, HouseWithGarageAndCarport) {
    ERBSNKGebaeude g;
    EfhMerkmale(g);
    kvtest::Setze(g.m_ArtDerBebauung, 1);
    g.m_Gebaeudeart.SetzeGespeichertesWort(1);
    g.m_Bezugsfertig = PtDate(1975, 9, 1);
    g.m_BebauteFlaeche = 150;
    g.m_Garagenflaeche = 20;
    g.m_GaragenBaujahr = 1990;
    g.m_Carportflaeche = 15;
    g.m_CarportBaujahr = 2005;
    const PtDate d(2010, 6, 15);
    EXPECT_EQ(g.GetRestnutzungsdauer2009(d), 45);  // 80 - 35
    const double bodenwert = 100000;
    const long flaeche = 300;
    // The age reduction is not rounded (§ 190 Abs. 2 BewG):
    // building: 150 x 787.5 = 118 125; 35 / 80 of it = 51 679.6875; 66 445.3125
    // garage: 20 x 290 = 5 800 less 20/50 = 2 320: 3 480; carport: 15 x 170 = 2 550 less 5/50 = 255: 2 295
    EXPECT_DOUBLE_EQ(g.GetGebaeudeSachwert2009(d, bodenwert, flaeche, d), 3480 + 66445.3125 + 2295);
    EXPECT_DOUBLE_EQ(g.m_Mindestwert, 118125);
    EXPECT_DOUBLE_EQ(g.m_Bodenwertanteil, 50000);  // 150 / 300 of 100 000
    EXPECT_FALSE(g.m_bTabellenwertFehlt);
}

TEST(Sachwert2009, AgeReductionCappedAtSixtyPercent) {
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, 1);
    g.m_Gebaeudeart.SetzeGespeichertesWort(1);
    g.m_Bezugsfertig = PtDate(1960, 1, 1);
    g.m_BebauteFlaeche = 1;
    g.m_RegelherstellungskostenManuell = 100001;
    const PtDate d(2010, 1, 1);
    g.GetRestnutzungsdauer2009(d);
    // age 50 / 80 = 0.625 > 0.6: reduction 60 000.6 (not rounded), 40 000.4 left
    EXPECT_DOUBLE_EQ(g.GetGebaeudeSachwert2009(d, 0, 0, d), 40000.4);
    // with 12 points the age is shifted by 9 (band 50-59, variant 0): 41 / 80 of 100 001 =
    // 51 250.5125, 48 750.4875 left
    g.m_Modernisierung = 449;
    g.GetRestnutzungsdauer2009(d);
    EXPECT_DOUBLE_EQ(g.GetGebaeudeSachwert2009(d, 0, 0, d), 48750.4875);
    EXPECT_EQ(g.m_AlterJahre, 41);
}

TEST(Sachwert2009, UndergroundGarageAndOldGarageLaterIssue) {
    ERBSNKGebaeude g;
    EfhMerkmale(g);
    kvtest::Setze(g.m_ArtDerBebauung, 2);  // rental block: no rate of its own
    g.m_Bezugsfertig = PtDate(1975, 1, 1);
    g.m_Tiefgaragenflaeche = 10;
    g.m_TiefgaragenBaujahr = 1975;
    g.m_Garagenflaeche = 10;
    g.m_GaragenBaujahr = 0;  // unknown year: very old
    const PtDate d(2012, 1, 2);
    // underground garage: 3.353 later issue class 3 (680, 890, 890): (2x890 + 4x890 + 2x680) / 8 =
    // 837.5 (not cut); 8 375, age 37 / 50 > 0.6: 0.4 x 8 375 = 3 350
    // garage: 10 x 320 = 3 200, 0.4 x 3 200 = 1 280
    EXPECT_DOUBLE_EQ(g.GetGebaeudeSachwert2009(d, 0, 0, d), 1280 + 0 + 0 + 3350);
    EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenTiefgarage, 837.5);
}

TEST(Sachwert2009, GarageBuiltAfterTheValuationYearGainsNothing) {
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, 2);
    g.m_Carportflaeche = 10;
    g.m_CarportBaujahr = 2015;
    const PtDate d(2012, 6, 1);
    EXPECT_DOUBLE_EQ(g.GetGebaeudeSachwert2009(d, 0, 0, d), 1900);  // 10 x 190, age 0
    EXPECT_FALSE(g.m_Hinweise.empty());
}

// A type word that is none of the types is named by the word stored, never by a type it could be
// taken for; a number of the 2016 list is none of a building entered in the 2009 list.
TEST(Gebaeudeart, ADamagedWordIsNamedByItsWord) {
    ERBSNKGebaeude g;
    EfhMerkmale(g);
    g.m_Bezugsfertig = PtDate(1975, 1, 1);
    kvtest::Setze(g.m_ArtDerBebauung, 0xFFFF);
    EXPECT_EQ(g.Gebaeudeart(), ERBSNKGebaeude::kArtBeschaedigt);
    g.ErmittleRegelherstellungskosten(PtDate(2012, 6, 15));
    bool benannt = false;
    for (const auto& h : g.m_Hinweise)
        benannt = benannt || std::string(h).find("Gebäudeart mit dem beschädigten Wert 65535") != std::string::npos;
    EXPECT_TRUE(benannt);
    g.m_ErfassungsListe = 2009;
    kvtest::Setze(g.m_ArtDerBebauung, 40);
    EXPECT_EQ(g.Gebaeudeart(), ERBSNKGebaeude::kArtBeschaedigt);
    g.m_ErfassungsListe = 2016;
    EXPECT_EQ(g.Gebaeudeart(), 40);
    EXPECT_TRUE(g.SetzeGebaeudeart(34));
    EXPECT_FALSE(g.SetzeGebaeudeart(47));
    EXPECT_EQ(kvtest::Wort(g.m_ArtDerBebauung), 34);
}

TEST(Gebaeudeartenindex, Codes) {
    ERBSNKGebaeude g;
    PtString code;
    kvtest::Setze(g.m_ArtDerBebauung, 8);
    g.m_Gebaeudeart.SetzeGespeichertesWort(2);
    g.GetGebaeudeartenIndex(code);
    EXPECT_EQ(code, PtString("3.212"));
    kvtest::Setze(g.m_ArtDerBebauung, 1);
    g.m_Gebaeudeart.SetzeGespeichertesWort(7);
    g.GetGebaeudeartenIndex(code);
    EXPECT_EQ(code, PtString("1."));
    kvtest::Setze(g.m_ArtDerBebauung, 2);
    g.m_Gebaeudeart.SetzeGespeichertesWort(5);
    g.GetGebaeudeartenIndex2016(code);
    EXPECT_EQ(code, PtString("1.121"));
    kvtest::Setze(g.m_ArtDerBebauung, 6);
    g.m_Gebaeudeart.SetzeGespeichertesWort(2);
    g.GetGebaeudeartenIndex2016(code);
    EXPECT_EQ(code, PtString("4.2"));
    kvtest::Setze(g.m_ArtDerBebauung, 3);
    g.m_Gebaeudeart.SetzeGespeichertesWort(13);
    g.GetGebaeudeartenIndex2016(code);
    EXPECT_EQ(code, PtString("2.XX"));
}

// ---------------------------------------------------------------------------------------------
// Asset value, 2016 rules (§ 190 BewG 2016, Anlagen 22 and 24, price index § 190 Abs. 2 BewG)

struct Rhk2016Case {
    const char* name;
    int art, unterart;
    int codes[12];
    double rate;
};
KV_PRINT_CASE_BY_NAME(Rhk2016Case)
class Rhk2016 : public ::testing::TestWithParam<Rhk2016Case> {};
KV_TEST_P(Rhk2016, RateOfTheType) {
    const Rhk2016Case& c = GetParam();
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, c.art);
    g.m_Gebaeudeart.SetzeGespeichertesWort(c.unterart);
    for (int i = 0; i < 12; ++i) kvtest::Setze(g.m_Ausstattung[i], c.codes[i]);
    EXPECT_EQ(g.ErmittleRegelherstellungskosten2016(), 0);
    EXPECT_DOUBLE_EQ(g.m_Regelherstellungskosten, c.rate);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Rhk2016,
                            kvtest::Values(
                                // 1.01 (655, 725, 835, 1005, 1260); weights level 2: 0.05, level 3: 0.67, level 4: 0.22, level 5: 0.06
                                // 36.25 + 559.45 + 221.1 + 75.6 = 892.4 (Anlage 24 Teil III rounds nothing)
                                Rhk2016Case{"house_weighted", 1, 1, {16, 16, 1, 1, 16, 256, 16, 16, 2, 0, 0, 0}, 892.4},
                                // features 7 and 8 unrated: level 3 0.58: 36.25 + 484.3 + 221.1 = 741.65 (not scaled back)
                                Rhk2016Case{"house_twoUnrated", 1, 1, {16, 16, 1, 1, 16, 256, 16, 0, 0, 0, 0, 0}, 741.65},
                                // The building type decides the row: the same features for a detached two-family
                                // house (type 2, 1.011: 688, 761, 877, 1055, 1323): 0.05 x 761 + 0.67 x 877
                                // + 0.22 x 1 055 + 0.06 x 1 323 = 38.05 + 587.59 + 232.1 + 79.38 = 937.12
                                Rhk2016Case{"twoFamilyHouse_weighted", 2, 1, {16, 16, 1, 1, 16, 256, 16, 16, 2, 0, 0, 0}, 937.12},
                                // A feature whose word is none of the levels counts at none: feature 9 (level 5,
                                // weight 0.06) as 0xFFFF or as 3 (level 5's word + 1): 36.25 + 559.45 + 221.1 = 816.8
                                Rhk2016Case{"house_damagedLevelWord", 1, 1, {16, 16, 1, 1, 16, 256, 16, 16, 0xFFFF, 0, 0, 0}, 816.8},
                                Rhk2016Case{"house_levelWordPlusOne", 1, 1, {16, 16, 1, 1, 16, 256, 16, 16, 3, 0, 0, 0}, 816.8},
                                // A damaged type word is no type: no rate (named as invalid by the valuation)
                                Rhk2016Case{"damagedTypeWord", 0xFFFF, 1, {16, 16, 1, 1, 16, 256, 16, 16, 2, 0, 0, 0}, 0},
                                // Non-residential types: the mean of the levels of the features rated (Anlage 24
                                // Teil II/III BewG 2016). 5.3 = 655, 730, 930, 1520, 1900.
                                // ten features at level 3: 10 x 930 / 10 = 930 (the level's own cost)
                                Rhk2016Case{"bank_tenMedium", 9, 0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 0, 0}, 930},
                                // nine rated at level 3, the tenth left open: 9 x 930 / 9 = 930
                                Rhk2016Case{"bank_nineMedium", 9, 0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 0, 0, 0}, 930},
                                // ten at level 5: 10 x 1 900 / 10 = 1 900
                                Rhk2016Case{"bank_tenLevel5", 9, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0}, 1900},
                                // 3 x 730 + 4 x 930 + 3 x 1 520 = 10 470 / 10 = 1 047
                                Rhk2016Case{"bank_tenMixed", 9, 0, {256, 256, 256, 16, 16, 16, 16, 1, 1, 1, 0, 0}, 1047},
                                // 6.1 = 735, 815, 1040, 1685, 1900: 735 + 2 x 815 + 4 x 1 040 + 2 x 1 685 + 1 900
                                // = 11 795 / 10 = 1 179.5 (not rounded)
                                Rhk2016Case{"office_allFiveLevels", 10, 0, {4, 256, 256, 16, 16, 16, 16, 1, 1, 2, 0, 0}, 1179.5},
                                // 14.2 (480, 480, 480, 655, 780), features 1-6, three rated at level 4: 655
                                Rhk2016Case{"multiStoreyGarage_threeRated", 29, 0, {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 655},
                                Rhk2016Case{"garage_level5", 28, 0, {2, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, 780},
                                Rhk2016Case{"ridingHall_allMedium", 45, 0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, 235},
                                // (10 x 245 + 2 x 350) / 12 = 262.5
                                Rhk2016Case{"farmHall_mixed", 46, 0, {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 2, 2}, 262.5},
                                Rhk2016Case{"carport_fixed", 32, 0, {16}, 190}, Rhk2016Case{"rentalBlock_none", 5, 0, {16, 16, 16}, 0},
                                // 4.2 level 3 = 765, all nine features: 1.00 x 765
                                Rhk2016Case{"flat_subtype2", 6, 2, {16, 16, 16, 16, 16, 16, 16, 16, 16, 0, 0, 0}, 765}),
                            [](const auto& i) { return std::string(i.param.name); });

// The garage part of a non-residential building takes the mean of the building's levels the same
// way: ten features at level 3 give row 14.1 level 3 = 245 (10 x 245 / 10), not 10 x 245 / 9 = 272.
TEST(Rhk2016Garage, NonResidentialBuildingAveragesOverItsRatedFeatures) {
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, 9);
    for (int i = 0; i < 10; ++i) kvtest::Setze(g.m_Ausstattung[i], 16);
    g.ErmittleRegelherstellungskosten2016();
    EXPECT_EQ(g.m_AnzMerkmale, 10);
    EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenGarage, 245);
}

struct IndexCase {
    const char* name;
    PtDate d;
    double wohnen, sonst;
    bool hinweis, fehlt;
};
KV_PRINT_CASE_BY_NAME(IndexCase)
class Baupreisindex : public ::testing::TestWithParam<IndexCase> {};
KV_TEST_P(Baupreisindex, ByYearOfTheValuationDate) {
    const IndexCase& c = GetParam();
    ERBSNKGebaeude g;
    EXPECT_NEAR(g.GetBaupreisindex(c.d, 1), c.wohnen, 1e-12);
    EXPECT_NEAR(g.GetBaupreisindex(c.d, 8), c.sonst, 1e-12);
    EXPECT_EQ(!g.m_Hinweise.empty(), c.hinweis);
    EXPECT_EQ(g.m_bTabellenwertFehlt, c.fehlt);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Baupreisindex,
                            kvtest::Values(IndexCase{"y2010_firstRow", PtDate(2010, 5, 5), 1.111, 1.114, false, false},
                                           IndexCase{"end2016", PtDate(2016, 12, 31), 1.111, 1.114, false, false},
                                           IndexCase{"start2017", PtDate(2017, 1, 1), 1.134, 1.137, false, false},
                                           IndexCase{"y2018", PtDate(2018, 5, 10), 1.168, 1.174, false, false},
                                           IndexCase{"y2021", PtDate(2021, 7, 1), 1.292, 1.301, false, false},
                                           IndexCase{"y2022", PtDate(2022, 2, 1), 1.41, 1.42, false, false},
                                           // BMF 30.01.2023: 164.0 / 166.9, not the year before's
                                           IndexCase{"y2023", PtDate(2023, 9, 14), 1.64, 1.669, false, false},
                                           IndexCase{"y2025", PtDate(2025, 3, 15), 1.833, 1.867, false, false},
                                           // BMF 14.01.2026: 189.1 / 192.9 (bmf_baupreisindizes_p190_2023_2026.csv)
                                           IndexCase{"y2026_lastHeld", PtDate(2026, 1, 2), 1.891, 1.929, false, false},
                                           // after the last published year: that year's index, reported as missing
                                           IndexCase{"y2027_afterLastHeld", PtDate(2027, 1, 2), 1.891, 1.929, true, true},
                                           // an empty date takes the newest on purpose
                                           IndexCase{"emptyDate", PtDate(), 1.891, 1.929, true, false}),
                            [](const auto& i) { return std::string(i.param.name); });

// Points 2016: 191 = bits 0,1,2,3,4,5,7 = 4+2+2+2+4+2+2 = 18; 31 = bits 0..4 = 14; 63 = 16.
struct Rnd2016Case {
    const char* name;
    int art, baujahr, modernisierung, rest;
};
KV_PRINT_CASE_BY_NAME(Rnd2016Case)
class Rnd2016 : public ::testing::TestWithParam<Rnd2016Case> {};
KV_TEST_P(Rnd2016, RemainingUsefulLife) {
    const Rnd2016Case& c = GetParam();
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, c.art);
    g.m_Bezugsfertig = PtDate(c.baujahr, 1, 1);
    g.m_Modernisierung = c.modernisierung;
    EXPECT_EQ(g.GetRestnutzungsdauer2016(PtDate(2020, 6, 1)), c.rest);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Cases, Rnd2016,
    kvtest::Values(Rnd2016Case{"points18_age4_noTable", 1, 2016, 191, 66}, Rnd2016Case{"points18_age12", 1, 2008, 191, 62},
                   Rnd2016Case{"points14_age49_life50", 13, 1971, 31, 28}, Rnd2016Case{"points14_age50_life50", 13, 1970, 31, 27},
                   Rnd2016Case{"garage_age7_life60", 28, 2013, 63, 53}, Rnd2016Case{"old_minimum21", 1, 1900, 0, 21}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Sachwert2016, HouseWithGarageAndCarport) {
    ERBSNKGebaeude g;
    const int codes[12] = {16, 16, 1, 1, 16, 256, 16, 16, 2, 0, 0, 0};
    for (int i = 0; i < 12; ++i) kvtest::Setze(g.m_Ausstattung[i], codes[i]);
    kvtest::Setze(g.m_ArtDerBebauung, 1);
    g.m_Gebaeudeart.SetzeGespeichertesWort(1);
    g.m_Bezugsfertig = PtDate(1990, 4, 1);
    g.m_BebauteFlaeche = 150;
    g.m_Garagenflaeche = 20;
    g.m_GaragenBaujahr = 2000;
    g.m_Carportflaeche = 15;
    g.m_CarportBaujahr = 2010;
    const PtDate d(2018, 5, 10);
    EXPECT_EQ(g.GetRestnutzungsdauer2016(d), 42);  // 70 - 28
    // Neither the weighted cost, nor the cost times the index, nor the age reduction is rounded
    // (Anlage 24, § 190 Abs. 2 and 4 BewG):
    // building: 892.4 x 1.168 = 1 042.3232; x 150 = 156 348.48; 28 / 70 = 62 539.392 off; 93 809.088
    // garage rate: (6 x 245 + 2 x 485 + 1 x 780) / 9 = 3 220 / 9 = 357.777...; x 1.174 = 3 780.28 / 9;
    //   x 20 = 75 605.6 / 9 = 8 400.6222...; 18 / 60 off: 0.7 x 75 605.6 / 9 = 52 923.92 / 9 = 5 880.4356
    // carport: 190 x 1.174 = 223.06; x 15 = 3 345.90; 8 / 40 = 669.18 off; 2 676.72
    EXPECT_NEAR(g.GetGebaeudeSachwert2016(d, 0, 0), 93809.088 + 52923.92 / 9 + 2676.72, 1e-6);
    EXPECT_NEAR(g.m_Mindestwert, 156348.48, 1e-6);
    EXPECT_NEAR(g.m_RegelherstellungskostenGarage, 3220.0 / 9, 1e-9);
}

// A house by the asset-value method whose equipment sheet was left empty has no standard cost
// (Anlage 24 Teil II BewG weighs the levels of the features, § 190 Abs. 1): its value of 0 is
// no value, so the building names the sheet; a cost entered by hand needs no sheet.
//   2016 rules, 18.5.2018: house type 1, ready 1990, 150 m2; features all 0 -> cost 0, value 0.
//   by hand 1 000 EUR/m2 x 1.168 (index 2018) = 1 168 x 150 = 175 200; age 28 of 70: 70 080 off
//   -> 105 120, no sheet needed.
//   2009 rules, 1.6.2010: the same house, no features: cost 0, value 0, named.
struct OhneAusstattungCase {
    const char* name;
    bool regeln2016;
    double manuell;
    double wert;
    bool benannt;
};
KV_PRINT_CASE_BY_NAME(OhneAusstattungCase)
class OhneAusstattung : public ::testing::TestWithParam<OhneAusstattungCase> {};
KV_TEST_P(OhneAusstattung, EmptySheetIsNamedNotCountedAsZero) {
    const OhneAusstattungCase& c = GetParam();
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, 1);
    g.m_Gebaeudeart.SetzeGespeichertesWort(1);
    g.m_Bezugsfertig = PtDate(1990, 4, 1);
    g.m_BebauteFlaeche = 150;
    g.m_RegelherstellungskostenManuell = c.manuell;
    const PtDate d = c.regeln2016 ? PtDate(2018, 5, 10) : PtDate(2010, 6, 1);
    if (c.regeln2016) g.GetRestnutzungsdauer2016(d);  // the life the age reduction is taken over
    const double wert = c.regeln2016 ? g.GetGebaeudeSachwert2016(d, 0, 0) : g.GetGebaeudeSachwert2009(d, 0, 0, d);
    if (c.wert >= 0) EXPECT_DOUBLE_EQ(wert, c.wert);
    const bool benannt = std::find(g.m_Hinweise.begin(), g.m_Hinweise.end(), ERBSNKGebaeude::kOhneAusstattung) != g.m_Hinweise.end();
    EXPECT_EQ(benannt, c.benannt);
    if (c.benannt) {
        EXPECT_TRUE(g.m_bTabellenwertFehlt);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, OhneAusstattung,
                            kvtest::Values(OhneAusstattungCase{"rules2016_empty", true, 0, 0, true},
                                           OhneAusstattungCase{"rules2016_costByHand", true, 1000, 105120, false},
                                           OhneAusstattungCase{"rules2009_empty", false, 0, 0, true}),
                            [](const auto& i) { return std::string(i.param.name); });

struct Abbruch2016Case {
    const char* name;
    int baujahr;
    bool pflicht;
    int abbruchJahr;
    double wert;
};
KV_PRINT_CASE_BY_NAME(Abbruch2016Case)
class Abbruch2016 : public ::testing::TestWithParam<Abbruch2016Case> {};
KV_TEST_P(Abbruch2016, AgeReduction) {
    const Abbruch2016Case& c = GetParam();
    ERBSNKGebaeude g;
    kvtest::Setze(g.m_ArtDerBebauung, 1);
    g.m_Gebaeudeart.SetzeGespeichertesWort(1);
    g.m_Bezugsfertig = PtDate(c.baujahr, 1, 1);
    g.m_BebauteFlaeche = 100;
    g.m_RegelherstellungskostenManuell = 1000;  // x 1.272 (2020) = 1 272; x 100 = 127 200
    kvtest::Setze(g.m_Abbruchverpflichtung, c.pflicht);
    if (c.abbruchJahr) g.m_Abbruchzeitpunkt = PtDate(c.abbruchJahr, 1, 1);
    const PtDate d(2020, 3, 1);
    g.GetRestnutzungsdauer2016(d);
    EXPECT_DOUBLE_EQ(g.GetGebaeudeSachwert2016(d, 0, 0), c.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Abbruch2016,
                            kvtest::Values(  // life 70, age 30: 30 / 70 of 127 200 = 54 514.2857 (not rounded)
                                Abbruch2016Case{"noObligation", 1990, false, 0, 127200 - 127200.0 * 30 / 70},
                                // demolition 2030: life 2030 - 1990 = 40, 30 / 40 = 75 % beyond the 70 % cap: 95 400
                                Abbruch2016Case{"demolition2030", 1990, true, 2030, 127200 - 95400},
                                // age 80 > 70 % of 70: capped at 70 %: 89 040
                                Abbruch2016Case{"oldCapped", 1940, false, 0, 127200 - 89040},
                                // obligation without a date: treated as none, the cap holds
                                Abbruch2016Case{"obligationWithoutDate", 1940, true, 0, 127200 - 89040}),
                            [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Outdoor facilities

struct AussenCase {
    const char* name;
    int art, baujahr;
    double groesse;
    bool r2016;
    double index, restwert;
};
KV_PRINT_CASE_BY_NAME(AussenCase)
class Aussenanlage : public ::testing::TestWithParam<AussenCase> {};
KV_TEST_P(Aussenanlage, ValueAfterAgeReduction) {
    const AussenCase& c = GetParam();
    const AussenanlageWert w = BerechneAussenanlage(c.art, c.baujahr, c.groesse, 2010, c.r2016, c.index);
    EXPECT_DOUBLE_EQ(w.restwert, c.restwert);
    EXPECT_TRUE(w.fehler.empty());
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, Aussenanlage,
                            kvtest::Values(  // pool 190 x 60 = 11 400; 20 / 30 > 0.6: 6 840 off
                                AussenCase{"pool2009_capped", 27, 1990, 60, false, 0, 4560},
                                // pool 200 x 60 = 12 000; 20 / 30 below 0.7: 8 000 off
                                AussenCase{"pool2016_linear", 27, 1990, 60, true, 1.0, 4000},
                                // wall 65 x 100 = 6 500, 20 / 40 = 50 %
                                AussenCase{"wall2009_half", 1, 1990, 100, false, 0, 3250},
                                // wall 2016: 70 x 1.168 = 81.76 (not cut, § 190 Abs. 2); x 100 = 8 176; 50 %
                                AussenCase{"wall2016_indexed", 1, 1990, 100, true, 1.168, 4088},
                                // the reduction is not rounded up (§ 190 BewG): 8 176, age 13 / 40 = 32.5 % = 2 657.20 off
                                AussenCase{"wall2016_reductionExact", 1, 1997, 100, true, 1.168, 5518.8},
                                AussenCase{"wallOld2009", 1, 1900, 100, false, 0, 2600},   // 60 % off
                                AussenCase{"wallOld2016", 1, 1900, 100, true, 1.0, 2100},  // 70 off: 7 000 x 0.3
                                AussenCase{"emptyRow", 0, 1990, 500, false, 0, 0},
                                AussenCase{"builtLater_noGain", 1, 2015, 100, false, 0, 6500}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(Aussenanlage, KindOutsideTheTableIsRefused) {
    const AussenanlageWert w = BerechneAussenanlage(30, 1990, 10, 2010, false, 0);
    EXPECT_FALSE(w.fehler.empty());
    EXPECT_DOUBLE_EQ(w.restwert, 0);
    // A stored word that is none of the kinds (the plot hands it on as -1) is named as such.
    const AussenanlageWert d = BerechneAussenanlage(-1, 1990, 10, 2010, false, 0);
    EXPECT_NE(d.fehler.find("keine der Auswahl"), std::string::npos) << d.fehler;
    EXPECT_DOUBLE_EQ(d.restwert, 0);
}

// ---------------------------------------------------------------------------------------------
// Land parts (§ 179 BewG; § 145 Abs. 3 BewG a.F. with 80 % before 2009)

struct BodenCase {
    const char* name;
    int korrektur;
    int flaeche;
    double richtwert, manuell, ukGroesse;
    PtDate d;
    double bodenwert, ungerundet;
};
KV_PRINT_CASE_BY_NAME(BodenCase)
class Bodenwert : public TempDbTest, public ::testing::WithParamInterface<BodenCase> {};
KV_TEST_P(Bodenwert, LandValueOfThePart) {
    const BodenCase& c = GetParam();
    ERBSNKGrundstueck gs(&m_Db);
    gs.m_wKorrektur.SetzeGespeichertesWort(c.korrektur);
    gs.m_Grundstuecksflaeche = c.flaeche;
    gs.m_Bodenrichtwert = c.richtwert;
    gs.m_BodenrichtwertManuell = c.manuell;
    gs.m_UKGrdstGroesse = c.ukGroesse;
    gs.m_GFZBewertungsGrdst = 1.2;
    gs.m_GFZRichtwertGrdst = 0.8;
    gs.m_Vorderland = 999;  // stored only
    gs.m_BodenrichtwertProz = 50;
    EXPECT_EQ(gs.Berechnen(c.d), 1);
    EXPECT_DOUBLE_EQ(gs.m_Bodenwert, c.bodenwert);
    EXPECT_NEAR(gs.m_BodenwertUngerundet, c.ungerundet, 1e-6);
    EXPECT_TRUE(gs.m_Fehler.empty());
}
KV_INSTANTIATE_TEST_SUITE_P(
    Cases, Bodenwert,
    kvtest::Values(  // GFZ 1.2 -> 0.6 x 1.0954 + 0.24 + 0.2 = 1.0973 -> 1.10; 0.8 -> 0.8967 -> 0.90
                     // (the coefficients to two places, as published); 300 x 1.10 / 0.90 =
                     // 366.666..., not cut (§ 179 BewG); x 500 = 183 333.33, not cut
        BodenCase{"gfz_2009", 1, 500, 300, 0, 0, PtDate(2009, 1, 1), 500 * (300 * 1.1 / 0.9), 500 * (300 * 1.1 / 0.9)},
        BodenCase{"gfz_empty", 1, 500, 300, 0, 0, PtDate(), 500 * (300 * 1.1 / 0.9), 500 * (300 * 1.1 / 0.9)},
        // x 0.8 (§ 145 Abs. 3 a.F.) = 146 666.67
        BodenCase{"gfz_2008", 1, 500, 300, 0, 0, PtDate(2008, 12, 31), 500 * (300 * 1.1 / 0.9) * 0.8, 500 * (300 * 1.1 / 0.9)},
        BodenCase{"manual_2010", 4, 500, 300, 100000, 0, PtDate(2010, 1, 1), 100000, 100000},
        BodenCase{"manual_2005", 4, 500, 300, 100000, 0, PtDate(2005, 1, 1), 100000, 125000},
        BodenCase{"size_2010", 2, 800, 120, 0, 0.95, PtDate(2010, 1, 1), 91200, 91200},
        BodenCase{"size_2005", 2, 800, 120, 0, 0.95, PtDate(2005, 1, 1), 72960, 91200},
        BodenCase{"plain_2010", 0, 500, 250, 0, 0, PtDate(2010, 1, 1), 125000, 125000},
        BodenCase{"plain_2005", 7, 500, 250, 0, 0, PtDate(2005, 1, 1), 100000, 125000},
        // a standard land value typed as zero (0.0001) enters as stored: 500 x 0.0001 = 0.05
        BodenCase{"typedZero_small", 0, 500, 0.0001, 0, 0, PtDate(2010, 1, 1), 0.05, 0.05},
        BodenCase{"typedZero_large", 0, 20000, 0.0001, 0, 0, PtDate(2010, 1, 1), 2, 2},
        BodenCase{"area0", 1, 0, 300, 0, 0, PtDate(2010, 1, 1), 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

class BodenwertFehler : public TempDbTest {};
TEST_F(BodenwertFehler, CoefficientsByHandAreRoundedAndAZeroReferenceIsRefused) {
    ERBSNKGrundstueck gs(&m_Db);
    gs.m_wKorrektur.SetzeGespeichertesWort(1);
    gs.m_bUmrechnungskoeff = 1;
    gs.m_UKBewertungsGrdst = 1.234;
    gs.m_UKRichtwertGrdst = 0.987;
    gs.m_Grundstuecksflaeche = 100;
    gs.m_Bodenrichtwert = 99;
    gs.Berechnen(PtDate(2010, 1, 1));
    EXPECT_DOUBLE_EQ(gs.m_UKBewertungsGrdst, 1.23);
    EXPECT_DOUBLE_EQ(gs.m_UKRichtwertGrdst, 0.99);
    EXPECT_DOUBLE_EQ(gs.m_Bodenwert, 12300);  // 99 x 1.23 / 0.99 = 123.00; x 100

    gs.m_UKRichtwertGrdst = 0.004;  // rounds to 0.00: no division
    gs.Berechnen(PtDate(2010, 1, 1));
    EXPECT_DOUBLE_EQ(gs.m_Bodenwert, 0);
    EXPECT_FALSE(gs.m_Fehler.empty());

    gs.m_bUmrechnungskoeff = 0;
    gs.m_GFZRichtwertGrdst = -0.5;
    gs.Berechnen(PtDate(2010, 1, 1));
    EXPECT_DOUBLE_EQ(gs.m_Bodenwert, 0);
    EXPECT_FALSE(gs.m_Fehler.empty());
}

}  // namespace

// The same building type in the other list, by meaning (Anlage 24 Teil II BewG 2009,
// BewG as of 2 July 2012, and 2016, BewG as of November 2018): 2016 houses 1..4 are the 2009 one-
// and two-family house; their subtype keeps cellar and roof (2016 x.01-x.13 with cellar, x.21-x.33
// without; loft converted, not converted, flat roof), the 2009 classes 1.11-1.23 do not ask the
// floors. Where the other list asks what the entries cannot tell, there is none (-1).
TEST(GebaeudeartZuordnung, NachBedeutung) {
    struct Fall {
        int art2016, unterart2016, art2009, unterart2009;
    } const k2016[] = {
        {5, 0, 2, 0},    // Mietwohngrundstück
        {6, 2, 3, 0},    // Wohnungseigentum (2009: class 2.11, no subtype)
        {1, 1, 1, 1},    // detached house, cellar, loft converted: 1.11
        {3, 6, 1, 3},    // semi-detached, cellar, upper floor, flat roof: 1.13
        {4, 8, 1, 5},    // terraced, no cellar, loft not converted: 1.22
        {2, 12, 1, 6},   // two-family house, no cellar, upper floor, flat roof: 1.23
        {1, 0, -1, 0},   // a house without its subtype: none
        {10, 0, -1, 0},  // office building: 2009 asks the floors
        {14, 0, -1, 0},  // schools and universities: which one is not known
        {20, 0, 14, 0},  // hotels
        {47, 0, -1, 0},  // outside the list
    };
    for (const Fall& f : k2016) {
        int u = -7;
        EXPECT_EQ(Gebaeudeart2009Aus2016(f.art2016, f.unterart2016, u), f.art2009) << f.art2016 << "/" << f.unterart2016;
        if (f.art2009 >= 0) {
            EXPECT_EQ(u, f.unterart2009) << f.art2016 << "/" << f.unterart2016;
        }
    }
    // Back: only where one 2016 type alone says the same.
    const std::pair<int, int> k2009[] = {{2, 5}, {3, 6}, {5, -1}, {1, -1}, {9, -1}, {15, -1}, {22, 30}, {34, 32}, {35, -1}};
    for (const auto& [art2009, art2016] : k2009) {
        int u = -7;
        EXPECT_EQ(Gebaeudeart2016Aus2009(art2009, 0, u), art2016) << art2009;
    }
}
