// Crash safety and refusal of foreign or damaged files: a save killed midway leaves the last
// saved state, and a file that is not ours is refused without a byte changed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestRecords.h"
#include "db/DbTestSupport.h"

namespace {

// Checks what the file holds when a save is cut off, when it is not acceptable at all, and when a
// second process writes to it. Data goes from the map members through StoreMap to objects on the
// global store list, and from there by Store into the file; the tests then open the file anew,
// compare its bytes or take a lock. Where another process is needed a test forks, and the child
// opens the file with its own PtBase. It reports failures by its exit code.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The stream closes at the end of the function, so whoever opens the path next finds the bytes
    // complete.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// With this many records a save takes long enough for a kill to fall into it.
constexpr int kRecords = 5000;

// Writes `generation` into every leaf of the root's set and saves.
void SaveGeneration(TRRoot& root, int generation) {
    for (int i = 0; i < root.m_objSetLeaves.GetNum(); ++i) {
        TRLeaf* leaf = nullptr;
        root.m_objSetLeaves.Get(leaf, i);
        leaf->m_nNummer = generation;
        leaf->m_Wert = generation * 1.5;
        root.m_objSetLeaves.Unget(leaf);
    }
    // The root carries the same number as its leaves, so a mixture of two saves shows as a
    // difference between them.
    root.m_nZahl = generation;
    // Brings the values to the objects and queues them. The file changes when the caller then runs
    // Save or Store.
    root.StoreMap(1, 0);
}

class StorageSafety : public TempDbTest {};

TEST_F(StorageSafety, KilledSaveLeavesTheLastSavedState) {
    {
        TRRoot root(&m_Db);
        for (int i = 0; i < kRecords; ++i) root.m_objSetLeaves.AddNewElement();
        SaveGeneration(root, 0);
        m_Db.SetRoot("root", root.GetObject());
        Save();
    }
    // Closed before forking, so the parent has no connection to the file while the child saves to
    // it and is killed.
    m_Db.Close();

    for (int round = 0; round < 3; ++round) {
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Child: saves generation after generation and reports each one that committed.
            close(pipefd[0]);
            PtBase db;
            if (!db.Open(m_Path, PtBase::kOpenExisting).ok()) _exit(2);
            TRRoot root(dynamic_cast<StFormularDimension*>(db.GetRoot("root")), 1);
            // Continues from the number in the file, so generations keep rising over the rounds.
            int generation = root.m_nZahl;
            for (;;) {
                ++generation;
                SaveGeneration(root, generation);
                if (!GetGlobalStoreList()->Store().ok()) _exit(3);
                // Reported after the commit, so a number in the pipe is certain to be in the file.
                // The reverse does not hold: a kill between the two steps leaves one generation
                // saved but unreported.
                if (write(pipefd[1], &generation, sizeof generation) != sizeof generation) _exit(4);
            }
        }
        // The parent's copy of the write end has to go, or the reads would wait forever once the
        // child is dead.
        close(pipefd[1]);
        int last = -1, got = 0;
        // Let a few saves commit, then kill in the middle of the next one.
        while (got < 2 + round && read(pipefd[0], &last, sizeof last) == sizeof last) ++got;
        // 3, 10 and 17 ms in the three rounds, so the kill hits different points of a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        kill(child, SIGKILL);
        int status = 0;
        // After this the child can write no more, so the reads below reach the end of the pipe.
        waitpid(child, &status, 0);
        int later;
        while (read(pipefd[0], &later, sizeof later) == sizeof later) last = later;
        // By now last holds the newest report, including those written between the counted reads
        // and the kill.
        close(pipefd[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child must have been killed, not have failed";

        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        TRRoot root(dynamic_cast<StFormularDimension*>(db.GetRoot("root")), 1);
        int generation = root.m_nZahl;
        // Either the last reported save or the one whose report the kill cut off.
        EXPECT_TRUE(generation == last || generation == last + 1) << generation << " vs " << last;
        ASSERT_EQ(root.m_objSetLeaves.GetNum(), kRecords);
        // One leaf from another generation would mean that a save was kept in part.
        for (int i = 0; i < kRecords; ++i) {
            TRLeaf* leaf = nullptr;
            ASSERT_EQ(root.m_objSetLeaves.Get(leaf, i), 0);
            ASSERT_EQ(leaf->m_nNummer, generation) << "record " << i << " is from another save";
            root.m_objSetLeaves.Unget(leaf);
        }
    }
    // Leaves the fixture's database open again, as it was before the test closed it.
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting).ok());
}

// The maker writes the file at the given path; the code is what Open must answer for it.
struct BadFile {
    const char* what;
    int expectedCode;
    void (*make)(const std::string& path);
};

