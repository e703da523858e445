// The view of the 2009 relief annex: page 1 binds the record (farm, business or share holding),
// the acquirer's debts and the division of the estate; page 2 the heir's deduction amount, sale
// and option and the business figures (payroll, administrative assets). It steps through the
// heirs with the acquirer buttons. The view of the annex from 7/2016 derives from it.
#pragma once
#include "CQuemP13A2009Document.h"
#include "QuemAnlageAnsicht.h"

class CQuemP13A2009FormView : public CQuemAnlageFormView {
public:
    explicit CQuemP13A2009FormView(const char* formFile = nullptr);
    const char* GetRuntimeClassName() const { return "CQuemP13A2009FormView"; }
    CQuemP13A2009Document* GetP13Document() const { return dynamic_cast<CQuemP13A2009Document*>(GetDocument()); }

    void InitFormularInfo() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEditChange(int id) override;
    void OnFeldVerlassen(int id) override;

    void EnableFormItemErwerber() override;
    void ExchangeS1(CDataExchange* pDX, CQuemP13A2009Document* doc);
    void ExchangeS2(CDataExchange* pDX, CQuemP13A2009Document* doc);
    // A click on a box of the yes/no pairs of page 2 (deduction amount, sale).
    void OnClickJaNein(int id);
    // The quota of administrative assets of a farm when 20644 or 20651 is left.
    void UpdateQuoteVerwVerm();
    void OnErben();
    // The tax office of the deduction amount: chosen from the list (10522), or typed into 20762
    // and looked up when the field is left (number or name, exactly one hit, else the list).
    void OnClickAbzugsbetragFinanzamt();
    void OnKFAbzugsbetragFinanzamt();
    void SetAbzugsbetragFA(Finanzamt* fa);

protected:
    // Page 1's record lines; the 2016 view shows the business share by the acquirer's quota.
    virtual void ExchangeVermoegen(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e);
    void ExchangeTeilung(CDataExchange* pDX, CQuemP13A2009Document* doc, ERBSNKErwerber* e);
    void ZeigeWert(CDataExchange* pDX, int id, double wert);

private:
    bool m_bFAGeaendert = false;  // the tax office text of 20762 was typed into
    std::string m_FAVorgabe;      // what was typed, as the list's first search
};
