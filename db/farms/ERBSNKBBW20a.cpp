// Leased-land annex of an older-law farm: its member list.
#include "ERBSNKBBW20a.h"

KV_DEFINE_RECORD(ERBSNKBBW20a, 1, ERBSNKBBW20a_LAYOUT)
