// Document and form-view bases of the tax modules over the form engine: the document keeps the
// current page of its form, its mode, its jump-to combo box and its print pages; the views add
// item access by id (text, mark, enabling), action keys and the page commands of their menus.
#pragma once
#include <string>
#include <vector>

#include "ambrel/NFormView.h"
#include "dervint/TDX.h"

class MapBase;

// A document message of the framework, sent to the views of the open documents: its kind, its
// sub-kind and what it carries (a data-exchange context, for instance).
class CTDocMsg {
public:
    CTDocMsg(int kind, int subKind = 0, void* context = nullptr) : m_nKind(kind), m_nSubKind(subKind), m_pContext(context) {}
    virtual ~CTDocMsg() = default;
    int m_nKind;
    int m_nSubKind;
    void* m_pContext;
};

class CTDocBasis : public CNDocument {
public:
    const char* GetRuntimeClassName() const override { return "CTDocBasis"; }
    // The current page number (from 1) and the mode value (1: the form is being shown).
    int m_nAktSeite = 1;
    int m_nModus = 1;
};

class CTDocument : public CTDocBasis {
public:
    const char* GetRuntimeClassName() const override { return "CTDocument"; }
    // Makes the document's frame the active child; 1 when it has one (or there is none to
    // activate, as in a batch run), 0 when a given window is not the document's.
    virtual int ActivateChild(CWnd* window = nullptr);
    virtual int OnNewDocument() { return 1; }
    void OnCloseDocument() override;
    // Shows the page `key` names ("ERB_MB12_2,2") in every view; `flag` 1: for the screen (the
    // views show the page's data), 0: for printing. The result of the first view (1: shown).
    virtual int ChangePage(const std::string& key, int flag);

    // The project's save with the document open: what its forms show goes into the records and
    // is stored as the form's own save does (a failure is said by the document; false).
    bool DoFileSave() override { return SaveModified(); }
    // The store, delete and seek commands of a document of records; 0 when nothing happened.
    virtual int OnStoreObject() { return 0; }
    virtual int OnDeleteObject() { return 0; }
    virtual int OnSeekObject(long, int) { return 0; }

    // What the document prints: its title and page names, the entries per page, and the page
    // the print job's current page index selects (`m_nDruckSeite`, 0-based).
    virtual void GetDocInfo(CNDocInfo&) {}
    virtual void GetDocPageInfo(CNPageInfo&) {}
    virtual int PrtSetupPage() { return 1; }
    int m_nDruckSeite = 0;

    // The jump-to combo box and the selection bar of the document's frame (0: none).
    int m_nJumpComboId = 0;
    int m_nAuswahlLeisteId = 0;
    int m_nAuswahlComboId = 0;
    bool HasJumpCombo() const { return m_nJumpComboId != 0; }
    // The key of the last ChangePage, for tests and the renderer.
    const std::string& GetLastPageKey() const { return m_LastPageKey; }

private:
    std::string m_LastPageKey;
};

class CTSteuerDocument : public CTDocument {
public:
    const char* GetRuntimeClassName() const override { return "CTSteuerDocument"; }
};

// The office stamp as one line: name lines, street, postcode and town of the office's data
// (Optionen › Kanzleiangaben); kKeineKanzleiZeile while the office has no name.
std::string KanzleiStempelZeile(int modulArt, unsigned mandant);
inline constexpr const char* kKeineKanzleiZeile = "Keine Kanzleiangaben erfasst (Optionen › Kanzleiangaben)";

class CTFormView : public CNFormView {
public:
    explicit CTFormView(const char* formFile = nullptr) : CNFormView(formFile) {}
    // Items by id: text, mark; 0 when the item exists.
    int GetXItemText(int id, PtString& text) const;
    int SetXItemText(int id, const PtString& text);
    // The office stamp of the module kind and client (`art`: which stamp): the office's name and
    // address from its settings (KanzleiStempelZeile).
    int SetXItemText(int id, int modulArt, unsigned mandant, int art);
    int GetXItemMark(int id, bool& marked, int = 0) const;
    int SetXItemMark(int id, int marked, int = 0);
    int DoAction(const char* a, const char* b, CNActionKeyDesc* key) override;
    CTDocument* GetTDocument() const { return dynamic_cast<CTDocument*>(GetDocument()); }
};

class CTSteuerFormView : public CTFormView {
public:
    using CTFormView::CTFormView;
    virtual unsigned Get_ID_CTRL_BERATERNR() { return 0; }
    virtual unsigned Get_ID_CTRL_KANZLEISTEMPEL() { return 0; }
    // Shows the firm's stamp anew in the form's stamp item, when it has one (the office data
    // were just changed); nothing else of the form changes.
    void ZeigeKanzleistempel(int modulArt, unsigned mandant) {
        if (const unsigned id = Get_ID_CTRL_KANZLEISTEMPEL()) SetXItemText(static_cast<int>(id), modulArt, mandant, 1);
    }
    // The form date of a declaration shown in `idDatum` (with the "today" mark `idHeute`).
    void ExchangeFormularDatum(CDataExchange* pDX, class StFormularDatum& datum, int idHeute, int idDatum);
};

// A form view whose menu carries page commands: the list the form registers (InitFormularInfo).
class CTSteuerAccelFormView : public CTSteuerFormView {
public:
    CTSteuerAccelFormView(const char* formFile, int) : CTSteuerFormView(formFile) {}
    virtual void InitFormularInfo() {}
    void SetFormularInfo(const std::vector<unsigned>& commands) { m_FormularInfo = commands; }
    const std::vector<unsigned>& GetFormularInfo() const { return m_FormularInfo; }
    bool OnInitialUpdate() override {
        InitFormularInfo();
        return CTSteuerFormView::OnInitialUpdate();
    }

private:
    std::vector<unsigned> m_FormularInfo;
};

// The child frame of a tax form.
class CTMDIChildWnd : public CNMDIChildWnd {
public:
    using CNMDIChildWnd::CNMDIChildWnd;
};

// Sets the input mask of an edit ("999 999 999 999").
void MaskPictEdit(CNFormBase* form, int id, const std::string& mask);
// Sets the character a masked edit shows in the places not yet typed ('_' unless set).
void SetInputPrompt(CNFormBase* form, int id, char prompt);
// An amount whose typed zero the record keeps as the flag of the member `member` of `record`:
// typing 0 stores 0 and sets the flag, emptying the field stores 0 and clears it.
// `abNull`: no entry of the field can be negative (a negative one is refused, the member kept).
void _TDX_BetragNullMap(CDataExchange* pDX, int id, double& value, MapBase* record, CNFormData* = nullptr, CNFormBase* form = nullptr,
                        bool abNull = false);
