// Form views of the MDI area, headless: a document with its views, a view that is a form model
// laid out from a form file (with pages addressed by key), the child frame that holds a view, the
// list of open frames and the print descriptions of a document. The Qt layer shows a frame.
#pragma once
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ambrel/NDialog.h"
#include "mfc/Dialog.h"

class CNFormView;
class CNMDIChildWnd;

// What the form engine hands with an action key (a key or button the form file binds).
struct CNActionKeyDesc {
    int m_nID = 0;
    std::string m_Key;
};

// The document of one or more form views: its title, its modified flag and its views.
class CNDocument : public CDocument {
public:
    ~CNDocument() override;
    const char* GetRuntimeClassName() const override { return "CNDocument"; }
    void SetTitle(const std::string& title) { m_Title = title; }
    const std::string& GetTitle() const { return m_Title; }
    void SetModifiedFlag(int modified = 1) { m_bModified = modified != 0; }
    bool IsModified() const { return m_bModified; }

    void AddView(CNFormView* view);
    void RemoveView(CNFormView* view);
    const std::vector<CNFormView*>& GetViews() const { return m_Views; }
    // Tells every view but `sender` that the document changed (`hint`, `object` as the sender
    // gives them).
    void UpdateAllViews(CNFormView* sender, long hint = 0, void* object = nullptr);

private:
    std::string m_Title;
    bool m_bModified = false;
    std::vector<CNFormView*> m_Views;
};

// A form view: the form model of a form file, bound to its document, with commands routed by id.
// A form with several pages has items with `page`; page n of the form "*NAME_1.RRC" is addressed
// by the key "NAME_n,n" (any case).
class CNFormView : public CWnd, public CNFormBase {
public:
    explicit CNFormView(const char* formFile = nullptr) : m_FormFileName(formFile ? formFile : "") {}
    ~CNFormView() override;

    const std::string& GetFormFileName() const { return m_FormFileName; }
    void SetFormFileName(const std::string& name) { m_FormFileName = name; }
    CNFormData* GetFormData() { return &m_FormData; }

    void SetDocument(CNDocument* document);
    CNDocument* GetDocument() const { return m_pDocument; }
    CNMDIChildWnd* GetParentFrame() const { return m_pFrame; }
    void SetParentFrame(CNMDIChildWnd* frame) { m_pFrame = frame; }

    // Loads the form file and shows the document (UpdateData(FALSE)); false with GetFormError()
    // when the form cannot be read.
    virtual bool OnInitialUpdate();
    // Runs the exchange; FALSE when saving met an item with no valid value (the user is told,
    // nothing is written).
    BOOL UpdateData(BOOL save = TRUE);
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnUpdate(CNFormView* sender, long hint, void* object);

    // Commands (a button or mark clicked, a menu command): the handler registered for the id.
    // OnCommand answers false when none is.
    void OnCmd(unsigned id, std::function<void()> handler) { m_Commands[id] = std::move(handler); }
    virtual bool OnCommand(unsigned id);
    bool HasCommand(unsigned id) const { return m_Commands.count(id) != 0; }
    // The user clicked an item: a mark toggles (radios clear their group), then its command.
    void ClickItem(int id);
    // The user left an item after changing it: the form's field-left message.
    static constexpr unsigned kFeldVerlassen = 7286;
    virtual void OnFeldVerlassen(int /*id*/) {}
    // The user changed the text of an edit (edit-change notification).
    virtual void OnEditChange(int /*id*/) {}
    // Action keys of the form engine; 0 when not handled.
    virtual int DoAction(const char*, const char*, CNActionKeyDesc*) { return 0; }

    // Shows the page that `key` names ("ERB_MB12_2,2"); 1 when the form has that page.
    int ShowPageByKey(const std::string& key);
    // The pages the form file has (1..n); 0 on a form without pages.
    int GetPageCount() const;

    // A view shown read-only: edits and marks are disabled whatever the exchange enables.
    void SetReadOnly(bool on);
    bool IsReadOnly() const { return m_bReadOnly; }

    void SetWindowText(const std::string& text) { m_Title = text; }
    const std::string& GetWindowText() const { return m_Title; }
    void SetFocus(int id) { m_nFocus = id; }
    int GetFocusItem() const { return m_nFocus; }

private:
    std::string m_FormFileName, m_Title;
    CNFormData m_FormData;
    CNDocument* m_pDocument = nullptr;
    CNMDIChildWnd* m_pFrame = nullptr;
    std::map<unsigned, std::function<void()>> m_Commands;
    bool m_bReadOnly = false;
    int m_nFocus = 0;
};

// The child frame of the MDI area that holds one view, named by its document kind; it is on the
// open-frame list while it exists. Child windows (tool bars) are known by id.
class CNMDIChildWnd : public CWnd {
public:
    explicit CNMDIChildWnd(const std::string& name = {});
    ~CNMDIChildWnd() override;
    const std::string& GetName() const { return m_Name; }
    void SetView(CNFormView* view);
    CNFormView* GetActiveView() const { return m_pView; }
    CNDocument* GetActiveDocument() const { return m_pView ? m_pView->GetDocument() : nullptr; }
    void AddChildWindow(int id) { m_Kinder.insert(id); }
    bool HasChildWindow(int id) const { return m_Kinder.count(id) != 0; }
    // Child window `id` is repainted whole; counted for tests.
    void InvalidateChild(int id) {
        if (HasChildWindow(id)) ++m_nNeuGezeichnet;
    }
    int GetRepaintCount() const { return m_nNeuGezeichnet; }

private:
    std::string m_Name;
    CNFormView* m_pView = nullptr;
    std::set<int> m_Kinder;
    int m_nNeuGezeichnet = 0;
};

// The open child frames, oldest first.
std::list<CNMDIChildWnd*>& NFxGetOpenFrameList();

// What a document prints: its title and the names of its pages.
struct CNOnePageInfo {
    std::string m_Name;
};
struct CNDocInfo {
    std::string m_Titel;
    std::vector<CNOnePageInfo> m_Seiten;
    void SetTitle(const std::string& t) { m_Titel = t; }
    void AddPage(const std::string& name) { m_Seiten.push_back({name}); }
};
struct CNPageInfo {
    std::vector<std::string> m_Eintraege;
    // Why the entries are incomplete (a record could not be read); empty when they are whole. A
    // caller prints nothing from incomplete entries.
    std::string m_Fehler;
    // Why some pages are left out while the others print (an annex whose acquirers are missing):
    // lines for the print protocol.
    std::vector<std::string> m_Hinweise;
    void Add(const std::string& e) { m_Eintraege.push_back(e); }
};

// "ERB_MB12_2,2" -> "ERB_MB12" and 2; false when the key is not of that shape.
bool CNParsePageKey(const std::string& key, std::string& name, int& page);
// "*ERB_MB12_1.RRC" -> "ERB_MB12": the form name that page keys begin with.
std::string CNFormStem(const std::string& formFile);
