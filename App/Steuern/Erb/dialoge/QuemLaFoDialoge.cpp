// The farm units: the list over the alternative's unit set and the dialog of one unit as a
// binding table. New units and their items are made before their dialog and deleted again on
// Cancel; with OK unit, item, shares and the farm total are stored together.
#include "QuemLaFoDialoge.h"

#include <algorithm>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "ERBVermoegensgegenstand.h"
#include "Loeschfrage.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "mfc/UiService.h"

namespace {
namespace LAFO = FormIds::LAFO;
namespace LAFO1 = FormIds::LAFO1;
using L = ERBLaFo;

// One grid column of the unit list; the entry at index c - 1 describes grid column c.
struct LaFoSpalte {
    const char* titel;
    int prozent;
};
// The order is fixed by catchGetStyleRowCol, which picks the cell content by column number: 1
// location, 2 tax office, 3 value. The percentages add up to 100, so the columns fill the grid.
constexpr LaFoSpalte kLaFoSpalten[] = {{"Lage des Betriebs", 44}, {"Finanzamt", 30}, {"Wert", 26}};
// Must equal the number of entries in kLaFoSpalten, because the loops and the header cells index
// that array with column - 1 up to this count.
constexpr ROWCOL kLaFoSpaltenzahl = 3;
// Alternating background of the value column only: odd rows take the first colour, even rows the
// second.
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);

// Each entry ties a field of the unit form to a member of ERBLaFo. The table goes to the base
// class in the constructor of CQuemLaFoVermoegenDialog, so a further field needs a line here and
// no exchange code of its own.
const CTBindung<L> kLaFo[] = {
    Bindung::Text<L>(LAFO1::Lage, &L::m_LageInland),
    Bindung::Text<L>(LAFO1::Finanzamt, &L::m_Finanzamt),
    Bindung::Text<L>(LAFO1::Aktenzeichen, &L::m_Aktenzeichen),
    Bindung::Betrag<L>(LAFO1::Wert, &L::m_GemeinerWertSelbstermittelt),
    Bindung::Betrag<L>(LAFO1::Beguenstigt, &L::m_P13ABeguenstigt),
};

// Start of the estate item's name; OnExchanged appends the location, so "Hof Nord" becomes
// "LaFo-Vermögen - Hof Nord".
constexpr const char* kPraefix = "LaFo-Vermögen - ";

void Warnung(const std::string& text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }
}  // namespace

// --- cells ---

ERBLaFoData::ERBLaFoData(CQuemLaFoAuswahlDialog& dialog) : BGridCacheData(100, kLaFoSpaltenzahl, 0), m_Dialog(dialog) {
    ERBStErklAlternative* alt = dialog.Alternative();
    // Without an alternative the list starts with no rows. The count is a snapshot: Zeige must
    // store it again whenever the set grows or shrinks.
    StoreRowCount(alt ? static_cast<ROWCOL>(alt->m_objSetERBLaFo.GetNum()) : 0);
}

// A unit that was found has to be given back with Unget on the same set, as catchGetStyleRowCol
// does after filling its cell.
int ERBLaFoData::GetERBLaFo(ERBLaFo*& out, int position) {
    out = nullptr;
    ERBStErklAlternative* alt = m_Dialog.Alternative();
    // `out` is already null here, so a caller may test the result or the pointer.
    if (!alt) return kMapSetEnde;
    return alt->m_objSetERBLaFo.Get(out, position);
}

