// How the desktop program keeps up with a large declaration, offscreen: 20 acquirers and 1,000
// bank deposits (KV_TEMPO_GROESSE=10000x50: lines × acquirers) typed into the program's dialogs by
// the test, saved (KV_TEMPO_DATEI=path keeps the saved file there, and a later run of the same
// size takes it instead of typing again); then, in the program opened again, each step timed on
// its own: the main window shown and painted, the module loaded, the client activated, the main
// return opened, its pages turned, the list opened and committed; each against the time it takes
// to load the declaration (the file opened and every record of the declaration read, on its own
// before the program's window). The ratios are printed, not limited: the machine a test runs on
// says nothing about the user's.
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
// Built with -DKV_TEMPO_CALLGRIND and run under `valgrind --tool=callgrind --instr-atstart=no`,
// each round writes one profile per step (named as the step), the typing before it unmeasured.
#ifdef KV_TEMPO_CALLGRIND
#include <valgrind/callgrind.h>
#define MESSBEGINN()                     \
    do {                                 \
        CALLGRIND_START_INSTRUMENTATION; \
        CALLGRIND_ZERO_STATS;            \
    } while (0)
#define MESSPUNKT(n) CALLGRIND_DUMP_STATS_AT(n)
#else
#define MESSBEGINN()
#define MESSPUNKT(n)
#endif

#include "Durchgang.h"
#include "ERBMainApp.h"
#include "ErbschaftLesen.h"
#include "QuemFormIds.h"
#include "gristel_qt/GXGridView.h"

namespace {

using namespace durchgang;
namespace MB = FormIds::ERB_MB12_1;
namespace P = FormIds::F4F1A16;

// Acquirers and bank lines: 20 × 1,000 unless KV_TEMPO_GROESSE names others ("10000x50").
struct Groesse {
    int zeilen = 1000, erwerber = 20;
};
Groesse TempoGroesse() {
    Groesse g;
    const char* env = std::getenv("KV_TEMPO_GROESSE");
    int z = 0, e = 0;
    if (env && std::sscanf(env, "%dx%d", &z, &e) == 2 && z > 0 && e > 0) g = {z, e};
    return g;
}
const Groesse kGroesse = TempoGroesse();
const int kErwerber = kGroesse.erwerber, kZeilen = kGroesse.zeilen;

QWidget* Aktiv(MainWindow& w) {
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

// Loading the declaration: the file opened on its own and every record of the client's
// declaration read; the milliseconds, or a negative figure when it could not be read. The file is
// closed and the store emptied afterwards, so that the program reads everything from the file
// again and nothing of this load helps it.
double LadeErklaerung(const std::string& pfad, unsigned mandantenNr, long& saetze) {
    GetGlobalStoreList()->Clear();
    double ms = -1;
    {
        QElapsedTimer uhr;
        uhr.start();
        PtBase db;
        if (!db.Open(pfad, PtBase::kOpenExisting).ok()) return -1;
        Mandant* mandant = dolmar::FindMandant(&db, mandantenNr);
        MandantenProjekt* projekt = nullptr;
        MandantenProjektVj* projektVj = nullptr;
        StSteuerErklaerungsAlternative* obj = nullptr;
        if (mandant && dolmar::FindOrCreateProjekt(mandant, ERBMainApp::kModulArt, 0, projekt) == 0 &&
            dolmar::FindProjektVj(projekt, ERBMainApp::kJahr, nullptr, projektVj) == 0 && projektVj->GetNumAlternativen() > 0 &&
            projektVj->GetAlternative(obj, 0) == 0 && obj) {
            ERBStErklAlternative alt(obj);
            double anteile = 0;
            if (kvtest::LiesErbschaft(alt, anteile, saetze) == 0 && anteile > 0) ms = uhr.nsecsElapsed() / 1e6;
        }
        for (PtObject* o : std::initializer_list<PtObject*>{obj, projektVj, projekt, mandant}) dolmar::Release(o);
        PtUnlockAll(&db);
        GetGlobalStoreList()->Forget(&db);
        db.Close();
    }
    GetGlobalStoreList()->Clear();
    return ms;
}

void Seite(QWidget* form, int index) {
    auto* seiten = form->findChild<QTabBar*>();
    ASSERT_NE(seiten, nullptr);
    QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(index).center());
    QApplication::processEvents();
}

class VarnelTempoTest : public Fixture {
protected:
    // Its timed steps paint, as the screen does (the typing before them is unpainted).
    bool Gemalt() const override { return true; }

