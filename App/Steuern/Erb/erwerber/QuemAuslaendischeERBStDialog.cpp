// The foreign-tax list of an acquirer (§ 21 ErbStG): the grid over the working copy, the live
// total, and OK's merge by identity into the acquirer's set.
#include "QuemAuslaendischeERBStDialog.h"

#include <set>

#include "ERBErben.h"
#include "QuemErwerberDocument.h"
#include "QuemFormBasis.h"
#include "dervint/Format.h"
#include "mfc/UiService.h"

namespace {

constexpr int kListe = 16100, kSummeText = 10150, kSumme = 23128, kNeu = 11201, kLoeschen = 11202;
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);

constexpr ROWCOL kSpaltenZahl = 4, kSteuerSpalte = 4;

}  // namespace

// Column 0 is the row header (3 %); columns 3 and 4 are amounts.
const QuemAuslSteuerArt kQuemAuslERBSt{
    "Anrechnung ausländischer ErbSt (§ 21 ErbStG)",
    "Anrechenbare ausländische ErbSt",
    {{"Bezeichnung des Auslandsvermögens", 40}, {"Belegenheitsstaat", 27}, {"Wert", 15}, {"ausl. ErbSt", 15}}};

// --- grid data ---

ERBAuslaendischeERBStData::ERBAuslaendischeERBStData(CQuemAuslaendischeERBStDialog& dialog)
    : BGridListData(dialog, kListe, 100, kSpaltenZahl, 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Zeilen().size()));
}

void ERBAuslaendischeERBStData::ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) {
    if (col < 1 || col > kSpaltenZahl) return;
    if (row == 0) {
        style.SetValue(m_Dialog.Art().spalten[col - 1].titel);
        return;
    }
    if (col < 3) return;
    // German amounts with their cents, in the list colours.
    style.SetHorizontalAlignment(GXHAlign::Rechts).SetControl(kGXCtrlZahl).SetInterior(row % 2 ? kUngerade : kGerade).SetBetragFormat();
}

bool ERBAuslaendischeERBStData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    if (!BGridListData::StoreRemoveRows(from, to)) return false;
    auto& zeilen = m_Dialog.Zeilen();
    zeilen.erase(zeilen.begin() + (from - 1), zeilen.begin() + to);
    return true;
}

// --- grid ---

void ERBAuslaendischeERBStGrid::Initialize() {
    CGXGridWnd::Initialize();
    StandardStyle().SetControl(kGXCtrlText).SetHorizontalAlignment(GXHAlign::Links).SetVerticalAlignment(GXVAlign::Mitte);
    RowHeaderStyle().SetHorizontalAlignment(GXHAlign::Rechts);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColWidth(0, 0, 3 * m_nClientBreite / 100);
    for (ROWCOL c = 1; c <= kSpaltenZahl; ++c) SetColWidth(c, c, m_pArt->spalten[c - 1].breite * m_nClientBreite / 100);
}

// --- dialog ---

BEGIN_MESSAGE_MAP(CQuemAuslaendischeERBStDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CQuemAuslaendischeERBStDialog::CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe)
    : CTDialog("*4e2.RRC", parent), m_pErbe(erbe) {
    SetDocument(document);
    if (!m_pErbe)
        if (auto* doc = dynamic_cast<CQuemErwerberDocument*>(document)) m_pErbe = doc->GetERBErben();
}

CQuemAuslaendischeERBStDialog::CQuemAuslaendischeERBStDialog(const QuemAuslSteuerArt& art, CDocument* document, CWnd* parent)
    : CTDialog("*4e2.RRC", parent) {
    SetDocument(document);
    m_Grid.m_pArt = &art;
}

AuslaendischeERBSNKStSet* CQuemAuslaendischeERBStDialog::EintragsSet() {
    return m_pErbe ? &m_pErbe->m_objSetERBAuslaendischeERBSt : nullptr;
}

PtBase* CQuemAuslaendischeERBStDialog::Datenbank() { return m_pErbe ? m_pErbe->GetDatabase() : nullptr; }

void CQuemAuslaendischeERBStDialog::SetzeSumme(double summe) {
    if (m_pErbe) m_pErbe->m_SummeAuslERBSt = summe;
}

