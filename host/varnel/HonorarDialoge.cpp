// The fee billing's windows (see HonorarDialoge.h).
#include "HonorarDialoge.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "benvar/Satzende.h"
#include "dervint/Format.h"
#include "dervint_qt/DatumEdit.h"
#include "mfc/UiService.h"

namespace {

// Qt takes the bytes as UTF-8 in both directions, so umlauts survive the round trip between the
// window and the stored positions.
QString HQ(const std::string& s) { return QString::fromStdString(s); }
// Blanks at both ends go, so a cell holding nothing but blanks counts as empty wherever the
// dialogs read it: an empty fee is 0, empty costs mean the lump sum.
std::string HS(const QString& s) { return s.trimmed().toStdString(); }

// The actual post and telecommunication costs of a position stand beside its fee; an empty cell
// bills the lump sum of § 16 StBVV.
const char* const kPositionsSpalten[] = {"Datum", "Tätigkeit", "Gegenstandswert", "Gebühr", "Tatsächliche Entgelte", "Bearbeiter"};
// These indexes must match the order of kPositionsSpalten and of the `zellen` array in Zeige.
// Columns 0 to 2 (date, activity, fee basis) are written as plain numbers in the code, so moving a
// column means changing those places too.
constexpr int kSpalten = 6, kGebuehr = 3, kEntgelte = 4, kBearbeiter = 5;

std::string HonorarBetrag(double v) { return dervint::FormatZahl(v, 2); }

// A control character (a tab or line break pasted from elsewhere) in a text of the bill.
bool HatSteuerzeichen(const std::string& text) {
    // The loop variable has to be unsigned: the UTF-8 bytes of an umlaut ("ä" is C3 A4) would be
    // negative as signed char, hence below 0x20, and every German text with one would be refused.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// One row as a question names it: "20.12.2026 Nachtrag, Gebühr 200,00 Euro (Schulz)".
std::string PositionText(const dolmar::AbrechnungsWert& w) {
    return dervint::FormatDatum(w.datum) + " " + w.taetigkeit + ", Gebühr " + HonorarBetrag(w.gebuehr) + " Euro" +
           (w.bearbeiter.empty() ? "" : " (" + w.bearbeiter + ")");
}

// `stil` carries just the icon; the OK button is added here.
void PositionenMeldung(const std::string& text, unsigned stil) { UiService::Get().MessageBox(text, "Abrechnungspositionen", MB_OK | stil); }

}  // namespace

// Two lists are kept apart: m_Liste is what the table was filled from, m_Gelesen is what was
// stored when the window opened. accept() hands the second one to the write as the expected state,
// so that a change by someone else is noticed.
AbrechnungspositionenDialog::AbrechnungspositionenDialog(QWidget* parent, Mandant* mandant, std::vector<dolmar::AbrechnungsWert> liste,
                                                         const std::string& titel)
    : QDialog(parent), m_pMandant(mandant), m_Liste(std::move(liste)), m_Titel(titel) {
    // What is stored as the window opens: the list handed in may already carry values taken over
    // from a declaration, which a save must not take for another user's change.
    if (!dolmar::LiesAbrechnungspositionen(m_pMandant, m_Gelesen).ok()) {
        // With the stored list unreadable, the expected state is built from the rows handed in.
        // Rows with oid 0 were never stored and must not be expected there; whatever the failed
        // read left in m_Gelesen is dropped first.
        m_Gelesen.clear();
        for (const dolmar::AbrechnungsWert& w : m_Liste)
            if (w.oid != 0) m_Gelesen.push_back(w);
    }
    setWindowTitle(HQ("Abrechnungspositionen – " + titel));
    auto* layout = new QVBoxLayout(this);
    m_pTabelle = new QTableWidget(0, kSpalten, this);
    m_pTabelle->setObjectName("Positionen");
    m_pTabelle->setAccessibleName("Abrechnungspositionen");
    QStringList kopf;
    for (const char* k : kPositionsSpalten) kopf << HQ(k);
    m_pTabelle->setHorizontalHeaderLabels(kopf);
    // The header items exist only once setHorizontalHeaderLabels has made them; before that call
    // this would be a null pointer.
    m_pTabelle->horizontalHeaderItem(kEntgelte)->setToolTip(
        "Tatsächlich entstandene Entgelte für Post und Telekommunikation in Euro; leer: die Pauschale nach § 16 StBVV");
    m_pTabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Tab leaves the table for the buttons instead of walking through the cells.
    m_pTabelle->setTabKeyNavigation(false);
    layout->addWidget(m_pTabelle);
    m_pSummen = new QLabel(this);
    m_pSummen->setObjectName("Summen");
    // The label also shows error reasons; as plain text, a "<" in one of them is not taken for
    // markup.
    m_pSummen->setTextFormat(Qt::PlainText);
    m_pSummen->setWordWrap(true);
    layout->addWidget(m_pSummen);
    // The signal also fires for the items Zeige sets, hence the m_bZeigt test: filling the table
    // is no change by the user. The sums are then computed while rows are still half filled, which
    // ZeigeSummen copes with by reading a missing item as empty.
    connect(m_pTabelle, &QTableWidget::cellChanged, this, [this] {
        if (!m_bZeigt) m_bGeaendert = true;
        ZeigeSummen();
    });
    auto* knoepfe = new QDialogButtonBox(this);
    auto* neu = knoepfe->addButton("&Neu", QDialogButtonBox::ActionRole);
    auto* loeschen = knoepfe->addButton("&Löschen", QDialogButtonBox::ActionRole);
    auto* drucken = knoepfe->addButton("&Drucken…", QDialogButtonBox::ActionRole);
    knoepfe->addButton(QDialogButtonBox::Ok);
    knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    neu->setObjectName("Neu");
    loeschen->setObjectName("Loeschen");
    drucken->setObjectName("Drucken");
    layout->addWidget(knoepfe);
    connect(neu, &QPushButton::clicked, this, [this] { Neu(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    // accept is virtual, so this reaches the class's own accept() with its checks and the save.
    // The reject below is called by its qualified name instead, which skips the class's own
    // reject() and its question; Esc and the window's close button still go through that one.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The Abbrechen button says what it does: nothing is kept, nothing asked.
    connect(knoepfe, &QDialogButtonBox::rejected, this, [this] { QDialog::reject(); });
    resize(820, 420);
    Zeige();
}

// Rebuilds the table from m_Liste, so text typed but not yet read back with LiesTabelle is lost; a
// caller that wants to keep it stores it in m_Liste first, as Neu does. Afterwards table row r
// shows m_Liste[r], the pairing LiesTabelle and Loeschen depend on.
void AbrechnungspositionenDialog::Zeige() {
    m_bZeigt = true;
    m_pTabelle->setRowCount(static_cast<int>(m_Liste.size()));
    for (int r = 0; r < static_cast<int>(m_Liste.size()); ++r) {
        const dolmar::AbrechnungsWert& w = m_Liste[r];
        // Costs that are not set give an empty cell, while actual costs of 0 give "0,00". The two
        // must look different, because LiesTabelle turns the empty cell back into the lump sum.
        const std::string zellen[] = {dervint::FormatDatum(w.datum),
                                      w.taetigkeit,
                                      HonorarBetrag(w.gegenstandswert),
                                      HonorarBetrag(w.gebuehr),
                                      w.entgelte ? HonorarBetrag(*w.entgelte) : std::string(),
                                      w.bearbeiter};
        for (int c = 0; c < kSpalten; ++c) {
            auto* item = new QTableWidgetItem(HQ(zellen[c]));
            if (c >= 2 && c <= kEntgelte) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            m_pTabelle->setItem(r, c, item);
        }
    }
    if (!m_Liste.empty()) m_pTabelle->setCurrentCell(0, 0);
    m_bZeigt = false;
    // Needed even though cellChanged updates the sums: with no rows no cell changes, and the label
    // would keep its old text.
    ZeigeSummen();
}

// The bill over the rows as typed: net and gross, by the office's settings.
void AbrechnungspositionenDialog::ZeigeSummen() {
    // Works on the cells and not on m_Liste, so the sums follow the typing. The first row that
    // cannot be read ends it with a message in place of the sums; no box is shown and nothing is
    // stored.
    Abrechnungseinstellungen e;
    std::string fehler;
    if (!LiesAbrechnungseinstellungen(e, fehler)) {
        m_pSummen->setText(HQ("Keine Rechnungssumme: " + fehler));
        return;
    }
    std::vector<dolmar::AbrechnungsWert> stand;
    for (int r = 0; r < m_pTabelle->rowCount(); ++r) {
        dolmar::AbrechnungsWert w;
        // The item is null while Zeige is still filling the row.
        auto text = [&](int c) { return m_pTabelle->item(r, c) ? HS(m_pTabelle->item(r, c)->text()) : std::string(); };
        const std::string gebuehr = text(kGebuehr), entgelte = text(kEntgelte);
        if (!gebuehr.empty() && (!dervint::ParseZahl(gebuehr, w.gebuehr) || w.gebuehr < 0)) {
            m_pSummen->setText(HQ("Keine Rechnungssumme: die Gebühr in Zeile " + std::to_string(r + 1) + " ist kein Betrag."));
            return;
        }
        if (!entgelte.empty()) {
            double betrag = 0;
            if (!dervint::ParseZahl(entgelte, betrag) || betrag < 0) {
                m_pSummen->setText(
                    HQ("Keine Rechnungssumme: die tatsächlichen Entgelte in Zeile " + std::to_string(r + 1) + " sind kein Betrag."));
                return;
            }
            // Set for a typed "0" as well: this means actual costs of nothing, not the lump sum.
            w.entgelte = betrag;
        }
        stand.push_back(w);
    }
    // Checked before the rows are made, so that no sum beyond the amount range is displayed.
    if (const std::string grund = PruefeRechnungssumme(stand, e); !grund.empty()) {
        m_pSummen->setText(HQ("Keine Rechnungssumme: " + grund));
        return;
    }
    // PositionenRechnung returns a heading, one row per position, the sum row and a note, so the
    // sum stands at index n + 1: with 3 positions at 4, with none at 1. For fees of 200 and 50
    // with lump sums and 19 % VAT it holds 250 fee, 20 + 10 = 30 costs (the first capped), 280
    // net, 53,20 VAT and 333,20 gross, at indexes 2 to 6.
    const std::vector<std::string> summe = PositionenRechnung(stand, e).at(stand.size() + 1);
    m_pSummen->setText(
        HQ("Gebühren " + summe[2] + " Euro, Auslagen (§ 16 StBVV) " + summe[3] + " Euro, netto " + summe[4] + " Euro, " +
           (e.kleinunternehmer ? "keine Umsatzsteuer (§ 19 UStG)" : "Umsatzsteuer " + ProzentText(e.ustSatz) + " " + summe[5] + " Euro") +
           ", brutto " + summe[6] + " Euro"));
}

// Reads and checks the whole table. On the first wrong cell it returns false with the reason in
// `fehler`, the cursor on that cell and `out` filled only up to the row before. Callers therefore
// read into a list of their own and take it over into m_Liste only on true.
bool AbrechnungspositionenDialog::LiesTabelle(std::vector<dolmar::AbrechnungsWert>& out, std::string& fehler) {
    // A cell being typed in counts as typed.
    if (QWidget* editor = m_pTabelle->focusWidget(); editor && editor != m_pTabelle) m_pTabelle->setFocus();
    out.clear();
    for (int r = 0; r < m_pTabelle->rowCount(); ++r) {
        auto zelle = [&](int c) { return m_pTabelle->item(r, c) ? HS(m_pTabelle->item(r, c)->text()) : std::string(); };
        // Starts from the row's own entry, because the table does not show all of it: the oid and
        // the herkunft come along this way. Without the oid a save could not tell a changed
        // position from a new one; without the herkunft a later hand-over would not find the
        // position and would add a twin.
        dolmar::AbrechnungsWert w = m_Liste[r];
        const std::string zeile = "Zeile " + std::to_string(r + 1) + ": ";
        // Returns false so that a check can leave with one statement. The message reads, for
        // "12,345" in the third row: Zeile 3: "12,345" ist kein Betrag in Euro und Cent (höchstens
        // zwei Nachkommastellen).
        auto falsch = [&](int c, const std::string& was) {
            fehler = zeile + "\"" + zelle(c) + "\" ist " + was;
            m_pTabelle->setCurrentCell(r, c);
            return false;
        };
        if (!dervint::ParseDatum(zelle(0), w.datum) || w.datum.IsEmpty()) return falsch(0, "kein Datum (TT.MM.JJJJ).");
        w.taetigkeit = zelle(1);
        if (w.taetigkeit.empty()) return falsch(1, "keine Tätigkeit.");
        if (HatSteuerzeichen(w.taetigkeit)) return falsch(1, "keine Tätigkeit: der Text enthält Steuerzeichen (Tabulator, Zeilenumbruch).");
        // Fee basis and fee: empty is 0; the actual costs: empty is none (the lump sum).
        double entgelte = 0;
        // Column c writes to entry c - 2: 2 is the fee basis, 3 the fee, 4 the costs. The costs go
        // through a plain number first, since the field itself is optional and an empty cell must
        // leave it unset.
        double* betraege[] = {&w.gegenstandswert, &w.gebuehr, &entgelte};
        for (int c = 2; c <= kEntgelte; ++c) {
            const std::string text = zelle(c);
            if (text.empty()) {
                *betraege[c - 2] = 0;
            } else if (const std::string nicht = PruefeHonorarBetrag(text, *betraege[c - 2]); !nicht.empty()) {
                return falsch(c, nicht);
            }
        }
        // The copy from m_Liste may still hold earlier costs; without the reset, emptying the cell
        // would not bring back the lump sum.
        w.entgelte.reset();
        if (!zelle(kEntgelte).empty()) w.entgelte = entgelte;
        w.bearbeiter = zelle(kBearbeiter);
        if (HatSteuerzeichen(w.bearbeiter))
            return falsch(kBearbeiter, "kein Name: der Text enthält Steuerzeichen (Tabulator, Zeilenumbruch).");
        out.push_back(w);
    }
    // The bill over the rows must be a bill that can be shown; with settings that cannot be read
    // there is no bill yet, and the rows are kept.
    Abrechnungseinstellungen e;
    // A string of its own: settings that cannot be read do not make the rows wrong, so their
    // reason must not end up in `fehler`.
    std::string ohne;
    if (LiesAbrechnungseinstellungen(e, ohne)) {
        if (std::string grund = PruefeRechnungssumme(out, e); !grund.empty()) {
            fehler = grund + " Bitte die Gebühren prüfen oder auf mehrere Rechnungen verteilen.";
            return false;
        }
    }
    return true;
}

// The rows have to be readable before one is added, because Zeige redraws the table from m_Liste
// and would wipe out a cell that cannot be read. A wrong cell is therefore reported and no row is
// added.
void AbrechnungspositionenDialog::Neu() {
    std::vector<dolmar::AbrechnungsWert> stand;
    std::string fehler;
    if (!LiesTabelle(stand, fehler)) {
        PositionenMeldung(fehler, MB_ICONWARNING);
        return;
    }
    m_Liste = stand;
    dolmar::AbrechnungsWert w;
    const QDate heute = QDate::currentDate();
    w.datum = PtDate(heute.year(), heute.month(), heute.day());
    m_Liste.push_back(w);
    Zeige();
    // Set by hand, since cell changes made within Zeige do not count as the user's.
    m_bGeaendert = true;
    // The cursor in the new row's first cell, so that typing starts there.
    const int r = m_pTabelle->rowCount() - 1;
    m_pTabelle->setItem(r, 1, new QTableWidgetItem(QString()));
    m_pTabelle->setCurrentCell(r, 0);
    m_pTabelle->setFocus();
    m_pTabelle->editItem(m_pTabelle->item(r, 0));
}

void AbrechnungspositionenDialog::Loeschen() {
    // -1 when no cell is current, for example in an empty table; the button then does nothing.
    const int r = m_pTabelle->currentRow();
    if (r < 0) return;
    if (UiService::Get().MessageBox("Soll die Abrechnungsposition gelöscht werden?", "Abrechnungspositionen",
                                    MB_YESNO | MB_ICONQUESTION | MB_JA_ENDGUELTIG) != IDYES)
        return;
    // The other rows keep what was typed in them.
    std::vector<dolmar::AbrechnungsWert> stand;
    std::string fehler;
    // The table row and the list entry go together and before LiesTabelle, which takes the hidden
    // fields of row r from m_Liste[r]; were one of them left, the rows below would get their
    // neighbour's oid. The store is not touched until accept().
    m_pTabelle->removeRow(r);
    m_Liste.erase(m_Liste.begin() + r);
    m_bGeaendert = true;
    // When another row holds a wrong cell, m_Liste keeps its former values. The typed text is not
    // lost, as the table is not redrawn, and the next LiesTabelle reports the cell.
    if (LiesTabelle(stand, fehler)) m_Liste = stand;
    ZeigeSummen();
}

// Prints the rows as typed, whether saved or not, and leaves m_Liste and the changed flag as they
// are.
void AbrechnungspositionenDialog::Drucken() {
    std::vector<dolmar::AbrechnungsWert> stand;
    std::string fehler;
    if (!LiesTabelle(stand, fehler)) {
        PositionenMeldung(fehler, MB_ICONWARNING);
        return;
    }
    const std::string datei =
        UiService::Get().ChooseSaveFile("Abrechnungspositionen als PDF speichern", "PDF-Dateien (*.pdf)", "Abrechnungspositionen.pdf");
    if (datei.empty()) return;
    Abrechnungseinstellungen e;
    // LiesTabelle lets settings that cannot be read pass, but a printed bill needs them for the
    // VAT, so they stop the printing here.
    if (!LiesAbrechnungseinstellungen(e, fehler)) {
        PositionenMeldung("Die Abrechnungspositionen können nicht gedruckt werden: " + fehler, MB_ICONWARNING);
        return;
    }
    if (!DruckeHonorarliste(datei, "Abrechnungspositionen – " + m_Titel, PositionenRechnung(stand, e), fehler))
        PositionenMeldung("Die Abrechnungspositionen können nicht gedruckt werden: " + fehler, MB_ICONWARNING);
    else
        PositionenMeldung("Die Abrechnungspositionen wurden in die Datei " + datei + " gedruckt.", MB_ICONINFORMATION);
}

// The window closes only after a write that succeeded. All other ways out return with the window
// open and the table as typed, except "Neu laden", which shows the stored rows instead.
void AbrechnungspositionenDialog::accept() {
    std::vector<dolmar::AbrechnungsWert> stand;
    std::string fehler;
    if (!LiesTabelle(stand, fehler)) {
        PositionenMeldung(fehler, MB_ICONWARNING);
        return;
    }
    // Written only over the positions as this window read them: another user's save in between
    // is said, and the user chooses.
    std::vector<dolmar::AbrechnungsWert> gelesen = m_Gelesen;
    // The write gets the expected state along with the new rows. If the store differs from it, the
    // answer is kStammdatenGeaendert and the loop below asks the user; any other failure goes
    // straight to the message at the end.
    benvar::Status st = dolmar::SchreibeAbrechnungspositionen(m_pMandant, stand, &gelesen);
    std::vector<PtOid> verworfen;  // rows another user added that the user chose to delete
    // One turn asks, reads the store again, merges and writes. If yet another save came in
    // between, that write reports it and a further turn begins with the rows as merged so far.
    while (st.code == dolmar::kStammdatenGeaendert) {
        const int wahl = UiService::Get().Auswahl(
            st.message +
                "\n\nNeu laden: Ihre Änderungen verwerfen und die gespeicherten Positionen zeigen.\n"
                "Überschreiben: die Positionen dieses Fensters speichern; was der andere Benutzer an ihnen geändert hat, geht "
                "verloren. Was er gelöscht oder hinzugefügt hat, wird einzeln erfragt.\n"
                "Abbrechen: zurück in das Fenster; es wird nichts gespeichert.",
            "Abrechnungspositionen", {"Neu laden", "Überschreiben", "Abbrechen"});
        // The answer is the index of the button: 0 reloads, 1 overwrites, 2 goes back.
        if (wahl == 2) return;
        std::vector<dolmar::AbrechnungsWert> jetzt;
        st = dolmar::LiesAbrechnungspositionen(m_pMandant, jetzt);
        if (!st.ok()) break;
        if (wahl == 0) {
            // Both lists take the state just read, so that the next save compares against it and
            // not against the one from the opening.
            m_Liste = m_Gelesen = jetzt;
            Zeige();
            m_bGeaendert = false;
            return;
        }
        // Rows whose position the other user deleted come back only when the user says so.
        std::size_t weg = 0;
        // A row with an oid was stored once; if the oid is no longer among those just read, the
        // position was deleted meanwhile. Rows with oid 0 are new in this window and are not
        // counted.
        for (const dolmar::AbrechnungsWert& w : stand)
            if (w.oid != 0 && std::none_of(jetzt.begin(), jetzt.end(), [&](const dolmar::AbrechnungsWert& j) { return j.oid == w.oid; }))
                ++weg;
        if (weg > 0) {
            const int wieder = UiService::Get().Auswahl(
                std::to_string(weg) + (weg == 1 ? " Position dieses Fensters wurde" : " Positionen dieses Fensters wurden") +
                    " inzwischen von einem anderen Benutzer gelöscht.\n\nWieder anlegen: mit den Angaben dieses Fensters neu "
                    "anlegen.\nWeglassen: gelöscht lassen.\nAbbrechen: zurück in das Fenster; es wird nichts gespeichert.",
                "Abrechnungspositionen", {"Wieder anlegen", "Weglassen", "Abbrechen"});
            if (wieder == 2) return;
            std::vector<dolmar::AbrechnungsWert> neu;
            // Taken by value, because the oid may be changed before the row goes into the new
            // list.
            for (dolmar::AbrechnungsWert w : stand) {
                const bool geloescht = w.oid != 0 && std::none_of(jetzt.begin(), jetzt.end(),
                                                                  [&](const dolmar::AbrechnungsWert& j) { return j.oid == w.oid; });
                if (geloescht && wieder == 1) continue;
                // With oid 0 the row is a new position. It also no longer counts as deleted if the
                // loop takes another turn, so the user is not asked about it twice.
                if (geloescht) w.oid = 0;
                neu.push_back(w);
            }
            stand = neu;
        }
        // Rows the other user added are named one by one and stay unless the user chooses to
        // delete them: this window never knew them, so leaving them out is no wish to delete.
        for (const dolmar::AbrechnungsWert& j : jetzt) {
            const auto gleich = [&](const dolmar::AbrechnungsWert& w) { return w.oid == j.oid; };
            // Asked about is a row that was not there at the opening, is not in the list to be
            // written and was not rejected in an earlier turn. Opened with positions 1 and 2, now
            // 1, 2 and 3 stored: only 3 is asked about. Had this user deleted 2, it would be
            // missing from `stand` but found in m_Gelesen, and no question comes.
            if (std::any_of(m_Gelesen.begin(), m_Gelesen.end(), gleich) || std::any_of(stand.begin(), stand.end(), gleich) ||
                std::find(verworfen.begin(), verworfen.end(), j.oid) != verworfen.end())
                continue;
            const int behalten = UiService::Get().Auswahl(
                "Ein anderer Benutzer hat inzwischen diese Position hinzugefügt:\n" + PositionText(j) +
                    "\n\nBehalten: die Position bleibt gespeichert.\nLöschen: die Position wird gelöscht.\nAbbrechen: zurück in das "
                    "Fenster; es wird nichts gespeichert.",
                "Abrechnungspositionen", {"Behalten", "Löschen", "Abbrechen"});
            // What was answered so far is dropped with the local lists. m_Gelesen is still the
            // state from the opening, so the next OK meets the same difference and asks again.
            if (behalten == 2) return;
            // The list is written as a whole, so a row to be kept has to be added to it; leaving
            // it out deletes it.
            if (behalten == 0)
                stand.push_back(j);
            else
                verworfen.push_back(j.oid);
        }
        // Over what was just read: a further save of the other in between is asked about again.
        gelesen = jetzt;
        st = dolmar::SchreibeAbrechnungspositionen(m_pMandant, stand, &gelesen);
    }
    if (!st.ok()) {
        // The window stays open with what was typed.
        PositionenMeldung("Die Abrechnungspositionen konnten nicht gespeichert werden: " + st.message, MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

// Reached by Esc and by closing the window. Any answer but Yes or No leaves the window open.
void AbrechnungspositionenDialog::reject() {
    if (!m_bGeaendert) return QDialog::reject();
    const int antwort = UiService::Get().MessageBox(
        "In „Abrechnungspositionen“ sind Änderungen noch nicht gespeichert. Sollen sie gespeichert werden?\n\n"
        "Ja speichert sie, Nein verwirft sie, Abbrechen lässt das Fenster mit ihnen offen.",
        "Abrechnungspositionen", MB_YESNOCANCEL | MB_ICONQUESTION | MB_NEIN_VERWIRFT);
    if (antwort == IDYES) return accept();  // refused: the window stays with the reason
    if (antwort == IDNO) QDialog::reject();
}

// The order matters: the proposal is computed once and the frame set before the inputs are
// connected, so that opening the window does not count as a change and closing it right away asks
// nothing.
GebuehrenvorschlagDialog::GebuehrenvorschlagDialog(QWidget* parent, Mandant* mandant, int stbvvNummer, const TGegenstandswert& wert,
                                                   const PtDate& heute)
    : QDialog(parent), m_pMandant(mandant), m_nNummer(stbvvNummer), m_Wert(wert) {
    setWindowTitle("Gebührenvorschlag");
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QFormLayout;
    auto* gegenstand = new QLabel(HQ(wert.text + ": " + HonorarBetrag(wert.wert) + (wert.euro ? " Euro" : " DM")), this);
    gegenstand->setObjectName("Gegenstand");
    oben->addRow("Wert laut Berechnung:", gegenstand);
    // A line of text read as every date field reads it: the platform's date edit kept the day
    // when "15.05.2024" was typed over a selected date (16.12. became 16.05.2024).
    m_pAuftrag = new dervint_qt::DatumEdit(heute, this);
    m_pAuftrag->setObjectName("Auftrag");
    oben->addRow("Auftrag &vom:", m_pAuftrag);
    // A new spin box stands at 0, which the calculation takes as the middle of the frame; the
    // first Berechne gets its starting value that way.
    m_pZehntel = new QSpinBox(this);
    m_pZehntel->setObjectName("Zehntel");
    m_pZehntel->setSuffix("/10");
    oben->addRow("&Gebühr in Zehnteln:", m_pZehntel);
    m_pTatsaechlich = new QCheckBox("&Tatsächliche Entgelte für Post und Telekommunikation statt der Pauschale (§ 16 StBVV)", this);
    m_pTatsaechlich->setObjectName("Tatsaechlich");
    oben->addRow(m_pTatsaechlich);
    m_pAuslagen = new QLineEdit(this);
    m_pAuslagen->setObjectName("Auslagen");
    m_pAuslagen->setEnabled(false);
    oben->addRow("&Entgelte in Euro:", m_pAuslagen);
    layout->addLayout(oben);
    m_pZeilen = new QLabel(this);
    m_pZeilen->setObjectName("Vorschlag");
    m_pZeilen->setTextFormat(Qt::PlainText);
    m_pZeilen->setWordWrap(true);
    layout->addWidget(m_pZeilen);
    auto* knoepfe = new QDialogButtonBox(this);
    m_pUebernehmen = knoepfe->addButton("&Als Abrechnungsposition übernehmen", QDialogButtonBox::ActionRole);
    m_pDrucken = knoepfe->addButton("&Drucken…", QDialogButtonBox::ActionRole);
    knoepfe->addButton("Schließen", QDialogButtonBox::RejectRole);
    m_pUebernehmen->setObjectName("Uebernehmen");
    m_pDrucken->setObjectName("Drucken");
    layout->addWidget(knoepfe);
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(m_pDrucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The frame first, then the middle of it (the proposal's start).
    Berechne();
    // Without a proposal the box stays at 0, so a valid day entered later again begins in the
    // middle of the frame.
    if (m_Vorschlag.ok) {
        m_pZehntel->setRange(m_Vorschlag.zehntelVon, m_Vorschlag.zehntelBis);
        m_pZehntel->setValue(m_Vorschlag.zehntel);
    }
    connect(m_pZehntel, &QSpinBox::valueChanged, this, [this] {
        m_bGeaendert = true;
        Berechne();
    });
    m_pAuftrag->BeiAenderung([this] {
        m_bGeaendert = true;
        Berechne();
    });
    connect(m_pTatsaechlich, &QCheckBox::toggled, this, [this](bool an) {
        m_bGeaendert = true;
        // Unticking keeps the typed text in the field, but Berechne then ignores it and bills the
        // lump sum.
        m_pAuslagen->setEnabled(an);
        Berechne();
    });
    connect(m_pAuslagen, &QLineEdit::textChanged, this, [this] {
        m_bGeaendert = true;
        Berechne();
    });
    // Wide enough for the check box's text, high enough for every line of the proposal.
    resize(720, 320);
    PasseHoeheAn();
}

// The wrapped labels need more height the narrower the window is, so the height is asked for the
// present width. The window grows and is not made smaller again, which keeps it from jumping while
// the user types.
void GebuehrenvorschlagDialog::PasseHoeheAn() {
    if (!layout()) return;
    const int noetig = layout()->totalHeightForWidth(width());
    if (noetig > height()) resize(width(), noetig);
}

// The one place where m_Vorschlag is made, run after every change of an input. The steps go on
// only while `fehler` is empty, so the first obstacle is the one shown. Keeping, printing and
// closing all rely on m_Vorschlag and its `ok`.
void GebuehrenvorschlagDialog::Berechne() {
    GebuehrenAuftrag a;
    a.nummer = m_nNummer;
    a.wert = m_Wert.wert;
    a.inDM = !m_Wert.euro;
    a.auftrag = m_pAuftrag->Datum();
    a.zehntel = m_pZehntel->value();
    std::string fehler;
    // A text that is no date gives no proposal: it is never computed on the last date read.
    if (!m_pAuftrag->Gueltig())
        fehler = "das Datum des Auftrags " + m_pAuftrag->Fehler();
    else if (a.auftrag.IsEmpty())
        fehler = "Bitte geben Sie das Datum des Auftrags ein";
    if (fehler.empty() && m_pTatsaechlich->isChecked()) {
        // The positions window's check of the same cell.
        double betrag = 0;
        const std::string text = HS(m_pAuslagen->text());
        if (const std::string nicht = PruefeHonorarBetrag(text, betrag); !nicht.empty()) {
            // The check's answer completes the sentence. Its full stop is taken off because the
            // reason is put into longer sentences, here and in reject(), that bring their own.
            fehler = "Die tatsächlichen Entgelte \"" + text + "\" sind " + nicht;
            while (!fehler.empty() && fehler.back() == '.') fehler.pop_back();
        }
        // Set only with the box ticked; otherwise it stays unset, which means the lump sum.
        a.auslagen = betrag;
    }
    if (fehler.empty()) LiesAbrechnungseinstellungen(a.einstellungen, fehler);
    if (fehler.empty()) {
        m_Vorschlag = BerechneGebuehrenvorschlag(a);
        // The bill kept from it must be one the positions window takes.
        dolmar::AbrechnungsWert w;
        // A bill of this one position is checked by the same rule LiesTabelle applies. A proposal
        // refused there could be stored from here and then block the positions window.
        w.gebuehr = m_Vorschlag.gebuehr;
        if (m_pTatsaechlich->isChecked()) w.entgelte = a.auslagen;
        if (std::string grund = m_Vorschlag.ok ? PruefeRechnungssumme({w}, a.einstellungen) : std::string(); !grund.empty()) {
            while (!grund.empty() && grund.back() == '.') grund.pop_back();
            // Replaced as a whole, so that no fee or line of the refused proposal remains beside
            // the reason.
            m_Vorschlag = Gebuehrenvorschlag{};
            m_Vorschlag.fehler = grund;
        }
    } else {
        m_Vorschlag = Gebuehrenvorschlag{};
        m_Vorschlag.fehler = fehler;
    }
    if (m_Vorschlag.ok && (m_pZehntel->minimum() != m_Vorschlag.zehntelVon || m_pZehntel->maximum() != m_Vorschlag.zehntelBis)) {
        // Another day may bring another frame. Setting the range can move the value and send
        // valueChanged, which would run Berechne inside itself and mark the proposal as changed by
        // the user. The value set is the one the proposal was computed with, so box and lines
        // agree.
        const QSignalBlocker still(m_pZehntel);
        m_pZehntel->setRange(m_Vorschlag.zehntelVon, m_Vorschlag.zehntelBis);
        m_pZehntel->setValue(m_Vorschlag.zehntel);
    }
    std::string text;
    if (m_Vorschlag.ok) {
        for (const auto& [was, betrag] : m_Vorschlag.zeilen) text += was + (betrag.empty() ? "" : ": " + betrag) + "\n";
        while (!text.empty() && text.back() == '\n') text.pop_back();
    } else {
        text = benvar::MitPunkt("Kein Gebührenvorschlag: " + m_Vorschlag.fehler);
    }
    m_pZeilen->setText(HQ(text));
    // After the text is set, since its line count decides the height.
    PasseHoeheAn();
    // The day and the costs stay open to typing, as they may be what has to be corrected.
    m_pZehntel->setEnabled(m_Vorschlag.ok);
    m_pUebernehmen->setEnabled(m_Vorschlag.ok);
    m_pDrucken->setEnabled(m_Vorschlag.ok);
}

// Leaves the window open whatever happens. Success shows in m_bGeaendert being false, which is
// what reject() looks at afterwards.
void GebuehrenvorschlagDialog::Uebernehmen() {
    if (!m_Vorschlag.ok) return;
    std::vector<dolmar::AbrechnungsWert> liste;
    bool geaendert = false;
    benvar::Status st;
    // Read, changed and written over what was read: when another user saved in between, again
    // over the newer list (nothing typed here is lost, the position is made anew from the proposal).
    for (int versuch = 0; versuch < 3; ++versuch) {
        st = dolmar::LiesAbrechnungspositionen(m_pMandant, liste);
        if (!st.ok()) break;
        // Copied before UebernimmVorschlag changes the list: the write needs the state as it was
        // read to notice another save.
        const std::vector<dolmar::AbrechnungsWert> gelesen = liste;
        // The declaration has one billing position: a second proposal kept, or one kept after
        // its values were handed over, changes that position instead of billing it twice.
        geaendert = UebernimmVorschlag(liste, m_Vorschlag, m_nNummer, m_Wert, m_pAuftrag->Datum());
        st = dolmar::SchreibeAbrechnungspositionen(m_pMandant, liste, &gelesen);
        // Only a save by someone else in between is worth another try; success and other failures
        // end the loop. After a third conflict the status stays and is reported as a failure.
        if (st.code != dolmar::kStammdatenGeaendert) break;
    }
    const std::string gebuehr = HonorarBetrag(m_Vorschlag.gebuehr) + " Euro";
    const std::string entgelte =
        m_Vorschlag.rechnung.pauschale ? "" : " und tatsächliche Entgelte von " + HonorarBetrag(m_Vorschlag.rechnung.auslagen) + " Euro";
    if (st.ok()) m_bGeaendert = false;
    UiService::Get().MessageBox(
        !st.ok() ? "Die Abrechnungsposition konnte nicht gespeichert werden: " + st.message
        : geaendert
            ? "Die Erklärung hat bereits eine Abrechnungsposition; sie wurde auf die Gebühr von " + gebuehr + entgelte + " geändert."
            : "Die Gebühr von " + gebuehr + entgelte + (entgelte.empty() ? " wurde" : " wurden") + " als Abrechnungsposition übernommen.",
        "Gebührenvorschlag", MB_OK | (st.ok() ? MB_ICONINFORMATION : MB_ICONWARNING));
}

// Without a change the window closes unasked, even if the proposal was never kept.
void GebuehrenvorschlagDialog::reject() {
    if (!m_bGeaendert) return QDialog::reject();
    const int antwort = UiService::Get().MessageBox(
        "Der geänderte Gebührenvorschlag ist nicht als Abrechnungsposition übernommen. Soll er übernommen werden?\n\n"
        "Ja übernimmt ihn, Nein verwirft die Änderungen, Abbrechen lässt das Fenster mit ihnen offen.",
        "Gebührenvorschlag", MB_YESNOCANCEL | MB_ICONQUESTION | MB_NEIN_VERWIRFT);
    if (antwort == IDNO) return QDialog::reject();
    if (antwort != IDYES) return;
    if (!m_Vorschlag.ok) {
        // Nothing can be kept: the window stays, and says why.
        UiService::Get().MessageBox("Der Gebührenvorschlag kann nicht übernommen werden: " + m_Vorschlag.fehler + ".", "Gebührenvorschlag",
                                    MB_OK | MB_ICONWARNING);
        return;
    }
    // It reports its own result; the window closes only if the position was stored and otherwise
    // stays for another try.
    Uebernehmen();
    if (!m_bGeaendert) QDialog::reject();
}

void GebuehrenvorschlagDialog::Drucken() {
    if (!m_Vorschlag.ok) return;
    const std::string datei =
        UiService::Get().ChooseSaveFile("Gebührenvorschlag als PDF speichern", "PDF-Dateien (*.pdf)", "Gebührenvorschlag.pdf");
    if (datei.empty()) return;
    // The empty second cell makes DruckeHonorarliste treat these as text rows that span the page.
    // Lines of the proposal without an amount come out the same way.
    std::vector<std::vector<std::string>> zeilen = {{"Auftrag vom " + dervint::FormatDatum(m_pAuftrag->Datum()), ""}, {m_Wert.text, ""}};
    for (const auto& [was, betrag] : m_Vorschlag.zeilen) zeilen.push_back({was, betrag});
    std::string fehler;
    const bool ok = DruckeHonorarliste(datei, "Gebührenvorschlag", zeilen, fehler);
    UiService::Get().MessageBox(ok ? "Der Gebührenvorschlag wurde in die Datei " + datei + " gedruckt."
                                   : "Der Gebührenvorschlag kann nicht gedruckt werden: " + fehler,
                                "Gebührenvorschlag", MB_OK | (ok ? MB_ICONINFORMATION : MB_ICONWARNING));
}
