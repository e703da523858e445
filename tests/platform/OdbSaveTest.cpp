// Saving many objects at once: what a save writes (the objects given and the new objects they
// refer to, nothing else), every record intact whatever the order it was queued in, the exact
// bytes of a stored record, and the encoder's bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/Archive.h"
#include "odb/OidMap.h"
#include "odb/PtBase.h"

using kvtest::ScopedFaultyStorage;
using kvtest::StorageOp;

namespace {

constexpr uint16_t kClassLink = 64011;

// A text and the ids of the objects it refers to.
class Link : public PtObject {
public:
    Link() : PtObject(kClassLink) {}
    static PtObject* Factory() { return new Link; }
    void Save(OdbWriter& w) const override {
        w.Str(m_Text);
        w.Var(m_Refs.size());
        for (PtOid r : m_Refs) w.I64(r);
    }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        m_Refs.resize(r.Count(8));
        for (PtOid& x : m_Refs) x = r.I64();
        return !r.Failed();
    }
    void CollectReferenced(std::vector<PtOid>& out) const override { out.insert(out.end(), m_Refs.begin(), m_Refs.end()); }
    std::string m_Text;
    std::vector<PtOid> m_Refs;
};
const PtMetaClass kMetaLink(kClassLink, "OdbTestLink", &Link::Factory, &PtMetaClass::Root());

class OdbSaveTest : public ::testing::Test {
protected:
    void SetUp() override { m_Path = m_Dir + "/links.kvdb"; }

    Link* NewLink(PtBase& db, const std::string& text) {
        auto* l = new Link;
        l->m_Text = text;
        db.Adopt(l);
        return l;
    }
    // The stored text of `oid` after reopening; "<fehlt>" when it is not in the file.
    std::string StoredText(PtOid oid) {
        PtBase db;
        if (!db.Open(m_Path, PtBase::kOpenExisting).ok()) return "<nicht geöffnet>";
        PtObject* o = nullptr;
        if (!db.Fetch(oid, o).ok()) return "<Lesefehler>";
        auto* l = dynamic_cast<Link*>(o);
        return l ? l->m_Text : "<fehlt>";
    }

    // The class and the bytes stored for `oid`, read from the file with SQLite itself.
    void RawRecord(PtOid oid, int& cls, std::string& data) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(m_Path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT cls, data FROM objects WHERE oid = ?1", -1, &s, nullptr), SQLITE_OK);
        sqlite3_bind_int64(s, 1, oid);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        cls = sqlite3_column_int(s, 0);
        data.assign(static_cast<const char*>(sqlite3_column_blob(s, 1)), static_cast<size_t>(sqlite3_column_bytes(s, 1)));
        sqlite3_finalize(s);
        sqlite3_close(raw);
    }

    kvtest::TempDir m_Tmp{"kvodbsave"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
};

TEST_F(OdbSaveTest, NewObjectsReachedByReferenceAreWrittenAndUnreachedOnesAreNot) {
    PtOid a = 0, b = 0, c = 0, lone = 0, old = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        Link* o = NewLink(db, "schon gespeichert");
        ASSERT_TRUE(db.Commit({o}).ok());
        old = o->GetOid();
        // a refers to b, b to c and to the saved object; only a is handed to the save.
        Link* la = NewLink(db, "a");
        Link* lb = NewLink(db, "b");
        Link* lc = NewLink(db, "c");
        Link* ll = NewLink(db, "allein");
        la->m_Refs = {lb->GetOid()};
        lb->m_Refs = {lc->GetOid(), old};
        a = la->GetOid(), b = lb->GetOid(), c = lc->GetOid(), lone = ll->GetOid();
        ASSERT_TRUE(db.Commit({la}).ok());
        EXPECT_TRUE(lc->IsWritten());
        EXPECT_FALSE(ll->IsWritten());
        // The object nothing referred to goes with the next save that names it.
        ASSERT_TRUE(db.Commit({ll}).ok());
        EXPECT_TRUE(ll->IsWritten());
    }
    EXPECT_EQ(StoredText(a), "a");
    EXPECT_EQ(StoredText(b), "b");
    EXPECT_EQ(StoredText(c), "c");
    EXPECT_EQ(StoredText(lone), "allein");
    EXPECT_EQ(StoredText(old), "schon gespeichert");
}

