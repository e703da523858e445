// Main window of the host: client tree, module menus and project tree, command routing.
// Over 800 lines: the main window's own slots; its larger parts (job chain, client exchange,
// master data, fee billing) already live in files of their own.
#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>

#include "Arbeitsschritte.h"
#include "Fensterorte.h"
#include "HostAuftraege.h"
#include "Listenansicht.h"
#include "MandantenSchenkung.h"
#include "SchenkungProjekt.h"
#include "Stammdaten.h"
#include "ambrel_qt/Hilfe.h"
#include "ambrel_qt/QtDialogs.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "kavrel/SteuernHilfe.h"
#include "morvane/CStTreeEntry.h"
#include "odb/OdbStorage.h"
#include "tolvane/NurGelesenerSchritt.h"
#include "tolvane/SteuernStoreList.h"

namespace {
constexpr int kRolleBefehl = Qt::UserRole + 1;
// The stored entry a row stands for (one gift); none for the rows that only open the project.
constexpr int kRolleEintrag = Qt::UserRole + 3;
// The project kind of the module that opened a window of the window area.
constexpr char kFensterProjektArt[] = "projektart";
// The work id a row of the project tree sends (the host's rows below the module's).
constexpr int kRolleWorkId = Qt::UserRole + 4;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const PtString& s) { return QString::fromStdString(s.Str()); }

// "Jahr 2024", or the year of the client year for a project year that names none. The
// inheritance module's declarations are tied to no year (their client year reads 0): they name
// none, so empty. A client year that cannot be read is said to be so, not shown as no year.
QString JahrText(PtBase* db, MandantenProjektVj* vj) {
    if (!vj->Getm_Vj().IsEmpty()) return "Jahr " + Q(vj->Getm_Vj());
    PtObject* o = nullptr;
    if (const benvar::Status st = db->Fetch(vj->GetMandantVjOid(), o); !st.ok())
        return "Jahr (kann nicht gelesen werden: " + Q(st.message) + ")";
    auto* mvj = dynamic_cast<MandantVj*>(o);
    if (!mvj) return "Jahr (kann nicht gelesen werden: kein Mandantenjahr)";
    return mvj->Getm_Vj() ? "Jahr " + QString::number(mvj->Getm_Vj()) : QString();
}

// The standard editing keys (cut, copy, paste, undo, redo, select all, find, close, underline):
// in a text field they keep their usual meaning, so no module command takes them. Bold and
// italic are not among them: no text field of the program formats its text, and Ctrl+B is the
// calculation's key.
bool IstEditiertaste(const QKeySequence& key) {
    for (QKeySequence::StandardKey k :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll,
          QKeySequence::Find, QKeySequence::Close, QKeySequence::Underline, QKeySequence::Save, QKeySequence::Quit})
        for (const QKeySequence& s : QKeySequence::keyBindings(k))
            if (s == key) return true;
    return false;
}
}  // namespace

MainWindow::MainWindow(PtBase* database, QtUi* ui) : m_pDb(database), m_pUi(ui) {
    setObjectName("Hauptfenster");
    m_pMdi = new QMdiArea(this);
    m_pMdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_pMdi);

    m_pMandantenbaum = new QTreeWidget;
    m_pMandantenbaum->setHeaderLabel("Mandanten");
    m_pMandantenbaum->setAccessibleName("Mandanten, Projekte und Jahre");
    auto* dockM = new QDockWidget("Mandanten", this);
    dockM->setObjectName("DockMandanten");
    dockM->setWidget(m_pMandantenbaum);
    addDockWidget(Qt::LeftDockWidgetArea, dockM);
    connect(m_pMandantenbaum, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* i, int) { MandantGewaehlt(i); });
    m_pMandantenbaum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pMandantenbaum, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) { MandantenMenue(pos); });

    m_pProjektbaum = new QTreeWidget;
    m_pProjektbaum->setHeaderLabel("Projekt");
    m_pProjektbaum->setAccessibleName("Formulare und Auswertungen des Projekts");
    auto* dockP = new QDockWidget("Projekt", this);
    dockP->setObjectName("DockProjekt");
    dockP->setWidget(m_pProjektbaum);
    addDockWidget(Qt::LeftDockWidgetArea, dockP);
    connect(m_pProjektbaum, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* i, int) {
        if (!i) return;
        if (const unsigned long workId = i->data(0, kRolleWorkId).toULongLong(); workId != 0)
            WorkId(workId);
        else
            Befehl(i->data(0, kRolleBefehl).toUInt());
    });

    m_pAlternative = new QLabel;
    statusBar()->addPermanentWidget(m_pAlternative);
    BaueHostMenue();
    // The modules' help shows in the program's help window. F1 shows the page of the window in
    // front; where none has one, the active module's help (its F1 command), else the contents.
    SetSteuernHilfeAnzeige([](const std::string& seite, bool suchen) { return CNZeigeHilfe(seite, suchen); });
    CNSetHilfeOhneSeite([this] {
        if (!AktivesModul() || Befehl(kBefehlHilfeF1) == kBefehlNichtHier) CNZeigeHilfe("index.html");
    });
    CNRichteHilfetasteEin();
    qApp->installEventFilter(this);
    FuelleMandantenbaum();
    AktualisiereTitel();
    if (m_pDb && m_pDb->IsReadOnly()) statusBar()->showMessage(Q("Nur zum Lesen geöffnet: " + m_pDb->GetReadOnlyReason().message));
    resize(1100, 720);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* feld = qobject_cast<QWidget*>(watched);
    if (!feld || feld->window() != this) return false;
    if (!feld->inherits("QLineEdit") && !feld->inherits("QAbstractSpinBox") && !feld->inherits("QTextEdit") &&
        !feld->inherits("QPlainTextEdit"))
        return false;
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (!(taste->modifiers() & Qt::ControlModifier)) return false;
    const QKeySequence folge(taste->keyCombination());
    for (const auto& [id, action] : m_Befehle)
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == folge) return true;  // not the field's
    return false;
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    CNSetHilfeOhneSeite(nullptr);
    SetSteuernHilfeAnzeige(nullptr);
    BeendeModul();
}

