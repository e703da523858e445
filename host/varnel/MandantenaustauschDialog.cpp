// The host's command for the client copy of the gift data: the choice of the target client in a
// dialog (keyboard: arrows choose, Enter copies, Escape cancels), then the copy of
// Mandantenaustausch.h, and the client tree shown anew.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "MainWindow.h"
#include "Mandantenaustausch.h"
#include "dolmar/Dolmar.h"
#include "mfc/UiService.h"

namespace {
// Lets the user pick a target client and copies the current client's gift project to it.
// SchenkungKopieren first rules out what would make a copy impossible, saves open changes, and
// fills a list whose rows carry only object ids. After the dialog closes, the chosen id is fetched
// afresh and handed with the loaded modules to KopiereSchenkungen. The client tree is refilled
// before the outcome is reported through Meldung, and true is returned only after a finished copy.
void Meldung(const std::string& text, unsigned stil) {
    UiService::Get().MessageBox(text, "Schenkungsteuer-Projekt kopieren", MB_OK | stil);
}
}  // namespace

bool MainWindow::SchenkungKopieren() {
    if (!m_pAktMandant) {
        Meldung("Bitte wählen Sie zuerst einen Mandanten.", MB_ICONINFORMATION);
        return false;
    }
    // The copy relies on this module's exchange handler to make the copied records the target's,
    // so nothing starts without it.
    if (!m_LaderSchenkung.GetModul()) {
        Meldung("Das Schenkungsteuer-Modul ist nicht geladen: es kann nichts kopiert werden.", MB_ICONINFORMATION);
        return false;
    }
    if (m_pDb->IsReadOnly()) {
        Meldung("Die Datenbank ist nur zum Lesen geöffnet: es kann nichts kopiert werden.\n" + m_pDb->GetReadOnlyReason().message,
                MB_ICONWARNING);
        return false;
    }
    // What the open project holds unsaved belongs to the copy; a failed save says why itself.
    if (AktivesModul() && !AktivesModul()->IsProjektReadOnly() && !Speichern()) return false;

    std::vector<PtOid> oids;
    if (const benvar::Status st = dolmar::ListMandanten(m_pDb, oids); !st.ok()) {
        Meldung("Die Mandanten können nicht gelesen werden: " + st.message, MB_ICONWARNING);
        return false;
    }
    QDialog dlg(this);
    dlg.setWindowTitle("Schenkungsteuer-Projekt kopieren");
    auto* layout = new QVBoxLayout(&dlg);
    auto* text = new QLabel(QString::fromStdString("Das Schenkungsteuer-Projekt des Mandanten " +
                                                   std::to_string(m_pAktMandant->Getm_MandantenNr()) + " kopieren für:"));
    auto* liste = new QListWidget;
    liste->setObjectName("Zielmandanten");
    liste->setAccessibleName("Zielmandant");
    text->setBuddy(liste);
    for (PtOid oid : oids) {
        // The current client is the source and cannot be its own target.
        if (oid == m_pAktMandant->GetOid()) continue;
        PtObject* o = nullptr;
        if (const benvar::Status st = m_pDb->Fetch(oid, o); !st.ok()) {
            // A client that cannot be read is no target, and not hidden either.
            auto* zeile = new QListWidgetItem(
                QString::fromStdString("Mandant (Datensatz " + std::to_string(oid) + ") kann nicht gelesen werden: " + st.message));
            // Without flags the row can be neither selected nor activated, so it is shown but
            // never becomes the target.
            zeile->setFlags(Qt::NoItemFlags);
            liste->addItem(zeile);
            continue;
        }
        auto* m = dynamic_cast<Mandant*>(o);
        if (!m) {
            o->Release(-1, -1);
            continue;
        }
        auto* zeile = new QListWidgetItem(QString::number(m->Getm_MandantenNr()) + " - " + QString::fromStdString(m->Getm_Name().Str()));
        // The row keeps the id and not the object, which is why the reference can be released
        // right after the text is built.
        zeile->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(oid));
        liste->addItem(zeile);
        m->Release(-1, -1);
    }
    // Preselects the first row that can be chosen, so Enter works at once. If row 0 is an
    // unreadable client and row 1 a readable one, row 1 becomes current; with no usable row
    // nothing is selected here.
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->flags() & Qt::ItemIsEnabled) {
            liste->setCurrentRow(i);
            break;
        }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText("&Kopieren");
    knoepfe->button(QDialogButtonBox::Ok)->setDefault(true);
    knoepfe->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
    // Must follow the preselection above, since it depends on the current row: with no possible
    // target the copy button stays disabled.
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(liste->currentItem() != nullptr);
    // The label, list and buttons were created without a parent; adding them to the layout makes
    // the dialog their owner, which deletes them when it goes out of scope.
    layout->addWidget(text);
    layout->addWidget(liste);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // Activating a row, for instance with Enter or a double click, accepts the dialog just as the
    // copy button does.
    connect(liste, &QListWidget::itemActivated, &dlg, [&dlg](QListWidgetItem* i) {
        if (i && (i->flags() & Qt::ItemIsEnabled)) dlg.accept();
    });
    liste->setFocus();
    if (dlg.exec() != QDialog::Accepted || !liste->currentItem()) return false;
    const PtOid zielOid = liste->currentItem()->data(Qt::UserRole).toLongLong();
    PtObject* o = nullptr;
    // Fetched again because the list gave its references back, and the record may have changed or
    // gone while the dialog was open.
    if (const benvar::Status st = m_pDb->Fetch(zielOid, o); !st.ok() || !dynamic_cast<Mandant*>(o)) {
        Meldung("Der Zielmandant kann nicht gelesen werden: es wurde nichts kopiert." + (st.ok() ? std::string() : "\n" + st.message),
                MB_ICONWARNING);
        return false;
    }
    auto* ziel = static_cast<Mandant*>(o);
    // Both loaders are asked, so the handlers of each loaded module see the copy; a loader without
    // a module is left out.
    std::vector<TModulDll*> module;
    for (ModulLader* l : {&m_Lader, &m_LaderSchenkung})
        if (l->GetModul()) module.push_back(l->GetModul());
    const benvar::Status st = KopiereSchenkungen(m_pAktMandant, ziel, module);
    // Read before the release, as the success message needs the number after the reference to the
    // target is gone.
    const std::string zielNr = std::to_string(ziel->Getm_MandantenNr());
    ziel->Release(-1, -1);
    FuelleMandantenbaum();
    if (!st.ok()) {
        Meldung(st.message, MB_ICONWARNING);
        return false;
    }
    Meldung("Das Schenkungsteuer-Projekt des Mandanten " + std::to_string(m_pAktMandant->Getm_MandantenNr()) + " wurde für den Mandanten " +
                zielNr + " kopiert.",
            MB_ICONINFORMATION);
    return true;
}
