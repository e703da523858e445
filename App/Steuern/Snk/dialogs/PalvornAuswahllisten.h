// The gift's selection lists (recurring benefits, capital claims, obligations taken over, earlier
// gifts, performance burdens, usage burdens, domestic farms): the shared selection lists over the
// gift alternative. Each row is one record; New, Edit (also a double click) and Delete run the
// record's sheet, and every change is stored and totalled at once. A new record reaches the set
// only with the sheet's OK; Cancel of the sheet deletes it again. Whatever the sheets changed is
// stored already: OK of the list keeps it, Abbrechen takes back what "Neu" added, and a list with
// only "Schließen" ends with × and Escape as with that button.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "AuswahlDialog.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKVorschenk.h"
#include "ERBSNKWkBezuege.h"
#include "SNKLaFo.h"
#include "SatzTabellenDialog.h"
#include "SchenkStErklAlternative.h"
#include "TabellenListe.h"
#include "dervint/Bindung.h"

class PalvornDialogUmgebung;

// The owner part of every gift list: the gift alternative of the module object's environment,
// its database and store, the gift date the records are valued at, the gift's form views.
template <class R, class S>
class CPalvornSatzAuswahl : public CSteuerSatzAuswahl<R, S> {
public:
    // `umgebung`: the module object's environment, whose gift alternative the list shows.
    CPalvornSatzAuswahl(PalvornDialogUmgebung& umgebung, const char* form, int grid, std::string titel,
                        std::vector<SteuerAuswahlSpalte> spalten, int standard, CDocument* doc, CWnd* parent)
        : CSteuerSatzAuswahl<R, S>(form, grid, std::move(titel), std::move(spalten), standard, doc, parent), m_pUmgebung(&umgebung) {}
    // A list that finds its gift itself: it answers SchenkAlternative and EignerNurLesen.
    CPalvornSatzAuswahl(const char* form, int grid, std::string titel, std::vector<SteuerAuswahlSpalte> spalten, int standard,
                        CDocument* doc, CWnd* parent)
        : CSteuerSatzAuswahl<R, S>(form, grid, std::move(titel), std::move(spalten), standard, doc, parent), m_pUmgebung(nullptr) {}
    // The environment the list works in: the module object's, or a test's (none: the list finds
    // its gift itself).
    PalvornDialogUmgebung* Umgebung() const { return m_pUmgebung; }
    // The gift alternative of the environment.
    virtual SchenkStErklAlternative* SchenkAlternative() const;
    bool HatEigner() const override { return SchenkAlternative() != nullptr; }
    PtBase* Datenbank() const override;
    int SpeichereEigner() override;
    bool EignerNurLesen() const override;
    int UpdateDocViews(int direction) override;

protected:
    bool MitGegenstand() const override { return false; }
    bool Teilen(const ERBVermoegensgegenstand&) const override { return false; }
    void Bewerte(R& record) override;

private:
    PalvornDialogUmgebung* m_pUmgebung;  // not owned
};

// The gift's lists, each a row of its record class's table.
using CPalvornRentenListe = CSteuerTabellenListe<CPalvornSatzAuswahl<ERBSNKWkBezuege, ERBSNKWkBezuegeSet>>;
using CPalvornKapFordListe = CSteuerTabellenListe<CPalvornSatzAuswahl<ERBSNKKapFord, ERBSNKKapFordSet>>;
using CPalvornVorschenkListe = CSteuerTabellenListe<CPalvornSatzAuswahl<ERBSNKVorschenk, ERBSNKVorschenkSet>>;
extern const CPalvornRentenListe::Art kPalvornWkBezuege, kPalvornLeistAuflagen, kPalvornNutzAuflagen;
extern const CPalvornKapFordListe::Art kPalvornKapForderungen, kPalvornUebernVerb;
extern const CPalvornVorschenkListe::Art kPalvornVorschenk;

// The lists by name, as the gift's forms open them.
class CPalvornWkBezuegeAuswahlDialog : public CPalvornRentenListe {
public:
    CPalvornWkBezuegeAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent)
        : CPalvornRentenListe(umgebung, kPalvornWkBezuege, doc, parent) {}
};
class CPalvornLeistAuflagenAuswahlDialog : public CPalvornRentenListe {
public:
    CPalvornLeistAuflagenAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent)
        : CPalvornRentenListe(umgebung, kPalvornLeistAuflagen, doc, parent) {}
};
class CPalvornNutzAuflagenAuswahlDialog : public CPalvornRentenListe {
public:
    CPalvornNutzAuflagenAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent)
        : CPalvornRentenListe(umgebung, kPalvornNutzAuflagen, doc, parent) {}
};
class CPalvornKapFordAuswahlDialog : public CPalvornKapFordListe {
public:
    CPalvornKapFordAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent)
        : CPalvornKapFordListe(umgebung, kPalvornKapForderungen, doc, parent) {}
};
// `set`: the obligations shown (none: the gift's).
class CPalvornUebernVerbAuswahlDialog : public CPalvornKapFordListe {
public:
    CPalvornUebernVerbAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set = nullptr)
        : CPalvornKapFordListe(umgebung, kPalvornUebernVerb, doc, parent, set) {}
};
// Earlier gifts from the same donor (§ 14 ErbStG): no total of their own.
class CPalvornVorschenkAuswahlDialog : public CPalvornVorschenkListe {
public:
    CPalvornVorschenkAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent)
        : CPalvornVorschenkListe(umgebung, kPalvornVorschenk, doc, parent) {}
};

// One domestic farm of the gift: location, tax office, file number, the value the user determined
// and its part favoured under § 13a ErbStG. Changes the record only with OK.
class CPalvornLaFoVermoegenDialog : public CTSatzTabellenDialog<SNKLaFo> {
public:
    CPalvornLaFoVermoegenDialog(SNKLaFo* farm, CWnd* parent);
    BOOL OnInitDialog() override;

protected:
    SNKLaFo* Ziel() override { return m_pLaFo; }

private:
    SNKLaFo* m_pLaFo;  // not owned
};

// The gift's domestic farms. Every change recomputes the farm values (with the recipient's name,
// which finds the recipient's relief) and is stored at once; Cancel takes out again the farms
// "Neu" added; closing the list, by OK or by Cancel alike, sets the farm annex mark (1 with farms,
// 16 without) and stores it.
using CPalvornLaFoListe = CSteuerTabellenListe<CPalvornSatzAuswahl<SNKLaFo, SNKLaFoSet>>;
extern const CPalvornLaFoListe::Art kPalvornLaFo;
class CPalvornLaFoAuswahlDialog : public CPalvornLaFoListe {
public:
    CPalvornLaFoAuswahlDialog(PalvornDialogUmgebung& umgebung, CDocument* doc, CWnd* parent)
        : CPalvornLaFoListe(umgebung, kPalvornLaFo, doc, parent) {}
    void OnOK() override;
    void OnCancel() override;

private:
    void Schliesse(int code);
};
