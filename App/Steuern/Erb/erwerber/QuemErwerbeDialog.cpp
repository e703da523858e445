// The acquisitions dialog: the share grid over the working copy of the acquirer's shares, the
// item grid with what is left of each item, and OK carrying the copy out as one unit.
#include "QuemErwerbeDialog.h"

#include <cmath>

#include "ERBAnteil.h"
#include "ERBAnteilEx.h"
#include "ERBAnteilPruefung.h"
#include "ERBDialogUmgebung.h"
#include "ERBMainApp.h"
#include "ERBSNKAktie.h"
#include "ERBSt1.h"
#include "ERBVermoegensgegenstand.h"
#include "Erwerbsanteile.h"
#include "Loeschfrage.h"
#include "QuemFormBasis.h"
#include "mfc/UiService.h"

namespace {

constexpr int kAnteile = 20010, kVermoegen = 16100, kErwerbBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;
constexpr unsigned kRahmen = 0x00800000u, kVScroll = 0x00200000u;
constexpr GXColor kErwerbUngerade = GXRgb(255, 255, 192), kErwerbGerade = GXRgb(255, 255, 128);
constexpr GXColor kRot = GXRgb(255, 0, 0), kBlau = GXRgb(0, 0, 255), kSchwarz = GXRgb(0, 0, 0);

constexpr const char* kWertpapierHinweis =
    "Nur bei einem Wertpapierbestand: Wählen Sie, ob das Vermächtnis die Wertpapiere selbst zuwendet (ein Sachvermächtnis, "
    "seine Last betrifft nur diesen Bestand) oder einen aus dem Bestand gezahlten Betrag (ein Geldvermächtnis).";
// The choice of a legacy of securities, in the order of its list: "ja" the holding itself, "nein"
// an amount paid from it.
constexpr const char* kWertpapierWahl = "die Wertpapiere selbst\nein Betrag daraus\n";

struct ErwerbSpalte {
    const char* titel;
    const char* hinweis;
    int breite;  // percent of the grid's width
    GXHAlign ausrichtung;
};
// Indexed directly by grid column, so the order here is tied to the column numbers tested in
// GetStyleRowCol and PruefeZelle. The widths add up to 100 percent (5 + 44 + 12 + 18 + 21).
const ErwerbSpalte kAnteilSpalten[] = {
    {"", "", 5, GXHAlign::Rechts},
    {"Erwerb", "", 44, GXHAlign::Links},
    {"Anteil", "Tragen Sie in diese Spalte den gewünschten prozentualen Anteil am Vermögensgegenstand ein.", 12, GXHAlign::Rechts},
    {"Betrag", "Tragen Sie in diese Spalte den gewünschten absoluten Anteil am Vermögensgegenstand ein.", 18, GXHAlign::Rechts},
    {"Vermacht ist", kWertpapierHinweis, 21, GXHAlign::Links},
};
// Column 0 has width 0 and is hidden by the grid's Initialize; the entry is still needed so that
// the index stays the column number.
const ErwerbSpalte kVermoegenSpalten[] = {
    {"", "", 0, GXHAlign::Rechts},
    {"Posten", "", 56, GXHAlign::Links},
    {"Gesamtwert", "", 20, GXHAlign::Rechts},
    {"Vermächtnisanteil", "", 24, GXHAlign::Rechts},
};

constexpr const char* kDoppelt = "Für die Vermögensart wurde bereits ein Erbanteil angelegt";
constexpr const char* kErbanfall = "Anteil am Erbanfall!";
constexpr const char* kVermaechtnis = "Anteil am Vermächtnis!";

void Kopf(CGXStyle& style, const ErwerbSpalte& s) {
    style.SetValue(s.titel).SetHorizontalAlignment(s.ausrichtung);
    if (*s.hinweis) style.SetToolTip(s.hinweis);
}

// Colours the row by its parity, so row 1 gets the odd shade and row 2 the even one. The style is
// returned so that callers can chain the value and text colour.
CGXStyle& ErwerbBetrag(CGXStyle& style, ROWCOL row) {
    return style.SetControl(kGXCtrlZahl)
        .SetBetragFormat()
        .SetHorizontalAlignment(GXHAlign::Rechts)
        .SetInterior(row % 2 ? kErwerbUngerade : kErwerbGerade);
}

// The object a one-element reference names, without reading it; 0 for none.
template <class Ref>
PtOid RefOid(Ref& ref) {
    const StSubObjectMengeEintrag* e = ref.GetEintrag();
    return e ? e->Elements().GetOidAt(0) : 0;
}

}  // namespace

