// Factor lookup over the 5.5 % tables (§§ 12, 13 BewG with Anlage 9a).
#include "law/FactorTables.h"

#include "law/Rounding.h"
#include "law/internal/TableStore.h"

#include <cmath>

namespace law {

namespace {

constexpr double kMonthsPerYear = 12.0;
constexpr double kDaysPerYear = 360.0;

// Commercial rounding to whole units: half away from zero, with the tolerance of ERBSNK_my_floor.
double RoundCommercial(double x)
{
    const double r = ERBSNK_my_floor(std::fabs(x) + 0.5);
    return x < 0 ? -r : r;
}

}  // namespace

std::span<const double> VervielfaeltigerTabelle()
{
    return internal::TheStore().annuity;
}

std::span<const double> AbzinsungTabelle()
{
    return internal::TheStore().discount;
}

double InterpolateFactor(double ti, double tj, int months, int days, PartRounding parts)
{
    const double c = ti - tj;
    double r = 0.0;
    if (parts == PartRounding::Together) {
        r = ti - months * c / kMonthsPerYear - days * c / kDaysPerYear;
    } else {
        const double a = RoundCommercial(c * months / kMonthsPerYear * 1000.0) / 1000.0;
        const double b = RoundCommercial(c * days / kDaysPerYear * 1000.0) / 1000.0;
        r = ti - a - b;
    }
    return ERBSNK_my_floor(r * 1000.0 + 0.5) / 1000.0;
}

double LookupFactor(std::span<const double> table, int years, int months, int days, PartRounding parts)
{
    if (table.empty())
        return 0.0;
    const int last = static_cast<int>(table.size()) - 1;
    const bool inside = years >= 0 && years < last;
    const int i = inside ? years : last;
    const int j = inside ? years + 1 : last;
    return InterpolateFactor(table[i], table[j], months, days, parts);
}

double Vervielfaeltiger(int years, int months, int days)
{
    return LookupFactor(VervielfaeltigerTabelle(), years, months, days);
}

double Abzinsung(int years, int months, int days)
{
    return LookupFactor(AbzinsungTabelle(), years, months, days);
}

double AbzinsungKapitalforderung(int years, int months, int days)
{
    return LookupFactor(AbzinsungTabelle(), years, months, days, PartRounding::Separately);
}

}  // namespace law
