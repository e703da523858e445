// The master-data windows of the tax offices (see Stammdaten.h).
#include "Stammdaten.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "benvar/Satzende.h"
#include "mfc/UiService.h"

namespace {

// Lists the tax offices of a database in a table and lets the user add, change and delete them.
// FinanzaemterDialog keeps the offices read in m_Liste, and table row r shows m_Liste[r]; Lade()
// fills both together, and the actions use the current row as an index into the list. Adding and
// changing open a FinanzamtBearbeitenDialog, which writes to the database itself and hands back
// the stored office, whose id selects the row after the next Lade(). Writes and deletions pass
// along the office as it was read, so that another user's change comes back as a status code and
// is put to the user as a question.
QString SQ(const std::string& s) { return QString::fromStdString(s); }
// Blanks around an entry are dropped, so a field holding only spaces counts as empty.
std::string SS(const QLineEdit* e) { return e->text().trimmed().toStdString(); }

void FinanzamtMeldung(const std::string& text, unsigned stil) { UiService::Get().MessageBox(text, "Finanzämter", MB_OK | stil); }

// Shown where a damaged office's name or address would stand.
const char* const kUnlesbar = "(nicht lesbar)";

// The blank stands only between two filled parts: "66869" and "Kusel" give "66869 Kusel", while a
// missing postcode gives just "Kusel".
std::string PLZOrt(const dolmar::FinanzamtAngaben& a) { return a.plz + (!a.plz.empty() && !a.ort.empty() ? " " : "") + a.ort; }

}  // namespace

// Keeps its own copy of the office in m_Angaben. The copy is what accept() later compares with the
// database, so it must stay as read until a save or a reload replaces it.
FinanzamtBearbeitenDialog::FinanzamtBearbeitenDialog(QWidget* parent, PtBase* db, const dolmar::FinanzamtAngaben& angaben)
    : QDialog(parent), m_pDb(db), m_Angaben(angaben) {
    // An id of 0 marks an office that is not stored yet; accept() makes the same distinction.
    setWindowTitle(angaben.oid ? "Finanzamt ändern" : "Finanzamt anlegen");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto feld = [&](const char* name, const char* label, const std::string& text) {
        auto* e = new QLineEdit(SQ(text), this);
        e->setObjectName(name);
        form->addRow(label, e);
        return e;
    };
    m_pNummer = feld("Nummer", "&Nummer (vier Ziffern):", angaben.nummer);
    m_pName = feld("Name", "N&ame:", angaben.name);
    m_pName2 = feld("Name2", "Namens&zusatz:", angaben.name2);
    m_pStrasse = feld("Strasse", "&Straße und Hausnummer:", angaben.strasse);
    m_pPLZ = feld("PLZ", "&Postleitzahl:", angaben.plz);
    m_pOrt = feld("Ort", "&Ort:", angaben.ort);
    // The limit counts characters, not digits. Whether the number is accepted shows only in the
    // status of SchreibeFinanzamt.
    m_pNummer->setMaxLength(4);
    m_pPLZ->setMaxLength(5);
    layout->addLayout(form);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A name typed elsewhere comes with its empty number: the cursor where the entry is missing.
    (angaben.nummer.empty() || !angaben.name.empty() ? m_pNummer : m_pName)->setFocus();
    resize(460, 240);
}

// Fills the fields only. A caller showing a freshly read office must set m_Angaben too, or the
// next save would be compared with the older state.
void FinanzamtBearbeitenDialog::Zeige(const dolmar::FinanzamtAngaben& a) {
    m_pNummer->setText(SQ(a.nummer));
    m_pName->setText(SQ(a.name));
    m_pName2->setText(SQ(a.name2));
    m_pStrasse->setText(SQ(a.strasse));
    m_pPLZ->setText(SQ(a.plz));
    m_pOrt->setText(SQ(a.ort));
}

