// What the offscreen runs of the desktop program share: a window with the inheritance module, a
// UI service whose form dialogs are acted on by the test in the order they open, and the user's
// hands (focus, typed keys, clicks on controls found by their ids, menu entries by their texts).
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "MainWindow.h"
#include "QtUi.h"
#include "TempDir.h"
#include "ambrel_qt/FormWidget.h"
#include "dolmar/Dolmar.h"
#include "gristel_qt/GXGridView.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace durchgang {

// Form dialogs are handed to the test's steps in the order they open; a dialog no step waits
// for is cancelled and noted. Save choosers answer with the file the test names.
class Ui : public QtUi {
public:
    std::string ChooseSaveFile(const std::string&, const std::string&, const std::string&) override { return m_SpeicherDatei; }
    // A question answered from m_Antworten while it holds answers (its text noted with the
    // others, its style in m_Stile); else as the program answers offscreen.
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        if (m_Antworten.empty()) return QtUi::MessageBox(text, caption, style);
        m_Shown.push_back(text);
        m_Stile.push_back(style);
        const int antwort = m_Antworten.front();
        m_Antworten.pop_front();
        return antwort;
    }
    std::deque<int> m_Antworten;
    std::vector<unsigned> m_Stile;
    std::string m_SpeicherDatei;
    std::deque<std::function<void(QDialog&)>> m_Schritte;
    std::vector<std::string> m_Unerwartet;  // titles of dialogs no step waited for
};

// Text typed into a line edit as a user does: click in, select all, type, Tab.
inline void Tippe(QLineEdit* e, const QString& text, Qt::Key ende = Qt::Key_Tab) {
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    ASSERT_TRUE(e->isVisible()) << e->objectName().toStdString();
    // Focus moves only inside the active window: leaving a field is what takes its value.
    QApplication::setActiveWindow(e->window());
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    if (ende != Qt::Key_unknown) QTest::keyClick(e, ende);
    QApplication::processEvents();
}

template <class W>
W* Kind(QWidget* wurzel, int id) {
    // The visible one first: a form with pages holds one id on several pages.
    W* gefunden = nullptr;
    for (W* w : wurzel->findChildren<W*>(QString::number(id)))
        if (!gefunden || (w->isVisible() && !gefunden->isVisible())) gefunden = w;
    return gefunden;
}

inline void Tippe(QWidget* wurzel, int id, const char* text, Qt::Key ende = Qt::Key_Tab) {
    QLineEdit* e = Kind<QLineEdit>(wurzel, id);
    ASSERT_NE(e, nullptr) << "Feld " << id;
    Tippe(e, QString::fromUtf8(text), ende);
}

inline void Klicke(QWidget* wurzel, int id) {
    QAbstractButton* b = Kind<QAbstractButton>(wurzel, id);
    ASSERT_NE(b, nullptr) << "Knopf " << id;
    ASSERT_TRUE(b->isEnabled()) << "Knopf " << id;
    b->click();
    QApplication::processEvents();
}

// The entry of a combo box chosen by its text, with the keyboard (Home, then Down).
inline void Waehle(QWidget* wurzel, int id, const char* text) {
    auto* c = Kind<QComboBox>(wurzel, id);
    ASSERT_NE(c, nullptr) << "Liste " << id;
    const int ziel = c->findText(QString::fromUtf8(text));
    ASSERT_GE(ziel, 0) << text;
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = 0; i < ziel; ++i) QTest::keyClick(c, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(c->currentIndex(), ziel);
}

// A menu entry of the window's menu bar, by the texts of menu and entry.
inline QAction* Menueeintrag(QMainWindow& w, const char* menue, const char* eintrag) {
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == QString::fromUtf8(menue) && a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->text() == QString::fromUtf8(eintrag)) return b;
    return nullptr;
}

// Runs `fn` on the next modal Qt dialog that is not a form dialog (the host's own dialogs).
inline void BeiQtDialog(std::function<void(QDialog&)> fn) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto gezeigt = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, gezeigt] {
        // Only once it is shown and has its focus (or has been shown a while without one): a key
        // sent to a box not yet on screen is lost on a busy machine, and the box then waits.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        const QWidget* fokus = QApplication::focusWidget();
        if ((fokus && d->isAncestorOf(fokus)) || ++*gezeigt > 20) {
            timer->stop();
            timer->deleteLater();
            fn(*d);
        }
    });
    timer->start();
}

inline std::string Artefaktordner(const char* name) {
    const std::string ordner = std::string(ARTEFAKTE) + "/" + name;
    std::filesystem::create_directories(ordner);
    return ordner;
}

