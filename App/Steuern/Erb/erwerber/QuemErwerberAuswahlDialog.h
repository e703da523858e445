// The acquirer selection dialog: the acquirers of the current declaration alternative in a
// grid, to choose one, to make a new one or to delete one. New and delete take effect in the
// database at once; lists that only need a choice open it without those two buttons.
#pragma once
#include <string>

#include "ERBErben.h"
#include "SteuerPerson.h"
#include "dervint/BGridCacheData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class ERBMainApp;
class ERBStErklAlternative;

// The name key of an acquirer: "Name, Vorname", or the name alone without first name.
std::string QuemErwerberName(const ERBErben& erbe);

// Lets the dialog windows show grids (once per process; without Qt nothing is shown anyway).
void QuemMeldeGridFensterAn();

// The grid's cells from the acquirer set: name, relationship, quota.
class ErwerberData : public BGridCacheData {
public:
    explicit ErwerberData(ERBErbenSet* set);
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;

private:
    ERBErbenSet* m_pSet;  // not owned
};

class ErwerberGrid : public CGXGridWnd {
public:
    // Frozen header, hidden row header, static cells, bold header row, the column table's
    // widths in percent of `breite`.
    void Initialize(int breite);
    // A double click on a data row chooses that row (it is selected first); the header row
    // does nothing.
    bool OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, unsigned flags = 0) override;
    // Selects data row `row` and makes it the current one.
    void WaehleZeile(ROWCOL row);
};

class CQuemErwerberAuswahlDialog : public CTDialog {
public:
    // `neuLoeschen`: the buttons New and Delete are offered. `app`: the module object whose
    // current alternative is listed (the running module's when none is given).
    CQuemErwerberAuswahlDialog(CWnd* parent, bool neuLoeschen, ERBMainApp* app = nullptr);
    ~CQuemErwerberAuswahlDialog() override;

    // The chosen acquirer, held while the dialog lives; null when none was chosen.
    ERBErben* GetERBErwerber() const { return m_pErwerber; }
    int GetAuswahlIndex() const { return m_nIndex; }
    // Whether the chosen acquirer is the one "Neu" has just made.
    bool IstNeu() const { return m_bNeu; }
    ErwerberGrid& Grid() { return m_Grid; }

    // 3 when there is no declaration alternative (nothing is shown).
    static constexpr int kKeineAlternative = 3;
    int DoModal() override;
    BOOL OnInitDialog() override;
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;

    void OnOK() override;
    void OnClose();
    void OnNeu();
    void OnDelete();

private:
    void Halte(ERBErben* erbe);
    void SetzeKnoepfe();
    int GewaehlteZeile() const;  // 1-based data row, 0 without selection

    ERBMainApp* m_pApp;
    ERBStErklAlternative* m_pAlternative = nullptr;  // not owned
    ERBErben* m_pErwerber = nullptr;                 // held (layer reference) while set
    int m_nIndex = 0;
    bool m_bNeu = false;
    bool m_bNeuLoeschen;
    ErwerberGrid m_Grid;
    ErwerberData* m_pData = nullptr;  // owned

    DECLARE_MESSAGE_MAP()
};
