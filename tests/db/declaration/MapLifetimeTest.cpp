// A declaration lets go of its maps: when the alternative's record goes, the maps of its heirs,
// items and shares go with it, although shares name their heir and item and heirs own shares.
#include <gtest/gtest.h>

#include <vector>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "ERBVerteilungsLauf.h"
#include "FaultyStorage.h"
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

    // Three heirs with a third each and two items (300 and 600) divided among them.
    static void Divided(ERBStErklAlternative& alt) {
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
        Divided(alt);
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

// A share names its heir and its item through references that point back up the declaration;
// the heir owns its shares and the item refers to them. A walk that reaches a heir or an item
// only through such a reference, while the declaration's own set has no map open for it, and
// then walks that record's shares, must not leave the two maps holding each other: every map
// goes with the declaration.
TEST_F(MapLifetime, RecordsReachedBackFromAShareGoWithTheDeclaration) {
    PtOid altOid = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        Divided(alt);
        alt.StoreMap(1, 0);
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    struct Case {
        const char* walk;
        int (*run)(ERBStErklAlternative&);
        int shares;  // the shares the second walks meet
    };
    const Case cases[] = {
        {"heir -> share -> item -> its shares",
         [](ERBStErklAlternative& alt) {
             int shares = 0;
             erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
                 erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& share) {
                     if (auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch())
                         item->m_objSetERBAnteil.ForEach([&](ERBAnteil&) { ++shares; });
                 });
             });
             return shares;
         },
         18},  // 6 shares, each meeting the 3 of its item
        {"item -> share -> heir -> its shares",
         [](ERBStErklAlternative& alt) {
             int shares = 0;
             erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
                 item.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
                     if (auto heir = share.m_pobjERBAnteilEx->m_odErben.Fetch())
                         heir->m_objSetERBAnteil.ForEach([&](ERBAnteil&) { ++shares; });
                 });
             });
             return shares;
         },
         12},  // 6 shares, each meeting the 2 of its heir
        {"item -> share -> heir recomputed and stored, not saved -> its shares",
         [](ERBStErklAlternative& alt) {
             int shares = 0;
             erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
                 item.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) {
                     auto heir = share.m_pobjERBAnteilEx->m_odErben.Fetch();
                     if (!heir) return;
                     heir->m_ErwerbAnderer += 1;  // waits in the file's list for the next save
                     heir->StoreMap(0, 0);
                     heir->m_objSetERBAnteil.ForEach([&](ERBAnteil&) { ++shares; });
                 });
             });
             return shares;
         },
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        Reopen();
        const long before = MapBase::LiveMaps();
        {
            ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
            EXPECT_EQ(c.run(alt), c.shares);
        }
        EXPECT_EQ(MapBase::LiveMaps(), before) << "every map of the walk went with the declaration";
    }
}

// After a load of everything a heir's shares are objects only: no share map is made until a walk
// asks for one, and a walk that only reads lets its maps go again. Edits made in such a walk are
// kept and saved, and a set loaded on its own reads its shares without keeping maps.
TEST_F(MapLifetime, LoadedSharesGetMapsOnlyWhileWalked) {
    PtOid altOid = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        Divided(alt);
        alt.StoreMap(1, 0);
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    // Every heir's share values through a read walk (each share's item read through its
    // extension), and the number of shares whose item was found.
    auto readShares = [](ERBStErklAlternative& alt, double& sum) {
        int withItem = 0;
        sum = 0;
        alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
            heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) {
                sum += share.m_Anteilwert;
                if (auto item = share.m_pobjERBAnteilEx->m_odVermoegensgegenstand.Fetch()) ++withItem;
            });
        });
        return withItem;
    };

    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        const long beforeLoad = MapBase::LiveMaps();
        ASSERT_EQ(alt.LoadAllMap(), 0);
        const long loaded = MapBase::LiveMaps();
        EXPECT_GT(loaded, beforeLoad) << "heirs and items get their maps";
        std::vector<PtOid> shareOids;
        alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
            for (int i = 0; i < heir.m_objSetERBAnteil.GetNum(); ++i)
                shareOids.push_back(heir.m_objSetERBAnteil.GetEintrag()->Elements().GetOidAt(i));
        });
        ASSERT_EQ(shareOids.size(), 6u);
        for (PtOid oid : shareOids) EXPECT_NE(m_Db.FindInMemory(oid), nullptr) << "the load read every share";
        EXPECT_EQ(MapBase::LiveMaps(), loaded) << "but made no share map";

        double sum = 0;
        EXPECT_EQ(readShares(alt, sum), 6);
        EXPECT_DOUBLE_EQ(sum, 900.0);
        EXPECT_EQ(MapBase::LiveMaps(), loaded) << "a read walk keeps no share map";

        double walked = 0;
        alt.m_objSetERBErben.ForEach(
            [&](ERBErben& heir) { heir.m_objSetERBAnteil.ForEach([&](ERBAnteil& share) { walked += share.m_Anteilwert; }); });
        EXPECT_DOUBLE_EQ(walked, 900.0);
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 12) << "a plain walk keeps its maps open: a share and its extension each";
    }
    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        ASSERT_EQ(alt.LoadAllMap(), 0);
        alt.m_objSetERBErben.ForEach(
            [&](ERBErben& heir) { heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) { share.m_Anteilwert += 1; }); });
        alt.StoreMap(1, 0);
        Save();
    }
    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        double sum = 0;
        EXPECT_EQ(readShares(alt, sum), 6);
        EXPECT_DOUBLE_EQ(sum, 906.0) << "the edits made in read walks were kept and saved";
    }
    Reopen();
    {
        // One heir's set loaded alone (no load of everything before): its shares are read
        // through maps that go again.
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        ERBErben* heir = nullptr;
        ASSERT_EQ(alt.m_objSetERBErben.Get(heir, 0), 0);
        ASSERT_NE(heir, nullptr);
        const long before = MapBase::LiveMaps();
        EXPECT_EQ(heir->m_objSetERBAnteil.LoadAllObjects(), 0);
        EXPECT_EQ(MapBase::LiveMaps(), before);
        for (int i = 0; i < heir->m_objSetERBAnteil.GetNum(); ++i)
            EXPECT_NE(m_Db.FindInMemory(heir->m_objSetERBAnteil.GetEintrag()->Elements().GetOidAt(i)), nullptr);
        alt.m_objSetERBErben.Unget(heir);
    }
}

