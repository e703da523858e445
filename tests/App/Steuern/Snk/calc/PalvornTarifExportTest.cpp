// The gift module's tariff entry points answer for a gift: a parent is class II with 20.000 DM,
// 10.300 euro or 20.000 euro (§§ 15, 16 ErbStG), the other codes as by death.
#include <gtest/gtest.h>

#include "PalvornTarifExport.h"

TEST(PalvornTarifExport, ElternAlsSchenkung) {
    EXPECT_EQ(SchenkGetSteuerklasse(4), 2);
    EXPECT_EQ(SchenkGetSteuerklasse(1), 1);
    EXPECT_DOUBLE_EQ(SchenkGetFreibetrag(4, 19990501, 0), 20000);
    EXPECT_DOUBLE_EQ(SchenkGetFreibetrag(4, 20050501, 1), 10300);
    EXPECT_DOUBLE_EQ(SchenkGetFreibetrag(4, 20100501, 1), 20000);
    EXPECT_DOUBLE_EQ(SchenkGetFreibetrag(1, 20100501, 1), 400000);
    // 76.000 in 2010, class I: band 1 (75.000; 300.000], 11 %, within the hardship limit 82.600.
    EXPECT_EQ(SchenkGetWertgrenze(76000, 20100601, 1, 0), 1);
    EXPECT_DOUBLE_EQ(SchenkGetSteuersatz(76000, 1, 20100601, 1, 0), 11);
    EXPECT_EQ(SchenkHaerteausgleich(76000, 1, 20100601, 1, 0), 1);
    EXPECT_EQ(SchenkGetZeitraum(20100601, 20170531), 6);
}
