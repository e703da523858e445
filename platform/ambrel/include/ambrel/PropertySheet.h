// Tab sheets in a form: a sheet takes over one item of its dialog's form (id 20000) and shows
// pages, each a form file of its own with a caption on its tab. Only the active page exchanges
// data: a page saves when it is left (and stays when its entry is invalid) and loads again when
// it comes back, so that it shows what the other pages changed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ambrel/NDialog.h"

class CNPropertyPage : public CNDialog {
public:
    CNPropertyPage(const std::string& formFile, CWnd* parent) : CNDialog(formFile, parent) {}
    void SetCaption(const std::string& caption) { m_Caption = caption; }
    const std::string& GetCaption() const { return m_Caption; }

    // Builds the page's items from its form file and runs OnInitDialog; false when the form
    // cannot be read (GetFormError says why).
    bool CreatePage();
    bool IsCreated() const { return m_bCreated; }
    // Called when the page becomes active again: it loads its controls anew.
    virtual BOOL OnSetActive();
    // Called before the page is left: it saves its controls; FALSE keeps the page (an invalid
    // entry, whose message the exchange has shown).
    virtual BOOL OnKillActive();

private:
    std::string m_Caption;
    bool m_bCreated = false;
};

// The tabs of a sheet: one per page, each enabled or greyed.
class CNTabCtrl {
public:
    void SetEnableTab(int index, int enable);
    bool IsTabEnabled(int index) const;
    int GetItemCount() const { return static_cast<int>(m_Enabled.size()); }
    void AddTab() { m_Enabled.push_back(true); }

private:
    std::vector<bool> m_Enabled;
};

class CNPropertySheet : public CNItemWindow {
public:
    CNPropertySheet() = default;
    // Caption (empty in the dialogs), the owning dialog, the page to show first (-1: page 0).
    CNPropertySheet(const std::string& caption, CNFormBase* owner, int selectPage = -1)
        : m_Caption(caption), m_pOwner(owner), m_nSelect(selectPage) {}
    CNPropertySheet(const CNPropertySheet&) = delete;
    CNPropertySheet& operator=(const CNPropertySheet&) = delete;

    // Takes over the form item (the owning dialog's CreateItem passes item 20000 here) and is
    // shown in its place; 1.
    int CreateItem(CNItemBase& item);
    int GetItemID() const { return m_nItemID; }
    const std::string& GetCaption() const { return m_Caption; }
    CNFormBase* GetOwner() const { return m_pOwner; }

    // Appends a page; the sheet owns it from now on. Pages keep the order they were added in.
    void AddPage(CNPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    CNPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CNPropertyPage* page) const;

    // Shows page `index`: the active page is left first (it saves; an invalid entry keeps it
    // and the result is FALSE); a page shown the first time is built from its form file, one
    // shown again loads anew. The code may show a page whose tab is greyed.
    BOOL SetActivePage(int index, int = 1);
    CNPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    // The user's click on a tab: a greyed tab does nothing.
    BOOL SelectTab(int index);
    CNTabCtrl* GetTabControl() { return &m_Tabs; }

    // The owning dialog's exchange goes to the active page only; TRUE without pages.
    BOOL UpdateData(BOOL save);

private:
    std::string m_Caption;
    CNFormBase* m_pOwner = nullptr;
    int m_nSelect = -1;
    int m_nItemID = 0;
    std::vector<std::unique_ptr<CNPropertyPage>> m_Pages;
    int m_nActive = -1;
    CNTabCtrl m_Tabs;
};
