// § 14 Abs. 1 BewG tables: selection by valuation date, published rows per period, missing values.
#include <gtest/gtest.h>

#include <string>

#include "law/FactorTables.h"
#include "law/IncompleteTables.h"
#include "law/LifeTables.h"

namespace {

using law::Date;

struct Boundary {
    Date date;
    const char* period;
};

// Without the option of Art. 3 ErbStRG every valuation date before 2009 reads the old Anlage 9
// BewG (§ 14 Abs. 1 BewG a.F.); the former "2008" period is gone.
const Boundary kBoundaries[] = {
    {{}, "anlage9_alt"},  // the empty date lies before every period
    {{2007, 12, 31}, "anlage9_alt"},
    {{2008, 1, 1}, "anlage9_alt"},
    {{2008, 12, 31}, "anlage9_alt"},
    {{2009, 1, 1}, "2009"},
    {{2012, 12, 31}, "2012"},
    {{2013, 1, 1}, "2013"},
    {{2015, 12, 31}, "2013"},  // 2013 serves 2013 to 2015
    {{2016, 1, 1}, "2016"},
    {{2016, 12, 31}, "2016"},
    {{2017, 1, 1}, "2017"},
    {{2018, 12, 31}, "2017"},  // 2017 serves 2017 and 2018
    {{2019, 1, 1}, "2019"},
    {{2022, 12, 31}, "2022"},
    {{2023, 1, 1}, "2023"},
    {{2023, 12, 31}, "2023"},
    {{2024, 1, 1}, "2024"},
    {{2025, 6, 30}, "2025"},
    {{2026, 1, 1}, "2026"},
    {{2040, 1, 1}, "2026"},
};

TEST(LifeTables, PeriodSelectionBoundaries) {
    for (const Boundary& b : kBoundaries)
        EXPECT_EQ(law::SelectLifelongPeriod(b.date).id, b.period) << b.date.year << "-" << b.date.month << "-" << b.date.day;
}

// With the 2009 law chosen for an acquisition before 2009 (Art. 3 ErbStRG: acquisitions from
// 2007-01-01), the BMF letter of 2009 on those cases: Anlage 1 (Sterbetafel 2003/2005) for 2007,
// Anlage 2 (Sterbetafel 2004/2006) for 2008. From 2009 the option changes nothing.
const Boundary kOptionBoundaries[] = {
    {{}, "anlage9_alt"},           {{2006, 12, 31}, "anlage9_alt"},  // the option does not reach acquisitions before 2007
    {{2007, 1, 1}, "art3_2007"},   {{2007, 12, 31}, "art3_2007"},   {{2008, 1, 1}, "art3_2008"},
    {{2008, 12, 31}, "art3_2008"}, {{2009, 1, 1}, "2009"},          {{2023, 6, 30}, "2023"},
};

TEST(LifeTables, PeriodSelectionWithTheNewLawOption) {
    for (const Boundary& b : kOptionBoundaries)
        EXPECT_EQ(law::SelectLifelongPeriod(b.date, true).id, b.period) << b.date.year << "-" << b.date.month << "-" << b.date.day;
}

struct OptionRow {
    Date date;
    bool option;
    bool male;
    int age;
    double expected;
    const char* working;
};

// § 14 Abs. 1 BewG for 2008 with and without the option.
const OptionRow kOptionRows[] = {
    {{2008, 6, 30}, false, true, 60, 10.448, "old Anlage 9 BewG, man of 60 (was 12.475 from a 2008 table)"},
    {{2008, 6, 30}, false, false, 0, 18.136, "old Anlage 9 BewG, girl of 0"},
    {{2008, 6, 30}, true, true, 60, 12.475, "Anlage 2, e(60) = 20.58 (Sterbetafel 2004/2006): 12.4752"},
    {{2008, 6, 30}, true, false, 100, 1.942, "Anlage 2, e(100) = 2.05: 1.0275*(1-1.055^-2.05)/0.055 = 1.9420"},
    {{2008, 6, 30}, true, true, 0, 18.373, "Anlage 2, e(0) = 76.64: 18.3731"},
    {{2007, 6, 30}, true, true, 0, 18.366, "Anlage 1 as printed, e(0) = 76.21"},
    {{2007, 6, 30}, true, false, 7, 18.348, "Anlage 1 as printed, e(7) = 75.16"},
    {{2007, 6, 30}, false, true, 1, 18.040, "old Anlage 9 BewG, man of 1"},
};

TEST(LifeTables, MultiplierBefore2009WithAndWithoutTheOption) {
    for (const OptionRow& r : kOptionRows) {
        const auto v = law::LifelongMultiplier(r.date, r.male, r.age, r.option);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, r.expected) << r.working;
    }
    // What neither source holds is reported, naming the table: the old Anlage 9 and Anlage 2.
    const auto alt = law::LifelongMultiplier({2008, 6, 30}, true, 45, false);
    EXPECT_FALSE(alt.found);
    EXPECT_NE(alt.missing.find("anlage9_alt"), std::string::npos) << alt.missing;
    const auto opt = law::LifelongMultiplier({2008, 6, 30}, true, 45, true);
    EXPECT_FALSE(opt.found);
    EXPECT_NE(opt.missing.find("art3_2008"), std::string::npos) << opt.missing;
    EXPECT_NE(opt.missing.find("Art. 3 ErbStRG"), std::string::npos) << opt.missing;
}

