// Factor lookup over the 5.5 % tables (§§ 12, 13 BewG with Anlage 9a).
#include "law/FactorTables.h"

#include <cmath>

#include "law/Rounding.h"
#include "law/internal/TableStore.h"

namespace law {

namespace {

constexpr double kFactorMonthsPerYear = 12.0;
constexpr double kFactorDaysPerYear = 360.0;
constexpr int kMoreThan101 = 102;         // index of "more than 101 years" in the annuity table
constexpr int kFactorYearLimit = 100000;  // far beyond any term; keeps y + 1 defined

// Commercial rounding to whole units: half away from zero, with the tolerance of ERBSNK_my_floor.
double RoundCommercial(double x) {
    const double r = ERBSNK_my_floor(std::fabs(x) + 0.5);
    return x < 0 ? -r : r;
}

}  // namespace

std::span<const double> VervielfaeltigerTabelle() { return internal::TheStore().annuity; }

std::span<const double> AbzinsungTabelle() { return internal::TheStore().discount; }

double InterpolateFactor(double ti, double tj, int months, int days, PartRounding parts) {
    const double c = ti - tj;
    double r = 0.0;
    if (parts == PartRounding::Together) {
        r = ti - months * c / kFactorMonthsPerYear - days * c / kFactorDaysPerYear;
    } else {
        const double a = RoundCommercial(c * months / kFactorMonthsPerYear * 1000.0) / 1000.0;
        const double b = RoundCommercial(c * days / kFactorDaysPerYear * 1000.0) / 1000.0;
        r = ti - a - b;
    }
    return ERBSNK_my_floor(r * 1000.0 + 0.5) / 1000.0;
}

double LookupFactor(std::span<const double> table, int years, int months, int days, PartRounding parts) {
    if (table.empty()) return 0.0;
    const int last = static_cast<int>(table.size()) - 1;
    const bool inside = years >= 0 && years < last;
    const int i = inside ? years : last;
    const int j = inside ? years + 1 : last;
    return InterpolateFactor(table[i], table[j], months, days, parts);
}

double Vervielfaeltiger(int years, int months, int days) {
    const auto t = VervielfaeltigerTabelle();
    if (t.size() != static_cast<size_t>(kMoreThan101 + 1)) return 0.0;
    // Anlage 9a: a term of more than 101 years takes 18.6; nothing is interpolated beyond 101.
    const bool beyond = years > 101 || (years == 101 && (months > 0 || days > 0));
    if (years < 0 || beyond) return t[kMoreThan101];
    if (years == 101) return t[101];
    return InterpolateFactor(t[years], t[years + 1], months, days);
}

namespace {

// 1.055^-n has no last row: the years beyond the table are read from the formula.
double DiscountLookup(int years, int months, int days, PartRounding parts) {
    const auto t = AbzinsungTabelle();
    if (t.empty()) return 0.0;
    if (years < 0)  // a negative count reads the last row, as before
        return InterpolateFactor(t.back(), t.back(), months, days, parts);
    const int y = years < kFactorYearLimit ? years : kFactorYearLimit;
    return InterpolateFactor(internal::DiscountEntry(y), internal::DiscountEntry(y + 1), months, days, parts);
}

}  // namespace

double Abzinsung(int years, int months, int days) { return DiscountLookup(years, months, days, PartRounding::Together); }

double AbzinsungKapitalforderung(int years, int months, int days) { return DiscountLookup(years, months, days, PartRounding::Separately); }

double AbzinsungGenau(int years, int months, int days) {
    if (years < 0) return 1.0;
    const double ti = std::pow(1.055, -static_cast<double>(years)), tj = ti / 1.055;
    return ti - (ti - tj) * (months / kFactorMonthsPerYear + days / kFactorDaysPerYear);
}

}  // namespace law
