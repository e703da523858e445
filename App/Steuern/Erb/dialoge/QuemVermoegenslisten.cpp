// The asset-line lists of an inheritance declaration: their family table and the owner hooks over
// the declaration alternative.
#include "QuemVermoegenslisten.h"

#include "QuemDialogEigner.h"

namespace {
using Sp = SteuerSpaltenArt;
using A = ERBStErklAlternative;
using Z = ERBSNKAktie;

// Describes a column that shows a text member of the line. The last value, the slot for a number
// member, stays null; `art` changes the kind, as for the right-aligned tax numbers.
SteuerListenSpalte T(const char* titel, int breite, PtString Z::*m, Sp art = Sp::Text) { return {titel, breite, art, m, nullptr}; }
// Describes the amount column. It is bound to m_Wert, so each category shows its amounts from the
// same member.
SteuerListenSpalte B(const char* titel, int breite) { return {titel, breite, Sp::Betrag, nullptr, &Z::m_Wert}; }
// Describes the column for contracts in favour of a third party. Both member slots are null, so
// the content cannot come from a bound member and depends on the kind alone.
SteuerListenSpalte D(int breite) { return {"Vertrag zug. Dritter", breite, Sp::Dritter, nullptr, nullptr}; }

}  // namespace

// Each category consists of the base part (class name, title, name prefix, columns), then its set
// and its total in the alternative. The column widths add up to 97 in each table, here 27 + 9 + 19
// + 12 + 19 + 11; keep that sum when changing a column. The share column is written out because it
// binds a number member other than m_Wert.
const QuemListenArt kQuemAktien{{"CQuemAktienDialog",
                                 "Wertpapiere, andere Anteile und dergleichen",
                                 "Aktienvermögen - ",
                                 {T("Bezeichnung des Wertpapiers", 27, &Z::m_Name),
                                  {"Anteil", 9, Sp::Anteil, nullptr, &Z::m_Anteil},
                                  T("Geldinstitut", 19, &Z::m_Geldinstitut),
                                  T("BIC", 12, &Z::m_Bankleitzahl),
                                  D(19),
                                  B("Wert", 11)}},
                                &A::m_objSetERBAktien,
                                &A::m_SummeAktien};
// The line type is shared by the categories, so members carry different contents: here m_Name
// holds the IBAN and m_Bankleitzahl the BIC.
const QuemListenArt kQuemBankguthaben{
    {"CQuemBankguthabenDialog",
     "Guthaben bei Geldinstituten",
     "Bankguthaben - ",
     {T("IBAN", 20, &Z::m_Name), T("Geldinstitut", 31, &Z::m_Geldinstitut), T("BIC", 12, &Z::m_Bankleitzahl), D(19), B("Wert", 15)}},
    &A::m_objSetERBBankguthaben,
    &A::m_SummeBankguthaben};
// Has no bank code column; the name of the building society is kept in m_Geldinstitut.
const QuemListenArt kQuemBausparguthaben{
    {"CQuemBausparguthabenDialog",
     "Bausparguthaben",
     "Bausparguthaben - ",
     {T("Bausparnummer", 31, &Z::m_Name), T("Name der Bausparkasse", 32, &Z::m_Geldinstitut), D(19), B("Wert", 15)}},
    &A::m_objSetERBBausparguthaben,
    &A::m_SummeBausparguthaben};
// Here m_Geldinstitut holds the tax office and m_Bankleitzahl the tax number, which is shown as
// right-aligned text and not as a number.
const QuemListenArt kQuemSteuererstattung{{"CQuemSteuererstattungDialog",
                                           "Steuererstattung",
                                           "Steuererstattung - ",
                                           {T("Bezeichnung", 24, &Z::m_Name), T("Name des Finanzamts", 24, &Z::m_Geldinstitut),
                                            T("Steuernummer", 15, &Z::m_Bankleitzahl, Sp::RechtsText), D(19), B("Wert", 15)}},
                                          &A::m_objSetERBSteuererstattung,
                                          &A::m_SummeSteuererstattung};
// Same column layout as the other claims below; only titles, set and total differ.
const QuemListenArt kQuemZinsen{
    {"CQuemZinsenDialog",
     "Zinsen",
     "Zinsen - ",
     {T("Bezeichnung", 31, &Z::m_Name), T("Name des Schuldners", 32, &Z::m_Geldinstitut), D(19), B("Wert", 15)}},
    &A::m_objSetERBZinsen,
    &A::m_SummeZinsen};
