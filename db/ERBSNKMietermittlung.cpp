// Yearly rent record of a room: attach-only construction.
#include "ERBSNKMietermittlung.h"

// Ties a rent record to its storage object for as long as the record lives. Both constructors end
// in Init, which runs the attach exchange, and the destructor runs the release exchange through
// the same MapDataExchange.
KV_DEFINE_LAYOUT(ERBSNKMietermittlung, 1, ERBSNKMietermittlung_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKMietermittlung)

ERBSNKMietermittlung::ERBSNKMietermittlung(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { Init(); }

ERBSNKMietermittlung::ERBSNKMietermittlung(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKMietermittlung::~ERBSNKMietermittlung() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKMietermittlung::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
