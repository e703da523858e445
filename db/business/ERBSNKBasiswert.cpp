// Base-value rule of a business, embedded in the business record and the joint-assets statement.
#include "ERBSNKBasiswert.h"

KV_DEFINE_RECORD(ERBSNKBasiswert, 1, ERBSNKBasiswert_LAYOUT)
