// The form model: items built from a form file and their state.
#include "ambrel/FormBase.h"

#include <algorithm>
#include <cstdio>

#include "ambrel/ListExchange.h"

// Holds the items of a form with their state and reports changes through Changed(). LoadForm()
// reads a file into a spec, and LoadFormSpec() builds the items and the id index m_NachId from it.
// The getters and setters then reach their item through FindItem(), so with an id used on several
// pages they act on the page shown; an unknown id gives a neutral value or does nothing. Edits in
// a list are first put to its TNLListExchange as a check and stored only when that returns 0.
bool CNFormBase::LoadForm(const std::string& formFile) {
    m_FormFile = formFile;
    CNFormSpec spec;
    // A failed read leaves the items of an earlier form in place; only m_bLoaded and m_FormError
    // tell of it.
    if (!CNReadFormFile(CNResolveFormFile(formFile), spec, m_FormError)) {
        m_bLoaded = false;
        return false;
    }
    return LoadFormSpec(spec);
}

bool CNFormBase::LoadFormSpec(const CNFormSpec& spec) {
    m_Spec = spec;
    m_Items.clear();
    m_NachId.clear();
    m_Items.reserve(spec.m_Items.size());
    m_NachId.reserve(spec.m_Items.size());
    for (const CNItemSpec& s : spec.m_Items) {
        std::unique_ptr<CNItemBase> item = s.m_Kind == CNItemKind::Static ? std::make_unique<CNStatic>(s) : std::make_unique<CNItemBase>(s);
        if (s.m_Kind == CNItemKind::Combo) item->m_Rows = s.m_Choices;
        if (s.m_Kind == CNItemKind::Edit || s.m_Kind == CNItemKind::List || s.m_Kind == CNItemKind::Combo)
            item->m_Text.clear();  // the label of an input item is its tool tip, not its content
        // The item is not in m_Items or the index yet, so a FindItem() for it from within this
        // call would not find it.
        CreateItem(*item);
        // The size before the push_back is the position the item is about to get.
        m_NachId.emplace_back(item->GetItemID(), m_Items.size());
        m_Items.push_back(std::move(item));
    }
    // In file order within an id (a paged form's items of one id: the first page first).
    std::stable_sort(m_NachId.begin(), m_NachId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_bLoaded = true;
    m_FormError.clear();
    // Reported last, when items, index and flags already fit together.
    Changed(0);
    return true;
}

// Does nothing by default; LoadFormSpec() ignores the result.
int CNFormBase::CreateItem(CNItemBase&) { return 0; }

// The const_cast only takes back the const added here for the call; the second parameter is not
// used.
CNItemBase* CNFormBase::FindItem(int id, int) { return const_cast<CNItemBase*>(static_cast<const CNFormBase*>(this)->FindItem(id)); }

const CNItemBase* CNFormBase::FindItem(int id, int) const {
    // An id on several pages means the item of the page shown (or the first, without one).
    const CNItemBase* first = nullptr;
    // Page 0 on the item or on the form fits any page. With id 7 on pages 1 and 2 and page 2
    // shown, the first item is remembered and the second returned; with page 3 shown, the
    // remembered one is the answer.
    const auto passt = [&](const CNItemBase* item) {
        if (!item->GetPage() || !m_nPage || item->GetPage() == m_nPage) return true;
        if (!first) first = item;
        return false;
    };
    // The items of an id are looked up by the index the load made; a form whose items were
    // changed since by hand is searched through.
    if (m_NachId.size() == m_Items.size()) {
        // The binary search relies on the index being sorted by id, as the load leaves it.
        auto it = std::lower_bound(m_NachId.begin(), m_NachId.end(), id, [](const auto& e, int wert) { return e.first < wert; });
        for (; it != m_NachId.end() && it->first == id; ++it)
            if (passt(m_Items[it->second].get())) return m_Items[it->second].get();
        return first;
    }
    for (const auto& item : m_Items)
        if (item->GetItemID() == id && passt(item.get())) return item.get();
    return first;
}

int CNFormBase::GetFormItemCheck(int id, int) const {
    const CNItemBase* item = FindItem(id);
    return item ? item->m_nCheck : 0;
}

// Any value other than 0 is stored as 1. Checking a radio item clears the others of its group on
// all pages; group 0 means no group, and clearing a radio item checks no other.
void CNFormBase::SetFormItemCheck(int id, int check, int) {
    CNItemBase* item = FindItem(id);
    if (!item) return;
    item->m_nCheck = check ? 1 : 0;
    if (check && item->GetKind() == CNItemKind::Radio && item->Spec().m_nGroup) {
        for (auto& other : m_Items)
            if (other.get() != item && other->GetKind() == CNItemKind::Radio && other->Spec().m_nGroup == item->Spec().m_nGroup &&
                other->m_nCheck) {
                // The new item is already checked here, so whoever handles this Changed() sees the
                // group in its final state.
                other->m_nCheck = 0;
                Changed(other->GetItemID());
            }
    }
    Changed(id);
}

std::string CNFormBase::GetFormItemText(int id, int) const {
    const CNItemBase* item = FindItem(id);
    return item ? item->m_Text : std::string();
}

void CNFormBase::SetFormItemText(int id, const std::string& text, int) {
    CNItemBase* item = FindItem(id);
    if (!item) return;
    item->m_Text = text;
    Changed(id);
}

void CNFormBase::SetFormItemMask(int id, const std::string& mask) {
    CNItemBase* item = FindItem(id);
    // An unchanged mask ends here, so setting it repeatedly causes no needless Changed().
    if (!item || item->m_Maske == mask) return;
    item->m_Maske = mask;
    Changed(id);
}

void CNFormBase::SetFormItemPrompt(int id, char prompt) {
    CNItemBase* item = FindItem(id);
    if (!item || item->m_cPrompt == prompt) return;
    item->m_cPrompt = prompt;
    Changed(id);
}

// Writes two decimals with a comma and no thousands separator: 1234.5 becomes "1234,50".
void CNFormBase::SetFormItemValue(int id, double value, int) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s(buf);
    for (char& c : s)
        if (c == '.') c = ',';
    SetFormItemText(id, s);
}

