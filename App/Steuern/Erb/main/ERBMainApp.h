// The module object of the inheritance module on the frame both tax modules share
// (SteuerModulRahmen.h): its client, project, year and declaration state, its command table and
// the handlers of its own commands, and its answers to the host. Module kind 19, module name
// "ERB". The master-data exchange lives in ERBMainAppStammdaten.cpp.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Befehlstabelle.h"
#include "Kanzleistempel.h"
#include "SteuerModulRahmen.h"
#include "SteuerPerson.h"
#include "dolmar/Mandant.h"
#include "halvex/ERBSNKApp.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class ERBStErklAlternative;
struct SteuerDokumentKopf;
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
class CSteuCalcFensterPlatz;

class ERBMainApp : public TSteuerModul<ERBMainApp> {
public:
    static constexpr int kModulArt = dolmar::kProjektartErbschaft;  // module kind, also the project kind of every inheritance project
    // The host's request which annexes the declaration needs.
    static constexpr int kMsgAnlagen = 10000;

    explicit ERBMainApp(PtBase* database);
    ~ERBMainApp() override;

    // --- answers to the host ---
    int GetExchangeHdl(TExchangeHandler*& out) override;
    int CreateNewProjekt(Mandant* mandant, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj) override;
    int PrepareForStore(Mandant* mandant) override;
    int ActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, MandantenProjektIndex* index) override;
    int DeActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, int flag) override;
    PtString GetModulRRCPath() override { return "ERB"; }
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
    int InitMandProjVj(int year, int create);
    int InitProjektVj(int kind, int year, int create);
    int InitStErklAlternative(const PtString& name, int create);

    ERBStErklAlternative* GetERBStErklAlternative();
    ERBSt1* GetERBSt1();
    ERBStamm* GetERBStamm();
    int ChangeAlternative(PtString& name, int force);
    int ChangeAlternative(StSteuerErklaerungsAlternative* alternative);
    int GetStandardSteAl(ERBStErklAlternative*& record, int& deleteIt);
    // The host's question which annexes the current declaration needs (message 10000, context 1).
    int BeantworteAnfrage(TAppMessage* message) override;
    StSteuerErklaerungsAlternative* GetAlternativeObject() const { return m_pobjAlternative; }
    PersonenMandant* GetPersonenMandant() const { return m_pobjPersonenMandant; }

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
    // The computation sheet as a document (.odt/.docx), with its sub-lines when `lang`; 0 when
    // written.
    int SchreibeBerechnungsdokument(const std::string& datei, bool lang = true);
    // Fills in what the header of every printout takes from the module: alternative, office,
    // currency.
    void ErgaenzeKopf(SteuerDokumentKopf& kopf);
    // Handlers of the module's own rows; each returns kBefehlAusgefuehrt, kBefehlNichtVerfuegbar
    // or kBefehlFehlgeschlagen (those both modules share are the frame's).
    int BefehlStammdatenUebernehmen(const TBefehlsAufruf&);
    int BefehlAlternativen(const TBefehlsAufruf&);
    int BefehlBerechnungRecht2009(const TBefehlsAufruf&);
    int BefehlJobkette(const TBefehlsAufruf&);
    int BefehlBerechnung(const TBefehlsAufruf&);
    // "Erläuterungen (Winword)" and "(Excel)": computes and writes the explanations document.
    int BefehlErlaeuterungen(const TBefehlsAufruf& aufruf);
    // The main return in the MDI area (erbst1/qt/QuemSt1Fenster.cpp): opened, or the open one
    // brought up; its page commands; closed with the alternative it shows.
    int BefehlMantelbogen(const TBefehlsAufruf&);
    int BefehlSeite(const TBefehlsAufruf&);
    bool IstMantelbogenOffen();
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
    // The acquirer "Neu" made for the form that opens now (held while marked; null clears): it
    // stays only once that form has stored it. Its form leaves without storing it and with him
    // still nameless: he is taken out again with everything made for him.
    void MerkeNeuenErwerber(ERBErben* erwerber);
    void ErwerberGespeichert(const ERBErben* erwerber) {
        if (erwerber && erwerber == m_pNeuerErwerber) MerkeNeuenErwerber(nullptr);
    }
    void NimmNeuenErwerberZurueck(ERBErben* erwerber);
    // Takes out an acquirer "Neu" made whose making the user gave up, while he is nameless: with
    // his shares and links, and stored. The caller's layer reference on him goes with the call.
    void EntferneNamenlosenErwerber(ERBErben* erwerber);

    // --- the tax calculation (ERBMainAppBerechnung.cpp) ---
    // Stores the project without its documents, (re)computes the calculation document of the
    // current alternative and shows the sheet with its hints: in the calculation window when the
    // host has an MDI area, else as a message. 0; -1 without alternative; kNichtGespeichert when
    // the save failed (said, nothing computed).
    static constexpr int kNichtGespeichert = -2;
    int StarteBerechnung();
    // Shows (or refreshes) the calculation window; false when the host cannot show one.
    bool ZeigeBerechnungsfenster();
    // What printing and the document export of the sheet ask of this object: the client's number
    // and name, the alternative's name, the document export and the refresh of the project views.
    void FuelleCalcDienste(CQuemCalcDienste& dienste);
    // The calculation document of the module (none before the first calculation).
    CQuemCalcDocument* GetCalcDocument() const { return m_pCalcDocument; }
    // What a calculation document asks of this object (made on first need).
    CQuemCalcUmgebung* GetCalcUmgebung();
    // The host's GUI object of `name` for an address: the job-chain fine-control page for work id
    // 1030 and page 0 (none without a window system), else the module's job factory (kind by the
    // address).
    std::unique_ptr<JK_GuiObjekt> GetGUIObject(const std::string& url, const std::string& name, QWidget* parent = nullptr) override;
    // The host's job runner asks for the job factory by address alone.
    std::unique_ptr<CTSteuJKFactory> GetJobFactory(const std::string& url) override;
    // The help file for the current taxation date.
    std::string GetHilfeDatei();
    // Help and instructions (QuemAnleitungen.cpp): the help folder beside this library, the
    // instruction file of a work id (1040-1045, 1048; 1042 by the valuation of the forms from
    // 2016 on when `bewertung2016`), opening it, and the help commands (contents, F1, search).
    static std::string GetHilfeOrdner();
    static std::string AnleitungDatei(unsigned long workId, bool bewertung2016);
    int BefehlAnleitung(const TBefehlsAufruf&);
    int BefehlHilfe(const TBefehlsAufruf&);

    // --- printing the lists for the host (listen/ERBMainAppDruck.cpp) ---
    bool GetTemplate(bool& berechnung, int listId) override;
    bool GetCTSBSProtokollInfo(int listId, CTSBSProtokollInfo& info) override;
    bool PrintWindow(bool berechnung, const CTSBSProtokollInfo& info, PrinterInfo& printer) override;
    // The computation protocol (list 0) through the calculation template (main/ERBMainAppBerechnung.cpp).
    int DruckeVorlage(int listId, PrinterInfo& printer, std::string& fehler) override;
    std::string GetJobIdViaMenuId(unsigned long menuId) override;
    // The two functions of the fee proposal's printout: its header and the information lines.
    virtual void GetFuncGebuehrenvorschlag(int (*&kopf)(trListKopfFussInfo&), void (*&infos)(ToReport*, const std::string&));
    // The print registrations of the main return, the acquirer annex and the relief annexes.
    void DruckSetMantelbogen();
    void DruckSetErwerber();
    void DruckSetERBP13A();
    const CTFormularHandler* GetFormularHandler() const { return m_pFormularHandler; }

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
    int SendNewAppMessage(int& context);
    void GetEhegatte(stPerson& person);
    int GetFamStand(ERBStErklAlternative* alternative, PtString& text, PtDate& date);

    // Refreshes every open document of the module from its records (document event below).
    virtual void UpdateOpenViews();
    // The open forms reload the office's data (document message 3).
    void MeldeKanzleiangaben() override;
    static constexpr int kDocEventAktualisieren = 5;
    // The database in which new records of the project are made.
    PtBase* GetProjectBase() const { return GetDatabase(); }

    // Own members (all zero after construction).
    // The calculation document and what it asks of this object (owned; freed by BeendeBerechnung).
    CQuemCalcDocument* m_pCalcDocument = nullptr;
    CQuemCalcUmgebung* m_pCalcUmgebung = nullptr;
    // The open calculation window, if any (ERBMainAppBerechnung.cpp; owned).
    CSteuCalcFensterPlatz* m_pCalcFenster = nullptr;
    void BeendeBerechnung();
    // Closes the calculation window and drops its document: its sheet belongs to the alternative
    // it was computed for.
    void SchliesseBerechnung();
    StSteuerErklaerungsAlternative* m_pobjAlternative = nullptr;
    ERBStErklAlternative* m_pAlternative = nullptr;
    ERBStamm* m_pStamm = nullptr;
    ERBErben* m_pAktErwerber = nullptr;
    ERBErben* m_pNeuerErwerber = nullptr;
    PersonenMandant* m_pobjPersonenMandant = nullptr;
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
    void BereiteDialogeVor() override;

