// Foreign real property: the record, its sets and the value after the exemptions.
#include "ERBSNKAuslGV.h"

#include "ERBSNKAuslRelief.h"

// Attaches a record to the shared exchange and derives its taxable value through
// kordavel::WertNachBefreiung, from two amounts and the members for family home and letting.
KV_DEFINE_LAYOUT(ERBSNKAuslGV, 1, ERBSNKAuslGV_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKAuslGV)

ERBSNKAuslGV::ERBSNKAuslGV(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKAuslGV::ERBSNKAuslGV(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKAuslGV::~ERBSNKAuslGV() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKAuslGV::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    // Cleared last, so a wrapped object too shows 0 until Calc is called.
    m_SteuerpflichtigerWert = 0;
}

// The date parameter is unnamed and unused.
void ERBSNKAuslGV::Calc(PtDate) {
    m_SteuerpflichtigerWert = kordavel::WertNachBefreiung(m_GemeinerWert, m_GrundbesitzwertBeguenstigt, m_P13_1Familienheim, m_P13cVermietet);
}
