// The job chain of the main window: its window for the active module's jobs, and the run over the
// chosen clients. Each client's project is opened in the module as the client tree opens it, but
// without a user: the messages the module would show are kept for the client's result. The
// project open before is saved first and active again afterwards; the run itself saves nothing,
// so what is stored changes only where a job stores it.
#include <QDir>
#include <QStatusBar>
#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "HostAuftraege.h"
#include "Jobkette.h"
#include "MainWindow.h"
#include "MandantenSchenkung.h"
#include "SchenkungProjekt.h"
#include "benvar/Systemfehler.h"
#include "dolmar/Dolmar.h"
#include "kavrel/SteuerModul.h"
#include "xelortool/Feinsteuerung.h"

namespace {

// A chain's results: one row per job of a client that could not run them, with the reason.
void KetteAlleNicht(std::vector<JobketteErgebnis>& out, const JobketteMandant& m,
                    const std::vector<std::pair<std::string, std::string>>& jobs, const std::string& grund) {
    for (const auto& [id, titel] : jobs) out.push_back({m.m_nNummer, m.m_Name, titel, false, grund});
}

// Whether the client has a project of the module's kind, and the gifts of a gift project; the
// reason when that cannot be read.
benvar::Status KetteHatProjekt(PtBase* db, Mandant* m, int art, bool& hat, std::vector<PtOid>& eintraege) {
    hat = false;
    for (int i = 0; i < m->GetProjektSet().GetNum() && !hat; ++i) {
        PtObject* o = nullptr;
        if (const benvar::Status st = db->Fetch(m->GetProjektSet().GetOidAt(i), o); !st.ok()) return st;
        auto* p = dynamic_cast<MandantenProjekt*>(o);
        hat = p && p->Getm_Projekt() == art;
        for (int j = 0; hat && art == kProjektArtSchenkung && j < p->GetProjektVjSet().GetNum(); ++j) {
            PtObject* vj = nullptr;
            if (const benvar::Status st = db->Fetch(p->GetProjektVjSet().GetOidAt(j), vj); !st.ok()) return st;
            auto* dimension = dynamic_cast<StFormularDimension*>(vj);
            if (!dimension) continue;
            SchenkungProjekt projekt(dimension, 1);
            if (projekt.m_odMandantenSchenkung.ReadEach([&](MandantenSchenkung& s) { eintraege.push_back(s.GetObject()->GetOid()); }) != 0)
                return benvar::Status::Error(-1, "Eine Schenkung kann nicht gelesen werden.");
        }
    }
    return benvar::Status::Ok();
}

std::string KetteZeilen(const std::vector<std::string>& texte) {
    std::string s;
    for (const std::string& t : texte)
        if (!t.empty()) s += (s.empty() ? "" : " ") + t;
    return s;
}

// The calculation job of the module's current client, unattended: the sheet (and, chosen on the
// page, its hints) as PDF into `ordner`.
JobketteErgebnis KetteBerechnung(SteuerModul& modul, const std::string& ordner, const VorgangFeinsteuerung_Jobkette* seite) {
    JobketteErgebnis e;
    const std::string url =
        "varnel-jobkette://jk?mandant=" + std::to_string(modul.GetMandantenNr()) + "?prjid=" + std::to_string(modul.GetModulArt());
    std::unique_ptr<CTSteuJKFactory> fabrik = modul.GetJobFactory(url);
    BOXMLItem item("auswertung");
    item.SetParam("name", "berechnung");
    CTSteuJKPropManager* manager = fabrik ? fabrik->getPropManager(&item) : nullptr;
    if (!manager) {
        e.m_Text = "Das Modul bietet die Berechnung nicht an.";
        return e;
    }
    if (seite) seite->Uebernimm(*manager);
    JK_JobStartParam p;
    p.m_bUnbeaufsichtigt = true;
    p.m_nFlags = kJKPdfOrdner;
    p.m_Ausgabeordner = ordner;
    if (manager->PreStartJob(p) == 0) {
        manager->StartJob(p);
        manager->PostStartJob(p);
    } else {
        p.m_bFehlgeschlagen = true;
    }
    e.m_bErledigt = !p.m_bFehlgeschlagen && !p.m_Ausgaben.empty();
    std::vector<std::string> texte;
    if (e.m_bErledigt)
        for (const std::string& d : p.m_Ausgaben) texte.push_back(d);
    for (const std::string& m : p.m_Meldungen) texte.push_back(m);
    e.m_Text = KetteZeilen(texte);
    if (!e.m_bErledigt && e.m_Text.empty()) e.m_Text = "Die Berechnung wurde nicht ausgegeben.";
    return e;
}

// A print job of the host (form print, annex sheets) into `<ordner>/<Titel>.pdf`.
JobketteErgebnis KetteDruck(SteuerModul& modul, const std::string& job, const std::string& titel, const std::string& ordner) {
    JobketteErgebnis e;
    std::string datei = titel;
    for (char& c : datei)
        if (c == ' ' || c == '/') c = '_';
    const HostAuftrag a = StarteHostJob(&modul, job, modul.BuildJobUrl(0), ordner + "/" + datei + ".pdf");
    e.m_bErledigt = a.m_nRc == kBefehlAusgefuehrt && !a.m_Datei.empty();
    e.m_Text = a.m_Meldung.empty() ? "Es wurde nichts gedruckt." : a.m_Meldung;
    return e;
}

// The chosen jobs for the project entry `eintrag` of the client (0: the project's one
// declaration), opened for the run and given up afterwards; one result per job, in order.
void FuehreKetteFuerEintragAus(SteuerModul& modul, CNMDIFrameWnd* frame, Mandant* m, PtOid eintrag, const std::string& ordner,
                               const std::vector<std::pair<std::string, std::string>>& jobs, const VorgangFeinsteuerung_Jobkette* seite,
                               std::vector<JobketteErgebnis>& out) {
    const JobketteMandant niemand;
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    if (ec)
        return KetteAlleNicht(out, niemand, jobs,
                              "Der Ordner " + ordner + " kann nicht angelegt werden: " + benvar::Systemfehler(ec.value()) + ".");
    const std::string projekt = modul.GetModulArt() == kProjektArtSchenkung ? "Schenkungsteuer-Projekt" : "Erbschaftsteuer-Projekt";
    MandantenProjektIndex index(eintrag);
    const int rc = modul.ActivateProjekt2(m, frame, &index);
    if (rc != 0) {
        KetteAlleNicht(out, niemand, jobs, "Das " + projekt + " kann nicht geöffnet werden; es wurde nichts ausgeführt.");
    } else if (modul.IsProjektReadOnly()) {
        KetteAlleNicht(out, niemand, jobs, "Das " + projekt + " ist gesperrt oder kann nur gelesen werden; es wurde nichts ausgeführt.");
    } else {
        for (const auto& [id, titel] : jobs) {
            JobketteErgebnis e = id == "berechnung" ? KetteBerechnung(modul, ordner, seite) : KetteDruck(modul, id, titel, ordner);
            e.m_Job = titel;
            out.push_back(e);
        }
        // What opening the project queued is stored while its lock is held, as a change of
        // client in the window does: left queued, a later save of another project would write
        // it without the lock.
        modul.PrepareForStore(m);
        if (modul.StoreMandant(m) != 0)
            for (size_t n = out.size() - jobs.size(); n < out.size(); ++n)
                out[n].m_Text += " Das Projekt konnte danach nicht gespeichert werden: " + modul.GetStoreErrorText();
    }
    modul.DeActivateProjekt2(m, frame, 0);
}

}  // namespace

