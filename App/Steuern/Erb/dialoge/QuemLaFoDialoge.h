// The domestic agricultural and forestry units whose value the user determined: the list and the
// dialog of one unit. Each unit owns one estate item that carries its value into the acquirers'
// shares; a change stores unit, item and the alternative's farm total together, and the return
// form shows the new total when the list closes.
#pragma once
#include <vector>

#include "ERBLaFo.h"
#include "SatzTabellenDialog.h"
#include "dervint/BGridCacheData.h"
#include "dervint/Bindung.h"
#include "gristel/GXGridCore.h"

class CQuemDocument;
class ERBStErklAlternative;
class CQuemLaFoAuswahlDialog;

// The list's cells: location, tax office, value.
class ERBLaFoData : public BGridCacheData {
public:
    explicit ERBLaFoData(CQuemLaFoAuswahlDialog& dialog);
    // The unit at `position` of the set: the set's result (0: found), the unit held by the caller.
    int GetERBLaFo(ERBLaFo*& out, int position);
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;

private:
    CQuemLaFoAuswahlDialog& m_Dialog;
};

class ERBLaFoGrid : public CGXGridWnd {
public:
    void Initialize(int breite);
};

class CQuemLaFoAuswahlDialog : public CTDialog {
public:
    CQuemLaFoAuswahlDialog(CQuemDocument* doc, CWnd* parent);
    ~CQuemLaFoAuswahlDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // × and Escape: the list has no Abbrechen, only its close button ("Schließen"), and ends as
    // that does: what the sheets confirmed with OK stays.
    void OnCancel() override;
    void OnNew();
    void OnBearbeiten();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    int UpdateDocViews(int save);

    ERBLaFoGrid& Grid() { return m_Grid; }
    ERBStErklAlternative* Alternative() const;

private:
    int GewaehlteZeile() const;
    void SetzeKnoepfe();
    void Zeige();
    // Unit's value into its item, the farm total, everything stored and the project saved; false
    // with the reason shown.
    bool Uebernimm(ERBLaFo* unit);
    // Takes the unit of grid row `row` out with its estate item and stores that; false with the
    // reason shown.
    bool Entferne(int row);

    CQuemDocument* m_pDoc;
    ERBLaFoGrid m_Grid;
    ERBLaFoData* m_pData = nullptr;  // owned

    DECLARE_MESSAGE_MAP()
};

class CQuemLaFoVermoegenDialog : public CTSatzTabellenDialog<ERBLaFo> {
public:
    // `item`: the estate item of a new unit, which is not linked yet (none: the unit's own).
    CQuemLaFoVermoegenDialog(ERBLaFo* unit, CWnd* parent, ERBVermoegensgegenstand* item = nullptr);
    BOOL OnInitDialog() override;
    // Names the unit's estate item after the location the user gave.
    void OnExchanged(BOOL saved) override;

protected:
    ERBLaFo* Ziel() override { return m_pUnit; }

private:
    ERBLaFo* m_pUnit;                  // not owned
    ERBVermoegensgegenstand* m_pItem;  // not owned

    DECLARE_MESSAGE_MAP()
};
