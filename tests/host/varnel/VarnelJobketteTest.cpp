// The job chain of the desktop program (work id 1030 of the inheritance module, 1029 of the gift
// module): its window worked with the keyboard, the calculation job run for two clients into a
// folder per client, a client without a project and one whose project another workstation holds
// reported and not counted as done, the client open before active again; Abbrechen runs nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>
#include <tuple>

#include "Durchgang.h"
#include "PdfText.h"

namespace {

using namespace durchgang;

// Another workstation holding client `nummer`'s inheritance project year until it is ended.
class JobketteSperre {
public:
    JobketteSperre(const std::string& pfad, PtOid projektVj) {
        int bereit[2], ende[2];
        if (pipe(bereit) != 0 || pipe(ende) != 0) return;
        std::fflush(nullptr);
        m_Pid = fork();
        if (m_Pid == 0) {
            close(bereit[0]);
            close(ende[1]);
            PtBase db;
            const bool ok = db.Open(pfad, PtBase::kOpenExisting).ok() && db.Lock("obj:" + std::to_string(projektVj), true).ok();
            const char c = ok ? '1' : '0';
            if (write(bereit[1], &c, 1) != 1) _exit(2);
            char x;
            (void)!read(ende[0], &x, 1);  // until the test ends this workstation
            _exit(0);
        }
        close(bereit[1]);
        close(ende[0]);
        m_Ende = ende[1];
        char c = '0';
        m_bGehalten = read(bereit[0], &c, 1) == 1 && c == '1';
        close(bereit[0]);
    }
    ~JobketteSperre() {
        if (m_Pid <= 0) return;
        close(m_Ende);
        waitpid(m_Pid, nullptr, 0);
    }
    bool Gehalten() const { return m_bGehalten; }

private:
    pid_t m_Pid = -1;
    int m_Ende = -1;
    bool m_bGehalten = false;
};

class VarnelJobkette : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (const char* home = getenv("HOME")) m_Home = home;
        setenv("HOME", m_Dir.c_str(), 1);  // the window proposes a folder in the home folder
    }
    void TearDown() override {
        if (m_Home.empty())
            unsetenv("HOME");
        else
            setenv("HOME", m_Home.c_str(), 1);
        Fixture::TearDown();
    }
    std::string m_Home;
    // Clients 4711 and 4712 with the example declaration, 4713 without a project; 4711 open.
    void Mandanten(MainWindow& w) {
        ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
        const struct {
            unsigned nummer;
            const char* name;
            bool projekt;
        } mandanten[] = {{4711, "Erbin Anna", true}, {4712, "Erbe Bruno", true}, {4713, "Ohne Projekt", false}};
        for (const auto& m : mandanten) {
            Mandant* mandant = w.NeuerMandant(m.nummer, m.name);
            ASSERT_NE(mandant, nullptr);
            m_Mandanten.push_back(mandant);
            if (m.projekt) {
                ASSERT_TRUE(w.NeuesProjekt(mandant) && w.OeffneBeispiel(mandant) && w.Speichern());
            }
        }
        ASSERT_TRUE(w.AktiviereProjekt(m_Mandanten[0]));
        m_Ui.m_Unerwartet.clear();
    }
    // Each row of the result list: "client | job | result".
    static std::vector<std::string> Zeilen(QDialog& d) {
        std::vector<std::string> out;
        auto* liste = d.findChild<QTreeWidget*>("Ergebnis");
        for (int i = 0; liste && i < liste->topLevelItemCount(); ++i) {
            QTreeWidgetItem* z = liste->topLevelItem(i);
            out.push_back((z->text(0) + " | " + z->text(1) + " | " + z->text(2)).toStdString());
        }
        return out;
    }
    // Marks the row of the list that begins with `text` with the keyboard (arrows, space).
    static void Markiere(QListWidget* liste, const QString& text) {
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Home);
        for (int i = 0; i < liste->count() && !liste->currentItem()->text().startsWith(text); ++i) QTest::keyClick(liste, Qt::Key_Down);
        ASSERT_TRUE(liste->currentItem()->text().startsWith(text)) << text.toStdString();
        QTest::keyClick(liste, Qt::Key_Space);
    }
    // Enter in the folder field: the window's default button, Starten.
    static void Starte(QDialog& d) {
        auto* feld = d.findChild<QLineEdit*>("Ausgabeordner");
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
    }
    std::vector<Mandant*> m_Mandanten;
};

