// A save writes only what the user changed: each page of both main returns, opened on a filled
// declaration and saved with Ctrl+S untouched, leaves every stored record as it was; a value
// changed on a page changes that value only. Driven through the real widgets offscreen.
#include <sqlite3.h>

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <map>
#include <sstream>

#include "Demo.h"
#include "Durchgang.h"
#include "PalvornFormIds.h"
#include "QuemFormIds.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace SB = FormIds::SNK_MB12_1;

// Every record of the file: its class and its bytes, by id.
std::map<long long, std::pair<int, std::string>> Datensaetze(const std::string& pfad) {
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

// The records that differ between two readings of the file, named by id and class.
std::string Unterschiede(const std::map<long long, std::pair<int, std::string>>& vorher,
                         const std::map<long long, std::pair<int, std::string>>& nachher) {
    std::ostringstream s;
    for (const auto& [oid, satz] : vorher) {
        auto it = nachher.find(oid);
        if (it == nachher.end())
            s << " entfernt " << oid << " (Klasse " << satz.first << ")";
        else if (it->second != satz)
            s << " geändert " << oid << " (Klasse " << satz.first << ")";
    }
    for (const auto& [oid, satz] : nachher)
        if (!vorher.count(oid)) s << " neu " << oid << " (Klasse " << satz.first << ")";
    return s.str();
}

QWidget* OeffneMantelbogen(MainWindow& w) {
    QAction* a = Menueeintrag(w, "&Erfassung", "&Mantelbogen");
    if (!a) return nullptr;
    a->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void ZeigeSeite(QWidget* form, int index) {
    auto* seiten = form->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    ASSERT_LT(index, seiten->count());
    QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(index).center());
    QApplication::processEvents();
    ASSERT_EQ(seiten->currentIndex(), index);
}

// Ctrl+S typed in the form.
void StrgS(MainWindow& w, QWidget* form) {
    QApplication::setActiveWindow(&w);
    QWidget* ziel = form;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled()) {
            ziel = e;
            break;
        }
    ziel->setFocus();
    QTest::keyClick(ziel, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
}

struct Seitenfall {
    const char* name;
    bool schenkung;  // the gift's main return, else the inheritance's
    int seite;       // the page, from 0
};

const Seitenfall kSeiten[] = {
    {"Erbschaft1", false, 0}, {"Erbschaft2", false, 1}, {"Erbschaft3", false, 2}, {"Erbschaft4", false, 3},
    {"Schenkung1", true, 0},  {"Schenkung2", true, 1},  {"Schenkung3", true, 2},  {"Schenkung4", true, 3},
};

class VarnelUnveraendertTest : public Fixture, public ::testing::WithParamInterface<Seitenfall> {
protected:
    // The demo with both modules; for a gift case a new gift of the demo client made current,
    // whose page 3 holds household goods and other objects typed and saved.
    void Oeffne(MainWindow& w, bool schenkung) {
        w.resize(1280, 900);
        w.show();
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
        ASSERT_TRUE(OeffneDemo(w));
        if (!schenkung) return;
        Dann([](QDialog& d) { Klicke(&d, 11201); });  // Auswahl Schenkung: Neu
        Dann([](QDialog& d) {                         // the client gives
            Klicke(&d, 14303);
            Klicke(&d, 1);
        });
        Dann([](QDialog& d) { Klicke(&d, 1); });  // the legal state offered
        ASSERT_TRUE(w.AktiviereSchenkung(w.GetAktMandant()));
        QWidget* form = OeffneMantelbogen(w);
        ASSERT_NE(form, nullptr);
        ZeigeSeite(form, 2);
        Tippe(form, SB::HausratWert, "20.000");
        Tippe(form, SB::AndereWert, "5.000");
        StrgS(w, form);
        ASSERT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
        for (QMdiSubWindow* sub : w.GetMdiArea()->subWindowList()) sub->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the event loop does
        ASSERT_TRUE(w.GetMdiArea()->subWindowList().isEmpty());
    }
};

TEST_P(VarnelUnveraendertTest, PageSavedUntouchedKeepsEveryStoredRecord) {
    const Seitenfall& f = GetParam();
    MainWindow w(&m_Db, &m_Ui);
    Oeffne(w, f.schenkung);
    ASSERT_TRUE(w.Speichern());
    const auto vorher = Datensaetze(m_Pfad);
    ASSERT_FALSE(vorher.empty());
    QWidget* form = OeffneMantelbogen(w);
    ASSERT_NE(form, nullptr);
    ZeigeSeite(form, f.seite);
    StrgS(w, form);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    EXPECT_EQ(Unterschiede(vorher, Datensaetze(m_Pfad)), "");
    for (const std::string& t : m_Ui.m_Shown) ADD_FAILURE() << "said: " << t;
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
    w.BeendeModul();
}

INSTANTIATE_TEST_SUITE_P(Seiten, VarnelUnveraendertTest, ::testing::ValuesIn(kSeiten),
                         [](const ::testing::TestParamInfo<Seitenfall>& i) { return std::string(i.param.name); });

class VarnelGeaendertTest : public Fixture {};

// Counts the paint events of the widgets inside a subwindow, by the subwindow's title.
class Malzaehler : public QObject {
public:
    Malzaehler() { QApplication::instance()->installEventFilter(this); }
    ~Malzaehler() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                    ++m_Anzahl[sub->windowTitle().toStdString()];
                    break;
                }
        return false;
    }
    int Anzahl(const std::string& titel) const { return m_Anzahl.count(titel) ? m_Anzahl.at(titel) : 0; }

