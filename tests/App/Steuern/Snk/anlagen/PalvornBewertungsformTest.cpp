// The valuation forms in the gift module: the same window as in the inheritance module, over the
// gift's plots, opened by command and work id, with the gift's date as the reference date.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <string>
#include <vector>

#include "BewertungsFenster.h"
#include "Bewertungsform.h"
#include "ERBSNKBBW2.h"
#include "GespeicherteCodes.h"
#include "GespeichertesWort.h"
#include "HalvexBefehlIds.h"
#include "PalvornAnlageFixture.h"
#include "PdfText.h"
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
    // Turns to page `seite` (Ctrl+PgDown from the page bar) and chooses `text` in a choice field
    // with the keyboard (Home, then Down).
    void Seite(CBewertungsFenster* f, int seite) {
        auto* tabs = f->findChild<QTabBar*>("Seiten");
        tabs->setFocus();
        while (tabs->currentIndex() + 1 < seite) QTest::keyClick(tabs, Qt::Key_PageDown, Qt::ControlModifier);
        ASSERT_EQ(tabs->currentIndex() + 1, seite);
    }
    void Waehle(CBewertungsFenster* f, int id, const char* text) {
        auto* c = qobject_cast<QComboBox*>(f->Formular()->ItemWidget(id));
        ASSERT_NE(c, nullptr) << id;
        const int ziel = c->findText(QString::fromUtf8(text));
        ASSERT_GE(ziel, 0) << text;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < ziel; ++i) QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(c->currentIndex(), ziel) << text;
    }
};

TEST_F(PalvornBewertungsformTest, HeadOfANewPlotIsTypedAndStoredWithTheGift) {
    kvtest::Setze(Alt()->m_GVInland, 1);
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

// A flat given on 01.05.2021, valued by the comparison method at the price the valuation board
// derived (§ 183 Abs. 1 BewG: 68 m² × 3.500 EUR/m² = 238.000), typed and printed from the form:
// the gift module's printout "Berechnung Grundbesitzwert" of that plot, read back from the PDF.
TEST_F(PalvornBewertungsformTest, PlotOfTheGiftPrintsFromTheForm) {
    kvtest::Setze(Alt()->m_GVInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2021, 5, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Grundstueckswert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    m_Ui.m_ModalResults.push_back(IDOK);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    Tippe(f, FeldId(1, 0), "01067");
    Tippe(f, FeldId(1, 1), "Dresden");
    Tippe(f, FeldId(1, 2), "Hauptstraße");
    Tippe(f, FeldId(1, 3), "40");
    Seite(f, 2);
    Waehle(f, FeldId(2, 0), "bebautes Grundstück");
    Waehle(f, FeldId(2, 1), "Vergleichswertverfahren (§ 183 BewG)");
    Waehle(f, FeldId(2, 2), "Wohnungseigentum");
    Seite(f, 4);
    Tippe(f, FeldId(4, 0), "238.000");
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Dir + "/schenkung-grundstueck.pdf";
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    EXPECT_NE(f->Ergebnistext().find("Ermittelter Wert: 238.000,00 EUR"), std::string::npos) << f->Ergebnistext();
    const std::string text = PdfText(pdf.m_PdfDatei);
    for (const char* zeile : {"Berechnung Grundbesitzwert", "Dresden", "238.000"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    Klicke(f, "OK");
    EXPECT_DOUBLE_EQ(Alt()->m_GVWertInland, 238000);
}

// A heritable building right given on 1.1.2023 that ends on 31.12.2072, typed on the page
// "Erbbaurecht" with the keyboard: the page asks for the share compensated at the end, as the
// valuation reads it, and the choice "ja" with 40 % leaves 60 % to the landowner (§ 193 Abs. 5
// Satz 6 BewG as of 2023, BewG as of June 2026). The right runs the whole of 2072: 50
// years from 1.1.2023 (the years 2023 to 2072).
TEST_F(PalvornBewertungsformTest, HeritableBuildingRightTypedOnItsPage) {
    kvtest::Setze(Alt()->m_GVInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2023, 1, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Grundstueckswert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    m_Ui.m_ModalResults.push_back(IDOK);
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    Seite(f, 2);
    Waehle(f, FeldId(2, 0), "Erbbaurecht oder Gebäude auf fremdem Grund und Boden");
    Waehle(f, FeldId(2, 3), "Erbbaurecht (§ 193 BewG)");
    Seite(f, 5);
    std::vector<std::string> labels;
    for (QLabel* l : f->findChildren<QLabel*>()) labels.push_back(l->text().toStdString());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Bei Ablauf zu entschädigender Anteil des Gebäudewerts (%, leer: ganz)"),
              labels.end());
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "Nicht zu entschädigender Anteil des Gebäudewerts (%)"), labels.end());
    // from 2023 the page holds the board's four figures after the rate (fields 3 to 6)
    Tippe(f, FeldId(5, 0), "31.12.2072");
    Tippe(f, FeldId(5, 1), "4.000");
    Waehle(f, FeldId(5, 7), "ja");
    Tippe(f, FeldId(5, 8), "40");
    Klicke(f, "OK");
    auto plot = Alt()->m_objSetERBSNKBBW2.Fetch(0);
    ASSERT_TRUE(plot);
    const ERBSNKErbbaurecht& r = plot->m_objERBSNKErbbaurecht;
    EXPECT_EQ(r.m_ErbbaurechtEndetAm, PtDate(2072, 12, 31));
    EXPECT_EQ(kvtest::Wort(r.m_Entschaedigung), gespeichert::JaNein::Ja);
    EXPECT_DOUBLE_EQ(r.m_Erbbaurechtanteil, 40);
    EXPECT_DOUBLE_EQ(r.EntschaedigterAnteil(), 0.4);
    EXPECT_EQ(r.CalcRestlaufzeit(PtDate(2023, 1, 1)), 50);
}

// The plot's family-home mark names the gift's paragraph, § 13 Abs. 1 Nr. 4a ErbStG (given during
// lifetime to the spouse or partner), not Nr. 4b, 4c, which hold on death.
TEST_F(PalvornBewertungsformTest, FamilyHomeMarkNamesTheGiftsParagraph) {
    kvtest::Setze(Alt()->m_GVInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2023, 1, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Grundstueckswert), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    std::vector<std::string> labels;
    for (QLabel* l : f->findChildren<QLabel*>()) labels.push_back(l->text().toStdString());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Familienheim (§ 13 Abs. 1 Nr. 4a ErbStG)"), labels.end());
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "Familienheim (§ 13 Abs. 1 Nr. 4b, 4c ErbStG)"), labels.end());
}

TEST_F(PalvornBewertungsformTest, WorkIdOpensTheForm) {
    kvtest::Setze(Alt()->m_GVInland, 1);
    PtStringCSet params;
    EXPECT_EQ(m_pApp->HandleWorkId(Client(), nullptr, 1006, params), kBefehlAusgefuehrt);
    EXPECT_NE(Fenster(), nullptr);
}

}  // namespace
