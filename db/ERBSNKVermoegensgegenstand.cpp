// Plain asset value line and its companions.
#include "ERBSNKVermoegensgegenstand.h"

// Ties the value line's members to their object: InitEmbedded runs the attach exchange, and the
// destructor runs the release exchange through MapDataExchange.
KV_DEFINE_LAYOUT(ERBSNKVermoegensgegenstand, 1, ERBSNKVermoegensgegenstand_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKVermoegensgegenstand)

ERBSNKVermoegensgegenstand::~ERBSNKVermoegensgegenstand() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKVermoegensgegenstand::InitEmbedded() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
