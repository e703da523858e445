// The gift module's jobs (see PalvornJobs.h).
#include "PalvornJobs.h"

#include "SchenkMainApp.h"

int CTSNKJKCalcPropManager::StartJob(JK_JobStartParam& p) {
    p.m_Meldungen.push_back("Berechnung der Schenkungsteuer: Diese Funktion ist noch nicht verfügbar.");
    return -1;
}

CTSNKJKFactory::CTSNKJKFactory(int art, SchenkMainApp* app, bool embedded)
    : CQuemJKFactory(SchenkMainApp::kModulArt, art, embedded), m_pSchenkApp(app) {}

std::string CTSNKJKFactory::GetJobIdViaMenuId(unsigned long menuId) const {
    return m_pSchenkApp ? m_pSchenkApp->GetJobIdViaMenuId(menuId) : std::string();
}

std::unique_ptr<CTSteuJKPropManager> CTSNKJKFactory::CreatePropManager(BOXMLItem* item) {
    if (item && item->GetElement() == "auswertung" && item->GetParam("name") == "berechnung") {
        auto m = std::make_unique<CTSNKJKCalcPropManager>(item, m_pSchenkApp);
        m->ReadXMLData();
        return m;
    }
    return CQuemJKFactory::CreatePropManager(item);
}

std::unique_ptr<CQuemJKFactory> SchenkMainApp::GetGUIObject(const std::string& url, const std::string& name) {
    // The fine-control page of the job chain is a window; the batch side has none.
    if (name == "VorgangFeinsteuerungPage" && url.find("woid=1029") != std::string::npos && url.find("page=0") != std::string::npos)
        return nullptr;
    const bool embedded = GetHost() && GetHost()->IsEmbedded();
    return std::make_unique<CTSNKJKFactory>(JobArtAusUrl(url), this, embedded);
}