// --- grid data ---

ROWCOL ERBErwerberAnteilData::GetRowCount() const {
    // Share rows come first, sub-legacies after them: 3 shares and 2 sub-legacies give 5 rows, of
    // which rows 4 and 5 are sub-legacies.
    return static_cast<ROWCOL>(m_Dialog.Zeilen().size() + m_Dialog.Untervermaechtnisse().size());
}

bool ERBErwerberAnteilData::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType, int) {
    if (col < 0 || col > 4) return false;
    if (row == 0) {
        Kopf(style, kAnteilSpalten[col]);
        return true;
    }
    if (col == 0) return false;
    const auto n = static_cast<ROWCOL>(m_Dialog.Zeilen().size());
    if (row <= n) {
        const QuemErwerbZeile& z = m_Dialog.Zeilen()[static_cast<size_t>(row - 1)];
        if (col == 1) {
            // The item of a stored share stays: re-pointing it would leave it counted in its old item.
            const bool offen = !z.anteil && !m_Dialog.IstNurLesen();
            // The choice index is the index into Gegenstaende, because Lies appends to the item
            // list and to the choice text in the same step. A new row has -1 and shows no choice.
            style.SetControl(kGXCtrlAuswahl).SetChoiceList(m_Dialog.Auswahlliste()).SetChoice(z.gegenstand);
            style.SetEnabled(offen).SetReadOnly(!offen);
            return true;
        }
        if (col == 4) {
            // Asked only of a share in a securities holding; shown open until the user chooses.
            const bool frage = z.gegenstand >= 0 && m_Dialog.Gegenstaende()[static_cast<size_t>(z.gegenstand)].wertpapiere;
            // A row without an item, or with an item that is no securities holding, gets an empty
            // locked cell, so the question cannot be answered where it has no meaning.
            if (!frage) {
                style.SetControl(kGXCtrlStatic).SetValue("").SetEnabled(false).SetReadOnly(true);
                return true;
            }
            // Position 0 is the holding itself and 1 an amount from it. This must agree with the
            // order of kWertpapierWahl and with the way PruefeZelle turns the choice back into an
            // answer; -1 leaves the question visibly open.
            const int wahl = z.wertpapiereSelbst == benvar::JaNein::Antwort::Ja     ? 0
                             : z.wertpapiereSelbst == benvar::JaNein::Antwort::Nein ? 1
                                                                                    : -1;
            style.SetControl(kGXCtrlAuswahl).SetChoiceList(kWertpapierWahl).SetChoice(wahl).SetToolTip(kWertpapierHinweis);
            if (m_Dialog.IstNurLesen()) style.SetReadOnly(true);
            return true;
        }
        if (col == 2)
            style.SetControl(kGXCtrlZahl)
                .SetUserAttribute(kGXAttrNullText, "")
                .SetUserAttribute(kGXAttrStellen, "3")
                .SetUserAttribute(kGXAttrNachkomma, "2")
                .SetUserAttribute(kGXAttrTrenner, ".,")
                .SetHorizontalAlignment(GXHAlign::Rechts)
                .SetInterior(row % 2 ? kErwerbUngerade : kErwerbGerade)
                .SetValue(z.prozent);
        else
            ErwerbBetrag(style, row).SetValue(z.betrag);
        // Shared by percent and amount: a share fixed apart from the quota is red with the legacy
        // tool tip, one by quota black with the estate tool tip.
        style.SetTextColor(z.fest ? kRot : kSchwarz).SetToolTip(z.fest ? kVermaechtnis : kErbanfall);
        if (m_Dialog.IstNurLesen()) style.SetReadOnly(true);
        return true;
    }
    // Past the share rows the index starts again at 0: with n = 3, row 4 is sub-legacy 0. The row
    // must not exceed GetRowCount, as it is not checked again here.
    const QuemUntervermaechtnis& u = m_Dialog.Untervermaechtnisse()[static_cast<size_t>(row - n - 1)];
    style.SetEnabled(false).SetReadOnly(true);
    if (col == 4)
        style.SetControl(kGXCtrlStatic).SetValue("");
    else if (col == 1)
        style.SetControl(kGXCtrlStatic).SetHorizontalAlignment(GXHAlign::Links).SetValue("Untervermächtnis - " + u.bezeichnung);
    else if (col == 2)
        style.SetControl(kGXCtrlStatic)
            .SetHorizontalAlignment(GXHAlign::Rechts)
            .SetTextColor(kBlau)
            .SetInterior(row % 2 ? kErwerbUngerade : kErwerbGerade)
            .SetValue("100.00");
    else
        ErwerbBetrag(style, row).SetTextColor(kBlau).SetValue(u.kapitalwert);
    return true;
}