TEST_F(OdbSaveTest, AnObjectMadeAndLeftBehindDoesNotGoWithTheSave) {
    PtOid kept = 0, left = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        Link* k = NewLink(db, "behalten");
        Link* l = NewLink(db, "liegen gelassen");
        kept = k->GetOid();
        left = l->GetOid();
        ASSERT_TRUE(db.Commit({k}).ok());
        ASSERT_TRUE(db.Commit({k}).ok()) << "a second save with the same object left behind";
        EXPECT_FALSE(l->IsWritten());
    }
    EXPECT_EQ(StoredText(kept), "behalten");
    EXPECT_EQ(StoredText(left), "<fehlt>");
}

// One save of saved objects changed again, new objects named and new objects only referred to,
// their ids interleaved and handed over in shuffled order: each arrives with its new text, and
// what was neither named nor referred to stays out.
TEST_F(OdbSaveTest, ChangedAndNewObjectsOfInterleavedIdsArriveTogether) {
    std::vector<std::pair<PtOid, std::string>> expected;
    PtOid left = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        std::vector<Link*> saved;
        for (int i = 0; i < 300; ++i) saved.push_back(NewLink(db, "alt " + std::to_string(i)));
        ASSERT_TRUE(db.Commit(std::vector<PtObject*>(saved.begin(), saved.end())).ok());
        std::vector<PtObject*> queue;
        for (int i = 0; i < 300; ++i) {
            Link* named = NewLink(db, "neu " + std::to_string(i));
            queue.push_back(named);
            expected.emplace_back(named->GetOid(), named->m_Text);
            if (i % 3 == 0) {
                // Changed after its first save, and referring to a new object nobody names.
                Link* old = saved[static_cast<size_t>(i)];
                old->m_Text = "geändert " + std::to_string(i);
                Link* reached = NewLink(db, "erreicht " + std::to_string(i));
                old->m_Refs = {reached->GetOid()};
                old->MarkDirty();
                queue.push_back(old);
                expected.emplace_back(old->GetOid(), old->m_Text);
                expected.emplace_back(reached->GetOid(), reached->m_Text);
            }
        }
        left = NewLink(db, "liegen gelassen")->GetOid();
        std::mt19937 rng(815);
        std::shuffle(queue.begin(), queue.end(), rng);
        ASSERT_TRUE(db.Commit(queue).ok());
    }
    for (const auto& [oid, text] : expected) EXPECT_EQ(StoredText(oid), text) << "record " << oid;
    EXPECT_EQ(StoredText(left), "<fehlt>");
}

// Saves `count` objects handed over in shuffled order (a few twice), texts of many lengths.
struct ManyCase {
    const char* name;
    int count;
};
class OdbSaveManyTest : public OdbSaveTest, public ::testing::WithParamInterface<ManyCase> {};

std::string TextFor(int i) {
    if (i % 97 == 5) return std::string();
    if (i % 211 == 7) return std::string(70000, static_cast<char>('a' + i % 26));  // spans pages
    return "Anteil " + std::to_string(i) + std::string(static_cast<size_t>(i % 40), 'x');
}

KV_TEST_P(OdbSaveManyTest, EveryRecordArrivesWhateverTheOrder) {
    const int n = GetParam().count;
    std::vector<PtOid> ids;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        std::vector<PtObject*> queue;
        for (int i = 0; i < n; ++i) {
            Link* l = NewLink(db, TextFor(i));
            ids.push_back(l->GetOid());
            queue.push_back(l);
        }
        std::mt19937 rng(4711);
        std::shuffle(queue.begin(), queue.end(), rng);
        for (int i = 0; i < n; i += 7) queue.push_back(queue[static_cast<size_t>(i)]);
        ASSERT_TRUE(db.Commit(queue).ok());
    }
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    int wrong = 0;
    for (int i = 0; i < n; ++i) {
        PtObject* o = nullptr;
        ASSERT_TRUE(db.Fetch(ids[static_cast<size_t>(i)], o).ok());
        auto* l = dynamic_cast<Link*>(o);
        if (!l || l->m_Text != TextFor(i)) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(db.ListObjects(kClassLink).size(), static_cast<size_t>(n)) << "each record once";
}

