// KV_TEST_P and KV_INSTANTIATE_TEST_SUITE_P register the same tests as gtest's TEST_P and
// INSTANTIATE_TEST_SUITE_P: the same suites written both ways give the same test names, in the
// same order, with the same printed parameters, and each test reads its own row (its printed
// parameter is that of the row it reads).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Faelle.h"
#include "Tabellentest.h"

namespace {

struct TabellenFall {
    const char* name;
    int wert;
};

const TabellenFall kTabellenFaelle[] = {{"Eins", 1}, {"Zwei", 2}, {"Drei", 3}};

// Each test reads the row it was registered with: its printed parameter is the row's.
std::string Registrierter() {
    const char* w = ::testing::UnitTest::GetInstance()->current_test_info()->value_param();
    return w ? w : "";
}

class GtestTabelle : public ::testing::TestWithParam<TabellenFall> {};
TEST_P(GtestTabelle, Liest) { EXPECT_EQ(Registrierter(), ::testing::PrintToString(GetParam())); }
TEST_P(GtestTabelle, LiestNochmal) { EXPECT_GT(GetParam().wert, 0); }
INSTANTIATE_TEST_SUITE_P(Benannt, GtestTabelle, ::testing::ValuesIn(kTabellenFaelle), FallName());
INSTANTIATE_TEST_SUITE_P(Gezaehlt, GtestTabelle, ::testing::Values(TabellenFall{"Vier", 4}, TabellenFall{"Fuenf", 5}));

class KvTabelle : public ::testing::TestWithParam<TabellenFall> {};
KV_TEST_P(KvTabelle, Liest) { EXPECT_EQ(Registrierter(), ::testing::PrintToString(GetParam())); }
KV_TEST_P(KvTabelle, LiestNochmal) { EXPECT_GT(GetParam().wert, 0); }
KV_INSTANTIATE_TEST_SUITE_P(Benannt, KvTabelle, kvtest::ValuesIn(kTabellenFaelle), FallName());
KV_INSTANTIATE_TEST_SUITE_P(Gezaehlt, KvTabelle, kvtest::Values(TabellenFall{"Vier", 4}, TabellenFall{"Fuenf", 5}));

// gtest's own generators, read through its ParamGenerator; a fixture with a base of its own.
class TabellenBasis : public ::testing::Test {};
class GtestKombiniert : public TabellenBasis, public ::testing::WithParamInterface<std::tuple<bool, int>> {};
TEST_P(GtestKombiniert, Liest) { EXPECT_EQ(Registrierter(), ::testing::PrintToString(GetParam())); }
INSTANTIATE_TEST_SUITE_P(, GtestKombiniert, ::testing::Combine(::testing::Bool(), ::testing::Range(1, 3)));

class KvKombiniert : public TabellenBasis, public ::testing::WithParamInterface<std::tuple<bool, int>> {};
KV_TEST_P(KvKombiniert, Liest) { EXPECT_EQ(Registrierter(), ::testing::PrintToString(GetParam())); }
KV_INSTANTIATE_TEST_SUITE_P(, KvKombiniert, ::testing::Combine(::testing::Bool(), ::testing::Range(1, 3)));

struct Registriert {
    std::string reihe;
    std::string name;
    std::string wert;
};

// The tests of the suites whose name ends in <suite>, with <suite> cut from the suite's name.
std::vector<Registriert> TestsVon(const std::string& suite) {
    std::vector<Registriert> r;
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < u.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *u.GetTestSuite(i);
        const std::string name = s.name();
        if (name.size() < suite.size() || name.compare(name.size() - suite.size(), suite.size(), suite) != 0) continue;
        for (int k = 0; k < s.total_test_count(); ++k) {
            const ::testing::TestInfo& t = *s.GetTestInfo(k);
            r.push_back({name.substr(0, name.size() - suite.size()), t.name(), t.value_param() ? t.value_param() : ""});
        }
    }
    return r;
}

TEST(Tabellentest, RegistersTheSameTestsAsGoogleTest) {
    for (const auto& [gtest, kv] : {std::pair{"GtestTabelle", "KvTabelle"}, std::pair{"GtestKombiniert", "KvKombiniert"}}) {
        SCOPED_TRACE(kv);
        const std::vector<Registriert> erwartet = TestsVon(gtest);
        const std::vector<Registriert> gefunden = TestsVon(kv);
        ASSERT_FALSE(erwartet.empty());
        ASSERT_EQ(gefunden.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_EQ(gefunden[i].reihe, erwartet[i].reihe) << i;
            EXPECT_EQ(gefunden[i].name, erwartet[i].name) << i;
            EXPECT_EQ(gefunden[i].wert, erwartet[i].wert) << i;
        }
    }
    // The names as written: "Benannt/" with the cases' names, "Gezaehlt/" with the rows' indices.
    const std::vector<Registriert> kv = TestsVon("KvTabelle");
    ASSERT_EQ(kv.size(), 10u);
    EXPECT_EQ(kv[0].reihe + kv[0].name, "Benannt/Liest/Eins");
    EXPECT_EQ(kv[3].reihe + kv[3].name, "Benannt/LiestNochmal/Eins");
    EXPECT_EQ(kv[6].reihe + kv[6].name, "Gezaehlt/Liest/0");
    EXPECT_EQ(kv[9].reihe + kv[9].name, "Gezaehlt/LiestNochmal/1");
}

}  // namespace