struct PairRows {
    Date date;
    double men[3];  // ages 0, 60, 100
    double women[3];
};

// Published rows of each period (first valuation date of the period).
const PairRows kPairRows[] = {
    {{2023, 1, 1}, {18.403, 12.824, 1.735}, {18.467, 13.879, 1.924}},   {{2022, 1, 1}, {18.405, 12.852, 1.753}, {18.467, 13.889, 1.915}},
    {{2021, 1, 1}, {18.404, 12.858, 1.744}, {18.466, 13.884, 1.933}},   {{2020, 1, 1}, {18.402, 12.833, 1.735}, {18.465, 13.871, 1.951}},
    {{2019, 1, 1}, {18.400, 12.810, 1.819}, {18.464, 13.856, 1.996}},   {{2017, 1, 1}, {18.398, 12.779, 1.716}, {18.463, 13.832, 1.852}},
    {{2016, 1, 1}, {18.391, 12.703, 1.807}, {18.460, 13.791, 1.951}},   {{2013, 1, 1}, {18.391, 12.713, 1.879}, {18.459, 13.772, 2.022}},
    {{2012, 1, 1}, {18.387, 12.665, 1.888}, {18.457, 13.743, 2.031}},   {{2011, 1, 1}, {18.384, 12.626, 1.879}, {18.457, 13.733, 2.031}},
    {{2010, 1, 1}, {18.382, 12.590, 1.879}, {18.455, 13.706, 1.987}},   {{2009, 1, 1}, {18.377, 12.531, 1.852}, {18.453, 13.679, 1.969}},
    {{2007, 12, 31}, {17.908, 10.448, 1.662}, {18.136, 12.034, 1.761}},
};

TEST(LifeTables, PublishedRowsOfEveryPeriod) {
    const int ages[] = {0, 60, 100};
    for (const PairRows& p : kPairRows) {
        for (int k = 0; k < 3; ++k) {
            const auto m = law::LifelongMultiplier(p.date, true, ages[k]);
            const auto w = law::LifelongMultiplier(p.date, false, ages[k]);
            ASSERT_TRUE(m.found && w.found) << m.missing << w.missing;
            EXPECT_DOUBLE_EQ(m.value, p.men[k]) << p.date.year << " men " << ages[k];
            EXPECT_DOUBLE_EQ(w.value, p.women[k]) << p.date.year << " women " << ages[k];
        }
    }
}

struct AgeRow {
    Date date;
    bool male;
    int age;
    double expected;
    const char* note;
};

