// Older-law farm: the use lines and their split, the dwelling values worked out by hand from
// § 146 BewG a.F., the operating part at the rates of § 142 Abs. 2 BewG a.F., the split under a
// heritable building right, the rounding of § 139 BewG, the farm's and a plot's value taken
// from the record through the estate item to the heirs' shares, and a farm part that cannot be
// read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "PlotPartsFake.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "law/internal/EmbeddedData.h"

namespace {

// Split of the yield value by kind of use and farmed area.
struct SplitCase {
    const char* name;
    int art;
    double eigen, zupacht, verpachtet;
    double p[4];
};
KV_PRINT_CASE_BY_NAME(SplitCase)
class FarmUseSplit : public ::testing::TestWithParam<SplitCase> {};
// A line is built with kind 0 and no area (51, 23, 19, 7); a kind outside 0-13 keeps that split.
KV_TEST_P(FarmUseSplit, ByKindAndArea) {
    ERBSNKNutzungenPacht u(static_cast<StFormularDimension*>(nullptr), 1);
    const SplitCase& c = GetParam();
    u.m_nNutzungsart = c.art;
    u.m_FlaecheEigenSelbst = c.eigen;
    u.m_FlaecheZupacht = c.zupacht;
    u.m_FlaecheVerpachtet = c.verpachtet;
    EXPECT_EQ(u.Berechnen(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(u.m_ProzentAnteil[i], c.p[i]) << i;
}
KV_INSTANTIATE_TEST_SUITE_P(
    Rows, FarmUseSplit,
    kvtest::Values(SplitCase{"Below25", 0, 20, 4.99, 0, {51, 23, 19, 7}}, SplitCase{"Exactly25", 0, 20, 5, 0, {58, 18, 19, 5}},
                   SplitCase{"Exactly50", 0, 50, 0, 0, {58, 18, 19, 5}}, SplitCase{"Above50", 0, 50.5, 0, 0, {64, 17, 14, 5}},
                   SplitCase{"LeasedOutDoesNotCount", 0, 10, 0, 30, {51, 23, 19, 7}},
                   SplitCase{"WineTwoHectares", 3, 2, 0, 0, {75, 11, 14, 0}}, SplitCase{"WineAboveTwo", 3, 2.5, 0, 0, {77, 10, 13, 0}},
                   SplitCase{"HeatedGlass", 9, 100, 0, 0, {3, 9, 64, 24}}, SplitCase{"UnknownKindKeepsSplit", 14, 5, 0, 0, {51, 23, 19, 7}},
                   SplitCase{"NegativeKindKeepsSplit", -1, 5, 0, 0, {51, 23, 19, 7}}),
    [](const auto& i) { return std::string(i.param.name); });

class Farm : public ItemDbTest {};

TEST_F(Farm, NewFarmHasDefaultsSeventeenLinesAndAHead) {
    ERBSNKBBW20 farm(&m_Db);
    EXPECT_EQ(kvtest::Wort(farm.m_Verpachtet), 0);  // not answered: nobody has said it yet
    EXPECT_EQ(kvtest::Wort(farm.m_ArtDesGrundstuecks), 16);
    EXPECT_EQ(farm.m_Binnenfischerei, 0);
    EXPECT_EQ(farm.m_Zaehler, 1);
    EXPECT_DOUBLE_EQ(farm.m_Prozentsatz, 20.0);
    ASSERT_NE(farm.m_pobjERBSNKBBW1, nullptr);
    const int arten[17] = {0, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13};
    const int wein[17] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.GetNum(), 17);
    for (int i = 0; i < 17; ++i) {
        ERBSNKNutzungenPacht* u = nullptr;
        ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.Get(u, i), 0);
        EXPECT_EQ(u->m_nNutzungsart, arten[i]) << i;
        EXPECT_EQ(u->m_nWeinbau, wein[i]) << i;
        farm.m_objSetERBSNKNutzungenPacht.Unget(u);
    }
}

TEST_F(Farm, RoundTripKeepsLinesArraysAndAnnex) {
    PtOid oid = 0;
    {
        ERBSNKBBW20 farm(&m_Db);
        farm.m_nWeinbaugebiet[1] = 9;
        farm.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
        farm.m_Mutterschafe = 12;
        farm.m_objERBSNKBBW20b.m_GebaeudeNr[1] = 7;
        farm.m_objERBSNKBBW20b.m_Bezugsfertig[0] = PtDate(1990, 5, 1);
        farm.m_pobjERBSNKBBW20a = new ERBSNKBBW20a(&m_Db);
        farm.m_pobjERBSNKBBW20a->m_ZupachtGermarkung[2] = "Ried";
        farm.m_pobjERBSNKBBW20a->m_ZupachtFlaeche[3] = 1.25;
        ERBSNKNutzungenPacht* u = nullptr;
        ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.Get(u, 0), 0);
        u->m_bZugepachtet[2] = 1;
        u->m_VerpachtetManuell[3] = 30;
        farm.m_objSetERBSNKNutzungenPacht.Unget(u);
        ASSERT_EQ(farm.StoreMap(1, 0), 0);
        oid = farm.GetObject()->GetOid();
        m_Db.SetRoot("farm", farm.GetObject());
        Save();
    }
    Reopen();
    ERBSNKBBW20 farm(dynamic_cast<StFormularDimension*>(m_Db.Get(oid)), 1);
    EXPECT_EQ(farm.m_nWeinbaugebiet[1], 9);
    EXPECT_EQ(kvtest::Wort(farm.m_ArtDesGrundstuecks), 4096);
    EXPECT_DOUBLE_EQ(farm.m_Mutterschafe, 12);
    EXPECT_EQ(farm.m_objERBSNKBBW20b.m_GebaeudeNr[1], 7);
    EXPECT_EQ(farm.m_objERBSNKBBW20b.m_Bezugsfertig[0], PtDate(1990, 5, 1));
    ASSERT_NE(farm.m_pobjERBSNKBBW20a, nullptr);
    EXPECT_EQ(farm.m_pobjERBSNKBBW20a->m_ZupachtGermarkung[2], PtString("Ried"));
    EXPECT_DOUBLE_EQ(farm.m_pobjERBSNKBBW20a->m_ZupachtFlaeche[3], 1.25);
    ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.GetNum(), 17);
    ERBSNKNutzungenPacht* u = nullptr;
    ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.Get(u, 0), 0);
    EXPECT_EQ(u->m_bZugepachtet[2], 1);
    EXPECT_DOUBLE_EQ(u->m_VerpachtetManuell[3], 30);
    farm.m_objSetERBSNKNutzungenPacht.Unget(u);
}

