// A tax office typed in and added to the master data, from the tax-office choice when the
// office the user means is not there yet. OK stores it at once; a refused entry or a failed
// write is said and the dialog stays open with what was typed.
#pragma once
#include "ambrel/NDialog.h"
#include "dolmar/Finanzaemter.h"

class CSteuerFinanzamtAnlegenDlg : public CNDialog {
public:
    // `vorgabe`: what the user typed for the office; digits go to the number, a text to the name.
    CSteuerFinanzamtAnlegenDlg(PtBase* stamm, const std::string& vorgabe, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    std::vector<int> GetGebundeneIds() const override;

    // After OK: the office as stored, with its id.
    const dolmar::FinanzamtAngaben& Angaben() const { return m_Angaben; }

private:
    PtBase* m_pStamm;
    dolmar::FinanzamtAngaben m_Angaben;

    DECLARE_MESSAGE_MAP()
};
