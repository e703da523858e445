// Valuation of a farm under the 2009 law (§§ 158-175 BewG) with figures worked by hand from the
// law and its annexes: livestock units (Anlage 19), areas (§ 160 Abs. 7), the classification by
// standard gross margins (§ 163 Abs. 3, Anlage 14), earnings and minimum value per use (§§ 163,
// 164 with Anlagen 14-18), the farm part (§ 165), the partner's part (§ 168 Abs. 4), the
// simplified method, the dwellings (§ 167) and the value handed to the heirs. Capitalisation
// factor 18.6 throughout; "down" is rounding down to whole euros.
//
// Longer on purpose: the cases follow the steps of one valuation of the law on farm records of
// one fixture, each step's working beside its case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKLaFoGebaeude.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "law/LaFoTables.h"

namespace {

class FarmValuation : public TempDbTest {
protected:
    // The records go before their database closes: they still touch their objects when they go.
    void TearDown() override {
        m_Farms.clear();
        TempDbTest::TearDown();
    }
    // A record valued as it stands: kind 1 (earnings and minimum value).
    ERBSNKBBW202009& Neu() {
        m_Farms.push_back(std::make_unique<ERBSNKBBW202009>(&m_Db));
        return *m_Farms.back();
    }
    std::vector<std::unique_ptr<ERBSNKBBW202009>> m_Farms;
    PtDate m_Stichtag{2012, 6, 30};
};

TEST(FarmTables, LoadWithoutErrors) {
    for (const std::string& e : law::LaFoTableErrors()) ADD_FAILURE() << e;
    // Spot rows against the law text: Anlage 14 Oberbayern, dairy, medium: -96, 205, 243.
    const law::LaFoRegion ob = law::LaFoRegionsdaten(2, 0);
    ASSERT_TRUE(ob.found);
    EXPECT_EQ(ob.reingewinn[4], -96);
    EXPECT_EQ(ob.pachtpreis[4], 205);
    EXPECT_EQ(ob.besatzkapital[4], 243);
    // Brandenburg (Land 4) its own row, Berlin, Bremen, Hamburg the city-state row (Anlage 14).
    EXPECT_EQ(law::LaFoRegionsdaten(4, 0).pachtpreis[0], 88);
    EXPECT_EQ(law::LaFoRegionsdaten(5, 0).pachtpreis[0], 213);
    EXPECT_EQ(law::LaFoRegionsdaten(3, 0).pachtpreis[0], 213);
    EXPECT_EQ(law::LaFoRegionsdaten(6, 0).sdbJeHa, 605);
    EXPECT_EQ(law::LaFoRegionsdaten(4, 0).sdbJeHa, 489);
    EXPECT_FALSE(law::LaFoRegionsdaten(2, 7).found);
    EXPECT_FALSE(law::LaFoRegionsdaten(17, 0).found);
    // Anlage 15a Fichte II, age class 3: 68.3; Anlage 17 Baumschulen 894 / 223 / 2359.
    EXPECT_DOUBLE_EQ(law::LaFoForst(2, 1).besatzkapital[2], 68.3);
    EXPECT_TRUE(law::LaFoForst(2, 1).besatzkapitalMissing.empty());
    // Anlage 15: the other forest area earns 11; Anlage 15a has no stock capital for it.
    EXPECT_EQ(law::LaFoForstUebrige().reingewinn, 11);
    EXPECT_FALSE(law::LaFoForstUebrige().besatzkapitalMissing.empty());
    EXPECT_EQ(law::LaFoNutzungssatz(law::LaFoNutzung::Baumschulen).besatzkapital, 2359);
    // Gross margins only where all 51 are known.
    EXPECT_TRUE(law::LaFoStandarddeckungsbeitraege(2, 0).found);
    EXPECT_FALSE(law::LaFoStandarddeckungsbeitraege(15, 0).found);  // Schleswig-Holstein: livestock rows only
    EXPECT_FALSE(law::LaFoStandarddeckungsbeitraege(15, 0).missing.empty());
}

TEST_F(FarmValuation, LivestockUnitsByTheKeysOfAnlage19) {
    ERBSNKBBW202009& f = Neu();
    f.m_Kuehe = 10;             // 10 x 1
    f.m_PferdeUeber3Jahre = 4;  // 4 x 1.1 = 4.4
    f.m_Legehennen2 = 200;      // 200 x 0.02 = 4
    f.m_Mastschweine = 1000;    // 1000 x 0.16 = 160
    f.m_Kaelber = 30;           // 30 x 0.3 = 9
    f.m_Legehennen3 = 1000;     // 1000 x 0.0183 = 18.3
    f.BerechnenVieheinheiten();
    EXPECT_DOUBLE_EQ(f.m_Vieheinheiten[14], 10);
    EXPECT_DOUBLE_EQ(f.m_Vieheinheiten[9], 4.4);
    EXPECT_DOUBLE_EQ(f.m_Vieheinheiten[37], 160);
    EXPECT_NEAR(f.m_Vieheinheiten[4], 18.3, 1e-9);
    EXPECT_NEAR(f.m_VieheinheitenSumme, 10 + 4.4 + 4 + 160 + 9 + 18.3, 1e-9);  // 205.7
}

TEST_F(FarmValuation, AreasOwnAndSelfFarmed) {
    ERBSNKBBW202009& f = Neu();
    f.m_EigentumsflaecheErwerbsvorgang = 50;  // own 50 - Stueckland 5 = 45; 45 - 3 + 10 = 52
    f.m_StuecklaendereiFlaeche = 5;
    f.m_SonstigeVerpachteteFlaeche = 3;
    f.m_ZugepachteteFlaeche = 10;
    f.m_ForstEigentumsflaecheErwerbsvorgang = 20;  // 20; 20 - 2 = 18
    f.m_ForstSonstigeVerpachtet = 2;
    f.m_SondernutzungStuecklaendereiFlaeche = 1;  // no lower bound: -1, -1
    f.BerechnenFlaechen();
    EXPECT_EQ(f.m_LandEigenflaeche, 45);
    EXPECT_EQ(f.m_LandSelbstbewirtschaftet, 52);
    EXPECT_EQ(f.m_ForstEigenflaeche, 20);
    EXPECT_EQ(f.m_ForstSelbstbewirtschaftet, 18);
    EXPECT_EQ(f.m_SondernutzungEigenflaeche, -1);
    EXPECT_EQ(f.m_SondernutzungSelbstbewirtschaftet, -1);
}

// Classification in Oberbayern (Land 2, region 0) by the margins quoted for that region: wheat
// 598/ha, grassland 421/ha, dairy cows 1270, other cows 266, breeding sows 371, other arable
// crops 500/ha.
struct KlasseFall {
    const char* name;
    double weizen, gruenland, milchkuehe, sonstigeKuehe, zuchtsauen, sonstigeAcker;
    int form, groesse;
};
const KlasseFall kKlassen[] = {
    // A = 5980 = T: arable 1 > 2/3 -> 0; 5980 / 1200 = 4.98 -> small
    {"Ackerbau", 10, 0, 0, 0, 0, 0, 0, 0},
    // D 25400, G 4210, T 29610: (D+G)/T 1 > 2/3, D/T 0.858 > 2/3 -> dairy; 24.7 -> small
    {"Milchvieh", 0, 10, 20, 0, 0, 0, 1, 0},
    // G 12630, W 2660: grazing without dominating dairy -> 2
    {"Futterbau", 0, 30, 0, 10, 0, 0, 2, 0},
    // V 37100 -> 3; 30.9 -> small
    {"Veredlung", 0, 0, 0, 0, 100, 0, 3, 0},
    // A = 598 x 421 = 251758, G = 421 x 299 = 125879: A/T exactly 2/3 is not more than 2/3;
    // (D+G+W)/T exactly 1/3 counts as at most 1/3 -> mixed cropping 4; 314.7 -> large
    {"GenauZweiDrittelAcker", 421, 299, 0, 0, 0, 0, 4, 2},
    // A = 251758, G = 421 x 1196 = 503516: A/T exactly 1/3, grass exactly 2/3 -> mixed livestock 5
    {"GenauEinDrittelAcker", 421, 1196, 0, 0, 0, 0, 5, 2},
    // A 5980, G 4210, V 3710: no group above 1/3 except arable 0.43, grass 0.30, V 0.27 -> 4
    {"Pflanzenbauverbund", 10, 10, 0, 0, 10, 0, 4, 0},
    // A 2990, G 4210, V 3710 (T 10910): A 0.27, grass 0.39, V 0.34 -> 5
    {"Viehverbund", 5, 10, 0, 0, 10, 0, 5, 0},
    // size units: 96 ha x 500 = 48000 = 40 x 1200 -> medium; 240 ha -> exactly 100 -> medium
    {"Genau40EGE", 0, 0, 0, 0, 0, 96, 0, 1},
    {"Knapp unter 40 EGE", 0, 0, 0, 0, 0, 95.99, 0, 0},
    {"Genau100EGE", 0, 0, 0, 0, 0, 240, 0, 1},
    {"Ueber100EGE", 0, 0, 0, 0, 0, 240.002, 0, 2},
    // nothing at all: T 0, every test fails -> 6, small
    {"OhneDeckungsbeitrag", 0, 0, 0, 0, 0, 0, 6, 0},
};

class FarmKlasse : public FarmValuation, public ::testing::WithParamInterface<KlasseFall> {};

KV_TEST_P(FarmKlasse, FormAndSize) {
    const KlasseFall& c = GetParam();
    ERBSNKBBW202009& f = Neu();
    f.m_Bundesland.SetzeGespeichertesWort(2);
    f.m_Regierungsbezirk = 0;
    f.m_Weichweizen = c.weizen;
    f.m_Gruenland = c.gruenland;
    f.m_Milchkuehe = c.milchkuehe;
    f.m_SonstigeKuehe = c.sonstigeKuehe;
    f.m_Zuchtsauen = c.zuchtsauen;
    f.m_SonstigeAckerkulturen = c.sonstigeAcker;
    f.BerechnenBetriebsteil();
    EXPECT_EQ(f.m_Betriebsform, c.form);
    EXPECT_EQ(f.m_Betriebsgroesse, c.groesse);
}

KV_INSTANTIATE_TEST_SUITE_P(Oberbayern, FarmKlasse, kvtest::ValuesIn(kKlassen), [](const auto& i) {
    std::string n = i.param.name;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

// A dairy farm in Oberbayern: 40 cows x 1270 = 50800 (D), 30 ha grassland x 421 = 12630 (G),
// 10 ha green maize x 886 = 8860 (A); T = 72290: dairy (D/T 0.703), 60.2 size units: medium;
// rates of Anlage 14 at form 1 x 3 + 1 = 4: net earnings -96, lease price 205, stock capital 243.
// Own area 40 ha, 10 ha leased in: self-farmed 50 ha.
void Milchviehbetrieb(ERBSNKBBW202009& f) {
    f.m_Bundesland.SetzeGespeichertesWort(2);
    f.m_Regierungsbezirk = 0;
    f.m_Milchkuehe = 40;
    f.m_Gruenland = 30;
    f.m_Gruenmais = 10;
    f.m_EigentumsflaecheErwerbsvorgang = 40;
    f.m_ZugepachteteFlaeche = 10;
    f.m_VerbindlichkeitenLandnutzung = 100000;
}

TEST_F(FarmValuation, DairyFarmInOberbayern) {
    ERBSNKBBW202009& f = Neu();
    Milchviehbetrieb(f);
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(f.m_SummeStandarddeckungsbeitraege, 72290);
    EXPECT_EQ(f.m_Betriebsform, 1);
    EXPECT_EQ(f.m_Betriebsgroesse, 1);
    EXPECT_DOUBLE_EQ(f.m_ErtragswertLandnutzung, -71424);    // -96 x 40 x 18.6
    EXPECT_DOUBLE_EQ(f.m_BodenwertLandnutzung, 152520);      // 205 x 40 x 18.6
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalLandnutzung, 225990);  // 243 x 50 x 18.6
    EXPECT_DOUBLE_EQ(f.m_MindestwertLandnutzung, 278510);    // 225990 + 152520 - 100000
    EXPECT_DOUBLE_EQ(f.m_Wirtschaftswert, -71424);
    EXPECT_DOUBLE_EQ(f.m_Mindestwert, 278510);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 278510);  // the minimum value decides (§ 165 Abs. 2)
    EXPECT_TRUE(f.m_FehlendeDaten.empty());
}

TEST_F(FarmValuation, MissingMarginsAreReportedNotGuessed) {
    ERBSNKBBW202009& f = Neu();
    Milchviehbetrieb(f);
    f.m_Bundesland.SetzeGespeichertesWort(1);  // Stuttgart: no published margins with us
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_EQ(f.m_ErtragswertLandnutzung, 0);
    EXPECT_EQ(f.m_MindestwertLandnutzung, 0);
    EXPECT_NE(f.m_FehlendeDaten.find("Stuttgart"), std::string::npos) << f.m_FehlendeDaten;
    // Without agricultural area the missing margins do not matter.
    ERBSNKBBW202009& g = Neu();
    g.m_Bundesland.SetzeGespeichertesWort(1);
    g.m_Imkerei[0] = 100;
    g.BerechnenFlaechen();
    g.BerechnenBetriebsteil();
    EXPECT_TRUE(g.m_FehlendeDaten.empty());
    EXPECT_DOUBLE_EQ(g.m_GrundbesitzwertBetriebsteil, 1860);  // 100 x 18.6
}

TEST_F(FarmValuation, ForestryByTreeGroupYieldAndAgeClass) {
    ERBSNKBBW202009& f = Neu();
    f.m_ForstEigentumsflaecheErwerbsvorgang = 10;
    f.m_BucheKlasse[0][0] = 4;     // 78 x 4 = 312
    f.m_FichteKlasse[1][0] = 5;    // 75 x 5 = 375
    f.m_ForstUebrigeFlaeche = 1;   // 11
    f.m_BucheKlasse[0][6] = 4;     // stock capital 147.6 x 4 = 590.4
    f.m_FichteKlasse[1][3] = 5;    // 68.3 x 5 = 341.5
    f.m_ForstUebrigeFlaeche2 = 1;  // Anlage 15a has no stock capital for it: reported, not counted
    f.m_VerbindlichkeitenForstnutzung = 500;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(f.m_ErtragswertForstnutzung, 12982);    // 698 x 18.6 = 12982.8, down
    EXPECT_DOUBLE_EQ(f.m_BodenwertForstnutzung, 1004);       // 10 x 5.4 x 18.6 = 1004.4
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalForstnutzung, 17333);  // 931.9 x 18.6 = 17333.34
    EXPECT_DOUBLE_EQ(f.m_MindestwertForstnutzung, 17837);    // 17333 + 1004 - 500
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 17837);
    EXPECT_NE(f.m_FehlendeDaten.find("Anlage 15a"), std::string::npos) << f.m_FehlendeDaten;
    // No own forest area: nothing, even with the arrays filled.
    f.m_ForstEigentumsflaecheErwerbsvorgang = 0;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_EQ(f.m_ErtragswertForstnutzung, 0);
    EXPECT_EQ(f.m_GrundbesitzwertBetriebsteil, 0);
}

