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

CQuemAuslaendischeERBStDialog::CQuemAuslaendischeERBStDialog(CDocument* document, CWnd* parent, ERBErben* erbe)
    : CSteuerAuslSteuerDialog(kQuemAuslERBSt, document, parent) {
    m_pErbe = erbe;
    if (!m_pErbe)
        if (auto* doc = dynamic_cast<CQuemErwerberDocument*>(document)) m_pErbe = doc->GetERBErben();
}

AuslaendischeERBSNKStSet* CQuemAuslaendischeERBStDialog::EintragsSet() {
    return m_pErbe ? &m_pErbe->m_objSetERBAuslaendischeERBSt : nullptr;
}

PtBase* CQuemAuslaendischeERBStDialog::Datenbank() { return m_pErbe ? m_pErbe->GetDatabase() : nullptr; }

void CQuemAuslaendischeERBStDialog::SetzeSumme(double summe) {
    if (m_pErbe) m_pErbe->m_SummeAuslERBSt = summe;
}

void CQuemAuslaendischeERBStDialog::BerechneSumme() {
    if (m_pErbe) m_pErbe->CalcAnrechenbareAuslErbschaftssteuer();
}

void CQuemAuslaendischeERBStDialog::SpeichereEigner() {
    if (m_pErbe) m_pErbe->StoreMap(1, 0);
}

bool CQuemAuslaendischeERBStDialog::EignerNurLesen() {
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
