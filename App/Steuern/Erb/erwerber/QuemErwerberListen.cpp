// The acquirer's pension entitlements and separately borne debts: persons held until OK, the
// three pages of an entitlement, the debt's sheet, the two lists.
#include "QuemErwerberListen.h"

#include "ERBAlterPerson.h"
#include "Loeschfrage.h"
#include "QuemErwerberDocument.h"
#include "QuemErwerberWkBezuege.h"
#include "dervint/Bindung.h"
#include "dervint/Format.h"
#include "dervint/TDX.h"
#include "mfc/UiService.h"

namespace {
using P = ERBSNKWkBezuegePerson;
using V = ERBVersFb;
// Page 1.
constexpr int kZahlungsverpflichteter = 19515, kJahreswert = 19540, kEinmalbetrag = 19535, kKapitalwert = 18825, kAnzahl = 18665,
              kNaechste = 18655, kLetzte = 18660, kNachJahreswert = 18810, kNachKapitalwert = 18820;
// Page 2.
constexpr int kLeben = 18740, kBis = 18750, kEreignis = 18770, kEwig = 18780, kLetzterTod = 18835, kErsterTod = 18830, kMindest = 18790,
              kMindestBis = 18795, kHoechst = 18800, kHoechstBis = 18805, kPersonen = 20010, kNeuePerson = 11201, kPersonLoeschen = 11202;
constexpr int kHinweis = 18999;
// The position in this list is the cell's choice (0 blank, 1 männlich, 2 weiblich); grid and
// saving both rely on it.
constexpr const char* kGeschlechter = " \nmännlich\nweiblich";

// Page 1's fields. Every one is written back, also the one the choice locked: emptied, it
// stores 0.
const CTBindung<V> kVersFbSeite1[] = {
    Bindung::Text<V>(kZahlungsverpflichteter, &V::m_Zahlungsverpflichteter),
    Bindung::Betrag<V>(kJahreswert, &V::m_Jahreswert),
    Bindung::Betrag<V>(kEinmalbetrag, &V::m_Einmalbetrag),
    Bindung::Betrag<V>(kKapitalwert, &V::m_KapitalwertManuell),
    Bindung::Integer<V>(kAnzahl, &V::m_nAnzahlRaten),
    Bindung::Datum<V>(kNaechste, &V::m_NaechsteRate),
    Bindung::Datum<V>(kLetzte, &V::m_LetzteRate),
};
}  // namespace

// --- persons ---

QuemVersFbPersonen::~QuemVersFbPersonen() { Los(); }

// Gives everything back and can be run again, since both lists end empty: persons made here are
// deleted, loaded ones returned to the pension's set. The destructor runs it too, so the pension
// must outlive this object.
void QuemVersFbPersonen::Los() {
    for (const Person& p : m_Personen) {
        if (p.neu)
            p.map->Delete();  // made for the sheet and not taken over
        else if (m_pVersFb)
            m_pVersFb->m_objSetERBSNKWkBezuegePerson.Unget(p.map);
    }
    for (P* p : m_Entfernt)
        if (m_pVersFb) m_pVersFb->m_objSetERBSNKWkBezuegePerson.Unget(p);
    m_Personen.clear();
    m_Entfernt.clear();
    if (m_pVersFb) {
        // The draft holds bare pointers to the persons just released; left in place, the pension
        // could still reach them.
        m_pVersFb->m_bPersonenEntwurf = false;
        m_pVersFb->m_PersonenEntwurf.clear();
    }
}

// Fetches the pension's persons one by one and keeps them held until Los. When one cannot be read,
// those already fetched are returned too and the error code goes to the caller: neither half a
// list nor a draft remains.
int QuemVersFbPersonen::Lies(ERBVersFb& v) {
    Los();
    m_pVersFb = &v;
    auto& set = v.m_objSetERBSNKWkBezuegePerson;
    for (int i = 0; i < set.GetNum(); ++i) {
        P* p = nullptr;
        const int rc = set.Get(p, i);
        if (rc != 0) {
            Los();
            return rc;
        }
        if (p) m_Personen.push_back({p, false});
    }
    Entwurf();
    return 0;
}

ERBSNKWkBezuegePerson* QuemVersFbPersonen::Get(int i) const {
    return i >= 0 && i < Anzahl() ? m_Personen[static_cast<size_t>(i)].map : nullptr;
}

