// The shared context of a module object and the base answers to the host.
#include "morvane/TModulDll.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dolmar/MandantLoeschen.h"
#include "dolmar/PtLock.h"
#include "morvane/TToolBase.h"
#include "odb/OdbStorage.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

// The database pointer is only stored; the destructor does not delete it, and the host stays null
// until SetHost.
TModulDll::TModulDll(int projektArt, PtBase* database) : m_pDatabase(database), m_nProjektArt(projektArt) {}

// Messages still waiting in the list belong to this object and die with it; the documents and the
// objects queued for saving are left alone.
TModulDll::~TModulDll() {
    for (TAppMessage* m : m_Messages) delete m;
    m_Messages.clear();
}

// The host's master database wins; without a host, or when the host returns none, the module's own
// database answers instead.
PtBase* TModulDll::GetStammBase() const {
    PtBase* stamm = m_pHost ? m_pHost->GetStammBase() : nullptr;
    return stamm ? stamm : m_pDatabase;
}

// Resetting the whole record first keeps flags and containers from an earlier use out of the
// answer.
int TModulDll::GetProperty(TModulProperty& property) {
    property = TModulProperty{};
    property.m_DisplayName = m_ModulName;
    property.m_ShortName = m_ModulName;
    property.m_nModulArt = m_nModulArt;
    return 0;
}

int TModulDll::GetExchangeHdl(TExchangeHandler*& out) {
    out = new TExchangeHandler(this);
    return 0;
}

// The caller's pointer is nulled through the reference, so a second call with the same variable
// deletes nothing.
int TModulDll::UngetExchangeHdl(TExchangeHandler*& handler) {
    delete handler;
    handler = nullptr;
    return 0;
}

// The base makes no project: both results are nulled, and 1 differs from success (0) and from
// kProjektSchonDa (3).
int TModulDll::CreateNewProjekt(Mandant*, MandantenProjekt*& projekt, MandantenProjektVj*& projektVj) {
    projekt = nullptr;
    projektVj = nullptr;
    return 1;
}

// Nothing is freed here, because LoadSteuerMenu puts only a menu number into m_hMenu.
int TModulDll::DestroyTemp() {
    m_hMenu = nullptr;
    return 0;
}

// The message is consumed: the caller must not touch it after this call.
int TModulDll::OnAppMessage(TAppMessage* message) {
    delete message;
    return 0;
}

int TModulDll::DoProjektSpeichern(bool withDocuments) {
    // The open forms first: what they show is part of the project. One that cannot be stored
    // keeps its entries and has said why; the rest of the project is still written.
    const int offen = withDocuments ? SaveAllDocuments() : 0;
    int rc = StoreObjectList();
    benvar::Status st = GetGlobalStoreList()->Store();
    // The first failure decides the result; a failed status with code 0 becomes -1, since 0 would
    // read as success.
    if (rc == 0 && !st.ok()) rc = st.code ? st.code : -1;
    // Forms that could not be stored are reported only when both stores succeeded; a store failure
    // takes precedence.
    if (rc == 0 && offen > 0) {
        m_StoreError = offen == 1 ? "Ein geöffnetes Formular konnte nicht gespeichert werden; seine Eingaben bleiben im Formular."
                                  : std::to_string(offen) +
                                        " geöffnete Formulare konnten nicht gespeichert werden; ihre Eingaben bleiben in den Formularen.";
        return -1;
    }
    if (rc == 0)
        m_StoreError.clear();
    else if (!st.ok())
        m_StoreError = st.message;
    else
        m_StoreError = "Das Projekt konnte nicht gespeichert werden." + (Ursache(rc).empty() ? "" : " " + Ursache(rc));
    return rc;
}

std::string TModulDll::Ursache(int code) {
    if (code == 0) return {};
    if (IsLockError(code) || code == kPtLockInvalid || code == kPtLockGone) return GetLockErrorText(code);
    // These codes count downwards, so kOdbIoError is the upper bound of the range and kOdbDiskFull
    // the lower.
    if (code <= kOdbIoError && code >= kOdbDiskFull) return OdbStatus(static_cast<OdbError>(code)).message;
    return {};
}

std::string TModulDll::FehlenderText(unsigned id) {
    return "Der Text dieser Meldung (Nummer " + std::to_string(id) +
           ") fehlt in den Dateien des Programms; die Meldung kann nicht angezeigt werden. Bitte installieren Sie das Programm "
           "erneut.";
}

// Text "A" with cause "B" is shown as "A", a line break and "B"; a text that already contains "B"
// stays as it is. While messages are held, the answer is IDOK whatever buttons the style asks for.
int TModulDll::ShowError(const std::string& text, int code, unsigned style) {
    std::string shown = text;
    // The cause in words, once: a caller may have named it already.
    if (const std::string ursache = Ursache(code); !ursache.empty() && shown.find(ursache) == std::string::npos) shown += "\n" + ursache;
    if (m_bMeldungenHalten) {
        m_GehalteneMeldungen.emplace_back(std::move(shown), style);
        return IDOK;
    }
    return AfxMessageBox(shown, style);
}

// The hold is a flag, not a counter: one call with false ends it, however many calls set it.
void TModulDll::HalteMeldungen(bool halten) {
    m_bMeldungenHalten = halten;
    if (halten) return;
    // The list is emptied before the first box opens, so the loop runs over its own copy even if
    // new messages are held meanwhile.
    for (auto& [text, style] : std::exchange(m_GehalteneMeldungen, {})) AfxMessageBox(text, style);
}

