// The asset-line list dialogs: the family table, the grid's cells over the working copy, and
// OK's merge into the declaration alternative.
#include "Vermoegensliste.h"

#include <algorithm>

#include "ERBAnteilEx.h"
#include "ERBErben.h"
#include "Loeschfrage.h"
#include "Wertpruefung.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"

namespace {
using S = SteuerSpaltenArt;
using A = ERBStErklAlternative;
using Z = ERBSNKAktie;

constexpr int kVermoegenListe = 16100, kVermoegenNeu = 11201, kVermoegenLoeschen = 11202;
// The item's style gets a border and a horizontal scroll bar.
constexpr unsigned kVermoegenRahmen = 0x00800000u, kVermoegenHScroll = 0x00100000u;
// Share and amount cells, row by row.
constexpr GXColor kVermoegenUngerade = GXRgb(255, 255, 192), kVermoegenGerade = GXRgb(255, 255, 128);

std::string ErbenText(const ERBErben& e) {
    std::string s = e.m_Name.Str();
    if (!e.m_Vorname.Str().empty()) s += ", " + e.m_Vorname.Str();
    return s;
}
}  // namespace

bool SteuerListenArt::HatDritten() const {
    return std::any_of(spalten.begin(), spalten.end(), [](const SteuerListenSpalte& s) { return s.art == S::Dritter; });
}

int SteuerListenArt::Spalte(SteuerSpaltenArt art) const {
    for (size_t i = 0; i < spalten.size(); ++i)
        if (spalten[i].art == art) return static_cast<int>(i + 1);
    return 0;
}

// --- grid data ---

ERBVermoegenszeilenData::ERBVermoegenszeilenData(CSteuerVermoegenslisteDialog& dialog)
    : BGridListData(dialog, kVermoegenListe, 100, static_cast<ROWCOL>(dialog.Art().spalten.size()), 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Zeilen().size()));
    // A number the line never holds below 0 (as the check of stored values knows it) refuses a
    // negative entry in its cells.
    for (const SteuerListenSpalte& sp : dialog.Art().spalten) m_AbNull.push_back(sp.zahl && steuercalc::NieNegativ(sp.zahl));
    // The names go in by heir position, so the index of a choice is also the index into the
    // dialog's list of heir objects.
    if (dialog.Art().HatDritten())
        for (const std::string& name : dialog.ErbenNamen()) m_ChoiceList += name + "\n";
}

// Takes the rows out of the grid's store and out of the working copy together, since row r must
// remain entry r - 1 of m_Zeilen. The base class goes first: if it refuses, the working copy is
// left as it was. The bounds are 1-based and inclusive, so from 2 to 3 erases entries 1 and 2.
// Only pointers are erased here; the set of lines is not touched before OK.
bool ERBVermoegenszeilenData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    if (!BGridListData::StoreRemoveRows(from, to)) return false;
    auto& zeilen = m_Dialog.m_Zeilen;
    // A new row has no record yet: it simply goes.
    zeilen.erase(zeilen.begin() + (from - 1), zeilen.begin() + to);
    return true;
}

void ERBVermoegenszeilenData::ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) {
    const auto& spalten = m_Dialog.Art().spalten;
    if (col < 1 || col > static_cast<ROWCOL>(spalten.size())) return;
    const SteuerListenSpalte& sp = spalten[static_cast<size_t>(col - 1)];
    if (row == 0) {
        style.SetValue(sp.titel);
        return;
    }
    // Set ahead of the switch so that it reaches number columns of each kind: share, amount and
    // plain number.
    if (m_AbNull[static_cast<size_t>(col - 1)]) style.SetUserAttribute(kGXAttrAbNull, "1");
    switch (sp.art) {
        case S::Text:
            break;
        case S::Zahl:
            // The look of a text, read as a German amount all the same.
            style.SetControl(kGXCtrlZahl).SetBetragFormat();
            break;
        case S::RechtsText:
            style.SetHorizontalAlignment(GXHAlign::Rechts);
            break;
        case S::Anteil:
        case S::Betrag:
            style.SetHorizontalAlignment(GXHAlign::Rechts)
                .SetControl(kGXCtrlZahl)
                .SetInterior(row % 2 ? kVermoegenUngerade : kVermoegenGerade);
            // A share not entered shows empty: "0,00000" read as a share of nothing.
            if (sp.art == S::Anteil)
                style.SetUserAttribute(kGXAttrStellen, "3").SetUserAttribute(kGXAttrNachkomma, "5").SetUserAttribute(kGXAttrNullText, "");
            else
                style.SetBetragFormat();
            break;
        case S::Dritter:
            style.SetHorizontalAlignment(GXHAlign::Links).SetControl(kGXCtrlAuswahl).SetChoiceList(m_ChoiceList);
            break;
    }
}