// The new person is known to this list and the draft, not to the set: Uebernimm appends it, Los or
// Entferne deletes it. Null when there is no pension or no object could be made.
ERBSNKWkBezuegePerson* QuemVersFbPersonen::Neu() {
    if (!m_pVersFb) return nullptr;
    auto* p = new P(m_pVersFb->GetDatabase());
    if (!p->GetObject()) {
        p->Forget();
        return nullptr;
    }
    p->m_bGeschlecht = P::kUnbekannt;
    m_Personen.push_back({p, true});
    Entwurf();
    return p;
}

// A person made here is deleted at once; a loaded one moves to m_Entfernt and stays in the set
// until Uebernimm, so that cancelling loses nothing. Later persons move down one position: after
// Entferne(0), the former index 1 is index 0.
void QuemVersFbPersonen::Entferne(int i) {
    if (i < 0 || i >= Anzahl()) return;
    const Person p = m_Personen[static_cast<size_t>(i)];
    m_Personen.erase(m_Personen.begin() + i);
    if (p.neu)
        p.map->Delete();
    else
        m_Entfernt.push_back(p.map);
    Entwurf();
}

// Hands the pension a copy of the current pointers, so it has to run after each change of
// m_Personen. The flag tells an empty draft, with all persons removed, from no draft at all.
void QuemVersFbPersonen::Entwurf() {
    if (!m_pVersFb) return;
    m_pVersFb->m_bPersonenEntwurf = true;
    m_pVersFb->m_PersonenEntwurf.clear();
    for (const Person& p : m_Personen) m_pVersFb->m_PersonenEntwurf.push_back(p.map);
}

// Makes the set match the list: removed persons go first, then new ones are appended and the
// persons stored. A failure does not stop the rest; the first error code is returned. The list is
// empty afterwards.
int QuemVersFbPersonen::Uebernimm() {
    if (!m_pVersFb) return 0;
    auto& set = m_pVersFb->m_objSetERBSNKWkBezuegePerson;
    int rc = 0;
    // Removed persons leave the set (found by their object: positions moved).
    for (P* weg : m_Entfernt) {
        for (int i = 0; i < set.GetNum(); ++i) {
            P* p = nullptr;
            if (set.Get(p, i) != 0 || !p) continue;
            set.Unget(p);
            if (p->GetObject() != weg->GetObject()) continue;
            // The sheet's own hold is given up before the entry is deleted. Delete takes no
            // position, so the entry is fetched again right before it to make it the set's current
            // one.
            set.Unget(weg);
            if (set.Get(p, i) == 0) {
                set.Unget(p);
                if (set.Delete() != 0 && rc == 0) rc = -1;
            }
            break;
        }
    }
    m_Entfernt.clear();
    for (Person& p : m_Personen) {
        if (p.neu) {
            // When this fails the person keeps `neu`, so Los deletes it below, and the remaining
            // persons are still stored.
            if (set.Append(p.map) != 0) {
                if (rc == 0) rc = -1;
                continue;
            }
            p.neu = false;
            const int r = p.map->StoreMap(1, 0);
            if (rc == 0) rc = r;
            p.map->Forget();  // the set holds it
            // The null marks an entry handed over to the set; it is dropped before Los, which
            // would otherwise return a null pointer to the set.
            p.map = nullptr;
            continue;
        }
        const int r = p.map->StoreMap(1, 0);
        if (rc == 0) rc = r;
    }
    std::erase_if(m_Personen, [](const Person& p) { return p.map == nullptr; });
    Los();
    return rc;
}

// Loaded persons are reread because the pages may already have written into them; the removed ones
// too, as they may have been edited first. This comes before Los, which gives the pointers away
// and deletes the new persons.
void QuemVersFbPersonen::Verwirf() {
    for (const Person& p : m_Personen)
        if (!p.neu) p.map->RefreshMap();
    for (P* p : m_Entfernt) p->RefreshMap();
    Los();
}

// --- page 1 ---

BEGIN_MESSAGE_MAP(CQuemVersFbPage1, CNPropertyPage)
ON_COMMAND(kNachJahreswert, OnJahreswert)
ON_COMMAND(kNachKapitalwert, OnKapitalwert)
END_MESSAGE_MAP()

