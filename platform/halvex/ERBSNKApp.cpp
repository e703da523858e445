// The shared layer's answers to commands and work ids.
#include "halvex/ERBSNKApp.h"

#include "HalvexBefehlIds.h"

const char* const kNochNichtVerfuegbar = "Diese Funktion ist noch nicht verfügbar.";

int HalvexInit() { return 0; }

int ERBSNKApp::HandleMainMenu(Mandant*, CNMDIFrameWnd*, unsigned id) {
    // The valuation forms of the shared layer (business, shares, land, farms).
    switch (id) {
        case ERBSNKBefehl::Betriebsvermoegen:
        case ERBSNKBefehl::AUF:
        case ERBSNKBefehl::Anteilsbewertung:
        case ERBSNKBefehl::Grundbesitzwert:
        case ERBSNKBefehl::Grundstueckswert:
        case ERBSNKBefehl::EinlageblattGrundstueckswert:
        case ERBSNKBefehl::LaFoGrundbesitzwert:
        case ERBSNKBefehl::LaFoSondernutzungen:
        case ERBSNKBefehl::EinlageblattLaFo:
        case ERBSNKBefehl::Ausstattungsbogen:
        case ERBSNKBefehl::AusstattungsbogenNichtwohnen:
        case ERBSNKBefehl::AusstattungsbogenSonstige:
            AfxMessageBox(kNochNichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
            return kBefehlNichtVerfuegbar;
        default:
            return kBefehlNichtHier;
    }
}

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

void ERBSNKApp::AddBaseClassFormulare() {}

void ERBSNKApp::CloseBetriebsvermoegenViews(ERBSNKBV2009* business) {
    // The 2009 business forms show one record at a time: close them when they show this one.
    if (!business || business != m_pAktBV2009) return;
    static CRuntimeClass kind{"ERBSNKBV2009Document"};
    CloseOtherDocuments(nullptr, &kind);
    m_pAktBV2009 = nullptr;
}