    // One round: the declaration loaded on its own, then the program opened on the file, the main
    // return opened, its pages turned and the list opened and committed; the figures printed.
    void Runde() {
        long saetze = 0;
        MESSBEGINN();
        const double laden = LadeErklaerung(m_Pfad, 4711, saetze);
        MESSPUNKT("laden");
        ASSERT_GT(laden, 0);
        // The acquirers with a share of every item, the items and the lines of the list.
        EXPECT_GE(saetze, kErwerber * (kZeilen + 1) + 2 * kZeilen);
        ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());

        // Each step apart: the window's first paint is no part of the client's activation.
        QElapsedTimer uhr;
        uhr.start();
        MainWindow w(&m_Db, &m_Ui);
        m_Ui.SetParent(&w);
        w.resize(1280, 900);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        const double zeigen = uhr.nsecsElapsed() / 1e6;  // made, shown and painted
        MESSPUNKT("zeigen");
        uhr.restart();
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        QApplication::processEvents();
        const double modul = uhr.nsecsElapsed() / 1e6;
        MESSPUNKT("modul");
        uhr.restart();
        emit w.GetMandantenbaum()->itemActivated(w.GetMandantenbaum()->topLevelItem(0), 0);
        QApplication::processEvents();
        const double aktivieren = uhr.nsecsElapsed() / 1e6;  // takes the lock and reads the client only
        MESSPUNKT("aktivieren");
        ASSERT_NE(w.GetAktMandant(), nullptr);

        uhr.restart();
        Menueeintrag(w, "&Erfassung", "&Mantelbogen")->trigger();
        QApplication::processEvents();
        const double oeffnen = uhr.nsecsElapsed() / 1e6;
        MESSPUNKT("oeffnen");
        QWidget* mb = Aktiv(w);
        ASSERT_NE(mb, nullptr);

        double blaettern = 0, seiten[4] = {};  // pages 2, 3, 4 and 1 again
        for (int seite : {1, 2, 3, 0}) {
            uhr.restart();
            Seite(mb, seite);
            seiten[seite] = uhr.nsecsElapsed() / 1e6;
            MESSPUNKT(("seite" + std::to_string(seite + 1)).c_str());
            blaettern = std::max(blaettern, seiten[seite]);
        }
        Seite(mb, 1);
        MESSPUNKT("seite2wieder");
        double listeOeffnen = 0, listeUebernehmen = 0;
        int zeilen = 0;
        Dann([&](QDialog& d) {
            listeOeffnen = uhr.nsecsElapsed() / 1e6;  // opened and shown
            MESSPUNKT("listeOeffnen");
            zeilen = d.findChild<CGXGridView*>("16100")->model()->rowCount({});
            uhr.restart();
            Klicke(&d, IDOK);
            listeUebernehmen = uhr.nsecsElapsed() / 1e6;  // committed
            MESSPUNKT("listeUebernehmen");
        });
        uhr.restart();
        Klicke(mb, MB::Bankguthaben);
        EXPECT_EQ(zeilen, kZeilen);
        const double liste = listeOeffnen + listeUebernehmen;
        std::printf(
            "%d Zeilen × %d Erwerber: Laden der Erklärung (%ld Datensätze) %.1f ms; im Verhältnis zum Laden: Hauptfenster zeigen "
            "%.2f (%.1f ms), Modul laden %.2f, Mandant aktivieren %.2f (%.1f ms), Mantelbogen öffnen %.2f, Seite wechseln (längste) "
            "%.2f (Seite 1 bis 4: %.2f %.2f %.2f %.2f), Liste mit %d Zeilen öffnen %.2f, übernehmen %.2f\n",
            kZeilen, kErwerber, saetze, laden, zeigen / laden, zeigen, modul / laden, aktivieren / laden, aktivieren, oeffnen / laden,
            blaettern / laden, seiten[0] / laden, seiten[1] / laden, seiten[2] / laden, seiten[3] / laden, zeilen, listeOeffnen / laden,
            listeUebernehmen / laden);
        RecordProperty("LadenMs", std::to_string(laden));
        RecordProperty("VerhaeltnisZeigen", std::to_string(zeigen / laden));
        RecordProperty("VerhaeltnisModul", std::to_string(modul / laden));
        RecordProperty("VerhaeltnisAktivieren", std::to_string(aktivieren / laden));
        RecordProperty("VerhaeltnisMantelbogen", std::to_string(oeffnen / laden));
        RecordProperty("VerhaeltnisSeite", std::to_string(blaettern / laden));
        RecordProperty("VerhaeltnisListe", std::to_string(liste / laden));
        w.BeendeModul();
    }
};

