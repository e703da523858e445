// Set walks of the valuation hooks (BewertungsSets.h), with what only the inheritance
// declaration reads before a hook changes it: the heirs and their shares of an item.
#pragma once
#include "BewertungsSets.h"

class ERBStErklAlternative;

namespace erbbew {

// Whether everything the removal of the item touches can be read: the item with what it owns,
// its shares, their heirs with all their shares, and the estate-item set.
bool GegenstandLesbar(ERBStErklAlternative& alt, ERBVermoegensgegenstandQOnDemand& od);
// Whether every heir can be read: an item made now, or a held record that stands alone again,
// is divided among all of them, and a division from the readable ones would not add up.
bool ErbenLesbar(ERBStErklAlternative& alt);

}  // namespace erbbew
