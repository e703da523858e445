// New files beside their target: a link planted under any name a run tries is never followed,
// the target's mode is kept or the new file is private, runs at once each leave a whole file,
// and what a killed run left is gone after the next run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Programmlauf.h"
#include "TempDir.h"
#include "benvar/NeueDatei.h"
#include "odb/PtBase.h"

namespace {

namespace fs = std::filesystem;

// The names a run tries, in order, while a test sets them.
std::vector<std::string> g_Namen;
std::size_t g_Naechster = 0;
std::string AusDerListe() { return g_Naechster < g_Namen.size() ? g_Namen[g_Naechster++] : "zzzzzzzz"; }

class NeueDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Ziel = m_Dir + "/blatt.pdf";
        m_Fremd = m_Dir + "/fremd.txt";
        SchreibeRoh(m_Fremd, "fremde Daten");
    }
    void TearDown() override { benvar::NeueDatei::SetzeNamensquelle(nullptr); }
    static void SchreibeRoh(const std::string& pfad, const std::string& text) {
        FILE* f = std::fopen(pfad.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    static unsigned Modus(const std::string& pfad) {
        struct stat sb {};
        return lstat(pfad.c_str(), &sb) == 0 ? sb.st_mode & 07777 : 0;
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(m_Dir)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    kvtest::TempDir m_Tmp{"neuedatei"};
    std::string m_Dir = m_Tmp.Path(), m_Ziel, m_Fremd;
};

// A link to a foreign file under each of the first names a run tries, and under the fixed names
// older runs used: each is passed over, the foreign file keeps its bytes, the target is a file
// of its own with the whole content.
TEST_F(NeueDateiTest, PlantedLinksAreNeverFollowed) {
    g_Namen = {"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd"};
    g_Naechster = 0;
    benvar::NeueDatei::SetzeNamensquelle(AusDerListe);
    std::vector<std::string> links = {m_Ziel + ".tmp", m_Ziel + ".neu"};
    for (std::size_t i = 0; i + 1 < g_Namen.size(); ++i) links.push_back(m_Dir + "/.blatt.pdf." + g_Namen[i] + ".tmp");
    for (const std::string& l : links) ASSERT_EQ(symlink(m_Fremd.c_str(), l.c_str()), 0) << l;

    const benvar::Status st = benvar::SchreibeDatei(m_Ziel, "Inhalt");
    ASSERT_TRUE(st.ok()) << st.message;
    EXPECT_EQ(g_Naechster, g_Namen.size()) << "every planted name was tried and passed over";
    EXPECT_EQ(kvtest::LiesDatei(m_Fremd), "fremde Daten");
    EXPECT_EQ(kvtest::LiesDatei(m_Ziel), "Inhalt");
    EXPECT_FALSE(fs::is_symlink(m_Ziel));
    for (const std::string& l : links) EXPECT_TRUE(fs::is_symlink(l)) << "another's link is left alone: " << l;
}

// The mode of a replaced file stays; a new file is its owner's only, whatever the umask.
TEST_F(NeueDateiTest, AReplacedFileKeepsItsModeANewOneIsPrivate) {
    const mode_t vorher = umask(022);
    struct Fall {
        const char* name;
        int modus;  // of the target found; 0: none
        unsigned danach;
    };
    for (const Fall& f : {Fall{"neu", 0, 0600}, Fall{"privat", 0600, 0600}, Fall{"lesbar", 0644, 0644}, Fall{"nurLesen", 0400, 0400}}) {
        const std::string ziel = m_Dir + "/" + f.name;
        if (f.modus) {
            SchreibeRoh(ziel, "alt");
            chmod(ziel.c_str(), static_cast<mode_t>(f.modus));
        }
        const benvar::Status st = benvar::SchreibeDatei(ziel, "neu");
        ASSERT_TRUE(st.ok()) << f.name << ": " << st.message;
        EXPECT_EQ(kvtest::LiesDatei(ziel), "neu") << f.name;
        EXPECT_EQ(Modus(ziel), f.danach) << f.name;
    }
    umask(vorher);
}

// Runs killed while writing, then runs at once onto one target: no half file ever stands under
// the target's name, the target is one run's whole content, the killed runs' files are gone after
// the next runs, and a link planted beside them is not touched.
TEST_F(NeueDateiTest, KilledRunsAndRunsAtOnceLeaveOnlyWholeFiles) {
    const std::string ganz(1 << 20, 'x');
    auto laeufe = [&](int anzahl, bool toeten) {
        std::vector<pid_t> kinder;
        for (int i = 0; i < anzahl; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                benvar::NeueDatei d;
                if (!d.Anlegen(m_Ziel).ok()) _exit(1);
                if (toeten) {
                    (void)d.Schreibe(std::string_view(ganz).substr(0, ganz.size() / 2));
                    raise(SIGKILL);
                }
                _exit(d.Schreibe(ganz).ok() && d.Abschliessen().ok() ? 0 : 2);
            }
            kinder.push_back(pid);
            if (toeten) waitpid(pid, nullptr, 0);  // one after the other: each leaves its file
        }
        int erfolg = 0;
        for (pid_t k : kinder) {
            int status = 0;
            if (waitpid(k, &status, 0) == k && WIFEXITED(status) && WEXITSTATUS(status) == 0) ++erfolg;
        }
        return erfolg;
    };
    ASSERT_EQ(symlink(m_Fremd.c_str(), (m_Dir + "/.blatt.pdf.LINKLINK.tmp").c_str()), 0);
    laeufe(3, true);
    EXPECT_FALSE(fs::exists(m_Ziel)) << "no half file under the target's name";
    // Each killed run removed the file the one before it left: the last one's is there.
    std::vector<std::string> verlassen;
    for (const std::string& n : Dateien())
        if (n.rfind(".blatt.pdf.", 0) == 0 && n != ".blatt.pdf.LINKLINK.tmp") verlassen.push_back(n);
    EXPECT_EQ(verlassen.size(), 1u);
    EXPECT_EQ(Dateien().size(), 3u);

    EXPECT_EQ(laeufe(4, false), 4);
    EXPECT_EQ(kvtest::LiesDatei(m_Ziel), ganz);
    EXPECT_EQ(kvtest::LiesDatei(m_Fremd), "fremde Daten");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{".blatt.pdf.LINKLINK.tmp", "blatt.pdf", "fremd.txt"}));
}

