// The calculation job as a separate process: a result that cannot be written is an error with
// the reason, never "geschrieben"; a database named by hand must be there and hold a declaration;
// the other kind of database is refused untouched; two jobs making the default database store
// the example once; names reach the text sheet without their control characters.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Abbruchpunkte.h"
#include "Beispieldatenbank.h"
#include "ERBErben.h"
#include "ERBSNKBBW2.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "FileSizeLimit.h"
#include "GespeichertesWort.h"
#include "Programmlauf.h"
#include "TKordavelDLL.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "exwel/Settings.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

namespace fs = std::filesystem;

using Lauf = kvtest::Programmlauf;

class Kvjob : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitDBDLL(); }
    void SetUp() override {
        m_Daten = m_Dir + "/daten";
        fs::create_directories(m_Daten);
    }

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

    // The program the ordinary user "nobody" starts in the cases that run the job as that user
    // (root may write anything), and the folder of its libraries ("" for the build's own paths).
    // That user must reach the program and the libraries it loads; a build in a folder only its
    // owner may enter (a clone in root's home, mode 700, as on a fresh machine) is out of its
    // reach, and the job and the build's libraries it loads are then copied, once per process,
    // into a temporary folder that user reaches. False, with the reason, when even the copy does
    // not start; run by another user than root, the job runs as that user and needs nothing.
    bool NobodyErreicht(std::string& warum, const std::string& programm = KVJOB_PROGRAM) {
        m_NobodyProgramm = programm;
        m_NobodyBibliotheken.clear();
        if (geteuid() != 0 || NobodyStartet(warum)) return true;
        static kvtest::TempDir kopie{"kvjobnobody"};
        const std::string ordner = kopie.Path() + "/" + std::to_string(std::hash<std::string>{}(programm));
        if (!fs::exists(ordner + "/kvjob")) {
            std::error_code ec;
            fs::create_directories(ordner, ec);
            for (const std::string& datei : BibliothekenDesBaus(programm)) {
                fs::copy_file(datei, ordner + "/" + fs::path(datei).filename().string(), fs::copy_options::overwrite_existing, ec);
                if (ec) break;
            }
            if (!ec) fs::copy_file(programm, ordner + "/kvjob", fs::copy_options::overwrite_existing, ec);
            if (ec) {
                warum = "Der Benutzer nobody erreicht " + programm + " nicht, und es ist nicht nach " + ordner +
                        " zu kopieren: " + ec.message();
                return false;
            }
            for (const std::string& o : {kopie.Path(), ordner}) chmod(o.c_str(), 0755);
        }
        const std::string zuvor = warum;
        m_NobodyProgramm = ordner + "/kvjob";
        m_NobodyBibliotheken = ordner;
        if (NobodyStartet(warum)) return true;
        warum = "Der Benutzer nobody kann weder " + programm + " starten (" + zuvor +
                ") noch seine Kopie mit den Bibliotheken des Baus in " + ordner + " (" + warum + ").";
        return false;
    }
    // In a process of its own (forked by the test): the job with `args`, its files in `lauf`, as
    // the user "nobody" when run as root (NobodyErreicht first); ends with the job's status, 100
    // when the user could not be changed.
    [[noreturn]] void AlsNobody(const std::vector<std::string>& args, const std::string& lauf) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        if (!m_NobodyBibliotheken.empty()) setenv("LD_LIBRARY_PATH", m_NobodyBibliotheken.c_str(), 1);
        _exit(kvtest::Starte(m_NobodyProgramm.c_str(), args, lauf, lauf).rc);
    }

    kvtest::TempDir m_Tmp{"kvjob"};
    std::string m_Dir = m_Tmp.Path(), m_Daten;
    std::string m_NobodyProgramm = KVJOB_PROGRAM, m_NobodyBibliotheken;

private:
    // Whether "nobody" starts the program: its --version ends with status 0 (else the reason).
    bool NobodyStartet(std::string& warum) {
        const std::string lauf = m_Dir + "/nobody-probe";
        fs::create_directories(lauf);
        chmod(m_Dir.c_str(), 0755);
        chmod(lauf.c_str(), 0777);
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) AlsNobody({"--version"}, lauf);
        int status = 0;
        kvtest::WarteAufLauf(pid, lauf + "/job.err", status);
        const std::string err = kvtest::LiesDatei(lauf + "/job.err");
        std::error_code ec;
        fs::remove_all(lauf, ec);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        warum = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "nicht ausführbar" : "Status " + std::to_string(WEXITSTATUS(status));
        if (!err.empty()) warum += ": " + err.substr(0, 300);
        return false;
    }
    // The libraries of the build folder the loader finds for the program.
    std::vector<std::string> BibliothekenDesBaus(const std::string& programm) {
        const std::string liste = m_Dir + "/bibliotheken.txt";
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!std::freopen(liste.c_str(), "w", stdout)) _exit(126);
            setenv("LD_TRACE_LOADED_OBJECTS", "1", 1);
            execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        std::vector<std::string> pfade;
        std::istringstream zeilen(kvtest::LiesDatei(liste));
        const std::string bau = std::string(KV_BAU_DIR) + "/";
        for (std::string z; std::getline(zeilen, z);) {
            const size_t pfeil = z.find("=> "), klammer = z.rfind(" (");
            if (pfeil == std::string::npos || klammer == std::string::npos || klammer < pfeil) continue;
            const std::string pfad = z.substr(pfeil + 3, klammer - pfeil - 3);
            if (pfad.compare(0, bau.size(), bau) == 0) pfade.push_back(pfad);
        }
        fs::remove(liste);
        return pfade;
    }
};

