// The allowance dialog of the gift's older-law relief annex over the recipient.
#include "CPalvornSteuerentlastungDialog.h"

#include "SchenkPerson.h"
#include "dolmar/Dolmar.h"
#include "dolmar/Finanzamt.h"

CPalvornSteuerentlastungDialog::CPalvornSteuerentlastungDialog(SchenkPerson* recipient, CNFormView* view)
    : CSteuerentlastungDialog(FreibetragFelderVon(recipient, &SchenkPerson::m_P13aFreibetragAnteil), view) {
    m_bAnteilSofortNull = true;
}

// Fills the dialog's own name and mask members from the office id. If the office cannot be read,
// both keep what they held; an office without a format replaces just the name.
void CPalvornSteuerentlastungDialog::VorAnzeige() {
    PtBase* stamm = GetDolmarTools()->GetStammbase();
    Finanzamt* fa = nullptr;
    if (!stamm || m_FinanzamtID.IsEmpty() || GetDolmarTools()->GetFinanzamt(stamm, m_FinanzamtID, fa) != 0 || !fa) return;
    PtString name1, name2;
    fa->getNamen(name1, name2);
    m_FinanzamtName = name1;
    if (!fa->GetSteuerNrFormat().IsEmpty()) m_SteuerNrFormat = fa->GetSteuerNrFormat().Str();
    fa->Release(-1, -1);
}

BOOL CPalvornSteuerentlastungDialog::OnInitDialog() {
    const BOOL r = CSteuerentlastungDialog::OnInitDialog();
    // The mask goes on after the base class has set up the dialog, using the format VorAnzeige may
    // have replaced.
    SetFormItemMask(kSteuernummer, m_SteuerNrFormat);
    return r;
}
