// The frame both tax modules are built on: what the inheritance and the gift module object answer
// the host alike, written once. Each module object derives from TSteuerModul<App> and keeps only
// what is its own: its levels below the project, its declaration, its forms and dialogs.
//
// What a module object gives the frame (the small interface):
//   - SteuerModulAngaben at construction: module kind and name, the host's property words, the
//     library's module task, the module's own request message and its calculation template;
//   - `static const TBefehlstabelle<App>& Befehle()`: its command table, from which the frame
//     builds menu, tool bar, enabling, project tree and the dispatch of commands and work ids;
//   - `BewertungsHooks()`: its valuation hooks (BewertungsHooks<Eigner>), to which the frame
//     forwards every hook of the shared valuation layer;
//   - DeInitProjekt(), BeantworteAnfrage() and, where it has something of its own to do, the
//     virtual steps below (LadeEigeneLeisten, SpeichernVerweigert, VorSpeichern, NachSpeichern,
//     CanDeleteProjekt).
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Befehlstabelle.h"
#include "halvex/ERBSNKApp.h"

class CStTreeEntry;
class CTMsgContextDataExchange;
class ToReport;
class TToolBase;

// What a module object tells the frame about itself.
struct SteuerModulAngaben {
    int m_nModulArt = 0;                              // module kind, also the project kind of its projects
    const char* m_Name = "";                          // module name and short name ("ERB", "SchenkSt")
    std::array<unsigned short, 9> m_Eigenschaften{};  // the words of the host's module property
    TToolBase& (*m_Task)() = nullptr;                 // the library's module task (its instance handle)
    int m_nAnfrage = 0;                               // application message of the host's request about the client
    // The run-time class names of the calculation's document, frame and view.
    const char* m_BerechnungDokument = "";
    const char* m_BerechnungRahmen = "";
    const char* m_BerechnungAnsicht = "";
};

class SteuerModulRahmen : public ERBSNKApp {
public:
    // The year the modules always work with: their declarations are not tied to a year.
    static constexpr int kJahr = 0;
    static constexpr int kMenueErfassung = 2;  // menu and accelerator resource of a module
    static constexpr unsigned long kErsteWorkId = 1000, kLetzteWorkId = 1054;
    // Application messages of other modules that the next store hands on to the master data.
    static constexpr int kMsgPersonGeaendert = 1000, kMsgFinanzamtGeaendert = 1011;

    SteuerModulRahmen(const SteuerModulAngaben& angaben, PtBase* database);
    ~SteuerModulRahmen() override;

    // --- answers to the host that are the same for both modules ---
    int UngetExchangeHdl(TExchangeHandler*& handler) override;
    int DestroyTemp() override;
    int GetProperty(TModulProperty& property) override;
    HINSTANCE GetModulInstance() override;
    // Makes the module's resources current; returns the previous handle.
    HINSTANCE SetToLocalResource();
    int PreChangeMandant(Mandant* mandant, int& initialised) override;
    int ChangeMandant(Mandant* mandant) override;
    int FullInitialized(int) override { return 1; }
    // Person and tax-office changes of other modules wait for the next store; the module's own
    // request goes to BeantworteAnfrage.
    int OnAppMessage(TAppMessage* message) override;
    // The client's project of this module goes with the client (when CanDeleteProjekt allows).
    int OnDeleteMandant(PtObjectSet* set, Mandant* mandant) override;
    int PrepareForStore(Mandant* mandant) override;
    // Saves the project with its documents; the waiting change messages are handled then.
    int StoreMandant(Mandant* mandant) override;
    // Refused with the reason when the database may not be written by this user (nothing to
    // write is no failure) or when SpeichernVerweigert says so; else the project is stored.
    int DoProjektSpeichern(bool withDocuments) override;
    // The save a command makes before it starts from the saved project. True when it may start:
    // saved, or nothing to save in a project only read. A command that `schreibt` into the file
    // itself (the computation keeps its fee-basis values) needs the file to take a write now, also
    // when nothing waits to be saved. Otherwise the user is told that `was` ("Die Berechnung") was
    // not started, and why; the changes wait for the next save.
    bool SpeichereVorBefehl(bool withDocuments, const std::string& was, bool schreibt = false);
    // Which of the waiting messages of other modules changed the person or the tax office.
    int FillCTMsgContextDataExchange(CTMsgContextDataExchange& exchange);
    int RemoveModDatExMessage();

    // --- the levels every project has: client year and client project (SteuerProjektStufen) ---
    static int IsLockError(int code);
    int InitMandVj(int year, int create);
    int InitMandProj(int kind, int create);

    // --- commands both modules answer alike (rows of their command tables) ---
    // What is not built yet: one message, one result.
    int NichtVerfuegbar(const TBefehlsAufruf&);
    // The host's job of the command id.
    int BefehlAuftrag(const TBefehlsAufruf& aufruf);
    // The forms are printed from what is saved: save first, then start the job.
    int BefehlFormulardruck(const TBefehlsAufruf& aufruf);
    // The calculation job computes what is saved: save first, then start it.
    int BefehlBerechnungAusgeben(const TBefehlsAufruf& aufruf);
    int BefehlListenansicht(const TBefehlsAufruf&);
    int BefehlDokumenteSchliessen(const TBefehlsAufruf&);
    // The office's data, opened for the client or for the project (the same data); afterwards the
    // open forms hear of it, whatever the dialog's end.
    int BefehlKanzleiMandant(const TBefehlsAufruf&);
    int BefehlKanzleiProjekt(const TBefehlsAufruf&);
    // The host's answer to a job or view it was asked to start as a command's result.
    static int HostErgebnis(int rc);

