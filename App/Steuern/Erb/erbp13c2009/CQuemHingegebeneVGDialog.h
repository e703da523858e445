// The dialog of the assets an acquirer gave away in the division of the estate ("Hingegebene
// Vermögensgegenstände"): the total, its favoured part and the debts of the favoured part. The
// relief and exemption annexes open it over a copy of their acquirer's three amounts and take
// them back only after OK, so Cancel changes nothing.
#pragma once
#include "dervint/TDialog.h"

class CNFormView;

struct HingegebeneVG {
    double m_Gesamt = 0;       // value of all assets given away
    double m_Beguenstigt = 0;  // the favoured part of it
    double m_Schulden = 0;     // debts connected with the favoured part
};

class CQuemHingegebeneVGDialog : public CTDialog {
public:
    CQuemHingegebeneVGDialog(CNFormView* view, HingegebeneVG* values);
    const char* GetRuntimeClassName() const { return "CQuemHingegebeneVGDialog"; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Every view of the caller's document saves (1) or reloads (0) its fields; 0.
    int UpdateDocViews(int save);

private:
    CNFormView* m_pView;
    HingegebeneVG* m_pWerte;  // not owned

    DECLARE_MESSAGE_MAP()
};