const QuemListenArt kQuemSonstFord{
    {"CQuemSonstFordDialog",
     "Sonstige Forderungen",
     "Sonstige Forderungen - ",
     {T("Bezeichnung", 31, &Z::m_Name), T("Name des Schuldners", 32, &Z::m_Geldinstitut), D(19), B("Wert", 15)}},
    &A::m_objSetERBSonstFord,
    &A::m_SummeSonstForderung};
// Debts have no third-party column. The tax office stands in m_Name here, not in m_Geldinstitut as
// for the refunds, so code that handles both must not assume one member for it.
const QuemListenArt kQuemSteuerschulden{
    {"CQuemSteuerschuldenDialog",
     "Steuerschulden",
     "Steuerschulden - ",
     {T("Name des Finanzamts", 59, &Z::m_Name), T("Steuernummer", 19, &Z::m_Bankleitzahl, Sp::RechtsText), B("Wert", 19)}},
    &A::m_objSetERBSteuerschulden,
    &A::m_SummeSteuerschulden};
// The insurance number takes the place of the name, so m_Name may well be empty in a valid line.
const QuemListenArt kQuemVersicherungen{
    {"CQuemVersicherungenDialog",
     "Versicherungen, Sterbegelder, Abfindungen",
     "Versicherungen - ",
     {T("ggf. Vers.-Nr.", 31, &Z::m_Name), T("Name des Schuldners", 32, &Z::m_Geldinstitut), D(19), B("Wert", 15)}},
    &A::m_objSetERBVersicherungen,
    &A::m_SummeVersicherungen};

const std::vector<const QuemListenArt*>& QuemListenArten() {
    // Built on the first call and kept. It stores only the addresses of the constants above, so a
    // new category must be added here as well as defined.
    static const std::vector<const QuemListenArt*> arten = {&kQuemAktien, &kQuemBankguthaben, &kQuemBausparguthaben, &kQuemSteuererstattung,
                                                            &kQuemZinsen, &kQuemSonstFord,    &kQuemSteuerschulden,  &kQuemVersicherungen};
    return arten;
}

// `art` is kept a second time with its derived type, because the base class knows only the
// SteuerListenArt part without set and total. Only a reference is held, so the category must
// outlive the dialog.
CQuemVermoegenslisteDialog::CQuemVermoegenslisteDialog(const QuemListenArt& art, CDocument* document, CWnd* parent,
                                                       ERBDialogUmgebung* umgebung)
    : CSteuerVermoegenslisteDialog(art, document, parent), m_Quem(art), m_pUmgebung(umgebung) {}

// Applies the category's member pointer to the current alternative, which lets one class serve all
// the categories. Null means there is nothing to list.
ERBSNKAktieSet* CQuemVermoegenslisteDialog::ZeilenSet() {
    ERBStErklAlternative* alt = Alternative();
    return alt && m_Quem.set ? &(alt->*m_Quem.set) : nullptr;
}

// Null without an alternative, like ZeilenSet; both depend on the same lookup.
PtBase* CQuemVermoegenslisteDialog::Datenbank() {
    ERBStErklAlternative* alt = Alternative();
    return alt ? alt->GetDatabase() : nullptr;
}

void CQuemVermoegenslisteDialog::SetzeSumme(double summe) {
    // Writes the total into the category's own member, for example m_SummeZinsen for the interest
    // list. Without an alternative the sum is dropped.
    if (ERBStErklAlternative* alt = Alternative(); alt && m_Quem.summe) alt->*m_Quem.summe = summe;
}

bool CQuemVermoegenslisteDialog::EignerNurLesen() { return QuemDialogNurLesen(GetDocument(), m_pUmgebung); }

// Looked up on each call and not stored, so the hooks above follow the document's current
// alternative.
ERBStErklAlternative* CQuemVermoegenslisteDialog::Alternative() const { return QuemDialogAlternative(GetDocument(), m_pUmgebung); }

int CQuemVermoegenslisteDialog::UpdateDocViews(int direction) {
    QuemDialogAnsichten(GetDocument(), direction);
    // The exchange itself reports nothing, so the result is constant.
    return 0;
}

void QuemZeigeVermoegensliste(const QuemListenArt& art, CDocument* document, CWnd* parent) {
    // No dialog environment is passed, so the list opened this way depends on `document` alone.
    // DoModal returns only after closing, which is why the dialog can live on the stack.
    CQuemVermoegenslisteDialog dialog(art, document, parent);
    dialog.DoModal();
}
