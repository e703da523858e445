// Rounding helpers of the valuation records: every rounding goes through the amount class
// CTBetrag (commercial, down, up to whole units); finer steps scale first, coarser steps divide
// first. A non-finite value rounds to 0, so no NaN or infinity reaches a stored amount.
#pragma once
#include "benvar/CTBetrag.h"  // TRunden: commercial rounding to whole units

// Rounds down to whole units (towards minus infinity).
double TAbRunden(double value);
// Rounds up to whole units.
double TAufRunden(double value);
// Commercial rounding to two decimals (multipliers) and to four decimals (discount factors).
double TRunden2(double value);
double TRunden4(double value);
// Rounds down to a multiple of `unit` (500 or 1000 for the older-law values, § 139 BewG).
double TAbRundenAuf(double value, double unit);
// `value` when finite, else 0.
double Endlich(double value);
