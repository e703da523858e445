// The view of the relief annex of the law from 7/2016: page 1 as in 2009 with the share of the
// business by the acquirer's quota; page 2 the advance deduction for family businesses (at most
// 30 %, § 13a Abs. 9 ErbStG), the acquirer's administrative assets and financial means, the
// base amount, the option, the threshold of 26 million euros and the fade-out; page 3 the
// deduction amount, the deferral, the sale with reinvestment and the payroll figures.
#pragma once
#include "CQuemP13A2009FormView.h"
#include "CQuemP13A2016Document.h"

class CQuemP13A2016FormView : public CQuemP13A2009FormView {
public:
    explicit CQuemP13A2016FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13A2016FormView"; }
    CQuemP13A2016Document* Get2016Document() const { return dynamic_cast<CQuemP13A2016Document*>(GetDocument()); }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFeldVerlassen(int id) override;
    void EnableFormItemErwerber() override;

    void ExchangeS2(CDataExchange* pDX, CQuemP13A2016Document* doc);
    void ExchangeS3(CDataExchange* pDX, CQuemP13A2016Document* doc);
    // A click on the mark of the advance deduction, the deduction amount or the threshold: the
    // items that follow it can be used with the mark and are cleared without it.
    void OnClickMarke(int id);
    // A click on "ja" (`ja`) or "nein" of the reinvestment after a sale.
    void OnClickReinvest(bool ja);
    // The advance deduction typed into 23404: above 30 % it is refused with a message and set
    // to 30 (§ 13a Abs. 9 Satz 4 ErbStG).
    void UpdateHoeheVorwegabschlag();

protected:
    void ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e) override;
};
