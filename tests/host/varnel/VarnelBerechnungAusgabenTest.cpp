// The calculation job from the desktop program (Auswertung › Berechnung ausgeben..., or work id
// 1031 of the inheritance module): the kind of file chosen decides the output. An .eml file: the send dialog's window, worked with the
// keyboard (an empty choice refused in the window, an address typed, a stored one marked),
// the PDF files attached to the message, handed to the mail program; Escape cancels and nothing
// is written. An .odt file: the sheet under the header template, opened for the user.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>
#include <deque>
#include <fstream>
#include <sstream>

#include "Durchgang.h"
#include "MainWindow.h"
#include "QtUi.h"
#include "QuemBefehlIds.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "dolmar/MandantEMail.h"
#include "exwel/Settings.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"
#include "xelortool/JKEMail.h"

namespace {

// The desktop's UI service with the file chooser answered by the test.
class AusgabenUi : public QtUi {
public:
    std::string ChooseSaveFile(const std::string&, const std::string& filter, const std::string&) override {
        m_Filter = filter;
        if (m_Dateien.empty()) return {};
        std::string d = m_Dateien.front();
        m_Dateien.pop_front();
        return d;
    }
    std::deque<std::string> m_Dateien;
    std::string m_Filter;
};

std::string Inhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class VarnelBerechnungAusgaben : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        exwel::Settings s("varnel");
        s.Setze(exwel::einstellung::KanzleiName, "Kanzlei Beispiel");
        s.Setze(exwel::einstellung::KanzleiEMail, "kanzlei@beispiel.de");
        s.Setze(exwel::einstellung::EMailProgramm, "/usr/bin/tee " + m_Dir + "/gesendet.eml");
        ASSERT_TRUE(s.Save().ok());
        ASSERT_TRUE(m_Db.Open(m_Dir + "/mandanten.kvdb").ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        JK_SetzeProgrammstart({});
        UiService::Set(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        PtUnlockAll(&m_Db);
        m_Db.Close();
    }

    kvtest::TempDir m_Tmp{"varnelausgaben"};
    std::string m_Dir = m_Tmp.Path();
    PtBase m_Db;
    AusgabenUi m_Ui;
};

TEST_F(VarnelBerechnungAusgaben, EMailThroughTheSendWindowAndTheWordProcessor) {
    MainWindow w(&m_Db, &m_Ui);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereProjekt(m) && w.OeffneBeispiel(m));
    ASSERT_TRUE(dolmar::SpeichereEMail(m, {"Büro", "buero@beispiel.de"}).ok());

    // The send window: Enter with nothing chosen is refused in the window, which stays open;
    // then an address typed, the stored one marked with the keyboard, Enter sends.
    std::string fehlerImFenster;
    m_Ui.m_BeiDialog = [&](QDialog& d) {
        auto* adresse = d.findChild<QLineEdit*>("Adresse");
        auto* liste = d.findChild<QListWidget*>("Adressen");
        ASSERT_TRUE(adresse && liste);
        ASSERT_EQ(liste->count(), 1);
        EXPECT_EQ(liste->item(0)->text().toStdString(), "Büro: buero@beispiel.de");
        adresse->setFocus();
        QTest::keyClick(adresse, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        fehlerImFenster = d.findChild<QLabel*>("Fehler")->text().toStdString();
        QTest::keyClicks(adresse, "erbe@beispiel.de");
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Space);
        EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
        adresse->setFocus();
        QTest::keyClick(adresse, Qt::Key_Return);
    };
    const std::string eml = m_Dir + "/post/Berechnung.eml";
    std::filesystem::create_directories(m_Dir + "/post");
    m_Ui.m_Dateien = {eml};
    m_Ui.m_Shown.clear();
    EXPECT_EQ(w.Befehl(QuemBefehl::BerechnungAusgeben), kBefehlAusgefuehrt);
    EXPECT_NE(m_Ui.m_Filter.find("E-Mail mit den PDF-Dateien (*.eml)"), std::string::npos) << m_Ui.m_Filter;
    EXPECT_EQ(fehlerImFenster, "Bitte geben Sie eine E-Mail-Adresse ein oder markieren Sie eine Adresse des Mandanten.");
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Die E-Mail an erbe@beispiel.de, buero@beispiel.de wurde an das E-Mail-Programm übergeben.");
    const std::string nachricht = Inhalt(eml);
    EXPECT_NE(nachricht.find("To: erbe@beispiel.de, buero@beispiel.de\r\n"), std::string::npos) << nachricht.substr(0, 500);
    EXPECT_NE(nachricht.find("filename=\"Berechnung.pdf\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_Dir + "/post/Berechnung.pdf"));
    EXPECT_NE(Inhalt(m_Dir + "/gesendet.eml").find("To: erbe@beispiel.de, buero@beispiel.de\n"), std::string::npos);

    // Escape in the send window: the job does not run, nothing is written.
    std::filesystem::remove_all(m_Dir + "/post2");
    m_Ui.m_BeiDialog = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    m_Ui.m_Dateien = {m_Dir + "/post2/Berechnung.eml"};
    m_Ui.m_Shown.clear();
    w.WorkId(1031);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Die Berechnung wurde nicht gestartet.");
    EXPECT_FALSE(std::filesystem::exists(m_Dir + "/post2"));

    // The word processor: the document under the name chosen, of the kind its ending names (the
    // only way to a Word document), opened for the user.
    std::vector<std::vector<std::string>> gestartet;
    JK_SetzeProgrammstart([&](const std::vector<std::string>& argv, const std::string&, std::string&) {
        gestartet.push_back(argv);
        return 0;
    });
    for (const auto& [name, hauptteil] : {std::pair{"Bescheid.odt", "content.xml"}, {"Bescheid.docx", "word/document.xml"}}) {
        const std::string datei = m_Dir + "/" + name;
        gestartet.clear();
        m_Ui.m_Dateien = {datei};
        m_Ui.m_Shown.clear();
        w.WorkId(1031);
        ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
        EXPECT_EQ(m_Ui.m_Shown[0], "Die Berechnung wurde in die Datei " + datei + " geschrieben.");
        EXPECT_EQ(gestartet, (std::vector<std::vector<std::string>>{{"xdg-open", datei}}));
        // The package's part names stand unpacked in its directory.
        EXPECT_NE(Inhalt(datei).find(hauptteil), std::string::npos) << name;
    }
}

// Auswertung › Erläuterungen with the calculation window in front: the command computes the
// sheet anew under the window, which goes on showing the sheet (the same case, the same rows),
// and the document is written.
TEST_F(VarnelBerechnungAusgaben, ExplanationsWithTheCalculationWindowInFront) {
    MainWindow w(&m_Db, &m_Ui);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.AktiviereProjekt(m) && w.OeffneBeispiel(m));
    for (const auto& [befehl, datei] : {std::pair{QuemBefehl::ErlaeuterungenWord, "Erlaeuterungen.odt"},
                                        std::pair{QuemBefehl::ErlaeuterungenExcel, "Erlaeuterungen.ods"}}) {
        const std::string pfad = m_Dir + "/" + datei;
        m_Ui.m_Dateien = {pfad};
        const durchgang::VorBerechnung v =
            durchgang::MitBerechnungVorn(w, [&w, b = befehl] { EXPECT_EQ(w.Befehl(b), kBefehlAusgefuehrt); });
        EXPECT_GT(v.vorher.size(), 10u) << datei;
        EXPECT_EQ(v.nachher, v.vorher) << datei;
        EXPECT_TRUE(std::filesystem::exists(pfad)) << datei;
        w.GetMdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
}

}  // namespace
