// The module object's construction, application set-up and destruction, and its small answers
// to the host: module property, instance, exchange handler, project save.
#include "ERBMainApp.h"

#include "ERBBewertungsHooks.h"
#include "ERBDialogUmgebung.h"
#include "ERBStErklAlternative.h"
#include "ERBStamm.h"
#include "SteuerProjektStufen.h"
#include "dolmar/Dolmar.h"
#include "morvane/CStTreeEntry.h"
#include "morvane/TToolBase.h"
#include "tolvane/SteuernStoreList.h"

ERBMainApp::ERBMainApp(PtBase* database) : ERBSNKApp(kModulArt, 0, database) {
    m_pobjProjektVj = nullptr;
    m_pFormularHandler = new CTFormularHandler("ERB");
    // The dialogs reach this module object and find the module's form files from the start.
    BereiteDialogeVor();
    InitApplication();
}

void ERBMainApp::InitApplication() {
    m_hMenu = nullptr;
    DeInitProjekt();
    m_pCalcTemplate = new CTSteuMultiDocTemplate(4, 77, "CQuemCalcDocument", "CQuemCalcChildWnd", "CQuemCalcView");
    CString text;
    {
        CResourceScope resources(GetModulInstance());
        text.LoadString(4);
    }
    m_pCalcTemplate->m_String = text;
    if (CWinApp* app = AfxGetApp()) {
        app->AddDocTemplate(m_pCalcTemplate);
    }
    m_pFormularHandler->AddFormular(new FormularPrintInfo{"CQuemSt1Document", "CQuemSt1FormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
    m_pFormularHandler->AddFormular(
        new FormularPrintInfo{"CQuemErwerberDocument", "CQuemErwerberFormView", "CTMDIChildWnd", 1, 0, 0, 0, {}});
    DruckSetERBP13A();
    AddBaseClassFormulare();
}

ERBMainApp::~ERBMainApp() {
    BeendeBerechnung();
    m_hMenu = nullptr;
    delete m_pFormularHandler;
    m_pFormularHandler = nullptr;
    DeInitProjekt();
    FreeTreeEntries();
    if (GetERBDialogUmgebung() == m_pDialogUmgebung) SetERBDialogUmgebung(nullptr);
    delete m_pDialogUmgebung;
    m_pDialogUmgebung = nullptr;
    // Without an application object nobody took the template over.
    if (!AfxGetApp()) delete m_pCalcTemplate;
    m_pCalcTemplate = nullptr;
}

int ERBMainApp::GetExchangeHdl(TExchangeHandler*& out) {
    out = new TExchangeHandler(this);
    return 0;
}

int ERBMainApp::UngetExchangeHdl(TExchangeHandler*& handler) {
    delete handler;
    handler = nullptr;
    return 0;
}

int ERBMainApp::DestroyTemp() {
    m_hMenu = nullptr;
    return 0;
}

int ERBMainApp::GetProperty(TModulProperty& property) {
    const unsigned short words[9] = {1, 1, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) property.m_wFlags[i] = words[i];
    property.m_Container.clear();
    property.m_DisplayName = "ERB ";
    property.m_ShortName = "ERB";
    property.m_nModulArt = kModulArt;
    property.m_wReserve = 0;
    return 0;
}

HINSTANCE ERBMainApp::GetModulInstance() { return GetERBModulTask().m_hInstance; }

HINSTANCE ERBMainApp::SetToLocalResource() {
    HINSTANCE previous = AfxGetResourceHandle();
    if (previous != GetModulInstance()) AfxSetResourceHandle(GetModulInstance());
    return previous;
}

int ERBMainApp::DoProjektSpeichern(bool withDocuments) {
    if (GetDatabase() && GetDatabase()->IsReadOnly()) {
        // This user may not write the file: the changes stay for as long as the program runs.
        if (GetGlobalStoreList()->GetCount() == 0 && GetObjectListCount() == 0) return 0;  // nothing to write
        m_StoreError = GetDatabase()->GetReadOnlyReason().message;
        return kOdbReadOnly;
    }
    if (m_bNurLesen) {
        // Another user edits the project: nothing of it may be written from here.
        GetGlobalStoreList()->Forget(GetDatabase());
        m_StoreError = "Das Projekt ist nur zum Lesen geöffnet; es wurde nicht gespeichert.";
        return kPtLockWriteConflict;
    }
    if (!m_Lesefehler.empty()) {
        // Nothing is written on the strength of a declaration read in part; the changes stay.
        m_StoreError =
            "Ein Datensatz der Erklärung konnte nicht gelesen werden; das Projekt ist nur zum Lesen geöffnet und wurde "
            "nicht gespeichert.\n" +
            m_Lesefehler;
        return kOdbReadOnly;
    }
    return TModulDll::DoProjektSpeichern(withDocuments);
}

void ERBMainApp::SetzeNurLesenWegenLesefehler(const std::string& grund) {
    m_Lesefehler = grund.empty() ? std::string("Ein Datensatz konnte nicht gelesen werden.") : grund;
}

bool ERBMainApp::SpeichereVorBefehl(bool withDocuments, const std::string& was, bool schreibt) {
    return steuerprojekt::SpeichereVorBefehl(*this, withDocuments, was, schreibt);
}

int ERBMainApp::OnDeleteMandant(PtObjectSet*, Mandant* mandant) {
    GetGlobalStoreList()->Store();
    if (!mandant || !mandant->GetBase()) return 0;
    // The client's inheritance project goes with the client.
    MandantenProjektQuery query;
    query.Setm_Projekt(kModulArt);
    MandantenProjektIndirectCSet hits;
    if (query.Run(mandant, hits) != 0) return 0;
    for (int i = 0; i < hits.GetNum(); ++i) {
        MandantenProjekt* projekt = nullptr;
        if (hits.Get(projekt, i) != 0) continue;
        if (projekt == m_pobjMandantenProjekt) DeInitProjekt();
        mandant->GetProjektSet().RemoveOid(projekt->GetOid());
        projekt->Release(-1, -1);
        mandant->GetBase()->Delete(projekt);
    }
    mandant->MarkDirty();
    return mandant->Store();
}

void ERBMainApp::FreeTreeEntries() {
    delete[] m_pTreeEntries;
    m_pTreeEntries = nullptr;
}
