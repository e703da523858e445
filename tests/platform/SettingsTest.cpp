// The settings file: sections and keys as text, numbers read only where they are whole ints.
#include <gtest/gtest.h>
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
