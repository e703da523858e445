// The view of the family-home annex: page 1 binds the plot (address, living areas, the
// testator's own use), the heir's acquirer record (application, own use, division of the
// estate, debts) and the heir's share value; page 2 carries only notes. It steps through the
// heirs with the acquirer buttons.
#pragma once
#include "CQuemP13_1_2009Document.h"
#include "QuemFormBasis.h"

class CQuemP13_1_2009FormView : public CQuemFormView {
public:
    explicit CQuemP13_1_2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13_1_2009FormView"; }
    CQuemP13_1_2009Document* GetP13Document() const { return dynamic_cast<CQuemP13_1_2009Document*>(GetDocument()); }

    bool OnInitialUpdate() override;
    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;
    void Init() { m_SteuerNrFormat = "999 999 999 999"; }

    void ExchangeS1(CDataExchange* pDX, CQuemP13_1_2009Document* doc);
    void EnableFormItemErwerber();
    // The living area typed (item 22355): a value other than the plot's total is kept as typed;
    // an empty item brings the total back.
    void ChangeWohnFlaecheManuell();
    void OnClickSelbstgenutzt(unsigned first, unsigned second, unsigned short state);
    void OnErbanteilJa();
    void OnErbanteilNein();
    void OnVermoegensgegenstaende();
    // Heir choice (30334) and the steps through the heirs (30330, 30332, 30336, 30338).
    void OnErben();
    void GeheZu(int position);

private:
    void ZeigeHingegeben(CQuemP13_1_2009Document* doc, const char* davon);
    void Zeige(CDataExchange* pDX, int id, const std::string& text);
};
