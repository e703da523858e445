// The host's main window: the client tree (clients, their inheritance projects and years), the
// MDI area for the module's forms, the active module's menu, tool bar and project tree, and the
// host side that the module object talks to.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>

#include "Fensterorte.h"
#include "ModulLader.h"
#include "QtUi.h"
#include "benvar/Status.h"
#include "dolmar/Mandant.h"
#include "morvane/TModulHost.h"

class QMdiArea;
class QTreeWidget;
class QTreeWidgetItem;
class QMenu;
class QAction;
class QToolBar;
class QLabel;
class Mandant;
class MandantenProjekt;
class VorgangFeinsteuerung_Jobkette;
struct JobketteAuswahl;
struct JobketteErgebnis;

// The project kind of an inheritance project (the inheritance module's kind).
constexpr int kProjektArtErbschaft = dolmar::kProjektartErbschaft;
constexpr int kProjektArtSchenkung = dolmar::kProjektartSchenkung;
// The modules' help command of F1 (both modules use the same id).
constexpr unsigned kBefehlHilfeF1 = 57670;
// Which windows a project switch closes: none, or all (else those of one project kind).
// What a row of the client tree holds: its client's id (0 for a row that says a record cannot be
// read), and the project kind a row opens (the gift rows; none for the others).
constexpr int kRolleOid = Qt::UserRole;
constexpr int kRolleProjektArt = Qt::UserRole + 2;
constexpr int kKeineFenster = -1;
constexpr int kAlleFenster = 0;
// The modules' office-data dialog (Kanzleiangaben of the client; the same id in both modules).
constexpr unsigned kBefehlKanzleiangaben = 32916;

class MainWindow : public QMainWindow, public TModulHost {
public:
    MainWindow(PtBase* database, QtUi* ui);
    ~MainWindow() override;

    // What the program loads at its start: the inheritance module from `erbModul`, then the gift
    // module from the module folder. False (said) when the inheritance module cannot be loaded.
    bool LadeModule(const std::string& erbModul);
    // Loads the inheritance module; false with a message shown.
    bool LadeModul(const std::string& path);
    // The gift module beside the inheritance module; its projects are listed in the client tree.
    // False (said in the status line) when it cannot be loaded: the program works without it.
    bool LadeSchenkungsmodul(const std::string& path);
    // Closes the modules' windows (their documents with them), then ends and unloads both
    // modules; the program ends after it.
    void BeendeModul();

    // Client tree.
    void FuelleMandantenbaum();
    // A new client; none when the number is taken.
    Mandant* NeuerMandant(unsigned nummer, const std::string& name);
    // Makes the client's inheritance project (with its year and "Standard") and activates it.
    bool NeuesProjekt(Mandant* mandant);
    // Activates the client's inheritance project in the module.
    bool AktiviereProjekt(Mandant* mandant);
    // Activates the client's gift project in the gift module (made with its levels when the client
    // has none; the module asks for the gift). The inheritance module's open project is saved
    // first; menu, tool bars and project tree then belong to the gift module. False (the reason
    // shown, the previous module still active) when that save fails or the module is not loaded.
    // `eintrag`: the gift picked in the client tree, opened without the gift choice; 0 asks.
    bool AktiviereSchenkung(Mandant* mandant, PtOid eintrag = 0);
    bool IstSchenkungAktiv() const { return m_bSchenkungAktiv; }
    // Fills the open project of `mandant`, while it is empty, with the module's example
    // declaration and saves it; false (said to the user) when that fails.
    bool OeffneBeispiel(Mandant* mandant);
    // The client's inheritance project (none without one); the error of a project that cannot be
    // read, which is not taken for absent.
    benvar::Status ErbschaftProjekt(Mandant* mandant, MandantenProjekt*& projekt);
    // Deletes the client with his projects of both modules (each module's own deletion step),
    // after asking (Enter: "Nein"); his open project is saved and given up first. True when
    // deleted; what happened is said.
    bool LoescheMandant(Mandant* mandant);
    // Deletes the client's project of `projektArt` (the gift project with all its gifts) through
    // its module, after asking (Enter: "Nein"). True when deleted.
    bool LoescheProjekt(Mandant* mandant, int projektArt);
    // Saves the active project; false (and the reason shown) when it could not be saved.
    bool Speichern();
    // The client copy of the gift data (Datei, "Schenkungsteuer-Projekt an Mandanten kopieren"):
    // the current client's gift project copied for the client chosen in a dialog, the open
    // project saved first; what happened is said to the user. True when copied.
    bool SchenkungKopieren();
    // Runs a module command (menu or project tree); the module's result (kBefehlAusgefuehrt ...).
    int Befehl(unsigned id);
    // The list view of every declaration of the client database (Datei, "Listenansicht...", and
    // the modules' command 40945); its row chosen opens as the client tree opens it.
    void ZeigeListenansicht();
    // Sends a work id to the active module (the host's rows of the project tree); the module's
    // result.
    int WorkId(unsigned long id);

    Mandant* GetAktMandant() const { return m_pAktMandant; }
    QTreeWidget* GetProjektbaum() const { return m_pProjektbaum; }
    QTreeWidget* GetMandantenbaum() const { return m_pMandantenbaum; }
    const std::vector<QMenu*>& GetModulMenues() const { return m_ModulMenues; }

