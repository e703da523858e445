// The law period of a date from the one table of law changes, and the notice for taxation dates
// after 2026-12-31. Every boundary with the day before and the day itself, and the empty date as
// either reading.
#include <gtest/gtest.h>

#include "law/LawPeriod.h"

namespace {

using law::Date;
using law::LeeresDatum;
using law::Periode;

// One row of the boundary table: the date, the reading to apply should it be empty, and the period
// expected. The text in grund reaches the output through SCOPED_TRACE when a check on that row
// fails.
struct Fall {
    Date datum;
    LeeresDatum leer;
    Periode erwartet;
    const char* grund;
};

// Short names keep each table row on one line. In the first two rows of kFaelle the reading alone
// decides: the same empty date gives Ab2025 with N and Vor1996 with A.
constexpr LeeresDatum N = LeeresDatum::NeuesRecht;
constexpr LeeresDatum A = LeeresDatum::AltesRecht;

// Rows run in date order and meet at each change: the last day still expects the older period, the
// next day the newer one. A statute's "nach dem 6. Juni 2013" therefore puts 2013-06-06 in
// Anlage24Ab2012 and 2013-06-07 in Finanzmittel2013. A new period needs its own pair here, and a
// changed expectation in the rows it takes over.
const Fall kFaelle[] = {
    {{}, N, Periode::Ab2025, "empty date as the newest known law, never after its end"},
    {{}, A, Periode::Vor1996, "empty date as stored: before every real date"},
    {{1990, 6, 30}, N, Periode::Vor1996, "before the first change"},
    {{1995, 12, 31}, N, Periode::Vor1996, "day before § 13a ErbStG (JStG 1997)"},
    {{1996, 1, 1}, N, Periode::Ab1996, "§ 13a ErbStG"},
    {{2001, 12, 31}, N, Periode::Ab1996, "last day of the Deutsche Mark law"},
    {{2002, 1, 1}, A, Periode::Euro, "euro amounts (StEuglG)"},
    {{2002, 7, 31}, N, Periode::Euro, "day before the later § 19a computation"},
    {{2002, 8, 1}, N, Periode::Entlastung2002, "later § 19a computation"},
    {{2003, 12, 31}, N, Periode::Entlastung2002, "day before HBeglG 2004"},
    {{2004, 1, 1}, N, Periode::Ab2004, "HBeglG 2004"},
    {{2006, 12, 31}, N, Periode::Ab2004, "day before the 2007 plot valuation"},
    {{2007, 1, 1}, N, Periode::Recht2007, "JStG 2007"},
    {{2008, 12, 31}, N, Periode::Recht2007, "day before the ErbStRG"},
    {{2009, 1, 1}, N, Periode::Recht2009, "ErbStRG"},
    {{2009, 12, 31}, N, Periode::Recht2009, "day before the class-II change"},
    {{2010, 1, 1}, N, Periode::Ab2010, "WachstumsbeschleunigungsG"},
    {{2011, 12, 13}, N, Periode::Ab2010, "§ 37 Abs. 7 ErbStG: 'nach dem 13. Dezember 2011'"},
    {{2011, 12, 14}, N, Periode::Antrag2Abs3, "§ 2 Abs. 3 ErbStG (BeitrRLUmsG)"},
    {{2011, 12, 31}, N, Periode::Antrag2Abs3, "§ 205 Abs. 4 BewG: 'nach dem 31. Dezember 2011'"},
    {{2012, 1, 1}, N, Periode::Anlage24Ab2012, "later Anlage 24 Teil II"},
    {{2013, 6, 6}, N, Periode::Anlage24Ab2012, "§ 37 Abs. 8 ErbStG: 'nach dem 6. Juni 2013'"},
    {{2013, 6, 7}, N, Periode::Finanzmittel2013, "AmtshilfeRLUmsG"},
    {{2015, 12, 31}, N, Periode::Finanzmittel2013, "§ 205 Abs. 10 BewG: 'nach dem 31. Dezember 2015'"},
    {{2016, 1, 1}, N, Periode::Bewertung2016, "2016 valuation"},
    {{2016, 6, 30}, N, Periode::Bewertung2016, "§ 37 Abs. 12 ErbStG: 'nach dem 30. Juni 2016'"},
    {{2016, 7, 1}, N, Periode::Verschonung2016, "July-2016 relief rules"},
    {{2017, 6, 24}, N, Periode::Verschonung2016, "§ 37 Abs. 14 ErbStG: 'nach dem 24. Juni 2017'"},
    {{2017, 6, 25}, N, Periode::Ab25_6_2017, "limited tax liability"},
    {{2019, 8, 31}, N, Periode::Ab25_6_2017, "day before the ErbStR 2019"},
    {{2019, 9, 1}, N, Periode::ErbStR2019, "ErbStR 2019 in place of the decrees of 22.06.2017"},
    {{2020, 12, 28}, N, Periode::ErbStR2019, "§ 37 Abs. 18 ErbStG: 'nach dem 28. Dezember 2020'"},
    {{2020, 12, 29}, N, Periode::Schulden2020, "§ 10 Abs. 6 ErbStG as of the JStG 2020"},
    {{2022, 12, 31}, N, Periode::Schulden2020, "day before JStG 2022"},
    {{2023, 1, 1}, N, Periode::Bewertung2023, "JStG 2022 valuation"},
    {{2024, 12, 31}, A, Periode::Bewertung2023, "§ 265 Abs. 16 BewG, § 37 Abs. 21 ErbStG: 'nach dem 31. Dezember 2024'"},
    {{2025, 1, 1}, N, Periode::Ab2025, "JStG 2024"},
    {{2026, 12, 31}, A, Periode::Ab2025, "last day of the known law"},
    {{2027, 1, 1}, N, Periode::NachRechtsstand, "after the known law"},
    {{2030, 5, 5}, N, Periode::NachRechtsstand, "after the known law"},
};

// Checks each row three ways, so that PeriodeAm, Ab and Vor cannot drift apart. For 2009-12-31 the
// period is Recht2009, Ab(Recht2009) holds and Vor(Ab2010) holds, which pins the date from both
// sides.
TEST(LawPeriod, PeriodOfEachBoundaryAndTheDayBefore) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.grund);
        EXPECT_EQ(law::PeriodeAm(f.datum, f.leer), f.erwartet);
        // Ab includes the first day of its period: 2010-01-01 already counts as Ab2010.
        EXPECT_TRUE(law::Ab(f.erwartet, f.datum, f.leer));
        // The cast takes the next enumerator as the next period, so the enum has to stay in date
        // order without gaps. NachRechtsstand is left out because no row knows a period after it.
        if (f.erwartet != Periode::NachRechtsstand) {
            EXPECT_TRUE(law::Vor(static_cast<Periode>(static_cast<int>(f.erwartet) + 1), f.datum, f.leer));
        }
    }
}

