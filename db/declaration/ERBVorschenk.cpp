// Earlier acquisition record of the inheritance module: attach-only construction.
#include "ERBVorschenk.h"

KV_DEFINE_RECORD(ERBVorschenk, 1, ERBVorschenk_LAYOUT)
