// The module object of the inheritance module: its client, project, year and declaration state,
// its menu commands, work ids and project tree, and the operations the host calls. Module
// kind 19, module name "ERB". The master-data exchange lives in ERBMainAppStammdaten.cpp.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Befehlstabelle.h"
#include "halvex/ERBSNKApp.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class ERBStErklAlternative;
struct QuemDokumentKopf;
class ERBStamm;
class ERBSt1;
class ERBErben;
class StFormularDatum;
class StSteuerErklaerungsAlternative;
class PersonenMandant;
class CTMsgContextDataExchange;
class CStTreeEntry;
class ERBDialogUmgebung;
struct CQuemCalcDienste;
class ERBVermoegensgegenstandQOnDemand;
class MapBase;
class ERBBewertungsHooks;
class ToReport;
struct trListKopfFussInfo;
struct ListInfoSource;

// Person data offered to the benefit dialogs: name, address and date (of birth).
struct stPerson {
    PtString m_Name;
    PtString m_Anschrift;
    PtDate m_Datum;
};

// The host's data block of message 10000: the annexes the current declaration needs. Word i
// lies at byte offset 2*i; words 0 and 1 are the host's.
struct ERBAnlagenInfo {
    unsigned short m_w[19] = {};
    PtString m_AlternativeName;      // byte offset 40
    PtString m_Version;              // byte offset 48
    PtDate m_Besteuerungszeitpunkt;  // byte offset 56
};

class CQuemCalcDocument;
class CQuemCalcUmgebung;
class CQuemJKFactory;

class ERBMainApp : public ERBSNKApp {
public:
    static constexpr int kModulArt = 19;  // module kind, also the project kind of every inheritance project
    // The year the module always works with: its declarations are not tied to a year.
    static constexpr int kJahr = 0;
    static constexpr int kMenueErfassung = 2;  // menu and accelerator resource of the module
    static constexpr unsigned long kErsteWorkId = 1000, kLetzteWorkId = 1054;
    // Application messages between the modules and the host.
    static constexpr int kMsgPersonGeaendert = 1000, kMsgFinanzamtGeaendert = 1011, kMsgAnlagen = 10000;

    explicit ERBMainApp(PtBase* database);
    ~ERBMainApp() override;

