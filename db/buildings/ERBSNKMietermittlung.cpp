// Yearly rent record of a room: attach-only construction.
#include "ERBSNKMietermittlung.h"

KV_DEFINE_RECORD(ERBSNKMietermittlung, 1, ERBSNKMietermittlung_LAYOUT)