// A run that is still working keeps its file: another run's clean-up passes it over.
TEST_F(NeueDateiTest, ARunAtWorkKeepsItsFile) {
    benvar::NeueDatei erster;
    ASSERT_TRUE(erster.Anlegen(m_Ziel).ok());
    ASSERT_TRUE(erster.Schreibe("erster").ok());
    ASSERT_TRUE(benvar::SchreibeDatei(m_Ziel, "zweiter").ok());
    EXPECT_TRUE(fs::exists(erster.Pfad()));
    ASSERT_TRUE(erster.Abschliessen().ok());
    EXPECT_EQ(kvtest::LiesDatei(m_Ziel), "erster");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"blatt.pdf", "fremd.txt"}));
}

// A target that is there stays when the run asks to keep it (a database another process made
// first); a failed run leaves no file.
TEST_F(NeueDateiTest, KeepingATargetAndDiscarding) {
    SchreibeRoh(m_Ziel, "zuerst");
    benvar::NeueDatei d;
    ASSERT_TRUE(d.Anlegen(m_Ziel).ok());
    ASSERT_TRUE(d.Schreibe("spaeter").ok());
    ASSERT_TRUE(d.Abschliessen(false).ok());
    EXPECT_TRUE(d.Vorhanden());
    EXPECT_EQ(kvtest::LiesDatei(m_Ziel), "zuerst");
    {
        benvar::NeueDatei verworfen;
        ASSERT_TRUE(verworfen.Anlegen(m_Ziel).ok());
        ASSERT_TRUE(verworfen.Schreibe("halb").ok());
    }
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"blatt.pdf", "fremd.txt"}));
    const benvar::Status st = benvar::SchreibeDatei(m_Dir + "/fehlt/blatt.pdf", "x");
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find("gibt es nicht"), std::string::npos) << st.message;
}