ROWCOL ERBVermoegenDataX::GetRowCount() const { return static_cast<ROWCOL>(m_Dialog.Gegenstaende().size()); }

bool ERBVermoegenDataX::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType, int) {
    if (col < 0 || col > 3) return false;
    if (row == 0) {
        Kopf(style, kVermoegenSpalten[col]);
        return true;
    }
    // Row 1 is item 0, so a row beyond the count has to be turned away before the list is indexed.
    if (col == 0 || row > GetRowCount()) return false;
    const QuemErwerbGegenstand& g = m_Dialog.Gegenstaende()[static_cast<size_t>(row - 1)];
    style.SetReadOnly(true);
    if (col == 1)
        style.SetControl(kGXCtrlStatic).SetValue(g.name);
    else if (col == 2)
        ErwerbBetrag(style, row).SetValue(g.wert);
    else
        ErwerbBetrag(style, row).SetValue(m_Dialog.NichtVerteilt(static_cast<int>(row - 1)));
    return true;
}

// --- grids ---

void ERBErwerberAnteilGrid::Initialize() {
    CGXGridWnd::Initialize();
    StandardStyle().SetControl(kGXCtrlText).SetVerticalAlignment(GXVAlign::Mitte);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    // Multiplied before dividing, as this is integer arithmetic: 44 percent of 720 gives 31680 /
    // 100 = 316, while 44 / 100 first would give 0.
    for (ROWCOL c = 0; c <= 4; ++c) SetColWidth(c, c, kAnteilSpalten[c].breite * m_nClientBreite / 100);
}

bool ERBErwerberAnteilGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
    // PruefeZelle already writes an accepted value into the dialog's row, which is why
    // StoreStyleRowCol has nothing left to store. A refused cell does not reach the base check.
    if (!m_Dialog.PruefeZelle(row, col, GetPendingStyle())) return false;
    return CGXGridWnd::OnValidateCell(row, col);
}

void ERBVermoegenGrid::Initialize() {
    CGXGridWnd::Initialize();
    StandardStyle().SetControl(kGXCtrlStatic).SetVerticalAlignment(GXVAlign::Mitte);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    HideCols(0, 0);
    for (ROWCOL c = 1; c <= 3; ++c) SetColWidth(c, c, kVermoegenSpalten[c].breite * m_nClientBreite / 100);
}

// --- dialog ---

