// The host's master data of the tax offices, through the real widgets offscreen and the keyboard
// only, in a fresh client database: an office added (the cursor starts at "Neu" while the list is
// empty), changed with Enter on its row, a wrong number refused with the window kept open, and
// deleted with Entf after the question; each step read back from the database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Stammdaten.h"
#include "TempDir.h"
#include "mfc/UiService.h"
#include "tolvane/SteuernStoreList.h"

namespace {

class StammdatenFenster : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/mandanten.kvdb").ok());
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    std::vector<dolmar::FinanzamtAngaben> Gespeichert() {
        std::vector<dolmar::FinanzamtAngaben> l;
        EXPECT_TRUE(dolmar::LiesFinanzaemter(&m_Db, l).ok());
        return l;
    }
    // Presses `taste` on the focused control; the office window it opens is worked by `bearbeite`
    // from its own event loop (the keys typed into its fields, in their tab order).
    static void MitBearbeitung(Qt::Key taste, std::function<void(QDialog&)> bearbeite) {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            gesehen = dynamic_cast<FinanzamtBearbeitenDialog*>(d) != nullptr;
            if (gesehen) {
                QApplication::setActiveWindow(d);
                gesehen = QTest::qWaitForWindowActive(d) && QApplication::focusWidget();
            }
            if (gesehen) bearbeite(*d);
            if (d && d->isVisible()) d->reject();  // never left hanging
        });
        QWidget* fenster = QApplication::activeWindow();
        QTest::keyClick(QApplication::focusWidget(), taste);
        QApplication::processEvents();
        EXPECT_TRUE(gesehen);
        // Back in the list window, as the window manager gives it back.
        if (fenster) {
            QApplication::setActiveWindow(fenster);
            EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
        }
    }
    static void Tippe(const QString& text, bool tab = true) {
        QWidget* w = QApplication::focusWidget();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        QTest::keyClicks(w, text);
        if (tab) QTest::keyClick(w, Qt::Key_Tab);
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    ScriptedUi m_Ui;
};

TEST_F(StammdatenFenster, FinanzamtAnlegenAendernLoeschenMitTastatur) {
    FinanzaemterDialog dlg(nullptr, &m_Db);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Neu");
    std::vector<std::string> meldungen;
    MitBearbeitung(Qt::Key_Space, [&](QDialog& d) {
        // A number of three digits first: said, the window stays with what was typed.
        for (const char* text : {"216", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869"}) Tippe(QString::fromUtf8(text));
        Tippe("Kusel", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        meldungen = m_Ui.m_Shown;
        if (!d.isVisible()) return;
        // Back to the number (Shift+Tab through the fields) and mended.
        for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        Tippe("2166", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Die Nummer des Finanzamts hat vier Ziffern."}));
    std::vector<dolmar::FinanzamtAngaben> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], (dolmar::FinanzamtAngaben{l[0].oid, "2166", "Finanzamt Kusel-Landstuhl", "", "Trierer Str. 46", "66869", "Kusel"}));
    EXPECT_EQ(dlg.GetZeilen(), (std::vector<std::string>{"2166  Finanzamt Kusel-Landstuhl"}));

    // Enter on the row changes it.
    auto* tabelle = dlg.findChild<QTableWidget*>("Finanzaemter");
    ASSERT_EQ(QApplication::focusWidget(), tabelle);
    MitBearbeitung(Qt::Key_Return, [&](QDialog&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the number stays
        Tippe("Finanzamt Kusel");
        Tippe("Dienststelle Landstuhl", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].name, "Finanzamt Kusel");
    EXPECT_EQ(l[0].name2, "Dienststelle Landstuhl");
    EXPECT_EQ(l[0].ort, "Kusel");

    // Entf asks first: "Nein" keeps it, "Ja" deletes it.
    m_Ui.m_Answers = {IDNO};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Gespeichert().size(), 1u);
    m_Ui.m_Answers = {IDYES};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(Gespeichert().empty());
    EXPECT_TRUE(dlg.GetZeilen().empty());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
