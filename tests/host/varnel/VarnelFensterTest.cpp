// The real host window, offscreen: loads the module, creates a client with an inheritance
// project, checks title, menus and project tree, and saves a screenshot for review.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <filesystem>

#include "Demo.h"
#include "MainWindow.h"
#include "QtUi.h"
#include "dolmar/Dolmar.h"
#include "odb/PtBase.h"

namespace {

class VarnelFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/varneltestXXXXXX";
        m_Dir = mkdtemp(tmpl);
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        ASSERT_TRUE(m_Db.Open(m_Dir + "/mandanten.kvdb").ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        PtUnlockAll(&m_Db);
        m_Db.Close();
        std::filesystem::remove_all(m_Dir);
    }
    std::vector<std::string> Projektbaum(MainWindow& w) {
        std::vector<std::string> out;
        for (int i = 0; i < w.GetProjektbaum()->topLevelItemCount(); ++i)
            out.push_back(w.GetProjektbaum()->topLevelItem(i)->text(0).toStdString());
        return out;
    }

    std::string m_Dir;
    PtBase m_Db;
    QtUi m_Ui;
};

TEST_F(VarnelFensterTest, OpensAClientsInheritanceProjectAndShowsTheModule) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY)) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    Mandant* m = w.NeuerMandant(4711, "Erblasser Muster");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(m));
    QApplication::processEvents();

    EXPECT_EQ(w.windowTitle().toStdString(), "Varnel - Erblasser Muster (Mandant 4711) - Erbschaftsteuer, Jahr 0");
    EXPECT_EQ(Projektbaum(w), (std::vector<std::string>{"Mantelbogen", "Erwerber", "§13A, §19A", "Berechnung", "Formulardruck"}));
    std::vector<std::string> menues;
    for (QAction* a : w.menuBar()->actions()) menues.push_back(a->text().toStdString());
    EXPECT_EQ(menues, (std::vector<std::string>{"&Datei", "&Erfassung", "A&uswertung", "&Druck", "&Optionen", "&Hilfe"}));
    // The client tree shows client, project and year.
    QTreeWidgetItem* mandant = w.GetMandantenbaum()->topLevelItem(0);
    ASSERT_NE(mandant, nullptr);
    EXPECT_EQ(mandant->text(0).toStdString(), "4711 - Erblasser Muster");
    ASSERT_EQ(mandant->childCount(), 1);
    EXPECT_EQ(mandant->child(0)->text(0).toStdString(), "Erbschaftsteuer");
    ASSERT_EQ(mandant->child(0)->childCount(), 1);
    EXPECT_EQ(mandant->child(0)->child(0)->text(0).toStdString(), "Jahr 0");

    // A form of a later stage answers with its message.
    m_Ui.m_Shown.clear();
    w.Befehl(10201);
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_EQ(m_Ui.m_Shown[0], "Diese Funktion ist noch nicht verfügbar.");

    std::filesystem::create_directories(ARTEFAKTE);
    std::string bild = std::string(ARTEFAKTE) + "/varnel_hauptfenster.png";
    EXPECT_TRUE(w.grab().save(QString::fromStdString(bild)));

    w.BeendeModul();
    EXPECT_EQ(w.GetProjektbaum()->topLevelItemCount(), 0);
}

TEST_F(VarnelFensterTest, DemoOpensTheDemoClientTwiceWithoutMakingItAgain) {
    for (int lauf = 0; lauf < 2; ++lauf) {
        MainWindow w(&m_Db, &m_Ui);
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(OeffneDemo(w));
        EXPECT_NE(w.windowTitle().toStdString().find("Demo-Mandant Erbfall"), std::string::npos);
        EXPECT_EQ(dolmar::ListMandanten(&m_Db).size(), 1u);
        w.BeendeModul();
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
