// The module's acquirer command: the selection dialog, the current acquirer and the acquirer
// forms that show it.
#include "ERBErben.h"
#include "ERBMainApp.h"
#include "QuemErwerberAuswahlDialog.h"
#include "QuemErwerberDocument.h"
#include "qt/QuemErwerberFenster.h"

void ERBMainApp::SetAktErwerber(ERBErben* erwerber) {
    if (erwerber == m_pAktErwerber) return;
    // The current acquirer stays readable while it is current, even when no set holds it.
    if (erwerber) MapBase::AcquireLayerRef(erwerber);
    if (m_pAktErwerber) MapBase::ReleaseLayerRef(m_pAktErwerber);
    m_pAktErwerber = erwerber;
}

void ERBMainApp::SchliesseErwerberDokumente(ERBErben* erwerber) {
    // Each document leaves the module's list as it closes: the list is taken first.
    for (CDocument* d : GetOpenDocuments("CQuemErwerberDocument")) {
        auto* doc = dynamic_cast<CQuemErwerberDocument*>(d);
        if (doc && (!erwerber || doc->GetERBErben() == erwerber)) doc->SchliesseOhneSpeichern();
    }
}

int ERBMainApp::BefehlErwerber(const TBefehlsAufruf&) {
    if (!GetERBStErklAlternative()) {
        AfxMessageBox("Die Anlage Erwerber kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    BereiteDialogeVor();
    QuemMeldeGridFensterAn();
    CQuemErwerberAuswahlDialog dlg(GetHost() ? GetHost()->GetActiveWindow() : nullptr, true, this);
    const int ergebnis = dlg.DoModal();
    if (ergebnis == -1) {
        AfxMessageBox("Die Auswahl der Erwerber kann nicht angezeigt werden: ihr Formular fehlt.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    if (ergebnis != IDOK || !dlg.GetERBErwerber()) return kBefehlAusgefuehrt;  // nothing chosen
    SetAktErwerber(dlg.GetERBErwerber());
    for (CDocument* d : GetOpenDocuments("CQuemErwerberDocument")) {
        auto* doc = dynamic_cast<CQuemErwerberDocument*>(d);
        if (doc && doc->GetERBErben() == m_pAktErwerber) {
            doc->ActivateChild();
            QuemAktiviereErwerberFenster(doc);
            return kBefehlAusgefuehrt;
        }
    }
    // The acquirer is current; its form opens in a window of its own, or the window open for it
    // (its document put away by a command that left it open) comes up.
    return QuemOeffneErwerberFenster(this);
}
