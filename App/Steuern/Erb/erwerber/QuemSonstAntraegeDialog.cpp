// The acquirer's exemptions and applications: the binding tables over ERBErben, the marks and
// what they switch, the clean-up of switched-off applications, and the openers of the acquirer
// form's buttons "Sonstige Anträge" and "Progressionsvorbehalt".
#include "QuemSonstAntraegeDialog.h"

#include "QuemErwerberDocument.h"
#include "QuemErwerberFormView.h"
#include "QuemErwerberKnoepfe.h"
#include "QuemFormBasis.h"
#include "QuemFormIds.h"
#include "SteuernFormIds.h"

namespace {
namespace E09 = FormIds::F4E09;  // "*4E.RRC" holds the same ids
namespace M = FormIds::F4e1;
namespace E3 = FormIds::F4e3;
namespace E409 = FormIds::F4e409;
namespace ZL = FormIds::ZAHL;
using E = ERBErben;

// Describes the acquirer's application dialogs as tables, so that the dialog classes need little
// code of their own. Each binding row ties a form item to a member of ERBErben, and each switch
// row ties a mark to the items that depend on it. The main dialog uses the first pair of tables;
// the details of three applications have tables and dialogs of their own, opened by its buttons.
// The functions at the end connect two of these dialogs to the acquirer form through a list of
// button entries.
const CTBindung<E> kAntraege[] = {
    Bindung::Mark<E>(E09::ErwerbP1969BGB, &E::m_bErwerbP1969BGB, 1),
    Bindung::Betrag<E>(E09::ErwerbP1969BGBWert, &E::m_ErwerbP1969BGB),
    Bindung::Mark<E>(E09::Schuldenbefreiung, &E::m_bSchuldenbefreiung, 1),
    Bindung::Betrag<E>(E09::SchuldenbefreiungWert, &E::m_Schuldenbefreiung),
    Bindung::Mark<E>(E09::ZuwendungUnterhalt, &E::m_bZuwendungUnterhalt, 1),
    Bindung::Betrag<E>(E09::ZuwendungUnterhaltWert, &E::m_ZuwendungUnterhalt),
    Bindung::Mark<E>(E09::ZuwendungPflege, &E::m_bZuwendungPflege, 1),
    Bindung::Betrag<E>(E09::ZuwendungPflegeWert, &E::m_ZuwendungPflege),
    Bindung::Mark<E>(E09::Rueckerwerb, &E::m_bRueckerwerb, 1),
    Bindung::Betrag<E>(E09::RueckerwerbWert, &E::m_Rueckerwerb),
    Bindung::Mark<E>(E09::SonstSteuerbefreiung, &E::m_bSonstSteuerbefreiung, 1),
    Bindung::Betrag<E>(E09::SonstWert1, &E::m_SonstSteuerbefreiung1),
    Bindung::Betrag<E>(E09::SonstWert2, &E::m_SonstSteuerbefreiung2),
    Bindung::Text<E>(E09::SonstText1, &E::m_SonstSteuerbefreiung1Text),
    Bindung::Text<E>(E09::SonstText2, &E::m_SonstSteuerbefreiung2Text),
    Bindung::Mark<E>(E09::Progressionsvorbehalt, &E::m_bProgressionsvorbehalt, 1),
    Bindung::Mark<E>(E09::Mehrfacherwerb, &E::m_bMehrfacherwerb, 1),
    Bindung::Mark<E>(E09::AnwendungP10Abs2, &E::m_bAnwendungP10Abs2, 1),
    Bindung::Mark<E>(E09::VerzichtP13aP19a, &E::m_bVerzichtP13aP19a, 1),
    Bindung::Mark<E>(E09::VerzichtP13c, &E::m_bVerzichtP13c, 1),
    Bindung::Betrag<E>(E09::Vorauszahlung, &E::m_Vorauszahlung),
    Bindung::Text<E>(E09::VorauszahlungText, &E::m_VorauszahlungText),
    Bindung::Text<E>(E09::Notiz, &E::m_Notiz),
};
// A mark may govern several items, as SonstSteuerbefreiung does with two amounts and two texts.
// The rows that pass false govern a button, which has no member bound in kAntraege. The two waiver
// marks VerzichtP13aP19a and VerzichtP13c have no row because no other item depends on them.
const CSteuerAntragSchalter kAntragSchalter[] = {
    {E09::ErwerbP1969BGB, {E09::ErwerbP1969BGBWert}},
    {E09::Schuldenbefreiung, {E09::SchuldenbefreiungWert}},
    {E09::ZuwendungUnterhalt, {E09::ZuwendungUnterhaltWert}},
    {E09::ZuwendungPflege, {E09::ZuwendungPflegeWert}},
    {E09::Rueckerwerb, {E09::RueckerwerbWert}},
    {E09::SonstSteuerbefreiung, {E09::SonstWert1, E09::SonstWert2, E09::SonstText1, E09::SonstText2}},
    {E09::Progressionsvorbehalt, {E09::BtnProgressionsvorbehalt}, false},
    {E09::Mehrfacherwerb, {E09::BtnMehrfacherwerb}, false},
    {E09::AnwendungP10Abs2, {E09::BtnAnwendungP10Abs2}, false},
};

// The details of the multiple acquisition. The mark m_bMehrfacherwerb itself is bound in
// kAntraege, so this table does not touch it.
const CTBindung<E> kMehrfacherwerb[] = {
    Bindung::Text<E>(M::Bezeichnung, &E::m_MehrfacherwerbBezeichnung),
    Bindung::Datum<E>(M::Datum, &E::m_MehrfacherwerbDatum),
    Bindung::Betrag<E>(M::Steuerwert, &E::m_MehrfacherwerbSteuerwert),
    Bindung::Betrag<E>(M::Steuer, &E::m_MehrfacherwerbERBSt),
    Bindung::Betrag<E>(M::Schulden, &E::m_MehrfacherwerbSchulden),
    Bindung::Betrag<E>(M::Steuerbefreiung, &E::m_MehrfacherwerbSteuerbefreiung),
    Bindung::Betrag<E>(M::SteuerwertVormals, &E::m_MehrfacherwerbSteuerwertVormals),
    Bindung::Betrag<E>(M::SchuldenNBeguenstigt, &E::m_MehrfacherwerbSchuldenNBeguenstigt),
    Bindung::Text<E>(M::Notiz, &E::m_MehrfacherwerbNotiz),
};

// Holds the details only; the mark m_bProgressionsvorbehalt belongs to kAntraege.
const CTBindung<E> kProgressionsvorbehalt[] = {
    Bindung::Betrag<E>(E3::Steuerwert, &E::m_AuslVermoegenSteuerwert),
    Bindung::Text<E>(E3::Bezeichnung, &E::m_AuslVermoegenBezeichnung),
    Bindung::Text<E>(E3::Staat, &E::m_AuslVermoegenStaat),
};

// Komplett is a second mark beside m_bAnwendungP10Abs2: the one in kAntraege makes the
// application, this one says whether it covers the whole tax.
const CTBindung<E> kAnwendungP10Abs2[] = {
    Bindung::Mark<E>(E409::Komplett, &E::m_bAnwendungP10Abs2Komplett, 1),
    Bindung::Betrag<E>(E409::Teilwert, &E::m_AnwendungP10Abs2Teilwert),
};
// The whole tax borne leaves no partial value.
const CSteuerAntragSchalter kP10Abs2Schalter[] = {{E409::Komplett, {E409::Teilwert}, true, true}};

// Both members are bound in kAntraege too, so the prepayment can be edited in either dialog and a
// change to their type must fit both tables.
const CTBindung<E> kVorauszahlung[] = {
    Bindung::Text<E>(ZL::VorauszahlungText, &E::m_VorauszahlungText),
    Bindung::Betrag<E>(ZL::Vorauszahlung, &E::m_Vorauszahlung),
};

// An acquirer given explicitly wins over the document's; with neither the result is null.
ERBErben* AntragErbeVon(CQuemErwerberDocument* doc, ERBErben* erbe) { return erbe ? erbe : doc ? doc->GetERBErben() : nullptr; }

}  // namespace

