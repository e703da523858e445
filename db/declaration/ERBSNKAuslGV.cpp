// Foreign real property: the record, its sets and the value after the exemptions.
#include "ERBSNKAuslGV.h"

#include "ERBSNKAuslRelief.h"

KV_DEFINE_RECORD(ERBSNKAuslGV, 1, ERBSNKAuslGV_LAYOUT)

void ERBSNKAuslGV::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    m_SteuerpflichtigerWert = 0;
}

void ERBSNKAuslGV::Calc(PtDate) {
    m_SteuerpflichtigerWert =
        kordavel::WertNachBefreiung(m_GemeinerWert, m_GrundbesitzwertBeguenstigt, m_P13_1Familienheim, m_P13cVermietet);
}
