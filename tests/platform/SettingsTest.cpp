// The settings file: sections and keys as text, numbers read only where they are whole ints.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "TempDir.h"
#include "exwel/Settings.h"

namespace {

struct IntCase {
    const char* text;  // as written after "Wert=" in the file
    int expected;      // with default -1
};

TEST(SettingsTest, ReadsWholeIntsAndTakesTheDefaultForAnythingElse) {
    const IntCase cases[] = {
        {"12", 12},
        {"-3", -3},
        {"  7  ", 7},  // spaces around a value are not part of it
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -1},            // one past the largest int
        {"99999999999", -1},           // once read as 1215752191
        {"99999999999999999999", -1},  // past a long as well
        {"12abc", -1},
        {"abc", -1},
        {"", -1},
    };
    kvtest::TempDir tmp("kvsettings");
    const std::string path = tmp.Datei("einstellungen.ini");
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        {
            std::ofstream out(path, std::ios::trunc);
            out << "[EMail]\nZeitlimit=" << c.text << "\n";
        }
        // Not a whole number: the setting's default (60 seconds) where the tests expect -1.
        const int n = exwel::Settings::FromFile(path).Zahl(exwel::einstellung::EMailZeitlimit);
        EXPECT_EQ(n, c.expected == -1 ? 60 : c.expected);
    }
}

}  // namespace

namespace {

// A settings file that cannot be written says why in the user's words, not the system's.
TEST(SettingsTest, FailedSaveNamesTheCauseInGerman) {
    kvtest::TempDir tmp("kvsettingsdatei");
    const std::string datei = tmp.Datei("keinordner");
    { std::ofstream(datei) << "eine Datei, kein Ordner\n"; }
    exwel::Settings s = exwel::Settings::FromFile(datei + "/varnel.ini");
    s.Setze(exwel::einstellung::DatenbankPfad, "/tmp/x.kvdb");
    const benvar::Status st = s.Save();
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find("Ein Teil des Pfades ist kein Ordner"), std::string::npos) << st.message;
}

}  // namespace

namespace {

// A settings file that is there but cannot be read is not an empty one: its values stay unknown
// and a save does not write over them.
TEST(SettingsTest, AnUnreadableFileIsNamedAndNotWrittenOver) {
    kvtest::TempDir tmp("kvsettingsunlesbar");
    const std::string datei = tmp.Datei("app.ini");
    { std::ofstream(datei) << "[Kanzlei]\nName=Muster & Partner\n"; }
    struct Fall {
        const char* name;
        std::string pfad;
    };
    const std::string ordner = tmp.Datei("ordner.ini");
    std::filesystem::create_directory(ordner);
    std::filesystem::permissions(datei, std::filesystem::perms::none);
    const bool rootLiestAlles = std::ifstream(datei).is_open();  // root reads files without rights
    std::vector<Fall> faelle = {{"Ordner statt Datei", ordner}};
    if (!rootLiestAlles) faelle.push_back({"ohne Leserecht", datei});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        exwel::Settings s = exwel::Settings::FromFile(f.pfad);
        EXPECT_EQ(s.LeseFehler(), "Die Einstellungen " + f.pfad + " können nicht gelesen werden.");
        s.Setze(exwel::einstellung::KanzleiOrt, "Leipzig");
        const benvar::Status st = s.Save();
        EXPECT_FALSE(st.ok());
        EXPECT_NE(st.message.find("nicht überschrieben"), std::string::npos) << st.message;
    }
    std::filesystem::permissions(datei, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream in(datei);
    const std::string inhalt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, "[Kanzlei]\nName=Muster & Partner\n");
    // A file that is not there is no fault: the defaults hold and a save makes it.
    exwel::Settings neu = exwel::Settings::FromFile(tmp.Datei("neu/app.ini"));
    EXPECT_EQ(neu.LeseFehler(), "");
    neu.Setze(exwel::einstellung::KanzleiOrt, "Leipzig");
    EXPECT_TRUE(neu.Save().ok());
}

}  // namespace