CQuemVersFbPage1::CQuemVersFbPage1(const char* form, CWnd* parent, ERBVersFb* pension) : CNPropertyPage(form, parent), m_pVersFb(pension) {
    SetCaption("Allgemeine Angaben");
}

BOOL CQuemVersFbPage1::OnInitDialog() {
    const BOOL r = CNPropertyPage::OnInitDialog();
    // The choice is not stored: a capital value typed by hand shows it.
    const bool kapital = m_pVersFb && m_pVersFb->m_KapitalwertManuell != 0;
    // With a hand-typed capital value of 50000 the capital choice is ticked and the annual value
    // locked; with 0 it is the other way round. The single amount is not touched by the choice.
    SetFormItemCheck(kapital ? kNachKapitalwert : kNachJahreswert, 1);
    EnableFormItem(kKapitalwert, kapital ? 1 : 0);
    EnableFormItem(kJahreswert, kapital ? 0 : 1);
    return r;
}

void CQuemVersFbPage1::DoDataExchange(CDataExchange* pDX) {
    if (!m_pVersFb) return;
    for (const CTBindung<V>& b : kVersFbSeite1) b.austausch(pDX, this, GetFormData(), *m_pVersFb);
}

// The annual value counts: a capital value typed by hand is emptied (saved as 0).
void CQuemVersFbPage1::OnJahreswert() {
    EnableFormItem(kJahreswert, 1);
    EnableFormItem(kKapitalwert, 0);
    SetFormItemText(kKapitalwert, "");
}

// The annual value is emptied and so saved as 0. If the capital value is then left empty as well,
// the sheet opens with the annual value chosen next time.
void CQuemVersFbPage1::OnKapitalwert() {
    EnableFormItem(kKapitalwert, 1);
    EnableFormItem(kJahreswert, 0);
    SetFormItemText(kJahreswert, "");
}

// --- persons grid ---

void PersonenListBox::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 2, 1);
    HideCols(0, 0);
    GetParam()->EnableMoveCols(false);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    const int w = m_nClientBreite;
    // The shares 33, 33, 17 and 17 fill the width; whole-number division rounds down, so the
    // columns cannot exceed it: 310 gives 102 + 102 + 52 + 52 = 308.
    SetColWidth(1, 2, w * 33 / 100);
    SetColWidth(3, 4, w * 17 / 100);
}

// Supplies the grid's cells straight from the held persons: row 0 the titles, row r the person at
// index r - 1, empty cells where there is none. With `handled` 0, as for removals and type -1, the
// cell is left to the caller.
int ERBPersonenData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1) return 0;
    handled = 1;
    static const char* kTitel[] = {"Name", "Anschrift", "Geburtstag", "Geschlecht"};
    if (col < 1 || col > 4) return 0;
    if (row == 0) {
        style.SetValue(kTitel[col - 1]);
        return 0;
    }
    P* p = m_Personen.Get(static_cast<int>(row - 1));
    switch (col) {
        case 1:
            style.SetValue(p ? p->m_Name.Str() : std::string());
            break;
        case 2:
            style.SetValue(p ? p->m_Anschrift.Str() : std::string());
            break;
        case 3:
            style.SetControl(kGXCtrlDatum);
            if (p && !p->m_Geburtstag.IsEmpty())
                style.SetValue(p->m_Geburtstag);
            else
                style.SetValueEmpty();
            break;
        case 4:
            style.SetControl(kGXCtrlAuswahl).SetChoiceList(kGeschlechter);
            // The stored value plus one is the position in kGeschlechter; a value above kWeiblich
            // gives -1, no choice, which saving reads back as kUnbekannt.
            style.SetChoice(p && p->m_bGeschlecht <= P::kWeiblich ? p->m_bGeschlecht + 1 : -1);
            break;
    }
    return 0;
}

// The cached rows go first; if the base refuses, no person is removed, and rows and persons still
// match. A `from` of at least 1 keeps the title row out and lets the loop end.
bool ERBPersonenData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    if (!BGridCacheData::StoreRemoveRows(from, to)) return false;
    // Downwards, since each removal moves the later persons: for rows 2 to 3 the indexes 2 and 1
    // go. Upwards, the second step would hit the person formerly at index 3.
    for (ROWCOL r = to; r >= from; --r) m_Personen.Entferne(static_cast<int>(r - 1));
    return true;
}

