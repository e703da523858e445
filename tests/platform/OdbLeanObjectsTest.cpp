// The lean in-memory forms of the object layer: the id map of the object cache and the sets, the
// value block and the entry blocks of a record (the stored bytes stay exactly as before), the id
// list of a set, and one store of a declaration storing a record reached twice only once.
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

TEST_P(OidMapTest, AgreesWithTheStandardMap) { AgreesWithTheStandardMap<OidMap<int>>(GetParam()); }
TEST_P(OidMapTest, PagesAgreeWithTheStandardMap) { AgreesWithTheStandardMap<OidPages<int>>(GetParam()); }
TEST_P(OidMapTest, InOrderAgreesWithTheStandardMap) { AgreesWithTheStandardMap<OidMap<int, true>>(GetParam()); }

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
INSTANTIATE_TEST_SUITE_P(Operations, OidMapTest,
                         ::testing::Values(OidMapCase{"DenseIdsFewErasures", 20000, 3000, 7},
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

TEST_P(OidMapStepTest, FindsEraseAndWalksStepsApart) {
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

INSTANTIATE_TEST_SUITE_P(Steps, OidMapStepTest,
                         ::testing::Values(OidStepCase{"Dense", 1, 1, 50000}, OidStepCase{"StepOfHundred", 7, 100, 30000},
                                           OidStepCase{"StepOfPowerOfTwo", 3, 4096, 20000}, OidStepCase{"StepOfATableSize", 0, 4093, 3000},
                                           OidStepCase{"BeyondThirtyTwoBits", (PtOid{1} << 40) + 5, (PtOid{1} << 32) + 1, 20000},
                                           OidStepCase{"NegativeIds", -1000000, 3, 20000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The maps and entries every record carries stay as small as they were made.
TEST(LeanLayoutTest, EntriesAndSetsStaySmall) {
    EXPECT_LE(sizeof(StSubObjectMengeEintrag), 32u);
    EXPECT_LE(sizeof(OidMap<MapBase>), 16u);
    EXPECT_LE(sizeof(OidMap<MapBase, true>), 16u);
    EXPECT_LE(sizeof(QRefMapOnDemand), 48u);
}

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

std::string LeanEncoded(const StFormularDimension& o) {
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
    EXPECT_EQ(LeanEncoded(o), expected);
    EXPECT_EQ(o.GetBetrag(3), 0.0);
    EXPECT_EQ(o.GetString(0).Str(), "");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 0, 0), 0);
    OdbReader r(expected);
    StFormularDimension back;
    ASSERT_TRUE(back.Load(r));
    EXPECT_EQ(LeanEncoded(back), expected);
}

TEST(LeanObjectTest, ValuesReadAnewReplaceThoseHeld) {
    StFormularDimension with;
    with.SetBetrag(1, 12.5);
    with.SetString(0, "Haus");
    with.SetFlagWord(FT_BETRAG, 1, 0, 1);
    const std::string full = LeanEncoded(with);
    StFormularDimension empty;
    const std::string none = LeanEncoded(empty);

    StFormularDimension o;
    OdbReader r1(full);
    ASSERT_TRUE(o.Load(r1));
    EXPECT_EQ(o.GetBetrag(1), 12.5);
    EXPECT_EQ(o.GetString(0).Str(), "Haus");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), 1);
    EXPECT_EQ(LeanEncoded(o), full);
    // The file now holds no values for it: none stay behind in memory.
    OdbReader r2(none);
    ASSERT_TRUE(o.Load(r2));
    EXPECT_EQ(o.GetBetrag(1), 0.0);
    EXPECT_EQ(o.GetString(0).Str(), "");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), 0);
    EXPECT_EQ(LeanEncoded(o), none);
}

// A record cut short anywhere, in its values, texts, flags or sets, is refused without harm,
// whether read into a new object or over one that holds values; one byte too many is refused as
// well.
TEST(LeanObjectTest, ARecordCutShortAnywhereIsRefused) {
    StFormularDimension full;
    full.SetInt(2, -7);
    full.SetLong(0, 10000000019L);
    full.SetString(0, "Haus");
    full.SetString(3, "Garten am See");
    full.SetDate(1, PtDate(2024, 3, 15));
    for (int i = 0; i < 40; ++i) full.SetBetrag(i, 0.5 * (i + 1));  // more slots than a record mostly has
    full.SetProzent(1, 12.5);
    full.SetFlagWord(FT_BETRAG, 1, 0, 1);
    full.SetFlagWord(FT_STRING, 300, 1, 2);
    // Flag keys are numbers from the file: one that reads like a text's key (an unknown field
    // type, as a damaged record can hold) must not be taken for a text when the record is cut.
    full.SetFlagWord(static_cast<FeldTyp>(0x40), 5, 0, 0x1234);
    full.SetFlagWord(static_cast<FeldTyp>(0x40), 5, 1, 0x5678);
    full.SetFlagWord(FT_PROZENT, 1, 0, 3);
    const std::string bytes = LeanEncoded(full);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::string shorter = bytes.substr(0, cut);
        StFormularDimension fresh;
        OdbReader r1(shorter);
        EXPECT_FALSE(fresh.Load(r1) && r1.AtEnd()) << "cut to " << cut << " of " << bytes.size();
        StFormularDimension held;
        held.SetBetrag(0, 1.0);
        held.SetString(0, "vorher");
        OdbReader r2(shorter);
        EXPECT_FALSE(held.Load(r2) && r2.AtEnd()) << "cut to " << cut;
    }
    StFormularDimension longer;
    const std::string overlong = bytes + '\x00';  // the reader only looks at the bytes: they must outlive it
    OdbReader r3(overlong);
    EXPECT_FALSE(longer.Load(r3));
    StFormularDimension back;
    OdbReader r4(bytes);
    ASSERT_TRUE(back.Load(r4));
    EXPECT_EQ(LeanEncoded(back), bytes);
    EXPECT_EQ(back.GetString(3).Str(), "Garten am See");
    EXPECT_EQ(back.GetBetrag(39), 20.0);
    EXPECT_EQ(back.GetInt(2), -7);
    EXPECT_TRUE(back.GetDate(1) == PtDate(2024, 3, 15));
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

