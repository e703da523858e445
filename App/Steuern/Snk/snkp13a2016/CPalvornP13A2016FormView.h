// The view of the gift's relief annex for the law from 7/2016: page 1 the asset, the share
// value, the debts and the administrative-asset figures of the acquirer with their quota; page 2
// the advance deduction (at most 30 %, § 13a Abs. 9 Satz 4 ErbStG), the jointly held assets, the
// threshold, the tapering relief and the dates.
#pragma once
#include "CPalvornP13A2009FormView.h"
#include "CPalvornP13A2016Document.h"
#include "Entlastung2016Felder.h"

class CPalvornP13A2016FormView : public CPalvornP13A2009FormView {
public:
    explicit CPalvornP13A2016FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13A2016FormView"; }
    CPalvornP13A2016Document* GetP13A2016Document() const { return dynamic_cast<CPalvornP13A2016Document*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFeldVerlassen(int id) override;
    void OnInitialPageUpdate() override;
    void ExchangeS1(CDataExchange* pDX, CPalvornP13A2016Document* doc);
    void ExchangeS2(CDataExchange* pDX, CPalvornP13A2016Document* doc);

    // A click on the mark of the advance deduction, the deduction amount or the threshold: the
    // items that follow it can be used with the mark and are cleared without it.
    void OnClickMarke(int id);
    // A click on "ja" (`ja`) or "nein" of the reinvestment after a sale.
    void OnClickReinvest(bool ja);
    // The advance deduction typed: more than 30 % is refused with the message and set to 30.
    void UpdateHoeheVorwegabschlag();
    static constexpr const char* kUeber30 = entlastung2016::kUeber30;
};
