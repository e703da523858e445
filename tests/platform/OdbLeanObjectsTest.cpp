// The lean in-memory forms of the object layer: the id map of the object cache and the sets, the
// value arrays made only on the first value (the stored bytes stay exactly as before), and one
// store of a declaration storing a record reached twice only once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <unordered_map>

#include "odb/OidMap.h"
#include "odb/PtBase.h"
#include "tolvane/MapSets.h"
#include "tolvane/StObjects.h"
#include "tolvane/SteuernStoreList.h"

namespace {

// ---- the id map, against the standard map on the same operations ----

struct OidMapCase {
    const char* name;
    int operations;
    PtOid range;  // ids drawn from [-range, range]
    int eraseEvery;
};

class OidMapTest : public ::testing::TestWithParam<OidMapCase> {};

TEST_P(OidMapTest, AgreesWithTheStandardMap) {
    const OidMapCase& c = GetParam();
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<PtOid> id(-c.range, c.range);
    OidMap<int> map;
    std::unordered_map<PtOid, int*> reference;
    std::vector<std::unique_ptr<int>> values;
    for (int i = 0; i < c.operations; ++i) {
        const PtOid oid = id(rng);
        if (i % c.eraseEvery == 0) {
            auto it = reference.find(oid);
            int* expected = it == reference.end() ? nullptr : it->second;
            ASSERT_EQ(map.Erase(oid), expected) << "erase " << oid;
            if (it != reference.end()) reference.erase(it);
        } else {
            values.push_back(std::make_unique<int>(i));
            const bool fresh = reference.emplace(oid, values.back().get()).second;
            ASSERT_EQ(map.Insert(oid, values.back().get()), fresh) << "insert " << oid;
        }
        ASSERT_EQ(map.Size(), reference.size());
    }
    for (PtOid oid = -c.range; oid <= c.range; ++oid) {
        auto it = reference.find(oid);
        ASSERT_EQ(map.Find(oid), it == reference.end() ? nullptr : it->second) << "find " << oid;
    }
    size_t walked = 0;
    map.ForEach([&](PtOid oid, int* v) {
        ++walked;
        EXPECT_EQ(reference.at(oid), v);
    });
    EXPECT_EQ(walked, reference.size());
    std::vector<PtOid> order;
    map.ForEachInOrder([&](PtOid oid, int* v) {
        order.push_back(oid);
        EXPECT_EQ(reference.at(oid), v);
    });
    EXPECT_EQ(order.size(), reference.size());
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "in id order";
}

// Dense ranges fill the table and make long runs; erasing often moves entries back into holes.
INSTANTIATE_TEST_SUITE_P(Operations, OidMapTest,
                         ::testing::Values(OidMapCase{"DenseIdsFewErasures", 20000, 3000, 7},
                                           OidMapCase{"DenseIdsManyErasures", 20000, 500, 2}, OidMapCase{"SparseIds", 5000, 1000000, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OidMapTest, EmptyMapHoldsNothingAndRefusesNone) {
    OidMap<int> map;
    EXPECT_EQ(map.Find(1), nullptr);
    EXPECT_EQ(map.Erase(1), nullptr);
    int v = 0;
    EXPECT_FALSE(map.Insert(2, nullptr)) << "no empty value";
    EXPECT_TRUE(map.Insert(2, &v));
    EXPECT_FALSE(map.Insert(2, &v)) << "an id once";
    OidMap<int> moved = std::move(map);
    EXPECT_EQ(moved.Find(2), &v);
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(2), nullptr);
}

// ---- value arrays made on the first value ----

std::string Encoded(const StFormularDimension& o) {
    OdbWriter w;
    o.Save(w);
    return w.Data();
}

TEST(LeanObjectTest, AnObjectWithoutValuesIsStoredAsBefore) {
    StFormularDimension o;
    // Encoding 1, status, dimension index, marker, seven empty arrays, no children, no owned
    // and no on-demand entries: the bytes of schema version 1, worked out from the layout.
    const std::string expected(
        "\x01"
        "\x00\x00"
        "\x00\x00\x00\x00"
        "\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00"
        "\x00"
        "\x00"
        "\x00",
        21);
    EXPECT_EQ(Encoded(o), expected);
    EXPECT_EQ(o.GetBetrag(3), 0.0);
    EXPECT_EQ(o.GetString(0).Str(), "");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 0, 0), 0);
    OdbReader r(expected);
    StFormularDimension back;
    ASSERT_TRUE(back.Load(r));
    EXPECT_EQ(Encoded(back), expected);
}

TEST(LeanObjectTest, ValuesReadAnewReplaceThoseHeld) {
    StFormularDimension with;
    with.SetBetrag(1, 12.5);
    with.SetString(0, "Haus");
    with.SetFlagWord(FT_BETRAG, 1, 0, 1);
    const std::string full = Encoded(with);
    StFormularDimension empty;
    const std::string none = Encoded(empty);

    StFormularDimension o;
    OdbReader r1(full);
    ASSERT_TRUE(o.Load(r1));
    EXPECT_EQ(o.GetBetrag(1), 12.5);
    EXPECT_EQ(o.GetString(0).Str(), "Haus");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), 1);
    EXPECT_EQ(Encoded(o), full);
    // The file now holds no values for it: none stay behind in memory.
    OdbReader r2(none);
    ASSERT_TRUE(o.Load(r2));
    EXPECT_EQ(o.GetBetrag(1), 0.0);
    EXPECT_EQ(o.GetString(0).Str(), "");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), 0);
    EXPECT_EQ(Encoded(o), none);
}

