// The gift's family-home annex document: its pages and print entries.
#include "CPalvornP13_1_2009Document.h"

#include "ERBSNKBBW2.h"
#include "ERBSNKErwerber.h"
#include "Familienheim.h"
#include "SchenkMainApp.h"
#include "SchenkStErklAlternative.h"

void CPalvornP13_1_2009Document::GetDocInfo(CNDocInfo& info) {
    info.SetTitle("Steuerbefreiung § 13 Abs. 1 ErbStG");
    info.AddPage("Seite 1");
}

// Without an alternative the answer is false, so no relationship code is read through a null
// pointer.
bool CPalvornP13_1_2009Document::DarfBeantragen() const {
    SchenkStErklAlternative* alt = GetSchenkStErklAlternative();
    return alt && familienheim::DarfBeantragen(alt->m_VerwandVerhaeltnis, false);
}

// Hands out the application's own list by reference, so a change made through it outlives this
// document.
std::vector<uint32_t>& CPalvornP13_1_2009Document::Druckliste() const { return GetApp()->m_PrtP13_1_2009; }

bool CPalvornP13_1_2009Document::NimmtGrundstueck(const ERBSNKBBW2& plot) const {
    return antwort::Ja<&ERBSNKBBW2::m_bGVFamilienheim>(plot) && GetSchenkStErklAlternative();
}

// The stored application alone is not enough: a row still marked as applied drops out of print
// once the relationship no longer qualifies.
bool CPalvornP13_1_2009Document::DrucktErwerber(const ERBSNKErwerber& e) {
    return antwort::Ja<&ERBSNKErwerber::m_P13_1_Beantragt>(e) && DarfBeantragen();
}
