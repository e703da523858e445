// § 23 ErbStG: annuities and other recurring benefits taxed every year from their annual value
// instead of once from their capital value, at the rate of the whole acquisition. Shared by the
// inheritance and the gift computation; each writes the sheet lines in its own words.
#pragma once
#include <string>
#include <vector>

namespace steuercalc {

// The benefits taxed annually by one way of meeting the unused allowance.
struct Jahreswerte23 {
    double kapitalwert = 0;  // their capital value (BewG §§ 13-16), part of the acquisition
    double jahreswert = 0;   // their annual value (BewG § 15)
};

// The tax due at once on the rest of the acquisition, at the rate of the whole (Abs. 1 Satz 2):
// the rest meets the allowances first; what they leave over meets the annual values.
struct Sofortsteuer23Eingabe {
    double erwerb = 0;        // the acquisition before the allowances, the capital values included
    double freibetraege = 0;  // the allowances (§§ 16, 17 ErbStG)
    double kapitalwert = 0;   // the capital values taxed annually
    double satz = 0;          // the rate of the whole acquisition, percent
};
struct Sofortsteuer23Ergebnis {
    double bemessung = 0;       // the rest of the acquisition after the allowances (may be negative)
    double gerundet = 0;        // rounded down to full hundreds (§ 10 Abs. 1 Satz 6), at least 0
    double steuer = 0;          // the tax on it, not rounded (no rule rounds a tax)
    double restFreibetrag = 0;  // the allowance the rest leaves unused
};
Sofortsteuer23Ergebnis Sofortsteuer23(const Sofortsteuer23Eingabe& e);

struct Jahressteuer23Eingabe {
    double restFreibetrag = 0;  // the allowance the rest of the acquisition leaves unused
    double satz = 0;            // the rate of the whole acquisition (Abs. 1 Satz 2), percent
    Jahreswerte23 aufzehrung;   // met by consumption (Aufzehrmethode)
    Jahreswerte23 kuerzung;     // met by reduction (Kürzungsmethode)
    std::string waehrung;       // "Euro" or "DM", for the hints
};

// The annual tax by the methods chosen: the consumption method's tax after the years the unused
// allowance lasts (with the part of the year in which it runs out), the reduction method's on the
// cut annual value. `jahressteuer` is the full annual tax; 0 when the allowance covers every
// capital value. Nothing is rounded: neither § 23 ErbStG nor §§ 13-15 BewG round the annual
// value, the ratio or the tax.
struct Jahressteuer23Ergebnis {
    double aufzehrung = 0, kuerzung = 0, jahressteuer = 0;
    // Consumption: the whole years whose annual values the allowance covers; in the year after
    // them the part of the annual value it no longer covers and the tax on it (both 0 when the
    // allowance ends with a year: that year is taxed in full).
    int freieJahre = 0;
    double teilJahreswert = 0, teilSteuer = 0;
    double quote = 0;     // reduction: the share of the annual value kept, percent
    double gekuerzt = 0;  // reduction: the annual value cut
    std::vector<std::string> hinweise;
};
Jahressteuer23Ergebnis Jahressteuer23(const Jahressteuer23Eingabe& e);

}  // namespace steuercalc
