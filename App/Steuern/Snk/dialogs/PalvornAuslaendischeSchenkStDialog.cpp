// The gift's foreign-tax list: the owner hooks over the gift's main return record.
#include "PalvornAuslaendischeSchenkStDialog.h"

#include "PalvornDialogUmgebung.h"
#include "SchenkSt1.h"

const SteuerAuslSteuerArt kPalvornAuslSchenkSt{
    "Anrechnung ausländischer SchenkSt (§ 21 ErbStG)",
    "Anrechenbare ausländische SchenkSt",
    {{"Bezeichnung des Auslandsvermögens", 40}, {"Belegenheitsstaat", 26}, {"Wert", 15}, {"ausl. SchenkSt", 16}}};

CPalvornAuslaendischeSchenkStDialog::CPalvornAuslaendischeSchenkStDialog(CDocument* document, CWnd* parent)
    : CSteuerAuslSteuerDialog(kPalvornAuslSchenkSt, document, parent) {}

SchenkSt1* CPalvornAuslaendischeSchenkStDialog::GetSchenkSt1() const { return GetPalvornDialogUmgebung()->GetSchenkSt1(); }

AuslaendischeERBSNKStSet* CPalvornAuslaendischeSchenkStDialog::EintragsSet() {
    SchenkSt1* st1 = GetSchenkSt1();
    return st1 ? &st1->m_objSetAuslaendischeSteuer : nullptr;
}

PtBase* CPalvornAuslaendischeSchenkStDialog::Datenbank() {
    SchenkSt1* st1 = GetSchenkSt1();
    return st1 ? st1->GetDatabase() : nullptr;
}

void CPalvornAuslaendischeSchenkStDialog::SetzeSumme(double summe) {
    if (SchenkSt1* st1 = GetSchenkSt1()) st1->m_AnrechenbareAuslSteuer = summe;
}

void CPalvornAuslaendischeSchenkStDialog::BerechneSumme() {
    if (SchenkSt1* st1 = GetSchenkSt1()) st1->CalcAnrechenbareAuslSchenkSt();
}

void CPalvornAuslaendischeSchenkStDialog::SpeichereEigner() {
    if (SchenkSt1* st1 = GetSchenkSt1()) st1->StoreMap(1, 0);
}

bool CPalvornAuslaendischeSchenkStDialog::EignerNurLesen() { return GetPalvornDialogUmgebung()->IstNurLesen(); }

void PalvornZeigeAuslaendischeSchenkSt(CDocument* document, CWnd* parent) {
    CPalvornAuslaendischeSchenkStDialog dialog(document, parent);
    dialog.DoModal();
}
