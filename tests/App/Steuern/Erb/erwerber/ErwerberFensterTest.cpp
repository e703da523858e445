// The acquirer form's window in an MDI area on the offscreen platform: the acquirer command opens
// it (and brings it up the second time), the user types, turns the pages, jumps and saves with
// the keyboard; the annex of every acquirer printed as PDF and read back; the window goes when
// its acquirer is deleted.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

#include "ERBErben.h"
#include "PdfText.h"
#include "QuemBefehlIds.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemFixture.h"
#include "QuemFormIds.h"
#include "Tabellentest.h"
#include "ambrel_qt/FormWidget.h"
#include "qt/QuemErwerberFenster.h"

namespace {
namespace F = FormIds::ERWERBER16_1;
namespace F4F = FormIds::F4F;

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

// The row the selection dialog chooses (1-based), for the scripted modal run.
int s_Zeile = 1;

class ErwerberFensterTest : public QuemTest {
protected:
    void SetUp() override {
        QuemTest::SetUp();
        m_Mdi.m_pStamm = m_pDb.get();
        m_Mdi.m_Mdi.resize(1100, 850);
        m_Mdi.m_Mdi.show();
        CNSetFormFolder(ERBMainApp::GetFormularOrdner());
        ERBMainApp* app = NewApp();
        app->SetHost(&m_Mdi);
        app->ActivateProjekt2(Client(), nullptr, nullptr);
        m_pAlt = app->GetERBStErklAlternative();
        ASSERT_NE(m_pAlt, nullptr);
        m_pAlt->m_Besteuerungszeitpunkt = PtDate(2017, 2, 1);
        m_pAlt->m_Version = "4.0.80.0";
        m_Ui.m_OnModal = [](CModalTarget& t) {
            auto& d = dynamic_cast<CQuemErwerberAuswahlDialog&>(t);
            d.Grid().ClickCell(s_Zeile, 1);
            d.ClickItem(F4F::Auswaehlen);
        };
    }
    void TearDown() override {
        // The windows go before their module, as the host's event loop deletes them (a window's
        // document tells its module as it goes).
        m_Mdi.m_Mdi.closeAllSubWindows();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
        QuemTest::TearDown();
    }
    ERBErben* Erwerber(const char* name, const char* vorname, const char* vertreter) {
        auto* e = new ERBErben(m_pApp->GetProjectBase());
        e->m_Name = name;
        e->m_Vorname = vorname;
        e->m_EBVName = vertreter;
        e->m_nZaehler = 1;
        e->m_nNenner = 2;
        EXPECT_EQ(m_pAlt->m_objSetERBErben.Append(e), 0);
        return e;
    }
    void Speichere() {
        ASSERT_EQ(m_pAlt->StoreMap(1, 0), 0);
        ASSERT_EQ(m_pApp->DoProjektSpeichern(true), 0);
    }
    // The acquirer command with row `zeile` chosen; the window it opened.
    CQuemErwerberFenster* Befehl(int zeile) {
        s_Zeile = zeile;
        EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::Erwerber), 0);
        QApplication::processEvents();
        if (m_Mdi.m_Mdi.subWindowList().empty()) return nullptr;
        QMdiSubWindow* sub = m_Mdi.m_Mdi.activeSubWindow() ? m_Mdi.m_Mdi.activeSubWindow() : m_Mdi.m_Mdi.subWindowList().back();
        m_Mdi.m_Mdi.setActiveSubWindow(sub);
        QApplication::setActiveWindow(&m_Mdi.m_Mdi);
        QApplication::processEvents();
        return dynamic_cast<CQuemErwerberFenster*>(sub->widget());
    }
    QLineEdit* Feld(CQuemErwerberFenster* f, int id) { return qobject_cast<QLineEdit*>(f->Formular()->ItemWidget(id)); }
    // The user clicks into the field and types; Tab leaves it.
    void Tippe(CQuemErwerberFenster* f, int id, const char* text) {
        QLineEdit* e = Feld(f, id);
        ASSERT_NE(e, nullptr) << id;
        ASSERT_TRUE(e->isEnabled() && e->isVisible()) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Taste(QWidget* fallback, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QTest::keyClick(ziel, key, mod);
        QApplication::processEvents();
    }

    MdiHost m_Mdi;
    ERBStErklAlternative* m_pAlt = nullptr;
};

