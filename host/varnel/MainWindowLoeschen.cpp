// Deleting a client or one of his projects from the host: asked first (Enter keeps everything),
// everything deleted is write-locked until the deletion is written, the modules' own deletion
// steps mark what they own, and one save writes it all; what was done is said.
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>

#include "MainWindow.h"
#include "dolmar/Dolmar.h"
#include "dolmar/MandantLoeschen.h"
#include "dolmar/PtLock.h"
#include "mfc/UiService.h"
#include "morvane/TAppMessage.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"
#include "tolvane/SteuernStoreList.h"

namespace {
std::string Wer(Mandant* m) { return "Mandant " + std::to_string(m->Getm_MandantenNr()) + " " + m->Getm_Name().Str(); }

const char* ProjektName(int projektArt) {
    return projektArt == kProjektArtSchenkung ? "Schenkungsteuer-Projekt" : "Erbschaftsteuer-Projekt";
}
// Who holds `oid` elsewhere, as the lock table says: " (Rechner x, Prozess n)", or nothing.
std::string Inhaber(PtBase* db, PtOid oid) {
    const std::string wer = PtLockHolderText(db, oid);
    return wer.empty() ? "" : " (" + wer + ")";
}

// Why the deletion of `projektArt` (0: the client) cannot have its locks, as the user reads it:
// what is held and by whom (or why it could not be asked), and what the other workstation has to
// close; empty when the locks are held.
struct Gehalten {
    std::string grund;
    std::string schliessen;
};
Gehalten Verweigerung(PtBase* db, const dolmar::LoeschSperre& sperre, int projektArt) {
    const int rc = sperre.Code();
    if (rc == 0) return {};
    if (rc == kPtLockGone)
        return {std::string(projektArt != 0 ? "es" : "er") + " wurde inzwischen an einem anderen Arbeitsplatz gelöscht.", ""};
    const PtObject* o = sperre.Verweigert();
    const int art = sperre.VerweigertArt();
    const std::string was = art == 0 ? "der Mandant" : projektArt != 0 ? "es" : "sein " + std::string(ProjektName(art));
    const std::string schliessen = art == 0 ? "den Mandanten" : "das " + std::string(ProjektName(art));
    if (IsLockError(rc) && o) return {was + " ist an einem anderen Arbeitsplatz geöffnet" + Inhaber(db, o->GetOid()) + ".", schliessen};
    if (!o) return {was + " kann nicht gelesen oder gesperrt werden: " + sperre.Text(), ""};
    return {was + " kann nicht gesperrt werden: " + sperre.Text() + " (Fehlercode " + std::to_string(rc) + ")", ""};
}

// Nothing another workstation holds is deleted: asked before the question (the locks taken and
// given back) and held from the second asking until the deletion is written, as the other one
// may open or make something meanwhile. False after saying what is held.
bool NichtFremdGehalten(PtBase* db, const dolmar::LoeschSperre& sperre, int projektArt, const std::string& was) {
    const Gehalten gehalten = Verweigerung(db, sperre, projektArt);
    if (gehalten.grund.empty()) return true;
    UiService::Get().MessageBox(was + " wird nicht gelöscht: " + gehalten.grund +
                                    (gehalten.schliessen.empty() ? ""
                                                                 : "\nGelöscht werden kann erst, wenn der andere Arbeitsplatz " +
                                                                       gehalten.schliessen + " geschlossen hat."),
                                "Varnel", MB_OK | MB_ICONINFORMATION);
    return false;
}
}  // namespace

bool MainWindow::LoeschenMoeglich() {
    if (!m_pDb || !m_pDb->IsReadOnly()) return true;
    UiService::Get().MessageBox(
        "Die Mandantendatenbank ist nur zum Lesen geöffnet; es wird nichts gelöscht.\n" + m_pDb->GetReadOnlyReason().message, "Varnel",
        MB_OK | MB_ICONINFORMATION);
    return false;
}

bool MainWindow::GibMandantFrei(Mandant* mandant) {
    if (mandant != m_pAktMandant) return true;
    // His project is saved and given up first, its windows closed as their forms say: a save or a
    // form that refuses keeps everything as it was.
    if (!WechsleMandant(nullptr)) return false;
    m_bSchenkungAktiv = false;
    EntferneModulMenue();
    m_pProjektbaum->clear();
    AktualisiereTitel();
    return true;
}

