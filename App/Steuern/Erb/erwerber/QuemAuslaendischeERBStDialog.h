// The list of an acquirer's foreign assets with the foreign inheritance tax paid on them, to be
// credited under § 21 ErbStG. The dialog edits a working copy of the acquirer's entries; the
// total of the foreign tax follows every typed tax at once. OK writes the copy back by the
// entries' identity (new rows become entries only then); Cancel leaves set, records and file as
// they were and shows the stored total again.
#pragma once
#include <string>
#include <vector>

#include "AuslaendischeERBSNKSt.h"
#include "ambrel/ListExchange.h"
#include "dervint/BGridListData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CWnd;
class ERBErben;
class CQuemAuslaendischeERBStDialog;

// What the list is called by the tax it credits: the window title, the label of the total and
// the columns (title, percent of the grid's width; the last two are amounts).
struct QuemAuslSteuerArt {
    const char* titel;
    const char* summenText;
    struct Spalte {
        const char* titel;
        int breite;
    } spalten[4];
};
extern const QuemAuslSteuerArt kQuemAuslERBSt;

// One row of the working copy: the entry it shows (none for a new row) and its four values.
struct QuemAuslERBStZeile {
    AuslaendischeERBSNKSt* eintrag = nullptr;
    PtString m_Bezeichnung, m_Staat;
    double m_Wert = 0, m_Steuer = 0;
};

// The grid's cells: titles and amount looks; values through the dialog's row exchange.
class ERBAuslaendischeERBStData : public BGridListData {
public:
    explicit ERBAuslaendischeERBStData(CQuemAuslaendischeERBStDialog& dialog);
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
    // A row removed in the grid leaves the working copy only.
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;

private:
    CQuemAuslaendischeERBStDialog& m_Dialog;
};

class ERBAuslaendischeERBStGrid : public CGXGridWnd {
public:
    void Initialize() override;
    const QuemAuslSteuerArt* m_pArt = &kQuemAuslERBSt;
    int m_nClientBreite = 720;  // pixels at the normal size the column percentages are taken of
};

class CQuemAuslaendischeERBStDialog : public CTDialog, public TNLListExchange {
public:
    // The acquirer of the acquirer document `document` (CQuemErwerberDocument), or `erbe` when
    // given (the document is then only marked modified).
    CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe = nullptr);
    // Over another owner of foreign-tax entries (the gift's main record), which the subclass
    // names by the hooks below.
    CQuemAuslaendischeERBStDialog(const QuemAuslSteuerArt& art, CDocument* document, CWnd* parent);
    ~CQuemAuslaendischeERBStDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnNew();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    // Load shows a row; an edited cell goes into the row at once (the total follows); store
    // writes a row into its entry.
    int DoListExchange(long row, TNLDataExchange& ex) override;
    // The total of the foreign tax over the rows, into the acquirer and field 23128.
    void UpdateBerechnung();

    ERBAuslaendischeERBStGrid& Grid() { return m_Grid; }
    std::vector<QuemAuslERBStZeile>& Zeilen() { return m_Zeilen; }
    ERBErben* Erwerber() const { return m_pErbe; }
    bool IstNurLesen() const { return m_bNurLesen; }
    const QuemAuslSteuerArt& Art() const { return *m_Grid.m_pArt; }

protected:
    DECLARE_MESSAGE_MAP()

    // The owner of the entries: the acquirer here. Its set (none: no owner), the database new
    // entries are made in, the shown total written into it, the total recomputed from the
    // stored entries, and the owner stored.
    virtual AuslaendischeERBSNKStSet* EintragsSet();
    virtual PtBase* Datenbank();
    virtual void SetzeSumme(double summe);
    virtual void BerechneSumme();
    virtual void SpeichereEigner();
    virtual bool EignerNurLesen();

private:
    // OK: reads first, then the merge; 0, or -1 with the German reason in `fehler`.
    int Uebernehmen(std::string& fehler);
    void GreyDelete();
    void MarkiereGeaendert();

    ERBErben* m_pErbe = nullptr;
    ERBAuslaendischeERBStGrid m_Grid;
    ERBAuslaendischeERBStData* m_pData = nullptr;
    std::vector<QuemAuslERBStZeile> m_Zeilen;
    bool m_bNurLesen = false;
};

// Opens the list for the acquirer of `document`; the result is not used.
void QuemZeigeAuslaendischeERBSt(CDocument* document, CWnd* parent);
