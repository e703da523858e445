// The acquisitions dialog of an acquirer ("Zurechnung des Erwerbs"): the acquirer's shares in
// the estate items (item, percent, amount; a share fixed apart from the quota is a legacy or
// other acquisition, red), the sub-legacies the acquirer bears (blue, read-only) and below the
// items with their value and the part given away as legacies. Every entry is checked against
// the rest of its item (erbanteil::Pruefe); a share in a securities holding says whether the
// holding itself or an amount paid from it is left. The dialog works on a copy of the rows: New, Delete
// and the typed values change nothing stored; OK hands the rows to UebernimmErwerbsanteile, which
// carries them out as one unit or not at all, Cancel leaves records and file as they were.
#pragma once
#include <string>
#include <vector>

#include "ERBErben.h"
#include "ERBStErklAlternative.h"
#include "benvar/JaNein.h"
#include "dervint/TDialog.h"
#include "gristel/GXData.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CQuemErwerbeDialog;
class ERBDialogUmgebung;

// One estate item as the dialog shows it (contracts for a third party are left out).
struct QuemErwerbGegenstand {
    StFormularDimension* objekt = nullptr;  // identity
    int position = 0;                       // in the alternative's item set
    std::string name;
    double wert = 0;               // V
    double nichtVerteilt = 0;      // N as stored
    double eigeneGespeichert = 0;  // this acquirer's stored legacy parts in the item
    bool wertpapiere = false;      // a securities holding: its legacy says what it leaves
};

// One share row of the working copy.
struct QuemErwerbZeile {
    StFormularDimension* anteil = nullptr;  // the stored share; none for a new row
    int position = -1;                      // of the stored share in the acquirer's set
    int gegenstand = -1;                    // index into the items; -1 not chosen
    double prozent = 0, betrag = 0, sonstiger = 0;
    bool fest = false;  // fixed apart from the quota (also at an amount of 0)
    // In a securities holding: the holding itself left ("ja") or an amount paid from it
    // ("nein"); stored only when the user chose it here.
    benvar::JaNein::Antwort wertpapiereSelbst = benvar::JaNein::Antwort::Offen;
    bool wertpapiereGewaehlt = false;
};

// A sub-legacy the acquirer bears: shown, never edited.
struct QuemUntervermaechtnis {
    std::string bezeichnung;
    double kapitalwert = 0;
};

class ERBErwerberAnteilData : public CGXData {
public:
    explicit ERBErwerberAnteilData(CQuemErwerbeDialog& dialog) : m_Dialog(dialog) {}
    ROWCOL GetRowCount() const override;
    ROWCOL GetColCount() const override { return 4; }
    bool GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;
    // The row already took the checked value in the validation.
    bool StoreStyleRowCol(ROWCOL, ROWCOL, const CGXStyle&, GXModifyType, int) override { return true; }

private:
    CQuemErwerbeDialog& m_Dialog;
};

class ERBVermoegenDataX : public CGXData {
public:
    explicit ERBVermoegenDataX(CQuemErwerbeDialog& dialog) : m_Dialog(dialog) {}
    ROWCOL GetRowCount() const override;
    ROWCOL GetColCount() const override { return 3; }
    bool GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;
    bool StoreStyleRowCol(ROWCOL, ROWCOL, const CGXStyle&, GXModifyType, int) override { return false; }

private:
    CQuemErwerbeDialog& m_Dialog;
};

class ERBErwerberAnteilGrid : public CGXGridWnd {
public:
    explicit ERBErwerberAnteilGrid(CQuemErwerbeDialog& dialog) : m_Dialog(dialog) {}
    void Initialize() override;
    bool OnValidateCell(ROWCOL row, ROWCOL col) override;
    int m_nClientBreite = 720;

private:
    CQuemErwerbeDialog& m_Dialog;
};

class ERBVermoegenGrid : public CGXGridWnd {
public:
    void Initialize() override;
    int m_nClientBreite = 720;
};

class CQuemErwerbeDialog : public CTDialog {
public:
    // The acquirer `erbe` in the alternative `alt` (none: the document's, else the current one of
    // `umgebung`, the environment a dialog without a module document is handed).
    CQuemErwerbeDialog(CDocument* document, CWnd* parent, ERBErben* erbe, ERBStErklAlternative* alt = nullptr,
                       ERBDialogUmgebung* umgebung = nullptr);
    ~CQuemErwerbeDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnNew();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;

    // The check of a share cell (item, percent or amount) against the rest of its item, or the
    // choice of what a legacy of a securities holding leaves; the row takes the result. False
    // refuses the cell (the grid's warning says why).
    bool PruefeZelle(ROWCOL row, ROWCOL col, const CGXStyle& neu);

    ERBErwerberAnteilGrid& Grid() { return m_Grid; }
    ERBVermoegenGrid& VermoegenGrid() { return m_VGrid; }
    const std::vector<QuemErwerbZeile>& Zeilen() const { return m_Zeilen; }
    const std::vector<QuemErwerbGegenstand>& Gegenstaende() const { return m_Gegenstaende; }
    const std::vector<QuemUntervermaechtnis>& Untervermaechtnisse() const { return m_Unter; }
    // N of an item as the rows now stand: the others' legacies and this acquirer's rows.
    double NichtVerteilt(int gegenstand) const;
    // The item names, each ended by "\n" (the choice list of column 1).
    const std::string& Auswahlliste() const { return m_Auswahl; }
    bool IstNurLesen() const { return m_bNurLesen; }
    ERBErben* Erwerber() const { return m_pErbe; }

    static std::string Anzeigename(const ERBErben& erbe);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Reads the items, the acquirer's shares and the sub-legacies; "" or the German reason.
    std::string Lies();
    // OK: the rows handed to the record library's operation, which takes all or nothing; 0, or
    // -1 with the German reason.
    int Uebernehmen(std::string& fehler);
    void Knoepfe();
    void Zeige();

    ERBErben* m_pErbe = nullptr;
    ERBStErklAlternative* m_pAlt = nullptr;
    ERBDialogUmgebung* m_pUmgebung = nullptr;  // not owned
    ERBErwerberAnteilGrid m_Grid;
    ERBVermoegenGrid m_VGrid;
    ERBErwerberAnteilData* m_pData = nullptr;
    ERBVermoegenDataX* m_pVData = nullptr;
    std::vector<QuemErwerbGegenstand> m_Gegenstaende;
    std::vector<QuemErwerbZeile> m_Zeilen;
    std::vector<QuemErwerbZeile> m_Geloescht;  // stored shares deleted in the dialog
    std::vector<QuemUntervermaechtnis> m_Unter;
    std::string m_Auswahl;
    bool m_bNurLesen = false;
};
