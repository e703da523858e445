// The selection lists of one record class that differ only in data: what a list is (form,
// columns, the owner's set and total, the sheet, the question before deleting) is a row of a
// table, and one class runs every such list over the module's owner part B (a
// CSteuerSatzAuswahl<R, S> that knows the inheritance or the gift alternative).
#pragma once
#include <string>
#include <vector>

#include "AuswahlDialog.h"
#include "mfc/UiService.h"

template <class B>
class CSteuerTabellenListe : public B {
public:
    using Basis = B;
    using R = typename B::Satz;
    using S = typename B::Menge;

    struct Art {
        const char* formular;
        int grid;
        const char* titel;
        std::vector<SteuerAuswahlSpalte> spalten;
        int standard;  // the default button
        const char* frage;
        // The owner's set (none without an owner) and the record's sheet, true on OK.
        S* (*set)(B& liste);
        bool (*blatt)(B& liste, R& record, bool neu);
        // The owner's total recomputed: 0 or the read error's code; none: no total of its own.
        int (*summe)(B& liste) = nullptr;
        bool (*zelle)(S* set, int pos, int col, std::string& text, double& zahl) = &SteuerBezeichnungUndWert<S>;
        // False: the sheet's OK valued the record already.
        bool rechnen = true;
        // Whether a new estate item is divided among the heirs; none: it is not.
        bool (*teilen)(const ERBVermoegensgegenstand& item) = nullptr;
        // Before the sheet of a new record opens.
        void (*vorbereite)(R& record) = nullptr;
    };

    // `fremd`: a set the caller gives instead of the owner's; the list has no total then.
    CSteuerTabellenListe(const Art& art, CDocument* doc, CWnd* parent, S* fremd = nullptr)
        : B(art.formular, art.grid, art.titel, art.spalten, art.standard, doc, parent), m_pArt(&art), m_pFremd(fremd) {}
    // `eigner`: what the module's owner part takes first (the module object's environment).
    template <class E>
    CSteuerTabellenListe(E& eigner, const Art& art, CDocument* doc, CWnd* parent, S* fremd = nullptr)
        : B(eigner, art.formular, art.grid, art.titel, art.spalten, art.standard, doc, parent), m_pArt(&art), m_pFremd(fremd) {}

    bool Zelle(int pos, int col, std::string& text, double& zahl) override { return m_pArt->zelle(Set(), pos, col, text, zahl); }
    const Art& GetArt() const { return *m_pArt; }

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBAuswahlData(*this); }
    S* Set() override { return m_pFremd ? m_pFremd : m_pArt->set(*this); }
    void Vorbereite(R& record) override {
        if (m_pArt->vorbereite) m_pArt->vorbereite(record);
    }
    bool Blatt(R& record, bool neu) override { return m_pArt->blatt(*this, record, neu); }
    bool Teilen(const ERBVermoegensgegenstand& item) const override { return m_pArt->teilen && m_pArt->teilen(item); }
    bool Rechnen() const override { return m_pArt->rechnen; }
    const char* Frage() const override { return m_pArt->frage; }
    int Summe() override {
        if (!m_pArt->summe || (m_pFremd && m_pFremd != m_pArt->set(*this))) return 0;
        return m_pArt->summe(*this);
    }

private:
    const Art* m_pArt;  // a table row: lives as long as the program
    S* m_pFremd;
};

// A row of a list of recurring benefits or burdens: the obligor or the kind first (`schuldnerZuerst`),
// then the other, the capital value as the row's number.
bool SteuerRentenZelle(ERBSNKWkBezuegeSet* set, int pos, int col, bool schuldnerZuerst, std::string& text, double& zahl);

// Runs the sheet `blatt` of a benefit or burden: one whose persons cannot be read is not opened
// (the user is told); an existing one has its stored ages converted first; `personen` hands the
// sheet the persons it offers. True on OK.
template <class D, class F>
bool SteuerRentenBlatt(D& blatt, bool neu, F personen) {
    if (blatt.GetLesefehler() != 0) {
        AfxMessageBox("Die Personen des Eintrags können nicht gelesen werden; er wird nicht geöffnet.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!neu) blatt.KonvertiereAlter();
    personen(blatt);
    return blatt.DoModal() == IDOK;
}
