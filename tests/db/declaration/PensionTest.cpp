// Capital value of pension entitlements (§§ 13, 14 BewG, Anlage 9a, 5.5 %): fixed, lifelong,
// indefinite and perpetual terms, minimum and maximum terms, two persons, the discount to the
// next instalment, missing table values, and the record's round trip through the file.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ERBVersFb.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"
#include "tolvane/DataList.h"

namespace {

// One beneficiary as a case row writes it. It stays a plain aggregate so that rows and calls can
// use brace lists such as {0, PtDate(1960, 1, 1)}; AddPerson copies it into the record's own
// person type.
struct Person {
    int sex;  // 0 male, 1 female, 0xFFFF not entered
    PtDate birth;
};

// One table row: the inputs for a pension record and the two figures Calc must leave in it. Rows
// are filled by position and five neighbouring fields are dates, so swapping or inserting a field
// here can shift values between dates and still compile. Change the struct and all rows together.
struct PensionCase {
    // Also serves as the trace text that identifies the row when a check fails. No check compares
    // it, so keep it in step with the numbers by hand.
    const char* working;  // hand working of the expected figures
    gespeichert::Laufzeit kind;
    int perYear;
    double jahreswert;
    // next is where the discount to the first instalment comes from; setting it equal to valuation
    // keeps the discount out of a case. last matters for fixed terms, and the other kinds leave it
    // empty.
    PtDate valuation, next, last;
    PtDate minTo, maxTo;  // empty: no such term
    std::vector<Person> persons;
    // With two persons, 0 ends the pension at the first death and takes the lower multiplier, 1
    // ends it at the last death and takes the higher: 12.833 or 13.871 for the same couple.
    int bezugsende;
    // The factor after minimum and maximum terms but before the discount: the perpetual case
    // starting 2020-03-01 still expects 18.6 here, while its capital value is already reduced.
    double multiplier;
    // Expected in whole units with the fraction cut off, not rounded: 18432.6 becomes 18432.
    double kapitalwert;
};

// A default-constructed date, which IsEmpty reports as empty. Both constants must stay above
// kCases: objects in one source file are initialised in order of definition, and the rows copy
// these dates.
const PtDate kNone;
// The valuation date of most cases. The birthdays are chosen around it: 1960-01-01 gives exactly
// 60 years, one day later gives 59.
const PtDate kD(2020, 1, 1);

// Term spans count both end days in 30-day months; a term counts every begun instalment period,
// the discount only full ones. Anlage 9a: 1.0275 * (1 - 1.055^-n) / 0.055 (5 -> 4.388,
// 10 -> 7.745, 15 -> 10.314, 20 -> 12.279).
const PensionCase kCases[] = {
    {"fixed 2020-01-01..2029-12-31: 9y 11m 30d = 10 years, 120 instalments -> 7.745; "
     "1200 * 7.745 = 9294; next instalment today: 1 day < 1 period, no discount",
     ERBVersFb::kZeitrente,
     12,
     1200,
     kD,
     kD,
     PtDate(2029, 12, 31),
     kNone,
     kNone,
     {},
     0,
     7.745,
     9294},
    {"fixed 2020-01-15..2025-01-14: exactly 5 years -> 4.388; 1000 * 4.388 = 4388",
     ERBVersFb::kZeitrente,
     12,
     1000,
     PtDate(2020, 1, 15),
     PtDate(2020, 1, 15),
     PtDate(2025, 1, 14),
     kNone,
     kNone,
     {},
     0,
     4.388,
     4388},
    {"fixed 2020-01-15..2025-01-10: 4y 11m 26d, 59.87 instalments, up to 60 = 5 years -> 4.388",
     ERBVersFb::kZeitrente,
     12,
     1000,
     PtDate(2020, 1, 15),
     PtDate(2020, 1, 15),
     PtDate(2025, 1, 10),
     kNone,
     kNone,
     {},
     0,
     4.388,
     4388},
    {"fixed term ending before its next instalment: no term, multiplier 0 (not the table's last "
     "entry 18.6), capital value 0",
     ERBVersFb::kZeitrente,
     12,
     1000,
     kD,
     PtDate(2021, 1, 1),
     PtDate(2020, 6, 30),
     kNone,
     kNone,
     {},
     0,
     0,
     0},
    {"fixed term with 0 instalments a year: no instalment counted, multiplier 0",
     ERBVersFb::kZeitrente,
     0,
     1000,
     kD,
     kD,
     PtDate(2029, 12, 31),
     kNone,
     kNone,
     {},
     0,
     0,
     0},
    {"indefinite: 9.3 (§ 13 Abs. 2 BewG); 1000 * 9.3 = 9300",
     ERBVersFb::kUnbestimmt,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {},
     0,
     9.3,
     9300},
    {"indefinite, minimum term to 2034-12-31 = 15 years -> 10.314 > 9.3; 1000 * 10.314 = 10314",
     ERBVersFb::kUnbestimmt,
     12,
     1000,
     kD,
     kD,
     kNone,
     PtDate(2034, 12, 31),
     kNone,
     {},
     0,
     10.314,
     10314},
    {"indefinite, minimum term that ended 2019-06-30: adds nothing, 9.3",
     ERBVersFb::kUnbestimmt,
     12,
     1000,
     kD,
     kD,
     kNone,
     PtDate(2019, 6, 30),
     kNone,
     {},
     0,
     9.3,
     9300},
    {"indefinite, maximum term to 2024-12-31 = 5 years -> 4.388 caps 9.3; 1000 * 4.388 = 4388",
     ERBVersFb::kUnbestimmt,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     PtDate(2024, 12, 31),
     {},
     0,
     4.388,
     4388},
    {"fixed 20 years (12.279) with a maximum term of 10 years (7.745): capped at 7.745; 7745",
     ERBVersFb::kZeitrente,
     12,
     1000,
     kD,
     kD,
     PtDate(2039, 12, 31),
     kNone,
     PtDate(2029, 12, 31),
     {},
     0,
     7.745,
     7745},
    {"perpetual: 18.6 whatever the terms; 1000 * 18.6 = 18600",
     ERBVersFb::kImmerwaehrend,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     PtDate(2024, 12, 31),
     {},
     0,
     18.6,
     18600},
    {"perpetual, next instalment 2020-03-01 (0y 2m 1d = 2.03 periods, down to 2 = 2 months): "
     "discount 1 - (1 - 0.948) * 2/12 = 0.99133 -> 0.991; 18600 * 0.991 = 18432.6 -> 18432",
     ERBVersFb::kImmerwaehrend,
     12,
     1000,
     kD,
     PtDate(2020, 3, 1),
     kNone,
     kNone,
     kNone,
     {},
     0,
     18.6,
     18432},
    {"man born 1960-01-01, 60 on 2020-01-01 (table 2020): 12.833; 1000 * 12.833 = 12833",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0, PtDate(1960, 1, 1)}},
     0,
     12.833,
     12833},
    {"woman born 1960-01-01, 60: 13.871; 13871",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{1, PtDate(1960, 1, 1)}},
     0,
     13.871,
     13871},
    {"man born 1960-01-02, one day short of 60: 59 -> 13.078",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0, PtDate(1960, 1, 2)}},
     0,
     13.078,
     13078},
    {"sex not entered reads the women's table: 13.871",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0xFFFF, PtDate(1960, 1, 1)}},
     0,
     13.871,
     13871},
    {"man of 105 reads age 100: 1.735; 1735",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0, PtDate(1915, 1, 1)}},
     0,
     1.735,
     1735},
    {"no birthday: age far above 100, reads age 100 (women 1.951)",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{1, kNone}},
     0,
     1.951,
     1951},
    {"born after the valuation date: age 0, men 18.402",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0, PtDate(2020, 6, 1)}},
     0,
     18.402,
     18402},
    {"two persons, man 60 (12.833) and woman 60 (13.871), first death ends: 12.833",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0, PtDate(1960, 1, 1)}, {1, PtDate(1960, 1, 1)}},
     0,
     12.833,
     12833},
    {"the same two persons, last death ends: 13.871",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     kNone,
     {{0, PtDate(1960, 1, 1)}, {1, PtDate(1960, 1, 1)}},
     1,
     13.871,
     13871},
    {"man 60 (12.833) with a minimum term of 20 years (12.279): lifelong value stays 12.833",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     PtDate(2039, 12, 31),
     kNone,
     {{0, PtDate(1960, 1, 1)}},
     0,
     12.833,
     12833},
    {"man 100 (1.735) with a minimum term of 5 years (4.388): at least 4.388; 4388",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     PtDate(2024, 12, 31),
     kNone,
     {{0, PtDate(1920, 1, 1)}},
     0,
     4.388,
     4388},
    {"man 60 (12.833) with a maximum term of 10 years (7.745): at most 7.745 (§ 13 Abs. 1 "
     "Satz 2 BewG: the lower value); 7745",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     kNone,
     PtDate(2029, 12, 31),
     {{0, PtDate(1960, 1, 1)}},
     0,
     7.745,
     7745},
    {"lifelong without persons, minimum term 10 years: 7.745",
     ERBVersFb::kLebenslang,
     12,
     1000,
     kD,
     kD,
     kNone,
     PtDate(2029, 12, 31),
     kNone,
     {},
     0,
     7.745,
     7745},
    {"lifelong without persons or terms: 0", ERBVersFb::kLebenslang, 12, 1000, kD, kD, kNone, kNone, kNone, {}, 0, 0, 0},
    {"man 60 (12.833), 2400 a year, 4 instalments, next 2020-07-01 (0y 6m 1d = 2.01 quarters, "
     "down to 2 = 6 months): discount 1 - 0.052 * 6/12 = 0.974; 2400 * 12.833 = 30799.2, "
     "* 0.974 = 29998.42 -> 29998",
     ERBVersFb::kLebenslang,
     4,
     2400,
     kD,
     PtDate(2020, 7, 1),
     kNone,
     kNone,
     kNone,
     {{0, PtDate(1960, 1, 1)}},
     0,
     12.833,
     29998},
};

