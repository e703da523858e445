// Young administrative assets: member list, companion sets and registry entry.
#include "ERBSNKJungesVerwVermoegen.h"

KV_DEFINE_RECORD(ERBSNKJungesVerwVermoegen, 1, ERBSNKJungesVerwVermoegen_LAYOUT)