// --- page 2 ---

BEGIN_MESSAGE_MAP(CQuemVersFbPage2, CNPropertyPage)
ON_COMMAND(kLeben, OnLaufzeitLebenszeit)
ON_COMMAND(kBis, OnLaufzeitBis)
ON_COMMAND(kEwig, OnLaufzeitEwig)
ON_COMMAND(kEreignis, OnLaufzeitEreignis)
ON_COMMAND(kMindest, OnMindestlaufzeit)
ON_COMMAND(kHoechst, OnHoechstlaufzeit)
ON_COMMAND(kNeuePerson, OnNew)
ON_COMMAND(kPersonLoeschen, OnDelete)
END_MESSAGE_MAP()

CQuemVersFbPage2::CQuemVersFbPage2(const char* form, CWnd* parent, ERBVersFb* pension, QuemVersFbPersonen& personen)
    : CNPropertyPage(form, parent), m_pVersFb(pension), m_Personen(personen) {
    SetCaption("Bezugsdauer");
}

CQuemVersFbPage2::~CQuemVersFbPage2() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

int CQuemVersFbPage2::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != kPersonen) return CNPropertyPage::CreateItem(item);
    m_Grid.Create(0x00800000u, item);
    return 1;
}

void CQuemVersFbPage2::FillListBox() {
    if (!m_pData) return;
    m_pData->RefreshBuffer();
    m_pData->StoreRowCount(static_cast<ROWCOL>(m_Personen.Anzahl()));
    m_Grid.Redraw();
}

BOOL CQuemVersFbPage2::OnInitDialog() {
    // Data and grid come before the base call: filling the fields reaches FillListBox, which does
    // nothing while m_pData is null.
    m_pData = new ERBPersonenData(m_Personen);
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    CNPropertyPage::OnInitDialog();
    if (!m_pVersFb) return 1;
    // Apart from kUnbestimmt, a stored kind takes the same steps as a click on its radio. A
    // damaged word counts as Offen and leaves the form's enabled states alone.
    switch (wahl::Lies(m_pVersFb->m_wLaufzeit).value_or(gespeichert::Laufzeit::Offen)) {
        case V::kLebenslang:
            OnLaufzeitLebenszeit();
            break;
        case V::kZeitrente:
        case V::kImmerwaehrend:
            OnLaufzeitBis();
            break;
        case V::kUnbestimmt:
            // Opening sets the enabled states only: a stored minimum or maximum term stays.
            DisableLaufzeitLebenszeit();
            EnableFormItem(kMindest, 1);
            EnableFormItem(kHoechst, 1);
            break;
        default:
            break;
    }
    // A date opens only when its mark says yes and its box is enabled; for kZeitrente the box was
    // just locked, so the date is locked as well.
    EnableFormItem(kMindestBis, antwort::Ja<&ERBVersFb::m_bMindestlaufzeit>(*m_pVersFb) && IsFormItemEnabled(kMindest) ? 1 : 0);
    EnableFormItem(kHoechstBis, antwort::Ja<&ERBVersFb::m_bHoechstlaufzeit>(*m_pVersFb) && IsFormItemEnabled(kHoechst) ? 1 : 0);
    if (m_Personen.Anzahl() > 0) m_Grid.SetCurrentCell(static_cast<ROWCOL>(m_Personen.Anzahl()), 1);
    return 1;
}