// Fills one cell on demand from the set, so the grid keeps no copy of the units besides its cache.
// Row 0 is the header, and row n shows the unit at set position n - 1.
int ERBLaFoData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    // `handled` stays 0 for these requests, which tells the caller that nothing was supplied.
    if (mode == kGXEntfernen || type == -1) return 0;
    handled = 1;
    // Keeps the index col - 1 below within kLaFoSpalten; the cell counts as handled but stays
    // empty.
    if (col == 0 || col > kLaFoSpaltenzahl) return 0;
    if (row == 0) {
        style.SetValue(kLaFoSpalten[col - 1].titel).SetHorizontalAlignment(GXHAlign::Links);
        return 0;
    }
    ERBLaFo* unit = nullptr;
    if (GetERBLaFo(unit, static_cast<int>(row) - 1) != 0 || !unit) return 0;  // unreadable: an empty row
    switch (col) {
        case 1:
            style.SetValue(unit->m_LageInland.Str());
            break;
        case 2:
            style.SetValue(unit->m_Finanzamt.Str());
            break;
        // Only column 3 gets here, since the check above excludes 0 and everything beyond the last
        // column.
        default:
            style.SetValue(unit->m_GemeinerWertSelbstermittelt)
                .SetHorizontalAlignment(GXHAlign::Rechts)
                .SetControl(kGXCtrlZahl)
                .SetInterior(row % 2 ? kUngerade : kGerade)
                .SetUserAttribute(kGXAttrStellen, "9")
                .SetUserAttribute(kGXAttrNachkomma, "0")
                .SetUserAttribute(kGXAttrTrenner, ".,")
                .SetUserAttribute(kGXAttrBetrag, "1");
    }
    // Ends the hold taken by GetERBLaFo. The alternative cannot be null at this point, because the
    // unit was just read from its set.
    m_Dialog.Alternative()->m_objSetERBLaFo.Unget(unit);
    return 0;
}

void ERBLaFoGrid::Initialize(int breite) {
    CGXGridCore::Initialize();
    SetFrozenRows(1, 1, 1);
    HideCols(0, 0);
    // Cells only display; values are changed in the dialog of the unit, not in the grid.
    StandardStyle().SetControl(kGXCtrlStatic);
    ColHeaderStyle().SetEnabled(false).SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColCount(kLaFoSpaltenzahl);
    // Just a starting size: OnInitDialog attaches the data afterwards, and Zeige stores the real
    // number of units.
    SetRowCount(1);
    // The multiplication comes first because the division is an integer one: at a width of 300 the
    // columns get 132, 90 and 78, while 44 / 100 alone would give 0.
    for (ROWCOL c = 1; c <= kLaFoSpaltenzahl; ++c) SetColWidth(c, c, kLaFoSpalten[c - 1].prozent * breite / 100);
}

// --- the list ---

BEGIN_MESSAGE_MAP(CQuemLaFoAuswahlDialog, CTDialog)
ON_COMMAND(LAFO::Bearbeiten, OnBearbeiten)
ON_COMMAND(LAFO::Neu, OnNew)
ON_COMMAND(LAFO::Loeschen, OnDelete)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CQuemLaFoAuswahlDialog::CQuemLaFoAuswahlDialog(CQuemDocument* doc, CWnd* parent) : CTDialog(LAFO::kFormFile, parent), m_pDoc(doc) {
    SetDocument(doc);
}

CQuemLaFoAuswahlDialog::~CQuemLaFoAuswahlDialog() {
    // The grid is a member and outlives this body, so it must let go of the data before the data
    // is deleted.
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CQuemLaFoAuswahlDialog::GetGebundeneIds() const { return {LAFO::Liste, LAFO::Bearbeiten, LAFO::Neu, LAFO::Loeschen}; }

// Looked up afresh on each call and null without a document or alternative, so callers have to
// test it.
ERBStErklAlternative* CQuemLaFoAuswahlDialog::Alternative() const { return m_pDoc ? m_pDoc->GetERBStErklAlternative() : nullptr; }

// With a nonzero `save` the views write their fields into the data, with 0 they show the data
// again. The list calls it with 1 on opening and with 0 on closing.
int CQuemLaFoAuswahlDialog::UpdateDocViews(int save) {
    if (m_pDoc)
        for (CNFormView* view : m_pDoc->GetViews()) view->UpdateData(save ? TRUE : FALSE);
    return 0;
}

int CQuemLaFoAuswahlDialog::CreateItem(CNItemBase& item) {
    // 0 reports that the item was not made here; only the list item is replaced by the grid.
    if (item.GetItemID() != LAFO::Liste) return 0;
    m_Grid.Create(0x900000, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        // A double click on the list does the same as the edit button.
        if (id == LAFO::Liste && code == 2) OnBearbeiten();
    });
    return 1;
}

