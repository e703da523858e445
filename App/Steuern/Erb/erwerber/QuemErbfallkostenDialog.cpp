// The acquirer's separately borne estate costs: the grid over the working copy and OK's merge
// by identity into the acquirer's cost set.
#include "QuemErbfallkostenDialog.h"

#include <set>

#include "QuemFormBasis.h"
#include "mfc/UiService.h"

namespace {
constexpr int kListe = 16100, kNeu = 11201, kLoeschen = 11202;
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);
}  // namespace

ERBErbfallkostenData::ERBErbfallkostenData(CQuemErbfallkostenDialog& dialog) : BGridListData(dialog, kListe, 100, 2, 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Zeilen().size()));
}

void ERBErbfallkostenData::ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) {
    if (row == 0) {
        style.SetValue(m_Dialog.SpaltenTitel(col)).SetHorizontalAlignment(GXHAlign::Links);
        return;
    }
    if (col != 2) return;
    style.SetHorizontalAlignment(GXHAlign::Rechts).SetControl(kGXCtrlZahl).SetInterior(row % 2 ? kUngerade : kGerade).SetBetragFormat();
}

bool ERBErbfallkostenData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    if (!BGridListData::StoreRemoveRows(from, to)) return false;
    auto& zeilen = m_Dialog.Zeilen();
    zeilen.erase(zeilen.begin() + (from - 1), zeilen.begin() + to);
    return true;
}

void ERBErbfallkostenGrid::Initialize() {
    CGXGridWnd::Initialize();
    StandardStyle().SetControl(kGXCtrlText).SetHorizontalAlignment(GXHAlign::Links).SetVerticalAlignment(GXVAlign::Mitte);
    RowHeaderStyle().SetHorizontalAlignment(GXHAlign::Rechts);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColWidth(0, 0, 3 * m_nClientBreite / 100);
    SetColWidth(1, 1, 72 * m_nClientBreite / 100);
    SetColWidth(2, 2, 25 * m_nClientBreite / 100);
}

BEGIN_MESSAGE_MAP(CQuemErbfallkostenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CQuemErbfallkostenDialog::CQuemErbfallkostenDialog(CDocument* document, CWnd* parent, ERBSNKAktieSet* set)
    : CTDialog("*WP1.RRC", parent), m_pSet(set) {
    SetDocument(document);
}

CQuemErbfallkostenDialog::CQuemErbfallkostenDialog(const char* formFile, CDocument* document, CWnd* parent, ERBSNKAktieSet* set,
                                                   const char* titel, const char* spalte1, const char* spalte2)
    : CTDialog(formFile, parent), m_pSet(set), m_Titel(titel), m_Spalte1(spalte1), m_Spalte2(spalte2) {
    SetDocument(document);
}

CQuemErbfallkostenDialog::~CQuemErbfallkostenDialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CQuemErbfallkostenDialog::GetGebundeneIds() const { return {IDOK, kNeu, kLoeschen, kListe}; }

int CQuemErbfallkostenDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != kListe) return 0;
    return m_Grid.Create(kRahmen | kHScroll, item) ? 1 : 0;
}

BOOL CQuemErbfallkostenDialog::OnInitDialog() {
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText(m_Titel);
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) m_bNurLesen = doc->IsNurLesen();
    if (!ok || !m_pSet) {
        m_bNurLesen = true;
        EnableFormItem(kNeu, 0);
        EnableFormItem(kLoeschen, 0);
        return 0;
    }
    std::string fehler;
    for (int i = 0;; ++i) {
        ERBSNKAktie* line = nullptr;
        const int rc = m_pSet->Get(line, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            fehler = m_pSet->ReadErrorFor(rc).message;
            break;
        }
        if (!line) continue;
        m_Zeilen.push_back({line, line->m_Name, line->m_Wert});
        m_pSet->Unget(line);
    }
    if (!fehler.empty()) {
        AfxMessageBox(std::string(m_Liste) + " konnten nicht vollständig gelesen werden; die Liste wird nur zum Lesen geöffnet.\n" + fehler,
                      MB_OK | MB_ICONWARNING);
        m_bNurLesen = true;
    }
    SetListExchange(kListe, this);
    m_pData = new ERBErbfallkostenData(*this);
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
    m_Grid.Redraw();
    return 0;
}

