// Instalment terms of a capital claim and their companions.
#include "ERBSNKKapWAng.h"

KV_DEFINE_RECORD(ERBSNKKapWAng, 1, ERBSNKKapWAng_LAYOUT)
