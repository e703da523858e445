// The list of the 2012 counter-performances and the gift's claim sheet that enters each one.
#include "PalvornGegenleistungen2012Dialog.h"

#include "PalvornFormBasis.h"
#include "QuemKapForderungDialog.h"
#include "SchenkStErklAlternative.h"
#include "mfc/UiService.h"

namespace {
constexpr unsigned kRahmen = 0x00800000u, kHScroll = 0x00100000u;
constexpr GXColor kUngerade = GXRgb(255, 255, 192), kGerade = GXRgb(255, 255, 128);

struct Spalte {
    const char* titel;
    int breite;  // percent of the grid's width
    bool betrag;
};
const Spalte kSpalten[] = {{"Bezeichnung", 45, false}, {"Empfänger", 35, false}, {"Wert", 20, true}};
constexpr int kClientBreite = 720;

// The calculation pages of the gift's claim sheet: the claim valued at the gift date each time
// the page is shown.
class CPalvornKapBerechnungSeite : public CQuemKapForderungPage3 {
public:
    CPalvornKapBerechnungSeite(const char* form, CWnd* parent, ERBSNKKapFord* claim, SchenkStErklAlternative* alt)
        : CQuemKapForderungPage3(form, parent, claim, static_cast<ERBStErklAlternative*>(nullptr)), m_pKapFord(claim), m_pAlt(alt) {}
    BOOL OnInitDialog() override {
        Berechne();
        return CQuemKapForderungPage3::OnInitDialog();
    }
    BOOL OnSetActive() override {
        Berechne();
        return CQuemKapForderungPage3::OnSetActive();
    }

private:
    void Berechne() {
        if (m_pKapFord && m_pAlt) m_pKapFord->Calc(m_pAlt->m_SchenkungsDatum);
    }
    ERBSNKKapFord* m_pKapFord;
    SchenkStErklAlternative* m_pAlt;
};
}  // namespace

// --- the claim sheet ---

BEGIN_MESSAGE_MAP(CPalvornGegenleistungBlatt, CQuemBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BOOL CPalvornGegenleistungBlatt::OnInitDialog() {
    CQuemBlattDialog::OnInitDialog();
    SetWindowText("Gegenleistung");
    // The data page of a debt without the list of its connection: the categories of the gift
    // are not those of an estate.
    auto* p1 = new CQuemDarlehenPage1("*KAP.RRC", this, m_pKapFord, 1);
    p1->SetCaption("Gegenleistung");
    auto* p2 = new CPalvornKapBerechnungSeite("*KAPB.RRC", this, m_pKapFord, m_pAlt);
    p2->SetCaption("Berechnung");
    auto* p3 = new CPalvornKapBerechnungSeite("*KAPC.RRC", this, m_pKapFord, m_pAlt);
    p3->SetCaption("Berechnung Raten");
    AddPages({p1, p2, p3});
    return 0;
}

void CPalvornGegenleistungBlatt::OnOK() { CQuemBlattDialog::OnOK(); }

void CPalvornGegenleistungBlatt::OnCancel() {
    if (m_pKapFord) m_pKapFord->RefreshMap();
    CQuemBlattDialog::OnCancel();
}

// --- grid ---

SchenkKapFordData::SchenkKapFordData(CPalvornGegenleistungen2012Dialog& dialog)
    : BGridCacheData(100, static_cast<ROWCOL>(std::size(kSpalten)), 0), m_Dialog(dialog) {
    StoreRowCount(static_cast<ROWCOL>(dialog.Anzahl()));
}

int SchenkKapFordData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) {
    handled = 0;
    if (mode == kGXEntfernen || type == -1) return 0;
    handled = 1;
    if (col < 1 || col > std::size(kSpalten)) return 0;
    const Spalte& sp = kSpalten[col - 1];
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
    style.SetValue(zahl);
    style.SetHorizontalAlignment(GXHAlign::Rechts).SetControl(kGXCtrlZahl).SetInterior(row % 2 ? kUngerade : kGerade);
    style.SetBetragFormat();
    style.SetReadOnly(true);
    return 0;
}

void SchenkKapFordGrid::Initialize() {
    CGXGridWnd::Initialize();
    SetScrollBarMode(1, 1, 1);
    // One row per counter-performance, whole rows selected, columns fixed in place.
    StandardStyle()
        .SetControl(kGXCtrlStatic)
        .SetHorizontalAlignment(GXHAlign::Links)
        .SetVerticalAlignment(GXVAlign::Mitte)
        .SetReadOnly(true);
    ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
    HideCols(0, 0);
    for (size_t i = 0; i < std::size(kSpalten); ++i) {
        const auto c = static_cast<ROWCOL>(i + 1);
        SetColWidth(c, c, kSpalten[i].breite * kClientBreite / 100);
    }
}