void CQuemErbfallkostenDialog::GreyDelete() { EnableFormItem(kLoeschen, !m_bNurLesen && m_Grid.GetRowCount() > 0 ? 1 : 0); }

int CQuemErbfallkostenDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (row < 0 || row >= static_cast<long>(m_Zeilen.size())) return 0;
    if (ex.GetAction() == TNLDataExchange::kCheck) return 0;
    QuemErbfallkostenZeile& z = m_Zeilen[static_cast<size_t>(row)];
    ex.TDXData(1, z.m_Name);
    ex.TDXData(2, z.m_Wert);
    return 1;
}

void CQuemErbfallkostenDialog::OnNew() {
    if (m_bNurLesen || !m_pData) return;
    m_Zeilen.push_back({});
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    m_pData->StoreRowCount(row);
    m_Grid.SelectRange(CGXRange().SetRows(row, row), true);
    m_Grid.SetCurrentCell(row, 1);
    m_Grid.Redraw();
    GreyDelete();
}

void CQuemErbfallkostenDialog::OnDelete() {
    if (m_bNurLesen || !m_pData) return;
    std::vector<ROWCOL> rows;
    if (m_Grid.GetSelectedRows(rows, false, true) > 0 && rows.front() >= 1) m_Grid.RemoveRows(rows.front(), rows.front());
    GreyDelete();
}

void CQuemErbfallkostenDialog::OnOK() {
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    std::string fehler;
    if (Uebernehmen(fehler) != 0) {
        AfxMessageBox(std::string(m_Liste) + " wurden nicht übernommen.\n" + fehler, MB_OK | MB_ICONWARNING);
        return;
    }
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
    EndDialog(IDOK);
}

int CQuemErbfallkostenDialog::Uebernehmen(std::string& fehler) {
    std::vector<ERBSNKAktie*> bisher;
    for (int i = 0;; ++i) {
        ERBSNKAktie* line = nullptr;
        const int rc = m_pSet->Get(line, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            fehler = m_pSet->ReadErrorFor(rc).message;
            return -1;
        }
        bisher.push_back(line);
        if (line) m_pSet->Unget(line);
    }
    PtBase* db = m_pDb;
    for (ERBSNKAktie* line : bisher)
        if (line && !db) db = line->GetDatabase();
    if (!db)
        if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) db = doc->GetProjectBase();
    std::vector<ERBSNKAktie*> neu;
    for (const QuemErbfallkostenZeile& z : m_Zeilen) {
        if (z.line) continue;
        auto* line = db ? new ERBSNKAktie(db) : nullptr;
        if (!line || !line->GetObject()) {
            if (line) line->Delete();
            for (auto* n : neu) n->Delete();
            fehler = "Eine neue Zeile konnte nicht angelegt werden.";
            return -1;
        }
        neu.push_back(line);
    }
    std::set<StFormularDimension*> bleibt;
    for (const QuemErbfallkostenZeile& z : m_Zeilen)
        if (z.line) bleibt.insert(z.line->GetObject());
    for (int i = static_cast<int>(bisher.size()) - 1; i >= 0; --i) {
        ERBSNKAktie* line = bisher[static_cast<size_t>(i)];
        if (!line || bleibt.count(line->GetObject())) continue;
        ERBSNKAktie* current = nullptr;
        if (m_pSet->Get(current, i) == 0 && current) {
            m_pSet->Unget(current);
            m_pSet->Delete();
        }
    }
    size_t n = 0;
    for (QuemErbfallkostenZeile& z : m_Zeilen) {
        if (z.line) continue;
        z.line = neu[n++];
        m_pSet->Append(z.line);
    }
    for (QuemErbfallkostenZeile& z : m_Zeilen) {
        z.line->m_Name = z.m_Name;
        z.line->m_Wert = z.m_Wert;
        z.line->StoreMap(1, 0);
    }
    for (auto* line : neu) line->Forget();
    m_Zeilen.clear();
    m_pData->RefreshBuffer();
    m_pData->StoreRowCount(0);
    return 0;
}
