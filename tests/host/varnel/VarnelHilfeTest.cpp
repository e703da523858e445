// The help in the desktop program, through its real windows offscreen: Hilfe › Inhalt shows the
// module's contents; F1 shows the page of the window in front (a module dialog, the main return
// in the window area, the calculation window) and, where none has one, the active module's
// contents; each window's "Hilfe" button shows its page. Help opened from a dialog is read and
// closed while the dialog waits.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>

#include "Durchgang.h"
#include "ambrel_qt/FormWidget.h"
#include "ambrel_qt/Hilfe.h"

namespace {

using namespace durchgang;

class VarnelHilfeTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        Mandant* m = m_pW->NeuerMandant(4711, "Erbfall Berger");
        ASSERT_TRUE(m && m_pW->NeuesProjekt(m));
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        QApplication::processEvents();
    }
    void TearDown() override {
        SchliesseHilfe();
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    static void SchliesseHilfe() {
        if (QWidget* f = CNHilfefenster()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The page the help window shows (empty when it is not open), and the window closed.
    static std::string Gezeigt() {
        std::string seite;
        if (QWidget* f = CNHilfefenster(); f && f->isVisible()) seite = CNHilfeBrowser()->source().fileName().toStdString();
        SchliesseHilfe();
        return seite;
    }
    void F1(QWidget* w) {
        m_pW->activateWindow();
        QTest::keyClick(w, Qt::Key_F1);
    }

    std::unique_ptr<MainWindow> m_pW;
};

TEST_F(VarnelHilfeTest, ContentsF1AndHelpButtonsShowThePageOfTheWindowInFront) {
    // Hilfe › Inhalt, and F1 in the trees: the module's contents for the declaration's law.
    QAction* inhalt = Menueeintrag(*m_pW, "&Hilfe", "&Inhalt");
    ASSERT_NE(inhalt, nullptr);
    inhalt->trigger();
    EXPECT_EQ(Gezeigt(), "ERB2012.html");
    auto* baum = m_pW->findChild<QTreeWidget*>();
    ASSERT_NE(baum, nullptr);
    baum->setFocus();
    F1(baum);
    EXPECT_EQ(Gezeigt(), "ERB2012.html");

    // A module dialog: F1 in it, and its button.
    std::string imDialog, perKnopf;
    Dann([&](QDialog& d) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == &d ? fokus : &d, Qt::Key_F1);
        imDialog = Gezeigt();
        QTest::mouseClick(d.findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
        perKnopf = Gezeigt();
        d.reject();
    });
    Menueeintrag(*m_pW, "&Erfassung", "A&lternativen")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(imDialog, "ERBALTER.html");
    EXPECT_EQ(perKnopf, "ERBALTER.html");

    // The main return in the window area: F1 in its field, and the window's button.
    Menueeintrag(*m_pW, "&Erfassung", "&Mantelbogen")->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = m_pW->GetMdiArea()->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    CNFormWidget* form = nullptr;  // the form widget has no meta object of its own: found by its type
    for (QWidget* w : sub->findChildren<QWidget*>())
        if (!form) form = dynamic_cast<CNFormWidget*>(w);
    ASSERT_NE(form, nullptr);
    const std::string seite = CNHilfeseiteDesFormulars(form->Form().GetFormFile());
    EXPECT_EQ(seite, "ERB_MB12_1.html");
    QWidget* feld = form->findChild<QLineEdit*>();
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    F1(feld);
    EXPECT_EQ(Gezeigt(), seite);
    QTest::mouseClick(sub->findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
    EXPECT_EQ(Gezeigt(), seite);

    // The calculation window: F1 and its tool bar's "Hilfe".
    m_pW->activateWindow();
    Menueeintrag(*m_pW, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    auto* rechnung = m_pW->findChild<QWidget*>("Berechnungsfenster");
    ASSERT_NE(rechnung, nullptr);
    rechnung->setFocus();
    F1(QApplication::focusWidget() && rechnung->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : rechnung);
    EXPECT_EQ(Gezeigt(), "ERB_BERECHNUNG.html");
    auto* hilfe = rechnung->findChild<QAction*>("Hilfe");
    ASSERT_NE(hilfe, nullptr);
    hilfe->trigger();
    EXPECT_EQ(Gezeigt(), "ERB_BERECHNUNG.html");

    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

// The help window opened from a dialog that waits for its answer takes keys and clicks the way
// the window system hands them over (a window the dialog blocks gets none): the page scrolls
// with Page Down, Escape and "Schließen" close it, and the dialog stays open and answers.
void LiesUndSchliesse(QDialog& d, bool mitEscape) {
    QWidget* f = CNHilfefenster();
    ASSERT_TRUE(f && f->isVisible()) << "no help shown";
    f->resize(360, 180);  // small enough for the page to scroll
    QApplication::processEvents();
    QScrollBar* leiste = CNHilfeBrowser()->verticalScrollBar();
    ASSERT_GT(leiste->maximum(), 0);
    const int vorher = leiste->value();
    QWindow* fenster = f->windowHandle();
    ASSERT_NE(fenster, nullptr);
    QTest::keyClick(fenster, Qt::Key_PageDown);
    EXPECT_GT(leiste->value(), vorher) << "the help did not scroll";
    if (mitEscape) {
        QTest::keyClick(fenster, Qt::Key_Escape);
    } else {
        auto* schliessen = f->findChild<QPushButton*>("Schliessen");
        ASSERT_NE(schliessen, nullptr);
        QTest::mouseClick(fenster, Qt::LeftButton, {}, schliessen->mapTo(f, schliessen->rect().center()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!CNHilfefenster() || !CNHilfefenster()->isVisible()) << "the help did not close";
    EXPECT_TRUE(d.isVisible()) << "the dialog went with the help";
}

// The job-chain window has its "Hilfe" button and its page for F1 (it once had neither).
TEST_F(VarnelHilfeTest, TheJobChainHasItsHelp) {
    std::string perKnopf, perF1;
    bool knopf = false;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto* hilfe = d.findChild<QPushButton*>("Hilfe");
        knopf = hilfe != nullptr;
        if (hilfe) {
            hilfe->setFocus();
            QTest::keyClick(hilfe, Qt::Key_Space);
            perKnopf = Gezeigt();
        }
        QApplication::setActiveWindow(&d);
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == &d ? fokus : &d, Qt::Key_F1);
        perF1 = Gezeigt();
        d.reject();
    });
    QAction* kette = Menueeintrag(*m_pW, "A&uswertung", "&Jobkette...");
    ASSERT_NE(kette, nullptr);
    kette->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(knopf);
    EXPECT_EQ(perKnopf, "JOBKETTE.html");
    EXPECT_EQ(perF1, "JOBKETTE.html");
}

TEST_F(VarnelHilfeTest, HelpFromADialogIsScrolledAndClosedWhileTheDialogStaysUsable) {
    bool geprueft = false;
    Dann([&](QDialog& d) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == &d ? fokus : &d, Qt::Key_F1);
        LiesUndSchliesse(d, true);
        QTest::mouseClick(d.findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
        LiesUndSchliesse(d, false);
        // The dialog still answers the keys and clicks of its window.
        auto* abbrechen = d.findChild<QPushButton*>(QString::number(IDCANCEL));
        ASSERT_NE(abbrechen, nullptr);
        ASSERT_NE(d.windowHandle(), nullptr);
        // Help left open when the dialog is done stays open.
        QTest::mouseClick(d.findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
        geprueft = true;
        QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, abbrechen->mapTo(&d, abbrechen->rect().center()));
    });
    Menueeintrag(*m_pW, "&Erfassung", "A&lternativen")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(geprueft);
    QWidget* f = CNHilfefenster();
    ASSERT_NE(f, nullptr) << "the help went with the dialog";
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(CNHilfeBrowser()->source().fileName().toStdString(), "ERBALTER.html");
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

}  // namespace