TEST_F(FarmValuation, WineGrowing) {
    ERBSNKBBW202009& f = Neu();
    f.m_WeinbauEigentumsflaecheErwerbsvorgang = 3;
    f.m_NachhaltigeFlaschenweinerzeugung = 2;
    f.m_NachhaltigeTraubenerzeugung = 1;
    f.m_NachhaltigeFlaschenweinerzeugung2 = 2.5;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    // -193 x 2 - 1252 x 1 = -1638; x 18.6 = -30466.8 -> down -30467
    EXPECT_DOUBLE_EQ(f.m_ErtragswertWeinbaunutzung, -30467);
    // 970 x 2 + 859 = 2799; x 18.6 = 52061.4
    EXPECT_DOUBLE_EQ(f.m_BodenwertWeinbaunutzung, 52061);
    // 1522 x 2.5 = 3805; x 18.6 = 70773
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalWeinbaunutzung, 70773);
    EXPECT_DOUBLE_EQ(f.m_MindestwertWeinbaunutzung, 122834);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 122834);
}

// § 164 Abs. 6 BewG: the debts of the wine-growing use lower its minimum value (land 52061 and
// stock 70773 as above, 122834), never below 0; the earnings value stays -30467, so the
// minimum value is the operating part's value.
TEST_F(FarmValuation, WineGrowingDebtsLowerTheMinimumValue) {
    struct Fall {
        double schulden, mindestwert;
        const char* rechnung;
    };
    const Fall faelle[] = {
        {20000, 102834, "122834 - 20000"},
        {122834, 0, "122834 - 122834"},
        {200000, 0, "122834 - 200000 < 0: not below 0 (§ 164 Abs. 6 Satz 2)"},
    };
    for (const Fall& c : faelle) {
        ERBSNKBBW202009& f = Neu();
        f.m_WeinbauEigentumsflaecheErwerbsvorgang = 3;
        f.m_NachhaltigeFlaschenweinerzeugung = 2;
        f.m_NachhaltigeTraubenerzeugung = 1;
        f.m_NachhaltigeFlaschenweinerzeugung2 = 2.5;
        f.m_VerbindlichkeitenWeinbaunutzung = c.schulden;
        f.BerechnenFlaechen();
        f.BerechnenBetriebsteil();
        EXPECT_DOUBLE_EQ(f.m_MindestwertWeinbaunutzung, c.mindestwert) << c.rechnung;
        EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, c.mindestwert) << c.rechnung;
    }
}

