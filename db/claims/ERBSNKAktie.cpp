// Generic asset or debt line: the record and its companion sets.
#include "ERBSNKAktie.h"

KV_DEFINE_RECORD(ERBSNKAktie, 1, ERBSNKAktie_LAYOUT)
