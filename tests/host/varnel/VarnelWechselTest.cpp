// Turning to another client (or another gift) in the desktop program, through its real windows
// offscreen: the windows of what was open close as at the program's end (a form typed into
// stores without a question), none of them is left on screen to save into what is no longer
// open, and a save that fails keeps everything as it was. The status line after the first
// client is made.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>

#include "Durchgang.h"
#include "FaultyStorage.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;

class VarnelWechselTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pB = m_pW->NeuerMandant(4712, "Zweiter Mandant");
        ASSERT_TRUE(m_pB && m_pW->NeuesProjekt(m_pB));
        m_pA = m_pW->NeuerMandant(4711, "Erbfall Berger");
        ASSERT_TRUE(m_pA && m_pW->NeuesProjekt(m_pA));
        m_Ui.m_Unerwartet.clear();  // the new projects' questions, answered with their defaults
        QApplication::processEvents();
    }
    void TearDown() override {
        if (m_pW) m_pW->BeendeModul();
        m_Ui.SetParent(nullptr);
        m_pW.reset();
        Fixture::TearDown();
    }

public:
    // The answers to a new gift's dialogs: "Neu" in the gift choice, the client as its donor.
    void NeueSchenkungSchritte() {
        for (int i = 0; i < 3; ++i)
            Dann([](QDialog& d) {
                if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") {
                    neu->click();
                    return;
                }
                if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
                Klicke(&d, IDOK);
            });
    }
    // The client's gift project in the gift module, with a new gift.
    void Schenkung() {
        NeueSchenkungSchritte();
        ASSERT_TRUE(m_pW->AktiviereSchenkung(m_pW->GetAktMandant()));
        ASSERT_TRUE(m_pW->IstSchenkungAktiv());
        m_Ui.m_Schritte.clear();
    }
    // What a double click on the row does: the client's row, or a row below it.
    void Waehle(unsigned nummer, const char* unterzeile = nullptr, int kind = -1) {
        QTreeWidget* baum = m_pW->GetMandantenbaum();
        QTreeWidgetItem* zeile = nullptr;
        for (int i = 0; i < baum->topLevelItemCount(); ++i)
            if (baum->topLevelItem(i)->text(0).startsWith(QString::number(nummer) + " - ")) zeile = baum->topLevelItem(i);
        ASSERT_NE(zeile, nullptr) << nummer;
        if (unterzeile) {
            QTreeWidgetItem* unter = nullptr;
            for (int i = 0; i < zeile->childCount(); ++i)
                if (zeile->child(i)->text(0) == QString::fromUtf8(unterzeile)) unter = zeile->child(i);
            ASSERT_NE(unter, nullptr) << unterzeile;
            zeile = kind >= 0 ? unter->child(kind) : unter;
            ASSERT_NE(zeile, nullptr) << unterzeile << " " << kind;
        }
        baum->setCurrentItem(zeile);
        emit baum->itemActivated(zeile, 0);
        QApplication::processEvents();
    }
    QWidget* Oeffne(unsigned befehl) {
        m_pW->Befehl(befehl);
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // Page `index` of the form window, as the user clicks its tab.
    static void Seite(QWidget* form, int index) {
        auto* seiten = form->findChild<QTabBar*>();
        ASSERT_NE(seiten, nullptr);
        QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(index).center());
        QApplication::processEvents();
    }
    std::vector<std::string> Fenster() const {
        std::vector<std::string> titel;
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList()) titel.push_back(sub->windowTitle().toStdString());
        return titel;
    }
    // The text of a field of the form `befehl` opens, read in a window opened now.
    std::string Gezeigt(unsigned befehl, int seite, int feld) {
        QWidget* form = Oeffne(befehl);
        if (!form) return "(kein Fenster)";
        Seite(form, seite);
        QLineEdit* e = Kind<QLineEdit>(form, feld);
        return e ? e->text().toStdString() : "(kein Feld)";
    }

    std::unique_ptr<MainWindow> m_pW;
    Mandant* m_pA = nullptr;  // the client worked on (active after SetUp)
    Mandant* m_pB = nullptr;  // the client turned to
};

// A form typed into and not saved when the user turns to another client: it is stored without a
// question, no window of the first client stays, and the first client opened again shows it.
struct WechselFall {
    const char* name;
    bool schenkung;  // the gift's main return (else the inheritance main return)
    bool beide;      // the inheritance main return typed into and left open beside the gift's
    unsigned befehl;
    int seite, feld;
    const char *getippt, *gezeigt;
    friend void PrintTo(const WechselFall& f, std::ostream* os) { *os << f.name; }
};
const WechselFall kWechselFormen[] = {
    {"ErbMantelbogen", false, false, 10201, 3, MB::Bestattungskosten, "4.321", "4.321,00"},
    {"SchenkungMantelbogen", true, false, 10201, 0, 16210, "St 123/45", "St 123/45"},  // the file reference
    {"BeideMantelboegen", true, true, 10201, 0, 16210, "St 678/90", "St 678/90"},
};