void CQuemAuslaendischeERBStDialog::BerechneSumme() {
    if (m_pErbe) m_pErbe->CalcAnrechenbareAuslErbschaftssteuer();
}

void CQuemAuslaendischeERBStDialog::SpeichereEigner() {
    if (m_pErbe) m_pErbe->StoreMap(1, 0);
}

bool CQuemAuslaendischeERBStDialog::EignerNurLesen() {
    auto* doc = dynamic_cast<CQuemDocument*>(GetDocument());
    return doc && doc->IsNurLesen();
}

CQuemAuslaendischeERBStDialog::~CQuemAuslaendischeERBStDialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CQuemAuslaendischeERBStDialog::GetGebundeneIds() const { return {IDOK, IDCANCEL, kNeu, kLoeschen, kListe, kSumme}; }

int CQuemAuslaendischeERBStDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != kListe) return 0;
    return m_Grid.Create(kRahmen | kHScroll, item) ? 1 : 0;
}

BOOL CQuemAuslaendischeERBStDialog::OnInitDialog() {
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText(Art().titel);
    m_bNurLesen = EignerNurLesen();
    AuslaendischeERBSNKStSet* eintraege = EintragsSet();
    if (!ok || !eintraege) {
        m_bNurLesen = true;
        EnableFormItem(kNeu, 0);
        EnableFormItem(kLoeschen, 0);
        return 0;
    }
    SetFormItemText(kSummeText, Art().summenText);
    auto& set = *eintraege;
    std::string fehler;
    for (int i = 0;; ++i) {
        AuslaendischeERBSNKSt* e = nullptr;
        const int rc = set.Get(e, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            fehler = set.ReadErrorFor(rc).message;
            break;
        }
        if (!e) continue;
        m_Zeilen.push_back({e, e->m_Bezeichnung, e->m_Staat, e->m_Wert, e->m_Steuer});
        set.Unget(e);
    }
    if (!fehler.empty()) {
        // A list shown in part must not be written back: the entries not read would be lost.
        AfxMessageBox(
            "Die ausländischen Steuern konnten nicht vollständig gelesen werden; die Liste wird nur zum Lesen geöffnet.\n" + fehler,
            MB_OK | MB_ICONWARNING);
        m_bNurLesen = true;
    }
    SetListExchange(kListe, this);
    m_pData = new ERBAuslaendischeERBStData(*this);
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
    EnableFormItem(kNeu, m_bNurLesen ? 0 : 1);
    GreyDelete();
    UpdateBerechnung();
    m_Grid.Redraw();
    return 0;
}

void CQuemAuslaendischeERBStDialog::GreyDelete() { EnableFormItem(kLoeschen, !m_bNurLesen && m_Grid.GetRowCount() > 0 ? 1 : 0); }

int CQuemAuslaendischeERBStDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (row < 0 || row >= static_cast<long>(m_Zeilen.size())) return 0;
    if (ex.GetAction() == TNLDataExchange::kCheck) return 0;  // the grid read the cell by its kind
    QuemAuslERBStZeile& z = m_Zeilen[static_cast<size_t>(row)];
    ex.TDXData(1, z.m_Bezeichnung);
    ex.TDXData(2, z.m_Staat);
    ex.TDXData(3, z.m_Wert);
    ex.TDXData(4, z.m_Steuer);
    if (ex.GetAction() == TNLDataExchange::kStoreEdited && ex.GetZelle(static_cast<int>(kSteuerSpalte))) UpdateBerechnung();
    return 1;
}

void CQuemAuslaendischeERBStDialog::UpdateBerechnung() {
    double summe = 0;
    for (const QuemAuslERBStZeile& z : m_Zeilen) summe += z.m_Steuer;
    if (!m_bNurLesen) SetzeSumme(summe);
    // Shown, never typed: a typed total would stand against the sum of the entries.
    SetFormItemText(kSumme, dervint::FormatZahl(summe, 2));
}

void CQuemAuslaendischeERBStDialog::OnNew() {
    if (m_bNurLesen || !m_pData) return;
    // The row becomes an entry only on OK: until then nothing of it is in the database.
    m_Zeilen.push_back({});
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    m_pData->StoreRowCount(row);
    m_Grid.SelectRange(CGXRange().SetRows(row, row), true);
    m_Grid.SetCurrentCell(row, 1);
    m_Grid.Redraw();
    GreyDelete();
}

