// The key table of the desktop program, offscreen, with both modules loaded as the program loads
// them: every key a menu entry shows runs that entry's command, from the trees and from a text
// field of an open form, and no entry shows a key that is not bound.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeWidget>
#include <map>
#include <set>
#include <span>

#include "Durchgang.h"
#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"

namespace {

using namespace durchgang;

// What a key did, beyond running its entry's command: the window or dialog it opened.
enum class Folge { Befehl, Fenster, Dialog, Gespeichert };

struct Taste {
    const char* menue;
    const char* eintrag;
    const char* taste;  // as the menu shows it (portable text)
    Folge folge;
    const char* was;  // the window's title or the dialog's title
    bool ausFeld;     // also pressed in a text field of an open form
};

// The form version of the client's declaration as stored (read from the file on its own).
std::string GespeicherteVersion(const std::string& pfad, unsigned mandantenNr) {
    std::string version = "(nicht gelesen)";
    PtBase db;
    if (!db.Open(pfad, PtBase::kOpenExisting).ok()) return version;
    Mandant* mandant = dolmar::FindMandant(&db, mandantenNr);
    MandantenProjekt* projekt = nullptr;
    MandantenProjektVj* projektVj = nullptr;
    StSteuerErklaerungsAlternative* obj = nullptr;
    if (mandant && dolmar::FindOrCreateProjekt(mandant, ERBMainApp::kModulArt, 0, projekt) == 0 &&
        dolmar::FindProjektVj(projekt, ERBMainApp::kJahr, nullptr, projektVj) == 0 && projektVj->GetNumAlternativen() > 0 &&
        projektVj->GetAlternative(obj, 0) == 0 && obj) {
        ERBStErklAlternative alt(obj);
        version = alt.m_Version.Str();
    }
    for (PtObject* o : std::initializer_list<PtObject*>{obj, projektVj, projekt, mandant}) dolmar::Release(o);
    PtUnlockAll(&db);
    GetGlobalStoreList()->Forget(&db);
    db.Close();
    return version;
}

// The host's file menu, the same in both modules (Ctrl+Shift+G and Ctrl+Q are pressed on their
// own: they change the module and end the program).
const Taste kDatei[] = {
    {"&Datei", "&Neuer Mandant...", "Ctrl+Shift+N", Folge::Dialog, "Neuer Mandant", true},
    {"&Datei", "&Listenansicht...", "Ctrl+Shift+L", Folge::Dialog, "Listenansicht", true},
    {"&Datei", "&Speichern", "Ctrl+S", Folge::Gespeichert, "", false},
};

const Taste kErbschaft[] = {
    {"&Erfassung", "&Mantelbogen", "Ctrl+M", Folge::Fenster, "Mantelbogen", true},
    {"&Erfassung", "Anlage &Erwerber", "Ctrl+E", Folge::Dialog, "Auswahl Erwerber", true},
    {"&Erfassung", "Anlage S&teuerentlastungen", "Ctrl+T", Folge::Befehl, "", true},
    {"&Erfassung", "Anlage &Grundstückswert", "Ctrl+G", Folge::Befehl, "", true},
    {"&Erfassung", "Einlageblatt G&rundstückswert", "Ctrl+R", Folge::Befehl, "", true},
    {"A&uswertung", "&Berechnung", "Ctrl+B", Folge::Fenster, "Berechnung", true},
    {"&Druck", "&Formulare", "Ctrl+D", Folge::Befehl, "", true},
};

const Taste kSchenkung[] = {
    {"&Erfassung", "&Mantelbogen", "Ctrl+M", Folge::Fenster, "Mantelbogen Schenkungsteuer", true},
    {"&Erfassung", "Anlage S&teuerentlastungen", "Ctrl+T", Folge::Befehl, "", true},
    {"&Erfassung", "Anlage &Grundstückswert", "Ctrl+G", Folge::Befehl, "", true},
    {"&Erfassung", "Einlageblatt G&rundstückswert", "Ctrl+R", Folge::Befehl, "", true},
    {"A&uswertung", "&Berechnung", "Ctrl+B", Folge::Fenster, "Berechnung", true},
    {"&Druck", "&Formulare", "Ctrl+D", Folge::Befehl, "", true},
};

// Keys the program keeps out of the table because they change the module or end it.
const std::set<std::string> kEigeneSchritte = {"Ctrl+Shift+G", "Ctrl+Q", "Ctrl+Shift+P"};

class VarnelTastenTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // The program's dialogs are noted by title; the gift module's first questions are answered
        // (a new gift, the client as donor, the legal state offered), every other one cancelled.
        m_Ui.m_BeiDialog = [this](QDialog& d) {
            m_Dialoge.push_back(d.windowTitle().toStdString());
            if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") {
                neu->click();
                return;
            }
            if (d.windowTitle() == "Auswahl des Schenker/Beschenkter" || d.windowTitle() == "Auswahl Rechtsstand") {
                if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
                if (auto* ok = d.findChild<QPushButton*>("1")) ok->click();
                return;
            }
            d.reject();
        };
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pW.get()));
        // As the program starts: the inheritance module, then the gift module beside it.
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pMandant = m_pW->NeuerMandant(4711, "Erblasser Muster");
        ASSERT_NE(m_pMandant, nullptr);
    }
    void TearDown() override {
        m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }

    // Every entry of the menu bar that shows a key: "menu|entry" -> key. No entry's text carries
    // a key of its own (Qt would show it beside the text, bound or not).
    std::map<std::string, std::string> GezeigteTasten() {
        std::map<std::string, std::string> tasten;
        for (QAction* m : m_pW->menuBar()->actions()) {
            if (!m->menu()) continue;
            emit m->menu()->aboutToShow();  // the entries' enabling, as when the menu opens
            for (QAction* a : m->menu()->actions()) {
                EXPECT_FALSE(a->text().contains('\t')) << a->text().toStdString();
                if (!a->shortcut().isEmpty())
                    tasten[m->text().toStdString() + "|" + a->text().toStdString()] = a->shortcut().toString().toStdString();
            }
        }
        return tasten;
    }

    // The first text field of the active module's main return, opened when it is not.
    QLineEdit* Textfeld() {
        QMdiSubWindow* mb = nullptr;
        for (QMdiSubWindow* s : m_pW->GetMdiArea()->subWindowList())
            if (s->windowTitle().startsWith("Mantelbogen")) mb = s;
        if (!mb) {
            Menueeintrag(*m_pW, "&Erfassung", "&Mantelbogen")->trigger();
            QApplication::processEvents();
            for (QMdiSubWindow* s : m_pW->GetMdiArea()->subWindowList())
                if (s->windowTitle().startsWith("Mantelbogen")) mb = s;
        }
        if (!mb) return nullptr;
        m_pW->GetMdiArea()->setActiveSubWindow(mb);
        for (QLineEdit* e : mb->widget()->findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) return e;
        return nullptr;
    }

    // Closes every window of the area but the main return, so that each key starts alike.
    void RaeumeAuf() {
        for (QMdiSubWindow* s : m_pW->GetMdiArea()->subWindowList())
            if (!s->windowTitle().startsWith("Mantelbogen")) s->close();
        QApplication::processEvents();
        m_Dialoge.clear();
        m_Ui.m_Shown.clear();
        m_pW->statusBar()->clearMessage();
    }

    // `t` pressed in `ziel`: its entry ran once and did what it does.
    void Druecke(const Taste& t, QWidget* ziel, const char* wo) {
        SCOPED_TRACE(std::string(t.eintrag) + " (" + t.taste + ") " + wo);
        QAction* a = Menueeintrag(*m_pW, t.menue, t.eintrag);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(ziel, nullptr);
        RaeumeAuf();
        QSignalSpy lief(a, &QAction::triggered);
        if (t.folge == Folge::Dialog && (std::string(t.was) == "Neuer Mandant" || std::string(t.was) == "Listenansicht"))
            BeiQtDialog([this](QDialog& d) {
                m_Dialoge.push_back(d.windowTitle().toStdString());
                d.reject();
            });
        QApplication::setActiveWindow(m_pW.get());
        ziel->setFocus();
        QApplication::processEvents();
        const QKeySequence taste(QString::fromUtf8(t.taste));
        QTest::keyClick(ziel, static_cast<Qt::Key>(taste[0].key()), taste[0].keyboardModifiers());
        QApplication::processEvents();
        EXPECT_EQ(lief.count(), 1) << "the key did not run its entry";
        switch (t.folge) {
            case Folge::Befehl:
                break;
            case Folge::Fenster: {
                QMdiSubWindow* aktiv = m_pW->GetMdiArea()->activeSubWindow();
                ASSERT_NE(aktiv, nullptr);
                EXPECT_EQ(aktiv->windowTitle().toStdString(), t.was);
                break;
            }
            case Folge::Dialog:
                EXPECT_EQ(m_Dialoge, std::vector<std::string>{t.was});
                break;
            case Folge::Gespeichert:
                EXPECT_EQ(m_pW->statusBar()->currentMessage().toStdString(), "Gespeichert.");
                break;
        }
    }

    // The table `tasten` of the active module: every key its menus show is in it, and each runs
    // its entry from the project tree and from a text field of the main return.
    void PruefeTabelle(std::span<const Taste> tasten) {
        std::map<std::string, std::string> erwartet;
        for (const Taste& t : tasten) erwartet[std::string(t.menue) + "|" + t.eintrag] = t.taste;
        for (const Taste& t : kDatei) erwartet[std::string(t.menue) + "|" + t.eintrag] = t.taste;
        std::map<std::string, std::string> gezeigt = GezeigteTasten();
        for (auto it = gezeigt.begin(); it != gezeigt.end();) it = kEigeneSchritte.count(it->second) ? gezeigt.erase(it) : std::next(it);
        EXPECT_EQ(gezeigt, erwartet) << "the keys the menus show are not the table's";
        for (const Taste& t : kDatei) Druecke(t, m_pW->GetProjektbaum(), "im Projektbaum");
        for (const Taste& t : tasten) {
            QAction* a = Menueeintrag(*m_pW, t.menue, t.eintrag);
            ASSERT_NE(a, nullptr) << t.eintrag;
            if (!a->isEnabled()) {
                // A command the declaration does not offer: its key does nothing either.
                QSignalSpy lief(a, &QAction::triggered);
                m_pW->GetProjektbaum()->setFocus();
                QTest::keyClick(m_pW->GetProjektbaum(), static_cast<Qt::Key>(a->shortcut()[0].key()), a->shortcut()[0].keyboardModifiers());
                EXPECT_EQ(lief.count(), 0) << t.eintrag;
                continue;
            }
            Druecke(t, m_pW->GetProjektbaum(), "im Projektbaum");
            if (t.ausFeld) Druecke(t, Textfeld(), "im Textfeld des Mantelbogens");
        }
    }

    std::unique_ptr<MainWindow> m_pW;
    Mandant* m_pMandant = nullptr;
    std::vector<std::string> m_Dialoge;
};

