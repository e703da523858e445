// Administrative-asset columns and young administrative assets of the 2009 business record: the
// column total, when it is current, and storage of both record classes.
#include <gtest/gtest.h>

#include "ERBSNKJungesVerwVermoegen.h"
#include "ERBSNKVerwVerm.h"
#include "Faelle.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

// The positions in zeilen follow the pointer table in the test below, so 6 is m_PersGErwAnteil, 7
// is m_JungesVerwVermoegen and 8 is m_PersgGewinnvertSchluessel.
struct SummeCase {
    const char* name;
    double zeilen[9];  // amounts 0-8 in storage order
    double summe;
};
KV_PRINT_CASE_BY_NAME(SummeCase)

const SummeCase kSummeCases[] = {
    // The two partnership lines (6 and 8) never enter the total.
    {"OnlyPartnershipLines", {0, 0, 0, 0, 0, 0, 500, 0, 700}, 0},
    // 100 - 30 = 70.
    {"NegativeLineLowersTheTotal", {100, -30, 0, 0, 0, 0, 0, 0, 0}, 70},
    {"NegativeTotalStays", {0, 0, 0, 0, -50, 0, 0, 0, 0}, -50},
    // 1 + 2 + 3 + 4 + 5 + 6 + young 8 = 29; lines 6 and 8 (7, 9) left out.
    {"EveryLineOfTheTotal", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 29},
};

class ColumnTotal : public TempDbTest, public ::testing::WithParamInterface<SummeCase> {};

// Computes the total once by an explicit Berechnen and once by binding a second record to the
// stored object. Both have to give the same figure, although the total itself is not among the
// listed fields.
KV_TEST_P(ColumnTotal, SumsTheCategoryLines) {
    const SummeCase& c = GetParam();
    PtOid oid = 0;
    {
        ERBSNKVerwVerm v(&m_Db);
        // The order here has to stay the order of the amounts in SummeCase. A swapped pair would
        // move an amount into or out of the total: in EveryLineOfTheTotal the nine lines add up to
        // 45, and leaving out 7 and 9 gives 29.
        double* zeilen[] = {&v.m_DrittenZurNutzungGrundst, &v.m_AnteileKapG25,       &v.m_AnteileKapG25_50,
                            &v.m_AnteilePersG50,           &v.m_Wertpapiere,         &v.m_KunstMuenzen,
                            &v.m_PersGErwAnteil,           &v.m_JungesVerwVermoegen, &v.m_PersgGewinnvertSchluessel};
        for (int i = 0; i < 9; ++i) *zeilen[i] = c.zeilen[i];
        EXPECT_EQ(v.Berechnen(), 1);
        EXPECT_DOUBLE_EQ(v.m_SummeVerwVerm, c.summe);
        // Kept outside the block because v is gone when the stored object is looked up again and
        // compared.
        oid = v.GetObject()->GetOid();
        RoundTrip(v, "spalte");
    }
    // The cast gives null both for a missing root and for an object of another class, so the
    // assertion below covers both before obj is used.
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("spalte"));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetOid(), oid);
    ERBSNKVerwVerm back(obj, 1);  // the constructor over an object computes the total
    EXPECT_DOUBLE_EQ(back.m_SummeVerwVerm, c.summe);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, ColumnTotal, kvtest::ValuesIn(kSummeCases), kvtest::ByName());

class AdministrativeAssets : public TempDbTest {};

// Follows one total through each step that might change it: 100 after Berechnen, still 100 after a
// line is set and after a reload, and 150 once InitEmbedded computes it again.
TEST_F(AdministrativeAssets, TotalFollowsOnlyBerechnenInitAndAttach) {
    ERBSNKVerwVerm v(&m_Db);
    v.m_Wertpapiere = 100;
    v.Berechnen();
    v.m_JungesVerwVermoegen = 50;
    EXPECT_DOUBLE_EQ(v.m_SummeVerwVerm, 100);  // not yet current
    // The 50 has to reach the object first. Otherwise the reload in the next step would replace it
    // with the older stored amount, and the final 150 could not come out.
    v.StoreMap(1, 0);
    v.RefreshMap();  // reloads the lines, leaves the total
    EXPECT_DOUBLE_EQ(v.m_SummeVerwVerm, 100);
    v.InitEmbedded();
    EXPECT_DOUBLE_EQ(v.m_SummeVerwVerm, 150);
}

// Without a database there is no object to load from or store to, so the four map calls answer -1.
// Berechnen works on the members alone and still answers 1.
TEST_F(AdministrativeAssets, UnboundColumnAnswersMinusOne) {
    ERBSNKVerwVerm v;
    EXPECT_EQ(v.RefreshMap(), -1);
    EXPECT_EQ(v.LoadAllMap(), -1);
    EXPECT_EQ(v.StoreMap(1, 0), -1);
    EXPECT_EQ(v.ResetMapFlags(0), -1);
    EXPECT_EQ(v.Berechnen(), 1);
}

// The comparison covers the whole list, so a missing line, a changed order or an added
// m_SummeVerwVerm fails it.
TEST_F(AdministrativeAssets, DataListsInIndexOrderWithoutTheTotal) {
    ERBSNKVerwVerm v(&m_Db);
    SteuernDatenListe list;
    v.GetDatenListe(&list, true);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        if (auto* f = dynamic_cast<SteuernDatenListFieldEntry*>(static_cast<SteuernDatenListEntry*>(list.GetAt(i))))
            names.push_back(f->m_Name.Str());
    const std::vector<std::string> expected = {"m_DrittenZurNutzungGrundst", "m_AnteileKapG25",       "m_AnteileKapG25_50",
                                               "m_AnteilePersG50",           "m_Wertpapiere",         "m_KunstMuenzen",
                                               "m_PersGErwAnteil",           "m_JungesVerwVermoegen", "m_PersgGewinnvertSchluessel"};
    EXPECT_EQ(names, expected);

    ERBSNKJungesVerwVermoegen j(&m_Db);
    SteuernDatenListe jl;
    j.GetDatenListe(&jl, true);
    EXPECT_EQ(jl.GetCount(), 9);  // seven texts, two amounts
}

TEST_F(AdministrativeAssets, YoungAssetEntriesThroughTheirSet) {
    ERBSNKJungesVerwVermoegen e(&m_Db);
    e.m_Gesellschaft = "Beteiligung GmbH";
    e.m_Anteilwert = 12000;
    e.m_AnteilwertSBV = 3000;
    RoundTrip(e, "jung");
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("jung"));
    ASSERT_NE(obj, nullptr);
    ERBSNKJungesVerwVermoegen back(obj, 1);
    EXPECT_EQ(back.m_Gesellschaft.Str(), "Beteiligung GmbH");
    EXPECT_DOUBLE_EQ(back.m_Anteilwert, 12000);
    EXPECT_DOUBLE_EQ(back.m_AnteilwertSBV, 3000);
    // a marked (deleted) object gives no entry
    obj->SetMarker(1);
    // The set is not bound to a database; the object passed in decides the result, and its marker
    // alone turns it into null.
    ERBSNKJungesVerwVermoegenSet set;
    EXPECT_EQ(set.CreateMapForDimension(obj), nullptr);
}

}  // namespace