TEST_F(VarnelJobkette, CalculationForTwoClientsIntoTheirFolders) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    Mandanten(w);
    const std::string ordner = m_Dir + "/kette";
    std::vector<std::string> jobs, mandanten, ergebnis, fehler;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto* jobListe = d.findChild<QListWidget*>("Jobs");
        auto* mandantenListe = d.findChild<QListWidget*>("Mandanten");
        auto* seite = d.findChild<QWidget*>("VorgangFeinsteuerungPage");
        ASSERT_TRUE(jobListe && mandantenListe && seite);
        for (int i = 0; i < jobListe->count(); ++i)
            jobs.push_back(jobListe->item(i)->text().toStdString() + (jobListe->item(i)->checkState() == Qt::Checked ? " [x]" : ""));
        for (int i = 0; i < mandantenListe->count(); ++i)
            mandanten.push_back(mandantenListe->item(i)->text().toStdString() +
                                (mandantenListe->item(i)->checkState() == Qt::Checked ? " [x]" : ""));
        // No folder: the window says so and stays.
        auto* feld = d.findChild<QLineEdit*>("Ausgabeordner");
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        Starte(d);
        fehler.push_back(d.findChild<QLabel*>("Fehler")->text().toStdString());
        Tippe(feld, QString::fromStdString(ordner));
        Markiere(mandantenListe, "4712");
        Markiere(mandantenListe, "4713");
        Markiere(jobListe, "Formulardruck");
        auto* hinweise = seite->findChild<QCheckBox*>("Hinweise");
        hinweise->setFocus();
        QTest::keyClick(hinweise, Qt::Key_Space);
        Starte(d);
        ergebnis = Zeilen(d);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    const int wartend = GetGlobalStoreList()->GetCount();
    w.WorkId(1030);
    EXPECT_EQ(jobs, (std::vector<std::string>{"Formulardruck", "Berechnung [x]", "Anlageblätterauswahl",
                                              "Übergabe Gegenstandswerte (nur einzeln aus dem Menü)",
                                              "Gebührenvorschlag (nur einzeln aus dem Menü)"}));
    EXPECT_EQ(mandanten, (std::vector<std::string>{"4711 - Erbin Anna (aktuell) [x]", "4712 - Erbe Bruno", "4713 - Ohne Projekt"}));
    EXPECT_EQ(fehler, (std::vector<std::string>{"Bitte geben Sie einen Ausgabeordner an."}));
    const std::string a = ordner + "/4711/", b = ordner + "/4712/";
    // Per client the jobs in the module's order: the form print, then the calculation.
    ASSERT_EQ(ergebnis.size(), 6u);
    EXPECT_EQ(ergebnis[0].rfind("4711 - Erbin Anna | Formulardruck | erledigt: ", 0), 0u) << ergebnis[0];
    EXPECT_NE(ergebnis[0].find(" in die Datei " + a + "Formulardruck.pdf gedruckt."), std::string::npos) << ergebnis[0];
    EXPECT_EQ(ergebnis[1], "4711 - Erbin Anna | Berechnung | erledigt: " + a + "Berechnung.pdf " + a + "Berechnungshinweise.pdf");
    EXPECT_EQ(ergebnis[2].rfind("4712 - Erbe Bruno | Formulardruck | erledigt: ", 0), 0u) << ergebnis[2];
    EXPECT_EQ(ergebnis[3], "4712 - Erbe Bruno | Berechnung | erledigt: " + b + "Berechnung.pdf " + b + "Berechnungshinweise.pdf");
    EXPECT_EQ(ergebnis[4], "4713 - Ohne Projekt | Formulardruck | nicht erledigt: Der Mandant hat kein Erbschaftsteuer-Projekt.");
    EXPECT_EQ(ergebnis[5], "4713 - Ohne Projekt | Berechnung | nicht erledigt: Der Mandant hat kein Erbschaftsteuer-Projekt.");
    EXPECT_NE(PdfText(b + "Formulardruck.pdf").find("Erbe Bruno"), std::string::npos);
    for (const std::string& pdf : {a + "Berechnung.pdf", b + "Berechnung.pdf"}) {
        const std::string text = PdfText(pdf);
        EXPECT_NE(text.find("Erbschaftsteuer"), std::string::npos) << pdf << "\n" << text.substr(0, 400);
    }
    EXPECT_NE(PdfText(a + "Berechnung.pdf").find("Erbin Anna"), std::string::npos);
    EXPECT_NE(PdfText(b + "Berechnung.pdf").find("Erbe Bruno"), std::string::npos);
    EXPECT_FALSE(PdfText(a + "Berechnungshinweise.pdf").empty());
    EXPECT_FALSE(std::filesystem::exists(ordner + "/4713/Berechnung.pdf"));
    // Nothing of the other clients' projects waits for a later save, which would write it without
    // their locks: only what the open project queued before.
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), wartend);
    // The client open before is open again; the client without a project still has none.
    EXPECT_EQ(w.GetAktMandant(), m_Mandanten[0]);
    EXPECT_NE(w.windowTitle().toStdString().find("(Mandant 4711)"), std::string::npos) << w.windowTitle().toStdString();
    MandantenProjekt* projekt = nullptr;
    ASSERT_TRUE(w.ErbschaftProjekt(m_Mandanten[2], projekt).ok());
    EXPECT_EQ(projekt, nullptr);
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty());
}