std::string TModulDll::LadeText(unsigned id) {
    CString text;
    CResourceScope resources(GetModulInstance());
    if (!text.LoadString(id)) return FehlenderText(id);
    return std::string(text);
}

int TModulDll::ShowError(unsigned id, int code, unsigned style) { return ShowError(LadeText(id), code, style); }

// Null and objects already queued are ignored, so each object is handed to its database once per
// save, in the order of first appending.
void TModulDll::AppendObjectList(PtObject* object) {
    if (object && std::find(m_ObjectList.begin(), m_ObjectList.end(), object) == m_ObjectList.end()) m_ObjectList.push_back(object);
}

int TModulDll::StoreObjectList() {
    // One transaction per database; a failed write keeps the list so that nothing is lost.
    std::map<PtBase*, std::vector<PtObject*>> byBase;
    for (PtObject* o : m_ObjectList)
        if (o->GetBase()) byBase[o->GetBase()].push_back(o);
    int rc = 0;
    // A failure does not stop the other databases. If the first returns 5 and the second succeeds,
    // the result is 5 and the whole list stays, so the next save commits the second one's objects
    // again.
    for (auto& [base, objects] : byBase) {
        benvar::Status st = base->Commit(objects);
        if (!st.ok() && rc == 0) rc = st.code ? st.code : -1;
    }
    if (rc == 0) m_ObjectList.clear();
    return rc;
}

int TModulDll::SaveAllDocuments() {
    int fehlgeschlagen = 0;
    // A document may close another while it saves: the list is walked over a copy.
    const std::list<CDocument*> offen = m_Documents;
    // The lookup in the live list comes before the call, so a document that left the list
    // meanwhile is not used through the copied pointer. A failure is counted and the walk goes on.
    for (CDocument* d : offen)
        if (std::find(m_Documents.begin(), m_Documents.end(), d) != m_Documents.end() && !d->DoFileSave()) ++fehlgeschlagen;
    return fehlgeschlagen;
}

bool TModulDll::CloseAllDocuments() {
    // A document may leave the list as it closes: the list is walked over a copy.
    const std::list<CDocument*> offen = m_Documents;
    // The first refusal ends the walk and keeps the list; it is cleared only after every document
    // still listed has agreed.
    for (CDocument* d : offen)
        if (std::find(m_Documents.begin(), m_Documents.end(), d) != m_Documents.end() && !d->SaveModified()) return false;
    m_Documents.clear();
    return true;
}

void TModulDll::NotifyAllDocuments(int event, void* context) {
    // The live list is walked here, so a document must not remove itself from it while handling
    // the event.
    for (CDocument* d : m_Documents) d->OnDocMessage(event, context);
}

int TModulDll::CloseOtherDocuments(CWnd*, const CRuntimeClass* kind) {
    // A window that shows a document is not known to this layer: no document is exempted.
    std::vector<CDocument*> schliessen;
    // Matches are collected first, because removing entries during this walk would invalidate the
    // iterator. Classes are compared by exact name, so base classes do not count.
    for (CDocument* d : m_Documents)
        if (!kind || std::string(d->GetRuntimeClassName()) == kind->m_lpszClassName) schliessen.push_back(d);
    for (CDocument* d : schliessen) {
        // The entry goes before the document closes, so the list holds no pointer to a document
        // that is closing.
        m_Documents.remove(d);
        d->OnCloseDocument();
    }
    return static_cast<int>(schliessen.size());
}

// Ownership passes on in either case: the host takes the message, or it is deleted here. The
// caller must not use it afterwards.
int TModulDll::SendAppMessage(TAppMessage* message) {
    if (m_pHost)
        m_pHost->SendAppMessage(message);
    else
        delete message;
    return 0;
}

int TModulDll::SetModulResourcen(int, int) { return 0; }
int TModulDll::ClearResourcen() { return 0; }

int TModulDll::LoadSteuerMenu(HINSTANCE, CNMDIFrameWnd*, int menuId) {
    // The handle is just the number in pointer form: menu 120 gives the value 120, which must not
    // be dereferenced. The menu's content reaches the host through GetMenuResource.
    m_hMenu = reinterpret_cast<HMENU>(static_cast<intptr_t>(menuId));
    if (m_pHost) m_pHost->SetModuleMenu(GetMenuResource(menuId));
    return 0;
}

int TModulDll::LoadSteuerToolbar(CNMDIFrameWnd*, const char* name, int, const std::vector<unsigned>& ids) {
    if (m_pHost) m_pHost->SetToolbar(name, ids);
    return 0;
}

int TModulDll::UnLoadSteuerToolbar(const char* name) {
    if (m_pHost) m_pHost->RemoveToolbar(name);
    return 0;
}

int TModulDll::LoadSteuerAccelTable(int id) {
    m_nAccelTable = id;
    return 0;
}

int TModulDll::SetTBTextAlternative(const PtString& name) {
    if (m_pHost) m_pHost->SetAlternativeText(name.Str());
    return 0;
}

int TModulDll::ResetProjektTree() {
    if (m_pHost) m_pHost->ResetProjektTree();
    return 0;
}

// Only the first call uses the database; later calls return the existing object whatever they
// pass, until DeinitNewTask. Without a factory the result is null.
TModulDll* TToolBase::InitNewTask(PtBase* database) {
    if (!m_pCurrent && m_Factory) m_pCurrent = m_Factory(static_cast<HTASK>(getpid()), database);
    return m_pCurrent;
}

// Pointers obtained earlier from InitNewTask or LookUpCurrent are invalid after this; the next
// InitNewTask builds a new object.
int TToolBase::DeinitNewTask() {
    delete m_pCurrent;
    m_pCurrent = nullptr;
    return 0;
}
