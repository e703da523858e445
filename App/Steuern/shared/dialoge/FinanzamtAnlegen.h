// A tax office typed in and added to the master data, from the tax-office choice when the
// office the user means is not there yet. OK stores it at once; a refused entry or a failed
// write is said and the dialog stays open with what was typed.
#pragma once
#include "dervint/Bindung.h"
#include "dolmar/Finanzaemter.h"
#include "odb/PtString.h"

class CSteuerFinanzamtAnlegenDlg : public CTTabellenDialog<CSteuerFinanzamtAnlegenDlg> {
public:
    // `vorgabe`: what the user typed for the office; digits go to the number, a text to the name.
    CSteuerFinanzamtAnlegenDlg(PtBase* stamm, const std::string& vorgabe, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After OK: the office as stored, with its id.
    const dolmar::FinanzamtAngaben& Angaben() const { return m_Angaben; }

    // The fields as the binding table exchanges them.
    PtString m_Nummer, m_Name, m_Name2, m_Strasse, m_PLZ, m_Ort;

protected:
    CSteuerFinanzamtAnlegenDlg* Ziel() override { return this; }

private:
    PtBase* m_pStamm;
    dolmar::FinanzamtAngaben m_Angaben;

    DECLARE_MESSAGE_MAP()
};
