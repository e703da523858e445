// Special-case building part: attach-only construction.
#include "ERBSNKGebaeudeSonderfall.h"

KV_DEFINE_RECORD(ERBSNKGebaeudeSonderfall, 1, ERBSNKGebaeudeSonderfall_LAYOUT)