KV_INSTANTIATE_TEST_SUITE_P(Counts, OdbSaveManyTest,
                            kvtest::Values(ManyCase{"One", 1}, ManyCase{"OneShortOfARun", 31}, ManyCase{"OneRun", 32},
                                           ManyCase{"OneRunAndOne", 33}, ManyCase{"ManyRunsAndARest", 1000},
                                           ManyCase{"MoreIdsThanOneSortDigit", 5000}),
                            [](const auto& info) { return std::string(info.param.name); });

TEST_F(OdbSaveTest, AFailedWriteInTheMiddleOfManyKeepsTheOldFileAndTheNextSaveWritesAll) {
    PtOid first = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        Link* l = NewLink(db, "alt");
        ASSERT_TRUE(db.Commit({l}).ok());
        first = l->GetOid();
    }
    ScopedFaultyStorage faults;
    std::vector<PtOid> ids;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        auto* old = dynamic_cast<Link*>(db.Get(first));
        ASSERT_NE(old, nullptr);
        old->m_Text = "neu";
        old->MarkDirty();
        std::vector<PtObject*> queue{old};
        for (int i = 0; i < 100; ++i) {
            Link* l = NewLink(db, "n" + std::to_string(i));
            ids.push_back(l->GetOid());
            queue.push_back(l);
        }
        faults.Fail(StorageOp::kWrite, kOdbDiskFull, 70);  // the 71st record finds the disk full
        EXPECT_EQ(db.Commit(queue).code, kOdbDiskFull);
        for (PtObject* o : queue) EXPECT_FALSE(o == old ? !o->IsDirty() : o->IsWritten());
        faults.Faults().Clear();
        ASSERT_TRUE(db.Commit(queue).ok());
    }
    EXPECT_EQ(StoredText(first), "neu");
    EXPECT_EQ(StoredText(ids.front()), "n0");
    EXPECT_EQ(StoredText(ids.back()), "n99");
}

// A save larger than the page cache writes pages into the file before its commit. A process
// killed in the middle of such a save leaves a file that reads as before it began: every record
// with its old bytes, none of the new ones.
TEST_F(OdbSaveTest, ASaveLargerThanThePageCacheKilledInTheMiddleLeavesTheOldFile) {
    constexpr int kLinks = 3000;
    std::vector<PtOid> ids;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        std::vector<PtObject*> queue;
        for (int i = 0; i < kLinks; ++i) {
            queue.push_back(NewLink(db, std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i)));
            ids.push_back(queue.back()->GetOid());
        }
        ASSERT_TRUE(db.Commit(queue).ok());
    }
    const auto sizeBefore = std::filesystem::file_size(m_Path);
    const auto timeBefore = std::filesystem::last_write_time(m_Path);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Every record rewritten at twice its length and a thousand new ones: some megabytes.
        PtBase db;
        if (!db.Open(m_Path, PtBase::kOpenExisting).ok()) _exit(1);
        OdbStorage* storage = db.GetStorage();
        if (!storage->Begin().ok()) _exit(2);
        for (int i = 0; i < kLinks + 1000; ++i) {
            Link l;
            l.m_Text = std::string(2000, 'z');
            OdbWriter w;
            l.Save(w);
            const PtOid oid = i < kLinks ? ids[static_cast<size_t>(i)] : ids.back() + i;
            if (!storage->WriteObject(oid, kClassLink, w.Data()).ok()) _exit(3);
        }
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save failed before it was killed: " << status;
    ASSERT_TRUE(std::filesystem::file_size(m_Path) != sizeBefore || std::filesystem::last_write_time(m_Path) != timeBefore)
        << "the save had written pages into the file before it was killed";

    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    for (int i = 0; i < kLinks; ++i) {
        PtObject* o = nullptr;
        ASSERT_TRUE(db.Fetch(ids[static_cast<size_t>(i)], o).ok()) << i;
        auto* l = dynamic_cast<Link*>(o);
        ASSERT_NE(l, nullptr) << i;
        ASSERT_EQ(l->m_Text, std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i));
    }
    PtObject* added = nullptr;
    ASSERT_TRUE(db.Fetch(ids.back() + kLinks, added).ok());
    EXPECT_EQ(added, nullptr) << "nothing of the killed save is in the file";
    EXPECT_FALSE(db.IsDamaged());
}

