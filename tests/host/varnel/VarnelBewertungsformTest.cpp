// The valuation forms where a user looks for them, through the real host window offscreen, in
// both modules: every form is in the Erfassung menu (the three feature sheets too) and opens from
// a fresh declaration, whose first plot is made in the form; page 2 of the open main return and
// the project tree follow the plot at once; a greyed entry says why (tool tip and status line);
// F1 and the window's "Hilfe" show the form's own page from the help folder the program reads;
// Escape closes an open list only, and a form with input not stored asks before it closes.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "Durchgang.h"
#include "ambrel_qt/Hilfe.h"

namespace {

using namespace durchgang;

// The entries of the valuation forms in the Erfassung menu, as both modules offer them.
const char* const kEintraege[] = {"Anlage Betriebs&vermögen",
                                  "Anlage A&UF zu BV",
                                  "Anlage &Anteilsbewertung",
                                  "&Feststellung des Grundbesitzwerts",
                                  "Anlage &Grundstückswert",
                                  "Einlageblatt G&rundstückswert",
                                  "Ausstattungsb&ogen (Wohnen)",
                                  "Ausstattungsbogen &Nichtwohnen",
                                  "Ausstattungsbogen Sonst&ige",
                                  "Anlage &land- und forstw. Grundbesitzwert",
                                  "Anlage land- und &forstw. Grundbesitzwert - Sondernutzungen",
                                  "Einlageblatt land- und forstw. Grundbesitz&wert"};

struct Modul {
    const char* name;
    bool schenkung;
    const char* mantelbogen;  // the main return's window title
};
void PrintTo(const Modul& m, std::ostream* os) { *os << m.name; }

class VarnelBewertungsformTest : public Fixture, public ::testing::WithParamInterface<Modul> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        m_pW = std::make_unique<MainWindow>(&m_Db, &m_Ui);
        m_Ui.SetParent(m_pW.get());
        m_pW->resize(1280, 900);
        m_pW->show();
        ASSERT_TRUE(m_pW->LadeModul(QUEM_LIBRARY));
        ASSERT_TRUE(m_pW->LadeSchenkungsmodul(PALVORN_LIBRARY));
        m_pMandant = m_pW->NeuerMandant(4711, "Familie Berger");
        ASSERT_TRUE(m_pMandant && m_pW->NeuesProjekt(m_pMandant));
        m_Ui.m_Unerwartet.clear();  // the new project's questions, answered with their defaults
        if (GetParam().schenkung) {
            // A new gift, the client as donor; every other question confirmed.
            const auto bisher = m_Ui.m_BeiDialog;
            m_Ui.m_BeiDialog = [](QDialog& d) {
                if (auto* neu = d.findChild<QPushButton*>("11201"); neu && d.windowTitle() == "Auswahl Schenkung") return neu->click();
                if (auto* schenker = d.findChild<QRadioButton*>("14303")) schenker->click();
                if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
                d.reject();
            };
            ASSERT_TRUE(m_pW->AktiviereSchenkung(m_pMandant));
            m_Ui.m_BeiDialog = bisher;
        }
        QApplication::processEvents();
    }
    void TearDown() override {
        if (QWidget* f = CNHilfefenster()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GetGlobalStoreList()->Clear();
        if (m_pW) m_pW->BeendeModul();
        m_pW.reset();
        Fixture::TearDown();
    }
    // The Erfassung menu as it is about to open: its entries follow the declaration as it is now.
    QAction* Eintrag(const char* text) {
        for (QAction* m : m_pW->menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) emit m->menu()->aboutToShow();
        return Menueeintrag(*m_pW, "&Erfassung", text);
    }
    QWidget* Unterfenster(const QString& titel) {
        for (QMdiSubWindow* sub : m_pW->GetMdiArea()->subWindowList())
            if (sub->windowTitle().startsWith(titel)) {
                m_pW->GetMdiArea()->setActiveSubWindow(sub);
                QApplication::processEvents();
                return sub->widget();
            }
        return nullptr;
    }
    std::vector<std::string> Baum() const {
        std::vector<std::string> zeilen;
        QTreeWidget* baum = m_pW->GetProjektbaum();
        for (int i = 0; i < baum->topLevelItemCount(); ++i) zeilen.push_back(baum->topLevelItem(i)->text(0).toStdString());
        return zeilen;
    }
    // Every row of the project tree, nested rows indented under theirs.
    std::vector<std::string> GanzerBaum() const {
        std::vector<std::string> zeilen;
        std::function<void(QTreeWidgetItem*, const std::string&)> zeile = [&](QTreeWidgetItem* z, const std::string& einzug) {
            zeilen.push_back(einzug + z->text(0).toStdString());
            for (int i = 0; i < z->childCount(); ++i) zeile(z->child(i), einzug + "  ");
        };
        QTreeWidget* baum = m_pW->GetProjektbaum();
        for (int i = 0; i < baum->topLevelItemCount(); ++i) zeile(baum->topLevelItem(i), "");
        return zeilen;
    }
    bool ImBaum(const char* text) const {
        const std::vector<std::string> z = Baum();
        return std::find(z.begin(), z.end(), text) != z.end();
    }
    // The page the help window shows (empty when it is not open), and the window closed.
    static std::string Gezeigt() {
        std::string seite;
        if (QWidget* f = CNHilfefenster(); f && f->isVisible()) seite = CNHilfeBrowser()->source().fileName().toStdString();
        if (QWidget* f = CNHilfefenster()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seite;
    }
    // The count of land annexes on page 2 of the open main return, as it shows it.
    std::string Anzahl(QWidget* mantelbogen) {
        auto* seiten = mantelbogen->findChild<QTabBar*>();
        if (!seiten) return "(keine Seiten)";
        QTest::mouseClick(seiten, Qt::LeftButton, {}, seiten->tabRect(1).center());
        QApplication::processEvents();
        QLineEdit* feld = Kind<QLineEdit>(mantelbogen, 16415);
        if (!feld || !feld->isVisible()) return "(nicht sichtbar)";
        // The count is shown as an amount ("1,00"); none as an empty field.
        std::string text = feld->text().trimmed().toStdString();
        if (text.size() > 3 && text.compare(text.size() - 3, 3, ",00") == 0) text.resize(text.size() - 3);
        return text.empty() ? "0" : text;
    }

    std::unique_ptr<MainWindow> m_pW;
    Mandant* m_pMandant = nullptr;
};

// A fresh declaration: every valuation form is in the menu and enabled, the first plot is made in
// its form, and the main return's page 2 and the project tree follow it without a reopening.
TEST_P(VarnelBewertungsformTest, FirstPlotIsMadeInItsFormAndPageTwoAndTreeFollow) {
    for (const char* text : kEintraege) {
        QAction* a = Eintrag(text);
        ASSERT_NE(a, nullptr) << text;
        EXPECT_TRUE(a->isEnabled()) << text;
    }
    EXPECT_FALSE(ImBaum("Grundstückswert"));

    // The main return is open on page 2 while the plot is made.
    Eintrag("&Mantelbogen")->trigger();
    QApplication::processEvents();
    QWidget* mb = Unterfenster(QString::fromUtf8(GetParam().mantelbogen));
    ASSERT_NE(mb, nullptr);
    EXPECT_EQ(Anzahl(mb), "0");

    Eintrag("Anlage &Grundstückswert")->trigger();
    QApplication::processEvents();
    QWidget* g = Unterfenster("Anlage Grundstückswert");
    ASSERT_NE(g, nullptr);
    // The row the user stands on in the project tree stays chosen when the rows follow.
    QTreeWidget* baum = m_pW->GetProjektbaum();
    ASSERT_GT(baum->topLevelItemCount(), 1);
    QTreeWidgetItem* letzte = baum->topLevelItem(baum->topLevelItemCount() - 1);
    const std::string gewaehlt = letzte->text(0).toStdString();
    baum->setCurrentItem(letzte);
    Dann([](QDialog& d) { Klicke(&d, IDOK); });  // the kind of plot, as offered
    QPushButton* neu = g->findChild<QPushButton*>("Neu");
    ASSERT_TRUE(neu && neu->isEnabled());
    neu->click();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Schritte.empty());
    EXPECT_EQ(g->findChild<QComboBox*>("Auswahl")->count(), 1);

    // The tree shows the land forms at once, and page 2 counts the plot.
    for (const char* zeile : {"Feststellung Grundbesitzwert", "Grundstückswert", "Einlageblatt Grundstückswert", "Ausstattungsbogen"})
        EXPECT_TRUE(ImBaum(zeile)) << zeile;
    ASSERT_NE(baum->currentItem(), nullptr);
    EXPECT_EQ(baum->currentItem()->text(0).toStdString(), gewaehlt);
    EXPECT_EQ(Anzahl(mb), "1");
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// The feature sheets open from the menu, each its own form; the tree's rows open the same.
TEST_P(VarnelBewertungsformTest, FeatureSheetsOpenFromTheMenu) {
    const std::pair<const char*, const char*> bogen[] = {{"Ausstattungsb&ogen (Wohnen)", "Ausstattungsbogen"},
                                                         {"Ausstattungsbogen &Nichtwohnen", "Ausstattungsbogen Nichtwohnen"},
                                                         {"Ausstattungsbogen Sonst&ige", "Ausstattungsbogen Sonstige"}};
    for (const auto& [eintrag, titel] : bogen) {
        SCOPED_TRACE(titel);
        Eintrag(eintrag)->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->widget()->windowTitle().toStdString(), titel);
    }
}