// ---- the value block against the arrays it replaces ----

// The arrays as the object kept them before the value block: one per kind, grown to the highest
// index written, zeros between; flag triples in the order they were made. Encoded by the layout
// of schema version 1 (written out here from the layout, not taken from the object).
struct ArrayModel {
    std::vector<int> ints;
    std::vector<long> longs;
    std::vector<std::string> strs;
    std::vector<PtDate> dates;
    std::vector<double> betrag, prozent;
    std::vector<std::array<int, 3>> flags;

    template <class T>
    static void Put(std::vector<T>& v, int i, T x) {
        if (static_cast<size_t>(i) >= v.size()) v.resize(static_cast<size_t>(i) + 1);
        v[static_cast<size_t>(i)] = x;
    }
    void Flag(FeldTyp t, int i, int word, uint16_t w) {
        const int key = static_cast<int>((static_cast<uint32_t>(t) << 24) | (static_cast<uint32_t>(i) & 0xFFFFFF));
        for (auto& f : flags)
            if (f[0] == key) {
                f[1 + word] = w;
                return;
            }
        flags.push_back({key, word == 0 ? w : 0, word == 1 ? w : 0});
    }
    std::string Encode() const {
        OdbWriter w;
        w.U8(1);
        w.U16(0);
        w.I32(0);
        w.I32(0);
        w.Var(ints.size());
        for (int x : ints) w.I32(x);
        w.Var(longs.size());
        for (long x : longs) w.I64(x);
        w.Var(strs.size());
        for (const auto& x : strs) w.Str(x);
        w.Var(dates.size());
        for (const auto& d : dates) {
            w.U16(static_cast<uint16_t>(d.GetYear()));
            w.U8(static_cast<uint8_t>(d.GetMonth()));
            w.U8(static_cast<uint8_t>(d.GetDay()));
        }
        w.Var(betrag.size());
        for (double x : betrag) w.F64(x);
        w.Var(prozent.size());
        for (double x : prozent) w.F64(x);
        w.Var(flags.size());
        for (const auto& f : flags) {
            w.Var(static_cast<uint32_t>(f[0]));
            w.U16(static_cast<uint16_t>(f[1]));
            w.U16(static_cast<uint16_t>(f[2]));
        }
        w.Var(0);  // no children
        w.Var(0);  // no owned entries
        w.Var(0);  // no on-demand entries
        return w.Data();
    }
};

struct ValueCase {
    const char* name;
    int operations;
    int maxIndex;
    bool zerosToo;  // also write zeros (and empty texts), which must keep the array's length
    int batch = 0;  // values handed over this many at a time through SetValues, as a store does
};

class ValueBlockTest : public ::testing::TestWithParam<ValueCase> {};

