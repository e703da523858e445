// The gift module's jobs (see PalvornJobs.h).
#include "PalvornJobs.h"

#include "MandantenSchenkung.h"
#include "PalvornCalcFrame.h"
#include "PalvornKopf.h"
#include "SchenkGGW.h"
#include "SchenkMainApp.h"
#include "SchenkungProjekt.h"
#include "benvar/Satzende.h"
#include "dolmar/ProjektGGW.h"
#include "morvane/TModulHost.h"
#include "xelortool/Feinsteuerung.h"

// Runs the gift module's calculation job and supplies the host with the factory and window objects
// for its jobs. SchenkMainApp picks the job kind from the address and makes a factory holding a
// plain pointer to itself. The factory passes that pointer on to the calculation managers it
// makes, so the module object must outlive them all. Gift, client and project are looked up
// through it at each call, so a job works on whatever is open at that moment.
bool CTSNKJKCalcPropManager::IstEingebettet() const {
    return m_pSchenkApp && m_pSchenkApp->GetHost() && m_pSchenkApp->GetHost()->IsEmbedded();
}

Mandant* CTSNKJKCalcPropManager::GetMandant() const { return m_pSchenkApp ? m_pSchenkApp->GetMandant() : nullptr; }

std::string CTSNKJKCalcPropManager::GetFormularOrdner() const { return SchenkMainApp::GetFormularOrdner(); }

int CTSNKJKCalcPropManager::StartJob(JK_JobStartParam& p) {
    SchenkStErklAlternative* alt = m_pSchenkApp ? m_pSchenkApp->GetSchenkStErklAlternative() : nullptr;
    MandantenSchenkung* schenkung = m_pSchenkApp ? m_pSchenkApp->GetMandantenSchenkung() : nullptr;
    if (!alt || !schenkung) {
        p.m_Meldungen.push_back("Es ist keine Schenkung geöffnet: Es wurde keine Berechnung ausgegeben.");
        return -1;
    }
    // Hidden: no window. The recipient's name finds his share of the separately determined values.
    CPalvornCalcDocument doc;
    // The calculation must run before the read-error check below, which asks the document about
    // this run.
    doc.DoCalc(alt, schenkung);
    // A run that could not read every record has no result to print.
    if (doc.HatLesefehler()) {
        p.m_Meldungen.push_back("Die Schenkung konnte nicht vollständig gelesen werden. Es wurde keine Berechnung ausgegeben.");
        p.m_Meldungen.push_back(doc.HinweisText());
        return -1;
    }
    SchenkMainApp* app = m_pSchenkApp;
    // The callback captures only the module pointer and looks up client, gift and alternative anew
    // when called, whereas the header below is built from the gift and alternative fetched at the
    // start.
    const CSteuCalcDienste dienste = PalvornCalcDienste(
        [app] { return PalvornLeseKopf(app->GetMandant(), app->GetMandantenSchenkung(), app->GetSchenkStErklAlternative()); });
    SteuerDokumentKopf kopf = PalvornDokumentKopf(PalvornLeseKopf(app->GetMandant(), schenkung, alt));
    CPalvornCalcSicht sicht(doc);
    GibBerechnungAus(p, sicht, PalvornCalcArt(), dienste, kopf);
    return -1;
}

CTSNKJKFactory::CTSNKJKFactory(int art, SchenkMainApp* app, bool embedded)
    : CSteuerJKFactory(SchenkMainApp::kModulArt, art, embedded), m_pSchenkApp(app) {}

std::string CTSNKJKFactory::GetJobIdViaMenuId(unsigned long menuId) const {
    return m_pSchenkApp ? m_pSchenkApp->GetJobIdViaMenuId(menuId) : std::string();
}

std::unique_ptr<CSteuerJKCalcPropManager> CTSNKJKFactory::NeueBerechnung(BOXMLItem* item) {
    return std::make_unique<CTSNKJKCalcPropManager>(item, m_pSchenkApp);
}