TEST_F(FarmValuation, Horticulture) {
    ERBSNKBBW202009& f = Neu();
    f.m_GaertnerEigentumsflaecheErwerbsvorgang = 2;
    f.m_GemuesebauUnterGlas = 0.5;
    f.m_Baumschulen = 1.5;
    f.m_GemuesebauUnterGlas2 = 0.5;
    f.m_Baumschulen2 = 1;
    f.m_VerbindlichkeitenGartennutzung = 10000;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    // 6098 x 0.5 + 894 x 1.5 = 4390; x 18.6 = 81654
    EXPECT_DOUBLE_EQ(f.m_ErtragswertGartennutzung, 81654);
    // 2414 x 0.5 + 223 x 1.5 = 1541.5; x 18.6 = 28671.9
    EXPECT_DOUBLE_EQ(f.m_BodenwertGartennutzung, 28671);
    // 2750 x 0.5 + 2359 x 1 = 3734; x 18.6 = 69452.4
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalGartennutzung, 69452);
    EXPECT_DOUBLE_EQ(f.m_MindestwertGartennutzung, 88123);  // 69452 + 28671 - 10000
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 88123);
}

// Other uses, ancillary businesses, quarry and poorest land: valued without any area of a use.
void SonstigeNutzungen(ERBSNKBBW202009& f) {
    f.m_Imkerei[0] = 1000;
    f.m_Imkerei[1] = 2;
    f.m_Imkerei[2] = 3000;
    f.m_Fischzucht[0] = 500;
    f.m_Fischzucht[1] = 0.5;
    f.m_Fischzucht[2] = 1000;
    f.m_Brennerei[0] = 2000;
    f.m_Brennerei[1] = 4000;
    f.m_VerbindlichkeitenNebenbetriebe = 5000;
    f.m_Abbauland = 2;
    f.m_Geringstland = 10;
    f.m_VerbindlichkeitenSonstigeWG = 100;
    f.m_Unland = 100;  // not valued
}

