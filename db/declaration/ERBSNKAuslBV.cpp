// Foreign business assets: the record, its sets and the value after relief.
#include "ERBSNKAuslBV.h"

#include "ERBSNKAuslRelief.h"
#include "law/Rechtsperiode.h"

// Defines the stored record and derives its value after relief, which is not stored, so Calc must
// run again after an attach.
KV_DEFINE_RECORD(ERBSNKAuslBV, 1, ERBSNKAuslBV_LAYOUT)

void ERBSNKAuslBV::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    m_SteuerpflichtigerWert = 0;
    m_VerschonungFehlt.clear();
}

void ERBSNKAuslBV::Calc(PtDate stichtag) {
    // At location code 1, 1000 with 400 favoured leaves 600 under the full option.
    m_SteuerpflichtigerWert =
        kordavel::WertNachVerschonung(m_GemeinerWert, m_GrundbesitzwertBeguenstigt, m_LageDesBetriebs,
                                      antwort::Ja<&ERBSNKAuslBV::m_P13abOptionsverschonung>(*this), LawDate(stichtag), m_VerschonungFehlt);
}
