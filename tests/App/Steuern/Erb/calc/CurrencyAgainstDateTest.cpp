// The amounts the law fixes by date in a declaration kept in either currency: the personal
// allowance (§ 16 Abs. 1 ErbStG), the chattel limits (§ 13 Abs. 1 Nr. 1) and the estate-cost
// lump sum (§ 10 Abs. 5 Nr. 3) and the business allowance (§ 13a) follow the law at the taxation date (DM to 2001, euro from 2002,
// the 2009 figures from 2009) and are converted into the declaration's currency at
// 1 EUR = 1,95583 DM, to the cent. Each row carries its working by hand.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "ErbStTarif.h"
#include "Faelle.h"
#include "Tabellentest.h"

namespace {

// A grandchild (child of a living child, class I) sole heir of a bank balance of 800.000, household
// goods of 100.000 and other chattels of 30.000 (930.000 in all), in the declaration's currency.
//
// Figures of the law: § 16 Abs. 1 Nr. 3 a.F. 100.000 DM, 51.200 EUR from 2002; Nr. 3 of 2009
// 200.000 EUR. § 13 Abs. 1 Nr. 1: household goods 80.000 DM / 41.000 EUR; other chattels
// 20.000 DM / 10.300 EUR, 12.000 EUR from 2009. § 10 Abs. 5 Nr. 3: 20.000 DM / 10.300 EUR.
// Conversions: 100.000 / 1,95583 = 51.129,19; 80.000 / 1,95583 = 40.903,35; 20.000 / 1,95583 =
// 10.225,84; 51.200 × 1,95583 = 100.138,50; 41.000 × 1,95583 = 80.189,03; 10.300 × 1,95583 =
// 20.145,05; 12.000 × 1,95583 = 23.469,96; 200.000 × 1,95583 = 391.166,00.
// § 13a Abs. 1 ErbStG a.F.: 500.000 DM, 256.000 EUR from 2002, 225.000 EUR from 2004; the
// deduction amount of § 13a Abs. 2 ErbStG 2009: 150.000 EUR. 500.000 / 1,95583 = 255.645,94;
// 256.000 × 1,95583 = 500.692,48; 225.000 × 1,95583 = 440.061,75; 150.000 × 1,95583 = 293.374,50.
struct StichtagWaehrungFall {
    const char* name;
    int jahr;
    bool euro;
    double pauschbetrag, hausrat, andere, freibetrag;
    const char* gerundet;  // 930.000 − lump sum − household goods − other chattels − allowance, cut to 100
    double p13a;           // the business allowance or deduction amount of the run
};

class WaehrungGegenDatum : public CalcTest, public ::testing::WithParamInterface<StichtagWaehrungFall> {};

KV_TEST_P(WaehrungGegenDatum, LawOfTheDateInTheDeclarationsCurrency) {
    const StichtagWaehrungFall& f = GetParam();
    Datum(f.jahr, 6, 30, f.euro);
    Erbe("Enkel", "Paul", 1, 1, 3);
    Bank("Girokonto", 800000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 100000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odAndereGegenstaende, "Schmuck", 30000);
    Rechne();

    ERBVermoegensgegenstand* kosten = nullptr;
    ASSERT_EQ(St1().m_odErbfallkosten.GetReferenz(kosten), 0);
    ASSERT_NE(kosten, nullptr);
    EXPECT_NEAR(kosten->m_Wert, f.pauschbetrag, 0.001) << "Pauschbetrag § 10 Abs. 5 Nr. 3 ErbStG";
    St1().m_odErbfallkosten.Unget(kosten);
    EXPECT_NEAR(Doc().m_Hausrat, f.hausrat, 0.001) << "Hausrat § 13 Abs. 1 Nr. 1 Buchst. a ErbStG";
    EXPECT_NEAR(Doc().m_AndereGegenstaende, f.andere, 0.001) << "andere Gegenstände § 13 Abs. 1 Nr. 1 Buchst. b ErbStG";
    EXPECT_NEAR(erbst::GetFreibetrag(Doc().Stichtag(), 3), f.freibetrag, 0.001) << "§ 16 Abs. 1 ErbStG";
    EXPECT_EQ(Betrag(f.euro ? "Gerundet auf 100 Euro" : "Gerundet auf 100 DM"), f.gerundet);
    EXPECT_NEAR(Doc().m_P13aFreibetrag, f.p13a, 0.001) << "§ 13a ErbStG";
}

KV_INSTANTIATE_TEST_SUITE_P(Calc, WaehrungGegenDatum,
                            kvtest::Values(
                                // 930.000 − 20.000 − 80.000 − 20.000 − 100.000 = 710.000 DM.
                                StichtagWaehrungFall{"DM2001", 2001, false, 20000, 80000, 20000, 100000, "710.000", 500000},
                                // 930.000 − 10.225,84 − 40.903,35 − 10.225,84 − 51.129,19 = 817.515,78 → 817.500 EUR.
                                StichtagWaehrungFall{"Euro2001", 2001, true, 10225.84, 40903.35, 10225.84, 51129.19, "817.500", 255645.94},
                                // 930.000 − 20.145,05 − 80.189,03 − 20.145,05 − 100.138,50 = 709.382,37 → 709.300 DM.
                                StichtagWaehrungFall{"DM2002", 2002, false, 20145.05, 80189.03, 20145.05, 100138.50, "709.300", 500692.48},
                                // 930.000 − 10.300 − 41.000 − 10.300 − 51.200 = 817.200 EUR.
                                StichtagWaehrungFall{"Euro2002", 2002, true, 10300, 41000, 10300, 51200, "817.200", 256000},
                                // As 2002: 709.382,37 → 709.300 DM; only § 13a changed in 2004.
                                StichtagWaehrungFall{"DM2005", 2005, false, 20145.05, 80189.03, 20145.05, 100138.50, "709.300", 440061.75},
                                // As 2002: 817.200 EUR.
                                StichtagWaehrungFall{"Euro2005", 2005, true, 10300, 41000, 10300, 51200, "817.200", 225000},
                                // 930.000 − 20.145,05 − 80.189,03 − 23.469,96 − 391.166 = 415.029,96 → 415.000 DM.
                                StichtagWaehrungFall{"DM2015", 2015, false, 20145.05, 80189.03, 23469.96, 391166, "415.000", 293374.50},
                                // 930.000 − 10.300 − 41.000 − 12.000 − 200.000 = 666.700 EUR.
                                StichtagWaehrungFall{"Euro2015", 2015, true, 10300, 41000, 12000, 200000, "666.700", 150000}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