TEST_F(VarnelTastenTest, EveryKeyAMenuShowsRunsItsEntry) {
    ASSERT_TRUE(m_pW->NeuesProjekt(m_pMandant));
    {
        SCOPED_TRACE("Erbschaftsteuer");
        PruefeTabelle(kErbschaft);
    }
    // Ctrl+Shift+G opens the client's gift project: menus and keys are the gift module's.
    RaeumeAuf();
    m_pW->GetProjektbaum()->setFocus();
    QTest::keyClick(m_pW->GetProjektbaum(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_TRUE(m_pW->IstSchenkungAktiv()) << (m_Ui.m_Shown.empty() ? "" : m_Ui.m_Shown.back());
    {
        SCOPED_TRACE("Schenkungsteuer");
        PruefeTabelle(kSchenkung);
    }
    // Ctrl+Shift+P from the gift project: the client's inheritance project is active again.
    RaeumeAuf();
    m_pW->GetProjektbaum()->setFocus();
    QTest::keyClick(m_pW->GetProjektbaum(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_FALSE(m_pW->IstSchenkungAktiv());
    // Ctrl+Q ends the program, its project saved.
    RaeumeAuf();
    m_pW->GetProjektbaum()->setFocus();
    QApplication::setActiveWindow(m_pW.get());
    QAction* beenden = Menueeintrag(*m_pW, "&Datei", "&Beenden");
    ASSERT_NE(beenden, nullptr);
    QSignalSpy lief(beenden, &QAction::triggered);
    QTest::keyClick(m_pW->GetProjektbaum(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(lief.count(), 1);
    EXPECT_FALSE(m_pW->isVisible()) << (m_Ui.m_Shown.empty() ? std::string() : m_Ui.m_Shown.back());
}

// The legal state asked for a new declaration: OK takes the mark; Abbrechen and Escape leave the
// state the program offers, whatever was marked.
struct RechtsstandFall {
    const char* name;
    bool bis2008;  // "Rechtsstand bis 31.12.2008" marked first
    int ende;      // 1 OK, 2 Abbrechen (clicked), 0 Escape
    bool angebot;  // the offered state stored; else the one marked
};
const RechtsstandFall kRechtsstand[] = {
    {"OkOffered", false, 1, true},
    {"OkMarked", true, 1, false},
    {"Abbrechen", true, 2, true},
    {"Escape", true, 0, true},
};

TEST_F(VarnelTastenTest, LegalStateOfANewDeclarationCanBeCancelled) {
    std::string angebot;
    unsigned nr = 5000;
    for (const RechtsstandFall& f : kRechtsstand) {
        SCOPED_TRACE(f.name);
        Mandant* m = m_pW->NeuerMandant(++nr, f.name);
        ASSERT_NE(m, nullptr);
        bool abbrechenDa = false;
        m_Ui.m_BeiDialog = [&](QDialog& d) {
            m_Dialoge.push_back(d.windowTitle().toStdString());
            if (d.windowTitle() != "Auswahl Rechtsstand") {
                d.reject();
                return;
            }
            auto* abbrechen = d.findChild<QPushButton*>("2");
            abbrechenDa = abbrechen && abbrechen->isVisible() && abbrechen->isEnabled();
            if (f.bis2008) d.findChild<QRadioButton*>("13226")->click();
            QApplication::processEvents();
            if (f.ende == 0)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape);
            else if (auto* b = d.findChild<QPushButton*>(QString::number(f.ende)); b && b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            if (d.isVisible()) {
                ADD_FAILURE() << "the choice did not close";
                d.done(QDialog::Rejected);
            }
        };
        m_Dialoge.clear();
        ASSERT_TRUE(m_pW->NeuesProjekt(m));
        ASSERT_FALSE(m_Dialoge.empty());
        EXPECT_EQ(m_Dialoge.front(), "Auswahl Rechtsstand");
        EXPECT_TRUE(abbrechenDa) << "the choice has no Abbrechen";
        const std::string version = GespeicherteVersion(m_Pfad, nr);
        if (std::string(f.name) == "OkOffered") angebot = version;
        if (f.angebot)
            EXPECT_EQ(version, angebot);
        else
            EXPECT_EQ(version, "");
    }
    EXPECT_FALSE(angebot.empty());
}

}  // namespace