// Shared fixture for the pension tests. The base class supplies the database m_Db that every
// record is built on, and the Save and Reopen steps used by the round trip.
class Pension : public TempDbTest {
protected:
    // Creates the person inside the record's own set and fills it in place, so Calc finds it
    // without a separate store. ASSERT_EQ needs a void function and, on failure, leaves only this
    // helper; the calling test carries on.
    void AddPerson(ERBVersFb& v, const Person& p) {
        MapBase* m = nullptr;
        ASSERT_EQ(v.m_objSetERBSNKWkBezuegePerson.CreateNewMap(m, true, false), 0);
        // The cast is unchecked and relies on this set creating elements of exactly this type.
        auto* person = static_cast<ERBSNKWkBezuegePerson*>(m);
        // The field is an unsigned short, so the marker 0xFFFF for a sex not entered passes
        // through the cast unchanged.
        person->m_bGeschlecht = static_cast<unsigned short>(p.sex);
        person->m_Geburtstag = p.birth;
    }
};

// Runs each row on its own record: copy the inputs, add the persons, compute, compare, then
// compute once more on the same record.
TEST_F(Pension, CapitalValueByDurationKind) {
    for (const PensionCase& c : kCases) {
        SCOPED_TRACE(c.working);
        // Built inside the loop so that no term, person or result from the previous row can
        // influence the next.
        ERBVersFb v(&m_Db);
        v.m_wLaufzeit.Setze(c.kind);
        v.m_nAnzahlRaten = c.perYear;
        v.m_Jahreswert = c.jahreswert;
        v.m_NaechsteRate = c.next;
        v.m_LetzteRate = c.last;
        // The flag follows from whether a date is given, not from whether the term is still
        // running. The minimum term that ended 2019-06-30 is therefore switched on, and Calc
        // itself has to find that it adds nothing.
        kvtest::Setze(v.m_bMindestlaufzeit, c.minTo.IsEmpty() ? 0 : 1);
        v.m_MindestlaufzeitBis = c.minTo;
        kvtest::Setze(v.m_bHoechstlaufzeit, c.maxTo.IsEmpty() ? 0 : 1);
        v.m_HoechstlaufzeitBis = c.maxTo;
        kvtest::Setze(v.m_bBezugsende, static_cast<unsigned short>(c.bezugsende));
        for (const Person& p : c.persons) AddPerson(v, p);

        v.Calc(c.valuation, nullptr);
        EXPECT_NEAR(v.m_Multiplikator, c.multiplier, 1e-9);
        EXPECT_DOUBLE_EQ(v.m_Kapitalwert, c.kapitalwert);
        // Holds for the rows worth 0 as well: no term or no person is a complete result, unlike a
        // table value that is missing.
        EXPECT_TRUE(v.CalcVollstaendig()) << v.GetCalcFehler();
        // A second computation gives the same result: nothing is discounted twice.
        v.Calc(c.valuation, nullptr);
        // The discounted rows give this check its force: applying 0.991 again to 18432 would leave
        // about 18266.
        EXPECT_DOUBLE_EQ(v.m_Kapitalwert, c.kapitalwert);
    }
}

