// The counter-performances of a gift: what the recipient gives or takes over in return, one
// record each with its kind, the person entitled and its value, and their total in the gift
// alternative. The list edits a working copy in the look of the asset-line lists; only OK writes
// it back (by the records' identity, new rows become records only then), and Cancel leaves set,
// records and file as they were.
#pragma once
#include <string>
#include <vector>

#include "SNKGegenleistung.h"
#include "ambrel/ListExchange.h"
#include "dervint/BGridListData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CWnd;
class SchenkStErklAlternative;
class CPalvornGegenleistungenDialog;

// One row of the working copy: the record it shows (none for a new row) and its values.
struct PalvornGegenleistungZeile {
    SNKGegenleistung* eintrag = nullptr;
    PtString m_Bezeichnung, m_Empfaenger;
    double m_Wert = 0;
};

class SchenkGegenleistungenData : public BGridListData {
public:
    explicit SchenkGegenleistungenData(CPalvornGegenleistungenDialog& dialog);
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;

private:
    CPalvornGegenleistungenDialog& m_Dialog;
};

class SchenkGegenleistungenGrid : public CGXGridWnd {
public:
    void Initialize() override;
    int m_nClientBreite = 720;  // pixels at the normal size the column percentages are taken of
};

class CPalvornGegenleistungenDialog : public CTDialog, public TNLListExchange {
public:
    CPalvornGegenleistungenDialog(CDocument* document, CWnd* parent);
    ~CPalvornGegenleistungenDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNew();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    int DoListExchange(long row, TNLDataExchange& ex) override;

    SchenkGegenleistungenGrid& Grid() { return m_Grid; }
    std::vector<PalvornGegenleistungZeile>& Zeilen() { return m_Zeilen; }
    bool IstNurLesen() const { return m_bNurLesen; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // OK: reads first, then the merge; 0, or -1 with the German reason in `fehler`.
    int Uebernehmen(std::string& fehler);
    void GreyDelete();

    SchenkGegenleistungenGrid m_Grid;
    SchenkGegenleistungenData* m_pData = nullptr;
    std::vector<PalvornGegenleistungZeile> m_Zeilen;
    bool m_bNurLesen = false;
};

void PalvornZeigeGegenleistungen(CDocument* document, CWnd* parent);