TEST_F(VarnelJobkette, ALockedClientIsReportedAndCancelRunsNothing) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    Mandanten(w);
    MandantenProjekt* projekt = nullptr;
    ASSERT_TRUE(w.ErbschaftProjekt(m_Mandanten[1], projekt).ok());
    ASSERT_TRUE(projekt && projekt->GetProjektVjSet().GetNum() == 1);
    JobketteSperre anderer(m_Pfad, projekt->GetProjektVjSet().GetOidAt(0));
    ASSERT_TRUE(anderer.Gehalten());
    const std::string ordner = m_Dir + "/kette";

    // Abbrechen: nothing runs, no folder is made.
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        Tippe(d.findChild<QLineEdit*>("Ausgabeordner"), QString::fromStdString(ordner));
        Markiere(d.findChild<QListWidget*>("Mandanten"), "4712");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    w.WorkId(1030);
    EXPECT_FALSE(std::filesystem::exists(ordner));

    std::vector<std::string> ergebnis;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        Tippe(d.findChild<QLineEdit*>("Ausgabeordner"), QString::fromStdString(ordner));
        Markiere(d.findChild<QListWidget*>("Mandanten"), "4712");
        Starte(d);
        ergebnis = Zeilen(d);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    w.WorkId(1030);
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0].rfind("4711 - Erbin Anna | Berechnung | erledigt: ", 0), 0u) << ergebnis[0];
    EXPECT_EQ(ergebnis[1].rfind("4712 - Erbe Bruno | Berechnung | nicht erledigt: Das Erbschaftsteuer-Projekt ist gesperrt", 0), 0u)
        << ergebnis[1];
    EXPECT_NE(ergebnis[1].find("Das Projekt wird gerade von einem anderen Benutzer bearbeitet."), std::string::npos) << ergebnis[1];
    EXPECT_FALSE(std::filesystem::exists(ordner + "/4712/Berechnung.pdf"));
    EXPECT_EQ(w.GetAktMandant(), m_Mandanten[0]);
    EXPECT_EQ(w.windowTitle().toStdString().find("[schreibgeschützt]"), std::string::npos) << w.windowTitle().toStdString();
}