// The kind and yearly value alone would give 1000 * 18.6 = 18600. The test shows that an entered
// capital value replaces that figure, and that a lump sum does so once the entered value is 0.
TEST_F(Pension, UserValueAndLumpSumAreTakenAsTheyStand) {
    ERBVersFb v(&m_Db);
    v.m_wLaufzeit.Setze(ERBVersFb::kImmerwaehrend);
    v.m_Jahreswert = 1000;
    v.m_KapitalwertManuell = 5000;
    v.m_Einmalbetrag = 3000;
    v.Calc(kD, nullptr);
    EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 5000);  // the user's value before the lump sum
    // No table factor took part in the result, so none is reported, although the kind is
    // perpetual.
    EXPECT_DOUBLE_EQ(v.m_Multiplikator, 0);

    // Zero counts as not entered, which lets the lump sum take effect on the same record.
    v.m_KapitalwertManuell = 0;
    v.m_Einmalbetrag = 1234.56;
    v.Calc(kD, nullptr);
    EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 1234.56);  // not rounded
}

TEST_F(Pension, NoDurationKindHasNoValueAndIsNotDiscountedAgain) {
    // A stale 5000 with the next instalment two years ahead (discount 0.898) must not shrink to
    // 4490, 4032, ... on every call.
    ERBVersFb v(&m_Db);
    // With the kind left open there is no rule that yields a value, so Calc has to overwrite the
    // old figure with 0 instead of leaving it in place.
    v.m_wLaufzeit.Setze(gespeichert::Laufzeit::Offen);
    v.m_nAnzahlRaten = 12;
    v.m_Jahreswert = 1000;
    v.m_Kapitalwert = 5000;
    v.m_NaechsteRate = PtDate(2022, 1, 1);
    v.Calc(kD, nullptr);
    EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 0);
    v.Calc(kD, nullptr);
    EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 0);
    EXPECT_DOUBLE_EQ(v.m_Multiplikator, 0);
}

