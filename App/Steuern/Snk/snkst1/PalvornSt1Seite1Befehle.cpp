// The commands of page 1 of the main gift return that are not entry dialogs: the currency box of
// the older return.
#include "PalvornFormIds.h"
#include "PalvornSt1FormView.h"
#include "SchenkSt1.h"
#include "SchenkStErklAlternative.h"
#include "dervint/Format.h"
#include "law/Rechtsperiode.h"

namespace {
namespace FA = FormIds::SNK_1;
}  // namespace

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
