// The host's fee billing: the fee-basis values a module hands over become billing positions
// (worked by hand: the fee at the middle of § 24 Abs. 1 Nr. 13 StBVV), a second hand-over updates
// them; the billing positions window and the fee proposal window through their real widgets,
// offscreen, with the keyboard: a position typed in, a wrong amount refused with nothing written,
// the tenths changed with the arrow keys, an order day the tables do not hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "HonorarDialoge.h"
#include "Tastatur.h"
#include "TempDir.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Mandant.h"
#include "mfc/UiService.h"
#include "tolvane/SteuernStoreList.h"

namespace {

const PtDate kHeute(2026, 12, 15);

struct UebernahmeFall {
    const char* name;
    std::vector<TGegenstandswert> werte;
    PtDate tag;
    std::vector<dolmar::AbrechnungsWert> erwartet;  // oid and origin not compared
    const char* rechnung;
};
void PrintTo(const UebernahmeFall& f, std::ostream* os) { *os << f.name; }

const UebernahmeFall kUebernahmen[] = {
    {"SchenkungMitGesondertemWert",
     {{130, 500000, PtDate(2026, 3, 1), "Kind, Karl Stichtag: 01.03.2026", 100}, {71, 200000, PtDate(2026, 3, 1), "Haus", 101}},
     kHeute,
     {{0, kHeute, "Anfertigung der Schenkungsteuererklärung: Kind, Karl Stichtag: 01.03.2026", 500000, 1940.40, "", ""},
      {0, kHeute, "Gesondert ermittelter Wert: Haus", 200000, 0, "", ""}},
     "Tabelle A bis 500 000 Euro 3 234, 6/10 = 1 940,40; the separately valued house gets no fee of its own here"},
    {"TagNichtHinterlegt",
     {{130, 500000, PtDate(2026, 3, 1), "Kind, Karl", 100}},
     PtDate(2026, 6, 1),
     {{0, PtDate(2026, 6, 1), "Anfertigung der Schenkungsteuererklärung: Kind, Karl", 500000, 0, "", ""}},
     "the regulation is not held for 01.06.2026: the fee stays 0 to be typed"},
};

class HonorarUebernahme : public ::testing::TestWithParam<UebernahmeFall> {};

TEST_P(HonorarUebernahme, Positionen) {
    const UebernahmeFall& f = GetParam();
    std::vector<dolmar::AbrechnungsWert> liste;
    const ::HonorarUebernahme u = UebernimmGegenstandswerte(liste, f.werte, kStBVVSchenkungsteuer, f.tag);
    SCOPED_TRACE(f.rechnung);
    EXPECT_EQ(u.neu, static_cast<int>(f.erwartet.size()));
    ASSERT_EQ(liste.size(), f.erwartet.size());
    for (size_t i = 0; i < liste.size(); ++i) {
        dolmar::AbrechnungsWert w = liste[i];
        w.herkunft.clear();
        EXPECT_EQ(w, f.erwartet[i]) << i << ": " << liste[i].taetigkeit << " " << liste[i].gebuehr;
    }
}
INSTANTIATE_TEST_SUITE_P(Faelle, HonorarUebernahme, ::testing::ValuesIn(kUebernahmen),
                         [](const auto& i) { return std::string(i.param.name); });

// A second hand-over after a new computation changes the fee basis of the position it made and
// keeps what the user changed; a value handed over for the first time is added.
TEST(HonorarUebernahmeZweimal, AktualisiertStattZwilling) {
    std::vector<dolmar::AbrechnungsWert> liste;
    UebernimmGegenstandswerte(liste, {{130, 500000, kHeute, "Kind", 100}}, kStBVVSchenkungsteuer, kHeute);
    liste[0].gebuehr = 2000;
    liste[0].bearbeiter = "Meier";
    const ::HonorarUebernahme u = UebernimmGegenstandswerte(liste, {{130, 550000, kHeute, "Kind", 100}, {71, 1000, kHeute, "Bild", 101}},
                                                            kStBVVSchenkungsteuer, kHeute);
    EXPECT_EQ(u.neu, 1);
    EXPECT_EQ(u.aktualisiert, 1);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_DOUBLE_EQ(liste[0].gegenstandswert, 550000);
    EXPECT_DOUBLE_EQ(liste[0].gebuehr, 2000);
    EXPECT_EQ(liste[0].bearbeiter, "Meier");
}

class HonorarFenster : public ::testing::Test {
protected:
    void SetUp() override {
        GetGlobalStoreList()->Clear();
        ASSERT_TRUE(m_Db.Open(m_Dir.Path() + "/mandanten.kvdb").ok());
        m_pMandant = dolmar::CreateMandant(&m_Db, 4711, "Muster", 0);
        ASSERT_NE(m_pMandant, nullptr);
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
    }
    std::vector<dolmar::AbrechnungsWert> Gespeichert() {
        std::vector<dolmar::AbrechnungsWert> l;
        EXPECT_TRUE(dolmar::LiesAbrechnungspositionen(m_pMandant, l).ok());
        return l;
    }
    // Tab until the control named `name` has the focus (at most once round the window).
    static bool TabBis(const char* name) {
        for (int i = 0; i < 12; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (w && w->objectName() == name) return true;
            QTest::keyClick(w, Qt::Key_Tab);
            QApplication::processEvents();
        }
        return false;
    }
    // Types `text` into the current cell (the first key opens its editor), ends it with Enter and
    // moves to the next cell with the arrow key.
    static void Zelle(const QString& text, bool weiter = true) {
        kvtest::TippeInsFokus(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (weiter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    void NeuePosition(AbrechnungspositionenDialog& dlg, const QString& gebuehr) {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(TabBis("Neu"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QApplication::processEvents();
        // The editor of the new row's day is open with today: its text replaced.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        Zelle("01.12.2026");
        Zelle("Besprechung");
        Zelle("0");
        Zelle(gebuehr);
        Zelle("Meier", false);
    }

    kvtest::TempDir m_Dir{"kvtest"};
    PtBase m_Db;
    Mandant* m_pMandant = nullptr;
    ScriptedUi m_Ui;
};

TEST_F(HonorarFenster, PositionMitTastaturAnlegenUndSpeichern) {
    std::vector<dolmar::AbrechnungsWert> liste;
    UebernimmGegenstandswerte(liste, {{130, 500000, kHeute, "Kind, Karl", 100}}, kStBVVSchenkungsteuer, kHeute);
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
    NeuePosition(dlg, "120,50");
    if (HasFatalFailure()) return;
    auto* tabelle = dlg.findChild<QTableWidget*>("Positionen");
    ASSERT_EQ(tabelle->rowCount(), 2);
    EXPECT_EQ(tabelle->item(0, 3)->text(), "1.940,40");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the dialog's default button
    QApplication::processEvents();
    EXPECT_EQ(dlg.result(), QDialog::Accepted) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].taetigkeit, "Besprechung");  // by day
    EXPECT_EQ(l[0].datum, PtDate(2026, 12, 1));
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 120.5);
    EXPECT_EQ(l[0].bearbeiter, "Meier");
    EXPECT_DOUBLE_EQ(l[1].gebuehr, 1940.4);
}

TEST_F(HonorarFenster, FalscherBetragWirdGemeldetUndNichtsGeschrieben) {
    AbrechnungspositionenDialog dlg(nullptr, m_pMandant, {}, "Mandant 4711 Muster");
    NeuePosition(dlg, "zwölf");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(m_Ui.m_Shown.empty());
    EXPECT_EQ(m_Ui.m_Shown.back(), "Zeile 1: \"zwölf\" ist kein Betrag.");
    EXPECT_TRUE(Gespeichert().empty());
    // Escape closes without a word and without a change.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(Gespeichert().empty());
}

TEST_F(HonorarFenster, GebuehrenvorschlagZehntelUndUebernahme) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* text = dlg.findChild<QLabel*>("Vorschlag");
    auto* zehntel = dlg.findChild<QSpinBox*>("Zehntel");
    EXPECT_NE(text->text().indexOf("Gebühr 6/10: 1.940,40 Euro"), -1) << text->text().toStdString();
    // Alt+G to the tenths, two steps up: 3 234 x 0,8 = 2 587,20.
    QTest::keyClick(&dlg, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), zehntel);
    QTest::keyClick(zehntel, Qt::Key_Up);
    QTest::keyClick(zehntel, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(dlg.Vorschlag().gebuehr, 2587.20);
    EXPECT_NE(text->text().indexOf("Gebühr 8/10: 2.587,20 Euro"), -1) << text->text().toStdString();
    // Up again stops at the frame's end.
    for (int i = 0; i < 5; ++i) QTest::keyClick(zehntel, Qt::Key_Up);
    EXPECT_EQ(dlg.Vorschlag().zehntel, 10);
    // On to "Als Abrechnungsposition übernehmen" and press it.
    ASSERT_TRUE(TabBis("Uebernehmen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].gebuehr, 3234);
    EXPECT_EQ(l[0].taetigkeit, "Anfertigung der Schenkungsteuererklärung: Kind, Karl (10/10)");
}

// A return is billed once: the fee proposal kept and the hand-over of the declaration's values
// ("Erstellen Abrechnungspositionen"), in either order and more than once, leave one position of
// the declaration; the separately determined value keeps its own. Fee worked by hand: Tabelle A
// bis 500 000 Euro 3 234, 6/10 = 1 940,40 (proposal kept as it opens).
TEST_F(HonorarFenster, ErklaerungWirdEinmalAbgerechnet) {
    const std::vector<TGegenstandswert> werte = {{130, 500000, kHeute, "Kind, Karl Stichtag: 01.03.2026", 100},
                                                 {71, 200000, kHeute, "Haus", 101}};
    auto vorschlag = [&] {
        GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, werte.front(), kHeute);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(TabBis("Uebernehmen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    auto erstellen = [&] {
        std::vector<dolmar::AbrechnungsWert> liste;
        ASSERT_TRUE(dolmar::LiesAbrechnungspositionen(m_pMandant, liste).ok());
        UebernimmGegenstandswerte(liste, werte, kStBVVSchenkungsteuer, kHeute);
        AbrechnungspositionenDialog dlg(nullptr, m_pMandant, liste, "Mandant 4711 Muster");
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    };
    const struct {
        const char* name;
        std::vector<std::function<void()>> schritte;
        const char* letzteMeldung;
    } faelle[] = {
        {"VorschlagDannErstellen", {vorschlag, erstellen}, "Die Gebühr von 1.940,40 Euro wurde als Abrechnungsposition übernommen."},
        {"ErstellenDannVorschlag",
         {erstellen, vorschlag},
         "Die Erklärung hat bereits eine Abrechnungsposition; sie wurde auf die Gebühr von 1.940,40 Euro geändert."},
        {"ZweimalVorschlagDannErstellen",
         {vorschlag, vorschlag, erstellen, erstellen},
         "Die Erklärung hat bereits eine Abrechnungsposition; sie wurde auf die Gebühr von 1.940,40 Euro geändert."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(dolmar::SchreibeAbrechnungspositionen(m_pMandant, {}).ok());
        m_Ui.m_Shown.clear();
        for (const auto& s : f.schritte) {
            s();
            if (HasFatalFailure()) return;
        }
        const std::vector<dolmar::AbrechnungsWert> l = Gespeichert();
        ASSERT_EQ(l.size(), 2u);
        int erklaerung = 0;
        for (const dolmar::AbrechnungsWert& w : l) {
            if (w.taetigkeit.rfind("Gesondert ermittelter Wert: Haus", 0) == 0) {
                EXPECT_DOUBLE_EQ(w.gebuehr, 0);
                continue;
            }
            ++erklaerung;
            EXPECT_DOUBLE_EQ(w.gegenstandswert, 500000);
            EXPECT_DOUBLE_EQ(w.gebuehr, 1940.40);
        }
        EXPECT_EQ(erklaerung, 1);
        ASSERT_FALSE(m_Ui.m_Shown.empty());
        EXPECT_EQ(m_Ui.m_Shown.back(), f.letzteMeldung);
    }
}

TEST_F(HonorarFenster, GebuehrenvorschlagFuerNichtHinterlegtenTag) {
    GebuehrenvorschlagDialog dlg(nullptr, m_pMandant, kStBVVSchenkungsteuer, {130, 500000, kHeute, "Kind, Karl", 100}, kHeute);
    dlg.show();
    dlg.findChild<QDateEdit*>("Auftrag")->setDate(QDate(2026, 6, 1));
    EXPECT_FALSE(dlg.Vorschlag().ok);
    EXPECT_EQ(dlg.findChild<QLabel*>("Vorschlag")->text().toStdString(),
              "Kein Gebührenvorschlag: StBVV: für einen Auftrag vom 01.06.2026 ist keine Fassung hinterlegt (hinterlegt ab 15.12.2026).");
    EXPECT_FALSE(dlg.findChild<QPushButton*>("Uebernehmen")->isEnabled());
    EXPECT_FALSE(dlg.findChild<QPushButton*>("Drucken")->isEnabled());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
