// The module object of the gift module on the frame both tax modules share
// (SteuerModulRahmen.h): its client, gift project, current gift and declaration alternative with
// their locks, the sharing of gifts between clients, its command table and the handlers of its
// own commands, and its answers to the host. Module kind 24, module name "SchenkSt";
// its form files are those of the inheritance forms (folder "erb").
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "SteuerModulRahmen.h"
#include "dolmar/Mandant.h"
#include "halvex/ERBSNKApp.h"
#include "odb/PtDate.h"
#include "odb/PtString.h"

class SchenkStErklAlternative;
class SchenkSt1;
class SchenkStamm;
class SchenkungProjekt;
class MandantenSchenkung;
class PalvornDialogUmgebung;
class SchenkPerson;
class StFormularDatum;
class StFormularDimension;
class StSteuerErklaerungsAlternative;
class PersonenMandant;
class CTMsgContextDataExchange;
class CStTreeEntry;
class CSteuerJKFactory;
class SchenkBewertungsHooks;
class CPalvornCalcDocument;
class CSteuCalcFensterPlatz;
struct SchenkDruckVorrat;
class ToReport;
class CTFormularHandler;
struct ListInfoSource;
struct trListKopfFussInfo;
struct CTSBSProtokollInfo;
class MandantenProjektVj;
class Mandant;

// Person data of a client or its spouse for the benefit dialogs (GetEhegatte).
struct stSchenkPerson {
    PtString m_Name;       // in: a name to compare; out: name, ", " first name
    PtString m_Anschrift;  // street, ", " postcode city
    PtDate m_Datum;        // birth date
    unsigned short m_bEhegatte = 0;
};

// The host's request 11000 about the client's gift: a typed record whose words and texts the
// module fills. Word i stands for byte offset 2*i of the host's record (words 0 and 1 are the
// host's): 2, 3 business; 4 shares; 5 separate determination needed; 6-10 land; 11-13 farm;
// 14-16 business present; 17 family home; 18 2012 forms of the 2009 law; 19 2012 forms after
// 2006; 20 relief relevant. Each word 0 or 1.
struct SchenkAnlagenInfo {
    unsigned short m_w[21] = {};
    PtString m_AlternativeName;
    PtString m_AndererBeteiligter;  // name of the other party of the gift
    PtString m_Version;             // form version text
    PtDate m_SchenkungsDatum;
};

class SchenkMainApp : public TSteuerModul<SchenkMainApp> {
public:
    static constexpr int kModulArt = dolmar::kProjektartSchenkung;  // module kind, also the project kind of every gift project
    // The host's request about the client's gift.
    static constexpr int kMsgSchenkung = 11000;
    // Its answer while no gift is open and the client's project holds several: which one is
    // meant is the user's choice, so none is answered for.
    static constexpr int kAnfrageOhneGewaehlteSchenkung = -2;
    // String-table messages of lock conflicts.
    static constexpr unsigned kMeldungVjGesperrt = 31574, kMeldungProjektGesperrt = 31575, kMeldungSchenkungGesperrt = 31580;
    // The gift tool bar (the gift choice 94); once a gift is open, the bar named after the other
    // party takes its place.
    static constexpr const char* kToolbarSchenkung = "Schenkung";

    explicit SchenkMainApp(PtBase* database);
    ~SchenkMainApp() override;

