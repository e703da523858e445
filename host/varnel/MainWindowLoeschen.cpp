// Deleting a client or one of his projects from the host: asked first (Enter keeps everything),
// the modules' own deletion steps run for what they own, and what was done is said.
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>

#include "MainWindow.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"
#include "morvane/TModulDll.h"
#include "odb/PtBase.h"

namespace {
std::string Wer(Mandant* m) { return "Mandant " + std::to_string(m->Getm_MandantenNr()) + " " + m->Getm_Name().Str(); }

const char* ProjektName(int projektArt) {
    return projektArt == kProjektArtSchenkung ? "Schenkungsteuer-Projekt" : "Erbschaftsteuer-Projekt";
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
    const std::string frage = "Soll das " + was + " des " + Wer(mandant) +
                              (projektArt == kProjektArtSchenkung ? " mit allen Schenkungen" : "") +
                              " wirklich gelöscht werden?\nDas Löschen kann nicht rückgängig gemacht werden.";
    if (UiService::Get().MessageBox(frage, "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    mandant->AddRef();  // held while the project is given up
    const bool frei = GibMandantFrei(mandant);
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
    if (UiService::Get().MessageBox("Soll der " + wer +
                                        " mit allen seinen Projekten (Erbschaftsteuer und Schenkungsteuer) wirklich gelöscht werden?\n"
                                        "Das Löschen kann nicht rückgängig gemacht werden.",
                                    "Varnel", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES) {
        statusBar()->showMessage("Nichts gelöscht.", 4000);
        return false;
    }
    mandant->AddRef();
    bool ok = GibMandantFrei(mandant);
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
