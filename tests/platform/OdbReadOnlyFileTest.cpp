// A database this user may not write (the file, or the folder that every save needs for its
// journal): opening it for writing says so, it opens for reading with the reason kept, saves are
// refused and leave the file as it was, and reading locks are granted without writing a row.
// The permissions are tried for real by a child process that runs as an ordinary user (root may
// write anything); the storage seam tries the same in process.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FaultyStorage.h"
#include "KindEnde.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"

using kvtest::ScopedFaultyStorage;
using kvtest::StorageOp;

namespace {

constexpr uint16_t kReadOnlyClassMemo = 64031;

class ReadOnlyMemo : public PtObject {
public:
    ReadOnlyMemo() : PtObject(kReadOnlyClassMemo) {}
    static PtObject* Factory() { return new ReadOnlyMemo; }
    void Save(OdbWriter& w) const override { w.Str(m_Text); }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        return true;
    }
    std::string m_Text;
};
const PtMetaClass kReadOnlyMetaMemo(kReadOnlyClassMemo, "OdbTestReadOnlyMemo", &ReadOnlyMemo::Factory, &PtMetaClass::Root());

std::string ReadOnlyBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a session on a write-protected database finds, step by step; the first that differs
// from the expectation is reported by its number.
enum Schritt : int {
    kAllesRichtig = 0,
    kSchreibendGeoeffnet = 1,   // the open for writing did not refuse with kOdbReadOnly
    kNichtLesendGeoeffnet = 2,  // the fallback did not open it for reading
    kGrundFalsch = 3,           // the reason does not name what is protected
    kNichtGelesen = 4,          // the stored memo could not be read
    kLesesperreVerweigert = 5,  // a reading lock was refused
    kSchreibsperreErteilt = 6,  // a writing lock was granted
    kGespeichert = 7,           // the save did not fail with kOdbReadOnly
    kAenderungVerloren = 8,     // the change did not stay in memory
};

// Runs the session on `path` and returns the first step that went wrong.
int Sitzung(const std::string& path, PtOid oid, const std::string& grundEnthaelt) {
    PtBase db;
    const benvar::Status schreibend = db.Open(path, PtBase::kOpenExisting);
    if (schreibend.code != kOdbReadOnly) return kSchreibendGeoeffnet;
    db.Close();
    if (!db.OpenWritableOrReadOnly(path, PtBase::kOpenExisting).ok() || !db.IsReadOnly()) return kNichtLesendGeoeffnet;
    if (db.GetReadOnlyReason().ok() || db.GetReadOnlyReason().message.find(grundEnthaelt) == std::string::npos) return kGrundFalsch;
    auto* memo = dynamic_cast<ReadOnlyMemo*>(db.Get(oid));
    if (!memo || memo->m_Text != "alt") return kNichtGelesen;
    if (!db.Lock("obj:" + std::to_string(oid), false).ok()) return kLesesperreVerweigert;
    if (db.Lock("obj:" + std::to_string(oid), true).code != kOdbReadOnly) return kSchreibsperreErteilt;
    memo->m_Text = "neu";
    memo->MarkDirty();
    if (db.Commit({memo}).code != kOdbReadOnly) return kGespeichert;
    if (!memo->IsDirty() || memo->m_Text != "neu") return kAenderungVerloren;
    return kAllesRichtig;
}

class OdbReadOnlyFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        chmod(m_Dir.c_str(), 0755);  // the ordinary user of the child reaches the file
        m_Path = m_Dir + "/memos.kvdb";
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        auto* memo = new ReadOnlyMemo;
        memo->m_Text = "alt";
        db.Adopt(memo);
        ASSERT_TRUE(db.Commit({memo}).ok());
        m_Oid = memo->GetOid();
        db.Close();
        chmod(m_Path.c_str(), 0644);
    }
    void TearDown() override {
        chmod(m_Dir.c_str(), 0755);
        chmod(m_Path.c_str(), 0644);
    }

    kvtest::TempDir m_Tmp{"kvodbreadonly"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    PtOid m_Oid = 0;
};

// Which part is write-protected, and what the reason names.
struct SchutzFall {
    const char* name;
    mode_t datei;
    mode_t ordner;
    const char* grund;
    friend void PrintTo(const SchutzFall& f, std::ostream* os) { *os << f.name; }
};
const SchutzFall kSchutz[] = {
    {"Datei", 0444, 0777, "dieser Benutzer darf die Datei nicht ändern"},
    {"Ordner", 0666, 0555, "im Ordner"},
    {"DateiUndOrdner", 0444, 0555, "dieser Benutzer darf die Datei nicht ändern"},
};