protected:
    // The form version of a new declaration record: the current forms by default, then the
    // version dialog lets the user choose.
    void WaehleVersionNeuerErklaerung();

    void InitApplication();
    int DeInitProjekt() override;
    PtObject* FremdGehaltenesProjekt() const override;
    int OeffneErneut(Mandant* mandant) override;
    int DeInitAlternative();
    // A project only read, or read in part, is not written.
    int SpeichernVerweigert() override;
    // The master-data exchange a store makes, and what it clears when the store succeeded.
    void VorSpeichern(Mandant* mandant) override;
    void NachSpeichern() override;

private:
    friend class TSteuerModul<ERBMainApp>;
    // The valuation hooks of the shared layer land here (made on first use, owned).
    ERBBewertungsHooks& BewertungsHooks();
    std::unique_ptr<ERBBewertungsHooks> m_pBewertungsHooks;

    ERBDialogUmgebung* m_pDialogUmgebung = nullptr;  // owned
};

// Converts the form dates of the project year's alternatives (exported); true when the first
// alternative's form date was converted.
bool ConvertKanzleistempeldatum(const MandantenProjektVj* projektVj, const Mandant* mandant);

extern template class TSteuerModul<ERBMainApp>;

// The module object of the running module (none before `_InitModul`).
extern "C" ERBMainApp* GetERBApp();
// The module-task object of the library (holds the module instance handle).
class TToolBase;
TToolBase& GetERBModulTask();
