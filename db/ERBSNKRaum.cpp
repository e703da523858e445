// Room of a building: attach-only construction; the exchange binds or creates the yearly records.
#include "ERBSNKRaum.h"

KV_DEFINE_LAYOUT(ERBSNKRaum, 1, ERBSNKRaum_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKRaum)

ERBSNKRaum::ERBSNKRaum(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { Init(); }

ERBSNKRaum::ERBSNKRaum(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKRaum::~ERBSNKRaum() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKRaum::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
