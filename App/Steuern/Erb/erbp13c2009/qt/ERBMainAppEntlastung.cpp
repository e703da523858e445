// The module's relief and exemption commands: the choice of the heir (law before 2009) or of the
// favoured record or plot, then its annex in a window of its own; an annex already open for the
// same heir or record is brought to the front instead of a second one.
#include "CQuemP13A2009FormView.h"
#include "CQuemP13A2016FormView.h"
#include "CQuemP13AFormView.h"
#include "CQuemP13C2009FormView.h"
#include "CQuemP13_1_2009FormView.h"
#include "ERBMainApp.h"
#include "ERBSNKAnlageAuswahl.h"
#include "ERBSNKMatchVersion.h"
#include "ERBStErklAlternative.h"
#include "QuemAnlageFormFenster.h"
#include "QuemErwerberAuswahlDialog.h"

namespace {

// The annex of `satz` in a window of document `D` and view `V`: the one open for it (`zeigt` says
// whose record a window shows) brought to the front, or a new one.
template <class D, class V>
int ZeigeAnlage(ERBMainApp* app, const MapBase* satz, const char* name, const MapBase* (*zeigt)(D&)) {
    using F = CQuemAnlageFormFenster<D, V>;
    return SteuerZeigeAnlageFenster<F>(*app, {.m_pErklaerung = app->GetERBStErklAlternative(),
                                              .m_pSatz = satz,
                                              .m_Zeigt = [zeigt](F& f) { return zeigt(f.Dokument()); },
                                              .m_Mache = [app, name] { return std::make_unique<F>(app, name); }});
}

bool OhneErklaerung(ERBMainApp* app, const std::string& name) {
    if (app->GetERBStErklAlternative()) return false;
    AfxMessageBox("Die " + name + " kann nicht geöffnet werden: es ist keine Erklärung geöffnet.", MB_OK | MB_ICONWARNING);
    return true;
}

constexpr const char* kEntlastung = "Anlage Steuerentlastungen";
constexpr const char* kVermietet = "Anlage Steuerbefreiung vermietete Wohngrundstücke";
constexpr const char* kFamilienheim = "Anlage Steuerbefreiung Familienheim";

// Before 2009 the annex is one per heir: the heir chosen becomes the module's current acquirer.
int EntlastungAltesRecht(ERBMainApp* app) {
    CQuemErwerberAuswahlDialog dlg(app->GetHost() ? app->GetHost()->GetActiveWindow() : nullptr, false, app);
    const int ergebnis = dlg.DoModal();
    if (ergebnis == -1) {
        AfxMessageBox("Die Auswahl der Erwerber kann nicht angezeigt werden: ihr Formular fehlt.", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    if (ergebnis != IDOK || !dlg.GetERBErwerber()) return kBefehlAusgefuehrt;  // nothing chosen
    app->SetAktErwerber(dlg.GetERBErwerber());
    return ZeigeAnlage<CQuemP13ADocument, CQuemP13AFormView>(app, app->GetAktErwerber(), kEntlastung,
                                                             [](CQuemP13ADocument& d) -> const MapBase* { return d.GetErwerber(); });
}

// From 2009 the annex is one per favoured record (farm, business, share holding).
template <class D, class V>
int EntlastungRecord(ERBMainApp* app) {
    ERBSNKBBW1* kopf = nullptr;
    if (app->m_pAktBBW202009)
        kopf = &app->m_pAktBBW202009->m_objERBSNKBBW1;
    else if (app->m_pAktBV2009)
        kopf = &app->m_pAktBV2009->m_objERBSNKBBW1;
    // A share's annex is the share's; the head record a share holds is not the one chosen.
    const MapBase* satz = kopf ? static_cast<const MapBase*>(kopf) : app->m_pAktAktie;
    return ZeigeAnlage<D, V>(app, satz, kEntlastung, [](D& d) -> const MapBase* {
        if (d.GetERBSNKAktie()) return d.GetERBSNKAktie();
        return d.GetERBSNKBBW1();
    });
}

// The exemption annexes of a plot: the plot chosen becomes the module's current plot.
template <class Auswahl, class D, class V>
int Befreiung(ERBMainApp* app, const char* name) {
    if (OhneErklaerung(app, name)) return kBefehlFehlgeschlagen;
    if (!quem::Recht2009(app->GetERBStErklAlternative())) {
        AfxMessageBox(std::string("Die ") + name + " gibt es erst für Erwerbe ab dem 1.1.2009.", MB_OK | MB_ICONINFORMATION);
        return kBefehlAusgefuehrt;
    }
    app->BereiteDialogeVor();
    Auswahl dlg(app, app->GetHost() ? app->GetHost()->GetActiveWindow() : nullptr);
    if (dlg.DoModal() != IDOK || !app->m_pAktBBW2) return kBefehlAusgefuehrt;  // nothing chosen (or nothing to choose: said)
    app->m_pAktBBW1 = app->m_pAktBBW2->m_pobjERBSNKBBW1;
    return ZeigeAnlage<D, V>(app, app->m_pAktBBW1, name, [](D& d) -> const MapBase* { return d.GetERBSNKBBW1(); });
}

}  // namespace

int ERBMainApp::BefehlSteuerentlastungen(const TBefehlsAufruf&) {
    if (OhneErklaerung(this, kEntlastung)) return kBefehlFehlgeschlagen;
    BereiteDialogeVor();
    // The forms of 7/2016 have their own annex.
    std::vector<int> versionen;
    const bool ab7_2016 = MatchVersion(ERBSNKMatchVersion::GetMatchVersion_7_2016(versionen)) >= 0;
    if (!ab7_2016 && !quem::Recht2009(GetERBStErklAlternative())) return EntlastungAltesRecht(this);
    ERBSNKP13aAuswahlDialog dlg(this, GetHost() ? GetHost()->GetActiveWindow() : nullptr);
    if (dlg.DoModal() != IDOK) return kBefehlAusgefuehrt;  // nothing chosen (or nothing to choose: said)
    if (ab7_2016) return EntlastungRecord<CQuemP13A2016Document, CQuemP13A2016FormView>(this);
    return EntlastungRecord<CQuemP13A2009Document, CQuemP13A2009FormView>(this);
}

int ERBMainApp::BefehlSteuerbefreiungVermietet(const TBefehlsAufruf&) {
    return Befreiung<ERBSNKBBW2P13cAuswahlDialog, CQuemP13C2009Document, CQuemP13C2009FormView>(this, kVermietet);
}

int ERBMainApp::BefehlSteuerbefreiungFamilienheim(const TBefehlsAufruf&) {
    return Befreiung<ERBSNKBBW2P13_1AuswahlDialog, CQuemP13_1_2009Document, CQuemP13_1_2009FormView>(this, kFamilienheim);
}