void CNFormBase::EnableFormItem(int id, int enable, int, void*, int) {
    CNItemBase* item = FindItem(id);
    if (!item) return;
    item->m_bEnabled = enable != 0;
    Changed(id);
}

bool CNFormBase::IsFormItemEnabled(int id) const {
    const CNItemBase* item = FindItem(id);
    return item && item->m_bEnabled;
}

void CNFormBase::SetFormItemHint(int id, const std::string& hint) {
    CNItemBase* item = FindItem(id);
    if (!item || item->m_Hinweis == hint) return;
    item->m_Hinweis = hint;
    Changed(id);
}

std::string CNFormBase::GetFormItemHint(int id) const {
    const CNItemBase* item = FindItem(id);
    return item ? item->m_Hinweis : std::string();
}

void CNFormBase::ShowFormItem(int id, int show) {
    CNItemBase* item = FindItem(id);
    if (!item) return;
    item->m_bVisible = show != 0;
    Changed(id);
}

// Needs the item's own flag, its layer and its page to agree. An item on layer 2 is hidden while
// the form's layer is 0, but an item on page 2 is visible while the form's page is 0, because page
// 0 does not restrict.
bool CNFormBase::IsFormItemVisible(int id) const {
    const CNItemBase* item = FindItem(id);
    if (!item || !item->m_bVisible) return false;
    if (item->GetLayer() && item->GetLayer() != m_nLayer) return false;
    if (item->GetPage() && m_nPage && item->GetPage() != m_nPage) return false;
    return true;
}

void CNFormBase::SetLayer(int layer) {
    m_nLayer = layer;
    Changed(kShownChanged);
}

// Besides what is visible, this changes which item FindItem() returns for an id used on several
// pages.
void CNFormBase::SetPage(int page) {
    m_nPage = page;
    Changed(kShownChanged);
}

void CNFormBase::SetListRows(int id, const std::vector<std::string>& rows) {
    CNItemBase* item = FindItem(id);
    if (!item) return;
    item->m_Rows = rows;
    // Keeps the selection inside the new rows: row 4 with three rows left becomes row 2, and an
    // empty list gives -1.
    if (item->m_nSel >= static_cast<int>(rows.size())) item->m_nSel = rows.empty() ? -1 : static_cast<int>(rows.size()) - 1;
    Changed(id);
}

std::vector<std::string> CNFormBase::GetListRows(int id) const {
    const CNItemBase* item = FindItem(id);
    return item ? item->m_Rows : std::vector<std::string>();
}

int CNFormBase::GetListSel(int id) const {
    const CNItemBase* item = FindItem(id);
    return item ? item->m_nSel : -1;
}

void CNFormBase::SetListSel(int id, int row) {
    CNItemBase* item = FindItem(id);
    if (!item) return;
    // A row out of range clears the selection; it is not moved to the nearest row as in
    // SetListRows().
    item->m_nSel = (row >= 0 && row < static_cast<int>(item->m_Rows.size())) ? row : -1;
    Changed(id);
}

// Edits one cell; columns count from 1. meldung is emptied first, so it holds a text only when the
// check itself refused the entry. The rows in m_Rows are not touched here, and Changed() is not
// called.
bool CNFormBase::EditListRow(int id, int row, int column, const TNLZelle& cell, std::string* meldung) {
    if (meldung) meldung->clear();
    CNItemBase* item = FindItem(id);
    if (!item || !item->m_bEnabled || !item->m_pListExchange || row < 0 || column < 1) return false;
    TNLDataExchange check(TNLDataExchange::kCheck);
    check.SetZelle(column, cell);
    if (item->m_pListExchange->DoListExchange(row, check) != 0) {
        if (meldung) *meldung = check.GetMeldung();
        return false;
    }
    TNLDataExchange store(TNLDataExchange::kStoreEdited);
    store.SetZelle(column, cell);
    item->m_pListExchange->DoListExchange(row, store);
    return true;
}

// The form keeps the bare pointer and does not own it, so the object must live until it is
// replaced or set to null.
void CNFormBase::SetListExchange(int id, TNLListExchange* rows) {
    if (CNItemBase* item = FindItem(id)) item->m_pListExchange = rows;
}

TNLListExchange* CNFormBase::GetListExchange(int id) const {
    const CNItemBase* item = FindItem(id);
    return item ? item->m_pListExchange : nullptr;
}

// Edits a whole row as text. Without an exchange the text is taken as it is; with one, m_Rows
// changes only after the check has passed.
bool CNFormBase::EditListRow(int id, int row, const std::string& text) {
    CNItemBase* item = FindItem(id);
    if (!item || !item->Spec().m_bEditable || row < 0 || row >= static_cast<int>(item->m_Rows.size())) return false;
    if (item->m_pListExchange) {
        TNLDataExchange check(TNLDataExchange::kCheck, text);
        if (item->m_pListExchange->DoListExchange(row, check) != 0) {
            Changed(id);  // the renderer shows the old text again
            return false;
        }
    }
    item->m_Rows[static_cast<size_t>(row)] = text;
    if (item->m_pListExchange) {
        TNLDataExchange store(TNLDataExchange::kStoreEdited, text);
        item->m_pListExchange->DoListExchange(row, store);
    }
    Changed(id);
    return true;
}
