// Earlier acquisition record of the gift module: attach-only construction.
#include "ERBSNKVorschenk.h"

// Connects the record to a new reference object made in the given database or to an object handed
// in.
KV_DEFINE_LAYOUT(ERBSNKVorschenk, 1, ERBSNKVorschenk_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKVorschenk)

ERBSNKVorschenk::ERBSNKVorschenk(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0)
{
    // Init runs in the constructor body because the exchange needs the base class and the record's
    // own members to be constructed already.
    Init();
}

ERBSNKVorschenk::ERBSNKVorschenk(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n)
{
    Init();
}

ERBSNKVorschenk::~ERBSNKVorschenk()
{
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKVorschenk::Init()
{
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
