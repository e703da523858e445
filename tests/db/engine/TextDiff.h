// The difference of two texts line by line, for tests that compare a long text with a checked-in
// copy: a failure shows the lines that differ with a few lines around them, not both texts whole.
#pragma once
#include <string>

namespace kvtest {

// The lines only in `expected` ("-"), only in `actual` ("+"), each run with up to `context`
// equal lines around it (" "), in hunks headed "@@ -line +line @@" (line numbers from 1).
// Empty when the texts are equal; a note when they differ only in the line break at the end.
std::string LineDiff(const std::string& expected, const std::string& actual, int context = 3);

}  // namespace kvtest