void MainWindow::BaueHostMenue() {
    QMenu* datei = menuBar()->addMenu("&Datei");
    datei->addAction("&Neuer Mandant...", QKeySequence("Ctrl+Shift+N"), this, [this] { DialogNeuerMandant(); });
    m_pNeuesProjekt = datei->addAction("Neues &Erbschaftsteuer-Projekt", QKeySequence("Ctrl+Shift+P"), this, [this] {
        if (m_pAktMandant)
            NeuesProjekt(m_pAktMandant);
        else
            UiService::Get().MessageBox("Bitte wählen Sie zuerst einen Mandanten.", "Varnel", MB_OK | MB_ICONINFORMATION);
    });
    datei->addAction("Schen&kungsteuer-Projekt öffnen", QKeySequence("Ctrl+Shift+G"), this, [this] {
        if (m_pAktMandant)
            AktiviereSchenkung(m_pAktMandant);
        else
            UiService::Get().MessageBox("Bitte wählen Sie zuerst einen Mandanten.", "Varnel", MB_OK | MB_ICONINFORMATION);
    });
    datei->addAction("Schenkungsteuer-Projekt &an Mandanten kopieren...", this, [this] { SchenkungKopieren(); });
    datei->addSeparator();
    datei->addAction("&Projekt löschen...", this, [this] {
        if (m_pAktMandant)
            LoescheProjekt(m_pAktMandant, m_bSchenkungAktiv ? kProjektArtSchenkung : kProjektArtErbschaft);
        else
            UiService::Get().MessageBox("Bitte wählen Sie zuerst einen Mandanten.", "Varnel", MB_OK | MB_ICONINFORMATION);
    });
    datei->addAction("&Mandant löschen...", this, [this] {
        QTreeWidgetItem* zeile = m_pMandantenbaum->currentItem();
        while (zeile && zeile->parent()) zeile = zeile->parent();
        Mandant* m = zeile ? MandantDerZeile(zeile) : m_pAktMandant;
        if (m)
            LoescheMandant(m);
        else
            UiService::Get().MessageBox("Bitte wählen Sie zuerst einen Mandanten im Mandantenbaum.", "Varnel", MB_OK | MB_ICONINFORMATION);
    });
    datei->addSeparator();
    datei->addAction("&Listenansicht...", QKeySequence("Ctrl+Shift+L"), this, [this] { ZeigeListenansicht(); });
    m_pSpeichern = datei->addAction("&Speichern", QKeySequence::Save, this, [this] { Speichern(); });
    // Ctrl+S saves the project from the trees; in a form window the window's own Ctrl+S saves
    // that form. Both at once would cancel each other (Qt runs neither of two equal shortcuts).
    m_pSpeichern->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_pMandantenbaum->addAction(m_pSpeichern);
    m_pProjektbaum->addAction(m_pSpeichern);
    datei->addSeparator();
    datei->addAction("&Beenden", QKeySequence("Ctrl+Q"), this, [this] { close(); });
    // The master data of the office: its tax offices here, its own data in the module's dialog.
    QMenu* stamm = menuBar()->addMenu("S&tammdaten");
    stamm->addAction("&Finanzämter...", this, [this] {
        FinanzaemterDialog dlg(this, m_pDb);
        dlg.exec();
    });
    stamm->addAction("&Kanzleiangaben...", this, [this] { Befehl(kBefehlKanzleiangaben); });
}

void MainWindow::AktualisiereTitel() {
    QString titel = "Varnel";
    if (m_pAktMandant) {
        titel += " - " + Q(m_pAktMandant->Getm_Name()) + " (Mandant " + QString::number(m_pAktMandant->Getm_MandantenNr()) + ") - " +
                 (m_bSchenkungAktiv ? "Schenkungsteuer" : "Erbschaftsteuer");
        TModulDll* modul = m_Lader.GetModul();
        if (modul && !m_bSchenkungAktiv && modul->GetMandant() == m_pAktMandant && modul->GetMandantenProjektVj()) {
            const QString jahr = JahrText(m_pDb, modul->GetMandantenProjektVj());
            if (!jahr.isEmpty()) titel += ", " + jahr;
        }
    }
    if (NurLesen()) titel += " [schreibgeschützt]";
    setWindowTitle(titel);
}

bool MainWindow::NurLesen() const {
    if (m_pDb && m_pDb->IsReadOnly()) return true;
    TModulDll* modul = AktivesModul();
    return m_pAktMandant && modul && modul->IsProjektReadOnly();
}

bool MainWindow::LadeModul(const std::string& path) {
    std::string fehler;
    if (!m_Lader.Laden(path, m_pDb, fehler)) {
        UiService::Get().MessageBox(fehler, "Varnel", MB_OK | MB_ICONERROR);
        return false;
    }
    m_Lader.GetModul()->SetHost(this);
    // A database opened for reading keeps saying so; otherwise the line names the first step.
    if (m_pDb && m_pDb->IsReadOnly()) return true;
    bool mitMandanten = false;
    for (int i = 0; i < m_pMandantenbaum->topLevelItemCount(); ++i)
        mitMandanten = mitMandanten || m_pMandantenbaum->topLevelItem(i)->data(0, kRolleOid).toLongLong() != 0;
    const QString modulName = m_Lader.GetProjektName() == "ERB" ? QString("Erbschaftsteuer-Modul") : "Modul " + Q(m_Lader.GetProjektName());
    statusBar()->showMessage(modulName + " geladen. " +
                             (mitMandanten
                                  ? "Wählen Sie einen Mandanten im Mandantenbaum (Doppelklick)."
                                  : "Legen Sie zuerst einen Mandanten an: Datei, Neuer Mandant (ein Beispiel öffnet varnel --demo)."));
    return true;
}

bool MainWindow::LadeModule(const std::string& erbModul) {
    if (!LadeModul(erbModul)) return false;
    LadeSchenkungsmodul(ModulLader::StandardPfad("Palvorn"));
    return true;
}

bool MainWindow::LadeSchenkungsmodul(const std::string& path) {
    std::string fehler;
    if (!m_LaderSchenkung.Laden(path, m_pDb, fehler)) {
        statusBar()->showMessage("Das Schenkungsteuer-Modul ist nicht geladen: " + Q(fehler), 8000);
        return false;
    }
    m_LaderSchenkung.GetModul()->SetHost(this);
    FuelleMandantenbaum();
    return true;
}

bool MainWindow::SchliesseFenster(bool fragen, int projektArt) {
    std::vector<QPointer<QMdiSubWindow>> fenster;
    for (QMdiSubWindow* sub : m_pMdi->findChildren<QMdiSubWindow*>())
        if (projektArt == kAlleFenster || sub->property(kFensterProjektArt).toInt() == projektArt) fenster.emplace_back(sub);
    // Each window closes as its form says: a form takes its fields into its records and stores
    // them, or says why it cannot and stays.
    if (fragen)
        for (const QPointer<QMdiSubWindow>& sub : fenster)
            if (sub && sub->isVisible() && !sub->close()) return false;
    // Qt deletes a closed window only later; its code is the module's, so it goes now, while the
    // module is still loaded.
    for (const QPointer<QMdiSubWindow>& sub : fenster) delete sub.data();
    return true;
}

