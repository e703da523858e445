// The module's string-table texts that the computation uses (format names, sheet labels, hints),
// by their string ids.
#pragma once

namespace quemcalc {
// The text of string `id`; "" for an id the table does not hold.
const char* Text(int id);
}  // namespace quemcalc
