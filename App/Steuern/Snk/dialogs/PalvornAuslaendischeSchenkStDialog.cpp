// The gift's foreign-tax list: the owner hooks over the gift's main return record.
#include "PalvornAuslaendischeSchenkStDialog.h"

#include "PalvornDialogUmgebung.h"
#include "SchenkSt1.h"

// Fits the shared foreign-tax list to the gift: this table gives the texts and columns, the member
// pointers below say where the data lies, and the dialog's hooks fetch the owning record and the
// read-only state from the surroundings.
const SteuerAuslSteuerArt kPalvornAuslSchenkSt{
    "Anrechnung ausländischer SchenkSt (§ 21 ErbStG)",
    "Anrechenbare ausländische SchenkSt",
    {{"Bezeichnung des Auslandsvermögens", 40}, {"Belegenheitsstaat", 26}, {"Wert", 15}, {"ausl. SchenkSt", 16}}};

namespace {
// Set, total and calculation must belong together, since the shared list knows the record only
// through these three pointers.
const SteuerAuslSteuerGlieder<SchenkSt1> kPalvornAuslGlieder{&SchenkSt1::m_objSetAuslaendischeSteuer, &SchenkSt1::m_AnrechenbareAuslSteuer,
                                                             &SchenkSt1::CalcAnrechenbareAuslSchenkSt};
}  // namespace

CPalvornAuslaendischeSchenkStDialog::CPalvornAuslaendischeSchenkStDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CSteuerAuslSteuerListe(kPalvornAuslSchenkSt, kPalvornAuslGlieder, document, parent), m_Umgebung(umgebung) {}

// Asked anew at each call, so no pointer to the record is kept here.
SchenkSt1* CPalvornAuslaendischeSchenkStDialog::GetSchenkSt1() const { return m_Umgebung.GetSchenkSt1(); }

bool CPalvornAuslaendischeSchenkStDialog::EignerNurLesen() { return m_Umgebung.IstNurLesen(); }

void PalvornZeigeAuslaendischeSchenkSt(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent) {
    CPalvornAuslaendischeSchenkStDialog dialog(umgebung, document, parent);
    dialog.DoModal();
}