namespace {

// A file saved by an editor that writes the UTF-8 byte-order mark reads as without it.
TEST(SettingsTest, AByteOrderMarkIsNoPartOfTheFirstSection) {
    kvtest::TempDir tmp("kvsettingsbom");
    const std::string path = tmp.Datei("app.ini");
    { std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF[Kanzlei]\r\nName=Kanzlei Muster\r\n[EMail]\r\nZeitlimit=30\r\n"; }
    const exwel::Settings s = exwel::Settings::FromFile(path);
    EXPECT_EQ(s.Text(exwel::einstellung::KanzleiName), "Kanzlei Muster");
    EXPECT_EQ(s.Zahl(exwel::einstellung::EMailZeitlimit), 30);
    EXPECT_TRUE(s.LeseFehler().empty());
}

}  // namespace

namespace {

// How a save writes, by what the user may do with the file and its folder.
TEST(SettingsTest, TheWayOfWritingFollowsWhatTheUserMayWrite) {
    using exwel::Schreibweise;
    const struct {
        bool da, dateiSchreibbar, ordnerSchreibbar;
        Schreibweise erwartet;
    } faelle[] = {
        {true, true, true, Schreibweise::Ersetzen},     // replaced whole, owner and mode kept
        {true, true, false, Schreibweise::AmOrt},       // the folder takes no new file: written where it is
        {true, false, true, Schreibweise::Verweigert},  // a read-only file is not replaced
        {true, false, false, Schreibweise::Verweigert},  {false, false, true, Schreibweise::Ersetzen},  // made new
        {false, false, false, Schreibweise::Verweigert},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.da << f.dateiSchreibbar << f.ordnerSchreibbar);
        EXPECT_EQ(exwel::WaehleSchreibweise(f.da, f.dateiSchreibbar, f.ordnerSchreibbar), f.erwartet);
    }
}

// The real save, by an ordinary user (root may write anything, so a test run as root saves as
// the user "nobody" in a process of its own): a file or link target the user may not write is
// refused with its name and stays as it was; a writable file in a read-only folder is written
// where it is; owner and mode stay in every case.
TEST(SettingsTest, SavesWhatTheUserMayWriteAndRefusesTheRest) {
    namespace fs = std::filesystem;
    kvtest::TempDir tmp("kvsettingsrechte");
    chmod(tmp.Path().c_str(), 0755);
    const std::string alt = "[Kanzlei]\nName=Kanzlei Alt\n";
    enum Erwartet { Verweigert, AmOrt, Geschrieben };
    const struct {
        const char* name;
        mode_t datei;  // 0: no file
        mode_t ordner;
        bool verknuepft;  // app.ini a link in a writable folder, to the file
        Erwartet erwartet;
        const char* meldung;
    } faelle[] = {
        {"schreibgeschützte Datei, Ordner beschreibbar", 0444, 0777, false, Verweigert, "schreibgeschützt"},
        {"schreibgeschützte Datei, Ordner schreibgeschützt", 0444, 0555, false, Verweigert, "schreibgeschützt"},
        {"beschreibbare Datei, Ordner schreibgeschützt", 0666, 0555, false, AmOrt, nullptr},
        {"beschreibbare Datei, Ordner beschreibbar", 0666, 0777, false, Geschrieben, nullptr},
        {"Verknüpfung auf schreibgeschützte Datei", 0444, 0777, true, Verweigert, "verweist darauf"},
        {"Verknüpfung auf beschreibbare Datei, Ordner schreibgeschützt", 0666, 0555, true, AmOrt, nullptr},
        {"keine Datei, Ordner schreibgeschützt", 0, 0555, false, Verweigert, "Im Ordner"},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string ordner = tmp.Path() + "/o" + std::to_string(++nr);
        const std::string links = tmp.Path() + "/l" + std::to_string(nr);
        const std::string datei = ordner + "/app.ini";
        fs::create_directories(ordner);
        fs::create_directories(links);
        chmod(links.c_str(), 0777);
        if (f.datei) {
            std::ofstream(datei) << alt;
            chmod(datei.c_str(), f.datei);
        }
        chmod(ordner.c_str(), f.ordner);
        std::string pfad = datei;
        if (f.verknuepft) {
            pfad = links + "/app.ini";
            fs::create_symlink(datei, pfad);
        }
        struct stat vorher {};
        const bool da = stat(datei.c_str(), &vorher) == 0;
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(rohr[0]);
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
            exwel::Settings s = exwel::Settings::FromFile(pfad);
            s.Setze(exwel::einstellung::KanzleiName, "Kanzlei Neu");
            const benvar::Status st = s.Save();
            (void)!write(rohr[1], st.message.data(), st.message.size());
            _exit(st.ok() ? 0 : 1);
        }
        close(rohr[1]);
        std::string meldung;
        char puffer[512];
        for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) meldung.append(puffer, static_cast<std::size_t>(n));
        close(rohr[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        chmod(ordner.c_str(), 0755);  // so that the folder can be cleared
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "Der Benutzer nobody ist nicht zu erreichen.";
        std::ifstream in(datei);
        const std::string inhalt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (f.erwartet == Verweigert) {
            EXPECT_EQ(WEXITSTATUS(status), 1);
            EXPECT_NE(meldung.find(datei), std::string::npos) << meldung;
            EXPECT_NE(meldung.find(f.meldung), std::string::npos) << meldung;
            EXPECT_EQ(inhalt, da ? alt : "");
            EXPECT_EQ(fs::exists(datei), da);
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << meldung;
            EXPECT_NE(inhalt.find("Name=Kanzlei Neu"), std::string::npos) << inhalt;
        }
        EXPECT_EQ(fs::is_symlink(pfad), f.verknuepft);
        if (da) {
            struct stat nachher {};
            ASSERT_EQ(stat(datei.c_str(), &nachher), 0);
            EXPECT_EQ(nachher.st_mode & 07777, vorher.st_mode & 07777);
            EXPECT_EQ(nachher.st_uid, vorher.st_uid);
            EXPECT_EQ(nachher.st_gid, vorher.st_gid);
            if (f.erwartet != Geschrieben) {
                EXPECT_EQ(nachher.st_ino, vorher.st_ino);
            }
        }
        // Nothing left beside the file.
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), da ? 1 : 0);
    }
}

}  // namespace