TEST_F(FarmValuation, OtherUsesAncillaryBusinessesAndOtherLand) {
    ERBSNKBBW202009& f = Neu();
    SonstigeNutzungen(f);
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(f.m_ErtragswertSonstigenutzung, 27900);    // 1500 x 18.6
    EXPECT_DOUBLE_EQ(f.m_BodenwertSonstigenutzung, 7951);       // 171 x 2.5 x 18.6 = 7951.5
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalSonstigenutzung, 74400);  // 4000 x 18.6
    EXPECT_DOUBLE_EQ(f.m_MindestwertSonstigenutzung, 82351);
    EXPECT_DOUBLE_EQ(f.m_ErtragswertNebenbetriebe, 37200);  // 2000 x 18.6
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalNebenbetriebe, 74400);
    EXPECT_DOUBLE_EQ(f.m_MindestwertNebenbetriebe, 69400);                   // 74400 - 5000
    EXPECT_DOUBLE_EQ(f.m_ErtragswertAbbauland, 10044);                       // 2 x 270 x 18.6
    EXPECT_DOUBLE_EQ(f.m_BodenwertAbbauland, 5059);                          // 2 x 136 x 18.6 = 5059.2
    EXPECT_DOUBLE_EQ(f.m_ErtragswertGeringstland, 1004);                     // 10 x 5.4 x 18.6 = 1004.4
    EXPECT_DOUBLE_EQ(f.m_Wirtschaftswert, 27900 + 37200 + 10044 + 1004);     // 76148
    EXPECT_DOUBLE_EQ(f.m_Mindestwert, 82351 + 69400 + (5059 + 1004 - 100));  // 157714
    EXPECT_DOUBLE_EQ(f.m_SummeBodenwert, 7951 + 5059 + 1004);                // 14014
    EXPECT_DOUBLE_EQ(f.m_SummeBesatzkapital, 148800);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 157714);
}

// § 165 Abs. 3 BewG: a proven lower fair market value replaces the farm part; a higher entry does not.
struct GemeinerWertFall {
    const char* name;
    double gemeinerWert, betriebsteil;
};
class FarmGemeinerWert : public FarmValuation, public ::testing::WithParamInterface<GemeinerWertFall> {};
KV_TEST_P(FarmGemeinerWert, OnlyALowerValue) {
    ERBSNKBBW202009& f = Neu();
    SonstigeNutzungen(f);
    f.m_GemeinerwertWirtschaftsteil = GetParam().gemeinerWert;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, GetParam().betriebsteil);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, FarmGemeinerWert,
                            kvtest::Values(GemeinerWertFall{"Niedriger", 100000, 100000}, GemeinerWertFall{"Hoeher", 200000, 157714},
                                           GemeinerWertFall{"Null", 0, 157714}),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(FarmValuation, PartnersPart) {
    ERBSNKBBW202009& f = Neu();
    SonstigeNutzungen(f);
    f.m_GemeinerwertWirtschaftsteil = 100000;  // accepted: below 157714
    f.m_GesellschafterZaehler = 1;
    f.m_GesellschafterNenner = 4;
    f.m_Gesamthandseigentum = 30;
    f.m_Gesellschaftereigentum = 10;
    f.m_UebrigeGesellschaftereigentum = 60;
    f.m_UmfangUebertragenerGrund = 50;
    f.m_VerhaeltnisBesatzkapital = 40;
    f.m_VerhaeltnisBesatzkapital2 = 10;
    f.m_VerbindlichkeitGesellschaft = 8000;
    f.m_VerbindlichkeitenUebertragen = 1000;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    // BW 14014, BK 148800
    EXPECT_DOUBLE_EQ(f.m_GesellschaftFlaecheGesamt, 100);
    EXPECT_NEAR(f.m_GesamthandBodenwertAnteil, 1051.05, 1e-9);         // 30 x 14014 / 100 x 1/4
    EXPECT_NEAR(f.m_BodenwertGesellschafter, 700.7, 1e-9);             // 14014 x 10 / 100 x 50 %
    EXPECT_NEAR(f.m_GesellschaftBesatzkapitalAnteil, 14880, 1e-9);     // 148800 x 40 % x 1/4
    EXPECT_NEAR(f.m_BesatzkapitalGesellschafter, 14880, 1e-9);         // 148800 x 10 %
    EXPECT_NEAR(f.m_GesellschaftVerbindlichkeitenAnteil, 2000, 1e-9);  // 8000 x 1/4
    EXPECT_NEAR(f.m_WertAnteilGesellschafter, 28511.75, 1e-9);         // sum - 2000 - 1000
    EXPECT_DOUBLE_EQ(f.m_GesellschaftWertBasis, 100000);
    // 100000 x 28511.75 / 162814 = 17511.85 -> 17511
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 17511);
}

TEST_F(FarmValuation, PartnerWithoutLandOrStockCapitalKeepsAFiniteValue) {
    ERBSNKBBW202009& f = Neu();
    f.m_GemeinerwertWirtschaftsteil = -5;  // below the computed 0, so taken
    f.m_GesellschafterNenner = 2;
    f.m_GesellschafterZaehler = 1;
    f.m_Gesamthandseigentum = 10;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_TRUE(std::isfinite(f.m_GrundbesitzwertBetriebsteil));
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, -5);  // BW + BK = 0: no division
}

