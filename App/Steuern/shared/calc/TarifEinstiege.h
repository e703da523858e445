// The tariff over plain numbers, for the C entry points each module library exports to callers
// outside it (the host's jobs, the forms of the other tax): dates as yyyymmdd (0 the empty date),
// the currency flag and the new-law option as the case keeps them. The entry points themselves
// are written once below and put into a module by STEUER_TARIF_EINSTIEGE with the module's name
// prefix, so that a process holding both modules reaches each module's own.
#pragma once

#include "ErbStTarif.h"

namespace erbst {

// The tariff of one kind of acquisition: by death, or a gift (parents and grandparents are
// class II with its allowance, § 15 Abs. 1 ErbStG).
class TarifEinstiege {
public:
    constexpr explicit TarifEinstiege(bool schenkung) : m_bSchenkung(schenkung) {}

    int Steuerklasse(int verwandtschaft) const;
    double Freibetrag(int verwandtschaft, int datum, int inEuro) const;
    // Band 0-6 of an amount in the band table a computation of that case uses.
    int Wertgrenze(double betrag, int datum, int inEuro, int option) const;
    double Steuersatz(double betrag, int klasse, int datum, int inEuro, int option) const;
    int Haerteausgleich(double betrag, int klasse, int datum, int inEuro, int option) const;
    // Completed years from the taxation date to `bis`.
    int Zeitraum(int stichtag, int bis) const;

    // The case of a call: the date, the currency flag and the option as passed.
    Stichtag Fall(int datum, int inEuro, int option) const;

private:
    bool m_bSchenkung;
};

// yyyymmdd as a date; 0 or less the empty date.
PtDate EinstiegsDatum(int yyyymmdd);

}  // namespace erbst

// The six exported entry points of a module, named `PREFIX` followed by GetSteuerklasse,
// GetFreibetrag, GetWertgrenze, GetSteuersatz, Haerteausgleich and GetZeitraum, over `TARIF` (an
// erbst::TarifEinstiege). Used once in each module library's export file.
#define STEUER_TARIF_EINSTIEGE(PREFIX, TARIF)                                                                                           \
    extern "C" {                                                                                                                        \
    __attribute__((visibility("default"))) int PREFIX##GetSteuerklasse(int verwandtschaft) {                                            \
        return (TARIF).Steuerklasse(verwandtschaft);                                                                                    \
    }                                                                                                                                   \
    __attribute__((visibility("default"))) double PREFIX##GetFreibetrag(int verwandtschaft, int datum, int inEuro) {                    \
        return (TARIF).Freibetrag(verwandtschaft, datum, inEuro);                                                                       \
    }                                                                                                                                   \
    __attribute__((visibility("default"))) int PREFIX##GetWertgrenze(double betrag, int datum, int inEuro, int option) {                \
        return (TARIF).Wertgrenze(betrag, datum, inEuro, option);                                                                       \
    }                                                                                                                                   \
    __attribute__((visibility("default"))) double PREFIX##GetSteuersatz(double betrag, int klasse, int datum, int inEuro, int option) { \
        return (TARIF).Steuersatz(betrag, klasse, datum, inEuro, option);                                                               \
    }                                                                                                                                   \
    __attribute__((visibility("default"))) int PREFIX##Haerteausgleich(double betrag, int klasse, int datum, int inEuro, int option) {  \
        return (TARIF).Haerteausgleich(betrag, klasse, datum, inEuro, option);                                                          \
    }                                                                                                                                   \
    __attribute__((visibility("default"))) int PREFIX##GetZeitraum(int stichtag, int bis) { return (TARIF).Zeitraum(stichtag, bis); }   \
    }