TEST_F(Farm, NewDwellingHasFiveRoomsAndCodes) {
    ERBSNKBBW20b d(&m_Db);
    EXPECT_EQ(d.m_objSetERBSNKRaum.GetNum(), 5);
    // Its questions are not answered: nobody has said them yet.
    EXPECT_EQ(kvtest::Wort(d.m_GemeinerWert), 0);
    EXPECT_EQ(kvtest::Wort(d.m_Zivilschutz), 0);
    EXPECT_EQ(kvtest::Wort(d.m_Vermietet), 0);
}

// Dwelling, rules from 2007 (valued 2008-03-01): one room of 100 m2 at 5 a month:
//   monthly rent 500, annual 6,000, x 12.5 = 75,000; ready 01.06.1990: 17 years completed by
//   01.03.2008 (§ 146 Abs. 4 BewG), 8.5 % = 6,375 -> 68,625
//   detached, dwelling only, at most two flats: + 20 % = 82,350
//   land 1,000 m2 at 10, bound to the farmstead: at most 5 x 200 m2 -> 10,000, minimum 8,000
//   15 % less for the farmstead (§ 143 Abs. 3 BewG): 82,350 x 15 % = 12,352.50, not rounded up
//   -> 69,997.50 (only the farm's value is rounded, § 139 BewG).
TEST_F(Farm, DwellingEarningsValueWorkedExample) {
    ERBSNKBBW20b d(&m_Db);
    ERBSNKRaum* raum = nullptr;
    ASSERT_EQ(d.m_objSetERBSNKRaum.Get(raum, 0), 0);
    raum->m_WohnFlaeche = 100;
    raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 5;
    d.m_objSetERBSNKRaum.Unget(raum);
    d.m_Bezugsfertig[0] = PtDate(1990, 6, 1);
    kvtest::Setze(d.m_BaulicheVerbindung[0], 16);
    kvtest::Setze(d.m_Wohnzwecke[0], 1);
    kvtest::Setze(d.m_MehrAls2Wohnungen[0], 16);
    kvtest::Setze(d.m_RaeumlicheVerbindung[0], 1);
    d.m_Bodenrichtwert[0] = 10;
    d.m_Grundstuecksflaeche[0] = 1000;
    d.m_BebauteFlaeche[0] = 200;
    PtDate stichtag(2008, 3, 1);
    d.Berechnen(stichtag, 16, 0);
    ASSERT_EQ(d.m_objSetERBSNKRaum.Get(raum, 0), 0);
    EXPECT_DOUBLE_EQ(raum->m_objERBSNKMietermittlungJahr1.m_MieteA, 500);
    d.m_objSetERBSNKRaum.Unget(raum);
    EXPECT_DOUBLE_EQ(d.m_SummeMiete1[0], 500);
    EXPECT_DOUBLE_EQ(d.m_WertVorAlter[0], 75000);
    EXPECT_EQ(d.m_AlterGebaeude[0], 17);
    EXPECT_DOUBLE_EQ(d.m_Alterswertminderung[0], 6375);
    EXPECT_DOUBLE_EQ(d.m_WertNachAlter[0], 68625);
    EXPECT_DOUBLE_EQ(d.m_WertNachZuschlag[0], 82350);
    EXPECT_DOUBLE_EQ(d.m_Mindestwert[0], 8000);
    EXPECT_DOUBLE_EQ(d.m_GrundbesitzwertWohn[0], 69997.5);
    EXPECT_DOUBLE_EQ(d.m_GrundbesitzwertWohn[1], 0);
}

