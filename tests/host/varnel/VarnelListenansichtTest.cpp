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
    static QDialog* Liste(MainWindow& w) {
        for (QDialog* d : w.findChildren<QDialog*>())
            if (d->isVisible() && d->windowTitle() == "Listenansicht") return d;
        return nullptr;
    }
    // The list in front, as the window manager puts a new dialog.
    static QDialog* Vorne(MainWindow& w) {
        QDialog* d = Liste(w);
        if (!d) return nullptr;
        QApplication::setActiveWindow(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        return d;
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

    // Escape closes the list and opens nothing.
    const Mandant* vorher = w.GetAktMandant();
    EXPECT_EQ(w.Befehl(40945), kBefehlAusgefuehrt);
    QDialog* liste = Vorne(w);
    ASSERT_NE(liste, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Liste(w), nullptr);
    EXPECT_EQ(w.GetAktMandant(), vorher);

    w.ZeigeListenansicht();
    liste = Vorne(w);
    ASSERT_NE(liste, nullptr);
    auto* tabelle = liste->findChild<QTableWidget*>("Liste");
    auto* suche = liste->findChild<QLineEdit*>("Suche");
    ASSERT_TRUE(tabelle && suche);
    EXPECT_EQ(tabelle->rowCount(), 3);
    EXPECT_EQ(tabelle->item(0, 0)->text(), "4711");
    EXPECT_EQ(tabelle->item(0, 2)->text(), "Erbschaftsteuer");
    EXPECT_EQ(tabelle->item(2, 3)->text(), "keine Erklärung");
    EXPECT_EQ(QApplication::focusWidget(), suche);
    kvtest::TippeInsFokus("muster");
    EXPECT_EQ(Sichtbar(*tabelle), 1);
    QTest::keyClick(suche, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), tabelle);
    QTest::keyClick(tabelle, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Liste(w), nullptr);
    ASSERT_NE(w.GetAktMandant(), nullptr);
    EXPECT_EQ(w.GetAktMandant()->Getm_MandantenNr(), 4711u);
    EXPECT_NE(w.windowTitle().toStdString().find("Erblasser Muster"), std::string::npos) << w.windowTitle().toStdString();
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

}  // namespace
