// The document and form-view bases of the module's forms.
#include "QuemFormBasis.h"

#include <algorithm>
#include <clocale>
#include <cstdio>

#include "ERBMainApp.h"
#include "ERBStErklAlternative.h"
#include "dervint/Format.h"
#include "dolmar/Dolmar.h"
#include "law/Rechtsperiode.h"

extern "C" ERBMainApp* GetERBApp();

bool quem::Recht2009(const ERBStErklAlternative* alt) {
    return alt && law::Ab(law::Periode::Recht2009, alt->m_Besteuerungszeitpunkt, law::LeeresDatum::NeuesRecht);
}

// --- CQuemDocument ---

CQuemDocument::CQuemDocument() : m_pApp(GetERBApp()) {
    if (m_pApp) m_pApp->SetToLocalResource();
}

CQuemDocument::~CQuemDocument() {
    if (m_bAngemeldet && m_pApp) m_pApp->RemoveDocument(this);
}

ERBStErklAlternative* CQuemDocument::GetERBStErklAlternative() const { return m_pApp ? m_pApp->GetERBStErklAlternative() : nullptr; }
ERBStamm* CQuemDocument::GetERBStamm() const { return m_pApp ? m_pApp->GetERBStamm() : nullptr; }
Mandant* CQuemDocument::GetMandant() const { return m_pApp ? m_pApp->GetMandant() : nullptr; }
MandantenProjektVj* CQuemDocument::GetMandantenProjektVj() const { return m_pApp ? m_pApp->GetMandantenProjektVj() : nullptr; }
PtBase* CQuemDocument::GetProjectBase() const { return m_pApp ? m_pApp->GetProjectBase() : nullptr; }
int CQuemDocument::MatchVersion() const { return m_pApp ? m_pApp->MatchVersion() : -1; }
bool CQuemDocument::IsNurLesen() const { return m_pApp && m_pApp->IsProjektReadOnly(); }

int CQuemDocument::GoToPage(const char* name, int page) {
    if (page == m_nAktSeite) return 0;
    std::string key = name ? name : "";
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    key += "_" + std::string(1, static_cast<char>('0' + page)) + "," + std::to_string(page);
    // The views show the page's data as it turns: the page number must be the new one by then.
    m_nAktSeite = page;
    return ChangePage(key, 1);
}

int CQuemDocument::CloseAnlage(const std::string& name) {
    for (CNMDIChildWnd* frame : NFxGetOpenFrameList()) {
        CNDocument* doc = frame->GetActiveDocument();
        if (frame->GetName() == name && doc) {
            doc->OnCloseDocument();
            return 1;
        }
    }
    return 0;
}

int CQuemDocument::OnNewDocument() {
    m_nAktSeite = 1;
    if (m_pApp && !m_bAngemeldet) {
        m_pApp->AddDocument(this);
        m_bAngemeldet = true;
    }
    return CTSteuerDocument::OnNewDocument() ? 1 : 0;
}

void CQuemDocument::OnCloseDocument() {
    if (m_bAngemeldet && m_pApp) m_pApp->RemoveDocument(this);
    m_bAngemeldet = false;
    CTSteuerDocument::OnCloseDocument();
}

void CQuemDocument::OnDocMessage(int event, void*) {
    if (event != ERBMainApp::kDocEventAktualisieren) return;
    for (CNFormView* v : GetViews()) v->UpdateData(FALSE);
}

// --- CQuemFormView ---

CQuemFormView::CQuemFormView(const char* formFile) : CTSteuerAccelFormView(formFile, 0) {
    OnCmd(quem::kBefehlSpeichern, [this] { OnStore(); });
    OnCmd(quem::kBefehlAuswahl, [this] { OnSelect(); });
    OnCmd(quem::kBefehlSprungliste, [this] { OnActivateJumptoCombo(); });
}

int CQuemFormView::DoAction(const char* a, const char* b, CNActionKeyDesc* key) {
    if (key && key->m_nID == static_cast<int>(quem::kBefehlSpeichern)) {
        UpdateData(TRUE);
        if (CQuemDocument* doc = GetQuemDocument()) doc->OnStoreObject();
        return 1;
    }
    if (key && key->m_nID == static_cast<int>(quem::kBefehlAuswahl)) {
        OnSelect();
        return 1;
    }
    return CTFormView::DoAction(a, b, key);
}

void CQuemFormView::OnStore() {
    if (!UpdateData(TRUE)) return;
    if (CQuemDocument* doc = GetQuemDocument()) doc->OnStoreObject();
}

void CQuemFormView::OnSelect() {
    UpdateData(TRUE);
    UpdateData(FALSE);
}

void CQuemFormView::OnActivateJumptoCombo() {
    CQuemDocument* doc = GetQuemDocument();
    if (doc && doc->HasJumpCombo()) SetFocus(doc->m_nJumpComboId);
}

int IsNumeric(const PtString& text) {
    const std::string& s = text.Str();
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) ? 1 : 0;
}

