// The business and share forms in the gift module: the same windows as in the inheritance module,
// over the gift's records, with the gift's date as the reference date.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include "BewertungsFenster.h"
#include "Bewertungsform.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKSt18.h"
#include "GespeichertesWort.h"
#include "HalvexBefehlIds.h"
#include "PalvornAnlageFixture.h"
#include "PdfText.h"
#include "ambrel_qt/FormWidget.h"

namespace {
using bewertungsform::FeldId;

class PalvornBetriebsformTest : public PalvornAnlageTest {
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

// A sole business given on 01.05.2021, valued from sales at 250.000 (1/1): the gift's business
// total takes 250.000.
TEST_F(PalvornBetriebsformTest, BusinessOfTheGiftIsTypedComputedAndStored) {
    kvtest::Setze(Alt()->m_BVInland, 1);
    Alt()->m_SchenkungsDatum = PtDate(2021, 5, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Betriebsvermoegen), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QLabel*>("Stichtag")->text().toStdString(), "Bewertungsstichtag: 01.05.2021");
    Klicke(f, "Neu");
    ASSERT_NE(f->Satz(), nullptr);
    Tippe(f, FeldId(1, 0), "Schreinerei Holz");
    f->findChild<QTabBar*>("Seiten")->setCurrentIndex(2);
    QApplication::processEvents();
    Tippe(f, FeldId(3, 1), "250000");
    Klicke(f, "Berechnen");
    EXPECT_NE(f->Ergebnistext().find("Ermittelter Wert: 250.000,00 EUR"), std::string::npos) << f->Ergebnistext();
    // Printed, the form holds its pages with the values and the figures, as in the inheritance module.
    QTemporaryDir dir;
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = dir.filePath(QStringLiteral("betrieb.pdf")).toStdString();
    std::string fehler;
    ASSERT_TRUE(f->Drucke(pdf, fehler)) << fehler;
    const std::string text = PdfText(pdf.m_PdfDatei);
    for (const char* z : {"Anlage Betriebsvermögen", "Schreinerei Holz", "250.000,00", "Ermittelter Wert: 250.000,00 EUR"})
        EXPECT_NE(text.find(z), std::string::npos) << z << "\n" << text;
    Klicke(f, "OK");
    EXPECT_EQ(Fenster(), nullptr);
    auto b = Alt()->m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->m_Firmenname.Str(), "Schreinerei Holz");
    EXPECT_DOUBLE_EQ(Alt()->m_BVWertInland, 250000);
}

// The share form opens from its command over the gift's share valuations.
TEST_F(PalvornBetriebsformTest, ShareFormOpensFromTheCommand) {
    kvtest::Setze(Alt()->m_KapAnteil, 1);
    ASSERT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, ERBSNKBefehl::Anteilsbewertung), kBefehlAusgefuehrt);
    CBewertungsFenster* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::string(f->Form().titel), "Anlage Anteilsbewertung");
    Klicke(f, "Neu");
    EXPECT_EQ(Alt()->m_objSetERBSNKSt18.GetNum(), 1);
    Klicke(f, "Abbrechen");
}

}  // namespace