TEST(FarmDwelling, OlderRulesAverageRentAndAge) {
    ERBSNKBBW20b d;
    auto avg = [&](double a, double b, double c) {
        d.m_SummeMiete1[0] = a;
        d.m_SummeMiete2[0] = b;
        d.m_SummeMiete3[0] = c;
        return d.GetAvgJahresmiete(0);
    };
    EXPECT_EQ(avg(0, 9000, 9600), 9300);  // (0 + 9,000 + 9,600) / 2
    EXPECT_EQ(avg(9000, 0, 9600), 9200);  // (9,000 + 9,000 + 9,600) / 3
    EXPECT_EQ(avg(9000, 9300, 0), 9200);  // (9,000 + 9,300 + 9,300) / 3
    // (9,000 + 9,001 + 9,000) / 3 = 9,000.33: § 146 Abs. 2 a.F. takes the mean, not cut to whole euros
    EXPECT_DOUBLE_EQ(avg(9000, 9001, 9000), 27001.0 / 3);
    // ready 1960, valued 2005, building measures worth 20 years: age 25, 12.5 %
    d.m_Bezugsfertig[0] = PtDate(1960, 1, 1);
    d.m_bBaumassnahme[0] = 1;
    d.m_VerlaengerungInJahren[0] = 20;
    d.GetAlterswertminderungBetrag(PtDate(2005, 7, 1), 0);
    EXPECT_EQ(d.m_AlterGebaeude[0], 25);
    EXPECT_DOUBLE_EQ(d.m_AlterswertminderungProzent[0], 12.5);
    // ready after the valuation year: no reduction; empty date: 25 %
    d.m_bBaumassnahme[0] = 0;
    d.m_Bezugsfertig[0] = PtDate(2010, 1, 1);
    d.GetAlterswertminderungBetrag(PtDate(2005, 7, 1), 0);
    EXPECT_DOUBLE_EQ(d.m_AlterswertminderungProzent[0], 0);
    d.m_Bezugsfertig[0] = PtDate();
    d.GetAlterswertminderungBetrag(PtDate(2005, 7, 1), 0);
    EXPECT_DOUBLE_EQ(d.m_AlterswertminderungProzent[0], 25);
}

// Land by floor-area ratios 0.4 and 0.8: coefficients 0.66 and 0.90; 100 x 0.66 / 0.90 x 1,000
// = 73,333.33; minimum value 80 % = 58,666.67 (§ 145 Abs. 3 a.F. cuts no cents). A reference coefficient of 0 or a negative ratio
// gives no land value (and says why) instead of an infinite or undefined one.
TEST(FarmDwelling, LandByFloorAreaRatios) {
    ERBSNKBBW20b d;
    d.m_wKorrektur[0] = 1;
    d.m_Bodenrichtwert[0] = 100;
    d.m_Grundstuecksflaeche[0] = 1000;
    d.m_GFZBewertungsGrdst[0] = 0.4;
    d.m_GFZRichtwertGrdst[0] = 0.8;
    d.BerechnenKorrektur();
    EXPECT_DOUBLE_EQ(d.m_UKBewertungsGrdst[0], 0.66);
    EXPECT_DOUBLE_EQ(d.m_UKRichtwertGrdst[0], 0.90);
    EXPECT_NEAR(d.m_Mindestwert[0], 176000.0 / 3, 1e-6);
    d.m_bUmrechnungskoeff[0] = 1;
    d.m_UKRichtwertGrdst[0] = 0;
    d.BerechnenKorrektur();
    EXPECT_DOUBLE_EQ(d.m_Mindestwert[0], 0);
    EXPECT_FALSE(d.m_Fehler[0].empty());
    d.m_bUmrechnungskoeff[0] = 0;
    d.m_GFZRichtwertGrdst[0] = -0.5;
    d.BerechnenKorrektur();
    EXPECT_DOUBLE_EQ(d.m_Mindestwert[0], 0);
    EXPECT_FALSE(d.m_Fehler[0].empty());
    EXPECT_TRUE(std::isfinite(d.m_UKRichtwertGrdst[0]));
}

// Dwelling under construction (§ 149 BewG a.F., valued 01.07.2005), usual rent after completion
// 6,000 a year: 6,000 x 12.5 = 75,000; detached, dwelling only, at most two flats (§ 146 Abs. 5):
// + 20 % = 90,000; 80 % of it is building value (§ 149 Abs. 2 Satz 2): 72,000; costs incurred
// 100,000 of 150,000: degree of completion 66.67 %, not cut to 66 % (§ 149 Abs. 2 Satz 3 takes
// the ratio of the costs): 72,000 x 2 / 3 = 48,000; land 1,000 m2 at 11 less 20 % (§ 145 Abs. 3):
// 8,800; dwelling 56,800; farm value rounded down to 500 (§ 139): 56,500. With the degree cut to
// 66 % it would have been 47,520 + 8,800 = 56,320 -> 56,000.
TEST(FarmDwelling, UnderConstructionTakesTheRatioOfTheCosts) {
    ERBSNKBBW20 farm;
    farm.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ImZustandDerBebauung);
    kvtest::Setze(farm.m_Verpachtet, 1);  // operating part 0
    ERBSNKBBW20b& d = farm.m_objERBSNKBBW20b;
    d.m_Jahresmiete[0] = 6000;
    kvtest::Setze(d.m_BaulicheVerbindung[0], 16);
    kvtest::Setze(d.m_Wohnzwecke[0], 1);
    kvtest::Setze(d.m_MehrAls2Wohnungen[0], 16);
    d.m_HerstellkostenBSP[0] = 100000;
    d.m_HerstellkostenFertig[0] = 150000;
    d.m_Bodenrichtwert[0] = 11;
    d.m_Grundstuecksflaeche[0] = 1000;
    PtDate stichtag(2005, 7, 1);
    farm.Berechnen(stichtag);
    EXPECT_NEAR(d.m_Fertigstellungsgrad[0], 200.0 / 3, 1e-9);
    EXPECT_NEAR(d.m_Mindestwert[0], 8800, 1e-9);
    EXPECT_NEAR(d.m_GrundbesitzwertWohn[0], 56800, 1e-6);
    EXPECT_DOUBLE_EQ(farm.m_Grundbesitzwert, 56500);
}

