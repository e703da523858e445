// Rounding helpers over the amount class.
#include "ERBSNKRunden.h"

#include <cmath>

double Endlich(double value) { return std::isfinite(value) ? value : 0.0; }

// A zero is rounded already (the amount class gives it back as it is, its sign too): most of a
// farm's use lines and areas are empty, and the valuation rounds each of them several times.
double TAbRunden(double value) {
    const double v = Endlich(value);
    return v == 0 ? v : CTBetrag(v).dAbRunden(0);
}

double TAufRunden(double value) {
    const double v = Endlich(value);
    return v == 0 ? v : CTBetrag(v).dAufRunden(0);
}

double TRunden2(double value) { return CTBetrag(Endlich(value) * 100).dKaufmaennischRunden(0) / 100; }

double TRunden4(double value) { return CTBetrag(Endlich(value) * 10000).dKaufmaennischRunden(0) / 10000; }

double TAbRundenAuf(double value, double unit) {
    if (unit <= 0) return TAbRunden(value);
    return CTBetrag(Endlich(value) / unit).dAbRunden(0) * unit;
}
