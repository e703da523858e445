// Decimal-safe rounding of amounts.
#include "benvar/CTBetrag.h"

#include <algorithm>
#include <cmath>

namespace {

// Scale to the requested decimals and remove the binary noise of the product (12 significant
// places are far more than any amount carries) before the rounding step.
double Scaled(double value, int decimals, double& factor) {
    factor = std::pow(10.0, decimals);
    double scaled = value * factor;
    double cleaned = std::round(scaled * 1e6) / 1e6;
    if (std::fabs(cleaned - scaled) < 1e-6 * std::max(1.0, std::fabs(scaled))) return cleaned;
    return scaled;
}

}  // namespace

double CTBetrag::dAbRunden(int decimals) const {
    if (!std::isfinite(m_dValue)) return 0.0;
    double f;
    double s = Scaled(m_dValue, decimals, f);
    return std::floor(s) / f;
}

double CTBetrag::dAufRunden(int decimals) const {
    if (!std::isfinite(m_dValue)) return 0.0;
    double f;
    double s = Scaled(m_dValue, decimals, f);
    return std::ceil(s) / f;
}

double CTBetrag::dKaufmaennischRunden(int decimals) const {
    if (!std::isfinite(m_dValue)) return 0.0;
    double f;
    double s = Scaled(m_dValue, decimals, f);
    double r = std::floor(std::fabs(s) + 0.5);
    return (s < 0 ? -r : r) / f;
}

double TRunden(double value) { return CTBetrag(value).dKaufmaennischRunden(0); }