// Keeps the age at 60 and varies the valuation date and sex, so a different multiplier can only
// come from a different table.
TEST_F(Pension, LifelongTableChosenByValuationDate) {
    struct Row {
        PtDate date;
        int sex;
        double multiplier;  // man or woman of 60 exactly
    } rows[] = {
        {PtDate(2020, 6, 30), 0, 12.833},
        {PtDate(2020, 6, 30), 1, 13.871},
        {PtDate(2014, 6, 30), 0, 12.713},  // 2013 table serves 2013 to 2015
        // before 2009 the old Anlage 9 BewG (was 12.475 from a "2008" table, which is the BMF
        // table for declarations that chose the 2009 law under Art. 3 ErbStRG)
        {PtDate(2008, 6, 30), 0, 10.448},
        {PtDate(2007, 12, 31), 0, 10.448},  // Anlage 9 BewG before 2009
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.date.ToIso());
        ERBVersFb v(&m_Db);
        v.m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
        v.m_nAnzahlRaten = 12;
        v.m_Jahreswert = 1000;
        // An instalment due on the valuation date itself means no discount, so the capital value
        // is simply 1000 times the multiplier.
        v.m_NaechsteRate = r.date;
        // Same day and month 60 years earlier, so the birthday is just reached on the valuation
        // date and the age is 60, not 59.
        AddPerson(v, {r.sex, PtDate(r.date.GetYear() - 60, r.date.GetMonth(), r.date.GetDay())});
        v.Calc(r.date, nullptr);
        EXPECT_DOUBLE_EQ(v.m_Multiplikator, r.multiplier);
        // Adding 0.5 before floor removes binary noise from the product: should 1000 * 12.713 come
        // out a hair under 12713, the expected figure is still 12713.
        EXPECT_DOUBLE_EQ(v.m_Kapitalwert, std::floor(1000 * r.multiplier + 0.5));
    }
}

