// What a module asks of the host program: its menu, tool bars and project tree, jobs, the
// master database and application messages. The host hands its implementation to every module
// object it creates; without one (tests, batch) the module works without a window.
#pragma once
#include <string>
#include <vector>

class PtBase;
class CWnd;
class TAppMessage;
class QWidget;  // the host's window class; this layer only passes the pointer on

// One item of a module menu: a popup (id 0, text = group title) or a command.
struct TMenuItem {
    std::string m_Group;  // the popup that holds the item, e.g. "&Erfassung"
    unsigned m_nId = 0;
    std::string m_Text;   // text with "&" mnemonic and "\t" accelerator text
    std::string m_Accel;  // key sequence in portable form, e.g. "Ctrl+E"; empty for none
};
using TMenuResource = std::vector<TMenuItem>;

class TModulHost {
public:
    virtual ~TModulHost() = default;
    virtual void SetModuleMenu(const TMenuResource& menu) = 0;
    virtual void SetToolbar(const std::string& name, const std::vector<unsigned>& ids) = 0;
    virtual void RemoveToolbar(const std::string& name) = 0;
    virtual void SetAlternativeText(const std::string& name) = 0;
    // Asks the host to fetch the module's project-tree entries again.
    virtual void ResetProjektTree() = 0;
    // Starts a job of the job chain ("varnel-job://..."); 0 when started, kBefehlNichtVerfuegbar
    // when this host cannot run it yet (it said so with the one message), anything else when it
    // failed (and said why).
    virtual int StarteGlobalJob(const std::string& url, int flags) = 0;
    // Opens the list view of the database; results as for StarteGlobalJob.
    virtual int StartLMView(PtBase* database) = 0;
    // The master database of the clients (tax offices, project-year control data).
    virtual PtBase* GetStammBase() = 0;
    // The window that owns modal dialogs.
    virtual CWnd* GetActiveWindow() = 0;
    // Delivers an application message to the other modules; the host owns it from then on.
    virtual void SendAppMessage(TAppMessage* message) = 0;
    // The operation of the host application that runs before a module closes its documents.
    virtual void OnBeforeCloseDocuments() {}
    // Whether the program runs embedded in the online platform, and a document property there.
    virtual bool IsEmbedded() const { return false; }
    virtual std::string GetDocumentProperty(const std::string&) const { return {}; }
    // Shows a module window (a calculation frame) as a child of the host's MDI area; the host's
    // area owns it from then on. False when the host has no MDI area (tests, batch).
    virtual bool ShowMdiChild(QWidget* child, const std::string& title) {
        (void)child;
        (void)title;
        return false;
    }
};
