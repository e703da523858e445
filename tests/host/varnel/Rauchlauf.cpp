// Test aid, never part of the program: a library the smoke test preloads into the real `varnel`
// process (LD_PRELOAD) to drive it from outside, as a user's hands would, through the widgets the
// program shows: menu entries and tool-bar buttons, the project tree (Enter on each row), and the
// push buttons and page tabs of every window and dialog that opens. Message boxes are answered
// with their Escape button, save choosers with a file in a temporary folder, Qt's print dialogs
// are cancelled. What it did and saw goes line by line into a log file the test reads:
//   SCHRITT <path>            a command or button triggered
//   MELDUNG <path> <text>     a message box, with the step that showed it
//   WARNUNG <path> <text>     a Qt warning or error the process wrote
//   FENSTER <path> <title>    a window opened in the MDI area
//   DIALOG <path> <title>     a modal dialog opened
//   HAENGT <path>             the step made no progress for the watchdog's time; the process ends
//   BEENDET                   the program is quitting its event loop
//   ANLEITUNG <path> <file>   a document handed to the desktop to open (a filling-in instruction)
// Environment: VARNEL_RAUCHLAUF the log file (without it the library does nothing);
// VARNEL_RAUCHLAUF_ORDNER the folder for saved files; VARNEL_RAUCHLAUF_WACHE seconds a step may
// make no progress (default 120); VARNEL_RAUCHLAUF_SCHLIESSEN "<modul>;<menu>/<entry>[;<button>]"
// opens one window that way (modul "erb" or "snk"; menu "Projektbaum": a row of the project tree;
// button: the one clicked in the dialog the command opens, after its list's first row) and then
// closes the main window, instead of the full walk; VARNEL_RAUCHLAUF_VORNE
// "<modul>;<menu>/<entry>[;<id>=<text>|<button>><mark>]" (menu "Hilfe": the help window) opens one
// window that way before every command of the module and keeps it in front while the command
// runs, instead of the full walk; with "<id>=<text>" the text is first typed into that field of
// the main return and saved, with "<button>><mark>" that button of the main return is clicked,
// the mark set in the dialog it opens, OK and saved (a count or a mark of annexes, without which
// the valuation forms stay closed):
//   VORNE <path> <title>      the window in front when the command was triggered
//
// One file though long: it is a library of its own, preloaded whole, and its parts share the
// log and the walk over the widgets.
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "ambrel_qt/Hilfe.h"

namespace {

const char* const kPfeil = " › ";

QString OhneKuerzel(QString text) {
    // "&Datei" shows as "Datei"; "&&" is a real ampersand.
    text.replace("&&", "\x01");
    text.remove('&');
    text.replace("\x01", "&");
    return text.trimmed();
}

std::string Einzeilig(QString text) {
    text.replace('\n', " / ");
    text.replace('\t', ' ');
    return text.toStdString();
}

// Receives the documents handed to the desktop (QDesktopServices calls its slot by name).
class Dokumentfaenger : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void Oeffne(const QUrl& url);
};

class Rauchlauf {
public:
    static Rauchlauf& Get() {
        static Rauchlauf s;
        return s;
    }

    void Starte(const char* logDatei) {
        m_Log = std::fopen(logDatei, "w");
        if (!m_Log) std::_Exit(71);
        if (const char* o = std::getenv("VARNEL_RAUCHLAUF_ORDNER")) m_Ordner = o;
        if (const char* w = std::getenv("VARNEL_RAUCHLAUF_WACHE")) m_nWache = std::atoi(w);
        if (m_nWache <= 0) m_nWache = 120;
        if (const char* s = std::getenv("VARNEL_RAUCHLAUF_SCHLIESSEN")) m_Schliessen = s;
        if (const char* v = std::getenv("VARNEL_RAUCHLAUF_VORNE")) m_Vorne = v;
        m_Vorher = qInstallMessageHandler(&Rauchlauf::QtMeldung);
        std::thread([this] { Wache(); }).detach();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { Schreibe("BEENDET"); });
        // Dialogs are looked for all the time, also inside the event loops of other dialogs.
        auto* suche = new QTimer(qApp);
        QObject::connect(suche, &QTimer::timeout, [this] { SucheDialog(); });
        suche->start(20);
        QTimer::singleShot(0, qApp, [this] { WarteAufFenster(); });
        FangeDokumente();
    }