BOOL CQuemLaFoAuswahlDialog::OnInitDialog() {
    // Entries still standing in the return form reach the data before the list reads it.
    UpdateDocViews(1);
    CTDialog::OnInitDialog();
    SetWindowText("Land- und forstwirtschaftliches Vermögen");
    delete m_pData;
    m_pData = new ERBLaFoData(*this);
    const CNItemBase* liste = FindItem(LAFO::Liste);
    // If the form has no list item the width falls back to 100, which makes the columns 44, 30 and
    // 26 wide.
    m_Grid.Initialize(liste ? liste->Spec().m_W : 100);
    CGXGridParam* param = m_Grid.GetParam();
    // The dialog stays the owner of the data and deletes it in its destructor.
    param->SetData(m_pData, false);
    param->EnableMoveCols(false);
    param->SetSpecialMode(kGXListeEinzeln);
    param->EnableSelection(kGXSelZeile);
    Zeige();
    // Gives the edit and delete buttons a target as soon as the list opens.
    if (m_pData->GetRowCount() > 0) m_Grid.SelectRange(CGXRange().SetRows(1, 1));
    // Has to follow Zeige, because the buttons depend on the row count stored there.
    SetzeKnoepfe();
    return 0;
}

// Brings the grid in line with the set: the new row count first, then the cached cells are
// dropped, then the redraw. Call it after each change to the units.
void CQuemLaFoAuswahlDialog::Zeige() {
    ERBStErklAlternative* alt = Alternative();
    if (!m_pData) return;
    m_pData->StoreRowCount(alt ? static_cast<ROWCOL>(alt->m_objSetERBLaFo.GetNum()) : 0);
    m_pData->RefreshBuffer();
    m_Grid.Redraw();
}

void CQuemLaFoAuswahlDialog::SetzeKnoepfe() {
    // A missing alternative counts as read-only, so nothing can be added or deleted then.
    const bool lesen = !Alternative() || (m_pDoc && m_pDoc->IsNurLesen());
    const bool zeilen = m_pData && m_pData->GetRowCount() > 0;
    EnableFormItem(LAFO::Neu, lesen ? 0 : 1);
    // Stays enabled in a read-only declaration, so that a unit can still be looked at;
    // OnBearbeiten stores nothing in that case.
    EnableFormItem(LAFO::Bearbeiten, zeilen ? 1 : 0);
    EnableFormItem(LAFO::Loeschen, zeilen && !lesen ? 1 : 0);
}

// Returns the grid row counted from 1, or 0 for no choice. Callers subtract 1 to get the set
// position.
int CQuemLaFoAuswahlDialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    // The row the list shows as chosen: the current one when the view has marked none (its
    // first focus can clear the marking the dialog made when it opened).
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1 && m_pData && r <= m_pData->GetRowCount()) return static_cast<int>(r);
    return 0;
}

// The calculations come before the storing: the item takes the unit's value, then the farm total
// is formed, and only then are the three records stored and the project saved. A failed
// calculation therefore returns before anything is stored.
bool CQuemLaFoAuswahlDialog::Uebernimm(ERBLaFo* unit) {
    ERBStErklAlternative* alt = Alternative();
    benvar::Status status;
    if (unit->Berechnen(status) != 0) {
        Warnung("Der Wert des Betriebs konnte nicht in den Vermögensgegenstand übernommen werden.\n" + status.message);
        return false;
    }
    if (const int rc = alt->CalcLaFoWertInland(); rc != 0) {
        Warnung("Die Summe des land- und forstwirtschaftlichen Vermögens konnte nicht berechnet werden.\n" +
                alt->m_objSetERBLaFo.ReadErrorFor(rc).message);
        return false;
    }
    // A unit without a readable item skips this step; unit and alternative are stored all the
    // same.
    if (auto item = unit->m_odERBVermoegensgegenstand.Fetch()) item->StoreMap(1, 0);
    unit->StoreMap(1, 0);
    alt->StoreMap(1, 0);
    ERBMainApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    // A nonzero result means the save failed. Without an application object the save is left out
    // and the method still returns true.
    if (app && app->DoProjektSpeichern(false) != 0) {
        Warnung("Das land- und forstwirtschaftliche Vermögen konnte nicht gespeichert werden: " + app->GetStoreErrorText());
        return false;
    }
    return true;
}

