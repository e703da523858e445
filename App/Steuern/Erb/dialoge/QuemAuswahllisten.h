// The inheritance module's selection lists of capital claims, loan debts, recurring benefits and
// other liabilities over the alternative's sets. Each row is one record with its estate item; New,
// Edit (also a double click) and Delete run the record's sheet, and every change the list stores
// recomputes the category total at once, which the main return form then shows. A new record and
// its item reach the set only with the sheet's OK; Cancel deletes both again.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "AuswahlDialog.h"
#include "QuemDialogEigner.h"
#include "SatzAuswahl.h"

// The record-class part of a list over the inheritance alternative of the module's document (or of
// the dialog environment): read only with the declaration, the main return's views exchanged, the
// client's spouse offered to the benefit sheets.
template <class R, class S>
class CQuemSatzAuswahl : public CSteuerSatzAuswahl<R, S> {
public:
    CQuemSatzAuswahl(const char* form, int grid, std::string titel, std::vector<SteuerAuswahlSpalte> spalten, int standard, CDocument* doc,
                     CWnd* parent)
        : CSteuerSatzAuswahl<R, S>(form, grid, std::move(titel), std::move(spalten), standard, doc, parent) {
        this->m_Ehegatte = [this](stPerson& p) { return QuemDialogEhegatte(this->GetDocument(), p); };
    }
    ERBStErklAlternative* Alternative() const override { return QuemDialogAlternative(this->GetDocument()); }
    bool EignerNurLesen() const override { return QuemDialogNurLesen(this->GetDocument()); }
    int UpdateDocViews(int direction) override {
        QuemDialogAnsichten(this->GetDocument(), direction);
        return 0;
    }
};

class CQuemKapFordAuswahlDialog : public CQuemSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet> {
public:
    CQuemKapFordAuswahlDialog(CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBKapFordData(*this); }
    ERBSNKKapFordSet* Set() override;
    bool Blatt(ERBSNKKapFord& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand& item) const override { return item.m_bVertragZugDritter == 0; }
    const char* Frage() const override { return "Soll die Forderung wirklich gelöscht werden?"; }
    int Summe() override;
};

class CQuemNachlassVerbAuswahlDialog : public CQuemSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet> {
public:
    // `set`: the debts shown (none: the alternative's loans).
    CQuemNachlassVerbAuswahlDialog(CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set = nullptr, std::string titel = "Darlehen");
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBNachlassVerbData(*this); }
    ERBSNKKapFordSet* Set() override;
    bool Blatt(ERBSNKKapFord& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand&) const override { return true; }
    bool Rechnen() const override { return false; }  // the sheet's OK computed it
    const char* Frage() const override { return "Soll die Schuld wirklich gelöscht werden?"; }
    int Summe() override;

private:
    ERBSNKKapFordSet* m_pSet;
    std::string m_TitelText;
};

class CQuemWkBezuegeAuswahlDialog : public CQuemSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet> {
public:
    CQuemWkBezuegeAuswahlDialog(CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBWkBezuegeData(*this); }
    ERBSNKWkBezuegeSet* Set() override;
    void Vorbereite(ERBSNKWkBezuege& record) override { record.m_wLaufzeit = ERBSNKWkBezuege::kLebenslang; }
    bool Blatt(ERBSNKWkBezuege& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand& item) const override { return item.m_bVertragZugDritter == 0; }
    const char* Frage() const override { return "Soll der Bezug wirklich gelöscht werden?"; }
    int Summe() override;
};

class CQuemSonstVerbAuswahlDialog : public CQuemSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet> {
public:
    CQuemSonstVerbAuswahlDialog(CDocument* doc, CWnd* parent);
    bool Zelle(int pos, int col, std::string& text, double& zahl) override;

protected:
    ERBAuswahlData* NeueDaten() override { return new ERBSonstVerbData(*this); }
    ERBSNKWkBezuegeSet* Set() override;
    void Vorbereite(ERBSNKWkBezuege& record) override { record.m_wLaufzeit = ERBSNKWkBezuege::kLebenslang; }
    bool Blatt(ERBSNKWkBezuege& record, bool neu) override;
    bool Teilen(const ERBVermoegensgegenstand&) const override { return true; }
    const char* Frage() const override { return "Soll die Verbindlichkeit wirklich gelöscht werden?"; }
    int Summe() override;
};

// Opens the selection list that the main return form's button `id` names (capital claims,
// recurring benefits, loans, other liabilities); false for any other button.
bool QuemZeigeAuswahlliste(unsigned id, CDocument* document, CWnd* parent);