private:
    std::map<std::string, int> m_Anzahl;
};

// The windows of a test are painted only where it says so: a window shown in a test that does
// not is never painted, and so grabs no pixel of its own.
class VarnelGemaltTest : public Fixture {
protected:
    bool Gemalt() const override { return true; }
};
int Malereignisse(QMainWindow& w) {
    auto* mdi = new QMdiArea;
    QMdiSubWindow* sub = mdi->addSubWindow(new QLabel("Probe"));
    sub->setWindowTitle("Probe");
    w.setCentralWidget(mdi);
    Malzaehler zaehler;
    w.resize(300, 200);
    w.show();
    QApplication::processEvents();
    sub->widget()->update();
    QApplication::processEvents();
    w.grab();
    return zaehler.Anzahl("Probe");
}
TEST_F(VarnelGeaendertTest, AWindowOfATestThatDoesNotPaintIsNeverPainted) {
    QMainWindow w;
    EXPECT_EQ(Malereignisse(w), 0);
}
TEST_F(VarnelGemaltTest, AWindowOfATestThatPaintsIsPainted) {
    QMainWindow w;
    EXPECT_GT(Malereignisse(w), 0);
}

// The demo's jewellery stands on the sheet under its own name; the household goods changed on
// page 3 change their value only, and the jewellery keeps its name.
TEST_F(VarnelGeaendertTest, ChangedValueKeepsTheOtherItemsAndItsOwnName) {
    MainWindow w(&m_Db, &m_Ui);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(OeffneDemo(w));
    QWidget* form = OeffneMantelbogen(w);
    ASSERT_NE(form, nullptr);
    ZeigeSeite(form, 2);
    Tippe(form, MB::HausratWert, "50.000");
    StrgS(w, form);
    ASSERT_EQ(w.statusBar()->currentMessage().toStdString(), "Gespeichert.");
    // The calculation window is painted after the command as the screen does, though the test's
    // other windows are not (Ungemalt).
    Malzaehler gemalt;
    const VorBerechnung b = MitBerechnungVorn(w, [] {});
    EXPECT_GT(gemalt.Anzahl("Berechnung"), 0);
    const auto hat = [&b](const std::string& teil) {
        for (const std::string& z : b.nachher)
            if (z.find(teil) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(hat("Schmuck"));
    EXPECT_FALSE(hat("Andere Gegenstände"));
    EXPECT_TRUE(hat("50.000"));
    w.BeendeModul();
}

}  // namespace

namespace {

// Page 2 of the demo's main return counts its one plot as "1", not "1,00".
TEST_F(VarnelGeaendertTest, CountsOfAnnexesShowWithoutDecimals) {
    MainWindow w(&m_Db, &m_Ui);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(OeffneDemo(w));
    QWidget* form = OeffneMantelbogen(w);
    ASSERT_NE(form, nullptr);
    ZeigeSeite(form, 1);
    QLineEdit* anzahl = Kind<QLineEdit>(form, MB::GVInlandAnzahl);
    ASSERT_NE(anzahl, nullptr);
    EXPECT_EQ(anzahl->text().toStdString(), "1");
    w.BeendeModul();
}

}  // namespace