private:
    // --- the log and the watchdog ---
    void Schreibe(const std::string& zeile) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::fputs(zeile.c_str(), m_Log);
        std::fputc('\n', m_Log);
        std::fflush(m_Log);
    }
    void Schritt(const std::string& pfad) {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Schritt = pfad;
            m_Stand = std::chrono::steady_clock::now();
        }
        Schreibe("SCHRITT\t" + pfad);
    }
    void Wache() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (std::chrono::steady_clock::now() - m_Stand < std::chrono::seconds(m_nWache)) continue;
            const std::string zeile = "HAENGT\t" + m_Schritt + "\n";
            std::fputs(zeile.c_str(), m_Log);
            std::fflush(m_Log);
            std::fputs(zeile.c_str(), stderr);
            std::_Exit(70);
        }
    }
    static void QtMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
        Rauchlauf& r = Get();
        if (typ == QtWarningMsg || typ == QtCriticalMsg || typ == QtFatalMsg) {
            std::string schritt;
            {
                std::lock_guard<std::mutex> lock(r.m_Mutex);
                schritt = r.m_Schritt;
            }
            r.Schreibe("WARNUNG\t" + schritt + "\t" + Einzeilig(text));
        }
        if (r.m_Vorher) r.m_Vorher(typ, ort, text);
    }

    // --- the main window ---
    QMainWindow* Hauptfenster() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(w); m && m->objectName() == "Hauptfenster") return m;
        return nullptr;
    }
    QMdiArea* Mdi() const { return Hauptfenster() ? qobject_cast<QMdiArea*>(Hauptfenster()->centralWidget()) : nullptr; }
    QTreeWidget* Projektbaum() const {
        QMainWindow* h = Hauptfenster();
        for (auto* t : h->findChildren<QTreeWidget*>())
            if (t->headerItem() && t->headerItem()->text(0) == "Projekt") return t;
        return nullptr;
    }
    QTreeWidget* Mandantenbaum() const {
        QMainWindow* h = Hauptfenster();
        for (auto* t : h->findChildren<QTreeWidget*>())
            if (t->headerItem() && t->headerItem()->text(0) == "Mandanten") return t;
        return nullptr;
    }
    QMenu* Menue(const QString& titel) const {
        for (QAction* a : Hauptfenster()->menuBar()->actions())
            if (a->menu() && OhneKuerzel(a->text()) == titel) return a->menu();
        return nullptr;
    }
    QAction* Eintrag(const QString& menue, const QString& eintrag) const {
        QMenu* m = Menue(menue);
        for (QAction* a : m ? m->actions() : QList<QAction*>{})
            if (OhneKuerzel(a->text()) == eintrag) return a;
        return nullptr;
    }

    // The program is ready when its window shows the module's menus and no question is open.
    void WarteAufFenster() {
        QMainWindow* h = Hauptfenster();
        if (!h || !h->isVisible() || h->menuBar()->actions().size() < 2 || QApplication::activeModalWidget()) {
            QTimer::singleShot(50, qApp, [this] { WarteAufFenster(); });
            return;
        }
        Schritt("Start");
        if (!m_Schliessen.empty())
            PlaneSchliessen();
        else if (!m_Vorne.empty())
            PlaneVorne();
        else
            PlaneRundgang();
        Weiter();
    }

    // Steps run one at a time from the main event loop: what one step deletes later is gone
    // before the next one starts.
    void Plane(std::function<void()> f) { m_Plan.push_back(std::move(f)); }
    void Weiter() {
        if (m_Plan.empty()) return;
        auto f = std::move(m_Plan.front());
        m_Plan.pop_front();
        f();
        QTimer::singleShot(0, qApp, [this] { Weiter(); });
    }

    // --- the full walk ---
    void PlaneRundgang() {
        Plane([this] { Modulrundgang("Erbschaft", true); });
        Plane([this] { Arbeitsschrittrundgang("Erbschaft"); });
        Plane([this] { OeffneSchenkung(); });
        Plane([this] { Modulrundgang("Schenkung", false); });
        Plane([this] { Arbeitsschrittrundgang("Schenkung"); });
        Plane([this] {
            // Back to the inheritance project through the client tree, then the program's end.
            if (QTreeWidget* baum = Mandantenbaum(); baum && baum->topLevelItemCount() > 0) {
                // The tree is filled anew by the switch: the row is found first.
                QTreeWidgetItem* mandant = baum->topLevelItem(0);
                QTreeWidgetItem* erbschaft = nullptr;
                for (int i = 0; !erbschaft && i < mandant->childCount(); ++i)
                    if (mandant->child(i)->text(0) == "Erbschaftsteuer") erbschaft = mandant->child(i);
                if (erbschaft) Aktiviere(baum, erbschaft, "Mandantenbaum" + std::string(kPfeil) + "Erbschaftsteuer");
            }
        });
        Plane([this] { Beende(); });
    }

    // Every menu entry, tool-bar button and project-tree row of the active module. The host's
    // file menu (clients, projects) is walked once, with the inheritance module.
    void Modulrundgang(const std::string& modul, bool mitDatei) {
        QMainWindow* h = Hauptfenster();
        std::set<QAction*> inLeiste;
        std::vector<std::pair<std::string, QPointer<QToolButton>>> knoepfe;
        for (QToolBar* bar : h->findChildren<QToolBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAction* a : bar->actions())
                if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
                    inLeiste.insert(a);
                    knoepfe.emplace_back(modul + kPfeil + "Werkzeugleiste " + bar->windowTitle().toStdString() + kPfeil +
                                             OhneKuerzel(a->text()).toStdString(),
                                         b);
                }
        }
        std::vector<std::pair<std::string, QPointer<QAction>>> eintraege;
        for (QAction* m : h->menuBar()->actions()) {
            if (!m->menu()) continue;
            const QString menue = OhneKuerzel(m->text());
            const bool datei = menue == "Datei";
            for (QAction* a : m->menu()->actions()) {
                if (a->isSeparator() || a->menu() || inLeiste.count(a)) continue;
                const QString text = OhneKuerzel(a->text());
                // The end and the switch to the gift project are steps of their own.
                if (datei && (text == "Beenden" || text.startsWith("Schenkungsteuer-Projekt öffnen"))) continue;
                if (datei && !mitDatei && text != "Speichern") continue;
                eintraege.emplace_back(modul + kPfeil + "Menü " + menue.toStdString() + kPfeil + text.toStdString(), a);
            }
        }
        // The host's file menu last: a new project there replaces the one walked.
        std::stable_partition(eintraege.begin(), eintraege.end(),
                              [&](const auto& e) { return e.first.find(kPfeil + std::string("Menü Datei")) == std::string::npos; });
        for (auto& [pfad, b] : knoepfe) {
            if (!b || !b->isEnabled() || !b->isVisible()) {
                Schreibe("GESPERRT\t" + pfad);
                continue;
            }
            Befehlsschritt(pfad);
            b->click();
            NachBefehl(pfad);
        }
        for (auto& [pfad, a] : eintraege) {
            if (!a) continue;
            // Opening the menu brings its entries' state up to date, as for a user.
            if (auto* m = qobject_cast<QMenu*>(a->parent())) emit m->aboutToShow();
            if (!a->isEnabled()) {
                Schreibe("GESPERRT\t" + pfad);
                continue;
            }
            Befehlsschritt(pfad);
            a->trigger();
            NachBefehl(pfad);
        }
        if (QTreeWidget* baum = Projektbaum()) {
            std::vector<QString> zeilen;
            for (int i = 0; i < baum->topLevelItemCount(); ++i) zeilen.push_back(baum->topLevelItem(i)->text(0));
            for (const QString& text : zeilen) {
                // The tree is rebuilt by some commands: each row is looked up anew by its text.
                QTreeWidget* jetzt = Projektbaum();
                QTreeWidgetItem* item = nullptr;
                for (int i = 0; jetzt && !item && i < jetzt->topLevelItemCount(); ++i)
                    if (jetzt->topLevelItem(i)->text(0) == text) item = jetzt->topLevelItem(i);
                if (!item) continue;
                const std::string pfad = modul + kPfeil + "Projektbaum" + kPfeil + text.toStdString();
                Aktiviere(jetzt, item, pfad);
                NachBefehl(pfad);
            }
        }
    }

    // The rows below the project tree's groups (the host's rows that send a work id): each taken
    // with Enter, looked up anew by its group and its text, as the tree is rebuilt by some.
    void Arbeitsschrittrundgang(const std::string& modul) {
        std::vector<std::pair<QString, QString>> zeilen;
        if (QTreeWidget* baum = Projektbaum())
            for (int i = 0; i < baum->topLevelItemCount(); ++i)
                for (int j = 0; j < baum->topLevelItem(i)->childCount(); ++j)
                    zeilen.emplace_back(baum->topLevelItem(i)->text(0), baum->topLevelItem(i)->child(j)->text(0));
        for (const auto& [gruppe, text] : zeilen) {
            QTreeWidget* baum = Projektbaum();
            QTreeWidgetItem* item = nullptr;
            for (int i = 0; baum && !item && i < baum->topLevelItemCount(); ++i)
                for (int j = 0; !item && baum->topLevelItem(i)->text(0) == gruppe && j < baum->topLevelItem(i)->childCount(); ++j)
                    if (baum->topLevelItem(i)->child(j)->text(0) == text) item = baum->topLevelItem(i)->child(j);
            const std::string pfad = modul + kPfeil + "Projektbaum" + kPfeil + gruppe.toStdString() + kPfeil + text.toStdString();
            if (!item) {
                Schreibe("FEHLT\t" + pfad);
                continue;
            }
            Aktiviere(baum, item, pfad);
            NachBefehl(pfad);
        }
    }

    // Documents the program hands to the desktop (the instructions' PDF files) are noted instead
    // of opened: the offscreen platform has no desktop to open them.
    void FangeDokumente() {
        m_pDokumente = new Dokumentfaenger(qApp);
        QDesktopServices::setUrlHandler("file", m_pDokumente, "Oeffne");
        // The catcher stands for the desktop's PDF viewer (the offscreen desktop names none).
        CNSetPdfBetrachter(
            [](const std::string& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad))); });
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { QDesktopServices::unsetUrlHandler("file"); });
    }

