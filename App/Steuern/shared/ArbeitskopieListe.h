// A list dialog that edits a working copy of a set's records in a grid of text and amount
// columns: New adds a row, Delete removes the selected one, typed cells go into the row. Only OK
// writes the copy back by the records' identity (a new row becomes a record only then; a record
// whose row was removed leaves the set with its object); Cancel leaves set, records and file as
// they were. A set that cannot be read whole opens for reading only, since writing back a part
// would lose the rest.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "ambrel/ListExchange.h"
#include "dervint/BGridListData.h"
#include "dervint/TDialog.h"
#include "gristel/GXGridCore.h"
#include "mfc/UiService.h"
#include "odb/PtBase.h"
#include "tolvane/MapSets.h"
#include "tolvane/StObjects.h"

struct ArbeitskopieSpalte {
    const char* titel;
    int breite;   // percent of the grid's client width; column 0 (the row header) has 3 %
    bool betrag;  // an amount, typed in German and shown with its cents
};

class CArbeitskopieListe;

// The grid's cells: titles and looks from the column table, values through the dialog's row
// exchange, the user's edits in the cache until OK.
class ArbeitskopieData : public BGridListData {
public:
    ArbeitskopieData(CArbeitskopieListe& liste, int id);
    void ZellenStil(ROWCOL row, ROWCOL col, CGXStyle& style) override;
    // A row removed in the grid leaves the working copy only.
    bool StoreRemoveRows(ROWCOL from, ROWCOL to) override;

private:
    CArbeitskopieListe& m_Liste;
};

class ArbeitskopieGrid : public CGXGridWnd {
public:
    void Initialize() override;
    const std::vector<ArbeitskopieSpalte>* m_pSpalten = nullptr;
    int m_nClientBreite = 720;  // pixels at the normal size the column percentages are taken of
};

// The part that does not know the record class: grid, buttons, OK and its failure.
class CArbeitskopieListe : public CTDialog, public TNLListExchange {
public:
    ~CArbeitskopieListe() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNew();
    void OnDelete();
    int CreateItem(CNItemBase& item) override;
    std::vector<int> GetGebundeneIds() const override;

    ArbeitskopieGrid& Grid() { return m_Grid; }
    const std::vector<ArbeitskopieSpalte>& Spalten() const { return m_Spalten; }
    bool IstNurLesen() const { return m_bNurLesen; }
    // The rows of the working copy; rows `von` to `bis` - 1 leave it.
    virtual size_t ZeilenZahl() const = 0;
    virtual void EntferneZeilen(size_t von, size_t bis) = 0;

    static constexpr int kNeu = 11201, kLoeschen = 11202;

protected:
    // `inhalt` names what the list holds in its messages ("Die Gegenleistungen").
    CArbeitskopieListe(const char* form, int liste, std::string titel, std::string inhalt, std::vector<ArbeitskopieSpalte> spalten,
                       CWnd* parent);
    DECLARE_MESSAGE_MAP()

    // The owner of the records: whether there is one and whether it is open for reading only.
    virtual bool HatEigner() = 0;
    virtual bool EignerNurLesen() = 0;
    // The set into the working copy: 0, or -1 with the read error in `fehler`.
    virtual int LiesZeilen(std::string& fehler) = 0;
    virtual void NeueZeile() = 0;
    // OK: everything read first, then the merge; 0, or -1 with the German reason in `fehler`
    // and nothing changed.
    virtual int Uebernehmen(std::string& fehler) = 0;
    // Runs the exchange of the owner's form views (1 save, 0 load).
    virtual void UpdateDocViews(int direction);
    // Why there is nothing to write back into.
    virtual const char* OhneEigner() const { return "Es ist keine Erklärungsalternative geöffnet."; }
    // The grid's cells over the working copy (a list may name its own class).
    virtual ArbeitskopieData* NeueDaten() { return new ArbeitskopieData(*this, m_nListe); }
    // What the list holds in its messages (a list may name it after construction).
    virtual std::string Inhalt() const { return m_Inhalt; }

    int m_nListe;
    ArbeitskopieData* m_pData = nullptr;
    bool m_bNurLesen = false;

private:
    void GreyDelete();

    std::string m_Titel, m_Inhalt;
    std::vector<ArbeitskopieSpalte> m_Spalten;
    ArbeitskopieGrid m_Grid;
};

