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
#include "TabellenListe.h"

// The record-class part of a list over the inheritance alternative of the module's document (or of
// the dialog environment it is handed): read only with the declaration, the main return's views
// exchanged, the client's spouse offered to the benefit sheets.
template <class R, class S>
class CQuemSatzAuswahl : public CSteuerSatzAuswahl<R, S> {
public:
    // `umgebung`: what the list works on without a form document of the module.
    CQuemSatzAuswahl(const char* form, int grid, std::string titel, std::vector<SteuerAuswahlSpalte> spalten, int standard, CDocument* doc,
                     CWnd* parent, ERBDialogUmgebung* umgebung = nullptr)
        : CSteuerSatzAuswahl<R, S>(form, grid, std::move(titel), std::move(spalten), standard, doc, parent), m_pUmgebung(umgebung) {
        this->m_Ehegatte = [this](stPerson& p) { return QuemDialogEhegatte(this->GetDocument(), p); };
    }
    CQuemSatzAuswahl(ERBDialogUmgebung& umgebung, const char* form, int grid, std::string titel, std::vector<SteuerAuswahlSpalte> spalten,
                     int standard, CDocument* doc, CWnd* parent)
        : CQuemSatzAuswahl(form, grid, std::move(titel), std::move(spalten), standard, doc, parent, &umgebung) {}
    ERBStErklAlternative* Alternative() const override { return QuemDialogAlternative(this->GetDocument(), m_pUmgebung); }
    bool EignerNurLesen() const override { return QuemDialogNurLesen(this->GetDocument(), m_pUmgebung); }
    int UpdateDocViews(int direction) override {
        QuemDialogAnsichten(this->GetDocument(), direction);
        return 0;
    }

private:
    ERBDialogUmgebung* m_pUmgebung;  // not owned
};

// The lists of the main return form: capital claims and loans, recurring benefits and other
// liabilities, each a row of its record class's table.
using CQuemKapFordListe = CSteuerTabellenListe<CQuemSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet>>;
using CQuemRentenListe = CSteuerTabellenListe<CQuemSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet>>;
extern const CQuemKapFordListe::Art kQuemKapitalforderungen, kQuemDarlehen;
extern const CQuemRentenListe::Art kQuemWkBezuege, kQuemSonstVerb;

// Opens the selection list that the main return form's button `id` names (capital claims,
// recurring benefits, loans, other liabilities); false for any other button.
bool QuemZeigeAuswahlliste(unsigned id, CDocument* document, CWnd* parent);