public:
    void Dokument(const QUrl& url) {
        std::string schritt;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            schritt = m_Schritt;
        }
        Schreibe("ANLEITUNG\t" + schritt + "\t" + url.fileName().toStdString());
    }

private:
    // A command of the main window: the dialogs it opens are walked anew, also when an earlier
    // command walked dialogs of the same kind (the same list reached from another form).
    void Befehlsschritt(const std::string& pfad) {
        m_DialogeGewandert.clear();
        Schritt(pfad);
    }

    // A row taken with Enter, as a user does after choosing it.
    void Aktiviere(QTreeWidget* baum, QTreeWidgetItem* item, const std::string& pfad) {
        Befehlsschritt(pfad);
        baum->setFocus();
        baum->setCurrentItem(item);
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(baum, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(baum, &los);
    }

    // The windows a command opened: each kind is walked once, then every window is closed so
    // that the next command opens its own.
    void NachBefehl(const std::string& pfad) {
        QMdiArea* mdi = Mdi();
        if (!mdi) return;
        for (int runde = 0; runde < 4; ++runde) {
            bool neu = false;
            for (QMdiSubWindow* sub : mdi->subWindowList()) {
                if (m_Bekannt.count(sub)) continue;
                m_Bekannt.insert(sub);
                neu = true;
                QWidget* w = sub->widget();
                const std::string fenster = pfad + kPfeil + "Fenster " + Einzeilig(sub->windowTitle());
                Schreibe("FENSTER\t" + pfad + "\t" + Einzeilig(sub->windowTitle()));
                const std::string art = w ? typeid(*w).name() : "leer";
                if (w && m_Gewandert.insert(art).second) WandereKnoepfe(w, fenster, 0);
            }
            if (!neu) break;
        }
        for (QMdiSubWindow* sub : mdi->subWindowList()) {
            QPointer<QMdiSubWindow> p(sub);
            Schritt(pfad + kPfeil + "Fenster schließen " + Einzeilig(sub->windowTitle()));
            sub->close();
            if (p && p->isVisible()) Schreibe("OFFEN\t" + pfad + "\t" + Einzeilig(p->windowTitle()));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Bekannt.clear();
    }

    static bool Schliesst(QAbstractButton* b) {
        static const std::set<QString> texte{"OK", "Abbrechen", "Schließen", "Beenden", "Ende", "Fertig", "Cancel", "Close"};
        if (texte.count(OhneKuerzel(b->text()))) return true;
        if (auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget())) {
            const auto rolle = box->buttonRole(b);
            return rolle == QDialogButtonBox::AcceptRole || rolle == QDialogButtonBox::RejectRole;
        }
        return false;
    }

    static std::string Knopfname(QAbstractButton* b) {
        std::string name = OhneKuerzel(b->text()).toStdString();
        if (name.empty()) name = b->toolTip().toStdString();
        if (!b->objectName().isEmpty()) name += " (" + b->objectName().toStdString() + ")";
        return name;
    }

    // Clicks every push button of `w` once, on every page: the buttons shown now, then the next
    // page of a page bar, until no page and no button is left. Buttons that close the window are
    // left to the caller.
    void WandereKnoepfe(QWidget* w, const std::string& pfad, int tiefe) {
        QPointer<QWidget> fenster(w);
        WaehleErsteZeilen(w, pfad);
        std::set<QAbstractButton*> geklickt;
        std::set<std::pair<QTabBar*, int>> seiten;
        for (int runde = 0; runde < 1000 && fenster && fenster->isVisible(); ++runde) {
            QAbstractButton* naechster = nullptr;
            for (QPushButton* b : fenster->findChildren<QPushButton*>()) {
                if (geklickt.count(b) || !b->isVisible() || !b->isEnabled() || Schliesst(b)) continue;
                if (qobject_cast<QDialog*>(b->window()) && b->window() != fenster->window()) continue;
                naechster = b;
                break;
            }
            if (naechster) {
                geklickt.insert(naechster);
                Schritt(pfad + kPfeil + "Knopf " + Knopfname(naechster));
                naechster->click();
                (void)tiefe;
                continue;
            }
            bool umgeblaettert = false;
            for (QTabBar* leiste : fenster->findChildren<QTabBar*>()) {
                if (!leiste->isVisible()) continue;
                for (int i = 0; i < leiste->count() && !umgeblaettert; ++i) {
                    if (!leiste->isTabEnabled(i) || !seiten.insert({leiste, i}).second) continue;
                    if (leiste->currentIndex() == i) continue;
                    Schritt(pfad + kPfeil + "Seite " + OhneKuerzel(leiste->tabText(i)).toStdString());
                    leiste->setCurrentIndex(i);
                    umgeblaettert = true;
                }
                if (umgeblaettert) break;
            }
            if (!umgeblaettert) break;
        }
    }

    // A list's first row clicked, as a user picks an entry before Auswählen, Bearbeiten or
    // Löschen.
    void WaehleErsteZeilen(QWidget* w, const std::string& pfad) {
        for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
            if (!v->isVisible() || !v->model() || v->model()->rowCount() == 0 || qobject_cast<QHeaderView*>(v)) continue;
            if (v->window() != w->window()) continue;
            int spalte = 0;
            while (spalte < v->model()->columnCount() && v->visualRect(v->model()->index(0, spalte)).isEmpty()) ++spalte;
            const QModelIndex index = v->model()->index(0, spalte);
            const QRect ort = v->visualRect(index);
            if (!index.isValid() || ort.isEmpty()) continue;
            Schritt(pfad + kPfeil + "erste Zeile " + Einzeilig(index.data().toString()));
            const QPointF punkt = ort.center();
            QMouseEvent druck(QEvent::MouseButtonPress, punkt, v->viewport()->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(v->viewport(), &druck);
            QMouseEvent los(QEvent::MouseButtonRelease, punkt, v->viewport()->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
            QApplication::sendEvent(v->viewport(), &los);
        }
    }

    // --- modal dialogs ---
    void SucheDialog() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        for (auto& p : m_Behandelt)
            if (p == modal) return;
        m_Behandelt.erase(std::remove_if(m_Behandelt.begin(), m_Behandelt.end(), [](const QPointer<QWidget>& p) { return !p; }),
                          m_Behandelt.end());
        m_Behandelt.emplace_back(modal);
        QPointer<QWidget> p(modal);
        std::string pfad;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            pfad = m_Schritt;
        }
        // Handled from the dialog's own event loop, not inside this timer's call.
        QTimer::singleShot(0, modal, [this, p, pfad] {
            if (p && p->isVisible()) Behandle(p, pfad);
        });
    }

    void Behandle(QWidget* modal, const std::string& pfad) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Schreibe("MELDUNG\t" + pfad + "\t" + Einzeilig(box->text()));
            // What Escape answers: Nein or Abbrechen where the box has them, else its one button.
            QAbstractButton* b = box->escapeButton();
            for (QAbstractButton* k : box->buttons()) {
                const auto rolle = box->buttonRole(k);
                if (!b && (rolle == QMessageBox::RejectRole || rolle == QMessageBox::NoRole)) b = k;
            }
            if (!b && box->buttons().size() == 1) b = box->buttons().front();
            if (b)
                b->click();
            else
                box->reject();
            return;
        }
        auto* dlg = qobject_cast<QDialog*>(modal);
        if (!dlg) return;
        Schreibe("DIALOG\t" + pfad + "\t" + Einzeilig(dlg->windowTitle()));
        if (auto* datei = qobject_cast<QFileDialog*>(dlg)) {
            if (datei->acceptMode() == QFileDialog::AcceptSave && !m_Ordner.empty()) {
                // A name of its own each time: no question whether to replace a file.
                const QString name = QString::fromStdString(m_Ordner + "/datei-" + std::to_string(++m_nDateien));
                datei->selectFile(name);
                if (auto* feld = datei->findChild<QLineEdit*>("fileNameEdit")) feld->setText(name);
                Schreibe("DATEI\t" + name.toStdString());
                static_cast<QDialog*>(datei)->accept();  // as the dialog's Speichern does
            } else {
                datei->reject();
            }
            return;
        }
        const std::string klasse = dlg->metaObject()->className();
        if (klasse.rfind("QPrint", 0) == 0 || klasse.rfind("QPageSetup", 0) == 0) {
            dlg->reject();
            return;
        }
        if (Skript(dlg)) return;
        QPointer<QDialog> p(dlg);
        const std::string art = typeid(*dlg).name() + std::string("|") + dlg->windowTitle().toStdString();
        const bool wandern = m_Schliessen.empty() && m_Vorne.empty();
        const bool erstesMal = wandern && ++m_nTiefe <= 4 && m_DialogeGewandert.insert(art).second;
        if (erstesMal) WandereKnoepfe(dlg, pfad + kPfeil + "Dialog " + Einzeilig(dlg->windowTitle()), m_nTiefe);
        if (wandern) --m_nTiefe;
        if (!p || !p->isVisible()) return;
        // The first time OK (what it checks and stores is part of the walk), else Abbrechen.
        std::vector<QString> reihe =
            erstesMal ? std::vector<QString>{"OK", "Abbrechen", "Schließen"} : std::vector<QString>{"Abbrechen", "Schließen"};
        for (const QString& text : reihe) {
            for (QAbstractButton* b : p->findChildren<QAbstractButton*>()) {
                if (!p || !p->isVisible()) return;
                if (OhneKuerzel(b->text()) != text || !b->isVisible() || !b->isEnabled()) continue;
                if (b->window() != p) continue;
                Schritt(pfad + kPfeil + "Dialog " + Einzeilig(p->windowTitle()) + kPfeil + "Knopf " + Knopfname(b));
                b->click();
                break;
            }
            if (!p || !p->isVisible()) return;
        }
        // A dialog without such a button: Escape.
        if (p && p->isVisible()) p->reject();
        if (p && p->isVisible()) p->done(QDialog::Rejected);
    }

    // Dialogs answered a set way while a step needs them: the gift choice (a new gift with the
    // client as donor), and the button named for the window a closing run opens.
    bool Skript(QDialog* dlg) {
        const QString titel = dlg->windowTitle();
        if (!m_DialogMarke.isEmpty()) {
            auto* marke = dlg->findChild<QAbstractButton*>(m_DialogMarke);
            auto* ok = dlg->findChild<QPushButton*>("1");
            if (!marke || !ok || !marke->isEnabled()) return false;
            Schritt(m_Schritt + kPfeil + "Dialog " + Einzeilig(titel) + kPfeil + "Marke " + m_DialogMarke.toStdString());
            if (!marke->isChecked()) marke->click();
            m_DialogMarke.clear();
            ok->click();
            return true;
        }
        if (m_bSchenkungAnlegen) {
            if (titel == "Auswahl Schenkung")
                if (auto* neu = dlg->findChild<QPushButton*>("11201")) {
                    Schritt(m_Schritt + kPfeil + "Dialog Auswahl Schenkung" + kPfeil + "Knopf Neu");
                    neu->click();
                    return true;
                }
            if (auto* schenker = dlg->findChild<QRadioButton*>("14303")) schenker->click();
            if (auto* ok = dlg->findChild<QPushButton*>("1")) {
                ok->click();
                return true;
            }
            return false;
        }
        if (!m_Knopf.isEmpty()) {
            const QString knopf = m_Knopf;
            m_Knopf.clear();
            WaehleErsteZeilen(dlg, m_Schritt);
            for (QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
                if (OhneKuerzel(b->text()) == knopf && b->isEnabled()) {
                    Schritt(m_Schritt + kPfeil + "Knopf " + knopf.toStdString());
                    b->click();
                    return true;
                }
            Schreibe("FEHLT\tKnopf " + knopf.toStdString() + " in " + titel.toStdString());
        }
        return false;
    }

    void OeffneSchenkung() {
        QAction* a = Eintrag("Datei", "Schenkungsteuer-Projekt öffnen");
        if (!a) {
            Schreibe("FEHLT\tDatei › Schenkungsteuer-Projekt öffnen");
            return;
        }
        m_bSchenkungAnlegen = true;
        Befehlsschritt("Datei › Schenkungsteuer-Projekt öffnen");
        a->trigger();
        m_bSchenkungAnlegen = false;
        NachBefehl("Datei › Schenkungsteuer-Projekt öffnen");
    }

    void Beende() {
        Schritt("Datei › Beenden");
        if (QAction* a = Eintrag("Datei", "Beenden"))
            a->trigger();
        else
            Hauptfenster()->close();
    }

    // --- closing with a window open ---
    void PlaneSchliessen() {
        // "<modul>;<menu>/<entry>[;<button>]"
        const QStringList teile = QString::fromStdString(m_Schliessen).split(';');
        const QString modul = teile.value(0);
        const QStringList befehl = teile.value(1).split('/');
        m_Knopf = teile.value(2);
        if (modul == "snk") Plane([this] { OeffneSchenkung(); });
        Plane([this, befehl] {
            QMdiArea* mdi = Mdi();
            for (QMdiSubWindow* sub : mdi->subWindowList()) sub->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (befehl.value(0) == "Projektbaum") {
                const std::string pfad = "Projektbaum" + std::string(kPfeil) + befehl.value(1).toStdString();
                QTreeWidget* baum = Projektbaum();
                QTreeWidgetItem* zeile = nullptr;
                for (int i = 0; baum && !zeile && i < baum->topLevelItemCount(); ++i)
                    if (baum->topLevelItem(i)->text(0) == befehl.value(1)) zeile = baum->topLevelItem(i);
                if (!zeile) {
                    Schreibe("FEHLT\t" + pfad);
                    return;
                }
                Aktiviere(baum, zeile, pfad);
                for (QMdiSubWindow* sub : mdi->subWindowList()) Schreibe("FENSTER\t" + pfad + "\t" + Einzeilig(sub->windowTitle()));
                return;
            }
            QAction* a = Eintrag(befehl.value(0), befehl.value(1));
            const std::string pfad = "Menü " + befehl.value(0).toStdString() + kPfeil + befehl.value(1).toStdString();
            if (!a || !a->isEnabled()) {
                Schreibe("FEHLT\t" + pfad);
                return;
            }
            Schritt(pfad);
            a->trigger();
            for (QMdiSubWindow* sub : mdi->subWindowList()) Schreibe("FENSTER\t" + pfad + "\t" + Einzeilig(sub->windowTitle()));
        });
        Plane([this] {
            // The window's close box.
            Schritt("Hauptfenster schließen");
            Hauptfenster()->close();
        });
    }

    // --- every command with one window in front ---
    QWidget* Hilfefenster() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Hilfefenster" && w->isVisible()) return w;
        return nullptr;
    }
    // Every window closed: those of the window area and the help window.
    void SchliesseAlle() {
        if (QMdiArea* mdi = Mdi())
            for (QMdiSubWindow* sub : mdi->subWindowList()) sub->close();
        if (QWidget* hilfe = Hilfefenster()) hilfe->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The commands of the active module: its tool-bar buttons and menu entries, without the
    // host's file menu (but its Speichern) and the help window's own way there.
    std::vector<std::pair<std::string, std::function<void()>>> Befehle(const std::string& modul) {
        std::vector<std::pair<std::string, std::function<void()>>> out;
        QMainWindow* h = Hauptfenster();
        std::set<QAction*> inLeiste;
        for (QToolBar* bar : h->findChildren<QToolBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAction* a : bar->actions()) {
                QPointer<QToolButton> b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
                if (!b) continue;
                inLeiste.insert(a);
                const std::string pfad =
                    modul + kPfeil + "Werkzeugleiste " + bar->windowTitle().toStdString() + kPfeil + OhneKuerzel(a->text()).toStdString();
                out.emplace_back(pfad, [this, b, pfad] {
                    if (!b || !b->isEnabled() || !b->isVisible()) {
                        Schreibe("GESPERRT\t" + pfad);
                        return;
                    }
                    b->click();
                });
            }
        }
        for (QAction* m : h->menuBar()->actions()) {
            if (!m->menu()) continue;
            const QString menue = OhneKuerzel(m->text());
            for (QAction* a : m->menu()->actions()) {
                if (a->isSeparator() || a->menu() || inLeiste.count(a)) continue;
                const QString text = OhneKuerzel(a->text());
                if (menue == "Datei" && text != "Speichern") continue;
                const std::string pfad = modul + kPfeil + "Menü " + menue.toStdString() + kPfeil + text.toStdString();
                QPointer<QAction> eintrag(a);
                out.emplace_back(pfad, [this, eintrag, pfad] {
                    if (!eintrag) return;
                    if (auto* mm = qobject_cast<QMenu*>(eintrag->parent())) emit mm->aboutToShow();
                    if (!eintrag->isEnabled()) {
                        Schreibe("GESPERRT\t" + pfad);
                        return;
                    }
                    eintrag->trigger();
                });
            }
        }
        return out;
    }

    // Opens the window `weg` names ("<menu>/<entry>" or "Projektbaum/<row>") and brings it to the
    // front; its title, or none when it did not open.
    std::optional<std::string> OeffneVorne(const QStringList& weg) {
        SchliesseAlle();
        QMdiArea* mdi = Mdi();
        if (weg.value(0) == "Projektbaum") {
            QTreeWidget* baum = Projektbaum();
            QTreeWidgetItem* zeile = nullptr;
            for (int i = 0; baum && !zeile && i < baum->topLevelItemCount(); ++i)
                if (baum->topLevelItem(i)->text(0) == weg.value(1)) zeile = baum->topLevelItem(i);
            if (!zeile) return std::nullopt;
            Aktiviere(baum, zeile, "Projektbaum" + std::string(kPfeil) + weg.value(1).toStdString());
        } else {
            QAction* a = Eintrag(weg.value(0), weg.value(1));
            if (auto* m = a ? qobject_cast<QMenu*>(a->parent()) : nullptr) emit m->aboutToShow();
            if (!a || !a->isEnabled()) return std::nullopt;
            Schritt("Menü " + weg.value(0).toStdString() + kPfeil + weg.value(1).toStdString());
            a->trigger();
        }
        QApplication::processEvents();
        if (weg.value(0) == "Hilfe") {
            QWidget* hilfe = Hilfefenster();
            if (!hilfe) return std::nullopt;
            hilfe->raise();
            hilfe->activateWindow();
            return Einzeilig(hilfe->windowTitle());
        }
        if (!mdi || mdi->subWindowList().isEmpty()) return std::nullopt;
        QMdiSubWindow* sub = mdi->subWindowList().back();
        mdi->setActiveSubWindow(sub);
        sub->widget()->setFocus();
        return Einzeilig(sub->windowTitle());
    }

    // Types `text` into the field `id` of the main return, on the page that shows it, leaves it
    // with Tab and saves, as a user does.
    void TippeImMantelbogen(const QString& id, const QString& text) {
        const std::string pfad = "Mantelbogen" + std::string(kPfeil) + "Feld " + id.toStdString();
        QLineEdit* feld = ImMantelbogen<QLineEdit>(id);
        if (!feld || !feld->isEnabled()) {
            Schreibe("FEHLT\t" + pfad);
            return;
        }
        Schritt(pfad);
        feld->setFocus();
        feld->selectAll();
        for (const QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &druck);
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(feld, &tab);
        if (QAction* speichern = Eintrag("Datei", "Speichern")) speichern->trigger();
        QApplication::processEvents();
        SchliesseAlle();
    }

    // The main return open, on the page that shows the widget `id` of class W.
    template <class W>
    W* ImMantelbogen(const QString& id) {
        SchliesseAlle();
        QAction* a = Eintrag("Erfassung", "Mantelbogen");
        QMdiArea* mdi = Mdi();
        if (a) a->trigger();
        QApplication::processEvents();
        QWidget* form = mdi && !mdi->subWindowList().isEmpty() ? mdi->subWindowList().back()->widget() : nullptr;
        QTabBar* leiste = form ? form->findChild<QTabBar*>() : nullptr;
        for (int i = 0; leiste && i < leiste->count(); ++i) {
            leiste->setCurrentIndex(i);
            QApplication::processEvents();
            if (W* w = form->findChild<W*>(id); w && w->isVisible()) return w;
        }
        return nullptr;
    }

    // Clicks the button `knopf` of the main return, sets the mark `marke` in the dialog it opens
    // and takes it with OK; then saves.
    void MarkiereUeberMantelbogen(const QString& knopf, const QString& marke) {
        const std::string pfad = "Mantelbogen" + std::string(kPfeil) + "Knopf " + knopf.toStdString();
        QPushButton* b = ImMantelbogen<QPushButton>(knopf);
        if (!b || !b->isEnabled()) {
            Schreibe("FEHLT\t" + pfad);
            return;
        }
        Schritt(pfad);
        m_DialogMarke = marke;
        b->click();
        if (!m_DialogMarke.isEmpty()) Schreibe("FEHLT\t" + pfad + kPfeil + "Marke " + marke.toStdString());
        m_DialogMarke.clear();
        if (QAction* speichern = Eintrag("Datei", "Speichern")) speichern->trigger();
        QApplication::processEvents();
        SchliesseAlle();
    }

    void PlaneVorne() {
        // "<modul>;<menu>/<entry>"
        const QStringList teile = QString::fromStdString(m_Vorne).split(';');
        const std::string modul = teile.value(0) == "snk" ? "Schenkung" : "Erbschaft";
        const QStringList weg = teile.value(1).split('/');
        if (teile.value(0) == "snk") Plane([this] { OeffneSchenkung(); });
        if (const QStringList feld = teile.value(2).split('='); feld.size() == 2)
            Plane([this, feld] { TippeImMantelbogen(feld.value(0), feld.value(1)); });
        if (const QStringList knopf = teile.value(2).split('>'); knopf.size() == 2)
            Plane([this, knopf] { MarkiereUeberMantelbogen(knopf.value(0), knopf.value(1)); });
        Plane([this, modul, weg] {
            // The list is taken once the module's menus are there; each command is a step of its
            // own, so that what one deletes later is gone before the next.
            for (auto& befehl : Befehle(modul)) {
                // Named copies: not every compiler lets a lambda capture a structured binding.
                std::string pfad = befehl.first;
                std::function<void()> ausloesen = befehl.second;
                m_Plan.push_back([this, pfad, ausloesen, weg] {
                    const std::optional<std::string> titel = OeffneVorne(weg);
                    if (!titel) {
                        Schreibe("FEHLT\t" + weg.join('/').toStdString() + " vor " + pfad);
                        return;
                    }
                    Schreibe("VORNE\t" + pfad + "\t" + *titel);
                    Befehlsschritt(pfad);
                    ausloesen();
                });
                m_Plan.push_back([this, pfad] {
                    Schritt(pfad + kPfeil + "alle Fenster schließen");
                    SchliesseAlle();
                });
            }
            m_Plan.push_back([this] { Beende(); });
        });
    }

    std::FILE* m_Log = nullptr;
    std::mutex m_Mutex;
    std::string m_Schritt = "Programmstart";
    std::chrono::steady_clock::time_point m_Stand = std::chrono::steady_clock::now();
    int m_nWache = 120;
    std::string m_Ordner, m_Schliessen, m_Vorne;
    QString m_Knopf;
    QString m_DialogMarke;  // the mark a preparing step sets in the dialog it opens
    QtMessageHandler m_Vorher = nullptr;
    std::deque<std::function<void()>> m_Plan;
    std::vector<QPointer<QWidget>> m_Behandelt;
    std::set<std::string> m_Gewandert;         // kinds of MDI windows walked, in the whole run
    std::set<std::string> m_DialogeGewandert;  // kinds of dialogs walked, in the current command
    std::set<QMdiSubWindow*> m_Bekannt;
    int m_nTiefe = 0;
    int m_nDateien = 0;
    bool m_bSchenkungAnlegen = false;
    QObject* m_pDokumente = nullptr;
};

void Dokumentfaenger::Oeffne(const QUrl& url) { Rauchlauf::Get().Dokument(url); }

void StarteRauchlauf() {
    if (const char* log = std::getenv("VARNEL_RAUCHLAUF"); log && *log) Rauchlauf::Get().Starte(log);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StarteRauchlauf)

#include "Rauchlauf.moc"
