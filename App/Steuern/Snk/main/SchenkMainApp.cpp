// The gift module object's construction, application set-up and destruction, and its small
// answers to the host: module property, instance, exchange handler, templates, version match.
#include "SchenkMainApp.h"

#include "ERBSNKMatchVersion.h"
#include "PalvornExchange.h"
#include "SchenkStErklAlternative.h"
#include "morvane/CStTreeEntry.h"
#include "morvane/TToolBase.h"

SchenkMainApp::SchenkMainApp(PtBase* database) : ERBSNKApp(kModulArt, 0, database) {
    m_pFormularHandler = new CTFormularHandler("Schenk");
    InitApplication();
}

void SchenkMainApp::InitApplication() {
    m_hMenu = nullptr;
    DeInitProjekt();
    m_pCalcTemplate = new CTSteuMultiDocTemplate(4, 77, "CPalvornCalcDocument", "CPalvornCalcChildWnd", "CPalvornCalcView");
    CString text;
    {
        CResourceScope resources(GetModulInstance());
        text.LoadString(4);
    }
    m_pCalcTemplate->m_String = text;
    if (CWinApp* app = AfxGetApp()) app->AddDocTemplate(m_pCalcTemplate);
    // The main return, the relief and exemption annexes, the counter-performances: in this order.
    DruckSetMantelbogen();
    DruckSetSchenkP13A();
    DruckSetSchenkGuA();
    AddBaseClassFormulare();
}

SchenkMainApp::~SchenkMainApp() {
    m_hMenu = nullptr;
    SchliesseBerechnung();
    VergissDruckVorrat();
    delete m_pFormularHandler;
    m_pFormularHandler = nullptr;
    DeInitProjekt();
    FreeTreeEntries();
    // Without an application object nobody took the template over.
    if (!AfxGetApp()) delete m_pCalcTemplate;
    m_pCalcTemplate = nullptr;
}

int SchenkMainApp::GetExchangeHdl(TExchangeHandler*& out) {
    // The gift's own handler: a client copy re-targets the copied gifts and gift projects.
    out = new PalvornExchange(nullptr);
    return 0;
}

int SchenkMainApp::UngetExchangeHdl(TExchangeHandler*& handler) {
    delete handler;
    handler = nullptr;
    return 0;
}

int SchenkMainApp::DestroyTemp() {
    m_hMenu = nullptr;
    return 0;
}

int SchenkMainApp::GetProperty(TModulProperty& property) {
    const unsigned short words[9] = {1, 1, 1, 1, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) property.m_wFlags[i] = words[i];
    property.m_Container.clear();
    property.m_DisplayName = "SchenkSt ";
    property.m_ShortName = "SchenkSt";
    property.m_nModulArt = kModulArt;
    property.m_wReserve = 0;
    return 0;
}

HINSTANCE SchenkMainApp::GetModulInstance() { return GetSchenkModulTask().m_hInstance; }

HINSTANCE SchenkMainApp::SetToLocalResource() {
    HINSTANCE previous = AfxGetResourceHandle();
    if (previous != GetModulInstance()) AfxSetResourceHandle(GetModulInstance());
    return previous;
}

bool SchenkMainApp::GetTemplate(bool& berechnung, int listId) {
    // Id 0 is the calculation template; 1 to 67 are the lists the print dispatch prints.
    berechnung = listId == 0;
    return listId >= 0 && listId <= 67;
}

int SchenkMainApp::MatchVersion(const std::vector<int>& version) { return m_pAlternative ? m_pAlternative->MatchVersion(version) : -1; }

int SchenkMainApp::MatchVersion() {
    std::vector<int> list;
    return MatchVersion(ERBSNKMatchVersion::GetMatchVersion2012(list));
}

std::vector<int> VersionZumSchenkungsdatum(const PtDate& datum) {
    std::vector<int> list;
    ERBSNKMatchVersion::GetMatchVersionZumDatum(datum, list);
    return list;
}

void SchenkMainApp::FreeTreeEntries() {
    delete[] m_pTreeEntries;
    m_pTreeEntries = nullptr;
}
