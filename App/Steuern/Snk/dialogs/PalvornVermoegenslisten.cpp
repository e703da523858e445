// The gift's asset-line lists: their family table and the owner hooks over the gift alternative.
#include "PalvornVermoegenslisten.h"

#include "PalvornDialogUmgebung.h"
#include "ambrel/NFormView.h"

namespace {
using Sp = SteuerSpaltenArt;
using A = SchenkStErklAlternative;
using Z = ERBSNKAktie;

// Describes six asset categories as data and runs them all through one dialog class. Each category
// record holds the list's columns as pointers to members of a line, and its set and total as
// pointers to members of the gift alternative. The dialog's hooks apply these pointers to the
// alternative that the environment names at that moment, so no hook keeps an alternative of its
// own. Without an alternative there is no set and no database, and a total is dropped. The small
// column helpers fill either the text pointer or the number pointer and leave the other null.
SteuerListenSpalte T(const char* titel, int breite, PtString Z::*m) { return {titel, breite, Sp::Text, m, nullptr}; }
// The deviating market value, typed as an amount; the value in the grid's standard look.
SteuerListenSpalte V(int breite) { return {"abw. Verkehrswert", breite, Sp::Betrag, nullptr, &Z::m_Verkehrswert}; }
SteuerListenSpalte W(int breite) { return {"Wert", breite, Sp::Zahl, nullptr, &Z::m_Wert}; }
// The columns are taken by value and moved into the record, so a category can pass a braced list
// without a second copy.
SteuerListenArt L(const char* dialog, const char* titel, std::vector<SteuerListenSpalte> spalten) {
    return {dialog, titel, "", std::move(spalten)};
}
}  // namespace

// The share column is written out because none of the helpers yields the kind Anteil. The widths
// add up to 97 (27+9+19+12+19+11), as they do in the other five categories; a wider column needs a
// narrower neighbour to keep that.
const PalvornListenArt kPalvornAktien{L("CPalvornAktienDialog", "Wertpapiere, andere Anteile und dergleichen",
                                        {T("Bezeichnung des Wertpapiers", 27, &Z::m_Name),
                                         {"Anteil", 9, Sp::Anteil, nullptr, &Z::m_Anteil},
                                         T("Geldinstitut", 19, &Z::m_Geldinstitut),
                                         T("BIC", 12, &Z::m_Bankleitzahl),
                                         V(19),
                                         W(11)}),
                                      &A::m_objSetERBSNKAktie, &A::m_SummeAktien, true};
// The line type is shared by all categories, so m_Name holds the IBAN here and the name of the
// security in the list above.
const PalvornListenArt kPalvornBankguthaben{
    L("CPalvornBankguthabenDialog", "Guthaben bei Geldinstituten",
      {T("IBAN", 20, &Z::m_Name), T("Geldinstitut", 31, &Z::m_Geldinstitut), T("BIC", 12, &Z::m_Bankleitzahl), V(19), W(15)}),
    &A::m_objSetBankguthaben, &A::m_SummeBankguthaben, false};
// m_Bankleitzahl has no column here, and the room goes to the two texts: 31+32+19+15 is again 97.
const PalvornListenArt kPalvornBausparguthaben{
    L("CPalvornBausparguthabenDialog", "Bausparguthaben",
      {T("Bausparnummer", 31, &Z::m_Name), T("Name der Bausparkasse", 32, &Z::m_Geldinstitut), V(19), W(15)}),
    &A::m_objSetBausparguthaben, &A::m_SummeBausparguthaben, false};
// In this and the next two categories m_Geldinstitut carries the debtor's name.
const PalvornListenArt kPalvornVersicherungen{
    L("CPalvornVersicherungenDialog", "Versicherungen, Sterbegelder, Abfindungen",
      {T("ggf. Vers.-Nr.", 31, &Z::m_Name), T("Name des Schuldners", 32, &Z::m_Geldinstitut), V(19), W(15)}),
    &A::m_objSetVersicherungen, &A::m_SummeVersicherungen, false};
