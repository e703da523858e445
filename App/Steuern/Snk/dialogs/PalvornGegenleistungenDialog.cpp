// The counter-performance list: the grid over the working copy and OK's merge by identity into
// the gift alternative's set with the total of the values.
#include "PalvornGegenleistungenDialog.h"

#include <set>

#include "PalvornDialogUmgebung.h"
#include "SchenkStErklAlternative.h"
#include "ambrel/NFormView.h"
#include "mfc/UiService.h"

namespace {

constexpr int kListe = 16100, kNeu = 11201, kLoeschen = 11202;
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);

struct Spalte {
    const char* titel;
    int breite;  // percent of the grid's width; column 0 is the row header (3 %)
};
const Spalte kSpalten[] = {{"Art", 42}, {"Name und Anschrift des Berechtigten", 42}, {"Wert", 13}};
constexpr ROWCOL kSpaltenZahl = 3, kWertSpalte = 3;

SchenkStErklAlternative* Alternative() { return GetPalvornDialogUmgebung()->GetSchenkStErklAlternative(); }

void UpdateDocViews(CDocument* document, int direction) {
    if (auto* doc = dynamic_cast<CNDocument*>(document))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
}

}  // namespace

SchenkGegenleistungenData::SchenkGegenleistungenData(CPalvornGegenleistungenDialog& dialog)
    : BGridListData(dialog, kListe, 100, kSpaltenZahl, 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Zeilen().size()));
}

void SchenkGegenleistungenData::ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) {
    if (col < 1 || col > kSpaltenZahl) return;
    if (row == 0) {
        style.SetValue(kSpalten[col - 1].titel);
        return;
    }
    if (col != kWertSpalte) return;
    style.SetHorizontalAlignment(GXHAlign::Rechts).SetControl(kGXCtrlZahl).SetInterior(row % 2 ? kUngerade : kGerade).SetBetragFormat();
}

bool SchenkGegenleistungenData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || to > GetRowCount()) return false;
    if (!BGridListData::StoreRemoveRows(from, to)) return false;
    auto& zeilen = m_Dialog.Zeilen();
    zeilen.erase(zeilen.begin() + (from - 1), zeilen.begin() + to);
    return true;
}

void SchenkGegenleistungenGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    StandardStyle().SetControl(kGXCtrlText).SetHorizontalAlignment(GXHAlign::Links).SetVerticalAlignment(GXVAlign::Mitte);
    RowHeaderStyle().SetHorizontalAlignment(GXHAlign::Rechts);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    SetColWidth(0, 0, 3 * m_nClientBreite / 100);
    for (ROWCOL c = 1; c <= kSpaltenZahl; ++c) SetColWidth(c, c, kSpalten[c - 1].breite * m_nClientBreite / 100);
}

BEGIN_MESSAGE_MAP(CPalvornGegenleistungenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CPalvornGegenleistungenDialog::CPalvornGegenleistungenDialog(CDocument* document, CWnd* parent) : CTDialog("*WP1.RRC", parent) {
    SetDocument(document);
}

CPalvornGegenleistungenDialog::~CPalvornGegenleistungenDialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CPalvornGegenleistungenDialog::GetGebundeneIds() const { return {IDOK, kNeu, kLoeschen, kListe}; }

int CPalvornGegenleistungenDialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != kListe) return 0;
    return m_Grid.Create(kRahmen | kHScroll, item) ? 1 : 0;
}