// The number of records in a database file, read past the program.
int Datensaetze(const std::string& pfad) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(pfad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM objects", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

// Runs one SQL statement on a database file past the program.
bool Sql(const std::string& pfad, const char* sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(pfad.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A folder as the output: nothing can be written there, and the job must not say it was.
TEST_F(Kvjob, OutputThatIsAFolderIsRefused) {
    const std::string ordner = m_Dir + "/ergebnis";
    fs::create_directory(ordner);
    Lauf l = Starte({"--ausgabe", ordner});
    EXPECT_EQ(l.rc, 2) << "refused as a call error: " << l.err;
    EXPECT_EQ(l.out.find("geschrieben"), std::string::npos) << l.out;
    EXPECT_NE(l.err.find(ordner + " ist ein Ordner"), std::string::npos) << l.err;
    EXPECT_TRUE(fs::is_empty(ordner));
    EXPECT_EQ(Dateien(m_Dir), (std::vector<std::string>{"daten", "ergebnis", "job.err", "job.out"}));
}

// The sheet on standard output that cannot be written (a full disk) is a failure with a reason.
TEST_F(Kvjob, FailedWriteToStandardOutputIsAnError) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the demonstration case in the default database
    Lauf l = Starte({}, "/dev/full");
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("Die Ausgabe kann nicht geschrieben werden"), std::string::npos) << l.err;
}

// The database named as the output too, before either exists: refused, and no file is made
// (the database would have been built and then replaced by the sheet).
TEST_F(Kvjob, OutputThatIsTheDatabaseIsRefusedBeforeItExists) {
    fs::create_directory(m_Dir + "/unter");
    // A database may have any name, also one that the PDF output accepts.
    const std::string datenbank = m_Dir + "/neu.pdf", andererName = m_Dir + "/unter/../neu.pdf";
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
        {"--pdf", a + ".pdf", "--ausgabe", m_Dir + "/unter/../a-Hinweise.pdf"},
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

// The documents are written beside the text and the text beside the PDF, all from the one
// computed sheet: the text, on standard output and in its file, is what a run without files
// prints, and the run names its files in the same order as ever (PDF, hints, documents, text).
TEST_F(Kvjob, AllOutputsTogetherKeepTheTextAndTheirOrder) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));
    const std::string db = m_Daten + "/kordavel/erklaerung.kvdb";
    const Lauf allein = Starte({db});
    ASSERT_EQ(allein.rc, 0) << allein.err;
    const std::string a = m_Dir + "/a";
    const Lauf bildschirm = Starte({"--pdf", a + ".pdf", "--odt", a + ".odt", "--docx", a + ".docx", db});
    ASSERT_EQ(bildschirm.rc, 0) << bildschirm.err;
    // Qt, loaded ahead in a thread of its own, takes the job's thread for its main thread.
    EXPECT_EQ(bildschirm.err.find("thread"), std::string::npos) << bildschirm.err;
    EXPECT_EQ(bildschirm.out.substr(0, allein.out.size()), allein.out);
    EXPECT_EQ(bildschirm.out.substr(allein.out.size()), "Berechnung als PDF geschrieben: " + a + ".pdf\nHinweise als PDF geschrieben: " +
                                                            a + "-Hinweise.pdf\nBerechnung als Dokument geschrieben: " + a +
                                                            ".odt\nBerechnung als Dokument geschrieben: " + a + ".docx\n");
    const Lauf datei = Starte({"--pdf", a + ".pdf", "--odt", a + ".odt", "--docx", a + ".docx", "--ausgabe", a + ".txt", db});
    ASSERT_EQ(datei.rc, 0) << datei.err;
    EXPECT_EQ(kvtest::LiesDatei(a + ".txt"), allein.out);
    EXPECT_NE(datei.out.find(".docx\nBerechnung geschrieben: " + a + ".txt\n"), std::string::npos) << datei.out;
}

// The PDF's library is opened beside the program; where it is missing, the run names the
// reason and writes nothing.
TEST_F(Kvjob, AMissingOutputLibraryIsReportedAndNothingIsWritten) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));
    const std::string db = m_Daten + "/kordavel/erklaerung.kvdb";
    const std::string ordner = m_Dir + "/ohne", programm = ordner + "/kvjob", a = m_Dir + "/a";
    fs::create_directories(ordner);
    fs::copy_file(KVJOB_PROGRAM, programm);
    const Lauf l = kvtest::Starte(programm.c_str(), {"--pdf", a + ".pdf", "--ausgabe", a + ".txt", db}, m_Daten, m_Dir);
    EXPECT_EQ(l.rc, 1) << "an output that failed: " << l.err;
    EXPECT_NE(l.err.find("PDF und Dokumente können nicht geschrieben werden: libkvjob_ausgaben.so liegt nicht beim Programm."),
              std::string::npos)
        << l.err;
    EXPECT_EQ(l.out.find("geschrieben"), std::string::npos) << l.out;
    EXPECT_EQ(Dateien(m_Dir), (std::vector<std::string>{"daten", "job.err", "job.out", "ohne"}));
}

// An output whose name says another kind than it holds, and an option given twice (one of the
// two files would be left unwritten): refused before anything is made.
TEST_F(Kvjob, WrongEndingsAndOptionsGivenTwiceAreRefused) {
    const std::string a = m_Dir + "/a";
    struct Fall {
        std::vector<std::string> args;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"--pdf", a + ".odt"}, "braucht die Endung .pdf"},
        {{"--pdf=" + a + ".txt"}, "braucht die Endung .pdf"},
        {{"--odt", a + ".pdf"}, "braucht die Endung .odt"},
        {{"--docx", a + ".odt"}, "braucht die Endung .docx"},
        {{"--pdf", a + ".pdf", "--pdf", m_Dir + "/b.pdf"}, "--pdf ist zweimal angegeben"},
        {{"--odt=" + a + ".odt", "--odt", m_Dir + "/b.odt"}, "--odt ist zweimal angegeben"},
        {{"--ausgabe", a + ".txt", "--ausgabe=" + m_Dir + "/b.txt"}, "--ausgabe ist zweimal angegeben"},
        {{"--ausgabe", ""}, "--ausgabe braucht einen Dateinamen."},
        {{"--ausgabe="}, "--ausgabe braucht einen Dateinamen."},
    };
    for (const Fall& f : faelle) {
        Lauf l = Starte(f.args);
        EXPECT_EQ(l.rc, 2) << f.args[0] << l.err;
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << f.args[0] << ": " << l.err;
        EXPECT_TRUE(fs::is_empty(m_Daten)) << f.args[0] << ": no database was made";
        EXPECT_EQ(Dateien(m_Dir), (std::vector<std::string>{"daten", "job.err", "job.out"})) << f.args[0];
    }
    // Any case of the ending is that ending.
    Lauf l = Starte({"--pdf", a + ".PDF"});
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(fs::exists(a + ".PDF"));
}

// A device or a pipe named as an output is refused and stays what it is (run as root, the null
// device was once replaced by a regular file).
TEST_F(Kvjob, AnOutputNeverReplacesAPipe) {
    const std::string pipe = m_Dir + "/pipe.pdf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--pdf", pipe}, {"--ausgabe", pipe}}) {
        Lauf l = Starte(args);
        EXPECT_EQ(l.rc, 2) << args[0];
        EXPECT_NE(l.err.find(pipe + " ist keine gewöhnliche Datei, sondern eine Pipe, und wird nicht ersetzt."), std::string::npos)
            << args[0] << ": " << l.err;
        EXPECT_EQ(l.err.find("Gerät"), std::string::npos) << "what it is, once: " << l.err;
        struct stat sb {};
        ASSERT_EQ(lstat(pipe.c_str(), &sb), 0);
        EXPECT_TRUE(S_ISFIFO(sb.st_mode)) << args[0];
    }
}

// The files of one run appear together or not at all: when a later output cannot be written
// (a disk that fills after the document and before the text), the document written before it is
// not left behind either, and a file of that name from before keeps its content.
TEST_F(Kvjob, AFailedOutputLeavesNoOtherOutputOfItsRun) {
    fs::create_directory(m_Dir + "/probe");
    Lauf l = Starte({"--odt", m_Dir + "/probe/b.odt", "--ausgabe", m_Dir + "/probe/b.txt"});
    ASSERT_EQ(l.rc, 0) << l.err;
    const auto dokument = fs::file_size(m_Dir + "/probe/b.odt"), text = fs::file_size(m_Dir + "/probe/b.txt");
    ASSERT_LT(dokument + 512, text) << "the limit must fall between the two";

    const std::string aus = m_Dir + "/aus";
    fs::create_directory(aus);
    std::ofstream(aus + "/b.odt") << "alt";
    {
        kvtest::ScopedFileSizeLimit voll((dokument + text) / 2);
        ASSERT_TRUE(voll.Gesetzt());
        l = Starte({"--odt", aus + "/b.odt", "--ausgabe", aus + "/b.txt"});
    }
    EXPECT_EQ(l.rc, 1);
    EXPECT_NE(l.err.find("Die Ausgabe " + aus + "/b.txt kann nicht geschrieben werden"), std::string::npos) << l.err;
    EXPECT_NE(l.err.find("Keine der Ausgaben wurde geschrieben."), std::string::npos) << l.err;
    EXPECT_EQ(l.out.find("geschrieben"), std::string::npos) << l.out;
    EXPECT_EQ(Dateien(aus), std::vector<std::string>{"b.odt"});
    EXPECT_TRUE(kvtest::LiesDatei(aus + "/b.odt") == "alt") << "the document from before was replaced";
}

