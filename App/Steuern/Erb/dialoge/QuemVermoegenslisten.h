// The eight list dialogs of the asset lines (securities, bank and building-society balances, tax
// refunds, interest, other claims, tax debts, insurances): one design over one family table.
// The dialog edits a working copy of the category's lines; only OK writes it back into the
// declaration alternative (merge by identity, one estate item per line, the category total),
// and Cancel leaves file and alternative as they were: a new row gets its line and estate item
// only on OK, so nothing of it is in the database before.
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
enum class QuemSpaltenArt { Text, RechtsText, Anteil, Betrag, Dritter, Zahl };

struct QuemListenSpalte {
    const char* titel;
    int breite;  // percent of the grid's client width
    QuemSpaltenArt art;
    PtString ERBSNKAktie::*text = nullptr;  // text kinds
    double ERBSNKAktie::*zahl = nullptr;    // share and amount
};

// One category: its set and total in the alternative, window title, item name prefix, columns.
// A list over another owner of lines (a gift alternative) leaves set and total empty and names
// its own in the dialog that overrides the owner's hooks.
struct QuemListenArt {
    const char* dialog;
    ERBSNKAktieSet ERBStErklAlternative::*set;
    double ERBStErklAlternative::*summe;
    const char* titel;
    const char* praefix;
    std::vector<QuemListenSpalte> spalten;  // the data columns (the row-title column is extra)
    bool HatDritten() const;
    // The grid column (1..n) of the first column of kind `art`; 0 for none.
    int Spalte(QuemSpaltenArt art) const;
};

// The family table in the order of the main return's buttons.
const std::vector<const QuemListenArt*>& QuemListenArten();
extern const QuemListenArt kQuemAktien, kQuemBankguthaben, kQuemBausparguthaben, kQuemSteuererstattung, kQuemZinsen, kQuemSonstFord,
    kQuemSteuerschulden, kQuemVersicherungen;

class CQuemVermoegenslisteDialog;

// The grid's cells: titles and looks from the column table, values through the dialog's row
// exchange, the user's edits in the cache until OK.
class ERBVermoegenszeilenData : public BGridListData {
public:
    explicit ERBVermoegenszeilenData(CQuemVermoegenslisteDialog& dialog);
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
    const std::string& GetChoiceList() const { return m_ChoiceList; }

private:
    CQuemVermoegenslisteDialog& m_Dialog;
    std::string m_ChoiceList;  // the heirs, "Name, Vorname\n" each, in the order of the set
};

class ERBVermoegenszeilenGrid : public CGXGridWnd {
public:
    void Initialize() override;
    const QuemListenArt* m_pArt = nullptr;
    int m_nClientBreite = 720;  // the grid's width in pixels (of the form at normal size) the percentages are taken of
};

class CQuemVermoegenslisteDialog : public CTDialog, public TNLListExchange {
public:
    CQuemVermoegenslisteDialog(const QuemListenArt& art, CDocument* document, CWnd* parent);
    ~CQuemVermoegenslisteDialog() override;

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
    // Runs the exchange of the main return document's views (1 save, 0 load); 0.
    virtual int UpdateDocViews(int direction);

    const QuemListenArt& Art() const { return m_Art; }
    ERBVermoegenszeilenGrid& Grid() { return m_Grid; }
    ERBVermoegenszeilenData* Data() { return m_pData; }
    // The working copy: the category's lines in their order, then the new rows (none: a new
    // row, whose line and item are made on OK).
    const std::vector<ERBSNKAktie*>& Zeilen() const { return m_Zeilen; }
    ERBStErklAlternative* Alternative() const;
    bool IstNurLesen() const { return m_bNurLesen; }

    // The third party heir of a line as its position among the alternative's heirs; -1 for none
    // or a new line. Found by the heir's identity, never by the name.
    int DritterPosition(ERBSNKAktie* line);
    const std::vector<std::string>& ErbenNamen() const { return m_ErbenNamen; }

protected:
    DECLARE_MESSAGE_MAP()

    // The owner of the category's lines. Here the inheritance alternative, whose lines each
    // carry an estate item divided among the heirs; a list of another owner overrides these.
    // The set of lines (none: no owner open), the database new lines are made in, the total.
    virtual ERBSNKAktieSet* ZeilenSet();
    virtual PtBase* Datenbank();
    virtual void SetzeSumme(double summe);
    virtual bool EignerNurLesen();
    // Whether each line carries an estate item of the inheritance alternative.
    virtual bool MitGegenstaenden() const { return true; }
    // After OK has written everything and the dialog is ended.
    virtual void NachUebernahme() {}

private:
    friend class ERBVermoegenszeilenData;
    // OK: the edited rows go to the record library's list operation, all or nothing. 0, or -1
    // (the reason is in `fehler`; nothing changed).
    int Uebernehmen(std::string& fehler);
    // Row k of the working copy as the operation takes it: its line and the cells typed.
    Vermoegenszeile ZeileAusGrid(size_t k);
    void GreyDelete();

    const QuemListenArt& m_Art;
    ERBVermoegenszeilenGrid m_Grid;
    ERBVermoegenszeilenData* m_pData = nullptr;
    std::vector<ERBSNKAktie*> m_Zeilen;
    std::vector<StFormularDimension*> m_Erben;  // the heirs' objects, in set order
    std::vector<std::string> m_ErbenNamen;
    bool m_bNurLesen = false;
};

// The eight dialogs, each with its category.
#define QUEM_VERMOEGENSLISTE(Klasse, art)                                                                \
    class Klasse : public CQuemVermoegenslisteDialog {                                                   \
    public:                                                                                              \
        Klasse(CDocument* document, CWnd* parent) : CQuemVermoegenslisteDialog(art, document, parent) {} \
    };
QUEM_VERMOEGENSLISTE(CQuemAktienDialog, kQuemAktien)
QUEM_VERMOEGENSLISTE(CQuemBankguthabenDialog, kQuemBankguthaben)
QUEM_VERMOEGENSLISTE(CQuemBausparguthabenDialog, kQuemBausparguthaben)
QUEM_VERMOEGENSLISTE(CQuemSteuererstattungDialog, kQuemSteuererstattung)
QUEM_VERMOEGENSLISTE(CQuemZinsenDialog, kQuemZinsen)
QUEM_VERMOEGENSLISTE(CQuemSonstFordDialog, kQuemSonstFord)
QUEM_VERMOEGENSLISTE(CQuemSteuerschuldenDialog, kQuemSteuerschulden)
QUEM_VERMOEGENSLISTE(CQuemVersicherungenDialog, kQuemVersicherungen)
#undef QUEM_VERMOEGENSLISTE

// Opens the list of `art` over the main return document; the result is not used.
void QuemZeigeVermoegensliste(const QuemListenArt& art, CDocument* document, CWnd* parent);
