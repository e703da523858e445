// The module's relief command: the choice of the favoured record, then the relief annex of the
// law that holds for the declaration in a window of its own.
#include "CQuemP13A2009FormView.h"
#include "CQuemP13A2016FormView.h"
#include "ERBMainApp.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "QuemAnlageFormFenster.h"

int ERBMainApp::BefehlSteuerentlastungen(const TBefehlsAufruf& aufruf) {
    ERBStErklAlternative* alt = GetERBStErklAlternative();
    if (!alt) {
        AfxMessageBox("Die Anlage Steuerentlastungen kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    // The forms of 7/2016 have their own annex; before 2009 the annex is one per heir, which
    // this command does not open.
    std::vector<int> versionen;
    const bool ab7_2016 = MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(versionen)) >= 0;
    if (!ab7_2016 && !quem::Recht2009(alt)) return NichtVerfuegbar(aufruf);
    BereiteDialogeVor();
    ERBSNKP13aAuswahlDialog dlg(this, GetHost() ? GetHost()->GetActiveWindow() : nullptr);
    if (dlg.DoModal() != IDOK) return kBefehlAusgefuehrt;  // nothing chosen (or nothing to choose: said)
    if (ab7_2016)
        return QuemZeigeAnlageFenster(this, [this] {
            return new CQuemAnlageFormFenster<CQuemP13A2016Document, CQuemP13A2016FormView>(this, "Anlage Steuerentlastungen");
        });
    return QuemZeigeAnlageFenster(this, [this] {
        return new CQuemAnlageFormFenster<CQuemP13A2009Document, CQuemP13A2009FormView>(this, "Anlage Steuerentlastungen");
    });
}
