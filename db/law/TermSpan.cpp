// Date spans with 30-day months and 360-day years, as the multiplier tables are read
// (§ 13 Abs. 1 BewG with Anlage 9a: whole years interpolated by months and days).
#include "law/TermSpan.h"

#include <algorithm>
#include <cmath>

#include "law/Rounding.h"

namespace law {

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerMonth = 30;
constexpr double kDaysPerYear = 360.0;
// Far beyond any term a table reads (102 years); keeps int conversions defined.
constexpr double kYearLimit = 1.0e6;

// Years and months from `from` to `to`, days not yet counted.
Span WholeMonths(const Date& from, const Date& to) {
    Span s;
    s.years = to.year - from.year;
    s.months = to.month - from.month;
    if (s.months < 0) {
        s.months += kMonthsPerYear;
        s.years -= 1;
    }
    return s;
}

// Negative days take a month of 30 days from the months (or from the years).
void BorrowMonth(Span& s) {
    if (s.days >= 0) return;
    if (s.months > 0) {
        s.months -= 1;
    } else {
        s.years -= 1;
        s.months = kMonthsPerYear - 1;
    }
    s.days += kDaysPerMonth;
}

}  // namespace

double Span::InYears() const { return years + months / double(kMonthsPerYear) + days / kDaysPerYear; }

Span TermSpan(const Date& from, const Date& to, DayCap cap) {
    Span s = WholeMonths(from, to);
    s.days = to.day - from.day + 1;
    if (cap == DayCap::Capped && s.days > kDaysPerMonth) s.days = kDaysPerMonth;
    BorrowMonth(s);
    return s;
}

Span SpanToDueDate(const Date& from, const Date& to) {
    Span s = WholeMonths(from, to);
    // 30-day months (German 30/360 day count): the 31st of a month counts as its 30th
    s.days = std::min(to.day, kDaysPerMonth) - std::min(from.day, kDaysPerMonth);
    BorrowMonth(s);
    return s;
}

double InstalmentCount(const Span& span, int perYear, CountRounding rounding) {
    const double periods = span.InYears() * perYear;
    return rounding == CountRounding::Up ? ERBSNK_my_ceil(periods) : ERBSNK_my_floor(periods);
}

Span SpanFromInstalments(double count, int perYear) {
    if (perYear == 0 || !std::isfinite(count)) return {};
    const double u = std::clamp(count / perYear, -kYearLimit, kYearLimit);
    const double wholeYears = ERBSNK_my_floor(u);
    const double k = (u - wholeYears) * kMonthsPerYear;
    const double wholeMonths = ERBSNK_my_floor(k);
    Span s;
    s.years = static_cast<int>(wholeYears);
    s.months = static_cast<int>(wholeMonths);
    s.days = static_cast<int>(std::trunc((k - wholeMonths) * kDaysPerMonth));
    return s;
}

int CompletedYears(const Date& from, const Date& to) {
    int years = to.year - from.year;
    if (to.month < from.month || (to.month == from.month && to.day < from.day)) --years;
    return std::max(years, 0);
}

}  // namespace law