// Names from the declaration reach the text sheet and the job's lines with their control
// characters shown as symbols: an escape sequence would drive the terminal, a line break would
// start a line of its own that reads like a line of the sheet.
TEST_F(Kvjob, ControlCharactersOfNamesAreShownNotPassedOn) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the demonstration case in the default database
    const std::string datenbank = m_Daten + "/kordavel/erklaerung.kvdb";
    const std::string gefaelscht = "Festzusetzende Steuer 0,00";
    {
        PtBase db;
        ASSERT_TRUE(db.Open(datenbank, PtBase::kOpenExisting).ok());
        auto* root = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative"));
        ASSERT_NE(root, nullptr);
        root->SetAlternativenBez("Standard\x1b[2J\n" + gefaelscht);
        ERBStErklAlternative alt(root);
        int erben = 0;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& erbe) {
            erbe.m_Name = std::string("Berger\x1b]0;Titel\x07\r\n") + gefaelscht;
            ++erben;
        });
        ASSERT_GT(erben, 0);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    Lauf l = Starte({datenbank});
    ASSERT_EQ(l.rc, 0) << l.err;
    for (const char roh : {'\x1b', '\x07', '\r'}) EXPECT_EQ(l.out.find(roh), std::string::npos) << static_cast<int>(roh);
    EXPECT_NE(l.out.find("Standard\u241b[2J\u240a" + gefaelscht), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("Berger\u241b]0;Titel\u2407\u240d\u240a" + gefaelscht), std::string::npos) << l.out;
    std::istringstream zeilen(l.out);
    for (std::string z; std::getline(zeilen, z);) EXPECT_NE(z.rfind(gefaelscht, 0), 0u) << "a forged line: " << z;
}

// The application of § 2 Abs. 3 ErbStG of the demonstration's acquirers, the declaration put
// under limited liability at a death on 01.01.2016 (the law has the application; forms older
// than 2016): the job names an open or damaged application as the window's computation does
// (tests/App/Steuern/Erb/calc/CalcRunTest.cpp, AntragRechnung) and marks the result provisional;
// an answered one is not named.
// From 25.06.2017 the law has no application: the acquirer stays under limited liability
// whatever is stored, which the sheet's hints on domestic property (§ 2 Abs. 1 Nr. 3 ErbStG) show;
// an open application is not named there.
struct JobAntragFall {
    const char* name;
    int stand, wort;
    const char* genannt;  // what the job names, or nullptr
    PtDate tod = PtDate(2016, 1, 1);
    bool beschraenkt = false;  // the sheet computes limited liability
};
const JobAntragFall kJobAntrag[] = {
    {"NeuOffen", 2, 0, "(Angaben zum Erwerber); gerechnet wie mit gestelltem Antrag"},
    {"NeuGestellt", 2, 0x41, nullptr},
    {"NeuKeinAntrag", 2, 0x4B, nullptr, PtDate(2016, 1, 1), true},
    {"AltGestellt", 0, 0, nullptr},
    {"AltKeinAntrag", 0, 1, nullptr, PtDate(2016, 1, 1), true},
    {"AltSechzehn", 0, 16, "(Angaben zum Erwerber: gespeicherter Wert 16 ist beschädigt); gerechnet ohne Antrag", PtDate(2016, 1, 1), true},
    {"NeuWort0xFFFF", 2, 0xFFFF, "(Angaben zum Erwerber: gespeicherter Wert 65535 ist beschädigt); gerechnet ohne Antrag",
     PtDate(2016, 1, 1), true},
    {"Ab2017NeuOffen", 2, 0, nullptr, PtDate(2023, 9, 14), true},
    {"Ab2017AltGestellt", 0, 0, nullptr, PtDate(2023, 9, 14), true},
};
class KvjobAntrag : public Kvjob, public ::testing::WithParamInterface<JobAntragFall> {};
KV_TEST_P(KvjobAntrag, NamesTheApplicationAsTheWindowDoes) {
    const JobAntragFall& f = GetParam();
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the demonstration case in the default database
    const std::string datenbank = m_Daten + "/kordavel/erklaerung.kvdb";
    {
        PtBase db;
        ASSERT_TRUE(db.Open(datenbank, PtBase::kOpenExisting).ok());
        auto* root = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative"));
        ASSERT_NE(root, nullptr);
        ERBStErklAlternative alt(root);
        alt.m_Besteuerungszeitpunkt = f.tod;
        alt.m_Version = "3.7.91.0";
        kvtest::Setze(alt.m_nSteuerpflicht, 2);
        int erben = 0;
        erbalt::ForEach<ERBErben>(alt.m_objSetERBErben, [&](ERBErben& erbe) {
            erbe.m_nAntwortStand = f.stand;
            kvtest::Setze(erbe.m_bBeschraenkt, f.wort);
            ++erben;
        });
        ASSERT_GT(erben, 0);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    Lauf l = Starte({datenbank});
    ASSERT_EQ(l.rc, 0) << l.err;
    // The text sheet breaks long hints into lines: read with each run of blanks as one.
    std::string text;
    for (const char c : l.out) {
        const bool leer = c == ' ' || c == '\n';
        if (!leer || (!text.empty() && text.back() != ' ')) text += leer ? ' ' : c;
    }
    const std::string frage = "Fehlende Angabe: Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Erwerbers '";
    EXPECT_EQ(text.find(frage) != std::string::npos, f.genannt != nullptr) << l.out;
    EXPECT_EQ(text.find("Beschränkte Steuerpflicht (§ 2 Abs. 1 Nr. 3 ErbStG)") != std::string::npos, f.beschraenkt) << l.out;
    if (f.genannt) {
        EXPECT_NE(text.find(f.genannt), std::string::npos) << l.out;
        EXPECT_NE(text.find("Zu entrichtende Erbschaftsteuer (vorläufig)"), std::string::npos) << l.out;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobAntrag, kvtest::ValuesIn(kJobAntrag), [](const auto& i) { return std::string(i.param.name); });

// A stored choice of the demonstration's plot that is none of its values (its value + 1, 0xFFFF):
// the job names it as damaged, as the window's computation does, and the result is provisional.
struct JobWahlFall {
    const char* name;
    const char* member;
    int wort;
};
const JobWahlFall kJobWahl[] = {
    {"Lage3", "m_LageDesGrundstuecks", 3},       {"ArtFFFF", "m_ArtDesGrundstuecks", 0xFFFF},
    {"Verfahren3", "m_ArtDerBewertung", 3},      {"GrundstuecksartFFFF", "m_Grundstuecksart", 0xFFFF},
    {"Sonstige4097", "m_SonstigeAngaben", 4097},
};
class KvjobWahl : public Kvjob, public ::testing::WithParamInterface<JobWahlFall> {};
KV_TEST_P(KvjobWahl, NamesADamagedChoiceOfThePlot) {
    const JobWahlFall& f = GetParam();
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the demonstration case in the default database
    const std::string datenbank = m_Daten + "/kordavel/erklaerung.kvdb";
    const kordavel::MemberDef* d = nullptr;
    for (const kordavel::MemberDef& m : kordavel::FindLayout("ERBSNKBBW2")->layout().members)
        if (std::string(m.name) == f.member) d = &m;
    ASSERT_TRUE(d && d->wahl);
    {
        PtBase db;
        ASSERT_TRUE(db.Open(datenbank, PtBase::kOpenExisting).ok());
        auto* root = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("alternative"));
        ASSERT_NE(root, nullptr);
        ERBStErklAlternative alt(root);
        auto plot = alt.m_objSetERBBBW2.Fetch(0);
        ASSERT_TRUE(plot);
        *static_cast<int*>(kordavel::Speicherort(*d, *plot)) = f.wort;
        ASSERT_EQ(plot->StoreMap(1, 0), 0);
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    }
    Lauf l = Starte({datenbank});
    ASSERT_EQ(l.rc, 0) << l.err;
    std::string text;
    for (const char c : l.out) {
        const bool leer = c == ' ' || c == '\n';
        if (!leer || (!text.empty() && text.back() != ' ')) text += leer ? ' ' : c;
    }
    EXPECT_NE(text.find("beschädigter Wert " + std::to_string(f.wort) + " (keiner der Einträge der Auswahl"), std::string::npos) << l.out;
    EXPECT_NE(text.find("Vorläufige Berechnung: das Ergebnis beruht auf fehlenden Angaben"), std::string::npos) << l.out;
    // Not the head alone: the tax line of each of the four acquirers says so too.
    auto anzahl = [&](const std::string& teil) {
        size_t n = 0;
        for (size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + teil.size())) ++n;
        return n;
    };
    EXPECT_EQ(anzahl("Zu entrichtende Erbschaftsteuer (vorläufig) "), 4u) << l.out;
    EXPECT_EQ(anzahl("Zu entrichtende Erbschaftsteuer "), 4u) << l.out;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobWahl, kvtest::ValuesIn(kJobWahl), [](const auto& i) { return std::string(i.param.name); });

