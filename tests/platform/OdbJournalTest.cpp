// The journal beside a database file, one rule for every program that opens one: a save killed
// midway is played back before anything is read, also through a link to the file (the journal
// lies beside the real file); a user who may only read is told that the save waits for a user
// who may write; anything but a file under the journal's name is refused at once, never waited
// for; a save killed at any step leaves a file every opener reads, and a journal that holds no
// save (killed before its sync, a remnant, zeros) locks nobody out. Real files throughout; the
// reader who may not write runs as the ordinary user "nobody".
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "Abbruchpunkte.h"
#include "KindEnde.h"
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

// The first byte of a file (a journal's: zero when it holds no save); none for an empty file.
int ErstesByte(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in.get();
}

// Whether two files hold the same bytes, read a block at a time: the test below forks a child
// for every step of a save, and each fork copies what the parent holds, so the parent keeps no
// whole file in memory.
bool GleicheBytes(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    char px[4096], py[4096];
    for (;;) {
        x.read(px, sizeof px);
        y.read(py, sizeof py);
        if (x.gcount() != y.gcount() || std::memcmp(px, py, static_cast<size_t>(x.gcount())) != 0) return false;
        if (x.gcount() < static_cast<std::streamsize>(sizeof px)) return true;
    }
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
        kvtest::KindEnde(0);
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

// The memos of the file as a child that opened it finds them: how many hold the text of the last
// complete save before the kill ("gespeichert"), how many that of the killed one ("geändert").
struct Bestand {
    bool zurueck = false;
    int code = -1;
    std::string text;
    int alt = 0, neu = 0, sonst = 0;
};

// Who opens the file: a reader who may not write it (the calculation job of such a user), one
// who may, the desktop program (for writing, else for reading) of a user who may not, a writer.
enum class Oeffner { kLeserOhneSchreibrecht, kLeser, kDesktopOhneSchreibrecht, kSchreiber };

// What a child that opens the files as `wer` finds in each, one after another, each with a handle
// of its own: one child for many files, since under the address sanitizer a child's start and
// its leak check at the end cost far more than an open. Each open may take a minute before the
// child is ended; a file whose answer did not come whole, or a child that did not end by itself,
// is one that did not come back.
std::vector<Bestand> ZaehleImKind(const std::vector<std::string>& pfade, Oeffner wer) {
    std::vector<Bestand> ergebnisse(pfade.size());
    int rohr[2];
    if (pipe(rohr) != 0) return ergebnisse;
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(rohr[0]);
        const bool ohneRecht = wer == Oeffner::kLeserOhneSchreibrecht || wer == Oeffner::kDesktopOhneSchreibrecht;
        if (ohneRecht && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        for (const std::string& path : pfade) {
            alarm(60);
            PtBase db;
            const benvar::Status st = wer == Oeffner::kDesktopOhneSchreibrecht
                                          ? db.OpenWritableOrReadOnly(path, PtBase::kOpenExisting)
                                          : db.Open(path, PtBase::kOpenExisting, wer != Oeffner::kSchreiber);
            int alt = 0, neu = 0, sonst = 0;
            if (st.ok()) {
                // Read in one pass, as a walk over many objects reads; each is still fetched below,
                // so one the pass could not read is counted as the fetch finds it.
                const std::vector<PtOid> oids = db.ListObjects(kJournalClassMemo);
                db.Prefetch(oids);
                for (PtOid oid : oids) {
                    auto* m = dynamic_cast<JournalMemo*>(db.Get(oid));
                    ++(!m ? sonst : m->m_Text.rfind("gespeichert ", 0) == 0 ? alt : m->m_Text.rfind("geändert ", 0) == 0 ? neu : sonst);
                }
            }
            const std::string antwort = std::to_string(st.code) + " " + std::to_string(alt) + " " + std::to_string(neu) + " " +
                                        std::to_string(sonst) + " " + std::to_string(st.message.size()) + "\n" + st.message;
            if (write(rohr[1], antwort.data(), antwort.size()) != static_cast<ssize_t>(antwort.size())) _exit(3);
            db.Close();
        }
        kvtest::KindEnde(0);
    }
    close(rohr[1]);
    std::string antwort;
    char puffer[4096];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) antwort.append(puffer, static_cast<size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const bool beendet = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream in(antwort);
    for (Bestand& b : ergebnisse) {
        size_t laenge = 0;
        if (!(in >> b.code >> b.alt >> b.neu >> b.sonst >> laenge) || in.get() != '\n') break;
        b.text.resize(laenge);
        if (!in.read(b.text.data(), static_cast<std::streamsize>(laenge))) break;
        b.zurueck = beendet;
    }
    return ergebnisse;
}

Bestand ZaehleImKind(const std::string& path, Oeffner wer) { return ZaehleImKind(std::vector<std::string>{path}, wer).front(); }

// The save of every memo with a new text, in a child killed before its step `ziel` reaches the
// disk (0: not killed). True when the child was killed there; `schritte` the steps of a whole save.
bool SpeichereBisSchritt(const std::string& path, int ziel, int* schritte = nullptr) {
    int rohr[2];
    if (pipe(rohr) != 0) return false;
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(rohr[0]);
        if (!kvtest::abbruch::Installiere()) _exit(1);
        PtBase db;
        if (!db.Open(path, PtBase::kOpenExisting).ok()) _exit(2);
        std::vector<PtObject*> alle;
        const std::vector<PtOid> oids = db.ListObjects(kJournalClassMemo);
        db.Prefetch(oids);
        for (PtOid oid : oids) {
            auto* m = dynamic_cast<JournalMemo*>(db.Get(oid));
            if (!m) _exit(3);
            m->m_Text = "geändert " + std::string(500, 'y');
            alle.push_back(m);
        }
        kvtest::abbruch::Scharf(ziel);
        if (!db.Commit(alle).ok()) _exit(4);
        const int n = kvtest::abbruch::Schritte();
        if (write(rohr[1], &n, sizeof n) != sizeof n) _exit(5);
        _exit(0);
    }
    close(rohr[1]);
    int n = 0;
    const bool gezaehlt = read(rohr[0], &n, sizeof n) == sizeof n;
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (schritte) *schritte = gezaehlt ? n : -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A save killed before each of its steps (its journal made, the journal's pages and header
// written, the journal synced, the file's pages written and synced, the journal deleted): every
// opener then reads one whole state, the last saved one or the new one. A journal that holds a
// save is played back by a user who may write and named to one who may not; one killed before
// its sync holds none and keeps nobody out, the reader without write rights included.
TEST_F(OdbJournalTest, ASaveKilledAtAnyStepLeavesAFileEveryOpenerReads) {
    const std::string rein = m_Dir + "/rein.kvdb";
    fs::copy_file(m_Path, rein);
    int schritte = 0;
    {
        const std::string probe = m_Dir + "/probe/memos.kvdb";
        fs::create_directories(m_Dir + "/probe");
        fs::copy_file(rein, probe);
        ASSERT_FALSE(SpeichereBisSchritt(probe, 0, &schritte));
        ASSERT_GT(schritte, 5) << "a whole save";
    }
    // Each kill first, with the copies of its file and journal the openers read; then one child
    // per opener reads the copies of every kill.
    const Oeffner oeffner[] = {Oeffner::kLeserOhneSchreibrecht, Oeffner::kLeser, Oeffner::kSchreiber};
    const auto name = [](Oeffner wer) {
        return wer == Oeffner::kLeserOhneSchreibrecht ? "ohne-schreibrecht" : wer == Oeffner::kLeser ? "leser" : "schreiber";
    };
    struct Punkt {
        std::string ordner, getoetet;
        bool liegt = false, haelt = false;
    };
    std::vector<Punkt> punkte;
    int ohneSpeichern = 0, mitSpeichern = 0;
    for (int ziel = 1; ziel <= schritte; ++ziel) {
        SCOPED_TRACE("killed before step " + std::to_string(ziel) + " of " + std::to_string(schritte));
        Punkt p;
        p.ordner = m_Dir + "/punkt" + std::to_string(ziel);
        fs::create_directories(p.ordner + "/getoetet");
        p.getoetet = p.ordner + "/getoetet/memos.kvdb";
        const std::string journal = p.getoetet + "-journal";
        fs::copy_file(rein, p.getoetet);
        ASSERT_TRUE(SpeichereBisSchritt(p.getoetet, ziel));
        p.liegt = fs::exists(journal) && fs::file_size(journal) > 0;
        p.haelt = p.liegt && ErstesByte(journal) > 0;
        if (p.haelt)
            ++mitSpeichern;
        else if (p.liegt)
            ++ohneSpeichern;
        for (const Oeffner wer : oeffner) {
            const std::string kopie = p.ordner + "/" + name(wer) + "/memos.kvdb";
            fs::create_directories(p.ordner + "/" + name(wer));
            chmod((p.ordner + "/" + name(wer)).c_str(), 0777);
            chmod(p.ordner.c_str(), 0755);
            fs::copy_file(p.getoetet, kopie);
            if (p.liegt) fs::copy_file(journal, kopie + "-journal");
            chmod(kopie.c_str(), wer == Oeffner::kLeserOhneSchreibrecht ? 0444 : 0644);
            if (p.liegt) chmod((kopie + "-journal").c_str(), 0644);
        }
        punkte.push_back(p);
    }
    for (const Oeffner wer : oeffner) {
        SCOPED_TRACE(name(wer));
        std::vector<std::string> kopien;
        for (const Punkt& p : punkte) kopien.push_back(p.ordner + "/" + name(wer) + "/memos.kvdb");
        const std::vector<Bestand> bestaende = ZaehleImKind(kopien, wer);
        const bool ohneRecht = wer == Oeffner::kLeserOhneSchreibrecht;
        for (size_t k = 0; k < punkte.size(); ++k) {
            SCOPED_TRACE("killed before step " + std::to_string(k + 1) + " of " + std::to_string(schritte));
            const Punkt& p = punkte[k];
            const Bestand& b = bestaende[k];
            // The copy holds the bytes of the killed save's file (`getoetet`, which no opener touches).
            ASSERT_TRUE(b.zurueck);
            if (ohneRecht && p.haelt) {
                EXPECT_EQ(b.code, kOdbInterrupted) << b.text;
                EXPECT_NE(b.text.find("Das Zurückspielen geht nicht: dieser Benutzer darf die Datei nicht ändern."), std::string::npos)
                    << b.text;
                EXPECT_TRUE(GleicheBytes(kopien[k], p.getoetet));
                continue;
            }
            EXPECT_EQ(b.code, 0) << b.text;
            EXPECT_EQ(b.sonst, 0);
            EXPECT_TRUE((b.alt == 200 && b.neu == 0) || (b.alt == 0 && b.neu == 200)) << b.alt << " saved, " << b.neu << " new";
            // A save that reached the file is taken back whole by whoever plays it back.
            if (p.haelt) EXPECT_EQ(b.alt, 200);
            if (ohneRecht) EXPECT_TRUE(GleicheBytes(kopien[k], p.getoetet)) << "a reader changes nothing";
        }
    }
    // Both kinds of journal were left by some kill.
    EXPECT_GT(ohneSpeichern, 0);
    EXPECT_GT(mitSpeichern, 0);
}

// Journals that hold no save, each beside a whole file, with a reader who may not write and one
// who may: the file opens for both, reads as saved, and stays as it was.
TEST_F(OdbJournalTest, AJournalThatHoldsNoSaveLocksNobodyOut) {
    const std::string journal = m_Path + "-journal";
    struct Fall {
        const char* name;
        std::function<void()> lege;
    };
    const Fall faelle[] = {
        {"zeros", [&] { std::ofstream(journal, std::ios::binary) << std::string(4096, '\0'); }},
        // What a persisting journal mode leaves after its save: the header zeroed, the pages behind it.
        {"persist",
         [&] {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(m_Path.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=PERSIST; BEGIN IMMEDIATE; CREATE TABLE spur(x); DROP TABLE spur; COMMIT;",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.lege();
        ASSERT_GT(fs::file_size(journal), 0u);
        ASSERT_EQ(JournalBytes(journal)[0], '\0');
        chmod(journal.c_str(), 0644);
        for (const Oeffner wer :
             {Oeffner::kLeserOhneSchreibrecht, Oeffner::kDesktopOhneSchreibrecht, Oeffner::kLeser, Oeffner::kSchreiber}) {
            chmod(m_Path.c_str(), wer == Oeffner::kLeserOhneSchreibrecht || wer == Oeffner::kDesktopOhneSchreibrecht ? 0444 : 0644);
            const std::string vorher = JournalBytes(m_Path);
            const Bestand b = ZaehleImKind(m_Path, wer);
            ASSERT_TRUE(b.zurueck);
            EXPECT_EQ(b.code, 0) << b.text;
            EXPECT_EQ(b.alt, 200);
            if (wer != Oeffner::kSchreiber) EXPECT_TRUE(JournalBytes(m_Path) == vorher);
        }
        fs::remove(journal);
    }
}

}  // namespace