// --- grid ---

void ERBVermoegenszeilenGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    StandardStyle().SetControl(kGXCtrlText).SetHorizontalAlignment(GXHAlign::Links).SetVerticalAlignment(GXVAlign::Mitte);
    RowHeaderStyle().SetHorizontalAlignment(GXHAlign::Rechts);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    // Without a column table only the general styles above apply and the widths stay as they are.
    if (!m_pArt) return;
    // Multiplying before dividing keeps the integer result: 3 * 720 / 100 gives 21 pixels for the
    // row header, whereas 3 / 100 would already be 0.
    SetColWidth(0, 0, 3 * m_nClientBreite / 100);
    for (size_t i = 0; i < m_pArt->spalten.size(); ++i) {
        const auto c = static_cast<ROWCOL>(i + 1);
        SetColWidth(c, c, m_pArt->spalten[i].breite * m_nClientBreite / 100);
    }
}

// --- dialog ---

BEGIN_MESSAGE_MAP(CSteuerVermoegenslisteDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kVermoegenNeu, OnNew)
ON_COMMAND(kVermoegenLoeschen, OnDelete)
END_MESSAGE_MAP()

CSteuerVermoegenslisteDialog::CSteuerVermoegenslisteDialog(const SteuerListenArt& art, CDocument* document, CWnd* parent)
    : CTDialog("*WP1.RRC", parent), m_Art(art) {
    SetDocument(document);
    // Dialog and grid both refer to the caller's table without copying it, so it must outlive the
    // dialog.
    m_Grid.m_pArt = &art;
}

CSteuerVermoegenslisteDialog::~CSteuerVermoegenslisteDialog() {
    // The grid is a member and is destroyed only after this body, so it has to let go of the cell
    // data before that is deleted.
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CSteuerVermoegenslisteDialog::GetGebundeneIds() const {
    return {IDOK, kVermoegenNeu, kVermoegenLoeschen, kVermoegenListe};
}

int CSteuerVermoegenslisteDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != kVermoegenListe) return 0;
    return m_Grid.Create(kVermoegenRahmen | kVermoegenHScroll, item) ? 1 : 0;
}

BOOL CSteuerVermoegenslisteDialog::OnInitDialog() {
    // Saves the main views first, so that the lines and heirs read below include what was just
    // entered there.
    UpdateDocViews(1);
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText(m_Art.titel);
    CGXGridCombo::RegisterClass();
    ERBSNKAktieSet* zeilen = ZeilenSet();
    m_bNurLesen = EignerNurLesen();
    // On this way out m_pData stays null: New and Delete then do nothing, and OK acts as Cancel
    // because the list is read-only.
    if (!ok || !zeilen) {
        m_bNurLesen = true;
        EnableFormItem(kVermoegenNeu, 0);
        EnableFormItem(kVermoegenLoeschen, 0);
        return 0;
    }
    std::string fehler;
    ERBSNKAktieSet& set = *zeilen;
    // The loop has no count to go by; kMapSetEnde is its regular end. Any other non-zero code is a
    // read error, which keeps the lines read so far for display but makes the list read-only
    // further down.
    for (int i = 0;; ++i) {
        ERBSNKAktie* line = nullptr;
        const int rc = set.Get(line, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            fehler = set.ReadErrorFor(rc).message;
            break;
        }
        // Null entries must not come from reading, because a null in m_Zeilen marks a row the user
        // has added.
        if (!line) continue;
        m_Zeilen.push_back(line);
        set.Unget(line);
    }
    // Heirs are read only for a table with a third-party column. Objects and names are appended in
    // pairs, so one index serves both lists.
    if (ERBStErklAlternative* alt = m_Art.HatDritten() ? Alternative() : nullptr) {
        const int rc = alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
            m_Erben.push_back(e.GetObject());
            m_ErbenNamen.push_back(ErbenText(e));
        });
        // The first error is the one reported; a failure in the lines is not replaced by one in
        // the heirs.
        if (rc != 0 && fehler.empty()) fehler = alt->m_objSetERBErben.ReadErrorFor(rc).message;
    }
    if (!fehler.empty()) {
        // A list shown in part must not be written back: the lines not read would be lost.
        AfxMessageBox("Die Liste „" + std::string(m_Art.titel) +
                          "“ konnte nicht vollständig gelesen werden; sie wird nur zum Lesen geöffnet.\n" + fehler,
                      MB_OK | MB_ICONWARNING);
        m_bNurLesen = true;
    }
    SetListExchange(kVermoegenListe, this);
    // The constructor takes the row count and the heirs' names from the dialog, so both lists must
    // be filled by now.
    m_pData = new ERBVermoegenszeilenData(*this);
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    m_Grid.GetParam()->EnableMoveCols(false);
    m_Grid.GetParam()->EnableSelection(129);
    m_Grid.GetParam()->EnableTrackRowHeight(0);
    if (m_bNurLesen) m_Grid.StandardStyle().SetReadOnly(true);
    if (!m_Zeilen.empty()) {
        m_Grid.SelectRange(CGXRange().SetRows(1, 1), true);
        m_Grid.SetCurrentCell(1, 1);
    }
    EnableFormItem(kVermoegenNeu, m_bNurLesen ? 0 : 1);
    GreyDelete();
    m_Grid.Redraw();
    return 0;
}