// Tries to write, then settles two conflicts in turn, changed and deleted, with st carrying the
// outcome from one step to the next. Each way out before the end leaves the window open, except
// "Verwerfen", which closes it as cancelled.
void FinanzamtBearbeitenDialog::accept() {
    // Starting from the copy keeps the id and whatever else the office holds that has no field
    // here.
    dolmar::FinanzamtAngaben a = m_Angaben;
    a.nummer = SS(m_pNummer);
    a.name = SS(m_pName);
    a.name2 = SS(m_pName2);
    a.strasse = SS(m_pStrasse);
    a.plz = SS(m_pPLZ);
    a.ort = SS(m_pOrt);
    // A change is written only over the office as this window read it: another user's save in
    // between is said, and the user chooses.
    benvar::Status st = dolmar::SchreibeFinanzamt(m_pDb, a, a.oid ? &m_Angaben : nullptr);
    if (st.code == dolmar::kStammdatenGeaendert) {
        const int wahl =
            UiService::Get().Auswahl(st.message +
                                         "\n\nNeu laden: Ihre Änderung verwerfen und das gespeicherte Finanzamt zeigen.\n"
                                         "Überschreiben: Ihre Angaben speichern; die Änderung des anderen Benutzers geht verloren.\n"
                                         "Abbrechen: zurück in das Fenster; es wird nichts gespeichert.",
                                     "Finanzämter", {"Neu laden", "Überschreiben", "Abbrechen"});
        // The answer is the position in the button list: 0 reloads, 1 overwrites, and any other
        // value goes back to the window without saving.
        if (wahl == 0) {
            dolmar::FinanzamtAngaben jetzt;
            // When this read fails, st holds the new reason and control runs on: an office deleted
            // in the meantime reaches the question below, another failure the message at the end.
            st = dolmar::LiesFinanzamt(m_pDb, a.oid, jetzt);
            if (st.ok()) {
                // The reloaded office becomes the new state to compare with, so the next OK is no
                // longer held against the outdated one.
                m_Angaben = jetzt;
                Zeige(jetzt);
                return;
            }
        } else if (wahl == 1) {
            // Without the office as read there is nothing to compare with, so the other user's
            // change does not stop this write.
            st = dolmar::SchreibeFinanzamt(m_pDb, a);
        } else {
            return;
        }
    }
    // A separate test and not an else branch, because the reload or the overwriting above can also
    // find the office deleted.
    if (st.code == dolmar::kStammdatenGeloescht) {
        // Never brought back unasked.
        const int wahl = UiService::Get().Auswahl(st.message +
                                                      "\n\nWieder anlegen: das Finanzamt mit Ihren Angaben neu anlegen.\n"
                                                      "Verwerfen: Ihre Änderung verwerfen; das Finanzamt bleibt gelöscht.\n"
                                                      "Abbrechen: zurück in das Fenster; es wird nichts gespeichert.",
                                                  "Finanzämter", {"Wieder anlegen", "Verwerfen", "Abbrechen"});
        if (wahl == 1) {
            QDialog::reject();
            return;
        }
        if (wahl != 0) return;
        // With id 0 the office is written as a new one instead of under the id that no longer
        // exists.
        a.oid = 0;
        st = dolmar::SchreibeFinanzamt(m_pDb, a);
    }
    if (!st.ok()) {
        FinanzamtMeldung(st.message, MB_ICONWARNING);
        // m_Angaben is still the office as read, so another OK after a correction is compared with
        // the same state as before.
        return;
    }
    // Angaben() now returns the stored office; the list window takes the id from it to select the
    // row.
    m_Angaben = a;
    QDialog::accept();
}