// The same dwelling on dearer land, nearly ready: never more than once ready (§ 149 Abs. 2 Satz 4
// BewG a.F.). Land 1,000 m2 at 150 less 20 %: 120,000; costs 140,000 of 150,000: 72,000 x 14/15 =
// 67,200; 187,200 under construction. Once ready (§ 146): 90,000, but at least the land value
// (§ 146 Abs. 6): 120,000; the dwelling is 120,000, the farm value 120,000 (§ 139: a multiple of
// 500 already). Without the cap it would have been 187,200 -> 187,000.
TEST(FarmDwelling, UnderConstructionIsNeverWorthMoreThanOnceReady) {
    ERBSNKBBW20 farm;
    farm.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ImZustandDerBebauung);
    kvtest::Setze(farm.m_Verpachtet, 1);  // operating part 0
    ERBSNKBBW20b& d = farm.m_objERBSNKBBW20b;
    d.m_Jahresmiete[0] = 6000;
    kvtest::Setze(d.m_BaulicheVerbindung[0], 16);
    kvtest::Setze(d.m_Wohnzwecke[0], 1);
    kvtest::Setze(d.m_MehrAls2Wohnungen[0], 16);
    d.m_HerstellkostenBSP[0] = 140000;
    d.m_HerstellkostenFertig[0] = 150000;
    d.m_Bodenrichtwert[0] = 150;
    d.m_Grundstuecksflaeche[0] = 1000;
    PtDate stichtag(2005, 7, 1);
    farm.Berechnen(stichtag);
    EXPECT_NEAR(d.m_Mindestwert[0], 120000, 1e-9);
    EXPECT_NEAR(d.m_GrundbesitzwertWohn[0], 120000, 1e-6);
    EXPECT_DOUBLE_EQ(farm.m_Grundbesitzwert, 120000);
}

// Older rules, encumbered land: 18.6 x the ground rent on the first building only.
TEST(FarmDwelling, OlderRulesEncumberedLand) {
    ERBSNKBBW20b d;
    d.m_Pachtzinsen = 1000;
    d.m_Jahresmiete[1] = 9999;
    PtDate stichtag(2005, 1, 1);
    d.Berechnen(stichtag, 4096, 8192);
    EXPECT_DOUBLE_EQ(d.m_GrundbesitzwertWohn[0], 18600);
    EXPECT_DOUBLE_EQ(d.m_GrundbesitzwertWohn[1], 0);
}

// Operating part (§ 142 Abs. 2 BewG a.F.):
//   farmland 10,000 yield points x 0.35 = 3,500
//   hops 0.5 ha = 50 Ar x 57 = 2,850 (no deduction for leased-in yield points)
//   asparagus 1 ha = 100 Ar x 76 = 7,600, less 10 leased-in yield points x 0.35 = 3.5 -> 4: 7,596
//   wine (kind 3) 1 ha in region 1: 100 x 36 = 3,600; the second wine group in region 5: 100 x 18 = 1,800
//   spruce 60 years 2 ha: 200 Ar x 7.5 = 1,500; 20 ewes x 10 = 200
//   total 3,500 + 2,850 + 7,596 + 3,600 + 1,800 + 1,500 + 200 = 21,046
TEST_F(Farm, OperatingPartWorkedExample) {
    ERBSNKBBW20 farm(&m_Db);
    farm.m_nWeinbaugebiet[0] = 1;
    farm.m_nWeinbaugebiet[1] = 5;
    auto line = [&](int pos, auto fn) {
        ERBSNKNutzungenPacht* u = nullptr;
        ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.Get(u, pos), 0);
        fn(*u);
        farm.m_objSetERBSNKNutzungenPacht.Unget(u);
    };
    line(0, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbstEMZ = 10000; });
    line(1, [](ERBSNKNutzungenPacht& u) {
        u.m_FlaecheEigenSelbst = 0.5;
        u.m_FlaecheZupachtEMZ = 10;
    });
    line(2, [](ERBSNKNutzungenPacht& u) {
        u.m_FlaecheEigenSelbst = 1;
        u.m_FlaecheZupachtEMZ = 10;
    });
    line(3, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbst = 1; });
    line(6, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbst = 1; });
    farm.m_Fichte60 = 2;
    farm.m_Mutterschafe = 20;
    farm.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebsteil, 21046);
    // Leased out (code 1): the operating value as entered; 16 (no) does not count.
    farm.m_Betriebswert = 4321;
    kvtest::Setze(farm.m_Verpachtet, 1);
    farm.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebsteil, 4321);
}

// The worked example above stored and read again: the valuation reads the stored lines where
// they are, without a map for each, and a line open in a form reads with its edit not yet stored:
//   hops 1 ha instead of 0.5: 100 Ar x 57 = 5,700, 2,850 more: 21,046 + 2,850 = 23,896
TEST_F(Farm, OperatingPartReadsStoredLinesAndAnOpenEdit) {
    PtOid oid = 0;
    {
        ERBSNKBBW20 farm(&m_Db);
        farm.m_nWeinbaugebiet[0] = 1;
        farm.m_nWeinbaugebiet[1] = 5;
        auto line = [&](int pos, auto fn) {
            const auto u = farm.m_objSetERBSNKNutzungenPacht.Fetch(pos);
            ASSERT_TRUE(u) << pos;
            fn(*u);
        };
        line(0, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbstEMZ = 10000; });
        line(1, [](ERBSNKNutzungenPacht& u) {
            u.m_FlaecheEigenSelbst = 0.5;
            u.m_FlaecheZupachtEMZ = 10;
        });
        line(2, [](ERBSNKNutzungenPacht& u) {
            u.m_FlaecheEigenSelbst = 1;
            u.m_FlaecheZupachtEMZ = 10;
        });
        line(3, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbst = 1; });
        line(6, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbst = 1; });
        farm.m_Fichte60 = 2;
        farm.m_Mutterschafe = 20;
        ASSERT_EQ(farm.StoreMap(1, 0), 0);
        oid = farm.GetObject()->GetOid();
        m_Db.SetRoot("farm", farm.GetObject());
        Save();
    }
    Reopen();
    ERBSNKBBW20 farm(dynamic_cast<StFormularDimension*>(m_Db.Get(oid)), 1);
    ASSERT_TRUE(farm.m_objSetERBSNKNutzungenPacht.HoldsNothing());
    farm.BerechnenBetriebsteil();
    EXPECT_TRUE(farm.m_Lesefehler.ok());
    EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebsteil, 21046);
    EXPECT_TRUE(farm.m_objSetERBSNKNutzungenPacht.HoldsNothing());
    // The line stays open in its map, as in a form, while the farm is valued.
    const auto u = farm.m_objSetERBSNKNutzungenPacht.Fetch(1);
    ASSERT_TRUE(u);
    u->m_FlaecheEigenSelbst = 1;
    farm.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebsteil, 23896);
}

