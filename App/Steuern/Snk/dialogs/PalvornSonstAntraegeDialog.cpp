// The gift's exemptions and applications: the binding tables over the gift alternative, the marks
// and what they switch, the clean-up of switched-off applications.
#include "PalvornSonstAntraegeDialog.h"

#include "Familienheim.h"
#include "PalvornDialogFormIds.h"
#include "PalvornDialogUmgebung.h"
#include "PalvornFormBasis.h"
#include "PalvornRentenBlatt.h"
#include "SteuernFormIds.h"

// Builds the applications dialog of a gift from static tables. One table ties form items to
// members of the gift alternative, another names the items that a mark switches, and both go to
// the base dialog with the alternative and its form. The two buttons open dialogs for single
// applications, described by records of form, bindings and caption that work on the same
// alternative. The form is picked while the dialog is constructed, so the gift's law and form
// version must be settled before it opens. Only the family home mark has a condition of its own,
// answered from the stored relationship.
bool PalvornFamilienwohnheimOffen(const SchenkStErklAlternative& alt) {
    return familienheim::DarfBeantragen(alt.m_VerwandVerhaeltnis, false);
}

namespace {
namespace E09 = FormIds::SNK4E09;  // "*SNK4E.RRC" and "*SNK4E12.RRC" hold the same ids
namespace M = FormIds::F4e1;
namespace P = FormIds::F4e3;
using S = SchenkStErklAlternative;

// One table serves whichever form PalvornSonstAntraegeFormular picks, so a field's id has to agree
// across the forms that show it. The two waiver marks and the pair SonstAntraege and
// SonstAntraegeWert have no row in kAntragSchalter, so no mark there switches them.
const CTBindung<S> kAntraege[] = {
    // Locked but for the spouse or registered partner (MarkeOffen); a mark stored for another
    // recipient stays as it is: the computation names it and does not apply it.
    Bindung::Mark<S>(E09::Familienwohnheim, &S::m_bFamilienwohnheim, 1),
    Bindung::Mark<S>(E09::ZuwendungUnterhalt, &S::m_bUnterhaltAusbildung, 1),
    Bindung::Mark<S>(E09::ZuwendungPflege, &S::m_bPflege, 1),
    Bindung::Mark<S>(E09::Gelegenheitsgeschenke, &S::m_bGelegenheitsgeschenke, 1),
    Bindung::Mark<S>(E09::SonstSteuerbefreiung, &S::m_bSonstigeBefreiungen, 1),
    Bindung::Mark<S>(E09::Progressionsvorbehalt, &S::m_bProgressionsvorbehalt, 1),
    Bindung::Mark<S>(E09::Mehrfacherwerb, &S::m_bMehrfacherwerb, 1),
    Bindung::Mark<S>(E09::VerzichtP13aP19a, &S::m_bVerzichtP13aP19a, 1),
    Bindung::Mark<S>(E09::VerzichtP13c, &S::m_bVerzichtP13c, 1),
    Bindung::Betrag<S>(E09::FamilienwohnheimWert, &S::m_Familienwohnheim),
    Bindung::Betrag<S>(E09::ZuwendungUnterhaltWert, &S::m_UnterhaltAusbildung),
    Bindung::Betrag<S>(E09::ZuwendungPflegeWert, &S::m_Pflege),
    Bindung::Betrag<S>(E09::GelegenheitsgeschenkeWert, &S::m_Gelegenheitsgeschenke),
    Bindung::Betrag<S>(E09::SonstWert1, &S::m_SonstigeBefreiung1),
    Bindung::Betrag<S>(E09::SonstWert2, &S::m_SonstigeBefreiung2),
    Bindung::Betrag<S>(E09::SonstAntraegeWert, &S::m_dSonstAntraege),
    Bindung::Text<S>(E09::SonstText1, &S::m_SonstigeBefreiung1Text),
    Bindung::Text<S>(E09::SonstText2, &S::m_SonstigeBefreiung2Text),
    Bindung::Text<S>(E09::SonstAntraege, &S::m_strSonstAntraege),
};
// Each row gives the mark first, then the items depending on it; SonstSteuerbefreiung, for
// example, governs two amounts and two texts together. The rows ending in false are those whose
// dependent item is a button instead of a bound field.
const CSteuerAntragSchalter kAntragSchalter[] = {
    {E09::Familienwohnheim, {E09::FamilienwohnheimWert}},
    {E09::ZuwendungUnterhalt, {E09::ZuwendungUnterhaltWert}},
    {E09::ZuwendungPflege, {E09::ZuwendungPflegeWert}},
    {E09::Gelegenheitsgeschenke, {E09::GelegenheitsgeschenkeWert}},
    {E09::SonstSteuerbefreiung, {E09::SonstWert1, E09::SonstWert2, E09::SonstText1, E09::SonstText2}},
    {E09::Progressionsvorbehalt, {E09::BtnProgressionsvorbehalt}, false},
    {E09::Mehrfacherwerb, {E09::BtnMehrfacherwerb}, false},
};

// These ids belong to the separate form M::kFormFile, while the members lie in the same
// alternative as those of kAntraege. The mark m_bMehrfacherwerb is missing here because the parent
// dialog binds it.
const CTBindung<S> kMehrfacherwerb[] = {
    Bindung::Betrag<S>(M::Steuerwert, &S::m_MehrfacherwerbSteuerwert),
    Bindung::Betrag<S>(M::Steuer, &S::m_MehrfacherwerbERBSt),
    Bindung::Text<S>(M::Bezeichnung, &S::m_MehrfacherwerbBezeichnung),
    Bindung::Text<S>(M::Notiz, &S::m_strMehrfacherwerb2),
    Bindung::Datum<S>(M::Datum, &S::m_MehrfacherwerbDatum),
};

const CTBindung<S> kProgressionsvorbehalt[] = {
    Bindung::Betrag<S>(P::Steuerwert, &S::m_SteuerfreiProgression),
    Bindung::Text<S>(P::Bezeichnung, &S::m_ProgressionsvorbehaltBezeichnung),
    Bindung::Text<S>(P::Staat, &S::m_ProgressionsvorbehaltStaat),
};
}  // namespace

