// The valuation forms in the gift module: the same window as in the inheritance module, over the
// gift's plots, opened by command and work id, with the gift's date as the reference date.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "BewertungsFenster.h"
#include "Bewertungsform.h"
#include "ERBSNKBBW2.h"
#include "HalvexBefehlIds.h"
#include "PalvornAnlageFixture.h"
#include "ambrel_qt/FormWidget.h"

namespace {
using bewertungsform::FeldId;

class PalvornBewertungsformTest : public PalvornAnlageTest {
protected:
    CBewertungsFenster* Fenster() {
        QApplication::processEvents();
        for (QMdiSubWindow* sub : m_pMdi->m_Mdi.subWindowList())
            if (auto* f = dynamic_cast<CBewertungsFenster*>(sub->widget())) return f;
        return nullptr;
    }
    void Klicke(CBewertungsFenster* f, const char* knopf) {
        auto* b = f->findChild<QPushButton*>(knopf);
        ASSERT_TRUE(b && b->isEnabled()) << knopf;
        b->click();
        QApplication::processEvents();
    }
    void Tippe(CBewertungsFenster* f, int id, const char* text) {
        QWidget* w = f->Formular()->ItemWidget(id);
        ASSERT_TRUE(w && w->isEnabled()) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, QString::fromUtf8(text));
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST_F(PalvornBewertungsformTest, HeadOfANewPlotIsTypedAndStoredWithTheGift) {
    Alt()->m_GVInland = 1;
    Alt()->m_SchenkungsDatum = PtDate(2021, 5, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Grundbesitzwert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Satz(), nullptr);  // the gift has no plot yet
    EXPECT_EQ(f->findChild<QLabel*>("Stichtag")->text().toStdString(), "Bewertungsstichtag: 01.05.2021");
    // Neu: the kind of plot chosen, the plot made with its estate item.
    m_Ui.m_ModalResults.push_back(IDOK);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    EXPECT_EQ(Alt()->m_objSetERBSNKBBW2.GetNum(), 1);
    Tippe(f, FeldId(1, 0), "Dresden");
    Tippe(f, FeldId(1, 4), "1");
    Tippe(f, FeldId(1, 5), "3");
    Klicke(f, "OK");
    EXPECT_EQ(Fenster(), nullptr);
    auto plot = Alt()->m_objSetERBSNKBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Finanzamt.Str(), "Dresden");
    EXPECT_EQ(plot->m_pobjERBSNKBBW1->m_Nenner, 3);
}

TEST_F(PalvornBewertungsformTest, WorkIdOpensTheForm) {
    Alt()->m_GVInland = 1;
    PtStringCSet params;
    EXPECT_EQ(m_pApp->HandleWorkId(Client(), nullptr, 1006, params), kBefehlAusgefuehrt);
    EXPECT_NE(Fenster(), nullptr);
}

}  // namespace
