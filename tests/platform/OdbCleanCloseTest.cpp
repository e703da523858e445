// The mark of a clean close: a file whose last session wrote and closed cleanly opens without the
// check of every page; a file left by a crash, cut short in a save, written since by a program
// that knows no mark or written over by anything is checked whole, and a damaged one is refused
// as before. A session that only read leaves the file as it found it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/OdbStorage.h"

namespace {

namespace fs = std::filesystem;

std::string CloseBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes `count` records of 1 KiB from id `first` on and commits; false on any failure.
bool Save(OdbStorage& st, PtOid first, int count) {
    OdbTransaction txn(st);
    if (!txn.Begin().ok()) return false;
    const std::string data(1024, 'x');
    for (int i = 0; i < count; ++i)
        if (!st.WriteObject(first + i, 7, data).ok()) return false;
    return txn.Commit().ok();
}

// Runs `what` in a child process and waits for it; the child ends without closing anything.
void InChild(const std::function<void()>& what) {
    const pid_t pid = fork();
    if (pid == 0) {
        what();
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
}

class OdbCleanClose : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = m_Tmp.Path();
        ASSERT_FALSE(m_Dir.empty());
        m_Path = m_Dir + "/datei.kvdb";
        // Written and closed cleanly: the file carries the mark.
        auto st = MakeSqliteStorage();
        ASSERT_TRUE(st->Open(m_Path, true, false, "").ok());
        ASSERT_TRUE(Save(*st, 1, 200));
        st->Close();
    }

    // Opens a copy of the file with its modification time, which this process has never seen (so
    // its own memory of checked files plays no part); whether every page was checked.
    bool OpensWithFullCheck(benvar::Status* status = nullptr) {
        const std::string kopie = m_Dir + "/kopie" + std::to_string(++m_nKopien) + ".kvdb";
        fs::copy_file(m_Path, kopie);
        if (fs::exists(m_Path + "-journal")) fs::copy_file(m_Path + "-journal", kopie + "-journal");
        struct stat sb {};
        EXPECT_EQ(stat(m_Path.c_str(), &sb), 0);
        const timespec zeiten[2] = {sb.st_atim, sb.st_mtim};
        EXPECT_EQ(utimensat(AT_FDCWD, kopie.c_str(), zeiten, 0), 0);
        const int64_t vorher = OdbFullChecks();
        auto st = MakeSqliteStorage();
        const benvar::Status s = st->Open(kopie, false, false, "");
        EXPECT_TRUE(status || s.ok()) << s.message;
        if (status) *status = s;
        st->Close();
        return OdbFullChecks() > vorher;
    }

    kvtest::TempDir m_Tmp;
    std::string m_Dir, m_Path;
    int m_nKopien = 0;
};

struct Fall {
    const char* name;
    // What happened to the cleanly closed file since.
    std::function<void(const std::string& path)> danach;
    bool ganzGeprueft;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

const Fall kFaelle[] = {
    {"NothingSinceTheCleanClose", [](const std::string&) {}, false},
    {"ASessionThatSavedAndClosed",
     [](const std::string& p) {
         auto st = MakeSqliteStorage();
         ASSERT_TRUE(st->Open(p, false, false, "").ok());
         ASSERT_TRUE(Save(*st, 1000, 10));
         st->Close();
     },
     false},
    // A crash after a save: the process ended without closing.
    {"ACrashAfterASave",
     [](const std::string& p) {
         InChild([&] {
             auto st = MakeSqliteStorage();
             if (st->Open(p, false, false, "").ok()) (void)Save(*st, 1000, 10);
             _exit(0);
         });
     },
     true},
    // Killed in the middle of a save larger than the page cache: pages of it are in the file, the
    // journal to undo them beside it.
    {"KilledInTheMiddleOfASave",
     [](const std::string& p) {
         InChild([&] {
             auto st = MakeSqliteStorage();
             if (!st->Open(p, false, false, "").ok() || !st->Begin().ok()) _exit(1);
             const std::string data(1024, 'y');
             for (int i = 0; i < 20000; ++i) (void)st->WriteObject(5000 + i, 7, data);
             raise(SIGKILL);
         });
     },
     true},
    // A program that knows no mark (an older version of this one) wrote the file since; a file
    // written before there was a mark looks the same.
    {"WrittenSinceByAProgramThatKnowsNoMark",
     [](const std::string& p) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "INSERT INTO meta(key, value) VALUES('anderes', 'x')", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
     },
     true},
};

// Bytes written over the file past the engine: the change counter stays, the time does not.
void Verdirb(const std::string& p) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 5);
    const std::string junk(200, '\xff');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class OdbCleanCloseFall : public OdbCleanClose, public ::testing::WithParamInterface<Fall> {};

KV_TEST_P(OdbCleanCloseFall, OnlyAFileNotClosedCleanlyIsCheckedWhole) {
    GetParam().danach(m_Path);
    EXPECT_EQ(OpensWithFullCheck(), GetParam().ganzGeprueft);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, OdbCleanCloseFall, kvtest::ValuesIn(kFaelle),
                            [](const auto& info) { return std::string(info.param.name); });

// A session that only reads writes nothing, not even the mark: the file keeps its bytes, and
// whatever the open found is what the next open finds.
TEST_F(OdbCleanClose, ASessionThatOnlyReadsLeavesTheFileAsItWas) {
    const std::string vorher = CloseBytes(m_Path);
    {
        auto st = MakeSqliteStorage();
        ASSERT_TRUE(st->Open(m_Path, false, false, "").ok());
        uint16_t cls = 0;
        std::string data;
        bool found = false;
        ASSERT_TRUE(st->ReadObject(1, cls, data, found).ok());
        EXPECT_TRUE(found);
        st->Close();
    }
    EXPECT_TRUE(CloseBytes(m_Path) == vorher);
    EXPECT_FALSE(OpensWithFullCheck());
}

// A damaged file is refused at open with the same words as ever: one left by a crash and
// spoiled since, and one closed cleanly and spoiled since.
TEST_F(OdbCleanClose, ADamagedFileIsRefused) {
    const std::string sauber = CloseBytes(m_Path);
    for (const bool absturz : {true, false}) {
        SCOPED_TRACE(absturz ? "left by a crash" : "closed cleanly");
        std::ofstream(m_Path, std::ios::binary | std::ios::trunc) << sauber;
        if (absturz)
            InChild([&] {
                auto st = MakeSqliteStorage();
                if (st->Open(m_Path, false, false, "").ok()) (void)Save(*st, 1000, 10);
                _exit(0);
            });
        Verdirb(m_Path);
        benvar::Status st;
        EXPECT_TRUE(OpensWithFullCheck(&st));
        EXPECT_EQ(st.code, kOdbDamaged);
        EXPECT_EQ(st.message, "Die Datenbank ist beschädigt.");
    }
}

}  // namespace