void CQuemVersFbPage2::DoDataExchange(CDataExchange* pDX) {
    if (!m_pVersFb) return;
    V& v = *m_pVersFb;
    CNFormData* f = GetFormData();
    // The kind of term: the radio of the stored value; a damaged word ticks none and stays until
    // one is ticked.
    using gespeichert::Laufzeit;
    const std::pair<int, Laufzeit> arten[] = {
        {kBis, V::kZeitrente}, {kEreignis, V::kUnbestimmt}, {kEwig, V::kImmerwaehrend}, {kLeben, V::kLebenslang}};
    const std::optional<Laufzeit> laufzeit = wahl::Lies(v.m_wLaufzeit);
    if (!pDX->m_bSaveAndValidate) {
        for (const auto& [id, wert] : arten) SetFormItemCheck(id, laufzeit == wert ? 1 : 0);
        FillListBox();
    } else {
        std::optional<Laufzeit> neu;
        for (const auto& [id, wert] : arten)
            if (GetFormItemCheck(id)) neu = wert;
        // Three cases: a ticked radio is stored; none ticked over a readable value gives Offen;
        // none ticked over a damaged word skips the write.
        if (neu || laufzeit) pDX->Write([&v, neu] { v.m_wLaufzeit.Setze(neu.value_or(Laufzeit::Offen)); });
        // The persons as the grid shows them; a cell the user did not touch keeps its value.
        if (m_pData) {
            for (int i = 0; i < m_Personen.Anzahl(); ++i) {
                P* p = m_Personen.Get(i);
                const auto row = static_cast<ROWCOL>(i + 1);
                for (ROWCOL col = 1; col <= 4; ++col) {
                    if (!m_pData->IsCached(row, col)) continue;
                    CGXStyle s;
                    if (!m_pData->GetStyleRowCol(row, col, s, kGXKopieren, 0)) continue;
                    switch (col) {
                        case 1:
                            pDX->Write([p, t = s.GetValue()] { p->m_Name = t; });
                            break;
                        case 2:
                            pDX->Write([p, t = s.GetValue()] { p->m_Anschrift = t; });
                            break;
                        case 3: {
                            const PtDate d = s.GetValueType() == GXWertArt::Datum ? s.GetDateValue() : PtDate();
                            pDX->Write([p, d] { p->m_Geburtstag = d; });
                            break;
                        }
                        case 4: {
                            const int c = s.GetChoice();
                            const unsigned short g = c == 1 ? P::kMaennlich : c == 2 ? P::kWeiblich : P::kUnbekannt;
                            pDX->Write([p, g] { p->m_bGeschlecht = g; });
                            break;
                        }
                    }
                }
            }
        }
    }
    _TDX_Mark(pDX, kLetzterTod, v.m_bBezugsende, gespeichert::Bezugsende::LetzterTod, f, this);
    _TDX_Mark(pDX, kErsterTod, v.m_bBezugsende, gespeichert::Bezugsende::ErsterTod, f, this);
    _TDX_Mark(pDX, kMindest, v.m_bMindestlaufzeit, 1, f, this);
    _TDX_Mark(pDX, kHoechst, v.m_bHoechstlaufzeit, 1, f, this);
    _TDX_Datum(pDX, kMindestBis, v.m_MindestlaufzeitBis, f, this);
    _TDX_Datum(pDX, kHoechstBis, v.m_HoechstlaufzeitBis, f, this);
}

// Locks the person controls without touching the list: persons already entered stay and are still
// stored on OK.
void CQuemVersFbPage2::DisableLaufzeitLebenszeit() {
    for (int id : {kPersonen, kNeuePerson, kPersonLoeschen, kErsterTod, kLetzterTod}) EnableFormItem(id, 0);
}

// The one kind that opens the person controls; minimum and maximum are offered too, each date
// following its box.
void CQuemVersFbPage2::OnLaufzeitLebenszeit() {
    for (int id : {kPersonen, kNeuePerson, kPersonLoeschen, kErsterTod, kLetzterTod, kMindest, kHoechst}) EnableFormItem(id, 1);
    EnableFormItem(kMindestBis, GetFormItemCheck(kMindest));
    EnableFormItem(kHoechstBis, GetFormItemCheck(kHoechst));
}

// Serves a fixed end and a perpetual term, where minimum and maximum are not offered. The boxes
// are cleared before the two handlers run, because these read them: unticked, they set the marks
// to Nein and lock and empty the dates.
void CQuemVersFbPage2::OnLaufzeitBis() {
    DisableLaufzeitLebenszeit();
    for (int id : {kMindest, kHoechst}) {
        EnableFormItem(id, 0);
        SetFormItemCheck(id, 0);
    }
    OnMindestlaufzeit();
    OnHoechstlaufzeit();
}