// Random writes of every kind, overwrites included: every read, and the bytes written, are those
// of the arrays; an object read back from those bytes reads and writes the same again.
TEST_P(ValueBlockTest, ReadsAndWritesAsTheArrays) {
    const ValueCase& c = GetParam();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> kind(0, 6), index(0, c.maxIndex), value(-3, 3);
    StFormularDimension o;
    ArrayModel m;
    // Batched values wait here (texts beside them) until the batch is full.
    using W = StFormularDimension::ValueWrite;
    std::vector<W> pending;
    std::deque<PtString> texts;
    auto flush = [&] {
        o.SetValues(pending.data(), pending.size());
        pending.clear();
        texts.clear();
    };
    auto put = [&](StFormularDimension::SlotKind k, int i, uint64_t bits, const std::string* text, auto set) {
        if (c.batch == 0) return set();
        if (text) texts.emplace_back(*text);
        pending.push_back(W{k, i, bits, text ? &texts.back() : nullptr});
        if (pending.size() == static_cast<size_t>(c.batch)) flush();
    };
    for (int n = 0; n < c.operations; ++n) {
        const int i = index(rng);
        int v = value(rng);
        if (!c.zerosToo && v == 0) v = 5;
        switch (kind(rng)) {
            case 0:
                put(StFormularDimension::kInt, i, static_cast<uint64_t>(static_cast<int64_t>(v * 1000003)), nullptr,
                    [&] { o.SetInt(i, v * 1000003); });
                m.Put(m.ints, i, v * 1000003);
                break;
            case 1:
                put(StFormularDimension::kLong, i, static_cast<uint64_t>(v * 10000000019L), nullptr,
                    [&] { o.SetLong(i, v * 10000000019L); });
                m.Put(m.longs, i, v * 10000000019L);
                break;
            case 2: {
                const std::string t = v == 0 ? "" : "Text " + std::to_string(v) + std::string(static_cast<size_t>(i % 40), 'x');
                put(StFormularDimension::kStr, i, 0, &t, [&] { o.SetString(i, t); });
                m.Put(m.strs, i, t);
                break;
            }
            case 3: {
                const PtDate d = v == 0 ? PtDate() : PtDate(2000 + v, 1 + (i % 12), 1 + (i % 28));
                put(StFormularDimension::kDate, i, StFormularDimension::DateValue(d), nullptr, [&] { o.SetDate(i, d); });
                m.Put(m.dates, i, d);
                break;
            }
            case 4:
                put(StFormularDimension::kBetrag, i, StFormularDimension::DoubleValue(v * 0.25), nullptr,
                    [&] { o.SetBetrag(i, v * 0.25); });
                m.Put(m.betrag, i, v * 0.25);
                break;
            case 5:
                // A negative zero is kept as it is.
                put(StFormularDimension::kProzent, i, StFormularDimension::DoubleValue(v == 0 ? -0.0 : v * 12.5), nullptr,
                    [&] { o.SetProzent(i, v == 0 ? -0.0 : v * 12.5); });
                m.Put(m.prozent, i, v == 0 ? -0.0 : v * 12.5);
                break;
            default: {
                const FeldTyp t = static_cast<FeldTyp>(i % 7);
                o.SetFlagWord(t, i, v & 1, static_cast<uint16_t>(v + 3));
                m.Flag(t, i, v & 1, static_cast<uint16_t>(v + 3));
                break;
            }
        }
    }
    flush();
    auto check = [&](const StFormularDimension& x) {
        for (int i = 0; i <= c.maxIndex + 1; ++i) {
            auto at = [i](const auto& v) {
                return static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : typename std::decay_t<decltype(v)>::value_type{};
            };
            ASSERT_EQ(x.GetInt(i), at(m.ints)) << i;
            ASSERT_EQ(x.GetLong(i), at(m.longs)) << i;
            ASSERT_EQ(x.GetString(i).Str(), at(m.strs)) << i;
            ASSERT_TRUE(x.GetDate(i) == at(m.dates)) << i;
            ASSERT_EQ(x.GetBetrag(i), at(m.betrag)) << i;
            ASSERT_EQ(std::signbit(x.GetProzent(i)), std::signbit(at(m.prozent))) << i;
            ASSERT_EQ(x.GetProzent(i), at(m.prozent)) << i;
        }
        for (const auto& f : m.flags) {
            const FeldTyp t = static_cast<FeldTyp>(static_cast<uint32_t>(f[0]) >> 24);
            const int i = f[0] & 0xFFFFFF;
            ASSERT_EQ(x.GetFlagWord(t, i, 0), f[1]);
            ASSERT_EQ(x.GetFlagWord(t, i, 1), f[2]);
        }
        // A load's batch read gives what the getters give, in slot order and out of it.
        using R = StFormularDimension::ValueRead;
        std::vector<R> reads;
        // Every index (of a sparse record the first ones and the last).
        std::vector<int> indices;
        for (int i = -1; i <= std::min(c.maxIndex, 3000); ++i) indices.push_back(i);
        if (c.maxIndex > 3000) indices.insert(indices.end(), {c.maxIndex - 1, c.maxIndex});
        indices.push_back(c.maxIndex + 1);
        for (int k = 0; k < StFormularDimension::kSlotKinds; ++k)
            for (int i : indices) reads.push_back(R{static_cast<StFormularDimension::SlotKind>(k), i, 7, nullptr, true});
        for (bool shuffled : {false, true}) {
            if (shuffled) std::shuffle(reads.begin(), reads.end(), std::mt19937(3));
            ASSERT_TRUE(x.GetValues(reads.data(), reads.size()));
            for (const R& r : reads) {
                const int i = r.index;
                switch (r.kind) {
                    case StFormularDimension::kInt:
                        ASSERT_EQ(static_cast<int>(r.bits), x.GetInt(i)) << i;
                        break;
                    case StFormularDimension::kLong:
                        ASSERT_EQ(static_cast<long>(r.bits), x.GetLong(i)) << i;
                        break;
                    case StFormularDimension::kStr:
                        ASSERT_EQ(r.text ? r.text->Str() : std::string(), x.GetString(i).Str()) << i;
                        break;
                    case StFormularDimension::kDate:
                        ASSERT_TRUE((r.found ? StFormularDimension::DateOfValue(r.bits) : PtDate()) == x.GetDate(i)) << i;
                        break;
                    case StFormularDimension::kBetrag:
                        ASSERT_EQ(r.bits, StFormularDimension::DoubleValue(x.GetBetrag(i))) << i;
                        break;
                    default:
                        ASSERT_EQ(r.bits, StFormularDimension::DoubleValue(x.GetProzent(i))) << i;
                        break;
                }
                if (i < 0) {
                    ASSERT_FALSE(r.found);
                }
            }
        }
    };
    check(o);
    const std::string expected = m.Encode();
    ASSERT_EQ(LeanEncoded(o), expected);
    StFormularDimension back;
    OdbReader r(expected);
    ASSERT_TRUE(back.Load(r));
    check(back);
    EXPECT_EQ(LeanEncoded(back), expected) << "a zero below the last index is not held, yet written again";
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueBlockTest,
                         ::testing::Values(ValueCase{"FewSlots", 12, 3, false}, ValueCase{"ManyIndices", 3000, 200, true},
                                           ValueCase{"ZerosAndEmptyTexts", 400, 30, true}, ValueCase{"SparseHighIndices", 60, 100000, true},
                                           // Stores: a record's values at once (overwrites within one batch
                                           // included), into an empty block and into one already holding slots.
                                           ValueCase{"BatchesOfARecord", 400, 30, true, 20},
                                           ValueCase{"OneLargeBatch", 3000, 200, true, 3000}, ValueCase{"BatchesOfOne", 200, 10, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValueBlockTest, ZerosAtTheEndKeepTheLengthWrittenAndRead) {
    // Amounts [0, 0, 5, 0]: four stored, one held; the file's bytes come back unchanged.
    ArrayModel m;
    m.betrag = {0.0, 0.0, 5.0, 0.0};
    const std::string bytes = m.Encode();
    StFormularDimension o;
    OdbReader r(bytes);
    ASSERT_TRUE(o.Load(r));
    EXPECT_EQ(o.GetBetrag(2), 5.0);
    EXPECT_EQ(o.GetBetrag(3), 0.0);
    EXPECT_EQ(LeanEncoded(o), bytes);
    o.SetBetrag(6, 1.0);  // the array grows to 7
    m.betrag.resize(7);
    m.betrag[6] = 1.0;
    EXPECT_EQ(LeanEncoded(o), m.Encode());
}

TEST(ValueBlockTest, InfiniteAndNaNAmountsAreStoredAsZeroAndCounted) {
    StFormularDimension o;
    o.SetBetrag(0, 1.5);
    const long before = StNonFiniteRejected();
    o.SetBetrag(0, std::numeric_limits<double>::infinity());
    o.SetProzent(2, std::nan(""));
    EXPECT_EQ(StNonFiniteRejected(), before + 2);
    EXPECT_EQ(o.GetBetrag(0), 0.0);
    EXPECT_EQ(o.GetProzent(2), 0.0);
    ArrayModel m;
    m.betrag = {0.0};
    m.prozent = {0.0, 0.0, 0.0};
    EXPECT_EQ(LeanEncoded(o), m.Encode());
}

// No amount or percentage is written infinite or NaN, so one read from a file is damage: the
// record is refused, whether read into a new object or into the arrays a tool holds. A tool that
// writes such a value into the arrays gets zero written, as from the setters.
TEST(ValueBlockTest, InfiniteAndNaNAmountsAreNeitherReadNorWritten) {
    const double kBad[] = {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    PtMember betragMember;
    betragMember.m_Name = "m_Betrag";
    for (const double bad : kBad) {
        for (const bool prozent : {false, true}) {
            for (const bool expanded : {false, true}) {
                SCOPED_TRACE(testing::Message() << bad << (prozent ? " percentage" : " amount") << (expanded ? ", arrays" : ""));
                ArrayModel m;
                m.betrag = {1.0, 2.0};
                m.prozent = {5.0};
                (prozent ? m.prozent : m.betrag).push_back(bad);
                StFormularDimension o;
                if (expanded) {
                    ASSERT_NE(o.MemberAddress(betragMember), nullptr);
                }
                const std::string bytes = m.Encode();
                OdbReader r(bytes);
                EXPECT_FALSE(o.Load(r) && !r.Failed());
            }
        }
        StFormularDimension tool;
        tool.SetBetrag(0, 3.0);
        auto* betrag = static_cast<doubleCSet*>(tool.MemberAddress(betragMember));
        ASSERT_NE(betrag, nullptr);
        betrag->m_Items[0] = bad;
        const long before = StNonFiniteRejected();
        ArrayModel zero;
        zero.betrag = {0.0};
        EXPECT_EQ(LeanEncoded(tool), zero.Encode());
        EXPECT_EQ(StNonFiniteRejected(), before + 1);
    }
}

// A month past 12 or a day past 31 is no date: a record holding one is refused, in both forms,
// and neither a setter nor a tool's write through the arrays writes one (the empty date is kept
// instead). A date that merely does not exist in its month, or one without month and day, is
// read as it was written.
TEST(ValueBlockTest, ImpossibleDatesAreNeitherReadNorWritten) {
    struct DateCase {
        PtDate date;
        bool readable;
    };
    const DateCase cases[] = {
        {PtDate(2023, 14, 1), false}, {PtDate(2023, 1, 40), false}, {PtDate(2023, 255, 255), false},
        {PtDate(2023, 2, 31), true},  {PtDate(2023, 0, 0), true},   {PtDate(), true},
    };
    PtMember dateMember;
    dateMember.m_Name = "m_Date";
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.GetDay() << "." << c.date.GetMonth() << "." << c.date.GetYear());
        ArrayModel m;
        m.dates = {PtDate(2024, 3, 15), c.date};
        const std::string bytes = m.Encode();
        for (const bool expanded : {false, true}) {
            StFormularDimension o;
            if (expanded) {
                ASSERT_NE(o.MemberAddress(dateMember), nullptr);
            }
            OdbReader r(bytes);
            const bool read = o.Load(r) && r.AtEnd();
            EXPECT_EQ(read, c.readable) << (expanded ? "arrays" : "block");
            if (read) {
                EXPECT_EQ(LeanEncoded(o), bytes);
            }
        }
        StFormularDimension set;
        set.SetDate(1, c.date);
        StFormularDimension tool;
        auto* dates = static_cast<PtDateCSet*>(tool.MemberAddress(dateMember));
        ASSERT_NE(dates, nullptr);
        dates->m_Items = {PtDate(), c.date};
        ArrayModel written;
        written.dates = {PtDate(), c.readable ? c.date : PtDate()};
        EXPECT_EQ(LeanEncoded(set), written.Encode()) << "setter";
        EXPECT_EQ(LeanEncoded(tool), written.Encode()) << "tool";
    }
}

TEST(ValueBlockTest, ValuesHeldBeforeAToolAsksForTheArraysStayAndWritesGoThrough) {
    StFormularDimension o;
    o.SetBetrag(1, 7.5);
    o.SetString(0, "Haus");
    o.SetFlagWord(FT_BETRAG, 1, 0, kMemberFlagGetippteNull);
    const std::string before = LeanEncoded(o);
    PtMember m;
    m.m_Name = "m_Betrag";
    auto* betrag = static_cast<doubleCSet*>(o.MemberAddress(m));
    ASSERT_NE(betrag, nullptr);
    ASSERT_EQ(betrag->GetNum(), 2);
    EXPECT_EQ(betrag->GetAt(1), 7.5);
    EXPECT_EQ(LeanEncoded(o), before) << "the same bytes either way";
    o.SetBetrag(3, 2.0);
    EXPECT_EQ(betrag->GetNum(), 4);
    betrag->m_Items[0] = 1.25;
    EXPECT_EQ(o.GetBetrag(0), 1.25);
    EXPECT_EQ(o.GetString(0).Str(), "Haus");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), kMemberFlagGetippteNull);
    // Read anew: the arrays the tool holds are filled again in place.
    OdbReader r(before);
    ASSERT_TRUE(o.Load(r));
    EXPECT_EQ(betrag->GetNum(), 2);
    EXPECT_EQ(o.GetBetrag(0), 0.0);
    EXPECT_EQ(LeanEncoded(o), before);
}