// Runs in a fixed order: make unit and item, show the dialog, append both to their sets, link
// them, divide the item among the acquirers, calculate and store.
void CQuemLaFoAuswahlDialog::OnNew() {
    ERBStErklAlternative* alt = Alternative();
    ERBMainApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    if (!alt || !app || m_pDoc->IsNurLesen()) return;
    auto* unit = new ERBLaFo(app->GetProjectBase());
    auto* item = new ERBVermoegensgegenstand(app->GetProjectBase());
    // Either record may fail to come into being; both are deleted then, so that no half of the
    // pair remains.
    if (!unit->GetObject() || !item->GetObject()) {
        unit->Delete();
        item->Delete();
        Warnung("Der neue Betrieb konnte nicht angelegt werden.");
        return;
    }
    // The item is handed over separately because the unit has no link to it yet, and the dialog
    // must write the name into it.
    CQuemLaFoVermoegenDialog dialog(unit, this, item);
    if (dialog.DoModal() != IDOK) {
        unit->Delete();
        item->Delete();
        return;
    }
    if (alt->m_objSetERBLaFo.Append(unit) != 0 || alt->m_objSetERBVermoegensgegenstand.Append(item) != 0) {
        Warnung("Der neue Betrieb konnte nicht angelegt werden.");
        return;
    }
    // Linked once the set holds the item: the link then reaches the set's record.
    unit->m_odERBVermoegensgegenstand.SetReference(item);
    // Each acquirer gets his share of the new item.
    alt->DivideVGtoErben(item);
    // Needs the link set above, since it fetches the item through the unit in order to store it.
    Uebernimm(unit);
    item->Forget();
    unit->Forget();
    Zeige();
    // Append puts the unit at the end, so the row count is also its row: a fourth unit is selected
    // in row 4.
    const ROWCOL row = m_pData->GetRowCount();
    m_Grid.SelectRange(CGXRange().SetRows(row, row));
    SetzeKnoepfe();
}

void CQuemLaFoAuswahlDialog::OnBearbeiten() {
    ERBStErklAlternative* alt = Alternative();
    const int row = GewaehlteZeile();
    if (!alt || row < 1) return;
    auto unit = alt->m_objSetERBLaFo.Fetch(row - 1);
    // A read error is reported with its reason; a position that simply holds no unit ends the
    // command silently.
    if (!unit) {
        if (unit.Lesefehler()) Warnung("Der Betrieb konnte nicht gelesen werden.\n" + unit.GetStatus().message);
        return;
    }
    CQuemLaFoVermoegenDialog dialog(unit.get(), this);
    // In a read-only declaration OK closes the unit's dialog without calculating or storing.
    if (dialog.DoModal() == IDOK && !m_pDoc->IsNurLesen()) Uebernimm(unit.get());
    Zeige();
}

void CQuemLaFoAuswahlDialog::OnDelete() {
    ERBStErklAlternative* alt = Alternative();
    const int row = GewaehlteZeile();
    if (!alt || row < 1 || m_pDoc->IsNurLesen()) return;
    {
        // Checks that the unit can be read before the user is asked. The inner block ends this
        // hold before the question and the deletion.
        auto unit = alt->m_objSetERBLaFo.Fetch(row - 1);
        if (!unit) {
            if (unit.Lesefehler()) Warnung("Der Betrieb konnte nicht gelesen werden.\n" + unit.GetStatus().message);
            return;
        }
    }
    if (!SteuerLoeschenBestaetigt("Soll das Vermögen wirklich gelöscht werden?")) return;
    if (!Entferne(row)) return;
    Zeige();
    if (const ROWCOL n = m_pData->GetRowCount(); n > 0) {
        // Selects the row that moved up, or the new last one: deleting row 3 of 3 selects row 2,
        // deleting row 1 of 3 selects row 1 again.
        const ROWCOL r = std::min<ROWCOL>(row, n);
        m_Grid.SelectRange(CGXRange().SetRows(r, r));
    }
    SetzeKnoepfe();
}

