// The list dialog of asset lines (securities, bank and building-society balances, tax refunds,
// interest, other claims, tax debts, insurances) over a column table: one design for every
// category of both modules. The dialog edits a working copy of the category's lines; only OK
// writes it back into the owner (merge by identity, with an estate item per line where the owner
// keeps them, the category total), and Cancel leaves file and owner as they were: a new row gets
// its line (and item) only on OK, so nothing of it is in the database before.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBStErklAlternative.h"
#include "Vermoegenszeilen.h"
#include "ambrel/ListExchange.h"
#include "dervint/BGridListData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CWnd;

// Kinds of column of the lists. Zahl: a number shown in the grid's standard look.
enum class SteuerSpaltenArt { Text, RechtsText, Anteil, Betrag, Dritter, Zahl };

struct SteuerListenSpalte {
    const char* titel;
    int breite;  // percent of the grid's client width
    SteuerSpaltenArt art;
    PtString ERBSNKAktie::*text = nullptr;  // text kinds
    double ERBSNKAktie::*zahl = nullptr;    // share and amount
};

// One category: window title, item name prefix and columns. The owner of the lines (its set and
// total) is named by the module's dialog that overrides the owner's hooks.
struct SteuerListenArt {
    const char* dialog;
    const char* titel;
    const char* praefix;
    std::vector<SteuerListenSpalte> spalten;  // the data columns (the row-title column is extra)
    bool HatDritten() const;
    // The grid column (1..n) of the first column of kind `art`; 0 for none.
    int Spalte(SteuerSpaltenArt art) const;
};

class CSteuerVermoegenslisteDialog;

// The grid's cells: titles and looks from the column table, values through the dialog's row
// exchange, the user's edits in the cache until OK.
class ERBVermoegenszeilenData : public BGridListData {
public:
    explicit ERBVermoegenszeilenData(CSteuerVermoegenslisteDialog& dialog);
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
    const std::string& GetChoiceList() const { return m_ChoiceList; }

private:
    CSteuerVermoegenslisteDialog& m_Dialog;
    std::string m_ChoiceList;    // the heirs, "Name, Vorname\n" each, in the order of the set
    std::vector<bool> m_AbNull;  // per column: a number no line can hold below 0
};

class ERBVermoegenszeilenGrid : public CGXGridWnd {
public:
    void Initialize() override;
    const SteuerListenArt* m_pArt = nullptr;
    int m_nClientBreite = 720;  // the grid's width in pixels (of the form at normal size) the percentages are taken of
};

class CSteuerVermoegenslisteDialog : public CTDialog, public TNLListExchange {
public:
    CSteuerVermoegenslisteDialog(const SteuerListenArt& art, CDocument* document, CWnd* parent);
    ~CSteuerVermoegenslisteDialog() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnNew();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    // The row exchange of the grid: row `row` of the working copy, one cell per column. Load
    // shows the line (a new row shows empty cells); store writes the cells the row carries
    // into the line (the third party is applied by OK, from the exchange's cell); an edit is
    // taken as the grid read it (German amounts, checked there).
    int DoListExchange(long row, TNLDataExchange& ex) override;
    // Runs the exchange of the main return document's views (1 save, 0 load); 0. None by default.
    virtual int UpdateDocViews(int /*direction*/) { return 0; }

    const SteuerListenArt& Art() const { return m_Art; }
    ERBVermoegenszeilenGrid& Grid() { return m_Grid; }
    ERBVermoegenszeilenData* Data() { return m_pData; }
    // The working copy: the category's lines in their order, then the new rows (none: a new
    // row, whose line and item are made on OK).
    const std::vector<ERBSNKAktie*>& Zeilen() const { return m_Zeilen; }
    // The inheritance alternative whose heirs the third-party column offers and whose estate
    // items the lines carry; none by default.
    virtual ERBStErklAlternative* Alternative() const { return nullptr; }
    bool IstNurLesen() const { return m_bNurLesen; }

    // The third party heir of a line as its position among the alternative's heirs; -1 for none
    // or a new line. Found by the heir's identity, never by the name.
    int DritterPosition(ERBSNKAktie* line);
    const std::vector<std::string>& ErbenNamen() const { return m_ErbenNamen; }

protected:
    DECLARE_MESSAGE_MAP()

    // The owner of the category's lines, named by the module: the set of lines (none: no owner
    // open), the database new lines are made in, the total, whether it is open only for reading.
    virtual ERBSNKAktieSet* ZeilenSet() = 0;
    virtual PtBase* Datenbank() = 0;
    virtual void SetzeSumme(double summe) = 0;
    virtual bool EignerNurLesen() = 0;
    // Whether each line carries an estate item of the inheritance alternative.
    virtual bool MitGegenstaenden() const { return false; }
    // After OK has written everything and the dialog is ended.
    virtual void NachUebernahme() {}

private:
    friend class ERBVermoegenszeilenData;
    // OK: everything read first; a read that fails stops with a German reason before anything
    // changed. Then the merge and the values. 0, or -1 (the reason is in `fehler`).
    int Uebernehmen(std::string& fehler);
    // Row k of the grid as the record library takes it: the line it was read from, the cells typed.
    Vermoegenszeile ZeileAusGrid(size_t k);
    void GreyDelete();

    const SteuerListenArt& m_Art;
    ERBVermoegenszeilenGrid m_Grid;
    ERBVermoegenszeilenData* m_pData = nullptr;
    std::vector<ERBSNKAktie*> m_Zeilen;
    std::vector<StFormularDimension*> m_Erben;  // the heirs' objects, in set order
    std::vector<std::string> m_ErbenNamen;
    bool m_bNurLesen = false;
};
