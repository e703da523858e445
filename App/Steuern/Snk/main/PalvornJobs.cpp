// The gift module's jobs (see PalvornJobs.h).
#include "PalvornJobs.h"

#include "MandantenSchenkung.h"
#include "PalvornCalcFrame.h"
#include "SchenkMainApp.h"
#include "morvane/TModulHost.h"

bool CTSNKJKCalcPropManager::IstEingebettet() const {
    return m_pSchenkApp && m_pSchenkApp->GetHost() && m_pSchenkApp->GetHost()->IsEmbedded();
}

int CTSNKJKCalcPropManager::StartJob(JK_JobStartParam& p) {
    SchenkStErklAlternative* alt = m_pSchenkApp ? m_pSchenkApp->GetSchenkStErklAlternative() : nullptr;
    MandantenSchenkung* schenkung = m_pSchenkApp ? m_pSchenkApp->GetMandantenSchenkung() : nullptr;
    if (!alt || !schenkung) {
        p.m_Meldungen.push_back("Es ist keine Schenkung geöffnet: Es wurde keine Berechnung ausgegeben.");
        return -1;
    }
    // Hidden: no window. The recipient's name finds his share of the separately determined values.
    CPalvornCalcDocument doc;
    doc.DoCalc(alt, schenkung->m_BeschenkterName.Str(), schenkung->m_BeschenkterVorname.Str());
    // A run that could not read every record has no result to print.
    if (doc.HatLesefehler()) {
        p.m_Meldungen.push_back("Die Schenkung konnte nicht vollständig gelesen werden. Es wurde keine Berechnung ausgegeben.");
        p.m_Meldungen.push_back(doc.HinweisText());
        return -1;
    }
    SchenkMainApp* app = m_pSchenkApp;
    const CSteuCalcDienste dienste = PalvornCalcDienste(
        [app] { return PalvornLeseKopf(app->GetMandant(), app->GetMandantenSchenkung(), app->GetSchenkStErklAlternative()); });
    CPalvornCalcSicht sicht(doc);
    GibBerechnungAus(p, sicht, PalvornCalcArt(), dienste);
    return -1;
}

CTSNKJKFactory::CTSNKJKFactory(int art, SchenkMainApp* app, bool embedded)
    : CSteuerJKFactory(SchenkMainApp::kModulArt, art, embedded), m_pSchenkApp(app) {}

std::string CTSNKJKFactory::GetJobIdViaMenuId(unsigned long menuId) const {
    return m_pSchenkApp ? m_pSchenkApp->GetJobIdViaMenuId(menuId) : std::string();
}

std::unique_ptr<CSteuerJKCalcPropManager> CTSNKJKFactory::NeueBerechnung(BOXMLItem* item) {
    return std::make_unique<CTSNKJKCalcPropManager>(item, m_pSchenkApp);
}

std::unique_ptr<CSteuerJKFactory> SchenkMainApp::GetGUIObject(const std::string& url, const std::string& name) {
    // The fine-control page of the job chain is a window; the batch side has none.
    if (name == "VorgangFeinsteuerungPage" && url.find("woid=1029") != std::string::npos && url.find("page=0") != std::string::npos)
        return nullptr;
    const bool embedded = GetHost() && GetHost()->IsEmbedded();
    return std::make_unique<CTSNKJKFactory>(JobArtAusUrl(url), this, embedded);
}

std::unique_ptr<CTSteuJKFactory> SchenkMainApp::GetJobFactory(const std::string& url) { return GetGUIObject(url, ""); }
