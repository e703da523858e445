// The list of an acquirer's foreign assets with the foreign inheritance tax paid on them, to be
// credited under § 21 ErbStG. The dialog edits a working copy of the acquirer's entries; the
// total of the foreign tax follows every typed tax at once. OK writes the copy back by the
// entries' identity (new rows become entries only then); Cancel leaves set, records and file as
// they were and shows the stored total again.
#pragma once
#include <string>
#include <vector>

#include "ArbeitskopieListe.h"
#include "AuslaendischeERBSNKSt.h"

class CDocument;
class CWnd;
class ERBErben;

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

// The grid window and its cells over the working copy.
class ERBAuslaendischeERBStData : public ArbeitskopieData {
public:
    using ArbeitskopieData::ArbeitskopieData;
};
using ERBAuslaendischeERBStGrid = ArbeitskopieGrid;

class CQuemAuslaendischeERBStDialog : public CArbeitskopieSatzListe<QuemAuslERBStZeile, AuslaendischeERBSNKSt, AuslaendischeERBSNKStSet> {
public:
    // The acquirer of the acquirer document `document` (CQuemErwerberDocument), or `erbe` when
    // given (the document is then only marked modified).
    CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe = nullptr);
    // Over another owner of foreign-tax entries (the gift's main record), which the subclass
    // names by the hooks below.
    CQuemAuslaendischeERBStDialog(const QuemAuslSteuerArt& art, CDocument* document, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    // Delete also takes the row's tax out of the total.
    void OnDelete();
    std::vector<int> GetGebundeneIds() const override;
    // Load shows a row; an edited cell goes into the row at once (the total follows); store
    // writes a row into its entry.
    int DoListExchange(long row, TNLDataExchange& ex) override;
    // The total of the foreign tax over the rows, into the acquirer and field 23128.
    void UpdateBerechnung();

    ERBErben* Erwerber() const { return m_pErbe; }
    const QuemAuslSteuerArt& Art() const { return *m_pArt; }

protected:
    DECLARE_MESSAGE_MAP()

    // The owner of the entries: the acquirer here. Its set (none: no owner), the database new
    // entries are made in, the shown total written into it, the total recomputed from the
    // stored entries, and the owner stored.
    AuslaendischeERBSNKStSet* EintragsSet() override;
    PtBase* Datenbank() override;
    virtual void SetzeSumme(double summe);
    virtual void BerechneSumme();
    virtual void SpeichereEigner();
    bool EignerNurLesen() override;

    ArbeitskopieData* NeueDaten() override { return new ERBAuslaendischeERBStData(*this, m_nListe); }
    QuemAuslERBStZeile ZeileAus(AuslaendischeERBSNKSt& e) override { return {&e, e.m_Bezeichnung, e.m_Staat, e.m_Wert, e.m_Steuer}; }
    void Schreibe(const QuemAuslERBStZeile& z, AuslaendischeERBSNKSt& e) override;
    // The total from the set, the owner stored, the document marked modified.
    void NachUebernahme() override;
    // The owner's form views are left alone: the total is written by the list itself.
    void UpdateDocViews(int) override {}
    const char* OhneEigner() const override { return "Es ist kein Erwerber geöffnet."; }

private:
    ERBErben* m_pErbe = nullptr;
    const QuemAuslSteuerArt* m_pArt = &kQuemAuslERBSt;
};

// Opens the list for the acquirer of `document`; the result is not used.
void QuemZeigeAuslaendischeERBSt(CDocument* document, CWnd* parent);
