// A recorded sale of shares: the record and its companion sets.
#include "ERBSNKVerkauf.h"

KV_DEFINE_RECORD(ERBSNKVerkauf, 1, ERBSNKVerkauf_LAYOUT)
