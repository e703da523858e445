// The office-data dialog through its real widgets (offscreen), typed into with the keyboard: the
// settings' office data are shown, taken into app.ini with OK (the rest of the file kept) and read
// by the firm's stamp of the forms; entries that cannot be stored keep the dialog open and the
// file as it was; a settings file that cannot be read is never written over.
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
// app.ini is as it was. Escape then leaves it so.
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(m_pDlg->IsEnded());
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

}  // namespace
