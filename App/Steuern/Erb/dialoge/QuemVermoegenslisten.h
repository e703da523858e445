// The eight list dialogs of the asset lines of an inheritance declaration (securities, bank and
// building-society balances, tax refunds, interest, other claims, tax debts, insurances): the list
// dialog over the declaration alternative, whose lines each carry an estate item divided among the
// heirs (or given to one heir under a contract in favour of a third party).
#pragma once
#include <vector>

#include "ERBSNKAktie.h"
#include "ERBStErklAlternative.h"
#include "Vermoegensliste.h"

class ERBDialogUmgebung;

// One category: its column table, and its set and total in the alternative.
struct QuemListenArt : SteuerListenArt {
    ERBSNKAktieSet ERBStErklAlternative::*set;
    double ERBStErklAlternative::*summe;
};

// The family table in the order of the main return's buttons.
const std::vector<const QuemListenArt*>& QuemListenArten();
extern const QuemListenArt kQuemAktien, kQuemBankguthaben, kQuemBausparguthaben, kQuemSteuererstattung, kQuemZinsen, kQuemSonstFord,
    kQuemSteuerschulden, kQuemVersicherungen;

class CQuemVermoegenslisteDialog : public CSteuerVermoegenslisteDialog {
public:
    // `umgebung`: what the list works on without a form document of the module.
    CQuemVermoegenslisteDialog(const QuemListenArt& art, CDocument* document, CWnd* parent, ERBDialogUmgebung* umgebung = nullptr);
    ERBStErklAlternative* Alternative() const override;
    int UpdateDocViews(int direction) override;

protected:
    ERBSNKAktieSet* ZeilenSet() override;
    PtBase* Datenbank() override;
    void SetzeSumme(double summe) override;
    bool EignerNurLesen() override;
    bool MitGegenstaenden() const override { return true; }

private:
    const QuemListenArt& m_Quem;
    ERBDialogUmgebung* m_pUmgebung;  // not owned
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
