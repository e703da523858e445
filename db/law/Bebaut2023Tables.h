// Published figures of the valuation of built plots for valuation dates from 2023 (§ 265 Abs. 14
// and 16 BewG): the total useful lives of Anlage 22 as of 2023, the value ratios of Anlage 25 as
// of 2023 (read by linear interpolation), the amounts of Anlage 23 indexed by the consumer price
// index of each valuation year (§ 187 Abs. 3), and the multiplier and discount factor of
// Anlagen 21 and 26 by the rules of the date. Read once from data/law/ (bewg_anlage22_2023.csv,
// bewg_anlage25_2023.csv, bewg_anlage23_indexiert.csv); the fallback rates of §§ 188 and 193 are
// in law/Zinssaetze.h. A figure the tables do not hold as published is named in `missing`; where
// a stand-in value exists it is given with it, and the result that rests on it is provisional.
#pragma once

#include <string>
#include <vector>

#include "law/Date.h"
#include "law/TableValue.h"
#include "law/Zinssaetze.h"

namespace law {

// Anlage 22 as of 2023, by the building types of the 2016 list (0..46).
TableValue Gesamtnutzungsdauer2023(int art2016);

// Anlage 25 as of 2023: `teil` 1 (one- and two-family houses, condominiums) or 2 (the other
// kinds). Linear between the grid points in both directions; outside the grid the nearest
// point (no extrapolation).
TableValue Wertzahl2023(int teil, double vorlaeufigerSachwert, double bodenwertJeQm);

// Anlage 23 as of 2023 for valuation dates in `jahr` (0: an empty date, the newest row): the
// indexed amounts of I.1 and I.2.
// `found` when a row stands for the year; `missing` names the figure when the year's consumer
// price index is not held as published (the amounts then rest on a derived index) or another
// year's row stands in.
struct Bewirtschaftungsbetraege {
    bool found = false;
    int jahr = 0;                     // year of the row used
    double verwaltungWohnung = 0;     // euro per dwelling and year
    double verwaltungGarage = 0;      // euro per garage or parking space and year
    double instandhaltungQm = 0;      // euro per square metre of living area and year
    double instandhaltungGarage = 0;  // euro per garage or parking space and year
    std::string missing;
};
Bewirtschaftungsbetraege Bewirtschaftungskosten2023(int jahr);
// Anlage 23 as of 2023, the percentages: loss of rent for housing (I.3: 2 %), administration and
// loss of rent for other use (II.1: 3 %, II.3: 4 %), and the share of the housing maintenance
// per square metre that other use bears (II.2) by the group of Anlage 24 Teil II the building
// belongs to (13: 50 %; 15, 16, 18: 30 %; any other: 100 %).
inline constexpr double kMietausfallWohnen = 2.0;
inline constexpr double kVerwaltungNichtwohnen = 3.0;
inline constexpr double kMietausfallNichtwohnen = 4.0;
double InstandhaltungsanteilNichtwohnen(int gruppeAnlage24);

// Anlage 21 and 26 by the rules of `stichtag`: (q^n - 1) / (q^n (q - 1)) and 1 / q^n, rounded
// commercially to two (multiplier) and four (discount) places up to 31.12.2024, to four places
// both from 2025 (§ 265 Abs. 16 BewG). The printed formula serves every rate.
double Vervielfaeltiger(double zinsProzent, int jahre, const Date& stichtag);
double Abzinsungsfaktor(double zinsProzent, int jahre, const Date& stichtag);

// Years of the indexed amounts whose consumer price index is not held as published.
std::vector<int> Anlage23OhneAmtlichenIndex();

// Load-check failures of these tables; empty when sound.
const std::vector<std::string>& Bebaut2023Fehler();

}  // namespace law