const PalvornListenArt kPalvornZinsen{
    L("CPalvornZinsenDialog", "Zinsen", {T("Bezeichnung", 31, &Z::m_Name), T("Name des Schuldners", 32, &Z::m_Geldinstitut), V(19), W(15)}),
    &A::m_objSetZinsen, &A::m_SummeZinsen, false};
const PalvornListenArt kPalvornSonstFord{
    L("CPalvornSonstFordDialog", "Sonstige Forderungen",
      {T("Bezeichnung", 31, &Z::m_Name), T("Name des Schuldners", 32, &Z::m_Geldinstitut), V(19), W(15)}),
    &A::m_objSetSonstForderungen, &A::m_SummeSonstFord, false};

// The vector is built at the first call and then shared. Its pointers stay valid because the
// category records live as long as the program.
const std::vector<const PalvornListenArt*>& PalvornListenArten() {
    static const std::vector<const PalvornListenArt*> arten = {&kPalvornAktien,         &kPalvornBankguthaben, &kPalvornBausparguthaben,
                                                               &kPalvornVersicherungen, &kPalvornZinsen,       &kPalvornSonstFord};
    return arten;
}

// Category and environment are held as references, so both must outlive the dialog; a temporary
// PalvornListenArt would leave m_Schenk dangling.
CPalvornVermoegenslisteDialog::CPalvornVermoegenslisteDialog(const PalvornListenArt& art, PalvornDialogUmgebung& umgebung,
                                                             CDocument* document, CWnd* parent)
    : CSteuerVermoegenslisteDialog(art.liste, document, parent), m_Schenk(art), m_Umgebung(umgebung) {}

SchenkStErklAlternative* CPalvornVermoegenslisteDialog::SchenkAlternative() const { return m_Umgebung.GetSchenkStErklAlternative(); }

// The member pointer selects the set: with kPalvornZinsen the result is the address of
// m_objSetZinsen in the current alternative. The set remains the alternative's own.
ERBSNKAktieSet* CPalvornVermoegenslisteDialog::ZeilenSet() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? &(alt->*m_Schenk.set) : nullptr;
}

PtBase* CPalvornVermoegenslisteDialog::Datenbank() {
    SchenkStErklAlternative* alt = SchenkAlternative();
    return alt ? alt->GetDatabase() : nullptr;
}

// Writes the total that belongs to the same category as the set, for example m_SummeZinsen for
// kPalvornZinsen.
void CPalvornVermoegenslisteDialog::SetzeSumme(double summe) {
    if (SchenkStErklAlternative* alt = SchenkAlternative()) alt->*m_Schenk.summe = summe;
}

bool CPalvornVermoegenslisteDialog::EignerNurLesen() { return m_Umgebung.IstNurLesen(); }

// Of the six categories only kPalvornAktien sets baum, so the other lists leave the project tree
// as it is.
void CPalvornVermoegenslisteDialog::NachUebernahme() {
    if (m_Schenk.baum) m_Umgebung.OnChangeProjektTreeEntries();
}

// The direction is handed on as in MFC: nonzero takes the form's content into the data, zero shows
// the data in the form. A document that is null or no CNDocument fails the cast, and the method
// just returns 0.
int CPalvornVermoegenslisteDialog::UpdateDocViews(int direction) {
    // The gift's return form is a form view of the dialog's document, when it has one.
    if (auto* doc = dynamic_cast<CNDocument*>(GetDocument()))
        for (CNFormView* view : doc->GetViews()) view->UpdateData(direction ? TRUE : FALSE);
    return 0;
}

void PalvornZeigeVermoegensliste(const PalvornListenArt& art, PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent) {
    CPalvornVermoegenslisteDialog dialog(art, umgebung, document, parent);
    dialog.DoModal();
}
