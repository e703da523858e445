// The module's relief and exemption commands: the older relief annex of the recipient, or the
// choice of the favoured record or plot and then its annex in a window of its own; an annex
// already open for the same record is brought to the front instead of a second one.
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKBBW2.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKMatchVersion.h"
#include "PalvornAnlagen.h"
#include "PalvornFormBasis.h"
#include "PalvornGegenleistungenFenster.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"

namespace {

constexpr const char* kEntlastung = "Anlage Steuerentlastungen";
constexpr const char* kVermietet = "Anlage Steuerbefreiung vermietete Wohngrundstücke";
constexpr const char* kFamilienheim = "Anlage Steuerbefreiung Familienheim";

bool OhneSchenkung(SchenkMainApp* app, const std::string& name) {
    if (app->GetSchenkStErklAlternative()) return false;
    AfxMessageBox("Die " + name + " kann nicht geöffnet werden: es ist keine Schenkung geöffnet.", MB_OK | MB_ICONWARNING);
    return true;
}

int Zeige(SchenkMainApp* app, const char* dokument) {
    const PalvornAnlage* anlage = PalvornFindeAnlage(dokument);
    return anlage ? anlage->m_Zeige(app) : kBefehlFehlgeschlagen;
}

CWnd* Eltern(SchenkMainApp* app) { return app->GetHost() ? app->GetHost()->GetActiveWindow() : nullptr; }

// The exemptions of a plot exist since the 2009 law: the plot chosen becomes the module's
// current plot, its head record the current one.
template <class Auswahl>
int Befreiung(SchenkMainApp* app, const char* dokument, const char* name) {
    if (OhneSchenkung(app, name)) return kBefehlFehlgeschlagen;
    if (!palvorn::Recht2009(app->GetSchenkStErklAlternative())) {
        AfxMessageBox(std::string("Die ") + name + " gibt es erst für Schenkungen ab dem 1.1.2009.", MB_OK | MB_ICONINFORMATION);
        return kBefehlAusgefuehrt;
    }
    app->BereiteDialogeVor();
    Auswahl dlg(app, Eltern(app));
    if (dlg.DoModal() != IDOK || !app->m_pAktBBW2) return kBefehlAusgefuehrt;  // nothing chosen (or nothing to choose: said)
    app->m_pAktBBW1 = app->m_pAktBBW2->m_pobjERBSNKBBW1;
    return Zeige(app, dokument);
}

}  // namespace

int SchenkMainApp::BefehlSteuerentlastungen(const TBefehlsAufruf&) {
    if (OhneSchenkung(this, kEntlastung)) return kBefehlFehlgeschlagen;
    // Before 2009 one annex for the recipient, whatever form version the gift is declared on (the
    // relief follows the law of the gift's date); from 2009 one per favoured record, the relief
    // law of 7/2016 with its own annex (by the gift's date too).
    if (!palvorn::Recht2009(GetSchenkStErklAlternative())) return Zeige(this, "CPalvornP13ADocument");
    std::vector<int> versionen;
    const bool ab7_2016 =
        palvorn::Entlastung2016(GetSchenkStErklAlternative(), MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(versionen)) >= 0);
    BereiteDialogeVor();
    ERBSNKP13aAuswahlDialog dlg(this, Eltern(this));
    if (dlg.DoModal() != IDOK) return kBefehlAusgefuehrt;  // nothing chosen (or nothing to choose: said)
    // The head record of the chosen farm or business (the business record wins).
    m_pAktBBW1 = nullptr;
    if (m_pAktBBW202009) m_pAktBBW1 = &m_pAktBBW202009->m_objERBSNKBBW1;
    if (m_pAktBV2009) m_pAktBBW1 = &m_pAktBV2009->m_objERBSNKBBW1;
    return Zeige(this, ab7_2016 ? "CPalvornP13A2016Document" : "CPalvornP13A2009Document");
}

int SchenkMainApp::BefehlSteuerbefreiungVermietet(const TBefehlsAufruf&) {
    return Befreiung<ERBSNKBBW2P13cAuswahlDialog>(this, "CPalvornP13C2009Document", kVermietet);
}

int SchenkMainApp::BefehlSteuerbefreiungFamilienheim(const TBefehlsAufruf&) {
    return Befreiung<ERBSNKBBW2P13_1AuswahlDialog>(this, "CPalvornP13_1_2009Document", kFamilienheim);
}

int SchenkMainApp::BefehlGegenleistungen(const TBefehlsAufruf&) { return PalvornZeigeGegenleistungenUndAuflagen(this); }
