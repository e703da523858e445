// Base of the tax modules: open documents by class, the job start of a menu id, the coupling
// to the client master data, and the form registrations with their document template.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "morvane/TModulDll.h"

class CTSteuJKFactory;
class JK_GuiObjekt;
class QWidget;

// Where a form's document, view and frame come from, for opening and batch printing.
struct FormularPrintInfo {
    std::string m_DocClass, m_ViewClass, m_FrameClass;
    int m_n1 = 0, m_n2 = 0, m_n3 = 0, m_n4 = 0;
    std::vector<std::string> m_FormParams;
};

// The form registrations of one module, keyed by the module's short name.
class CTFormularHandler {
public:
    explicit CTFormularHandler(const char* key) : m_Key(key ? key : "") {}
    const std::string& GetKey() const { return m_Key; }
    void AddFormular(FormularPrintInfo* info) { m_Infos.emplace_back(info); }
    int GetCount() const { return static_cast<int>(m_Infos.size()); }
    const FormularPrintInfo* GetAt(int i) const { return (i >= 0 && i < GetCount()) ? m_Infos[static_cast<size_t>(i)].get() : nullptr; }
    const FormularPrintInfo* Find(const std::string& docClass) const;

private:
    std::string m_Key;
    std::vector<std::unique_ptr<FormularPrintInfo>> m_Infos;
};

// Document template of a module document kind (resource id, menu and accelerator id, the
// document, frame and view classes by name). The application owns it and may outlive the
// module, so it is the plain template itself.
using CTSteuMultiDocTemplate = CDocTemplate;

class SteuerModul : public TModulDll {
public:
    SteuerModul(int modulArt, PtBase* database) : TModulDll(modulArt, database) {}

    // Open documents of the module whose class is `className`, in the order they were opened.
    std::vector<CDocument*> GetOpenDocuments(const char* className) const;
    // Starts the job of a menu id for the current client and project kind; 0 when started.
    int StarteGlobalJobMenu(unsigned long menuId, int);
    // The job address of a menu id: "varnel-job://jk?mandant=..?prjid=..?vj=0?menuid=..".
    std::string BuildJobUrl(unsigned long menuId) const;
    // The module's job factory for a job address, with which the host runs the module's jobs
    // (their managers' three run steps); none when the module offers none.
    virtual std::unique_ptr<CTSteuJKFactory> GetJobFactory(const std::string& url);
    // The object the host asks for by address and name: the job-chain fine-control page
    // ("VorgangFeinsteuerungPage" with the module's work id of the job chain as "woid" and page 0,
    // on `parent`), else the job factory of the address; none when the module has none.
    virtual std::unique_ptr<JK_GuiObjekt> GetGUIObject(const std::string& url, const std::string& name, QWidget* parent);
    // Whether the module copies the client master data into its declarations (setting
    // "Basisdatenkopplung" in section "Stammdaten" of app.ini; on unless set to 0).
    static int GetBasisdatenKopplung();
};
