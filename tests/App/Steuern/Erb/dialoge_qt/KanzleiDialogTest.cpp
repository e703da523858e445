// The office-data dialog through its real widgets (offscreen), typed into with the keyboard: the
// settings' office data are shown, taken into app.ini with OK (the rest of the file kept) and read
// by the firm's stamp of the forms; entries that cannot be stored keep the dialog open and the
// file as it was; a settings file that cannot be read is never written over.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "DialogTestUmgebung.h"
#include "KanzleiDialog.h"
#include "SteuernFormIds.h"
#include "Tastatur.h"
#include "ambrel_qt/QtDialogs.h"
#include "kavrel/KanzleiStempel.h"

namespace {
namespace KZ = FormIds::KANZLEI;

class KanzleiDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        std::filesystem::create_directories(m_Dir + "/varnel");
        Schreibe("[Datenbank]\nPfad=/daten/mandanten.kvdb\n[Kanzlei]\nName=Kanzlei Alt\nOrt=Passau\n");
    }
    void TearDown() override {
        m_pFenster.reset();
        m_pDlg.reset();
        unsetenv("XDG_CONFIG_HOME");
        DialogTest::TearDown();
    }
    std::string Ini() const { return m_Dir + "/varnel/app.ini"; }
    void Schreibe(const std::string& text) { std::ofstream(Ini()) << text; }
    std::string Lies() const {
        std::ifstream in(Ini());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Oeffne(int modus = 1) {
        m_pFenster.reset();
        m_pDlg = std::make_unique<CTKanzleiDialog>(modus);
        m_pDlg->OnModalStart();
        if (!m_pDlg->IsOpen()) return;
        m_pFenster = std::make_unique<CNQtDialog>(*m_pDlg);
        m_pFenster->show();
        QApplication::setActiveWindow(m_pFenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFenster.get()));
    }
    QWidget* Feld(int id) { return m_pFenster->findChild<QWidget*>(QString::number(id)); }
    // The field's text replaced by keys typed into it; Tab leaves it.
    void Tippe(int id, const char* text) {
        auto* e = m_pFenster->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        if (*text) {
            kvtest::TippeInsFokus(QString::fromUtf8(text));
        } else {
            QTest::keyClick(e, Qt::Key_Delete);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Druecke(int id) {
        QWidget* w = Feld(id);
        ASSERT_NE(w, nullptr) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
        QApplication::processEvents();
    }

    std::unique_ptr<CTKanzleiDialog> m_pDlg;
    std::unique_ptr<CNQtDialog> m_pFenster;
};

// Shown from the settings, changed with the keyboard, OK: the office's keys in app.ini hold the
// new data, the other sections stay, and the firm's stamp of the forms reads the new name.
TEST_F(KanzleiDialogTest, KeyboardEntriesAreStoredWhereTheStampReadsThem) {
    Oeffne(0);
    ASSERT_TRUE(m_pDlg->IsOpen());
    EXPECT_EQ(m_pDlg->GetWindowText(), "Kanzleiangaben (Projekt)");
    EXPECT_EQ(m_pDlg->GetFormItemText(KZ::Name), "Kanzlei Alt");
    EXPECT_EQ(m_pDlg->GetFormItemText(KZ::Ort), "Passau");
    Tippe(KZ::Name, "Steuerbüro Weiß & Partner");
    Tippe(KZ::Strasse, "Domplatz 1");
    Tippe(KZ::PLZ, "94032");
    Tippe(KZ::Telefon, "0851 12345");
    Tippe(KZ::EMail, "kanzlei@beispiel.de");
    Tippe(KZ::Ansprechpartner, "Frau Weiß");
    Tippe(KZ::Beraternummer, "1234567");
    Druecke(IDOK);
    EXPECT_TRUE(m_pDlg->IsEnded());
    EXPECT_EQ(m_pDlg->GetEndCode(), IDOK);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    const std::string ini = Lies();
    for (const char* zeile : {"Pfad=/daten/mandanten.kvdb", "Name=Steuerbüro Weiß & Partner", "Strasse=Domplatz 1", "PLZ=94032",
                              "Ort=Passau", "EMail=kanzlei@beispiel.de", "Ansprechpartner=Frau Weiß", "Beraternummer=1234567"})
        EXPECT_NE(ini.find(zeile), std::string::npos) << zeile << "\n" << ini;
    TKanzleiStempel stempel;
    ASSERT_EQ(TKanzleiStempelKoordinator().GetStempel(0, 0, stempel), 0);
    EXPECT_EQ(stempel.m_Zeile1, "Steuerbüro Weiß & Partner");
    EXPECT_EQ(stempel.m_Telefon, "0851 12345");
}

// An entry that cannot be stored: the German reason, the dialog stays open with what was typed,
// app.ini is as it was. Escape then asks whether the entry is thrown away, and Ja leaves it so.
TEST_F(KanzleiDialogTest, RefusedEntriesKeepTheDialogAndTheFile) {
    const struct {
        int id;
        const char* eingabe;
        const char* meldung;
    } faelle[] = {
        {KZ::Name, "", "Name der Kanzlei"},
        {KZ::PLZ, "9403", "Die Postleitzahl hat fünf Ziffern."},
        {KZ::PLZ, "940321", "Die Postleitzahl hat fünf Ziffern."},
        {KZ::Beraternummer, "12a4", "Die Beraternummer besteht aus höchstens sieben Ziffern."},
        {KZ::EMail, "kanzlei.beispiel.de", "Die E-Mail-Adresse ist unvollständig (name@beispiel.de)."},
    };
    const std::string vorher = Lies();
    for (const auto& f : faelle) {
        Oeffne();
        ASSERT_TRUE(m_pDlg->IsOpen());
        m_Ui.m_Shown.clear();
        Tippe(f.id, f.eingabe);
        Druecke(IDOK);
        EXPECT_FALSE(m_pDlg->IsEnded()) << f.eingabe;
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u) << f.eingabe;
        EXPECT_NE(m_Ui.m_Shown[0].find(f.meldung), std::string::npos) << m_Ui.m_Shown[0];
        EXPECT_EQ(m_pDlg->GetFormItemText(f.id), f.eingabe);
        EXPECT_EQ(Lies(), vorher);
        // Escape, "Ja" to storing: refused again with the same reason, the dialog stays.
        m_Ui.m_Answers = {IDYES};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(m_Ui.m_Shown.size(), 3u) << f.eingabe;
        EXPECT_NE(m_Ui.m_Shown[1].find("Sollen sie gespeichert werden?"), std::string::npos) << m_Ui.m_Shown[1];
        EXPECT_NE(m_Ui.m_Shown[2].find(f.meldung), std::string::npos) << m_Ui.m_Shown[2];
        EXPECT_FALSE(m_pDlg->IsEnded());
        EXPECT_EQ(m_pDlg->GetFormItemText(f.id), f.eingabe);
        // Escape, "Nein": thrown away.
        m_Ui.m_Answers = {IDNO};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(m_Ui.m_Shown.size(), 4u) << f.eingabe;
        EXPECT_TRUE(m_pDlg->IsEnded());
        EXPECT_EQ(m_pDlg->GetEndCode(), IDCANCEL);
        EXPECT_EQ(Lies(), vorher);
    }
}

