// Damaged copies of a real declaration file and storage faults under the record library: for
// each case the status the main job or the save reports, that a file which may not be written
// keeps its bytes, and that no record is lost after the next successful save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "ERBAnteil.h"
#include "ERBErben.h"
#include "ERBSNKAktie.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Programmlauf.h"
#include "TKordavelDLL.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The main job's demonstration case: seven estate items and the funeral costs; each of the three
// heirs with a quota holds a share of each, the legatee none.
constexpr int kItems = 8;
constexpr int kShares = 24;

struct JobResult {
    int exitCode = -1;
    std::string err;
};

// Runs the main job on `path` (an argument vector, no shell); its error output is kept, and a
// sanitizer's report there fails the test whatever status the job ended with. Without a path it
// runs on the default database below `dir`, where it builds the example case.
JobResult RunJob(const std::string& path, const std::string& dir) {
    std::vector<std::string> args;
    if (!path.empty()) args.push_back(path);
    const kvtest::Programmlauf l = kvtest::Starte(KVJOB, args, dir + "/daten", dir, "/dev/null");
    return {l.rc, l.err};
}

// The job's line that says the declaration could not be read whole, from `err`; empty when none.
std::string LineNotWhole(const std::string& err) {
    const size_t at = err.find("Die Erklärung ist nicht vollständig lesbar");
    return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at);
}

// Ids of records in a declaration file written by the main job.
struct Ids {
    PtOid root = 0, item = 0, heir = 0, share = 0, bank = 0;
    int items = 0, shares = 0;
    double itemValue = 0;  // of the first item
    PtDate todestag;       // the declaration's date of death
};

Ids ReadIds(const std::string& path) {
    Ids ids;
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return ids;
    PtObject* root = db.GetRoot("alternative");
    if (!root) return ids;
    ids.root = root->GetOid();
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(root));
        ids.todestag = alt.m_Besteuerungszeitpunkt;
        erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
            if (!ids.item) {
                ids.item = item.GetObject()->GetOid();
                ids.itemValue = item.m_Wert;
            }
            ++ids.items;
        });
        erbalt::ForEach<ERBSNKAktie>(alt.m_objSetERBBankguthaben, [&](ERBSNKAktie& konto) {
            if (!ids.bank) ids.bank = konto.GetObject()->GetOid();
        });
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& heir) {
            if (!ids.heir) ids.heir = heir.GetObject()->GetOid();
            erbalt::ForEach<ERBAnteil>(heir.m_objSetERBAnteil, [&](ERBAnteil& share) {
                if (!ids.share) ids.share = share.GetObject()->GetOid();
                ++ids.shares;
            });
        });
    }
    return ids;
}

std::string RecordBytes(const std::string& path, PtOid oid) {
    sqlite3* raw = nullptr;
    std::string data;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "SELECT data FROM objects WHERE oid = ?1", -1, &s, nullptr);
        sqlite3_bind_int64(s, 1, oid);
        if (sqlite3_step(s) == SQLITE_ROW)
            data.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(raw);
    return data;
}

class DamageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitDBDLL(); }
    void SetUp() override {
        m_Path = m_Dir + "/daten/kordavel/erklaerung.kvdb";
        ASSERT_EQ(RunJob("", m_Dir).exitCode, 0) << "the job writes the real file";
        m_Ids = ReadIds(m_Path);
        ASSERT_TRUE(m_Ids.root && m_Ids.item && m_Ids.share);
        ASSERT_EQ(m_Ids.items, kItems);
        ASSERT_EQ(m_Ids.shares, kShares);
    }

    kvtest::TempDir m_Tmp{"kvdamage"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    Ids m_Ids;
};

enum class Where { kItem, kShare, kRoot, kBank, kTableDefinition, kMeta };

struct DamageCase {
    const char* name;
    Where where;
    int exitCode;      // of the main job on the damaged copy
    bool namesRecord;  // the job names the damaged record
};

class JobDamageTest : public DamageTest, public ::testing::WithParamInterface<DamageCase> {};

