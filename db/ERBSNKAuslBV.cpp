// Foreign business assets: the record, its sets and the value after relief.
#include "ERBSNKAuslBV.h"

#include "ERBSNKAuslRelief.h"

// Attaches a record to the shared exchange and derives its taxable value from four of its members
// through kordavel::WertNachVerschonung.
KV_DEFINE_LAYOUT(ERBSNKAuslBV, 1, ERBSNKAuslBV_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKAuslBV)

ERBSNKAuslBV::ERBSNKAuslBV(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKAuslBV::ERBSNKAuslBV(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKAuslBV::~ERBSNKAuslBV() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKAuslBV::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    // Cleared after the attach pass, so the result reads 0 until Calc has run.
    m_SteuerpflichtigerWert = 0;
}

// The date is not passed on, so it cannot influence the result.
void ERBSNKAuslBV::Calc(PtDate) {
    m_SteuerpflichtigerWert = kordavel::WertNachVerschonung(m_GemeinerWert, m_GrundbesitzwertBeguenstigt, m_LageDesBetriebs, m_P13abOptionsverschonung);
}