// Settings that cannot be read (app.ini is a folder): said, and no dialog that could write over
// them opens.
TEST_F(KanzleiDialogTest, UnreadableSettingsAreNotWrittenOver) {
    std::filesystem::remove(Ini());
    std::filesystem::create_directory(Ini());
    Oeffne();
    EXPECT_TRUE(m_pDlg->IsEnded());
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("können nicht gelesen werden"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_TRUE(std::filesystem::is_directory(Ini()));
    std::string fehler;
    Kanzleiangaben neu;
    neu.m_Name = "Kanzlei Neu";
    EXPECT_FALSE(kanzlei::Schreibe(neu, &fehler));
    EXPECT_TRUE(std::filesystem::is_directory(Ini()));
}

// Settings kept elsewhere and linked in as app.ini (a relative link, an absolute one, a link to a
// link): OK writes the new data into the file the link leads to, whose mode stays as it was,
// and the link stays a link.
TEST_F(KanzleiDialogTest, OkWritesThroughALinkedSettingsFile) {
    namespace fs = std::filesystem;
    const std::string inhalt = Lies();
    const std::string datei = m_Dir + "/geteilt/kanzlei.ini";
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> verweise;  // link, where it leads
        long imOrdner;                                              // entries of the file's folder
    } faelle[] = {
        {"relativ", {{Ini(), "../geteilt/kanzlei.ini"}}, 1},
        {"absolut", {{Ini(), datei}}, 1},
        {"zweiStufen", {{Ini(), m_Dir + "/geteilt/aktuell.ini"}, {m_Dir + "/geteilt/aktuell.ini", "kanzlei.ini"}}, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(m_Dir + "/geteilt");
        fs::create_directories(m_Dir + "/geteilt");
        fs::remove(Ini());
        std::ofstream(datei) << inhalt;
        fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        for (const auto& [verweis, ziel] : f.verweise) fs::create_symlink(ziel, verweis);
        m_Ui.m_Shown.clear();
        Oeffne();
        ASSERT_TRUE(m_pDlg->IsOpen());
        EXPECT_EQ(m_pDlg->GetFormItemText(KZ::Name), "Kanzlei Alt");
        Tippe(KZ::Name, "Kanzlei Verknüpft");
        Druecke(IDOK);
        EXPECT_TRUE(m_pDlg->IsEnded());
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        for (const auto& [verweis, ziel] : f.verweise) {
            EXPECT_TRUE(fs::is_symlink(verweis)) << verweis;
            EXPECT_EQ(fs::read_symlink(verweis).string(), ziel);
        }
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(datei)));
        EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        std::ifstream in(datei);
        std::stringstream gelesen;
        gelesen << in.rdbuf();
        for (const char* zeile : {"Name=Kanzlei Verknüpft", "Pfad=/daten/mandanten.kvdb", "Ort=Passau"})
            EXPECT_NE(gelesen.str().find(zeile), std::string::npos) << zeile << "\n" << gelesen.str();
        // Nothing else was left beside the file or the link.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir + "/varnel"), fs::directory_iterator{}), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir + "/geteilt"), fs::directory_iterator{}), f.imOrdner);
    }
}