// --- the list ---

BEGIN_MESSAGE_MAP(CPalvornGegenleistungen2012Dialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(kBearbeiten, OnBearbeiten)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

CPalvornGegenleistungen2012Dialog::CPalvornGegenleistungen2012Dialog(CPalvornDocument* document, CWnd* parent)
    : CTDialog("*C3_1.RRC", parent) {
    SetDocument(document);
}

CPalvornGegenleistungen2012Dialog::~CPalvornGegenleistungen2012Dialog() {
    m_Grid.GetParam()->SetData(nullptr, false);
    delete m_pData;
}

std::vector<int> CPalvornGegenleistungen2012Dialog::GetGebundeneIds() const { return {IDOK, kNeu, kBearbeiten, kLoeschen, kGrid}; }

int CPalvornGegenleistungen2012Dialog::CreateItem(CNItemBase& item) {
    if (item.GetItemID() != kGrid) return 0;
    m_Grid.Create(kRahmen | kHScroll, item);
    m_Grid.SetCommandHandler([this](int id, int code) {
        if (id == kGrid && code == 2) OnBearbeiten();  // a double click edits the row
    });
    return 1;
}

SchenkStErklAlternative* CPalvornGegenleistungen2012Dialog::Alternative() const {
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    return doc ? doc->GetSchenkStErklAlternative() : nullptr;
}

int CPalvornGegenleistungen2012Dialog::Anzahl() const {
    SchenkStErklAlternative* alt = Alternative();
    return alt ? alt->m_objSetGegenleistung2012.GetNum() : 0;
}

bool CPalvornGegenleistungen2012Dialog::Zelle(int pos, int col, std::string& text, double& zahl) const {
    SchenkStErklAlternative* alt = Alternative();
    if (!alt) return false;
    auto k = alt->m_objSetGegenleistung2012.Fetch(pos);
    if (k.Lesefehler()) {
        text = col == 0 ? "nicht lesbar" : "";
        return col != 2;
    }
    if (!k) return false;
    if (col == 0) text = k->m_Bezeichnung.Str();
    if (col == 1) text = k->m_Schuldnername.Str();
    if (col == 2) zahl = k->m_Wert;
    return true;
}

int CPalvornGegenleistungen2012Dialog::UpdateDocViews(int direction) {
    if (auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument()))
        for (CNFormView* v : doc->GetViews()) v->UpdateData(direction);
    return 0;
}

BOOL CPalvornGegenleistungen2012Dialog::OnInitDialog() {
    // What the open forms show goes into the records before the list reads them.
    UpdateDocViews(1);
    if (!CTDialog::OnInitDialog() || !Alternative()) return 0;
    m_pData = new SchenkKapFordData(*this);
    m_Grid.GetParam()->SetData(m_pData, false);
    m_Grid.Initialize();
    SetWindowText("Auswahl Gegenleistungen");
    if (Anzahl() > 0) {
        m_Grid.SetCurrentCell(1, 1);
        m_Grid.SelectRange(CGXRange().SetRows(1, 1), true);
    }
    Knoepfe();
    return 0;
}

void CPalvornGegenleistungen2012Dialog::Knoepfe() {
    SchenkStErklAlternative* alt = Alternative();
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    const bool schreiben = alt && !(doc && doc->IsNurLesen());
    const bool leer = Anzahl() == 0;
    EnableFormItem(kNeu, schreiben ? 1 : 0);
    EnableFormItem(kBearbeiten, schreiben && !leer ? 1 : 0);
    EnableFormItem(kLoeschen, schreiben && !leer ? 1 : 0);
}

int CPalvornGegenleistungen2012Dialog::GewaehlteZeile() const {
    std::vector<ROWCOL> zeilen;
    m_Grid.GetSelectedRows(zeilen, false, true);
    for (ROWCOL r : zeilen)
        if (r >= 1 && r <= m_Grid.GetRowCount()) return static_cast<int>(r);
    return 0;
}

void CPalvornGegenleistungen2012Dialog::Neuzeichnen(int zeile) {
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
}

