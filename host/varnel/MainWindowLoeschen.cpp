// Deleting a client or one of his projects from the host: asked first (Enter keeps everything),
// the modules' own deletion steps run for what they own, and what was done is said.
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>

#include "MainWindow.h"
#include "dolmar/Dolmar.h"
#include "dolmar/PtLock.h"
#include "mfc/UiService.h"
#include "morvane/TModulDll.h"
#include "odb/LockHolder.h"
#include "odb/PtBase.h"

namespace {
std::string Wer(Mandant* m) { return "Mandant " + std::to_string(m->Getm_MandantenNr()) + " " + m->Getm_Name().Str(); }

const char* ProjektName(int projektArt) {
    return projektArt == kProjektArtSchenkung ? "Schenkungsteuer-Projekt" : "Erbschaftsteuer-Projekt";
}
// Who holds `oid` elsewhere, as the lock table says: " (Rechner x, Prozess n)", or nothing.
std::string Inhaber(PtBase* db, PtOid oid) {
    std::vector<OdbLockHolder> inhaber;
    if (!OdbLockHolders(db->GetStorage(), "obj:" + std::to_string(oid), inhaber).ok() || inhaber.empty()) return "";
    std::string text;
    for (const OdbLockHolder& h : inhaber)
        text += (text.empty() ? "" : "; ") + std::string("Rechner ") + h.host + ", Prozess " + std::to_string(h.pid);
    return " (" + text + ")";
}

// Whether another workstation holds the client or his project of `projektArt` (each of them when
// 0) with any of its years: each is asked for writing, as the deletion would write it, and given
// back at once. Empty when nothing is held elsewhere; else what is held and by whom (or why it
// could not be asked), and what the other workstation has to close.
struct Gehalten {
    std::string grund;
    std::string schliessen;
};
Gehalten FremdGehalten(PtBase* db, Mandant* mandant, int projektArt) {
    const PtLockSpec schreiben(kPtLockWrite, 0);
    // 0 free; else the lock's refusal.
    auto frage = [&](PtObject* o) {
        const int rc = PtLockObject(o, schreiben);
        if (rc == 0) PtUnlockObject(o, schreiben);
        return rc;
    };
    auto antwort = [&](int rc, const std::string& was, PtOid oid, const std::string& schliessen) -> Gehalten {
        if (IsLockError(rc)) return {was + " ist an einem anderen Arbeitsplatz geöffnet" + Inhaber(db, oid) + ".", schliessen};
        return {was + " kann nicht gesperrt werden: " + GetLockErrorText(rc) + " (Fehlercode " + std::to_string(rc) + ")", ""};
    };
    if (const int rc = frage(mandant); rc != 0) return antwort(rc, "der Mandant", mandant->GetOid(), "den Mandanten");
    for (int i = 0; i < mandant->GetProjektSet().GetNum(); ++i) {
        PtObject* o = nullptr;
        if (const benvar::Status st = db->Fetch(mandant->GetProjektSet().GetOidAt(i), o); !st.ok())
            return {"ein Projekt des Mandanten kann nicht gelesen werden: " + st.message, ""};
        auto* projekt = dynamic_cast<MandantenProjekt*>(o);
        if (!projekt || (projektArt != 0 && projekt->Getm_Projekt() != projektArt)) continue;
        const std::string was = projektArt != 0 ? "es" : "sein " + std::string(ProjektName(projekt->Getm_Projekt()));
        const std::string schliessen = "das " + std::string(ProjektName(projekt->Getm_Projekt()));
        if (const int rc = frage(projekt); rc != 0) return antwort(rc, was, projekt->GetOid(), schliessen);
        for (int j = 0; j < projekt->GetProjektVjSet().GetNum(); ++j) {
            PtObject* jahr = nullptr;
            if (const benvar::Status st = db->Fetch(projekt->GetProjektVjSet().GetOidAt(j), jahr); !st.ok())
                return {was + " kann nicht gelesen werden: " + st.message, ""};
            if (const int rc = frage(jahr); rc != 0) return antwort(rc, was, jahr->GetOid(), schliessen);
        }
    }
    return {};
}

// Nothing another workstation holds is deleted: asked before the question and again before the
// deletion, as the other one may have opened it meanwhile. False after saying what is held.
bool NichtFremdGehalten(PtBase* db, Mandant* mandant, int projektArt, const std::string& was) {
    const Gehalten gehalten = FremdGehalten(db, mandant, projektArt);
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

bool MainWindow::LoescheProjekt(Mandant* mandant, int projektArt) {
    if (!mandant || !LoeschenMoeglich()) return false;
    const std::string was = ProjektName(projektArt);
    const std::string ganz = "Das " + was + " des " + Wer(mandant);
    if (!NichtFremdGehalten(m_pDb, mandant, projektArt, ganz)) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    const std::string frage = "Soll das " + was + " des " + Wer(mandant) +
                              (projektArt == kProjektArtSchenkung ? " mit allen Schenkungen" : "") +
                              " wirklich gelöscht werden?\nDas Löschen kann nicht rückgängig gemacht werden.";
    if (UiService::Get().MessageBox(frage, "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    mandant->AddRef();  // held while the project is given up
    const bool frei = NichtFremdGehalten(m_pDb, mandant, projektArt, ganz) && GibMandantFrei(mandant);
    const bool ok = frei && LoescheProjektImModul(mandant, projektArt) == 0;
    const std::string wer = Wer(mandant);
    mandant->Release(-1, -1);
    FuelleMandantenbaum();
    if (ok) statusBar()->showMessage(QString::fromStdString(wer + ": " + was + " gelöscht."));
    return ok;
}

bool MainWindow::LoescheMandant(Mandant* mandant) {
    if (!mandant || !LoeschenMoeglich()) return false;
    const std::string wer = Wer(mandant);
    if (!NichtFremdGehalten(m_pDb, mandant, 0, "Der " + wer)) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    if (UiService::Get().MessageBox("Soll der " + wer +
                                        " mit allen seinen Projekten (Erbschaftsteuer und Schenkungsteuer) wirklich gelöscht werden?\n"
                                        "Das Löschen kann nicht rückgängig gemacht werden.",
                                    "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    mandant->AddRef();
    bool ok = NichtFremdGehalten(m_pDb, mandant, 0, "Der " + wer) && GibMandantFrei(mandant);
    // Each module deletes its own project; the client goes only when both have.
    ok = ok && LoescheProjektImModul(mandant, kProjektArtErbschaft) == 0;
    ok = ok && LoescheProjektImModul(mandant, kProjektArtSchenkung) == 0;
    mandant->Release(-1, -1);
    if (ok) {
        benvar::Status st = m_pDb->Delete(mandant);
        if (st.ok()) st = m_pDb->Commit({});
        if (!st.ok()) {
            m_pDb->Undelete({mandant});
            UiService::Get().MessageBox("Der " + wer + " konnte nicht gelöscht werden:\n" + st.message, "Varnel", MB_OK | MB_ICONWARNING);
            ok = false;
        }
    }
    FuelleMandantenbaum();
    if (ok) statusBar()->showMessage(QString::fromStdString(wer + " gelöscht."));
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
