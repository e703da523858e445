// Earlier acquisition record of the inheritance module: attach-only construction.
#include "ERBVorschenk.h"

// Connects the record to a new reference object or to one handed in; either way Init runs the
// attach exchange.
KV_DEFINE_LAYOUT(ERBVorschenk, 1, ERBVorschenk_LAYOUT)
KV_DEFINE_COMPANIONS(ERBVorschenk)

ERBVorschenk::ERBVorschenk(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0)
{
    Init();
}

ERBVorschenk::ERBVorschenk(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n)
{
    Init();
}

ERBVorschenk::~ERBVorschenk()
{
    // Released here because the record's members are gone once the base class destructor runs.
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBVorschenk::Init()
{
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