class VarnelWechselForm : public VarnelWechselTest, public ::testing::WithParamInterface<WechselFall> {};

TEST_P(VarnelWechselForm, ClientSwitchStoresAndClosesEveryWindowOfTheOldClient) {
    const WechselFall& f = GetParam();
    if (f.beide) {
        QWidget* erb = Oeffne(10201);
        ASSERT_NE(erb, nullptr);
        Seite(erb, 3);
        Tippe(erb, MB::Bestattungskosten, "1.234");
    }
    if (f.schenkung) Schenkung();
    QWidget* form = Oeffne(f.befehl);
    ASSERT_NE(form, nullptr);
    Seite(form, f.seite);
    Tippe(form, f.feld, f.getippt);
    m_pW->Befehl(44445);  // the calculation window beside it
    QApplication::processEvents();
    ASSERT_GE(Fenster().size(), f.beide ? 3u : 2u);
    std::vector<QPointer<QWidget>> alt;
    for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList()) alt.emplace_back(sub->widget());
    m_Ui.m_Shown.clear();

    Waehle(4712);
    EXPECT_EQ(m_pW->GetAktMandant(), m_pB);
    EXPECT_EQ(Fenster(), std::vector<std::string>{}) << "a window of client 4711 is left";
    for (const QPointer<QWidget>& w : alt) EXPECT_TRUE(w.isNull()) << "a window of client 4711 still exists";
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "message at the switch: " << t;
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog at the switch: " << t;

    // Client 4711 again: what was typed was stored.
    if (f.beide) {
        Waehle(4711);
        ASSERT_FALSE(m_pW->IstSchenkungAktiv());
        EXPECT_EQ(Gezeigt(10201, 3, MB::Bestattungskosten), "1.234,00");
    }
    if (f.schenkung) {
        Waehle(4711, "Schenkungsteuer", 0);
        ASSERT_TRUE(m_pW->IstSchenkungAktiv());
    } else {
        Waehle(4711);
    }
    EXPECT_EQ(m_pW->GetAktMandant(), m_pA);
    EXPECT_EQ(Gezeigt(f.befehl, f.seite, f.feld), f.gezeigt);
}

INSTANTIATE_TEST_SUITE_P(Formen, VarnelWechselForm, ::testing::ValuesIn(kWechselFormen),
                         [](const ::testing::TestParamInfo<WechselFall>& i) { return std::string(i.param.name); });

// A form that cannot be stored when the user turns to another client (the file cannot be
// written): he is told, and everything stays: the client, the window, what he typed. Once the
// file can be written again, the switch stores it and closes the window.
struct WechselFehlerFall {
    const char* name;
    bool schenkung;
    int seite, feld;
    const char *getippt, *gezeigt;
    friend void PrintTo(const WechselFehlerFall& f, std::ostream* os) { *os << f.name; }
};
const WechselFehlerFall kWechselFehler[] = {
    {"ErbMantelbogen", false, 3, MB::Bestattungskosten, "4.321", "4.321,00"},
    {"SchenkungMantelbogen", true, 0, 16210, "St 123/45", "St 123/45"},
};

class VarnelWechselSpeicherfehler : public VarnelWechselTest {
protected:
    // Made before the fixture's database is opened: the database goes through it.
    kvtest::ScopedFaultyStorage m_Faults;
};
class VarnelWechselFehler : public VarnelWechselSpeicherfehler, public ::testing::WithParamInterface<WechselFehlerFall> {};