// Unlike OnLaufzeitBis this keeps the ticks and dates of minimum and maximum, and opens a date
// when its box is ticked.
void CQuemVersFbPage2::OnLaufzeitEreignis() {
    DisableLaufzeitLebenszeit();
    EnableFormItem(kMindest, 1);
    EnableFormItem(kHoechst, 1);
    EnableFormItem(kMindestBis, GetFormItemCheck(kMindest));
    EnableFormItem(kHoechstBis, GetFormItemCheck(kHoechst));
}

// The answer goes into the pension at the click, ahead of the page's own saving; cancelling undoes
// it through RefreshMap in the sheet. An unticked box also empties its date, so no old limit is
// saved beside a Nein.
void CQuemVersFbPage2::Grenze(int check, int datum, benvar::JaNein::Mark16& mark) {
    const bool an = GetFormItemCheck(check) != 0;
    mark.Setze(an ? benvar::JaNein::Antwort::Ja : benvar::JaNein::Antwort::Nein);
    EnableFormItem(datum, an ? 1 : 0);
    if (!an) SetFormItemText(datum, "");
}

void CQuemVersFbPage2::OnMindestlaufzeit() {
    if (m_pVersFb) Grenze(kMindest, kMindestBis, m_pVersFb->m_bMindestlaufzeit);
}

void CQuemVersFbPage2::OnHoechstlaufzeit() {
    if (m_pVersFb) Grenze(kHoechst, kHoechstBis, m_pVersFb->m_bHoechstlaufzeit);
}

void CQuemVersFbPage2::OnNew() {
    if (!m_pData || !m_Personen.Neu()) return;
    // Neu appends at the end, so the new person's row equals the new count: with two persons
    // before, row 3.
    const auto row = static_cast<ROWCOL>(m_Personen.Anzahl());
    m_pData->StoreRowCount(row);
    m_Grid.SetCurrentCell(row, 1);
    m_Grid.Redraw();
    // What the user types next goes into the new row, not to the button.
    SetFocusItem(kPersonen);
}

void CQuemVersFbPage2::OnDelete() {
    ROWCOL row = 0, col = 0;
    if (!m_pData || !m_Grid.GetCurrentCell(row, col) || row < 1 || row > m_Grid.GetRowCount()) return;
    if (!SteuerLoeschenBestaetigt(SteuerZeilenLoeschfrage(static_cast<long>(row), m_Grid.GetDisplayText(row, 1)))) return;
    // This leads to StoreRemoveRows of ERBPersonenData, which takes the person out of the list as
    // well.
    m_Grid.RemoveRows(row, row);
    // Deleting row 3 of 3 leaves two rows, so the cursor goes back to row 2; after deleting a row
    // further up it is not moved here.
    if (row > 1 && row > m_Grid.GetRowCount()) m_Grid.SetCurrentCell(row - 1, 1);
    m_Grid.Redraw();
}

// --- page 3 ---

void CQuemVersFbPage3::Berechne() {
    // The draft lets Calc use the persons of the open sheet, which may not be in the set yet.
    // Without the alternative there is no taxation date and nothing is computed.
    m_Personen.Entwurf();
    if (m_pVersFb && m_pAlt) m_pVersFb->Calc(m_pAlt->m_Besteuerungszeitpunkt, m_pErbe);
}

BOOL CQuemVersFbPage3::OnInitDialog() {
    Berechne();
    CNPropertyPage::OnInitDialog();
    return 1;
}

BOOL CQuemVersFbPage3::OnSetActive() {
    // The other pages may have changed the pension since the last visit, so each activation
    // computes anew.
    Berechne();
    return CNPropertyPage::OnSetActive();
}

void CQuemVersFbPage3::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate || !m_pVersFb) return;
    SteuerZeigeBetrag(*this, 18813, m_pVersFb->m_Jahreswert);
    SteuerZeigeBetrag(*this, 18960, m_pVersFb->m_Kapitalwert);
    SteuerZeigeFaktor(*this, 18980, m_pVersFb->m_Multiplikator);
    SteuerZeigeHinweis(*this, kHinweis, !m_pVersFb->CalcVollstaendig(), false, m_pVersFb->GetCalcFehler());
}

// --- the entitlement's sheet ---

