// Anlage 9a and 5.5 % discount tables, and the factor lookup between whole years.
#include <gtest/gtest.h>

#include <string>

#include "law/FactorTables.h"
#include "law/IncompleteTables.h"
#include "law/internal/Csv.h"
#include "law/internal/EmbeddedData.h"

namespace {

// Compares the annuity and discount tables with their formulas rounded to three places and with
// the printed annex, then the lookups built around them. A table index is a number of whole years;
// months count as twelfths and days as 360ths of the step to the next year. Abzinsung rounds the
// finished result, whereas AbzinsungKapitalforderung rounds the month and day parts separately, so
// the two can differ for the same term.
TEST(LawTables, LoadChecksPass) {
    const auto errors = law::LoadErrors();
    for (const auto& e : errors) ADD_FAILURE() << e;
}

struct Row {
    int n;
    double value;
    const char* working;
};

const Row kAnnuityRows[] = {
    {0, 0.0, "no term"},
    {1, 0.974, "1.0275*(1-1.055^-1)/0.055 = 0.97393"},
    {2, 1.897, "1.0275*(1-1.055^-2)/0.055 = 1.89709"},
    {5, 4.388, "1.0275*(1-1.055^-5)/0.055 = 4.38762"},
    {10, 7.745, "1.0275*(1-1.055^-10)/0.055 = 7.74480"},
    {20, 12.279, "1.0275*(1-1.055^-20)/0.055 = 12.27904"},
    {50, 17.397, "1.0275*(1-1.055^-50)/0.055 = 17.39724"},
    {100, 18.593, "1.0275*(1-1.055^-100)/0.055 = 18.59292"},
    {101, 18.598, "1.0275*(1-1.055^-101)/0.055 = 18.59808, as Anlage 9a prints it (was 18.596)"},
    {102, 18.6, "more than 101 years: 18.6 (§ 13 Abs. 2 BewG)"},
};

TEST(FactorTables, AnnuityRows) {
    const auto t = law::VervielfaeltigerTabelle();
    // Indexes 0 to 101 are years and 102 stands for everything above 101. The assertion also
    // protects the access to t[102] below.
    ASSERT_EQ(t.size(), 103u);
    for (const Row& r : kAnnuityRows) EXPECT_DOUBLE_EQ(t[r.n], r.value) << r.n << ": " << r.working;
}

const Row kDiscountRows[] = {
    {0, 1.0, "1.055^0"},
    {1, 0.948, "1.055^-1 = 0.94787"},
    {2, 0.898, "1.055^-2 = 0.89845"},
    {5, 0.765, "1.055^-5 = 0.76513"},
    {10, 0.585, "1.055^-10 = 0.58543"},
    {20, 0.343, "1.055^-20 = 0.34273"},
    {50, 0.069, "1.055^-50 = 0.06855"},
    {100, 0.005, "1.055^-100 = 0.00470"},
};

TEST(FactorTables, DiscountRows) {
    const auto t = law::AbzinsungTabelle();
    // The table ends at index 100, yet Abzinsung goes on beyond it, as the rows for 101 to 150
    // years show.
    ASSERT_EQ(t.size(), 101u);
    for (const Row& r : kDiscountRows) EXPECT_DOUBLE_EQ(t[r.n], r.value) << r.n << ": " << r.working;
}

// Every printed row of BewG Anlage 9a (bewg_anlage09a.csv, copied unchanged from the law text).
TEST(FactorTables, EqualsPublishedAnlage9a) {
    law::internal::Csv csv;
    std::string error;
    ASSERT_TRUE(law::internal::ParseCsv(law::internal::EmbeddedFile("bewg_anlage09a.csv"), csv, error)) << error;
    // The annex starts at 1 year: 101 rows for the years and one for ">101". Index 0 is checked
    // only in kAnnuityRows.
    ASSERT_EQ(csv.rows.size(), 102u);
    const auto t = law::VervielfaeltigerTabelle();
    for (const auto& row : csv.rows) {
        const double printed = std::stod(std::string(row[1]));
        // The last row's key is not a number, and std::stoi would throw on it, so it is matched by
        // text and compared with index 102.
        if (row[0] == ">101") {
            EXPECT_DOUBLE_EQ(t[102], printed);
        } else {
            EXPECT_DOUBLE_EQ(t[std::stoi(std::string(row[0]))], printed) << row[0] << " years";
        }
    }
}

struct Lookup {
    int years, months, days;
    double expected;
    const char* working;
};

const Lookup kVervielfaeltiger[] = {
    {10, 6, 0, 8.030, "7.745 + 6*(8.315-7.745)/12 = 8.030"},
    {0, 1, 0, 0.081, "0 + 1*0.974/12 = 0.0812"},
    {10, 0, 1, 7.747, "7.745 + (8.315-7.745)/360 = 7.7466"},
    // Anlage 9a at the end of the table: 100 years 18.593, 101 years 18.598, more than 101 years
    // 18.6, nothing interpolated beyond 101 years. (Before, 101 years read 18.596 and 101 years
    // 6 months 18.598 by interpolation towards 18.6.)
    {100, 0, 0, 18.593, "Anlage 9a, 100 years: 18.593"},
    {100, 6, 0, 18.596, "18.593 + 6*(18.598-18.593)/12 = 18.5955"},
    {101, 0, 0, 18.598, "Anlage 9a, 101 years: 18.598"},
    {101, 0, 1, 18.6, "101 years and a day: more than 101 years, 18.6"},
    {101, 6, 0, 18.6, "101.5 years: more than 101 years, 18.6 (not interpolated)"},
    {102, 0, 0, 18.6, "more than 101 years"},
    {102, 3, 0, 18.6, "more than 101 years"},
    {150, 0, 0, 18.6, "more than 101 years"},
    {150, 6, 0, 18.6, "more than 101 years"},
    {-1, 0, 0, 18.6, "a year count below 0 reads the last entry"},
};

TEST(FactorTables, VervielfaeltigerLookup) {
    for (const Lookup& l : kVervielfaeltiger) EXPECT_DOUBLE_EQ(law::Vervielfaeltiger(l.years, l.months, l.days), l.expected) << l.working;
}

// The steps run between factors already rounded to three places. At 100 years 5 months the upper
// neighbour is 0.004 for year 101, which is not in the table and has to come from the formula.
const Lookup kAbzinsung[] = {
    {0, 2, 0, 0.991, "1 - 2*(1-0.948)/12 = 0.99133"},
    {0, 6, 0, 0.974, "1 - 6*0.052/12 = 0.974"},
    {100, 5, 0, 0.005, "0.005 - 5*(0.005-0.004)/12 = 0.00458"},
    // the factors go on beyond the table's 100 years: 1.055^-n for any n
    {101, 0, 0, 0.004, "1.055^-101 = 0.00448"},
    {120, 0, 0, 0.002, "1.055^-120 = 0.00162"},
    {150, 0, 0, 0.0, "1.055^-150 = 0.00033"},
    {21, 7, 0, 0.315, "0.325 - 7*(0.325-0.308)/12 = 0.31508"},
    {59, 0, 0, 0.042, "1.055^-59 = 0.04229"},
    {0, 1, 10, 0.994, "1 - 0.052/12 - 10*0.052/360 = 0.99422"},
};

TEST(FactorTables, AbzinsungLookup) {
    for (const Lookup& l : kAbzinsung) EXPECT_DOUBLE_EQ(law::Abzinsung(l.years, l.months, l.days), l.expected) << l.working;
}

// 1 month 10 days shows the difference to Abzinsung: 4.333 and 1.444 thousandths are rounded to 4
// and 1, giving 0.995, while their sum of 5.778 rounded once gives the 0.994 expected above.
const Lookup kAbzinsungKapitalforderung[] = {
    {2, 0, 2, 0.898, "0.898 - 0 - round(0.046*2/360*1000)/1000 = 0.898 - 0"},
    {0, 1, 10, 0.995, "1 - round(4.333)/1000 - round(1.444)/1000 = 1 - 0.004 - 0.001"},
    {0, 6, 0, 0.974, "1 - round(26)/1000"},
    {150, 6, 0, 0.0, "1.055^-150 = 0.00033, 1.055^-151 = 0.00031 (was 0.005: the table stopped at 100)"},
    {101, 0, 0, 0.004, "1.055^-101 = 0.00448"},
};

TEST(FactorTables, AbzinsungKapitalforderungRoundsPartsSeparately) {
    for (const Lookup& l : kAbzinsungKapitalforderung)
        EXPECT_DOUBLE_EQ(law::AbzinsungKapitalforderung(l.years, l.months, l.days), l.expected) << l.working;
}

TEST(FactorTables, LookupNeverLeavesTheTable) {
    // With a single entry there is no next year to interpolate towards, so 6 months must leave 0.5
    // unchanged.
    const double one[] = {0.5};
    EXPECT_DOUBLE_EQ(law::LookupFactor(one, 0, 6, 0), 0.5);
    // A year count far past the end reads the last entry.
    EXPECT_DOUBLE_EQ(law::LookupFactor(one, 40000, 6, 0), 0.5);
    // An empty table has no last entry to fall back on; the result is 0.
    EXPECT_EQ(law::LookupFactor({}, 3, 0, 0), 0.0);
}

}  // namespace