    // --- answers to the host ---
    int GetExchangeHdl(TExchangeHandler*& out) override;
    int CreateNewProjekt(Mandant* mandant, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj) override;
    int ActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, MandantenProjektIndex* index) override;
    int DeActivateProjekt2(Mandant* mandant, CNMDIFrameWnd* frame, int flag) override;
    PtString GetModulRRCPath() override { return "erb"; }
    bool GetTemplate(bool& berechnung, int listId) override;
    std::string GetJobIdViaMenuId(unsigned long menuId) override;
    virtual int MatchVersion(const std::vector<int>& version);
    virtual int MatchVersion();

    // --- levels, locks and the current gift (SchenkMainAppProjekt.cpp) ---
    int InitMandantStructur(Mandant* mandant, int kind, int year, const PtString& name);
    // The gift project of the client project, found (write-locked) or made. 0, or the code.
    int InitMandProjVj(int year, int create);
    int InitProjektVj(int kind, int year, int create);
    int InitMandantenSchenkung(const PtString& name, std::string& text);
    int InitStErklAlternative(const PtString& name, int create);
    // The client's levels as they are, for a request: none is made, no dialog shown; the gift
    // project's only gift is taken without its lock, with its alternative "Standard" when it has
    // one. 0 (also when a level is missing); kAnfrageOhneGewaehlteSchenkung when the project holds
    // several gifts (none is taken); or the code.
    int FindeMandantStructur(Mandant* mandant);
    int DeInitProjekt() override;
    PtObject* FremdGehaltenesProjekt() const override;
    int OeffneErneut(Mandant* mandant) override;
    int DeInitMandantenSchenkung();
    int DeInitAlternative();
    int ChangeSchenkung();
    int ChangeAlternative(const PtString& name, int refresh);
    int ChangeAlternative(StSteuerErklaerungsAlternative* alternative);

    // --- access to the current declaration and storing (SchenkMainAppProjekt.cpp) ---
    SchenkStErklAlternative* GetSchenkStErklAlternative();
    SchenkSt1* GetSchenkSt1();
    SchenkStamm* GetSchenkStamm();
    StFormularDatum* GetStFormularDatum();
    int GetStandardSteAl(SchenkStErklAlternative*& out, int& owned);
    // Client year, project and gift project of the current client (references for the caller).
    // For another client the gift project alone, write-locked (the caller gives the lock back),
    // found or (with `create`) made with its levels; its year and project are checked, not handed
    // out (none).
    int GetMandantStructur(Mandant* mandant, MandantVj*& vj, MandantenProjekt*& projekt, StFormularDimension*& schenkungProjekt,
                           int create = 1);
    int GetERBSNKStamm(ERBSNKStamm& stamm);
    void GetEhegatte(unsigned mandantenNr, stSchenkPerson& person);
    // What the print catalogue read is dropped first: what is saved may differ from it.
    int DoProjektSpeichern(bool withDocuments) override;
    // Whether the gift project is open only for reading: another user edits it, or this user may
    // not write the client database. Its gift is then read without a lock and nothing is saved.
    bool IsProjektReadOnly() const override { return m_bNurLesen != 0; }
    // The host's form print: the registered gift forms, each printed without a window
    // (snkst1/qt/SchenkMainAppFormulardruck.cpp).
    int GetFormularAnzahl() override;
    int DruckeFormular(int index, PrinterInfo* printer, std::string& fehler) override;

    SchenkungProjekt* GetSchenkungProjekt() const { return m_pProjekt; }
    StFormularDimension* GetSchenkungProjektObjekt() const { return m_pobjSchenkungProjekt; }
    MandantenSchenkung* GetMandantenSchenkung() const { return m_pSchenkung; }
    StFormularDimension* GetSchenkungObjekt() const { return m_pobjSchenkung; }
    StSteuerErklaerungsAlternative* GetAlternativeObject() const { return m_pobjAlternative; }
    CTSteuMultiDocTemplate* GetCalcTemplate() const { return m_pCalcTemplate; }

    // --- sharing gifts between clients (SchenkMainAppTeilen.cpp) ---
    // The gift project of client `mandantenNr` write-locked with a reference (none: the client
    // cannot be reached, said in the host's message queue). 0. Without `anlegen` a client without
    // gift project is not reached either: nothing is made for him.
    int SearchForSchenkungen(unsigned mandantenNr, StFormularDimension*& projekt, bool anlegen = true);
    // The same for a client already found (nullptr: not reachable); the caller keeps its hold on
    // `mandant`. Callers reaching many clients list them once instead of once per client.
    int SearchForSchenkungen(Mandant* mandant, unsigned mandantenNr, StFormularDimension*& projekt, bool anlegen = true);
    // The gift project of `mandant` as last stored, for reading only (the gift list): no level is
    // made and no lock taken, so a client another user works on is listed as well. 0 and the
    // project with a reference; dolmar::kNichtGefunden without one; a read error.
    static int LiesSchenkungProjekt(Mandant* mandant, StFormularDimension*& projekt);
    // A party of the current gift changes its client from `alt` to `neu` (0: none): the gift's
    // link leaves the gift project of `alt` and joins that of `neu`, both stored in one
    // transaction. 0; or -1 with the German reason in `fehler`, and then no project changed.
    int VerschiebeSchenkung(unsigned alt, unsigned neu, std::string& fehler);
    int RemoveNichtOwnerFromSchenkung(unsigned eigentuemer, unsigned mandantenNr, int schenkungsNr);
    int RemoveSchenkungFromNichtOwner(unsigned eigentuemer, unsigned anderer, int schenkungsNr);
    // The client's gift project is only looked up (nothing is made to be deleted); the other
    // clients' projects lose their links to his gifts in the store list and stay write-locked
    // until the host has written or given up the deletion (its message kMsgLoeschungBeendet).
    int CanDeleteProjekt(Mandant* mandant) override;
    int OnAppMessage(TAppMessage* message) override;
    int CopyBasisToSchenkMandant();
    // The client's side of the gift (donor or recipient), none when the client is neither yet.
    SchenkPerson* PersonDesMandanten() const;
    // A gift made while the project opens takes the client's master data once, as one made
    // through the gift choice later does; a side already filled stays as it is.
    void FuelleNeuePersonDesMandanten();
    int CopyBasisToSchenkPersonenMandant(SchenkPerson* person);
    int CopyBasisToSchenkFinanzamt(SchenkPerson* person);
    // Removes exactly the fee-basis values of the gift {owner, number} from the gift project
    // `projekt` (those whose owner record names the gift); the host's numbers of the others stay.
    static int DeleteGGW(SchenkungProjekt& projekt, int eigentuemer, int schenkungsNr);
    // Deletes one gift from the client's view: its own gift (and the link of the other party), or
    // its link to another client's gift. Nothing changes when the gift is the current one and a
    // document does not close. 0, or the code (nothing half done in the client's project).
    int LoescheSchenkung(MandantenSchenkung& schenkung, bool eigene);

    // --- commands, work ids, tree and messages (SchenkMainAppMenu.cpp) ---
    static const TBefehlstabelle<SchenkMainApp>& Befehle();
    // The main return's window (snkst1/qt/PalvornSt1Fenster.cpp).
    int BefehlMantelbogen(const TBefehlsAufruf&);
    // The relief and exemption annexes and the counter-performances form
    // (snkp13a/qt/SchenkMainAppAnlagen.cpp).
    int BefehlSteuerentlastungen(const TBefehlsAufruf&);
    int BefehlSteuerbefreiungVermietet(const TBefehlsAufruf&);
    int BefehlSteuerbefreiungFamilienheim(const TBefehlsAufruf&);
    int BefehlGegenleistungen(const TBefehlsAufruf&);
    // The instruction of the work id from the help folder (PalvornAnleitungen.cpp), and the help
    // commands: contents, F1 and search (SchenkMainAppMenu.cpp).
    int BefehlAnleitung(const TBefehlsAufruf&);
    int BefehlHilfe(const TBefehlsAufruf&);
    // The computation of the current gift in its window (SchenkMainAppBerechnung.cpp).
    int BefehlBerechnung(const TBefehlsAufruf&);
    // "Stammdaten": the client's master data beside the gift's, to take them over.
    int BefehlStammdaten(const TBefehlsAufruf&);
    // "Erläuterungen (Winword)" and "(Excel)": computes and writes the explanations document.
    int BefehlErlaeuterungen(const TBefehlsAufruf& aufruf);
    // Closes the calculation window and drops its document (the gift changed or the module ends).
    void SchliesseBerechnung();
    int BefehlSchenkungAuswahl(const TBefehlsAufruf&);
    int BefehlAlternativen(const TBefehlsAufruf&);
    int BefehlRechtsstand(const TBefehlsAufruf&);
    int BefehlSteuerpflicht(const TBefehlsAufruf&);
    int BefehlJobkette(const TBefehlsAufruf&);
    std::string GetHilfeDateiName(SchenkStErklAlternative* alternative) const;
    // The host's request 11000 about the client's gift: the annexes its declaration needs. About
    // the gift open in the module; with none open, about the project's only gift (with several,
    // kAnfrageOhneGewaehlteSchenkung and nothing filled in).
    int BeantworteAnfrage(TAppMessage* message) override;
    int SetTBTextSchenkung();
    // Name of the other party of the current gift seen from the gift project's client.
    PtString AndererBeteiligterName() const;
    // The module's form folder ("ERB" beside this library) made current for its dialogs.
    void BereiteDialogeVor() override;
    static std::string GetFormularOrdner();
    // After records changed (a store, an annex made or deleted): the open main return shows the
    // new annex counts where the user typed none (SchenkMainAppNachrichten.cpp).
    virtual void UpdateOpenViews();
    // Sends the document message of `event` and `param` to the views of every open document.
    void NotifyAllDocs(int event, int param);
    // The open forms reload the office's data (document message 3).
    void MeldeKanzleiangaben() override { NotifyAllDocs(3, 0); }
    // The host's GUI object of `name` for an address: the job-chain fine-control page for work id
    // 1029 and page 0 (none without a window system), else the module's job factory.
    std::unique_ptr<JK_GuiObjekt> GetGUIObject(const std::string& url, const std::string& name, QWidget* parent = nullptr) override;
    // The same factory for the host's job runner.
    std::unique_ptr<CTSteuJKFactory> GetJobFactory(const std::string& url) override;

    // --- printing: list catalogue, print dispatch, list information (SchenkMainAppDruck.cpp) ---
    bool GetCTSBSProtokollInfo(int listId, CTSBSProtokollInfo& info) override;
    bool PrintWindow(bool berechnung, const CTSBSProtokollInfo& info, PrinterInfo& printer) override;
    // The header function and the list-information function of the host's fee proposal.
    virtual void GetFuncGebuehrenvorschlag(int (*&kopf)(trListKopfFussInfo&), void (*&infos)(ToReport*, const std::string&));
    // The print registrations of the gift forms with the module's form handler: the main return,
    // the counter-performances and burdens, the relief and exemption annexes.
    void DruckSetMantelbogen();
    void DruckSetSchenkGuA();
    void DruckSetSchenkP13A();
    const CTFormularHandler* GetFormularHandler() const { return m_pFormularHandler; }
    // Drops what the print catalogue read (the declaration changed, or the alternative went).
    void VergissDruckVorrat();

    // The dialog-facing state (the selection dialogs work on it).
    PersonenMandant* GetPersonenMandant() const { return m_pobjPersonenMandant; }
    // What the gift's dialogs use of this module object (owned by it).
    PalvornDialogUmgebung* GetDialogUmgebung() const { return m_pDialogUmgebung.get(); }

