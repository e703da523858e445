// The store of a declaration: the path each record gets from its holder, a share reached through
// its heir and again through its item written once with the values of its map, and one save
// over two databases that keeps what one of them could not write.
#include <gtest/gtest.h>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "FaultyStorage.h"
#include "db/DbTestSupport.h"

namespace {

class StorePathTest : public TempDbTest {};

TEST_F(StorePathTest, ARecordsPathIsItsHoldersPathAndItsClassName) {
    ERBAnteil share(&m_Db);
    ASSERT_NE(share.m_pobjERBAnteilEx, nullptr);
    struct Case {
        const char* parent;  // of the share; "" for none
        const char* share;
        const char* extension;
    } cases[] = {
        {"", "ERBAnteil", "ERBAnteil/ERBAnteilEx"},
        {"Erklaerung/ERBErben", "Erklaerung/ERBErben/ERBAnteil", "Erklaerung/ERBErben/ERBAnteil/ERBAnteilEx"},
        {"Erklaerung/ERBVermoegensgegenstand", "Erklaerung/ERBVermoegensgegenstand/ERBAnteil",
         "Erklaerung/ERBVermoegensgegenstand/ERBAnteil/ERBAnteilEx"},
        {"Erklaerung/ERBErben", "Erklaerung/ERBErben/ERBAnteil", "Erklaerung/ERBErben/ERBAnteil/ERBAnteilEx"},  // back again
    };
    for (const Case& c : cases) {
        share.SetObjektPfadParent(PtString(c.parent));
        // Each exchange hands its children the share's path, a store as well as a load.
        ASSERT_EQ(share.StoreMap(1, 1), 0);
        EXPECT_EQ(share.GetObjektPfad().Str(), c.share);
        EXPECT_EQ(share.m_pobjERBAnteilEx->GetObjektPfad().Str(), c.extension) << "after a store below " << c.parent;
        share.m_pobjERBAnteilEx->SetObjektPfadParent(PtString("anders"));
        ASSERT_EQ(share.RefreshMap(), 0);
        EXPECT_EQ(share.m_pobjERBAnteilEx->GetObjektPfad().Str(), c.extension) << "after a load below " << c.parent;
    }
}

TEST_F(StorePathTest, AShareReachedThroughHeirAndItemIsStoredOnceWithItsValues) {
    PtOid altOid = 0;
    std::vector<PtOid> shares;
    {
        ERBStErklAlternative alt(&m_Db);
        MapBase* m = nullptr;
        ASSERT_EQ(alt.m_objSetERBErben.CreateNewMap(m, true, false), 0);
        auto* heir = static_cast<ERBErben*>(m);
        heir->m_Name = "Erbe";
        heir->m_nZaehler = 1;
        heir->m_nNenner = 1;
        for (double wert : {1000.0, 2500.0}) {
            ASSERT_EQ(alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false), 0);
            auto* item = static_cast<ERBVermoegensgegenstand*>(m);
            item->m_Wert = wert;
            alt.DivideVGtoErben(item);
        }
        // The heir's shares after the division, changed once more in their maps only.
        erbalt::ForEach<ERBAnteil>(heir->m_objSetERBAnteil, [&](ERBAnteil& share) {
            share.m_SonstigerErwerb = 7.5;
            shares.push_back(share.GetObject()->GetOid());
        });
        ASSERT_EQ(shares.size(), 2u);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        erbalt::ForEach<ERBAnteil>(heir->m_objSetERBAnteil, [&](ERBAnteil& share) {
            EXPECT_TRUE(GetGlobalStoreList()->Contains(share.GetObject()));
            EXPECT_TRUE(GetGlobalStoreList()->Contains(share.m_pobjERBAnteilEx->GetObject()));
        });
        m_Db.SetRoot("alternative", alt.GetObject());
        altOid = alt.GetObject()->GetOid();
        Save();
    }
    Reopen();
    for (PtOid oid : shares) {
        auto* object = dynamic_cast<StFormularDimension*>(m_Db.Get(oid));
        ASSERT_NE(object, nullptr);
        ERBAnteil share(object, 1);
        EXPECT_EQ(share.m_Anteilprozent, 100.0);
        EXPECT_EQ(share.m_SonstigerErwerb, 7.5) << "the map's last values reach the file";
    }
    EXPECT_NE(m_Db.Get(altOid), nullptr);
}

TEST_F(StorePathTest, ASaveOverTwoDatabasesKeepsWhatTheFailingOneCouldNotWrite) {
    // The first database writes; the second, opened through a failing storage, does not.
    kvtest::ScopedFaultyStorage faults;
    PtBase other;
    ASSERT_TRUE(other.Open(m_Dir + "/zweite.kvdb").ok());
    std::vector<StFormularDimension*> here, there;
    for (int i = 0; i < 3; ++i) {  // queued in turn
        here.push_back(new StFormularDimension(&m_Db));
        there.push_back(new StFormularDimension(&other));
        here.back()->SetBetrag(0, 10.0 + i);
        there.back()->SetBetrag(0, 20.0 + i);
        GetGlobalStoreList()->Append(here.back());
        GetGlobalStoreList()->Append(there.back());
    }
    faults.Fail(kvtest::StorageOp::kWrite, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    const benvar::Status st = GetGlobalStoreList()->Store();
    EXPECT_EQ(st.code, kOdbDiskFull);
    for (StFormularDimension* o : here) EXPECT_TRUE(o->IsWritten()) << "the first database was saved";
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 3) << "the second database's objects wait for the next save";
    for (StFormularDimension* o : there) {
        EXPECT_FALSE(o->IsWritten());
        EXPECT_TRUE(GetGlobalStoreList()->Contains(o));
    }
    faults.Faults().Clear();
    EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
    for (StFormularDimension* o : there) EXPECT_TRUE(o->IsWritten());
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
    other.Close();
}

}  // namespace