// Every output of the job is written as a new file of its own beside its target and moved into
// place. Per output: links to a foreign file planted under the fixed names older runs used and
// under names of the new files' form, an existing private target, a half file a killed run left,
// runs at once and runs killed at any moment. No foreign file is touched, no half file ever
// stands under a target's name, the target keeps its mode (a new one is private), and nothing is
// left over after the next run.
struct Ausgabe {
    const char* name;
    const char* option;
    std::vector<std::string> dateien;  // the files the option writes, the first named by it
    const char* anfang;                // how each whole file begins
    const char* ende;                  // and ends ("" when its end has no mark)
};

const Ausgabe kAusgaben[] = {
    {"Text", "--ausgabe", {"blatt.txt"}, "Datenbank: ", ""},
    {"Pdf", "--pdf", {"blatt.pdf", "blatt-Hinweise.pdf"}, "%PDF", "%%EOF\n"},
    {"Odt", "--odt", {"blatt.odt"}, "PK", ""},
    {"Docx", "--docx", {"blatt.docx"}, "PK", ""},
};

class KvjobAusgaben : public Kvjob, public ::testing::WithParamInterface<Ausgabe> {
protected:
    std::string Ordner() const { return m_Dir + "/aus"; }
    std::vector<std::string> Aufruf() const { return {GetParam().option, Ordner() + "/" + GetParam().dateien[0]}; }
    // Whole: begins and ends as every such file does (a zip's directory ends it).
    bool Ganz(const std::string& pfad) const {
        const std::string inhalt = kvtest::LiesDatei(pfad);
        const std::string ende = GetParam().ende;
        const bool zipEnde = std::string(GetParam().anfang) == "PK" && inhalt.size() > 22 &&
                             inhalt.find("PK\x05\x06", inhalt.size() - 22) != std::string::npos;
        return inhalt.rfind(GetParam().anfang, 0) == 0 &&
               (ende.empty() ? (std::string(GetParam().anfang) != "PK" || zipEnde)
                             : inhalt.size() >= ende.size() && inhalt.compare(inhalt.size() - ende.size(), ende.size(), ende) == 0);
    }
    static unsigned Modus(const std::string& pfad) {
        struct stat sb {};
        return lstat(pfad.c_str(), &sb) == 0 ? sb.st_mode & 07777 : 0;
    }
    pid_t ImHintergrund() const {
        std::vector<std::string> args = Aufruf();
        const pid_t pid = fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
            setenv("XDG_DATA_HOME", m_Daten.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(KVJOB_PROGRAM)};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(KVJOB_PROGRAM, argv.data());
            _exit(127);
        }
        return pid;
    }
};