// Leased-in farmland: components 0 and 2 count, 51 + 19 = 70 %; 1,000 points x 0.35 x 70 % = 245.
TEST(FarmOperatingPart, LeasedInComponents) {
    ERBSNKNutzungenPacht u(static_cast<StFormularDimension*>(nullptr), 1);
    u.m_nNutzungsart = 2;
    u.m_FlaecheZupacht = 1;
    u.m_bZugepachtet[0] = 1;
    u.m_bZugepachtet[2] = 1;
    u.m_ZugepachtetManuell[2] = 10;  // typed in place of 14
    u.Berechnen();                   // asparagus: 74, 7, 14, 5
    ERBSNKBBW20 farm;
    // 1 ha leased in x 76 x (74 + 10) = 6,384
    EXPECT_DOUBLE_EQ(farm.BerechnenEinzelErtragswert(&u, 76), 6384);
}

struct Bbw20RundungCase {
    const char* name;
    PtDate datum;
    double wert, manuell, erwartet;
};
KV_PRINT_CASE_BY_NAME(Bbw20RundungCase)
class FarmRounding : public ::testing::TestWithParam<Bbw20RundungCase> {};
KV_TEST_P(FarmRounding, Paragraph139) {
    ERBSNKBBW20 farm;
    kvtest::Setze(farm.m_Verpachtet, 1);
    farm.m_Betriebswert = GetParam().wert;
    farm.m_GrundbesitzwertManuell = GetParam().manuell;
    PtDate d = GetParam().datum;
    farm.Berechnen(d);
    EXPECT_DOUBLE_EQ(farm.m_Grundbesitzwert, GetParam().erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Periods, FarmRounding,
                            kvtest::Values(Bbw20RundungCase{"Year2001Thousand", PtDate(2001, 6, 1), 1999, 0, 1000},
                                           Bbw20RundungCase{"Year2002FiveHundred", PtDate(2002, 6, 1), 1999, 0, 1500},
                                           Bbw20RundungCase{"ManualRounded", PtDate(2005, 1, 1), 1999, 1234, 1000}),
                            [](const auto& i) { return std::string(i.param.name); });

// Heritable building right (2007 law), dwelling sum 100,000 (§ 148 Abs. 4 BewG: building 80,000,
// land 20,000), 12 years left, so the remaining-term table of § 148 Abs. 3 gives the right 50 %:
//   compensation (code 1) for the whole building value, given as 100 % or not given: the building
//     value falls wholly to the right: 80,000; the land keeps 20,000;
//   compensation for half of it (50 % or 1/2): the uncompensated half is spread by the table, so
//     the right gets 50 % + 50 % x 50 % = 75 %: 60,000; the land 80,000 x 25 % + 20,000 = 40,000;
//   compensation excluded (code 2): the table alone, 80,000 x 50 % = 40,000 and 40,000 + 20,000
//     = 60,000;
//   nothing entered (code 0, no share): 0 and 20 % = 20,000, as before.
// Before 2007 nothing is split.
struct SplitFarmCase {
    const char* name;
    int situation;
    PtDate datum;
    int entschaedigung;
    double prozent;
    int zaehler, nenner;
    double erwartet;
};
KV_PRINT_CASE_BY_NAME(SplitFarmCase)
class FarmRightSplit : public ::testing::TestWithParam<SplitFarmCase> {};
KV_TEST_P(FarmRightSplit, DwellingPart) {
    const SplitFarmCase& c = GetParam();
    ERBSNKBBW20 farm;
    farm.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
    kvtest::Setze(farm.m_Verpachtet, 1);  // operating part 0
    ERBSNKBBW20b& d = farm.m_objERBSNKBBW20b;
    d.m_SonstigeAngaben = c.situation;
    // No rent, so the earnings value is 0 and the land's minimum value (80 % of 125 x 1,000)
    // gives the dwelling 100,000.
    d.m_Bodenrichtwert[0] = 125;
    d.m_Grundstuecksflaeche[0] = 1000;
    ERBSNKErbbaurecht& r = farm.m_objERBSNKErbbaurecht;
    kvtest::Setze(r.m_Entschaedigung, c.entschaedigung);
    r.m_Erbbaurechtanteil = c.prozent;
    r.m_AnteilZaehler = c.zaehler;
    r.m_AnteilNenner = c.nenner;
    r.m_ErbbaurechtEndetAm = PtDate(c.datum.GetYear() + 12, 12, 31);
    PtDate stichtag = c.datum;
    farm.Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertWohnteil, c.erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, FarmRightSplit,
                            kvtest::Values(SplitFarmCase{"RightSideFull", 4096, PtDate(2008, 1, 1), 1, 100, 0, 0, 80000},
                                           SplitFarmCase{"LandSideFull", 8192, PtDate(2008, 1, 1), 1, 100, 0, 0, 20000},
                                           SplitFarmCase{"RightSideShareNotGiven", 4096, PtDate(2008, 1, 1), 1, 0, 0, 0, 80000},
                                           SplitFarmCase{"LandSideShareNotGiven", 8192, PtDate(2008, 1, 1), 1, 0, 0, 0, 20000},
                                           SplitFarmCase{"RightSideHalf", 4096, PtDate(2008, 1, 1), 1, 50, 0, 0, 60000},
                                           SplitFarmCase{"LandSideHalf", 8192, PtDate(2008, 1, 1), 1, 50, 0, 0, 40000},
                                           SplitFarmCase{"RightSideHalfAsFraction", 4096, PtDate(2008, 1, 1), 1, 0, 1, 2, 60000},
                                           SplitFarmCase{"RightSideExcluded", 4096, PtDate(2008, 1, 1), 16, 0, 0, 0, 40000},
                                           SplitFarmCase{"LandSideExcluded", 8192, PtDate(2008, 1, 1), 16, 0, 0, 0, 60000},
                                           SplitFarmCase{"RightSideNothingGiven", 4096, PtDate(2008, 1, 1), 0, 0, 0, 0, 0},
                                           SplitFarmCase{"LandSideNothingGiven", 8192, PtDate(2008, 1, 1), 0, 0, 0, 0, 20000},
                                           SplitFarmCase{"NoSplitBefore2007", 4096, PtDate(2006, 12, 31), 1, 0, 0, 0, 100000}),
                            [](const auto& i) { return std::string(i.param.name); });

// A split that rests on the remaining-term table of § 148 Abs. 3 BewG cannot be made without it:
// with the table unreadable the farm says so and has no value (in a process of its own: the law
// tables are read once per process).
TEST(FarmRightSplitTable, MissingTableIsNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whatever this one read
    EXPECT_EXIT(
        {
            law::internal::ErsetzeTabelleFuerTest("bewg_p148_gebaeudeanteil.csv", "");
            ERBSNKBBW20 farm;
            farm.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
            kvtest::Setze(farm.m_Verpachtet, 1);
            farm.m_objERBSNKBBW20b.m_SonstigeAngaben = 4096;
            farm.m_objERBSNKBBW20b.m_Bodenrichtwert[0] = 125;
            farm.m_objERBSNKBBW20b.m_Grundstuecksflaeche[0] = 1000;
            kvtest::Setze(farm.m_objERBSNKErbbaurecht.m_Entschaedigung, 16);  // "nein": the table alone
            farm.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2020, 12, 31);
            PtDate stichtag(2008, 1, 1);
            const int rc = farm.Berechnen(stichtag);
            const bool benannt = farm.m_Lesefehler.message.find("148") != std::string::npos;
            std::exit(rc != 0 && !farm.m_Lesefehler.ok() && benannt ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The same from a dwelling's rent, with full compensation (code 1, 100 %), valued 01.03.2008: one
// room of 100 m2 at 5 a month: 6,000 a year x 12.5 = 75,000; ready 01.06.1990, 17 years completed
// (§ 146 Abs. 4 BewG), 8.5 % = 6,375 -> 68,625. The right ends 30.06.2020 (12 years). Side of the
// right: the building value, 80 % = 54,900 -> 54,500 (§ 139 BewG); encumbered land: the land
// value, 20 % = 13,725 -> 13,500.
TEST_F(Farm, FullCompensationGivesTheBuildingValueToTheRight) {
    for (auto [situation, erwartet] : {std::pair{4096, 54500.0}, std::pair{8192, 13500.0}}) {
        SCOPED_TRACE(situation);
        ERBSNKBBW20 farm(&m_Db);
        farm.m_ArtDesGrundstuecks.Setze(gespeichert::WohnteilArt::ErbbaurechtOderFremderGrund);
        kvtest::Setze(farm.m_Verpachtet, 1);  // operating part 0
        ERBSNKBBW20b& d = farm.m_objERBSNKBBW20b;
        d.m_SonstigeAngaben = situation;
        d.m_Bezugsfertig[0] = PtDate(1990, 6, 1);
        d.m_objSetERBSNKRaum.Append(new ERBSNKRaum(&m_Db));
        ERBSNKRaum* raum = nullptr;
        ASSERT_EQ(d.m_objSetERBSNKRaum.Get(raum, 0), 0);
        raum->m_WohnFlaeche = 100;
        raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 5;
        d.m_objSetERBSNKRaum.Unget(raum);
        kvtest::Setze(farm.m_objERBSNKErbbaurecht.m_Entschaedigung, 1);
        farm.m_objERBSNKErbbaurecht.m_Erbbaurechtanteil = 100;
        farm.m_objERBSNKErbbaurecht.m_ErbbaurechtEndetAm = PtDate(2020, 6, 30);
        PtDate stichtag(2008, 3, 1);
        farm.Berechnen(stichtag);
        EXPECT_DOUBLE_EQ(farm.m_SummeGrundbesitzwertWohn[0], 68625);
        EXPECT_DOUBLE_EQ(farm.m_Grundbesitzwert, erwartet);
    }
}

// End to end: a farm worth 90,000 (valued 2005) of which 1/2 belongs to the acquisition; the item
// gets 45,000, divided 1/3 : 2/3 between two heirs: 15,000 and 30,000. A claimed market value
// above the farm's value changes nothing; a lower one (60,000) replaces it: 30,000 -> 10,000 and
// 20,000. The acquirers' debts are their farm debts.
TEST_F(Farm, ValueReachesItemAndHeirs) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 0);
    ERBErben* a = Heir("A", 1, 3);
    ERBErben* b = Heir("B", 2, 3);
    item->UpdateErwerberanteil(a);
    item->UpdateErwerberanteil(b);
    ERBSNKBBW20 farm(&m_Db);
    farm.m_odERBVermoegensgegenstand.SetReference(item);
    kvtest::Setze(farm.m_Verpachtet, 1);
    farm.m_Betriebswert = 90000;
    farm.m_Nenner = 2;
    farm.m_P13abGemeinerWertEinzelwirtschaftsgueter = 9000;
    ERBSNKErwerber* e = new ERBSNKErwerber(&m_Db);
    e->m_P13aSchuldenBBW20 = 700;
    e->m_P13aSchuldenBV2009 = 5;
    e->StoreMap(1, 0);
    farm.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e);
    PtDate stichtag(2005, 3, 1);
    farm.Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(item->m_Wert, 45000);
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilwert, 15000);
    EXPECT_DOUBLE_EQ(ShareOf(item, b)->m_Anteilwert, 30000);
    EXPECT_DOUBLE_EQ(farm.m_QuoteEinzelwirtschaftsgueter, 0.2);
    EXPECT_DOUBLE_EQ(farm.m_SummeSchuldenErwerber, 700);

    kvtest::Setze(farm.m_objERBSNKBBW20b.m_GemeinerWert, 1);
    farm.m_objERBSNKBBW20b.m_Verkehrswert = 120000;
    farm.Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(item->m_Wert, 45000);
    farm.m_objERBSNKBBW20b.m_Verkehrswert = 60000;
    farm.Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(item->m_Wert, 30000);
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilwert, 10000);
    EXPECT_DOUBLE_EQ(farm.m_Grundbesitzwert, 90000);
}

