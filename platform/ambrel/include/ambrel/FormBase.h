// The headless form model: the items of a form addressed by control id, each with its text,
// mark, enabled and visible state, layer and page, and list rows. Dialogs and form views work
// on this model only; a renderer (the Qt layer) shows it and reports the user's edits back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ambrel/FormFile.h"

class TNLListExchange;
struct TNLZelle;

// What a dialog put in place of a form item in its CreateItem (a grid, a tab sheet); the
// renderer shows it at the item's position.
class CNItemWindow {
public:
    virtual ~CNItemWindow() = default;
};

class CNItemBase {
public:
    explicit CNItemBase(const CNItemSpec& spec)
        : m_Text(spec.m_Label), m_bEnabled(!spec.m_bDisabled), m_bVisible(!spec.m_bHidden), m_Spec(spec), m_nID(spec.m_nID) {}
    virtual ~CNItemBase() = default;
    const CNItemSpec& Spec() const { return m_Spec; }
    int GetItemID() const { return m_nID; }
    CNItemKind GetKind() const { return m_Spec.m_Kind; }
    int GetLayer() const { return m_Spec.m_nLayer; }
    int GetPage() const { return m_Spec.m_nPage; }

    // State, written only through the form (which tells its observers).
    std::string m_Text;  // edit and static text, button and mark label
    int m_nCheck = 0;    // marks: 0 clear, 1 marked
    bool m_bEnabled = true;
    bool m_bVisible = true;
    std::vector<std::string> m_Rows;             // list rows, combo choices
    int m_nSel = -1;                             // selected row or choice
    TNLListExchange* m_pListExchange = nullptr;  // list rows are exchanged through it
    CNItemWindow* m_pWindow = nullptr;           // shown in place of the item (not owned)
    // What the exchange last showed, so that saving an untouched field keeps the member's
    // exact value (an amount shown rounded is not written back rounded).
    std::string m_LoadedText;
    bool m_bLoaded = false;
    // Input mask of an edit ("999 999 999 999": a digit per 9, other characters fixed); empty
    // for free text. The renderer keeps typing to it and shows the prompt character in the
    // places not yet typed.
    std::string m_Maske;
    char m_cPrompt = '_';
    // Why the item takes no input, or where its value is entered; the renderer shows it as the
    // item's tool tip (empty: the caption of the form file).
    std::string m_Hinweis;

private:
    CNItemSpec m_Spec;
    const int m_nID;
};

// A static text of a form (the form header line is one); made for every item of kind static.
class CNStatic : public CNItemBase {
public:
    using CNItemBase::CNItemBase;
};

class CNFormBase {
public:
    CNFormBase() = default;
    virtual ~CNFormBase() = default;
    CNFormBase(const CNFormBase&) = delete;
    CNFormBase& operator=(const CNFormBase&) = delete;

    // Builds the items of a form file ("*NAME.RRC"); false with GetFormError() when it fails.
    bool LoadForm(const std::string& formFile);
    bool LoadFormSpec(const CNFormSpec& spec);
    const std::string& GetFormFile() const { return m_FormFile; }
    const std::string& GetFormError() const { return m_FormError; }
    const CNFormSpec& GetFormSpec() const { return m_Spec; }
    bool IsFormLoaded() const { return m_bLoaded; }

    // Called for each item when the form is built; an override may take over an id (a grid,
    // a sheet) and return 1. The model keeps the item either way.
    virtual int CreateItem(CNItemBase& item);

    CNItemBase* FindItem(int id, int = 0);
    const CNItemBase* FindItem(int id, int = 0) const;
    std::vector<std::unique_ptr<CNItemBase>>& Items() { return m_Items; }
    const std::vector<std::unique_ptr<CNItemBase>>& Items() const { return m_Items; }

    int GetFormItemCheck(int id, int = -1) const;
    void SetFormItemCheck(int id, int check, int = -1);
    std::string GetFormItemText(int id, int = -1) const;
    void SetFormItemText(int id, const std::string& text, int = -1);
    void SetFormItemValue(int id, double value, int = -1);  // a number in German format
    // The input mask of an edit and the character shown in its places not yet typed.
    void SetFormItemMask(int id, const std::string& mask);
    void SetFormItemPrompt(int id, char prompt);
    void EnableFormItem(int id, int enable, int = -1, void* = nullptr, int = 0);
    bool IsFormItemEnabled(int id) const;
    // The hint an item shows (its tool tip); an empty text gives the form file's caption back.
    void SetFormItemHint(int id, const std::string& hint);
    std::string GetFormItemHint(int id) const;
    void ShowFormItem(int id, int show);
    bool IsFormItemVisible(int id) const;
    // Shows one layer of items and hides the other layers (layer 0 always shows).
    void SetLayer(int layer);
    int GetLayer() const { return m_nLayer; }
    void SetPage(int page);
    int GetPage() const { return m_nPage; }

    // Lists and combo boxes.
    void SetListRows(int id, const std::vector<std::string>& rows);
    std::vector<std::string> GetListRows(int id) const;
    int GetListSel(int id) const;
    void SetListSel(int id, int row);
    // The user edited a row in place: asks the list's exchange whether the text may stand;
    // when it may, keeps it and lets the exchange store it. True when accepted.
    bool EditListRow(int id, int row, const std::string& text);
    // A grid's cell `column` (1..n) of row `row` (0-based) edited: the same check and store
    // through the item's exchange, with the typed cell. False when the exchange refuses it;
    // `meldung` then says why (empty when the exchange gave no reason).
    bool EditListRow(int id, int row, int column, const TNLZelle& cell, std::string* meldung = nullptr);
    // The exchange of a list's or grid's rows (a grid's owner sets it; list boxes get theirs
    // through their data exchange).
    void SetListExchange(int id, TNLListExchange* rows);
    TNLListExchange* GetListExchange(int id) const;

    // Observers (the renderer) hear of every change of an item; 0 for the whole form;
    // kShownChanged when only which items show changed (another page or layer).
    static constexpr int kShownChanged = -1;
    using ChangeListener = std::function<void(int id)>;
    void SetChangeListener(ChangeListener listener) { m_OnChange = std::move(listener); }

    // The item that holds the cursor (0: none known). SetFocusItem moves the cursor there (the
    // renderer hears of it); NoteFocusItem records where the user moved it.
    void SetFocusItem(int id) {
        m_nFocus = id;
        if (m_OnFocus) m_OnFocus(id);
    }
    void NoteFocusItem(int id) { m_nFocus = id; }
    int GetFocusItem() const { return m_nFocus; }
    void SetFocusListener(ChangeListener listener) { m_OnFocus = std::move(listener); }

protected:
    void Changed(int id) {
        if (m_OnChange) m_OnChange(id);
    }
    // A form that loaded but does not fit its dialog: it counts as not loaded.
    void SetFormError(const std::string& error) {
        m_FormError = error;
        m_bLoaded = false;
    }

private:
    std::string m_FormFile, m_FormError;
    CNFormSpec m_Spec;
    bool m_bLoaded = false;
    std::vector<std::unique_ptr<CNItemBase>> m_Items;
    // The items' ids with their places in m_Items, sorted by id: FindItem looks them up.
    std::vector<std::pair<int, size_t>> m_NachId;
    int m_nLayer = 0, m_nPage = 0;
    int m_nFocus = 0;
    ChangeListener m_OnChange, m_OnFocus;
};