TEST_F(Pension, MissingLifelongMultiplierIsReportedNotGuessed) {
    // The old Anlage 9 BewG is known to us only at ages 0, 1, 20, 40, 60, 80 and 100.
    ERBVersFb v(&m_Db);
    v.m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v.m_nAnzahlRaten = 12;
    v.m_Jahreswert = 1000;
    // A leftover from an earlier computation. It must end as 0, so that an old amount cannot pass
    // for the result when the factor is missing.
    v.m_Kapitalwert = 777;
    v.m_NaechsteRate = PtDate(2008, 6, 30);
    // Exactly 45 on the valuation date, between the known ages 40 and 60. The gap must be
    // reported, not bridged by interpolation.
    AddPerson(v, {0, PtDate(1963, 6, 30)});  // 45
    // Asked before Calc has run, so the missing value is found from the entered fields alone.
    EXPECT_NE(v.FehlenderTabellenwert(PtDate(2008, 6, 30)).find("anlage9_alt"), std::string::npos);
    v.Calc(PtDate(2008, 6, 30), nullptr);
    EXPECT_FALSE(v.CalcVollstaendig());
    EXPECT_NE(v.GetCalcFehler().find("anlage9_alt"), std::string::npos) << v.GetCalcFehler();
    // The message must name the age as well as the table, so that the reader knows which entry is
    // lacking.
    EXPECT_NE(v.GetCalcFehler().find("45"), std::string::npos) << v.GetCalcFehler();
    EXPECT_DOUBLE_EQ(v.m_Multiplikator, 0);
    EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 0);
}

TEST_F(Pension, NewLawOptionReadsTheBmfTableBefore2009) {
    // Man of 60 on 2008-06-30 under the option of Art. 3 ErbStRG: BMF table for 2008
    // (Sterbetafel 2004/2006, e(60) = 20.58): 12.475; 1,000 x 12.475 = 12,475.
    ERBVersFb v(&m_Db);
    v.m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v.m_nAnzahlRaten = 12;
    v.m_Jahreswert = 1000;
    v.m_NaechsteRate = PtDate(2008, 6, 30);
    // The one input that differs from the 2008 row of the table test above, where the same man of
    // 60 gets 10.448.
    v.m_nOptionRecht2009 = 1;
    AddPerson(v, {0, PtDate(1948, 6, 30)});
    v.Calc(PtDate(2008, 6, 30), nullptr);
    EXPECT_TRUE(v.CalcVollstaendig()) << v.GetCalcFehler();
    EXPECT_DOUBLE_EQ(v.m_Multiplikator, 12.475);
    EXPECT_DOUBLE_EQ(v.m_Kapitalwert, 12475);
}