// The form file depends on the law that applies to the alternative, while the tables use the E09
// ids for both, so an item added to one form needs the same id in the other. The dialog passes
// null here when it has no document.
const char* QuemSonstAntraegeFormular(const ERBStErklAlternative* alt) {
    return quem::Recht2009(alt) ? FormIds::F4E09::kFormFile : FormIds::F4E::kFormFile;
}

// Without a document, or with one that is not a CQuemDocument, the cast gives null and the dialog
// counts as editable.
bool CQuemErwerberAntragDialog::NurLesen() const {
    auto* doc = dynamic_cast<CQuemDocument*>(GetDokument());
    return doc && doc->IsNurLesen();
}

// --- applications ---

BEGIN_MESSAGE_MAP(CQuemSonstAntraegeDialog, CTDialog)
ON_COMMAND(E09::BtnProgressionsvorbehalt, OnBtnProgressionsvorbehalt)
ON_COMMAND(E09::BtnMehrfacherwerb, OnBtnMehrfacherwerb)
ON_COMMAND(E09::BtnAnwendungP10Abs2, OnBtnAnwendungP10Abs2)
END_MESSAGE_MAP()

CQuemSonstAntraegeDialog::CQuemSonstAntraegeDialog(CQuemErwerberDocument* doc, CWnd* parent, ERBErben* erbe)
    : CSteuerAntraegeDialog(&ERBErben::m_AuslVermoegenSteuerwert, QuemSonstAntraegeFormular(doc ? doc->GetERBStErklAlternative() : nullptr),
                            parent, AntragErbeVon(doc, erbe), doc, kAntraege, kAntragSchalter, "Steuerbegünstigungen / Anträge",
                            {IDOK, IDCANCEL, E09::BtnProgressionsvorbehalt, E09::BtnMehrfacherwerb, E09::BtnAnwendungP10Abs2}) {}