// A set walked with ForEach lets go of its element maps when asked: the unchanged ones go, an
// edited one and one still held stay, and the edit is saved.
TEST_F(MapLifetime, WalkedSetLetsGoOfItsUnchangedMapsOnly) {
    PtOid altOid = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        Divided(alt);
        alt.StoreMap(1, 0);
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        ASSERT_EQ(alt.LoadAllMap(), 0);
        const long loaded = MapBase::LiveMaps();
        std::vector<ERBErben*> heirs;
        alt.m_objSetERBErben.ForEach([&](ERBErben& heir) { heirs.push_back(&heir); });
        ASSERT_EQ(heirs.size(), 3u);
        for (ERBErben* heir : heirs) EXPECT_EQ(heir->m_objSetERBAnteil.ForEach([](ERBAnteil&) {}), 0);
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 12) << "a walk keeps a share and its extension open each";

        EXPECT_EQ(heirs[0]->m_objSetERBAnteil.LetGoUnchanged(), 2u);
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 8);

        // The second heir: one share edited, the other held by a fetch.
        ERBAnteil* edited = nullptr;
        ERBAnteil* held = nullptr;
        ASSERT_EQ(heirs[1]->m_objSetERBAnteil.Get(edited, 0), 0);
        edited->m_Anteilwert += 1;
        heirs[1]->m_objSetERBAnteil.Unget(edited);
        ASSERT_EQ(heirs[1]->m_objSetERBAnteil.Get(held, 1), 0);
        EXPECT_EQ(heirs[1]->m_objSetERBAnteil.LetGoUnchanged(), 0u);
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 8);
        heirs[1]->m_objSetERBAnteil.Unget(held);
        EXPECT_EQ(heirs[1]->m_objSetERBAnteil.LetGoUnchanged(), 1u) << "given back, the unchanged share goes";
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 6);
        alt.StoreMap(1, 0);
        Save();
    }
    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        double sum = 0;
        alt.m_objSetERBErben.ForEach(
            [&](ERBErben& heir) { heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) { sum += share.m_Anteilwert; }); });
        EXPECT_DOUBLE_EQ(sum, 901.0) << "the edit of the map that stayed open was saved";
    }
}

// A pass that divides a loaded declaration item after item keeps the maps of its last item's
// shares only: an earlier item's share maps go once their values are stored into their objects,
// a read walk over shares waiting for the save keeps none, and the division is saved all the
// same. Hand working: quotas 1/2, 1/4, 1/4 over 300 and 600: the first heir 150 + 300 = 450,
// all together 900.
TEST_F(MapLifetime, DivisionPassKeepsTheLastItemsShareMapsOnly) {
    PtOid altOid = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        Divided(alt);
        alt.StoreMap(1, 0);
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        ASSERT_EQ(alt.LoadAllMap(), 0);
        std::vector<ERBErben*> heirs;
        alt.m_objSetERBErben.ForEach([&](ERBErben& heir) { heirs.push_back(&heir); });
        ASSERT_EQ(heirs.size(), 3u);
        heirs[0]->m_nNenner = 2;
        heirs[1]->m_nNenner = heirs[2]->m_nNenner = 4;
        for (ERBErben* heir : heirs) heir->StoreMap(0, 0);
        const long loaded = MapBase::LiveMaps();
        {
            ERBVerteilungsLauf lauf;
            alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& item) {
                if (item.m_objSetERBAnteil.GetNum() == 0) return;  // the estate-cost item
                EXPECT_EQ(alt.DivideVGtoErben(&item, &lauf), 0);
                EXPECT_EQ(item.Calc(&lauf), 0);
            });
        }
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 6) << "the last item's three shares with their extensions";
        double first = 0;
        EXPECT_EQ(heirs[0]->m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) { first += share.m_Anteilwert; }), 0);
        EXPECT_DOUBLE_EQ(first, 450.0);
        EXPECT_EQ(MapBase::LiveMaps(), loaded + 6) << "the read walk made the first item's share map for the moment";
        alt.StoreMap(1, 0);
        Save();
    }
    Reopen();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        std::vector<double> perHeir;
        alt.m_objSetERBErben.ForEach([&](ERBErben& heir) {
            double sum = 0;
            heir.m_objSetERBAnteil.ReadEach([&](ERBAnteil& share) { sum += share.m_Anteilwert; });
            perHeir.push_back(sum);
        });
        EXPECT_EQ(perHeir, (std::vector<double>{450.0, 225.0, 225.0})) << "the division was saved";
    }
}