int MainWindow::LoescheProjektImModul(Mandant* mandant, int projektArt) {
    TModulDll* modul = projektArt == kProjektArtSchenkung ? m_LaderSchenkung.GetModul() : m_Lader.GetModul();
    if (!modul) return 0;  // a module not loaded has nothing here to delete
    const int rc = modul->OnDeleteMandant(nullptr, mandant);
    if (rc != 0) {
        // Why, in words: what the module says, else what the code means.
        const std::string grund = modul->GetStoreErrorText().empty() ? TModulDll::Ursache(rc) : modul->GetStoreErrorText();
        UiService::Get().MessageBox("Das " + std::string(ProjektName(projektArt)) + " des " + Wer(mandant) +
                                        " konnte nicht gelöscht werden." + (grund.empty() ? "" : "\n" + grund),
                                    "Varnel", MB_OK | MB_ICONWARNING);
    }
    return rc;
}

bool MainWindow::LoescheAlles(Mandant* mandant, int projektArt, const std::string& ganz) {
    // What waits to be saved goes first and on its own: the deletion's save holds the deletion only.
    if (const benvar::Status st = GetGlobalStoreList()->Store(); !st.ok()) {
        UiService::Get().MessageBox(ganz + " wird nicht gelöscht: die offenen Änderungen konnten nicht gespeichert werden.\n" + st.message,
                                    "Varnel", MB_OK | MB_ICONWARNING);
        return false;
    }
    dolmar::LoeschSperre sperre(mandant, projektArt);
    if (!NichtFremdGehalten(m_pDb, sperre, projektArt, ganz)) return false;
    std::vector<PtObject*> markiert;
    if (const benvar::Status st = dolmar::ProjektDatensaetze(mandant, projektArt, markiert); !st.ok()) {
        UiService::Get().MessageBox(ganz + " wird nicht gelöscht: ein Projekt kann nicht gelesen werden.\n" + st.message, "Varnel",
                                    MB_OK | MB_ICONWARNING);
        return false;
    }
    const PtObjectSet projekteVorher = mandant->GetProjektSet();
    // Each module marks its own project; the gift module first, as it also changes the other
    // clients' links to his gifts. Nothing is written until all of it is in one save.
    bool ok = true;
    for (int art : {kProjektArtSchenkung, kProjektArtErbschaft})
        if (ok && (projektArt == 0 || projektArt == art)) ok = LoescheProjektImModul(mandant, art) == 0;
    benvar::Status st = benvar::Status::Ok();
    if (ok) {
        st = dolmar::SchreibeLoeschung(mandant, projektArt == 0, markiert, projekteVorher, [&] {
            if (projektArt != 0) GetGlobalStoreList()->Append(mandant);
            return GetGlobalStoreList()->Store();
        });
    } else {
        // A module that refused: what the others marked is taken back, nothing was written.
        m_pDb->Undelete(markiert);
        mandant->GetProjektSet() = projekteVorher;
    }
    if (!ok || !st.ok()) GetGlobalStoreList()->Clear();
    for (TModulDll* modul : {m_LaderSchenkung.GetModul(), m_Lader.GetModul()})
        if (modul) {
            auto* ende = new TAppMessage;  // the module owns it
            ende->m_nId = dolmar::kMsgLoeschungBeendet;
            modul->OnAppMessage(ende);
        }
    if (ok && !st.ok())
        UiService::Get().MessageBox(ganz + " konnte nicht gelöscht werden:\n" + st.message, "Varnel", MB_OK | MB_ICONWARNING);
    return ok && st.ok();
}