// Builds the table and its buttons, then loads the list. Lade() needs the finished table, and the
// choice of the first focus needs the loaded list, so this order matters.
FinanzaemterDialog::FinanzaemterDialog(QWidget* parent, PtBase* db) : QDialog(parent), m_pDb(db) {
    setWindowTitle("Stammdaten – Finanzämter");
    auto* layout = new QVBoxLayout(this);
    m_pTabelle = new QTableWidget(0, 4, this);
    m_pTabelle->setObjectName("Finanzaemter");
    m_pTabelle->setAccessibleName("Finanzämter");
    m_pTabelle->setHorizontalHeaderLabels({"Nummer", "Name", "Straße", "PLZ und Ort"});
    m_pTabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_pTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of moving from cell to cell.
    m_pTabelle->setTabKeyNavigation(false);
    // Key presses in the table reach eventFilter() first, which turns Enter and Entf into actions.
    m_pTabelle->installEventFilter(this);
    layout->addWidget(m_pTabelle);
    auto* knoepfe = new QDialogButtonBox(this);
    auto* neu = knoepfe->addButton("&Neu...", QDialogButtonBox::ActionRole);
    auto* aendern = knoepfe->addButton("Ä&ndern...", QDialogButtonBox::ActionRole);
    auto* loeschen = knoepfe->addButton("&Löschen", QDialogButtonBox::ActionRole);
    knoepfe->addButton("Schließen", QDialogButtonBox::RejectRole);
    neu->setObjectName("Neu");
    aendern->setObjectName("Aendern");
    loeschen->setObjectName("Loeschen");
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them.
    for (QPushButton* b : {neu, aendern, loeschen}) b->setAutoDefault(false);
    layout->addWidget(knoepfe);
    connect(neu, &QPushButton::clicked, this, [this] { Neu(); });
    connect(aendern, &QPushButton::clicked, this, [this] { Aendern(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(m_pTabelle, &QTableWidget::cellDoubleClicked, this, [this] { Aendern(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(720, 400);
    Lade();
    // An empty list starts at "Neu", a full one in the list.
    (m_Liste.empty() ? static_cast<QWidget*>(neu) : m_pTabelle)->setFocus();
}

// Reads the offices into m_Liste, rebuilds the table from it and selects the office with the id
// auswahl. With 0, or an id that is no longer there, the first row is selected. Damaged offices
// still give true, since the list itself could be read.
bool FinanzaemterDialog::Lade(PtOid auswahl) {
    // A list that cannot be read is no empty list: nothing is shown that could be taken for it.
    // Offices damaged in part are listed with the others, marked, and named in a message.
    const benvar::Status st = dolmar::LiesFinanzaemter(m_pDb, m_Liste);
    if (!st.ok() && st.code != dolmar::kStammdatenBeschaedigt) {
        m_pTabelle->setRowCount(0);
        FinanzamtMeldung(st.message, MB_ICONWARNING);
        return false;
    }
    m_pTabelle->setRowCount(static_cast<int>(m_Liste.size()));
    // Row 0 is the fallback; -1 stands for an empty list, in which nothing can be selected.
    int zeile = m_Liste.empty() ? -1 : 0;
    for (int r = 0; r < static_cast<int>(m_Liste.size()); ++r) {
        const dolmar::FinanzamtAngaben& a = m_Liste[r];
        std::string zellen[] = {a.nummer, a.name + (a.name2.empty() ? "" : " " + a.name2), a.strasse, PLZOrt(a)};
        // The mark goes into the name column when the name is missing and otherwise into the
        // street column, so a name that could be read stays visible.
        if (!a.unlesbar.empty()) zellen[a.name.empty() ? 1 : 2] = kUnlesbar;
        for (int c = 0; c < 4; ++c) {
            auto* zelle = new QTableWidgetItem(SQ(zellen[c]));
            if (!a.unlesbar.empty()) zelle->setToolTip(SQ(benvar::MitPunkt(a.unlesbar)));
            m_pTabelle->setItem(r, c, zelle);
        }
        if (auswahl && a.oid == auswahl) zeile = r;
    }
    if (zeile >= 0) m_pTabelle->setCurrentCell(zeile, 0);
    // Comes after the filling, so the marked rows are already in the table when the message names
    // them.
    if (!st.ok()) FinanzamtMeldung(st.message, MB_ICONWARNING);
    return true;
}

// Built from m_Liste, so the order is that of the table. An office whose name is empty because it
// could not be read gives its number, two blanks and the mark.
std::vector<std::string> FinanzaemterDialog::GetZeilen() const {
    std::vector<std::string> z;
    for (const dolmar::FinanzamtAngaben& a : m_Liste)
        z.push_back(a.nummer + "  " + (a.name.empty() && !a.unlesbar.empty() ? kUnlesbar : a.name));
    return z;
}

// Only a stored office causes a new read; after cancelling, the table stays as it is.
void FinanzaemterDialog::Neu() {
    FinanzamtBearbeitenDialog dlg(this, m_pDb, {});
    if (dlg.exec() == QDialog::Accepted) Lade(dlg.Angaben().oid);
    m_pTabelle->setFocus();
}

// Shared by the button, a double click and Enter in the table.
void FinanzaemterDialog::Aendern() {
    const int r = m_pTabelle->currentRow();
    // The current row is -1 when nothing is selected, as in an empty list.
    if (r < 0 || r >= static_cast<int>(m_Liste.size())) return;
    // What cannot be read cannot be changed: new entries in its place would lose it for good.
    if (!m_Liste[r].unlesbar.empty()) {
        FinanzamtMeldung(m_Liste[r].unlesbar + "; es kann nicht geändert werden.", MB_ICONWARNING);
        return;
    }
    FinanzamtBearbeitenDialog dlg(this, m_pDb, m_Liste[r]);
    // Also after a change given up: the list shows what is stored now.
    Lade(dlg.exec() == QDialog::Accepted ? dlg.Angaben().oid : m_Liste[r].oid);
    m_pTabelle->setFocus();
}

void FinanzaemterDialog::Loeschen() {
    const int r = m_pTabelle->currentRow();
    if (r < 0 || r >= static_cast<int>(m_Liste.size())) return;
    // A copy, as it must hold the office as the user saw it through both questions and serves as
    // the state to compare with.
    const dolmar::FinanzamtAngaben a = m_Liste[r];
    // Declarations name their office by number: they keep it, but find no office for it any more.
    if (UiService::Get().MessageBox("Soll das Finanzamt " + a.nummer + " " + a.name +
                                        " aus den Stammdaten gelöscht werden?\nErklärungen, die es nennen, behalten seine Nummer.",
                                    "Finanzämter", MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES)
        return;
    benvar::Status st = dolmar::LoescheFinanzamt(m_pDb, a.oid, &a);
    // Changed by another user meanwhile: deleted only when the user still wants it so.
    if (st.code == dolmar::kStammdatenGeaendert) {
        if (UiService::Get().MessageBox(st.message + "\nSoll es trotzdem gelöscht werden?", "Finanzämter",
                                        MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) == IDYES)
            st = dolmar::LoescheFinanzamt(m_pDb, a.oid);
        else
            st = benvar::Status::Ok();
    }
    // An office already deleted by someone else is what the user wanted, so that is said as
    // information and not as a warning.
    if (!st.ok()) FinanzamtMeldung(st.message, st.code == dolmar::kStammdatenGeloescht ? MB_ICONINFORMATION : MB_ICONWARNING);
    // Read again whatever the outcome, since the status may have shown that the list was out of
    // date.
    Lade();
    m_pTabelle->setFocus();
}

// Returning true uses up the key, so the table does not handle it as well; everything else goes on
// to QDialog.
bool FinanzaemterDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == m_pTabelle && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key, Key_Enter the one on the number pad.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Aendern();
            return true;
        }
        if (taste == Qt::Key_Delete) {
            Loeschen();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