BEGIN_MESSAGE_MAP(CQuemVersFbDialog, CSteuerBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CQuemVersFbDialog::CQuemVersFbDialog(ERBVersFb* pension, ERBStErklAlternative* alt, ERBErben* erbe, CWnd* parent)
    : CSteuerBlattDialog(parent), m_pVersFb(pension), m_pAlt(alt), m_pErbe(erbe) {
    // Read here and not on opening, so that the caller can ask GetLesefehler and leave the sheet
    // closed.
    if (m_pVersFb) m_nLesefehler = m_Personen.Lies(*m_pVersFb);
}

// Turns an older record's bare age into a person, for life-long pensions without persons. It has
// to run between the constructor, which reads the persons, and DoModal, whose pages show them.
void CQuemVersFbDialog::KonvertiereAlter() {
    if (!m_pVersFb || !m_pAlt || m_pVersFb->m_Alter == 0 || !wahl::Ist(m_pVersFb->m_wLaufzeit, V::kLebenslang) || m_Personen.Anzahl() > 0)
        return;
    ERBSNKWkBezuegePerson* p = m_Personen.Neu();
    if (!p) return;
    // The older record holds no sex: the person check on OK asks the user for it.
    if (ERBPersonAusAlter(*p, m_pVersFb->m_Alter, P::kUnbekannt, m_pAlt->m_Besteuerungszeitpunkt) != 0) {
        m_Personen.Entferne(0);
        return;
    }
    // OnOK clears the old age only when this is set; after a cancel the age stays and the
    // conversion can run again next time.
    m_Personen.m_bAusAlter = true;
}

BOOL CQuemVersFbDialog::OnInitDialog() {
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText("Versorgungsfreibetrag");
    AddPages({new CQuemVersFbPage1("*4D_2.RRC", this, m_pVersFb), new CQuemVersFbPage2("*4D_2B.RRC", this, m_pVersFb, m_Personen),
              new CQuemVersFbPage3("*4D_2C.RRC", this, m_pVersFb, m_pAlt, m_pErbe, m_Personen)});
    return 1;
}

void CQuemVersFbDialog::OnOK() {
    if (!m_pVersFb) {
        CSteuerBlattDialog::OnOK();
        return;
    }
    // Writes the fields into the pension and its persons first, since the checks below read them
    // there; when it fails the sheet stays open.
    if (!UpdateData(TRUE)) return;
    // A life-long pension is valued by each person's age and sex (§ 14 Abs. 1 BewG).
    if (wahl::Ist(m_pVersFb->m_wLaufzeit, V::kLebenslang)) {
        // Each person needs a known sex and a birthday; the first gap stops with its message and
        // the sheet stays open. An empty list passes.
        for (int i = 0; i < m_Personen.Anzahl(); ++i) {
            const P* p = m_Personen.Get(i);
            if (p->m_bGeschlecht != P::kMaennlich && p->m_bGeschlecht != P::kWeiblich) {
                AfxMessageBox("Bei einer Person von deren Lebensdauer der Bezug abhängig ist, wurde kein Geschlecht eingetragen!",
                              MB_OK | MB_ICONWARNING);
                return;
            }
            if (p->m_Geburtstag.IsEmpty()) {
                AfxMessageBox("Bei einer Person von deren Lebensdauer der Bezug abhängig ist, wurde kein Geburtstag eingetragen!",
                              MB_OK | MB_ICONWARNING);
                return;
            }
        }
    }
    // EndDialog ends the dialog, not this method: the persons are stored after it. A failed store
    // is reported, but the result stays IDOK.
    EndDialog(IDOK);
    if (m_Personen.m_bAusAlter) m_pVersFb->m_Alter = 0;
    if (m_Personen.Uebernimm() != 0)
        AfxMessageBox("Die Personen des Versorgungsbezugs konnten nicht gespeichert werden.", MB_OK | MB_ICONWARNING);
}

void CQuemVersFbDialog::OnCancel() {
    // Persons first: their draft is withdrawn before the pension is reread, which takes back what
    // the pages and Grenze wrote.
    m_Personen.Verwirf();
    if (m_pVersFb) m_pVersFb->RefreshMap();
    CSteuerBlattDialog::OnCancel();
}

// --- the entitlements' list ---

CQuemVersFbAuswahlDialog::CQuemVersFbAuswahlDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBErben* erbe, ERBDialogUmgebung* umgebung)
    : CQuemSatzAuswahl("*4D_1.RRC", 20010, "Auswahl Versorgungsfreibetrag",
                       {{"Zahlungsverpflichteter", 60, false}, {"Versorgungsbezug", 40, true}}, 11200, doc, parent, umgebung),
      m_pErbe(erbe) {}

