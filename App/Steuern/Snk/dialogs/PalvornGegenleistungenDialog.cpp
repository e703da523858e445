// The counter-performance list: the working-copy list over the gift alternative's set, its
// columns and row exchange, and the total of the values after OK.
#include "PalvornGegenleistungenDialog.h"

#include "PalvornDialogUmgebung.h"
#include "SchenkStErklAlternative.h"

namespace {
constexpr int kListe = 16100;
}  // namespace

// The order of the columns is tied to DoListExchange, which passes the row's members in the same
// order: kind, beneficiary, value.
CPalvornGegenleistungenDialog::CPalvornGegenleistungenDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CArbeitskopieSatzListe("*WP1.RRC", kListe, "Übernommene Gegenleistungen", "Die Gegenleistungen",
                             {{"Art", 42, false}, {"Name und Anschrift des Berechtigten", 42, false}, {"Wert", 13, true}}, parent),
      m_Umgebung(umgebung) {
    SetDocument(document);
}

// Hands out the gift alternative's own set, not a copy, or null when no gift is open.
SNKGegenleistungSet* CPalvornGegenleistungenDialog::EintragsSet() {
    SchenkStErklAlternative* alt = m_Umgebung.GetSchenkStErklAlternative();
    return alt ? &alt->m_objSetGegenleistungen : nullptr;
}

PtBase* CPalvornGegenleistungenDialog::Datenbank() {
    SchenkStErklAlternative* alt = m_Umgebung.GetSchenkStErklAlternative();
    return alt ? alt->GetDatabase() : nullptr;
}

bool CPalvornGegenleistungenDialog::EignerNurLesen() { return m_Umgebung.IstNurLesen(); }

int CPalvornGegenleistungenDialog::DoListExchange(long row, TNLDataExchange& ex) {
    using Z = PalvornGegenleistungZeile;
    return TauscheZeile(row, ex, &Z::m_Bezeichnung, &Z::m_Empfaenger, &Z::m_Wert);
}

// Carries one row of the working copy into its record. Only these three members are written; a
// further column needs its line here as well as in DoListExchange.
void CPalvornGegenleistungenDialog::Schreibe(const PalvornGegenleistungZeile& z, SNKGegenleistung& g) {
    g.m_Bezeichnung = z.m_Bezeichnung;
    g.m_Empfaenger = z.m_Empfaenger;
    g.m_Wert = z.m_Wert;
}

// Adds up the rows of the list, not the stored records: values of 1000 and 2500.50 give 3500.50.
// An empty list sets the total to 0, so no earlier sum survives, and without an open gift nothing
// is written.
void CPalvornGegenleistungenDialog::NachUebernahme() {
    double summe = 0;
    for (const PalvornGegenleistungZeile& z : Zeilen()) summe += z.m_Wert;
    if (SchenkStErklAlternative* alt = m_Umgebung.GetSchenkStErklAlternative()) alt->m_SummeGegenleistungen = summe;
}

// The result of DoModal is not passed on; callers find the outcome in the gift alternative.
void PalvornZeigeGegenleistungen(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent) {
    CPalvornGegenleistungenDialog dialog(umgebung, document, parent);
    dialog.DoModal();
}