BOOL CPalvornGegenleistungenDialog::OnInitDialog() {
    UpdateDocViews(GetDocument(), 1);
    const BOOL ok = CTDialog::OnInitDialog();
    SetWindowText("Übernommene Gegenleistungen");
    CGXGridCombo::RegisterClass();
    m_bNurLesen = GetPalvornDialogUmgebung()->IstNurLesen();
    SchenkStErklAlternative* alt = Alternative();
    if (!ok || !alt) {
        m_bNurLesen = true;
        EnableFormItem(kNeu, 0);
        EnableFormItem(kLoeschen, 0);
        return 0;
    }
    auto& set = alt->m_objSetGegenleistungen;
    std::string fehler;
    // The set keeps the maps it made for the walk: the rows hold on to their records.
    if (const int rc = set.ForEach([&](SNKGegenleistung& g) {
            m_Zeilen.push_back({&g, g.m_Bezeichnung, g.m_Empfaenger, g.m_Wert});
        });
        rc != 0)
        fehler = set.ReadErrorFor(rc).message;
    if (!fehler.empty()) {
        // A list shown in part must not be written back: the records not read would be lost.
        AfxMessageBox("Die Gegenleistungen konnten nicht vollständig gelesen werden; die Liste wird nur zum Lesen geöffnet.\n" + fehler,
                      MB_OK | MB_ICONWARNING);
        m_bNurLesen = true;
    }
    SetListExchange(kListe, this);
    m_pData = new SchenkGegenleistungenData(*this);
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

void CPalvornGegenleistungenDialog::GreyDelete() { EnableFormItem(kLoeschen, !m_bNurLesen && m_Grid.GetRowCount() > 0 ? 1 : 0); }

int CPalvornGegenleistungenDialog::DoListExchange(long row, TNLDataExchange& ex) {
    if (row < 0 || row >= static_cast<long>(m_Zeilen.size())) return 0;
    if (ex.GetAction() == TNLDataExchange::kCheck) return 0;  // the grid read the cell by its kind
    PalvornGegenleistungZeile& z = m_Zeilen[static_cast<size_t>(row)];
    ex.TDXData(1, z.m_Bezeichnung);
    ex.TDXData(2, z.m_Empfaenger);
    ex.TDXData(3, z.m_Wert);
    return 1;
}

void CPalvornGegenleistungenDialog::OnNew() {
    if (m_bNurLesen || !m_pData) return;
    // The row becomes a record only on OK: until then nothing of it is in the database.
    m_Zeilen.push_back({});
    const auto row = static_cast<ROWCOL>(m_Zeilen.size());
    m_pData->StoreRowCount(row);
    m_Grid.SelectRange(CGXRange().SetRows(row, row), true);
    m_Grid.SetCurrentCell(row, 1);
    m_Grid.Redraw();
    GreyDelete();
}

void CPalvornGegenleistungenDialog::OnDelete() {
    if (m_bNurLesen || !m_pData) return;
    std::vector<ROWCOL> rows;
    if (m_Grid.GetSelectedRows(rows, false, true) > 0 && rows.front() >= 1) m_Grid.RemoveRows(rows.front(), rows.front());
    GreyDelete();
}

void CPalvornGegenleistungenDialog::OnOK() {
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    std::string fehler;
    if (Uebernehmen(fehler) != 0) {
        AfxMessageBox("Die Gegenleistungen wurden nicht übernommen.\n" + fehler, MB_OK | MB_ICONWARNING);
        return;  // nothing written; the dialog stays open
    }
    EndDialog(IDOK);
    UpdateDocViews(GetDocument(), 0);
}

int CPalvornGegenleistungenDialog::Uebernehmen(std::string& fehler) {
    SchenkStErklAlternative* alt = Alternative();
    if (!alt || !m_pData) {
        fehler = "Es ist keine Erklärungsalternative geöffnet.";
        return -1;
    }
    auto& set = alt->m_objSetGegenleistungen;
    // 1. The set as stored, read whole before anything changes.
    std::vector<SNKGegenleistung*> bisher;
    for (int i = 0;; ++i) {
        SNKGegenleistung* g = nullptr;
        const int rc = set.Get(g, i);
        if (rc == kMapSetEnde) break;
        if (rc != 0) {
            fehler = set.ReadErrorFor(rc).message;
            return -1;
        }
        bisher.push_back(g);
        if (g) set.Unget(g);
    }
    // The new rows' records, made before anything changes.
    PtBase* db = alt->GetDatabase();
    std::vector<SNKGegenleistung*> neu;
    for (const PalvornGegenleistungZeile& z : m_Zeilen) {
        if (z.eintrag) continue;
        auto* g = db ? new SNKGegenleistung(db) : nullptr;
        if (!g || !g->GetObject()) {
            if (g) g->Delete();
            for (auto* n : neu) n->Delete();
            fehler = "Eine neue Zeile konnte nicht angelegt werden.";
            return -1;
        }
        neu.push_back(g);
    }
    // 2. Records deleted in the dialog leave the set with their objects (from the end, so that
    // the positions before stay), new ones join in row order.
    std::set<StFormularDimension*> bleibt;
    for (const PalvornGegenleistungZeile& z : m_Zeilen)
        if (z.eintrag) bleibt.insert(z.eintrag->GetObject());
    for (int i = static_cast<int>(bisher.size()) - 1; i >= 0; --i) {
        SNKGegenleistung* g = bisher[static_cast<size_t>(i)];
        if (!g || bleibt.count(g->GetObject())) continue;
        SNKGegenleistung* current = nullptr;
        if (set.Get(current, i) == 0 && current) {
            set.Unget(current);
            set.Delete();
        }
    }
    size_t n = 0;
    for (PalvornGegenleistungZeile& z : m_Zeilen) {
        if (z.eintrag) continue;
        z.eintrag = neu[n++];
        set.Append(z.eintrag);
    }
    // 3. The rows' values into their records, the total of the values.
    double summe = 0;
    for (PalvornGegenleistungZeile& z : m_Zeilen) {
        z.eintrag->m_Bezeichnung = z.m_Bezeichnung;
        z.eintrag->m_Empfaenger = z.m_Empfaenger;
        z.eintrag->m_Wert = z.m_Wert;
        z.eintrag->StoreMap(1, 0);
        summe += z.m_Wert;
    }
    alt->m_SummeGegenleistungen = summe;
    for (auto* g : neu) g->Forget();  // the set holds them
    m_Zeilen.clear();
    m_pData->RefreshBuffer();
    m_pData->StoreRowCount(0);
    return 0;
}

void PalvornZeigeGegenleistungen(CDocument* document, CWnd* parent) {
    CPalvornGegenleistungenDialog dialog(document, parent);
    dialog.DoModal();
}
