// The small part of the MFC programming model that the modules use: handles, the string type,
// command-UI enabling, the resource handle and message boxes. Windows handles map to plain
// pointers; the task handle is the process id. Message boxes go through the UI service.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mfc/UiService.h"

using HINSTANCE = void*;
using HMENU = void*;
using HTASK = long;  // the process id of the task
using BOOL = int;

class CWnd {
public:
    virtual ~CWnd() = default;
};
// The host's main frame window; the modules only pass it on.
class CNMDIFrameWnd : public CWnd {};

// A command's user-interface state, asked for before a menu opens or a tool bar repaints.
class CCmdUI {
public:
    explicit CCmdUI(unsigned id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = 1) {
        m_bEnabled = on != 0;
        m_bTouched = true;
    }
    unsigned m_nID;
    bool m_bEnabled = true;
    bool m_bTouched = false;  // whether anybody set the state
    // Why a command that is off cannot run now (German, for the entry's tool tip and the status
    // line); empty when nobody said.
    std::string m_Hinweis;
};

// Results of a module's command and work-id handlers: done, not this module's (the host or
// the base class decides), not available in this program yet (the module has told the user so
// with its one message), or failed before anything was started (the user was told why).
enum : int { kBefehlAusgefuehrt = 0, kBefehlNichtHier = 1, kBefehlNichtVerfuegbar = 2, kBefehlFehlgeschlagen = 3 };

// UTF-8 text with the operations the modules use.
class CString : public std::string {
public:
    using std::string::string;
    CString() = default;
    CString(const std::string& s) : std::string(s) {}
    // Loads text `id` from the string table of the current resource handle; false when absent.
    bool LoadString(unsigned id);
    bool IsEmpty() const { return empty(); }
    int GetLength() const { return static_cast<int>(size()); }
};

// String tables of the loaded modules, keyed by their instance handle (the module's resources).
class CResourceTable {
public:
    static void Register(HINSTANCE instance, const std::map<unsigned, std::string>* strings);
    static void Unregister(HINSTANCE instance);
    // Text `id` of the module `instance`; false when the module or the text is missing.
    static bool Find(HINSTANCE instance, unsigned id, std::string& out);
};

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);

// Restores the previous resource handle when it leaves scope (every path of a host call).
class CResourceScope {
public:
    explicit CResourceScope(HINSTANCE instance) : m_Prev(AfxGetResourceHandle()) {
        if (instance && instance != m_Prev) AfxSetResourceHandle(instance);
    }
    ~CResourceScope() { AfxSetResourceHandle(m_Prev); }
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;
    HINSTANCE Previous() const { return m_Prev; }

private:
    HINSTANCE m_Prev;
};

// Message box with the caption of the application.
int AfxMessageBox(const std::string& text, unsigned style = MB_OK);
int AfxMessageBox(unsigned stringId, unsigned style = MB_OK);

// Base of the module documents as far as the module object handles them: found by class name,
// asked before closing, told about data changes.
class CDocument {
public:
    virtual ~CDocument() = default;
    virtual const char* GetRuntimeClassName() const = 0;
    // Whether the document may close (it may ask the user to save first).
    virtual bool SaveModified() { return true; }
    virtual bool DoFileSave() { return true; }
    virtual void OnDocMessage(int /*event*/, void* /*context*/) {}
    // The document's windows close; the window that owns the document frees it.
    virtual void OnCloseDocument() {}
};

// The run-time class of a document kind, named like the class (documents are matched by name).
struct CRuntimeClass {
    const char* m_lpszClassName = "";
};

// Document templates registered with the application. Plain data: the application deletes
// them, possibly after the module that made them is gone, so they carry no module code.
struct CDocTemplate {
    CDocTemplate() = default;
    CDocTemplate(unsigned resourceId, unsigned menuId, const char* docClass, const char* frameClass, const char* viewClass)
        : m_nIDResource(resourceId), m_nMenuId(menuId), m_DocClass(docClass), m_FrameClass(frameClass), m_ViewClass(viewClass) {}
    unsigned m_nIDResource = 0;
    unsigned m_nMenuId = 0;  // menu and accelerator resource of the document's windows
    std::string m_String;    // "\nName\nDocument\nFilter\n.ext\nId\nName"
    std::string m_DocClass, m_FrameClass, m_ViewClass;
};

class CWinApp {
public:
    virtual ~CWinApp() = default;
    void AddDocTemplate(CDocTemplate* t) { m_Templates.emplace_back(t); }
    const std::vector<std::unique_ptr<CDocTemplate>>& GetTemplates() const { return m_Templates; }
    std::string m_AppName = "Varnel";

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_Templates;
};
// The host's application object; none in tests and batch jobs.
CWinApp* AfxGetApp();
void AfxSetApp(CWinApp* app);