// A store's batch keeps what the setters keep: the amount guard, texts of their own, indices out
// of range ignored, and writes through to the arrays a tool holds.
TEST(ValueBlockTest, ABatchActsAsItsSetters) {
    using W = StFormularDimension::ValueWrite;
    PtString text("Haus");
    for (bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "arrays held by a tool" : "value block");
        StFormularDimension o;
        o.SetString(0, "alt");
        o.SetFlagWord(FT_BETRAG, 1, 0, kMemberFlagGetippteNull);
        doubleCSet* betrag = nullptr;
        if (expanded) {
            PtMember m;
            m.m_Name = "m_Betrag";
            betrag = static_cast<doubleCSet*>(o.MemberAddress(m));
            ASSERT_NE(betrag, nullptr);
        }
        const long before = StNonFiniteRejected();
        W writes[] = {
            {StFormularDimension::kBetrag, 1, StFormularDimension::DoubleValue(std::numeric_limits<double>::infinity()), nullptr},
            {StFormularDimension::kStr, 0, 0, &text},
            {StFormularDimension::kInt, -1, 5, nullptr},
            {StFormularDimension::kProzent, 0, StFormularDimension::DoubleValue(std::nan("")), nullptr},
            {StFormularDimension::kBetrag, 0, StFormularDimension::DoubleValue(2.5), nullptr},
        };
        o.SetValues(writes, std::size(writes));
        EXPECT_EQ(StNonFiniteRejected(), before + 2);
        // A batch read leaves arrays a tool holds to their getters.
        StFormularDimension::ValueRead read{StFormularDimension::kBetrag, 0, 0, nullptr, false};
        EXPECT_EQ(o.GetValues(&read, 1), !expanded);
        EXPECT_EQ(o.GetString(0).Str(), "Haus");
        text = PtString("anders");
        EXPECT_EQ(o.GetString(0).Str(), "Haus") << "the object keeps a text of its own";
        EXPECT_EQ(o.GetBetrag(0), 2.5);
        EXPECT_EQ(o.GetBetrag(1), 0.0);
        EXPECT_EQ(o.GetInt(0), 0);
        EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), kMemberFlagGetippteNull);
        if (betrag) {
            ASSERT_EQ(betrag->GetNum(), 2);
            EXPECT_EQ(betrag->GetAt(0), 2.5);
        }
        ArrayModel m;
        m.strs = {"Haus"};
        m.betrag = {2.5, 0.0};
        m.prozent = {0.0};
        m.Flag(FT_BETRAG, 1, 0, kMemberFlagGetippteNull);
        EXPECT_EQ(LeanEncoded(o), m.Encode());
        text = PtString("Haus");
    }
}

