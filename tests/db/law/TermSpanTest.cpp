// Term spans with 30-day months (both end days counted) and their instalment counts.
#include <gtest/gtest.h>

#include "law/FactorTables.h"
#include "law/TermSpan.h"

namespace {

using law::CountRounding;
using law::Date;
using law::DayCap;
using law::Span;

struct SpanCase {
    Date from;
    Date to;
    DayCap cap;
    Span expected;
    const char* working;
};

const SpanCase kSpans[] = {
    {{2020, 1, 15}, {2025, 1, 14}, DayCap::Capped, {5, 0, 0}, "days 14-15+1 = 0"},
    {{2020, 1, 15}, {2025, 1, 10}, DayCap::Capped, {4, 11, 26}, "days 10-15+1 = -4: borrow a month, -4+30"},
    {{2020, 1, 1}, {2020, 1, 31}, DayCap::Capped, {0, 0, 30}, "31 days capped at 30"},
    {{2020, 1, 1}, {2020, 1, 31}, DayCap::Uncapped, {0, 0, 31}, "due date: no cap"},
    {{2020, 1, 1}, {2029, 12, 31}, DayCap::Capped, {9, 11, 30}, "= 10 years"},
    {{2020, 1, 1}, {2029, 10, 1}, DayCap::Capped, {9, 9, 1}, ""},
    {{2020, 1, 1}, {2020, 1, 1}, DayCap::Capped, {0, 0, 1}, "the same day counts one day"},
    {{2020, 3, 20}, {2021, 2, 10}, DayCap::Capped, {0, 10, 21}, "months 2-3 -> 11, years 0; days -9 -> 21, months 10"},
    {{2020, 5, 10}, {2020, 3, 1}, DayCap::Capped, {-1, 9, 22}, "end before start: years below 0"},
};

TEST(TermSpan, YearsMonthsDays) {
    for (const SpanCase& c : kSpans) {
        const Span s = law::TermSpan(c.from, c.to, c.cap);
        EXPECT_EQ(s, c.expected) << c.working << ": got " << s.years << "y " << s.months << "m " << s.days << "d";
    }
}

TEST(TermSpan, TermCountsEveryBegunInstalment) {
    // 2020-01-01..2029-10-01 quarterly: 9 + 9/12 + 1/360 = 9.7528 years, x 4 = 39.01 -> 40 instalments
    const Span term = law::TermSpan({2020, 1, 1}, {2029, 10, 1});
    const double count = law::InstalmentCount(term, 4, CountRounding::Up);
    EXPECT_EQ(count, 40);
    EXPECT_EQ(law::SpanFromInstalments(count, 4), (Span{10, 0, 0}));
}

TEST(TermSpan, MonthlyPensionOverTenYears) {
    // 9y 11m 30d = 10 years, x 12 = 120 instalments -> 10 years -> Anlage 9a 7.745
    const Span term = law::TermSpan({2020, 1, 1}, {2029, 12, 31});
    const double count = law::InstalmentCount(term, 12, CountRounding::Up);
    EXPECT_EQ(count, 120);
    const Span back = law::SpanFromInstalments(count, 12);
    EXPECT_DOUBLE_EQ(law::Vervielfaeltiger(back.years, back.months, back.days), 7.745);
}

TEST(TermSpan, DeferralCountsOnlyFullInstalments) {
    // next instalment on the valuation date: 1 day = 12/360 of a monthly period -> 0
    EXPECT_EQ(law::InstalmentCount(law::TermSpan({2020, 1, 1}, {2020, 1, 1}), 12, CountRounding::Down), 0);
    // two months and one day ahead: (2/12 + 1/360) x 12 = 2.03 -> 2 periods -> 0y 2m 0d
    const double count = law::InstalmentCount(law::TermSpan({2020, 1, 1}, {2020, 3, 1}), 12, CountRounding::Down);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(law::SpanFromInstalments(count, 12), (Span{0, 2, 0}));
}

TEST(TermSpan, QuarterlyCountBackToMonths) {
    // 7 quarters = 1.75 years -> 1y 9m 0d
    EXPECT_EQ(law::SpanFromInstalments(7, 4), (Span{1, 9, 0}));
}

struct DueCase {
    law::Date from, to;
    Span expected;
    const char* working;
};

// From a valuation date to a due date the valuation day itself does not count (§ 187 Abs. 1,
// § 188 Abs. 2 BGB): due on the same day of the month n years later is n years exactly.
const DueCase kDue[] = {
    {{2020, 1, 1}, {2021, 1, 1}, {1, 0, 0}, "exactly 1 year"},
    {{2020, 1, 1}, {2020, 12, 31}, {0, 11, 29}, "a day less: 11 months, 30 - 1 = 29 days (the 31st counts as 30th)"},
    {{2020, 1, 1}, {2021, 1, 2}, {1, 0, 1}, "a day more"},
    {{2020, 1, 1}, {2024, 1, 1}, {4, 0, 0}, "exactly 4 years"},
    {{2020, 1, 1}, {2023, 12, 31}, {3, 11, 29}, "4 years less a day"},
    {{2020, 1, 1}, {2030, 1, 1}, {10, 0, 0}, "exactly 10 years (the both-ends count gave 10 y 0 m 1 d)"},
    {{2020, 1, 1}, {2030, 1, 2}, {10, 0, 1}, "10 years and a day"},
    {{2020, 3, 31}, {2022, 4, 1}, {2, 0, 1}, "2 y 1 m, 1 - 30 = -29 days: borrow a month, 1 day"},
    {{2020, 1, 15}, {2020, 1, 15}, {0, 0, 0}, "due on the valuation date"},
    {{2020, 6, 1}, {2019, 1, 1}, {-2, 7, 0}, "due date passed: negative years"},
};

TEST(TermSpan, SpanToDueDateCountsAsTheLaw) {
    for (const DueCase& c : kDue) EXPECT_EQ(law::SpanToDueDate(c.from, c.to), c.expected) << c.working;
}

TEST(TermSpan, NoInstalmentsGiveEmptySpan) {
    const Span term = law::TermSpan({2020, 1, 1}, {2029, 12, 31});
    EXPECT_EQ(law::InstalmentCount(term, 0, CountRounding::Up), 0);
    EXPECT_EQ(law::SpanFromInstalments(120, 0), Span{});
}

}  // namespace