bool MainWindow::LoescheProjekt(Mandant* mandant, int projektArt) {
    if (!mandant || !LoeschenMoeglich()) return false;
    const std::string was = ProjektName(projektArt);
    const std::string ganz = "Das " + was + " des " + Wer(mandant);
    {
        const dolmar::LoeschSperre probe(mandant, projektArt);
        if (!NichtFremdGehalten(m_pDb, probe, projektArt, ganz)) {
            statusBar()->showMessage("Nichts gelöscht.", 4000);
            FuelleMandantenbaum();
            return false;
        }
    }
    const std::string frage = "Soll das " + was + " des " + Wer(mandant) +
                              (projektArt == kProjektArtSchenkung ? " mit allen Schenkungen" : "") +
                              " wirklich gelöscht werden?\nDas Löschen kann nicht rückgängig gemacht werden.";
    if (UiService::Get().MessageBox(frage, "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    mandant->AddRef();  // held while the project is given up
    const bool ok = GibMandantFrei(mandant) && LoescheAlles(mandant, projektArt, ganz);
    const std::string wer = Wer(mandant);
    mandant->Release(-1, -1);
    FuelleMandantenbaum();
    statusBar()->showMessage(QString::fromStdString(ok ? wer + ": " + was + " gelöscht." : std::string("Nichts gelöscht.")), ok ? 0 : 4000);
    return ok;
}

bool MainWindow::LoescheMandant(Mandant* mandant) {
    if (!mandant || !LoeschenMoeglich()) return false;
    const std::string wer = Wer(mandant);
    {
        const dolmar::LoeschSperre probe(mandant, 0);
        if (!NichtFremdGehalten(m_pDb, probe, 0, "Der " + wer)) {
            statusBar()->showMessage("Nichts gelöscht.", 4000);
            FuelleMandantenbaum();
            return false;
        }
    }
    if (UiService::Get().MessageBox("Soll der " + wer +
                                        " mit allen seinen Projekten (Erbschaftsteuer und Schenkungsteuer) wirklich gelöscht werden?\n"
                                        "Das Löschen kann nicht rückgängig gemacht werden.",
                                    "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    mandant->AddRef();
    // The client goes with both modules' projects in one save, or nothing goes.
    const bool ok = GibMandantFrei(mandant) && LoescheAlles(mandant, 0, "Der " + wer);
    // A client deleted is freed by the save that removed him: only one that stayed is given back.
    if (!ok) mandant->Release(-1, -1);
    FuelleMandantenbaum();
    statusBar()->showMessage(QString::fromStdString(ok ? wer + " gelöscht." : std::string("Nichts gelöscht.")), ok ? 0 : 4000);
    return ok;
}

Mandant* MainWindow::MandantDerZeile(QTreeWidgetItem* item) {
    const PtOid oid = item ? item->data(0, kRolleOid).toLongLong() : 0;
    PtObject* o = nullptr;
    if (oid == 0 || !m_pDb->Fetch(oid, o).ok()) return nullptr;
    return dynamic_cast<Mandant*>(o);
}

void MainWindow::MandantenMenue(const QPoint& pos) {
    QTreeWidgetItem* zeile = m_pMandantenbaum->itemAt(pos);
    if (!zeile) return;
    // The row's project: a gift row or the gift group, else the inheritance project's rows.
    int projektArt = 0;
    for (QTreeWidgetItem* z = zeile; z && z->parent(); z = z->parent()) {
        if (z->data(0, kRolleProjektArt).toInt() == kProjektArtSchenkung || z->text(0) == "Schenkungsteuer")
            projektArt = kProjektArtSchenkung;
        if (z->text(0) == "Erbschaftsteuer") projektArt = kProjektArtErbschaft;
    }
    QTreeWidgetItem* oben = zeile;
    while (oben->parent()) oben = oben->parent();
    const PtOid oid = oben->data(0, kRolleOid).toLongLong();
    if (oid == 0) return;  // a row that says a record cannot be read
    QMenu menue(this);
    if (projektArt != 0)
        menue.addAction(projektArt == kProjektArtSchenkung ? "Schenkungsteuer-Projekt löschen..." : "Erbschaftsteuer-Projekt löschen...",
                        [this, oid, projektArt] {
                            PtObject* o = nullptr;
                            if (m_pDb->Fetch(oid, o).ok())
                                if (auto* m = dynamic_cast<Mandant*>(o)) LoescheProjekt(m, projektArt);
                        });
    menue.addAction("Mandant löschen...", [this, oid] {
        PtObject* o = nullptr;
        if (m_pDb->Fetch(oid, o).ok())
            if (auto* m = dynamic_cast<Mandant*>(o)) LoescheMandant(m);
    });
    menue.exec(m_pMandantenbaum->viewport()->mapToGlobal(pos));
}