// Calls the two lookups directly, without a pension around them. Results are rounded to three
// decimals, so 0.99133 is expected as 0.991.
TEST_F(Pension, FactorLookups) {
    ERBVersFb v(&m_Db);
    // 10 + 6 months: 7.745 - (7.745 - 8.315) * 6/12 = 8.030
    EXPECT_DOUBLE_EQ(v.GetVervielfaeltiger(10, 6, 0), 8.030);
    // Anlage 9a: 101 years 18.598; 101 years and 6 months is more than 101 years: 18.6 (was
    // 18.598, interpolated between a 101-year entry of 18.596 and 18.6)
    EXPECT_DOUBLE_EQ(v.GetVervielfaeltiger(101, 0, 0), 18.598);
    EXPECT_DOUBLE_EQ(v.GetVervielfaeltiger(101, 6, 0), 18.6);
    // Past the end of the table the extra months no longer count.
    EXPECT_DOUBLE_EQ(v.GetVervielfaeltiger(102, 3, 0), 18.6);  // last entry, no interpolation
    EXPECT_DOUBLE_EQ(v.GetVervielfaeltiger(0, 1, 0), 0.081);   // 0.974 / 12 = 0.0812
    EXPECT_DOUBLE_EQ(v.GetAbzinsung(0, 2, 0), 0.991);          // 1 - 0.052 * 2/12
    EXPECT_DOUBLE_EQ(v.GetAbzinsung(0, 6, 0), 0.974);          // 1 - 0.052 / 2
    EXPECT_DOUBLE_EQ(v.GetAbzinsung(100, 5, 0), 0.005);        // 0.005 - 5 x 0.001/12 = 0.00458
    EXPECT_DOUBLE_EQ(v.GetAbzinsung(120, 0, 0), 0.002);        // beyond the table: 1.055^-120 = 0.00162
}

