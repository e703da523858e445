// Simplified capitalised-earnings method (§§ 199-203 BewG): the financial-year corrections with
// the 30 % charge, the base rate by valuation year, the factor and the capitalised-earnings value,
// and the storage of the record with its three years. Every expected figure is worked by hand in
// the case table.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ERBSNKEW2009.h"
#include "Faelle.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "law/ErtragswertTables.h"

namespace {

// ---- one financial year (§ 202 BewG)

struct WjCase {
    const char* name;
    double ausgangswert;
    double hinzu[10];  // amounts 1-10: the additions
    double ab[8];      // amounts 11-18: the deductions
    double hinzurechnungen, abzuege;
    double zwischensumme, abschlag, ergebnis;
};
KV_PRINT_CASE_BY_NAME(WjCase)

const WjCase kWjCases[] = {
    {"AllZero", 0, {}, {}, 0, 0, 0, 0, 0},
    // 100 - 40 = 60; 30 % = 18; 60 - 18 = 42.
    {"ProfitLessEntrepreneursSalary", 100, {}, {0, 0, 0, 40}, 0, 0, 60, 18, 42},
    // 30 % of 100.50 = 30.15, rounded up to 31; 100.50 - 31 = 69.50.
    {"ChargeRoundedUp", 100.5, {}, {}, 0, 0, 100.5, 31, 69.5},
    // 30 % of 0.01 = 0.003, rounded up to 1 euro; 0.01 - 1 = -0.99.
    {"TinyPositiveSumBearsOneEuro", 0.01, {}, {}, 0, 0, 0.01, 1, -0.99},
    // A negative sum bears no charge.
    {"NegativeSumNoCharge", -500, {}, {}, 0, 0, -500, 0, -500},
    // 1000 + (10+20+...+100 = 550) - (5+15+...+75 = 320) + 200 - 100 = 1330; 30 % = 399; 931.
    {"EveryAdditionAndDeduction",
     1000,
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
     {5, 15, 25, 35, 45, 55, 65, 75},
     200,
     100,
     1330,
     399,
     931},
};

class FinancialYear : public TempDbTest, public ::testing::WithParamInterface<WjCase> {};

KV_TEST_P(FinancialYear, CorrectionsAndThirtyPercentCharge) {
    const WjCase& c = GetParam();
    ERBSNKEW2009Wj wj(&m_Db);
    wj.m_Jahr = 2015;  // changes no result
    wj.m_Ausgangswert = c.ausgangswert;
    double* hinzu[] = {&wj.m_Investitionsabzug,
                       &wj.m_SonderAfA,
                       &wj.m_Ruecklagen,
                       &wj.m_AfA,
                       &wj.m_Veraeusserungsverluste,
                       &wj.m_NichtEnthInvestitionszul,
                       &wj.m_Ertragsteueraufwand,
                       &wj.m_AufwNbetriebsVerm,
                       &wj.m_AufwjungBetriebsverm,
                       &wj.m_UebernVerlustebet};
    double* ab[] = {&wj.m_AuflStfreiRuecklagen, &wj.m_Veraeusserungsgewinn, &wj.m_Investitionszulagen, &wj.m_Unternehmerlohn,
                    &wj.m_ErstattErtragsteuern, &wj.m_ErtrNBtriebsverm,     &wj.m_ErtrBetriebsBeteil,  &wj.m_ErtrjungBetriebsverm};
    for (int i = 0; i < 10; ++i) *hinzu[i] = c.hinzu[i];
    for (int i = 0; i < 8; ++i) *ab[i] = c.ab[i];
    wj.m_Hinzurechnungen = c.hinzurechnungen;
    wj.m_Abzuege = c.abzuege;
    EXPECT_EQ(wj.Berechnen(), 1);
    EXPECT_NEAR(wj.m_Zwischensumme, c.zwischensumme, 1e-9);
    EXPECT_DOUBLE_EQ(wj.m_Ertragsteuerabschlag, c.abschlag);
    EXPECT_NEAR(wj.m_Betriebsergebnis, c.ergebnis, 1e-9);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, FinancialYear, kvtest::ValuesIn(kWjCases), kvtest::ByName());

TEST(FinancialYearBare, WithoutObjectEveryStorageOperationAnswersMinusOne) {
    ERBSNKEW2009Wj wj;
    EXPECT_EQ(wj.StoreMap(1, 0), -1);
    EXPECT_EQ(wj.RefreshMap(), -1);
    EXPECT_EQ(wj.LoadAllMap(), -1);
    EXPECT_EQ(wj.ResetMapFlags(0), -1);
    EXPECT_EQ(wj.Berechnen(), 1);
}

// ---- base rate by valuation year (§ 203 Abs. 2 BewG 2009), factor 13.75 from 2016

struct ZinsCase {
    const char* name;
    int jahr;
    double basiszins, zinssatz, faktor;
    bool hinweis;  // no published rate for the year
};
KV_PRINT_CASE_BY_NAME(ZinsCase)

// Factor: 100 / (rate + 4.5) to four places rounded commercially, as the BMF publishes it with the
// year's rate; from 2016 the fixed 13.75 (§ 203 Abs. 1 BewG 2016, § 205 Abs. 11 BewG), no rate.
const ZinsCase kZinsCases[] = {
    {"Y2008BeforeTheLaw", 2008, 1.1, 5.6, 17.8571, true},  // 100 / 5.6 = 17.857142.. -> 17.8571
    {"Y2009", 2009, 3.61, 8.11, 12.3305, false},           // 100 / 8.11 = 12.330456..
    {"Y2010", 2010, 3.98, 8.48, 11.7925, false},           // 100 / 8.48 = 11.792452..
    {"Y2011", 2011, 3.43, 7.93, 12.6103, false},           // 100 / 7.93 = 12.610340.. (not 12.6104)
    {"Y2012", 2012, 2.44, 6.94, 14.4092, false},           // 100 / 6.94 = 14.409221.. (not 14.4093)
    {"Y2013", 2013, 2.04, 6.54, 15.2905, false},           // 100 / 6.54 = 15.290519.. (not 15.2906)
    {"Y2014", 2014, 2.59, 7.09, 14.1044, false},           // 100 / 7.09 = 14.104372..
    {"Y2015", 2015, 0.99, 5.49, 18.2149, false},           // 100 / 5.49 = 18.214936.. (not 18.2150)
    {"Y2016", 2016, 0, 0, 13.75, false},                   // published 1.10, but the factor is fixed
    {"Y2030NothingPublished", 2030, 0, 0, 13.75, false},   // no rate needed
};

class BaseRate : public TempDbTest, public ::testing::WithParamInterface<ZinsCase> {};

KV_TEST_P(BaseRate, ByYearOfTheValuationDateWithItsFactor) {
    const ZinsCase& c = GetParam();
    ERBSNKEW2009 ew(&m_Db);
    ew.m_Basiszins = 7.77;  // an entered rate is overwritten
    ew.SetBasiszins(PtDate(c.jahr, 6, 30));
    EXPECT_DOUBLE_EQ(ew.m_Basiszins, c.basiszins);
    EXPECT_EQ(!ew.m_HinweisBasiszins.empty(), c.hinweis) << ew.m_HinweisBasiszins;
    EXPECT_EQ(ew.Berechnen(true), 1);
    EXPECT_DOUBLE_EQ(ew.m_Kapitalisierungsfaktor, c.faktor);
    EXPECT_NEAR(ew.m_Kapitalisierungszinssatz, c.zinssatz, 1e-12);
}

KV_INSTANTIATE_TEST_SUITE_P(Years, BaseRate, kvtest::ValuesIn(kZinsCases), kvtest::ByName());

// The valuation date decides the factor, not the user's choice: 13.75 for every valuation date
// after 31.12.2015 (§ 203 Abs. 1 BewG 2016 with § 205 Abs. 11 BewG), before that the factor of
// the year's base rate, even where the choice is ticked (it is kept, and a note says it does not
// apply). One year with a starting value of 100,000: result 100,000 - 30 % = 70,000.
struct StichtagCase {
    const char* name;
    int jahr, monat, tag;
    bool auswahl13_75;
    double faktor, ertragswert;
    bool hinweis;  // the choice does not apply at this date
};
KV_PRINT_CASE_BY_NAME(StichtagCase)

const StichtagCase kStichtagCases[] = {
    // 0.99 % + 4.5 % = 5.49 %: 18.2149; 70,000 x 18.2149 = 1,275,043.
    {"Y2015LastDay", 2015, 12, 31, false, 18.2149, 1275043, false},
    {"Y2015LastDayTicked", 2015, 12, 31, true, 18.2149, 1275043, true},
    // 70,000 x 13.75 = 962,500 (with the published 1.10 % it would be 17.8571: +29.9 %).
    {"Y2016FirstDay", 2016, 1, 1, false, 13.75, 962500, false},
    {"Y2016FirstDayTicked", 2016, 1, 1, true, 13.75, 962500, false},
};

class FactorByValuationDate : public TempDbTest, public ::testing::WithParamInterface<StichtagCase> {};

KV_TEST_P(FactorByValuationDate, DateDecidesNotTheChoice) {
    const StichtagCase& c = GetParam();
    ERBSNKEW2009 ew(&m_Db);
    ew.m_objERBSNKEW2009Wj[0].m_Ausgangswert = 100000;
    ew.m_objERBSNKEW2009Wj[0].Berechnen();
    ew.m_bKapitalisierungsfaktor2016 = c.auswahl13_75 ? 1 : 0;
    ew.SetBasiszins(PtDate(c.jahr, c.monat, c.tag));
    EXPECT_EQ(ew.Berechnen(true), 1);
    EXPECT_DOUBLE_EQ(ew.m_Kapitalisierungsfaktor, c.faktor);
    EXPECT_DOUBLE_EQ(ew.m_Ertragswert, c.ertragswert);
    EXPECT_EQ(ew.m_bKapitalisierungsfaktor2016, c.auswahl13_75 ? 1 : 0);  // the choice is kept
    EXPECT_EQ(!ew.m_HinweisKapitalisierungsfaktor.empty(), c.hinweis) << ew.m_HinweisKapitalisierungsfaktor;
}

KV_INSTANTIATE_TEST_SUITE_P(Dates, FactorByValuationDate, kvtest::ValuesIn(kStichtagCases), kvtest::ByName());

// What a capitalised value rests on by valuation date: before 2009 no base rate of the method
// was published (the option cases of Art. 3 ErbStRG), so the substitute 1.1 rests on a figure we
// lack, ticked or not; 2009-2015 use the published rates, and a ticked 13.75 is said not to
// apply; after 31.12.2015 (and without a date, the newest law) the factor 13.75 needs no rate.
struct BefundCase {
    const char* name;
    int jahr, monat, tag;  // 0: no date
    bool faktor2016;
    const char* fehlt;  // "" when nothing is missing
    bool hinweisAuswahl;
};
KV_PRINT_CASE_BY_NAME(BefundCase)

const BefundCase kBefundCases[] = {
    {"Y2008Option", 2008, 6, 30, false, "Basiszins (§ 203 Abs. 2 BewG) für 2008: kein veröffentlichter Wert", false},
    {"Y2007Option", 2007, 1, 2, false, "Basiszins (§ 203 Abs. 2 BewG) für 2007: kein veröffentlichter Wert", false},
    {"Y2008WithFlag", 2008, 6, 30, true, "Basiszins (§ 203 Abs. 2 BewG) für 2008: kein veröffentlichter Wert", true},
    {"Y2009", 2009, 1, 1, false, "", false},
    {"Y2015LastDay", 2015, 12, 31, false, "", false},
    {"Y2015LastDayWithFlag", 2015, 12, 31, true, "", true},
    {"Y2016", 2016, 1, 1, false, "", false},
    {"Y2017", 2017, 3, 1, false, "", false},
    {"Y2017WithFlag", 2017, 3, 1, true, "", false},
    {"NoDate", 0, 0, 0, false, "", false},
};

class BaseRateBasis : public TempDbTest, public ::testing::WithParamInterface<BefundCase> {};

KV_TEST_P(BaseRateBasis, MissingFigureAndNoteOnTheChoice) {
    const BefundCase& c = GetParam();
    ERBSNKEW2009 ew(&m_Db);
    ew.m_bKapitalisierungsfaktor2016 = c.faktor2016 ? 1 : 0;
    const PtDate datum = c.jahr ? PtDate(c.jahr, c.monat, c.tag) : PtDate();
    std::string fehlt, hinweis;
    ew.PruefeBasiszins(datum, fehlt, hinweis);
    EXPECT_EQ(fehlt, c.fehlt);
    EXPECT_EQ(hinweis.find("Der Kapitalisierungsfaktor 13,75 gilt erst für Bewertungsstichtage nach dem 31.12.2015") != std::string::npos,
              c.hinweisAuswahl)
        << hinweis;
    // SetBasiszins keeps the record's rule for the rate and says the same.
    ew.m_Basiszins = 2.5;
    ew.SetBasiszins(datum);
    EXPECT_EQ(ew.m_FehlenderTabellenwert, fehlt);
    EXPECT_EQ(ew.m_HinweisKapitalisierungsfaktor, hinweis);
    const double soll = (c.jahr == 0 || c.jahr >= 2016) ? 0 : c.jahr < 2009 ? 1.1 : law::Basiszins(c.jahr).value;
    EXPECT_DOUBLE_EQ(ew.m_Basiszins, soll);
}

KV_INSTANTIATE_TEST_SUITE_P(Dates, BaseRateBasis, kvtest::ValuesIn(kBefundCases), kvtest::ByName());

TEST(BaseRateTable, PublishedFiguresAndNothingInvented) {
    EXPECT_FALSE(law::Basiszins(2008).found);
    EXPECT_FALSE(law::Basiszins(2017).found);
    EXPECT_NE(law::Basiszins(2017).missing.find("2017"), std::string::npos);
    EXPECT_EQ(law::LetztesBasiszinsJahr(), 2016);
    EXPECT_DOUBLE_EQ(law::KapitalisierungsZuschlag().value, 4.5);
    EXPECT_DOUBLE_EQ(law::Kapitalisierungsfaktor2016().value, 13.75);
    EXPECT_TRUE(law::ErtragswertTablesError().empty());
}

// ---- the capitalised-earnings value (§§ 200, 201, 203 BewG)

struct Jahr {
    double ausgangswert, unternehmerlohn, abzuege;
    bool nullGetippt;  // the starting value typed as 0
};

struct EwCase {
    const char* name;
    Jahr jahre[3];
    double basiszins;
    int jahr;  // valuation date: 30 June of this year
    bool version2012;
    double zukunft;
    bool zukunftGetippteNull;
    double nbv, nbvSchulden, beteiligungen, wg, wgSchulden;
    // expected
    double durchschnitt, ansatz, faktor, kapitalisiert, ertragswert, basiszinsDanach;
};
KV_PRINT_CASE_BY_NAME(EwCase)

// clang-format off
const EwCase kEwCases[] = {
    // No year counts: average 0, capitalised 0; value = (50 - 10) + 5 + (7 - 2) = 50.
    {"NoYearCounts", {}, 3.61, 2009, true, 0, false, 50, 10, 5, 7, 2, 0, 0, 12.3305, 0, 50, 3.61},
    // Years: 100 less salary 40 -> 42; start -9 -> -9; nothing entered in the third: left out.
    // n = 2, 33 / 2 = 16.5 -> 16; rate 8.11, factor 12.3305; 12.3305 x 16 = 197.288 -> 197;
    // + 50 - 10 = 237.
    {"TwoCountedYears", {{100, 40, 0, false}, {-9, 0, 0, false}, {}}, 3.61, 2009, true, 0, false, 50, 10, 0, 0, 0,
     16, 16, 12.3305, 197, 237, 3.61},
    // The same valued in 2016: 13.75 x 16 = 220; 220 + 40 = 260; the base rate becomes 0.
    {"ValuedIn2016", {{100, 40, 0, false}, {-9, 0, 0, false}, {}}, 3.61, 2016, true, 0, false, 50, 10, 0, 0, 0,
     16, 16, 13.75, 220, 260, 0},
    // Results 100, 0, 0, each year with a starting value: 143 - ceil(42.9) = 100; 50 - 50 = 0
    // twice. 100 / 3 = 33.33 -> 33; 12.3305 x 33 = 406.9065 -> 406.
    {"ThreeYearsOneResult", {{143, 0, 0, false}, {50, 0, 50, false}, {50, 0, 50, false}}, 3.61, 2009, true, 0, false,
     0, 0, 0, 0, 0, 33, 33, 12.3305, 406, 406, 3.61},
    // § 201 Abs. 2 BewG: a year whose profit is typed as 0 counts. 143 -> 100; 0; 200 - 60 = 140.
    // (100 + 0 + 140) / 3 = 80; 12.3305 x 80 = 986.44 -> 986.
    {"TypedZeroYearCounts", {{143, 0, 0, false}, {0, 0, 0, true}, {200, 0, 0, false}}, 3.61, 2009, true, 0, false,
     0, 0, 0, 0, 0, 80, 80, 12.3305, 986, 986, 3.61},
    // § 201 Abs. 3 BewG: a year with nothing entered (a younger business) is left out.
    // (100 + 140) / 2 = 120; 12.3305 x 120 = 1479.66 -> 1479.
    {"EmptyYearLeftOut", {{143, 0, 0, false}, {}, {200, 0, 0, false}}, 3.61, 2009, true, 0, false,
     0, 0, 0, 0, 0, 120, 120, 12.3305, 1479, 1479, 3.61},
    // Negative average, older form: capitalised as 0.
    {"NegativeAverageOlderForm", {{-100, 0, 0, false}, {}, {}}, 3.61, 2009, false, 0, false, 0, 0, 0, 0, 0,
     -100, 0, 12.3305, 0, 0, 3.61},
    // Negative average, 2012 form: 12.3305 x -100 = -1233.05, rounded down -1234.
    {"NegativeAverageForm2012", {{-100, 0, 0, false}, {}, {}}, 3.61, 2009, true, 0, false, 0, 0, 0, 0, 0,
     -100, -100, 12.3305, -1234, -1234, 3.61},
    // A future yield replaces the average. An entered rate of 1.1 % in 2012 stands (the record
    // only says it is not the year's): 100 / 5.6 = 17.857142.. -> 17.8571; x 1000 = 17857.1 -> 17857.
    {"FutureYield", {{143, 0, 0, false}, {}, {}}, 1.1, 2012, true, 1000, false, 0, 0, 0, 0, 0,
     100, 1000, 17.8571, 17857, 17857, 1.1},
    // A future yield typed as zero replaces even a positive average.
    {"FutureYieldTypedZero", {{143, 0, 0, false}, {}, {}}, 1.1, 2012, true, 0, true, 0, 0, 0, 0, 0,
     100, 0, 17.8571, 0, 0, 1.1},
};
// clang-format on

class CapitalisedEarnings : public TempDbTest, public ::testing::WithParamInterface<EwCase> {};

KV_TEST_P(CapitalisedEarnings, AverageFactorAndValue) {
    const EwCase& c = GetParam();
    ERBSNKEW2009 ew(&m_Db);
    for (int i = 0; i < 3; ++i) {
        ERBSNKEW2009Wj& wj = ew.m_objERBSNKEW2009Wj[i];
        wj.m_Ausgangswert = c.jahre[i].ausgangswert;
        wj.m_Unternehmerlohn = c.jahre[i].unternehmerlohn;
        wj.m_Abzuege = c.jahre[i].abzuege;
        if (c.jahre[i].nullGetippt) wj.SetGetippteNullFlag(static_cast<const void*>(&wj.m_Ausgangswert), 1);
        wj.Berechnen();
    }
    ew.m_Basiszins = c.basiszins;
    ew.m_Besteuerungszeitpunkt = PtDate(c.jahr, 6, 30);
    ew.m_ZukunftJahresertrag = c.zukunft;
    if (c.zukunftGetippteNull) ew.SetGetippteNullFlag(static_cast<const void*>(&ew.m_ZukunftJahresertrag), 1);
    ew.m_NBetriebsnotwVermoegen = c.nbv;
    ew.m_NBetriebsnotwVermoegenSchulden = c.nbvSchulden;
    ew.m_BetriebsnotwBeteiligungen = c.beteiligungen;
    ew.m_Wirtschaftsgueter = c.wg;
    ew.m_WirtschaftsgueterSchulden = c.wgSchulden;

    EXPECT_EQ(ew.Berechnen(c.version2012), 1);
    EXPECT_DOUBLE_EQ(ew.m_Durchschnittsertrag, c.durchschnitt);
    EXPECT_DOUBLE_EQ(ew.m_AnsatzJahresertrag, c.ansatz);
    EXPECT_DOUBLE_EQ(ew.m_Kapitalisierungsfaktor, c.faktor);
    EXPECT_DOUBLE_EQ(ew.m_KapitalisierterJahresertrag, c.kapitalisiert);
    EXPECT_DOUBLE_EQ(ew.m_Ertragswert, c.ertragswert);
    EXPECT_DOUBLE_EQ(ew.m_Basiszins, c.basiszinsDanach);
    if (!c.version2012 && c.durchschnitt < 0) {
        EXPECT_DOUBLE_EQ(ew.m_AvgBetriebsergebnis, 0);
        EXPECT_EQ(ew.GetGetippteNullFlag(static_cast<const void*>(&ew.m_AvgBetriebsergebnis)), 1);
        EXPECT_EQ(ew.GetGetippteNullFlag(static_cast<const void*>(&ew.m_AnsatzJahresertrag)), 1);
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, CapitalisedEarnings, kvtest::ValuesIn(kEwCases), kvtest::ByName());

class CapitalisedEarningsRecord : public TempDbTest {};

// The typed zeros of an older form's negative average are stored with the record (the member
// list's flags, which a store writes back, carry them too).
TEST_F(CapitalisedEarningsRecord, TypedZerosOfANegativeAverageAreStored) {
    {
        ERBSNKEW2009 ew(&m_Db);
        ew.m_objERBSNKEW2009Wj[0].m_Ausgangswert = -100;
        ew.m_objERBSNKEW2009Wj[0].Berechnen();
        ew.m_Basiszins = 3.61;
        ew.Berechnen(false);
        RoundTrip(ew, "ew");
    }
    ERBSNKEW2009 back(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("ew")), 1);
    EXPECT_DOUBLE_EQ(back.m_AvgBetriebsergebnis, 0);
    EXPECT_EQ(back.GetGetippteNullFlag("m_AvgBetriebsergebnis"), 1);
    EXPECT_EQ(back.GetGetippteNullFlag("m_AnsatzJahresertrag"), 1);
    // A positive average later clears both marks.
    back.m_objERBSNKEW2009Wj[0].m_Ausgangswert = 100;
    back.m_objERBSNKEW2009Wj[0].Berechnen();
    back.Berechnen(false);
    back.StoreMap(1, 0);
    EXPECT_EQ(back.GetGetippteNullFlag("m_AvgBetriebsergebnis"), 0);
    EXPECT_EQ(back.GetGetippteNullFlag("m_AnsatzJahresertrag"), 0);
}

TEST_F(CapitalisedEarningsRecord, NoteNamesTheYearWithoutAPublishedRate) {
    ERBSNKEW2009 ew(&m_Db);
    ew.SetBasiszins(PtDate(2008, 3, 1));
    EXPECT_EQ(ew.m_HinweisBasiszins,
              "Für 2008 ist kein Basiszins veröffentlicht; angesetzt ist der zuletzt veröffentlichte (2016: 1,10 %).");
    EXPECT_DOUBLE_EQ(ew.m_Basiszins, 1.1);
    // After 2015, and without a date, no rate is needed: nothing to say.
    for (const PtDate& datum : {PtDate(2030, 3, 1), PtDate()}) {
        ew.SetBasiszins(datum);
        EXPECT_TRUE(ew.m_HinweisBasiszins.empty()) << ew.m_HinweisBasiszins;
        EXPECT_DOUBLE_EQ(ew.m_Basiszins, 0);
    }
    ew.SetBasiszins(PtDate(2012, 1, 2));
    EXPECT_TRUE(ew.m_HinweisBasiszins.empty());
}

// The choice of 13.75 no longer holds a rate before 2016: the year's published rate is set.
TEST_F(CapitalisedEarningsRecord, ChoiceOf13_75KeepsNoRateBefore2016) {
    ERBSNKEW2009 ew(&m_Db);
    ew.m_bKapitalisierungsfaktor2016 = 1;
    ew.m_Basiszins = 2.5;
    ew.SetBasiszins(PtDate(2012, 1, 2));
    EXPECT_DOUBLE_EQ(ew.m_Basiszins, 2.44);
}

// A base rate of -4.5 % or lower leaves no positive rate: no factor, no stored value changes,
// and the record says why.
TEST_F(CapitalisedEarningsRecord, BaseRateWithoutPositiveRateComputesNothing) {
    for (double zins : {-4.5, -6.0}) {
        ERBSNKEW2009 ew(&m_Db);
        ew.m_objERBSNKEW2009Wj[0].m_Ausgangswert = 1000;
        ew.m_objERBSNKEW2009Wj[0].Berechnen();
        ew.m_Ertragswert = 4711;
        ew.m_Besteuerungszeitpunkt = PtDate(2012, 6, 30);  // a date valued by the base rate
        ew.m_Basiszins = zins;
        EXPECT_EQ(ew.Berechnen(true), 0);
        EXPECT_DOUBLE_EQ(ew.m_Ertragswert, 4711);
        EXPECT_TRUE(std::isfinite(ew.m_Kapitalisierungsfaktor));
        EXPECT_TRUE(std::isfinite(ew.m_KapitalisierterJahresertrag));
        EXPECT_NE(ew.m_Hinweis.find("Kapitalisierungszinssatz"), std::string::npos);
    }
}

// The years live at dimension numbers 1-3 and come back computed; the stored value stands until
// the record computes.
TEST_F(CapitalisedEarningsRecord, YearsStoredWithTheRecord) {
    {
        ERBSNKEW2009 ew(&m_Db);
        ew.m_Finanzamt = "Finanzamt Musterstadt";
        ew.m_objERBSNKEW2009Wj[0].m_Ausgangswert = 100;
        ew.m_objERBSNKEW2009Wj[0].m_Unternehmerlohn = 40;
        ew.m_objERBSNKEW2009Wj[1].m_Jahr = 2008;
        ew.m_objERBSNKEW2009Wj[1].SetGetippteNullFlag("m_Ausgangswert", 1);  // a profit of 0 typed in
        ew.m_objERBSNKEW2009Wj[2].m_Ausgangswert = -9;
        ew.m_Ertragswert = 999;
        RoundTrip(ew, "ew");
    }
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("ew"));
    ASSERT_NE(obj, nullptr);
    ERBSNKEW2009 back(obj, 1);
    EXPECT_EQ(back.m_Finanzamt.Str(), "Finanzamt Musterstadt");
    EXPECT_DOUBLE_EQ(back.m_Ertragswert, 999);
    EXPECT_DOUBLE_EQ(back.m_objERBSNKEW2009Wj[0].m_Betriebsergebnis, 42);  // 60 less 18
    EXPECT_EQ(back.m_objERBSNKEW2009Wj[1].m_Jahr, 2008);
    EXPECT_EQ(back.m_objERBSNKEW2009Wj[1].GetGetippteNullFlag("m_Ausgangswert"), 1);
    EXPECT_DOUBLE_EQ(back.m_objERBSNKEW2009Wj[2].m_Betriebsergebnis, -9);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back.m_objERBSNKEW2009Wj[i].GetObject()->GetDimensionIndex(), i + 1);
    EXPECT_DOUBLE_EQ(back.m_Kapitalisierungsfaktor, 0);
}

}  // namespace
