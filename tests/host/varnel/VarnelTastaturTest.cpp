// The desktop program without the mouse, offscreen: the general details of the main return and
// the list of bank deposits, walked with Tab in reading order, typed into, confirmed with Enter
// and cancelled with Escape; the list's grid is edited with its keys.
#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <cmath>

#include "Durchgang.h"
#include "Programmlauf.h"
#include "QuemFormIds.h"
#include "gristel_qt/GXGridView.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace AL = FormIds::ER1_AL0;

// The widget that has the focus: the form control it belongs to (a spin box's or combo box's
// own line edit counts as the box).
QWidget* Fokus() {
    QWidget* f = QApplication::focusWidget();
    while (f && f->objectName().isEmpty() && f->parentWidget()) f = f->parentWidget();
    return f;
}

// Tab from the first control until the focus comes back: the controls in the order visited.
std::vector<QWidget*> Tabfolge(QWidget& fenster) {
    std::vector<QWidget*> folge;
    QApplication::setActiveWindow(fenster.window());
    for (int i = 0; i < 200; ++i) {
        QWidget* f = Fokus();
        if (!f || (!folge.empty() && f == folge.front())) break;
        if (folge.empty() || folge.back() != f) folge.push_back(f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    return folge;
}

// Reading order: each control starts on a later line than the one before, or on the same line
// (their tops less than half a line apart) further right. The place is taken in the window.
std::string NichtInLesefolge(const std::vector<QWidget*>& folge, QWidget& fenster) {
    std::string fehler;
    for (size_t i = 1; i < folge.size(); ++i) {
        const QPoint a = folge[i - 1]->mapTo(&fenster, QPoint(0, 0)), b = folge[i]->mapTo(&fenster, QPoint(0, 0));
        const int zeile = std::max(8, folge[i - 1]->height() / 2);
        const bool gleicheZeile = std::abs(a.y() - b.y()) < zeile;
        if (gleicheZeile ? b.x() > a.x() : b.y() > a.y()) continue;
        fehler += folge[i - 1]->objectName().toStdString() + " -> " + folge[i]->objectName().toStdString() + "; ";
    }
    return fehler;
}

class VarnelTastaturTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        Mandant* m = m_pW->NeuerMandant(4711, "Erblasser Muster");
        ASSERT_TRUE(m && m_pW->NeuesProjekt(m));
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        Menueeintrag(*m_pW, "&Erfassung", "&Mantelbogen")->trigger();
        QApplication::processEvents();
        ASSERT_NE(m_pW->GetMdiArea()->activeSubWindow(), nullptr);
        m_pMb = m_pW->GetMdiArea()->activeSubWindow()->widget();
    }
    void TearDown() override {
        for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
        m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    // The button of the main return pressed with the space bar.
    void Druecke(int id) {
        QAbstractButton* b = Kind<QAbstractButton>(m_pMb, id);
        ASSERT_NE(b, nullptr) << id;
        QApplication::setActiveWindow(m_pW.get());
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QApplication::processEvents();
    }
    void Seite(int index) {
        // Ctrl+PgDown from the page shown, as often as it takes.
        auto* seiten = m_pMb->findChild<QTabBar*>();
        ASSERT_NE(seiten, nullptr);
        QApplication::setActiveWindow(m_pW.get());
        for (int i = 0; i < 4 && seiten->currentIndex() != index; ++i) {
            QWidget* ziel = QApplication::focusWidget() && m_pMb->isAncestorOf(QApplication::focusWidget())
                                ? QApplication::focusWidget()
                                : Kind<QWidget>(m_pMb, MB::Standesamt);
            ziel->setFocus();
            QTest::keyClick(ziel, seiten->currentIndex() < index ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::ControlModifier);
            QApplication::processEvents();
        }
        ASSERT_EQ(seiten->currentIndex(), index);
    }

    std::unique_ptr<MainWindow> m_pW;
    QWidget* m_pMb = nullptr;
};

TEST_F(VarnelTastaturTest, GeneralDetailsByKeysAlone) {
    std::vector<std::string> folge;
    std::string lesefolge;
    // Enter confirms: the name typed reaches the main return.
    Dann([&](QDialog& d) {
        const std::vector<QWidget*> tabs = Tabfolge(d);
        for (QWidget* t : tabs) folge.push_back(t->objectName().toStdString());
        lesefolge = NichtInLesefolge(tabs, d);
        QWidget* name = Kind<QWidget>(&d, AL::Name);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, "Tastmann");
        QTest::keyClick(name, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Till");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    Druecke(MB::AllgemeineAngaben);
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::ErblasserName)->text().toStdString(), "Tastmann, Till");
    EXPECT_TRUE(lesefolge.empty()) << lesefolge;
    ASSERT_GE(folge.size(), 10u);
    EXPECT_EQ(folge.front(), std::to_string(AL::Name));
    EXPECT_NE(std::find(folge.begin(), folge.end(), std::to_string(AL::Todestag)), folge.end());
    // Escape cancels: what was typed goes.
    Dann([&](QDialog& d) {
        QWidget* name = Kind<QWidget>(&d, AL::Name);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, "Verworfen");
        QTest::keyClick(name, Qt::Key_Escape);
    });
    Druecke(MB::AllgemeineAngaben);
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::ErblasserName)->text().toStdString(), "Tastmann, Till");
}