// A half partner (joint ownership of all land, stock capital wholly the partnership's) gets half
// the value of the farm part, whichever value decides it (§ 168 Abs. 4 BewG divides the value of
// the Wirtschaftsteil by the relations of the minimum value). Oberbayern, arable farm; 18.6 times:
//   MinimumValueDecides: 10 ha soft wheat, margin 598 x 10 = 5,980: 4.98 size units, small
//     (Anlage 14 -476 / 220 / 116): earnings -476 x 10 x 18.6 = -88,536; land 220 x 10 x 18.6 =
//     40,920; stock capital 116 x 10 x 18.6 = 21,576; minimum value 62,496 decides.
//     Partner 1/2 x 40,920 + 1/2 x 21,576 = 31,248; 62,496 x 31,248 / 62,496 = 31,248.
//   EarningsValueDecides: 250 ha soft wheat, margin 149,500: 124.6 size units, large (109 / 312 /
//     68): earnings 109 x 250 x 18.6 = 506,850; land 312 x 250 x 18.6 = 1,450,800; stock capital
//     68 x 250 x 18.6 = 316,200; debts 1,500,000: minimum 267,000. Forest 100 ha spruce, yield
//     class I: earnings 105 x 100 x 18.6 = 195,300; land 100 x 5.40 x 18.6 = 10,044, minimum
//     10,044. Earnings 702,150 > minimum 277,044 decide. BW 1,460,844, BK 316,200, together
//     1,777,044; partner 1/2 x 1,460,844 + 1/2 x 316,200 = 888,522;
//     702,150 x 888,522 / 1,777,044 = 351,075 (the forest's earnings count too).
struct PartnerFall {
    const char* name;
    double weizen, forst, schulden;
    double betriebswert, anteil, erwartet;
};
KV_PRINT_CASE_BY_NAME(PartnerFall)
class FarmPartner : public FarmValuation, public ::testing::WithParamInterface<PartnerFall> {};
KV_TEST_P(FarmPartner, GetsItsShareOfTheFarmPart) {
    const PartnerFall& c = GetParam();
    ERBSNKBBW202009& f = Neu();
    f.m_Bundesland.SetzeGespeichertesWort(2);
    f.m_Regierungsbezirk = 0;
    f.m_Weichweizen = c.weizen;
    f.m_EigentumsflaecheErwerbsvorgang = c.weizen;
    f.m_VerbindlichkeitenLandnutzung = c.schulden;
    f.m_ForstEigentumsflaecheErwerbsvorgang = c.forst;
    f.m_FichteKlasse[0][0] = c.forst;
    f.m_GesellschafterZaehler = 1;
    f.m_GesellschafterNenner = 2;
    f.m_Gesamthandseigentum = c.weizen + c.forst;
    f.m_VerhaeltnisBesatzkapital = 100;
    f.BerechnenFlaechen();
    f.BerechnenBetriebsteil();
    EXPECT_EQ(f.m_Betriebsform, 0);
    EXPECT_DOUBLE_EQ(std::max(f.m_Wirtschaftswert, f.m_Mindestwert), c.betriebswert);
    EXPECT_NEAR(f.m_WertAnteilGesellschafter, c.anteil, 1e-6);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, c.erwartet);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, FarmPartner,
                            kvtest::Values(PartnerFall{"MinimumValueDecides", 10, 0, 0, 62496, 31248, 31248},
                                           PartnerFall{"EarningsValueDecides", 250, 100, 1500000, 702150, 888522, 351075}),
                            [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- simplified method

struct VereinfachtFall {
    const char* name;
    int land, region;
    double gruen, acker, forst, schulden;
    int form, groesse;
    double wert;
};
const VereinfachtFall kVereinfacht[] = {
    // 100 ha x 604 = 60400 / 1200 = 50.3 -> medium; grass 0.7 -> 2; rate [7] = 171;
    // 100 x 18.6 x 171 = 318060
    {"Stuttgart", 1, 0, 70, 30, 0, 0, 2, 1, 318060},
    // exactly 2/3 grassland is not more: form 4; 3 x 604 = 1812 -> small; rate [12] = 187; 3 x 18.6 x 187
    {"GenauZweiDrittel", 1, 0, 2, 1, 0, 0, 4, 0, 10434.6},
    // Brandenburg (4): 100 x 489 = 48900 -> 40.75 medium; arable -> 0; 97 -> 180420
    {"Brandenburg", 4, 0, 0, 100, 0, 0, 0, 1, 180420},
    // Bremen (5): city-state margin 605 -> 60500, medium; city-state row 256 -> 476160
    {"Bremen", 5, 0, 0, 100, 0, 0, 0, 1, 476160},
    // forestry alone: 10 x 18.6 x 5.4 = 1004.4, not rounded; liabilities deducted, may go below 0
    {"NurForst", 1, 0, 0, 0, 10, 0, 4, 0, 1004.4},
    {"MitSchulden", 1, 0, 0, 0, 10, 2000, 4, 0, 1004.4 - 2000},
    // no Land: no margin, no agricultural value; forestry still valued
    {"OhneLand", 0, 0, 50, 50, 10, 0, 4, 0, 1004.4},
};

class FarmVereinfacht : public FarmValuation, public ::testing::WithParamInterface<VereinfachtFall> {};
KV_TEST_P(FarmVereinfacht, ValueByRatesPerHectare) {
    const VereinfachtFall& c = GetParam();
    ERBSNKBBW202009& f = Neu();
    f.m_ArtDesBetriebs.SetzeGespeichertesWort(4);
    f.m_Bundesland.SetzeGespeichertesWort(c.land);
    f.m_Regierungsbezirk = c.region;
    f.m_Gruenlandflaeche = c.gruen;
    f.m_Ackerlandflaeche = c.acker;
    f.m_Forstflaeche = c.forst;
    f.m_VerbindlichkeitenNutzung = c.schulden;
    f.Berechnen(m_Stichtag, false);
    EXPECT_EQ(f.m_Betriebsform, c.form);
    EXPECT_EQ(f.m_Betriebsgroesse, c.groesse);
    EXPECT_NEAR(f.m_GrundbesitzwertBetriebsteil, c.wert, 1e-6);
    EXPECT_NEAR(f.m_Grundbesitzwert, c.wert, 1e-6);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, FarmVereinfacht, kvtest::ValuesIn(kVereinfacht),
                            [](const auto& i) { return std::string(i.param.name); });

// A zero the user typed is kept as 0.0001; the valuation reads it as no area, no head count and
// no amount, in either method: the value is that of an empty field.
struct GetippteNullFall {
    const char* name;
    int art;
    double ERBSNKBBW202009::*feld;
};
const GetippteNullFall kGetippteNull[] = {
    {"VereinfachtForst", 4, &ERBSNKBBW202009::m_Forstflaeche},
    {"VereinfachtGruenland", 4, &ERBSNKBBW202009::m_Gruenlandflaeche},
    {"VereinfachtSchulden", 4, &ERBSNKBBW202009::m_VerbindlichkeitenNutzung},
    {"RegelForstEigentum", 1, &ERBSNKBBW202009::m_ForstEigentumsflaecheErwerbsvorgang},
    {"RegelStueckland", 1, &ERBSNKBBW202009::m_StuecklaendereiFlaeche},
    {"RegelAbbauland", 1, &ERBSNKBBW202009::m_Abbauland},
    {"RegelSchulden", 1, &ERBSNKBBW202009::m_VerbindlichkeitenSonstigenutzung},
    {"RegelGemeinerWert", 1, &ERBSNKBBW202009::m_GemeinerwertWirtschaftsteil},
};
class FarmGetippteNull : public FarmValuation, public ::testing::WithParamInterface<GetippteNullFall> {};
KV_TEST_P(FarmGetippteNull, CountsAsAnEmptyField) {
    const GetippteNullFall& c = GetParam();
    double wert[2] = {};
    for (int getippt = 0; getippt < 2; ++getippt) {
        ERBSNKBBW202009& f = Neu();
        f.m_ArtDesBetriebs.SetzeGespeichertesWort(c.art);
        f.m_Bundesland.SetzeGespeichertesWort(1);
        f.m_Ackerlandflaeche = 30;
        f.m_Forstflaeche = 10;
        SonstigeNutzungen(f);
        f.*c.feld = getippt ? 0.0001 : 0.0;
        f.Berechnen(m_Stichtag, false);
        wert[getippt] = f.m_Grundbesitzwert;
    }
    EXPECT_NE(wert[0], 0);
    EXPECT_DOUBLE_EQ(wert[1], wert[0]);
}
KV_INSTANTIATE_TEST_SUITE_P(Felder, FarmGetippteNull, kvtest::ValuesIn(kGetippteNull),
                            [](const auto& i) { return std::string(i.param.name); });

TEST_F(FarmValuation, RegionNames) {
    ERBSNKBBW202009& f = Neu();
    PtString name("unverändert");
    f.m_Bundesland.SetzeGespeichertesWort(7);
    f.m_Regierungsbezirk = 1;
    f.GetRegierungsbezirk(name);
    EXPECT_EQ(name, PtString("Gießen"));
    f.m_Bundesland.SetzeGespeichertesWort(5);
    f.m_Regierungsbezirk = 0;
    f.GetRegierungsbezirk(name);
    EXPECT_EQ(name, PtString("Bremen"));
    name = "unverändert";
    f.m_Regierungsbezirk = 1;
    f.GetRegierungsbezirk(name);
    EXPECT_EQ(name, PtString("unverändert"));
    f.m_Regierungsbezirk = -1;
    f.GetRegierungsbezirk(name);
    EXPECT_EQ(name, PtString("unverändert"));
}

// ---------------------------------------------------------------- dwellings (§ 167 BewG)

class FakePlots : public ERBSNKBBW202009Grundstuecke {
public:
    struct Plot {
        ERBSNKBBW202009Wohnung w;
        double flaeche = 0;
    };
    std::vector<Plot> plots;
    int fehlerBei = -1;
    int bewertet = 0;
    int Lesen(int i, ERBSNKBBW202009Wohnung& out) override {
        if (i == fehlerBei) return kMapSetLesefehler;
        if (i >= static_cast<int>(plots.size())) return kMapSetEnde;
        out = plots[static_cast<size_t>(i)].w;
        return 0;
    }
    int Gesamtflaeche(int i, PtDate&, double& flaeche) override {
        ++bewertet;
        flaeche = plots[static_cast<size_t>(i)].flaeche;
        return 0;
    }
};

FakePlots::Plot P(double wert, long z0, long n0, long z1, long n1, bool v0, bool v1, double bebaut0, double bebaut1, double l0, double l1,
                  bool vermietet, double flaeche) {
    FakePlots::Plot p;
    p.w.wert = wert;
    p.w.zaehler[0] = z0;
    p.w.nenner[0] = n0;
    p.w.zaehler[1] = z1;
    p.w.nenner[1] = n1;
    p.w.verbindung[0] = v0;
    p.w.verbindung[1] = v1;
    p.w.bebauteFlaeche[0] = bebaut0;
    p.w.bebauteFlaeche[1] = bebaut1;
    p.w.verbindlichkeiten[0] = l0;
    p.w.verbindlichkeiten[1] = l1;
    p.w.vermietet = vermietet;
    p.flaeche = flaeche;
    return p;
}

struct WohnFall {
    const char* name;
    FakePlots::Plot plot;
    double betriebswhg, wohnteil, abschlag, p13c, gesamt;
    int bewertet;
};

const WohnFall kWohnen[] = {
    // 200000: slot 0 1/2 = 100000 - 10000; slot 1 1/4 = 50000; no connection, no cap, no 15 %
    {"OhneVerbindung", P(200000, 1, 2, 1, 4, false, false, 0, 0, 10000, 0, false, 0), 90000, 50000, 0, 0, 140000, 0},
    // let, not connected: relief 0.1 x 90000
    {"VermietetOhneVerbindung", P(200000, 1, 2, 1, 4, false, false, 0, 0, 10000, 0, true, 0), 90000, 50000, 0, 9000, 131000, 0},
    // 300000: slot 0 1/3 = 100000 capped to 5 x 100 = 500 of 2000: 25000 - 5000 = 20000;
    // slot 1 2/3 = 200000 (2000 not above 5 x 500) - 20000 = 180000; 15 % of 20000 = 3000;
    // let and connected: 20000 x 0.85 x 0.1 = 1700
    {"KappungUndAbschlag", P(300000, 1, 3, 2, 3, true, false, 100, 500, 5000, 20000, true, 2000), 20000, 180000, 3000, 1700, 195300, 1},
    // only slot 1 connected: the cap still applies to both; 15 % of w1 only; relief 10 % of w0
    // 100000: slot 0 1/2 = 50000 capped 500 of 1000: 25000; slot 1 50000 (1000 < 1500)
    {"NurWohnteilVerbunden", P(100000, 1, 2, 1, 2, false, true, 100, 300, 0, 0, true, 1000), 25000, 50000, 7500, 2500, 65000, 1},
    // land exactly 5 x built-up area: no cap; denominator 0 on slot 1: 0
    {"GenauFuenffach", P(100000, 1, 1, 1, 0, true, false, 100, 0, 0, 0, false, 500), 100000, 0, 15000, 0, 85000, 1},
    // built-up area 0 with a connection: the slot falls to 0; liabilities make it negative
    {"OhneBebauteFlaeche", P(100000, 1, 1, 0, 0, true, false, 0, 0, 1000, 0, false, 10), -1000, 0, -150, 0, -850, 1},
};

class FarmWohnung : public FarmValuation, public ::testing::WithParamInterface<WohnFall> {};
KV_TEST_P(FarmWohnung, DwellingValues) {
    const WohnFall& c = GetParam();
    ERBSNKBBW202009& f = Neu();
    f.m_ArtDesBetriebs.SetzeGespeichertesWort(0);  // no farm part: the dwellings alone
    FakePlots plots;
    plots.plots = {c.plot};
    f.SetGrundstuecke(&plots);
    EXPECT_EQ(f.Berechnen(m_Stichtag, false), 1);
    EXPECT_NEAR(f.m_GrundbesitzwertBetriebswhg, c.betriebswhg, 1e-9);
    EXPECT_NEAR(f.m_GrundbesitzwertWohnteil, c.wohnteil, 1e-9);
    EXPECT_NEAR(f.m_GrundbesitzwertAbschlag, c.abschlag, 1e-9);
    EXPECT_NEAR(f.m_GrundbesitzwertP13c, c.p13c, 1e-9);
    EXPECT_NEAR(f.m_Grundbesitzwert, c.gesamt, 1e-9);
    EXPECT_DOUBLE_EQ(f.m_BetriebswohnungVerbindlichkeiten, c.plot.w.verbindlichkeiten[0]);
    EXPECT_DOUBLE_EQ(f.m_WohnteilVerbindlichkeiten, c.plot.w.verbindlichkeiten[1]);
    EXPECT_EQ(plots.bewertet, c.bewertet);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, FarmWohnung, kvtest::ValuesIn(kWohnen), [](const auto& i) { return std::string(i.param.name); });

TEST_F(FarmValuation, ManualValueAndKindsWithoutFarmPart) {
    ERBSNKBBW202009& f = Neu();
    SonstigeNutzungen(f);
    for (int art : {0, 3, 16}) {
        f.m_ArtDesBetriebs.SetzeGespeichertesWort(art);
        f.Berechnen(m_Stichtag, false);
        EXPECT_EQ(f.m_GrundbesitzwertBetriebsteil, 0) << art;
        EXPECT_EQ(f.m_Grundbesitzwert, 0) << art;
    }
    f.m_ArtDesBetriebs.SetzeGespeichertesWort(2);
    f.m_GrundbesitzwertManuell = 0.0001;  // not exactly 0: replaces the computed value
    f.Berechnen(m_Stichtag, false);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 157714);
    EXPECT_DOUBLE_EQ(f.m_Grundbesitzwert, 0.0001);
}

