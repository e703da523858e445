// The estate costs an acquirer bears separately ("Gesondert zu tragende Erbfallkosten"): a list
// of cost lines (kind and amount) of one of the acquirer's two cost sets. The dialog edits a
// working copy; OK writes it back by the lines' identity (new rows become lines only then),
// Cancel leaves set, records and file as they were. The acquirer form recomputes the estate
// costs of the declaration after the list has closed.
#pragma once
#include <string>
#include <vector>

#include "ERBSNKAktie.h"
#include "ambrel/ListExchange.h"
#include "dervint/BGridListData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CWnd;
class CQuemErbfallkostenDialog;

struct QuemErbfallkostenZeile {
    ERBSNKAktie* line = nullptr;  // none for a new row
    PtString m_Name;
    double m_Wert = 0;
};

class ERBErbfallkostenData : public BGridListData {
public:
    explicit ERBErbfallkostenData(CQuemErbfallkostenDialog& dialog);
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;

private:
    CQuemErbfallkostenDialog& m_Dialog;
};

class ERBErbfallkostenGrid : public CGXGridWnd {
public:
    void Initialize() override;
    int m_nClientBreite = 720;
};

class CQuemErbfallkostenDialog : public CTDialog, public TNLListExchange {
public:
    // The acquirer document, the parent and the acquirer's set (page 1 or page 2 costs).
    CQuemErbfallkostenDialog(CDocument* document, CWnd* parent, ERBSNKAktieSet* set);
    // The same list of name and value lines under another form, title and column titles (the
    // reversionary inheritance dialog).
    CQuemErbfallkostenDialog(const char* formFile, CDocument* document, CWnd* parent, ERBSNKAktieSet* set, const char* titel,
                             const char* spalte1, const char* spalte2);
    ~CQuemErbfallkostenDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNew();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    int DoListExchange(long row, TNLDataExchange& ex) override;

    ERBErbfallkostenGrid& Grid() { return m_Grid; }
    std::vector<QuemErbfallkostenZeile>& Zeilen() { return m_Zeilen; }
    const char* SpaltenTitel(ROWCOL col) const { return col == 1 ? m_Spalte1 : m_Spalte2; }

protected:
    DECLARE_MESSAGE_MAP()
    bool m_bNurLesen = false;
    PtBase* m_pDb = nullptr;                    // where new lines are made when the set holds none (else the document's)
    const char* m_Liste = "Die Erbfallkosten";  // what the list holds, in its messages

private:
    int Uebernehmen(std::string& fehler);
    void GreyDelete();

    ERBSNKAktieSet* m_pSet;
    const char* m_Titel = "Gesondert zu tragende Erbfallkosten";
    const char* m_Spalte1 = "Art";
    const char* m_Spalte2 = "Wert";
    ERBErbfallkostenGrid m_Grid;
    ERBErbfallkostenData* m_pData = nullptr;
    std::vector<QuemErbfallkostenZeile> m_Zeilen;
};