// An acquirer handed in wins over the document's; null when there is neither.
ERBErben* CQuemVersFbAuswahlDialog::Erbe() const {
    if (m_pErbe) return m_pErbe;
    auto* doc = dynamic_cast<CQuemErwerberDocument*>(GetDocument());
    return doc ? doc->GetERBErben() : nullptr;
}

ERBVersFbSet* CQuemVersFbAuswahlDialog::Set() {
    ERBErben* e = Erbe();
    return e ? &e->m_objSetERBVersFb : nullptr;
}

bool CQuemVersFbAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    ERBVersFbSet* set = Set();
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = r->m_Zahlungsverpflichteter.Str();
    zahl = r->m_Kapitalwert;
    return true;
}

bool CQuemVersFbAuswahlDialog::Blatt(ERBVersFb& record, bool neu) {
    CQuemVersFbDialog blatt(&record, Alternative(), Erbe(), this);
    // After a read error the person list is empty; opened like that, the sheet would show a
    // pension without persons.
    if (blatt.GetLesefehler() != 0) {
        AfxMessageBox("Die Personen des Versorgungsbezugs können nicht gelesen werden; er wird nicht geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!neu) blatt.KonvertiereAlter();
    return blatt.DoModal() == IDOK;
}

void CQuemVersFbAuswahlDialog::Berechne(ERBVersFb& record, ERBStErklAlternative& alt) { record.Calc(alt.m_Besteuerungszeitpunkt, Erbe()); }

// Stores the acquirer as well and passes its error code on; 0 when there is no acquirer.
int CQuemVersFbAuswahlDialog::Folgen(ERBVersFb*) {
    ERBErben* e = Erbe();
    return e ? e->StoreMap(1, 0) : 0;
}

// --- debts borne separately ---

BOOL CQuemSchuldenDialog::OnInitDialog() {
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText("Angaben zu den Schulden");
    // One page class serves both computations, with different forms and captions.
    auto* p2 = new CSteuerKapForderungPage3("*KAPB.RRC", this, m_pKapFord, m_pAlt);
    p2->SetCaption("Berechnung");
    auto* p3 = new CSteuerKapForderungPage3("*KAPC.RRC", this, m_pKapFord, m_pAlt);
    p3->SetCaption("Berechnung Raten");
    AddPages({new CQuemSchuldenPage1("*KAP.RRC", this, m_pKapFord, m_nVersion, m_pAlt), p2, p3});
    return 0;
}

CQuemSchuldenAuswahlDialog::CQuemSchuldenAuswahlDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBSNKKapFordSet* set, ERBErben* erbe,
                                                       ERBDialogUmgebung* umgebung)
    : CQuemSatzAuswahl("*C3_1.RRC", 20010, "Gesondert zu tragende Schulden", {{"Art", 75, false}, {"Wert", 25, true}}, IDOK, doc, parent,
                       umgebung),
      m_pSet(set),
      m_pErbe(erbe) {}

ERBErben* CQuemSchuldenAuswahlDialog::Erbe() const {
    if (m_pErbe) return m_pErbe;
    auto* doc = dynamic_cast<CQuemErwerberDocument*>(GetDocument());
    return doc ? doc->GetERBErben() : nullptr;
}

bool CQuemSchuldenAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    // Works on the set given to the constructor, because the debts of page 1 and page 2 are
    // different sets of the same acquirer.
    return SteuerBezeichnungUndWert(m_pSet, pos, col, text, zahl);
}

// New and stored debts open the same way, so the flag is not used. The version derived from the
// alternative is handed on to the sheet's first page.
bool CQuemSchuldenAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    ERBStErklAlternative* alt = Alternative();
    CQuemSchuldenDialog blatt(this, &record, Erbe(), SteuerSchuldenVersion(alt), alt);
    return blatt.DoModal() == IDOK;
}

int CQuemSchuldenAuswahlDialog::Folgen(ERBSNKKapFord*) {
    ERBErben* e = Erbe();
    return e ? e->StoreMap(1, 0) : 0;
}