    // --- answers to the host ---
    int GetExchangeHdl(TExchangeHandler*& out) override;
    int UngetExchangeHdl(TExchangeHandler*& handler) override;
    int CreateNewProjekt(Mandant* mandant, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj) override;
    int DestroyTemp() override;
    int HandleMainMenu(Mandant* mandant, CNMDIFrameWnd* frame, unsigned id) override;
    int HandleMainMenuUI(Mandant* mandant, CNMDIFrameWnd* frame, unsigned id, CCmdUI* ui) override;
    int HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& params) override;
    int PreChangeMandant(Mandant* mandant, int& initialised) override;
    int ChangeMandant(Mandant* mandant) override;
    int GetProperty(TModulProperty& property) override;
    int OnAppMessage(TAppMessage* message) override;
    int OnDeleteMandant(PtObjectSet* set, Mandant* mandant) override;
    int PrepareForStore(Mandant* mandant) override;
    int StoreMandant(Mandant* mandant) override;
    int FullInitialized(int) override { return 1; }
    CStTreeEntry* GetTreeEntrys() override;
    int ActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, MandantenProjektIndex* index) override;
    int DeActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, int flag) override;
    HINSTANCE GetModulInstance() override;
    PtString GetModulRRCPath() override { return "ERB"; }
    int DoProjektSpeichern(bool withDocuments) override;
    TMenuResource GetMenuResource(int id) override;
    bool IsProjektReadOnly() const override { return m_bNurLesen != 0 || !m_Lesefehler.empty(); }
    // A record of the open declaration could not be read: the project is read only from now on
    // (no dialog changes it, a save is refused with the reason and keeps what is in memory),
    // until the project is opened anew. Its lock stays as it is.
    void SetzeNurLesenWegenLesefehler(const std::string& grund);
    int BaueBeispielfall(Mandant* mandant) override;
    virtual int DoXelorUebernahme();
    virtual int GetERBSNKStamm(ERBSNKStamm& stamm);
    virtual StFormularDatum* GetStFormularDatum();
    virtual int MatchVersion(const std::vector<int>& version);
    virtual int MatchVersion();

    // --- client, project, year and alternative state ---
    int InitMandantStructur(Mandant* mandant, int kind, int year, PtString& name);
    int GetMandantStructur(Mandant* mandant, int kind, int year, PtString& name);
    int InitMandVj(int year, int create);
    int InitMandProj(int kind, int create);
    int InitMandProjVj(int year, int create);
    int InitProjektVj(int kind, int year, int create);
    int InitStErklAlternative(const PtString& name, int create);
    static int IsLockError(int code);

    ERBStErklAlternative* GetERBStErklAlternative();
    ERBSt1* GetERBSt1();
    ERBStamm* GetERBStamm();
    int ChangeAlternative(PtString& name, int force);
    int ChangeAlternative(StSteuerErklaerungsAlternative* alternative);
    int GetStandardSteAl(ERBStErklAlternative*& record, int& deleteIt);
    int HandleERBMessage(TAppMessage* message);
    StSteuerErklaerungsAlternative* GetAlternativeObject() const { return m_pobjAlternative; }
    PersonenMandant* GetPersonenMandant() const { return m_pobjPersonenMandant; }
    int IsStrukturInitialisiert() const { return m_bStrukturInitialisiert; }

    // Whether the office data the forms print are set; 0 when they are.
    int CheckKanzlei();
    // Tells the user when the open alternative's main return record cannot be read.
    void MeldeUnlesbarenMantelbogen();
    // The main return record's place among the alternative's sub-records (its record layout).
    static constexpr int kDimensionMantelbogen = 0;
    // The form-date conversion of ConvertKanzleistempeldatum with the records of `app`.
    static bool KonvertiereFormulardaten(const MandantenProjektVj* projektVj, const Mandant* mandant, ERBMainApp* app);

    // --- commands, work ids and tree (ERBMainAppMenu.cpp) ---
    // The module's command table: menu, tool bar, enabling, tree and work ids read it.
    static const TBefehlstabelle<ERBMainApp>& Befehle();
    void OnChangeProjektTreeEntries() { ResetProjektTree(); }
    // Handlers of the table's rows; each returns kBefehlAusgefuehrt, kBefehlNichtVerfuegbar or
    // kBefehlFehlgeschlagen. What is not built yet answers with NichtVerfuegbar: one message,
    // one result.
    int NichtVerfuegbar(const TBefehlsAufruf&);
    int BefehlAuftrag(const TBefehlsAufruf&);
    int BefehlFormulardruck(const TBefehlsAufruf&);
    // The computation sheet as a document (.odt/.docx), with its sub-lines when `lang`; 0 when
    // written.
    int SchreibeBerechnungsdokument(const std::string& datei, bool lang = true);
    // Fills in what the header of every printout takes from the module: alternative, office,
    // currency.
    void ErgaenzeKopf(QuemDokumentKopf& kopf);
    int BefehlListenansicht(const TBefehlsAufruf&);
    int BefehlStammdatenUebernehmen(const TBefehlsAufruf&);
    int BefehlAlternativen(const TBefehlsAufruf&);
    int BefehlBerechnungRecht2009(const TBefehlsAufruf&);
    int BefehlBerechnung(const TBefehlsAufruf&);
    // The main return in the MDI area (erbst1/qt/QuemSt1Fenster.cpp): opened, or the open one
    // brought up; its page commands; closed with the alternative it shows.
    int BefehlMantelbogen(const TBefehlsAufruf&);
    int BefehlSeite(const TBefehlsAufruf&);
    static bool IstMantelbogenOffen();
    void SchliesseMantelbogen();
    // The acquirer annex (erwerber/ERBMainAppErwerber.cpp): the selection makes the chosen
    // acquirer the current one and brings up its form; the current acquirer is held while it
    // is current; the forms of an acquirer (all, with null) are closed without storing.
    int BefehlErwerber(const TBefehlsAufruf&);
    // The relief and exemption annexes (erbp13c2009/qt/ERBMainAppEntlastung.cpp): the choice of
    // the heir or record, then its annex in a window of its own, or the open one brought up.
    int BefehlSteuerentlastungen(const TBefehlsAufruf&);
    int BefehlSteuerbefreiungVermietet(const TBefehlsAufruf&);
    int BefehlSteuerbefreiungFamilienheim(const TBefehlsAufruf&);
    // The batch print of the registered forms (erbp13c2009/qt/ERBMainAppFormulardruck.cpp).
    int GetFormularAnzahl() override;
    int DruckeFormular(int index, PrinterInfo* printer, std::string& fehler) override;
    ERBErben* GetAktErwerber() const { return m_pAktErwerber; }
    void SetAktErwerber(ERBErben* erwerber);
    void SchliesseErwerberDokumente(ERBErben* erwerber);

    // --- the tax calculation (ERBMainAppBerechnung.cpp) ---
    // Stores the project without its documents, (re)computes the calculation document of the
    // current alternative and shows the sheet with its hints: in the calculation window when the
    // host has an MDI area, else as a message. 0; -1 without alternative; kNichtGespeichert when
    // the save failed (said, nothing computed).
    static constexpr int kNichtGespeichert = -2;
    int StarteBerechnung();
    // The save a command makes before it starts from the saved project (the shared step of both
    // modules, steuerprojekt::SpeichereVorBefehl); `schreibt`: the command writes into the file
    // itself, which must take a write now.
    bool SpeichereVorBefehl(bool withDocuments, const std::string& was, bool schreibt = false);
    // Shows (or refreshes) the calculation window; false when the host cannot show one.
    bool ZeigeBerechnungsfenster();
    // What printing and the document export of the sheet ask of this object: the client's number
    // and name, the alternative's name, the document export and the refresh of the project views.
    void FuelleCalcDienste(CQuemCalcDienste& dienste);
    // The calculation document of the module (none before the first calculation).
    CQuemCalcDocument* GetCalcDocument() const { return m_pCalcDocument; }
    // What a calculation document asks of this object (made on first need).
    CQuemCalcUmgebung* GetCalcUmgebung();
    // The host's GUI object of `name` for an address: the module's job factory (kind by the
    // address); none for a name that needs a window (the job-chain fine-control page).
    std::unique_ptr<CQuemJKFactory> GetGUIObject(const std::string& url, const std::string& name);
    // The host's job runner asks for the job factory by address alone.
    std::unique_ptr<CTSteuJKFactory> GetJobFactory(const std::string& url) override;
    // The help file for the current taxation date.
    std::string GetHilfeDatei();
    // Makes the module's resources current; returns the previous handle.
    HINSTANCE SetToLocalResource();

    // --- printing the lists for the host (listen/ERBMainAppDruck.cpp) ---
    bool GetTemplate(bool& berechnung, int listId) override;
    bool GetCTSBSProtokollInfo(int listId, CTSBSProtokollInfo& info) override;
    bool PrintWindow(bool berechnung, const CTSBSProtokollInfo& info, PrinterInfo& printer) override;
    // The computation protocol (list 0) through the calculation template (main/ERBMainAppBerechnung.cpp).
    int DruckeVorlage(int listId, PrinterInfo& printer, std::string& fehler) override;
    std::string GetJobIdViaMenuId(unsigned long menuId) override;
    // The module's information lines (title, alternative, year number) for a report.
    void AddListInfos(ToReport* report, const std::string& title) const;
    // The two functions of the fee proposal's printout: its header and the information lines.
    virtual void GetFuncGebuehrenvorschlag(int (*&kopf)(trListKopfFussInfo&), void (*&infos)(ToReport*, const std::string&));
    // The print registrations of the main return, the acquirer annex and the relief annexes.
    void DruckSetMantelbogen();
    void DruckSetErwerber();
    void DruckSetERBP13A();
    const CTFormularHandler* GetFormularHandler() const { return m_pFormularHandler; }

