// The farm forms in the gift module: the same window over the gift's farms, opened by command and
// work id, with the gift's date choosing the law; a farm of the simplified method typed and
// stored, its value in the gift's farm total, and printed from the form.
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "BewertungsFenster.h"
#include "Bewertungsform.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW20.h"
#include "ERBSNKBBW202009.h"
#include "GespeichertesWort.h"
#include "HalvexBefehlIds.h"
#include "PalvornAnlageFixture.h"
#include "PdfText.h"
#include "ambrel_qt/FormWidget.h"
#include "engine/GespeicherteCodes.h"

namespace {
using bewertungsform::FeldId;

class PalvornLaFoFormTest : public PalvornAnlageTest {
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
        // The page of the field, as the user turns to it.
        f->findChild<QTabBar*>("Seiten")->setCurrentIndex((id - bewertungsform::kErsteFeldId) / bewertungsform::kFelderJeSeite - 1);
        QWidget* w = f->Formular()->ItemWidget(id);
        ASSERT_TRUE(w && w->isEnabled()) << id;
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, QString::fromUtf8(text));
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST_F(PalvornLaFoFormTest, FarmOfTheSimplifiedMethodIsTypedAndStoredWithTheGift) {
    kvtest::Setze(Alt()->m_LaFoInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2021, 5, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::LaFoGrundbesitzwert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Satz(), nullptr);  // the gift has no farm yet
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    EXPECT_EQ(Alt()->m_objSetERBSNKBBW202009.GetNum(), 1);
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    // Brandenburg, 100 ha of arable land: 100 × 489 = 48.900 EUR standard gross margin, 40,75
    // units: medium; arable farm; lease price 97 EUR/ha (Anlage 14): 100 × 18,6 × 97 = 180.420 EUR.
    hof.m_ArtDesBetriebs.Setze(gespeichert::ArtDesBetriebs::VereinfachtesVerfahren);
    hof.m_Bundesland.SetzeGespeichertesWort(4);
    f->Ansicht().UpdateData(FALSE);
    Tippe(f, FeldId(3, 0), "100,00");
    Klicke(f, "Berechnen");
    EXPECT_DOUBLE_EQ(hof.m_Grundbesitzwert, 180420) << f->Ergebnistext();
    Klicke(f, "OK");
    EXPECT_EQ(Fenster(), nullptr);
    EXPECT_DOUBLE_EQ(Alt()->m_LaFoWertInland, 180420);
    // Printed from the form through the gift module's farm printout, the value on the page.
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::LaFoGrundbesitzwert), kBefehlAusgefuehrt);
    f = Fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->findChild<QPushButton*>("Drucken"), nullptr);
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Dir + "/hof.pdf";
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    const std::string text = PdfText(pdf.m_PdfDatei);
    EXPECT_NE(text.find("LaFo - Berechnung Grundbesitzwert"), std::string::npos) << text;
    EXPECT_NE(text.find("180.420"), std::string::npos) << text;
    Klicke(f, "Abbrechen");
}

// The gift's plot linked on the insert sheet of its 2009 farm goes through the link hook: it
// leaves the gift's land total, its value reaching the gift through the farm.
TEST_F(PalvornLaFoFormTest, PlotLinkedToTheFarmLeavesTheLandTotal) {
    kvtest::Setze(Alt()->m_LaFoInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2021, 5, 1);
    ERBSNKBBW2* g = nullptr;
    m_Ui.m_ModalResults.push_back(IDOK);
    ASSERT_EQ(m_pApp->OnNewBBW2(g), 0);
    ASSERT_NE(g, nullptr);
    g->m_Ort = "Halle";
    g->m_GrundstueckswertManuell = 200000;
    ASSERT_EQ(m_pApp->OnStoreBBW2(g), 0);
    EXPECT_DOUBLE_EQ(Alt()->m_GVWertInland, 200000);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::LaFoGrundbesitzwert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    Klicke(f, "Neu");
    Klicke(f, "OK");
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::EinlageblattLaFo), kBefehlAusgefuehrt);
    f = Fenster();
    ASSERT_NE(f, nullptr);
    Klicke(f, "UnterNeu");
    EXPECT_EQ(g->m_bIsLinkedToERBSNKSt12, 1);
    EXPECT_DOUBLE_EQ(Alt()->m_GVWertInland, 0);
    auto& hof = static_cast<ERBSNKBBW202009&>(*f->Satz());
    EXPECT_EQ(hof.m_objSetERBSNKBBW2.GetNum(), 1);
    Klicke(f, "OK");
}

// An older-law farm of the gift (a leased-out farm at its operating value, § 142 BewG a.F.)
// printed from its insert sheet through the gift module's farm printout.
TEST_F(PalvornLaFoFormTest, OlderFarmPrintsFromItsForm) {
    kvtest::Setze(Alt()->m_LaFoInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2008, 6, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::LaFoGrundbesitzwert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    m_Ui.m_ModalResults.push_back(IDOK);  // the kind of farm
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    EXPECT_EQ(Alt()->m_objSetERBSNKBBW20.GetNum(), 1);
    // "Der Betrieb ist verpachtet": "ja", chosen with the keyboard.
    f->findChild<QTabBar*>("Seiten")->setCurrentIndex(1);
    auto* verpachtet = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(FeldId(2, 0)));
    ASSERT_NE(verpachtet, nullptr);
    verpachtet->setFocus();
    QTest::keyClick(verpachtet, Qt::Key_Home);
    QApplication::processEvents();
    ASSERT_EQ(verpachtet->currentText().toStdString(), "ja");
    Tippe(f, FeldId(2, 2), "50000,00");
    Klicke(f, "Berechnen");
    EXPECT_DOUBLE_EQ(static_cast<ERBSNKBBW20&>(*f->Satz()).m_Grundbesitzwert, 50000) << f->Ergebnistext();
    Klicke(f, "OK");
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::EinlageblattLaFo), kBefehlAusgefuehrt);
    f = Fenster();
    ASSERT_NE(f, nullptr);
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Dir + "/hof2008.pdf";
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    const std::string text = PdfText(pdf.m_PdfDatei);
    EXPECT_NE(text.find("LaFo - Berechnung Grundbesitzwert"), std::string::npos) << text;
    EXPECT_NE(text.find("50.000"), std::string::npos) << text;
    Klicke(f, "Abbrechen");
}

TEST_F(PalvornLaFoFormTest, WorkIdsOpenTheFarmForms) {
    kvtest::Setze(Alt()->m_LaFoInland, 1);
    for (unsigned long id : {1009ul, 1010ul, 1011ul}) {
        PtStringCSet params;
        EXPECT_EQ(m_pApp->HandleWorkId(Client(), nullptr, id, params), kBefehlAusgefuehrt) << id;
        CBewertungsFenster* f = Fenster();
        ASSERT_NE(f, nullptr) << id;
        Klicke(f, "Abbrechen");
        EXPECT_EQ(Fenster(), nullptr) << id;
    }
}

}  // namespace