long CQuemFormView::SucheFinanzamt(Finanzamt*& found, const PtString& text, bool nummer) {
    found = nullptr;
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    if (!stamm) return 0;
    // Exact comparisons in the master data: "%" and "_" are letters of a name like any other.
    FinanzamtIndirectCSet hits;
    FinanzamtQuery query;
    if (nummer) {
        query.Setm_FinanzamtsNummer(text, 1);
        if (query.Run(stamm, hits) != 0) return 0;
    } else {
        AdressNameQuery kurz;
        kurz.Setm_KurzName(text, 1);
        query.Setm_pobjAdressName(kurz);
        if (query.Run(stamm, hits) != 0) return 0;
        if (hits.GetNum() == 0) {
            FinanzamtQuery zweite;
            AdressNameQuery name1;
            name1.Setm_Name1(text, 1);
            zweite.Setm_pobjAdressName(name1);
            if (zweite.Run(stamm, hits) != 0) return 0;
        }
    }
    if (hits.GetNum() == 0) return 0;
    hits.SetBase(stamm);
    if (hits.Get(found, 0) != 0) {
        found = nullptr;
        return 0;
    }
    return hits.GetNum();
}

long CQuemFormView::FindFABezeichnung(Finanzamt*& found, const PtString& text) { return SucheFinanzamt(found, text, false); }
long CQuemFormView::FindFANumber(Finanzamt*& found, const PtString& number) { return SucheFinanzamt(found, number, true); }

void CQuemFormView::SetResultItem(int id, const double& value) {
    if (!FindItem(id)) return;
    SetFormItemText(id, dervint::FormatZahl(value, 2));
}

void CQuemFormView::SetResultItem(int id, const PtDate& date) {
    if (!FindItem(id)) return;
    SetFormItemText(id, dervint::FormatDatum(date));
}

int CQuemFormView::ShowFormularHeader(CQuemDocument* doc) {
    if (!doc || doc->m_nModus != 1) return 0;
    MandantenProjektVj* vj = doc->GetMandantenProjektVj();
    if (!vj) return -1;
    std::string text;
    if (ERBStErklAlternative* alt = doc->GetERBStErklAlternative()) text = alt->m_Aktenzeichen.Str() + "  ";
    const std::string eins = vj->Getm_MandantName().Str(), zwei = vj->Getm_TitelVorname().Str();
    text += eins;
    if (!eins.empty() && !zwei.empty()) text += " ";
    text += zwei;
    CNItemBase* item = FindItem(quem::kKopfzeile);
    if (!dynamic_cast<CNStatic*>(item)) return -1;
    SetFormItemText(quem::kKopfzeile, text);
    return 0;
}

int CQuemFormView::TDX_CheckWithNumber(CDataExchange* pDX, unsigned id, unsigned short& flag) {
    if (!pDX) return 1;
    if (!FindItem(static_cast<int>(id))) return 0;
    if (pDX->m_bSaveAndValidate) {
        PtString text;
        GetXItemText(static_cast<int>(id), text);
        pDX->Write([&flag, gesetzt = !text.Str().empty()] { flag = gesetzt ? 1 : 0; });
    } else {
        SetXItemText(static_cast<int>(id), PtString(flag ? "1" : ""));
    }
    return 0;
}

bool CQuemFormView::ToggleJaNein(unsigned first, unsigned second) {
    bool marked = false;
    GetXItemMark(static_cast<int>(first), marked, 0);
    if (!marked) return false;
    SetXItemMark(static_cast<int>(second), 0, 0);
    EnableFormItem(static_cast<int>(first), 0);
    EnableFormItem(static_cast<int>(second), 1);
    SetFocus(static_cast<int>(second));
    return true;
}

unsigned short CQuemFormView::CheckState(bool marked, unsigned short state) {
    if (state & 16) return marked ? static_cast<unsigned short>(state & 16) : 0;
    return marked ? static_cast<unsigned short>(state & 1) : 0;
}

// --- CQuemFVBasis ---

int CQuemFVBasis::DoAction(const char* a, const char* b, CNActionKeyDesc* key) {
    if (key && key->m_nID == static_cast<int>(quem::kBefehlSpeichern)) {
        if (CTDocument* doc = GetTDocument()) doc->OnStoreObject();
        return 1;
    }
    if (key && key->m_nID == static_cast<int>(quem::kBefehlAuswahl)) {
        UpdateData(TRUE);
        UpdateData(FALSE);
        return 1;
    }
    return CTFormView::DoAction(a, b, key);
}

void CQuemFVBasis::Seek(long offset, int mode) {
    CTDocument* doc = GetTDocument();
    if (doc && doc->OnSeekObject(offset, mode)) UpdateData(FALSE);
}

void CQuemFVBasis::OnDelete() {
    CTDocument* doc = GetTDocument();
    if (doc && doc->OnDeleteObject()) UpdateData(FALSE);
}

void CQuemFVBasis::OnStore() {
    if (!UpdateData(TRUE)) return;
    if (CTDocument* doc = GetTDocument()) doc->OnStoreObject();
}
