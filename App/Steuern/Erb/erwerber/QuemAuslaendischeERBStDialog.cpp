// The foreign-tax list of an acquirer (see QuemAuslaendischeERBStDialog.h).
#include "QuemAuslaendischeERBStDialog.h"

#include "ERBErben.h"
#include "QuemErwerberDocument.h"
#include "QuemFormBasis.h"

// Column 0 is the row header (3 %).
const SteuerAuslSteuerArt kQuemAuslERBSt{
    "Anrechnung ausländischer ErbSt (§ 21 ErbStG)",
    "Anrechenbare ausländische ErbSt",
    {{"Bezeichnung des Auslandsvermögens", 40}, {"Belegenheitsstaat", 27}, {"Wert", 15}, {"ausl. ErbSt", 15}}};

namespace {
// The list itself is shared code; these member pointers tell it which members of ERBErben to work
// on, in the order entry set, sum, calculation.
const SteuerAuslSteuerGlieder<ERBErben> kQuemAuslGlieder{&ERBErben::m_objSetERBAuslaendischeERBSt, &ERBErben::m_SummeAuslERBSt,
                                                         &ERBErben::CalcAnrechenbareAuslErbschaftssteuer};
}  // namespace

CQuemAuslaendischeERBStDialog::CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe)
    : CSteuerAuslSteuerListe(kQuemAuslERBSt, kQuemAuslGlieder, document, parent) {
    m_pErbe = erbe;
    // The document is asked only when no acquirer was given. dynamic_cast yields null for a null
    // document or one of another type; m_pErbe then stays null, and Eigner and Erwerber hand that
    // null on.
    if (!m_pErbe)
        if (auto* doc = dynamic_cast<CQuemErwerberDocument*>(document)) m_pErbe = doc->GetERBErben();
}

bool CQuemAuslaendischeERBStDialog::EignerNurLesen() {
    // Without a CQuemDocument behind the dialog the list counts as editable.
    auto* doc = dynamic_cast<CQuemDocument*>(GetDocument());
    return doc && doc->IsNurLesen();
}

void CQuemAuslaendischeERBStDialog::Geaendert() {
    if (auto* doc = dynamic_cast<CQuemDocument*>(GetDocument())) doc->UserModified(1);
}

void QuemZeigeAuslaendischeERBSt(CDocument* document, CWnd* parent) {
    CQuemAuslaendischeERBStDialog dialog(document, parent);
    dialog.DoModal();
}