TEST_P(VarnelWechselFehler, FailedStoreKeepsClientWindowAndEntry) {
    const WechselFehlerFall& f = GetParam();
    if (f.schenkung) Schenkung();
    QWidget* form = Oeffne(10201);
    ASSERT_NE(form, nullptr);
    QPointer<QMdiSubWindow> sub = m_pW->GetMdiArea()->activeSubWindow();
    Seite(form, f.seite);
    Tippe(form, f.feld, f.getippt);
    const QString titel = m_pW->windowTitle();
    const std::string gezeigt = Kind<QLineEdit>(form, f.feld)->text().toStdString();
    m_Ui.m_Shown.clear();

    m_Faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    Waehle(4712);
    EXPECT_EQ(m_pW->GetAktMandant(), m_pA);
    EXPECT_EQ(m_pW->IstSchenkungAktiv(), f.schenkung);
    EXPECT_EQ(m_pW->windowTitle(), titel);
    ASSERT_FALSE(sub.isNull()) << "the window went";
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(Kind<QLineEdit>(form, f.feld)->text().toStdString(), gezeigt);
    ASSERT_FALSE(m_Ui.m_Shown.empty()) << "nothing said";
    EXPECT_NE(m_Ui.m_Shown.back().find("nicht gewechselt"), std::string::npos) << m_Ui.m_Shown.back();

    m_Faults.Clear();
    m_Ui.m_Shown.clear();
    Waehle(4712);
    EXPECT_EQ(m_pW->GetAktMandant(), m_pB);
    EXPECT_TRUE(sub.isNull());
    EXPECT_EQ(Fenster(), std::vector<std::string>{});
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "message at the switch: " << t;
    if (f.schenkung)
        Waehle(4711, "Schenkungsteuer", 0);
    else
        Waehle(4711);
    EXPECT_EQ(Gezeigt(10201, f.seite, f.feld), f.gezeigt);
}

INSTANTIATE_TEST_SUITE_P(Formen, VarnelWechselFehler, ::testing::ValuesIn(kWechselFehler),
                         [](const ::testing::TestParamInfo<WechselFehlerFall>& i) { return std::string(i.param.name); });

// The inheritance main return typed into while the gift project is active: the switch closes it as
// its form says. When it cannot store, it stays open with what was typed and the client stays;
// once the file can be written, the switch stores it.
TEST_F(VarnelWechselSpeicherfehler, WindowOfTheOtherModuleThatCannotStoreKeepsTheClient) {
    QWidget* erb = Oeffne(10201);
    ASSERT_NE(erb, nullptr);
    QPointer<QWidget> erbFenster = erb;
    Seite(erb, 3);
    Schenkung();
    ASSERT_FALSE(erbFenster.isNull());
    Tippe(erb, MB::Bestattungskosten, "2.468");
    const std::string gezeigt = Kind<QLineEdit>(erb, MB::Bestattungskosten)->text().toStdString();
    m_Ui.m_Shown.clear();

    m_Faults.Fail(kvtest::StorageOp::kCommit, kOdbDiskFull, 0, kvtest::StorageFaults::kAlways);
    Waehle(4712);
    EXPECT_EQ(m_pW->GetAktMandant(), m_pA);
    EXPECT_TRUE(m_pW->IstSchenkungAktiv());
    ASSERT_FALSE(erbFenster.isNull()) << "the window went";
    EXPECT_EQ(Kind<QLineEdit>(erb, MB::Bestattungskosten)->text().toStdString(), gezeigt);
    EXPECT_FALSE(m_Ui.m_Shown.empty()) << "nothing said";

    m_Faults.Clear();
    m_Ui.m_Shown.clear();
    Waehle(4712);
    EXPECT_EQ(m_pW->GetAktMandant(), m_pB);
    EXPECT_TRUE(erbFenster.isNull());
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "message at the switch: " << t;
    Waehle(4711);
    EXPECT_EQ(Gezeigt(10201, 3, MB::Bestattungskosten), "2.468,00");
}

// Another gift of the same client picked in the tree: the windows of the gift that was open close
// (stored), the inheritance main return beside them stays.
TEST_F(VarnelWechselTest, OtherGiftClosesTheGiftsWindowsAndKeepsTheInheritanceWindows) {
    QWidget* erb = Oeffne(10201);
    ASSERT_NE(erb, nullptr);
    QPointer<QWidget> erbFenster = erb;
    Schenkung();
    NeueSchenkungSchritte();
    m_pW->Befehl(94);  // "Neu": a second gift, now the current one
    m_Ui.m_Schritte.clear();
    ASSERT_TRUE(m_pW->IstSchenkungAktiv());
    m_pW->FuelleMandantenbaum();  // the tree lists the new gift
    QWidget* mb = Oeffne(10201);
    ASSERT_NE(mb, nullptr);
    QPointer<QWidget> schenkFenster = mb;
    Tippe(mb, 16210, "St 2/22");
    m_Ui.m_Shown.clear();

    Waehle(4711, "Schenkungsteuer", 0);
    EXPECT_TRUE(m_pW->IstSchenkungAktiv());
    EXPECT_TRUE(schenkFenster.isNull()) << "the window of the other gift is left";
    EXPECT_FALSE(erbFenster.isNull()) << "the inheritance main return went";
    EXPECT_EQ(Fenster().size(), 1u);
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "message at the switch: " << t;
    Waehle(4711, "Schenkungsteuer", 1);
    EXPECT_EQ(Gezeigt(10201, 0, 16210), "St 2/22");
}

}  // namespace
