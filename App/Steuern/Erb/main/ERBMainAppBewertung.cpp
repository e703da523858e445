// The valuation hooks of the module object: the frame hands each hook of the shared layer to the
// module's ERBBewertungsHooks (ERBBewertungsHooks.cpp), made here on first use. Also the refresh
// of the open views that the hooks ask for.
#include "ERBBewertungsHooks.h"
#include "ERBMainApp.h"
#include "kavrel/CTDocument.h"
#include "kavrel/CTMsgContextDataExchange.h"

ERBBewertungsHooks& ERBMainApp::BewertungsHooks() {
    if (!m_pBewertungsHooks) m_pBewertungsHooks = std::make_unique<ERBBewertungsHooks>(*this, m_HookStatus);
    return *m_pBewertungsHooks;
}

void ERBMainApp::MeldeKanzleiangaben() {
    CTDocMsg msg(3);
    NotifyAllDocuments(CTMsgContextDataExchange::kDocEvent, &msg);
}

void ERBMainApp::UpdateOpenViews() { NotifyAllDocuments(kDocEventAktualisieren, nullptr); }