BEGIN_MESSAGE_MAP(CQuemErwerbeDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CQuemErwerbeDialog::CQuemErwerbeDialog(CDocument* document, CWnd* parent, ERBErben* erbe, ERBStErklAlternative* alt,
                                       ERBDialogUmgebung* umgebung)
    : CTDialog("*erwerbe.RRC", parent), m_pErbe(erbe), m_pAlt(alt), m_pUmgebung(umgebung), m_Grid(*this) {
    SetDocument(document);
    // The alternative is looked for in a fixed order: the one given, the document's, then that of
    // the environment. If all three fail it stays null, and Lies reports that no acquirer is open.
    if (!m_pAlt)
        if (auto* doc = dynamic_cast<CQuemDocument*>(document)) m_pAlt = doc->GetERBStErklAlternative();
    if (!m_pAlt)
        if (m_pUmgebung) m_pAlt = m_pUmgebung->GetERBStErklAlternative();
}

CQuemErwerbeDialog::~CQuemErwerbeDialog() {
    // The grids are members and live on until after this body, so they are detached from the data
    // objects before those are deleted. If OnInitDialog never ran, both pointers are null and the
    // deletes do nothing.
    m_Grid.GetParam()->SetData(nullptr, false);
    m_VGrid.GetParam()->SetData(nullptr, false);
    delete m_pData;
    delete m_pVData;
}

std::vector<int> CQuemErwerbeDialog::GetGebundeneIds() const {
    return {IDOK, IDCANCEL, kAnteile, kVermoegen, kErwerbBearbeiten, kNeu, kLoeschen};
}

int CQuemErwerbeDialog::CreateItem(CNItemBase& item) {
    // Only the two grids are made here; for every other form item 0 is returned.
    if (item.GetItemID() == kAnteile) return m_Grid.Create(kRahmen | kVScroll, item) ? 1 : 0;
    if (item.GetItemID() == kVermoegen) return m_VGrid.Create(kRahmen | kVScroll, item) ? 1 : 0;
    return 0;
}

// Besides being shown in the title, this text is compared with m_Schuldner in Lies to find the
// sub-legacies. A change of separator or order here would make those matches fail.
std::string CQuemErwerbeDialog::Anzeigename(const ERBErben& erbe) {
    std::string s = erbe.m_Name.Str();
    if (!erbe.m_Vorname.Str().empty()) s += ", " + erbe.m_Vorname.Str();
    return s;
}

double CQuemErwerbeDialog::NichtVerteilt(int gegenstand) const {
    // Also covers a row whose item is not chosen yet (-1).
    if (gegenstand < 0 || gegenstand >= static_cast<int>(m_Gegenstaende.size())) return 0;
    const QuemErwerbGegenstand& g = m_Gegenstaende[static_cast<size_t>(gegenstand)];
    // Takes this acquirer's stored parts out of the stored figure and adds the parts its rows hold
    // now. With 500 stored, 200 of it from this acquirer, and the row changed to 250, the result
    // is 500 - 200 + 250 = 550. With untouched rows it is the stored 500 again.
    double n = g.nichtVerteilt - g.eigeneGespeichert;
    for (const QuemErwerbZeile& z : m_Zeilen)
        if (z.gegenstand == gegenstand) n += z.sonstiger;
    return n;
}

std::string CQuemErwerbeDialog::Lies() {
    if (!m_pErbe || !m_pAlt) return "Es ist kein Erwerber geöffnet.";
    // The items, without the contracts for a third party (the one heir takes those whole).
    int pos = 0;
    // pos counts the skipped contracts too, so the stored position is that in the alternative's
    // set and can differ from the index in m_Gegenstaende. With a contract in second place, the
    // third item has position 2 but index 1.
    int rc = m_pAlt->m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
        if (v.m_bVertragZugDritter == 0) {
            m_Gegenstaende.push_back({v.GetObject(), pos, v.m_Bezeichnung.Str(), v.m_Wert, v.m_NichtVerteilt, 0});
            m_Auswahl += v.m_Bezeichnung.Str() + "\n";
        }
        ++pos;
    });
    if (rc != 0) return "Die Vermögensgegenstände konnten nicht vollständig gelesen werden.";
    // The securities holdings among them: their legacies say what they leave.
    rc = m_pAlt->m_objSetERBAktien.ForEach([&](ERBSNKAktie& a) {
        // Items are matched by object id without loading the item. An id of 0 means no reference
        // and is kept from matching below.
        const PtOid item = RefOid(a.m_odERBVermoegensgegenstand);
        for (QuemErwerbGegenstand& g : m_Gegenstaende)
            if (item != 0 && g.objekt->GetOid() == item) g.wertpapiere = true;
    });
    if (rc != 0) return "Die Wertpapierbestände konnten nicht vollständig gelesen werden.";
    // The acquirer's shares in them.
    pos = 0;
    // The callback hands nothing back to ForEach, so a failure is carried out of it in this
    // variable; once it is set, the remaining shares are passed over.
    int lese = 0;
    rc = m_pErbe->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
        // Counted before any early return, so that the position stays that in the acquirer's set
        // even when shares are left out.
        const int hier = pos++;
        if (lese != 0) return;
        ERBAnteilEx* ex = s.m_pobjERBAnteilEx;
        const PtOid item = ex ? RefOid(ex->m_odVermoegensgegenstand) : 0;
        int k = -1;
        for (size_t i = 0; i < m_Gegenstaende.size(); ++i)
            if (m_Gegenstaende[i].objekt->GetOid() == item) k = static_cast<int>(i);
        // Only contracts for a third party were left out of m_Gegenstaende, so a share without a
        // match belongs either to one of those or to an item that cannot be reached.
        if (k < 0) {
            // A share in a contract for a third party is not shown; one whose item is missing
            // altogether cannot be told from a broken one.
            auto v = ex ? ex->m_odVermoegensgegenstand.Fetch() : decltype(ex->m_odVermoegensgegenstand.Fetch())();
            // An item that can be fetched is such a contract and its share is silently left out. A
            // read error or an absent item makes the whole read fail.
            if (v.Lesefehler() || !v) lese = kMapSetLesefehler;
            return;
        }
        QuemErwerbZeile z;
        z.anteil = s.GetObject();
        z.position = hier;
        z.gegenstand = k;
        z.prozent = s.m_Anteilprozent;
        z.betrag = s.m_Anteilwert;
        z.sonstiger = s.m_SonstigerErwerb;
        z.fest = s.IsFixed();
        z.wertpapiereSelbst = antwort::Lies<&ERBAnteil::m_WertpapiereSelbst>(s);
        // The same amount goes into the row and into the item's own total. NichtVerteilt subtracts
        // the total and adds the rows, so directly after reading the two cancel out.
        m_Gegenstaende[static_cast<size_t>(k)].eigeneGespeichert += s.m_SonstigerErwerb;
        m_Zeilen.push_back(z);
    });
    if (rc != 0 || lese != 0) return "Die Anteile des Erwerbers konnten nicht vollständig gelesen werden.";
    // The legacies this acquirer bears, named by "Name, Vorname" in any acquirer's legacies.
    const std::string name = Anzeigename(*m_pErbe);
    lese = 0;
    // A legacy hangs on the acquirer who receives it and names the one who bears it only as text,
    // so the sets of all acquirers have to be searched.
    rc = m_pAlt->m_objSetERBErben.ForEach([&](ERBErben& e) {
        for (ERBSNKWkBezuegeSet* set : {&e.m_objSetERBErwerberWkBezuege, &e.m_objSetERBErwerberWkBezuegeSonst}) {
            // Keeps the second set from overwriting an error met in the first.
            if (lese != 0) return;
            lese = set->ForEach([&](ERBSNKWkBezuege& b) {
                // Without the test for an empty name, an acquirer with no name would be given
                // every legacy whose debtor is blank.
                if (!name.empty() && b.m_Schuldner.Str() == name) m_Unter.push_back({b.m_Bezeichnung.Str(), b.m_Kapitalwert});
            });
        }
    });
    if (rc != 0 || lese != 0) return "Die Vermächtnisse der Erwerber konnten nicht vollständig gelesen werden.";
    return {};
}

