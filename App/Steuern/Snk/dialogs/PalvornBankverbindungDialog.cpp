// The gift return's bank account: the shared bank page over the main return record, Cancel
// restoring what the record held.
#include "PalvornBankverbindungDialog.h"

#include "PalvornDialogUmgebung.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "ambrel/NFormView.h"

namespace {
// The record's bank members in the page's order of fields.
QuemKontoFelder Felder(SchenkSt1* s) {
    if (!s) return {};
    return {&s->m_Bankverbindung, &s->m_BLZ, &s->m_Kontonummer, &s->m_Kontoinhaber, &s->m_IBAN, &s->m_BIC};
}
}  // namespace

BEGIN_MESSAGE_MAP(CPalvornBankverbindungDialog, CQuemBlattDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CPalvornBankverbindungDialog::CPalvornBankverbindungDialog(CDocument* document, CWnd* parent)
    : CQuemBlattDialog(parent), m_pSt1(GetPalvornDialogUmgebung()->GetSchenkSt1()) {
    SetDocument(document);
}

BOOL CPalvornBankverbindungDialog::OnInitDialog() {
    // The return form's fields reach the record first, so that the dialog shows what was typed.
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(TRUE);
    CQuemBlattDialog::OnInitDialog();
    SetWindowText("Bankverbindung");
    QuemKontoFelder f = Felder(m_pSt1);
    PtString* felder[6] = {f.bank, f.blz, f.kontonummer, f.inhaber, f.iban, f.bic};
    for (int i = 0; i < 6; ++i)
        if (felder[i]) m_Vorher[i] = *felder[i];
    SchenkStErklAlternative* alt = GetPalvornDialogUmgebung()->GetSchenkStErklAlternative();
    m_bNurLesen = GetPalvornDialogUmgebung()->IstNurLesen();
    AddPages({new CQuemBankverbindungPage("*SNKKONTO.RRC", this, f, m_wMandant, m_KeinMandant, alt ? alt->GetDatabase() : nullptr)});
    if (m_bNurLesen || !m_pSt1)
        for (int id : {CQuemBankverbindungPage::kBank, CQuemBankverbindungPage::kBLZ, CQuemBankverbindungPage::kKonto,
                       CQuemBankverbindungPage::kInhaber, CQuemBankverbindungPage::kBIC, CQuemBankverbindungPage::kIBAN,
                       CQuemBankverbindungPage::kBankWahl})
            Page(0)->EnableFormItem(id, 0);
    return 1;
}

void CPalvornBankverbindungDialog::OnOK() {
    if (m_bNurLesen) {
        OnCancel();
        return;
    }
    CQuemBlattDialog::OnOK();
    if (!IstBestaetigt()) return;
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument())) {
        doc->SetModifiedFlag(TRUE);
        for (CNFormView* view : doc->GetViews()) view->UpdateData(FALSE);
    }
}

void CPalvornBankverbindungDialog::OnCancel() {
    // An IBAN taken over while the dialog was open wrote the bank data at once: give them back.
    QuemKontoFelder f = Felder(m_pSt1);
    PtString* felder[6] = {f.bank, f.blz, f.kontonummer, f.inhaber, f.iban, f.bic};
    for (int i = 0; i < 6; ++i)
        if (felder[i]) *felder[i] = m_Vorher[i];
    CQuemBlattDialog::OnCancel();
}

void PalvornZeigeBankverbindung(CDocument* document, CWnd* parent) {
    CPalvornBankverbindungDialog dialog(document, parent);
    dialog.DoModal();
}
