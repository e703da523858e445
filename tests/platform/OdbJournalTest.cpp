// The journal beside a database file, one rule for every program that opens one: a save killed
// midway is played back before anything is read, also through a link to the file (the journal
// lies beside the real file); a user who may only read is told that the save waits for a user
// who may write; anything but a file under the journal's name is refused at once, never waited
// for. Real files throughout; the reader who may not write runs as the ordinary user "nobody".
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "odb/Journal.h"
#include "odb/PtBase.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kJournalClassMemo = 64032;

class JournalMemo : public PtObject {
public:
    JournalMemo() : PtObject(kJournalClassMemo) {}
    static PtObject* Factory() { return new JournalMemo; }
    void Save(OdbWriter& w) const override { w.Str(m_Text); }
    bool Load(OdbReader& r) override {
        m_Text = r.Str();
        return true;
    }
    std::string m_Text;
};
const PtMetaClass kJournalMetaMemo(kJournalClassMemo, "OdbTestJournalMemo", &JournalMemo::Factory, &PtMetaClass::Root());

std::string JournalBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What an open found, told by the child that tried it: its status code and message, or that it
// did not come back (the child is ended after a minute: a pipe under the journal's name once
// blocked the open for ever).
struct Ergebnis {
    bool zurueck = false;
    int code = 0;
    std::string text, memo;
};

Ergebnis OeffneImKind(const std::string& path, PtOid oid, bool nurLesen, bool alsNobody) {
    int rohr[2];
    if (pipe(rohr) != 0) return {};
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(rohr[0]);
        alarm(60);
        if (alsNobody && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        PtBase db;
        const benvar::Status st =
            nurLesen ? db.Open(path, PtBase::kOpenExisting, true) : db.OpenWritableOrReadOnly(path, PtBase::kOpenExisting);
        std::string memo;
        if (st.ok())
            if (auto* m = dynamic_cast<JournalMemo*>(db.Get(oid))) memo = m->m_Text;
        const std::string antwort = std::to_string(st.code) + "\n" + memo + "\n" + st.message;
        if (write(rohr[1], antwort.data(), antwort.size()) < 0) _exit(3);
        db.Close();
        _exit(0);
    }
    close(rohr[1]);
    std::string antwort;
    char puffer[4096];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) antwort.append(puffer, static_cast<size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Ergebnis e;
    e.zurueck = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream in(antwort);
    std::string code;
    std::getline(in, code);
    std::getline(in, e.memo);
    std::getline(in, e.text, '\0');
    e.code = code.empty() ? 0 : std::stoi(code);
    return e;
}

class OdbJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        chmod(m_Dir.c_str(), 0755);
        fs::create_directories(m_Dir + "/daten");
        fs::create_directories(m_Dir + "/verweise");
        chmod((m_Dir + "/daten").c_str(), 0777);
        m_Path = m_Dir + "/daten/memos.kvdb";
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        std::vector<PtObject*> alle;
        for (int i = 0; i < 200; ++i) {
            auto* memo = new JournalMemo;
            memo->m_Text = "gespeichert " + std::string(500, 'x');
            db.Adopt(memo);
            alle.push_back(memo);
        }
        ASSERT_TRUE(db.Commit(alle).ok());
        m_Oid = alle.front()->GetOid();
        db.Close();
        chmod(m_Path.c_str(), 0666);
    }
    // A save killed midway: its deletions partly written into the file, the journal beside it.
    void UnterbrochenesSpeichern() {
        fflush(nullptr);
        const pid_t schreiber = fork();
        if (schreiber == 0) {
            sqlite3* db = nullptr;
            if (sqlite3_open(m_Path.c_str(), &db) != SQLITE_OK) _exit(1);
            if (sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; DELETE FROM objects;", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(schreiber, &status, 0), schreiber);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(fs::file_size(m_Path + "-journal"), 0u);
        chmod((m_Path + "-journal").c_str(), 0644);
    }

    kvtest::TempDir m_Tmp{"kvodbjournal"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
    PtOid m_Oid = 0;
};

// Opened through a link in another folder, for reading as the calculation job opens a file it
// is given: the journal beside the real file is played back, and the last saved state is read.
TEST_F(OdbJournalTest, AnInterruptedSaveIsPlayedBackAlsoThroughALink) {
    UnterbrochenesSpeichern();
    const std::string verweis = m_Dir + "/verweise/memos.kvdb";
    fs::create_symlink(m_Path, verweis);
    chmod((m_Dir + "/verweise").c_str(), 0555);
    const Ergebnis e = OeffneImKind(verweis, m_Oid, true, false);
    chmod((m_Dir + "/verweise").c_str(), 0755);
    ASSERT_TRUE(e.zurueck);
    EXPECT_EQ(e.code, 0) << e.text;
    EXPECT_EQ(e.memo.rfind("gespeichert ", 0), 0u) << "the last saved state";
    EXPECT_FALSE(fs::exists(m_Path + "-journal"));
}

// A user who may only read the file: told, at the open for writing and for reading alike, that
// the interrupted save waits for a user who may write, and the file stays as it was.
TEST_F(OdbJournalTest, AReaderIsToldThatTheSaveWaitsForAWriter) {
    UnterbrochenesSpeichern();
    chmod(m_Path.c_str(), 0644);
    const std::string vorher = JournalBytes(m_Path);
    for (const bool nurLesen : {false, true}) {
        SCOPED_TRACE(nurLesen ? "zum Lesen" : "zum Schreiben, sonst zum Lesen");
        const Ergebnis e = OeffneImKind(m_Path, m_Oid, nurLesen, true);
        ASSERT_TRUE(e.zurueck);
        if (geteuid() != 0 && access(m_Path.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write the file";
        EXPECT_EQ(e.code, kOdbInterrupted) << e.text;
        EXPECT_NE(e.text.find("wurde beim Speichern unterbrochen; ihr Journal " + m_Path + "-journal liegt noch daneben"),
                  std::string::npos)
            << e.text;
        EXPECT_NE(
            e.text.find("Das Zurückspielen geht nicht: dieser Benutzer darf die Datei nicht ändern. Es geschieht, sobald ein Benutzer, "
                        "der die Datei ändern darf, sie öffnet."),
            std::string::npos)
            << e.text;
        EXPECT_EQ(e.text.find("schreibgeschützt"), std::string::npos) << e.text;
    }
    EXPECT_TRUE(JournalBytes(m_Path) == vorher);
    EXPECT_TRUE(fs::exists(m_Path + "-journal"));
    // The user who may write opens it and plays it back.
    const Ergebnis e = OeffneImKind(m_Path, m_Oid, false, false);
    ASSERT_TRUE(e.zurueck);
    EXPECT_EQ(e.code, 0) << e.text;
    EXPECT_EQ(e.memo.rfind("gespeichert ", 0), 0u);
    EXPECT_FALSE(fs::exists(m_Path + "-journal"));
}

// Anything but a file under the journal's name is named and refused at once, for reading and
// for writing; the database is untouched, and opens again once it is gone.
TEST_F(OdbJournalTest, NoFileUnderTheJournalsNameIsRefusedAtOnce) {
    const std::string journal = m_Path + "-journal";
    const std::string vorher = JournalBytes(m_Path);
    struct Fall {
        const char* name;
        const char* was;
    };
    for (const Fall& f : {Fall{"pipe", "eine Pipe"}, Fall{"ordner", "ein Ordner"}, Fall{"verweis", "ein Verweis"}}) {
        SCOPED_TRACE(f.name);
        if (std::string(f.name) == "pipe") ASSERT_EQ(mkfifo(journal.c_str(), 0644), 0);
        if (std::string(f.name) == "ordner") fs::create_directory(journal);
        if (std::string(f.name) == "verweis") fs::create_symlink(m_Dir + "/anderswo", journal);
        for (const bool nurLesen : {false, true}) {
            const Ergebnis e = OeffneImKind(m_Path, m_Oid, nurLesen, false);
            ASSERT_TRUE(e.zurueck) << "the open did not come back";
            EXPECT_EQ(e.code, kOdbNotADatabase) << e.text;
            EXPECT_NE(e.text.find("Neben der Datenbank " + m_Path + " liegt unter dem Namen ihres Journals (" + journal + ") " + f.was),
                      std::string::npos)
                << e.text;
        }
        fs::remove(journal);
    }
    EXPECT_TRUE(JournalBytes(m_Path) == vorher);
    const Ergebnis e = OeffneImKind(m_Path, m_Oid, true, false);
    EXPECT_EQ(e.code, 0) << e.text;
    EXPECT_EQ(e.memo.rfind("gespeichert ", 0), 0u);
}

}  // namespace
