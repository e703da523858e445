// The legacies an acquirer bears separately: the obliged-person page and the list that keeps
// the named acquirers' totals up to date.
#include "QuemErwerberWkBezuege.h"

#include "KapForderungDialog.h"
#include "QuemErwerberDocument.h"
#include "dervint/TDX.h"
#include "mfc/UiService.h"

namespace {
// Edits the legacies borne separately and keeps the totals of the acquirers they name in step. The
// page notes the list entry of the obliged person at first opening and the one chosen now. After
// OK, Blatt turns both entries into acquirer indices, and Folgen has Erwerber recompute and store
// those acquirers. The indices live in the list dialog only for one operation: they go back to -1
// afterwards, so a later change cannot recompute an acquirer it does not concern.
constexpr int kVerpflichteter = 20010, kSchuldner = 10190, kJaehrlich = 18990, kZusammenhang = 23220;
constexpr int kEbeneVermaechtnis = 5;

// Lower case for the comparison of names, the German capitals with umlauts included.
std::string Klein(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Umlauts are two bytes in UTF-8, and tolower works on single bytes, so the pair is
        // handled together: Ä is C3 84 and becomes C3 A4 by adding 0x20. Any other second byte
        // after C3 is copied as it is.
        if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            out += static_cast<char>(c);
            out += static_cast<char>(d == 0x84 || d == 0x96 || d == 0x9C ? d + 0x20 : d);  // Ä Ö Ü
            ++i;
            continue;
        }
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}
}  // namespace

// Compares exactly, case included, and returns the first match, so of two acquirers with the same
// name the earlier one is found. An empty name never matches, even if an acquirer has no name.
int QuemErwerberIndex(ERBStErklAlternative* alt, const std::string& name) {
    if (!alt || name.empty()) return -1;
    const SteuerErbenListe erben = SteuerLiesErben(alt);
    for (size_t i = 0; i < erben.namen.size(); ++i)
        if (erben.namen[i] == name) return static_cast<int>(i);
    return -1;
}

// --- page 1 ---

BOOL CQuemErwerberWkBezuegePage1::OnInitDialog() {
    SetLayer(kEbeneVermaechtnis);
    ShowFormItem(kSchuldner, 0);  // the obliged person is chosen in 20010
    ShowFormItem(kJaehrlich, 1);
    ShowFormItem(kZusammenhang, 1);
    SetListRows(kZusammenhang, m_nVersion == 2 ? SteuerSchuldenzusammenhang(m_pAlt) : std::vector<std::string>{});
    if (m_pBezug) {
        const std::string schuldner = m_pBezug->m_Schuldner.Str();
        // Entry 0 first takes the stored name as free text. If an acquirer has that name, entry 0
        // is emptied so that the name is not listed twice: with acquirers A and B and the stored
        // name B the rows are "", A, B, and k = 1 selects entry 2.
        std::vector<std::string> zeilen = {schuldner};
        const SteuerErbenListe erben = SteuerLiesErben(m_pAlt);
        for (const std::string& n : erben.namen) zeilen.push_back(n);
        const int k = QuemErwerberIndex(m_pAlt, schuldner);
        if (k >= 0) {
            zeilen[0] = "";
            // Only the first opening sets the two entries; a later initialisation must keep
            // m_nVorher, or the acquirer named at the start would be lost for the recomputation.
            if (m_bErsteInit) m_nVorher = m_nJetzt = k + 1;
        }
        SetListRows(kVerpflichteter, zeilen);
    }
    const BOOL r = CSteuerRentenAllgSeite::OnInitDialog();
    SetListSel(kVerpflichteter, m_nJetzt);
    SetFormItemText(kVerpflichteter, m_pBezug ? m_pBezug->m_Schuldner.Str() : std::string());
    m_bErsteInit = false;
    return r ? 1 : 0;
}