// Escape and the window's close box ask once before they throw away what was typed; the default
// answer keeps the dialog open with it, Ja closes it and leaves app.ini as it was. Without typed
// changes they close at once.
// Escape and the close box ask about typed changes as every window asks, whether to store them:
// "Ja" stores them as OK does, "Nein" throws them away, Abbrechen (the answer Enter gives) keeps
// the dialog open with them. Nothing typed: closed without a question.
TEST_F(KanzleiDialogTest, ClosingAsksBeforeTypedEntriesAreThrownAway) {
    const std::string vorher = Lies();
    const struct {
        const char* name;
        bool getippt;
        bool schliessfeld;  // the close box, else Escape
        int antwort;        // to the question
        bool gespeichert;
    } faelle[] = {
        {"Escape nach Eingabe, Nein", true, false, IDNO, false}, {"Schließfeld nach Eingabe, Nein", true, true, IDNO, false},
        {"Escape nach Eingabe, Ja", true, false, IDYES, true},   {"Schließfeld nach Eingabe, Ja", true, true, IDYES, true},
        {"Escape ohne Eingabe", false, false, 0, false},         {"Schließfeld ohne Eingabe", false, true, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe(vorher);
        Oeffne();
        ASSERT_TRUE(m_pDlg->IsOpen());
        if (f.getippt) Tippe(KZ::Ort, "Regensburg");
        const auto schliesse = [&] {
            if (f.schliessfeld) {
                m_pFenster->close();
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            QApplication::processEvents();
        };
        if (f.getippt) {
            // Abbrechen first: the dialog stays with what was typed.
            m_Ui.m_Shown.clear();
            m_Ui.m_Answers = {IDCANCEL};
            schliesse();
            ASSERT_EQ(m_Ui.m_Shown.size(), 1u);  // one question for one key
            EXPECT_NE(m_Ui.m_Shown[0].find("Sollen sie gespeichert werden?"), std::string::npos) << m_Ui.m_Shown[0];
            EXPECT_NE(m_Ui.m_Styles[0] & MB_NEIN_VERWIRFT, 0u);
            EXPECT_EQ(m_Ui.m_Styles[0] & MB_JA_ENDGUELTIG, 0u);
            EXPECT_EQ(UiService::Vorgabeantwort(m_Ui.m_Styles[0]), IDCANCEL);
            EXPECT_FALSE(m_pDlg->IsEnded());
            EXPECT_EQ(m_pDlg->GetFormItemText(KZ::Ort), "Regensburg");
            EXPECT_EQ(Lies(), vorher);
        }
        m_Ui.m_Shown.clear();
        m_Ui.m_Answers = {f.antwort ? f.antwort : IDCANCEL};
        schliesse();
        if (f.getippt) {
            EXPECT_EQ(m_Ui.m_Shown.size(), 1u);
        } else {
            EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        }
        EXPECT_TRUE(m_pDlg->IsEnded());
        EXPECT_EQ(m_pDlg->GetEndCode(), f.gespeichert ? IDOK : IDCANCEL);
        if (f.gespeichert) {
            EXPECT_NE(Lies().find("Ort=Regensburg"), std::string::npos) << Lies();
            EXPECT_NE(Lies().find("Name=Kanzlei Alt"), std::string::npos) << Lies();
        } else {
            EXPECT_EQ(Lies(), vorher);
        }
    }
}

// A settings file the user may not write (a read-only app.ini, or a read-only file the link
// app.ini leads to, each in a folder the user may write) is refused with its name: the dialog
// stays open with what was typed, and the file keeps its content, owner and mode. A writable
// app.ini in a folder the user may not write is written where it is. Root may write anything: a
// test run as root works the dialog as the user "nobody", in a process of its own.
TEST_F(KanzleiDialogTest, OkWritesOnlyWhatTheUserMayWrite) {
    namespace fs = std::filesystem;
    const std::string inhalt = Lies();
    const struct {
        const char* name;
        mode_t datei, ordner;  // of the file written
        bool verknuepft;       // app.ini a link to <dir>/geteilt/kanzlei.ini
        bool geschrieben;
    } faelle[] = {
        {"app.ini schreibgeschützt", 0444, 0777, false, false},
        {"Verknüpfung auf schreibgeschützte Datei", 0444, 0777, true, false},
        {"app.ini beschreibbar, Ordner schreibgeschützt", 0666, 0555, false, true},
    };
    chmod(m_Dir.c_str(), 0755);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string ordner = f.verknuepft ? m_Dir + "/geteilt" : m_Dir + "/varnel";
        const std::string datei = ordner + "/" + (f.verknuepft ? "kanzlei.ini" : "app.ini");
        chmod((m_Dir + "/varnel").c_str(), 0777);
        fs::remove_all(m_Dir + "/geteilt");
        fs::remove(Ini());
        fs::create_directories(ordner);
        std::ofstream(datei) << inhalt;
        if (f.verknuepft) fs::create_symlink(datei, Ini());
        chmod(datei.c_str(), f.datei);
        chmod(ordner.c_str(), f.ordner);
        struct stat vorher {};
        ASSERT_EQ(stat(datei.c_str(), &vorher), 0);
        int rohr[2];
        ASSERT_EQ(pipe(rohr), 0);
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(rohr[0]);
            m_Ui.m_Shown.clear();
            // The dialog opens with the test's rights (its form comes from the build, which a home
            // of mode 700 hides from nobody); what is tried as nobody is the save.
            Oeffne();
            if (!m_pDlg->IsOpen()) _exit(2);
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
            Tippe(KZ::Name, "Kanzlei Neu");
            Druecke(IDOK);
            std::string gezeigt;
            for (const std::string& m : m_Ui.m_Shown) gezeigt += m + "\n";
            (void)!write(rohr[1], gezeigt.data(), gezeigt.size());
            if (f.geschrieben) _exit(m_pDlg->IsEnded() && m_Ui.m_Shown.empty() ? 0 : 3);
            const bool verweigert = !m_pDlg->IsEnded() && m_Ui.m_Shown.size() == 1 &&
                                    m_Ui.m_Shown[0].find("Die Kanzleiangaben können nicht gespeichert werden") != std::string::npos &&
                                    m_Ui.m_Shown[0].find(datei) != std::string::npos &&
                                    m_Ui.m_Shown[0].find("schreibgeschützt") != std::string::npos &&
                                    m_pDlg->GetFormItemText(KZ::Name) == "Kanzlei Neu";
            _exit(verweigert ? 0 : 4);
        }
        close(rohr[1]);
        std::string gezeigt;
        char puffer[512];
        for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) gezeigt.append(puffer, static_cast<std::size_t>(n));
        close(rohr[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        chmod(ordner.c_str(), 0755);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "Der Benutzer nobody ist nicht zu erreichen.";
        EXPECT_EQ(WEXITSTATUS(status), 0) << gezeigt;
        std::ifstream in(datei);
        const std::string jetzt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (f.geschrieben) {
            EXPECT_NE(jetzt.find("Name=Kanzlei Neu"), std::string::npos) << jetzt;
            EXPECT_NE(jetzt.find("Pfad=/daten/mandanten.kvdb"), std::string::npos) << jetzt;
        } else {
            EXPECT_EQ(jetzt, inhalt);
        }
        struct stat nachher {};
        ASSERT_EQ(stat(datei.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_uid, vorher.st_uid);
        EXPECT_EQ(nachher.st_mode & 07777, vorher.st_mode & 07777);
        EXPECT_EQ(fs::is_symlink(Ini()), f.verknuepft);
    }
}

}  // namespace
