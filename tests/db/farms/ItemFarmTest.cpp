// Farm holdings: their record, and the hand-over of the market value the user determined to the
// linked estate item, which divides it among the heirs.
#include <gtest/gtest.h>

#include <string>

#include "ERBLaFo.h"
#include "Faelle.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "tolvane/DataList.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// One hand-over case: gemeinerWert is both the value entered on the holding and the value the item
// must show afterwards, while expected lists the heirs' amounts in the order A, B, C.
struct FarmCase {
    const char* name;
    double gemeinerWert;
    double expected[3];  // shares of heirs at 1/2, 1/4, 1/4
};
KV_PRINT_CASE_BY_NAME(FarmCase)

const FarmCase kFarmCases[] = {
    // 90000 × 50 / 100 = 45000; 90000 × 25 / 100 = 22500.
    {"Ganzzahlig", 90000.0, {45000, 22500, 22500}},
    // 12345.67 × 50 / 100 = 6172.835 → 6172; × 25 / 100 = 3086.4175 → 3086.
    {"Abgerundet", 12345.67, {6172, 3086, 3086}},
    // A typed zero is handed over as 0.0001 and divided like any value: 0.00005 → 0.
    {"GetippteNull", 0.0001, {0, 0, 0}},
};

class FarmHandOverTest : public ItemDbTest, public ::testing::WithParamInterface<FarmCase> {};

KV_TEST_P(FarmHandOverTest, PassesValueToItem) {
    const FarmCase& c = GetParam();
    // The item is created with 0.0, so any value found on it later must have come from the
    // holding.
    ERBVermoegensgegenstand* item = Item("LaFo-Vermögen - Hof Brandt", 0.0);
    ERBErben* heirs[] = {Heir("A", 1, 2), Heir("B", 1, 4), Heir("C", 1, 4)};
    // The heirs are entered on the item before Berechnen runs, because the value is divided among
    // the shares the item already has.
    for (ERBErben* h : heirs) item->UpdateErwerberanteil(h);
    ERBLaFo farm(&m_Db);
    ASSERT_EQ(farm.m_odERBVermoegensgegenstand.SetReference(item), 0);
    farm.m_GemeinerWertSelbstermittelt = c.gemeinerWert;
    // The store list is global. Emptying it after the set-up means that whatever it holds below
    // was put there by Berechnen.
    GetGlobalStoreList()->Clear();
    // The result 1 alone doesn't prove a hand-over, since a holding without an item returns 1 too;
    // the value checks below do.
    EXPECT_EQ(farm.Berechnen(), 1);
    // The item keeps the value unrounded and only the shares are rounded down. In the second case
    // it holds 12345.67 while the shares add up to 6172 + 3086 + 3086 = 12344.
    EXPECT_DOUBLE_EQ(item->m_Wert, c.gemeinerWert) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(ShareOf(item, heirs[i])->m_Anteilwert, c.expected[i]) << c.name << " " << i;
    // The shares are stored; the item and the holding are the caller's to store.
    EXPECT_TRUE(GetGlobalStoreList()->Contains(ShareOf(item, heirs[0])->GetObject()));
    EXPECT_FALSE(GetGlobalStoreList()->Contains(item->GetObject()));
    EXPECT_FALSE(GetGlobalStoreList()->Contains(farm.GetObject()));
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, FarmHandOverTest, kvtest::ValuesIn(kFarmCases), kvtest::ByName());

// Without an item, or over an object kind that has no on-demand references, nothing changes.
TEST_F(ItemDbTest, FarmWithoutItemChangesNothing) {
    ERBLaFo unlinked(&m_Db);
    unlinked.m_GemeinerWertSelbstermittelt = 500.0;
    GetGlobalStoreList()->Clear();
    EXPECT_EQ(unlinked.Berechnen(), 1);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);

    // Built over a plain StFormularDimension instead of from the database, so the reference member
    // stays unbound and Berechnen has to get by without it.
    ERBLaFo plain(new StFormularDimension(&m_Db), 1);  // class id 1128
    EXPECT_FALSE(plain.m_odERBVermoegensgegenstand.IsBound());
    plain.m_GemeinerWertSelbstermittelt = 500.0;
    EXPECT_EQ(plain.Berechnen(), 1);
    // The list hasn't been emptied since the first half, so neither holding may have added
    // anything.
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
}

TEST_F(ItemDbTest, FarmRecordRoundTripAndDataList) {
    ERBVermoegensgegenstand* item = Item("LaFo-Vermögen - Flur 7, Gemarkung Süderhöft", 0.0);
    item->StoreMap(1, 0);
    {
        // The block ends this holding's life before the maps are torn down and the database is
        // reopened.
        ERBLaFo farm(&m_Db);
        farm.m_LageInland = "Flur 7, Gemarkung Süderhöft";
        farm.m_Finanzamt = "Husum";
        farm.m_Aktenzeichen = "15/123/45678";
        farm.m_P13ABeguenstigt = 180000.0;
        farm.m_GemeinerWertSelbstermittelt = 240000.0;
        farm.m_odERBVermoegensgegenstand.SetReference(item);
        farm.StoreMap(1, 0);
        // After reopening, the objects are found again only by their root names, so both roots
        // must be set before Save.
        m_Db.SetRoot("farm", farm.GetObject());

        SteuernDatenListe list;
        farm.GetDatenListe(&list, true);
        const char* names[] = {"m_LageInland",
                               "m_Finanzamt",
                               "m_Aktenzeichen",
                               "m_P13ABeguenstigt",
                               "m_GemeinerWertSelbstermittelt",
                               "m_odERBVermoegensgegenstand"};
        // Only a lower bound: the six names must lead the list in this order, and further entries
        // may follow.
        ASSERT_GE(list.GetCount(), 7);
        for (int i = 0; i < 6; ++i) EXPECT_STREQ(list.Entry(i)->m_Name.StrGet(), names[i]);
        auto* rel = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(list.Entry(5));
        ASSERT_NE(rel, nullptr);
        EXPECT_EQ(rel->m_nTyp, STDLE_ONDEMAND);
        EXPECT_STREQ(rel->m_Label.StrGet(), "ERBVermoegensgegenstandQOnDemand");
    }
    m_Db.SetRoot("item", item->GetObject());
    Save();
    TearDownMapsOnly();
    Reopen();
    ERBLaFo farm(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("farm")), 1);
    EXPECT_STREQ(farm.m_LageInland.StrGet(), "Flur 7, Gemarkung Süderhöft");
    EXPECT_STREQ(farm.m_Finanzamt.StrGet(), "Husum");
    EXPECT_STREQ(farm.m_Aktenzeichen.StrGet(), "15/123/45678");
    EXPECT_DOUBLE_EQ(farm.m_P13ABeguenstigt, 180000.0);
    EXPECT_DOUBLE_EQ(farm.m_GemeinerWertSelbstermittelt, 240000.0);
    // Berechnen wasn't called before saving, so the 240000 on the item below comes from this call,
    // through the reloaded reference.
    EXPECT_STREQ(farm.GetMapClassName().StrGet(), "ERBLaFo");
    // The reference leads back to the stored item, which takes the value.
    EXPECT_EQ(farm.Berechnen(), 1);
    ERBVermoegensgegenstand* linked = nullptr;
    ASSERT_EQ(farm.m_odERBVermoegensgegenstand.Get(linked, 0), 0);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetObject(), m_Db.GetRoot("item"));
    EXPECT_DOUBLE_EQ(linked->m_Wert, 240000.0);
    // Pairs with the Get above; linked isn't used after this.
    farm.m_odERBVermoegensgegenstand.Unget(linked);
}

}  // namespace