// Depends on the current row count, so it has to be called again after each change of the rows, as
// New and Delete do.
void CSteuerVermoegenslisteDialog::GreyDelete() { EnableFormItem(kVermoegenLoeschen, !m_bNurLesen && m_Grid.GetRowCount() > 0 ? 1 : 0); }

void CSteuerVermoegenslisteDialog::OnNew() {
    if (m_bNurLesen || !ZeilenSet() || !m_pData) return;
    // The row gets its line and item only on OK: until then nothing of it is in the database.
    m_Zeilen.push_back(nullptr);
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    // The store has to grow along with m_Zeilen: with four lines present, the new entry has index
    // 4 and is shown as grid row 5.
    m_pData->StoreRowCount(row);
    m_Grid.SelectRange(CGXRange().SetRows(row, row), true);
    m_Grid.SetCurrentCell(row, 1);
    m_Grid.Redraw(2, 1);
    GreyDelete();
    // What the user types next goes into the new row, not to the button.
    SetFocus(kVermoegenListe);
}

void CSteuerVermoegenslisteDialog::OnDelete() {
    if (m_bNurLesen || !m_pData) return;
    std::vector<ROWCOL> rows;
    // Only the first row of the selection is deleted, even if more are selected; a value below 1
    // would be the header.
    if (m_Grid.GetSelectedRows(rows, false, true) == 0 || rows.front() < 1) return;
    const ROWCOL row = rows.front();
    if (!SteuerLoeschenBestaetigt(SteuerZeilenLoeschfrage(static_cast<long>(row), m_Grid.GetDisplayText(row, 1)))) return;
    // The working copy is not shortened here but in StoreRemoveRows, which keeps it in step with
    // the grid.
    m_Grid.RemoveRows(row, row, 2, 0);
    GreyDelete();
}

void CSteuerVermoegenslisteDialog::OnCancel() { CTDialog::OnCancel(); }

int CSteuerVermoegenslisteDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (row < 0 || row >= static_cast<long>(m_Zeilen.size())) return 0;
    switch (ex.GetAction()) {
        case TNLDataExchange::kCheck:
            return 0;
        case TNLDataExchange::kStoreEdited:
            return 1;  // kept in the grid's cache until OK
        default:
            break;
    }
    ERBSNKAktie* line = m_Zeilen[static_cast<size_t>(row)];
    // A new row can be shown, with empty cells, but there is no record to store into.
    if (!line && !ex.IsLoading()) return 0;
    PtString leer;
    double null = 0;
    for (size_t c = 0; c < m_Art.spalten.size(); ++c) {
        const SteuerListenSpalte& sp = m_Art.spalten[c];
        const int col = static_cast<int>(c + 1);
        switch (sp.art) {
            case S::Text:
            case S::RechtsText:
                ex.TDXData(col, line ? line->*sp.text : leer);
                break;
            case S::Anteil:
            case S::Betrag:
            case S::Zahl:
                // Both branches name a variable, so the exchange can read it on loading and write
                // straight into the line on storing. The scratch value is reset each time, so
                // nothing left from an earlier column shows up in a new row.
                ex.TDXData(col, line ? line->*sp.zahl : (null = 0));
                break;
            case S::Dritter:
                // Only shown here: a contract changes the item's shares and not a field of the
                // line, so a new choice travels through ZeileAusGrid to the merge.
                if (ex.IsLoading()) {
                    int dritter = DritterPosition(line);
                    ex.TDXData(col, dritter);
                }
                break;
        }
    }
    return 1;
}