TEST(LeanObjectTest, DescribedValueArraysAreThereBeforeTheFirstValue) {
    StFormularDimension o;
    PtMember m;
    m.m_Name = "m_Betrag";
    auto* set = static_cast<doubleCSet*>(o.MemberAddress(m));
    ASSERT_NE(set, nullptr);
    set->Append(3.25);
    EXPECT_EQ(o.GetBetrag(0), 3.25) << "a tool writes through the member's address";
}

// ---- one store, each record once ----

// A bare map over an object: one amount, and as the owner an owned set of elements and a
// reference set naming the same elements (as an heir owns its shares and an item names them).
class CountingMap : public FormularDimensionMapBase {
public:
    using FormularDimensionMapBase::FormularDimensionMapBase;
    int MapDataExchange(StDataExchange* ctx) override {
        if (!GetObject()) return -1;
        if (ctx->m_Action == StDataExchange::ActionStore) ++m_nStores;
        ExchBetrag(ctx, 0, m_Wert);
        return 0;
    }
    PtString GetMapClassName() override { return "CountingMap"; }
    int GetMapKind() override { return 1; }
    double m_Wert = 0;
    int m_nStores = 0;
};

class CountingSet : public MapSet {
public:
    MapBase* CreateMapForDimension(StFormularDimension* o) override { return new CountingMap(o, 1); }
    MapBase* NewRecord(PtBase* db) override { return new CountingMap(new StFormularVerweisDimension(db), 0); }
    const char* GetElementClassName() const override { return "CountingMap"; }
};

class CountingRefs : public QRefMapSet {
public:
    MapBase* CreateMapForDimension(StFormularDimension* o) override { return new CountingMap(o, 1); }
    const char* GetElementClassName() const override { return "CountingMap"; }
};

class OwnerMap : public FormularDimensionMapBase {
public:
    using FormularDimensionMapBase::FormularDimensionMapBase;
    int MapDataExchange(StDataExchange* ctx) override {
        if (!GetObject()) return -1;
        if (ctx->m_Action == StDataExchange::ActionAttach) {
            StSubObjectMengeEintrag* owned = nullptr;
            StSubObjectMengeEintrag* named = nullptr;
            GetObject()->GetSubObjectMengeEintrag(owned, 0);
            GetObject()->GetSubObjectMengeEintrag(named, 1);
            m_Owned.ChangeSetEintrag(owned);
            m_Named.ChangeSetEintrag(named);
        }
        if (ctx->m_Action == StDataExchange::ActionStore) {
            m_Owned.StoreOpenObjects();
            m_Named.StoreOpenObjects();
        }
        return 0;
    }
    PtString GetMapClassName() override { return "OwnerMap"; }
    int GetMapKind() override { return 1; }
    CountingSet m_Owned;
    CountingRefs m_Named;
};

TEST(StoreRoundTest, ARecordReachedTwiceInOneStoreIsStoredOnce) {
    char tmpl[] = "/tmp/kvleanXXXXXX";
    const std::string dir = mkdtemp(tmpl);
    {
        PtBase db;
        ASSERT_TRUE(db.Open(dir + "/runde.kvdb").ok());
        auto* object = new StFormularVerweisDimension(&db);
        OwnerMap owner(object, 0);
        StDataExchange attach(0, StDataExchange::ActionAttach);
        owner.MapDataExchange(&attach);
        std::vector<CountingMap*> elements;
        for (int i = 0; i < 3; ++i) {
            MapBase* m = nullptr;
            ASSERT_EQ(owner.m_Owned.CreateNewMap(m, true, false), 0);
            auto* e = static_cast<CountingMap*>(m);
            e->m_Wert = 100.0 + i;
            ASSERT_EQ(owner.m_Named.Append(e), 0);
            elements.push_back(e);
        }
        ASSERT_EQ(owner.StoreMap(1, 0), 0);
        for (CountingMap* e : elements) {
            EXPECT_EQ(e->m_nStores, 1) << "through the owned set only, not again through the references";
            EXPECT_EQ(e->GetObject()->GetBetrag(0), e->m_Wert);
        }
        // The next store is a store of its own: a changed element is written again.
        elements[1]->m_Wert = 250.0;
        ASSERT_EQ(owner.StoreMap(1, 0), 0);
        EXPECT_EQ(elements[1]->m_nStores, 2);
        EXPECT_EQ(elements[1]->GetObject()->GetBetrag(0), 250.0);
        // A record stored on its own, twice, is stored twice.
        elements[2]->m_Wert = 7.0;
        elements[2]->StoreMap(1, 0);
        elements[2]->m_Wert = 8.0;
        elements[2]->StoreMap(1, 0);
        EXPECT_EQ(elements[2]->GetObject()->GetBetrag(0), 8.0);
        EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
        StDataExchange release(0, StDataExchange::ActionRelease);
        owner.MapDataExchange(&release);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
