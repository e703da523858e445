// A gift open in the gift module with an MDI area on the offscreen platform, for the tests of
// the relief and exemption annexes: the annex windows are opened as the module opens them, found
// in the area, driven by keyboard and printed.
#pragma once
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <deque>
#include <filesystem>

#include "PalvornAnlageFenster.h"
#include "PalvornAnlagen.h"
#include "PalvornFixture.h"
#include "QtApp.h"
#include "SchenkPerson.h"

inline QApplication& AnlagenApp() { return *kvtest::QtApp(); }

class AnlagenMdiHost : public RecordingHost {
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

class PalvornAnlageTest : public PalvornTest {
protected:
    void SetUp() override {
        PalvornTest::SetUp();
        AnlagenApp();
        m_pMdi = std::make_unique<AnlagenMdiHost>();
        CNSetFormFolder(KV_FORMS_DIR);
        m_pMdi->m_pStamm = m_pDb.get();
        m_pMdi->m_Mdi.resize(1100, 850);
        m_pMdi->m_Mdi.show();
        Oeffne();
    }
    void TearDown() override {
        Schliesse();
        CNSetFormFolder("");
        PalvornTest::TearDown();
        m_pMdi.reset();
    }
    // The gift of client 4711 to "Kind, Anna".
    void Oeffne() {
        Activated();
        m_pApp->SetHost(m_pMdi.get());
        ASSERT_NE(Alt(), nullptr);
        ASSERT_NE(Person(), nullptr);
        m_pApp->GetMandantenSchenkung()->m_BeschenkterName = "Kind";
        m_pApp->GetMandantenSchenkung()->m_BeschenkterVorname = "Anna";
    }
    // Every window closed; a form that asks about input not stored is answered "Nein": what a
    // test left typed and did not store goes, as it went before the forms asked.
    void Schliesse() {
        std::deque<int> bisher;
        std::swap(bisher, m_Ui.m_Answers);
        m_Ui.m_Answers.assign(m_pMdi->m_Mdi.subWindowList().size(), IDNO);
        m_pMdi->m_Mdi.closeAllSubWindows();
        m_Ui.m_Answers = std::move(bisher);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SchenkStErklAlternative* Alt() { return m_pApp->GetSchenkStErklAlternative(); }
    SchenkPerson* Person() { return Alt() ? Alt()->m_pobjBeschenkter : nullptr; }
    // The open window of `D` and `V` in the MDI area (opened through the module's annex list
    // when `oeffnen`).
    template <class D, class V>
    CPalvornAnlageFenster<D, V>* AnlageFenster(const char* dokument, bool oeffnen = true) {
        if (oeffnen) {
            const PalvornAnlage* a = PalvornFindeAnlage(dokument);
            EXPECT_NE(a, nullptr) << dokument;
            if (!a) return nullptr;
            EXPECT_EQ(a->m_Zeige(m_pApp), kBefehlAusgefuehrt);
        }
        QApplication::processEvents();
        for (QMdiSubWindow* sub : m_pMdi->m_Mdi.subWindowList())
            if (auto* f = dynamic_cast<CPalvornAnlageFenster<D, V>*>(sub->widget())) return f;
        return nullptr;
    }
    void Taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mod);
        QApplication::processEvents();
    }
    std::unique_ptr<AnlagenMdiHost> m_pMdi;
};
