// The tax calculation started from the module: the project is stored without its documents, the
// module's calculation document computes the current alternative, and the sheet with its hints
// is shown (as text, until the calculation window joins the module).
#include "ERBMainApp.h"
#include "QuemCalcDocument.h"
#include "QuemJobs.h"

namespace {

// What the calculation asks of the module object.
class ERBCalcUmgebung : public CQuemCalcUmgebung {
public:
    explicit ERBCalcUmgebung(ERBMainApp& app) : m_App(app) {}
    ERBStErklAlternative* GetERBStErklAlternative() override { return m_App.GetERBStErklAlternative(); }
    int MatchVersion(const std::vector<int>& list) override { return m_App.MatchVersion(list); }
    int MatchVersion() override { return m_App.MatchVersion(); }
    PtBase* GetProjectBase() override { return m_App.GetDatabase(); }
    MandantenProjektVj* GetMandantenProjektVj() override { return m_App.GetMandantenProjektVj(); }

private:
    ERBMainApp& m_App;
};

}  // namespace

int ERBMainApp::BefehlBerechnung(const TBefehlsAufruf&) {
    StarteBerechnung();
    return kBefehlAusgefuehrt;
}

int ERBMainApp::StarteBerechnung() {
    // The form contents reach the records before the project is stored; the documents
    // themselves are not saved.
    DoProjektSpeichern(false);
    if (!m_pCalcDocument) m_pCalcDocument = new CQuemCalcDocument(GetCalcUmgebung());
    m_pCalcDocument->DoCalc();
    if (!GetERBStErklAlternative()) return -1;
    AfxMessageBox(m_pCalcDocument->SheetText(false) + "\nHinweise\n\n" + m_pCalcDocument->HinweisText(), MB_OK | MB_ICONINFORMATION);
    return 0;
}

CQuemCalcUmgebung* ERBMainApp::GetCalcUmgebung() {
    if (!m_pCalcUmgebung) m_pCalcUmgebung = new ERBCalcUmgebung(*this);
    return m_pCalcUmgebung;
}

std::unique_ptr<CQuemJKFactory> ERBMainApp::GetGUIObject(const std::string& url, const std::string& name) {
    // The fine-control page of the job chain is a window; the batch side has none.
    if (name == "VorgangFeinsteuerungPage" && url.find("woid=1030") != std::string::npos && url.find("page=0") != std::string::npos)
        return nullptr;
    return std::make_unique<CQuemJKFactory>(JobArtAusUrl(url), this);
}

void ERBMainApp::BeendeBerechnung() {
    delete m_pCalcDocument;
    m_pCalcDocument = nullptr;
    delete m_pCalcUmgebung;
    m_pCalcUmgebung = nullptr;
}
