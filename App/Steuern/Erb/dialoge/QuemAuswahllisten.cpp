// Selection lists of claims, loans, benefits and other liabilities: grid, commands and the
// record-class part of New, Edit and Delete.
#include "QuemAuswahllisten.h"

#include <algorithm>
#include <type_traits>

#include "ERBDialogUmgebung.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "QuemKapForderungDialog.h"
#include "QuemSatzAuswahl.h"
#include "QuemSt1Document.h"
#include "QuemWkBezuegeDialog.h"
#include "mfc/UiService.h"

namespace {
constexpr int kBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);
}  // namespace

// --- grid ---

ERBAuswahlData::ERBAuswahlData(CQuemAuswahlDialog& dialog)
    : BGridCacheData(100, static_cast<ROWCOL>(dialog.Spalten().size()), 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Anzahl()));
}

int ERBAuswahlData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1) return 0;
    const auto& spalten = m_Dialog.Spalten();
    handled = 1;
    if (col < 1 || col > static_cast<ROWCOL>(spalten.size())) return 0;
    const QuemAuswahlSpalte& sp = spalten[static_cast<size_t>(col - 1)];
    if (row == 0) {
        style.SetValue(sp.titel);
        style.SetHorizontalAlignment(sp.betrag ? GXHAlign::Rechts : GXHAlign::Links);
        return 0;
    }
    std::string text;
    double zahl = 0;
    if (!m_Dialog.Zelle(static_cast<int>(row - 1), static_cast<int>(col - 1), text, zahl)) return 0;
    if (!sp.betrag) {
        style.SetValue(text);
        return 0;
    }
    // Amount cells: two decimals shown, the cents kept; the list is read-only.
    style.SetValue(zahl);
    style.SetHorizontalAlignment(GXHAlign::Rechts).SetControl(kGXCtrlZahl).SetInterior(row % 2 ? kUngerade : kGerade);
    style.SetBetragFormat();
    style.SetReadOnly(true);
    return 0;
}

void ERBAuswahlGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    StandardStyle()
        .SetControl(kGXCtrlStatic)
        .SetHorizontalAlignment(GXHAlign::Links)
        .SetVerticalAlignment(GXVAlign::Mitte)
        .SetReadOnly(true);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    HideCols(0, 0);
    if (!m_pSpalten) return;
    for (size_t i = 0; i < m_pSpalten->size(); ++i) {
        const auto c = static_cast<ROWCOL>(i + 1);
        SetColWidth(c, c, (*m_pSpalten)[i].breite * m_nClientBreite / 100);
    }
}

// --- the dialog ---

BEGIN_MESSAGE_MAP(CQuemAuswahlDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kBearbeiten, OnBearbeiten)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CQuemAuswahlDialog::CQuemAuswahlDialog(const char* form, int grid, std::string titel, std::vector<QuemAuswahlSpalte> spalten, int standard,
                                       CDocument* doc, CWnd* parent)
    : CTDialog(form, parent), m_nGrid(grid), m_Titel(std::move(titel)), m_Spalten(std::move(spalten)), m_nStandard(standard) {
    SetDocument(doc);
    m_Grid.m_pSpalten = &m_Spalten;
    m_Ehegatte = [this](stPerson& p) {
        auto* d = dynamic_cast<CQuemDocument*>(GetDocument());
        if (!d || !d->GetApp()) return false;
        d->GetApp()->GetEhegatte(p);
        return true;
    };
}

CQuemAuswahlDialog::~CQuemAuswahlDialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CQuemAuswahlDialog::GetGebundeneIds() const { return {IDOK, kNeu, kBearbeiten, kLoeschen, m_nGrid}; }

int CQuemAuswahlDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != m_nGrid) return 0;
    m_Grid.Create(kRahmen | kHScroll, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == m_nGrid && code == 2) OnBearbeiten();  // a double click edits the row
    });
    return 1;
}

PtBase* CQuemAuswahlDialog::Datenbank() const {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->GetDatabase() : nullptr;
}

int CQuemAuswahlDialog::SpeichereEigner() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->StoreMap(1, 0) : 0;
}

bool CQuemAuswahlDialog::EignerNurLesen() const {
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) return doc->IsNurLesen();
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    return u && u->IstNurLesen();
}

ERBStErklAlternative* CQuemAuswahlDialog::Alternative() const {
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) return doc->GetERBStErklAlternative();
    ERBDialogUmgebung* u = GetERBDialogUmgebung();
    return u ? u->GetERBStErklAlternative() : nullptr;
}