KV_TEST_P(JobDamageTest, JobReportsTheDamageAndWritesNothing) {
    const DamageCase& c = GetParam();
    std::string bytes = Bytes(m_Path);
    size_t at = std::string::npos;
    if (c.where == Where::kTableDefinition) {
        at = bytes.find("cls INTEGER NOT NULL");
    } else if (c.where == Where::kMeta) {
        at = bytes.find("commit_seq1");
        if (at != std::string::npos) at += 10;  // the counter's digit
    } else {
        const PtOid oid = c.where == Where::kItem    ? m_Ids.item
                          : c.where == Where::kShare ? m_Ids.share
                          : c.where == Where::kBank  ? m_Ids.bank
                                                     : m_Ids.root;
        ASSERT_NE(oid, 0);
        const std::string record = RecordBytes(m_Path, oid);
        ASSERT_GT(record.size(), 8u);
        at = bytes.find(record);
        ASSERT_EQ(bytes.find(record, at + 1), std::string::npos) << "the record's bytes are found once";
        if (at != std::string::npos) at += record.size() / 2;
    }
    ASSERT_NE(at, std::string::npos);
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    WriteBytes(m_Path, bytes);

    JobResult r = RunJob(m_Path, m_Dir);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_FALSE(r.err.empty());
    if (c.namesRecord) {
        EXPECT_NE(r.err.find("Beschädigter Datensatz"), std::string::npos) << r.err;
    }
    if (c.where == Where::kItem || c.where == Where::kShare) {
        // The summary line names the record after its colon, as the other messages do: by its
        // number, never by a class name that says nothing to the user.
        const PtOid oid = c.where == Where::kItem ? m_Ids.item : m_Ids.share;
        const std::string line = LineNotWhole(r.err);
        EXPECT_NE(line.find(": Datensatz Nummer " + std::to_string(oid)), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Klasse"), std::string::npos) << r.err;
    }
    if (c.where == Where::kBank) {
        // A bank balance is a line of the securities' record class: it is named by its list.
        EXPECT_NE(r.err.find("Beschädigter Datensatz: Nummer " + std::to_string(m_Ids.bank) + " (Bankguthaben)"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("Wertpapiere"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(Bytes(m_Path) == bytes) << "nothing was written into the damaged file";
}

KV_INSTANTIATE_TEST_SUITE_P(Copies, JobDamageTest,
                            kvtest::Values(DamageCase{"ByteInAnItem", Where::kItem, 2, true},
                                           DamageCase{"ByteInAShare", Where::kShare, 2, true},
                                           DamageCase{"ByteInTheRoot", Where::kRoot, 2, true},
                                           DamageCase{"ByteInABankBalance", Where::kBank, 2, true},
                                           DamageCase{"ByteInTheTableDefinition", Where::kTableDefinition, 1, false},
                                           DamageCase{"ByteInTheMetaData", Where::kMeta, 1, false}),
                            [](const auto& info) { return std::string(info.param.name); });

// A record written before records carried checksums is read as it is, so damage to its bytes can
// only show in what they say. An amount that is no number (or an infinite one) and a date with a
// month past 12 are such damage: the job used to compute with them and report a tax (of zero for
// the amount) as its result.
struct ValueDamage {
    const char* name;
    bool inRoot;                                         // the value lies in the declaration's root record, else in the first item's
    std::function<std::string(const Ids&)> stored;       // the value's bytes as stored
    std::function<std::string(const Ids&)> replacement;  // bytes of the same length
};

std::string AmountBytes(double v) { return std::string(reinterpret_cast<const char*>(&v), sizeof v); }
std::string DateBytes(int year, int month, int day) {
    const char b[4] = {static_cast<char>(year & 0xFF), static_cast<char>((year >> 8) & 0xFF), static_cast<char>(month),
                       static_cast<char>(day)};
    return std::string(b, 4);
}

void PrintTo(const ValueDamage& c, std::ostream* os) { *os << c.name; }

class ValueDamageTest : public DamageTest, public ::testing::WithParamInterface<ValueDamage> {};

KV_TEST_P(ValueDamageTest, JobNamesTheRecordAndWritesNothing) {
    const ValueDamage& c = GetParam();
    const PtOid oid = c.inRoot ? m_Ids.root : m_Ids.item;
    std::string record = RecordBytes(m_Path, oid);
    const std::string mark = {'\xFF', 'K', 'S', '\x01'};
    ASSERT_GT(record.size(), 8u);
    ASSERT_EQ(record.substr(record.size() - 4), mark) << "the job writes records with their checksum";
    record.resize(record.size() - 8);  // as an older version wrote it
    const std::string stored = c.stored(m_Ids), replacement = c.replacement(m_Ids);
    ASSERT_EQ(stored.size(), replacement.size());
    const size_t at = record.find(stored);
    ASSERT_NE(at, std::string::npos) << "the value lies in the record";
    ASSERT_EQ(record.find(stored, at + 1), std::string::npos) << "and only once";
    record.replace(at, stored.size(), replacement);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_Path.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "UPDATE objects SET data = ?1 WHERE oid = ?2", -1, &s, nullptr), SQLITE_OK);
    sqlite3_bind_blob(s, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, oid);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
    sqlite3_close(raw);
    const std::string bytes = Bytes(m_Path);

    JobResult r = RunJob(m_Path, m_Dir);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("Beschädigter Datensatz"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nummer " + std::to_string(oid)), std::string::npos) << r.err;
    if (!c.inRoot) {
        const std::string line = LineNotWhole(r.err);
        EXPECT_NE(line.find(": Datensatz Nummer " + std::to_string(oid)), std::string::npos) << r.err;
        EXPECT_NE(line.find(" – "), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Klasse"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(Bytes(m_Path) == bytes) << "nothing was written into the damaged file";
}

KV_INSTANTIATE_TEST_SUITE_P(
    Values, ValueDamageTest,
    kvtest::Values(ValueDamage{"AmountNaN", false, [](const Ids& ids) { return AmountBytes(ids.itemValue); },
                               [](const Ids&) { return AmountBytes(std::numeric_limits<double>::quiet_NaN()); }},
                   ValueDamage{"AmountInfinite", false, [](const Ids& ids) { return AmountBytes(ids.itemValue); },
                               [](const Ids&) { return AmountBytes(std::numeric_limits<double>::infinity()); }},
                   ValueDamage{
                       "DateOfDeathInMonth14", true,
                       [](const Ids& ids) { return DateBytes(ids.todestag.GetYear(), ids.todestag.GetMonth(), ids.todestag.GetDay()); },
                       [](const Ids& ids) { return DateBytes(ids.todestag.GetYear(), 14, ids.todestag.GetDay()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Values no entry can hold, as an older version or a tool may have stored them (the setters keep
// them): an amount past the amount range, a date that is no calendar date, a negative quota. The
// job computed with them and reported taxes of zero or beyond the amount range, or negative
// shares; it now names the record, shows no result and leaves the file as it was.
struct InvalidValue {
    const char* name;
    // Sets the value in the declaration and gives the id of the record that holds it.
    std::function<PtOid(ERBStErklAlternative&)> set;
};

void PrintTo(const InvalidValue& c, std::ostream* os) { *os << c.name; }

class InvalidValueTest : public DamageTest, public ::testing::WithParamInterface<InvalidValue> {};

KV_TEST_P(InvalidValueTest, JobNamesTheRecordAndShowsNoResult) {
    PtOid holder = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
        holder = GetParam().set(alt);
        ASSERT_NE(holder, 0);
        EXPECT_EQ(alt.StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        db.Close();
    }
    const std::string bytes = Bytes(m_Path);
    JobResult r = RunJob(m_Path, m_Dir);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("keine gültige Eingabe"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nummer " + std::to_string(holder)), std::string::npos) << r.err;
    EXPECT_TRUE(Bytes(m_Path) == bytes) << "the job wrote nothing";
}

PtOid FirstItem(ERBStErklAlternative& alt, double wert) {
    PtOid oid = 0;
    erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand& item) {
        if (oid) return;
        item.m_Wert = wert;
        item.StoreMap(0, 0);
        oid = item.GetObject()->GetOid();
    });
    return oid;
}

PtOid Todestag(ERBStErklAlternative& alt, const PtDate& d) {
    alt.m_Besteuerungszeitpunkt = d;
    return alt.GetObject()->GetOid();
}

KV_INSTANTIATE_TEST_SUITE_P(
    Values, InvalidValueTest,
    kvtest::Values(InvalidValue{"ItemBeyondTheAmountRange", [](ERBStErklAlternative& a) { return FirstItem(a, 1e15); }},
                   InvalidValue{"ItemOf1e308", [](ERBStErklAlternative& a) { return FirstItem(a, 1e308); }},
                   InvalidValue{"DateOfDeath31February", [](ERBStErklAlternative& a) { return Todestag(a, PtDate(2023, 2, 31)); }},
                   InvalidValue{"DateOfDeathInTheYearMinus5", [](ERBStErklAlternative& a) { return Todestag(a, PtDate(-5, 6, 1)); }},
                   InvalidValue{"NegativeQuota",
                                [](ERBStErklAlternative& a) {
                                    // -1/2 beside 3/2: the quotas still add up to one.
                                    PtOid oid = 0;
                                    int n = 0;
                                    erbalt::ForEach<ERBErben>(a.m_objSetERBErben, [&](ERBErben& heir) {
                                        if (n >= 2 || heir.m_nNenner == 0) return;
                                        heir.m_nZaehler = n == 0 ? -1 : 3;
                                        heir.m_nNenner = 2;
                                        heir.StoreMap(0, 0);
                                        if (n++ == 0) oid = heir.GetObject()->GetOid();
                                    });
                                    return n == 2 ? oid : PtOid{0};
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Storage faults while the declaration is walked and saved.
struct FaultCase {
    const char* name;
    kvtest::StorageOp op;  // fails while the items are walked (reads) or the change is saved
    OdbError code;
    bool walkFails;
};

class RecordFaultTest : public DamageTest, public ::testing::WithParamInterface<FaultCase> {};

KV_TEST_P(RecordFaultTest, NothingIsLostAfterTheNextSuccessfulSave) {
    const FaultCase& c = GetParam();
    {
        kvtest::ScopedFaultyStorage faults;
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        PtObject* root = db.GetRoot("alternative");
        ASSERT_NE(root, nullptr);
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(root));
        const bool readFault = c.op == kvtest::StorageOp::kRead;
        if (readFault) faults.Fail(c.op, c.code, 0, kvtest::StorageFaults::kAlways);
        int seen = 0;
        const int rc =
            erbalt::ForEach<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand, [&](ERBVermoegensgegenstand&) { ++seen; });
        if (c.walkFails) {
            EXPECT_EQ(rc, kMapSetLesefehler);
            EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.GetReadError().code, c.code);
            EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.GetNum(), kItems) << "an unreadable item stays in its set";
        } else {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(seen, kItems);
        }
        faults.Clear();

        // A change, saved with a fault in the save and then without.
        alt.m_Finanzamt = "Finanzamt Köln-Süd";
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        if (!readFault) {
            const std::string before = Bytes(m_Path);
            faults.Fail(c.op, c.code);
            benvar::Status st = GetGlobalStoreList()->Store();
            EXPECT_EQ(st.code, c.code);
            EXPECT_TRUE(Bytes(m_Path) == before) << "a failed save leaves the file as it was";
        }
        benvar::Status st = GetGlobalStoreList()->Store();
        EXPECT_TRUE(st.ok()) << st.message;
    }
    Ids after = ReadIds(m_Path);
    EXPECT_EQ(after.items, kItems);
    EXPECT_EQ(after.shares, kShares);
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative")));
    EXPECT_EQ(alt.m_Finanzamt, PtString("Finanzamt Köln-Süd")) << "the change was saved";
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, RecordFaultTest,
                            kvtest::Values(FaultCase{"BusyRead", kvtest::StorageOp::kRead, kOdbBusy, true},
                                           FaultCase{"IoErrorOnRead", kvtest::StorageOp::kRead, kOdbIoError, true},
                                           FaultCase{"DiskFullOnSave", kvtest::StorageOp::kWrite, kOdbDiskFull, false},
                                           FaultCase{"BusyAtSave", kvtest::StorageOp::kBegin, kOdbBusy, false},
                                           FaultCase{"CommitFails", kvtest::StorageOp::kCommit, kOdbIoError, false}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
