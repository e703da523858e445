// Tolerant floor and ceiling. The tolerances (0.99999 and 0.000001) are frozen: stored capital
// values of earlier declarations were computed with them.
#include "law/Rounding.h"

#include <cmath>

namespace {

constexpr double kWholeFrom = 0.99999;  // a fraction at or above this is a whole unit
constexpr double kNoneUpTo = 0.000001;  // a fraction up to this is none

double WholePart(double a) {
    double b = std::floor(a);
    if (a - b >= kWholeFrom) b += 1.0;
    return b;
}

}  // namespace

double ERBSNK_my_floor(double x) {
    if (!std::isfinite(x)) return 0.0;
    const double b = WholePart(std::fabs(x));
    if (x >= 0.0) return b;
    return (-x - b > kNoneUpTo) ? -(b + 1.0) : -b;
}

double ERBSNK_my_ceil(double x) {
    if (!std::isfinite(x)) return 0.0;
    const double b = WholePart(std::fabs(x));
    if (x >= 0.0) return (x - b > kNoneUpTo) ? b + 1.0 : b;
    return -b;
}
