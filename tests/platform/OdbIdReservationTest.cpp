// Ids of new objects: a session reserves them in the file in growing blocks, so a session that
// ends in a crash, after saves and with objects made but never saved, leaves ids behind that the
// next session never hands out again, also when the file's counter is missing or behind. Ids
// handed out while no block could be reserved never replace a stored record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"

namespace {

constexpr uint16_t kClassMemo = 64021;

class Memo : public PtObject {
public:
    Memo() : PtObject(kClassMemo) {}
    static PtObject* Factory() { return new Memo; }
    void Save(OdbWriter& w) const override { w.Str(m_Text); }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        return true;
    }
    std::string m_Text;
};
const PtMetaClass kMetaMemo(kClassMemo, "OdbTestMemo", &Memo::Factory, &PtMetaClass::Root());

// What the file holds: id -> text, read with plain SQLite past the database layer.
std::map<PtOid, std::string> Stored(const std::string& path) {
    std::map<PtOid, std::string> out;
    PtBase db;
    if (!db.Open(path, PtBase::kOpenExisting).ok()) return out;
    std::vector<PtOid> ids;
    sqlite3* s = nullptr;
    if (sqlite3_open_v2(path.c_str(), &s, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s, "SELECT oid FROM objects WHERE cls = ?1 ORDER BY oid", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, kClassMemo);
        while (sqlite3_step(st) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(s);
    // In one pass; each is still fetched, so one the pass could not read is missing below.
    db.Prefetch(ids);
    for (PtOid oid : ids) {
        PtObject* o = nullptr;
        if (db.Fetch(oid, o).ok())
            if (auto* m = dynamic_cast<Memo*>(o)) out[oid] = m->m_Text;
    }
    return out;
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* s = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &s), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(s, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(s);
}

std::vector<PtObject*> MakeMemos(PtBase& db, int count, const std::string& prefix) {
    std::vector<PtObject*> made;
    for (int i = 0; i < count; ++i) {
        auto* m = new Memo;
        m->m_Text = prefix + std::to_string(i);
        db.Adopt(m);
        made.push_back(m);
    }
    return made;
}

// How the file's id counter looks when the next session opens it.
struct CounterCase {
    const char* name;
    const char* sql;  // applied to the file after the crash; null: left as the crash left it
};

// The crashing session saves twice, across several reserved blocks, then makes objects it never
// saves and is killed without closing the file. It leaves the same file for every case of the
// counter, so it runs once for them all; each case works on a copy of what it left.
struct Absturz {
    kvtest::TempDir tmp{"kvabsturz"};
    std::string fehler;                   // empty: the crash left its file as it should
    std::map<PtOid, std::string> vorher;  // what the file held after the crash
};

Absturz* Stuerze() {
    auto* a = new Absturz;
    const std::string path = a->tmp.Path() + "/memos.kvdb";
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        a->fehler = "fork failed";
        return a;
    }
    if (child == 0) {
        PtBase db;
        if (!db.Open(path).ok()) _exit(1);
        std::vector<PtObject*> first = MakeMemos(db, 5000, "erst ");
        if (!db.Commit(first).ok()) _exit(2);
        std::vector<PtObject*> second = MakeMemos(db, 30000, "dann ");
        if (!db.Commit(second).ok()) _exit(3);
        MakeMemos(db, 2000, "nie gespeichert ");
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
        a->fehler = "the crashing session failed before its crash: " + std::to_string(status);
        return a;
    }
    a->vorher = Stored(path);
    return a;
}

class OdbIdReservationTest : public ::testing::TestWithParam<CounterCase> {
protected:
    static void SetUpTestSuite() { s_Absturz = Stuerze(); }
    static void TearDownTestSuite() {
        delete s_Absturz;
        s_Absturz = nullptr;
    }
    void SetUp() override {
        m_Dir = m_Tmp.Path();
        ASSERT_FALSE(m_Dir.empty());
        m_Path = m_Dir + "/memos.kvdb";
    }
    static inline Absturz* s_Absturz = nullptr;
    kvtest::TempDir m_Tmp;
    std::string m_Dir, m_Path;
};

KV_TEST_P(OdbIdReservationTest, ASessionAfterACrashNeverReusesASavedId) {
    ASSERT_TRUE(s_Absturz->fehler.empty()) << s_Absturz->fehler;
    // The crashed session's folder as it left it (the file and whatever lies beside it).
    for (const auto& e : std::filesystem::directory_iterator(s_Absturz->tmp.Path()))
        std::filesystem::copy(e.path(), m_Dir + "/" + e.path().filename().string());
    const std::map<PtOid, std::string>& before = s_Absturz->vorher;
    ASSERT_EQ(before.size(), 35000u);
    if (GetParam().sql) Exec(m_Path, GetParam().sql);

    std::vector<PtOid> fresh;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        std::vector<PtObject*> made = MakeMemos(db, 20000, "neu ");
        for (PtObject* o : made) fresh.push_back(o->GetOid());
        ASSERT_TRUE(db.Commit(made).ok());
    }
    const PtOid highestSaved = before.rbegin()->first;
    for (PtOid oid : fresh) {
        ASSERT_EQ(before.count(oid), 0u) << "id " << oid << " handed out again";
        ASSERT_GT(oid, highestSaved);
    }
    std::sort(fresh.begin(), fresh.end());
    EXPECT_EQ(std::adjacent_find(fresh.begin(), fresh.end()), fresh.end()) << "an id handed out twice in one session";

    // Every record of the crashed session is intact beside the new ones.
    const std::map<PtOid, std::string> after = Stored(m_Path);
    EXPECT_EQ(after.size(), 55000u);
    for (const auto& [oid, text] : before) {
        auto it = after.find(oid);
        ASSERT_NE(it, after.end()) << oid;
        ASSERT_EQ(it->second, text) << oid;
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Counter, OdbIdReservationTest,
                            kvtest::Values(CounterCase{"AsLeft", nullptr},
                                           CounterCase{"Missing", "DELETE FROM meta WHERE key = 'next_oid'"},
                                           CounterCase{"Behind", "UPDATE meta SET value = '2' WHERE key = 'next_oid'"}),
                            [](const auto& info) { return std::string(info.param.name); });

// A session whose reservation failed: the ids it hands out meanwhile are reserved with its save
// when nobody took them in between, and never saved over what another session wrote under them.
class OdbIdFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = m_Tmp.Path();
        ASSERT_FALSE(m_Dir.empty());
        m_Path = m_Dir + "/memos.kvdb";
    }
    kvtest::TempDir m_Tmp;
    std::string m_Dir, m_Path;
};