// ---- entries beside the object ----

TEST(EntryBlockTest, EntriesKeepTheirAddressesAndComeBackFromTheFile) {
    StFormularVerweisDimension o;
    std::vector<StSubObjectMengeEintrag*> owned, named;
    for (int i = 0; i < 40; ++i) {
        StSubObjectMengeEintrag* e = nullptr;
        // Every third owned index is left out: it is written as absent.
        if (i % 3 != 2) {
            ASSERT_EQ(o.GetSubObjectMengeEintrag(e, i), 0);
            owned.push_back(e);
        }
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(&o, o.GetOnDemandCSet(), e, i, nullptr), 0);
        named.push_back(e);
    }
    // Asked again, each index gives the same entry: the blocks made later moved nothing.
    for (int i = 0, k = 0; i < 40; ++i) {
        StSubObjectMengeEintrag* e = nullptr;
        if (i % 3 != 2) {
            ASSERT_EQ(o.GetSubObjectMengeEintrag(e, i), 0);
            EXPECT_EQ(e, owned[static_cast<size_t>(k++)]);
            EXPECT_EQ(e->GetOwner(), &o);
        }
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(&o, o.GetOnDemandCSet(), e, i, nullptr), 0);
        EXPECT_EQ(e, named[static_cast<size_t>(i)]);
    }
    StFormularDimension plain;
    StSubObjectMengeEintrag* none = nullptr;
    EXPECT_NE(ST_GetSubObjectMengeEintrag(&plain, plain.GetOnDemandCSet(), none, 0, nullptr), 0) << "a plain dimension has none";
    EXPECT_NE(o.GetSubObjectMengeEintrag(none, -1), 0);

    // Owned index 0 holds three ids, on-demand index 5 one id. The entry lists as stored: 40
    // owned slots with every third absent, 40 on-demand slots all present.
    StFormularVerweisDimension target;
    OdbWriter expected;
    expected.U8(1);
    expected.U16(0);
    expected.I32(0);
    expected.I32(0);
    for (int k = 0; k < 7; ++k) expected.Var(0);
    expected.Var(0);  // no children
    expected.Var(40);
    for (int i = 0; i < 40; ++i) {
        expected.U8(i % 3 != 2 ? 1 : 0);
        if (i == 0) {
            expected.Var(3);
            expected.Var(11);
            expected.Var(12);
            expected.Var(13);
        } else if (i % 3 != 2) {
            expected.Var(0);
        }
    }
    expected.Var(40);
    for (int i = 0; i < 40; ++i) {
        expected.U8(1);
        if (i == 5) {
            expected.Var(1);
            expected.Var(99);
        } else {
            expected.Var(0);
        }
    }
    const std::string bytes = expected.Data();
    // Load into the object that holds the entries: the entries are filled in place.
    OdbReader r(bytes);
    ASSERT_TRUE(o.Load(r));
    EXPECT_EQ(owned[0]->Elements().GetNum(), 3);
    EXPECT_EQ(owned[0]->Elements().GetOidAt(2), 13);
    EXPECT_EQ(named[5]->Elements().GetOidAt(0), 99);
    EXPECT_EQ(LeanEncoded(o), bytes);
    // Load into a fresh object: the same bytes again.
    OdbReader r2(bytes);
    ASSERT_TRUE(target.Load(r2));
    EXPECT_EQ(LeanEncoded(target), bytes);
    std::vector<PtOid> referenced;
    target.CollectReferenced(referenced);
    EXPECT_EQ(referenced, (std::vector<PtOid>{11, 12, 13, 99}));
}

