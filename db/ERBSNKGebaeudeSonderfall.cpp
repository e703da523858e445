// Special-case building part: attach-only construction.
#include "ERBSNKGebaeudeSonderfall.h"

// Keeps a building part under the shared exchange from construction to destruction.
// ERBSNKGebaeude::AddSonderfaelle makes new ones through the database constructor and stores each
// before appending it to its set.
KV_DEFINE_LAYOUT(ERBSNKGebaeudeSonderfall, 1, ERBSNKGebaeudeSonderfall_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKGebaeudeSonderfall)

ERBSNKGebaeudeSonderfall::ERBSNKGebaeudeSonderfall(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { Init(); }

ERBSNKGebaeudeSonderfall::ERBSNKGebaeudeSonderfall(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKGebaeudeSonderfall::~ERBSNKGebaeudeSonderfall() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKGebaeudeSonderfall::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
