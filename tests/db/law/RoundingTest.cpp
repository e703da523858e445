// Tolerant rounding: values a hair below a whole number count as it; the ceiling ignores a
// surplus of up to 0.000001.
#include <gtest/gtest.h>

#include <limits>

#include "law/Rounding.h"

namespace {

struct Case {
    double x;
    double floor;
    double ceil;
    const char* why;
};

// The two tolerances differ: a fraction from 0.99999 up counts as the next whole number, while a
// surplus is ignored only up to 0.000001. Negative values are judged by their distance from zero,
// then rounded in the usual direction, so -2.5 gives -3 and -2.
const Case kCases[] = {
    {2.999995, 3, 3, "0.999995 >= 0.99999: counts as 3 for both"},
    {2.99998, 2, 3, "0.99998 < 0.99999: an ordinary fraction"},
    {2.0000005, 2, 2, "surplus 0.0000005 <= 0.000001: no rounding up"},
    {2.000002, 2, 3, "surplus 0.000002 > 0.000001: rounds up"},
    {2.5, 2, 3, ""},
    {-2.5, -3, -2, ""},
    {-2.999995, -3, -3, "|x| counts as 3"},
    {-2.0000005, -2, -2, "-x - b = 0.0000005 <= 0.000001: floor stays -2"},
    {0.0, 0, 0, ""},
    {7745.0, 7745, 7745, ""},
};

TEST(Rounding, TolerantFloorAndCeil) {
    for (const Case& c : kCases) {
        // Exact comparison is enough, as the results are whole numbers that a double holds
        // exactly.
        EXPECT_EQ(ERBSNK_my_floor(c.x), c.floor) << c.x << " " << c.why;
        EXPECT_EQ(ERBSNK_my_ceil(c.x), c.ceil) << c.x << " " << c.why;
    }
}

// NaN and both infinities become 0, so a caller cannot tell them from a real zero result.
TEST(Rounding, NonFiniteGivesZero) {
    for (double x :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(ERBSNK_my_floor(x), 0.0);
        EXPECT_EQ(ERBSNK_my_ceil(x), 0.0);
    }
}

}  // namespace