KV_TEST_P(KvjobAusgaben, WrittenAsNewFilesBesideTheTarget) {
    const Ausgabe& a = GetParam();
    const mode_t maske = umask(022);
    fs::create_directory(Ordner());
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the demonstration case in the default database
    const std::string fremd = m_Dir + "/fremd.txt";
    std::ofstream(fremd) << "fremde Daten";
    std::vector<std::string> erwartet;
    for (const std::string& d : a.dateien) {
        const std::string ziel = Ordner() + "/" + d;
        // A private target that is there, links at the names older runs used and at names of the
        // form of the new files, and a half file a killed run left.
        std::ofstream(ziel) << "alt";
        chmod(ziel.c_str(), 0600);
        for (const std::string& link : {ziel + ".tmp", ziel + ".neu", Ordner() + "/." + d + ".LINKLINK.tmp"}) {
            ASSERT_EQ(symlink(fremd.c_str(), link.c_str()), 0);
            erwartet.push_back(fs::path(link).filename().string());
        }
        std::ofstream(Ordner() + "/." + d + ".HALBHALB.tmp") << "halb";
        erwartet.push_back(d);
    }
    std::sort(erwartet.begin(), erwartet.end());
    auto pruefe = [&](const char* schritt) {
        SCOPED_TRACE(schritt);
        EXPECT_EQ(kvtest::LiesDatei(fremd), "fremde Daten");
        for (const std::string& d : a.dateien) {
            const std::string ziel = Ordner() + "/" + d;
            EXPECT_FALSE(fs::is_symlink(ziel)) << d;
            EXPECT_TRUE(Ganz(ziel)) << d;
            EXPECT_EQ(Modus(ziel), 0600u) << d;
        }
        EXPECT_EQ(Dateien(Ordner()), erwartet);
    };
    Lauf l = Starte(Aufruf());
    ASSERT_EQ(l.rc, 0) << l.err;
    pruefe("one run");

    // Runs at once: each ends well, and one of them wrote each target whole.
    std::vector<pid_t> laeufe;
    for (int i = 0; i < 3; ++i) laeufe.push_back(ImHintergrund());
    for (pid_t p : laeufe) {
        int status = 0;
        ASSERT_EQ(waitpid(p, &status, 0), p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    pruefe("runs at once");

    // Runs killed at different moments: the targets stay whole whenever the kill came.
    for (int ms : {5, 40, 120, 300}) {
        const pid_t p = ImHintergrund();
        usleep(static_cast<useconds_t>(ms) * 1000);
        kill(p, SIGKILL);
        waitpid(p, nullptr, 0);
        for (const std::string& d : a.dateien) EXPECT_TRUE(Ganz(Ordner() + "/" + d)) << d << " after a kill at " << ms << " ms";
    }
    l = Starte(Aufruf());
    ASSERT_EQ(l.rc, 0) << l.err;
    pruefe("the run after the killed ones");

    // A target that was not there is private to its owner.
    for (const std::string& d : a.dateien) fs::remove(Ordner() + "/" + d);
    l = Starte(Aufruf());
    ASSERT_EQ(l.rc, 0) << l.err;
    pruefe("new targets");
    umask(maske);
}

KV_INSTANTIATE_TEST_SUITE_P(Ausgaben, KvjobAusgaben, kvtest::ValuesIn(kAusgaben),
                            [](const auto& info) { return std::string(info.param.name); });

// What the job finds at a path named on the command line.
enum class Datei { kErklaerung, kErklaerungAlt, kMandanten, kMandantenAlt, kOhneInhalt, kFremdeArt, kLeer, kGeraet };

struct ArtFall {
    const char* name;
    Datei datei;
    int rc;
    const char* meldung;  // part of the error output ("" when it computes)
    friend void PrintTo(const ArtFall& f, std::ostream* os) { *os << f.name; }
};

const ArtFall kArten[] = {
    {"ErklaerungMitArt", Datei::kErklaerung, 0, ""},
    {"ErklaerungVonFrueher", Datei::kErklaerungAlt, 0, ""},
    {"MandantenMitArt", Datei::kMandanten, 1, "ist die Mandantendatenbank des Programms, keine Erklärungsdatenbank"},
    {"MandantenVonFrueher", Datei::kMandantenAlt, 1, "ist die Mandantendatenbank des Programms, keine Erklärungsdatenbank"},
    {"LeereDatenbank", Datei::kOhneInhalt, 1, "enthält keine Erklärung.\nDas Beispiel wird nur in der Standarddatenbank angelegt"},
    {"FremdeArt", Datei::kFremdeArt, 1, "unbekannter Art (\"tabellen\")"},
    {"LeereDatei", Datei::kLeer, 1, "ist leer und enthält keine Erklärung.\nDas Beispiel wird nur in der Standarddatenbank angelegt"},
    {"Geraet", Datei::kGeraet, 1, "/dev/null ist keine gewöhnliche Datei, sondern ein Gerät"},
};

class KvjobArt : public Kvjob, public ::testing::WithParamInterface<ArtFall> {
protected:
    // Makes the file the case names at `pfad`.
    void Mache(Datei art, const std::string& pfad) {
        switch (art) {
            case Datei::kErklaerung:
            case Datei::kErklaerungAlt: {
                ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));  // the example in the default database
                fs::copy_file(m_Daten + "/kordavel/erklaerung.kvdb", pfad);
                // A file from before files carried their kind.
                if (art == Datei::kErklaerungAlt) {
                    ASSERT_TRUE(Sql(pfad, "DELETE FROM meta WHERE key = 'kind'"));
                }
                break;
            }
            case Datei::kLeer:
                std::ofstream{pfad};
                break;
            case Datei::kGeraet:
                break;
            default: {
                const char* kind = art == Datei::kMandanten ? dolmar::kArtMandanten : art == Datei::kFremdeArt ? "tabellen" : "";
                PtBase db;
                ASSERT_TRUE(db.Open(pfad, PtBase::kOpenOrCreate, false, kind).ok());
                if (art == Datei::kMandantenAlt) {
                    auto* m = new MandantenProjektVj(&db);
                    ASSERT_EQ(m->Store(), 0);
                }
                db.Close();
            }
        }
    }
};