int CQuemAuswahlDialog::UpdateDocViews(int direction) {
    if (auto* doc = dynamic_cast<CQuemSt1Document*>(GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
    return 0;
}

BOOL CQuemAuswahlDialog::OnInitDialog() {
    UpdateDocViews(1);
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText(m_Titel);
    const bool eigner = HatEigner();
    m_bNurLesen = EignerNurLesen();
    m_pData = NeueDaten();
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    m_Grid.GetParam()->EnableMoveCols(false);
    m_Grid.GetParam()->SetSpecialMode(kGXListeEinzeln);
    m_Grid.GetParam()->EnableSelection(kGXSelZeile);
    if (Anzahl() > 0) {
        m_Grid.SetCurrentCell(1, 1);
        m_Grid.SelectRange(CGXRange().SetRows(1, 1), true);
    }
    SetFocusItem(m_nStandard);
    Knoepfe();
    if (!ok || !eigner) m_bNurLesen = true;  // without an alternative there is no taxation date to value at
    m_Grid.Redraw();
    return 0;
}

void CQuemAuswahlDialog::Knoepfe() {
    const bool alt = HatEigner();
    const bool leer = Anzahl() == 0;
    EnableFormItem(kNeu, alt && !m_bNurLesen ? 1 : 0);
    EnableFormItem(kBearbeiten, alt && !leer && !m_bNurLesen ? 1 : 0);
    EnableFormItem(kLoeschen, alt && !leer && !m_bNurLesen ? 1 : 0);
}

int CQuemAuswahlDialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1 && r <= m_Grid.GetRowCount()) return static_cast<int>(r);
    return 0;
}

void CQuemAuswahlDialog::MeldeSpeichern(int rc, const char* was) {
    if (rc == 0) return;
    AfxMessageBox(std::string(was) +
                      " konnte nicht gespeichert werden. Die Änderung bleibt erhalten und wird mit dem nächsten Speichern "
                      "erneut geschrieben.",
                  MB_OK | MB_ICONWARNING);
}

void CQuemAuswahlDialog::NachAenderung(int zeile) {
    if (HatEigner()) {
        if (const int rc = Summe(); rc != 0)
            AfxMessageBox(
                "Die Summe „" + m_Titel + "“ konnte nicht berechnet werden: ein Eintrag ist nicht lesbar. Sie bleibt unverändert.",
                MB_OK | MB_ICONWARNING);
        MeldeSpeichern(SpeichereEigner(), "Die Erklärungsalternative");
    }
    if (m_pData) {
        m_pData->RefreshBuffer();
        m_pData->StoreRowCount(static_cast<ROWCOL>(Anzahl()));
    }
    m_Grid.ClearSelection();
    if (zeile > 0 && zeile <= static_cast<int>(m_Grid.GetRowCount())) {
        m_Grid.SetCurrentCell(static_cast<ROWCOL>(zeile), 1);
        m_Grid.SelectRange(CGXRange().SetRows(static_cast<ROWCOL>(zeile), static_cast<ROWCOL>(zeile)), true);
    }
    m_Grid.Redraw();
    Knoepfe();
    // The return form shows the new total at once.
    UpdateDocViews(0);
}

void CQuemAuswahlDialog::OnNew() {
    if (m_bNurLesen || !HatEigner()) return;
    if (Neu() == 1) NachAenderung(Anzahl());
}

void CQuemAuswahlDialog::OnBearbeiten() {
    if (m_bNurLesen || !HatEigner()) return;
    const int zeile = GewaehlteZeile();
    if (zeile <= 0) return;
    if (Bearbeite(zeile - 1) == 1) NachAenderung(zeile);
}

void CQuemAuswahlDialog::OnDelete() {
    if (m_bNurLesen || !HatEigner()) return;
    const int zeile = GewaehlteZeile();
    if (zeile <= 0) return;
    if (Loesche(zeile - 1) == 1) NachAenderung(std::min(zeile, Anzahl()));
}

void CQuemAuswahlDialog::OnOK() {
    EndDialog(IDOK);
    UpdateDocViews(0);
}

// Every change is stored and totalled when it is made: Cancel has nothing left to undo.
void CQuemAuswahlDialog::OnCancel() {
    EndDialog(IDCANCEL);
    UpdateDocViews(0);
}

// --- the record-class part ---

template class CQuemSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet>;
template class CQuemSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet>;
template class CQuemSatzAuswahl<ERBVersFb, ERBVersFbSet>;

// --- capital claims ---

CQuemKapFordAuswahlDialog::CQuemKapFordAuswahlDialog(CDocument* doc, CWnd* parent)
    : CQuemSatzAuswahl("*KAP1.RRC", 16100, "Auswahl Kapitalforderungen", {{"Bezeichnung", 70, false}, {"Wert", 30, true}}, IDOK, doc,
                       parent) {}

ERBSNKKapFordSet* CQuemKapFordAuswahlDialog::Set() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBKapFord : nullptr;
}

bool CQuemKapFordAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    ERBSNKKapFordSet* set = Set();
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = r->m_Bezeichnung.Str();
    zahl = r->m_Wert;
    return true;
}

bool CQuemKapFordAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    CQuemKapForderungDialog blatt(&record, Alternative(), this);
    return blatt.DoModal() == IDOK;
}

int CQuemKapFordAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->CalcKapitalforderungen() : 0;
}

// --- loans ---

CQuemNachlassVerbAuswahlDialog::CQuemNachlassVerbAuswahlDialog(CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set, std::string titel)
    : CQuemSatzAuswahl("*C3_1.RRC", 20010, "Auswahl " + titel, {{"Bezeichnung", 75, false}, {"Wert", 25, true}}, IDOK, doc, parent),
      m_pSet(set),
      m_TitelText(titel) {}

