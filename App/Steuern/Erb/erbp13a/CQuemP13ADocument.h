// The document of the relief annex of the law before 2009 ("Anlage Steuerentlastungen", §§ 13a,
// 19a ErbStG): one heir with the favoured business assets, farms and corporate shares he received
// by inheritance or otherwise, their debts, the renunciations, the allowance and the tariff
// relief. Unless the user enters them by hand the values are worked out from the declaration's
// records each time the page loads (CalcAuto). All values are members of the heir.
#pragma once
#include <string>

#include "QuemFormBasis.h"

class ERBErben;

class CQuemP13ADocument : public CQuemDocument {
public:
    CQuemP13ADocument();
    ~CQuemP13ADocument() override;
    const char* GetRuntimeClassName() const override { return "CQuemP13ADocument"; }

    int OnNewDocument() override;
    // The annex's own heir: the module's current acquirer when the annex opened (held while the
    // annex is open, so that a second annex of another heir keeps its own).
    int SetErwerber();
    ERBErben* GetErwerber() const { return m_pErwerber; }
    // The automatic values of the heir (nothing in manual entry but the renunciations' effect).
    void CalcAuto();
    // Whether the tariff relief of § 19a ErbStG applies to the heir: tax class II or III as the
    // computation takes it from the relationship.
    bool HatP19a() const;

    // Stores project year, alternative and this annex's heir in one transaction: 1 when all
    // were stored, 0 when nothing was (GetStoreError says why).
    int OnStoreObject() override;

    // One entry per heir when the declaration is dated before 2009.
    void GetDocPageInfo(CNPageInfo& info) override;
    int PrtSetupPage() override;
    int m_nDruckInstanz = 0;

private:
    void Halte(ERBErben* erbe);

    ERBErben* m_pErwerber = nullptr;
};
