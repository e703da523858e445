// Base of every module object: the context that host and module share (client, years, project,
// menus, open documents, messages) and the operations the host calls. The host reaches a module
// object only through these virtual operations, so it needs none of the module's code.
#pragma once
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "mfc/Afx.h"
#include "morvane/TAppMessage.h"
#include "morvane/TModulHost.h"
#include "odb/PtSet.h"
#include "odb/PtString.h"

class PtBase;
class PtObject;
class Mandant;
class MandantVj;
class StProjektVj;
class MandantenProjekt;
class MandantenProjektVj;
class CTFormularHandler;
class TExchangeHandler;
class CStTreeEntry;
struct CTSBSProtokollInfo;
struct PrinterInfo;

// The entry of a project the host opens, as the user picked it in the host's project list (a
// gift of the gift project); none: the module lets the user choose as usual.
class MandantenProjektIndex {
public:
    explicit MandantenProjektIndex(PtOid eintrag = 0) : m_Eintrag(eintrag) {}
    PtOid GetEintrag() const { return m_Eintrag; }

private:
    PtOid m_Eintrag;
};

// The host's module property record.
struct TModulProperty {
    unsigned short m_wFlags[9] = {};
    std::vector<std::string> m_Container;
    PtString m_DisplayName;
    PtString m_ShortName;
    int m_nModulArt = 0;
    unsigned short m_wReserve = 0;
};

class TModulDll {
public:
    // `projektArt`: the project kind the module works on; name and kind are set by the factory.
    TModulDll(int projektArt, PtBase* database);
    virtual ~TModulDll();
    TModulDll(const TModulDll&) = delete;
    TModulDll& operator=(const TModulDll&) = delete;

