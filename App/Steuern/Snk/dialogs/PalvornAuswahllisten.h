// The gift's selection lists (recurring benefits, capital claims, obligations taken over, earlier
// gifts, performance burdens, usage burdens, domestic farms): the shared selection lists over the
// gift alternative. Each row is one record; New, Edit (also a double click) and Delete run the
// record's sheet, and every change is stored and totalled at once. A new record reaches the set
// only with the sheet's OK; Cancel of the sheet deletes it again. OK and Cancel of the list end it
// alike: whatever the sheets changed is stored already.
#pragma once
#include <string>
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

// The owner part of every gift list: the gift alternative of the dialog environment, its
// database and store, the gift date the records are valued at, the gift's form views.
template <class R, class S>
class CPalvornSatzAuswahl : public CSteuerSatzAuswahl<R, S> {
public:
    using CSteuerSatzAuswahl<R, S>::CSteuerSatzAuswahl;
    // The gift alternative of the dialog environment; a list opened from a gift form takes its
    // document's.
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
    CPalvornWkBezuegeAuswahlDialog(CDocument* doc, CWnd* parent) : CPalvornRentenListe(kPalvornWkBezuege, doc, parent) {}
};
class CPalvornLeistAuflagenAuswahlDialog : public CPalvornRentenListe {
public:
    CPalvornLeistAuflagenAuswahlDialog(CDocument* doc, CWnd* parent) : CPalvornRentenListe(kPalvornLeistAuflagen, doc, parent) {}
};
class CPalvornNutzAuflagenAuswahlDialog : public CPalvornRentenListe {
public:
    CPalvornNutzAuflagenAuswahlDialog(CDocument* doc, CWnd* parent) : CPalvornRentenListe(kPalvornNutzAuflagen, doc, parent) {}
};
class CPalvornKapFordAuswahlDialog : public CPalvornKapFordListe {
public:
    CPalvornKapFordAuswahlDialog(CDocument* doc, CWnd* parent) : CPalvornKapFordListe(kPalvornKapForderungen, doc, parent) {}
};
// `set`: the obligations shown (none: the gift's).
class CPalvornUebernVerbAuswahlDialog : public CPalvornKapFordListe {
public:
    CPalvornUebernVerbAuswahlDialog(CDocument* doc, CWnd* parent, ERBSNKKapFordSet* set = nullptr)
        : CPalvornKapFordListe(kPalvornUebernVerb, doc, parent, set) {}
};
// Earlier gifts from the same donor (§ 14 ErbStG): no total of their own.
class CPalvornVorschenkAuswahlDialog : public CPalvornVorschenkListe {
public:
    CPalvornVorschenkAuswahlDialog(CDocument* doc, CWnd* parent) : CPalvornVorschenkListe(kPalvornVorschenk, doc, parent) {}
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
// which finds the recipient's relief) and is stored at once; closing the list, by OK or by Cancel
// alike, sets the farm annex mark (1 with farms, 16 without) and stores it.
using CPalvornLaFoListe = CSteuerTabellenListe<CPalvornSatzAuswahl<SNKLaFo, SNKLaFoSet>>;
extern const CPalvornLaFoListe::Art kPalvornLaFo;
class CPalvornLaFoAuswahlDialog : public CPalvornLaFoListe {
public:
    CPalvornLaFoAuswahlDialog(CDocument* doc, CWnd* parent) : CPalvornLaFoListe(kPalvornLaFo, doc, parent) {}
    void OnOK() override;
    void OnCancel() override;

private:
    void Schliesse(int code);
};
