// Fixture of the annex windows on the offscreen platform: the exemption-annex fixture with a host
// that has an MDI area, as the desktop program has, and the keys the user presses.
#pragma once
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <deque>

#include "GrundstueckAnlageFixture.h"
#include "ambrel_qt/FormWidget.h"

class MdiHost : public RecordingHost {
public:
    bool ShowMdiChild(QWidget* child, const std::string& title) override {
        QMdiSubWindow* sub = m_Mdi.addSubWindow(child);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(QString::fromStdString(title));
        sub->resize(1000, 750);
        sub->show();
        return true;
    }
    QMdiArea m_Mdi;
};

class AnlageFensterTest : public GrundstueckAnlageTest {
protected:
    void SetUp() override {
        GrundstueckAnlageTest::SetUp();
        m_Mdi.m_pStamm = m_pDb.get();
        m_Mdi.m_Mdi.resize(1100, 850);
        m_Mdi.m_Mdi.show();
        m_pApp->SetHost(&m_Mdi);
    }
    void TearDown() override {
        m_Ui.m_OnModal = nullptr;
        SchliesseAlle();
        // The windows closed go now, while the module object their documents belong to is there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GrundstueckAnlageTest::TearDown();
    }
    // Every window closed; a form that asks about input not stored is answered "Nein": what a
    // test left typed and did not store goes, as it went before the forms asked.
    void SchliesseAlle() {
        std::deque<int> bisher;
        std::swap(bisher, m_Ui.m_Answers);
        m_Ui.m_Answers.assign(m_Mdi.m_Mdi.subWindowList().size(), IDNO);
        m_Mdi.m_Mdi.closeAllSubWindows();
        QApplication::processEvents();
        m_Ui.m_Answers = std::move(bisher);
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mod);
        QApplication::processEvents();
    }
    // Runs the command `id` (the choice scripted in m_Ui.m_OnModal); the window in front after it.
    template <class Fenster>
    Fenster* Befehl(unsigned id) {
        EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, id), 0);
        QApplication::processEvents();
        if (m_Mdi.m_Mdi.subWindowList().empty()) return nullptr;
        QMdiSubWindow* sub = m_Mdi.m_Mdi.activeSubWindow() ? m_Mdi.m_Mdi.activeSubWindow() : m_Mdi.m_Mdi.subWindowList().back();
        m_Mdi.m_Mdi.setActiveSubWindow(sub);
        QApplication::setActiveWindow(&m_Mdi.m_Mdi);
        QApplication::processEvents();
        return dynamic_cast<Fenster*>(sub->widget());
    }
    // The user clicks into the field, types and leaves it with Tab.
    void Tippe(CNFormWidget* form, int id, const char* text) {
        QWidget* w = form->ItemWidget(id);
        ASSERT_TRUE(w && w->isEnabled()) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, QString::fromUtf8(text));
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The project saved, closed and opened again: the declaration as read from the file.
    ERBStErklAlternative* WiederGeoeffnet() {
        m_Ui.m_OnModal = nullptr;
        SchliesseAlle();
        // The windows closed go before the module object their documents belong to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseApp();
        CloseDb();
        OpenDb();
        return Activated()->GetERBStErklAlternative();
    }
    MdiHost m_Mdi;
};
