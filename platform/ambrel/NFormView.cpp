// Documents, form views, child frames and page keys of the form engine.
#include "ambrel/NFormView.h"

#include <algorithm>
#include <cctype>

namespace {
// Links form views to a document and finds their pages by textual keys. A document holds plain
// pointers to its views and passes a change to those other than the sender; by default a view
// answers by loading its fields again through UpdateData, the same exchange that saves them.
// OnInitialUpdate loads the form first, since that exchange works on its items. Child frames enter
// themselves in one shared list. Form names in page keys match without regard to case.
std::string Gross(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool IstEingabe(CNItemKind k) {
    return k == CNItemKind::Edit || k == CNItemKind::Check || k == CNItemKind::Radio || k == CNItemKind::Combo || k == CNItemKind::List;
}
}  // namespace

CNDocument::~CNDocument() {
    for (CNFormView* v : m_Views) v->SetDocument(nullptr);
}

void CNDocument::AddView(CNFormView* view) {
    if (view && std::find(m_Views.begin(), m_Views.end(), view) == m_Views.end()) m_Views.push_back(view);
}

void CNDocument::RemoveView(CNFormView* view) { m_Views.erase(std::remove(m_Views.begin(), m_Views.end(), view), m_Views.end()); }

void CNDocument::UpdateAllViews(CNFormView* sender, long hint, void* object) {
    // Walks a copy, so a view that joins or leaves the document during OnUpdate does not
    // invalidate the loop.
    const std::vector<CNFormView*> views = m_Views;
    for (CNFormView* v : views)
        if (v != sender) v->OnUpdate(sender, hint, object);
}

CNFormView::~CNFormView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

// The view leaves the old document's list before it joins the new one, so updates of the old
// document no longer reach it.
void CNFormView::SetDocument(CNDocument* document) {
    if (m_pDocument == document) return;
    if (m_pDocument) m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (document) document->AddView(this);
}

bool CNFormView::OnInitialUpdate() {
    if (!LoadForm(m_FormFileName)) return false;
    // A form without paged items has a page count of 0 and stays on page 0.
    if (GetPageCount() > 0 && GetPage() == 0) SetPage(1);
    UpdateData(FALSE);
    return true;
}

// Returns 0 when the exchange cannot commit; the message box appears only for a failed save, not
// for a failed load.
BOOL CNFormView::UpdateData(BOOL save) {
    CDataExchange dx(this, save);
    DoDataExchange(&dx);
    if (!dx.Commit()) {
        if (save && !dx.m_Meldung.empty()) AfxMessageBox(dx.m_Meldung, MB_OK | MB_ICONWARNING);
        if (dx.m_idFailed) m_nFocus = dx.m_idFailed;
        return 0;
    }
    if (!save && m_bReadOnly) SetReadOnly(true);  // the exchange may have enabled items again
    return 1;
}

void CNFormView::OnUpdate(CNFormView*, long, void*) { UpdateData(FALSE); }

bool CNFormView::OnCommand(unsigned id) {
    auto it = m_Commands.find(id);
    if (it == m_Commands.end()) return false;
    auto handler = it->second;  // the handler may register others
    handler();
    return true;
}

void CNFormView::ClickItem(int id) {
    CNItemBase* item = FindItem(id);
    if (!item || !item->m_bEnabled) return;
    if (item->GetKind() == CNItemKind::Check) SetFormItemCheck(id, item->m_nCheck ? 0 : 1);
    if (item->GetKind() == CNItemKind::Radio) SetFormItemCheck(id, 1);
    OnCommand(static_cast<unsigned>(id));
}

// For the form "*ERB_1.RRC" the key "erb_2,2" gives the name "erb" and page 2; the stem "ERB"
// matches it, and page 2 is shown if the form has that many. Returns 0 and leaves the page alone
// otherwise.
int CNFormView::ShowPageByKey(const std::string& key) {
    std::string name;
    int page = 0;
    if (!CNParsePageKey(key, name, page)) return 0;
    if (Gross(name) != Gross(CNFormStem(m_FormFileName))) return 0;
    if (page < 1 || page > GetPageCount()) return 0;
    SetPage(page);
    return 1;
}

// The highest page number in use, not a count of distinct pages: items on pages 1 and 3 give 3.
int CNFormView::GetPageCount() const {
    int n = 0;
    for (const auto& item : Items()) n = std::max(n, item->GetPage());
    return n;
}

// Disables the input kinds only, so buttons keep their state. Switching off clears the flag and
// enables nothing by itself.
void CNFormView::SetReadOnly(bool on) {
    m_bReadOnly = on;
    if (!on) return;
    for (auto& item : Items())
        if (IstEingabe(item->GetKind()) && item->m_bEnabled) EnableFormItem(item->GetItemID(), 0);
}

CNMDIChildWnd::CNMDIChildWnd(const std::string& name) : m_Name(name) { NFxGetOpenFrameList().push_back(this); }

CNMDIChildWnd::~CNMDIChildWnd() {
    NFxGetOpenFrameList().remove(this);
    if (m_pView) m_pView->SetParentFrame(nullptr);
}

void CNMDIChildWnd::SetView(CNFormView* view) {
    m_pView = view;
    if (view) view->SetParentFrame(this);
}

std::list<CNMDIChildWnd*>& NFxGetOpenFrameList() {
    // Created on first use, so a frame constructed during static initialisation already finds the
    // list.
    static std::list<CNMDIChildWnd*> frames;
    return frames;
}

bool CNParsePageKey(const std::string& key, std::string& name, int& page) {
    const size_t komma = key.rfind(',');
    if (komma == std::string::npos || komma < 3 || komma + 1 >= key.size()) return false;
    const std::string zahl = key.substr(komma + 1);
    // Digits only and at most three of them, so the stoi below can neither throw nor overflow.
    if (!std::all_of(zahl.begin(), zahl.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) || zahl.size() > 3)
        return false;
    const size_t strich = key.rfind('_', komma);
    // Exactly one character must stand between the underscore and the comma.
    if (strich == std::string::npos || strich == 0 || strich + 2 != komma) return false;
    page = std::stoi(zahl);
    // "ERB_2,3" fails here, with page already overwritten by 3; name is written only on success.
    if (key[strich + 1] != static_cast<char>('0' + page)) return false;  // "_%c,%d": both say the page
    name = key.substr(0, strich);
    return true;
}

std::string CNFormStem(const std::string& formFile) {
    std::string s = formFile;
    if (!s.empty() && s[0] == '*') s.erase(0, 1);
    const size_t slash = s.find_last_of('/');
    if (slash != std::string::npos) s.erase(0, slash + 1);
    const std::string g = Gross(s);
    if (g.size() > 4 && g.compare(g.size() - 4, 4, ".RRC") == 0) s.erase(s.size() - 4);
    // Only the suffix "_1" is dropped: "*forms/erb_1.rrc" becomes "erb", while "ERB_2.RRC" becomes
    // "ERB_2".
    if (s.size() > 2 && s.compare(s.size() - 2, 2, "_1") == 0) s.erase(s.size() - 2);
    return s;
}