BOOL CQuemErwerbeDialog::OnInitDialog() {
    const BOOL ok = CTDialog::OnInitDialog();
    std::string titel = "Zurechnung des Erwerbs - [";
    if (m_pErbe) titel += Anzeigename(*m_pErbe);
    SetWindowText(titel + "]");
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) m_bNurLesen = doc->IsNurLesen();
    if (!ok) return 0;
    const std::string fehler = Lies();
    if (!fehler.empty()) {
        // Nothing met is deleted or repaired here, and nothing of the declaration may be written
        // on the strength of a part read: the whole declaration becomes read-only.
        PtBase* db = m_pErbe ? m_pErbe->GetDatabase() : nullptr;
        // The database's last error is added to the message only if there is one; a failure such
        // as a missing acquirer has no such text.
        const benvar::Status grund = db ? db->GetLastError() : benvar::Status::Ok();
        AfxMessageBox(fehler + (grund.ok() ? std::string() : "\n" + grund.message) +
                          "\nDie Erklärung wird nur zum Lesen geöffnet; Änderungen werden nicht gespeichert.",
                      MB_OK | MB_ICONWARNING);
        m_bNurLesen = true;
        // The document's application is told first; the environment is used only when there is no
        // such document or it has no application.
        if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument()); doc && doc->GetApp())
            doc->GetApp()->SetzeNurLesenWegenLesefehler(fehler);
        else if (m_pUmgebung)
            m_pUmgebung->SetzeNurLesen(fehler);
    }
    // Made after Lies, so the grids find the rows in place. After a failed read they still show
    // what was read up to then, but m_bNurLesen is already set and nothing can be edited.
    m_pData = new ERBErwerberAnteilData(*this);
    m_pVData = new ERBVermoegenDataX(*this);
    // The dialog stays the owner of the data object and deletes it in its destructor.
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    m_Grid.GetParam()->EnableMoveCols(false);
    m_Grid.GetParam()->EnableTrackRowHeight(0);
    m_Grid.GetParam()->EnableSelection(kGXSelZelle);
    m_VGrid.GetParam()->SetData(m_pVData, false);
    m_VGrid.Initialize();
    m_VGrid.GetParam()->EnableMoveCols(false);
    m_VGrid.GetParam()->SetSpecialMode(kGXListeEinzeln);
    m_VGrid.GetParam()->EnableSelection(0);
    // Starts in the percent cell of the first share, since the item of a stored share cannot be
    // changed.
    if (!m_Zeilen.empty()) m_Grid.SetCurrentCell(1, 2);
    Knoepfe();
    Zeige();
    return 1;
}

