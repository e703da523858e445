// Tab sheets and their pages.
#include "ambrel/PropertySheet.h"

// Runs a sheet of dialog pages that are created only when first shown. Leaving a page saves its
// fields and entering a created one loads them, and a failure of either step keeps the old page
// active. Tabs and pages share one index, so they must be added together.
bool CNPropertyPage::CreatePage() {
    if (!m_bCreated) {
        if (!CreateDialogItems()) return false;
        m_bCreated = true;
    }
    return OnInitDialog() != 0;
}

BOOL CNPropertyPage::OnSetActive() { return UpdateData(FALSE); }

BOOL CNPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CNTabCtrl::SetEnableTab(int index, int enable) {
    if (index >= 0 && index < GetItemCount()) m_Enabled[static_cast<size_t>(index)] = enable != 0;
}

bool CNTabCtrl::IsTabEnabled(int index) const { return index >= 0 && index < GetItemCount() && m_Enabled[static_cast<size_t>(index)]; }

// The item gets a plain pointer to the sheet as its window, and 1 reports the id as taken over.
int CNPropertySheet::CreateItem(CNItemBase& item) {
    m_nItemID = item.GetItemID();
    item.m_pWindow = this;
    return 1;
}

// The sheet takes ownership of the page, so the caller must not delete it.
void CNPropertySheet::AddPage(CNPropertyPage* page) {
    if (!page) return;
    m_Pages.emplace_back(page);
    m_Tabs.AddTab();
}

CNPropertyPage* CNPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_Pages[static_cast<size_t>(index)].get() : nullptr;
}

int CNPropertySheet::GetPageIndex(const CNPropertyPage* page) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_Pages[static_cast<size_t>(i)].get() == page) return i;
    return -1;
}

BOOL CNPropertySheet::SetActivePage(int index, int) {
    CNPropertyPage* next = GetPage(index);
    if (!next) return FALSE;
    if (index == m_nActive) return TRUE;
    // The save comes before anything is done to the next page, so refused input leaves that page
    // untouched.
    if (CNPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return FALSE;
    const bool first = !next->IsCreated();
    if (first ? !next->CreatePage() : !next->OnSetActive()) return FALSE;
    m_nActive = index;
    return TRUE;
}

BOOL CNPropertySheet::SelectTab(int index) {
    // The enabled state is checked only here; SetActivePage can still open a disabled tab's page.
    if (!m_Tabs.IsTabEnabled(index)) return FALSE;
    return SetActivePage(index);
}

BOOL CNPropertySheet::UpdateData(BOOL save) {
    CNPropertyPage* page = GetActivePage();
    // With no active page there is nothing to exchange, which counts as success.
    return page ? page->UpdateData(save) : TRUE;
}
