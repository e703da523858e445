// The shared layer's answers to commands and work ids.
#include "halvex/ERBSNKApp.h"

#include "HalvexBefehlIds.h"

const char* const kNochNichtVerfuegbar = "Diese Funktion ist noch nicht verfügbar.";

int HalvexInit() { return 0; }

// The valuation commands are answered before they come here: the module's core has a form for
// each of them under every law period.
int ERBSNKApp::HandleMainMenu(Mandant*, CNMDIFrameWnd*, unsigned) { return kBefehlNichtHier; }

int ERBSNKApp::HandleWorkId(Mandant*, CNMDIFrameWnd*, unsigned long workId, PtStringCSet&) {
    m_nLetzteBasisWorkId = workId;
    // Valuation forms and printouts of the shared layer.
    switch (workId) {
        case 1033:
        case 1034:
        case 1035:
        case 1039:
        case 1047:
        case 1049:
        case 1050:
            AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
            return kBefehlNichtVerfuegbar;
        default:
            return kBefehlNichtHier;
    }
}

void ERBSNKApp::CloseBetriebsvermoegenViews(ERBSNKBV2009* business) {
    // The 2009 business forms show one record at a time: close them when they show this one.
    if (!business || business != m_pAktBV2009) return;
    static CRuntimeClass kind{"ERBSNKBV2009Document"};
    CloseOtherDocuments(nullptr, &kind);
    m_pAktBV2009 = nullptr;
}
