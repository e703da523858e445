// The pieces both relief annexes of the law before 2009 work out alike: which value of a farm the
// annex takes, and how a group's name line reads after several entries.
#include <gtest/gtest.h>

#include "ERBSNKBBW20.h"
#include "Entlastungsanlage.h"
#include "Tabellentest.h"

namespace {

struct FarmFall {
    const char* name;
    double beguenstigt, manuell, teile;
    double erwartet;
};

const FarmFall kFarmen[] = {
    {"BeguenstigtVorManuell", 50000, 40000, 30000, 50000},
    {"ManuellVorTeilen", 0, 40000, 30000, 40000},
    {"SonstDieTeile", 0, 0, 30000, 30000},
    {"NichtsGibtNull", 0, 0, 0, 0},
};

class LaFoWertTest : public ::testing::TestWithParam<FarmFall> {};

KV_TEST_P(LaFoWertTest, TakesTheFirstValueThatIsSet) {
    const FarmFall& f = GetParam();
    ERBSNKBBW20 farm;
    farm.m_GrundbesitzwertBeguenstigt = f.beguenstigt;
    farm.m_GrundbesitzwertManuell = f.manuell;
    EXPECT_DOUBLE_EQ(entlastung::LaFoWert(farm, f.teile), f.erwartet);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, LaFoWertTest, kvtest::ValuesIn(kFarmen), [](const auto& i) { return std::string(i.param.name); });

TEST(LaFoTest, PartsAndLabel) {
    ERBSNKBBW20 farm;
    farm.m_GrundbesitzwertBetriebsteil = 12000;
    farm.m_GrundbesitzwertBetriebswhg = 3000.5;
    farm.m_Ort = "Hof";
    farm.m_Strasse = "Feldweg";
    farm.m_Hausnummer = "3";
    EXPECT_DOUBLE_EQ(entlastung::LaFoTeile(farm), 15000.5);
    EXPECT_EQ(entlastung::LaFoBezeichnung(farm).Str(), "Hof  Feldweg 3");
}

// An entry that does not name the line (another acquisition beside one by inheritance) keeps
// its name as long as no entry named it; after the first naming entry every entry reads
// "siehe Anlageblatt".
TEST(NamenszeileTest, FirstNamingEntryThenSieheAnlageblatt) {
    entlastung::Namenszeile zeile;
    EXPECT_FALSE(zeile.Benannt());
    EXPECT_EQ(zeile.Text("A", false).Str(), "A");
    EXPECT_FALSE(zeile.Benannt());
    EXPECT_EQ(zeile.Text("B").Str(), "B");
    EXPECT_TRUE(zeile.Benannt());
    EXPECT_EQ(zeile.Text("C", false).Str(), "siehe Anlageblatt");
    EXPECT_EQ(zeile.Text("D").Str(), "siehe Anlageblatt");
}

TEST(BeguenstigtTest, OnlyMoreThanAQuarter) {
    EXPECT_FALSE(entlastung::Beguenstigt(25.0));
    EXPECT_TRUE(entlastung::Beguenstigt(25.01));
    EXPECT_FALSE(entlastung::Beguenstigt(0));
}

}  // namespace
