// Definitions of the test record classes.
#include "TestRecords.h"

KV_DEFINE_RECORD(TRLeaf, 1, TRLeaf_LAYOUT)
KV_DEFINE_RECORD(TRChild, 1, TRChild_LAYOUT)
KV_DEFINE_RECORD(TRRoot, 1, TRRoot_LAYOUT)
