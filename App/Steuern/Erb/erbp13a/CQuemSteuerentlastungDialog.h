// The allowance dialog of the older-law relief annex ("Steuerentlastung nach §13a ErbStG"):
// whether the heir claims the allowance of § 13a ErbStG, the tax office and number under which
// it was claimed, and how much of it is attributed to this heir. It works on a copy: only OK
// writes the heir, so Cancel changes nothing.
#pragma once
#include "dervint/TDialog.h"
#include "odb/PtString.h"

class CNFormView;
class ERBErben;

class CQuemSteuerentlastungDialog : public CTDialog {
public:
    CQuemSteuerentlastungDialog(ERBErben* heir, CNFormView* view);
    const char* GetRuntimeClassName() const { return "CQuemSteuerentlastungDialog"; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnP13Freibetrag();
    // The pair of the attribution: the box clicked clears the other; then the amount follows.
    void OnVerteilungJa();
    void OnVerteilungNein();
    void OnVerteilungFB();
    // The office under which the allowance was claimed, chosen from the master data (10341);
    // the heir takes it with OK.
    void OnFinanzamtSelection();
    int UpdateDocViews(int save);

    std::string m_SteuerNrFormat = "999 999 999 999";

private:
    ERBErben* m_pErbe;
    CNFormView* m_pView;
    // The values edited, taken from the heir on opening and written back by OK.
    unsigned short m_bP13Freibetrag = 0, m_bFreibetrag = 0;
    PtString m_FinanzamtName, m_FinanzamtID, m_Steuernummer;
    double m_Zugerechnet = 0;

    DECLARE_MESSAGE_MAP()
};
