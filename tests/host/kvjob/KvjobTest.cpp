// The calculation job as a separate process: a result that cannot be written is an error with
// the reason, never "geschrieben"; a database named by hand must be there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Programmlauf.h"

namespace {

namespace fs = std::filesystem;

using Lauf = kvtest::Programmlauf;

class Kvjob : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvjobXXXXXX";
        m_Dir = mkdtemp(tmpl);
        m_Daten = m_Dir + "/daten";
        fs::create_directories(m_Daten);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    // The job with XDG_DATA_HOME set to the test's data folder; its standard output goes to
    // `ausgabe` (a file of the test when empty).
    Lauf Starte(const std::vector<std::string>& args, std::string ausgabe = {}) {
        return kvtest::Starte(KVJOB_PROGRAM, args, m_Daten, m_Dir, std::move(ausgabe));
    }
    // The files of a folder, by name.
    static std::vector<std::string> Dateien(const std::string& ordner) {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::string m_Dir, m_Daten;
};

// A folder as the output: nothing can be written there, and the job must not say it was.
TEST_F(Kvjob, OutputThatIsAFolderIsRefused) {
    const std::string ordner = m_Dir + "/ergebnis";
    fs::create_directory(ordner);
    Lauf l = Starte({"--ausgabe", ordner});
    EXPECT_NE(l.rc, 0);
    EXPECT_EQ(l.out.find("geschrieben"), std::string::npos) << l.out;
    EXPECT_NE(l.err.find(ordner + " ist ein Ordner"), std::string::npos) << l.err;
    EXPECT_TRUE(fs::is_empty(ordner));
    EXPECT_EQ(Dateien(m_Dir), (std::vector<std::string>{"daten", "ergebnis", "job.err", "job.out"}));
}

// The sheet on standard output that cannot be written (a full disk) is a failure with a reason.
TEST_F(Kvjob, FailedWriteToStandardOutputIsAnError) {
    ASSERT_EQ(Starte({}).rc, 0);  // the demonstration case in the default database
    Lauf l = Starte({}, "/dev/full");
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("Die Ausgabe kann nicht geschrieben werden"), std::string::npos) << l.err;
}

// The database named as the output too, before either exists: refused, and no file is made
// (the database would have been built and then replaced by the sheet).
TEST_F(Kvjob, OutputThatIsTheDatabaseIsRefusedBeforeItExists) {
    fs::create_directory(m_Dir + "/unter");
    const std::string datenbank = m_Dir + "/neu.kvdb", andererName = m_Dir + "/unter/../neu.kvdb";
    for (const char* option : {"--ausgabe", "--pdf"}) {
        Lauf l = Starte({option, andererName, datenbank});
        EXPECT_EQ(l.rc, 2) << option;
        EXPECT_NE(l.err.find("darf nicht die Datenbank überschreiben"), std::string::npos) << option << ": " << l.err;
        EXPECT_FALSE(fs::exists(datenbank)) << option;
    }
}

// Two outputs of one run that name one file, in any spelling, the hints beside the PDF included:
// refused before anything is made (the later output would replace the earlier one after it had
// been reported as written).
TEST_F(Kvjob, OutputsOfOneRunInOneFileAreRefused) {
    fs::create_directory(m_Dir + "/unter");
    const std::string a = m_Dir + "/a";
    const std::vector<std::vector<std::string>> faelle = {
        {"--pdf", a + ".pdf", "--ausgabe", a + "-Hinweise.pdf"},
        {"--pdf", a + ".pdf", "--ausgabe", m_Dir + "/unter/../a.pdf"},
        {"--odt", a + ".odt", "--ausgabe", a + ".odt"},
        {"--docx", a + ".docx", "--ausgabe=" + m_Dir + "/unter/../a.docx"},
        {"--pdf", a + ".odt", "--odt", a + ".odt"},
        {"--pdf", a + ".docx", "--docx", a + ".docx"},
        {"--pdf", m_Dir + "/b.odt", "--odt", m_Dir + "/b-Hinweise.odt"},
    };
    for (const auto& args : faelle) {
        std::string aufruf;
        for (const std::string& s : args) aufruf += s + " ";
        Lauf l = Starte(args);
        EXPECT_EQ(l.rc, 2) << aufruf << l.err;
        EXPECT_NE(l.err.find("sind dieselbe Datei"), std::string::npos) << aufruf << l.err;
        EXPECT_EQ(l.out.find("geschrieben"), std::string::npos) << aufruf << l.out;
        EXPECT_TRUE(fs::is_empty(m_Daten)) << aufruf << "no database was made";
        EXPECT_EQ(Dateien(m_Dir), (std::vector<std::string>{"daten", "job.err", "job.out", "unter"})) << aufruf;
    }
    // Distinct files are still written, each once.
    Lauf l = Starte({"--pdf", a + ".pdf", "--odt", a + ".odt", "--ausgabe", a + ".txt"});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(Dateien(m_Dir),
              (std::vector<std::string>{"a-Hinweise.pdf", "a.odt", "a.pdf", "a.txt", "daten", "job.err", "job.out", "unter"}));
}

}  // namespace
