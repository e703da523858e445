// The view of the family-home annex: page 1 binds the plot (address, living areas, the
// testator's own use), the heir's acquirer record (application, own use, division of the
// estate, debts) and the heir's share value; page 2 carries only notes. It steps through the
// heirs with the acquirer buttons.
#pragma once
#include "CQuemP13_1_2009Document.h"
#include "QuemAnlageAnsicht.h"

class CQuemP13_1_2009FormView : public CQuemAnlageFormView {
public:
    explicit CQuemP13_1_2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13_1_2009FormView"; }
    CQuemP13_1_2009Document* GetP13Document() const { return dynamic_cast<CQuemP13_1_2009Document*>(GetDocument()); }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void ExchangeS1(CDataExchange* pDX, CQuemP13_1_2009Document* doc);
    // The plot's address, living areas, own use and the reasons against it.
    void ExchangeGrundstueck(CDataExchange* pDX, ERBSNKBBW2& g);
    // The heir's application (`e` his acquirer record): only a relationship that may apply keeps it.
    void ExchangeAntrag(CDataExchange* pDX, ERBSNKErwerber* e, ERBErben* erbe);
    // The heir has no acquirer row in the plot's determination: said once per heir and plot.
    void MeldeFehlendenErwerber(CQuemP13_1_2009Document* doc, const ERBErben& erbe, const ERBSNKBBW2& g);
    void EnableFormItemErwerber() override;
    void OnClickSelbstgenutzt(unsigned first, unsigned second, unsigned short state);
    // Heir choice (30334); the steps through the heirs (30330, 30332, 30336, 30338) are shared.
    void OnErben();

protected:
    // The family home frees the heir's items before showing him too.
    void VorDemZeigen() override { EnableFormItemErwerber(); }
};
