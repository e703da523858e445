// Lookups in the capital-claim tables with bounds and missing-value reporting.
#include "law/CapitalClaimTables.h"

#include <cmath>
#include <cstdio>

#include "law/Rounding.h"
#include "law/internal/TableStore.h"

namespace law {

namespace {

// Looks up multipliers and interest-difference factors in tables owned by internal::TheStore. Each
// result passes through Found or Missing, which let a load error override both the value and the
// caller's message. Between two rate columns the value is interpolated from two plain column
// lookups.
constexpr int kLastRow = 100;
// Tolerance in percentage points, so that a rate with a tiny binary error still matches its
// column.
constexpr double kRateEps = 1e-9;

const internal::RateTable& Table(ZinsTabelle t) {
    const auto& s = internal::TheStore();
    return t == ZinsTabelle::Niedrig ? s.low : s.high;
}

std::string Rate(double r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g %%", r);
    return buf;
}

// A load error goes before the caller's text, since a gap in the table may merely result from it.
TableValue Missing(std::string text) {
    TableValue v;
    const auto& errors = internal::TheStore().errors;
    v.missing = errors.empty() ? std::move(text) : "Gesetzestabelle nicht geladen: " + errors.front();
    return v;
}

// With a load error present, even a value that was read is withheld and returned as 0, not found.
TableValue Found(double value) {
    TableValue v;
    v.found = internal::TheStore().errors.empty();
    v.value = v.found ? value : 0.0;
    if (!v.found) v.missing = "Gesetzestabelle nicht geladen: " + internal::TheStore().errors.front();
    return v;
}

}  // namespace

TableValue MultiplikatorBarwert(int years, int months, int days) {
    const auto& t = internal::TheStore().tilgung;
    // From 100 years on, both indices point to the last row; 99 years still has row 100 as its
    // successor.
    const bool inside = years >= 0 && years < kLastRow;
    const int i = inside ? years : kLastRow;
    const int j = inside ? years + 1 : kLastRow;
    // the next row is read only when months or days weigh it in
    const bool needNext = months != 0 || days != 0;
    // Exactly 5 years needs row 5 alone; 5 years and 3 months needs rows 5 and 6.
    for (int row : {i, j}) {
        if (row == j && !needNext) break;
        if (row >= static_cast<int>(t.size()) || !t[row])
            return Missing("Vervielfältiger Zinsdifferenz bei Ratentilgung, " + std::to_string(row) + " Jahre: Wert nicht verfügbar");
    }
    const double next = needNext ? *t[j] : *t[i];
    return Found(InterpolateFactor(*t[i], next, months, days));
}

std::vector<double> ZinsTabelleSpalten(ZinsTabelle table) { return Table(table).rates; }

TableValue ZinsdifferenzAnnuitaet(ZinsTabelle table, int years, int column) {
    const auto& t = Table(table);
    const int columns = static_cast<int>(t.rates.size());
    if (column < 0 || column >= columns)
        return Missing(t.name + ": Spalte " + std::to_string(column) + " außerhalb der " + std::to_string(columns) +
                       " Zinsspalten der Tabelle");
    // Unlike in MultiplikatorBarwert, years past the last row are refused and not held at it.
    if (years < 0 || years >= static_cast<int>(t.rows.size()))
        return Missing(t.name + ": " + std::to_string(years) + " Jahre außerhalb der Zeilen 0 bis " + std::to_string(kLastRow));
    const auto& v = t.rows[years][column];
    if (!v) return Missing(t.name + ", " + std::to_string(years) + " Jahre, Zinssatz " + Rate(t.rates[column]) + ": Wert nicht verfügbar");
    return Found(*v);
}

TableValue ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle table, int years, double ratePercent) {
    const auto& t = Table(table);
    // The test for an empty list comes first because front() and back() need an element. NaN needs
    // its own test, as it would pass both comparisons.
    if (t.rates.empty() || !std::isfinite(ratePercent) || ratePercent < t.rates.front() - kRateEps ||
        ratePercent > t.rates.back() + kRateEps) {
        std::string text =
            t.name + ": Zinssatz " + (std::isfinite(ratePercent) ? Rate(ratePercent) : "?") + " außerhalb der Spalten der Tabelle";
        if (!t.rates.empty()) text.append(" ").append(Rate(t.rates.front())).append(" bis ").append(Rate(t.rates.back()));
        return Missing(std::move(text));
    }
    // Finds the last column whose rate does not exceed the wanted one, which relies on ascending
    // rates. With columns 5, 5.5 and 6, a rate of 5.7 stops at 5.5.
    size_t c = 0;
    while (c + 1 < t.rates.size() && ratePercent > t.rates[c + 1] - kRateEps) ++c;
    // A match returns the table value unrounded. It also catches the last column, so `c + 1`
    // exists below.
    if (std::fabs(ratePercent - t.rates[c]) <= kRateEps) return ZinsdifferenzAnnuitaet(table, years, static_cast<int>(c));
    const TableValue lo = ZinsdifferenzAnnuitaet(table, years, static_cast<int>(c));
    if (!lo.found) return lo;
    const TableValue hi = ZinsdifferenzAnnuitaet(table, years, static_cast<int>(c + 1));
    if (!hi.found) return hi;
    // The share of the way to the next column: 5.7 between 5.5 and 6 gives 0.4.
    const double w = (ratePercent - t.rates[c]) / (t.rates[c + 1] - t.rates[c]);
    // Adding 0.5 before the floor rounds to three decimals: 12.3456 becomes 12346.1, then 12346,
    // then 12.346.
    return Found(ERBSNK_my_floor((lo.value - (lo.value - hi.value) * w) * 1000.0 + 0.5) / 1000.0);
}

}  // namespace law
