// A dialog laid out from a form file: the MFC dialog with the form model as its second base.
#pragma once
#include <string>
#include <vector>

#include "ambrel/FormBase.h"
#include "mfc/Dialog.h"

class CDocument;

// Per-dialog data that the exchange helpers receive with the form (formats of the form).
struct CNFormData {
    int m_nBetragStellen = 2;  // decimals shown for amounts
};

class CNDialog : public CDialog, public CNFormBase {
public:
    CNDialog(const std::string& formFile, CWnd* parent) : CDialog(parent), m_FormFileName(formFile) {}
    const std::string& GetFormFileName() const { return m_FormFileName; }
    CNFormData* GetFormData() { return &m_FormData; }
    void SetDocument(CDocument* document) { m_pDocument = document; }
    CDocument* GetDocument() const { return m_pDocument; }

    // A click on an item: a mark is set (radio marks clear the others of their group) and
    // the item's command goes through the message maps, as a button's does.
    void ClickItem(int id);
    // After the user's click on an item changed its mark, before its command runs: a dialog
    // whose controls depend on others updates them here.
    virtual void OnFormItemClicked(int /*id*/) {}
    // The field-changed message: the user changed the text of a field or the choice of a list
    // or combo box (the model holds the new state already).
    virtual void OnFormItemChanged(int /*id*/) {}
    // The user left a text field whose text he changed (a search on what was typed runs here,
    // not at every key).
    virtual void OnFormItemLeft(int /*id*/) {}
    // The user's typing and choosing without a window: the model changes, then the dialog hears
    // the field-changed message, as from the rendered widgets. Disabled items take nothing.
    void EnterItemText(int id, const std::string& text);
    void ChooseItem(int id, int row);
    // The focus left a field, whether or not its text changed (the edit's focus-lost
    // notification), after OnFormItemLeft when it changed.
    virtual void OnFormItemFocusLost(int /*id*/) {}
    // Typing `text` into the field and leaving it, without a window.
    void EnterItemTextAndLeave(int id, const std::string& text) {
        EnterItemText(id, text);
        if (!IsFormItemEnabled(id)) return;
        OnFormItemLeft(id);
        OnFormItemFocusLost(id);
    }
    // Moving the cursor out of a field without typing, without a window.
    void LeaveItem(int id) {
        if (IsFormItemEnabled(id)) OnFormItemFocusLost(id);
    }

    // The control ids the dialog's code binds or addresses; a form file that lacks one of them
    // is refused when the dialog opens (the dialog then does not open).
    virtual std::vector<int> GetGebundeneIds() const { return {}; }

protected:
    bool CreateDialogItems() override;

private:
    std::string m_FormFileName;
    CNFormData m_FormData;
    CDocument* m_pDocument = nullptr;
};
