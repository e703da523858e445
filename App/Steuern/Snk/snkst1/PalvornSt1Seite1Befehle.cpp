// The commands of page 1 of the main gift return that are not entry dialogs: the currency box of
// the older return and the firm's stamp.
#include "PalvornFormIds.h"
#include "PalvornSt1FormView.h"
#include "SchenkMainApp.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "dervint/Format.h"
#include "dolmar/Mandant.h"
#include "kavrel/KanzleiStempel.h"
#include "law/Rechtsperiode.h"

namespace {
namespace F = FormIds::SNK_MB12_1;
namespace FA = FormIds::SNK_1;
}  // namespace

void CPalvornSt1FormView::OnClickedEBVKanzlei() {
    CPalvornSt1Document* doc = GetSt1Document();
    if (IsReadOnly() || !doc || !Alt() || doc->m_nAktSeite != 1) return;
    TKanzleiStempel stempel;
    const unsigned mandant = doc->GetMandant() ? doc->GetMandant()->Getm_MandantenNr() : 0;
    if (TKanzleiStempelKoordinator::GetStempel(SchenkMainApp::kModulArt, mandant, stempel) != 0) {
        AfxMessageBox(kOhneStempel, MB_OK | MB_ICONINFORMATION);
        return;
    }
    SetFormItemText(F::EBVName, stempel.Name());
    SetFormItemText(F::EBVStrasse, stempel.m_Strasse);
    SetFormItemText(F::EBVPLZ, stempel.m_PLZ);
    SetFormItemText(F::EBVOrt, stempel.m_Ort);
    SetFormItemText(F::EBVTelefon, stempel.m_Telefon);
    // The stamp has no post box: the one typed before belongs to another address.
    SetFormItemText(F::EBVPLZPostfach, "");
    SetFormItemText(F::EBVPostfach, "");
    doc->UserModified(1);
}

std::string CPalvornSt1FormView::NurEuroText() {
    // From 1.1.2002 the Deutsche Mark is no longer legal tender (StEuglG): such a gift is
    // declared in euro, and the computation reads it so whatever the box says.
    return "Für Schenkungen ab dem " + dervint::FormatDatum(AlsPtDate(law::ErsterTag(law::Periode::Euro))) +
           " sind die Beträge in Euro anzugeben. Die Erklärung bleibt in Euro.";
}

void CPalvornSt1FormView::OnClickBetragInEuro() {
    CPalvornSt1Document* doc = GetSt1Document();
    SchenkStErklAlternative* alt = Alt();
    if (!doc || !alt || IsReadOnly() || !FindItem(FA::BetragInEuro)) return;
    // What the page holds goes into the records first (the gift date among it): an entry the
    // page refuses stops the press, and the user was told which.
    if (St1() && !UpdateData(TRUE)) return;
    const bool euro = alt->m_BetragInEuro != 0;
    if (euro && law::Ab(law::Periode::Euro, alt->m_SchenkungsDatum, law::LeeresDatum::NeuesRecht)) {
        AfxMessageBox(NurEuroText(), MB_OK | MB_ICONINFORMATION);
        SetFormItemText(FA::BetragInEuro, "1");
        return;
    }
    alt->m_BetragInEuro = euro ? 0 : 1;
    SetFormItemText(FA::BetragInEuro, euro ? "" : "1");
    doc->UserModified(1);
    UpdateSummeSchenkfallkosten();
}

void CPalvornSt1FormView::UpdateSummeSchenkfallkosten() {
    if (!Alt() || !St1()) return;
    if (!UpdateData(TRUE)) return;
    UpdateData(FALSE);
}