int MainWindow::ZeigeJobkette(const std::string& url) {
    auto* modul = dynamic_cast<SteuerModul*>(AktivesModul());
    const long menu = VorgangFeinsteuerung_Jobkette::Variable(url, "menuid");
    if (!modul || menu < 0 || !modul->GetJobIdViaMenuId(static_cast<unsigned long>(menu)).empty()) return kBefehlNichtHier;
    std::unique_ptr<JK_GuiObjekt> objekt = modul->GetGUIObject(
        "varnel-jobkette://jk?prjid=" + std::to_string(modul->GetModulArt()) + "?woid=" + std::to_string(menu) + "?page=0",
        "VorgangFeinsteuerungPage", nullptr);
    auto* seite = dynamic_cast<VorgangFeinsteuerung_Jobkette*>(objekt.get());
    std::unique_ptr<CTSteuJKFactory> fabrik = modul->GetJobFactory(url);
    if (!seite || !fabrik) return kBefehlNichtHier;
    objekt.release();
    std::vector<PtOid> oids;
    if (const benvar::Status st = dolmar::ListMandanten(m_pDb, oids); !st.ok()) {
        delete seite;
        UiService::Get().MessageBox("Die Mandanten können nicht gelesen werden:\n" + st.message, "Varnel", MB_OK | MB_ICONWARNING);
        return kBefehlFehlgeschlagen;
    }
    std::vector<JobketteMandant> mandanten;
    for (PtOid oid : oids) {
        PtObject* o = nullptr;
        auto* m = m_pDb->Fetch(oid, o).ok() ? dynamic_cast<Mandant*>(o) : nullptr;
        // A client that cannot be read is offered by its record, and the run says why it fails.
        mandanten.push_back(
            {oid, m ? m->Getm_MandantenNr() : 0u, m ? m->Getm_Name().Str() : "Datensatz " + std::to_string(oid), m && m == m_pAktMandant});
    }
    std::sort(mandanten.begin(), mandanten.end(), [](const JobketteMandant& x, const JobketteMandant& y) {
        return std::tie(x.m_nNummer, x.m_Oid) < std::tie(y.m_nNummer, y.m_Oid);
    });
    // The start saves the open project and closes its windows: said before it starts.
    std::string hinweis;
    if (m_pAktMandant) {
        const int fenster = OffeneFenster(m_bSchenkungAktiv ? kProjektArtSchenkung : kProjektArtErbschaft);
        const std::string projekt =
            std::string("das geöffnete ") + (m_bSchenkungAktiv ? "Schenkungsteuer" : "Erbschaftsteuer") + "-Projekt";
        const std::string schliesst = fenster == 0   ? std::string()
                                      : fenster == 1 ? std::string("schließt sein geöffnetes Fenster")
                                                     : "schließt seine " + std::to_string(fenster) + " geöffneten Fenster";
        if (!modul->IsProjektReadOnly())
            hinweis = "Starten speichert zuerst " + projekt + (schliesst.empty() ? "" : " und " + schliesst);
        else if (fenster > 0)
            hinweis = std::string("Starten schließt zuerst die Fenster des geöffneten ") +
                      (m_bSchenkungAktiv ? "Schenkungsteuer" : "Erbschaftsteuer") + "-Projekts (nur zum Lesen geöffnet)";
        if (!hinweis.empty()) hinweis += "; nach der Jobkette ist es wieder geöffnet.";
    }
    JobketteDialog dlg(
        fabrik->LoadJOBs(), mandanten, (QDir::homePath() + "/Jobkette").toStdString(),
        std::unique_ptr<VorgangFeinsteuerung_Jobkette>(seite),
        [this](const JobketteAuswahl& a, const VorgangFeinsteuerung_Jobkette* s) { return FuehreJobketteAus(a, s); }, this, hinweis);
    dlg.exec();
    return kBefehlAusgefuehrt;
}

