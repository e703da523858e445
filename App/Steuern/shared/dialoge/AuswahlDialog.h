// The selection lists over a set of records (capital claims, loan debts, recurring benefits,
// other liabilities, earlier gifts, burdens): one design over the owner's sets. Each row is one record with its estate item; New,
// Edit (also a double click) and Delete run the record's sheet, and every change the list
// stores recomputes the category total at once, which the main return form then shows. A new
// record and its item reach the set only with the sheet's OK; Cancel deletes both again.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ERBSNKKapFord.h"
#include "ERBSNKWkBezuege.h"
#include "ERBStErklAlternative.h"
#include "ERBVersFb.h"
#include "SteuerPerson.h"
#include "dervint/BGridCacheData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"

class CDocument;
class CSteuerAuswahlDialog;

struct SteuerAuswahlSpalte {
    const char* titel;
    int breite;   // percent of the grid's client width
    bool betrag;  // an amount, right-aligned
};

// The grid's cells, asked of the dialog row by row; read-only throughout.
class ERBAuswahlData : public BGridCacheData {
public:
    explicit ERBAuswahlData(CSteuerAuswahlDialog& dialog);
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, GXModifyType mode, int type) override;

private:
    CSteuerAuswahlDialog& m_Dialog;
};

class ERBAuswahlGrid : public CGXGridWnd {
public:
    void Initialize() override;
    const std::vector<SteuerAuswahlSpalte>* m_pSpalten = nullptr;
    int m_nClientBreite = 720;
};

class CSteuerAuswahlDialog : public CTDialog {
public:
    ~CSteuerAuswahlDialog() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Abbrechen (and × and Escape, which reach it) takes back what "Neu" added. A list whose form
    // has no Abbrechen, only its close button ("Schließen", the OK), ends with × and Escape as
    // with that button: what the sheets confirmed stays.
    void OnCancel() override;
    bool HatAbbrechen() const { return FindItem(IDCANCEL) != nullptr; }
    void OnNew();
    void OnBearbeiten();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;
    // Runs the exchange of the main return document's views (1 save, 0 load); 0. None by default.
    virtual int UpdateDocViews(int /*direction*/) { return 0; }

    // The inheritance alternative that owns the records; none by default (a module's list names it).
    virtual ERBStErklAlternative* Alternative() const { return nullptr; }
    // The owner of the records (an inheritance or a gift alternative): whether there is one, its
    // database, its store (0 or the store's result) and whether it is open for reading only.
    virtual bool HatEigner() const { return Alternative() != nullptr; }
    virtual PtBase* Datenbank() const;
    virtual int SpeichereEigner();
    virtual bool EignerNurLesen() const { return false; }
    ERBAuswahlGrid& Grid() { return m_Grid; }
    const std::vector<SteuerAuswahlSpalte>& Spalten() const { return m_Spalten; }
    // The cell of data row `pos` (0-based) and column `col` (0-based); false without a record.
    virtual bool Zelle(int pos, int col, std::string& text, double& zahl) = 0;
    virtual int Anzahl() = 0;
    // The client's spouse for the benefit sheets (none: not offered).
    std::function<bool(stPerson&)> m_Ehegatte;

protected:
    CSteuerAuswahlDialog(const char* form, int grid, std::string titel, std::vector<SteuerAuswahlSpalte> spalten, int standard,
                         CDocument* doc, CWnd* parent);
    virtual ERBAuswahlData* NeueDaten() = 0;
    // New: 1 when a record joined the set; Edit: 1 when the record was changed; Delete: 1 when
    // the record left the set. Each reports its own failures.
    virtual int Neu() = 0;
    virtual int Bearbeite(int pos) = 0;
    virtual int Loesche(int pos) = 0;
    // Abbrechen: the records "Neu" added since the list opened leave the set again, as a
    // delete takes them out; 1 when one left.
    virtual int VerwirfNeue() { return 0; }
    // The category total into the alternative: 0 or the read error's code.
    virtual int Summe() = 0;
    // After a stored change: the total, the alternative stored, the grid and buttons, the
    // return form. `zeile` is selected (0: none).
    void NachAenderung(int zeile);
    void Knoepfe();
    int GewaehlteZeile() const;
    // A failed store is told; the changes stay in memory until the next save.
    void MeldeSpeichern(int rc, const char* was);
    DECLARE_MESSAGE_MAP()

    int m_nGrid;
    std::string m_Titel;
    std::vector<SteuerAuswahlSpalte> m_Spalten;
    int m_nStandard;
    ERBAuswahlGrid m_Grid;
    ERBAuswahlData* m_pData = nullptr;
    bool m_bNurLesen = false;
};

// A row of a list of records that have a designation and a value (claims, debts, farms): the
// designation in the first column, the value as the row's number. False when there is no set or
// the record cannot be read.
template <class S>
bool SteuerBezeichnungUndWert(S* set, int pos, int col, std::string& text, double& zahl) {
    if (!set) return false;
    auto r = set->Fetch(pos);
    if (!r) return false;
    if (col == 0) text = r->m_Bezeichnung.Str();
    zahl = r->m_Wert;
    return true;
}

// The part of the lists that knows the record class: the set, a new record with its item, the
// delete with the item's shares.
template <class R, class S>
class CSteuerSatzAuswahl : public CSteuerAuswahlDialog {
public:
    using Satz = R;
    using Menge = S;
    using CSteuerAuswahlDialog::CSteuerAuswahlDialog;
    int Anzahl() override;

protected:
    virtual S* Set() = 0;
    // Before the sheet of a new record opens.
    virtual void Vorbereite(R&) {}
    // Runs the sheet; true on OK.
    virtual bool Blatt(R& record, bool neu) = 0;
    // After the sheet's OK: whether a new item is divided among the heirs, and whether the list
    // computes the record (a sheet may have done so).
    virtual bool Teilen(const ERBVermoegensgegenstand& item) const = 0;
    virtual bool Rechnen() const { return true; }
    // Whether each record has an estate item of its own (the estate's lists) or none (an
    // acquirer's records, which the acquirer's computation reads directly).
    virtual bool MitGegenstand() const { return true; }
    // The record's value at the taxation date.
    virtual void Berechne(R& record, ERBStErklAlternative& alt);
    // The record's value at the owner's date; by default at the inheritance alternative's.
    virtual void Bewerte(R& record) {
        if (ERBStErklAlternative* alt = Alternative()) Berechne(record, *alt);
    }
    // After a record was stored (`vorher`: what it was before an edit, for a record that moves
    // its effect, e.g. from one acquirer to another) or before it is deleted: whatever else
    // follows from it. 0, or the result of a store that failed.
    virtual int Folgen(R* /*record*/) { return 0; }
    virtual const char* Frage() const = 0;
    int Neu() override;
    int Bearbeite(int pos) override;
    int Loesche(int pos) override;
    int VerwirfNeue() override;
    int Speichere(R& record, bool mitGegenstand);

private:
    // Takes the record at `pos` out of the set with its estate item; 1 when it left.
    int Entferne(int pos);
    std::vector<MapObjectKey> m_Neue;  // what "Neu" added since the list opened
};