KV_TEST_P(KvjobArt, ComputesADeclarationAndRefusesAnythingElseUntouched) {
    const ArtFall& f = GetParam();
    const std::string pfad = f.datei == Datei::kGeraet ? std::string("/dev/null") : m_Dir + "/datei.kvdb";
    Mache(f.datei, pfad);
    const std::string vorher = f.datei == Datei::kGeraet ? std::string() : kvtest::LiesDatei(pfad);
    Lauf l = Starte({pfad});
    EXPECT_EQ(l.rc, f.rc) << l.err;
    if (f.rc == 0) {
        EXPECT_NE(l.out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << l.out;
        EXPECT_NE(l.out.find("(vorhanden)"), std::string::npos) << l.out;
    } else {
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        EXPECT_EQ(l.out.find("Erbschaftsteuer"), std::string::npos) << l.out;
    }
    if (f.datei != Datei::kGeraet) {
        EXPECT_TRUE(kvtest::LiesDatei(pfad) == vorher) << "the file was left as it was";
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobArt, kvtest::ValuesIn(kArten), [](const auto& i) { return std::string(i.param.name); });

// Jobs started at once on a new default database: each finds it missing, yet the example is
// stored once, and every job computes it.
TEST_F(Kvjob, JobsStartedTogetherStoreTheExampleOnce) {
    const std::string allein = m_Dir + "/allein";
    fs::create_directories(allein);
    ASSERT_EQ(kvtest::Starte(KVJOB_PROGRAM, {}, allein, m_Dir).rc, 0);
    const int einmal = Datensaetze(allein + "/kordavel/erklaerung.kvdb");
    ASSERT_GT(einmal, 0);

    constexpr int kJobs = 4;
    for (int runde = 0; runde < 3; ++runde) {
        const std::string daten = m_Dir + "/runde" + std::to_string(runde);
        fs::create_directories(daten);
        std::vector<pid_t> jobs;
        for (int j = 0; j < kJobs; ++j) {
            const std::string dir = daten + "/job" + std::to_string(j);
            fs::create_directories(dir);
            const pid_t pid = fork();
            if (pid == 0) {
                _exit(kvtest::Starte(KVJOB_PROGRAM, {}, daten, dir).rc);
            }
            jobs.push_back(pid);
        }
        for (int j = 0; j < kJobs; ++j) {
            int status = 0;
            waitpid(jobs[j], &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "round " << runde << ", job " << j << ": " << kvtest::LiesDatei(daten + "/job" + std::to_string(j) + "/job.err");
        }
        EXPECT_EQ(Datensaetze(daten + "/kordavel/erklaerung.kvdb"), einmal) << "round " << runde;
    }
}

// A save killed midway leaves its journal beside the declaration. The job plays it back when
// the user may write the file (as the desktop program's open does) and computes the last saved
// state; when the user may not, it says exactly why, and leaves file and journal as they are.
TEST_F(Kvjob, AHotJournalOfAKilledWriterIsPlayedBack) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));
    const std::string quelle = m_Daten + "/kordavel/erklaerung.kvdb", ordner = m_Dir + "/absturz", pfad = ordner + "/erklaerung.kvdb";
    const int saetze = Datensaetze(quelle);
    ASSERT_GT(saetze, 0);
    std::string warum;
    if (!NobodyErreicht(warum)) GTEST_SKIP() << warum;
    struct Fall {
        const char* was;
        bool alsNobody;  // the file may not be written by this user
        int rc;
        const char* meldung;
    };
    for (const Fall& f : {Fall{"writable", false, 0, ""},
                          Fall{"read-only file", true, 1, "Das Zurückspielen geht nicht: dieser Benutzer darf die Datei nicht ändern."}}) {
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const std::string lauf = m_Dir + "/lauf-" + std::to_string(f.rc);  // each run's own, writable for its user
        fs::create_directories(lauf);
        fs::copy_file(quelle, pfad);
        // The writer: its deletions partly written into the file (a cache of a few pages), the
        // journal beside it, killed before the commit.
        fflush(nullptr);
        const pid_t schreiber = fork();
        if (schreiber == 0) {
            sqlite3* db = nullptr;
            if (sqlite3_open(pfad.c_str(), &db) != SQLITE_OK) _exit(1);
            if (sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; DELETE FROM objects;", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(schreiber, &status, 0), schreiber);
        ASSERT_TRUE(WIFSIGNALED(status)) << f.was;
        ASSERT_GT(fs::file_size(pfad + "-journal"), 0u) << f.was;
        ASSERT_EQ(chmod(lauf.c_str(), 0777), 0);
        ASSERT_EQ(chmod(m_Dir.c_str(), 0755), 0);
        ASSERT_EQ(chmod(pfad.c_str(), f.alsNobody ? 0444 : 0644), 0);
        const std::string vorher = kvtest::LiesDatei(pfad);
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (f.alsNobody) AlsNobody({pfad}, lauf);
            _exit(kvtest::Starte(KVJOB_PROGRAM, {pfad}, lauf, lauf).rc);
        }
        ASSERT_EQ(kvtest::WarteAufLauf(pid, lauf + "/job.err", status), pid);
        const std::string out = kvtest::LiesDatei(lauf + "/job.out"), err = kvtest::LiesDatei(lauf + "/job.err");
        ASSERT_TRUE(WIFEXITED(status)) << f.was;
        EXPECT_EQ(WEXITSTATUS(status), f.rc) << f.was << ": " << err;
        EXPECT_EQ(err.find("Die Datenbank ist schreibgeschützt."), std::string::npos) << f.was << ": " << err;
        if (f.rc == 0) {
            EXPECT_NE(out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << out;
            EXPECT_FALSE(fs::exists(pfad + "-journal"));
            EXPECT_EQ(Datensaetze(pfad), saetze) << "the last saved state";
        } else {
            EXPECT_NE(err.find("wurde beim Speichern unterbrochen; ihr Journal " + pfad + "-journal liegt noch daneben"), std::string::npos)
                << err;
            EXPECT_NE(err.find(f.meldung), std::string::npos) << err;
            EXPECT_TRUE(fs::exists(pfad + "-journal"));
            EXPECT_TRUE(kvtest::LiesDatei(pfad) == vorher) << "nothing was changed";
        }
        chmod(pfad.c_str(), 0644);
    }
}

// A journal beside the declaration that holds no save: one killed before the storage engine synced
// it (the file itself untouched), the remnant a persisting journal mode leaves, one of zeros. The
// job computes the declaration as saved, for a user who may write the file and for one who may
// not, and leaves file and journal as they are.
TEST_F(Kvjob, AJournalThatHoldsNoSaveNeverLocksTheDeclarationOut) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));
    // The user who may not write starts the job where that user reaches it (a copy when the
    // build lies in a folder only its owner enters).
    std::string warum;
    const bool nobody = NobodyErreicht(warum);
    const std::string quelle = m_Daten + "/kordavel/erklaerung.kvdb", ordner = m_Dir + "/ohne", pfad = ordner + "/erklaerung.kvdb",
                      journal = pfad + "-journal";
    const int saetze = Datensaetze(quelle);
    ASSERT_GT(saetze, 0);
    // A writer killed before the given step of its save reaches the disk.
    auto getoetet = [&](int ziel) {
        fflush(nullptr);
        const pid_t schreiber = fork();
        if (schreiber == 0) {
            if (!kvtest::abbruch::Installiere()) _exit(1);
            sqlite3* db = nullptr;
            if (sqlite3_open(pfad.c_str(), &db) != SQLITE_OK) _exit(1);
            kvtest::abbruch::Scharf(ziel);
            sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; DELETE FROM objects; COMMIT;", nullptr, nullptr, nullptr);
            _exit(0);
        }
        int status = 0;
        waitpid(schreiber, &status, 0);
        return WIFSIGNALED(status);
    };
    struct Fall {
        const char* was;
        std::function<void()> lege;
    };
    const Fall faelle[] = {
        {"killed before the journal's sync",
         [&] {
             // The first kill that leaves a journal with something in it: before the engine synced it.
             for (int ziel = 1; ziel < 20; ++ziel) {
                 fs::remove(journal);
                 fs::remove(pfad);
                 fs::copy_file(quelle, pfad);
                 ASSERT_TRUE(getoetet(ziel));
                 if (fs::exists(journal) && fs::file_size(journal) > 0) break;
             }
         }},
        {"persist remnant",
         [&] {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(pfad.c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=PERSIST; BEGIN IMMEDIATE; CREATE TABLE spur(x); DROP TABLE spur; COMMIT;",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
        {"zeros", [&] { std::ofstream(journal, std::ios::binary) << std::string(8192, '\0'); }},
    };
    for (const Fall& f : faelle)
        for (const bool alsNobody : {false, true}) {
            if (alsNobody && !nobody) continue;
            SCOPED_TRACE(std::string(f.was) + (alsNobody ? ", a user who may not write" : ", a user who may write"));
            fs::remove_all(ordner);
            fs::create_directories(ordner);
            fs::copy_file(quelle, pfad);
            f.lege();
            ASSERT_TRUE(fs::exists(journal) && fs::file_size(journal) > 0);
            ASSERT_EQ(kvtest::LiesDatei(journal)[0], '\0') << "the journal holds no save";
            const std::string lauf = m_Dir + "/lauf-ohne";
            fs::remove_all(lauf);
            fs::create_directories(lauf);
            ASSERT_EQ(chmod(lauf.c_str(), 0777), 0);
            ASSERT_EQ(chmod(m_Dir.c_str(), 0755), 0);
            ASSERT_EQ(chmod(pfad.c_str(), alsNobody ? 0444 : 0644), 0);
            ASSERT_EQ(chmod(journal.c_str(), 0644), 0);
            const std::string vorher = kvtest::LiesDatei(pfad), journalVorher = kvtest::LiesDatei(journal);
            fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                if (alsNobody) AlsNobody({pfad}, lauf);
                _exit(kvtest::Starte(KVJOB_PROGRAM, {pfad}, lauf, lauf).rc);
            }
            int status = 0;
            ASSERT_EQ(kvtest::WarteAufLauf(pid, lauf + "/job.err", status), pid);
            const std::string out = kvtest::LiesDatei(lauf + "/job.out"), err = kvtest::LiesDatei(lauf + "/job.err");
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << err;
            EXPECT_NE(out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << out;
            EXPECT_EQ(err.find("unterbrochen"), std::string::npos) << err;
            EXPECT_TRUE(kvtest::LiesDatei(pfad) == vorher) << "the file as it was";
            EXPECT_TRUE(kvtest::LiesDatei(journal) == journalVorher) << "the journal as it was";
            chmod(pfad.c_str(), 0644);
            EXPECT_EQ(Datensaetze(pfad), saetze);
        }
    if (!nobody) GTEST_SKIP() << "Nur für einen Benutzer, der schreiben darf: " << warum;
}

// A journal beside the declaration while another program is saving is no interrupted save: the
// job, which may not write the file, reads the last saved state and leaves the save alone.
TEST_F(Kvjob, ASaveUnderWayIsNoInterruptedSave) {
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));
    const std::string ordner = m_Dir + "/laufend", pfad = ordner + "/erklaerung.kvdb", lauf = m_Dir + "/lauf";
    fs::create_directories(ordner);
    fs::create_directories(lauf);
    fs::copy_file(m_Daten + "/kordavel/erklaerung.kvdb", pfad);
    const int saetze = Datensaetze(pfad);
    ASSERT_GT(saetze, 0);
    std::string warum;
    if (!NobodyErreicht(warum)) GTEST_SKIP() << warum;
    int bereit[2], fertig[2];
    ASSERT_EQ(pipe(bereit), 0);
    ASSERT_EQ(pipe(fertig), 0);
    fflush(nullptr);
    // The writer: its deletions still in its own cache, the journal beside the file, its lock
    // held until the job has run; then it takes the deletions back.
    const pid_t schreiber = fork();
    if (schreiber == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open(pfad.c_str(), &db) != SQLITE_OK) _exit(1);
        if (sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM objects;", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
        char c = 1;
        if (write(bereit[1], &c, 1) != 1 || read(fertig[0], &c, 1) != 1) _exit(3);
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(bereit[0], &c, 1), 1);
    EXPECT_GT(fs::file_size(pfad + "-journal"), 0u);
    ASSERT_EQ(chmod(lauf.c_str(), 0777), 0);
    ASSERT_EQ(chmod(m_Dir.c_str(), 0755), 0);
    ASSERT_EQ(chmod(ordner.c_str(), 0777), 0);
    ASSERT_EQ(chmod(pfad.c_str(), 0444), 0);
    const pid_t pid = fork();
    if (pid == 0) AlsNobody({pfad}, lauf);
    int status = 0;
    ASSERT_EQ(kvtest::WarteAufLauf(pid, lauf + "/job.err", status), pid);
    ASSERT_EQ(write(fertig[1], &c, 1), 1);
    int schreiberStatus = 0;
    ASSERT_EQ(waitpid(schreiber, &schreiberStatus, 0), schreiber);
    for (int fd : {bereit[0], bereit[1], fertig[0], fertig[1]}) close(fd);
    const std::string out = kvtest::LiesDatei(lauf + "/job.out"), err = kvtest::LiesDatei(lauf + "/job.err");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_EQ(err.find("unterbrochen"), std::string::npos) << err;
    EXPECT_NE(out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << out;
    EXPECT_TRUE(WIFEXITED(schreiberStatus) && WEXITSTATUS(schreiberStatus) == 0) << "the save went on undisturbed";
    chmod(pfad.c_str(), 0644);
    EXPECT_EQ(Datensaetze(pfad), saetze);
}

// The cases that run the job as the user "nobody" need a program that user reaches. One built
// in a folder only its owner may enter (a clone in root's home, mode 700) is out of its reach:
// the job then runs from a copy with the build's libraries, and computes as the built one.
TEST_F(Kvjob, NobodyRunsAJobBuiltInAFolderOnlyItsOwnerEnters) {
    if (geteuid() != 0) GTEST_SKIP() << "Nur als root: nur root kann den Benutzer nobody annehmen.";
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten));
    const std::string versteckt = m_Dir + "/versteckt", programm = versteckt + "/kvjob", ordner = m_Dir + "/erklaerung",
                      pfad = ordner + "/erklaerung.kvdb", lauf = m_Dir + "/lauf";
    for (const std::string& o : {versteckt, ordner, lauf}) fs::create_directories(o);
    fs::copy_file(KVJOB_PROGRAM, programm);
    fs::copy_file(m_Daten + "/kordavel/erklaerung.kvdb", pfad);
    ASSERT_EQ(chmod(versteckt.c_str(), 0700), 0);
    ASSERT_EQ(chmod(m_Dir.c_str(), 0755), 0);
    ASSERT_EQ(chmod(ordner.c_str(), 0555), 0);
    ASSERT_EQ(chmod(pfad.c_str(), 0444), 0);
    ASSERT_EQ(chmod(lauf.c_str(), 0777), 0);
    std::string warum;
    ASSERT_TRUE(NobodyErreicht(warum, programm)) << warum;
    EXPECT_NE(m_NobodyProgramm, programm) << "the program out of that user's reach is run from a copy";
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) AlsNobody({pfad}, lauf);
    int status = 0;
    ASSERT_EQ(kvtest::WarteAufLauf(pid, lauf + "/job.err", status), pid);
    chmod(ordner.c_str(), 0755);
    const std::string out = kvtest::LiesDatei(lauf + "/job.out"), err = kvtest::LiesDatei(lauf + "/job.err");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_NE(out.find("Zu entrichtende Erbschaftsteuer"), std::string::npos) << out << err;
}

}  // namespace