// Two clients of one number (a file written before the number was checked under the lock): the
// chain writes each client's sheet into a file of its own, in a folder named by the number and
// the client's record, and neither sheet is lost.
TEST_F(VarnelJobkette, TwoClientsOfOneNumberNeverShareAFile) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    Mandanten(w);
    Mandant* zweiter = w.NeuerMandant(4714, "Erbin Clara");
    ASSERT_NE(zweiter, nullptr);
    ASSERT_TRUE(w.NeuesProjekt(zweiter) && w.OeffneBeispiel(zweiter) && w.Speichern());
    ASSERT_TRUE(w.AktiviereProjekt(m_Mandanten[0]));
    zweiter->Setm_MandantenNr(4712);
    ASSERT_TRUE(m_Db.Commit({zweiter}).ok());
    m_Ui.m_Unerwartet.clear();
    const std::string ordner = m_Dir + "/kette";
    std::vector<std::string> ergebnis;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        Tippe(d.findChild<QLineEdit*>("Ausgabeordner"), QString::fromStdString(ordner));
        auto* liste = d.findChild<QListWidget*>("Mandanten");
        Markiere(liste, "4711");  // off: only the two of 4712
        Markiere(liste, "4712 - Erbe Bruno");
        Markiere(liste, "4712 - Erbin Clara");
        Starte(d);
        ergebnis = Zeilen(d);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    w.WorkId(1030);
    const std::string bruno = ordner + "/4712 Datensatz " + std::to_string(m_Mandanten[1]->GetOid()) + "/",
                      clara = ordner + "/4712 Datensatz " + std::to_string(zweiter->GetOid()) + "/";
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0], "4712 - Erbe Bruno | Berechnung | erledigt: " + bruno + "Berechnung.pdf");
    EXPECT_EQ(ergebnis[1], "4712 - Erbin Clara | Berechnung | erledigt: " + clara + "Berechnung.pdf");
    EXPECT_NE(PdfText(bruno + "Berechnung.pdf").find("Erbe Bruno"), std::string::npos);
    EXPECT_NE(PdfText(clara + "Berechnung.pdf").find("Erbin Clara"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(ordner + "/4712"));
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty());
}

// Before the start the window says what the start does to the open project: it is saved and its
// windows are closed. They are, each as its form closes, and the project is open again after.
TEST_F(VarnelJobkette, TheWindowSaysThatTheOpenProjectIsSavedAndItsWindowsClosed) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.show();
    Mandanten(w);
    QAction* mantelbogen = Menueeintrag(w, "&Erfassung", "&Mantelbogen");
    ASSERT_NE(mantelbogen, nullptr);
    mantelbogen->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w.GetMdiArea()->subWindowList().size(), 1);
    std::string hinweis, nachher;
    std::vector<std::string> ergebnis;
    int offenImLauf = -1;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto* label = d.findChild<QLabel*>("Hinweis");
        hinweis = label && label->isVisible() ? label->text().toStdString() : std::string("(kein Hinweis)");
        Tippe(d.findChild<QLineEdit*>("Ausgabeordner"), QString::fromStdString(m_Dir + "/kette"));
        Starte(d);
        ergebnis = Zeilen(d);
        offenImLauf = static_cast<int>(w.GetMdiArea()->subWindowList().size());
        // After the run the window no longer says what a start would do.
        nachher = label && label->isVisible() ? label->text().toStdString() : std::string("(kein Hinweis)");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    w.WorkId(1030);
    EXPECT_EQ(nachher, "(kein Hinweis)");
    EXPECT_EQ(hinweis,
              "Starten speichert zuerst das geöffnete Erbschaftsteuer-Projekt und schließt sein geöffnetes Fenster; nach der Jobkette "
              "ist es wieder geöffnet.");
    ASSERT_EQ(ergebnis.size(), 1u);
    EXPECT_EQ(ergebnis[0].rfind("4711 - Erbin Anna | Berechnung | erledigt: ", 0), 0u) << ergebnis[0];
    EXPECT_EQ(offenImLauf, 0);
    EXPECT_EQ(w.GetAktMandant(), m_Mandanten[0]);
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty());
}