void CPalvornGegenleistungen2012Dialog::Melde(int rc, const char* was) {
    if (rc == 0) return;
    AfxMessageBox(std::string(was) +
                      " konnte nicht gespeichert werden. Die Änderung bleibt erhalten und wird mit dem nächsten Speichern "
                      "erneut geschrieben.",
                  MB_OK | MB_ICONWARNING);
}

bool CPalvornGegenleistungen2012Dialog::Blatt(ERBSNKKapFord& record) {
    CPalvornGegenleistungBlatt blatt(&record, Alternative(), this);
    return blatt.DoModal() == IDOK;
}

void CPalvornGegenleistungen2012Dialog::OnNew() {
    SchenkStErklAlternative* alt = Alternative();
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    PtBase* db = doc ? doc->GetProjectBase() : nullptr;
    if (!alt || !db || doc->IsNurLesen()) return;
    auto* record = new ERBSNKKapFord(db);
    if (!record->GetObject()) {
        record->Delete();
        AfxMessageBox("Eine neue Gegenleistung konnte nicht angelegt werden.", MB_OK | MB_ICONWARNING);
        return;
    }
    MapBase::AcquireLayerRef(record);
    if (!Blatt(*record)) {
        // Nothing of it stays: the record never joined the set. The embedded instalment terms
        // of a new claim are an object of their own until the claim is first stored.
        if (StFormularDimension* teil = record->m_objERBSNKKapWAng.GetObject()) {
            record->m_objERBSNKKapWAng.ChangeObject(nullptr);
            db->Delete(teil);
        }
        record->Delete();
        MapBase::ReleaseLayerRef(record);
        return;
    }
    alt->m_objSetGegenleistung2012.Append(record);
    MapBase::ReleaseLayerRef(record);  // the set holds it now
    // The value at the gift date, as it is when the counter-performance is entered.
    record->Calc(alt->m_SchenkungsDatum);
    Melde(record->StoreMap(1, 0), "Die neue Gegenleistung");
    Neuzeichnen(Anzahl());
}

void CPalvornGegenleistungen2012Dialog::OnBearbeiten() {
    SchenkStErklAlternative* alt = Alternative();
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    const int zeile = GewaehlteZeile();
    if (!alt || zeile <= 0 || (doc && doc->IsNurLesen())) return;
    auto k = alt->m_objSetGegenleistung2012.Fetch(zeile - 1);
    if (k.Lesefehler()) {
        AfxMessageBox("Die Gegenleistung kann nicht gelesen werden.\n" + k.GetStatus().message, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!k || !Blatt(*k)) return;
    k->Calc(alt->m_SchenkungsDatum);
    Melde(k->StoreMap(1, 0), "Die Gegenleistung");
    k.Reset();
    Neuzeichnen(zeile);
}

void CPalvornGegenleistungen2012Dialog::OnDelete() {
    SchenkStErklAlternative* alt = Alternative();
    auto* doc = dynamic_cast<CPalvornDocument*>(GetDocument());
    const int zeile = GewaehlteZeile();
    if (!alt || zeile <= 0 || (doc && doc->IsNurLesen())) return;
    ERBSNKKapFordSet& set = alt->m_objSetGegenleistung2012;
    {
        auto k = set.Fetch(zeile - 1);
        if (!k) return;
    }
    if (AfxMessageBox("Soll die Forderung wirklich gelöscht werden?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return;
    ERBSNKKapFord* current = nullptr;
    if (set.Get(current, zeile - 1) != 0 || !current) return;
    set.Unget(current);
    if (set.Delete() != 0) {
        AfxMessageBox("Die Gegenleistung konnte nicht gelöscht werden.\n" + set.GetReadError().message, MB_OK | MB_ICONWARNING);
        return;
    }
    Melde(alt->StoreMap(1, 0), "Die Änderung");
    Neuzeichnen(std::min(zeile, Anzahl()));
}

void CPalvornGegenleistungen2012Dialog::OnOK() {
    CTDialog::OnOK();
    if (SchenkStErklAlternative* alt = Alternative()) {
        if (alt->CalcKapitalforderungen() != 0)
            AfxMessageBox("Die Summe der Forderungen konnte nicht berechnet werden: ein Eintrag ist nicht lesbar. Sie bleibt unverändert.",
                          MB_OK | MB_ICONWARNING);
    }
    UpdateDocViews(0);
}

void PalvornZeigeGegenleistungen2012(CPalvornDocument* document, CWnd* parent) {
    CPalvornGegenleistungen2012Dialog dialog(document, parent);
    dialog.DoModal();
}
