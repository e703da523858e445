// Rounding helpers over the amount class.
#include "ERBSNKRunden.h"

#include <cmath>

double Endlich(double value) { return std::isfinite(value) ? value : 0.0; }

double TAbRunden(double value) { return CTBetrag(Endlich(value)).dAbRunden(0); }

double TAufRunden(double value) { return CTBetrag(Endlich(value)).dAufRunden(0); }

double TRunden2(double value) { return CTBetrag(Endlich(value) * 100).dKaufmaennischRunden(0) / 100; }

double TRunden4(double value) { return CTBetrag(Endlich(value) * 10000).dKaufmaennischRunden(0) / 10000; }

double TAbRundenAuf(double value, double unit) {
    if (unit <= 0) return TAbRunden(value);
    return CTBetrag(Endlich(value) / unit).dAbRunden(0) * unit;
}
