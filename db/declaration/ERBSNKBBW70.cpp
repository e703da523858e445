// Joint-assets statement: the record and its companion sets.
#include "ERBSNKBBW70.h"

KV_DEFINE_RECORD(ERBSNKBBW70, 1, ERBSNKBBW70_LAYOUT)
