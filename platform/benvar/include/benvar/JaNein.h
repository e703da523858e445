// The word a yes/no pair stores (written to disk: the values never change): 1 yes, 16 no, 0 not
// answered. Defined once, at the bottom layer: the record library names it among its stored
// codes, the form layer reads and writes it from two boxes.
#pragma once

namespace benvar::JaNein {
enum Code : int {
    Ja = 1,
    Nein = 16,
};
}  // namespace benvar::JaNein
