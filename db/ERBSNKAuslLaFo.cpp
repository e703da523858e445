// Foreign agricultural and forestry property: the record, its sets and the value after relief.
#include "ERBSNKAuslLaFo.h"

#include "ERBSNKAuslRelief.h"

// Attaches a record to the shared exchange and computes its taxable value on request; construction
// alone leaves that value at 0.
KV_DEFINE_LAYOUT(ERBSNKAuslLaFo, 1, ERBSNKAuslLaFo_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKAuslLaFo)

ERBSNKAuslLaFo::ERBSNKAuslLaFo(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKAuslLaFo::ERBSNKAuslLaFo(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKAuslLaFo::~ERBSNKAuslLaFo() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKAuslLaFo::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    m_SteuerpflichtigerWert = 0;
}

// Uses the same helper with the same four member names as ERBSNKAuslBV::Calc, so a change to
// WertNachVerschonung affects both records.
void ERBSNKAuslLaFo::Calc(PtDate) {
    m_SteuerpflichtigerWert = kordavel::WertNachVerschonung(m_GemeinerWert, m_GrundbesitzwertBeguenstigt, m_LageDesBetriebs, m_P13abOptionsverschonung);
}