// A new database is made the same way: private to its owner, and a link planted under the name
// its making tries is passed over.
TEST_F(NeueDateiTest, ANewDatabaseIsPrivate) {
    const mode_t vorher = umask(022);
    g_Namen = {"aaaaaaaa", "bbbbbbbb"};
    g_Naechster = 0;
    benvar::NeueDatei::SetzeNamensquelle(AusDerListe);
    const std::string pfad = m_Dir + "/neu.kvdb";
    ASSERT_EQ(symlink(m_Fremd.c_str(), (m_Dir + "/.neu.kvdb.aaaaaaaa.tmp").c_str()), 0);
    {
        PtBase db;
        const benvar::Status st = db.Open(pfad);
        ASSERT_TRUE(st.ok()) << st.message;
        db.Close();
    }
    EXPECT_EQ(Modus(pfad), 0600u);
    EXPECT_EQ(kvtest::LiesDatei(m_Fremd), "fremde Daten");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{".neu.kvdb.aaaaaaaa.tmp", "fremd.txt", "neu.kvdb"}));
    umask(vorher);
}

}  // namespace

// The files of one run appear together: none of them before the last is written, all of them
// after the run is finished. A file the run does not name is put in place at once.
TEST_F(NeueDateiTest, TheFilesOfARunAppearTogether) {
    const std::string hinweise = m_Dir + "/blatt-Hinweise.pdf", text = m_Dir + "/blatt.txt", fremd = m_Dir + "/einstellungen.ini";
    SchreibeRoh(hinweise, "alte Hinweise");
    benvar::Ausgabenlauf lauf({m_Ziel, hinweise, text});
    ASSERT_TRUE(benvar::SchreibeDatei(m_Ziel, "Blatt", &lauf).ok());
    ASSERT_TRUE(benvar::SchreibeDatei(hinweise, "Hinweise", &lauf).ok());
    ASSERT_TRUE(benvar::SchreibeDatei(fremd, "x", &lauf).ok());
    EXPECT_FALSE(fs::exists(m_Ziel)) << "written whole, yet held back";
    EXPECT_EQ(kvtest::LiesDatei(hinweise), "alte Hinweise");
    EXPECT_EQ(kvtest::LiesDatei(fremd), "x") << "a file outside the run is not held";
    ASSERT_TRUE(benvar::SchreibeDatei(text, "Text", &lauf).ok());
    EXPECT_EQ(lauf.Bereit(), (std::vector<std::string>{m_Ziel, hinweise, text}));
    const benvar::Status st = lauf.Abschliessen();
    ASSERT_TRUE(st.ok()) << st.message;
    EXPECT_EQ(kvtest::LiesDatei(m_Ziel), "Blatt");
    EXPECT_EQ(kvtest::LiesDatei(hinweise), "Hinweise");
    EXPECT_EQ(kvtest::LiesDatei(text), "Text");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"blatt-Hinweise.pdf", "blatt.pdf", "blatt.txt", "einstellungen.ini", "fremd.txt"}));
}

// A run given up (its last output failed) leaves every target as it was and no file beside them.
TEST_F(NeueDateiTest, ARunGivenUpLeavesEveryTargetAsItWas) {
    const std::string hinweise = m_Dir + "/blatt-Hinweise.pdf", text = m_Dir + "/fehlt/blatt.txt";
    SchreibeRoh(hinweise, "alte Hinweise");
    {
        benvar::Ausgabenlauf lauf({m_Ziel, hinweise, text});
        ASSERT_TRUE(benvar::SchreibeDatei(m_Ziel, "Blatt", &lauf).ok());
        ASSERT_TRUE(benvar::SchreibeDatei(hinweise, "Hinweise", &lauf).ok());
        EXPECT_FALSE(benvar::SchreibeDatei(text, "Text", &lauf).ok());
    }
    EXPECT_FALSE(fs::exists(m_Ziel));
    EXPECT_EQ(kvtest::LiesDatei(hinweise), "alte Hinweise");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"blatt-Hinweise.pdf", "fremd.txt"}));
}