const AgeRow kAgeRows[] = {
    {{2023, 6, 30}, true, 60, 12.824, ""},
    {{2022, 6, 30}, true, 60, 12.852, ""},
    {{2018, 6, 30}, true, 60, 12.779, "2017 table"},
    {{2014, 6, 30}, true, 60, 12.713, "2013 table"},
    {{2008, 6, 30}, true, 60, 10.448, "old Anlage 9 BewG (was 12.475: that 2008 table applies only under the option)"},
    {{2023, 6, 30}, true, 20, 17.888, ""},
    {{2023, 6, 30}, true, 80, 6.567, ""},
    {{2023, 6, 30}, false, 40, 16.917, ""},
    {{2007, 6, 30}, true, 1, 18.040, "pre-2009 table rises from age 0 (17.908) to 1"},
    {{2007, 6, 30}, false, 40, 15.902, ""},
    {{2020, 6, 30}, true, 105, 1.735, "above 100 reads 100"},
    {{2020, 6, 30}, false, -3, 1.951, "below 0 reads 100"},
    {{2024, 6, 30}, true, 60, 12.760, "annuity over e(60) = 21.46 years"},
    {{2026, 3, 1}, false, 100, 1.897, "annuity over e(100) = 2.00 years"},
    {{2025, 6, 30}, true, 60, 12.722, "annuity over e(60) = 21.34 years"},
};

TEST(LifeTables, MultiplierByAge) {
    for (const AgeRow& r : kAgeRows) {
        const auto v = law::LifelongMultiplier(r.date, r.male, r.age);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, r.expected) << r.date.year << " age " << r.age << " " << r.note;
    }
}

TEST(LifeTables, MissingValueNamesTableSexAndAge) {
    // 2023 is still partial (2021 was the example before its complete table came)
    const auto v = law::LifelongMultiplier({2023, 6, 30}, true, 45);
    EXPECT_FALSE(v.found);
    EXPECT_EQ(v.value, 0.0);
    EXPECT_NE(v.missing.find("Zeitraum 2023"), std::string::npos) << v.missing;
    EXPECT_NE(v.missing.find("2023-01-01"), std::string::npos) << v.missing;
    EXPECT_NE(v.missing.find("Männer, Alter 45"), std::string::npos) << v.missing;
}

// Rows of the newly complete years against figures published in the sources named in the shared
// tables README: single life expectancies quoted for the BMF letters and the § 25 ErbStG
// Ländererlasse, each turned into the factor 1.0275 * (1 - 1.055^-e) / 0.055, three decimals.
const AgeRow kNewYearRows[] = {
    {{2010, 6, 30}, true, 20, 17.833, "e(20) = 57.74 (index of the BMF letters): 17.8329"},
    {{2010, 6, 30}, false, 20, 18.036, "e(20) = 62.85: 18.0361"},
    {{2012, 6, 30}, true, 47, 15.348, "e(47) = 32.19 (index of the BMF letters): 15.3480"},
    {{2014, 6, 30}, false, 27, 17.762, "e(27) = 56.25 (Ländererlass 2012, table 2009/2011): 17.7620"},
    {{2016, 6, 30}, true, 37, 16.688, "e(37) = 41.79 (Ländererlass 2015, table 2010/2012): 16.6878"},
    {{2022, 6, 30}, true, 60, 12.852, "BMF 04.10.2021 as quoted: 12.852 (e = 21.75)"},
};

TEST(LifeTables, NewlyCompleteYearsMatchPublishedRows) {
    for (const AgeRow& r : kNewYearRows) {
        const auto v = law::LifelongMultiplier(r.date, r.male, r.age);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, r.expected) << r.note;
    }
}

TEST(LifeTables, CompletePeriodsHaveEveryAge) {
    for (Date d : {Date{2010, 1, 1}, Date{2011, 1, 1}, Date{2012, 1, 1}, Date{2015, 1, 1}, Date{2016, 1, 1}, Date{2018, 1, 1},
                   Date{2020, 1, 1}, Date{2021, 1, 1}, Date{2022, 1, 1}, Date{2024, 1, 1}, Date{2026, 1, 1}})
        for (bool male : {true, false})
            for (int age = 0; age <= 100; ++age) {
                EXPECT_TRUE(law::LifelongMultiplier(d, male, age).found) << d.year << " " << age;
                EXPECT_TRUE(law::LifeExpectancy(d, male, age).found) << d.year << " " << age;
            }
}