TEST_F(ErwerberFensterTest, CommandOpensTheFormAndTheKeyboardTypesTurnsJumpsAndSaves) {
    ERBErben* anna = Erwerber("Muster", "Anna", "");
    Erwerber("Neumann", "", "");
    Speichere();
    CQuemErwerberFenster* f = Befehl(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    EXPECT_EQ(f->Dokument().GetERBErben(), anna);
    EXPECT_EQ(f->windowTitle().toStdString(), "Anlage Erwerber - Muster, Anna");
    EXPECT_EQ(Feld(f, F::Name)->text().toStdString(), "Muster, Anna");
    Tippe(f, F::Zugewinnausgleich, "12.500");
    EXPECT_TRUE(f->Dokument().IsModified());
    // Ctrl+PgDown: page 2, where the same id is the recipient's name.
    Taste(f, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f->Dokument().m_nAktSeite, 2);
    EXPECT_EQ(f->Seitenleiste()->currentIndex(), 1);
    EXPECT_FALSE(Feld(f, F::Zugewinnausgleich)->isVisible());
    Tippe(f, F::ErwerbHausrat, "1.500");
    Tippe(f, F::EBVName, "Vertreter GmbH");
    // The jump list with the keyboard: Ctrl+J, then the entry "Erwerb durch Erbanfall".
    QComboBox* sprung = f->Sprungliste();
    sprung->setFocus();
    QTest::keyClick(sprung, Qt::Key_Down);  // "Erwerber"
    QTest::keyClick(sprung, Qt::Key_Down);  // "Erwerb durch Erbanfall"
    QApplication::processEvents();
    EXPECT_EQ(f->Dokument().m_nAktSeite, 1);
    EXPECT_EQ(f->Seitenleiste()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Feld(f, F::Zaehler));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    Taste(f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(f->Dokument().IsModified());
    EXPECT_DOUBLE_EQ(anna->m_Zugewinnausgleich, 12500);
    EXPECT_DOUBLE_EQ(anna->m_ErwerbHausrat, 1500);
    EXPECT_STREQ(anna->m_EBVName.StrGet(), "Vertreter GmbH");
    EXPECT_STREQ(anna->m_Name.StrGet(), "Muster");
    EXPECT_EQ(anna->m_nNenner, 3);
    // The command once more brings up the open form; there is never a second one.
    EXPECT_EQ(Befehl(1), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    // Another acquirer: a window of its own.
    CQuemErwerberFenster* zweites = Befehl(2);
    ASSERT_NE(zweites, nullptr);
    EXPECT_NE(zweites, f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 2);
    EXPECT_EQ(zweites->windowTitle().toStdString(), "Anlage Erwerber - Neumann");
    QDir().mkpath(KV_ARTEFACTS_DIR "/erwerber");
    m_Mdi.m_Mdi.grab().save(QStringLiteral(KV_ARTEFACTS_DIR "/erwerber/Fenster.png"));
}

// Print instances: one per acquirer, two pages each; the title names the acquirer ("Name,
// Vorname", or the name alone); every page says it is no official form.
struct DruckFall {
    const char* name;
    int erwerber;
};
const DruckFall kDruck[] = {{"EinErwerber", 1}, {"DreiErwerber", 3}};
class ErwerberDruckTest : public ErwerberFensterTest, public ::testing::WithParamInterface<DruckFall> {};

KV_TEST_P(ErwerberDruckTest, PdfHoldsEveryAcquirersPagesAndTheFooter) {
    const DruckFall& d = GetParam();
    struct Person {
        const char *name, *vorname, *vertreter, *titel;
    };
    const Person personen[] = {{"Muster", "Anna", "Kanzlei Eins", "Muster, Anna"},
                               {"Neumann", "", "Kanzlei Zwei", "Neumann"},
                               {"Muster", "Carl", "Kanzlei Drei", "Muster, Carl"}};
    ERBErben* anna = nullptr;
    for (int i = 0; i < d.erwerber; ++i) {
        ERBErben* e = Erwerber(personen[i].name, personen[i].vorname, personen[i].vertreter);
        if (!anna) anna = e;
    }
    Speichere();
    CQuemErwerberFenster* f = Befehl(1);
    ASSERT_NE(f, nullptr);
    PrinterInfo pdf;
    pdf.m_Art = PrinterInfo::Pdf;
    pdf.m_PdfDatei = m_Tmp.Path() + "/erwerber.pdf";
    std::string fehler;
    ASSERT_EQ(f->Drucke(pdf, &fehler), 1) << fehler;
    const int seiten = 2 * d.erwerber;
    EXPECT_EQ(PdfSeitenzahl(pdf.m_PdfDatei), seiten);
    for (int i = 0; i < d.erwerber; ++i) {
        const std::string s1 = PdfText(pdf.m_PdfDatei, 2 * i + 1), s2 = PdfText(pdf.m_PdfDatei, 2 * i + 2);
        EXPECT_NE(s1.find(std::string("Anlage Erwerber – ") + personen[i].titel + " – Seite 1"), std::string::npos) << s1;
        EXPECT_NE(s1.find("Lfd. Nr. des Erwerbers"), std::string::npos);
        EXPECT_NE(s1.find("Kein amtlicher Vordruck"), std::string::npos);
        EXPECT_NE(s1.find("Seite " + std::to_string(2 * i + 1) + " von " + std::to_string(seiten)), std::string::npos);
        // Page 2 shows this acquirer's recipient, not another's.
        EXPECT_NE(s2.find(personen[i].vertreter), std::string::npos) << s2;
        EXPECT_NE(s2.find("Kein amtlicher Vordruck"), std::string::npos);
        for (int j = 0; j < d.erwerber; ++j)
            if (j != i) {
                EXPECT_EQ(s2.find(personen[j].vertreter), std::string::npos) << i << " " << j;
            }
    }
    // The acquirer and the page shown are the same afterwards.
    EXPECT_EQ(f->Dokument().GetERBErben(), anna);
    EXPECT_EQ(f->Dokument().m_nAktSeite, 1);
    EXPECT_EQ(Feld(f, F::Name)->text().toStdString(), "Muster, Anna");
    EXPECT_TRUE(Feld(f, F::Name)->isVisible());
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberDruckTest, kvtest::ValuesIn(kDruck), [](const auto& i) { return std::string(i.param.name); });

// The master data taken over puts the module's documents away and leaves the acquirer's window
// open: the command for the same acquirer brings that window up instead of a second one over him.
TEST_F(ErwerberFensterTest, FormLeftOpenByTakingOverTheMasterDataIsNotOpenedTwice) {
    Erwerber("Muster", "Anna", "");
    Speichere();
    CQuemErwerberFenster* f = Befehl(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(m_pApp->HandleMainMenu(Client(), nullptr, QuemBefehl::StammdatenUebernehmen), 0);
    ASSERT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
    EXPECT_EQ(Befehl(1), f);
    EXPECT_EQ(m_Mdi.m_Mdi.subWindowList().size(), 1);
}

TEST_F(ErwerberFensterTest, WindowGoesWithItsDeletedAcquirerWithoutStoring) {
    ERBErben* anna = Erwerber("Muster", "Anna", "");
    Speichere();
    CQuemErwerberFenster* f = Befehl(1);
    ASSERT_NE(f, nullptr);
    Tippe(f, F::Zugewinnausgleich, "999");
    m_Ui.m_Shown.clear();
    m_pApp->SchliesseErwerberDokumente(anna);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_Mdi.m_Mdi.subWindowList().empty());
    EXPECT_TRUE(m_Ui.m_Shown.empty());  // nothing asked, nothing stored
    EXPECT_DOUBLE_EQ(anna->m_Zugewinnausgleich, 0);
}

}  // namespace
