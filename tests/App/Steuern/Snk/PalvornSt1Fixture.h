// The main gift return's window in the MDI area of a host stand-in, on the offscreen platform:
// open it through the module's command, find its fields by id and drive them with the keyboard.
#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "PalvornFixture.h"
#include "PalvornFormIds.h"
#include "PalvornSt1Fenster.h"
#include "QtApp.h"
#include "ambrel/FormFile.h"
#include "ambrel_qt/FormWidget.h"

inline QApplication& App() { return *kvtest::QtApp(); }

class PalvornSt1Test : public PalvornTest {
protected:
    void SetUp() override {
        PalvornTest::SetUp();
        App();
        // Built only after App() has run, because Qt allows no widget, and so no QMdiArea, before
        // the QApplication exists.
        m_pMdi = std::make_unique<MdiHost>();
        CNSetFormFolder(KV_FORMS_DIR);
        Mdi().m_pStamm = m_pDb.get();
        Mdi().m_Mdi.resize(1100, 850);
        Mdi().m_Mdi.show();
        Activated();
        m_pApp->SetHost(&Mdi());
        ASSERT_NE(m_pApp->GetSchenkStErklAlternative(), nullptr);
    }
    void TearDown() override {
        Mdi().m_Mdi.closeAllSubWindows();
        // Closing only queues the deletion of the windows (WA_DeleteOnClose); this carries it out
        // now, while the module and database behind them still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CNSetFormFolder("");
        PalvornTest::TearDown();
        // Last, because m_pApp was given this host's address in SetUp.
        m_pMdi.reset();
    }
    SchenkStErklAlternative* Alt() { return m_pApp->GetSchenkStErklAlternative(); }
    CPalvornSt1Fenster* Fenster() {
        // The list is in creation order, so the oldest return still open wins; a test that reopens
        // the return closes the earlier window first.
        for (QMdiSubWindow* sub : Mdi().m_Mdi.subWindowList())
            if (auto* f = dynamic_cast<CPalvornSt1Fenster*>(sub->widget())) return f;
        return nullptr;
    }
    CPalvornSt1Fenster* Oeffne() {
        // EXPECT, since ASSERT cannot be used in a function returning a value: after a failure the
        // result may be null, and callers check it.
        EXPECT_EQ(m_pApp->BefehlMantelbogen(TBefehlsAufruf{}), kBefehlAusgefuehrt) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
        QApplication::processEvents();
        return Fenster();
    }
    template <class W>
    W* Feld(CPalvornSt1Fenster* f, int id) {
        // The widget's object name is its form id in decimal; null if there is none or it is not a
        // W.
        return f->Formular()->findChild<W*>(QString::number(id));
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mod);
        QApplication::processEvents();
    }
    void Tippe(QLineEdit* e, const char* text) {
        // Selecting all makes the typed text replace the old one, and Tab leaves the field so that
        // its entry is taken over. An empty text types nothing and the old value stays, so
        // clearing a field needs the Delete key.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        Taste(Qt::Key_Tab);
    }

    // A host with an MDI area, as the desktop program has.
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
    MdiHost& Mdi() { return *m_pMdi; }
    std::unique_ptr<MdiHost> m_pMdi;
};