int MainWindow::OffeneFenster(int projektArt) const {
    int n = 0;
    // A window closed already waits only for its deletion.
    for (QMdiSubWindow* sub : m_pMdi->findChildren<QMdiSubWindow*>())
        n += !sub->isHidden() && sub->property(kFensterProjektArt).toInt() == projektArt ? 1 : 0;
    return n;
}

void MainWindow::BeendeModul() {
    // The modules' windows own their documents, and those need their module to close: windows
    // and documents first, then the modules.
    SchliesseFenster(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (TModulDll* schenkung = m_LaderSchenkung.GetModul()) {
        if (m_bSchenkungAktiv) schenkung->DeActivateProjekt2(m_pAktMandant, &m_Frame, 0);
        schenkung->ChangeMandant(nullptr);
        schenkung->SetHost(nullptr);
    }
    m_LaderSchenkung.Entladen();
    if (TModulDll* modul = m_Lader.GetModul()) {
        if (!m_bSchenkungAktiv) modul->DeActivateProjekt2(m_pAktMandant, &m_Frame, 0);
        modul->ChangeMandant(nullptr);
        modul->SetHost(nullptr);
    }
    m_bSchenkungAktiv = false;
    EntferneModulMenue();
    if (m_pProjektbaum) m_pProjektbaum->clear();
    m_Lader.Entladen();
    if (m_pAktMandant) m_pAktMandant->Release(-1, -1);
    m_pAktMandant = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A dialog still open runs in a window below (a form's list, its print preview): the program
    // ends only after it is closed.
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != this) {
        event->ignore();
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    // The user may give up changes that cannot be saved; the forms are then not asked again.
    bool verworfen = false;
    if (NurLesen() && GetGlobalStoreList()->GetCount() > 0) {
        // Changes that cannot be saved here are never dropped without asking either.
        const std::string grund =
            m_pDb && m_pDb->IsReadOnly() ? m_pDb->GetReadOnlyReason().message : std::string("Das Projekt ist nur zum Lesen geöffnet.");
        if (UiService::Get().MessageBox(
                "Die Änderungen können nicht gespeichert werden:\n" + grund + "\n\nTrotzdem beenden? Die Änderungen gehen dann verloren.",
                "Varnel", MB_YESNO | MB_ICONWARNING | MB_JA_ENDGUELTIG) != IDYES) {
            event->ignore();
            return;
        }
        verworfen = true;
    } else if (TModulDll* modul = AktivesModul(); modul && m_pAktMandant) {
        // A valuation form with input not stored asks its own question before the project's
        // save would take that input: it closes as its close button closes it, or the user keeps
        // it (and the program) open.
        if (!modul->IsProjektReadOnly())
            for (QMdiSubWindow* sub : m_pMdi->subWindowList())
                if (sub->widget() && sub->widget()->objectName() == "Bewertungsform" && !sub->close()) {
                    m_pMdi->setActiveSubWindow(sub);
                    event->ignore();
                    return;
                }
        // The project's save takes the open forms of the module with it.
        modul->PrepareForStore(m_pAktMandant);
        if (!modul->IsProjektReadOnly() && modul->StoreMandant(m_pAktMandant) != 0) {
            // Unsaved changes are never dropped without asking.
            const int antwort =
                UiService::Get().MessageBox("Die Änderungen konnten nicht gespeichert werden:\n" + modul->GetStoreErrorText() +
                                                "\n\nTrotzdem beenden? Die Änderungen gehen dann verloren.",
                                            "Varnel", MB_YESNO | MB_ICONWARNING | MB_JA_ENDGUELTIG);
            if (antwort != IDYES) {
                event->ignore();
                return;
            }
            verworfen = true;
        }
    }
    // Then every window closes as its form says (those of the other module store theirs now); a
    // form that cannot store keeps the program open and has said why.
    if (!verworfen && !SchliesseFenster(true)) {
        event->ignore();
        return;
    }
    BeendeModul();
    event->accept();
}

namespace {
// Shows the status tip of the greyed menu entry under the pointer in the status line: a menu
// shows only the status tips of entries that can run.
class GrauerEintrag : public QObject {
public:
    GrauerEintrag(QMenu* menue, QStatusBar* zeile) : QObject(menue), m_pMenue(menue), m_pZeile(zeile) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseMove) return false;
        QAction* a = m_pMenue->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (a && !a->isEnabled() && !a->statusTip().isEmpty()) m_pZeile->showMessage(a->statusTip());
        return false;
    }

private:
    QMenu* m_pMenue;
    QStatusBar* m_pZeile;
};

// A record of the client tree that cannot be read is shown as such: left out, a client, project
// or year would look absent, and a second one could be made beside it.
QTreeWidgetItem* UnlesbarerEintrag(const std::string& was, PtOid oid, const benvar::Status& st) {
    auto* item = new QTreeWidgetItem(
        QStringList{QString::fromStdString(was + " (Datensatz " + std::to_string(oid) + ") kann nicht gelesen werden: " + st.message)});
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// The record `oid` shown below `parent` (the tree's root for a client); none after a row under
// `parent` says it cannot be read.
template <class T>
T* LiesOderZeige(PtBase* db, PtOid oid, QTreeWidgetItem* parent, const std::string& was) {
    PtObject* o = nullptr;
    if (const benvar::Status st = db->Fetch(oid, o); !st.ok()) {
        parent->addChild(UnlesbarerEintrag(was, oid, st));
        return nullptr;
    }
    return dynamic_cast<T*>(o);
}
}  // namespace

// The client's gift project below `parent`: one row per gift, its parties and its date (the
// gifts of other clients it is linked to are listed by their owner).
void ZeigeSchenkungen(PtBase* db, MandantenProjekt* p, QTreeWidgetItem* parent) {
    auto* sItem = new QTreeWidgetItem(parent, {"Schenkungsteuer"});
    sItem->setData(0, kRolleOid, parent->data(0, kRolleOid));
    sItem->setData(0, kRolleProjektArt, kProjektArtSchenkung);
    for (int j = 0; j < p->GetProjektVjSet().GetNum(); ++j) {
        auto* o = LiesOderZeige<StFormularDimension>(db, p->GetProjektVjSet().GetOidAt(j), sItem, "Ein Schenkungsprojekt");
        if (!o) continue;
        SchenkungProjekt projekt(o, 1);
        const int rc = projekt.m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) {
            QString text = Q(s.m_SchenkerName) + " an " + Q(s.m_BeschenkterName);
            if (!s.m_Datum.IsEmpty()) text += ", " + Q(dervint::FormatDatum(s.m_Datum));
            auto* g = new QTreeWidgetItem(sItem, {text});
            g->setData(0, kRolleOid, parent->data(0, kRolleOid));
            g->setData(0, kRolleProjektArt, kProjektArtSchenkung);
            g->setData(0, kRolleEintrag, QVariant::fromValue<qlonglong>(s.GetObject()->GetOid()));
        });
        if (rc != 0) sItem->addChild(new QTreeWidgetItem({"Eine Schenkung kann nicht gelesen werden."}));
    }
}