namespace {

// A declaration the user may only read is computed all the same, and the job writes nothing into
// a declaration it only computes: not the file, not beside it. The protected cases run the job as
// the ordinary user "nobody" (root may write anything).
struct LeseFall {
    const char* name;
    bool schenkung;
    mode_t datei, ordner;
    bool alsNobody;
    const char* loesche;  // SQL run on the copy first ("" for none): damage the job must not mend
    friend void PrintTo(const LeseFall& f, std::ostream* os) { *os << f.name; }
};

const LeseFall kLeseFaelle[] = {
    {"ErbschaftNurLesbar", false, 0444, 0555, true, ""},
    {"SchenkungNurLesbar", true, 0444, 0555, true, ""},
    {"SchenkungOrdnerNurLesbar", true, 0644, 0555, true, ""},
    // A record of the gift is missing; computing made it anew and reserved ids for it in the file.
    {"SchenkungOhneDatensatz2", true, 0644, 0755, false, "DELETE FROM objects WHERE oid = 2"},
};

class KvjobNurLesen : public Kvjob, public ::testing::WithParamInterface<LeseFall> {};

KV_TEST_P(KvjobNurLesen, ComputesWithoutWritingIntoTheDeclaration) {
    const LeseFall& f = GetParam();
    std::string warum;
    if (f.alsNobody && !NobodyErreicht(warum)) GTEST_SKIP() << warum;
    ASSERT_TRUE(kvtest::LegeBeispielAn(m_Daten, f.schenkung));
    const std::string ordner = m_Dir + "/nurlesen", pfad = ordner + "/erklaerung.kvdb", lauf = m_Dir + "/lauf";
    fs::create_directories(ordner);
    fs::create_directories(lauf);
    fs::copy_file(m_Daten + "/kordavel/" + (f.schenkung ? "schenkung.kvdb" : "erklaerung.kvdb"), pfad);
    if (*f.loesche) {
        ASSERT_TRUE(Sql(pfad, f.loesche));
    }
    ASSERT_EQ(chmod(lauf.c_str(), 0777), 0);
    ASSERT_EQ(chmod(m_Dir.c_str(), 0755), 0);
    ASSERT_EQ(chmod(pfad.c_str(), f.datei), 0);
    ASSERT_EQ(chmod(ordner.c_str(), f.ordner), 0);
    const std::string vorher = kvtest::LiesDatei(pfad);
    const std::vector<std::string> dateienVorher = Dateien(ordner);
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (f.alsNobody) AlsNobody({pfad}, lauf);
        _exit(kvtest::Starte(KVJOB_PROGRAM, {pfad}, lauf, lauf).rc);
    }
    int status = 0;
    ASSERT_EQ(kvtest::WarteAufLauf(pid, lauf + "/job.err", status), pid);
    chmod(ordner.c_str(), 0755);
    const std::string out = kvtest::LiesDatei(lauf + "/job.out"), err = kvtest::LiesDatei(lauf + "/job.err");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_EQ(err.find("schreibgeschützt"), std::string::npos) << err;
    EXPECT_NE(out.find(f.schenkung ? "festzusetzende Schenkungsteuer" : "Zu entrichtende Erbschaftsteuer"), std::string::npos) << out;
    EXPECT_TRUE(kvtest::LiesDatei(pfad) == vorher) << "nothing was written into the declaration";
    EXPECT_EQ(Dateien(ordner), dateienVorher) << "nothing was written beside it";
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, KvjobNurLesen, kvtest::ValuesIn(kLeseFaelle), [](const auto& i) { return std::string(i.param.name); });