// A save that removes objects: one delete after another in a save, in the next save, and after
// the file was closed and opened again (where the file's earlier statements are gone) each
// removes its own record and no other.
TEST_F(OdbSaveTest, DeletesOfSeveralSavesAndAfterReopeningRemoveEachItsRecord) {
    std::vector<PtOid> ids;
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path).ok());
    std::vector<PtObject*> all;
    for (int i = 0; i < 12; ++i) {
        Link* l = NewLink(db, "Satz " + std::to_string(i));
        ids.push_back(l->GetOid());
        all.push_back(l);
    }
    ASSERT_TRUE(db.Commit(all).ok());
    // Rounds of deletes: the ids deleted by each (positions in `ids`).
    const std::vector<std::vector<size_t>> rounds = {{0, 1, 2, 3, 4}, {7}, {5, 9}};
    for (const std::vector<size_t>& round : rounds) {
        for (size_t k : round) ASSERT_TRUE(db.Delete(db.GetAs<Link>(ids[k])).ok()) << k;
        ASSERT_TRUE(db.Commit({}).ok());
    }
    db.Close();
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    ASSERT_TRUE(db.Delete(db.GetAs<Link>(ids[11])).ok());
    ASSERT_TRUE(db.Commit({}).ok());
    db.Close();
    const std::vector<bool> removed = {true, true, true, true, true, true, false, true, false, true, false, true};
    for (size_t k = 0; k < ids.size(); ++k)
        EXPECT_EQ(StoredText(ids[k]), removed[k] ? std::string("<fehlt>") : "Satz " + std::to_string(k)) << k;
}

TEST_F(OdbSaveTest, AStoredRecordIsItsBytesThenTheChecksumOfIdClassAndBytes) {
    PtOid oid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        Link* l = NewLink(db, "Ä");
        l->m_Refs = {};
        ASSERT_TRUE(db.Commit({l}).ok());
        oid = l->GetOid();
    }
    // Text: length 2, then the two bytes of "Ä" in UTF-8; no references: count 0.
    const std::string body = {'\x02', '\xC3', '\x84', '\x00'};
    // CRC-32 over the id (8 bytes, low first), the class (2 bytes, low first) and the body.
    unsigned char head[10];
    for (int i = 0; i < 8; ++i) head[i] = static_cast<unsigned char>(static_cast<uint64_t>(oid) >> (8 * i));
    head[8] = static_cast<unsigned char>(kClassLink & 0xFF);
    head[9] = static_cast<unsigned char>(kClassLink >> 8);
    uLong crc = crc32(crc32(0L, head, 10), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    std::string expected = body;
    for (int i = 0; i < 4; ++i) expected.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    expected += std::string(
        "\xFF"
        "KS\x01",
        4);

    int cls = 0;
    std::string stored;
    ASSERT_NO_FATAL_FAILURE(RawRecord(oid, cls, stored));
    EXPECT_EQ(cls, kClassLink);
    EXPECT_EQ(stored, expected);
}

// The id and class in front are summed apart from the record's bytes: the sum is that of all
// of them in one, at every length, and each record reads back. Lengths from none to far beyond
// a page.
class OdbRecordLengthTest : public OdbSaveTest, public ::testing::WithParamInterface<size_t> {};

