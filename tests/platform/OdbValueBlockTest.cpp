// The value block of a record against the value arrays it replaces: made on the first value,
// read and written as the arrays were (the stored bytes stay exactly as before), no infinite, NaN
// or impossible date read or written.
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
#include "ObjektBytes.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/OidMap.h"
#include "odb/PtBase.h"
#include "tolvane/MapSets.h"
#include "tolvane/StFlaggen.h"
#include "tolvane/StObjects.h"
#include "tolvane/SteuernStoreList.h"

using kvtest::StorageOp;

namespace {
// ---- value arrays made on the first value ----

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
    EXPECT_EQ(ObjektBytes(o), expected);
    EXPECT_EQ(o.GetBetrag(3), 0.0);
    EXPECT_EQ(o.GetString(0).Str(), "");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 0, 0), 0);
    OdbReader r(expected);
    StFormularDimension back;
    ASSERT_TRUE(back.Load(r));
    EXPECT_EQ(ObjektBytes(back), expected);
}

// The flags of many members at once give what each member's own read gives: the first flag of
// a key where a file holds the same key twice, 0 for a member without a flag, whatever the order
// of the reads and of the flags held.
TEST(LeanObjectTest, FlagWordsOfManyMembersAreThoseOfEachMember) {
    // An object of schema version 1 without values, its flags as given (key, word 0, word 1).
    auto objekt = [](const std::vector<std::array<uint32_t, 3>>& flags) {
        std::string b("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 17);
        b += static_cast<char>(flags.size());
        for (const auto& [key, lo, hi] : flags) {
            for (uint32_t k = key;; k >>= 7) {
                if (k < 0x80) {
                    b += static_cast<char>(k);
                    break;
                }
                b += static_cast<char>((k & 0x7F) | 0x80);
            }
            b += {static_cast<char>(lo & 0xFF), static_cast<char>(lo >> 8), static_cast<char>(hi & 0xFF), static_cast<char>(hi >> 8)};
        }
        b += std::string(3, '\0');
        return b;
    };
    auto key = [](FeldTyp t, int i) { return static_cast<uint32_t>(t) << 24 | static_cast<uint32_t>(i); };
    struct Fall {
        const char* was;
        std::vector<std::array<uint32_t, 3>> flags;
        std::vector<std::pair<FeldTyp, int>> reads;
    };
    const Fall faelle[] = {
        {"one flag per member, in the members' order",
         {{key(FT_INT, 0), 1, 2}, {key(FT_SHORT, 1), 3, 4}, {key(FT_INT, 9), 5, 6}, {key(FT_BETRAG, 0), 7, 8}},
         {{FT_INT, 0}, {FT_SHORT, 1}, {FT_INT, 9}, {FT_BETRAG, 0}}},
        {"the same flags, read in another order",
         {{key(FT_INT, 0), 1, 2}, {key(FT_SHORT, 1), 3, 4}, {key(FT_INT, 9), 5, 6}, {key(FT_BETRAG, 0), 7, 8}},
         {{FT_BETRAG, 0}, {FT_INT, 0}, {FT_INT, 9}, {FT_SHORT, 1}}},
        {"a member without a flag", {{key(FT_INT, 0), 1, 2}, {key(FT_BETRAG, 3), 7, 8}}, {{FT_INT, 0}, {FT_BETRAG, 2}}},
        {"a key held twice, read twice in its order",
         {{key(FT_BETRAG, 1), 1, 2}, {key(FT_BETRAG, 1), 3, 4}},
         {{FT_BETRAG, 1}, {FT_BETRAG, 1}}},
        {"a key held twice among others",
         {{key(FT_INT, 2), 9, 9}, {key(FT_BETRAG, 1), 1, 2}, {key(FT_BETRAG, 1), 3, 4}},
         {{FT_INT, 2}, {FT_BETRAG, 1}, {FT_PROZENT, 1}}},
        {"an index past the members' usual ones",
         {{key(FT_STRING, 300), 1, 2}, {key(FT_LONG, 64), 3, 4}},
         {{FT_STRING, 300}, {FT_LONG, 64}}},
        {"no flag at all", {}, {{FT_INT, 0}, {FT_BETRAG, 5}}},
    };
    for (const Fall& f : faelle) {
        const std::string bytes = objekt(f.flags);
        OdbReader r(bytes);
        StFormularDimension o;
        ASSERT_TRUE(o.Load(r)) << f.was;
        EXPECT_EQ(ObjektBytes(o), bytes) << f.was;
        std::vector<StFormularDimension::FlagRead> reads;
        for (const auto& [t, i] : f.reads) reads.push_back({t, i, {0xFFFF, 0xFFFF}});
        o.GetFlagWords(reads.data(), reads.size());
        for (const auto& read : reads) {
            EXPECT_EQ(read.words[0], o.GetFlagWord(read.typ, read.index, 0)) << f.was << ", " << read.typ << "/" << read.index;
            EXPECT_EQ(read.words[1], o.GetFlagWord(read.typ, read.index, 1)) << f.was << ", " << read.typ << "/" << read.index;
        }
    }
    // The first of a key held twice, worked out from the bytes above.
    const std::string doppelt = objekt({{key(FT_BETRAG, 1), 1, 2}, {key(FT_BETRAG, 1), 3, 4}});
    OdbReader r(doppelt);
    StFormularDimension o;
    ASSERT_TRUE(o.Load(r));
    StFormularDimension::FlagRead read[2] = {{FT_BETRAG, 1, {0, 0}}, {FT_BETRAG, 1, {0, 0}}};
    o.GetFlagWords(read, 2);
    EXPECT_EQ(read[1].words[0], 1);
    EXPECT_EQ(read[1].words[1], 2);
}

TEST(LeanObjectTest, ValuesReadAnewReplaceThoseHeld) {
    StFormularDimension with;
    with.SetBetrag(1, 12.5);
    with.SetString(0, "Haus");
    with.SetFlagWord(FT_BETRAG, 1, 0, 1);
    const std::string full = ObjektBytes(with);
    StFormularDimension empty;
    const std::string none = ObjektBytes(empty);

    StFormularDimension o;
    OdbReader r1(full);
    ASSERT_TRUE(o.Load(r1));
    EXPECT_EQ(o.GetBetrag(1), 12.5);
    EXPECT_EQ(o.GetString(0).Str(), "Haus");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), 1);
    EXPECT_EQ(ObjektBytes(o), full);
    // The file now holds no values for it: none stay behind in memory.
    OdbReader r2(none);
    ASSERT_TRUE(o.Load(r2));
    EXPECT_EQ(o.GetBetrag(1), 0.0);
    EXPECT_EQ(o.GetString(0).Str(), "");
    EXPECT_EQ(o.GetFlagWord(FT_BETRAG, 1, 0), 0);
    EXPECT_EQ(ObjektBytes(o), none);
}