    // The project tree as the host reads it, until the next call.
    CStTreeEntry* SetzeBaum(const std::vector<std::pair<int, const char*>>& zeilen);
    void OnChangeProjektTreeEntries() { ResetProjektTree(); }

    // Whether the client's levels are set up (the first activation did it).
    int IsInitialisiert() const { return m_bInitialisiert; }
    // A project held only for reading, taken for writing once the other user has given it up.
    bool IstProjektFrei() override;
    int UebernimmProjekt(Mandant* mandant) override;

protected:
    // --- what each module object implements ---
    // Gives every level below the client up (locks, references, what the module made of them).
    virtual int DeInitProjekt() = 0;
    // The host's request about the client (message m_nAnfrage).
    virtual int BeantworteAnfrage(TAppMessage* message) = 0;
    // The module's own tool bars, loaded after the word-processor bar.
    virtual void LadeEigeneLeisten(CNMDIFrameWnd*) {}
    // Why nothing may be written now (m_StoreError set), or 0.
    virtual int SpeichernVerweigert() { return 0; }
    // Makes the module's form folder current for the dialogs it shows.
    virtual void BereiteDialogeVor() {}
    // Tells the open forms that the office's data may have changed.
    virtual void MeldeKanzleiangaben() {}
    // Before and after StoreMandant's save (NachSpeichern only when it succeeded).
    virtual void VorSpeichern(Mandant*) {}
    virtual void NachSpeichern() {}
    // 0 when the client's project may go with the client.
    virtual int CanDeleteProjekt(Mandant*) { return 0; }
    // The project object the module holds without its write lock because another user had it;
    // none when the project is the module's (or is read only for another reason).
    virtual PtObject* FremdGehaltenesProjekt() const { return nullptr; }
    // Gives the client's levels up and sets them up again as the first activation does, on the
    // declaration open now: 0, or why not.
    virtual int OeffneErneut(Mandant*) { return 1; }

    // Menu, accelerators and tool bars of an activated project: "Formulare" with the command
    // table's buttons, the word-processor bar, the module's own, the field navigation and the
    // alternatives bar with `alternativen`.
    void LadeMenueUndLeisten(CNMDIFrameWnd* frame, const std::vector<unsigned>& formulare, unsigned alternativen);
    void EntladeLeisten();
    // The calculation template (its document title from string 4 of the module).
    void LegeBerechnungsvorlageAn();

    int m_bInitialisiert = 0;
    CTSteuMultiDocTemplate* m_pCalcTemplate = nullptr;

private:
    void FreeTreeEntries();

    SteuerModulAngaben m_Angaben;
    CStTreeEntry* m_pTreeEntries = nullptr;
};

// The part of the frame that reads the module object's command table and hands the valuation
// hooks to its BewertungsHooks(). Its members are defined in SteuerModulRahmenImpl.h and made
// once per module, in the module's own source (explicit instantiation).
template <class App>
class TSteuerModul : public SteuerModulRahmen {
public:
    using SteuerModulRahmen::SteuerModulRahmen;

    // --- commands, work ids and tree, all read from App::Befehle() ---
    TMenuResource GetMenuResource(int id) override;
    int HandleMainMenu(Mandant* mandant, CNMDIFrameWnd* frame, unsigned id) override;
    int HandleMainMenuUI(Mandant* mandant, CNMDIFrameWnd* frame, unsigned id, CCmdUI* ui) override;
    int HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& params) override;
    CStTreeEntry* GetTreeEntrys() override;

    // The module's information lines for a report: the list title, the current alternative and
    // the year number (that of the client's year record; 0 for the year-free projects).
    void AddListInfos(ToReport* report, const std::string& title) const;

    // --- valuation hooks of the shared layer, forwarded to the module's hooks ---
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
    int OnDeleteSubstanzwert(int position, CRuntimeClass* kind) override;
    void OnNeuVerworfen(const void* record) override;
    int OnNewBBW70(ERBSNKBBW70* statement) override;
    int OnDeleteBBW70(int position, CRuntimeClass* kind) override;
    int OnStoreBBW70(ERBSNKBBW70* statement) override;
    ERBSNKSt12Set* GetERBSNKSt12Set() override;
    ERBSNKSt18Set* GetERBSNKSt18Set() override;
    ERBSNKBBW2Set* GetERBSNKBBW2Set() override;
    ERBSNKBBW20Set* GetERBSNKBBW20Set() override;
    ERBSNKBV2009Set* GetERBSNKBV2009Set() override;
    ERBSNKAktieSet* GetERBSNKAktieSet() override;
    ERBSNKBBW202009Set* GetERBSNKBBW202009Set() override;
    ERBSNKBBW70Set* GetERBSNKBBW70Set() override;
    bool EnumErwerber(long position, ERBSNKErwerber*& erwerber) override;
    bool GetBewertungsstichtag(PtDate& stichtag) override;
    const MapBase* GetBewertungsErklaerung() override;

private:
    App& Modul() { return static_cast<App&>(*this); }
};