KV_TEST_P(OdbRecordLengthTest, EveryLengthCarriesTheChecksumOfIdClassAndBytesAndReadsBack) {
    const std::string text(GetParam(), 'x');
    PtOid oid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        Link* l = NewLink(db, text);
        ASSERT_TRUE(db.Commit({l}).ok());
        oid = l->GetOid();
    }
    int cls = 0;
    std::string stored;
    ASSERT_NO_FATAL_FAILURE(RawRecord(oid, cls, stored));
    ASSERT_GE(stored.size(), 8u);
    const std::string body = stored.substr(0, stored.size() - 8);
    unsigned char head[10];
    for (int i = 0; i < 8; ++i) head[i] = static_cast<unsigned char>(static_cast<uint64_t>(oid) >> (8 * i));
    head[8] = static_cast<unsigned char>(kClassLink & 0xFF);
    head[9] = static_cast<unsigned char>(kClassLink >> 8);
    const uLong crc = crc32(crc32(0L, head, 10), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    std::string tail;
    for (int i = 0; i < 4; ++i) tail.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
    tail += std::string(
        "\xFF"
        "KS\x01",
        4);
    EXPECT_EQ(stored.substr(stored.size() - 8), tail);
    EXPECT_EQ(StoredText(oid), text);
}

// Body length (text length, its one or two length bytes and the count of references) 2, 3, 240,
// 241 and far beyond.
KV_INSTANTIATE_TEST_SUITE_P(Lengths, OdbRecordLengthTest, kvtest::Values(size_t{0}, size_t{1}, size_t{237}, size_t{238}, size_t{5000}),
                            [](const auto& i) { return "Bytes" + std::to_string(i.param); });

// Sorting (id, value) pairs by id, against the standard sort, over the id ranges that take each
// way through it.
struct SortCase {
    const char* name;
    size_t count;
    PtOid low, high;  // ids drawn from [low, high]
    bool presorted;
};
class OidSortTest : public ::testing::TestWithParam<SortCase> {};

KV_TEST_P(OidSortTest, SortsLikeTheStandardSort) {
    const SortCase& c = GetParam();
    std::mt19937_64 rng(c.count * 31 + 7);
    std::uniform_int_distribution<PtOid> id(c.low, c.high);
    std::vector<std::pair<PtOid, int>> pairs;
    for (size_t i = 0; i < c.count; ++i) pairs.emplace_back(id(rng), static_cast<int>(i));
    if (c.presorted) std::sort(pairs.begin(), pairs.end());
    auto expected = pairs;
    // Equal ids keep no particular order: compare ids, and the values as a whole.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    OidSortPairs(pairs);
    std::vector<PtOid> got, want;
    for (const auto& p : pairs) got.push_back(p.first);
    for (const auto& p : expected) want.push_back(p.first);
    EXPECT_EQ(got, want);
    auto values = [](auto v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(values(pairs), values(expected)) << "every pair once";
}

KV_INSTANTIATE_TEST_SUITE_P(Ranges, OidSortTest,
                            kvtest::Values(SortCase{"Empty", 0, 1, 10, false}, SortCase{"Few", 100, 1, 1000, false},
                                           SortCase{"BlockIds", 50000, 1, 3000000, false}, SortCase{"OneDigitOnly", 3000, 1, 2047, false},
                                           SortCase{"AlreadyInOrder", 5000, 1, 100000, true},
                                           SortCase{"HighestRadixId", 5000, (PtOid{1} << 33) - 5000, (PtOid{1} << 33) - 1, false},
                                           SortCase{"BeyondTheRadix", 5000, PtOid{1} << 33, PtOid{1} << 40, false},
                                           SortCase{"Negative", 5000, -100000, 100000, false}),
                            [](const auto& info) { return std::string(info.param.name); });

// The encoder, against bytes worked out by hand (little-endian, variable-length counts).
TEST(OdbWriterTest, WritesTheDocumentedBytes) {
    OdbWriter w;
    w.U8(0x7F);
    w.U16(0x0203);
    w.I32(-2);
    w.Var(300);  // 300 = 0b10_0101100: 0xAC, 0x02
    w.Str("äb");
    w.F64(1.0);
    w.I64(0x0102030405060708);
    const std::string expected = std::string("\x7F\x03\x02\xFE\xFF\xFF\xFF\xAC\x02\x03\xC3\xA4\x62", 13) +
                                 std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8) + std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8);
    EXPECT_EQ(w.Data(), expected);
    EXPECT_EQ(w.Size(), expected.size());
}