// Goes from the line through its estate item, that item's first share and the share's extension to
// the heir, and looks the heir's object up in m_Erben. A missing link, an item without a contract
// or an heir not in the list all give -1.
int CSteuerVermoegenslisteDialog::DritterPosition(ERBSNKAktie* line) {
    if (!line) return -1;
    auto item = line->m_odERBVermoegensgegenstand.Fetch();
    if (!item || !item->m_bVertragZugDritter) return -1;
    auto share = item->m_objSetERBAnteil.Fetch(0);
    if (!share || !share->m_pobjERBAnteilEx) return -1;
    auto heir = share->m_pobjERBAnteilEx->m_odErben.Fetch();
    if (!heir) return -1;
    const auto at = std::find(m_Erben.begin(), m_Erben.end(), heir->GetObject());
    return at == m_Erben.end() ? -1 : static_cast<int>(at - m_Erben.begin());
}

void CSteuerVermoegenslisteDialog::OnOK() {
    // A read-only list may be incomplete, so OK must never reach the merge and closes like Cancel.
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    std::string fehler;
    if (Uebernehmen(fehler) != 0) {
        AfxMessageBox("Die Liste „" + std::string(m_Art.titel) + "“ wurde nicht übernommen.\n" + fehler, MB_OK | MB_ICONWARNING);
        return;  // nothing written; the dialog stays open
    }
    EndDialog(IDOK);
    // The counterpart of the save on opening: the views load again, now that the merge and the
    // total are done.
    UpdateDocViews(0);
    NachUebernahme();
}

Vermoegenszeile CSteuerVermoegenslisteDialog::ZeileAusGrid(size_t k) {
    Vermoegenszeile z;
    // A new row leaves z.zeile unset, which distinguishes it from a row that was read from the
    // set.
    if (ERBSNKAktie* line = m_Zeilen[k]) z.zeile = line->GetObject();
    // The cells the user typed in the row, kept in the grid's cache until now.
    const TNLDataExchange ex = m_pData->StoreExchange(static_cast<ROWCOL>(k + 1));
    // Only cells held in the cache are passed on, so a column the user did not edit is absent from
    // the result instead of being sent as empty or 0.
    for (const auto& [col, zelle] : ex.Zellen()) {
        if (col < 1 || col > static_cast<int>(m_Art.spalten.size())) continue;
        const SteuerListenSpalte& sp = m_Art.spalten[static_cast<size_t>(col - 1)];
        switch (sp.art) {
            case S::Text:
            case S::RechtsText:
                // A cell that holds no text counts as emptied; in the number columns below, a cell
                // without a number likewise becomes 0.
                z.texte.emplace_back(sp.text, zelle.art == TNLZelle::Art::Text ? zelle.text : std::string());
                break;
            case S::Anteil:
            case S::Betrag:
            case S::Zahl:
                z.betraege.emplace_back(sp.zahl, zelle.art == TNLZelle::Art::Zahl ? zelle.zahl : 0.0);
                break;
            case S::Dritter:
                // Positions are those of the heirs read when the dialog opened.
                z.dritterGewaehlt = true;
                // Choosing nobody and not touching the cell are different things: a choice of -1
                // gives a null heir with dritterGewaehlt set, while an untouched cell leaves the
                // flag alone.
                z.dritter = zelle.wahl >= 0 && static_cast<size_t>(zelle.wahl) < m_Erben.size() ? m_Erben[static_cast<size_t>(zelle.wahl)]
                                                                                                : nullptr;
                break;
        }
    }
    return z;
}

int CSteuerVermoegenslisteDialog::Uebernehmen(std::string& fehler) {
    ERBSNKAktieSet* zeilen = ZeilenSet();
    // Lines with estate items need the inheritance alternative that holds the items.
    ERBStErklAlternative* alt = MitGegenstaenden() ? Alternative() : nullptr;
    if (!zeilen || !m_pData || (MitGegenstaenden() && !alt)) {
        fehler = "Es ist keine Erklärungsalternative geöffnet.";
        return -1;
    }
    std::vector<Vermoegenszeile> bearbeitet;
    bearbeitet.reserve(m_Zeilen.size());
    // All rows are gathered before the merge starts. Deleted rows are already gone from m_Zeilen
    // and so do not appear in the list handed over.
    for (size_t k = 0; k < m_Zeilen.size(); ++k) bearbeitet.push_back(ZeileAusGrid(k));
    double summe = 0;
    // The merge also fills summe, which is passed by address; it is used only once the status is
    // ok, so a failure leaves the owner's total unchanged.
    const benvar::Status st = UebernimmVermoegenszeilen({zeilen, Datenbank(), alt, m_Art.praefix, &summe}, bearbeitet);
    if (!st.ok()) {
        fehler = st.message;
        return -1;
    }
    SetzeSumme(summe);
    // The lines belong to the set now; the closing dialog shows none of them any more.
    m_Zeilen.clear();
    // The lines are cleared before this refresh, so a row exchange it might cause finds no entry
    // and returns 0.
    m_pData->RefreshBuffer();
    m_pData->StoreRowCount(0);
    return 0;
}