// The part that knows the record class R of the set S; each row Z names its record in `eintrag`
// (none for a new row) and carries its values.
template <class Z, class R, class S>
class CArbeitskopieSatzListe : public CArbeitskopieListe {
public:
    using CArbeitskopieListe::CArbeitskopieListe;
    std::vector<Z>& Zeilen() { return m_Zeilen; }
    size_t ZeilenZahl() const override { return m_Zeilen.size(); }
    void EntferneZeilen(size_t von, size_t bis) override { m_Zeilen.erase(m_Zeilen.begin() + von, m_Zeilen.begin() + bis); }

    // The exchange of row `row` with the grid, over the row's members `spalten` in column order
    // from column 1; 0 for a row that is not there and for the grid's kind check (the grid reads
    // the cell by its kind), else 1.
    template <class... M>
    int TauscheZeile(long row, TNLDataExchange& ex, M Z::*... spalten) {
        if (row < 0 || row >= static_cast<long>(m_Zeilen.size())) return 0;
        if (ex.GetAction() == TNLDataExchange::kCheck) return 0;
        Z& z = m_Zeilen[static_cast<size_t>(row)];
        int spalte = 0;
        (ex.TDXData(++spalte, z.*spalten), ...);
        return 1;
    }

protected:
    // The set (none: no owner open) and the database new records are made in.
    virtual S* EintragsSet() = 0;
    virtual PtBase* Datenbank() = 0;
    // A row showing `r`, and a row's values into its record.
    virtual Z ZeileAus(R& r) = 0;
    virtual void Schreibe(const Z& z, R& r) = 0;
    // After the merge, with the rows still there: the owner's total and its store.
    virtual void NachUebernahme() {}

    bool HatEigner() override { return EintragsSet() != nullptr; }
    void NeueZeile() override { m_Zeilen.push_back({}); }

    int LiesZeilen(std::string& fehler) override {
        S* set = EintragsSet();
        // The set keeps the maps it made for the walk: the rows hold on to their records.
        const int rc = set->ForEach([&](R& r) { m_Zeilen.push_back(ZeileAus(r)); });
        if (rc != 0) fehler = set->ReadErrorFor(rc).message;
        return rc == 0 ? 0 : -1;
    }

    int Uebernehmen(std::string& fehler) override {
        S* set = EintragsSet();
        if (!set || !m_pData) {
            fehler = OhneEigner();
            return -1;
        }
        // 1. The set as stored, read whole before anything changes.
        std::vector<R*> bisher;
        for (int i = 0;; ++i) {
            R* r = nullptr;
            const int rc = set->Get(r, i);
            if (rc == kMapSetEnde) break;
            if (rc != 0) {
                fehler = set->ReadErrorFor(rc).message;
                return -1;
            }
            bisher.push_back(r);
            if (r) set->Unget(r);
        }
        // The new rows' records, made before anything changes.
        PtBase* db = Datenbank();
        std::vector<R*> neu;
        for (const Z& z : m_Zeilen) {
            if (z.eintrag) continue;
            auto* r = db ? new R(db) : nullptr;
            if (!r || !r->GetObject()) {
                if (r) r->Delete();
                for (R* n : neu) n->Delete();
                fehler = "Eine neue Zeile konnte nicht angelegt werden.";
                return -1;
            }
            neu.push_back(r);
        }
        // 2. Records whose rows were removed leave the set with their objects (by identity, from
        // the end so that the positions before stay); new ones join in row order.
        std::set<StFormularDimension*> bleibt;
        for (const Z& z : m_Zeilen)
            if (z.eintrag) bleibt.insert(z.eintrag->GetObject());
        for (int i = static_cast<int>(bisher.size()) - 1; i >= 0; --i) {
            R* r = bisher[static_cast<size_t>(i)];
            if (!r || bleibt.count(r->GetObject())) continue;
            R* current = nullptr;
            if (set->Get(current, i) == 0 && current) {
                set->Unget(current);
                set->Delete();
            }
        }
        size_t n = 0;
        for (Z& z : m_Zeilen) {
            if (z.eintrag) continue;
            z.eintrag = neu[n++];
            set->Append(z.eintrag);
        }
        // 3. The rows' values into their records.
        for (Z& z : m_Zeilen) {
            Schreibe(z, *z.eintrag);
            z.eintrag->StoreMap(1, 0);
        }
        NachUebernahme();
        for (R* r : neu) r->Forget();  // the set holds them
        m_Zeilen.clear();
        m_pData->RefreshBuffer();
        m_pData->StoreRowCount(0);
        return 0;
    }

private:
    std::vector<Z> m_Zeilen;
};