TEST_F(FarmValuation, AreasAreCurrentBeforeTheFarmPartReadsThem) {
    ERBSNKBBW202009& f = Neu();
    SonstigeNutzungen(f);
    f.m_ForstEigentumsflaecheErwerbsvorgang = 10;  // changed after Init, no BerechnenFlaechen
    f.m_ForstUebrigeFlaeche = 10;                  // 11 x 10 x 18.6 = 2046 earnings
    f.Berechnen(m_Stichtag, false);
    EXPECT_DOUBLE_EQ(f.m_ForstEigenflaeche, 10);
    EXPECT_DOUBLE_EQ(f.m_ErtragswertForstnutzung, 2046);
}

// ---------------------------------------------------------------- estate item and heirs

class FarmHeirs : public ItemDbTest {
protected:
    PtDate m_Stichtag{2012, 6, 30};
};

TEST_F(FarmHeirs, PlotThatCannotBeReadLeavesEverythingAsItWas) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 5000);
    ERBSNKBBW202009 f(&m_Db);
    ASSERT_EQ(f.m_odERBVermoegensgegenstand.SetReference(item), 0);
    f.m_ArtDesBetriebs.SetzeGespeichertesWort(0);
    f.m_Grundbesitzwert = 5000;
    FakePlots plots;
    plots.plots = {P(100000, 1, 1, 0, 0, false, false, 0, 0, 0, 0, false, 0), P(1, 1, 1, 0, 0, false, false, 0, 0, 0, 0, false, 0)};
    plots.fehlerBei = 1;
    f.SetGrundstuecke(&plots);
    f.Berechnen(m_Stichtag, true);
    EXPECT_DOUBLE_EQ(f.m_Grundbesitzwert, 5000);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebswhg, 0);
    EXPECT_DOUBLE_EQ(item->m_Wert, 5000);
    EXPECT_FALSE(f.m_FehlendeDaten.empty());
}