// Two runs on one thread, their writes interleaved, each with its writers handed to it: each
// holds back only its own files, the one given up leaves its targets as they were while the
// other puts its files in place, and a file written for no run is put in place at once even
// while both are open.
TEST_F(NeueDateiTest, InterleavedRunsKeepTheirFilesApart) {
    const std::string a1 = m_Dir + "/a.pdf", a2 = m_Dir + "/a-Hinweise.pdf", b1 = m_Dir + "/b.pdf", b2 = m_Dir + "/b.odt";
    SchreibeRoh(b1, "altes b");
    benvar::Ausgabenlauf laufA({a1, a2});
    {
        benvar::Ausgabenlauf laufB({b1, b2});
        ASSERT_TRUE(benvar::SchreibeDatei(a1, "A1", &laufA).ok());
        ASSERT_TRUE(benvar::SchreibeDatei(b1, "B1", &laufB).ok());
        ASSERT_TRUE(benvar::SchreibeDatei(a2, "A2", &laufA).ok());
        // Named by run A, yet written for no run: not held by either.
        ASSERT_TRUE(benvar::SchreibeDatei(m_Ziel, "frei").ok());
        EXPECT_EQ(laufA.Bereit(), (std::vector<std::string>{a1, a2}));
        EXPECT_EQ(laufB.Bereit(), (std::vector<std::string>{b1}));
        EXPECT_FALSE(fs::exists(a1));
        EXPECT_EQ(kvtest::LiesDatei(b1), "altes b");
        EXPECT_EQ(kvtest::LiesDatei(m_Ziel), "frei");
        laufB.Verwerfen();
    }
    EXPECT_EQ(kvtest::LiesDatei(b1), "altes b") << "the run given up changed nothing";
    const benvar::Status st = laufA.Abschliessen();
    ASSERT_TRUE(st.ok()) << st.message;
    EXPECT_EQ(kvtest::LiesDatei(a1), "A1");
    EXPECT_EQ(kvtest::LiesDatei(a2), "A2");
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"a-Hinweise.pdf", "a.pdf", "b.pdf", "blatt.pdf", "fremd.txt"}));
}

// A target that is a device, a pipe or a socket is refused and stays what it is: the new file
// never takes its place (run as root, the system's null device was once replaced so). Also when
// the target is named through a link, and when it appears only while the run writes.
TEST_F(NeueDateiTest, ADeviceAPipeOrASocketIsNeverReplaced) {
    const std::string fifo = m_Dir + "/pipe", geraet = m_Dir + "/null", link = m_Dir + "/zum-geraet";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A device node can only be made by root; without it the row is left out.
    const bool mitGeraet = mknod(geraet.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    ASSERT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
    std::vector<std::pair<std::string, mode_t>> ziele = {{fifo, S_IFIFO}, {link, S_IFIFO}};
    if (mitGeraet) ziele.push_back({geraet, S_IFCHR});
    for (const auto& [ziel, art] : ziele) {
        const benvar::Status st = benvar::SchreibeDatei(ziel, "Blatt");
        EXPECT_FALSE(st.ok()) << ziel;
        EXPECT_NE(st.message.find("keine gewöhnliche Datei"), std::string::npos) << st.message;
        struct stat sb {};
        ASSERT_EQ(stat(ziel.c_str(), &sb), 0);
        EXPECT_EQ(sb.st_mode & S_IFMT, art) << ziel;
    }
    // The pipe appears under the name of a run's file after it was written, before it is put in
    // place: the run stops there and leaves the pipe.
    const std::string spaet = m_Dir + "/spaet.pdf";
    benvar::Ausgabenlauf lauf({spaet});
    ASSERT_TRUE(benvar::SchreibeDatei(spaet, "Blatt", &lauf).ok());
    ASSERT_EQ(mkfifo(spaet.c_str(), 0600), 0);
    EXPECT_FALSE(lauf.Abschliessen().ok());
    struct stat sb {};
    ASSERT_EQ(lstat(spaet.c_str(), &sb), 0);
    EXPECT_TRUE(S_ISFIFO(sb.st_mode));
    // Nothing is left beside them.
    std::vector<std::string> erwartet = {"fremd.txt", "pipe", "spaet.pdf", "zum-geraet"};
    if (mitGeraet) erwartet.insert(erwartet.begin() + 1, "null");
    EXPECT_EQ(Dateien(), erwartet);
}
