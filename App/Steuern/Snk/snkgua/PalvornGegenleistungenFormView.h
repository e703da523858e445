// The view of the gift's counter-performances and burdens: per list whether it holds records,
// its first record's line (or "siehe Anlageblatt" and the totals when there are several) and the
// sums per asset category. Shown only: the lists are edited in their dialogs.
#pragma once
#include <vector>

#include "PalvornGegenleistungenDocument.h"

class ERBSNKKapFord;
class ERBSNKWkBezuege;

class CPalvornGegenleistungenUndAuflagenFormView : public CPalvornFormView {
public:
    explicit CPalvornGegenleistungenUndAuflagenFormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornGegenleistungenUndAuflagenFormView"; }
    CPalvornGegenleistungenUndAuflagenDocument* GetGuaDocument() const {
        return dynamic_cast<CPalvornGegenleistungenUndAuflagenDocument*>(GetDocument());
    }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void ExchangeS1(CDataExchange* pDX, CPalvornGegenleistungenUndAuflagenDocument* doc);
    void ExchangeS2(CDataExchange* pDX, CPalvornGegenleistungenUndAuflagenDocument* doc);
    // One debt taken over into five fields: kind, creditor, rate text, nominal text, value.
    void ExchangeUebernVerbindlichkeiten(CDataExchange* pDX, const unsigned ids[5], ERBSNKKapFord& rec);
    // One burden into five fields: kind, beneficiary, annual value, capital value, term; returns
    // the annual value shown (the cap when the typed value is 0 or above it).
    double ExchangeLeistAuflagen(CDataExchange* pDX, const unsigned ids[5], ERBSNKWkBezuege& rec);
    // The older list of counter-performances (before the 2012 forms) into the counter-performance
    // line: first record or "siehe Anlageblatt", and the total.
    void ExchangeGegenleistungen(CDataExchange* pDX, SchenkStErklAlternative* alt);
    // The term text of a burden into `id`.
    void ExchangeEreignis(CDataExchange* pDX, unsigned id, ERBSNKWkBezuege& rec);
    static std::string Laufzeittext(ERBSNKWkBezuege& rec);

    // The cell (0..8) of an asset category 1..9 in a category row; -1 for none (category 3 and
    // any value outside 1..9 count only in the list's total).
    static int KategorieZelle(long kategorie);

    // The buttons of the list dialogs.
    static const std::vector<unsigned>& DialogButtons();
    void OnDialogButton(unsigned id);

private:
    void SchreibeKategorien(unsigned ersteZelle, const double summen[9], int vonZelle, int bisZelle);
    void ZeigePersonen(ERBSNKWkBezuege& rec, const unsigned ids[6]);
    void LeerePersonen(const unsigned ids[6]);
};
