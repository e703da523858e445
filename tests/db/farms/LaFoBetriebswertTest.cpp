// The stages of the older-law operating part of a farm, each on its own, worked by hand from
// § 142 Abs. 2 BewG a.F.: 0.35 euros per yield index point for farmland, the rates per Ar of hops,
// asparagus, wine by wine-growing area, horticulture and fruit, the forest and the other areas,
// and the holder's share of leased land. 1 ha = 100 Ar; "down" is rounding down to whole euros.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "LaFoBetriebswert.h"
#include "Tabellentest.h"

namespace {

// ---------------------------------------------------------------- the leased land

struct PachtanteilFall {
    const char* name;
    double flaeche;
    bool g0, g1, g2, g3;
    double manuell2;
    double prozent;
};
// The line's standard split: 74 / 7 / 14 / 5 percent.
const PachtanteilFall kPachtanteilFaelle[] = {
    {"KomponentenNullUndZwei", 1, true, false, true, false, 0, 88},  // 74 + 14
    {"GetippterAnteil", 1, true, false, true, false, 10, 84},        // 74 + 10 typed in place of 14
    {"AlleKomponenten", 1, true, true, true, true, 0, 100},
    {"KeineKomponente", 1, false, false, false, false, 0, 0},
    {"OhneFlaeche", 0, true, true, true, true, 0, 0},  // a side without area has no share
};
class AltPachtanteil : public ::testing::TestWithParam<PachtanteilFall> {};
KV_TEST_P(AltPachtanteil, ComponentsThatCountForTheHolder) {
    const PachtanteilFall& c = GetParam();
    lafo::Pachtkomponenten k;
    k.gesetzt = {c.g0, c.g1, c.g2, c.g3};
    k.manuell[2] = c.manuell2;
    EXPECT_DOUBLE_EQ(lafo::Pachtanteil(c.flaeche, k, {74, 7, 14, 5}), c.prozent);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltPachtanteil, kvtest::ValuesIn(kPachtanteilFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- rates per Ar

struct SatzFall {
    const char* name;
    int art, gebiet;
    double satz;
};
const SatzFall kSatzFaelle[] = {
    {"Spargel", 2, 0, 76},                // Nr. 1c
    {"TraubenAhr", 3, 1, 36},             // Nr. 3a aa: Ahr, Franken, Württemberg
    {"FassweinWuerttemberg", 4, 13, 36},  //
    {"TraubenBaden", 3, 2, 18},           // Nr. 3a bb: Baden is not among them
    {"FlaschenweinBaden", 5, 2, 82},      // Nr. 3b aa: Ahr, Baden, Franken, Rheingau, Württemberg
    {"FlaschenweinRheingau", 5, 9, 82},   //
    {"FlaschenweinUebrige", 5, 6, 36},    // Nr. 3b bb
    {"GemueseFreiland", 6, 0, 56},        // Nr. 4a aa
    {"GemueseGlas", 7, 0, 511},           //
    {"BlumenFreiland", 8, 0, 184},        // Nr. 4a bb
    {"BlumenGlasBeheizt", 9, 0, 1841},    //
    {"BlumenGlasUnbeheizt", 10, 0, 920},  //
    {"BaumschulenFreiland", 11, 0, 164},  // Nr. 4c
    {"BaumschulenGlas", 12, 0, 1329},     //
    {"Obstbau", 13, 0, 20},               // Nr. 4b
    {"KeineArt", 14, 0, 0},
};
class AltSatz : public ::testing::TestWithParam<SatzFall> {};
KV_TEST_P(AltSatz, Paragraph142) { EXPECT_DOUBLE_EQ(lafo::SatzJeAr(GetParam().art, GetParam().gebiet), GetParam().satz); }
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltSatz, kvtest::ValuesIn(kSatzFaelle), [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- one use line

struct LinienFall {
    const char* name;
    lafo::Nutzungslinie linie;
    int gebiet;
    double wert;
};
lafo::Nutzungslinie AltLinie(int art, double eigen, double zupacht, double eigenEMZ, double zupachtEMZ, double verpachtetEMZ) {
    lafo::Nutzungslinie l;
    l.art = art;
    l.eigen = eigen;
    l.zupacht = zupacht;
    l.eigenEMZ = eigenEMZ;
    l.zupachtEMZ = zupachtEMZ;
    l.verpachtetEMZ = verpachtetEMZ;
    l.standard = {51, 30, 19, 0};
    l.zugepachtet.gesetzt = {true, false, true, false};         // leased in: 51 + 19 = 70 %
    l.verpachtetAnteile.gesetzt = {false, true, false, false};  // leased out: 30 %
    return l;
}
const LinienFall kLinienFaelle[] = {
    // 10000 points x 0.35 = 3500; leased in 1000 x 0.35 x 70 % = 245; leased out 500 x 0.35 x
    // 30 % = 52.5 -> 52: 3797
    {"Ackerland", AltLinie(0, 0, 0, 10000, 1000, 500), 0, 3797},
    // 50 Ar x 57 = 2850; leased in 100 Ar x 57 x 70 % = 3990: 6840
    {"Hopfen", AltLinie(1, 0.5, 1, 0, 0, 0), 0, 6840},
    // 100 Ar x 76 = 7600; 10 yield index points leased in x 0.35 = 3.5 -> up 4 off: 7596
    {"SpargelMitZupachtEMZ", AltLinie(2, 1, 0, 0, 10, 0), 0, 7596},
    // bottled wine: 100 Ar x 82 in Baden, x 36 elsewhere
    {"FlaschenweinBaden", AltLinie(5, 1, 0, 0, 0, 0), 2, 8200},
    {"FlaschenweinUebrige", AltLinie(5, 1, 0, 0, 0, 0), 6, 3600},
    {"KeineArt", AltLinie(14, 1, 1, 100, 100, 100), 0, 0},
};
class AltLinienwert : public ::testing::TestWithParam<LinienFall> {};
KV_TEST_P(AltLinienwert, ByKindOfUse) { EXPECT_DOUBLE_EQ(lafo::Linienwert(GetParam().linie, GetParam().gebiet), GetParam().wert); }
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltLinienwert, kvtest::ValuesIn(kLinienFaelle), [](const auto& i) { return std::string(i.param.name); });

// A line without any area or yield index points is worth exactly +0 under every kind's rule,
// whatever its split, its leased components and its growing area: the operating part takes 0 for
// it without the rule. A zero of the other sign is an area as entered and goes through the rule.
TEST(AltLinienwert, WithoutAreasExactlyZeroUnderEveryRule) {
    int geprueft = 0;
    for (int art = 0; art <= 15; ++art)
        for (int gebiet : {0, 1, 2, 3, 6, 9, 13})
            for (bool komponenten : {false, true}) {
                lafo::Nutzungslinie u;
                u.art = art;
                u.standard = {74, 7, 14, 5};
                for (size_t i = 0; i < 4; ++i) {
                    u.zugepachtet.gesetzt[i] = u.verpachtetAnteile.gesetzt[i] = komponenten;
                    u.zugepachtet.manuell[i] = u.verpachtetAnteile.manuell[i] = komponenten ? 10.0 * static_cast<double>(i) : 0.0;
                }
                ASSERT_TRUE(lafo::OhneFlaechen(u));
                const double w = lafo::Linienwert(u, gebiet);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(w), 0u) << art << " " << gebiet;
                ++geprueft;
            }
    EXPECT_EQ(geprueft, 16 * 7 * 2);
    // Any area, also a zero of the other sign, is no line without areas.
    double lafo::Nutzungslinie::*flaechen[] = {
        &lafo::Nutzungslinie::eigen,    &lafo::Nutzungslinie::zupacht,    &lafo::Nutzungslinie::verpachtet,   &lafo::Nutzungslinie::andere,
        &lafo::Nutzungslinie::eigenEMZ, &lafo::Nutzungslinie::zupachtEMZ, &lafo::Nutzungslinie::verpachtetEMZ};
    for (auto f : flaechen)
        for (double wert : {-0.0, 0.5}) {
            lafo::Nutzungslinie u;
            u.*f = wert;
            EXPECT_FALSE(lafo::OhneFlaechen(u));
        }
    // The operating part of empty lines and one farmland line (100 yield index points x 0.35):
    // the same as the lines valued one by one.
    lafo::BetriebswertEingabe e;
    for (int art : {0, 1, 2, 3, 4, 5, 13}) {
        lafo::Nutzungslinie u;
        u.art = art;
        e.linien.push_back(u);
    }
    e.linien[0].eigenEMZ = 100;
    const lafo::BetriebswertErgebnis r = lafo::Betriebswert(e);
    ASSERT_EQ(r.linien.size(), e.linien.size());
    for (size_t i = 0; i < e.linien.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.linien[i]), std::bit_cast<std::uint64_t>(lafo::Linienwert(e.linien[i], 0))) << i;
    EXPECT_DOUBLE_EQ(r.nutzungen, 35);
}

// ---------------------------------------------------------------- forest and other areas

struct ForstAltFall {
    const char* name;
    lafo::ForstAltEingabe e;
    double wert;
};
const ForstAltFall kForstAltFaelle[] = {
    // the value entered replaces the areas
    {"Eingegeben", {5000, 10, 2, 0, 0, 0, 0, 0}, 5000},
    // up to 10 ha: 1000 Ar x 0.26 = 260; spruce 60-80 years 200 Ar x 7.50 = 1500: 1760
    {"Flaechen", {0, 10, 2, 0, 0, 0, 0, 0}, 1760},
    // spruce 80-100 1 ha x 15, over 100 1 ha x 20, beech over 100 1 ha x 5, oak over 140 1 ha x
    // 10 per Ar: 1500 + 2000 + 500 + 1000 = 5000; other area 0.5 ha x 0.26 = 13: 5013
    {"AlteBestaende", {0, 0, 0, 1, 1, 1, 1, 0.5}, 5013},
};
class AltForst : public ::testing::TestWithParam<ForstAltFall> {};
KV_TEST_P(AltForst, EnteredOrByArea) { EXPECT_DOUBLE_EQ(lafo::Forstwert(GetParam().e), GetParam().wert); }
KV_INSTANTIATE_TEST_SUITE_P(Cases, AltForst, kvtest::ValuesIn(kForstAltFaelle), [](const auto& i) { return std::string(i.param.name); });

// Poorest land 10 ha x 100 x 0.26 = 260; quarry land 1 ha x 100 x 5 = 500; Christmas trees 0.5 ha
// own and 0.1 ha leased in x 100 x 133 = 6650 + 1330; 20 ewes x 10 = 200: 8940
TEST(AltFlaechen, OtherAreasAtTheirRates) {
    EXPECT_DOUBLE_EQ(lafo::UebrigeFlaechenwert({10, 1, 0.5, 0.1, 20}), 8940);
    EXPECT_DOUBLE_EQ(lafo::UebrigeFlaechenwert({}), 0);
}

// ---------------------------------------------------------------- the operating part

// Wine lines up to the first bottled-wine line lie in the first area (Ahr), the later ones in the
// second (Mosel): grapes 100 Ar x 36 = 3600, bottled 100 Ar x 82 = 8200, grapes 100 Ar x 18 = 1800:
// 13600; forest 1760 (as above), other areas 8940, entered values 1000 + 234: 25534.
TEST(AltBetriebswert, LinesForestAreasAndEnteredValues) {
    lafo::BetriebswertEingabe e;
    e.weinbaugebiet[0] = 1;
    e.weinbaugebiet[1] = 6;
    e.linien = {AltLinie(3, 1, 0, 0, 0, 0), AltLinie(5, 1, 0, 0, 0, 0), AltLinie(3, 1, 0, 0, 0, 0)};
    e.forst = {0, 10, 2, 0, 0, 0, 0, 0};
    e.flaechen = {10, 1, 0.5, 0.1, 20};
    e.einzelertragswerte[0] = 1000;
    e.einzelertragswerte[14] = 234;
    const lafo::BetriebswertErgebnis r = lafo::Betriebswert(e);
    EXPECT_EQ(r.linien, (std::vector<double>{3600, 8200, 1800}));
    EXPECT_DOUBLE_EQ(r.nutzungen, 13600);
    EXPECT_DOUBLE_EQ(r.forst, 1760);
    EXPECT_DOUBLE_EQ(r.flaechen, 8940);
    EXPECT_DOUBLE_EQ(r.einzelertragswerte, 1234);
    EXPECT_DOUBLE_EQ(r.wert, 25534);

    // Leased out or an individual yield value claimed: the value as entered, nothing else.
    e.eingegeben = true;
    e.betriebswert = 4321;
    const lafo::BetriebswertErgebnis eingegeben = lafo::Betriebswert(e);
    EXPECT_DOUBLE_EQ(eingegeben.wert, 4321);
    EXPECT_TRUE(eingegeben.linien.empty());
}

}  // namespace