// A linked plot whose land part cannot be read has no true total area, so the five-fold cap of
// § 167 Abs. 2 BewG cannot be applied: the farm says so and hands nothing on. Readable, the plot
// (item 120,000; 2 x 400 m2 of land; built-up area 100 m2, close connection) gives the operator
// dwelling 500 / 800 x 120,000 = 75,000, less 15 % = 11,250 (§ 167 Abs. 3): 63,750. Without the
// second land part the area would be 400 m2, under the cap, and 102,000 would be handed on.
TEST_F(FarmHeirs, PlotWithAnUnreadableLandPartLeavesTheItem) {
    PtOid farmOid = 0, kaputt = 0;
    {
        // References do not own the maps they name: the test does.
        auto farmItem = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
        farmItem->m_Wert = 777;
        ASSERT_EQ(farmItem->StoreMap(1, 0), 0);
        auto plotItem = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
        plotItem->m_Wert = 120000;
        ASSERT_EQ(plotItem->StoreMap(1, 0), 0);
        auto plot = std::make_unique<ERBSNKBBW2>(&m_Db);
        ASSERT_EQ(plot->m_odERBVermoegensgegenstand.SetReference(plotItem.get()), 0);
        ERBSNKLaFoGebaeude& g = plot->m_objERBSNKLaFoGebaeude;
        g.m_AnteilZaehler[0] = g.m_AnteilNenner[0] = 1;
        g.m_RaeumlicheVerbindung[0].SetzeGespeichertesWort(1);
        g.m_BebauteFlaeche[0] = 100;
        for (int i = 0; i < 2; ++i) {
            auto* land = new ERBSNKGrundstueck(&m_Db);
            land->m_Grundstuecksflaeche = 400;
            land->m_Bodenrichtwert = 150;
            land->StoreMap(1, 0);
            if (i == 1) kaputt = land->GetObject()->GetOid();
            plot->m_objSetERBSNKGrundstueck.Append(land);
        }
        ASSERT_EQ(plot->StoreMap(1, 0), 0);
        ERBSNKBBW202009 f(&m_Db);
        ASSERT_EQ(f.m_odERBVermoegensgegenstand.SetReference(farmItem.get()), 0);
        ASSERT_EQ(f.m_objSetERBSNKBBW2.Append(plot.get()), 0);
        f.m_ArtDesBetriebs.SetzeGespeichertesWort(0);  // no farm part: the dwellings alone
        ASSERT_EQ(f.StoreMap(1, 0), 0);
        m_Db.SetRoot("farm", f.GetObject());
        farmOid = f.GetObject()->GetOid();
        Save();
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    faults.FailRecord(kaputt, kOdbIoError);
    ERBSNKBBW202009 f(dynamic_cast<StFormularDimension*>(m_Db.Get(farmOid)), 1);
    f.Berechnen(m_Stichtag, true);
    EXPECT_FALSE(f.m_FehlendeDaten.empty());
    {
        auto item = f.m_odERBVermoegensgegenstand.Fetch();
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->m_Wert, 777);
    }
    faults.Clear();
    f.Berechnen(m_Stichtag, true);
    EXPECT_TRUE(f.m_FehlendeDaten.empty()) << f.m_FehlendeDaten;
    EXPECT_DOUBLE_EQ(f.m_Grundbesitzwert, 63750);
    auto item = f.m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->m_Wert, 63750);
}