void CQuemErwerbeDialog::Knoepfe() {
    // An acquirer with a quota has its shares by quota: no share of its own to add or take away.
    const bool quote = m_pErbe && m_pErbe->m_nZaehler != 0;
    EnableFormItem(kErwerbBearbeiten, 0);
    // OnNew tests the same conditions once more, so both places have to be changed together.
    // Knoepfe must run after every change in the number of rows, because the delete button depends
    // on it.
    EnableFormItem(kNeu, !m_bNurLesen && !quote && !m_Gegenstaende.empty() ? 1 : 0);
    EnableFormItem(kLoeschen, !m_bNurLesen && !quote && !m_Zeilen.empty() ? 1 : 0);
}

void CQuemErwerbeDialog::Zeige() {
    // Both grids are redrawn, because an entry in a share row also changes the legacy figure shown
    // for its item below.
    m_Grid.Redraw();
    m_VGrid.Redraw();
}

bool CQuemErwerbeDialog::PruefeZelle(ROWCOL row, ROWCOL col, const CGXStyle& neu) {
    // Rows beyond m_Zeilen are the sub-legacies, which are never edited. The read-only test also
    // guards the use of m_pErbe further down: without an acquirer Lies fails and the dialog is
    // read-only.
    if (m_bNurLesen || row < 1 || row > static_cast<ROWCOL>(m_Zeilen.size())) return false;
    QuemErwerbZeile& z = m_Zeilen[static_cast<size_t>(row - 1)];
    if (col == 1) {
        const int k = neu.GetChoice();
        if (k < 0 || k >= static_cast<int>(m_Gegenstaende.size())) return false;
        // Every other row: an item counted twice for one acquirer would be divided twice.
        for (size_t i = 0; i < m_Zeilen.size(); ++i)
            if (static_cast<ROWCOL>(i + 1) != row && m_Zeilen[i].gegenstand == k) {
                m_Grid.SetWarningText(kDoppelt);
                return false;
            }
        z.gegenstand = k;
        // Percent, amount and legacy part were worked out from the previous item's value, so they
        // start again at 0 together with the answer about securities.
        z.prozent = z.betrag = z.sonstiger = 0;
        z.fest = false;
        z.wertpapiereSelbst = benvar::JaNein::Antwort::Offen;
        z.wertpapiereGewaehlt = false;
        Zeige();
        return true;
    }
    if (col == 4) {
        // The item index is tested first, since a new row still has -1 there.
        if (z.gegenstand < 0 || !m_Gegenstaende[static_cast<size_t>(z.gegenstand)].wertpapiere) return false;
        const int k = neu.GetChoice();
        if (k != 0 && k != 1) return false;
        z.wertpapiereSelbst = k == 0 ? benvar::JaNein::Antwort::Ja : benvar::JaNein::Antwort::Nein;
        // Marks an answer given in this dialog. Uebernehmen hands the answer over only with this
        // mark, so one merely read from the record is not passed on as a new choice.
        z.wertpapiereGewaehlt = true;
        Zeige();
        return true;
    }
    if (col != 2 && col != 3) return false;
    if (z.gegenstand < 0) {
        m_Grid.SetWarningText("Bitte wählen Sie zuerst den Vermögensgegenstand.");
        return false;
    }
    const QuemErwerbGegenstand& g = m_Gegenstaende[static_cast<size_t>(z.gegenstand)];
    erbanteil::Eingabe e;
    e.wert = g.wert;
    // This is the figure as the rows stand now, not the stored one, so earlier entries in the open
    // dialog count. It still includes this row's own part, which is handed over separately as
    // sonstiger.
    e.nichtVerteilt = NichtVerteilt(z.gegenstand);
    e.sonstiger = z.sonstiger;
    e.anteilwert = z.betrag;
    e.anteilprozent = z.prozent;
    e.zaehler = m_pErbe->m_nZaehler;
    e.nenner = m_pErbe->m_nNenner;
    // Says how the typed number is meant: 25 in column 2 is 25 percent, in column 3 an amount of
    // 25.
    e.prozent = col == 2;
    e.eingabe = neu.GetDoubleValue();
    const erbanteil::Ergebnis r = erbanteil::Pruefe(e);
    // The four values are taken over together or not at all, so percent, amount, legacy part and
    // the fixed mark stay consistent. A message can come with or without a change.
    if (r.geaendert) {
        z.prozent = r.anteilprozent;
        z.betrag = r.anteilwert;
        z.sonstiger = r.sonstiger;
        z.fest = r.fest;
    }
    if (!r.meldung.empty()) AfxMessageBox(r.meldung, MB_OK);
    Zeige();
    return true;  // the cell shows the row, whatever was typed
}