    // --- operations the host calls ---
    virtual void SetHost(TModulHost* host) { m_pHost = host; }
    virtual int GetProperty(TModulProperty& property);
    virtual int GetExchangeHdl(TExchangeHandler*& out);
    virtual int UngetExchangeHdl(TExchangeHandler*& handler);
    // Makes the client's project and opens it. A client who has one already gets it opened as it
    // is (nothing changed) and kProjektSchonDa.
    static constexpr int kProjektSchonDa = 3;
    virtual int CreateNewProjekt(Mandant*, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj);
    virtual int ActivateProjekt2(Mandant*, CNMDIFrameWnd*, MandantenProjektIndex*) { return 0; }
    virtual int DeActivateProjekt2(Mandant*, CNMDIFrameWnd*, int) { return 0; }
    virtual int DestroyTemp();
    virtual int HandleMainMenu(Mandant*, CNMDIFrameWnd*, unsigned) { return 1; }
    virtual int HandleMainMenuUI(Mandant*, CNMDIFrameWnd*, unsigned, CCmdUI*) { return 1; }
    virtual int HandleWorkId(Mandant*, CNMDIFrameWnd*, unsigned long, PtStringCSet&) { return 1; }
    virtual CStTreeEntry* GetTreeEntrys() { return nullptr; }
    virtual int PreChangeMandant(Mandant*, int& initialised) {
        initialised = 0;
        return 0;
    }
    virtual int ChangeMandant(Mandant*) { return 0; }
    virtual int OnAppMessage(TAppMessage* message);
    virtual int OnDeleteMandant(PtObjectSet*, Mandant*) { return 0; }
    virtual int PrepareForStore(Mandant*) { return 0; }
    // Saves the client's project: 0, or the code of the failure (GetStoreErrorText says why in
    // German). A failed save keeps the changes for the next one.
    virtual int StoreMandant(Mandant*) { return 0; }
    virtual int FullInitialized(int) { return 1; }
    virtual int DoProjektSpeichern(bool withDocuments);
    virtual HINSTANCE GetModulInstance() { return nullptr; }
    virtual PtString GetModulRRCPath() { return m_ModulName; }
    // The module's menu resource `id` (a menu built by the host from it).
    virtual TMenuResource GetMenuResource(int /*id*/) { return {}; }
    // Fills the current project of `mandant`, while it holds no declaration data yet, with the
    // module's example declaration and saves it: 0 done, kBeispielSchonDa when the project holds
    // data already (nothing is changed), another value when it failed (GetStoreErrorText says why).
    static constexpr int kBeispielSchonDa = 2;
    virtual int BaueBeispielfall(Mandant*) { return 1; }
    // Whether the project of the current client is open only for reading (held by another user).
    virtual bool IsProjektReadOnly() const { return false; }
    // A project opened only for reading because another user held it: whether it can be taken for
    // writing now (that user has given it up, and nothing changed while it was only read waits to
    // be saved); asked of the lock, nothing taken. False for every other project.
    virtual bool IstProjektFrei() { return false; }
    // Takes such a project for writing, with its records read anew from the file, so that nothing
    // the other user saved is written over: 0 when it is writable here now (the host has closed
    // its windows first); kNichtFrei while it cannot be taken (see IstProjektFrei); another value
    // when there is no such project (nothing held only for reading, a file this user may not write).
    static constexpr int kNichtFrei = 4;
    virtual int UebernimmProjekt(Mandant*) { return 1; }
    // Printing the module's lists (the host's batch print): whether list `listId` exists, with
    // `berechnung` set when the calculation template prints it; caption, label and content of
    // entry info.m_nEintrag, true when a further entry follows; the print of one entry, false
    // when it failed (info.m_Meldung says why).
    virtual bool GetTemplate(bool& berechnung, int /*listId*/) {
        berechnung = false;
        return false;
    }
    virtual bool GetCTSBSProtokollInfo(int /*listId*/, CTSBSProtokollInfo& /*info*/) { return false; }
    virtual bool PrintWindow(bool /*berechnung*/, const CTSBSProtokollInfo& /*info*/, PrinterInfo& /*printer*/) { return true; }
    // The host's print of list `listId` through the calculation template (the list GetTemplate
    // names with `berechnung`): the computation run in a hidden document and its sheet printed
    // in full into `printer`. 1 printed, 0 nothing to print, -1 failed (`fehler` says why).
    virtual int DruckeVorlage(int /*listId*/, PrinterInfo& /*printer*/, std::string& /*fehler*/) { return 0; }
    // The forms the module registered for printing (its form handler's registrations, those of
    // the shared layer included), for the batch print: how many; for registration `index` the
    // number of its print entries (no printer; `fehler` then holds the form's print notes, what
    // it leaves out and why, one a line, empty when none), or its entries printed into
    // `printer` (the entries printed, -1 and `fehler` when the print failed).
    virtual int GetFormularAnzahl() { return 0; }
    virtual int DruckeFormular(int /*index*/, PrinterInfo* /*printer*/, std::string& /*fehler*/) { return 0; }
    // The job id ("formulardruck", ...) that menu command `menuId` starts; empty for none.
    virtual std::string GetJobIdViaMenuId(unsigned long /*menuId*/) { return {}; }
    // Why the last save failed, in German (empty after a successful one).
    const std::string& GetStoreErrorText() const { return m_StoreError; }
    // The cause of a failure's code in German (a lock another user holds, a busy or damaged
    // database); empty for 0 and for a code that says nothing more than that it failed.
    static std::string Ursache(int code);
    // What a message says whose text (string resource `id`) the module cannot load: that its
    // text is missing from the program's files, never a bare number.
    static std::string FehlenderText(unsigned id);

    // Name and kind of the module (set by the module's factory).
    void SetModulNameArt(const PtString& name, int art) {
        m_ModulName = name;
        m_nModulArt = art;
    }

