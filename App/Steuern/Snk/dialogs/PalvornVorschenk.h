// The gift's earlier gifts: the sheet of one earlier gift is the inheritance module's sheet over
// the gift module's record.
#pragma once
#include "ERBSNKVorschenk.h"
#include "VorschenkBlatt.h"

using CPalvornVorschenkDialog = CSteuerVorschenkBlatt<ERBSNKVorschenk>;
