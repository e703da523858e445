// The list of foreign assets with the foreign tax paid on them, to be credited under § 21 ErbStG,
// over the owner of the entries that a module names (an acquirer, a gift's main record). The dialog edits a working copy of the acquirer's
// entries; the total of the foreign tax follows every typed tax at once. OK writes the copy back by the entries' identity (new rows become
// entries only then); Cancel leaves set, records and file as they were and shows the stored total again.
#pragma once
#include <string>
#include <vector>

#include "ArbeitskopieListe.h"
#include "AuslaendischeERBSNKSt.h"

class CDocument;
class CWnd;

// What the list is called by the tax it credits: the window title, the label of the total and
// the columns (title, percent of the grid's width; the last two are amounts).
struct SteuerAuslSteuerArt {
    const char* titel;
    const char* summenText;
    struct Spalte {
        const char* titel;
        int breite;
    } spalten[4];
};

// One row of the working copy: the entry it shows (none for a new row) and its four values.
struct SteuerAuslSteuerZeile {
    AuslaendischeERBSNKSt* eintrag = nullptr;
    PtString m_Bezeichnung, m_Staat;
    double m_Wert = 0, m_Steuer = 0;
};

// The grid window and its cells over the working copy.
class SteuerAuslSteuerData : public ArbeitskopieData {
public:
    using ArbeitskopieData::ArbeitskopieData;
};

class CSteuerAuslSteuerDialog : public CArbeitskopieSatzListe<SteuerAuslSteuerZeile, AuslaendischeERBSNKSt, AuslaendischeERBSNKStSet> {
public:
    CSteuerAuslSteuerDialog(const SteuerAuslSteuerArt& art, CDocument* document, CWnd* parent);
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

    const SteuerAuslSteuerArt& Art() const { return *m_pArt; }

protected:
    DECLARE_MESSAGE_MAP()

    // The owner of the entries, named by the module: its set (none: no owner), the database new
    // entries are made in, the shown total written into it, the total recomputed from the
    // stored entries, and the owner stored.
    virtual void SetzeSumme(double summe) = 0;
    virtual void BerechneSumme() = 0;
    virtual void SpeichereEigner() = 0;
    // After OK wrote the entries back, once the owner is stored: the document marked modified.
    virtual void Geaendert() {}

    ArbeitskopieData* NeueDaten() override { return new SteuerAuslSteuerData(*this, m_nListe); }
    SteuerAuslSteuerZeile ZeileAus(AuslaendischeERBSNKSt& e) override { return {&e, e.m_Bezeichnung, e.m_Staat, e.m_Wert, e.m_Steuer}; }
    void Schreibe(const SteuerAuslSteuerZeile& z, AuslaendischeERBSNKSt& e) override;
    // The total from the set, the owner stored, then Geaendert.
    void NachUebernahme() override;
    // The owner's form views are left alone: the total is written by the list itself.
    void UpdateDocViews(int) override {}
    const char* OhneEigner() const override { return "Es ist kein Erwerber geöffnet."; }

private:
    const SteuerAuslSteuerArt* m_pArt;
};

// The owner's members the list works on, for an owner record O (an acquirer, a gift's main
// return record): its entries, the total shown and the walk that recomputes the total from the
// stored entries.
template <class O>
struct SteuerAuslSteuerGlieder {
    AuslaendischeERBSNKStSet O::*eintraege;
    double O::*summe;
    int (O::*berechne)();
};

// The list over an owner record of type O that the module finds (none: no owner); the
// database, the total and the storing are the owner's.
template <class O>
class CSteuerAuslSteuerListe : public CSteuerAuslSteuerDialog {
public:
    CSteuerAuslSteuerListe(const SteuerAuslSteuerArt& art, const SteuerAuslSteuerGlieder<O>& glieder, CDocument* document, CWnd* parent)
        : CSteuerAuslSteuerDialog(art, document, parent), m_Glieder(glieder) {}

protected:
    // Asked at every use: the gift's record follows the alternative open.
    virtual O* Eigner() const = 0;

    AuslaendischeERBSNKStSet* EintragsSet() override {
        O* o = Eigner();
        return o ? &(o->*m_Glieder.eintraege) : nullptr;
    }
    PtBase* Datenbank() override {
        O* o = Eigner();
        return o ? o->GetDatabase() : nullptr;
    }
    void SetzeSumme(double summe) override {
        if (O* o = Eigner()) o->*m_Glieder.summe = summe;
    }
    void BerechneSumme() override {
        if (O* o = Eigner()) (o->*m_Glieder.berechne)();
    }
    void SpeichereEigner() override {
        if (O* o = Eigner()) o->StoreMap(1, 0);
    }

private:
    SteuerAuslSteuerGlieder<O> m_Glieder;
};