protected:
    void InitApplication();
    // The gift's own tool bar, after the word-processor bar.
    void LadeEigeneLeisten(CNMDIFrameWnd* frame) override;
    // A gift project held only for reading is not written.
    int SpeichernVerweigert() override;

private:
    friend class TSteuerModul<SchenkMainApp>;
    bool ZeigeBerechnungsfenster();
    // The valuation hooks of the shared layer over the current gift alternative
    // (SchenkMainAppBewertung.cpp), made on first use and kept: they remember what a new record
    // answered, so that a record cancelled in its form puts the answers back.
    SchenkBewertungsHooks& BewertungsHooks();
    std::unique_ptr<SchenkBewertungsHooks> m_pBewertungsHooks;
    // Makes the object the current gift: a reference and the write lock (the lock's result).
    int SetzeSchenkung(StFormularDimension* schenkung);
    // Gives the current gift up (its lock when taken, its reference) with its alternative.
    void GibSchenkungAuf();
    // The gift projects of `alt` and `neu` that hold links to the current gift, write-locked with
    // a reference each (none for no client or the gift's owner). False with the reason in
    // `fehler` when one cannot be reached; then none is held.
    bool SperreUmzugsProjekte(unsigned alt, unsigned neu, StFormularDimension* (&projekte)[2], std::string& fehler);
    // Changes the gift project of client `mandant` through `aendern(project, nr, schenkungsNr)`
    // and stores it; a project not found and a failed store are said.
    void AendereFremdesProjekt(unsigned mandant, void (*aendern)(SchenkungProjekt&, unsigned, int), unsigned nr, int schenkungsNr);
    // The other clients' gift projects a client deletion held go back.
    void OnDeleteMandantEnde();
    // Makes the found gift project (a reference, with the write lock when `gesperrt`) the held one.
    void NimmSchenkungProjekt(StFormularDimension* projekt, bool gesperrt);

    int m_bToolbarSchenkung = 0;
    std::string m_TBTextSchenkung;                          // the name of the gift's tool bar the host shows
    PtString m_NeueVersion;                                 // the legal state chosen with a gift just made, while its alternative is made
    PtOid m_VorwahlSchenkung = 0;                           // the gift the host's list picked, during one activation
    CPalvornCalcDocument* m_pCalcDocument = nullptr;        // owned
    CSteuCalcFensterPlatz* m_pCalcFenster = nullptr;        // owned
    StFormularDimension* m_pobjSchenkungProjekt = nullptr;  // referenced, write-locked unless m_bNurLesen
    SchenkungProjekt* m_pProjekt = nullptr;                 // owned record over it
    StFormularDimension* m_pobjSchenkung = nullptr;         // referenced, write-locked when m_bSchenkungGesperrt
    MandantenSchenkung* m_pSchenkung = nullptr;             // owned record over it
    int m_bSchenkungGesperrt = 0;
    int m_bNurLesen = 0;                                          // the gift project is held without its write lock (IsProjektReadOnly)
    StSteuerErklaerungsAlternative* m_pobjAlternative = nullptr;  // referenced
    SchenkStErklAlternative* m_pAlternative = nullptr;            // owned
    SchenkStamm* m_pStamm = nullptr;                              // owned
    PersonenMandant* m_pobjPersonenMandant = nullptr;             // referenced
    // What the print catalogue read of each entry with content, until that entry's print takes
    // it (SchenkMainAppDruck.cpp); owned.
    SchenkDruckVorrat* m_pDruckVorrat = nullptr;
    // Other clients' gift projects a client deletion changed, write-locked and referenced until
    // the host has written or given it up (OnDeleteMandantEnde).
    std::vector<StFormularDimension*> m_LoeschungHaelt;
    std::unique_ptr<PalvornDialogUmgebung> m_pDialogUmgebung;
};

// The version list a new gift's legal state takes: that of the law on the gift date, the newest
// when the gift has no date.
std::vector<int> VersionZumSchenkungsdatum(const PtDate& datum);

extern template class TSteuerModul<SchenkMainApp>;

// The module object of the running module (none before `_InitModul`).
extern "C" SchenkMainApp* GetSchenkApp();

namespace palvorn {
// The header of the host's fee proposal: "Schenkungsteuer", the alternative "Standard". The
// header's height in lines (0 without client).
int FillKopfFussGebuehrenvorschlag(trListKopfFussInfo& info);
// Converts the office-stamp dates of the project year's gift alternatives; true when one was
// converted (a first one without change ends the walk).
bool ConvertKanzleistempeldatum(const MandantenProjektVj* projektVj, const Mandant* mandant);
}  // namespace palvorn
class TToolBase;
TToolBase& GetSchenkModulTask();