// Numbers of every length read back alone (the buffer ends with them) and with room behind them;
// cut short or longer than a 64-bit number, the reader fails instead of reading on.
TEST(OdbReaderTest, NumbersOfEveryLengthAndTheirDamage) {
    const uint64_t numbers[] = {0,
                                1,
                                127,
                                128,
                                300,
                                16383,
                                16384,
                                2097151,
                                2097152,
                                123456789,
                                uint64_t{1} << 35,
                                uint64_t{1} << 56,
                                (uint64_t{1} << 63) + 5,
                                std::numeric_limits<uint64_t>::max()};
    for (uint64_t n : numbers) {
        OdbWriter w;
        w.Var(n);
        const std::string alone = w.Data();
        for (const std::string& bytes : {alone, alone + std::string(12, '\x7F')}) {
            OdbReader r(bytes);
            EXPECT_EQ(r.Var(), n) << n << " in " << bytes.size() << " bytes";
            EXPECT_FALSE(r.Failed()) << n;
            EXPECT_EQ(r.AtEnd(), bytes.size() == alone.size()) << n;
        }
        for (size_t cut = 1; cut < alone.size(); ++cut) {
            OdbReader r(alone.data(), cut);
            r.Var();
            EXPECT_TRUE(r.Failed()) << n << " cut to " << cut << " bytes";
        }
    }
    // Eleven bytes that all say "more follows", alone and with room behind.
    for (const std::string& bytes : {std::string(11, '\xFF'), std::string(11, '\xFF') + std::string(12, '\x01')}) {
        OdbReader r(bytes);
        EXPECT_EQ(r.Var(), 0u);
        EXPECT_TRUE(r.Failed()) << bytes.size();
        EXPECT_EQ(r.U8(), 0) << "a failed reader reads nothing more";
    }
    // Bytes taken in place: what is there, or none and a failed reader.
    const std::string three("\x01\x02\x03", 3);  // the reader only looks at the bytes: they must outlive it
    OdbReader r(three);
    const char* two = r.Take(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two[1], '\x02');
    EXPECT_EQ(r.Take(2), nullptr);
    EXPECT_TRUE(r.Failed());
}

TEST(OdbWriterTest, LongestNumberAndEmptyTextAndReuse) {
    OdbWriter w;
    w.Var(std::numeric_limits<uint64_t>::max());  // 64 bits in 7-bit groups: nine 0xFF, then 0x01
    w.Str("");
    EXPECT_EQ(w.Data(), std::string(9, '\xFF') + std::string("\x01\x00", 2));
    // Cleared, the writer starts again; bytes added through Data() count as written.
    w.Clear();
    EXPECT_EQ(w.Size(), 0u);
    EXPECT_EQ(w.Data(), std::string());
    w.U8(1);
    w.Data().push_back('\x02');
    w.U8(3);
    EXPECT_EQ(w.Data(), std::string("\x01\x02\x03", 3));
    w.Data().clear();
    w.U8(4);
    EXPECT_EQ(w.Data(), std::string("\x04", 1));
    // Many bytes: the buffer grows and keeps what was written.
    std::string big;
    for (int i = 0; i < 5000; ++i) {
        w.U8(static_cast<uint8_t>(i));
        big.push_back(static_cast<char>(static_cast<uint8_t>(i)));
    }
    EXPECT_EQ(w.Data(), std::string("\x04", 1) + big);
    OdbReader r(w.Data());
    EXPECT_EQ(r.U8(), 4);
}

}  // namespace
