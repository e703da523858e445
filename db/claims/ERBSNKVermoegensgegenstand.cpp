// Plain asset value line and its companions.
#include "ERBSNKVermoegensgegenstand.h"

KV_DEFINE_RECORD(ERBSNKVermoegensgegenstand, 1, ERBSNKVermoegensgegenstand_LAYOUT)
