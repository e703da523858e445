// Ids of new objects: a session reserves them in the file in growing blocks, so a session that
// ends in a crash, after saves and with objects made but never saved, leaves ids behind that the
// next session never hands out again, also when the file's counter is missing or behind.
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

class OdbIdReservationTest : public ::testing::TestWithParam<CounterCase> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvodbidsXXXXXX";
        m_Dir = mkdtemp(tmpl);
        m_Path = m_Dir + "/memos.kvdb";
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }
    std::string m_Dir, m_Path;
};

TEST_P(OdbIdReservationTest, ASessionAfterACrashNeverReusesASavedId) {
    // The crashing session saves twice, across several reserved blocks, then makes objects it
    // never saves and is killed without closing the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PtBase db;
        if (!db.Open(m_Path).ok()) _exit(1);
        std::vector<PtObject*> first = MakeMemos(db, 5000, "erst ");
        if (!db.Commit(first).ok()) _exit(2);
        std::vector<PtObject*> second = MakeMemos(db, 30000, "dann ");
        if (!db.Commit(second).ok()) _exit(3);
        MakeMemos(db, 2000, "nie gespeichert ");
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the crashing session failed before its crash: " << status;

    const std::map<PtOid, std::string> before = Stored(m_Path);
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

INSTANTIATE_TEST_SUITE_P(Counter, OdbIdReservationTest,
                         ::testing::Values(CounterCase{"AsLeft", nullptr},
                                           CounterCase{"Missing", "DELETE FROM meta WHERE key = 'next_oid'"},
                                           CounterCase{"Behind", "UPDATE meta SET value = '2' WHERE key = 'next_oid'"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
