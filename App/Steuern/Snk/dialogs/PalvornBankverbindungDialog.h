// The bank account of the gift return (holder, bank, account number, bank code, BIC, IBAN in the
// gift's main return record): the acquirer details' bank page on the gift's members, in a sheet of
// its own. The bank comes from the bank directory of the client database; leaving the account
// number of a German account proposes the IBAN formed from bank code and account number. OK keeps
// what the page shows; Cancel gives the record back the bank data it had when the dialog opened,
// also after an IBAN that was taken over.
#pragma once
#include "PersonAngaben.h"
#include "SteuerBlatt.h"

class PalvornDialogUmgebung;
class SchenkSt1;

class CPalvornBankverbindungDialog : public CSteuerBlattDialog {
public:
    // The current gift of `umgebung`.
    CPalvornBankverbindungDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    SchenkSt1* GetSchenkSt1() const { return m_pSt1; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    PalvornDialogUmgebung& m_Umgebung;
    SchenkSt1* m_pSt1;  // not owned
    PtString m_Vorher[6];
    SteuerMandantPersonen m_KeinMandant;  // the gift return's account has no client choice
    unsigned short m_wMandant = 0;
    bool m_bNurLesen = false;
};

// Opens the dialog for the current gift; the result is not used.
void PalvornZeigeBankverbindung(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent);