ERBSNKKapFordSet* CQuemNachlassVerbAuswahlDialog::Set() {
    if (m_pSet) return m_pSet;
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBDarlehen : nullptr;
}

bool CQuemNachlassVerbAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    ERBSNKKapFordSet* set = Set();
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = r->m_Bezeichnung.Str();
    zahl = r->m_Wert;
    return true;
}

bool CQuemNachlassVerbAuswahlDialog::Blatt(ERBSNKKapFord& record, bool) {
    ERBStErklAlternative* alt = Alternative();
    CQuemDarlehenDialog blatt(this, &record, QuemSchuldenVersion(alt), alt);
    blatt.m_Titel = m_TitelText;
    return blatt.DoModal() == IDOK;
}

int CQuemNachlassVerbAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    if (!alt || (m_pSet && m_pSet != &alt->m_objSetERBDarlehen)) return 0;
    return alt->CalcDarlehensschulden();
}

// --- recurring benefits and other liabilities ---

namespace {
bool RentenZelle(ERBSNKWkBezuegeSet* set, int pos, int col, bool schuldnerZuerst, std::string& text, double& zahl) {
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = (schuldnerZuerst ? r->m_Schuldner : r->m_Bezeichnung).Str();
    if (col == 1) text = (schuldnerZuerst ? r->m_Bezeichnung : r->m_Schuldner).Str();
    zahl = r->m_Kapitalwert;
    return true;
}

template <class D>
bool RentenBlatt(D& blatt, CQuemAuswahlDialog& liste, bool neu) {
    if (blatt.GetLesefehler() != 0) {
        AfxMessageBox("Die Personen des Eintrags können nicht gelesen werden; er wird nicht geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!neu) blatt.KonvertiereAlter();
    if (liste.m_Ehegatte) liste.m_Ehegatte(blatt.m_Ehegatte);
    return blatt.DoModal() == IDOK;
}
}  // namespace

CQuemWkBezuegeAuswahlDialog::CQuemWkBezuegeAuswahlDialog(CDocument* doc, CWnd* parent)
    : CQuemSatzAuswahl("*REN1.RRC", 16100, "Auswahl wiederkehrende Bezüge",
                       {{"Verpflichteter", 40, false}, {"Art des Anspruchs", 40, false}, {"Kapitalwert", 20, true}}, kBearbeiten, doc,
                       parent) {}

ERBSNKWkBezuegeSet* CQuemWkBezuegeAuswahlDialog::Set() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBWkBezuege : nullptr;
}

bool CQuemWkBezuegeAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return RentenZelle(Set(), pos, col, true, text, zahl);
}

bool CQuemWkBezuegeAuswahlDialog::Blatt(ERBSNKWkBezuege& record, bool neu) {
    CQuemWkBezuegeDialog blatt(&record, Alternative(), this);
    return RentenBlatt(blatt, *this, neu);
}

int CQuemWkBezuegeAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->CalcWkBezuege() : 0;
}

CQuemSonstVerbAuswahlDialog::CQuemSonstVerbAuswahlDialog(CDocument* doc, CWnd* parent)
    : CQuemSatzAuswahl("*REN1.RRC", 16100, "Auswahl sonstige Verbindlichkeiten",
                       {{"Bezeichnung", 40, false}, {"Name des Gläubigers", 40, false}, {"Wert", 20, true}}, kBearbeiten, doc, parent) {}

ERBSNKWkBezuegeSet* CQuemSonstVerbAuswahlDialog::Set() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? &alt->m_objSetERBSonstVerb : nullptr;
}

bool CQuemSonstVerbAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    return RentenZelle(Set(), pos, col, false, text, zahl);
}

bool CQuemSonstVerbAuswahlDialog::Blatt(ERBSNKWkBezuege& record, bool neu) {
    ERBStErklAlternative* alt = Alternative();
    CQuemSonstVerbDialog blatt(&record, alt, this, QuemSchuldenVersion(alt));
    return RentenBlatt(blatt, *this, neu);
}

int CQuemSonstVerbAuswahlDialog::Summe() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->CalcSonstSchulden() : 0;
}

bool QuemZeigeAuswahlliste(unsigned id, CDocument* document, CWnd* parent) {
    namespace F = FormIds::ERB_MB12_1;
    if (id == F::KapitalForderung) {
        CQuemKapFordAuswahlDialog d(document, parent);
        d.DoModal();
    } else if (id == F::WkBezuege) {
        CQuemWkBezuegeAuswahlDialog d(document, parent);
        d.DoModal();
    } else if (id == F::NachlassVerbind) {
        CQuemNachlassVerbAuswahlDialog d(document, parent, nullptr, "Darlehen");
        d.DoModal();
    } else if (id == F::SonstigeVerbind) {
        CQuemSonstVerbAuswahlDialog d(document, parent);
        d.DoModal();
    } else {
        return false;
    }
    return true;
}
