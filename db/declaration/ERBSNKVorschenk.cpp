// Earlier acquisition record of the gift module: attach-only construction.
#include "ERBSNKVorschenk.h"

KV_DEFINE_RECORD(ERBSNKVorschenk, 1, ERBSNKVorschenk_LAYOUT)
