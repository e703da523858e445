// The grid, headless: rows and columns of typed cells over a data object, with header row 0 and
// row-header column 0, column widths, the current cell, the selection, editing with the checks
// of each cell kind, and the double click as a command. The Qt view (gristel_qt) shows it and
// hands the user's clicks, keys and typed texts to it; tests drive it directly.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ambrel/FormBase.h"
#include "gristel/GXData.h"

// Selection switches (EnableSelection). A grid without kGXSelMehrere keeps one row selected.
enum : unsigned {
    kGXSelZelle = 0x01,    // cells can be chosen
    kGXSelMehrere = 0x20,  // several rows (Ctrl and Shift with the click)
    kGXSelZeile = 0x80,    // a click selects the whole row (list mode)
};
// Special modes (SetSpecialMode): list-box behaviour, whole rows.
enum : int { kGXListeEinzeln = 1, kGXListeMehrere = 2 };

// What changed, for the view (SetChangeListener).
enum class GXAenderung { Alles, Zellen, Auswahl, Warnung };

class CGXGridParam {
public:
    ~CGXGridParam();
    // The grid's data object; `owned`: deleted with the grid (dialogs keep theirs).
    void SetData(CGXData* data, bool owned);
    CGXData* GetData() const { return m_pData; }
    void EnableMoveCols(bool on) { m_bMoveCols = on; }
    bool IsEnableMoveCols() const { return m_bMoveCols; }
    void EnableSelection(unsigned flags) { m_nSelection = flags; }
    unsigned GetSelectionFlags() const { return m_nSelection; }
    void SetSpecialMode(int mode) { m_nSpecialMode = mode; }
    int GetSpecialMode() const { return m_nSpecialMode; }
    void EnableTrackRowHeight(int on) { m_bTrackRowHeight = on != 0; }
    bool IsEnableTrackRowHeight() const { return m_bTrackRowHeight; }

private:
    CGXData* m_pData = nullptr;
    bool m_bOwned = false;
    bool m_bMoveCols = true, m_bTrackRowHeight = true;
    unsigned m_nSelection = kGXSelZelle;
    int m_nSpecialMode = 0;
};

// Choice lists of drop-down cells.
class CGXControl {
public:
    // The 0-based position of the entry equal to `sought` in `choiceList` (entries ended by
    // "\n"), -1 when none; `found` gets the entry. With `exact` 0 an entry that begins with the
    // sought text (ignoring case) counts too.
    static int FindStringInChoiceList(std::string& found, const std::string& sought, const std::string& choiceList, int exact);
};
class CGXGridCombo {
public:
    static void RegisterClass() {}  // the view knows drop-down cells without a registration
};

class CGXGridCore {
public:
    CGXGridCore();
    virtual ~CGXGridCore();
    CGXGridCore(const CGXGridCore&) = delete;
    CGXGridCore& operator=(const CGXGridCore&) = delete;

    // A grid without a data object of its own gets a plain one.
    virtual void Initialize();
    CGXGridParam* GetParam() { return &m_Param; }
    CGXData* GetData() const { return m_Param.GetData(); }
    void SetScrollBarMode(int, int, int = 1) {}
    // One header row and one header column always stay in view (the arguments are kept for
    // the dialogs' calls).
    void SetFrozenRows(ROWCOL, ROWCOL = 0, int = 1) {}

    // Styles of every cell, of the row headers (column 0) and of the column headers (row 0).
    CGXStyle& StandardStyle() { return m_Standard; }
    CGXStyle& RowHeaderStyle() { return m_RowHeader; }
    CGXStyle& ColHeaderStyle() { return m_ColHeader; }

    bool SetRowCount(ROWCOL rows, int = 0);
    bool SetColCount(ROWCOL cols, int = 0);
    ROWCOL GetRowCount() const;
    ROWCOL GetColCount() const;
    bool SetColWidth(ROWCOL from, ROWCOL to, int width, int* = nullptr, int = 0, int = 0);
    bool SetDefaultColWidth(int width, int = 0, int = 0);
    int GetColWidth(ROWCOL col) const;  // 0 for a hidden column
    // The columns from 1 on as percent of the width the grid shows: a view lays them out over
    // its own width, so that a list narrower than the widths were made for shows every column.
    // None: the pixel widths stand.
    void SetColAnteile(std::vector<int> prozent) { m_ColAnteile = std::move(prozent); }
    const std::vector<int>& GetColAnteile() const { return m_ColAnteile; }
    bool HideCols(ROWCOL from, ROWCOL to, bool hide = true);
    bool IsColHidden(ROWCOL col) const { return m_Hidden.count(col) != 0; }

