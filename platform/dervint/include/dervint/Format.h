// German number and date texts of the forms: "1.234,56" for amounts, "31.12.2008" for dates.
// Reading is strict: a text that is no number or no calendar date is refused, so that a typing
// error never becomes a stored value.
#pragma once
#include <string>

#include "odb/PtDate.h"

namespace dervint {

// An amount of 0.0001 (within 0.000001) is a zero the user typed; an empty field holds 0.
constexpr double kGetippteNull = 0.0001;
bool IsGetippteNull(double value);

// Number with `decimals` places, thousands grouped by "." and "," before the decimals, rounded
// commercially (half away from zero on the decimal value).
std::string FormatZahl(double value, int decimals, bool group = true);
// Up to `maxDecimals` places, trailing zeros dropped but at least `minDecimals` kept.
std::string FormatZahlKurz(double value, int minDecimals, int maxDecimals);
// Reads "1.234,56", "1234,56", "-17", "0,5". Dots must group thousands. False on anything else,
// and on a number beyond ±999.999.999.999,99, which no entry takes (`ausserhalb` then true).
bool ParseZahl(const std::string& text, double& out, bool* ausserhalb = nullptr);

std::string FormatDatum(const PtDate& date);  // "31.12.2008"; "" for the empty date
// Reads "31.12.2008", "1.1.2009" and "31122008"; "" gives the empty date. False when the
// text is no calendar date.
bool ParseDatum(const std::string& text, PtDate& out);

// Text from a record (a name, a description) as it may reach a terminal or a text file: control
// characters (an escape sequence, a line break inside a name) become their visible symbols
// (U+2400 to U+2421), C1 controls and bytes that are no UTF-8 become "?". The renderer's own
// line breaks are added after this.
std::string Sichtbar(const std::string& text);

}  // namespace dervint