TEST_F(VarnelTastaturTest, BankListByKeysAlone) {
    Seite(1);
    std::vector<std::string> folge;
    std::string lesefolge;
    Dann([&](QDialog& d) {
        auto* grid = d.findChild<CGXGridView*>("16100");
        ASSERT_NE(grid, nullptr);
        const std::vector<QWidget*> tabs = Tabfolge(d);
        for (QWidget* t : tabs) folge.push_back(t->objectName().toStdString());
        lesefolge = NichtInLesefolge(tabs, d);
        // Neu by its key, then the row typed: F2, text, Tab to the next cell.
        QWidget* neu = Kind<QWidget>(&d, 11201);
        neu->setFocus();
        QTest::keyClick(neu, Qt::Key_Space);
        QApplication::processEvents();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Home);
        for (const char* text : {"DE02860555921090001234", "Sparkasse Leipzig"}) {
            QTest::keyClick(grid, Qt::Key_F2);
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        QTest::keyClick(grid, Qt::Key_End);
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "1.234,56");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // takes the cell
        QApplication::processEvents();
        // Tab leaves the grid after its last cell and goes on to the buttons; Enter on OK confirms.
        for (int i = 0; i < 12 && Fokus() && Fokus()->objectName() != "1"; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        ASSERT_NE(Fokus(), nullptr);
        ASSERT_EQ(Fokus()->objectName().toStdString(), "1") << "Tab does not reach OK from the grid";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    });
    Druecke(MB::Bankguthaben);
    EXPECT_TRUE(lesefolge.empty()) << lesefolge;
    ASSERT_GE(folge.size(), 3u);
    EXPECT_EQ(folge.front(), "16100") << "the list is where the keys start";
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::Bank1Wert)->text().toStdString(), "1.234,56");
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::Bank1Name)->text().toStdString(), "DE02860555921090001234");
    // Escape drops a row typed since.
    Dann([&](QDialog& d) {
        auto* grid = d.findChild<CGXGridView*>("16100");
        QWidget* neu = Kind<QWidget>(&d, 11201);
        neu->setFocus();
        QTest::keyClick(neu, Qt::Key_Space);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "DE12500105170648489890");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Escape);
        QApplication::processEvents();
    });
    Druecke(MB::Bankguthaben);
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::Bank2Name)->text().toStdString(), "");
}

// Ctrl+S in the main return saves it; Ctrl+S in the client tree saves the project.
TEST_F(VarnelTastaturTest, CtrlSSavesWhereItIsPressed) {
    Seite(3);
    QLineEdit* feld = Kind<QLineEdit>(m_pMb, MB::Bestattungskosten);
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    Tippe(feld, "4.321", Qt::Key_unknown);
    QTest::keyClick(feld, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) != vorher) << "Ctrl+S in the form saved nothing";
    EXPECT_EQ(feld->text().toStdString(), "4.321,00");
    m_Ui.m_Shown.clear();
    QApplication::setActiveWindow(m_pW.get());
    m_pW->GetMandantenbaum()->setFocus();
    QTest::keyClick(m_pW->GetMandantenbaum(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(m_pW->statusBar()->currentMessage().toStdString(), "Gespeichert.");
}

}  // namespace

namespace {

// "Neu" leaves the keyboard in the new row's first cell: what is typed next is that cell's text.
TEST_F(VarnelTastaturTest, NewRowTakesWhatIsTypedNext) {
    Seite(1);
    std::string zelle;
    Dann([&](QDialog& d) {
        auto* grid = d.findChild<CGXGridView*>("16100");
        ASSERT_NE(grid, nullptr);
        QWidget* neu = Kind<QWidget>(&d, 11201);
        neu->setFocus();
        QTest::keyClick(neu, Qt::Key_Space);
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), "DE02860555921090001234");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        zelle = grid->model()->index(0, 0).data().toString().toStdString();
        Klicke(&d, 1);
    });
    Druecke(MB::Bankguthaben);
    EXPECT_EQ(zelle, "DE02860555921090001234");
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::Bank1Name)->text().toStdString(), "DE02860555921090001234");
}

// A click on Abbrechen while a cell holds a text it refuses: the list closes at once, without a
// message about the cell, and nothing changes.
TEST_F(VarnelTastaturTest, CancelClickIsNotSwallowedByTheCellBeingEdited) {
    Seite(1);
    const std::string vorher = kvtest::LiesDatei(m_Pfad);
    bool offen = true;
    Dann([&](QDialog& d) {
        auto* grid = d.findChild<CGXGridView*>("16100");
        ASSERT_NE(grid, nullptr);
        Klicke(&d, 11201);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End);
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "zwölf Euro");
        m_Ui.m_Shown.clear();
        auto* abbrechen = Kind<QAbstractButton>(&d, 2);
        ASSERT_NE(abbrechen, nullptr);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        QApplication::processEvents();
        offen = d.isVisible();
        if (offen) d.reject();
    });
    Druecke(MB::Bankguthaben);
    EXPECT_FALSE(offen) << "the click on Abbrechen did not close the list";
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_EQ(Kind<QLineEdit>(m_pMb, MB::Bank1Name)->text().toStdString(), "");
    EXPECT_TRUE(kvtest::LiesDatei(m_Pfad) == vorher);
}

}  // namespace