// F1 in a field of the form and its "Hilfe" button show the form's own page, which names the
// form's fields as it labels them.
TEST_P(VarnelBewertungsformTest, F1AndHelpButtonShowTheFormsOwnPage) {
    const struct {
        const char* eintrag;
        const char* titel;
        const char* seite;
    } formen[] = {{"Anlage &Grundstückswert", "Anlage Grundstückswert", "BEW30253_2023.html"},
                  {"Ausstattungsbogen &Nichtwohnen", "Ausstattungsbogen Nichtwohnen", "BEW30263.html"},
                  {"Anlage Betriebs&vermögen", "Anlage Betriebsvermögen", "BEW30221.html"}};
    for (const auto& f : formen) {
        SCOPED_TRACE(f.seite);
        Eintrag(f.eintrag)->trigger();
        QApplication::processEvents();
        QWidget* fenster = Unterfenster(QString::fromUtf8(f.titel));
        ASSERT_NE(fenster, nullptr);
        QWidget* feld = fenster->findChild<QComboBox*>("Auswahl");
        ASSERT_NE(feld, nullptr);
        m_pW->activateWindow();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_F1);
        EXPECT_EQ(Gezeigt(), f.seite);
        QTest::mouseClick(fenster->findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
        ASSERT_NE(CNHilfeBrowser(), nullptr);
        const std::string text = CNHilfeBrowser()->toPlainText().toStdString();
        EXPECT_EQ(Gezeigt(), f.seite);
        EXPECT_NE(text.find("Rechtsgrundlage"), std::string::npos);
        EXPECT_NE(text.find("Registerblatt"), std::string::npos);
    }
    // The plot form's page names the fields as the form labels them.
    Eintrag("Anlage &Grundstückswert")->trigger();
    QApplication::processEvents();
    QWidget* grundstueck = Unterfenster("Anlage Grundstückswert");
    ASSERT_NE(grundstueck, nullptr);
    QTest::mouseClick(grundstueck->findChild<QPushButton*>("Hilfe"), Qt::LeftButton);
    ASSERT_NE(CNHilfeBrowser(), nullptr);
    const std::string text = CNHilfeBrowser()->toPlainText().toStdString();
    Gezeigt();
    for (const char* label : {"Bodenrichtwert", "Sachwertfaktor des Gutachterausschusses", "BewG"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    // A factor field says what it takes, as the others do.
    const size_t faktor = text.find("Sachwertfaktor des Gutachterausschusses");
    ASSERT_NE(faktor, std::string::npos);
    EXPECT_NE(text.find("Faktor (Dezimalzahl mit höchstens vier Nachkommastellen)", faktor), std::string::npos);
}

// What a field of a form shows: the text of an edit, the entry of a choice.
std::string Wert(QWidget* feld) {
    if (auto* e = qobject_cast<QLineEdit*>(feld)) return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(feld)) return c->currentText().toStdString();
    return "(kein Feld)";
}

// The fields of a form: the widget its scroll area shows.
QWidget* Formular(QWidget* fenster) {
    auto* flaeche = fenster->findChild<QScrollArea*>();
    return flaeche ? flaeche->widget() : nullptr;
}

// The first field of the page shown that takes input: an edit, else a choice.
QWidget* ErstesFeld(QWidget* fenster) {
    QWidget* form = Formular(fenster);
    if (!form) return nullptr;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) return e;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 1) return c;
    return nullptr;
}

