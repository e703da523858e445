// The definitions of the valuation hooks (BewertungsHooks.h), for the one source of each module
// that instantiates them for its owner: `template class BewertungsHooks<Eigner>;`.
#pragma once
#include <optional>
#include <vector>

#include "BewertungsHooks.h"
#include "BewertungsSets.h"
#include "ERBSNKBBW20b.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKNeuAuswahl.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt13.h"
#include "law/Rechtsperiode.h"
#include "tolvane/SteuernStoreList.h"

// clang-format off
#include "BewertungsHooksNeu.inl"
#include "BewertungsHooksVerbinden.inl"
#include "BewertungsHooksLoeschen.inl"
// clang-format on