// Null is tested first, so neither helper is called without a gift. The law comes before the form
// version: when Recht2009 says no, the result is SNK4E whatever PalvornFormulare2012 would answer.
const char* PalvornSonstAntraegeFormular(SchenkStErklAlternative* alt) {
    if (!alt || !palvorn::Recht2009(alt)) return FormIds::SNK4E::kFormFile;
    return PalvornFormulare2012(alt) ? FormIds::SNK4E12::kFormFile : FormIds::SNK4E09::kFormFile;
}

BEGIN_MESSAGE_MAP(CPalvornSonstAntraegeDialog, CTDialog)
ON_COMMAND(E09::BtnProgressionsvorbehalt, OnBtnProgressionsvorbehalt)
ON_COMMAND(E09::BtnMehrfacherwerb, OnBtnMehrfacherwerb)
END_MESSAGE_MAP()

CPalvornSonstAntraegeDialog::CPalvornSonstAntraegeDialog(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent)
    : CSteuerAntraegeDialog(
          &SchenkStErklAlternative::m_SteuerfreiProgression, PalvornSonstAntraegeFormular(umgebung.GetSchenkStErklAlternative()), parent,
          umgebung.GetSchenkStErklAlternative(), dynamic_cast<CNDocument*>(document), kAntraege, kAntragSchalter,
          "Steuerbegünstigungen / Anträge", {IDOK, IDCANCEL, E09::BtnProgressionsvorbehalt, E09::BtnMehrfacherwerb}, &umgebung) {}

// Any id other than the family home leaves at the first test, so ZuwendungPflege yields true
// without a look at the gift. Without an alternative the family home is open too, which also keeps
// the null pointer from being dereferenced.
bool CPalvornSonstAntraegeDialog::MarkeOffen(int id) const {
    const SchenkStErklAlternative* alt = GetZiel();
    return id != E09::Familienwohnheim || !alt || PalvornFamilienwohnheimOffen(*alt);
}

// The extern declaration in the header gives this const object external linkage; the dialog alias
// there takes its address as a template argument. It must stay below kMehrfacherwerb, which it
// refers to.
const CSteuerAntragArt<SchenkStErklAlternative> kPalvornMehrfacherwerb{
    M::kFormFile, kMehrfacherwerb, {}, "Steuerermäßigung bei mehrfachem Erwerb desselben Vermögens (§ 27 ErbStG)"};
const CSteuerAntragArt<SchenkStErklAlternative> kPalvornProgressionsvorbehalt{
    P::kFormFile, kProgressionsvorbehalt, {}, "Progressionsvorbehalt bei stfr. Auslandsvermögen (§19(2) ErbStG)"};

// The dialog lives on the stack until DoModal returns, so the environment, document and parent
// need to outlast only this call.
void PalvornZeigeSonstAntraege(PalvornDialogUmgebung& umgebung, CDocument* document, CWnd* parent) {
    CPalvornSonstAntraegeDialog dialog(umgebung, document, parent);
    dialog.DoModal();
}