void CQuemErwerbeDialog::OnNew() {
    if (m_bNurLesen || m_Gegenstaende.empty() || (m_pErbe && m_pErbe->m_nZaehler != 0)) return;
    // A row only: the share is made on OK, so that Cancel leaves nothing behind.
    m_Zeilen.push_back({});
    // The new row is the last share row and pushes the sub-legacies down by one; the cursor goes
    // to column 1 because percent and amount are refused until an item is chosen.
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    m_Grid.SetCurrentCell(row, 1);
    Knoepfe();
    Zeige();
    // What the user types next goes into the new row, not to the button.
    SetFocus(kAnteile);
}

void CQuemErwerbeDialog::OnDelete() {
    if (m_bNurLesen) return;
    std::vector<ROWCOL> rows;
    if (m_Grid.GetSelectedRows(rows, false, true) == 0) return;
    // Only the first of the selected rows is deleted.
    const ROWCOL r = rows.front();
    if (r < 1 || r > static_cast<ROWCOL>(m_Zeilen.size())) return;  // a sub-legacy row stays
    if (!SteuerLoeschenBestaetigt("Soll der Anteil wirklich gelöscht werden?")) return;
    // Has to happen before the erase. A stored share is remembered for OK; a row that was new in
    // this dialog has no record and simply disappears.
    if (m_Zeilen[static_cast<size_t>(r - 1)].anteil) m_Geloescht.push_back(m_Zeilen[static_cast<size_t>(r - 1)]);
    m_Zeilen.erase(m_Zeilen.begin() + (r - 1));
    // The cursor stays on the same row number, which is now the following share, or moves up at
    // the end: deleting row 3 of 3 puts it on row 2.
    if (!m_Zeilen.empty()) m_Grid.SetCurrentCell(std::min<ROWCOL>(r, static_cast<ROWCOL>(m_Zeilen.size())), 2);
    Knoepfe();
    Zeige();
}