// A flag's key (field type << 24 | index) is stored as a number in 7-bit groups: one byte for a
// text's low index, two, three, four for a number's (type 1 and up), five for a type from 16 on.
// Each length reads back to its words, among many flags and as the last ones of the record.
TEST(LeanObjectTest, FlagKeysOfEveryLengthReadBack) {
    struct Fall {
        FeldTyp typ;
        int index;
        int bytes;  // the key's length on disk: (typ << 24 | index) in 7-bit groups
    };
    const Fall faelle[] = {
        {FT_STRING, 5, 1},                   // 5 < 2^7
        {FT_STRING, 300, 2},                 // 300 < 2^14
        {FT_STRING, 20000, 3},               // 20000 < 2^21
        {FT_BETRAG, 1, 4},                   // 2^24 + 1 < 2^28
        {FT_SHORT, (1 << 24) - 1, 4},        // 6 * 2^24 + 2^24 - 1 < 2^28
        {static_cast<FeldTyp>(0x10), 7, 5},  // 2^28 + 7
        {static_cast<FeldTyp>(0x40), 5, 5},  // a type no member has, as a damaged record holds
    };
    for (int last = 0; last < 2; ++last) {
        StFormularDimension o;
        o.SetBetrag(1, 2.5);
        // Many flags behind the cases, by key and as set (each case read in place), or before
        // most of them (the longer keys are then the record's last bytes, read with the
        // reader's checks).
        const FeldTyp vielTyp = last ? FT_STRING : static_cast<FeldTyp>(0x50);
        auto viele = [&] {
            for (int i = 0; i < 40; ++i) o.SetFlagWord(vielTyp, 1000 + i, 0, static_cast<uint16_t>(i + 1));
        };
        if (last) viele();
        uint16_t w = 0x100;
        for (const Fall& f : faelle) {
            o.SetFlagWord(f.typ, f.index, 0, w++);
            o.SetFlagWord(f.typ, f.index, 1, w++);
        }
        if (!last) viele();
        const std::string bytes = ObjektBytes(o);
        StFormularDimension back;
        OdbReader r(bytes);
        ASSERT_TRUE(back.Load(r)) << last;
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(ObjektBytes(back), bytes);
        w = 0x100;
        for (const Fall& f : faelle) {
            EXPECT_EQ(back.GetFlagWord(f.typ, f.index, 0), w++) << f.bytes << " bytes, " << last;
            EXPECT_EQ(back.GetFlagWord(f.typ, f.index, 1), w++) << f.bytes << " bytes, " << last;
        }
        for (int i = 0; i < 40; ++i) EXPECT_EQ(back.GetFlagWord(vielTyp, 1000 + i, 0), i + 1);
    }
}