std::vector<JobketteErgebnis> MainWindow::FuehreJobketteAus(const JobketteAuswahl& auswahl, const VorgangFeinsteuerung_Jobkette* seite) {
    std::vector<JobketteErgebnis> out;
    auto* modul = dynamic_cast<SteuerModul*>(AktivesModul());
    if (!modul) return out;
    const int art = m_bSchenkungAktiv ? kProjektArtSchenkung : kProjektArtErbschaft;
    const std::string projektName = m_bSchenkungAktiv ? "Schenkungsteuer-Projekt" : "Erbschaftsteuer-Projekt";
    std::vector<std::pair<std::string, std::string>> jobs;
    std::unique_ptr<CTSteuJKFactory> fabrik = modul->GetJobFactory(modul->BuildJobUrl(0));
    for (const JK_Job& j : fabrik ? fabrik->LoadJOBs() : std::vector<JK_Job>{})
        for (const std::string& id : auswahl.m_Jobs)
            if (id == j.m_Id) jobs.emplace_back(j.m_Id, j.m_Caption);
    Mandant* aktuell = m_pAktMandant;
    // The open project first: its changes are stored before any other client's project opens.
    if (aktuell) {
        modul->PrepareForStore(aktuell);
        if (!modul->IsProjektReadOnly() && modul->StoreMandant(aktuell) != 0) {
            for (const JobketteMandant& m : auswahl.m_Mandanten)
                KetteAlleNicht(out, m, jobs,
                               "Das geöffnete Projekt konnte nicht gespeichert werden: " + modul->GetStoreErrorText() +
                                   " Die Jobkette wurde nicht gestartet.");
            return out;
        }
        // Left open, a window would show and save what the run opens and gives up. Each closes as
        // its form says, as at a change of project; one that refuses keeps the chain from starting.
        if (!SchliesseFenster(true, art)) {
            for (const JobketteMandant& m : auswahl.m_Mandanten)
                KetteAlleNicht(out, m, jobs, "Ein Fenster des Projekts wurde nicht geschlossen. Die Jobkette wurde nicht gestartet.");
            return out;
        }
        modul->DeActivateProjekt2(aktuell, &m_Frame, 0);
    }
    // Each client's results go to the folder of its number. A number two clients share (a file
    // written before the number was checked under the lock) would put both into one file: each
    // of them writes into a folder named by its record as well, in every run.
    std::map<unsigned, int> jeNummer, gewaehlt;
    std::vector<PtOid> alle;
    if (dolmar::ListMandanten(m_pDb, alle).ok())
        for (PtOid oid : alle) {
            PtObject* o = nullptr;
            if (m_pDb->Fetch(oid, o).ok())
                if (auto* m = dynamic_cast<Mandant*>(o)) ++jeNummer[m->Getm_MandantenNr()];
        }
    for (const JobketteMandant& jm : auswahl.m_Mandanten) ++gewaehlt[jm.m_nNummer];
    auto mandantenOrdner = [&](const JobketteMandant& jm) {
        const bool geteilt = std::max(jeNummer[jm.m_nNummer], gewaehlt[jm.m_nNummer]) > 1;
        return auswahl.m_Ordner + "/" + std::to_string(jm.m_nNummer) + (geteilt ? " Datensatz " + std::to_string(jm.m_Oid) : std::string());
    };
    UiService* vorher = &UiService::Get();
    for (const JobketteMandant& jm : auswahl.m_Mandanten) {
        PtObject* o = nullptr;
        const benvar::Status gelesen = m_pDb->Fetch(jm.m_Oid, o);
        auto* m = gelesen.ok() ? dynamic_cast<Mandant*>(o) : nullptr;
        bool hat = false;
        std::vector<PtOid> eintraege;
        const benvar::Status st = m ? KetteHatProjekt(m_pDb, m, art, hat, eintraege) : gelesen;
        if (!m || !st.ok()) {
            KetteAlleNicht(out, jm, jobs, "Der Mandant kann nicht gelesen werden: " + (st.ok() ? std::string("kein Mandant") : st.message));
            continue;
        }
        if (!hat || (m_bSchenkungAktiv && eintraege.empty())) {
            KetteAlleNicht(out, jm, jobs, hat ? "Der Mandant hat keine Schenkung." : "Der Mandant hat kein " + projektName + ".");
            continue;
        }
        // The inheritance project has one declaration; each gift of a gift project is run on its
        // own, into a folder of its own when there are several.
        if (!m_bSchenkungAktiv) eintraege = {0};
        for (size_t i = 0; i < eintraege.size(); ++i) {
            const std::string ordner = mandantenOrdner(jm) + (eintraege.size() > 1 ? "/Schenkung " + std::to_string(i + 1) : std::string());
            // Nobody answers during the run: what the module says is kept for the client's row.
            BatchUi still;
            UiService::Set(&still);
            if (i == 0) modul->ChangeMandant(m);
            FuehreKetteFuerEintragAus(*modul, &m_Frame, m, eintraege[i], ordner, jobs, seite, out);
            UiService::Set(vorher);
            for (size_t n = out.size() - jobs.size(); n < out.size(); ++n) {
                out[n].m_nMandant = jm.m_nNummer;
                out[n].m_MandantName = jm.m_Name;
                if (eintraege.size() > 1) out[n].m_Job += " (Schenkung " + std::to_string(i + 1) + ")";
                if (!out[n].m_bErledigt && !still.m_Log.empty()) out[n].m_Text += " " + KetteZeilen(still.m_Log);
            }
        }
    }
    // The project open before is open again, as the user left it.
    modul->ChangeMandant(aktuell);
    MandantenProjektIndex zurueck(seite ? seite->Eintrag() : 0);
    const bool wieder = !aktuell || modul->ActivateProjekt2(aktuell, &m_Frame, &zurueck) == 0;
    ResetProjektTree();
    AktualisiereTitel();
    if (!wieder)
        UiService::Get().MessageBox("Das zuvor geöffnete " + projektName +
                                        " konnte nach der Jobkette nicht wieder geöffnet werden; bitte öffnen Sie es im Mandantenbaum.",
                                    "Varnel", MB_OK | MB_ICONWARNING);
    int erledigt = 0;
    for (const JobketteErgebnis& e : out) erledigt += e.m_bErledigt ? 1 : 0;
    statusBar()->showMessage("Jobkette: " + QString::number(erledigt) + " von " + QString::number(out.size()) + " Jobs erledigt.", 8000);
    return out;
}
