// Instalment terms of a capital claim and their companions.
#include "ERBSNKKapWAng.h"

KV_DEFINE_LAYOUT(ERBSNKKapWAng, 1, ERBSNKKapWAng_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKKapWAng)

ERBSNKKapWAng::~ERBSNKKapWAng() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKKapWAng::InitEmbedded() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