std::string MainWindow::Speicherstand() {
    OdbStorage* storage = m_pDb && m_pDb->IsOpen() ? m_pDb->GetStorage() : nullptr;
    std::string stand;
    bool da = false;
    if (!storage || !storage->ReadMeta("commit_seq", stand, da).ok()) return {};
    return da ? stand : "0";
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_bStandGeplant) return;
    // Once the activation is handled: a click that activated the window acts on the rows it saw.
    m_bStandGeplant = true;
    QTimer::singleShot(0, this, [this] { ZeigeStandDerDatei(); });
}

void MainWindow::UebernimmFreiesProjekt() {
    TModulDll* modul = AktivesModul();
    if (!modul || !m_pAktMandant || !modul->IsProjektReadOnly() || !modul->IstProjektFrei()) return;
    // Its windows show what was read before the other workstation's last save.
    if (!SchliesseFenster(true, m_bSchenkungAktiv ? kProjektArtSchenkung : kProjektArtErbschaft)) return;
    const int rc = modul->UebernimmProjekt(m_pAktMandant);
    ResetProjektTree();
    AktualisiereTitel();
    AktualisiereBefehle();
    if (rc != 0 && rc != TModulDll::kNichtFrei) {
        // The windows are closed by now: the user learns that the project was not taken.
        statusBar()->showMessage(Q("Das Projekt konnte nicht zum Bearbeiten übernommen werden (Fehler " + std::to_string(rc) + ")."), 8000);
        return;
    }
    if (rc != 0 || NurLesen()) return;
    const std::string projekt = m_bSchenkungAktiv ? "Schenkungsteuer-Projekt" : "Erbschaftsteuer-Projekt";
    ZeigeProjektStand(projekt + " zum Bearbeiten geöffnet.");
    UiService::Get().MessageBox("Das " + projekt +
                                    " wird an keinem anderen Arbeitsplatz mehr bearbeitet. Es ist jetzt hier zum Bearbeiten geöffnet, "
                                    "mit dem Stand, den der andere Arbeitsplatz gespeichert hat.",
                                "Varnel", MB_OK | MB_ICONINFORMATION);
}

void MainWindow::ZeigeStandDerDatei() {
    m_bStandGeplant = false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    UebernimmFreiesProjekt();
    const std::string stand = Speicherstand();
    if (stand.empty() || stand == m_BaumStand) return;
    {
        // A project held only for reading stores nothing of what its records compute when they
        // are read anew.
        TModulDll* modul = AktivesModul();
        NurGelesenerSchritt nurGelesen(m_pAktMandant && modul && modul->IsProjektReadOnly() && !m_pDb->IsReadOnly());
        // The records held here are read anew first: a client's project list may have changed.
        if (const benvar::Status st = m_pDb->Refresh(); !st.ok())
            statusBar()->showMessage("Der Stand der Mandantendatenbank kann nicht gelesen werden: " + Q(st.message), 8000);
    }
    // The row the user stood on: its client and the texts down to it.
    PtOid oid = 0;
    QStringList pfad;
    for (QTreeWidgetItem* z = m_pMandantenbaum->currentItem(); z; z = z->parent()) {
        pfad.prepend(z->text(0));
        oid = z->data(0, kRolleOid).toLongLong();
    }
    FuelleMandantenbaum();
    for (int i = 0; oid != 0 && i < m_pMandantenbaum->topLevelItemCount(); ++i) {
        QTreeWidgetItem* z = m_pMandantenbaum->topLevelItem(i);
        if (z->data(0, kRolleOid).toLongLong() != oid) continue;
        for (int tiefe = 1; tiefe < pfad.size(); ++tiefe) {
            QTreeWidgetItem* kind = nullptr;
            for (int c = 0; c < z->childCount() && !kind; ++c)
                if (z->child(c)->text(0) == pfad[tiefe]) kind = z->child(c);
            if (!kind) break;
            z->setExpanded(true);
            z = kind;
        }
        m_pMandantenbaum->setCurrentItem(z);
        break;
    }
}

bool MainWindow::MandantNochDa(Mandant* mandant) {
    if (!mandant) return false;
    // When the file cannot be read just now, the steps that follow say so: each lock they take
    // reads the newest state and refuses a client deleted meanwhile.
    if (!m_pDb->Refresh().ok() || !mandant->IsDeleted()) return true;
    const std::string wer = "Mandant " + std::to_string(mandant->Getm_MandantenNr()) + " " + mandant->Getm_Name().Str();
    UiService::Get().MessageBox("Der " + wer +
                                    " wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\nEs wird nichts geöffnet, angelegt oder "
                                    "gespeichert.",
                                "Varnel", MB_OK | MB_ICONINFORMATION);
    if (mandant == m_pAktMandant) GibMandantFrei(mandant);
    FuelleMandantenbaum();
    statusBar()->showMessage(Q(wer + " gibt es nicht mehr."), 6000);
    return false;
}

void MainWindow::FuelleMandantenbaum() {
    m_BaumStand = Speicherstand();
    m_pMandantenbaum->clear();
    std::vector<PtOid> mandanten;
    if (const benvar::Status st = dolmar::ListMandanten(m_pDb, mandanten); !st.ok()) {
        // A list that cannot be read is no empty client list: the row says so.
        auto* zeile = new QTreeWidgetItem(m_pMandantenbaum, {Q("Die Mandanten können nicht gelesen werden: " + st.message)});
        zeile->setData(0, kRolleOid, QVariant::fromValue<qlonglong>(0));
        return;
    }
    for (PtOid oid : mandanten) {
        auto* m = LiesOderZeige<Mandant>(m_pDb, oid, m_pMandantenbaum->invisibleRootItem(), "Ein Mandant");
        if (!m) continue;
        auto* item = new QTreeWidgetItem(m_pMandantenbaum, {QString::number(m->Getm_MandantenNr()) + " - " + Q(m->Getm_Name())});
        item->setData(0, kRolleOid, QVariant::fromValue<qlonglong>(oid));
        for (int i = 0; i < m->GetProjektSet().GetNum(); ++i) {
            auto* p = LiesOderZeige<MandantenProjekt>(m_pDb, m->GetProjektSet().GetOidAt(i), item, "Ein Projekt");
            if (p && p->Getm_Projekt() == kProjektArtSchenkung) {
                ZeigeSchenkungen(m_pDb, p, item);
                continue;
            }
            if (!p || p->Getm_Projekt() != kProjektArtErbschaft) continue;
            auto* pItem = new QTreeWidgetItem(item, {"Erbschaftsteuer"});
            pItem->setData(0, kRolleOid, QVariant::fromValue<qlonglong>(oid));
            for (int j = 0; j < p->GetProjektVjSet().GetNum(); ++j) {
                auto* vj = LiesOderZeige<MandantenProjektVj>(m_pDb, p->GetProjektVjSet().GetOidAt(j), pItem, "Ein Jahr");
                if (!vj) continue;
                const QString jahr = JahrText(m_pDb, vj);
                auto* jItem = new QTreeWidgetItem(pItem, {jahr.isEmpty() ? QString("Erklärung") : jahr});
                jItem->setData(0, kRolleOid, QVariant::fromValue<qlonglong>(oid));
            }
        }
        if (m_pAktMandant && m_pAktMandant->GetOid() == oid) {
            m_pMandantenbaum->setCurrentItem(item);
            item->setExpanded(true);
            for (int c = 0; c < item->childCount(); ++c) item->child(c)->setExpanded(true);
        }
    }
}

