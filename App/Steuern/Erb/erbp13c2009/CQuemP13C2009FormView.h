// The view of the let-property annex: page 1 binds the plot (address, living areas), the
// acquirer record (division of the estate, debts) and the acquirer's share value; page 2
// carries only notes. It steps through the acquirers of the plot's determination.
#pragma once
#include "CQuemP13C2009Document.h"
#include "QuemAnlageAnsicht.h"

class CQuemP13C2009FormView : public CQuemAnlageFormView {
public:
    explicit CQuemP13C2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13C2009FormView"; }
    CQuemP13C2009Document* GetP13Document() const { return dynamic_cast<CQuemP13C2009Document*>(GetDocument()); }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void ExchangeS1(CDataExchange* pDX, CQuemP13C2009Document* doc);
    void EnableFormItemErwerber() override;
    // The acquirer chosen from the determination's acquirers (30334).
    void OnErwerber();
};