void CQuemErwerbeDialog::OnCancel() {
    // Nothing was changed outside the dialog's rows.
    CTDialog::OnCancel();
}

void CQuemErwerbeDialog::OnOK() {
    // In a read-only dialog OK does the same as Cancel, so nothing is handed over and the document
    // is not marked modified.
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    std::string fehler;
    if (Uebernehmen(fehler) != 0) {
        AfxMessageBox("Die Zurechnung des Erwerbs wurde nicht übernommen. Ihre Eingaben bleiben erhalten.\n" + fehler,
                      MB_OK | MB_ICONWARNING);
        return;  // the dialog stays open with its rows
    }
    // Reached only after the rows were taken over, so a refused OK leaves the document's modified
    // state alone.
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
    EndDialog(IDOK);
}

int CQuemErwerbeDialog::Uebernehmen(std::string& fehler) {
    if (!m_pErbe || !m_pAlt) {
        fehler = "Es ist kein Erwerber geöffnet.";
        return -1;
    }
    std::vector<Erwerbsanteil> zeilen;
    zeilen.reserve(m_Zeilen.size());
    for (const QuemErwerbZeile& z : m_Zeilen) {
        // A row whose item was never chosen is handed on with a null item; it is not dropped here.
        const StFormularDimension* item = z.gegenstand >= 0 ? m_Gegenstaende[static_cast<size_t>(z.gegenstand)].objekt : nullptr;
        Erwerbsanteil a{z.anteil, item, z.prozent, z.betrag, z.sonstiger, z.fest};
        if (z.wertpapiereGewaehlt) a.wertpapiereSelbst = z.wertpapiereSelbst;
        zeilen.push_back(a);
    }
    // Deleted shares travel in their own list, since they are no longer among the rows. Only
    // stored shares get into m_Geloescht, so no entry is null.
    std::vector<const StFormularDimension*> geloescht;
    for (const QuemErwerbZeile& z : m_Geloescht) geloescht.push_back(z.anteil);
    // Rows and deletions go over in a single call, so that both are carried out or neither is. The
    // dialog's own lists are not touched, which lets the user correct the entries and press OK
    // again.
    const benvar::Status st = UebernimmErwerbsanteile(*m_pAlt, *m_pErbe, zeilen, geloescht);
    fehler = st.message;
    return st.ok() ? 0 : -1;
}