// A load keeps a record's flags as stored and reads them only when asked: a computation that
// reads values reads none of them (counted). Whatever is done after the load (a flag read, set
// or added, a value added one by one or in a batch, the flags cleared, the arrays asked for by
// a tool), the object is then stored as one that held its flags in slots from the start.
TEST(LeanObjectTest, FlagsALoadKeepsAreReadOnlyWhenAsked) {
    // Keys of one to five bytes (see above), many of them, among a few values.
    auto fuelle = [](StFormularDimension& o) {
        o.SetInt(0, 3);
        o.SetString(1, "Hof");
        o.SetBetrag(2, 125.5);
        for (int i = 0; i < 60; ++i) o.SetFlagWord(FT_BETRAG, i, i % 2, static_cast<uint16_t>(i + 1));
        o.SetFlagWord(FT_STRING, 5, 0, 7);
        o.SetFlagWord(FT_STRING, 300, 1, 8);
        o.SetFlagWord(static_cast<FeldTyp>(0x10), 7, 0, 9);
    };
    struct Fall {
        const char* was;
        std::function<void(StFormularDimension&)> tue;
    };
    const Fall faelle[] = {
        {"nothing", [](StFormularDimension&) {}},
        {"a flag set anew", [](StFormularDimension& o) { o.SetFlagWord(FT_BETRAG, 7, 1, 0x4242); }},
        {"a flag added", [](StFormularDimension& o) { o.SetFlagWord(FT_DATUM, 2, 0, 5); }},
        {"a value added", [](StFormularDimension& o) { o.SetBetrag(40, 1.5); }},
        {"a value set anew", [](StFormularDimension& o) { o.SetBetrag(2, 2.5); }},
        {"a text added", [](StFormularDimension& o) { o.SetString(9, "Wald"); }},
        {"values added in a batch",
         [](StFormularDimension& o) {
             const PtString text("Acker");
             StFormularDimension::ValueWrite w[] = {{StFormularDimension::kBetrag, 7, StFormularDimension::DoubleValue(3.0), nullptr},
                                                    {StFormularDimension::kStr, 4, 0, &text},
                                                    {StFormularDimension::kInt, 0, 11, nullptr}};
             o.SetValues(w, std::size(w));
         }},
        {"a batch, then a flag added",
         [](StFormularDimension& o) {
             StFormularDimension::ValueWrite w[] = {{StFormularDimension::kLong, 3, 99, nullptr}};
             o.SetValues(w, std::size(w));
             o.SetFlagWord(FT_LONG, 3, 0, 1);
         }},
        {"the flags cleared, then one set",
         [](StFormularDimension& o) {
             o.ClearFlags();
             o.SetFlagWord(FT_INT, 0, 0, 1);
         }},
        {"the arrays asked for by a tool",
         [](StFormularDimension& o) {
             PtMember m;
             m.m_Name = "m_Betrag";
             ASSERT_NE(o.MemberAddress(m), nullptr);
         }},
    };
    StFormularDimension stored;
    fuelle(stored);
    const std::string bytes = ObjektBytes(stored);
    for (const Fall& f : faelle) {
        StFormularDimension expected;
        fuelle(expected);
        f.tue(expected);
        const long before = StFlagsDecoded();
        StFormularDimension loaded;
        OdbReader r(bytes);
        ASSERT_TRUE(loaded.Load(r)) << f.was;
        EXPECT_TRUE(r.AtEnd()) << f.was;
        // What a computation reads of a loaded record: its values, none of its flags.
        StFormularDimension::ValueRead reads[] = {{StFormularDimension::kInt, 0, 0, nullptr, false},
                                                  {StFormularDimension::kBetrag, 2, 0, nullptr, false}};
        ASSERT_TRUE(loaded.GetValues(reads, std::size(reads))) << f.was;
        EXPECT_EQ(reads[1].bits, StFormularDimension::DoubleValue(125.5)) << f.was;
        EXPECT_EQ(StFlagsDecoded(), before) << f.was << ": the load or the value reads read flags";
        EXPECT_EQ(loaded.GetFlagWord(FT_STRING, 5, 0), 7) << f.was;
        EXPECT_GT(StFlagsDecoded(), before) << f.was << ": a flag asked for is read out of the kept bytes";
        f.tue(loaded);
        EXPECT_EQ(ObjektBytes(loaded), ObjektBytes(expected)) << f.was;
        for (int i = 0; i < 60; i += 7)
            for (int word = 0; word < 2; ++word)
                EXPECT_EQ(loaded.GetFlagWord(FT_BETRAG, i, word), expected.GetFlagWord(FT_BETRAG, i, word)) << f.was << ", " << i;
        StFormularDimension::FlagRead many[] = {{FT_STRING, 300, {0, 0}}, {FT_BETRAG, 7, {0, 0}}, {FT_DATUM, 2, {0, 0}}};
        loaded.GetFlagWords(many, std::size(many));
        for (const auto& m : many)
            for (int word = 0; word < 2; ++word)
                EXPECT_EQ(m.words[word], expected.GetFlagWord(m.typ, m.index, word)) << f.was << ", " << m.typ << "/" << m.index;
    }
    // A key a file holds in more bytes than needed (1 as 0x81 0x00) is read and written again as
    // the load that read it into a slot wrote it: in one byte.
    const std::string lang("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x81\x00\x05\x00\x06\x00\x00\x00\x00",
                           27);
    const std::string kurz("\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x01\x05\x00\x06\x00\x00\x00\x00", 26);
    StFormularDimension o;
    OdbReader r(lang);
    ASSERT_TRUE(o.Load(r));
    EXPECT_EQ(o.GetFlagWord(FT_STRING, 1, 0), 5);
    EXPECT_EQ(o.GetFlagWord(FT_STRING, 1, 1), 6);
    EXPECT_EQ(ObjektBytes(o), kurz);
}

