// The job chain of the desktop program (work id 1030 of the inheritance module, 1029 of the gift
// module): its window worked with the keyboard, the calculation job run for two clients into a
// folder per client, a client without a project and one whose project another workstation holds
// reported and not counted as done, the client open before active again; Abbrechen runs nothing.
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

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