// End to end for a plot: undeveloped land of 100,000 (2010), the plot's share 1/3 and the head's
// 50 % (§ 3 BewG: the whole value divided by the shares, neither share cut): 100,000 / 3 x 50 % =
// 16,666.67 reaches the item, divided 1/2 : 1/2 between two heirs: 8,333.33, to whole euros 8,333.
TEST_F(Farm, PlotValueReachesItemAndHeirs) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 0);
    ERBErben* a = Heir("A", 1, 2);
    ERBErben* b = Heir("B", 1, 2);
    item->UpdateErwerberanteil(a);
    item->UpdateErwerberanteil(b);
    ERBSNKBBW2 plot(&m_Db);
    PlotPartsFake teile;
    teile.land = {FakeLand{100000, 800}};
    plot.SetTeile(&teile);
    plot.m_odERBVermoegensgegenstand.SetReference(item);
    plot.m_Zaehler = 1;
    plot.m_Nenner = 3;
    plot.m_pobjERBSNKBBW1->m_AnteilProzent = 50;
    PtDate stichtag(2010, 3, 1);
    plot.Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(plot.m_Grundstueckswert, 100000);
    EXPECT_DOUBLE_EQ(item->m_Wert, 100000.0 / 3 * 50 / 100);
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilwert, 8333);
    EXPECT_DOUBLE_EQ(ShareOf(item, b)->m_Anteilwert, 8333);
    // A lower proven market value (no manual value) replaces the computed value before the shares.
    kvtest::Setze(plot.m_GemeinerWert, 1);
    plot.m_Verkehrswert = 60000;
    plot.Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(item->m_Wert, 10000);
}