protected:
    void FillListInfoSource(ListInfoSource& quelle, int number, const PtDate& first, const PtDate& second, const PtString& alternative,
                            const PtString& title) const;

public:
    // --- the module's dialogs (ERBMainAppDialoge.cpp) ---
    // The alternatives dialog over the current alternative; the tool bar then shows the
    // alternative the module works on. The dialog's end code.
    int StarteWechselDialog(CWnd* parent);
    // The folder of the module's form files (see ERBMainAppDialoge.cpp).
    static std::string GetFormularOrdner();
    // What the dialogs use of this module object.
    ERBDialogUmgebung* GetDialogUmgebung() const { return m_pDialogUmgebung; }

    // --- master-data exchange (ERBMainAppStammdaten.cpp) ---
    int CopyBasisToERBMandant();
    // Whether the open declaration is linked to the client's master data (Optionen,
    // Xelor-Anbindung): only then are the deceased's details and the client's person kept alike.
    bool PersonVerknuepft() const;
    int CopyBasisToERBPersonenMandant();
    int CopyBasisToERBFinanzamt();
    int CopyERBToBasisPersonenMandant();
    int CopyERBToBasisFinanzamt();
    int BasisToProjekt(Mandant* mandant, CTMsgContextDataExchange* exchange);
    int ProjektToBasis(Mandant* mandant, CTMsgContextDataExchange* exchange);
    int FillCTMsgContextDataExchange(CTMsgContextDataExchange& exchange);
    int SendNewAppMessage(int& context);
    int RemoveModDatExMessage();
    void GetEhegatte(stPerson& person);
    int GetFamStand(ERBStErklAlternative* alternative, PtString& text, PtDate& date);

    // --- valuation hooks of the shared layer: forwarded to the module's ERBBewertungsHooks
    // (ERBMainAppBewertung.cpp), which keep every valuation record of the current alternative
    // tied to the estate: one estate item per record that stands alone, link flags, totals.
    int OnNewSt12(ERBSNKSt12*& statement) override;
    int OnDeleteSt12(int position, CRuntimeClass* kind) override;
    int OnStoreSt12(ERBSNKSt12* statement) override;
    int OnConnectSt12(ERBSNKSt12* statement) override;
    int OnDisconnectSt12(ERBSNKSt12* statement) override;
    int OnStoreSt13(ERBSNKSt12* statement) override;
    int OnDeleteSt13(ERBSNKSt12* statement, CRuntimeClass* kind) override;
    int OnNewSt18(ERBSNKSt18*& valuation) override;
    int OnDeleteSt18(int position, CRuntimeClass* kind) override;
    int OnStoreSt18(ERBSNKSt18* valuation) override;
    int OnConnectSt18(ERBSNKSt18* valuation) override;
    int OnNewBBW2(ERBSNKBBW2*& plot) override;
    int OnDeleteBBW2(int position, CRuntimeClass* kind) override;
    int OnStoreBBW2(ERBSNKBBW2* plot) override;
    int OnConnectBBW2(ERBSNKBBW2* plot) override;
    int OnDisconnectBBW2(ERBSNKBBW2* plot) override;
    int OnDeleteBBW2a(ERBSNKBBW2* plot, int building, CRuntimeClass* kind) override;
    int OnNewBBW20(ERBSNKBBW20*& farm) override;
    int OnDeleteBBW20(int position, CRuntimeClass* kind) override;
    int OnStoreBBW20(ERBSNKBBW20* farm) override;
    int OnDeleteBBW20b(ERBSNKBBW20* farm, int part, CRuntimeClass* kind) override;
    int OnNewBBW202009(ERBSNKBBW202009* farm) override;
    int OnDeleteBBW202009(int position, CRuntimeClass* kind) override;
    int OnStoreBBW202009(ERBSNKBBW202009* farm) override;
    int OnNewBetriebsvermoegen(ERBSNKBV2009* business) override;
    int OnDeleteBetriebsvermoegen(int position, CRuntimeClass* kind) override;
    int OnStoreBetriebsvermoegen(ERBSNKBV2009* business) override;
    int OnConnectBetriebsvermoegen(ERBSNKBV2009* business) override;
    int OnNewSubstanzwert(ERBSNKSW2009* value) override;
    int OnStoreSubstanzwert(ERBSNKBV2009* business) override;
    int OnNewBBW70(ERBSNKBBW70* statement) override;
    int OnDeleteBBW70(int position, CRuntimeClass* kind) override;
    int OnStoreBBW70(ERBSNKBBW70* statement) override;
    int OnDeleteSubstanzwert(int position, CRuntimeClass* kind) override;
    ERBSNKSt12Set* GetERBSNKSt12Set() override;
    ERBSNKSt18Set* GetERBSNKSt18Set() override;
    ERBSNKBBW2Set* GetERBSNKBBW2Set() override;
    ERBSNKBBW20Set* GetERBSNKBBW20Set() override;
    ERBSNKBV2009Set* GetERBSNKBV2009Set() override;
    ERBSNKAktieSet* GetERBSNKAktieSet() override;
    ERBSNKBBW202009Set* GetERBSNKBBW202009Set() override;
    ERBSNKBBW70Set* GetERBSNKBBW70Set() override;
    bool EnumErwerber(long position, ERBSNKErwerber*& erwerber) override;
    // Refreshes every open document of the module from its records (document event below).
    virtual void UpdateOpenViews();
    static constexpr int kDocEventAktualisieren = 5;
    // The database in which new records of the project are made.
    PtBase* GetProjectBase() const { return GetDatabase(); }

    // Own members (all zero after construction).
    int m_bStrukturInitialisiert = 0;
    CTSteuMultiDocTemplate* m_pCalcTemplate = nullptr;
    // The calculation document and what it asks of this object (owned; freed by BeendeBerechnung).
    CQuemCalcDocument* m_pCalcDocument = nullptr;
    CQuemCalcUmgebung* m_pCalcUmgebung = nullptr;
    // The open calculation window, if any (ERBMainAppBerechnung.cpp).
    struct ERBCalcFenster* m_pCalcFenster = nullptr;
    void BeendeBerechnung();
    // Closes the calculation window and drops its document: its sheet belongs to the alternative
    // it was computed for.
    void SchliesseBerechnung();
    StSteuerErklaerungsAlternative* m_pobjAlternative = nullptr;
    ERBStErklAlternative* m_pAlternative = nullptr;
    ERBStamm* m_pStamm = nullptr;
    ERBErben* m_pAktErwerber = nullptr;
    PersonenMandant* m_pobjPersonenMandant = nullptr;
    CStTreeEntry* m_pTreeEntries = nullptr;
    int m_bMandantGeaendert = 0;
    int m_bPersonNichtAbgeglichen = 0;  // the last store could not read the client's person: the change stays marked
    int m_bFinanzamtGeaendert = 0;
    // The project year is held by another user: the project is shown but nothing is stored.
    int m_bNurLesen = 0;
    // Why the project became read only after a record could not be read (empty: it did not).
    std::string m_Lesefehler;

    // Registers this module object's services and form folder with the dialog layer, so that
    // a dialog run next reaches this module (several module objects may live in one process).
    // The command table's dialog rows call it before their dialog.
    void BereiteDialogeVor();

protected:
    // The form version of a new declaration record: the current forms by default, then the
    // version dialog lets the user choose.
    void WaehleVersionNeuerErklaerung();

    void InitApplication();
    int DeInitProjekt();
    int DeInitAlternative();

private:
    // The valuation hooks, made on first use (owned).
    ERBBewertungsHooks& BewertungsHooks();
    std::unique_ptr<ERBBewertungsHooks> m_pBewertungsHooks;

    void ReleaseLevel(PtObject*& object, int lockMode);
    void FreeTreeEntries();

    ERBDialogUmgebung* m_pDialogUmgebung = nullptr;  // owned
};

// Names of the project year's alternatives in the order of its set (exported).
std::vector<PtString> GetListeAlternativen(MandantenProjektVj* projektVj);
// Converts the form dates of the project year's alternatives (exported); true when the first
// alternative's form date was converted.
bool ConvertKanzleistempeldatum(const MandantenProjektVj* projektVj, const Mandant* mandant);

// The module object of the running module (none before `_InitModul`).
extern "C" ERBMainApp* GetERBApp();
// The module-task object of the library (holds the module instance handle).
class TToolBase;
TToolBase& GetERBModulTask();