void MakeText(const std::string& p) { WriteFile(p, "Dies ist keine Datenbank, sondern ein Brief an das Finanzamt.\n"); }
void MakeForeignSqlite(const std::string& p) {
    // A proper SQLite database, so its format gives no ground for refusal. What marks it as
    // foreign is its content, a single table of someone else's.
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE kunden(id INTEGER, name TEXT); INSERT INTO kunden VALUES(1, 'x');", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
// Makes a good file first and then changes one value through SQLite, so that the version is the
// one thing wrong with it.
void MakeUnknownVersion(const std::string& p) {
    PtBase base;
    base.Open(p);
    base.Close();
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "UPDATE meta SET value = '99' WHERE key = 'schema_version';", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
void MakeDamaged(const std::string& p) {
    {
        PtBase base;
        base.Open(p);
        TRRoot root(&base);
        // The long texts give the file bulk well beyond its first two pages, which the overwriting
        // below leaves whole.
        for (int i = 0; i < 400; ++i) {
            auto* leaf = static_cast<TRLeaf*>(root.m_objSetLeaves.AddNewElement());
            leaf->m_Bezeichnung = std::string(200, 'x');
        }
        root.StoreMap(1, 0);
        GetGlobalStoreList()->Store();
        // Emptied before the database goes, so the list keeps no entries for objects that end with
        // this scope.
        GetGlobalStoreList()->Clear();
    }
    // Read after the scope has ended the database. Bytes 0 to 8191 stay as they are, so the file
    // still begins like a database and must be refused as damaged, not as something else.
    std::string bytes = ReadFile(p);
    // Overwrite the middle pages (b-tree pages of the object table) with garbage.
    for (size_t i = 4096 * 2; i < bytes.size() && i < 4096 * 12; ++i) bytes[i] = static_cast<char>((i * 131) & 0xFF);
    WriteFile(p, bytes);
}

TEST_F(StorageSafety, ForeignAndDamagedFilesAreRefusedUntouched) {
    const BadFile cases[] = {
        {"Textdatei", kOdbNotADatabase, &MakeText},
        {"fremde SQLite-Datenbank", kOdbForeignDatabase, &MakeForeignSqlite},
        {"unbekannte Version", kOdbUnknownVersion, &MakeUnknownVersion},
        {"beschädigte Datei", kOdbDamaged, &MakeDamaged},
    };
    for (const auto& c : cases) {
        std::string path = m_Dir + "/bad.kvdb";
        // The cases share one path, and two makers open it as a new database, which the bad file
        // of the round before would prevent.
        std::filesystem::remove(path);
        c.make(path);
        std::string before = ReadFile(path);
        PtBase db;
        // Opened in the default mode, which creates a missing file, as the makers use it. Even so,
        // a bad file must not be replaced by a new one.
        benvar::Status st = db.Open(path);
        EXPECT_EQ(st.code, c.expectedCode) << c.what << ": " << st.message;
        EXPECT_FALSE(st.message.empty());
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(ReadFile(path), before) << c.what << " was changed";
    }
    PtBase missing;
    EXPECT_FALSE(missing.Open(m_Dir + "/gibt-es-nicht.kvdb", PtBase::kOpenExisting).ok());
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/gibt-es-nicht.kvdb"));
}

TEST_F(StorageSafety, IdentityAndOrderSurviveReopen) {
    TRRoot root(&m_Db);
    std::vector<PtOid> oids;
    for (int i = 0; i < 5; ++i) {
        MapBase* m = root.m_objSetLeaves.AddNewElement();
        // The numbers fall from 10 to 6 while the positions rise, so a set that came back sorted
        // by number would show.
        static_cast<TRLeaf*>(m)->m_nNummer = 10 - i;
        // An object has its id from its creation, before any save, and must keep it through the
        // file.
        oids.push_back(m->GetObject()->GetOid());
    }
    root.StoreMap(1, 0);
    m_Db.SetRoot("root", root.GetObject());
    PtOid rootOid = root.GetObject()->GetOid();
    Save();
    Reopen();
    PtObject* again = m_Db.GetRoot("root");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetOid(), rootOid);
    EXPECT_EQ(again->GetClassId(), kClassStFormularVerweisDimension);
    TRRoot reread(dynamic_cast<StFormularDimension*>(again), 1);
    for (int i = 0; i < 5; ++i) {
        TRLeaf* leaf = nullptr;
        ASSERT_EQ(reread.m_objSetLeaves.Get(leaf, i), 0);
        EXPECT_EQ(leaf->GetObject()->GetOid(), oids[static_cast<size_t>(i)]);
        EXPECT_EQ(leaf->m_nNummer, 10 - i);
        reread.m_objSetLeaves.Unget(leaf);
    }
    // New objects after reopen get fresh ids, never one in use.
    TRLeaf fresh(&m_Db);
    // The last leaf was the newest object before the reopen, so a greater id lies beyond those
    // already given out.
    EXPECT_GT(fresh.GetObject()->GetOid(), oids.back());
}

TEST_F(StorageSafety, UnsavedChangesAreNotInTheFile) {
    TRRoot root(&m_Db);
    root.m_nZahl = 1;
    root.StoreMap(1, 0);
    m_Db.SetRoot("root", root.GetObject());
    Save();
    root.m_nZahl = 2;
    root.StoreMap(1, 0);  // queued, but the project is not saved
    // Drops the queued object, so nothing is left that could still write the 2 to the file.
    GetGlobalStoreList()->Clear();
    Reopen();
    TRRoot reread(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root")), 1);
    EXPECT_EQ(reread.m_nZahl, 1);
}

}  // namespace

namespace {

// Two processes that both add records to one file: ids are reserved in the file, so neither
// overwrites the other's objects.
TEST_F(StorageSafety, TwoProcessesNeverHandOutTheSameIds) {
    {
        TRRoot a(&m_Db);
        TRRoot b(&m_Db);
        a.StoreMap(1, 0);
        b.StoreMap(1, 0);
        m_Db.SetRoot("a", a.GetObject());
        m_Db.SetRoot("b", b.GetObject());
        Save();
    }
    Reopen();
    TRRoot mine(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a")), 1);
    // These records have their ids but are not saved when the child starts. The child must be
    // given others all the same, which it can learn only from the file.
    for (int i = 0; i < 300; ++i) static_cast<TRLeaf*>(mine.m_objSetLeaves.AddNewElement())->m_nNummer = 1000 + i;

    pid_t child = fork();
    if (child == 0) {
        PtBase db;
        if (!db.Open(m_Path, PtBase::kOpenExisting).ok()) _exit(2);
        {
            TRRoot other(dynamic_cast<StFormularDimension*>(db.GetRoot("b")), 1);
            for (int i = 0; i < 300; ++i) static_cast<TRLeaf*>(other.m_objSetLeaves.AddNewElement())->m_nNummer = 2000 + i;
            other.StoreMap(1, 0);
            if (!GetGlobalStoreList()->Store().ok()) _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    // The parent stores after the child has finished. Were any ids the same, this later save would
    // replace the child's records, and the loop at the end would find wrong numbers.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    mine.StoreMap(1, 0);
    Save();
    Reopen();

    // The ranges do not overlap: a must hold 1000 to 1299 and b 2000 to 2299, so a leaf's number
    // tells which process wrote it.
    for (auto [root, base] : {std::pair{"a", 1000}, std::pair{"b", 2000}}) {
        TRRoot r(dynamic_cast<StFormularDimension*>(m_Db.GetRoot(root)), 1);
        ASSERT_EQ(r.m_objSetLeaves.GetNum(), 300) << root;
        for (int i = 0; i < 300; ++i) {
            TRLeaf* leaf = nullptr;
            ASSERT_EQ(r.m_objSetLeaves.Get(leaf, i), 0);
            ASSERT_EQ(leaf->m_nNummer, base + i) << root << " record " << i << " was overwritten";
            r.m_objSetLeaves.Unget(leaf);
        }
    }
}

}  // namespace

namespace {

// Another process saves while this one holds the records in memory: taking a lock reads the
// newest state, so this process never works on (and never saves back) an old copy.
TEST_F(StorageSafety, TakingALockReadsWhatAnotherProcessSaved) {
    {
        TRRoot root(&m_Db);
        auto* leaf = static_cast<TRLeaf*>(root.m_objSetLeaves.AddNewElement());
        leaf->m_nNummer = 1;
        leaf->m_Bezeichnung = "alt";
        root.StoreMap(1, 0);
        m_Db.SetRoot("root", root.GetObject());
        Save();
    }
    Reopen();
    TRRoot root(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root")), 1);
    TRLeaf* leaf = nullptr;
    ASSERT_EQ(root.m_objSetLeaves.Get(leaf, 0), 0);
    ASSERT_STREQ(leaf->m_Bezeichnung.StrGet(), "alt");

    pid_t child = fork();
    if (child == 0) {
        PtBase db;
        if (!db.Open(m_Path, PtBase::kOpenExisting).ok()) _exit(2);
        {
            TRRoot other(dynamic_cast<StFormularDimension*>(db.GetRoot("root")), 1);
            TRLeaf* l = nullptr;
            if (other.m_objSetLeaves.Get(l, 0) != 0) _exit(3);
            l->m_Bezeichnung = "neu";
            l->m_nNummer = 2;
            // Besides the edit the child adds a record, so the lock must bring in a longer set as
            // well as new values.
            static_cast<TRLeaf*>(other.m_objSetLeaves.AddNewElement())->m_nNummer = 3;
            other.StoreMap(1, 0);
            if (!GetGlobalStoreList()->Store().ok()) _exit(4);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_STREQ(leaf->m_Bezeichnung.StrGet(), "alt") << "nothing changes behind the user's back";
    ASSERT_TRUE(m_Db.Lock("projekt:1", true).ok());
    // The pointer was got before the lock and not fetched again: the open map is refreshed in
    // place and stays valid.
    EXPECT_STREQ(leaf->m_Bezeichnung.StrGet(), "neu") << "the shared map shows the saved value";
    EXPECT_EQ(leaf->m_nNummer, 2);
    EXPECT_EQ(root.m_objSetLeaves.GetNum(), 2) << "the set lists the record the other process added";
    TRLeaf* added = nullptr;
    ASSERT_EQ(root.m_objSetLeaves.Get(added, 1), 0);
    EXPECT_EQ(added->m_nNummer, 3);
    root.m_objSetLeaves.Unget(added);
    // Held since before the fork, across the reload, and given back here.
    root.m_objSetLeaves.Unget(leaf);
    m_Db.Unlock("projekt:1");
}

}  // namespace
