// Abbrechen keeps nothing, and no close throws typed work away without a word: a loan added in
// "Auswahl Darlehen" with Neu and OK leaves the file again when the list is cancelled; the
// program's end asks about a valuation form's typed input the question the form's own close
// asks, and "Abbrechen" there keeps the program open with the input; Abbrechen in the legal state
// of a new gift makes no gift; Escape in the alternatives takes back the one "Neu" made. Driven
// through the real widgets offscreen.
#include <sqlite3.h>

#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <map>
#include <sstream>

#include "Demo.h"
#include "Durchgang.h"
#include "QuemFormIds.h"
#include "SteuernFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace LI = FormIds::C3_1;

// Every record of the file: its class and its bytes, by id.
std::map<long long, std::pair<int, std::string>> Bestand(const std::string& pfad) {
    std::map<long long, std::pair<int, std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(pfad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << pfad;
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT oid, cls, data FROM objects ORDER BY oid", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* daten = static_cast<const char*>(sqlite3_column_blob(s, 2));
            out[sqlite3_column_int64(s, 0)] = {sqlite3_column_int(s, 1),
                                               std::string(daten ? daten : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)))};
        }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// The records that are new or gone between two readings of the file, named by id and class.
std::string NeuOderWeg(const std::map<long long, std::pair<int, std::string>>& vorher,
                       const std::map<long long, std::pair<int, std::string>>& nachher) {
    std::ostringstream s;
    for (const auto& [oid, satz] : vorher)
        if (!nachher.count(oid)) s << " entfernt " << oid << " (Klasse " << satz.first << ")";
    for (const auto& [oid, satz] : nachher)
        if (!vorher.count(oid)) s << " neu " << oid << " (Klasse " << satz.first << ")";
    return s.str();
}

class VarnelAbbrechenTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(OeffneDemo(*m_pW));
        ASSERT_TRUE(m_pW->Speichern());
        m_Ui.m_Shown.clear();
    }
    void TearDown() override {
        m_Ui.m_Antworten.clear();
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
    // The page of `form` that shows control `id`, turned to.
    static void Bis(QWidget* form, int id) {
        auto* seiten = form->findChild<QTabBar*>();
        QWidget* w = Kind<QWidget>(form, id);
        ASSERT_TRUE(seiten && w);
        for (int i = 0; i < seiten->count() && !w->isVisible(); ++i) {
            QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(i).center());
            QApplication::processEvents();
        }
        ASSERT_TRUE(w->isVisible());
    }

    std::unique_ptr<MainWindow> m_pW;
};

// Neu in the list of loan debts, the sheet filled and confirmed with OK, then Abbrechen in the
// list: the file holds the records it held before.
TEST_F(VarnelAbbrechenTest, CancelledLoanListKeepsNoLoanAddedWithNewAndOk) {
    const auto vorher = Bestand(m_Pfad);
    QWidget* mb = Oeffne("&Mantelbogen", "Mantelbogen");
    ASSERT_NE(mb, nullptr);
    Bis(mb, MB::NachlassVerbind);
    bool blatt = false, liste = false;
    Dann([&](QDialog& d) {
        liste = d.windowTitle() == "Auswahl Darlehen";
        Dann([&](QDialog& s) {
            blatt = true;
            for (QLineEdit* e : s.findChildren<QLineEdit*>())
                if (e->isVisible() && e->isEnabled()) {
                    Tippe(e, "Darlehen der Bank");
                    break;
                }
            Klicke(&s, IDOK);
        });
        Klicke(&d, LI::Neu);
        Klicke(&d, LI::Abbrechen);
    });
    Klicke(mb, MB::NachlassVerbind);
    EXPECT_TRUE(liste);
    EXPECT_TRUE(blatt);
    ASSERT_TRUE(m_pW->Speichern());
    EXPECT_EQ(NeuOderWeg(vorher, Bestand(m_Pfad)), "");
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// A business stored in "Anlage Betriebsvermögen"; then "Neu" beside "Beteiligung" (a business
// held by it, made with its link) and Abbrechen: the file holds the records it held before, and
// the choice of businesses has the one.
TEST_F(VarnelAbbrechenTest, CancelledHoldingLeavesNoBusiness) {
    QWidget* form = Oeffne("Anlage Betriebs&vermögen", "Anlage Betriebsvermögen");
    ASSERT_NE(form, nullptr);
    form->findChild<QPushButton*>("Neu")->click();
    QApplication::processEvents();
    form->findChild<QPushButton*>("OK")->click();
    QApplication::processEvents();
    ASSERT_TRUE(m_pW->Speichern());
    const auto vorher = Bestand(m_Pfad);
    form = Oeffne("Anlage Betriebs&vermögen", "Anlage Betriebsvermögen");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->findChild<QComboBox*>("Auswahl")->count(), 1);
    QPushButton* unterNeu = form->findChild<QPushButton*>("UnterNeu");
    ASSERT_NE(unterNeu, nullptr);
    unterNeu->click();
    QApplication::processEvents();
    EXPECT_EQ(form->findChild<QComboBox*>("Auswahl")->count(), 2);
    form->findChild<QPushButton*>("Abbrechen")->click();
    QApplication::processEvents();
    ASSERT_TRUE(m_pW->Speichern());
    EXPECT_EQ(NeuOderWeg(vorher, Bestand(m_Pfad)), "");
    form = Oeffne("Anlage Betriebs&vermögen", "Anlage Betriebsvermögen");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QComboBox*>("Auswahl")->count(), 1);
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// Input typed into the demo's plot form, then Datei › Beenden: the form's own question comes;
// "Abbrechen" keeps the program and the form open with the input, nothing is stored.
TEST_F(VarnelAbbrechenTest, EndOfTheProgramAsksAboutAValuationFormsInput) {
    const auto vorher = Bestand(m_Pfad);
    QWidget* form = Oeffne("Anlage &Grundstückswert", "Anlage Grundstückswert");
    ASSERT_NE(form, nullptr);
    QLineEdit* feld = nullptr;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
            feld = e;
            break;
        }
    ASSERT_NE(feld, nullptr);
    Tippe(feld, "04299");
    m_Ui.m_Antworten = {IDCANCEL};
    m_Ui.m_Shown.clear();
    Menueeintrag(*m_pW, "&Datei", "&Beenden")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_Ui.m_Shown.size(), 1u);
    EXPECT_NE(m_Ui.m_Shown[0].find("sind Eingaben noch nicht gespeichert"), std::string::npos) << m_Ui.m_Shown[0];
    EXPECT_TRUE(m_pW->isVisible());
    EXPECT_EQ(feld->text().toStdString(), "04299");
    const auto nachher = Bestand(m_Pfad);
    EXPECT_EQ(vorher, nachher) << "stored without the question";
}