TEST_F(FarmHeirs, MissingMarginsKeepTheItem) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 777);
    ERBSNKBBW202009 f(&m_Db);
    ASSERT_EQ(f.m_odERBVermoegensgegenstand.SetReference(item), 0);
    Milchviehbetrieb(f);
    f.m_Bundesland.SetzeGespeichertesWort(10);  // Düsseldorf: no margins with us
    f.Berechnen(m_Stichtag, true);
    EXPECT_DOUBLE_EQ(item->m_Wert, 777);
    EXPECT_NE(f.m_FehlendeDaten.find("Düsseldorf"), std::string::npos);
    // A proven lower fair market value makes the classification unnecessary.
    f.m_GemeinerwertWirtschaftsteil = 1;
    f.Berechnen(m_Stichtag, true);
    EXPECT_FALSE(f.m_FehlendeDaten.empty());  // still reported: the comparison needs the computed value
}

// The other forest area has its earnings in Anlage 15 (11 per hectare) but no stock capital in
// Anlage 15a. A farm that farms such area itself lacks a published figure: it says so, and its
// value is not handed on (a guessed 11 per hectare would give 100 x 11 x 18.6 = 20,460 more and a
// minimum value of 30,504). Owned only, the area needs no stock capital: earnings 100 x 11 x
// 18.6 = 20,460 against land 100 x 5.40 x 18.6 = 10,044; the earnings value reaches the item.
TEST_F(FarmHeirs, OtherForestAreaHasNoPublishedStockCapital) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 777);
    ERBSNKBBW202009 f(&m_Db);
    ASSERT_EQ(f.m_odERBVermoegensgegenstand.SetReference(item), 0);
    f.m_ForstEigentumsflaecheErwerbsvorgang = 100;
    f.m_ForstUebrigeFlaeche = 100;
    f.m_ForstUebrigeFlaeche2 = 100;
    f.Berechnen(m_Stichtag, true);
    EXPECT_NE(f.m_FehlendeDaten.find("Anlage 15a"), std::string::npos) << f.m_FehlendeDaten;
    EXPECT_DOUBLE_EQ(f.m_BesatzkapitalForstnutzung, 0);
    EXPECT_DOUBLE_EQ(item->m_Wert, 777);

    f.m_ForstUebrigeFlaeche2 = 0;
    f.Berechnen(m_Stichtag, true);
    EXPECT_TRUE(f.m_FehlendeDaten.empty()) << f.m_FehlendeDaten;
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertBetriebsteil, 20460);
    EXPECT_DOUBLE_EQ(item->m_Wert, 20460);
}

TEST_F(FarmHeirs, FarmValuedEndToEndIntoTheHeirsShares) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 0);
    ERBErben* heirs[] = {Heir("A", 1, 2), Heir("B", 1, 2)};
    for (ERBErben* h : heirs) item->UpdateErwerberanteil(h);

    // The owner's dwelling part: a plot worth 120000, slot 1 wholly, 20000 liabilities, no
    // connection with the farm (so the plot is not revalued).
    ERBVermoegensgegenstand* plotItem = Item("Grundstück", 120000);
    ERBSNKBBW2& plot = *Pin(new ERBSNKBBW2(&m_Db));
    ASSERT_EQ(plot.m_odERBVermoegensgegenstand.SetReference(plotItem), 0);
    plot.m_objERBSNKLaFoGebaeude.m_AnteilZaehler[1] = 1;
    plot.m_objERBSNKLaFoGebaeude.m_AnteilNenner[1] = 1;
    plot.m_objERBSNKLaFoGebaeude.m_Verbindlichkeiten[1] = 20000;
    ASSERT_EQ(plot.StoreMap(1, 0), 0);

    ERBSNKBBW202009 f(&m_Db);
    ASSERT_EQ(f.m_odERBVermoegensgegenstand.SetReference(item), 0);
    ASSERT_EQ(f.m_objSetERBSNKBBW2.Append(&plot), 0);
    Milchviehbetrieb(f);  // farm part 278510
    f.m_objERBSNKBBW1.m_Zaehler = 1;
    f.m_objERBSNKBBW1.m_Nenner = 2;
    f.m_InhaberZaehler = 2;
    f.m_InhaberNenner = 3;
    f.m_P13abGemeinerWertEinzelwirtschaftsgueter = 27851;

    // Store path, form 2012 or later: 278510 + 100000 = 378510; head 1/2 = 189255; owner 2/3 =
    // 126170 (no share is rounded; these come out whole); heirs 1/2 each = 63085.
    f.Berechnen(m_Stichtag, true);
    EXPECT_DOUBLE_EQ(f.m_GrundbesitzwertWohnteil, 100000);
    EXPECT_DOUBLE_EQ(f.m_WohnteilVerbindlichkeiten, 20000);
    EXPECT_DOUBLE_EQ(f.m_Grundbesitzwert, 378510);
    // 27851 / 278510 against the farm part, before the shares; the dwellings are no measure of the
    // administrative assets (against the whole 378510 it would be 7.36 %).
    EXPECT_NEAR(f.m_QuoteVerwverm, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(item->m_Wert, 126170);
    for (ERBErben* h : heirs) EXPECT_DOUBLE_EQ(ShareOf(item, h)->m_Anteilwert, 63085);

    // The print path values the record and leaves the item and the heirs' shares alone.
    f.Berechnen(m_Stichtag);
    EXPECT_DOUBLE_EQ(f.m_Grundbesitzwert, 378510);
    EXPECT_DOUBLE_EQ(item->m_Wert, 126170);
    for (ERBErben* h : heirs) EXPECT_DOUBLE_EQ(ShareOf(item, h)->m_Anteilwert, 63085);

    // Store path of an older form: the undivided value, 189255 each.
    f.Berechnen(m_Stichtag, false);
    EXPECT_DOUBLE_EQ(item->m_Wert, 378510);
    for (ERBErben* h : heirs) EXPECT_DOUBLE_EQ(ShareOf(item, h)->m_Anteilwert, 189255);

    // Shares by percent when the denominators are 0: 378510 x 50 % = 189255; x 10 % = 18925.5, not cut.
    f.m_objERBSNKBBW1.m_Nenner = 0;
    f.m_objERBSNKBBW1.m_AnteilProzent = 50;
    f.m_InhaberNenner = 0;
    f.m_InhaberBeteiligungvH = 10;
    f.Berechnen(m_Stichtag, true);
    EXPECT_DOUBLE_EQ(item->m_Wert, 18925.5);
}

}  // namespace
