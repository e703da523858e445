// Comparison of a stored legal-status version text ("3.2.1.0") with a version number given as
// its components, most significant first.
#pragma once
#include <vector>

#include "odb/PtString.h"

namespace kordavel {
// -1 when `text` is older than `number`, 1 when newer, 0 when every compared component is
// equal. An empty text is older than every number. Components are compared while `number` has
// entries; a component missing from the text counts as 0, so "3.2" equals 3, 2, 0, 0.
int CompareVersion(const PtString& text, const std::vector<int>& number);
}  // namespace kordavel
