// The companion classes of the 2009-law business valuation (owned set, dependent set, references),
// for the records that hold business valuations without needing the record itself: the
// declaration alternative's set and the holding sets of a net asset value.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKBV2009)