benvar::Status MainWindow::ErbschaftProjekt(Mandant* m, MandantenProjekt*& projekt) {
    projekt = nullptr;
    for (int i = 0; m && i < m->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        if (const benvar::Status st = m_pDb->Fetch(m->GetProjektSet().GetOidAt(i), o); !st.ok()) return st;
        auto* p = dynamic_cast<MandantenProjekt*>(o);
        if (p && p->Getm_Projekt() == kProjektArtErbschaft) {
            projekt = p;
            break;
        }
    }
    return benvar::Status::Ok();
}

void MainWindow::MandantGewaehlt(QTreeWidgetItem* item) {
    if (!item) return;
    const PtOid oid = item->data(0, kRolleOid).toLongLong();
    if (oid == 0) return;  // a row that says a record cannot be read
    // What the file holds now: another workstation may have deleted the client since the tree
    // was filled. A file busy for the moment is no reason not to open him: the locks of the
    // opening read the newest state again and say what fails.
    m_pDb->Refresh();
    PtObject* o = nullptr;
    if (const benvar::Status st = m_pDb->Fetch(oid, o); !st.ok()) {
        UiService::Get().MessageBox("Der Mandant kann nicht gelesen werden:\n" + st.message, "Varnel", MB_OK | MB_ICONERROR);
        return;
    }
    auto* m = dynamic_cast<Mandant*>(o);
    if (!m) {
        const QTreeWidgetItem* oben = item;
        while (oben->parent()) oben = oben->parent();
        UiService::Get().MessageBox("Der Mandant " + oben->text(0).toStdString() +
                                        " wurde inzwischen an einem anderen Arbeitsplatz gelöscht.\nEs wird nichts geöffnet, angelegt "
                                        "oder gespeichert.",
                                    "Varnel", MB_OK | MB_ICONINFORMATION);
        FuelleMandantenbaum();
        return;
    }
    if (item->data(0, kRolleProjektArt).toInt() == kProjektArtSchenkung) {
        AktiviereSchenkung(m, item->data(0, kRolleEintrag).toLongLong());
        return;
    }
    MandantenProjekt* projekt = nullptr;
    if (const benvar::Status st = ErbschaftProjekt(m, projekt); !st.ok()) {
        UiService::Get().MessageBox("Die Projekte des Mandanten können nicht gelesen werden:\n" + st.message, "Varnel",
                                    MB_OK | MB_ICONERROR);
        return;
    }
    if (projekt) {
        AktiviereProjekt(m);
        return;
    }
    if (!WechsleMandant(m)) return;
    m_bSchenkungAktiv = false;
    m_pProjektbaum->clear();
    AktualisiereTitel();
    statusBar()->showMessage("Der Mandant hat noch kein Erbschaftsteuer-Projekt (Datei, Neues Erbschaftsteuer-Projekt).", 6000);
}

TModulDll* MainWindow::AktivesModul() const { return m_bSchenkungAktiv ? m_LaderSchenkung.GetModul() : m_Lader.GetModul(); }

bool MainWindow::SpeichereUndDeaktiviere(int fenster) {
    TModulDll* modul = AktivesModul();
    if (!modul || !m_pAktMandant) return fenster == kKeineFenster || SchliesseFenster(true, fenster);
    modul->PrepareForStore(m_pAktMandant);
    if (!modul->IsProjektReadOnly() && modul->StoreMandant(m_pAktMandant) != 0) {
        // Giving up the project would drop its lock while its changes wait in the store list, to
        // be written later by another project's save. Unlike closing, a switch cannot drop them,
        // so the window stays with this project.
        statusBar()->showMessage("Nicht gespeichert.", 5000);
        UiService::Get().MessageBox("Die Änderungen konnten nicht gespeichert werden:\n" + modul->GetStoreErrorText() +
                                        "\n\nDas Projekt wird nicht gewechselt; die Änderungen bleiben erhalten. Bitte speichern Sie "
                                        "noch einmal.",
                                    "Varnel", MB_OK | MB_ICONWARNING);
        return false;
    }
    // Left open, a window would show and save what the module no longer holds. As at the
    // program's end: each window closes as its form says, and one that refuses (a question
    // cancelled, an entry not taken) keeps the project open as it was.
    if (fenster != kKeineFenster && !SchliesseFenster(true, fenster)) {
        statusBar()->showMessage("Nicht gewechselt: ein Fenster wurde nicht geschlossen.", 5000);
        return false;
    }
    modul->DeActivateProjekt2(m_pAktMandant, &m_Frame, 0);
    return true;
}

bool MainWindow::WechsleMandant(Mandant* mandant) {
    if (m_pAktMandant == mandant) return true;
    // Every window belongs to the previous client's projects (of both modules).
    if (!SpeichereUndDeaktiviere(kAlleFenster)) return false;
    // Both modules give up the previous client's projects and their locks.
    if (TModulDll* modul = m_Lader.GetModul()) modul->ChangeMandant(mandant);
    if (TModulDll* schenkung = m_LaderSchenkung.GetModul()) schenkung->ChangeMandant(mandant);
    if (m_pAktMandant) m_pAktMandant->Release(-1, -1);
    m_pAktMandant = mandant;
    if (mandant) mandant->AddRef();
    return true;
}

