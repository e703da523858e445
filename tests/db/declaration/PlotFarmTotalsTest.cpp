// Plots and older-law farms in the declaration alternative: their item values in the land and
// farm totals (third country and business-statement plots apart), the plots' items among the
// separately determined items, and a changed heir quota reaching the plots' determination heads.
#include <gtest/gtest.h>

#include <vector>

#include "ERBStErklAlternative.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"

namespace {

class PlotFarmTotals : public TempDbTest {
protected:
    template <class Rec, class SetT>
    Rec* NewElement(SetT& set) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        return static_cast<Rec*>(m);
    }
    ERBVermoegensgegenstand* Item(ERBStErklAlternative& alt, double wert) {
        auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        item->m_Wert = wert;
        item->StoreMap(1, 0);
        return item;
    }
};

TEST_F(PlotFarmTotals, PlotsAndFarmsInTheirTotals) {
    ERBStErklAlternative alt(&m_Db);
    struct PlotCase {
        double wert;
        int lage;
        unsigned short st12;
    };
    // 100,000 domestic + 20,000 domestic; 50,000 in a third country (bit 2); 7,000 held by a
    // business-asset statement (not counted)
    const PlotCase plots[] = {{100000, 1, 0}, {20000, 1, 0}, {50000, 2 | 1, 0}, {7000, 1, 1}};
    ERBVermoegensgegenstand* gemeinsam = nullptr;
    for (const PlotCase& c : plots) {
        auto* plot = NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2);
        ERBVermoegensgegenstand* item = Item(alt, c.wert);
        if (!gemeinsam) gemeinsam = item;
        plot->m_odERBVermoegensgegenstand.SetReference(item);
        kvtest::Setze(plot->m_LageDesGrundstuecks, c.lage);
        plot->m_bIsLinkedToERBSNKSt12 = c.st12;
        plot->StoreMap(1, 0);
    }
    // a plot without item adds nothing; a second plot on the first item is one fee-basis item
    NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2)->StoreMap(1, 0);
    auto* doppelt = NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2);
    doppelt->m_odERBVermoegensgegenstand.SetReference(gemeinsam);
    doppelt->m_bIsLinkedToERBSNKSt12 = 1;
    doppelt->StoreMap(1, 0);

    auto* farm = NewElement<ERBSNKBBW20>(alt.m_objSetERBBBW20);
    farm->m_odERBVermoegensgegenstand.SetReference(Item(alt, 30000));
    farm->StoreMap(1, 0);

    EXPECT_EQ(alt.CalcGVWertInland(), 0);
    EXPECT_DOUBLE_EQ(alt.m_GVWertInland, 120000);
    EXPECT_DOUBLE_EQ(alt.m_GVWertDrittstaaten, 50000);
    EXPECT_EQ(alt.CalcLaFoWertInland(), 0);
    EXPECT_DOUBLE_EQ(alt.m_LaFoWertInland, 30000);
    EXPECT_DOUBLE_EQ(alt.m_LaFoWertDrittstaaten, 0);

    std::vector<ERBVermoegensgegenstand*> items;
    alt.GetGGWsFeststellung(items);
    EXPECT_EQ(items.size(), 4u);  // every plot with an item, the shared item once; farms are not listed
}

TEST_F(PlotFarmTotals, SetsSurviveSaveAndReopen) {
    PtOid oid = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        auto* plot = NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2);
        plot->m_Strasse = "Am Hang";
        plot->StoreMap(1, 0);
        auto* farm = NewElement<ERBSNKBBW20>(alt.m_objSetERBBBW20);
        farm->m_Ort = "Oberdorf";
        farm->StoreMap(1, 0);
        alt.StoreMap(1, 0);
        oid = alt.GetObject()->GetOid();
        m_Db.SetRoot("alt", alt.GetObject());
        Save();
    }
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(oid)));
    ASSERT_EQ(alt.m_objSetERBBBW2.GetNum(), 1);
    ASSERT_EQ(alt.m_objSetERBBBW20.GetNum(), 1);
    ERBSNKBBW2* plot = nullptr;
    ASSERT_EQ(alt.m_objSetERBBBW2.Get(plot, 0), 0);
    EXPECT_EQ(plot->m_Strasse, PtString("Am Hang"));
    EXPECT_EQ(plot->m_objSetERBSNKGebaeude.GetNum(), 1);
    alt.m_objSetERBBBW2.Unget(plot);
    ERBSNKBBW20* farm = nullptr;
    ASSERT_EQ(alt.m_objSetERBBBW20.Get(farm, 0), 0);
    EXPECT_EQ(farm->m_Ort, PtString("Oberdorf"));
    EXPECT_EQ(farm->m_objSetERBSNKNutzungenPacht.GetNum(), 17);
    alt.m_objSetERBBBW20.Unget(farm);
}

// An heir's new quota reaches the acquirer list of every plot's head: a new acquirer the first
// time, the same one updated the second time (client number 7: 1/4, then 1/2).
TEST_F(PlotFarmTotals, HeirQuotaReachesPlotHeads) {
    ERBStErklAlternative alt(&m_Db);
    auto* plot = NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2);
    plot->StoreMap(1, 0);
    auto* heir = NewElement<ERBErben>(alt.m_objSetERBErben);
    heir->m_MandantID = 7;
    heir->m_Name = "Berger";
    heir->m_nZaehler = 1;
    heir->m_nNenner = 4;
    alt.UpdateBetriebsvermoegen2009(heir);
    heir->m_nZaehler = 2;
    alt.UpdateBetriebsvermoegen2009(heir);
    ERBSNKBBW1* head = plot->m_pobjERBSNKBBW1;
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->m_objSetERBSNKErwerber.GetNum(), 1);
    ERBSNKErwerber* e = nullptr;
    ASSERT_EQ(head->m_objSetERBSNKErwerber.Get(e, 0), 0);
    EXPECT_EQ(e->m_MandantID, 7);
    EXPECT_EQ(e->m_Name, PtString("Berger"));
    EXPECT_DOUBLE_EQ(e->m_AnteilProzent, 50.0);
    head->m_objSetERBSNKErwerber.Unget(e);
}

}  // namespace
