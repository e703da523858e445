// The acquirer's share of a corporation held through a business on page 1 of the 2009 relief
// annex, as both modules show it: his percentage of the holder's share of the part determined.
#include <gtest/gtest.h>

#include <set>

#include "ERBSNKBBW1.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "Entlastung2009Seite1.h"
#include "Tabellentest.h"

namespace {

struct KapGFall {
    const char* name;
    double prozent;                     // the acquirer's share of the estate's holding, in %
    int inhaberZaehler, inhaberNenner;  // the holder's share as a fraction (denominator 0: in %)
    double inhaberProzent;
    long zaehler, nenner;  // the part determined as a fraction (denominator 0: in %)
    double teilProzent;
    double erwartet;
};

// Working: first the holder's share of the acquirer's percentage, then the determined part of it.
const KapGFall kKapG[] = {
    // 50 % × 1/2 = 25 %; 25 % × 3/4 = 18.75 %
    {"BeideAlsBruch", 50, 1, 2, 0, 3, 4, 0, 18.75},
    // 50 % × 40 % = 20 %; 20 % × 1/2 = 10 %
    {"InhaberInProzent", 50, 0, 0, 40, 1, 2, 0, 10},
    // 100 % × 1/4 = 25 %; 25 % × 60 % = 15 %
    {"TeilInProzent", 100, 1, 4, 0, 0, 0, 60, 15},
    // no share of the acquirer: 0 %
    {"OhneAnteil", 0, 1, 2, 0, 1, 2, 0, 0},
};

class KapGProzentTest : public ::testing::TestWithParam<KapGFall> {};

KV_TEST_P(KapGProzentTest, HoldersShareThenThePartDetermined) {
    const KapGFall& f = GetParam();
    ERBSNKBV2009 b;
    b.m_InhaberZaehler = f.inhaberZaehler;
    b.m_InhaberNenner = f.inhaberNenner;
    b.m_InhaberBeteiligungvH = f.inhaberProzent;
    b.m_objERBSNKBBW1.m_Zaehler = f.zaehler;
    b.m_objERBSNKBBW1.m_Nenner = f.nenner;
    b.m_objERBSNKBBW1.m_AnteilProzent = f.teilProzent;
    EXPECT_DOUBLE_EQ(entlastung2009::KapGProzent(b, f.prozent), f.erwartet);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, KapGProzentTest, kvtest::ValuesIn(kKapG), [](const auto& i) { return std::string(i.param.name); });

// The favoured part of a farm's share value under the 2009 law, rounded up to whole euros.
struct TeilFall {
    const char* name;
    double beguenstigt, manuell, gesamt, betriebsteil;  // the farm's values
    double wert;                                        // the share before the favoured part
    double erwartet;
    bool hinweis;
};
const TeilFall kTeile[] = {
    // no favoured value or farm part: the share itself, 50.000,01 rounded up to 50.001
    {"OhneTeil", 0, 0, 0, 0, 50000.01, 50001, false},
    // favoured 60.000 of the whole 120.000: 100.000 × 60.000 / 120.000 = 50.000
    {"BeguenstigtVomGanzen", 60000, 0, 120000, 0, 100000, 50000, false},
    // the manual whole value 90.000 before the computed one: 100.000 × 60.000 / 90.000 =
    // 66.666,67, rounded up to 66.667
    {"ManuellerWert", 60000, 90000, 120000, 0, 100000, 66667, false},
    // farm part 30.000 of the whole 120.000: 100.000 × 30.000 / 120.000 = 25.000
    {"Betriebsteil", 0, 0, 120000, 30000, 100000, 25000, false},
    // a farm part against a whole value of 0: no part, 0 and the reason (never infinite)
    {"GanzerWertNull", 0, 0, 0, 30000, 100000, 0, true},
};

class BeguenstigterTeilTest : public ::testing::TestWithParam<TeilFall> {};

KV_TEST_P(BeguenstigterTeilTest, FavouredValueAgainstTheWholeRoundedUp) {
    const TeilFall& f = GetParam();
    ERBSNKBBW202009 hof;
    hof.m_GrundbesitzwertBeguenstigt = f.beguenstigt;
    hof.m_GrundbesitzwertManuell = f.manuell;
    hof.m_Grundbesitzwert = f.gesamt;
    hof.m_GrundbesitzwertBetriebsteil = f.betriebsteil;
    std::string hinweis;
    EXPECT_DOUBLE_EQ(entlastung2009::BeguenstigterTeil(hof, f.wert, hinweis), f.erwartet);
    EXPECT_EQ(!hinweis.empty(), f.hinweis) << hinweis;
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, BeguenstigterTeilTest, kvtest::ValuesIn(kTeile),
                            [](const auto& i) { return std::string(i.param.name); });

TEST(Entlastung2009Seite1Test, ADivisionByZeroShowsZero) {
    EXPECT_DOUBLE_EQ(entlastung2009::Anteilig(3, 100, 0), 0.0);
    EXPECT_DOUBLE_EQ(entlastung2009::Anteilig(3, 100, 4), 75.0);
}

// Each row binds its own item, so that no two members are shown in one field.
TEST(Entlastung2009Seite1Test, RowsBindDistinctItems) {
    std::set<int> ids;
    for (const auto& z : entlastung2009::SchuldenZeilen()) EXPECT_TRUE(ids.insert(z.id).second) << z.id;
    for (const auto& z : entlastung2009::LaFoZeilen()) EXPECT_TRUE(ids.insert(z.id).second) << z.id;
    EXPECT_EQ(ids.size(), 7u);
}

}  // namespace