// Escape in every valuation form: on an open list (the record choice, the sub-record choice such
// as the "Gebäude" list of the Einlageblatt, a choice field) it closes the list only, and the form
// stays with what was typed; on the form it closes it, but with input not stored it asks first,
// as closing the window does: "Abbrechen" keeps the form and the input, "Nein" drops the input.
// A form without a change closes without a question.
TEST_P(VarnelBewertungsformTest, EscapeClosesAnOpenListOnlyAndAChangedFormAsksFirst) {
    // The kind of a new plot or farm, as offered.
    m_Ui.m_BeiDialog = [](QDialog& d) {
        if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
        d.reject();
    };
    auto oeffne = [this](const char* eintrag) -> QMdiSubWindow* {
        QAction* a = Eintrag(eintrag);
        if (!a) return nullptr;
        a->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = m_pW->GetMdiArea()->activeSubWindow();
        if (sub) {
            m_pW->activateWindow();
            QApplication::setActiveWindow(m_pW.get());
        }
        return sub;
    };
    auto escape = [](QWidget* ziel) {
        QTest::keyClick(ziel, Qt::Key_Escape);
        QApplication::processEvents();
    };
    for (const char* eintrag : kEintraege) {
        SCOPED_TRACE(eintrag);
        QPointer<QMdiSubWindow> sub = oeffne(eintrag);
        ASSERT_TRUE(sub);
        QPointer<QWidget> f = sub->widget();
        const std::string titel = f->windowTitle().toStdString();
        // A record to type into, and the part of it the first page shows.
        auto* auswahl = f->findChild<QComboBox*>("Auswahl");
        ASSERT_NE(auswahl, nullptr);
        // What "Neu" makes is stored with OK (else "Nein" below would take it out with the input),
        // and the form opened again.
        if (auswahl->count() == 0 || !ErstesFeld(f)) {
            if (auswahl->count() == 0) {
                auto* neu = f->findChild<QPushButton*>("Neu");
                ASSERT_TRUE(neu && neu->isEnabled());
                neu->click();
                QApplication::processEvents();
            }
            ASSERT_GT(auswahl->count(), 0);
            if (!ErstesFeld(f))
                if (auto* unterNeu = f->findChild<QPushButton*>("UnterNeu"); unterNeu && unterNeu->isVisible() && unterNeu->isEnabled()) {
                    unterNeu->click();
                    QApplication::processEvents();
                }
            f->findChild<QPushButton*>("OK")->click();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(sub && sub->isVisible());
            sub = oeffne(eintrag);
            ASSERT_TRUE(sub);
            f = sub->widget();
            auswahl = f->findChild<QComboBox*>("Auswahl");
        }
        QWidget* feld = ErstesFeld(f);
        ASSERT_NE(feld, nullptr);
        const std::string vorher = Wert(feld);
        const std::string feldname = feld->objectName().toStdString();
        feld->setFocus();
        if (qobject_cast<QLineEdit*>(feld))
            QTest::keyClicks(feld, QStringLiteral("7"));
        else
            QTest::keyClick(feld, static_cast<QComboBox*>(feld)->currentIndex() + 1 < static_cast<QComboBox*>(feld)->count() ? Qt::Key_Down
                                                                                                                             : Qt::Key_Up);
        QApplication::processEvents();
        const std::string getippt = Wert(feld);
        ASSERT_NE(getippt, vorher);
        const size_t meldungen = m_Ui.m_Shown.size();

        // The lists: each opened with Alt+Down and closed with Escape.
        std::vector<QComboBox*> listen = {auswahl};
        if (auto* unter = f->findChild<QComboBox*>("Unterauswahl"); unter && unter->isVisible() && unter->count() > 0)
            listen.push_back(unter);
        for (QComboBox* c : Formular(f)->findChildren<QComboBox*>())
            if (c->isVisible() && c->isEnabled() && c->count() > 0 && c != feld) {
                listen.push_back(c);
                break;
            }
        // The building sheet's "Gebäude" list holds the plot's building.
        if (std::string(eintrag) == "Einlageblatt G&rundstückswert")
            EXPECT_TRUE(listen.size() > 1 && listen[1]->objectName() == "Unterauswahl");
        for (QComboBox* liste : listen) {
            SCOPED_TRACE(liste->objectName().toStdString());
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_Down, Qt::AltModifier);
            QApplication::processEvents();
            ASSERT_TRUE(liste->view()->isVisible()) << "die Liste ist nicht offen";
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            escape(popup->focusWidget() ? popup->focusWidget() : popup);
            ASSERT_TRUE(f && f->isVisible()) << "Escape auf der offenen Liste hat das Formular geschlossen";
            EXPECT_FALSE(liste->view()->isVisible());
            EXPECT_EQ(Wert(feld), getippt);
            EXPECT_EQ(m_Ui.m_Shown.size(), meldungen);
        }

        // Escape on the form with the input not stored: the question; "Abbrechen" keeps both.
        feld->setFocus();
        m_Ui.m_Antworten = {IDCANCEL};
        escape(feld);
        ASSERT_EQ(m_Ui.m_Shown.size(), meldungen + 1) << "keine Frage vor dem Schließen";
        EXPECT_NE(m_Ui.m_Shown.back().find(titel), std::string::npos) << m_Ui.m_Shown.back();
        EXPECT_EQ(m_Ui.m_Stile.back() & 0xF, unsigned{MB_YESNOCANCEL});
        ASSERT_TRUE(f && f->isVisible());
        EXPECT_EQ(Wert(feld), getippt);
        // The window's own close asks the same.
        m_Ui.m_Antworten = {IDCANCEL};
        sub->close();
        QApplication::processEvents();
        EXPECT_EQ(m_Ui.m_Shown.size(), meldungen + 2);
        ASSERT_TRUE(sub && sub->isVisible() && f);
        EXPECT_EQ(Wert(feld), getippt);
        // "Nein": the form closes and nothing typed stays.
        feld->setFocus();
        m_Ui.m_Antworten = {IDNO};
        escape(feld);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_Ui.m_Shown.size(), meldungen + 3);
        EXPECT_TRUE(m_Ui.m_Antworten.empty());
        ASSERT_FALSE(sub && sub->isVisible());

        // Opened again: as it was; unchanged, Escape closes it without a word.
        sub = oeffne(eintrag);
        ASSERT_TRUE(sub);
        f = sub->widget();
        feld = f->findChild<QWidget*>(QString::fromStdString(feldname));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(Wert(feld), vorher);
        feld->setFocus();
        escape(feld);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_Ui.m_Shown.size(), meldungen + 3);
        EXPECT_FALSE(sub && sub->isVisible());
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// The form of menu entry `eintrag`, open and active; its window (none when it did not open).
QPointer<QMdiSubWindow> OeffneForm(MainWindow& w, const char* eintrag) {
    QAction* a = nullptr;
    for (QAction* m : w.menuBar()->actions())
        if (m->text() == "&Erfassung" && m->menu()) emit m->menu()->aboutToShow();
    a = Menueeintrag(w, "&Erfassung", eintrag);
    if (!a) return nullptr;
    a->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = w.GetMdiArea()->activeSubWindow();
    if (sub) {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    return sub;
}

// `taste` on `ziel` while the question it brings up is answered with Enter in its real message
// box: the question's text and its default button's.
std::pair<std::string, std::string> MitEnterBeantwortet(QtUi& ui, QWidget* ziel, Qt::Key taste) {
    auto ergebnis = std::make_shared<std::pair<std::string, std::string>>();
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ergebnis] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        ergebnis->first = box->text().toStdString();
        ergebnis->second = box->defaultButton() ? box->defaultButton()->text().toStdString() : std::string("(keiner)");
        QTest::keyClick(box, Qt::Key_Return);
    });
    const bool stumm = ui.m_bStumm;
    ui.m_bStumm = false;
    timer->start();
    QTest::keyClick(ziel, taste);
    QApplication::processEvents();
    ui.m_bStumm = stumm;
    if (!ergebnis->first.empty()) return *ergebnis;
    timer->stop();
    timer->deleteLater();
    return *ergebnis;
}

