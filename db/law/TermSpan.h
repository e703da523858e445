// Term spans between two dates in whole years, 30-day months and days (both end days counted), and
// their conversion into instalment periods and back, and whole years completed between two dates.
// Shared by the valuations of pension entitlements, capital claims and recurring benefits (§§ 12-14
// BewG, terms read from Anlage 9a) and the age of a building under § 146 Abs. 4 BewG.
#pragma once

#include "law/Date.h"

namespace law {

struct Span {
    int years = 0;
    int months = 0;
    int days = 0;

    // years + months/12 + days/360: a month weighs 1/12 and a day 1/360 of a year
    double InYears() const;
    friend bool operator==(const Span&, const Span&) = default;
};

// Capped: a day count above 30 becomes 30 (instalment terms, deferrals, pension terms).
// Uncapped: the day count may reach 31 (due date of a claim repaid in one sum).
enum class DayCap { Capped, Uncapped };

// Span from `from` to `to`, both days counted; a day shortfall borrows one 30-day month.
// The years are negative when `to` lies before `from`.
Span TermSpan(const Date& from, const Date& to, DayCap cap = DayCap::Capped);

// Span from a valuation date `from` to a due date `to` as the law counts a period (§ 187 Abs. 1,
// § 188 Abs. 2 BGB): the valuation day itself is not counted, so a claim due on the same day of
// the month ten years later runs exactly ten years, one due the day before runs 9 years,
// 11 months and 29 days. Months of 30 days (the 31st of a month counts as its 30th); a day
// shortfall borrows one month. The years are negative when `to` lies before `from`.
Span SpanToDueDate(const Date& from, const Date& to);

// Whole years completed from `from` to `to`: a year is completed on its anniversary, and the
// anniversary of 29 February is 1 March in a year without that day (a period counted from the
// beginning of its first day, § 187 Abs. 2, § 188 Abs. 2 and 3 BGB). 0 when `to` lies before the
// first anniversary; an empty `from` counts from the year 0 as the calendar does.
int CompletedYears(const Date& from, const Date& to);

// Up: a term counts every begun instalment period. Down: a deferral counts only full periods.
enum class CountRounding { Up, Down };

// Number of instalment periods in `span` at `perYear` instalments a year, tolerantly rounded.
// 0 instalments a year give 0.
double InstalmentCount(const Span& span, int perYear, CountRounding rounding);

// `count` instalment periods back into years, months and days (the days truncated toward zero).
// 0 instalments a year give the empty span.
Span SpanFromInstalments(double count, int perYear);

}  // namespace law