TEST_F(OdbIdFaultTest, IdsOfAFailedReservationAreNotSavedOverAnotherSessionsRecords) {
    kvtest::ScopedFaultyStorage faults;
    PtBase first, second;
    ASSERT_TRUE(first.Open(m_Path).ok());
    ASSERT_TRUE(second.Open(m_Path, PtBase::kOpenExisting).ok());
    faults.Fail(kvtest::StorageOp::kReserveIds, kOdbBusy);
    std::vector<PtObject*> mine = MakeMemos(first, 3, "erste Sitzung ");
    EXPECT_EQ(first.GetLastError().code, kOdbBusy) << "the failed reservation is told";
    std::vector<PtObject*> theirs = MakeMemos(second, 3, "zweite Sitzung ");
    ASSERT_TRUE(second.Commit(theirs).ok());
    const std::map<PtOid, std::string> before = Stored(m_Path);

    const benvar::Status st = first.Commit(mine);
    EXPECT_FALSE(st.ok()) << "ids " << mine[0]->GetOid() << " / " << theirs[0]->GetOid();
    EXPECT_FALSE(st.message.empty());
    EXPECT_FALSE(mine[0]->IsWritten());
    EXPECT_EQ(Stored(m_Path), before) << "the other session's records stay as they were";

    // Objects made after that get ids of a block of their own and are saved; the earlier ones
    // still are not.
    std::vector<PtObject*> later = MakeMemos(first, 1, "erste Sitzung, später ");
    ASSERT_TRUE(first.Commit(later).ok());
    EXPECT_FALSE(first.Commit(mine).ok());
    first.Close();
    second.Close();
    const std::map<PtOid, std::string> after = Stored(m_Path);
    EXPECT_EQ(after.size(), before.size() + 1);
    for (const auto& [oid, text] : before) EXPECT_EQ(after.at(oid), text) << oid;
}

TEST_F(OdbIdFaultTest, IdsOfAFailedReservationAreReservedWithTheSave) {
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        ASSERT_TRUE(db.Commit(MakeMemos(db, 2, "alt ")).ok());
    }
    kvtest::ScopedFaultyStorage faults;
    PtBase first;
    ASSERT_TRUE(first.Open(m_Path, PtBase::kOpenExisting).ok());
    faults.Fail(kvtest::StorageOp::kReserveIds, kOdbIoError);
    std::vector<PtObject*> mine = MakeMemos(first, 3, "erste Sitzung ");
    const benvar::Status saved = first.Commit(mine);
    ASSERT_TRUE(saved.ok()) << "nobody took the ids meanwhile: " << saved.message;
    // Another session made later gets ids past all of the block handed out without reservation.
    PtBase second;
    ASSERT_TRUE(second.Open(m_Path, PtBase::kOpenExisting).ok());
    std::vector<PtObject*> theirs = MakeMemos(second, 3, "zweite Sitzung ");
    ASSERT_TRUE(second.Commit(theirs).ok());
    std::vector<PtObject*> more = MakeMemos(first, 3, "erste Sitzung, mehr ");
    ASSERT_TRUE(first.Commit(more).ok());
    first.Close();
    second.Close();
    const std::map<PtOid, std::string> after = Stored(m_Path);
    EXPECT_EQ(after.size(), 11u) << "no record replaced another";
}

// A file held by another program for longer than the busy wait: neither a reservation nor the
// highest stored id can be read, and the ids handed out meanwhile are those of stored records.
TEST_F(OdbIdFaultTest, IdsHandedOutWhileTheFileIsBusyNeverReplaceStoredRecords) {
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        ASSERT_TRUE(db.Commit(MakeMemos(db, 2, "alt ")).ok());
    }
    const std::map<PtOid, std::string> before = Stored(m_Path);
    OdbSetBusyWait(50);
    PtBase db;
    const bool opened = db.Open(m_Path, PtBase::kOpenExisting).ok();
    OdbSetBusyWait(5000);
    ASSERT_TRUE(opened);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_Path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<PtObject*> made = MakeMemos(db, 1, "neu ");
    EXPECT_EQ(db.GetLastError().code, kOdbBusy);
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    const benvar::Status st = db.Commit(made);
    EXPECT_TRUE(st.ok() || !st.message.empty());
    db.Close();
    const std::map<PtOid, std::string> after = Stored(m_Path);
    for (const auto& [oid, text] : before) {
        auto it = after.find(oid);
        ASSERT_NE(it, after.end()) << oid;
        EXPECT_EQ(it->second, text) << "record " << oid << " replaced by the new object";
    }
    EXPECT_EQ(after.size(), before.size() + (st.ok() ? 1u : 0u));
}

}  // namespace