// A walk that reads one stored amount of every share peeks at them without maps: the shares'
// objects are read in one pass, none gets a map, an edit not yet stored is seen through the map
// that holds it, a damaged share is a read error and never 0, and the set's end stays the end.
// Hand working: shares of 300 and 600 by thirds: 3 × 100 + 3 × 200 = 900; one share of the 600
// stored as other acquisition of 50, one edited (not stored) to 7: 50 + 7 = 57; another share of
// the 600 damaged: 900 - 200 = 700.
TEST_F(MapLifetime, PeekedSharesGetNoMaps) {
    const int sonstig = kordavel::BetragIndex(ERBAnteil::Layout(), "m_SonstigerErwerb");
    const int wert = kordavel::BetragIndex(ERBAnteil::Layout(), "m_Anteilwert");
    ASSERT_GE(sonstig, 0);
    ASSERT_GE(wert, 0);
    EXPECT_EQ(kordavel::BetragIndex(ERBAnteil::Layout(), "m_Anteilprozent"), -1) << "a percentage is no amount";
    PtOid altOid = 0, kaputt = 0;
    {
        ERBStErklAlternative alt(&m_Db);
        Divided(alt);
        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Wert != 600.0) return;
            auto share = v.m_objSetERBAnteil.Fetch(2);
            ASSERT_TRUE(share);
            share->m_SonstigerErwerb = 50;
            kaputt = v.m_objSetERBAnteil.GetEintrag()->Elements().GetOidAt(0);
        });
        ASSERT_NE(kaputt, 0);
        alt.StoreMap(1, 0);
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    for (bool beschaedigt : {false, true}) {
        SCOPED_TRACE(beschaedigt ? "a share damaged" : "all readable");
        kvtest::ScopedFaultyStorage faults;
        if (beschaedigt) faults.FailRecord(kaputt, kOdbDamaged);
        Reopen();
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(altOid)));
        std::vector<ERBVermoegensgegenstand*> items;
        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            if (v.m_Wert == 300.0 || v.m_Wert == 600.0) items.push_back(&v);
        });
        ASSERT_EQ(items.size(), 2u);
        const long vorher = MapBase::LiveMaps();
        MapSetCore::ReadElementObjects({&items[0]->m_objSetERBAnteil, &items[1]->m_objSetERBAnteil});
        for (ERBVermoegensgegenstand* v : items)
            for (int k = 0; k < 3; ++k) {
                const PtOid oid = v->m_objSetERBAnteil.GetEintrag()->Elements().GetOidAt(k);
                EXPECT_EQ(m_Db.IsInMemory(oid), oid != kaputt || !beschaedigt) << k;
            }
        double werte = 0, sonstige = 0;
        int fehler = 0;
        auto peek = [&] {
            werte = sonstige = 0;
            fehler = 0;
            for (ERBVermoegensgegenstand* v : items)
                for (int k = 0;; ++k) {
                    MapBase* map = nullptr;
                    const StFormularDimension* objekt = nullptr;
                    const int rc = v->m_objSetERBAnteil.PeekElement(k, map, objekt);
                    if (rc == kMapSetEnde) break;
                    if (rc != 0) {
                        EXPECT_EQ(rc, kMapSetLesefehler);
                        EXPECT_FALSE(map || objekt);
                        ++fehler;
                        continue;
                    }
                    ASSERT_TRUE(map || objekt);
                    werte += map ? static_cast<ERBAnteil*>(map)->m_Anteilwert : objekt->GetBetrag(wert);
                    sonstige += map ? static_cast<ERBAnteil*>(map)->m_SonstigerErwerb : objekt->GetBetrag(sonstig);
                }
        };
        peek();
        EXPECT_EQ(MapBase::LiveMaps(), vorher) << "peeking makes no map";
        EXPECT_EQ(fehler, beschaedigt ? 1 : 0);
        EXPECT_DOUBLE_EQ(werte, beschaedigt ? 700.0 : 900.0);
        EXPECT_DOUBLE_EQ(sonstige, 50.0);
        if (beschaedigt) continue;

        {
            const auto edited = items[0]->m_objSetERBAnteil.Fetch(1);
            ASSERT_TRUE(edited);
            edited->m_SonstigerErwerb = 7;
        }
        peek();
        EXPECT_DOUBLE_EQ(sonstige, 57.0) << "the edit in the open map counts";
        EXPECT_DOUBLE_EQ(werte, 900.0);
        GetGlobalStoreList()->Clear();
    }
}

}  // namespace
