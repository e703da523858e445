// Plain calendar date for the law tables and term spans; the records convert their stored dates
// into it. The empty date is 0/0/0 and compares before every real date.
#pragma once

#include <compare>

namespace law {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool IsEmpty() const { return year == 0 && month == 0 && day == 0; }
    friend auto operator<=>(const Date&, const Date&) = default;
};

}  // namespace law