// Clears the details of § 10 Abs. 2 when its mark is not answered yes. They are edited in the
// sub-dialog and have no row in kAntraege or kAntragSchalter, so the tables of this dialog do not
// reach them and a partial value would otherwise remain with an application no longer made.
void CQuemSonstAntraegeDialog::BereinigeWeitere(ERBErben& e) {
    if (!antwort::Ja<&ERBErben::m_bAnwendungP10Abs2>(e)) {
        e.m_bAnwendungP10Abs2Komplett.SetzeNein();
        e.m_AnwendungP10Abs2Teilwert = 0;
    }
}

// The sub-dialog gets this dialog's own target instead of looking the acquirer up again, so both
// work on the same object, also when the acquirer was given explicitly.
void CQuemSonstAntraegeDialog::OnBtnAnwendungP10Abs2() {
    CQuemAnwendungP10Abs2Dialog d(GetZiel(), this, GetDokument());
    d.DoModal();
}

// --- the dialogs of single applications ---

const CSteuerAntragArt<ERBErben> kQuemMehrfacherwerb{
    M::kFormFile, kMehrfacherwerb, {}, "Steuerermäßigung bei mehrfachem Erwerb desselben Vermögens (§ 27 ErbStG)", 1};
// The switch list is empty because none of the three fields depends on a mark within this dialog.
const CSteuerAntragArt<ERBErben> kQuemProgressionsvorbehalt{
    E3::kFormFile, kProgressionsvorbehalt, {}, "Progressionsvorbehalt bei stfr. Auslandsvermögen (§19(2) ErbStG)"};
// The only one of the three with a switch table, as Komplett governs the partial value.
const CSteuerAntragArt<ERBErben> kQuemAnwendungP10Abs2{E409::kFormFile, kAnwendungP10Abs2, kP10Abs2Schalter,
                                                       "Anwendung § 10 Abs. 2 ErbStG"};

// Takes the acquirer from the document alone; unlike the main dialog it has no parameter for
// another one. Without a document the target is null.
CQuemVorauszahlungDialog::CQuemVorauszahlungDialog(CQuemErwerberDocument* doc, CWnd* parent)
    : CQuemErwerberAntragDialog(ZL::kFormFile, parent, doc ? doc->GetERBErben() : nullptr, doc, kVorauszahlung, {}, "Vorauszahlungen",
                                {IDOK, IDCANCEL}) {}

// --- the acquirer form's buttons ---

namespace {
namespace K = QuemErwerberKnoepfe;

// Passes the acquirer of the call explicitly, so AntragErbeVon does not fall back to the
// document's. The result is that of DoModal.
int OeffneKnopfAntraege(const ErwerberKnopfAufruf& a) {
    CQuemSonstAntraegeDialog dialog(&a.m_Doc, &a.m_View, &a.m_Erwerber);
    return dialog.DoModal();
}
// Opens the details directly, without the dialog of all applications; as kProgressionsvorbehalt
// has no row for the mark, its bindings leave the mark as it is.
int OeffneKnopfProgressionsvorbehalt(const ErwerberKnopfAufruf& a) {
    CQuemProgressionsvorbehaltDialog dialog(&a.m_Erwerber, &a.m_View, &a.m_Doc);
    return dialog.DoModal();
}
// Pairs each button with its opener; a further button of this group needs an opener of the same
// signature and a row here.
const K::Eintrag kAntragKnoepfe[] = {
    {K::SonstigeAntraege, &OeffneKnopfAntraege},
    {K::Progressionsvorbehalt, &OeffneKnopfProgressionsvorbehalt},
};
}  // namespace

// The span refers to an array of static storage duration, so it stays valid for the caller after
// the return.
std::span<const QuemErwerberKnoepfe::Eintrag> QuemErwerberKnoepfe::AntragKnoepfe() { return kAntragKnoepfe; }
