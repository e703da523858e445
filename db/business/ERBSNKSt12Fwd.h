// The companion classes of the business-asset statement, for the records that refer to a
// statement (the share valuation names the statement of its corporation) without needing the
// statement itself.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKSt12)