// The application of § 2 Abs. 3 ErbStG exists for tax arising from 14.12.2011 to 24.06.2017.
TEST(LawPeriod, ApplicationForUnlimitedLiabilityOnlyWhileTheLawHasIt) {
    // The window is closed at both ends. The empty date falls outside it under either reading: as
    // the newest law it lies after the window, as the old law before it.
    const struct {
        Date datum;
        LeeresDatum leer;
        bool erwartet;
    } faelle[] = {
        {{2011, 12, 13}, N, false}, {{2011, 12, 14}, N, true}, {{2015, 3, 1}, N, true}, {{2017, 6, 24}, N, true}, {{2017, 6, 25}, N, false},
        {{2023, 9, 14}, N, false},  {{2005, 5, 5}, N, false},  {{}, N, false},          {{}, A, false},
    };
    for (const auto& f : faelle) {
        // These rows carry no reason text, so the date itself identifies the failing one.
        SCOPED_TRACE(std::to_string(f.datum.day) + "." + std::to_string(f.datum.month) + "." + std::to_string(f.datum.year));
        EXPECT_EQ(law::HatAntragUnbeschraenkt(f.datum, f.leer), f.erwartet);
    }
}

// An application can count up to 24.06.2017 (before 14.12.2011 one made under § 37 Abs. 7 Satz 2
// ErbStG); from 25.06.2017 none; an undated declaration is under the newest law.
TEST(LawPeriod, ApplicationCountsUntilTheLawDroppedIt) {
    // Unlike HatAntragUnbeschraenkt, this has no lower bound: 2005-05-05 and 2011-12-13 give false
    // there and true here. Both turn false on 2017-06-25.
    const struct {
        Date datum;
        LeeresDatum leer;
        bool erwartet;
    } faelle[] = {
        {{2005, 5, 5}, N, true},   {{2011, 12, 13}, N, true}, {{2017, 6, 24}, N, true},
        {{2017, 6, 25}, N, false}, {{2023, 9, 14}, N, false}, {{}, N, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.datum.day) + "." + std::to_string(f.datum.month) + "." + std::to_string(f.datum.year));
        EXPECT_EQ(law::AntragUnbeschraenktMoeglich(f.datum, f.leer), f.erwartet);
    }
}