// The gift module's chain (work id 1029): the window offers the gift module's jobs and its page;
// the current client's gift is computed into its folder, a client without a gift project is
// reported, and the gift open before is open again.
TEST_F(VarnelJobkette, GiftModuleChain) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* ohne = w.NeuerMandant(4712, "Ohne Schenkung");
    Mandant* m = w.NeuerMandant(4711, "Schenker Muster");
    ASSERT_TRUE(ohne && m && w.NeuesProjekt(m));
    // The gift choice: a new gift with the client as donor, every other form confirmed.
    const auto bisher = m_Ui.m_BeiDialog;
    m_Ui.m_BeiDialog = [](QDialog& d) {
        if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") return neu->click();
        if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
        if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
        d.reject();
    };
    ASSERT_TRUE(w.AktiviereSchenkung(m));
    m_Ui.m_BeiDialog = bisher;
    ASSERT_TRUE(w.IstSchenkungAktiv());
    m_Ui.m_Unerwartet.clear();
    const std::string ordner = m_Dir + "/kette";
    std::vector<std::string> ergebnis;
    bool seite = false;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        seite = d.findChild<QWidget*>("VorgangFeinsteuerungPage") != nullptr;
        Tippe(d.findChild<QLineEdit*>("Ausgabeordner"), QString::fromStdString(ordner));
        Markiere(d.findChild<QListWidget*>("Mandanten"), "4712");
        Starte(d);
        ergebnis = Zeilen(d);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    m_Ui.m_Shown.clear();
    w.WorkId(1029);
    EXPECT_TRUE(m_Ui.m_Shown.empty()) << m_Ui.m_Shown.front();
    EXPECT_TRUE(seite);
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0], "4711 - Schenker Muster | Berechnung | erledigt: " + ordner + "/4711/Berechnung.pdf");
    EXPECT_EQ(ergebnis[1], "4712 - Ohne Schenkung | Berechnung | nicht erledigt: Der Mandant hat kein Schenkungsteuer-Projekt.");
    EXPECT_NE(PdfText(ordner + "/4711/Berechnung.pdf").find("Schenkungsteuer"), std::string::npos);
    EXPECT_EQ(w.GetAktMandant(), m);
    EXPECT_TRUE(w.IstSchenkungAktiv());
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

}  // namespace

// The chain started as a user starts it from the menu bar: "Auswertung" opened with Alt+U,
// "Jobkette..." reached with the arrow keys and Return pressed, with both modules loaded from the
// module folder as the program loads them. The run opens the projects again, and with them the
// module's menus are built anew while the menu's own handling of Return is still running. The
// menu stands until that handling has returned, even when the deferred deletes run inside the
// chain's window (as its event loop runs them); the program then goes on: the entry is there
// again, and Strg+B and Strg+D run their commands.
struct KettenModul {
    const char* name;
    bool schenkung;
};

class VarnelJobketteMenue : public VarnelJobkette, public ::testing::WithParamInterface<KettenModul> {
protected:
    void TearDown() override {
        unsetenv("VARNEL_MODULE_DIR");
        VarnelJobkette::TearDown();
    }
};