TEST_F(VarnelTempoTest, LargeDeclarationAgainstItsLoading) {
    // The declaration typed once for many runs (profiling): taken from KV_TEMPO_DATEI when that
    // file is there, written there after the typing when it is not.
    const char* datei = std::getenv("KV_TEMPO_DATEI");
    const bool wieder = datei && std::filesystem::exists(datei);
    if (wieder) {
        PtUnlockAll(&m_Db);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        std::filesystem::copy_file(datei, m_Pfad, std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
    } else {
        // The declaration is typed into windows and dialogs that are shown but not painted:
        // nothing looks at their pixels, and painting the list after every key took most of the
        // test's time under the address sanitizer. The timed steps (Runde) paint as ever.
        MainWindow w(&m_Db, &m_Ui);
        m_Ui.SetParent(&w);
        w.resize(1280, 900);
        w.setUpdatesEnabled(false);
        w.show();
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        Mandant* m = w.NeuerMandant(4711, "Erblasser Gross");
        ASSERT_TRUE(m && w.NeuesProjekt(m));
        m_Ui.m_Unerwartet.clear();
        Menueeintrag(w, "&Erfassung", "&Mantelbogen")->trigger();
        QApplication::processEvents();
        Dann([&](QDialog& d) {
            d.setUpdatesEnabled(false);
            Tippe(&d, FormIds::ER1_AL0::Todestag, "14.09.2023");
            Klicke(&d, IDOK);
        });
        Klicke(Aktiv(w), MB::AllgemeineAngaben);
        for (int i = 1; i <= kErwerber; ++i) {
            Dann([&](QDialog& d) {
                d.setUpdatesEnabled(false);
                Klicke(&d, FormIds::F4F::Neu);
            });
            Menueeintrag(w, "&Erfassung", "Anlage &Erwerber")->trigger();
            QApplication::processEvents();
            QWidget* form = Aktiv(w);
            ASSERT_NE(form, nullptr);
            Dann([&](QDialog& d) {
                d.setUpdatesEnabled(false);
                Tippe(&d, P::Name, ("Erbe " + std::to_string(i)).c_str());
                Tippe(&d, P::Zaehler, "1");
                Tippe(&d, P::Nenner, std::to_string(kErwerber).c_str());
                Klicke(&d, IDOK);
            });
            Klicke(form, FormIds::ERWERBER16_1::AllgemeineAngaben);
            form->findChild<QPushButton*>("Speichern")->click();
            w.GetMdiArea()->activeSubWindow()->close();
            QApplication::processEvents();
        }
        QWidget* mb = nullptr;
        for (QMdiSubWindow* sub : w.GetMdiArea()->subWindowList())
            if (sub->windowTitle() == "Mantelbogen") mb = sub->widget();
        ASSERT_NE(mb, nullptr);
        w.GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(mb->parentWidget()));
        Seite(mb, 1);
        Dann([&](QDialog& d) {
            d.setUpdatesEnabled(false);
            auto* grid = d.findChild<CGXGridView*>("16100");
            ASSERT_NE(grid, nullptr);
            for (int r = 1; r <= kZeilen; ++r) {
                Klicke(&d, 11201);
                const QModelIndex i = grid->model()->index(r - 1, 4);
                grid->setCurrentIndex(i);
                QTest::keyClick(grid, Qt::Key_F2);
                QLineEdit* edit = nullptr;
                for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible()) edit = e;
                ASSERT_NE(edit, nullptr) << r;
                QTest::keyClicks(edit, QString::number(1000 + r));
                QTest::keyClick(edit, Qt::Key_Return);
            }
            Klicke(&d, IDOK);
        });
        Klicke(mb, MB::Bankguthaben);
        EXPECT_EQ(Kind<QLineEdit>(mb, MB::Bank1Name)->text().toStdString(), "siehe Anlageblatt");
        m_Ui.m_Shown.clear();
        Menueeintrag(w, "&Datei", "&Speichern")->trigger();
        EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
        w.BeendeModul();
    }
    if (datei && !wieder) {
        PtUnlockAll(&m_Db);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        std::filesystem::copy_file(m_Pfad, datei);
        ASSERT_TRUE(m_Db.Open(m_Pfad, PtBase::kOpenExisting).ok());
    }
    // KV_TEMPO_RUNDEN rounds of load and program (default one), for profiling or a noisy machine.
    const char* runden = std::getenv("KV_TEMPO_RUNDEN");
    const int n = runden && std::atoi(runden) > 0 ? std::atoi(runden) : 1;
    for (int runde = 0; runde < n; ++runde) {
        PtUnlockAll(&m_Db);
        GetGlobalStoreList()->Clear();
        m_Db.Close();
        Runde();
        if (HasFatalFailure()) return;
    }
    for (const std::string& t : m_Ui.m_Unerwartet) ADD_FAILURE() << "dialog not waited for: " << t;
}

}  // namespace