    // --- shared context ---
    const PtString& GetModulName() const { return m_ModulName; }
    int GetModulArt() const { return m_nModulArt; }
    PtBase* GetDatabase() const { return m_pDatabase; }
    PtBase* GetStammBase() const;
    TModulHost* GetHost() const { return m_pHost; }
    CWnd* GetActiveWindow() const { return m_pHost ? m_pHost->GetActiveWindow() : nullptr; }
    Mandant* GetMandant() const { return m_pobjMandant; }
    MandantVj* GetMandantVj() const { return m_pobjMandantVj; }
    StProjektVj* GetProjektVj() const { return m_pobjProjektVj; }
    MandantenProjekt* GetMandantenProjekt() const { return m_pobjMandantenProjekt; }
    MandantenProjektVj* GetMandantenProjektVj() const { return m_pobjMandantenProjektVj; }
    unsigned GetMandantenNr() const { return m_nMandantenNr; }

    // Messages: `text` with the cause of `code` added in words when it is not 0, or string `id`
    // of the module.
    int ShowError(const std::string& text, int code, unsigned style);
    int ShowError(unsigned id, int code, unsigned style);
    // The text of the module's string `id`; where it is missing, what FehlenderText says.
    std::string LadeText(unsigned id);
    // While held, messages wait (answered IDOK) and are shown in their order when the hold ends:
    // inside a lock round the file is kept from the other workstations, and a message shown then
    // would keep them from saving for as long as the user takes to read it.
    void HalteMeldungen(bool halten);

    // Objects changed by the module that the next project save writes.
    void AppendObjectList(PtObject* object);
    int StoreObjectList();
    size_t GetObjectListCount() const { return m_ObjectList.size(); }

    // Open documents of the module (not owned: the window that shows a document owns it).
    void AddDocument(CDocument* document) { m_Documents.push_back(document); }
    void RemoveDocument(CDocument* document) { m_Documents.remove(document); }
    const std::list<CDocument*>& GetDocuments() const { return m_Documents; }
    // Stores what every open document shows; the number of documents that could not be stored
    // (each said why).
    int SaveAllDocuments();
    // Closes every document; false when one refuses.
    bool CloseAllDocuments();
    void NotifyAllDocuments(int event, void* context);
    // Closes the open documents of the run-time class `kind` (all kinds without one), except the
    // one shown in `except`; the number closed.
    int CloseOtherDocuments(CWnd* except, const CRuntimeClass* kind);

    // Messages of other modules waiting to be handled, and messages to them.
    void InsertMessage(TAppMessage* message) { m_Messages.push_back(message); }
    std::list<TAppMessage*>& GetMessages() { return m_Messages; }
    int SendAppMessage(TAppMessage* message);

    // Menus, tool bars and the tree, through the host.
    int SetModulResourcen(int, int);
    int ClearResourcen();
    int LoadSteuerMenu(HINSTANCE instance, CNMDIFrameWnd* frame, int menuId);
    int LoadSteuerToolbar(CNMDIFrameWnd* frame, const char* name, int resourceId, const std::vector<unsigned>& ids);
    int UnLoadSteuerToolbar(const char* name);
    int LoadSteuerAccelTable(int id);
    int SetTBTextAlternative(const PtString& name);
    int ResetProjektTree();

protected:
    PtString m_ModulName;
    int m_nModulArt = 0;
    PtBase* m_pDatabase = nullptr;
    TModulHost* m_pHost = nullptr;
    HMENU m_hMenu = nullptr;
    CTFormularHandler* m_pFormularHandler = nullptr;
    unsigned m_nMandantenNr = 0;
    Mandant* m_pobjMandant = nullptr;
    MandantVj* m_pobjMandantVj = nullptr;
    StProjektVj* m_pobjProjektVj = nullptr;
    MandantenProjekt* m_pobjMandantenProjekt = nullptr;
    MandantenProjektVj* m_pobjMandantenProjektVj = nullptr;
    std::list<CDocument*> m_Documents;
    std::list<TAppMessage*> m_Messages;
    std::vector<PtObject*> m_ObjectList;
    int m_nAccelTable = 0;
    int m_nProjektArt = 0;
    std::string m_StoreError;
    bool m_bMeldungenHalten = false;
    std::vector<std::pair<std::string, unsigned>> m_GehalteneMeldungen;  // text, style
};
