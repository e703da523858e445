// The line difference that a failing comparison of long texts prints.
#include <gtest/gtest.h>

#include "TextDiff.h"

namespace {

struct DiffCase {
    const char* name;
    const char* expected;
    const char* actual;
    int context;
    const char* diff;
};

const DiffCase kDiffCases[] = {
    {"equal texts give nothing", "a\nb\n", "a\nb\n", 3, ""},
    {"a changed line with one line around it", "1\n2\n3\n4\n5\n", "1\n2\nX\n4\n5\n", 1, "@@ -2 +2 @@\n 2\n-3\n+X\n 4\n"},
    {"a line added at the end", "1\n2\n3\n", "1\n2\n3\n4\n", 2, "@@ -2 +2 @@\n 2\n 3\n+4\n"},
    {"a line removed at the start", "0\n1\n2\n", "1\n2\n", 1, "@@ -1 +1 @@\n-0\n 1\n"},
    // Far apart: two hunks, each with its own line numbers (the second after the inserted line).
    {"two changes far apart", "a\nb\nc\nd\ne\nf\ng\nh\n", "A\na\nb\nc\nd\ne\nf\nG\nh\n", 1,
     "@@ -1 +1 @@\n+A\n a\n@@ -6 +7 @@\n f\n-g\n+G\n h\n"},
    // Near: the context joins them into one hunk.
    {"two changes near each other", "a\nb\nc\nd\n", "a\nB\nc\nD\n", 1, "@@ -1 +1 @@\n a\n-b\n+B\n c\n-d\n+D\n"},
    {"only the final line break differs", "a\nb\n", "a\nb", 3, "(the texts differ only in the line break at the end)\n"},
};

TEST(LineDiff, ShowsTheDifferingLinesWithTheirContext) {
    for (const DiffCase& c : kDiffCases) EXPECT_EQ(kvtest::LineDiff(c.expected, c.actual, c.context), c.diff) << c.name;
}

}  // namespace