// Works in two stages: first the estate item is unlinked and removed, then the unit itself. The
// first stage can still be undone, so a failure there leaves the unit in place.
bool CQuemLaFoAuswahlDialog::Entferne(int row) {
    ERBStErklAlternative* alt = Alternative();
    if (!alt) return false;
    ERBLaFoSet& set = alt->m_objSetERBLaFo;
    {
        auto unit = set.Fetch(row - 1);
        if (!unit) {
            if (unit.Lesefehler()) Warnung("Der Betrieb konnte nicht gelesen werden.\n" + unit.GetStatus().message);
            return false;
        }
        auto held = unit->m_odERBVermoegensgegenstand.Fetch();
        // Stops here because otherwise the unit would vanish while its item stayed in the estate.
        if (held.Lesefehler()) {
            Warnung("Der Betrieb konnte nicht gelöscht werden: sein Vermögensgegenstand ist nicht lesbar.\n" + held.GetStatus().message);
            return false;
        }
        if (ERBVermoegensgegenstand* item = held.get()) {
            // The item leaves the estate with the acquirers' shares of it.
            kordavel::Pin pin(item);
            // The pin above keeps the item in existence after this handle is given up, so that it
            // can be removed and, on failure, linked again.
            held.Reset();
            unit->m_odERBVermoegensgegenstand.SetReference(nullptr);
            if (alt->RemoveERBVermoegensgegenstand(item) != 0) {
                // Restores the link, which makes the message true that nothing was deleted.
                unit->m_odERBVermoegensgegenstand.SetReference(item);
                Warnung("Der Vermögensgegenstand des Betriebs konnte nicht entfernt werden. Es wurde nichts gelöscht.");
                return false;
            }
        }
    }
    ERBLaFo* aktuell = nullptr;
    // Get moves the set to this position, and the Delete that follows acts on the current
    // position.
    if (set.Get(aktuell, row - 1) == 0 && aktuell) {
        set.Unget(aktuell);
        set.Delete();
    }
    // The total has to be formed again now that the unit is gone, and before the alternative is
    // stored.
    alt->CalcLaFoWertInland();
    alt->StoreMap(1, 0);
    if (ERBMainApp* app = m_pDoc->GetApp(); app && app->DoProjektSpeichern(false) != 0)
        Warnung("Das Löschen des Betriebs konnte nicht gespeichert werden: " + app->GetStoreErrorText());
    // Also reached when the save failed: the unit has already left the set, so the caller must
    // redraw its list.
    return true;
}

// The list's only button that ends it is "Schließen" (its OK): × and Escape do what it does.
void CQuemLaFoAuswahlDialog::OnCancel() { OnOK(); }

// The list stored every change already; closing shows the new total in the return form.
void CQuemLaFoAuswahlDialog::OnOK() {
    EndDialog(IDOK);
    // Loads the return form again, in contrast to the saving call on opening.
    UpdateDocViews(0);
}

// --- one unit ---

BEGIN_MESSAGE_MAP(CQuemLaFoVermoegenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

CQuemLaFoVermoegenDialog::CQuemLaFoVermoegenDialog(ERBLaFo* unit, CWnd* parent, ERBVermoegensgegenstand* item)
    : CTSatzTabellenDialog<ERBLaFo>(LAFO1::kFormFile, parent, kLaFo), m_pUnit(unit), m_pItem(item) {}

BOOL CQuemLaFoVermoegenDialog::OnInitDialog() {
    CTSatzTabellenDialog<ERBLaFo>::OnInitDialog();
    SetWindowText("Land- und Forstwirtschaftliches Vermögen");
    return 0;
}

void CQuemLaFoVermoegenDialog::OnExchanged(BOOL saved) {
    // The name is set only after fields were written to the unit; filling the form leaves it
    // alone.
    if (!saved || !m_pUnit) return;
    if (m_pItem) {
        m_pItem->m_Bezeichnung = kPraefix + m_pUnit->m_LageInland.Str();
        return;
    }
    // An existing unit reaches its item through the link, and the name follows each change of
    // location.
    if (auto item = m_pUnit->m_odERBVermoegensgegenstand.Fetch()) item->m_Bezeichnung = kPraefix + m_pUnit->m_LageInland.Str();
}