// Fills a record by hand, stores it, reads it back from the reopened file and then checks the
// shape of its data list. Calc is not called, so the figures must come back exactly as they were
// set.
TEST_F(Pension, RecordRoundTripAndDataList) {
    StFormularDimension* obj = nullptr;
    {
        ERBVersFb v(&m_Db);
        EXPECT_EQ(kvtest::Wort(v.m_wLaufzeit), 0);
        EXPECT_EQ(v.m_objSetERBSNKWkBezuegePerson.GetNum(), 0);
        StDataExchange dummies(0, StDataExchange::ActionCreateDummies);
        // The pass creates a person only while the set is empty, which is why repeating it leaves
        // the count at 1.
        v.MapDataExchange(&dummies);
        EXPECT_EQ(v.m_objSetERBSNKWkBezuegePerson.GetNum(), 1);
        v.MapDataExchange(&dummies);
        EXPECT_EQ(v.m_objSetERBSNKWkBezuegePerson.GetNum(), 1);  // a second run adds none
        AddPerson(v, {1, PtDate(1950, 3, 4)});

        kvtest::Setze(v.m_bMindestlaufzeit, 1);
        kvtest::Setze(v.m_bHoechstlaufzeit, 1);
        v.m_wLaufzeit.Setze(ERBVersFb::kImmerwaehrend);
        v.m_Alter = 70;
        v.m_nAnzahlRaten = 4;
        kvtest::Setze(v.m_bBezugsende, 1);
        kvtest::Setze(v.m_bStundung, 1);
        v.m_Zahlungsverpflichteter = "Versorgungswerk";
        v.m_Anspruchsart = "Witwenrente";
        v.m_Anstalt = "Ärzteversorgung";
        v.m_Einmalbetrag = 1.5;
        v.m_Jahreswert = 12000;
        // A very small amount shows that the value is stored at full precision and not cut to two
        // decimals.
        v.m_KapitalwertManuell = 0.0001;
        v.m_Kapitalwert = 223200;
        v.m_Multiplikator = 18.6;
        v.m_MindestlaufzeitBis = PtDate(2030, 1, 1);
        v.m_HoechstlaufzeitBis = PtDate(2040, 1, 1);
        v.m_NaechsteRate = PtDate(2020, 4, 1);
        v.m_LetzteRate = PtDate(2050, 12, 31);
        // Storing the record also writes its persons, which the test never stores one by one. The
        // object is then set as a root, because that name is how it is found again after
        // reopening.
        EXPECT_EQ(v.StoreMap(1, 0), 0);
        obj = v.GetObject();
        m_Db.SetRoot("pension", obj);
        EXPECT_EQ(v.GetMapClassName(), PtString("ERBVersFb"));
        EXPECT_EQ(v.GetMapKind(), 1);
    }
    Save();
    Reopen();
    // The cast gives null if the root is absent or of another type, and the assertion then stops
    // the test before a record is built on it.
    auto* stored = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("pension"));
    ASSERT_NE(stored, nullptr);
    ERBVersFb v(stored, 1);
    EXPECT_EQ(kvtest::Wort(v.m_bMindestlaufzeit), 1);
    EXPECT_EQ(kvtest::Wort(v.m_wLaufzeit), static_cast<int>(ERBVersFb::kImmerwaehrend));
    EXPECT_EQ(v.m_Alter, 70);
    EXPECT_EQ(v.m_nAnzahlRaten, 4);
    EXPECT_EQ(kvtest::Wort(v.m_bBezugsende), 1);
    EXPECT_EQ(v.m_Anstalt, PtString("Ärzteversorgung"));
    EXPECT_DOUBLE_EQ(v.m_KapitalwertManuell, 0.0001);
    EXPECT_DOUBLE_EQ(v.m_Multiplikator, 18.6);
    EXPECT_EQ(v.m_LetzteRate, PtDate(2050, 12, 31));
    ASSERT_EQ(v.m_objSetERBSNKWkBezuegePerson.GetNum(), 2);
    ERBSNKWkBezuegePerson* p = nullptr;
    // Index 1 is the person added by hand, since the dummy was created first at index 0; the order
    // survives the file. The element is handed back with Unget after use.
    ASSERT_EQ(v.m_objSetERBSNKWkBezuegePerson.Get(p, 1), 0);
    EXPECT_EQ(p->m_Geburtstag, PtDate(1950, 3, 4));
    v.m_objSetERBSNKWkBezuegePerson.Unget(p);

    SteuernDatenListe list;
    v.GetDatenListe(&list, false);
    // Top level: the 19 fields, one relation entry for the persons, their lists, one end block.
    std::vector<std::string> names;
    // depth counts the blocks open at the current entry, so 0 means the record's own level.
    int depth = 0, relations = 0, ends = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const SteuernDatenListEntry* e = list.Entry(i);
        // An end entry closes the innermost block. Only the one that returns to depth 0 is
        // counted, so the ends of the person lists inside the relation are passed over.
        if (e->m_nTyp == STDLE_ENDBLOCK) {
            if (--depth == 0) ++ends;
            continue;
        }
        if (e->m_nTyp == STDLE_FELD) {
            if (depth == 0) names.emplace_back(e->m_Name.StrGet());
            continue;
        }
        // What is neither field nor end opens a block. The old depth is tested before it is
        // raised: the relation goes from 0 to 1 and is counted, a person list inside it goes from
        // 1 to 2 and is not.
        if (depth++ == 0) {
            ++relations;
            EXPECT_EQ(e->m_nTyp, STDLE_OWNEDSET);
            EXPECT_EQ(static_cast<const SteuernDatenListObjectBeziehungEntry*>(e)->m_Label, PtString("ERBSNKWkBezuegePersonSet"));
        }
    }
    // Asserted, not just expected, because the lines below index into names.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names.front(), "m_bMindestlaufzeit");
    EXPECT_EQ(names[7], "m_Zahlungsverpflichteter");
    EXPECT_EQ(names.back(), "m_LetzteRate");
    EXPECT_EQ(relations, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
