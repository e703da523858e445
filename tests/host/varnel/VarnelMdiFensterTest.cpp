// The module's windows in the desktop program's MDI area, offscreen at the size the walkthrough
// uses: the acquirer annex's title names the acquirer as soon as he has a name (and after a
// rename).
#include <QAbstractButton>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>

#include "Durchgang.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace F4F = FormIds::F4F;
namespace P = FormIds::F4F1A16;
namespace EF = FormIds::ERWERBER16_1;

class VarnelMdiFensterTest : public Fixture {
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
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    QMdiSubWindow* Oeffne(const char* eintrag) {
        Menueeintrag(*m_pW, "&Erfassung", eintrag)->trigger();
        QApplication::processEvents();
        return m_pW->GetMdiArea()->activeSubWindow();
    }
    // The acquirer's personal details typed into their dialog and confirmed.
    void Angaben(QWidget* form, const char* name, const char* vorname) {
        Dann([=](QDialog& d) {
            Tippe(&d, P::Name, name);
            Tippe(&d, P::Vorname, vorname);
            Klicke(&d, IDOK);
        });
        Klicke(form, EF::AllgemeineAngaben);
    }

    std::unique_ptr<MainWindow> m_pW;
};

TEST_F(VarnelMdiFensterTest, AcquirerTitleNamesTheAcquirerOnceKnownAndAfterARename) {
    Dann([](QDialog& d) { Klicke(&d, F4F::Neu); });
    QMdiSubWindow* sub = Oeffne("Anlage &Erwerber");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString(), "Anlage Erwerber - ");
    const struct {
        const char *name, *vorname, *titel;
    } schritte[] = {{"Berger", "Anna", "Anlage Erwerber - Berger, Anna"}, {"Lindner", "Anna", "Anlage Erwerber - Lindner, Anna"}};
    for (const auto& s : schritte) {
        Angaben(sub->widget(), s.name, s.vorname);
        EXPECT_EQ(sub->windowTitle().toStdString(), s.titel);
        EXPECT_EQ(sub->widget()->windowTitle().toStdString(), s.titel);
    }
    for (auto& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

}  // namespace
