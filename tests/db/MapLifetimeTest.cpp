// A declaration lets go of its maps: when the alternative's record goes, the maps of its heirs,
// items and shares go with it, although shares name their heir and item and heirs own shares.
#include <gtest/gtest.h>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "db/DbTestSupport.h"

namespace {

class MapLifetime : public TempDbTest {
protected:
    template <class Rec, class SetT>
    static Rec* NewElement(SetT& set) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        return static_cast<Rec*>(m);
    }

    // Walks every heir's shares and reads each share's heir and item through its extension.
    static int WalkShares(ERBStErklAlternative& alt) {
        int seen = 0;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
            erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& share) {
                ERBErben* back = nullptr;
                ERBVermoegensgegenstand* item = nullptr;
                if (share.m_pobjERBAnteilEx->m_odErben.Get(back, 0) == 0 && back == &heir) ++seen;
                if (back) share.m_pobjERBAnteilEx->m_odErben.Unget(back);
                if (share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Get(item, 0) == 0 && item) {
                    share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Unget(item);
                }
            });
        });
        return seen;
    }
};

TEST_F(MapLifetime, AlternativeReleasesHeirItemAndShareMaps) {
    const long before = MapBase::LiveMaps();
    PtOid altOid = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        for (const char* name : {"A", "B", "C"}) {
            auto* h = NewElement<ERBErben>(alt.m_objSetERBErben);
            h->m_Name = name;
            h->m_nZaehler = 1;
            h->m_nNenner = 3;
        }
        for (double wert : {300.0, 600.0}) {
            auto* item = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
            item->m_Wert = wert;
            alt.DivideVGtoErben(item);
            item->Calc();
        }
        EXPECT_EQ(WalkShares(alt), 6) << "3 heirs × 2 items (the funeral-cost item came before the heirs and is not divided)";
        alt.StoreMap(1, 0);
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    EXPECT_EQ(MapBase::LiveMaps(), before) << "every map of the new declaration is gone";

    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        EXPECT_EQ(WalkShares(alt), 6);
    }
    EXPECT_EQ(MapBase::LiveMaps(), before) << "every map of the loaded declaration is gone";
}

}  // namespace
