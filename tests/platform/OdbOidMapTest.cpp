// The id map of the object cache and the sets, against the standard map on the same operations:
// in hash and in rising order, in pages, with ids steps apart, empty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <unordered_map>

#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/OidMap.h"
#include "odb/PtBase.h"
#include "tolvane/MapSets.h"
#include "tolvane/StObjects.h"
#include "tolvane/SteuernStoreList.h"

using kvtest::StorageOp;

namespace {

// ---- the id map, against the standard map on the same operations ----

struct OidMapCase {
    const char* name;
    int operations;
    PtOid range;  // ids drawn from [-range, range]
    int eraseEvery;
};

class OidMapTest : public ::testing::TestWithParam<OidMapCase> {};

// Both forms of the map: hashed slots, and pages for densely handed out ids.
template <class Map>
void AgreesWithTheStandardMap(const OidMapCase& c) {
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<PtOid> id(-c.range, c.range);
    Map map;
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
    std::vector<PtOid> probes;
    if (c.range <= 1000000)
        for (PtOid oid = -c.range; oid <= c.range; ++oid) probes.push_back(oid);
    else
        for (int i = 0; i < 5000; ++i) probes.push_back(id(rng));
    for (const auto& [oid, v] : reference) probes.push_back(oid);
    for (PtOid oid : probes) {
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
    Map moved = std::move(map);
    EXPECT_EQ(moved.Size(), reference.size());
    EXPECT_TRUE(map.Empty());
    for (const auto& [oid, v] : reference) ASSERT_EQ(moved.Find(oid), v);
}

KV_TEST_P(OidMapTest, AgreesWithTheStandardMap) { AgreesWithTheStandardMap<OidMap<int>>(GetParam()); }
KV_TEST_P(OidMapTest, PagesAgreeWithTheStandardMap) { AgreesWithTheStandardMap<OidPages<int>>(GetParam()); }
KV_TEST_P(OidMapTest, InOrderAgreesWithTheStandardMap) { AgreesWithTheStandardMap<OidMap<int, true>>(GetParam()); }

// The open maps of a set: ids mostly rising (new elements), some taken out near the end (a read
// walk letting go) or anywhere (a deletion), now and then one out of order. Whatever the mix,
// and whether the entries are in the list or have gone to the table, every lookup (with a right,
// a wrong or no position) agrees with the standard map, and emptied the map starts afresh.
TEST(OidMapInOrderTest, RisingIdsAndAnyOtherOrderAgreeWithTheStandardMap) {
    for (int mix : {0, 1, 2}) {
        SCOPED_TRACE(mix);
        std::mt19937_64 rng(11 + static_cast<uint64_t>(mix));
        std::uniform_int_distribution<int> dice(0, 99);
        OidMap<int, true> map;
        std::map<PtOid, int*> reference;
        std::vector<std::unique_ptr<int>> values;
        PtOid next = 1000;
        auto check = [&] {
            ASSERT_EQ(map.Size(), reference.size());
            size_t at = 0;
            for (const auto& [oid, v] : reference) {
                ASSERT_EQ(map.Find(oid), v) << oid;
                ASSERT_EQ(map.Find(oid, at), v) << oid;
                ASSERT_EQ(map.Find(oid, at + 1), v) << oid;
                ASSERT_EQ(map.Find(oid + 1, at), reference.count(oid + 1) ? reference[oid + 1] : nullptr) << oid;
                ++at;
            }
            std::vector<std::pair<PtOid, int*>> expected(reference.begin(), reference.end());
            ASSERT_EQ(map.InOrder(), expected);
        };
        for (int step = 0; step < 6000; ++step) {
            const int d = dice(rng);
            // mix 0: only rising ids and removals at the end; 1: some far removals; 2: some ids out of order
            if (d < 70 || reference.empty()) {
                next += 1 + static_cast<PtOid>(dice(rng) % 100);
                values.push_back(std::make_unique<int>(step));
                ASSERT_TRUE(map.Insert(next, values.back().get()));
                reference[next] = values.back().get();
            } else if (d < 85 || mix == 0) {
                auto it = std::prev(reference.end(), 1 + static_cast<long>(dice(rng) % std::min<size_t>(reference.size(), 40)));
                ASSERT_EQ(map.Erase(it->first), it->second);
                reference.erase(it);
            } else if (mix == 1) {
                auto it = std::next(reference.begin(), static_cast<long>(static_cast<size_t>(dice(rng)) % reference.size()));
                ASSERT_EQ(map.Erase(it->first), it->second);
                reference.erase(it);
            } else {
                const PtOid oid = 1000 + static_cast<PtOid>(rng() % static_cast<uint64_t>(next - 999));
                values.push_back(std::make_unique<int>(step));
                const bool fresh = reference.emplace(oid, values.back().get()).second;
                ASSERT_EQ(map.Insert(oid, values.back().get()), fresh) << oid;
                ASSERT_FALSE(map.Insert(oid, values.back().get())) << "twice";
            }
            if (step % 500 == 0) check();
        }
        check();
        // Emptied, it takes rising ids from the start again.
        while (!reference.empty()) {
            auto it = reference.begin();
            ASSERT_EQ(map.Erase(it->first), it->second);
            reference.erase(it);
        }
        EXPECT_TRUE(map.Empty());
        EXPECT_EQ(map.Find(next), nullptr);
        int v = 0;
        ASSERT_TRUE(map.Insert(5, &v));
        EXPECT_EQ(map.Find(5, 0), &v);
        EXPECT_EQ(map.Erase(4), nullptr);
        EXPECT_EQ(map.Erase(5), &v);
        EXPECT_TRUE(map.Empty());
    }
}

// Dense ranges fill the table and make long runs; erasing often moves entries back into holes.
KV_INSTANTIATE_TEST_SUITE_P(Operations, OidMapTest,
                            kvtest::Values(OidMapCase{"DenseIdsFewErasures", 20000, 3000, 7},
                                           OidMapCase{"DenseIdsManyErasures", 20000, 500, 2}, OidMapCase{"SparseIds", 5000, 1000000, 3},
                                           OidMapCase{"ExtremeIds", 2000, std::numeric_limits<PtOid>::max(), 3}),
                            [](const auto& info) { return std::string(info.param.name); });

// Ids a fixed step apart (a heir's shares among the other objects), dense runs and ids beyond
// 32 bits: every one is found, erasing half leaves the other half, and the map walks them in
// order. A step that shares factors with a power of two must not crowd a few slots.
struct OidStepCase {
    const char* name;
    PtOid first;
    PtOid step;
    int count;
};

class OidMapStepTest : public ::testing::TestWithParam<OidStepCase> {};

KV_TEST_P(OidMapStepTest, FindsEraseAndWalksStepsApart) {
    const OidStepCase& c = GetParam();
    OidMap<int> map;
    std::vector<int> values(static_cast<size_t>(c.count));
    auto idOf = [&](int i) { return c.first + static_cast<PtOid>(i) * c.step; };
    for (int i = 0; i < c.count; ++i) ASSERT_TRUE(map.Insert(idOf(i), &values[static_cast<size_t>(i)])) << i;
    ASSERT_EQ(map.Size(), static_cast<size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
        ASSERT_EQ(map.Find(idOf(i)), &values[static_cast<size_t>(i)]) << i;
        if (c.step > 1) {
            ASSERT_EQ(map.Find(idOf(i) + 1), nullptr) << i;
        }
    }
    for (int i = 0; i < c.count; i += 2) ASSERT_EQ(map.Erase(idOf(i)), &values[static_cast<size_t>(i)]) << i;
    for (int i = 0; i < c.count; ++i) ASSERT_EQ(map.Find(idOf(i)), i % 2 ? &values[static_cast<size_t>(i)] : nullptr) << i;
    std::vector<PtOid> order;
    map.ForEachInOrder([&](PtOid oid, int*) { order.push_back(oid); });
    ASSERT_EQ(order.size(), static_cast<size_t>(c.count / 2));
    for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], idOf(static_cast<int>(2 * k + 1)));
}

KV_INSTANTIATE_TEST_SUITE_P(Steps, OidMapStepTest,
                            kvtest::Values(OidStepCase{"Dense", 1, 1, 50000}, OidStepCase{"StepOfHundred", 7, 100, 30000},
                                           OidStepCase{"StepOfPowerOfTwo", 3, 4096, 20000}, OidStepCase{"StepOfATableSize", 0, 4093, 3000},
                                           OidStepCase{"BeyondThirtyTwoBits", (PtOid{1} << 40) + 5, (PtOid{1} << 32) + 1, 20000},
                                           OidStepCase{"NegativeIds", -1000000, 3, 20000}),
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

}  // namespace
