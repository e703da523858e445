// Base-value rule of a business, embedded in the business record and the joint-assets statement.
#include "ERBSNKBasiswert.h"

KV_DEFINE_LAYOUT(ERBSNKBasiswert, 1, ERBSNKBasiswert_LAYOUT)

ERBSNKBasiswert::~ERBSNKBasiswert() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKBasiswert::InitEmbedded() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