// Every window shown while it lives is left unpainted, and so are the widgets later put into it
// (they take their window's setting): a test that reads only what the widgets hold and what is
// stored need not have every key and click repainted, which under the address sanitizer took
// about a third of such a test's time. What is never painted cannot be grabbed either: a test
// that looks at pixels (screenshots, a window painted as the screen does) paints (Fixture::Gemalt).
class Ungemalt : public QObject {
public:
    Ungemalt() { QApplication::instance()->installEventFilter(this); }
    ~Ungemalt() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->updatesEnabled()) w->setUpdatesEnabled(false);
        }
        return false;
    }
};

class Fixture : public ::testing::Test {
protected:
    // Whether the test's windows are painted: only where it looks at what they show as pixels.
    virtual bool Gemalt() const { return false; }
    void SetUp() override {
        if (!Gemalt()) m_pUngemalt = std::make_unique<Ungemalt>();
        // The grids of the forms, as the program registers them at its start.
        static const bool s_bGrid = (CNFormWidget::AddItemWindowFactory(&GXMakeGridWidget), true);
        (void)s_bGrid;
        setenv("XDG_CONFIG_HOME", m_Dir.c_str(), 1);
        setenv("XDG_DATA_HOME", m_Dir.c_str(), 1);
        m_Pfad = m_Dir + "/mandanten.kvdb";
        ASSERT_TRUE(m_Db.Open(m_Pfad).ok());
        GetDolmarTools()->SetStammbase(&m_Db);
        m_Ui.m_bStumm = true;
        m_Ui.m_BeiDialog = [this](QDialog& d) {
            if (m_Ui.m_Schritte.empty()) {
                m_Ui.m_Unerwartet.push_back(d.windowTitle().toStdString());
                d.reject();
                return;
            }
            auto schritt = std::move(m_Ui.m_Schritte.front());
            m_Ui.m_Schritte.pop_front();
            schritt(d);
            // A step that left its dialog open failed: the dialog goes, the test goes on.
            if (d.isVisible()) {
                ADD_FAILURE() << "dialog left open: " << d.windowTitle().toStdString();
                d.reject();
                if (d.isVisible()) d.done(QDialog::Rejected);
            }
        };
        UiService::Set(&m_Ui);
    }
    void TearDown() override {
        UiService::Set(nullptr);
        GetDolmarTools()->SetStammbase(nullptr);
        GetGlobalStoreList()->Clear();
        PtUnlockAll(&m_Db);
        m_Db.Close();
        m_pUngemalt.reset();
    }
    // The next form dialogs, in the order they will open.
    void Dann(std::function<void(QDialog&)> schritt) { m_Ui.m_Schritte.push_back(std::move(schritt)); }

    kvtest::TempDir m_Tmp{"varneldurchgang"};
    std::string m_Dir = m_Tmp.Path(), m_Pfad;
    PtBase m_Db;
    Ui m_Ui;
    std::unique_ptr<Ungemalt> m_pUngemalt;
};

// A command run with the calculation window in front (opened by Auswertung › Berechnung) and the
// window painted right after it, as the screen does: the texts of the sheet's rows before the
// command and once the event loop has run after it.
struct VorBerechnung {
    std::vector<std::string> vorher, nachher;
};
// The rows of the window's longest list: the sheet (the other pane holds the hints).
inline std::vector<std::string> Blattzeilen(QWidget* fenster) {
    QListWidget* blatt = nullptr;
    for (QListWidget* l : fenster ? fenster->findChildren<QListWidget*>() : QList<QListWidget*>{})
        if (!blatt || l->count() > blatt->count()) blatt = l;
    std::vector<std::string> out;
    for (int i = 0; blatt && i < blatt->count(); ++i) out.push_back(blatt->item(i)->text().toStdString());
    return out;
}
inline VorBerechnung MitBerechnungVorn(MainWindow& w, const std::function<void()>& befehl) {
    VorBerechnung v;
    QAction* berechnung = Menueeintrag(w, "A&uswertung", "&Berechnung");
    if (!berechnung) {
        ADD_FAILURE() << "no entry Auswertung › Berechnung";
        return v;
    }
    berechnung->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* s : w.GetMdiArea()->subWindowList())
        if (s->windowTitle() == "Berechnung") sub = s;
    if (!sub) {
        ADD_FAILURE() << "no calculation window";
        return v;
    }
    w.GetMdiArea()->setActiveSubWindow(sub);
    // Painted here also in a test whose windows are otherwise not (Ungemalt).
    const bool gemalt = w.updatesEnabled();
    w.setUpdatesEnabled(true);
    v.vorher = Blattzeilen(sub->widget());
    befehl();
    sub->widget()->grab();
    QApplication::processEvents();
    v.nachher = Blattzeilen(sub->widget());
    sub->widget()->grab();
    w.setUpdatesEnabled(gemalt);
    return v;
}

}  // namespace durchgang