void CQuemErwerberWkBezuegePage1::DoDataExchange(CDataExchange* pDX) {
    if (!m_pBezug) return;
    ERBSNKWkBezuege& b = *m_pBezug;
    CNFormData* f = GetFormData();
    // The general fields without the obliged person of a benefit (10190): here it is 20010.
    _TDX_Text(pDX, 10150, b.m_Bezeichnung, f, this);
    _TDX_Text(pDX, 18910, b.m_WGBezeichnung, f, this);
    SteuerTdxBetragNull(pDX, 18650, b, b.m_HoeheDerRate, "m_HoeheDerRate", this);
    SteuerTdxBetragNull(pDX, 18825, b, b.m_KapitalwertManuell, "m_KapitalwertManuell", this);
    SteuerTdxBetragNull(pDX, 18930, b, b.m_WGSteuerwert, "m_WGSteuerwert", this);
    SteuerTdxBetragNull(pDX, 18812, b, b.m_JahreswertManuell, "m_JahreswertManuell", this);
    _TDX_Integer(pDX, 18665, b.m_nAnzahlRaten, f, this);
    TauscheJaehrlich(pDX);
    // Exchanged only for version 2, the same condition under which OnInitDialog fills the list.
    if (m_nVersion == 2) _TDX_ComboBox(pDX, kZusammenhang, b.m_nSchuldenzusammenhang, f, this);
    if (pDX->m_bSaveAndValidate) {
        // Settles m_nJetzt from the text in the field before saving, so the entry and the stored
        // name agree even if the field has not been left yet.
        OnCBNKillFocus();
        pDX->Write([&b, t = GetFormItemText(kVerpflichteter)] { b.m_Schuldner = t; });
    }
}

void CQuemErwerberWkBezuegePage1::OnFormItemChanged(int id) {
    if (id == kVerpflichteter) {
        OnCBNEditChange();
        return;
    }
    CSteuerRentenAllgSeite::OnFormItemChanged(id);
}

void CQuemErwerberWkBezuegePage1::OnCBNEditChange() {
    const std::string text = GetFormItemText(kVerpflichteter);
    const std::vector<std::string> zeilen = GetListRows(kVerpflichteter);
    // A selection counts only while its row equals the text; otherwise the user has typed and the
    // completion below searches anew.
    const int sel = GetListSel(kVerpflichteter);
    // A choice from the list shows its entry.
    if (sel >= 0 && static_cast<size_t>(sel) < zeilen.size() && zeilen[static_cast<size_t>(sel)] == text) {
        m_nJetzt = sel;
        return;
    }
    // An empty text is the beginning of every row and would complete to the first acquirer.
    if (text.empty()) return;
    const std::string klein = Klein(text);
    // Entry 0 holds free text and is no candidate for completion.
    for (size_t i = 1; i < zeilen.size(); ++i) {
        // rfind with position 0 tests the beginning only: "mü" finds "Müller, Anna" but not
        // "Schmü, Anna".
        if (Klein(zeilen[i]).rfind(klein, 0) != 0) continue;
        m_nJetzt = static_cast<int>(i);
        SetListSel(kVerpflichteter, m_nJetzt);
        SetFormItemText(kVerpflichteter, zeilen[i]);
        return;
    }
}

void CQuemErwerberWkBezuegePage1::OnCBNKillFocus() {
    const std::string text = GetFormItemText(kVerpflichteter);
    std::vector<std::string> zeilen = GetListRows(kVerpflichteter);
    // Here the whole text must equal an entry, case included; a mere beginning stays free text.
    for (size_t i = 1; i < zeilen.size(); ++i)
        if (zeilen[i] == text) {
            m_nJetzt = static_cast<int>(i);
            return;
        }
    // Free text: entry 0.
    if (zeilen.empty()) zeilen.push_back("");
    // The row pushed above guarantees that entry 0 exists even in an empty list.
    zeilen[0] = text;
    SetListRows(kVerpflichteter, zeilen);
    m_nJetzt = 0;
    SetListSel(kVerpflichteter, 0);
    SetFormItemText(kVerpflichteter, text);
}

// --- sheet and list ---

CNPropertyPage* CQuemErwerberWkBezuegeDialog::ErsteSeite() {
    return new CQuemErwerberWkBezuegePage1("*REN2A.RRC", this, m_pBezug, m_nVersion, m_pAlt);
}