TEST(EntryBlockTest, SharedMapsAreListedUntilRemoved) {
    StFormularDimension o;
    int a = 0, b = 0, c = 0;
    auto listed = [&o] {
        std::vector<void*> v;
        o.ForEachShared([&](void* m) { v.push_back(m); });
        std::sort(v.begin(), v.end());
        return v;
    };
    auto sorted = [](std::vector<void*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_FALSE(o.HasShared());
    o.AddShared(&a);
    o.AddShared(&b);
    o.AddShared(&c);
    EXPECT_EQ(listed(), sorted({&a, &b, &c}));
    o.RemoveShared(&a);
    EXPECT_EQ(listed(), sorted({&b, &c}));
    o.RemoveShared(&c);
    EXPECT_EQ(listed(), sorted({&b}));
    o.RemoveShared(&a);  // not there: nothing changes
    EXPECT_EQ(listed(), sorted({&b}));
    o.RemoveShared(&b);
    EXPECT_FALSE(o.HasShared());
    o.AddShared(&c);
    o.AddShared(&a);
    o.ClearShared();
    EXPECT_FALSE(o.HasShared());
}

TEST(OidListTest, AgreesWithTheStandardVector) {
    std::mt19937 rng(3);
    PtOidList list;
    std::vector<PtOid> reference;
    for (int n = 0; n < 3000; ++n) {
        const int op = static_cast<int>(rng() % 4);
        if (op == 0 && !reference.empty()) {
            const size_t at = rng() % reference.size();
            list.erase(list.begin() + at);
            reference.erase(reference.begin() + static_cast<long>(at));
        } else if (op == 1) {
            const size_t at = reference.empty() ? 0 : rng() % (reference.size() + 1);
            list.insert(list.begin() + at, n);
            reference.insert(reference.begin() + static_cast<long>(at), n);
        } else if (op == 2 && n % 97 == 0) {
            list.clear();
            reference.clear();
        } else {
            list.push_back(n);
            reference.push_back(n);
        }
        ASSERT_EQ(std::vector<PtOid>(list), reference);
    }
    PtOidList copy = list;
    PtOidList moved = std::move(copy);
    EXPECT_EQ(std::vector<PtOid>(moved), reference);
    PtOidList one;
    one.push_back(42);
    PtOidList oneCopy;
    oneCopy = one;
    EXPECT_EQ(oneCopy.size(), 1u);
    EXPECT_EQ(oneCopy.front(), 42);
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
            m_Owned.StoreOpenObjects(ctx);
            m_Named.StoreOpenObjects(ctx);
            if (m_NachDenMengen) m_NachDenMengen();
        }
        return 0;
    }
    PtString GetMapClassName() override { return "OwnerMap"; }
    int GetMapKind() override { return 1; }
    CountingSet m_Owned;
    CountingRefs m_Named;
    // What a record's store hook does after the sets are stored (nothing when empty).
    std::function<void()> m_NachDenMengen;
};