// A use line, further dwelling record, room or acquirer of the farm that cannot be read is no
// part worth 0 and no end of its list: the farm says why and hands no value to its item, the
// parts after it still count (a room keeps its position, which decides its building), and once
// it reads again the farm is valued in full. Valued 01.03.2008 (rules from 2007):
//   use lines (§ 142 Abs. 2 BewG a.F.): farmland 100,000 yield points x 0.35 = 35,000;
//     hops 2 ha = 200 Ar x 57 = 11,400; asparagus 1 ha = 100 Ar x 76 = 7,600 -> 54,000
//   embedded dwelling, six rooms, the first five in the first building: room 1 100 m2 x 5 = 500 a
//     month -> 6,000 x 12.5 = 75,000, ready 01.06.1990: 17 years completed (§ 146 Abs. 4 BewG),
//     8.5 % = 6,375 -> 68,625; room 6 (second building) 50 m2 x 4 = 200 a month -> 2,400 x 12.5
//     = 30,000, ready 01.01.2008: no year completed, 30,000
//   further dwelling records, no rent, land only (80 % of the standard land value, § 146 Abs. 6
//     BewG a.F.): 1,000 m2 x 125 x 0.8 = 100,000 and 1,000 m2 x 25 x 0.8 = 20,000
//   dwelling part 68,625 + 100,000 + 20,000 = 188,625; company flats 30,000
//   54,000 + 188,625 + 30,000 = 272,625 -> 272,500 (§ 139 BewG, down to 500)
//   acquirers' farm debts 700 + 300 = 1,000.
// With the part unreadable the parts after it still give: operating part 35,000 + 7,600 = 42,600;
// dwelling part 68,625 + 20,000 = 88,625; rents 500 (first building) and 200 (second).
TEST_F(Farm, UnreadablePartIsAReadErrorOfTheFarm) {
    enum class Teil { Nutzung, Wohnung, Raum, Erwerber };
    struct Fall {
        const char* name;
        Teil teil;
    };
    for (const Fall& f :
         {Fall{"useLine", Teil::Nutzung}, Fall{"dwelling", Teil::Wohnung}, Fall{"room", Teil::Raum}, Fall{"acquirer", Teil::Erwerber}}) {
        SCOPED_TRACE(f.name);
        PtOid farmOid = 0, kaputt = 0;
        {
            auto item = std::make_unique<ERBVermoegensgegenstand>(&m_Db);  // the reference does not own it
            item->m_Wert = 5000;
            ASSERT_EQ(item->StoreMap(1, 0), 0);
            ERBSNKBBW20 farm(&m_Db);
            ASSERT_EQ(farm.m_odERBVermoegensgegenstand.SetReference(item.get()), 0);
            auto line = [&](int pos, auto fn) {
                ERBSNKNutzungenPacht* u = nullptr;
                ASSERT_EQ(farm.m_objSetERBSNKNutzungenPacht.Get(u, pos), 0);
                fn(*u);
                u->StoreMap(1, 0);
                if (f.teil == Teil::Nutzung && pos == 1) kaputt = u->GetObject()->GetOid();
                farm.m_objSetERBSNKNutzungenPacht.Unget(u);
            };
            line(0, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbstEMZ = 100000; });
            line(1, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbst = 2; });
            line(2, [](ERBSNKNutzungenPacht& u) { u.m_FlaecheEigenSelbst = 1; });

            ERBSNKBBW20b& d = farm.m_objERBSNKBBW20b;
            d.m_Bezugsfertig[0] = PtDate(1990, 6, 1);
            d.m_Bezugsfertig[1] = PtDate(2008, 1, 1);
            // Six rooms: the sixth is the second building's.
            while (d.m_objSetERBSNKRaum.GetNum() < 6) d.m_objSetERBSNKRaum.Append(new ERBSNKRaum(&m_Db));
            for (int i = 0; i < 6; ++i) {
                ERBSNKRaum* raum = nullptr;
                ASSERT_EQ(d.m_objSetERBSNKRaum.Get(raum, i), 0);
                if (i == 0) {
                    raum->m_WohnFlaeche = 100;
                    raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 5;
                } else if (i == 5) {
                    raum->m_WohnFlaeche = 50;
                    raum->m_objERBSNKMietermittlungJahr1.m_MieteF = 4;
                }
                raum->StoreMap(1, 0);
                if (f.teil == Teil::Raum && i == 1) kaputt = raum->GetObject()->GetOid();
                d.m_objSetERBSNKRaum.Unget(raum);
            }

            for (double richtwert : {125.0, 25.0}) {
                auto* w = new ERBSNKBBW20b(&m_Db);
                w->m_Bodenrichtwert[0] = richtwert;
                w->m_Grundstuecksflaeche[0] = 1000;
                w->StoreMap(1, 0);
                if (f.teil == Teil::Wohnung && richtwert == 125) kaputt = w->GetObject()->GetOid();
                farm.m_objSetERBSNKBBW20b.Append(w);
            }

            for (double schulden : {700.0, 300.0}) {
                auto* e = new ERBSNKErwerber(&m_Db);
                e->m_P13aSchuldenBBW20 = schulden;
                e->StoreMap(1, 0);
                if (f.teil == Teil::Erwerber && schulden == 700) kaputt = e->GetObject()->GetOid();
                farm.m_pobjERBSNKBBW1->m_objSetERBSNKErwerber.Append(e);
            }
            ASSERT_EQ(farm.StoreMap(1, 0), 0);
            m_Db.SetRoot("farm", farm.GetObject());
            farmOid = farm.GetObject()->GetOid();
            Save();
        }
        ASSERT_NE(kaputt, 0u);
        kvtest::ScopedFaultyStorage faults;
        Reopen();
        faults.FailRecord(kaputt, kOdbIoError);
        ERBSNKBBW20 farm(dynamic_cast<StFormularDimension*>(m_Db.Get(farmOid)), 1);
        PtDate stichtag(2008, 3, 1);
        farm.Berechnen(stichtag);
        EXPECT_FALSE(farm.m_Lesefehler.ok());
        {
            auto item = farm.m_odERBVermoegensgegenstand.Fetch();
            ASSERT_FALSE(item.Lesefehler());
            ASSERT_TRUE(item);
            EXPECT_DOUBLE_EQ(item->m_Wert, 5000);  // kept, not the value of a farm without the part
        }
        switch (f.teil) {
            case Teil::Nutzung:
                EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebsteil, 42600);
                break;
            case Teil::Wohnung:
                EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertWohnteil, 88625);
                break;
            case Teil::Raum:
                EXPECT_DOUBLE_EQ(farm.m_objERBSNKBBW20b.m_SummeMiete1[0], 500);
                EXPECT_DOUBLE_EQ(farm.m_objERBSNKBBW20b.m_SummeMiete1[1], 200);
                break;
            case Teil::Erwerber:
                EXPECT_DOUBLE_EQ(farm.m_SummeSchuldenErwerber, 300);
                break;
        }

        faults.Clear();
        farm.Berechnen(stichtag);
        EXPECT_TRUE(farm.m_Lesefehler.ok()) << farm.m_Lesefehler.message;
        EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebsteil, 54000);
        EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertWohnteil, 188625);
        EXPECT_DOUBLE_EQ(farm.m_GrundbesitzwertBetriebswhg, 30000);
        EXPECT_DOUBLE_EQ(farm.m_Grundbesitzwert, 272500);
        EXPECT_DOUBLE_EQ(farm.m_SummeSchuldenErwerber, 1000);
        auto item = farm.m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->m_Wert, 272500);
    }
}

}  // namespace
