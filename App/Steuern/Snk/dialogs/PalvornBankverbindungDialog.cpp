// The gift return's bank account: the shared bank page over the main return record, Cancel
// restoring what the record held.
#include "PalvornBankverbindungDialog.h"

#include "PalvornDialogUmgebung.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "ambrel/NFormView.h"

namespace {
// The record's bank members in the page's order of fields.
SteuerKontoFelder BankFelder(SchenkSt1* s) {
    if (!s) return {};
    return {&s->m_Bankverbindung, &s->m_BLZ, &s->m_Kontonummer, &s->m_Kontoinhaber, &s->m_IBAN, &s->m_BIC};
}
}  // namespace

BEGIN_MESSAGE_MAP(CPalvornBankverbindungDialog, CSteuerBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CPalvornBankverbindungDialog::CPalvornBankverbindungDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CSteuerBlattDialog(parent), m_Umgebung(umgebung), m_pSt1(umgebung.GetSchenkSt1()) {
    SetDocument(document);
}

BOOL CPalvornBankverbindungDialog::OnInitDialog() {
    // The return form's fields reach the record first, so that the dialog shows what was typed.
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(TRUE);
    CSteuerBlattDialog::OnInitDialog();
    SetWindowText("Bankverbindung");
    SteuerKontoFelder f = BankFelder(m_pSt1);
    PtString* felder[6] = {f.bank, f.blz, f.kontonummer, f.inhaber, f.iban, f.bic};
    for (int i = 0; i < 6; ++i)
        if (felder[i]) m_Vorher[i] = *felder[i];
    SchenkStErklAlternative* alt = m_Umgebung.GetSchenkStErklAlternative();
    m_bNurLesen = m_Umgebung.IstNurLesen();
    AddPages({new CSteuerBankverbindungPage("*SNKKONTO.RRC", this, f, m_wMandant, m_KeinMandant, alt ? alt->GetDatabase() : nullptr)});
    if (m_bNurLesen || !m_pSt1)
        for (int id : {CSteuerBankverbindungPage::kBank, CSteuerBankverbindungPage::kBLZ, CSteuerBankverbindungPage::kKonto,
                       CSteuerBankverbindungPage::kInhaber, CSteuerBankverbindungPage::kBIC, CSteuerBankverbindungPage::kIBAN,
                       CSteuerBankverbindungPage::kBankWahl})
            Page(0)->EnableFormItem(id, 0);
    return 1;
}

void CPalvornBankverbindungDialog::OnOK() {
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    CSteuerBlattDialog::OnOK();
    if (!IstBestaetigt()) return;
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument())) {
        doc->SetModifiedFlag(TRUE);
        for (CNFormView* view : doc->GetViews()) view->UpdateData(FALSE);
    }
}

void CPalvornBankverbindungDialog::OnCancel() {
    // An IBAN taken over while the dialog was open wrote the bank data at once: give them back.
    SteuerKontoFelder f = BankFelder(m_pSt1);
    PtString* felder[6] = {f.bank, f.blz, f.kontonummer, f.inhaber, f.iban, f.bic};
    for (int i = 0; i < 6; ++i)
        if (felder[i]) *felder[i] = m_Vorher[i];
    CSteuerBlattDialog::OnCancel();
}

void PalvornZeigeBankverbindung(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent) {
    CPalvornBankverbindungDialog dialog(umgebung, document, parent);
    dialog.DoModal();
}