TEST(StoreRoundTest, ARecordReachedTwiceInOneStoreIsStoredOnce) {
    kvtest::TempDir tmp("kvlean");
    const std::string dir = tmp.Path();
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
}

// A store begun by a hook inside another store is a store of its own, whatever runs further out
// on the thread: a record the outer store has written already and the hook changes is written
// again with the hook's value, while the outer store still passes the records it reaches twice.
TEST(StoreRoundTest, AStoreBegunInsideAnotherIsAStoreOfItsOwn) {
    kvtest::TempDir tmp("kvlean");
    PtBase db;
    ASSERT_TRUE(db.Open(tmp.Path() + "/innen.kvdb").ok());
    OwnerMap owner(new StFormularVerweisDimension(&db), 0);
    StDataExchange attach(0, StDataExchange::ActionAttach);
    owner.MapDataExchange(&attach);
    std::vector<CountingMap*> elements;
    for (int i = 0; i < 2; ++i) {
        MapBase* m = nullptr;
        ASSERT_EQ(owner.m_Owned.CreateNewMap(m, true, false), 0);
        auto* e = static_cast<CountingMap*>(m);
        e->m_Wert = 10.0 + i;
        ASSERT_EQ(owner.m_Named.Append(e), 0);
        elements.push_back(e);
    }
    // The hook corrects the first element after the sets have stored it and stores it itself.
    owner.m_NachDenMengen = [&] {
        elements[0]->m_Wert = 99.0;
        elements[0]->StoreMap(1, 0);
    };
    ASSERT_EQ(owner.StoreMap(1, 0), 0);
    EXPECT_EQ(elements[0]->GetObject()->GetBetrag(0), 99.0) << "the hook's own store was passed as part of the outer one";
    EXPECT_EQ(elements[0]->m_nStores, 2) << "once by the outer store, once by the hook";
    EXPECT_EQ(elements[1]->m_nStores, 1) << "reached twice by the outer store, stored once";
    // The next outer store is a round of its own again.
    owner.m_NachDenMengen = nullptr;
    ASSERT_EQ(owner.StoreMap(1, 0), 0);
    EXPECT_EQ(elements[0]->m_nStores, 3);
    EXPECT_EQ(elements[1]->m_nStores, 2);
    EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
    StDataExchange release(0, StDataExchange::ActionRelease);
    owner.MapDataExchange(&release);
    db.Close();
}

// ---- the store list ----

struct StoreListCase {
    const char* name;
    bool twoFiles;  // objects of two files in one list
};

class StoreListTest : public ::testing::TestWithParam<StoreListCase> {};

// A save through the store list whose write fails keeps the queued objects of that file in the
// list and writes nothing of them; the next save writes them all and empties the list. A
// deletion in a file with nothing queued is part of the save.
TEST_P(StoreListTest, AFailedSaveKeepsTheListAndTheNextWritesAll) {
    kvtest::TempDir tmp("kvlist");
    const std::string dir = tmp.Path();
    SteuernStoreList* list = GetGlobalStoreList();
    list->Clear();
    PtOid doomed = 0;
    {
        PtBase other;
        ASSERT_TRUE(other.Open(dir + "/andere.kvdb").ok());
        auto* gone = new StFormularDimension(&other);
        ASSERT_TRUE(other.Commit({gone}).ok());
        doomed = gone->GetOid();
    }
    std::vector<std::pair<std::string, PtOid>> written;
    {
        kvtest::ScopedFaultyStorage faults;
        PtBase a, b, other;
        ASSERT_TRUE(a.Open(dir + "/a.kvdb").ok());
        ASSERT_TRUE(b.Open(dir + "/b.kvdb").ok());
        ASSERT_TRUE(other.Open(dir + "/andere.kvdb", PtBase::kOpenExisting).ok());
        ASSERT_TRUE(other.Delete(other.Get(doomed)).ok());
        std::vector<StFormularDimension*> queued;
        for (int i = 0; i < 100; ++i) {
            PtBase& db = GetParam().twoFiles && i % 3 == 0 ? b : a;
            auto* o = new StFormularDimension(&db);
            o->SetBetrag(0, i);
            list->Append(o);
            queued.push_back(o);
            written.emplace_back(&db == &a ? "/a.kvdb" : "/b.kvdb", o->GetOid());
        }
        faults.Fail(StorageOp::kWrite, kOdbDiskFull, 40);
        EXPECT_EQ(list->Store().code, kOdbDiskFull);
        // The file of the failed write keeps all of its objects queued; a file saved before it
        // in the same store keeps its save.
        int kept = 0;
        for (StFormularDimension* o : queued) {
            if (o->GetBase() == &a) {
                EXPECT_FALSE(o->IsWritten());
            }
            EXPECT_EQ(list->Contains(o), !o->IsWritten());
            kept += list->Contains(o) ? 1 : 0;
        }
        EXPECT_EQ(list->GetCount(), kept);
        EXPECT_EQ(kept, GetParam().twoFiles ? 66 : 100);
        faults.Faults().Clear();
        ASSERT_TRUE(list->Store().ok());
        EXPECT_EQ(list->GetCount(), 0);
        for (StFormularDimension* o : queued) {
            EXPECT_FALSE(list->Contains(o));
            EXPECT_TRUE(o->IsWritten());
        }
    }
    for (const auto& [file, oid] : written) {
        PtBase db;
        ASSERT_TRUE(db.Open(dir + file, PtBase::kOpenExisting).ok());
        auto* o = dynamic_cast<StFormularDimension*>(db.Get(oid));
        ASSERT_NE(o, nullptr) << file << " " << oid;
    }
    PtBase other;
    ASSERT_TRUE(other.Open(dir + "/andere.kvdb", PtBase::kOpenExisting).ok());
    EXPECT_EQ(other.Get(doomed), nullptr) << "the deletion was saved";
}