TEST(LawPeriod, FirstAndLastDaysComeFromTheTable) {
    // The oldest period has no beginning, so its first day and the day before it are both the
    // empty date.
    EXPECT_TRUE(law::ErsterTag(Periode::Vor1996).IsEmpty());
    EXPECT_TRUE(law::LetzterTagVor(Periode::Vor1996).IsEmpty());
    // The day before is stepped back over the calendar: from 2002-01-01 across the year, from
    // 2016-07-01 across the month.
    EXPECT_EQ(law::LetzterTagVor(Periode::Euro), (Date{2001, 12, 31}));
    EXPECT_EQ(law::LetzterTagVor(Periode::Verschonung2016), (Date{2016, 6, 30}));
    EXPECT_EQ(law::LetzterTagVor(Periode::Finanzmittel2013), (Date{2013, 6, 6}));
    // Ties the constant to the table: NachRechtsstand starts on 2027-01-01, so kRechtsstandBis
    // must be 2026-12-31. Moving one without the other fails here.
    EXPECT_EQ(law::LetzterTagVor(Periode::NachRechtsstand), law::kRechtsstandBis);
    // Looking up a row's period must lead back to that row's own date, so a period listed twice
    // with different dates would fail. Each period also has to name a source.
    for (const law::Rechtswechsel& w : law::kRechtswechsel) {
        EXPECT_EQ(law::ErsterTag(w.periode), w.ab);
        EXPECT_NE(std::string(law::Quelle(w.periode)), "");
    }
}

// A declaration without a date is read under the law of the last day the system knows, whatever
// period was added last: the period of that day and of an empty date are one, and no later one.
TEST(LawPeriod, AnUndatedDeclarationFollowsTheNewestPeriod) {
    // The date is a real one, so the AltesRecht reading should not matter here.
    const Periode letzte = law::PeriodeAm(law::kRechtsstandBis, LeeresDatum::AltesRecht);
    EXPECT_EQ(law::PeriodeAm({}, LeeresDatum::NeuesRecht), letzte);
    // No enumerator may stand between the newest known period and NachRechtsstand.
    EXPECT_EQ(static_cast<int>(letzte) + 1, static_cast<int>(Periode::NachRechtsstand));
    // The last row of kRechtswechsel starts NachRechtsstand, so the newest known law is the row
    // before it, at size - 2. A new period goes in ahead of that last row.
    EXPECT_EQ(law::ErsterTag(letzte), law::kRechtswechsel[std::size(law::kRechtswechsel) - 2].ab);
    EXPECT_TRUE(law::Ab(letzte, {}, LeeresDatum::NeuesRecht));
    EXPECT_FALSE(law::Ab(Periode::NachRechtsstand, {}, LeeresDatum::NeuesRecht));
}

// NachRechtsstand and RechtsstandHinweis have to agree: on the last known day there is neither
// flag nor text, from the next day on both.
TEST(LawPeriod, NoticeOnlyAfterTheLastKnownDay) {
    EXPECT_FALSE(law::NachRechtsstand({2026, 12, 31}));
    EXPECT_TRUE(law::RechtsstandHinweis({2026, 12, 31}).empty());
    EXPECT_TRUE(law::RechtsstandHinweis({2025, 1, 1}).empty());
    EXPECT_FALSE(law::NachRechtsstand({}));
    EXPECT_TRUE(law::RechtsstandHinweis({}).empty());  // no taxation date: nothing to say yet
    EXPECT_TRUE(law::NachRechtsstand({2027, 1, 1}));
    // Only the parts a reader depends on are checked, leaving the wording free: the taxation date
    // and the last known day, both with leading zeros, and the two warnings.
    const std::string h = law::RechtsstandHinweis({2027, 3, 6});
    EXPECT_NE(h.find("06.03.2027"), std::string::npos) << h;
    EXPECT_NE(h.find("31.12.2026"), std::string::npos) << h;
    EXPECT_NE(h.find("nicht berücksichtigt"), std::string::npos) << h;
    EXPECT_NE(h.find("vorläufig"), std::string::npos) << h;
}

}  // namespace
