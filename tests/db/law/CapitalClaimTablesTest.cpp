// Capital-claim tables: known rows, reported gaps, and columns outside the tables.
#include <gtest/gtest.h>

#include <string>

#include "law/CapitalClaimTables.h"

namespace {

using law::ZinsTabelle;

// Runs the claim-table lookups on fixed rows and compares the returned pair: found with a value,
// or found false with a German text in missing. The table-driven cases assert found before they
// compare the value, and the gap cases search missing only for the part that names the row, column
// or range. The cases share no state, so their order does not matter.
TEST(CapitalClaimTables, RepaymentMultiplierKnownRows) {
    struct {
        int years, months;
        double expected;
        const char* working;
    } const rows[] = {
        {1, 0, 0.487, ""},
        {3, 0, 1.394, ""},
        {10, 0, 4.113, ""},
        {100, 0, 14.814, ""},
        {150, 6, 14.814, "beyond the last row: row 100, no interpolation"},
        {0, 6, 0.244, "0 + 6*0.487/12 = 0.2435, half up"},
        {1, 6, 0.718, "0.487 + 6*(0.949-0.487)/12 = 0.718"},
    };
    for (const auto& r : rows) {
        // Days stay 0 here, so only the month interpolation is exercised: 1 year 6 months takes
        // half of the 0.462 step to year 2, 0.231, and adds it to 0.487.
        const auto v = law::MultiplikatorBarwert(r.years, r.months, 0);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, r.expected) << r.years << "y " << r.months << "m " << r.working;
    }
}

TEST(CapitalClaimTables, RepaymentMultiplierReportsMissingRow) {
    // 10 years 6 months needs row 11, which is not known
    const auto v = law::MultiplikatorBarwert(10, 6, 0);
    EXPECT_FALSE(v.found);
    // The text has to name the upper neighbour, row 11, since row 10 itself is known.
    EXPECT_NE(v.missing.find("11 Jahre"), std::string::npos) << v.missing;
}

TEST(CapitalClaimTables, AnnuityTableCells) {
    // The column numbers below index this list: 0 is 0.5 %, 4 is 2.5 %. Inserting a column would
    // shift them.
    EXPECT_EQ(law::ZinsTabelleSpalten(ZinsTabelle::Niedrig), (std::vector<double>{0.5, 1.0, 1.5, 2.0, 2.5}));
    EXPECT_EQ(law::ZinsTabelleSpalten(ZinsTabelle::Hoch).size(), 9u);
    struct {
        ZinsTabelle table;
        int years, column;
        double expected;
    } const cells[] = {
        {ZinsTabelle::Niedrig, 0, 2, 0.0},      {ZinsTabelle::Niedrig, 1, 0, 0.012}, {ZinsTabelle::Niedrig, 100, 4, 3.304},
        {ZinsTabelle::Niedrig, 100, 0, 33.746}, {ZinsTabelle::Hoch, 1, 8, 0.021},    {ZinsTabelle::Hoch, 99, 0, 0.925},
        {ZinsTabelle::Hoch, 99, 8, 5.846},
    };
    for (const auto& c : cells) {
        const auto v = law::ZinsdifferenzAnnuitaet(c.table, c.years, c.column);
        // Row 0 holds a real 0.0, so only found tells it from a gap.
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, c.expected);
    }
}

TEST(CapitalClaimTables, OutsideTheTableIsReportedNotRead) {
    // column -1: a rate below 0.5 %; column 5: a rate between 2.5 % and 3 %
    for (int column : {-1, 5}) {
        const auto v = law::ZinsdifferenzAnnuitaet(ZinsTabelle::Niedrig, 10, column);
        EXPECT_FALSE(v.found);
        EXPECT_NE(v.missing.find("Spalte " + std::to_string(column)), std::string::npos) << v.missing;
    }
    // Column 0 exists, so the year alone must cause the refusal.
    EXPECT_FALSE(law::ZinsdifferenzAnnuitaet(ZinsTabelle::Hoch, 101, 0).found);
    EXPECT_FALSE(law::ZinsdifferenzAnnuitaet(ZinsTabelle::Hoch, -1, 0).found);
    for (double rate : {0.3, 2.7, 3.0}) {
        const auto v = law::ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle::Niedrig, 1, rate);
        EXPECT_FALSE(v.found) << rate;
        EXPECT_NE(v.missing.find("außerhalb der Spalten der Tabelle 0.5 % bis 2.5 %"), std::string::npos) << v.missing;
    }
    for (double rate : {9.2, 13.6}) EXPECT_FALSE(law::ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle::Hoch, 1, rate).found) << rate;
}

TEST(CapitalClaimTables, RateBetweenColumns) {
    // 1.25 % at 1 year: 0.010 - (0.010 - 0.007) * 0.5 = 0.0085 -> 0.009
    const auto between = law::ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle::Niedrig, 1, 1.25);
    ASSERT_TRUE(between.found) << between.missing;
    EXPECT_DOUBLE_EQ(between.value, 0.009);
    // 13.5 % lies exactly on the last column, index 8, and so gives the cell read above at 99
    // years.
    EXPECT_DOUBLE_EQ(law::ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle::Hoch, 99, 13.5).value, 5.846);
    // 2 % at 50 years: the row is not known
    const auto gap = law::ZinsdifferenzAnnuitaetBeiZins(ZinsTabelle::Niedrig, 50, 2.0);
    EXPECT_FALSE(gap.found);
    EXPECT_NE(gap.missing.find("50 Jahre"), std::string::npos) << gap.missing;
}

}  // namespace