CQuemErwerberWkBezuegeAuswahlDialog::CQuemErwerberWkBezuegeAuswahlDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBSNKWkBezuegeSet* set,
                                                                         ERBDialogUmgebung* umgebung)
    : CQuemSatzAuswahl("*REN1.RRC", 16100, "Auswahl Gesondert zu tragende Vermächtnisse",
                       {{"Verpflichteter", 40, false}, {"Art des Anspruchs", 40, false}, {"Kapitalwert", 20, true}}, 11200, doc, parent,
                       umgebung),
      m_pSet(set) {}

// Fills the number on every successful call, whatever the column; the text is set for columns 0
// and 1 only. Returns false without a set or when the row cannot be fetched.
bool CQuemErwerberWkBezuegeAuswahlDialog::Zelle(int pos, int col, std::string& text, double& zahl) {
    if (!m_pSet) return false;
    auto r = m_pSet->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = r->m_Schuldner.Str();
    if (col == 1) text = r->m_Bezeichnung.Str();
    zahl = r->m_Kapitalwert;
    return true;
}

bool CQuemErwerberWkBezuegeAuswahlDialog::Blatt(ERBSNKWkBezuege& record, bool neu) {
    ERBStErklAlternative* alt = Alternative();
    CQuemErwerberWkBezuegeDialog blatt(&record, alt, this, SteuerSchuldenVersion(alt));
    if (blatt.GetLesefehler() != 0) {
        AfxMessageBox("Die Personen des Vermächtnisses können nicht gelesen werden; es wird nicht geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!neu) blatt.KonvertiereAlter();
    if (m_Ehegatte) m_Ehegatte(blatt.m_Ehegatte);
    // Cleared before the sheet opens, so a cancelled sheet leaves no acquirer to recompute.
    m_nVorher = m_nJetzt = -1;
    const bool ok = blatt.DoModal() == IDOK;
    if (ok) {
        // The acquirers named before and now (entry k is acquirer k-1).
        if (const auto* seite = blatt.Seite1()) {
            // Entry 0, free text, becomes -1 and thus no acquirer: a change from entry 2 to free
            // text gives 1 before and -1 now. A new legacy named nobody before, hence -1.
            m_nVorher = neu ? -1 : seite->m_nVorher - 1;
            m_nJetzt = seite->m_nJetzt - 1;
        }
    }
    return ok;
}

// The steps run in order and stop at the first failure, so the acquirer is stored only when both
// calculations succeeded. A negative index or an acquirer that cannot be fetched counts as nothing
// to do and gives 0.
int CQuemErwerberWkBezuegeAuswahlDialog::Erwerber(int index) {
    ERBStErklAlternative* alt = Alternative();
    if (!alt || index < 0) return 0;
    auto erbe = alt->m_objSetERBErben.Fetch(index);
    if (!erbe) return 0;
    int rc = erbe->CalcUntervermaechtnis(alt);
    if (rc == 0) rc = erbe->CalcSonstigeErwerbe();
    if (rc == 0) rc = erbe->StoreMap(1, 0);
    return rc;
}

int CQuemErwerberWkBezuegeAuswahlDialog::Folgen(ERBSNKWkBezuege*) {
    int rc = Erwerber(m_nVorher);
    if (m_nJetzt != m_nVorher) {
        // The acquirer named now is recomputed even if the earlier one failed; the first failure's
        // code is the one returned. An unchanged index is computed once only.
        const int r = Erwerber(m_nJetzt);
        if (rc == 0) rc = r;
    }
    m_nVorher = m_nJetzt = -1;
    return rc;
}

int CQuemErwerberWkBezuegeAuswahlDialog::Loesche(int pos) {
    std::string schuldner;
    if (m_pSet) {
        // The name must be read before the base class deletes the record.
        if (auto r = m_pSet->Fetch(pos)) schuldner = r->m_Schuldner.Str();
    }
    // Only the acquirer the deleted legacy named is recomputed.
    m_nVorher = m_nJetzt = QuemErwerberIndex(Alternative(), schuldner);
    const int r = CQuemSatzAuswahl::Loesche(pos);
    // Reset here too, since a deletion that does not take place may leave the indices set.
    m_nVorher = m_nJetzt = -1;
    return r;
}
