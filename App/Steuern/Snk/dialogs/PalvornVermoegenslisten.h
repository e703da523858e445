// The gift's six asset-line lists (securities, bank and building-society balances, insurances,
// interest, other claims): the inheritance module's list dialog over a gift alternative. The
// lines stand alone (no estate item, no third party); the list shows the deviating market value
// beside the value, and only the value enters the category's total.
#pragma once
#include <vector>

#include "SchenkStErklAlternative.h"
#include "Vermoegensliste.h"

class PalvornDialogUmgebung;

// One category: the columns and title of the list, its set and total in the gift alternative,
// and whether OK rebuilds the project tree (the securities show there).
struct PalvornListenArt {
    SteuerListenArt liste;
    ERBSNKAktieSet SchenkStErklAlternative::*set;
    double SchenkStErklAlternative::*summe;
    bool baum;
};

extern const PalvornListenArt kPalvornAktien, kPalvornBankguthaben, kPalvornBausparguthaben, kPalvornVersicherungen, kPalvornZinsen,
    kPalvornSonstFord;
// In the order of the main return's buttons.
const std::vector<const PalvornListenArt*>& PalvornListenArten();

class CPalvornVermoegenslisteDialog : public CSteuerVermoegenslisteDialog {
public:
    // The current gift alternative of `umgebung`.
    CPalvornVermoegenslisteDialog(const PalvornListenArt& art, PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    SchenkStErklAlternative* SchenkAlternative() const;

protected:
    ERBSNKAktieSet* ZeilenSet() override;
    PtBase* Datenbank() override;
    void SetzeSumme(double summe) override;
    bool EignerNurLesen() override;
    bool MitGegenstaenden() const override { return false; }
    void NachUebernahme() override;
    int UpdateDocViews(int direction) override;

private:
    const PalvornListenArt& m_Schenk;
    PalvornDialogUmgebung& m_Umgebung;
};

// The six dialogs, each with its category.
#define PALVORN_VERMOEGENSLISTE(Klasse, art)                                       \
    class Klasse : public CPalvornVermoegenslisteDialog {                          \
    public:                                                                        \
        Klasse(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent) \
            : CPalvornVermoegenslisteDialog(art, umgebung, document, parent) {}    \
    };
PALVORN_VERMOEGENSLISTE(CPalvornAktienDialog, kPalvornAktien)
PALVORN_VERMOEGENSLISTE(CPalvornBankguthabenDialog, kPalvornBankguthaben)
PALVORN_VERMOEGENSLISTE(CPalvornBausparguthabenDialog, kPalvornBausparguthaben)
PALVORN_VERMOEGENSLISTE(CPalvornVersicherungenDialog, kPalvornVersicherungen)
PALVORN_VERMOEGENSLISTE(CPalvornZinsenDialog, kPalvornZinsen)
PALVORN_VERMOEGENSLISTE(CPalvornSonstFordDialog, kPalvornSonstFord)
#undef PALVORN_VERMOEGENSLISTE

// Opens the list of `art`; the result is not used.
void PalvornZeigeVermoegensliste(const PalvornListenArt& art, PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