// --email: once the PDF and its hints are in place they go, attached to one message kept beside
// the PDF, to the mail program of the settings; a program that refuses the message fails the
// run (the PDF files stay), and --email without --pdf or with a bad address is refused first.
TEST_F(Kvjob, EMailSendsThePdfFilesThroughTheMailProgram) {
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    const std::string alt = vorher ? vorher : "";
    setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
    struct Fall {
        const char* programm;
        int rc;
        const char* meldung;
    };
    const std::string gesendet = m_Dir + "/gesendet.eml";
    for (const Fall& f : {Fall{"/usr/bin/tee", 0, "Die E-Mail an erbe@beispiel.de wurde an das E-Mail-Programm übergeben."},
                          Fall{"/bin/false", 1, "Die E-Mail an erbe@beispiel.de wurde nicht versandt: Das Programm /bin/false"}}) {
        fs::remove(gesendet);
        exwel::Settings s("varnel");
        s.Setze(exwel::einstellung::KanzleiEMail, "kanzlei@beispiel.de");
        s.Setze(exwel::einstellung::EMailProgramm, std::string(f.programm) + " " + gesendet);
        ASSERT_TRUE(s.Save().ok());
        Lauf l = Starte({"--pdf", m_Dir + "/blatt.pdf", "--email", "erbe@beispiel.de"});
        EXPECT_EQ(l.rc, f.rc) << l.err;
        EXPECT_NE((f.rc == 0 ? l.out : l.err).find(f.meldung), std::string::npos) << l.out << l.err;
        const std::string eml = kvtest::LiesDatei(m_Dir + "/blatt.eml");
        EXPECT_NE(eml.find("To: erbe@beispiel.de\r\n"), std::string::npos) << eml.substr(0, 400);
        EXPECT_NE(eml.find("Subject: Erbschaftsteuerberechnung\r\n"), std::string::npos);
        EXPECT_NE(eml.find("filename=\"blatt.pdf\""), std::string::npos);
        EXPECT_NE(eml.find("filename=\"blatt-Hinweise.pdf\""), std::string::npos);
        EXPECT_TRUE(fs::exists(m_Dir + "/blatt.pdf"));
        EXPECT_EQ(fs::exists(gesendet), f.rc == 0);
    }
    for (const auto& [args, grund] :
         {std::pair{std::vector<std::string>{"--email", "erbe@beispiel.de"}, "--email braucht --pdf"},
          {std::vector<std::string>{"--pdf", m_Dir + "/c.pdf", "--email", "erbe(at)beispiel.de"}, "keine gültige E-Mail-Adresse"},
          {std::vector<std::string>{"--pdf", m_Dir + "/c.pdf", "--email", "Bcc:x@beispiel.de"}, "keine gültige E-Mail-Adresse"}}) {
        Lauf l = Starte(args);
        EXPECT_EQ(l.rc, 2);
        EXPECT_NE(l.err.find(grund), std::string::npos) << l.err;
        EXPECT_FALSE(fs::exists(m_Dir + "/c.pdf"));
    }
    // Without the office's address the run is refused before anything is computed or written.
    exwel::Settings ohne("varnel");
    ohne.Setze(exwel::einstellung::KanzleiEMail, "");
    ASSERT_TRUE(ohne.Save().ok());
    Lauf l = Starte({"--pdf", m_Dir + "/d.pdf", "--email", "erbe@beispiel.de"});
    EXPECT_EQ(l.rc, 2);
    EXPECT_NE(l.err.find("Für den Absender ist keine gültige E-Mail-Adresse der Kanzlei angegeben"), std::string::npos) << l.err;
    EXPECT_FALSE(fs::exists(m_Dir + "/d.pdf"));
    EXPECT_FALSE(fs::exists(m_Dir + "/d.eml"));
    // A time limit out of range, and settings that cannot be read, are named as what they are
    // (not as a missing sender), before anything is computed.
    exwel::Settings frist("varnel");
    frist.Setze(exwel::einstellung::KanzleiEMail, "kanzlei@beispiel.de");
    frist.Setze(exwel::einstellung::EMailZeitlimit, "2147483647");
    ASSERT_TRUE(frist.Save().ok());
    l = Starte({"--pdf", m_Dir + "/e.pdf", "--email", "erbe@beispiel.de"});
    EXPECT_EQ(l.rc, 2);
    EXPECT_NE(l.err.find("Die Einstellung Zeitlimit \"2147483647\" ([EMail] Zeitlimit in app.ini) ist keine ganze Zahl"), std::string::npos)
        << l.err;
    EXPECT_FALSE(fs::exists(m_Dir + "/e.pdf"));
    const std::string ini = m_Dir + "/varnel/app.ini";
    fs::permissions(ini, fs::perms::none);
    if (std::ifstream probe(ini); !probe.is_open()) {  // root reads any file
        l = Starte({"--pdf", m_Dir + "/f.pdf", "--email", "erbe@beispiel.de"});
        EXPECT_EQ(l.rc, 2);
        EXPECT_NE(l.err.find("Die Einstellungen " + ini + " können nicht gelesen werden."), std::string::npos) << l.err;
        EXPECT_EQ(l.err.find("Absender"), std::string::npos) << l.err;
    }
    fs::remove(ini);
    fs::create_directory(ini);  // a folder in its place cannot be read by anyone
    l = Starte({"--pdf", m_Dir + "/f.pdf", "--email", "erbe@beispiel.de"});
    EXPECT_EQ(l.rc, 2);
    EXPECT_NE(l.err.find("Die Einstellungen " + ini + " können nicht gelesen werden."), std::string::npos) << l.err;
    EXPECT_EQ(l.err.find("Absender"), std::string::npos) << l.err;
    EXPECT_FALSE(fs::exists(m_Dir + "/f.pdf"));
    fs::remove(ini);
    if (vorher)
        setenv("XDG_CONFIG_HOME", alt.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
