// Foreign agricultural and forestry property: the record, its sets and the value after relief.
#include "ERBSNKAuslLaFo.h"

#include "ERBSNKAuslRelief.h"
#include "law/Rechtsperiode.h"

// Gives farm property the same member list and relief function as the foreign business assets, so
// a change to either affects both records.
KV_DEFINE_RECORD(ERBSNKAuslLaFo, 1, ERBSNKAuslLaFo_LAYOUT)

void ERBSNKAuslLaFo::AfterExchange(StDataExchange* ctx) {
    // Other exchange actions keep the computed value and its hint; only an attach discards them.
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    m_SteuerpflichtigerWert = 0;
    m_VerschonungFehlt.clear();
}

void ERBSNKAuslLaFo::Calc(PtDate stichtag) {
    m_SteuerpflichtigerWert = kordavel::WertNachVerschonung(m_GemeinerWert, m_GrundbesitzwertBeguenstigt, m_LageDesBetriebs,
                                                            antwort::Ja<&ERBSNKAuslLaFo::m_P13abOptionsverschonung>(*this),
                                                            LawDate(stichtag), m_VerschonungFehlt);
}
