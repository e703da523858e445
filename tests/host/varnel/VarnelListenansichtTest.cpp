// The host's list view through the real window (offscreen), with the keyboard: every declaration
// of the client database is a row; typing in the search field leaves the rows that hold the text,
// Down and Enter open the row's declaration as the client tree does; Escape opens nothing. The
// modules' command 40945 opens the same list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "MainWindow.h"
#include "Tastatur.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "mfc/Afx.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class VarnelListenansichtTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        GetGlobalStoreList()->Clear();
        PtUnlockAll(&m_Db);
        m_Db.Close();
    }
    // What the user does in the list once it is open and in front; it is closed after that if the
    // user left it open.
    static void Dann(std::function<void(QDialog&)> nutzer) {
        QTimer::singleShot(0, [nutzer] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d->windowTitle() != "Listenansicht") {
                ADD_FAILURE() << "keine Listenansicht";
                if (d) d->reject();
                return;
            }
            QApplication::setActiveWindow(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            nutzer(*d);
            if (d->isVisible()) d->reject();
        });
    }
    static int Sichtbar(QTableWidget& t) {
        int n = 0;
        for (int r = 0; r < t.rowCount(); ++r) n += t.isRowHidden(r) ? 0 : 1;
        return n;
    }

    kvtest::TempDir m_Tmp{"varnelliste"};
    std::string m_Dir = m_Tmp.Path();
    PtBase m_Db;
    QtUi m_Ui;
};

TEST_F(VarnelListenansichtTest, FindsAndOpensADeclarationWithTheKeyboard) {
    MainWindow w(&m_Db, &m_Ui);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    for (auto [nr, name] : {std::pair{4711u, "Erblasser Muster"}, std::pair{4712u, "Erblasserin Beispiel"}}) {
        Mandant* m = w.NeuerMandant(nr, name);
        ASSERT_TRUE(m && w.NeuesProjekt(m) && w.Speichern());
    }
    ASSERT_NE(w.NeuerMandant(4713, "Ohne Erklärung"), nullptr);
    ASSERT_TRUE(w.Speichern());

    // From the module's command; Escape closes the list and opens nothing.
    const Mandant* vorher = w.GetAktMandant();
    bool gezeigt = false;
    Dann([&](QDialog&) {
        gezeigt = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(w.Befehl(40945), kBefehlAusgefuehrt);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(w.GetAktMandant(), vorher);

    // Found by typing, opened with Down and Enter.
    int zeilen = 0, sichtbar = 0;
    std::string erste, steuer, ohne;
    bool sucheHatFokus = false, tabelleHatFokus = false;
    Dann([&](QDialog& liste) {
        auto* tabelle = liste.findChild<QTableWidget*>("Liste");
        auto* suche = liste.findChild<QLineEdit*>("Suche");
        ASSERT_TRUE(tabelle && suche);
        zeilen = tabelle->rowCount();
        erste = tabelle->item(0, 0)->text().toStdString();
        steuer = tabelle->item(0, 2)->text().toStdString();
        ohne = tabelle->item(2, 3)->text().toStdString();
        sucheHatFokus = QApplication::focusWidget() == suche;
        kvtest::TippeInsFokus("muster");
        sichtbar = Sichtbar(*tabelle);
        QTest::keyClick(suche, Qt::Key_Down);
        tabelleHatFokus = QApplication::focusWidget() == tabelle;
        QTest::keyClick(tabelle, Qt::Key_Return);
    });
    w.ZeigeListenansicht();
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(erste, "4711");
    EXPECT_EQ(steuer, "Erbschaftsteuer");
    EXPECT_EQ(ohne, "keine Erklärung");
    EXPECT_TRUE(sucheHatFokus);
    EXPECT_EQ(sichtbar, 1);
    EXPECT_TRUE(tabelleHatFokus);
    ASSERT_NE(w.GetAktMandant(), nullptr);
    EXPECT_EQ(w.GetAktMandant()->Getm_MandantenNr(), 4711u);
    EXPECT_NE(w.windowTitle().toStdString().find("Erblasser Muster"), std::string::npos) << w.windowTitle().toStdString();
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

}  // namespace
