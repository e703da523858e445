// The inheritance module's jobs (see QuemJobs.h).
#include "QuemJobs.h"

#include "ERBMainApp.h"
#include "QuemBefehlIds.h"
#include "QuemCalcDocument.h"
#include "QuemCalcFrame.h"
#include "QuemDokument.h"
#include "dolmar/ProjektGGW.h"
#include "morvane/TModulHost.h"

// Without a module object or a host the job counts as not embedded.
bool CQuemJKCalcPropManager::IstEingebettet() const { return m_pApp && m_pApp->GetHost() && m_pApp->GetHost()->IsEmbedded(); }

Mandant* CQuemJKCalcPropManager::GetMandant() const { return m_pApp ? m_pApp->GetMandant() : nullptr; }

std::string CQuemJKCalcPropManager::GetFormularOrdner() const { return ERBMainApp::GetFormularOrdner(); }

// Each path returns -1, success included, so the return value does not tell whether a calculation
// was output. Read errors are reported through `p.m_Meldungen`.
int CQuemJKCalcPropManager::StartJob(JK_JobStartParam& p) {
    CQuemCalcUmgebung* umgebung = m_pApp ? m_pApp->GetCalcUmgebung() : nullptr;
    // A missing module object also ends here, because it leaves `umgebung` null; the uses of
    // m_pApp further down rely on that.
    if (!umgebung) return -1;
    CQuemCalcDocument doc(umgebung);  // hidden: no window
    // The calculation has to run before the error state, the invalid values and the currency are
    // read from the document.
    doc.DoCalc();
    // A run that could not read every record has no result to print.
    if (doc.HatLesefehler()) {
        p.m_Meldungen.push_back(doc.Fehlertext() + " Es wurde keine Berechnung ausgegeben.");
        for (const std::string& u : doc.UngueltigeWerte()) p.m_Meldungen.push_back(u);
        return -1;
    }
    CQuemCalcDienste dienste;
    m_pApp->FuelleCalcDienste(dienste);
    SteuerDokumentKopf kopf =
        QuemErmittleKopf(m_pApp->GetMandant(), m_pApp->GetMandantenProjektVj(), m_pApp->GetERBStErklAlternative(), {});
    m_pApp->ErgaenzeKopf(kopf);
    // The currency is taken from the computed document, and set after ErgaenzeKopf so that it
    // prevails over a value entered there.
    kopf.m_Waehrung = doc.m_strWaehrung.StrGet();
    // The view works on the local document, so the output must be finished before this method
    // returns.
    CQuemCalcSicht sicht(doc);
    GibBerechnungAus(p, sicht, QuemCalcArt(), dienste, kopf);
    // The framework prints nothing of its own for this job.
    return -1;
}

CQuemJKFactory::CQuemJKFactory(int art, ERBMainApp* app, bool embedded)
    : CSteuerJKFactory(ERBMainApp::kModulArt, art, embedded), m_pApp(app) {}

// Several commands may share one job, as the first three do. A command without a case here gets an
// empty job id.
std::string CQuemJKFactory::GetJobIdViaMenuId(unsigned long menuId) const {
    switch (menuId) {
        case 1031:
        case QuemBefehl::Berechnung:
        case QuemBefehl::BerechnungAusgeben:
            return "berechnung";
        case QuemBefehl::Abrechnungspositionen:
            return "uebergabe gegenstandswerte";
        case QuemBefehl::Gebuehrenvorschlag:
            return "gebuehrenvorschlag";
        case QuemBefehl::Formulardruck:
            return "formulardruck";
        case QuemBefehl::Anlageblaetter:
            return "anlageblaetterauswahl";
        default:
            return "";
    }
}

// The caller owns the new job. The job keeps m_pApp as a plain pointer, as the factory does, so
// the module object must outlive both.
std::unique_ptr<CSteuerJKCalcPropManager> CQuemJKFactory::NeueBerechnung(BOXMLItem* item) {
    return std::make_unique<CQuemJKCalcPropManager>(item, m_pApp);
}

std::unique_ptr<CTSteuJKPropManager> CQuemJKFactory::NeuerJob(BOXMLItem* item) {
    return std::make_unique<CQuemJKPropManager>(item, m_pApp);
}

// Kind 70 is the whole acquisition.
int CQuemJKFactory::LiesGegenstandswerte(std::vector<TGegenstandswert>& out, std::string& fehler) {
    // Cleared first, so that the early error returns leave no values of a previous call behind.
    out.clear();
    MandantenProjektVj* vj = m_pApp ? m_pApp->GetMandantenProjektVj() : nullptr;
    if (!vj) {
        fehler = "Es ist kein Erbschaftsteuer-Projekt geöffnet.";
        return -1;
    }
    std::vector<ProjektGGW*> werte;
    const benvar::Status st = dolmar::GetProjektGGWs(vj, werte);
    if (!st.ok()) {
        fehler = "Die Gegenstandswerte können nicht gelesen werden: " + st.message;
        return -1;
    }
    // The result is held back until the records are released, so the release also happens when the
    // conversion reports an error. The conversion needs the records and must come before the loop.
    const int rc = Gegenstandswerte(werte, 70, out, fehler);
    for (ProjektGGW* g : werte) dolmar::Release(g);
    return rc;
}