class SchreibschutzTest : public OdbReadOnlyFileTest, public ::testing::WithParamInterface<SchutzFall> {};

KV_TEST_P(SchreibschutzTest, OpensForReadingWithTheReasonAndRefusesEverySave) {
    const SchutzFall& f = GetParam();
    ASSERT_EQ(chmod(m_Path.c_str(), f.datei), 0);
    ASSERT_EQ(chmod(m_Dir.c_str(), f.ordner), 0);
    const std::string vorher = ReadOnlyBytes(m_Path);
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Root may write anything: the session runs as the ordinary user "nobody".
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        kvtest::KindEnde(Sitzung(m_Path, m_Oid, f.grund));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kAllesRichtig) << "first step that went wrong (see Schritt)";
    EXPECT_EQ(ReadOnlyBytes(m_Path), vorher) << "the file is as it was";
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchreibschutzTest, kvtest::ValuesIn(kSchutz),
                            [](const ::testing::TestParamInfo<SchutzFall>& i) { return std::string(i.param.name); });

// The storage seam says "write-protected" at the open for writing: the same session in process.
TEST_F(OdbReadOnlyFileTest, StorageSeamOpensForReading) {
    const std::string vorher = ReadOnlyBytes(m_Path);
    ScopedFaultyStorage faults;
    faults.Fail(StorageOp::kOpen, kOdbReadOnly, 0, 2);  // both opens for writing of the session
    EXPECT_EQ(Sitzung(m_Path, m_Oid, "schreibgeschützt"), kAllesRichtig) << "first step that went wrong (see Schritt)";
    EXPECT_EQ(ReadOnlyBytes(m_Path), vorher);
}

// Only write protection falls back to reading: any other failure of the open is returned as it
// is, and so is the write protection of a folder where a new database was to be made.
TEST_F(OdbReadOnlyFileTest, OtherFailuresAreNotTurnedIntoReading) {
    {
        ScopedFaultyStorage faults;
        faults.Fail(StorageOp::kOpen, kOdbBusy);
        PtBase db;
        EXPECT_EQ(db.OpenWritableOrReadOnly(m_Path).code, kOdbBusy);
        EXPECT_FALSE(db.IsOpen());
    }
    {
        ScopedFaultyStorage faults;
        faults.Fail(StorageOp::kOpen, kOdbReadOnly);
        PtBase db;
        const benvar::Status st = db.OpenWritableOrReadOnly(m_Dir + "/neu.kvdb");
        EXPECT_EQ(st.code, kOdbReadOnly) << st.message;
        EXPECT_FALSE(db.IsOpen());
        EXPECT_FALSE(std::filesystem::exists(m_Dir + "/neu.kvdb"));
    }
    PtBase db;
    ASSERT_TRUE(db.OpenWritableOrReadOnly(m_Path).ok());
    EXPECT_FALSE(db.IsReadOnly());
    EXPECT_TRUE(db.GetReadOnlyReason().ok());
}

// A reading session writes no lock row, yet it still meets the writer: a resource another
// process holds for writing is refused to it.
TEST_F(OdbReadOnlyFileTest, ReadingLockMeetsAnotherProcesssWritingLock) {
    const std::string res = "obj:" + std::to_string(m_Oid);
    int hin[2], zurueck[2];
    ASSERT_EQ(pipe(hin), 0);
    ASSERT_EQ(pipe(zurueck), 0);
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(hin[1]);
        close(zurueck[0]);
        PtBase schreiber;
        char ok = schreiber.Open(m_Path).ok() && schreiber.Lock(res, true).ok();
        if (write(zurueck[1], &ok, 1) != 1) _exit(2);
        char c;
        if (read(hin[0], &c, 1) < 0) _exit(3);
        _exit(0);
    }
    close(hin[0]);
    close(zurueck[1]);
    char ok = 0;
    ASSERT_EQ(read(zurueck[0], &ok, 1), 1);
    ASSERT_TRUE(ok);
    {
        ScopedFaultyStorage faults;
        faults.Fail(StorageOp::kOpen, kOdbReadOnly);
        PtBase leser;
        ASSERT_TRUE(leser.OpenWritableOrReadOnly(m_Path).ok());
        ASSERT_TRUE(leser.IsReadOnly());
        EXPECT_EQ(leser.Lock(res, false).code, kOdbLockConflict);
        EXPECT_TRUE(leser.Lock("obj:999", false).ok());
        EXPECT_TRUE(leser.Unlock("obj:999").ok());
    }
    close(hin[1]);
    close(zurueck[0]);
    waitpid(pid, nullptr, 0);
    // No row was written for the reader.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(m_Path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM locks WHERE resource = 'obj:999'", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

}  // namespace