// Escape on a changed form, then Enter on the question whether to save: the form stays open
// with the change, in every valuation form of both modules (Enter is "Abbrechen", never "Nein",
// which would drop the change). "Abbrechen" of the form then drops it, and the form opened again
// shows what was stored.
TEST_P(VarnelBewertungsformTest, EscapeThenEnterKeepsTheChangedFormOpen) {
    m_Ui.m_BeiDialog = [](QDialog& d) {
        if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
        d.reject();
    };
    for (const char* eintrag : kEintraege) {
        SCOPED_TRACE(eintrag);
        QPointer<QMdiSubWindow> sub = OeffneForm(*m_pW, eintrag);
        ASSERT_TRUE(sub);
        QPointer<QWidget> f = sub->widget();
        // A stored record to change: made here and stored with OK where there is none.
        auto* auswahl = f->findChild<QComboBox*>("Auswahl");
        ASSERT_NE(auswahl, nullptr);
        if (auswahl->count() == 0 || !ErstesFeld(f)) {
            if (auswahl->count() == 0) f->findChild<QPushButton*>("Neu")->click();
            QApplication::processEvents();
            if (auto* unterNeu = f->findChild<QPushButton*>("UnterNeu"); !ErstesFeld(f) && unterNeu && unterNeu->isVisible()) {
                unterNeu->click();
                QApplication::processEvents();
            }
            f->findChild<QPushButton*>("OK")->click();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(sub && sub->isVisible());
            sub = OeffneForm(*m_pW, eintrag);
            ASSERT_TRUE(sub);
            f = sub->widget();
        }
        QWidget* feld = ErstesFeld(f);
        ASSERT_NE(feld, nullptr);
        const std::string feldname = feld->objectName().toStdString();
        const std::string gespeichert = Wert(feld);
        feld->setFocus();
        if (qobject_cast<QLineEdit*>(feld))
            QTest::keyClicks(feld, QStringLiteral("1"));
        else
            QTest::keyClick(feld, static_cast<QComboBox*>(feld)->currentIndex() + 1 < static_cast<QComboBox*>(feld)->count() ? Qt::Key_Down
                                                                                                                             : Qt::Key_Up);
        QApplication::processEvents();
        const std::string getippt = Wert(feld);
        ASSERT_NE(getippt, gespeichert);

        const auto [frage, vorgabe] = MitEnterBeantwortet(m_Ui, feld, Qt::Key_Escape);
        EXPECT_NE(frage.find("Sollen sie gespeichert werden?"), std::string::npos) << frage;
        EXPECT_EQ(vorgabe, "Abbrechen");
        ASSERT_TRUE(sub && sub->isVisible()) << "Enter hat das Formular geschlossen";
        EXPECT_EQ(Wert(feld), getippt);

        // "Abbrechen" of the form keeps nothing.
        f->findChild<QPushButton*>("Abbrechen")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(sub && sub->isVisible());
        sub = OeffneForm(*m_pW, eintrag);
        ASSERT_TRUE(sub);
        feld = sub->widget()->findChild<QWidget*>(QString::fromStdString(feldname));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(Wert(feld), gespeichert);
        sub->widget()->findChild<QPushButton*>("Abbrechen")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// "Neu" makes and stores a record at once; "Abbrechen" takes it out again, with the estate item
// it brought onto the sheet and its rows in the project tree: a new business or plot cancelled at
// once leaves the declaration and the tree as they were.
// After "Neu", Escape asks first (there is something "Abbrechen" would take back).
TEST_P(VarnelBewertungsformTest, NeuThenAbbrechenKeepsNothing) {
    m_Ui.m_BeiDialog = [](QDialog& d) {
        if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
        d.reject();
    };
    for (const char* eintrag : {"Anlage Betriebs&vermögen", "Anlage &Grundstückswert", "Anlage &land- und forstw. Grundbesitzwert"}) {
        SCOPED_TRACE(eintrag);
        QPointer<QMdiSubWindow> sub = OeffneForm(*m_pW, eintrag);
        ASSERT_TRUE(sub);
        auto* auswahl = sub->widget()->findChild<QComboBox*>("Auswahl");
        const int vorher = auswahl->count();
        const std::vector<std::string> baumVorher = GanzerBaum();
        sub->widget()->findChild<QPushButton*>("Neu")->click();
        QApplication::processEvents();
        ASSERT_EQ(auswahl->count(), vorher + 1);
        // Escape: the question; Enter keeps the form with its new record.
        const auto [frage, vorgabe] = MitEnterBeantwortet(m_Ui, auswahl, Qt::Key_Escape);
        EXPECT_NE(frage.find("Sollen sie gespeichert werden?"), std::string::npos) << frage;
        EXPECT_EQ(vorgabe, "Abbrechen");
        ASSERT_TRUE(sub && sub->isVisible());
        EXPECT_EQ(auswahl->count(), vorher + 1);
        const size_t meldungen = m_Ui.m_Shown.size();
        sub->widget()->findChild<QPushButton*>("Abbrechen")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_Ui.m_Shown.size(), meldungen) << m_Ui.m_Shown.back();
        ASSERT_FALSE(sub && sub->isVisible());
        EXPECT_EQ(GanzerBaum(), baumVorher);
        // Stored so: the project saved and the form opened again show no new record.
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        sub = OeffneForm(*m_pW, eintrag);
        ASSERT_TRUE(sub);
        EXPECT_EQ(sub->widget()->findChild<QComboBox*>("Auswahl")->count(), vorher);
        sub->widget()->findChild<QPushButton*>("Abbrechen")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

// "Neue Wohnung" in the Einlageblatt stores the form at once. With a name typed and not stored
// it asks first, and Enter stores nothing; agreed to, the name is stored, and "Abbrechen" takes
// the new room out again. Without anything typed no question; "Abbrechen" takes the room out.
TEST_P(VarnelBewertungsformTest, NeueWohnungAsksAndItsRoomGoesWithAbbrechen) {
    m_Ui.m_BeiDialog = [](QDialog& d) {
        if (auto* ok = d.findChild<QPushButton*>("1")) return ok->click();
        d.reject();
    };
    const char* eintrag = "Einlageblatt G&rundstückswert";
    QPointer<QMdiSubWindow> sub = OeffneForm(*m_pW, eintrag);
    ASSERT_TRUE(sub);
    if (sub->widget()->findChild<QComboBox*>("Auswahl")->count() == 0) {
        sub->widget()->findChild<QPushButton*>("Neu")->click();
        QApplication::processEvents();
        sub->widget()->findChild<QPushButton*>("OK")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sub = OeffneForm(*m_pW, eintrag);
        ASSERT_TRUE(sub);
    }
    QPointer<QWidget> f = sub->widget();
    auto* unter = f->findChild<QComboBox*>("Unterauswahl");
    auto* wohnung = f->findChild<QPushButton*>("UnterNeu2");
    ASSERT_TRUE(unter && wohnung);
    ASSERT_GT(unter->count(), 0);
    ASSERT_TRUE(wohnung->isEnabled());
    const int zeilen = unter->count();
    QWidget* feld = ErstesFeld(f);
    auto* name = qobject_cast<QLineEdit*>(feld);
    ASSERT_NE(name, nullptr);
    const std::string feldname = name->objectName().toStdString();
    const std::string gespeichert = Wert(name);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("12"));
    QApplication::processEvents();
    const std::string getippt = Wert(name);

    // Enter on the question: nothing stored, no room, the name still typed.
    wohnung->setFocus();
    const auto [frage, vorgabe] = MitEnterBeantwortet(m_Ui, wohnung, Qt::Key_Space);
    EXPECT_NE(frage.find("„Neue Wohnung“ speichert"), std::string::npos) << frage;
    EXPECT_EQ(vorgabe, "Abbrechen");
    EXPECT_EQ(unter->count(), zeilen);
    EXPECT_EQ(Wert(name), getippt);
    // Agreed: the name is stored with the new room.
    m_Ui.m_Antworten = {IDOK};
    wohnung->click();
    QApplication::processEvents();
    EXPECT_TRUE(m_Ui.m_Antworten.empty());
    EXPECT_EQ(unter->count(), zeilen + 1);
    // "Abbrechen": the room goes (no question), the name agreed to stays.
    const size_t meldungen = m_Ui.m_Shown.size();
    f->findChild<QPushButton*>("Abbrechen")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_Ui.m_Shown.size(), meldungen);
    ASSERT_FALSE(sub && sub->isVisible());
    ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
    sub = OeffneForm(*m_pW, eintrag);
    ASSERT_TRUE(sub);
    f = sub->widget();
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->count(), zeilen);
    QWidget* wieder = f->findChild<QWidget*>(QString::fromStdString(feldname));
    ASSERT_NE(wieder, nullptr);
    EXPECT_NE(Wert(wieder), gespeichert);
    EXPECT_NE(Wert(wieder).find("12"), std::string::npos) << Wert(wieder);

    // Nothing typed: "Neue Wohnung" asks nothing; Escape asks (Enter keeps the form), "Abbrechen"
    // takes the room out.
    f->findChild<QPushButton*>("UnterNeu2")->click();
    QApplication::processEvents();
    EXPECT_EQ(m_Ui.m_Shown.size(), meldungen);
    EXPECT_EQ(f->findChild<QComboBox*>("Unterauswahl")->count(), zeilen + 1);
    const auto [frage2, vorgabe2] = MitEnterBeantwortet(m_Ui, f->findChild<QComboBox*>("Auswahl"), Qt::Key_Escape);
    EXPECT_NE(frage2.find("Sollen sie gespeichert werden?"), std::string::npos) << frage2;
    ASSERT_TRUE(sub && sub->isVisible());
    f->findChild<QPushButton*>("Abbrechen")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sub = OeffneForm(*m_pW, eintrag);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->widget()->findChild<QComboBox*>("Unterauswahl")->count(), zeilen);
    sub->widget()->findChild<QPushButton*>("Abbrechen")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_Ui.m_Unerwartet.empty()) << m_Ui.m_Unerwartet.front();
}

