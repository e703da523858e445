// The relief annex document of the law from 7/2016.
#include "CQuemP13A2016Document.h"

#include "ERBMainApp.h"
#include "ERBSNKMatchVersion.h"
#include "mfc/Trace.h"

CQuemP13A2016Document::CQuemP13A2016Document() {
    if (SteuTraceOn()) SteuTrace("CQuemP13A2016Document angelegt");
}

CQuemP13A2016Document::~CQuemP13A2016Document() {
    if (SteuTraceOn()) SteuTrace("CQuemP13A2016Document freigegeben");
}

// The list belongs to the application and is handed out by reference, so GetApp() must not be null
// here; GetDocPageInfo checks that before its first call.
std::vector<uint32_t>& CQuemP13A2016Document::Druckliste() const { return GetApp()->m_PrtP13A2016; }

void CQuemP13A2016Document::GetDocPageInfo(CNPageInfo& info) {
    ERBMainApp* app = GetApp();
    std::vector<int> versionen;
    if (!app || !GetERBStErklAlternative() || app->MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(versionen)) < 0) return;
    // The list and the two counts that split it are reset together, after the guards, so entries
    // of an earlier call do not remain.
    Druckliste().clear();
    m_nAnzahlLaFo = m_nAnzahlLaFoBV = 0;
    BaueDruckeintraege(info, Druckliste());
}