Mandant* MainWindow::NeuerMandant(unsigned nummer, const std::string& name) {
    Mandant* m = nullptr;
    benvar::Status st = dolmar::CreateMandant(m_pDb, nummer, PtString(name), 0, m);
    if (!st.ok()) {
        UiService::Get().MessageBox("Der Mandant " + std::to_string(nummer) + " konnte nicht angelegt werden:\n" + st.message, "Varnel",
                                    MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    m->Release(-1, -1);  // the database keeps it
    FuelleMandantenbaum();
    // The first step is done: the line names the next one.
    statusBar()->showMessage("Mandant " + QString::number(nummer) + " " + Q(name) +
                             " angelegt. Wählen Sie ihn im Mandantenbaum (Doppelklick) und legen Sie sein Projekt an (Datei, Neues "
                             "Erbschaftsteuer-Projekt).");
    return m;
}

void MainWindow::DialogNeuerMandant() {
    QDialog dlg(this);
    dlg.setWindowTitle("Neuer Mandant");
    auto* form = new QFormLayout(&dlg);
    auto* nummer = new QSpinBox;
    nummer->setRange(1, 99999);
    unsigned next = 1;
    benvar::Status st = dolmar::NaechsteMandantenNr(m_pDb, next);
    if (!st.ok()) {
        // An unreadable client may hold any number: none is offered.
        UiService::Get().MessageBox("Es kann kein neuer Mandant angelegt werden:\n" + st.message, "Varnel", MB_OK | MB_ICONWARNING);
        return;
    }
    nummer->setValue(static_cast<int>(next));
    auto* name = new QLineEdit;
    form->addRow("Mandanten&nummer:", nummer);
    form->addRow("&Name:", name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    name->setFocus();
    if (dlg.exec() != QDialog::Accepted || name->text().trimmed().isEmpty()) return;
    NeuerMandant(static_cast<unsigned>(nummer->value()), name->text().trimmed().toStdString());
}

bool MainWindow::AktiviereProjekt(Mandant* mandant) {
    TModulDll* modul = m_Lader.GetModul();
    if (!modul || !MandantNochDa(mandant)) return false;
    if (mandant == m_pAktMandant && m_bSchenkungAktiv) {
        if (!SpeichereUndDeaktiviere()) return false;
    } else if (!WechsleMandant(mandant)) {
        return false;
    }
    m_bSchenkungAktiv = false;
    modul->ActivateProjekt2(mandant, &m_Frame, nullptr);
    ResetProjektTree();
    AktualisiereTitel();
    FuelleMandantenbaum();
    ZeigeProjektStand(NurLesen() ? "Erbschaftsteuer-Projekt nur zum Lesen geöffnet." : "Erbschaftsteuer-Projekt geöffnet.");
    return true;
}

bool MainWindow::AktiviereSchenkung(Mandant* mandant, PtOid eintrag) {
    TModulDll* schenkung = m_LaderSchenkung.GetModul();
    if (!schenkung || !MandantNochDa(mandant)) return false;
    MandantenProjektIndex index(eintrag);
    if (mandant == m_pAktMandant) {
        if (m_bSchenkungAktiv) {
            if (eintrag == 0) return true;
            // A gift picked in the tree: the module switches to it. The gift's windows show the
            // open gift: they close first (the inheritance project's stay).
            if (!SpeichereUndDeaktiviere(kProjektArtSchenkung)) return false;
            const int rc = schenkung->ActivateProjekt2(mandant, &m_Frame, &index);
            ResetProjektTree();
            AktualisiereTitel();
            return rc == 0;
        }
        // Gift windows left open beside the inheritance project show the gift opened before; the
        // module opens the one picked in the tree in their place.
        if (eintrag != 0 && !SchliesseFenster(true, kProjektArtSchenkung)) return false;
        if (!SpeichereUndDeaktiviere()) return false;
    } else if (!WechsleMandant(mandant)) {
        return false;
    }
    // Active before the module runs: the menu, tool bars and tree it sets up are routed to it.
    m_bSchenkungAktiv = true;
    const int rc = schenkung->ActivateProjekt2(mandant, &m_Frame, &index);
    ResetProjektTree();
    AktualisiereTitel();
    FuelleMandantenbaum();
    if (rc != 0) {
        ZeigeProjektStand("keine Schenkung geöffnet.");
        return false;
    }
    ZeigeProjektStand(NurLesen() ? "Schenkungsteuer-Projekt nur zum Lesen geöffnet." : "Schenkungsteuer-Projekt geöffnet.");
    return true;
}

bool MainWindow::OeffneBeispiel(Mandant* mandant) {
    TModulDll* modul = m_Lader.GetModul();
    if (!modul || !mandant || mandant != m_pAktMandant || m_bSchenkungAktiv) return false;
    const int rc = modul->BaueBeispielfall(mandant);
    if (rc != 0 && rc != TModulDll::kBeispielSchonDa) {
        UiService::Get().MessageBox("Die Beispielerklärung kann nicht angelegt werden:\n" + modul->GetStoreErrorText(), "Varnel",
                                    MB_OK | MB_ICONWARNING);
        return false;
    }
    ResetProjektTree();  // the entries follow the declaration's answers
    AktualisiereBefehle();
    ZeigeProjektStand("Beispielerklärung geöffnet. Die Berechnung zeigt ihr Berechnungsblatt (Auswertung, Berechnung).");
    return true;
}

void MainWindow::ZeigeProjektStand(const std::string& was) {
    if (!m_pAktMandant) return;
    statusBar()->showMessage("Mandant " + QString::number(m_pAktMandant->Getm_MandantenNr()) + " " + Q(m_pAktMandant->Getm_Name()) + ": " +
                             Q(was));
}

bool MainWindow::NeuesProjekt(Mandant* mandant) {
    TModulDll* modul = m_Lader.GetModul();
    if (!modul || !MandantNochDa(mandant)) return false;
    // A client has one inheritance project: the one he has is opened as it is, and the line says
    // that no new one was made.
    MandantenProjekt* vorhanden = nullptr;
    if (const benvar::Status st = ErbschaftProjekt(mandant, vorhanden); !st.ok()) {
        UiService::Get().MessageBox("Die Projekte des Mandanten können nicht gelesen werden:\n" + st.message +
                                        "\n\nEs wurde kein neues Erbschaftsteuer-Projekt angelegt.",
                                    "Varnel", MB_OK | MB_ICONERROR);
        return false;
    }
    if (vorhanden) {
        if (!AktiviereProjekt(mandant)) return false;
        ZeigeProjektStand(NurLesen() ? "hat schon ein Erbschaftsteuer-Projekt; es wurde nur zum Lesen geöffnet, kein neues angelegt."
                                     : "hat schon ein Erbschaftsteuer-Projekt; es wurde geöffnet, kein neues angelegt.");
        return true;
    }
    if (!WechsleMandant(mandant)) return false;
    MandantenProjekt* projekt = nullptr;
    MandantenProjektVj* projektVj = nullptr;
    int rc = modul->CreateNewProjekt(mandant, projekt, projektVj);
    if (projekt) projekt->Release(-1, -1);
    if (projektVj) projektVj->Release(-1, -1);
    if (rc != 0 && !projektVj) return false;
    if (!AktiviereProjekt(mandant)) return false;
    if (rc == 0 && !NurLesen()) ZeigeProjektStand("neues Erbschaftsteuer-Projekt angelegt.");
    return true;
}

bool MainWindow::Speichern() {
    if (m_pDb && m_pDb->IsReadOnly()) {
        // Nothing is given up: the changes stay in memory while the program runs.
        statusBar()->showMessage("Nicht gespeichert.", 5000);
        UiService::Get().MessageBox("Die Änderungen können nicht gespeichert werden:\n" + m_pDb->GetReadOnlyReason().message +
                                        "\n\nDie Datenbank ist nur zum Lesen geöffnet. Die Änderungen bleiben erhalten, solange das "
                                        "Programm läuft.",
                                    "Varnel", MB_OK | MB_ICONWARNING);
        return false;
    }
    TModulDll* modul = AktivesModul();
    if (!modul || !m_pAktMandant) return false;
    if (modul->IsProjektReadOnly()) {
        UiService::Get().MessageBox("Das Projekt ist nur zum Lesen geöffnet; es wird nicht gespeichert.", "Varnel",
                                    MB_OK | MB_ICONINFORMATION);
        return false;
    }
    modul->PrepareForStore(m_pAktMandant);
    if (modul->StoreMandant(m_pAktMandant) != 0) {
        // The changes stay in memory. Whether a later save can succeed the module's text says (it
        // cannot when the project was deleted at another workstation).
        statusBar()->showMessage("Nicht gespeichert.", 5000);
        UiService::Get().MessageBox("Die Änderungen konnten nicht gespeichert werden:\n" + modul->GetStoreErrorText() +
                                        "\n\nDie Änderungen bleiben erhalten, solange das Programm läuft.",
                                    "Varnel", MB_OK | MB_ICONWARNING);
        return false;
    }
    statusBar()->showMessage("Gespeichert.", 3000);
    return true;
}

template <class F>
int MainWindow::AlsBefehl(F&& befehl) {
    ++m_nBefehlTiefe;
    const int rc = befehl();
    if (--m_nBefehlTiefe == 0) {
        // Posted from here, where the outermost command was started: the deferred deletes run
        // once control is back in the loop that delivered the key or click, after the menu's or
        // tool button's own handling has returned.
        for (const QPointer<QObject>& o : m_Abgeloest)
            if (o) o->deleteLater();
        m_Abgeloest.clear();
    }
    return rc;
}

int MainWindow::Befehl(unsigned id) {
    TModulDll* modul = AktivesModul();
    if (!modul || id == 0) return kBefehlNichtHier;
    // Not available yet or failed: the module has said so. Not the module's: nobody handles it here.
    const int rc = AlsBefehl([&] { return modul->HandleMainMenu(m_pAktMandant, &m_Frame, id); });
    if (rc == kBefehlNichtHier) statusBar()->showMessage("Dieser Befehl wird vom geladenen Modul nicht ausgeführt.", 4000);
    AktualisiereBefehle();
    return rc;
}

int MainWindow::WorkId(unsigned long id) {
    TModulDll* modul = AktivesModul();
    if (!modul || id == 0) return kBefehlNichtHier;
    PtStringCSet params;
    const int rc = AlsBefehl([&] { return modul->HandleWorkId(m_pAktMandant, &m_Frame, id, params); });
    if (rc == kBefehlNichtHier) statusBar()->showMessage("Dieser Arbeitsschritt wird vom geladenen Modul nicht ausgeführt.", 4000);
    AktualisiereBefehle();
    return rc;
}

void MainWindow::Entsorge(QObject* abgeloest) {
    if (m_nBefehlTiefe > 0)
        m_Abgeloest.emplace_back(abgeloest);
    else
        abgeloest->deleteLater();
}

void MainWindow::EntferneModulMenue() {
    for (QMenu* menu : m_ModulMenues) {
        menuBar()->removeAction(menu->menuAction());
        Entsorge(menu);
    }
    m_ModulMenues.clear();
    m_Befehle.clear();
    for (auto& [name, bar] : m_Toolbars) {
        removeToolBar(bar);
        Entsorge(bar);
    }
    m_Toolbars.clear();
}

void MainWindow::SetModuleMenu(const TMenuResource& menu) {
    EntferneModulMenue();
    std::map<std::string, QMenu*> gruppen;
    for (const TMenuItem& item : menu) {
        QMenu*& gruppe = gruppen[item.m_Group];
        if (!gruppe) {
            gruppe = new QMenu(Q(item.m_Group), this);
            m_ModulMenues.push_back(gruppe);
            menuBar()->addMenu(gruppe);
            connect(gruppe, &QMenu::aboutToShow, this, [this] { AktualisiereBefehle(); });
            // A greyed entry says why in its tool tip, and in the status line while it is pointed at
            // (a menu does not announce its greyed entries: the pointer's moves are watched).
            gruppe->setToolTipsVisible(true);
            gruppe->installEventFilter(new GrauerEintrag(gruppe, statusBar()));
        }
        // "Text\tStrg+E": the accelerator text is shown by Qt from the shortcut.
        std::string text = item.m_Text.substr(0, item.m_Text.find('\t'));
        QAction* action = gruppe->addAction(Q(text));
        if (!item.m_Accel.empty() && !IstEditiertaste(QKeySequence(Q(item.m_Accel)))) action->setShortcut(QKeySequence(Q(item.m_Accel)));
        unsigned id = item.m_nId;
        connect(action, &QAction::triggered, this, [this, id] { Befehl(id); });
        m_Befehle[id] = action;
    }
    AktualisiereBefehle();
}

void MainWindow::AktualisiereBefehle() {
    TModulDll* modul = AktivesModul();
    if (!modul) return;
    for (auto& [id, action] : m_Befehle) {
        CCmdUI ui(id);
        if (modul->HandleMainMenuUI(m_pAktMandant, &m_Frame, id, &ui) != 0 || !ui.m_bTouched) continue;
        action->setEnabled(ui.m_bEnabled);
        // Why a greyed entry cannot run now: its tool tip (menu and tool bar) and status tip. An
        // empty tool tip shows the entry's text again.
        const QString hinweis = ui.m_bEnabled ? QString() : Q(ui.m_Hinweis);
        action->setToolTip(hinweis);
        action->setStatusTip(hinweis);
    }
}

void MainWindow::SetToolbar(const std::string& name, const std::vector<unsigned>& ids) {
    RemoveToolbar(name);
    auto* bar = addToolBar(Q(name));
    bar->setObjectName(Q(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (unsigned id : ids)
        if (auto it = m_Befehle.find(id); it != m_Befehle.end()) bar->addAction(it->second);
    bar->setVisible(!bar->actions().isEmpty());  // a bar whose buttons are not built yet stays hidden
    m_Toolbars[name] = bar;
}

void MainWindow::RemoveToolbar(const std::string& name) {
    auto it = m_Toolbars.find(name);
    if (it == m_Toolbars.end()) return;
    removeToolBar(it->second);
    Entsorge(it->second);
    m_Toolbars.erase(it);
}

void MainWindow::SetAlternativeText(const std::string& name) { m_pAlternative->setText("Alternative: " + Q(name)); }

void MainWindow::ResetProjektTree() {
    // The row the user stood on stays chosen when the rows follow the declaration.
    const QTreeWidgetItem* vorher = m_pProjektbaum->currentItem();
    const bool gewaehlt = vorher != nullptr;
    const QString vorherText = gewaehlt ? vorher->text(0) : QString();
    const QVariant vorherBefehl = gewaehlt ? vorher->data(0, kRolleBefehl) : QVariant();
    const QVariant vorherWorkId = gewaehlt ? vorher->data(0, kRolleWorkId) : QVariant();
    m_pProjektbaum->clear();
    TModulDll* modul = AktivesModul();
    if (!modul) return;
    CStTreeEntry* entries = modul->GetTreeEntrys();
    QTreeWidgetItem* wieder = nullptr;
    for (CStTreeEntry* e = entries; e && e->GetEntryId() != 0; ++e) {
        auto* item = new QTreeWidgetItem(m_pProjektbaum, {QString::fromUtf8(e->GetEntryText() ? e->GetEntryText() : "")});
        item->setData(0, kRolleBefehl, e->GetEntryId());
        if (!wieder && gewaehlt && item->text(0) == vorherText && item->data(0, kRolleBefehl) == vorherBefehl) wieder = item;
    }
    // The host's rows of the open project: what the module opens by work id.
    if (m_pAktMandant) {
        std::map<std::string, QTreeWidgetItem*> gruppen;
        for (const Arbeitsschritt& a : Arbeitsschritte(m_bSchenkungAktiv ? kProjektArtSchenkung : kProjektArtErbschaft)) {
            QTreeWidgetItem*& gruppe = gruppen[a.m_Gruppe];
            if (!gruppe) {
                gruppe = new QTreeWidgetItem(m_pProjektbaum, {QString::fromUtf8(a.m_Gruppe)});
                // The row the user stood on stays chosen, a group row as well as a work-id row.
                if (!wieder && gewaehlt && !vorherBefehl.isValid() && !vorherWorkId.isValid() && gruppe->text(0) == vorherText)
                    wieder = gruppe;
            }
            auto* item = new QTreeWidgetItem(gruppe, {QString::fromUtf8(a.m_Text)});
            item->setData(0, kRolleWorkId, static_cast<qulonglong>(a.m_nWorkId));
            if (!wieder && gewaehlt && item->text(0) == vorherText && item->data(0, kRolleWorkId) == vorherWorkId) wieder = item;
        }
        for (auto& [name, gruppe] : gruppen) gruppe->setExpanded(true);
    }
    if (!wieder && m_pProjektbaum->topLevelItemCount() > 0) wieder = m_pProjektbaum->topLevelItem(0);
    if (wieder) m_pProjektbaum->setCurrentItem(wieder);
    AktualisiereBefehle();
}

int MainWindow::StarteGlobalJob(const std::string& url, int) {
    if (const int rc = ZeigeJobkette(url); rc != kBefehlNichtHier) return rc;
    const HostAuftrag a = StarteHostAuftrag(AktivesModul(), url);
    // A file choice cancelled is the user's own step: said in the status line, as elsewhere.
    if (a.m_bAbgebrochen)
        statusBar()->showMessage(Q(a.m_Meldung), 5000);
    else if (!a.m_Meldung.empty())
        UiService::Get().MessageBox(a.m_Meldung, "Varnel",
                                    MB_OK | (a.m_nRc == kBefehlFehlgeschlagen ? MB_ICONWARNING : MB_ICONINFORMATION));
    return a.m_nRc;
}

int MainWindow::StartLMView(PtBase* database) {
    // The list shows the declarations of the client database this window holds.
    if (!database || database != m_pDb) return kBefehlFehlgeschlagen;
    ZeigeListenansicht();
    return 0;
}

void MainWindow::ZeigeListenansicht() {
    FuelleMandantenbaum();
    std::unique_ptr<QTreeWidgetItem> gewaehlt;
    {
        Listenansicht liste(*m_pMandantenbaum, this);
        if (liste.exec() == QDialog::Accepted && liste.Gewaehlt()) gewaehlt.reset(liste.Gewaehlt()->clone());
    }
    // The row opens as the client tree's row does, once the list is closed.
    if (gewaehlt) MandantGewaehlt(gewaehlt.get());
}

void MainWindow::SendAppMessage(TAppMessage* message) {
    // Messages between the two modules are not passed on yet.
    delete message;
}

bool MainWindow::ShowMdiChild(QWidget* child, const std::string& title) {
    if (!child) return false;
    QMdiSubWindow* sub = m_pMdi->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A module opens its windows while it is the active one.
    sub->setProperty(kFensterProjektArt, m_bSchenkungAktiv ? kProjektArtSchenkung : kProjektArtErbschaft);
    sub->setWindowTitle(Q(title));
    // No larger than the area, so that every button of the window can be reached; a form larger
    // than that scrolls inside its window.
    QSize groesse = child->size().expandedTo(QSize(640, 480));
    if (const QSize platz = m_pMdi->viewport()->size(); platz.width() >= 320 && platz.height() >= 240) groesse = groesse.boundedTo(platz);
    sub->resize(groesse);
    sub->show();
    // A kind of window opened before opens where the user left the last one of it; a kind new
    // in this session where the area has room. A window shown maximized (as the one in front
    // was) stays so.
    const QString art = Fensterorte::Art(*child, Q(title));
    if (!sub->isMaximized()) m_Fensterorte.Setze(*sub, art, true);
    if (const QSize platz = m_pMdi->viewport()->size(); platz.width() >= 320 && platz.height() >= 240)
        sub->resize(sub->size().boundedTo(platz));
    // A window placed below the others is moved back inside the area, with all of it in sight.
    if (const QSize platz = m_pMdi->viewport()->size(); platz.width() >= 320 && platz.height() >= 240) {
        const QPoint ort(std::clamp(sub->x(), 0, std::max(0, platz.width() - sub->width())),
                         std::clamp(sub->y(), 0, std::max(0, platz.height() - sub->height())));
        if (ort != sub->pos()) sub->move(ort);
    }
    m_Fensterorte.Verfolge(*sub, art);
    m_pMdi->setActiveSubWindow(sub);
    return true;
}