std::unique_ptr<JK_GuiObjekt> SchenkMainApp::GetGUIObject(const std::string& url, const std::string& name, QWidget* parent) {
    // The fine-control page of the job chain is a window; the batch side has none.
    constexpr unsigned long kJobkette = 1029;  // the work id of the job chain
    if (VorgangFeinsteuerung_Jobkette::Gemeint(url, name, kJobkette)) {
        // May yield null, which is then returned as it is: a request for the fine-control page
        // does not fall back to the job factory.
        auto seite = VorgangFeinsteuerung_Jobkette::Fuer(url, name, kJobkette, parent);
        // The chain opens the gift open now again when it is done.
        if (seite && m_pobjSchenkung) seite->SetzeEintrag(m_pobjSchenkung->GetOid());
        return seite;
    }
    return GetJobFactory(url);
}

std::unique_ptr<CTSteuJKFactory> SchenkMainApp::GetJobFactory(const std::string& url) {
    // Without a host the module counts as not embedded.
    const bool embedded = GetHost() && GetHost()->IsEmbedded();
    return std::make_unique<CTSNKJKFactory>(JobArtAusUrl(url), this, embedded);
}

// The values the last computation of the current gift wrote into its owner's gift project (kind
// 130 the whole gift).
int CTSNKJKFactory::LiesGegenstandswerte(std::vector<TGegenstandswert>& out, std::string& fehler) {
    // Cleared before the first check, so a failed call does not leave the caller with values from
    // an earlier one.
    out.clear();
    MandantenSchenkung* s = m_pSchenkApp ? m_pSchenkApp->GetMandantenSchenkung() : nullptr;
    SchenkungProjekt* projekt = m_pSchenkApp ? m_pSchenkApp->GetSchenkungProjekt() : nullptr;
    if (!s || !projekt) {
        fehler = "Es ist keine Schenkung geöffnet.";
        return -1;
    }
    // Owner 0 skips this check. With owner 12 and the open project belonging to client 15, the
    // call ends here and the message names client 12.
    if (s->m_MandantenNrEigentuemer != 0 && s->m_MandantenNrEigentuemer != projekt->m_MandantenNr) {
        fehler = "Die Gegenstandswerte dieser Schenkung stehen im Schenkungsteuer-Projekt des Mandanten " +
                 std::to_string(s->m_MandantenNrEigentuemer) + "; übergeben Sie sie dort.";
        return -1;
    }
    PtBase* db = GetObjectBase(projekt->GetObject());
    std::vector<ProjektGGW*> werte;
    SchenkGGWSet& set = projekt->m_odProjektGGW;
    int rc = 0;
    std::string grund;
    // The first error ends the loop through rc, so a partly read list is not evaluated.
    for (int i = 0; rc == 0 && i < set.GetNum(); ++i) {
        const auto g = set.Fetch(i);
        if (g.Lesefehler()) {
            // A read error whose status code is 0 becomes -1, otherwise rc would stay 0 and the
            // failure would pass as success.
            rc = g.GetStatus().code ? g.GetStatus().code : -1;
            grund = g.GetStatus().message;
        }
        if (!g) continue;
        PtObject* o = nullptr;
        if (g->GehoertZu(s->m_MandantenNrEigentuemer, s->m_SchenkungsNr) && db) {
            const benvar::Status st = db->Fetch(static_cast<PtOid>(g->m_ProjektGGW), o);
            if (!st.ok()) {
                rc = st.code ? st.code : -1;
                grund = st.message;
            }
        }
        // o is still null when the entry belongs to another gift or there is no database; the cast
        // then gives null, as it does for an object of another type, and nothing is added.
        if (auto* w = dynamic_cast<ProjektGGW*>(o)) werte.push_back(w);
    }
    if (rc != 0) {
        fehler = benvar::MitPunkt("Die Gegenstandswerte der Schenkung können nicht gelesen werden" + (grund.empty() ? "" : ": " + grund));
        return -1;
    }
    return Gegenstandswerte(werte, 130, out, fehler);
}
