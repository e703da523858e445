// Asset-register line of a farm: the record and its companion sets.
#include "ERBSNKAnlagenverzeichnis.h"

KV_DEFINE_RECORD(ERBSNKAnlagenverzeichnis, 1, ERBSNKAnlagenverzeichnis_LAYOUT)