// The gift choice's "Neu", the client as donor with OK, then Abbrechen in "Auswahl Rechtsstand":
// the gift choice is still there, and after its own Abbrechen the file holds the records it held
// before (read over its own connection). The gift project itself is opened
// first, by the file menu, with Abbrechen in its gift choice.
TEST_F(VarnelAbbrechenTest, CancelledLegalStateOfANewGiftMakesNoGift) {
    ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
    Dann([&](QDialog& d) { Klicke(&d, IDCANCEL); });
    QAction* oeffnen = Menueeintrag(*m_pW, "&Datei", "Schen&kungsteuer-Projekt öffnen");
    ASSERT_NE(oeffnen, nullptr);
    oeffnen->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(m_pW->IstSchenkungAktiv());
    const auto vorher = Bestand(m_Pfad);
    std::vector<std::string> titel;
    bool wiederDa = false;
    Dann([&](QDialog& d) {
        titel.push_back(d.windowTitle().toStdString());
        Dann([&](QDialog& o) {
            titel.push_back(o.windowTitle().toStdString());
            if (auto* schenker = o.findChild<QRadioButton*>("14303")) schenker->click();
            Klicke(&o, IDOK);
        });
        Dann([&](QDialog& r) {
            titel.push_back(r.windowTitle().toStdString());
            Klicke(&r, IDCANCEL);
        });
        Klicke(&d, 11201);  // "Neu"
        // The choice is there again after the legal state was cancelled; its own Abbrechen.
        wiederDa = d.isVisible();
        if (wiederDa) Klicke(&d, IDCANCEL);
    });
    m_pW->Befehl(94);  // the gift choice
    QApplication::processEvents();
    EXPECT_EQ(titel, (std::vector<std::string>{"Auswahl Schenkung", "Auswahl des Schenker/Beschenkter", "Auswahl Rechtsstand"}));
    EXPECT_TRUE(wiederDa);
    m_Ui.m_Schritte.clear();
    ASSERT_TRUE(m_pW->Speichern());
    EXPECT_EQ(NeuOderWeg(vorher, Bestand(m_Pfad)), "");
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// "Neu ..." in the alternatives (a copy of the demo's declaration named in the name dialog), then
// Escape in the list: no record is new or gone in the file (read over its own connection), the
// list shows the standard alone, and the sheet computes what it computed before.
TEST_F(VarnelAbbrechenTest, EscapeInTheAlternativesTakesBackTheNewOne) {
    const auto blatt = [this] {
        QAction* berechnung = Menueeintrag(*m_pW, "A&uswertung", "&Berechnung");
        if (!berechnung) return std::vector<std::string>{};
        berechnung->trigger();
        QApplication::processEvents();
        std::vector<std::string> zeilen;
        for (QMdiSubWindow* s : m_pW->GetMdiArea()->subWindowList())
            if (s->windowTitle() == "Berechnung") {
                zeilen = Blattzeilen(s->widget());
                s->close();
            }
        QApplication::processEvents();
        return zeilen;
    };
    const std::vector<std::string> vorher = blatt();
    ASSERT_FALSE(vorher.empty());
    ASSERT_TRUE(m_pW->Speichern());
    const auto bestand = Bestand(m_Pfad);
    int zeilenMitNeu = -1, zeilenDanach = -1;
    for (const bool escape : {true, false}) {
        Dann([&](QDialog& d) {
            auto* liste = d.findChild<QListWidget*>("20010");
            ASSERT_NE(liste, nullptr);
            if (!escape) {
                zeilenDanach = liste->count();
                return Klicke(&d, IDOK);
            }
            liste->setCurrentRow(0);
            Dann([](QDialog& n) {
                Tippe(&n, 10150, "Probe");
                Klicke(&n, IDOK);
            });
            Klicke(&d, 11201);  // "Neu ..."
            zeilenMitNeu = liste->count();
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_Escape);
        });
        m_pW->Befehl(45451);
        QApplication::processEvents();
    }
    EXPECT_EQ(zeilenMitNeu, 2);
    EXPECT_EQ(zeilenDanach, 1);
    ASSERT_TRUE(m_pW->Speichern());
    EXPECT_EQ(NeuOderWeg(bestand, Bestand(m_Pfad)), "");
    EXPECT_EQ(blatt(), vorher);
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

}  // namespace
