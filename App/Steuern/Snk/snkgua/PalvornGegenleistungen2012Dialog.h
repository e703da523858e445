// The counter-performances of the 2012 forms: capital claims of the gift alternative that the
// recipient owes for the gift, listed in a grid (description, recipient, value) with New, Edit
// (also a double click) and Delete. Each one is entered on the claim sheet of the gift and valued
// at the gift date when it is confirmed; every change is stored at once (there is nothing to
// cancel), and the forms of the gift show the new state when the list closes.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKKapFord.h"
#include "QuemBlatt.h"
#include "dervint/BGridCacheData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class CPalvornDocument;
class CPalvornGegenleistungen2012Dialog;
class SchenkStErklAlternative;

// The grid's rows over the alternative's counter-performances; read-only cells.
class SchenkKapFordData : public BGridCacheData {
public:
    explicit SchenkKapFordData(CPalvornGegenleistungen2012Dialog& dialog);
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;

private:
    CPalvornGegenleistungen2012Dialog& m_Dialog;
};

class SchenkKapFordGrid : public CGXGridWnd {
public:
    void Initialize() override;
};

// The sheet of one counter-performance: the data page of a debt (description, recipient, nominal
// amount, interest, repayment) and the calculation pages at the gift date. Cancel reads the
// record back from its object.
class CPalvornGegenleistungBlatt : public CQuemBlattDialog {
public:
    CPalvornGegenleistungBlatt(ERBSNKKapFord* claim, SchenkStErklAlternative* alt, CWnd* parent)
        : CQuemBlattDialog(parent), m_pKapFord(claim), m_pAlt(alt) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    ERBSNKKapFord* m_pKapFord;
    SchenkStErklAlternative* m_pAlt;
};

class CPalvornGegenleistungen2012Dialog : public CTDialog {
public:
    CPalvornGegenleistungen2012Dialog(CPalvornDocument* document, CWnd* parent);
    ~CPalvornGegenleistungen2012Dialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNew();
    void OnBearbeiten();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    // Runs the exchange of every view of the dialog's document (1 save, 0 load); 0.
    int UpdateDocViews(int direction);

    SchenkStErklAlternative* Alternative() const;
    SchenkKapFordGrid& Grid() { return m_Grid; }
    int Anzahl() const;
    // The cell of data row `pos` (0-based) and column `col` (0 description, 1 recipient, 2 value).
    bool Zelle(int pos, int col, std::string& text, double& zahl) const;

    static constexpr int kGrid = 20010, kBearbeiten = 11200, kNeu = 11201, kLoeschen = 11202;

protected:
    DECLARE_MESSAGE_MAP()

private:
    int GewaehlteZeile() const;
    void Knoepfe();
    void Neuzeichnen(int zeile);
    // Runs the claim sheet for `record`; true on OK. Tests may put their own sheet in its place.
    bool Blatt(ERBSNKKapFord& record);
    // A store that failed is said; the change stays in memory for the next save.
    void Melde(int rc, const char* was);

    SchenkKapFordGrid m_Grid;
    SchenkKapFordData* m_pData = nullptr;
};

// Opens the list for the document's gift; the result is not used.
void PalvornZeigeGegenleistungen2012(CPalvornDocument* document, CWnd* parent);
