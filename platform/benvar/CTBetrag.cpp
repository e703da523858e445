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

// From 2^52 on a double holds no fraction, so such a value is already rounded at any number of
// decimals; scaling it could only overflow (1e307 at two decimals would become infinite).
bool SchonGerundet(double value, int decimals) { return std::fabs(value) >= 4503599627370496.0 / std::pow(10.0, decimals); }

}  // namespace

double CTBetrag::dAbRunden(int decimals) const {
    if (!std::isfinite(m_dValue)) return 0.0;
    if (SchonGerundet(m_dValue, decimals)) return m_dValue;
    double f;
    double s = Scaled(m_dValue, decimals, f);
    return std::floor(s) / f;
}

double CTBetrag::dAufRunden(int decimals) const {
    if (!std::isfinite(m_dValue)) return 0.0;
    if (SchonGerundet(m_dValue, decimals)) return m_dValue;
    double f;
    double s = Scaled(m_dValue, decimals, f);
    return std::ceil(s) / f;
}

double CTBetrag::dKaufmaennischRunden(int decimals) const {
    if (!std::isfinite(m_dValue)) return 0.0;
    if (SchonGerundet(m_dValue, decimals)) return m_dValue;
    double f;
    double s = Scaled(m_dValue, decimals, f);
    double r = std::floor(std::fabs(s) + 0.5);
    return (s < 0 ? -r : r) / f;
}

double TRunden(double value) { return CTBetrag(value).dKaufmaennischRunden(0); }