INSTANTIATE_TEST_SUITE_P(BeideModule, VarnelBewertungsformTest,
                         ::testing::Values(Modul{"Erbschaft", false, "Mantelbogen"}, Modul{"Schenkung", true, "Mantelbogen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a declaration the entries are greyed and say why: as tool tip and status tip, and in
// the status line while the entry is pointed at in the open menu. The gift module whose gift
// choice was cancelled (the inheritance module shows its menu only with a project open; its
// greyed entries' reason is checked in the module's command test).
class VarnelBewertungsformGrauTest : public Fixture {
protected:
    void Pruefe(MainWindow& w, const std::string& warum) {
        QMenu* menue = nullptr;
        for (QAction* m : w.menuBar()->actions())
            if (m->text() == "&Erfassung" && m->menu()) menue = m->menu();
        ASSERT_NE(menue, nullptr);
        emit menue->aboutToShow();
        QAction* a = Menueeintrag(w, "&Erfassung", "Anlage &Grundstückswert");
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled());
        EXPECT_EQ(a->toolTip().toStdString(), warum);
        EXPECT_EQ(a->statusTip().toStdString(), warum);
        // Pointed at in the open menu: the status line says it.
        w.statusBar()->clearMessage();
        menue->popup(w.mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        QTest::mouseMove(menue, menue->actionGeometry(a).center());
        QApplication::processEvents();
        EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), warum);
        menue->hide();
        QApplication::processEvents();
    }
};

TEST_F(VarnelBewertungsformGrauTest, GiftModuleWithoutGift) {
    MainWindow w(&m_Db, &m_Ui);
    m_Ui.SetParent(&w);
    w.resize(1280, 900);
    w.show();
    ASSERT_TRUE(w.LadeModul(QUEM_LIBRARY));
    ASSERT_TRUE(w.LadeSchenkungsmodul(PALVORN_LIBRARY));
    Mandant* m = w.NeuerMandant(4711, "Familie Berger");
    ASSERT_TRUE(m && w.NeuesProjekt(m));
    m_Ui.m_Unerwartet.clear();
    // The gift choice is cancelled: the gift module is active without a gift.
    const auto bisher = m_Ui.m_BeiDialog;
    m_Ui.m_BeiDialog = [](QDialog& d) { d.reject(); };
    w.AktiviereSchenkung(m);
    m_Ui.m_BeiDialog = bisher;
    QApplication::processEvents();
    ASSERT_TRUE(w.IstSchenkungAktiv());
    Pruefe(w, "Erst verfügbar, wenn eine Schenkung geöffnet ist: wählen Sie im Mandantenbaum die Schenkung des Mandanten.");
    GetGlobalStoreList()->Clear();
    w.BeendeModul();
}

}  // namespace