TEST(LifeTables, CompletedAge) {
    EXPECT_EQ(law::CompletedAge({1960, 6, 30}, {2020, 6, 30}), 60);  // the birthday counts
    EXPECT_EQ(law::CompletedAge({1960, 7, 1}, {2020, 6, 30}), 59);   // born one day later
    EXPECT_EQ(law::CompletedAge({2021, 1, 1}, {2020, 6, 30}), 0);    // born after the date
    EXPECT_GT(law::CompletedAge({}, {2020, 6, 30}), 100);            // no birthday: reads age 100
}

TEST(LifeTables, LifeExpectancyByPeriod) {
    const auto e = law::LifeExpectancy({2023, 6, 30}, true, 60);
    ASSERT_TRUE(e.found) << e.missing;
    EXPECT_DOUBLE_EQ(e.value, 21.66);
    EXPECT_DOUBLE_EQ(law::LifeExpectancy({2023, 6, 30}, false, 80).value, 9.61);
    EXPECT_FALSE(law::LifeExpectancy({2008, 12, 31}, true, 60).found);  // whole-year table applies
    // under the option the 2008 BMF table gives it: Sterbetafel 2004/2006, e(60) = 20.58
    EXPECT_DOUBLE_EQ(law::LifeExpectancy({2008, 12, 31}, true, 60, true).value, 20.58);
}

TEST(LifeTables, DiscountByLifeExpectancy) {
    // a man of 60 in 2023: e = 21.66 -> 21 years, (0.66*12 = 7.92) 7 months;
    // 0.325 - 7*0.017/12 = 0.31508 -> 0.315; 10 000 x 0.315 = 3 150
    const double e = law::LifeExpectancy({2023, 6, 30}, true, 60).value;
    const int years = static_cast<int>(e);
    const int months = static_cast<int>((e - years) * 12);
    EXPECT_EQ(years, 21);
    EXPECT_EQ(months, 7);
    EXPECT_DOUBLE_EQ(10000 * law::Abzinsung(years, months, 0), 3150.0);
}

TEST(LifeTables, WholeYearLifeExpectancyBefore2009) {
    // a woman of 15 counts as 20: 59 years, 1.055^-59 = 0.042
    const auto w = law::WholeYearLifeExpectancy(false, 15);
    ASSERT_TRUE(w.found) << w.missing;
    EXPECT_EQ(w.value, 59);
    EXPECT_DOUBLE_EQ(law::Abzinsung(static_cast<int>(w.value), 0, 0), 0.042);
    EXPECT_EQ(law::WholeYearLifeExpectancy(true, 60).value, 17);
    EXPECT_EQ(law::WholeYearLifeExpectancy(true, 120).value, 0);  // above 101 reads 101
    const auto gap = law::WholeYearLifeExpectancy(true, 30);
    EXPECT_FALSE(gap.found);
    EXPECT_NE(gap.missing.find("Alter 30"), std::string::npos) << gap.missing;
}

TEST(LifeTables, IncompleteListNamesPartialPeriodsOnly) {
    bool saw2023 = false, saw2019 = false;
    for (const auto& t : law::IncompleteTables()) {
        for (const char* complete : {"2010", "2011", "2012", "2013", "2016", "2017", "2020", "2021", "2022", "2024", "2026"})
            EXPECT_EQ(t.name.find(std::string("Vervielfältiger ") + complete), std::string::npos) << t.name;
        if (t.name.find("Vervielfältiger 2023") != std::string::npos) {
            saw2023 = true;
            EXPECT_EQ(t.missing, "men: ages 1-19, 21-39, 41-59, 61-79, 81-99; women: ages 1-19, 21-39, 41-59, 61-79, 81-99");
        }
        // the computed men's column of 2019 disagrees with two published rows and is left out
        if (t.name.find("Vervielfältiger 2019") != std::string::npos) {
            saw2019 = true;
            EXPECT_EQ(t.missing, "men: ages 1-59, 61-99");
        }
    }
    EXPECT_TRUE(saw2023);
    EXPECT_TRUE(saw2019);
}

}  // namespace
