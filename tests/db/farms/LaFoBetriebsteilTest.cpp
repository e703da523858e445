// The stages of the 2009-law farm part, each on its own, with figures worked by hand from the
// law: margins and classification (§ 163 Abs. 3 BewG), the four figures per use (§§ 163, 164 with
// Anlagen 14-18), totals and farm part (§ 165), the partner's part (§ 168 Abs. 4) and the
// simplified method. Capitalisation factor 18.6 throughout; "down" is rounding down to whole
// euros (towards minus infinity). Oberbayern is Land 2, region 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "ERBSNKBBW202009.h"
#include "GespeichertesWort.h"
#include "LaFoBetriebsteil.h"
#include "Tabellentest.h"
#include "law/LaFoTables.h"

namespace {

using law::LaFoNutzung;

template <class Fall>
std::string StufenFallName(const ::testing::TestParamInfo<Fall>& i) {
    return i.param.name;
}

void StufeNutzungPruefen(const lafo::Nutzungswert& n, double ertrag, double boden, double besatz, double mindest) {
    EXPECT_DOUBLE_EQ(n.ertrag, ertrag);
    EXPECT_DOUBLE_EQ(n.boden, boden);
    EXPECT_DOUBLE_EQ(n.besatz, besatz);
    EXPECT_DOUBLE_EQ(n.mindest, mindest);
}

// ---------------------------------------------------------------- 1.-2. standard gross margins

// Oberbayern's margins: winter wheat 598/ha, grassland 421/ha, pasture 99/ha, dairy cows 1270,
// horses 186, breeding sows 371, laying hens 754 per 100; asparagus 11,111/ha everywhere.
struct StufenDeckungFall {
    const char* name;
    bool mitRegion;  // the region's margins are known
    double weizen, spargel, gruen, weide, milchkuehe, einhufer, zuchtsauen, legehennen;
    double acker, gruenSumme, milch, weideSumme, veredlung, summe;
};
const StufenDeckungFall kStufenDeckung[] = {
    // without the region's margins only the asparagus counts: 2 x 11111 = 22222
    {"SpargelOhneRegion", false, 10, 2, 5, 0, 10, 0, 0, 0, 22222, 0, 0, 0, 0, 22222},
    // arable 11111 + 10 x 598 = 17091; grass 5 x 421 + 10 x 99 = 3095; total 20186
    {"AckerUndGruenland", true, 10, 1, 5, 10, 0, 0, 0, 0, 17091, 3095, 0, 0, 0, 20186},
    // dairy 10 x 1270 = 12700; grazing 2 x 186 = 372; granivores 10 x 371 + 1000 / 100 x 754
    // = 3710 + 7540 = 11250; total 24322
    {"ViehNachGruppen", true, 0, 0, 0, 0, 10, 2, 10, 1000, 0, 0, 12700, 372, 11250, 24322},
};
class StufeDeckung : public ::testing::TestWithParam<StufenDeckungFall> {};
KV_TEST_P(StufeDeckung, MarginsByGroup) {
    const StufenDeckungFall& c = GetParam();
    lafo::DeckungsbeitragEingabe e;
    e.acker[0] = c.weizen;
    e.spargel = c.spargel;
    e.gruenland = c.gruen;
    e.weideland = c.weide;
    e.vieh[0] = c.einhufer;
    e.vieh[8] = c.milchkuehe;
    e.vieh[14] = c.zuchtsauen;
    e.vieh[17] = c.legehennen;
    const law::LaFoDeckungsbeitraege sdb = c.mitRegion ? law::LaFoStandarddeckungsbeitraege(2, 0) : law::LaFoDeckungsbeitraege{};
    const lafo::Deckungsbeitraege d = lafo::Standarddeckungsbeitraege(e, sdb);
    EXPECT_DOUBLE_EQ(d.acker, c.acker);
    EXPECT_DOUBLE_EQ(d.gruen, c.gruenSumme);
    EXPECT_DOUBLE_EQ(d.milch, c.milch);
    EXPECT_DOUBLE_EQ(d.weide, c.weideSumme);
    EXPECT_DOUBLE_EQ(d.veredlung, c.veredlung);
    EXPECT_DOUBLE_EQ(d.summe, c.summe);
}
KV_INSTANTIATE_TEST_SUITE_P(Oberbayern, StufeDeckung, kvtest::ValuesIn(kStufenDeckung), StufenFallName<StufenDeckungFall>);

// ---------------------------------------------------------------- 3.-4. farm form and size class

// Farm form by the first rule of Anlage 14 that holds (shares of the total T): arable A > 2/3 ->
// 0; forage (dairy D + grass G + grazing W) > 2/3 -> 1 when D > 2/3, else 2; granivores V > 2/3
// -> 3; A > 1/3 with forage and V at most 1/3 -> 4; A at most 1/3 with forage or V above -> 5;
// else 6. Size: T / 1200 euros per European size unit, from 40 medium, above 100 large.
struct StufenKlasseStufeFall {
    const char* name;
    double acker, gruen, milch, weide, veredlung;
    int form, groesse;
};
const StufenKlasseStufeFall kStufenKlasseStufe[] = {
    {"Ackerbau", 700, 0, 200, 100, 0, 0, 0},            // A 0.7
    {"Milchvieh", 0, 100, 800, 100, 0, 1, 0},           // forage 1, D 0.8
    {"Futterbau", 0, 500, 300, 200, 0, 2, 0},           // forage 1, D 0.3
    {"Veredlung", 300, 0, 0, 0, 700, 3, 0},             // V 0.7
    {"Pflanzenbauverbund", 400, 300, 0, 0, 300, 4, 0},  // A 0.4, forage 0.3, V 0.3
    {"Viehverbund", 300, 400, 0, 0, 300, 5, 0},         // A 0.3, forage 0.4
    {"PflanzenUndVieh", 500, 500, 0, 0, 0, 6, 0},       // A 0.5 but forage 0.5 as well
    {"OhneDeckungsbeitrag", 0, 0, 0, 0, 0, 6, 0},       // T 0: no rule holds
    {"Knapp unter 40 EGE", 47999, 0, 0, 0, 0, 0, 0},    // 39.999 units
    {"Genau 40 EGE", 48000, 0, 0, 0, 0, 0, 1},          // 40 units: medium
    {"Genau 100 EGE", 120000, 0, 0, 0, 0, 0, 1},        // 100 units: still medium
    {"Ueber 100 EGE", 120001.2, 0, 0, 0, 0, 0, 2},      // 100.001 units: large
};
class StufeKlasse : public ::testing::TestWithParam<StufenKlasseStufeFall> {};
KV_TEST_P(StufeKlasse, FormAndSize) {
    const StufenKlasseStufeFall& c = GetParam();
    lafo::Deckungsbeitraege d;
    d.acker = c.acker;
    d.gruen = c.gruen;
    d.milch = c.milch;
    d.weide = c.weide;
    d.veredlung = c.veredlung;
    d.summe = c.acker + c.gruen + c.milch + c.weide + c.veredlung;
    const lafo::Klassifizierung k = lafo::Klassifizieren(d);
    EXPECT_EQ(k.form, c.form);
    EXPECT_EQ(k.groesse, c.groesse);
}
KV_INSTANTIATE_TEST_SUITE_P(Anlage14, StufeKlasse, kvtest::ValuesIn(kStufenKlasseStufe), [](const auto& i) {
    std::string n = i.param.name;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

// ---------------------------------------------------------------- 5. agriculture (Anlage 14)

// Anlage 14, Oberbayern: earnings (col. 4), lease price (col. 5), stock capital (col. 6) per ha.
struct StufenLandFall {
    const char* name;
    int form, groesse;
    double anlageErtrag, anlagePacht, anlageBesatz;  // the row, as printed in Anlage 14
    double eigen, selbst, schulden;
    double ertrag, boden, besatz, mindest;
};
const StufenLandFall kStufenLand[] = {
    // dairy, medium: -96 x 40 x 18.6 = -71424; 205 x 40 x 18.6 = 152520; 243 x 50 x 18.6 = 225990;
    // minimum 152520 + 225990 = 378510
    {"MilchviehMittel", 1, 1, -96, 205, 243, 40, 50, 0, -71424, 152520, 225990, 378510},
    // arable, large: 109 x 12.5 x 18.6 = 25342.5 -> 25342; 312 x 12.5 x 18.6 = 72540;
    // 68 x 12.5 x 18.6 = 15810; 72540 + 15810 - 10000 = 78350
    {"AckerbauGross", 0, 2, 109, 312, 68, 12.5, 12.5, 10000, 25342, 72540, 15810, 78350},
    // granivores, small: -942 x 18.6 = -17521.2 -> down -17522; 330 x 18.6 = 6138;
    // 334 x 18.6 = 6212.4 -> 6212; 6138 + 6212 - 20000 below 0 -> 0
    {"VeredlungKleinVerschuldet", 3, 0, -942, 330, 334, 1, 1, 20000, -17522, 6138, 6212, 0},
};
class StufeLand : public ::testing::TestWithParam<StufenLandFall> {};
KV_TEST_P(StufeLand, EarningsAndMinimumValue) {
    const StufenLandFall& c = GetParam();
    const law::LaFoRegion region = law::LaFoRegionsdaten(2, 0);
    ASSERT_TRUE(region.found);
    const size_t i = static_cast<size_t>(c.form * 3 + c.groesse);
    ASSERT_EQ(region.reingewinn[i], c.anlageErtrag);
    ASSERT_EQ(region.pachtpreis[i], c.anlagePacht);
    ASSERT_EQ(region.besatzkapital[i], c.anlageBesatz);
    const lafo::Nutzungswert n = lafo::Landnutzung({c.eigen, c.selbst, c.schulden}, region, {c.form, c.groesse});
    StufeNutzungPruefen(n, c.ertrag, c.boden, c.besatz, c.mindest);
}
KV_INSTANTIATE_TEST_SUITE_P(Oberbayern, StufeLand, kvtest::ValuesIn(kStufenLand), StufenFallName<StufenLandFall>);

// ---------------------------------------------------------------- 6. forestry (Anlagen 15, 15a)

// Anlage 15: earnings per ha beech I 78, spruce II 75, other area 11; lease price 5.40 for every
// group. Anlage 15a: stock capital beech I age class I 32.30, spruce II age class III 68.30; none
// published for the other area.
struct StufenForstFall {
    const char* name;
    double eigenflaeche, schulden;
    double bucheI, bucheIAlter1, fichteII, fichteIIAlter3, uebrigeEigen, uebrigeSelbst;
    double ertrag, boden, besatz, mindest;
    bool fehlt;
};
const StufenForstFall kStufenForst[] = {
    // no own forest area: nothing, whatever the classes hold
    {"OhneEigenflaeche", 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, false},
    // 75 x 10 x 18.6 = 13950; 10 x 5.4 x 18.6 = 1004.4 -> 1004; 68.3 x 10 x 18.6 = 12703.8 ->
    // 12703; minimum 13707
    {"FichteII", 10, 0, 0, 0, 10, 10, 0, 0, 13950, 1004, 12703, 13707, false},
    // (11 x 1 + 78 x 5) x 18.6 = 7458.6 -> 7458; 6 x 5.4 x 18.6 = 602.64 -> 602;
    // 32.3 x 5 x 18.6 = 3003.9 -> 3003; 602 + 3003 - 5000 below 0 -> 0
    {"BucheIMitUebrigerFlaeche", 6, 5000, 5, 5, 0, 0, 1, 0, 7458, 602, 3003, 0, false},
    // the other area farmed by the holder: its stock capital is named as missing, left out;
    // 11 x 2 x 18.6 = 409.2 -> 409; 2 x 5.4 x 18.6 = 200.88 -> 200; minimum 200
    {"UebrigeFlaecheSelbstBewirtschaftet", 2, 0, 0, 0, 0, 0, 2, 2, 409, 200, 0, 200, true},
};
class StufeForst : public ::testing::TestWithParam<StufenForstFall> {};
KV_TEST_P(StufeForst, ByTreeGroupYieldAndAgeClass) {
    const StufenForstFall& c = GetParam();
    lafo::ForstEingabe e;
    e.eigenflaeche = c.eigenflaeche;
    e.schulden = c.schulden;
    e.klassen[0][0][0] = c.bucheI;
    e.klassen[0][0][1] = c.bucheIAlter1;
    e.klassen[2][1][0] = c.fichteII;
    e.klassen[2][1][3] = c.fichteIIAlter3;
    e.uebrigeEigen = c.uebrigeEigen;
    e.uebrigeSelbst = c.uebrigeSelbst;
    const lafo::ForstErgebnis n = lafo::Forstnutzung(e);
    StufeNutzungPruefen(n, c.ertrag, c.boden, c.besatz, c.mindest);
    EXPECT_EQ(!n.fehlt.empty(), c.fehlt) << n.fehlt;
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, StufeForst, kvtest::ValuesIn(kStufenForst), StufenFallName<StufenForstFall>);

// ---------------------------------------------------------------- 7. wine, horticulture, special uses

// Anlage 16 cask wine -759 / 589 / 588; Anlage 17 nurseries 894 / 223 / 2359; Anlage 18 hops
// -414 / 492 / 348, asparagus -1365 / 657 / 612 (earnings / lease price / stock capital per ha).
struct StufenTabelleFall {
    const char* name;
    double eigenflaeche, schulden;
    std::vector<lafo::Flaechenzeile> zeilen;
    double ertrag, boden, besatz, mindest;
};
const StufenTabelleFall kStufenTabelle[] = {
    // -759 x 18.6 = -14117.4 -> -14118; 589 x 18.6 = 10955.4 -> 10955; 588 x 18.6 = 10936.8 ->
    // 10936; 10955 + 10936 - 1891 = 20000
    {"Fasswein", 1, 1891, {{LaFoNutzung::WeinFass, 1, 1}}, -14118, 10955, 10936, 20000},
    // 894 x 2 x 18.6 = 33256.8 -> 33256; 223 x 2 x 18.6 = 8295.6 -> 8295; 2359 x 2 x 18.6 =
    // 87754.8 -> 87754; minimum 96049
    {"Baumschule", 2, 0, {{LaFoNutzung::Baumschulen, 2, 2}}, 33256, 8295, 87754, 96049},
    // own asparagus for earnings and lease price, self-farmed hops for the stock capital:
    // -1365 x 18.6 = -25389; 657 x 18.6 = 12220.2 -> 12220; 348 x 18.6 = 6472.8 -> 6472
    {"SpargelEigenHopfenSelbst", 1, 0, {{LaFoNutzung::Spargel, 1, 0}, {LaFoNutzung::Hopfen, 0, 1}}, -25389, 12220, 6472, 18692},
    // without own area of the use nothing is valued
    {"OhneEigenflaeche", 0, 0, {{LaFoNutzung::Hopfen, 1, 1}}, 0, 0, 0, 0},
};
class StufeTabelle : public ::testing::TestWithParam<StufenTabelleFall> {};
KV_TEST_P(StufeTabelle, RatesPerHectare) {
    const StufenTabelleFall& c = GetParam();
    const lafo::Nutzungswert n = lafo::Tabellennutzung(c.eigenflaeche, c.zeilen.data(), c.zeilen.size(), c.schulden);
    StufeNutzungPruefen(n, c.ertrag, c.boden, c.besatz, c.mindest);
}
KV_INSTANTIATE_TEST_SUITE_P(Anlagen16bis18, StufeTabelle, kvtest::ValuesIn(kStufenTabelle), StufenFallName<StufenTabelleFall>);

// ---------------------------------------------------------------- 8.-10. other uses, ancillary businesses, other land

struct StufenEinzelFall {
    const char* name;
    double reingewinn, flaeche, besatz, schulden;
    double ertrag, boden, besatzWert, mindest;
};
// Other uses: the entered earnings and stock capital, land at 171 euros per ha.
const StufenEinzelFall kStufenSonstige[] = {
    // 1500 x 18.6 = 27900; 171 x 3 x 18.6 = 9541.8 -> 9541; 500 x 18.6 = 9300; 9541 + 9300 - 841
    {"Imkerei", 1500, 3, 500, 841, 27900, 9541, 9300, 18000},
    // the liabilities exceed land and stock capital: minimum 0
    {"Verschuldet", 1500, 3, 500, 50000, 27900, 9541, 9300, 0},
};
class StufeSonstige : public ::testing::TestWithParam<StufenEinzelFall> {};
KV_TEST_P(StufeSonstige, EnteredEarningsAndStockCapital) {
    const StufenEinzelFall& c = GetParam();
    lafo::SonstigeEingabe e;
    e.nutzungen[3] = {c.reingewinn, c.flaeche, c.besatz};
    e.schulden = c.schulden;
    StufeNutzungPruefen(lafo::SonstigeNutzungen(e), c.ertrag, c.boden, c.besatzWert, c.mindest);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, StufeSonstige, kvtest::ValuesIn(kStufenSonstige), StufenFallName<StufenEinzelFall>);

// Ancillary businesses: no land of their own, so no land value; an area given is not read.
const StufenEinzelFall kStufenNeben[] = {
    // 2000 x 18.6 = 37200; 1000 x 18.6 = 18600; 18600 - 600 = 18000
    {"Brennerei", 2000, 5, 1000, 600, 37200, 0, 18600, 18000},
    {"Verschuldet", 2000, 0, 1000, 20000, 37200, 0, 18600, 0},
};
class StufeNeben : public ::testing::TestWithParam<StufenEinzelFall> {};
KV_TEST_P(StufeNeben, NoLandOfTheirOwn) {
    const StufenEinzelFall& c = GetParam();
    lafo::NebenbetriebeEingabe e;
    e.betriebe[0] = {c.reingewinn, c.flaeche, c.besatz};
    e.schulden = c.schulden;
    StufeNutzungPruefen(lafo::Nebenbetriebe(e), c.ertrag, c.boden, c.besatzWert, c.mindest);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, StufeNeben, kvtest::ValuesIn(kStufenNeben), StufenFallName<StufenEinzelFall>);

// Quarry land 270 earnings / 136 lease price per ha; poorest land 5.40 both (§ 163 Abs. 9).
struct StufenUebrigeFall {
    const char* name;
    double abbau, geringst, schulden;
    double ertragAbbau, bodenAbbau, geringstWert, mindest;
};
const StufenUebrigeFall kStufenUebrige[] = {
    // 270 x 18.6 = 5022; 136 x 18.6 = 2529.6 -> 2529; 5.4 x 10 x 18.6 = 1004.4 -> 1004;
    // minimum 2529 + 1004 = 3533
    {"AbbauUndGeringst", 1, 10, 0, 5022, 2529, 1004, 3533},
    // 270 x 0.5 x 18.6 = 2511; 136 x 0.5 x 18.6 = 1264.8 -> 1264; 1264 - 2000 below 0 -> 0
    {"HalberHektarVerschuldet", 0.5, 0, 2000, 2511, 1264, 0, 0},
};
class StufeUebrige : public ::testing::TestWithParam<StufenUebrigeFall> {};
KV_TEST_P(StufeUebrige, QuarryAndPoorestLand) {
    const StufenUebrigeFall& c = GetParam();
    const lafo::UebrigeFlaechen u = lafo::AbbauUndGeringstland({c.abbau, c.geringst, c.schulden});
    EXPECT_DOUBLE_EQ(u.ertragAbbau, c.ertragAbbau);
    EXPECT_DOUBLE_EQ(u.bodenAbbau, c.bodenAbbau);
    EXPECT_DOUBLE_EQ(u.ertragGeringst, c.geringstWert);
    EXPECT_DOUBLE_EQ(u.bodenGeringst, c.geringstWert);
    EXPECT_DOUBLE_EQ(u.mindest, c.mindest);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, StufeUebrige, kvtest::ValuesIn(kStufenUebrige), StufenFallName<StufenUebrigeFall>);

// ---------------------------------------------------------------- 11. totals

TEST(StufeSummen, OverEveryUse) {
    lafo::Nutzungen n;
    n.land = {100, 10, 1, 11};
    n.forst = {200, 20, 2, 22};
    n.wein = {300, 30, 3, 33};
    n.garten = {400, 40, 4, 44};
    n.sonder = {500, 50, 5, 55};
    n.sonstige = {600, 60, 6, 66};
    n.neben = {700, 0, 7, 7};
    n.uebrige = {800, 80, 900, 90, 170};
    const lafo::Summen s = lafo::Summieren(n);
    // earnings: 100 + ... + 700 = 2800, quarry 800, poorest 900: 4500
    EXPECT_DOUBLE_EQ(s.wirtschaftswert, 4500);
    // minimum values: 11 + 22 + 33 + 44 + 55 + 66 + 7 + the other land's 170 = 408
    EXPECT_DOUBLE_EQ(s.mindestwert, 408);
    // land values: 10 + ... + 60 = 210, quarry 80, poorest 90: 380 (ancillary businesses none)
    EXPECT_DOUBLE_EQ(s.boden, 380);
    // stock capital: 1 + ... + 7 = 28 (quarry and poorest land have none)
    EXPECT_DOUBLE_EQ(s.besatz, 28);
}

// ---------------------------------------------------------------- 12. farm part (§ 165)

struct StufenWirtschaftsteilFall {
    const char* name;
    double wirtschaftswert, mindestwert, gemeiner, wert;
};
const StufenWirtschaftsteilFall kStufenWirtschaftsteil[] = {
    {"Ertragswert", 100000, 80000, 0, 100000},                 // § 165 Abs. 1
    {"Mindestwert", 80000, 100000, 0, 100000},                 // § 165 Abs. 2: never below the minimum
    {"NiedrigererGemeinerWert", 100000, 80000, 90000, 90000},  // § 165 Abs. 3
    {"HoehererGemeinerWert", 100000, 80000, 120000, 100000},   // a higher value is not taken
    {"NegativerErtragswert", -5000, 0, 0, 0},                  // the minimum value 0 holds
};
class StufeWirtschaftsteil : public ::testing::TestWithParam<StufenWirtschaftsteilFall> {};
KV_TEST_P(StufeWirtschaftsteil, LargerOfTheTwoOrALowerFairValue) {
    const StufenWirtschaftsteilFall& c = GetParam();
    lafo::Summen s;
    s.wirtschaftswert = c.wirtschaftswert;
    s.mindestwert = c.mindestwert;
    EXPECT_DOUBLE_EQ(lafo::Wirtschaftsteil(s, c.gemeiner), c.wert);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, StufeWirtschaftsteil, kvtest::ValuesIn(kStufenWirtschaftsteil),
                            StufenFallName<StufenWirtschaftsteilFall>);

// ---------------------------------------------------------------- 13. partner's part (§ 168 Abs. 4)

struct StufenGesellschafterFall {
    const char* name;
    long zaehler, nenner;
    double vH, gesamthand, eigenes, uebrige, umfang, verh, verh2, schuldenGes, schuldenUebertragen;
    double boden, besatz, wirtschaftsteil;
    bool angewandt;
    double wertAnteil, ergebnis;
};
const StufenGesellschafterFall kStufenGesellschafter[] = {
    // share 1/4; area 30 + 10 + 10 = 50 ha. Joint land 30 x 100000 / 50 = 60000 x 1/4 = 15000; own
    // land 100000 x 10 / 50 x 100 % = 20000; joint stock capital 50000 x 40 % x 1/4 = 5000; own
    // stock capital 50000 x 10 % = 5000; joint debts 20000 x 1/4 = 5000, own debts 1000.
    // Part 20000 + 15000 + 5000 + 5000 - 5000 - 1000 = 39000; 200000 x 39000 / 150000 = 52000
    {"Viertel", 1, 4, 0, 30, 10, 10, 100, 40, 10, 20000, 1000, 100000, 50000, 200000, true, 39000, 52000},
    // 50 % share, joint land only: 20 x 40000 / 20 x 50 % = 20000; 60000 x 20000 / 40000 = 30000
    {"HalbeBeteiligung", 0, 0, 50, 20, 0, 0, 0, 0, 0, 0, 0, 40000, 0, 60000, true, 20000, 30000},
    // 1/3 of 30000 land = 10000; 100001 x 10000 / 30000 = 33333.67 -> down 33333
    {"Abgerundet", 1, 3, 0, 10, 0, 0, 0, 0, 0, 0, 0, 30000, 0, 100001, true, 10000, 33333},
    // no share given, or no joint area: the farm part stays
    {"OhneBeteiligung", 0, 0, 0, 30, 10, 10, 100, 40, 10, 0, 0, 100000, 50000, 200000, false, 0, 200000},
    {"OhneGesamthand", 1, 4, 0, 0, 10, 10, 100, 40, 10, 0, 0, 100000, 50000, 200000, false, 0, 200000},
    // nothing to divide by (no land value, no stock capital): the whole value stays
    {"OhneBodenUndBesatz", 1, 2, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5000, true, 0, 5000},
};
class StufeGesellschafter : public ::testing::TestWithParam<StufenGesellschafterFall> {};
KV_TEST_P(StufeGesellschafter, ShareOfTheFarmPart) {
    const StufenGesellschafterFall& c = GetParam();
    lafo::GesellschafterEingabe e;
    e.zaehler = c.zaehler;
    e.nenner = c.nenner;
    e.beteiligungvH = c.vH;
    e.gesamthand = c.gesamthand;
    e.eigenes = c.eigenes;
    e.uebrige = c.uebrige;
    e.umfangUebertragen = c.umfang;
    e.verhaeltnisBesatz = c.verh;
    e.verhaeltnisBesatz2 = c.verh2;
    e.schuldenGesellschaft = c.schuldenGes;
    e.schuldenUebertragen = c.schuldenUebertragen;
    lafo::Summen s;
    s.boden = c.boden;
    s.besatz = c.besatz;
    const lafo::GesellschafterErgebnis g = lafo::Gesellschafteranteil(e, s, c.wirtschaftsteil);
    EXPECT_EQ(g.angewandt, c.angewandt);
    EXPECT_DOUBLE_EQ(g.wertAnteil, c.wertAnteil);
    EXPECT_DOUBLE_EQ(g.wirtschaftsteil, c.ergebnis);
    EXPECT_DOUBLE_EQ(g.basis, c.angewandt ? c.wirtschaftsteil : 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, StufeGesellschafter, kvtest::ValuesIn(kStufenGesellschafter), StufenFallName<StufenGesellschafterFall>);

// ---------------------------------------------------------------- the whole farm part

// The first figure the value lacks is named: Oberbayern has no margins for a region number it
// does not have, and the other forest area has no stock capital; the region comes first.
TEST(StufeBetriebsteil, FirstMissingFigureIsNamed) {
    lafo::BetriebsteilEingabe e;
    e.land = 2;
    e.region = 7;
    e.landwirtschaft = {10, 10, 0};
    e.forst.eigenflaeche = 2;
    e.forst.uebrigeEigen = 2;
    e.forst.uebrigeSelbst = 2;
    const lafo::BetriebsteilErgebnis r = lafo::Betriebsteil(e);
    EXPECT_EQ(r.fehlt, law::LaFoRegionsdaten(2, 7).missing);
    EXPECT_FALSE(r.fehlt.empty());
    // the forest still counts: 11 x 2 x 18.6 = 409.2 -> 409 earnings, 200 minimum
    EXPECT_DOUBLE_EQ(r.nutzungen.forst.ertrag, 409);
    EXPECT_DOUBLE_EQ(r.wert, 409);

    e.region = 0;
    e.landwirtschaft = {};
    EXPECT_EQ(lafo::Betriebsteil(e).fehlt, law::LaFoForstUebrige().besatzkapitalMissing);
}

// ---------------------------------------------------------------- simplified method

// Oberbayern: margin 630 per ha of arable and grassland; Anlage 14 lease prices small farms:
// other forage (form 2) 132, mixed cropping (form 4) 194. Other uses at their lease prices:
// cask wine 589, vegetables open 657 and under glass 2414, nurseries 223, fruit 325, asparagus
// 657, hops 492, other uses 171, quarry land 136, poorest land 5.40, forest 5.40.
struct StufenVereinfachtStufeFall {
    const char* name;
    int region;
    double gruen, acker, forst, schulden;
    bool andere;  // one hectare of each other use
    int form, groesse;
    double deckung, wertJeHa, landwirtschaft, gesamt;
    bool fehlt;
};
const StufenVereinfachtStufeFall kStufenVereinfachtStufe[] = {
    // 10 ha x 630 = 6300 -> 5.25 units, small; grass only -> 2; 10 x 18.6 x 132 = 24552
    {"Gruenland", 0, 10, 0, 0, 0, false, 2, 0, 6300, 132, 24552, 24552, false},
    // half and half: form 4; 10 x 18.6 x 194 = 36084
    {"AckerUndGruenland", 0, 5, 5, 0, 0, false, 4, 0, 6300, 194, 36084, 36084, false},
    // forest alone: no lease price of Anlage 14 applied; 10 x 18.6 x 5.4 = 1004.4 less 2000
    {"ForstMitSchulden", 0, 0, 0, 10, 2000, false, 4, 0, 0, 0, 0, 1004.4 - 2000, false},
    // each other use one hectare: 18.6 x (589 + 657 + 2414 + 223 + 325 + 657 + 492 + 171 + 136 +
    // 5.4) = 18.6 x 5669.4 = 105450.84
    {"AndereNutzungen", 0, 0, 0, 0, 0, true, 4, 0, 0, 0, 0, 105450.84, false},
    // a region Oberbayern does not have: no margin, no rate; the missing figure is named
    {"UnbekannteRegion", 7, 10, 0, 0, 0, false, 2, 0, 0, 0, 0, 0, true},
};
class StufeVereinfacht : public ::testing::TestWithParam<StufenVereinfachtStufeFall> {};
KV_TEST_P(StufeVereinfacht, RatesPerHectare) {
    const StufenVereinfachtStufeFall& c = GetParam();
    lafo::VereinfachtEingabe e;
    e.land = 2;
    e.region = c.region;
    e.gruenland = c.gruen;
    e.ackerland = c.acker;
    e.forst = c.forst;
    e.schulden = c.schulden;
    if (c.andere)
        e.weinbau = e.gartenland = e.unterGlas = e.baumschule = e.obstplantage = e.spargel = e.hopfenTabak = e.sonstige = e.abbauland =
            e.geringstland = 1;
    const lafo::VereinfachtErgebnis r = lafo::Vereinfacht(e);
    EXPECT_EQ(r.klasse.form, c.form);
    EXPECT_EQ(r.klasse.groesse, c.groesse);
    EXPECT_DOUBLE_EQ(r.deckung, c.deckung);
    EXPECT_DOUBLE_EQ(r.wertJeHa, c.wertJeHa);
    EXPECT_NEAR(r.landwirtschaft, c.landwirtschaft, 1e-6);
    EXPECT_NEAR(r.gesamt, c.gesamt, 1e-6);
    EXPECT_EQ(!r.fehlt.empty(), c.fehlt) << r.fehlt;
}
KV_INSTANTIATE_TEST_SUITE_P(Oberbayern, StufeVereinfacht, kvtest::ValuesIn(kStufenVereinfachtStufe),
                            StufenFallName<StufenVereinfachtStufeFall>);

// The rate per hectare the form shows is the one of this valuation: a farm that no longer has
// arable or grassland shows none, not the rate of an earlier valuation.
class StufeVereinfachtSatz : public TempDbTest {};
TEST_F(StufeVereinfachtSatz, RateOfAnEarlierValuationDoesNotStay) {
    auto f = std::make_unique<ERBSNKBBW202009>(&m_Db);
    f->m_ArtDesBetriebs.SetzeGespeichertesWort(4);
    f->m_Bundesland.SetzeGespeichertesWort(2);
    f->m_Regierungsbezirk = 0;
    f->m_Gruenlandflaeche = 10;
    f->VereinfachtesBewertungsverfahren();
    EXPECT_DOUBLE_EQ(f->m_VBWertJeHa, 132);
    f->m_Gruenlandflaeche = 0;
    f->m_Forstflaeche = 10;
    f->VereinfachtesBewertungsverfahren();
    EXPECT_DOUBLE_EQ(f->m_VBWertJeHa, 0);
    EXPECT_NEAR(f->m_GrundbesitzwertBetriebsteil, 1004.4, 1e-6);
    f.reset();
}

}  // namespace
