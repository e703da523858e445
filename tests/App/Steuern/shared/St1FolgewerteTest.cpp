// What page 2 of either main return carries from the annexes, over plain records of the shape
// both modules' records have: a count or value typed by hand stands where typed values count,
// the annexes' otherwise; writing puts every figure where the module keeps it and, on the 2012
// form only, the answers that follow the counts.
#include <gtest/gtest.h>

#include "GespeichertesWort.h"
#include "St1Folgewerte.h"
#include "Tabellentest.h"

namespace {

struct Haupt {
    unsigned short m_bManuellLaFoInlandAnzahl = 0, m_bManuellGVInlandAnzahl = 0, m_bManuellBVInlandAnzahl = 0,
                   m_bManuellKAPAnteilAnzahl = 0;
    unsigned short m_bManuellLaFoInlandWert = 0, m_bManuellGVInlandWert = 0, m_bManuellBVInlandWert = 0, m_bManuellKAPAnteilWert = 0;
    double laFo = 0, gv = 0, bv = 0, kap = 0, kapDritt = 0;
};
struct Alternative {
    int m_KAPAnteilDrittstaatenAnzahl = 0;
    double m_LaFoWertInland = 0, m_GVWertInland = 0, m_BVWertInland = 0, m_KapAnteilwert = 0, m_KapAnteilwertDrittstaaten = 0;
    double laFo = 0, gv = 0, bv = 0, kap = 0, kapDritt = 0;
    benvar::JaNein::Paar32 m_LaFoInland, m_GVInland, m_BVInland;
};
const St1FolgeZiele<Haupt, Alternative, benvar::JaNein::Paar32> kZiele = {
    {&Haupt::laFo, &Haupt::gv, &Haupt::bv, &Haupt::kap, &Haupt::kapDritt},
    {&Alternative::laFo, &Alternative::gv, &Alternative::bv, &Alternative::kap, &Alternative::kapDritt},
    {&Alternative::m_LaFoInland, &Alternative::m_GVInland, &Alternative::m_BVInland}};

// Two farms and a plot from the annexes; the user typed 5 businesses and a land value of 70.000.
struct Fall {
    const char* name;
    bool getippteWerte;
    double gvWert;
};
const Fall kFaelle[] = {
    {"TypedValueStands", true, 70000},
    {"AnnexesValueOnThe2012Form", false, 120000},
};

class St1FolgewerteTest : public ::testing::TestWithParam<Fall> {};

KV_TEST_P(St1FolgewerteTest, TypedFiguresStandWhereTheyCount) {
    Haupt st1;
    Alternative alt;
    st1.m_bManuellBVInlandAnzahl = 1;
    st1.bv = 5;
    st1.m_bManuellGVInlandWert = 1;
    alt.gv = 70000;
    alt.m_GVWertInland = 120000;
    alt.m_KapAnteilwert = 8000;
    alt.m_KAPAnteilDrittstaatenAnzahl = 1;
    alt.m_KapAnteilwertDrittstaaten = 3000;
    const St1Folgewerte f = St1BerechneFolgewerte(st1, alt, St1Gezaehlt{2, 1, 0, 0}, GetParam().getippteWerte, kZiele);
    EXPECT_EQ(f.laFoAnzahl, 2);
    EXPECT_EQ(f.gvAnzahl, 1);
    EXPECT_EQ(f.bvAnzahl, 5);  // a typed count stands on every form
    EXPECT_EQ(f.kapDrittAnzahl, 1);
    EXPECT_EQ(f.gvWert, GetParam().gvWert);
    EXPECT_EQ(f.kapWert, 8000);
    EXPECT_EQ(f.kapDrittWert, 3000);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, St1FolgewerteTest, kvtest::ValuesIn(kFaelle), [](const auto& info) { return info.param.name; });

TEST(St1SchreibeFolgewerte, AnswersFollowTheCountsOnlyOnThe2012Form) {
    St1Folgewerte f;
    f.laFoAnzahl = 2;
    f.bvAnzahl = 5;
    f.kapDrittAnzahl = 1;
    f.gvWert = 70000;
    f.kapDrittWert = 3000;
    for (bool layout2012 : {false, true}) {
        Haupt st1;
        Alternative alt;
        St1SchreibeFolgewerte(f, layout2012, st1, alt, kZiele);
        EXPECT_EQ(st1.laFo, 2);
        EXPECT_EQ(st1.gv, 0);
        EXPECT_EQ(st1.bv, 5);
        EXPECT_EQ(st1.kapDritt, 1);
        EXPECT_EQ(alt.gv, 70000);
        EXPECT_EQ(alt.kapDritt, 3000);
        EXPECT_EQ(kvtest::Wort(alt.m_LaFoInland), layout2012 ? 1 : 0);
        EXPECT_EQ(kvtest::Wort(alt.m_GVInland), layout2012 ? 16 : 0);
        EXPECT_EQ(kvtest::Wort(alt.m_BVInland), layout2012 ? 1 : 0);
    }
}

}  // namespace