INSTANTIATE_TEST_SUITE_P(Files, StoreListTest, ::testing::Values(StoreListCase{"OneFile", false}, StoreListCase{"TwoFiles", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What no entry can hold is found in either form of an object's values: an amount outside the
// amount range or not finite (a tool's arrays can hold one), a date that is no calendar date of a
// year from 1 on; percentages need only be finite. The first such value is named by kind and index.
TEST(ValueBlockTest, FindsValuesNoEntryCanHold) {
    using K = StFormularDimension;
    struct Case {
        const char* name;
        K::SlotKind kind;  // kInt: nothing to find
        double zahl;
        PtDate datum;
    };
    const Case cases[] = {
        {"amount at the limit", K::kInt, -999999999999.99, PtDate()},
        {"amount past the limit", K::kBetrag, 1000000000000.0, PtDate()},
        {"amount 1e15", K::kBetrag, 1e15, PtDate()},
        {"amount 1e308", K::kBetrag, -1e308, PtDate()},
        {"amount infinite", K::kBetrag, std::numeric_limits<double>::infinity(), PtDate()},
        {"percentage large", K::kInt, 5e12, PtDate()},
        {"percentage NaN", K::kProzent, std::nan(""), PtDate()},
        {"29 February of a leap year", K::kInt, 0, PtDate(2024, 2, 29)},
        {"31 February", K::kDate, 0, PtDate(2023, 2, 31)},
        {"year -5", K::kDate, 0, PtDate(-5, 6, 1)},
        {"no month and day", K::kDate, 0, PtDate(2023, 0, 0)},
    };
    PtMember betragMember, prozentMember;
    betragMember.m_Name = "m_Betrag";
    prozentMember.m_Name = "m_Prozent";
    for (const Case& c : cases) {
        for (const bool expanded : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (expanded ? ", arrays" : ""));
            const bool prozent = std::string(c.name).rfind("percentage", 0) == 0;
            StFormularDimension o;
            o.SetBetrag(0, 12.5);
            o.SetDate(0, PtDate(2020, 1, 1));
            if (expanded) {
                ASSERT_NE(o.MemberAddress(betragMember), nullptr);
            }
            if (!c.datum.IsEmpty()) {
                o.SetDate(2, c.datum);
            } else if (expanded) {
                // The arrays take what a tool writes, past the setters.
                auto* a = static_cast<doubleCSet*>(o.MemberAddress(prozent ? prozentMember : betragMember));
                a->m_Items.resize(3);
                a->m_Items[2] = c.zahl;
            } else if (std::isfinite(c.zahl)) {
                if (prozent)
                    o.SetProzent(2, c.zahl);
                else
                    o.SetBetrag(2, c.zahl);
            } else {
                continue;  // the setters keep no such value
            }
            K::UngueltigerWert w;
            const bool found = o.FindeUngueltigenWert(w);
            EXPECT_EQ(found, c.kind != K::kInt);
            if (!found || c.kind == K::kInt) continue;
            EXPECT_EQ(w.kind, c.kind);
            EXPECT_EQ(w.index, 2);
            if (c.kind == K::kDate) {
                EXPECT_EQ(w.datum, c.datum);
            }
        }
    }
}

// Only what the root reaches counts: an object of another declaration in the same file, or one
// not in memory, is not named.
TEST(ValueBlockTest, NamesOnlyTheObjectsTheRootReaches) {
    kvtest::TempDir tmp("kvungueltig");
    const std::string dir = tmp.Path();
    PtBase db;
    ASSERT_TRUE(db.Open(dir + "/e.kvdb").ok());
    auto* root = new StFormularDimension(&db);
    auto* child = new StFormularDimension(&db);
    auto* other = new StFormularDimension(&db);
    StSubObjectMengeEintrag* e = nullptr;
    ASSERT_EQ(root->GetSubObjectMengeEintrag(e, 0), 0);
    e->Elements().Append(child);
    child->SetBetrag(1, 2e12);
    other->SetDate(0, PtDate(2023, 2, 30));
    const auto found = StUngueltigeWerte(db, root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].oid, child->GetOid());
    EXPECT_EQ(found[0].wert.kind, StFormularDimension::kBetrag);
    EXPECT_EQ(found[0].wert.index, 1);
    EXPECT_EQ(StUngueltigeWerte(db, other).size(), 1u);
    child->SetBetrag(1, 2e11);
    EXPECT_TRUE(StUngueltigeWerte(db, root).empty()) << "a corrected value is found no more";
    db.Close();
}

}  // namespace
