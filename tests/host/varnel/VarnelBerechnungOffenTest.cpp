// The calculation computes what the open forms show: an amount typed into the open main return or
// a valuation form and left with Tab is on the sheet that Ctrl+B, typed in that form, brings to
// the front; a form that refuses its entry stays in front with the reason, and nothing is
// computed. Driven through the real widgets offscreen.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>

#include "Demo.h"
#include "Durchgang.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;

class VarnelBerechnungOffenTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(OeffneDemo(*m_pW));
        m_Ui.m_Shown.clear();
    }
    void TearDown() override {
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    QWidget* Oeffne(const char* eintrag, const char* titel) {
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) emit m->menu()->aboutToShow();
        QAction* a = Menueeintrag(*m_pW, "&Erfassung", eintrag);
        if (!a) return nullptr;
        a->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub && sub->windowTitle().startsWith(QString::fromUtf8(titel)) ? sub->widget() : nullptr;
    }
    // Ctrl+B typed where the keyboard is now (the field the Tab went to).
    void StrgB() {
        QApplication::setActiveWindow(m_pW.get());
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Qt::Key_B, Qt::ControlModifier);
        QApplication::processEvents();
    }
    std::string Vorn() const {
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub ? sub->windowTitle().toStdString() : std::string();
    }
    std::vector<std::string> Blatt() const {
        for (QMdiSubWindow* s : m_pW->GetMdiArea()->subWindowList())
            if (s->windowTitle() == "Berechnung") return Blattzeilen(s->widget());
        return {};
    }
    // The sheet's rows that name `teil`.
    std::vector<std::string> Zeilen(const std::string& teil) const {
        std::vector<std::string> out;
        for (const std::string& z : Blatt())
            if (z.find(teil) != std::string::npos) out.push_back(z);
        return out;
    }

    std::unique_ptr<MainWindow> m_pW;
};

bool EineHat(const std::vector<std::string>& zeilen, const std::string& teil) {
    for (const std::string& z : zeilen)
        if (z.find(teil) != std::string::npos) return true;
    return false;
}

// The demo's household goods 45.000 typed over with 55000: each of the two heirs takes half,
// 27.500 (the stored 45.000 gave 22.500), and the allowance for household goods (41.000 each)
// takes the 27.500 whole.
TEST_F(VarnelBerechnungOffenTest, CtrlBInTheMainReturnComputesTheTypedHouseholdGoods) {
    QWidget* form = Oeffne("&Mantelbogen", "Mantelbogen");
    ASSERT_NE(form, nullptr);
    auto* seiten = form->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(2).center());
    QApplication::processEvents();
    Tippe(form, MB::HausratWert, "55000");
    StrgB();
    EXPECT_EQ(Vorn(), "Berechnung");
    const std::vector<std::string> hausrat = Zeilen("Hausrat");
    ASSERT_FALSE(hausrat.empty()) << ::testing::PrintToString(Blatt());
    EXPECT_TRUE(EineHat(hausrat, "27.500")) << ::testing::PrintToString(hausrat);
    EXPECT_FALSE(EineHat(hausrat, "22.500")) << ::testing::PrintToString(hausrat);
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "said: " << t;
}

// The building price of the demo's plot (comparison value of the building, 420.000) typed over
// with 520.000 in the open plot form: Ctrl+B typed there computes the sheet with the plot's value
// 100.000 higher, each heir's half 50.000 higher.
TEST_F(VarnelBerechnungOffenTest, CtrlBInAValuationFormComputesTheTypedValue) {
    Menueeintrag(*m_pW, "A&uswertung", "&Berechnung")->trigger();
    QApplication::processEvents();
    const std::vector<std::string> vorher = Blatt();
    ASSERT_FALSE(vorher.empty());
    QWidget* form = Oeffne("Anlage &Grundstückswert", "Anlage Grundstückswert");
    ASSERT_NE(form, nullptr);
    QLineEdit* preis = nullptr;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->text() == "420.000,00" || e->text() == "420.000") preis = e;
    ASSERT_NE(preis, nullptr);
    auto* seiten = form->findChild<QTabBar*>("Seiten");
    ASSERT_NE(seiten, nullptr);
    for (int i = 0; i < seiten->count() && !preis->isVisible(); ++i) {
        seiten->setCurrentIndex(i);
        QApplication::processEvents();
    }
    ASSERT_TRUE(preis->isVisible());
    Tippe(preis, "520.000");
    m_Ui.m_Shown.clear();
    StrgB();
    EXPECT_EQ(Vorn(), "Berechnung");
    const std::vector<std::string> nachher = Blatt();
    EXPECT_NE(vorher, nachher);
    std::vector<std::string> neu;
    for (const std::string& z : nachher)
        if (std::find(vorher.begin(), vorher.end(), z) == vorher.end()) neu.push_back(z);
    EXPECT_TRUE(EineHat(neu, "395.000")) << ::testing::PrintToString(neu) << "\nvorher: " << ::testing::PrintToString(vorher);
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "said: " << t;
}

// The calculation window moved, sized and closed opens there again, in front of the form open
// meanwhile.
TEST_F(VarnelBerechnungOffenTest, CalculationWindowOpensWhereItLastWas) {
    QAction* berechnung = Menueeintrag(*m_pW, "A&uswertung", "&Berechnung");
    ASSERT_NE(berechnung, nullptr);
    berechnung->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->windowTitle().toStdString(), "Berechnung");
    const QRect ort(60, 40, 700, 520);
    sub->setGeometry(ort);
    QApplication::processEvents();
    sub->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Oeffne("&Mantelbogen", "Mantelbogen"), nullptr);
    berechnung->trigger();
    QApplication::processEvents();
    sub = m_pW->GetMdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle().toStdString(), "Berechnung");
    EXPECT_EQ(sub->geometry(), ort);
}

// An entry the form refuses (household goods that are no amount): the form stays in front with its message,
// no sheet is computed, and what was typed is still in the field.
TEST_F(VarnelBerechnungOffenTest, CtrlBAfterARefusedEntryComputesNothing) {
    QWidget* form = Oeffne("&Mantelbogen", "Mantelbogen");
    ASSERT_NE(form, nullptr);
    auto* seiten = form->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(2).center());
    QApplication::processEvents();
    QLineEdit* hausrat = Kind<QLineEdit>(form, MB::HausratWert);
    ASSERT_NE(hausrat, nullptr);
    Tippe(hausrat, "zwei");
    StrgB();
    EXPECT_EQ(Vorn().rfind("Mantelbogen", 0), 0u) << Vorn();
    EXPECT_TRUE(Blatt().empty()) << "a sheet was computed";
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_NE(m_Ui.m_Shown.back().find("Die Berechnung wurde nicht gestartet"), std::string::npos) << m_Ui.m_Shown.back();
    EXPECT_EQ(hausrat->text().toStdString(), "zwei");
}

}  // namespace