void CQuemAuslaendischeERBStDialog::OnDelete() {
    if (m_bNurLesen || !m_pData) return;
    std::vector<ROWCOL> rows;
    if (m_Grid.GetSelectedRows(rows, false, true) > 0 && rows.front() >= 1) m_Grid.RemoveRows(rows.front(), rows.front());
    GreyDelete();
    UpdateBerechnung();
}

void CQuemAuslaendischeERBStDialog::MarkiereGeaendert() {
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
}

void CQuemAuslaendischeERBStDialog::OnCancel() {
    // The set was not touched: the total is the stored entries' again.
    if (!m_bNurLesen) BerechneSumme();
    CTDialog::OnCancel();
}

void CQuemAuslaendischeERBStDialog::OnOK() {
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    std::string fehler;
    if (Uebernehmen(fehler) != 0) {
        AfxMessageBox("Die ausländischen Steuern wurden nicht übernommen.\n" + fehler, MB_OK | MB_ICONWARNING);
        return;  // nothing written; the dialog stays open
    }
    MarkiereGeaendert();
    EndDialog(IDOK);
}

int CQuemAuslaendischeERBStDialog::Uebernehmen(std::string& fehler) {
    AuslaendischeERBSNKStSet* eintraege = EintragsSet();
    if (!eintraege) {
        fehler = "Es ist kein Erwerber geöffnet.";
        return -1;
    }
    auto& set = *eintraege;
    // 1. The set as stored, read whole before anything changes.
    std::vector<AuslaendischeERBSNKSt*> bisher;
    for (int i = 0;; ++i) {
        AuslaendischeERBSNKSt* e = nullptr;
        const int rc = set.Get(e, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            fehler = set.ReadErrorFor(rc).message;
            return -1;
        }
        bisher.push_back(e);
        if (e) set.Unget(e);
    }
    // The new rows' entries, made before anything changes.
    PtBase* db = Datenbank();
    std::vector<AuslaendischeERBSNKSt*> neu;
    for (const QuemAuslERBStZeile& z : m_Zeilen) {
        if (z.eintrag) continue;
        auto* e = db ? new AuslaendischeERBSNKSt(db) : nullptr;
        if (!e || !e->GetObject()) {
            if (e) e->Delete();
            for (auto* n : neu) n->Delete();
            fehler = "Eine neue Zeile konnte nicht angelegt werden.";
            return -1;
        }
        neu.push_back(e);
    }
    // 2. Entries deleted in the dialog leave the set (by identity, from the end so that the
    // positions before stay), new ones join in row order.
    std::set<StFormularDimension*> bleibt;
    for (const QuemAuslERBStZeile& z : m_Zeilen)
        if (z.eintrag) bleibt.insert(z.eintrag->GetObject());
    for (int i = static_cast<int>(bisher.size()) - 1; i >= 0; --i) {
        AuslaendischeERBSNKSt* e = bisher[static_cast<size_t>(i)];
        if (!e || bleibt.count(e->GetObject())) continue;
        AuslaendischeERBSNKSt* current = nullptr;
        if (set.Get(current, i) == 0 && current) {
            set.Unget(current);
            set.Delete();
        }
    }
    size_t n = 0;
    for (QuemAuslERBStZeile& z : m_Zeilen) {
        if (z.eintrag) continue;
        z.eintrag = neu[n++];
        set.Append(z.eintrag);
    }
    // 3. The rows' values into their entries, the total from the set.
    for (QuemAuslERBStZeile& z : m_Zeilen) {
        z.eintrag->m_Bezeichnung = z.m_Bezeichnung;
        z.eintrag->m_Staat = z.m_Staat;
        z.eintrag->m_Wert = z.m_Wert;
        z.eintrag->m_Steuer = z.m_Steuer;
        z.eintrag->StoreMap(1, 0);
    }
    for (auto* e : neu) e->Forget();  // the set holds them
    m_Zeilen.clear();
    m_pData->RefreshBuffer();
    m_pData->StoreRowCount(0);
    BerechneSumme();
    SpeichereEigner();
    return 0;
}

void QuemZeigeAuslaendischeERBSt(CDocument* document, CWnd* parent) {
    CQuemAuslaendischeERBStDialog dialog(document, parent);
    dialog.DoModal();
}
