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

// The open annex of class `D` for which `passt` holds, else none.
template <class D, class Passt>
D* OffeneAnlage(ERBMainApp* app, const char* klasse, Passt passt) {
    for (CDocument* d : app->GetOpenDocuments(klasse))
        if (auto* doc = dynamic_cast<D*>(d); doc && passt(*doc)) return doc;
    return nullptr;
}

// The open annex brought to the front, or a new window of document `D` and view `V`.
template <class D, class V>
int ZeigeAnlage(ERBMainApp* app, D* offen, const char* name) {
    if (offen) {
        offen->ActivateChild();
        SteuerAktiviereAnlageFenster(offen);
        return kBefehlAusgefuehrt;
    }
    return QuemZeigeAnlageFenster(app, [app, name] { return new CQuemAnlageFormFenster<D, V>(app, name); });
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
    ERBErben* erbe = app->GetAktErwerber();
    auto* offen =
        OffeneAnlage<CQuemP13ADocument>(app, "CQuemP13ADocument", [erbe](CQuemP13ADocument& d) { return d.GetErwerber() == erbe; });
    return ZeigeAnlage<CQuemP13ADocument, CQuemP13AFormView>(app, offen, kEntlastung);
}

// From 2009 the annex is one per favoured record (farm, business, share holding).
template <class D, class V>
int EntlastungRecord(ERBMainApp* app, const char* klasse) {
    ERBSNKBBW1* kopf = nullptr;
    if (app->m_pAktBBW202009)
        kopf = &app->m_pAktBBW202009->m_objERBSNKBBW1;
    else if (app->m_pAktBV2009)
        kopf = &app->m_pAktBV2009->m_objERBSNKBBW1;
    ERBSNKAktie* aktie = kopf ? nullptr : app->m_pAktAktie;
    auto* offen = OffeneAnlage<D>(
        app, klasse, [kopf, aktie](D& d) { return (kopf && d.GetERBSNKBBW1() == kopf) || (aktie && d.GetERBSNKAktie() == aktie); });
    return ZeigeAnlage<D, V>(app, offen, kEntlastung);
}

// The exemption annexes of a plot: the plot chosen becomes the module's current plot.
template <class Auswahl, class D, class V>
int Befreiung(ERBMainApp* app, const char* klasse, const char* name) {
    if (OhneErklaerung(app, name)) return kBefehlFehlgeschlagen;
    if (!quem::Recht2009(app->GetERBStErklAlternative())) {
        AfxMessageBox(std::string("Die ") + name + " gibt es erst für Erwerbe ab dem 1.1.2009.", MB_OK | MB_ICONINFORMATION);
        return kBefehlAusgefuehrt;
    }
    app->BereiteDialogeVor();
    Auswahl dlg(app, app->GetHost() ? app->GetHost()->GetActiveWindow() : nullptr);
    if (dlg.DoModal() != IDOK || !app->m_pAktBBW2) return kBefehlAusgefuehrt;  // nothing chosen (or nothing to choose: said)
    app->m_pAktBBW1 = app->m_pAktBBW2->m_pobjERBSNKBBW1;
    ERBSNKBBW1* kopf = app->m_pAktBBW1;
    auto* offen = OffeneAnlage<D>(app, klasse, [kopf](D& d) { return kopf && d.GetERBSNKBBW1() == kopf; });
    return ZeigeAnlage<D, V>(app, offen, name);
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
    if (ab7_2016) return EntlastungRecord<CQuemP13A2016Document, CQuemP13A2016FormView>(this, "CQuemP13A2016Document");
    return EntlastungRecord<CQuemP13A2009Document, CQuemP13A2009FormView>(this, "CQuemP13A2009Document");
}

int ERBMainApp::BefehlSteuerbefreiungVermietet(const TBefehlsAufruf&) {
    return Befreiung<ERBSNKBBW2P13cAuswahlDialog, CQuemP13C2009Document, CQuemP13C2009FormView>(this, "CQuemP13C2009Document", kVermietet);
}

int ERBMainApp::BefehlSteuerbefreiungFamilienheim(const TBefehlsAufruf&) {
    return Befreiung<ERBSNKBBW2P13_1AuswahlDialog, CQuemP13_1_2009Document, CQuemP13_1_2009FormView>(this, "CQuemP13_1_2009Document",
                                                                                                     kFamilienheim);
}