    // Writes `style` into the cells of the range through the data object.
    bool SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mode = kGXUeberschreiben);
    bool SetValueRange(const CGXRange& range, const std::string& text);
    bool SetValueRange(const CGXRange& range, double number);
    // The data object's style of a cell (as a dialog's data object answers it).
    virtual bool GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode = kGXKopieren, int type = 0);
    // The style the cell shows: standard style, then the header style, then the cell's own.
    CGXStyle ComposeStyleRowCol(ROWCOL row, ROWCOL col);
    // The text the cell shows (numbers German, choices by their entry, dates dd.MM.yyyy).
    std::string GetDisplayText(ROWCOL row, ROWCOL col);
    // The text an editor starts with; for a choice, the chosen entry.
    std::string GetEditText(ROWCOL row, ROWCOL col) { return GetDisplayText(row, col); }
    // A data cell that is enabled, not read-only and not static text.
    bool IsCellEditable(ROWCOL row, ROWCOL col);

    // The user's text for a cell: read by the cell's kind, checked by OnValidateCell and stored.
    // A text the cell does not take is refused with a German warning (shown through the UI
    // service, kept in GetLastWarning) and the cell keeps its value. True when stored.
    bool StoreEditText(ROWCOL row, ROWCOL col, const std::string& text);
    // A drop-down cell's choice by position (-1: none).
    bool StoreChoice(ROWCOL row, ROWCOL col, int position);
    // The check of a cell before an edit is stored; the edit's new style is GetPendingStyle().
    // The base runs the validation hook. False refuses the edit (SetWarningText names why).
    virtual bool OnValidateCell(ROWCOL row, ROWCOL col);
    // The validation hook: an empty answer accepts the cell's new style, a text refuses it.
    using Validator = std::function<std::string(ROWCOL row, ROWCOL col, const CGXStyle& neu)>;
    void SetValidator(Validator v) { m_Validator = std::move(v); }
    const CGXStyle& GetPendingStyle() const { return m_Pending; }
    void SetWarningText(const std::string& text) { m_Warnung = text; }
    const std::string& GetLastWarning() const { return m_LetzteWarnung; }

    // Rows.
    bool InsertRows(ROWCOL at, ROWCOL count, int = 0);
    bool RemoveRows(ROWCOL from, ROWCOL to, int = 0, int = 0);

    // Current cell and selection.
    bool SetCurrentCell(ROWCOL row, ROWCOL col, unsigned = 0);
    bool GetCurrentCell(ROWCOL& row, ROWCOL& col) const;
    // Selects (or deselects) the rows of the range; a grid that keeps one row drops the others.
    void SelectRange(const CGXRange& range, bool select = true, bool = true);
    void ClearSelection();
    // The selected rows in order; with `currentRow` the current cell's row when none is selected.
    size_t GetSelectedRows(std::vector<ROWCOL>& rows, bool = false, bool currentRow = true) const;
    // A click on a cell as the selection switches say (Ctrl adds or removes a row, Shift extends).
    void ClickCell(ROWCOL row, ROWCOL col, bool ctrl = false, bool shift = false);
    // Tab and Shift+Tab: the next (previous) editable cell, row by row; false at the end.
    bool MoveToNextCell(bool backward = false);
    bool IsWholeRowMode() const;
    bool AllowsSeveralRows() const;

    // A double click on a cell. The base sends the command handler the grid's id with code 2
    // for a data row and returns true; a header row does nothing.
    virtual bool OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, unsigned = 0);
    void SetCommandHandler(std::function<void(int id, int code)> handler) { m_OnCommand = std::move(handler); }
    void SetGridID(int id) { m_nID = id; }
    int GetGridID() const { return m_nID; }

    // The view hears of every change.
    void SetChangeListener(std::function<void(GXAenderung)> listener) { m_OnChange = std::move(listener); }
    void Redraw(int = 0, int = 0) { Changed(GXAenderung::Alles); }

protected:
    void Changed(GXAenderung what) {
        if (m_OnChange) m_OnChange(what);
    }
    bool Refuse(const std::string& warning);

private:
    bool StorePending(ROWCOL row, ROWCOL col);

    CGXGridParam m_Param;
    CGXStyle m_Standard, m_RowHeader, m_ColHeader, m_Pending;
    std::vector<int> m_Widths;  // per column; missing ones have the default width
    int m_nDefaultWidth = 80;
    std::set<ROWCOL> m_Hidden;
    std::set<ROWCOL> m_Selected;
    ROWCOL m_nCurRow = 0, m_nCurCol = 0, m_nAnchor = 0;
    bool m_bHasCurrent = false;
    std::string m_Warnung, m_LetzteWarnung;
    Validator m_Validator;
    std::function<void(int, int)> m_OnCommand;
    std::function<void(GXAenderung)> m_OnChange;
    int m_nID = 0;
    std::vector<int> m_ColAnteile;
};

// The grid as a form item: the window a dialog creates in its CreateItem for the grid's id.
class CGXGridWnd : public CGXGridCore, public CNItemWindow {
public:
    // The item's style and id; the dialog's command handler hears the double click.
    bool Create(unsigned style, int id) {
        m_nStyle = style;
        SetGridID(id);
        return true;
    }
    // Takes over the form item: the grid gets the item's id and is shown in its place.
    bool Create(unsigned style, CNItemBase& item) {
        item.m_pWindow = this;
        return Create(style, item.GetItemID());
    }
    unsigned GetStyle() const { return m_nStyle; }
    int GetDlgCtrlID() const { return GetGridID(); }

private:
    unsigned m_nStyle = 0;
};