    // --- TModulHost ---
    void SetModuleMenu(const TMenuResource& menu) override;
    void SetToolbar(const std::string& name, const std::vector<unsigned>& ids) override;
    void RemoveToolbar(const std::string& name) override;
    void SetAlternativeText(const std::string& name) override;
    void ResetProjektTree() override;
    int StarteGlobalJob(const std::string& url, int flags) override;
    int StartLMView(PtBase* database) override;
    PtBase* GetStammBase() override { return m_pDb; }
    CWnd* GetActiveWindow() override { return &m_Frame; }
    void SendAppMessage(TAppMessage* message) override;
    bool ShowMdiChild(QWidget* child, const std::string& title) override;
    QMdiArea* GetMdiArea() const { return m_pMdi; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window activated: the client tree is brought to what the file holds now (another
    // workstation may have made or deleted clients and projects meanwhile).
    void changeEvent(QEvent* event) override;
    // A module command's key typed in a text field of this window runs the command: the field
    // does not keep it for its own editing (Ctrl+E, "end of line" of a line edit).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BaueHostMenue();
    void AktualisiereTitel();
    // "Mandant 4711 Name: <was>" in the status line, for the current client.
    void ZeigeProjektStand(const std::string& was);
    // The database may not be written here, or another user edits the project.
    bool NurLesen() const;
    void AktualisiereBefehle();
    void EntferneModulMenue();
    // A menu or tool bar of the module that the module replaced. A command runs inside the
    // handling of what started it (a menu's Return or click, a tool button's click), and one that
    // re-activates a project rebuilds the module's menus while that handling is still on the
    // stack; a dialog of the command would run the deferred delete in its own loop. So while a
    // command runs, what was replaced only leaves the window, and goes once the outermost command
    // has returned.
    void Entsorge(QObject* abgeloest);
    // Runs a command of the module (Befehl, WorkId) with the above in force.
    template <class F>
    int AlsBefehl(F&& befehl);
    // Deletes the windows of the MDI area at once (with their documents): all of them, or with
    // `projektArt` those a module of that project kind opened. With `fragen` each is closed
    // first, saving or asking as its form does; one that refuses stays open, and the result is
    // false.
    bool SchliesseFenster(bool fragen, int projektArt = kAlleFenster);
    // The windows of the MDI area a module of `projektArt` opened.
    int OffeneFenster(int projektArt) const;
    void MandantGewaehlt(QTreeWidgetItem* item);
    // The client tree anew when the file changed since it was filled, the row the user stood on
    // kept; not while a dialog or menu is open, whose rows stand for the tree as it was.
    void ZeigeStandDerDatei();
    // A project opened only for reading, taken for writing once the other workstation has given
    // it up: its windows close, the module reads it anew, and the user is told.
    void UebernimmFreiesProjekt();
    // The file's save counter (empty when it cannot be read): what the tree was filled from.
    std::string Speicherstand();
    // Whether `mandant` is still in the file, read anew: false after saying that another
    // workstation deleted him (he is given up when he is the current one).
    bool MandantNochDa(Mandant* mandant);
    // Makes `mandant` the active client: the module saves and gives up everything of the previous
    // client's project first. The one way the window changes clients. False (the reason shown,
    // the previous client still active) when that save fails.
    bool WechsleMandant(Mandant* mandant);
    // The module whose menu and project tree are shown: the gift module while a gift project is
    // active, else the inheritance module.
    TModulDll* AktivesModul() const;
    // Saves the active module's open project and deactivates it. With `fenster` the windows that
    // would show what is no longer open go first, each closed as its form says: every window
    // (kAlleFenster) or those of the modules of one project kind. False (the reason shown, the
    // project still active) when the save fails or a form refuses to close.
    bool SpeichereUndDeaktiviere(int fenster = kKeineFenster);
    void DialogNeuerMandant();
    // MainWindowLoeschen.cpp: false (said) while the database is only read; the client given up
    // when he is the current one; one module's deletion step (its failure said); the client of a
    // row of the client tree.
    bool LoeschenMoeglich();
    bool GibMandantFrei(Mandant* mandant);
    int LoescheProjektImModul(Mandant* mandant, int projektArt);
    // The deletion of the client's projects of `projektArt` (0: the client with all of them) under
    // its locks, written in one save; false after saying why nothing was deleted (`ganz` names it).
    bool LoescheAlles(Mandant* mandant, int projektArt, const std::string& ganz);
    Mandant* MandantDerZeile(QTreeWidgetItem* item);
    // The client tree's context menu at `pos`.
    void MandantenMenue(const QPoint& pos);
    // The job chain of `url` (MainWindowJobkette.cpp): its window when the address's menu id names
    // no job and the module hands a fine-control page for it; kBefehlNichtHier otherwise.
    int ZeigeJobkette(const std::string& url);
    std::vector<JobketteErgebnis> FuehreJobketteAus(const JobketteAuswahl& auswahl, const VorgangFeinsteuerung_Jobkette* seite);

    PtBase* m_pDb;
    QtUi* m_pUi;
    ModulLader m_Lader;
    ModulLader m_LaderSchenkung;
    bool m_bSchenkungAktiv = false;
    CNMDIFrameWnd m_Frame;
    Mandant* m_pAktMandant = nullptr;
    QMdiArea* m_pMdi = nullptr;
    QTreeWidget* m_pMandantenbaum = nullptr;
    QTreeWidget* m_pProjektbaum = nullptr;
    QLabel* m_pAlternative = nullptr;
    QAction* m_pNeuesProjekt = nullptr;
    QAction* m_pSpeichern = nullptr;
    std::vector<QMenu*> m_ModulMenues;
    std::map<unsigned, QAction*> m_Befehle;
    std::map<std::string, QToolBar*> m_Toolbars;
    int m_nBefehlTiefe = 0;
    std::vector<QPointer<QObject>> m_Abgeloest;
    std::string m_BaumStand;    // Speicherstand() when the client tree was last filled
    Fensterorte m_Fensterorte;  // where each kind of MDI window was last
    bool m_bStandGeplant = false;
};
