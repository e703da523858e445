// The view of the gift's family-home annex: the plot's living areas and its use by the donor,
// the acquirer's application, the living area now used by the acquirer and since when, and the
// acquirer's obligations and later expenses.
#pragma once
#include "CPalvornP13C2009FormView.h"
#include "CPalvornP13_1_2009Document.h"

class CPalvornP13_1_2009FormView : public CPalvornP13C2009FormView {
public:
    explicit CPalvornP13_1_2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CPalvornP13_1_2009FormView"; }

protected:
    void ExchangeS1(CDataExchange* pDX, CPalvornGrundstueckAnlageDocument* doc) override;
};