// A text's length is a number in 7-bit groups: one byte below 128, two from there. Every length
// reads back, between empty texts (which need no slot) and as the last one, and a record cut
// inside a length or a text is refused.
TEST(LeanObjectTest, TextsOfEveryLengthReadBack) {
    const size_t laengen[] = {1, 126, 127, 128, 129, 300, 16383, 16384};
    for (size_t laenge : laengen) {
        for (int ort : {1, 3}) {  // between two empty texts, or the last of them
            StFormularDimension o;
            o.SetBetrag(0, 1.5);
            const std::string text(laenge, static_cast<char>('a' + laenge % 26));
            o.SetString(ort, text);
            if (ort == 1) o.SetString(3, "z");
            const std::string bytes = ObjektBytes(o);
            StFormularDimension back;
            OdbReader r(bytes);
            ASSERT_TRUE(back.Load(r)) << laenge << " at " << ort;
            EXPECT_TRUE(r.AtEnd());
            EXPECT_EQ(back.GetString(ort).Str(), text) << laenge;
            EXPECT_EQ(back.GetString(0).Str(), "");
            EXPECT_EQ(back.GetString(2).Str(), "");
            EXPECT_EQ(back.GetBetrag(0), 1.5);
            EXPECT_EQ(ObjektBytes(back), bytes);
            // Cut anywhere up to a few bytes into the text: inside its length, or the text shorter.
            const size_t bis = std::min(bytes.size(), bytes.find(text) + 4);
            for (size_t cut = 0; cut < bis; ++cut) {
                StFormularDimension kurz;
                const std::string shorter = bytes.substr(0, cut);
                OdbReader rk(shorter);
                EXPECT_FALSE(kurz.Load(rk) && rk.AtEnd()) << laenge << " cut to " << cut;
            }
        }
    }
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
    // More slots than a record mostly has: more than the load keeps on its stack.
    for (int i = 0; i < 200; ++i) full.SetBetrag(i, 0.5 * (i + 1));
    full.SetProzent(1, 12.5);
    full.SetFlagWord(FT_BETRAG, 1, 0, 1);
    full.SetFlagWord(FT_STRING, 300, 1, 2);
    // Flag keys are numbers from the file: one that reads like a text's key (an unknown field
    // type, as a damaged record can hold) must not be taken for a text when the record is cut.
    full.SetFlagWord(static_cast<FeldTyp>(0x40), 5, 0, 0x1234);
    full.SetFlagWord(static_cast<FeldTyp>(0x40), 5, 1, 0x5678);
    full.SetFlagWord(FT_PROZENT, 1, 0, 3);
    const std::string bytes = ObjektBytes(full);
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
    EXPECT_EQ(ObjektBytes(back), bytes);
    EXPECT_EQ(back.GetString(3).Str(), "Garten am See");
    EXPECT_EQ(back.GetBetrag(199), 100.0);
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
KV_TEST_P(ValueBlockTest, ReadsAndWritesAsTheArrays) {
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
    ASSERT_EQ(ObjektBytes(o), expected);
    StFormularDimension back;
    OdbReader r(expected);
    ASSERT_TRUE(back.Load(r));
    check(back);
    EXPECT_EQ(ObjektBytes(back), expected) << "a zero below the last index is not held, yet written again";
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, ValueBlockTest,
                            kvtest::Values(ValueCase{"FewSlots", 12, 3, false}, ValueCase{"ManyIndices", 3000, 200, true},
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
    EXPECT_EQ(ObjektBytes(o), bytes);
    o.SetBetrag(6, 1.0);  // the array grows to 7
    m.betrag.resize(7);
    m.betrag[6] = 1.0;
    EXPECT_EQ(ObjektBytes(o), m.Encode());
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
    EXPECT_EQ(ObjektBytes(o), m.Encode());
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
        EXPECT_EQ(ObjektBytes(tool), zero.Encode());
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
                EXPECT_EQ(ObjektBytes(o), bytes);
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
        EXPECT_EQ(ObjektBytes(set), written.Encode()) << "setter";
        EXPECT_EQ(ObjektBytes(tool), written.Encode()) << "tool";
    }
}

TEST(ValueBlockTest, ValuesHeldBeforeAToolAsksForTheArraysStayAndWritesGoThrough) {
    StFormularDimension o;
    o.SetBetrag(1, 7.5);
    o.SetString(0, "Haus");
    o.SetFlagWord(FT_BETRAG, 1, 0, kMemberFlagGetippteNull);
    const std::string before = ObjektBytes(o);
    PtMember m;
    m.m_Name = "m_Betrag";
    auto* betrag = static_cast<doubleCSet*>(o.MemberAddress(m));
    ASSERT_NE(betrag, nullptr);
    ASSERT_EQ(betrag->GetNum(), 2);
    EXPECT_EQ(betrag->GetAt(1), 7.5);
    EXPECT_EQ(ObjektBytes(o), before) << "the same bytes either way";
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
    EXPECT_EQ(ObjektBytes(o), before);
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
        EXPECT_EQ(ObjektBytes(o), m.Encode());
        text = PtString("Haus");
    }
}

}  // namespace