TEST_P(VarnelJobketteMenue, StartedFromTheMenuBarTheMenuStandsAndTheProgramGoesOn) {
    setenv("VARNEL_MODULE_DIR", std::filesystem::path(QUEM_LIBRARY).parent_path().c_str(), 1);
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.LadeModule(ModulLader::StandardPfad("Quem")));
    Mandant* m = w.NeuerMandant(4711, "Erbin Anna");
    ASSERT_TRUE(m && w.NeuesProjekt(m) && w.OeffneBeispiel(m) && w.Speichern());
    if (GetParam().schenkung) {
        // The gift choice: a new gift with the client as donor, every other form confirmed.
        const auto bisher = m_Ui.m_BeiDialog;
        m_Ui.m_BeiDialog = [](QDialog& d) {
            if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") return neu->click();
            if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
            if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
            d.reject();
        };
        ASSERT_TRUE(w.AktiviereSchenkung(m));
        m_Ui.m_BeiDialog = bisher;
        ASSERT_TRUE(w.IstSchenkungAktiv());
    }
    m_Ui.m_Unerwartet.clear();
    QMenu* auswertung = nullptr;
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == "A&uswertung") auswertung = a->menu();
    ASSERT_NE(auswertung, nullptr);
    const QPointer<QMenu> menue(auswertung);

    const std::string ordner = m_Dir + "/kette";
    std::vector<std::string> ergebnis;
    bool stehtImLauf = false;
    BeiQtDialog([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        Tippe(d.findChild<QLineEdit*>("Ausgabeordner"), QString::fromStdString(ordner));
        Starte(d);
        ergebnis = Zeilen(d);
        // What the window's loop runs next, while the menu's handling of Return waits for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stehtImLauf = !menue.isNull();
        QPushButton* schliessen = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "Schließen") schliessen = b;
        ASSERT_NE(schliessen, nullptr);
        schliessen->setFocus();
        QTest::keyClick(schliessen, Qt::Key_Space);
    });
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    ASSERT_TRUE(auswertung->isVisible()) << "Alt+U did not open the menu";
    for (int i = 0;
         i < auswertung->actions().size() && !(auswertung->activeAction() && auswertung->activeAction()->text() == "&Jobkette..."); ++i)
        QTest::keyClick(auswertung, Qt::Key_Down);
    ASSERT_TRUE(auswertung->activeAction() && auswertung->activeAction()->text() == "&Jobkette...");
    QTest::keyClick(auswertung, Qt::Key_Return);
    EXPECT_TRUE(stehtImLauf) << "the menu was deleted while its handling of Return ran";
    ASSERT_EQ(ergebnis.size(), 1u);
    EXPECT_EQ(ergebnis[0].rfind("4711 - Erbin Anna | Berechnung | erledigt: " + ordner + "/4711/Berechnung.pdf", 0), 0u) << ergebnis[0];
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(w.IstSchenkungAktiv(), GetParam().schenkung);
    EXPECT_EQ(w.GetAktMandant(), m);

    // The module's menu is there again and its keys run their entries.
    ASSERT_NE(Menueeintrag(w, "A&uswertung", "&Jobkette..."), nullptr);
    for (const auto& [menueText, eintrag, taste] :
         {std::tuple{"A&uswertung", "&Berechnung", Qt::Key_B}, std::tuple{"&Druck", "&Formulare", Qt::Key_D}}) {
        QAction* a = Menueeintrag(w, menueText, eintrag);
        ASSERT_NE(a, nullptr) << eintrag;
        QSignalSpy lief(a, &QAction::triggered);
        QApplication::setActiveWindow(&w);
        w.GetProjektbaum()->setFocus();
        QTest::keyClick(w.GetProjektbaum(), taste, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(lief.count(), 1) << eintrag;
    }
    bool berechnung = false;
    for (QMdiSubWindow* s : w.GetMdiArea()->subWindowList()) berechnung = berechnung || s->windowTitle() == "Berechnung";
    EXPECT_TRUE(berechnung);
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

INSTANTIATE_TEST_SUITE_P(BeideModule, VarnelJobketteMenue,
                         ::testing::Values(KettenModul{"Erbschaft", false}, KettenModul{"Schenkung", true}),
                         [](const auto& info) { return std::string(info.param.name); });
