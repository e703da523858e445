// The value ratios of Anlage 25 BewG as the law data hold them: part 1 found by the bounds of its
// rows and columns, part 2 (§ 191 BewG) by the bands of the preliminary asset value, each bound
// belonging to the lower row, column or band (§ 79 Abs. 4 BewG as of 2 July 2012 law; bewg-stand-
// 2018-11.md: the rules from 2016).
#include <gtest/gtest.h>

#include "Tabellentest.h"
#include "law/GrundbesitzTables.h"

namespace {

struct GrundbesitzFall {
    const char* name;
    int fassung;
    double sachwert, bodenwert;
    double erwartet;  // -1: no value
    friend void PrintTo(const GrundbesitzFall& f, std::ostream* os) { *os << f.name; }
};

const GrundbesitzFall kTeil1[] = {
    {"ErsteZelle2009", 2009, 50000, 15, 1.0},
    {"UeberDerZeilengrenze2016", 2016, 50000.01, 15, 0.8},
    {"OffeneLetzteZeileUndSpalte2009", 2009, 10000000, 1000, 0.9},
    {"UnbekannteFassung", 2012, 50000, 15, -1},
};
const GrundbesitzFall kTeil2[] = {
    {"Bis500000Fassung2009", 2009, 500000, 0, 0.9},  {"Ueber500000Fassung2009", 2009, 500000.01, 0, 0.8},
    {"Bis3MioFassung2009", 2009, 3000000, 0, 0.8},   {"Ueber3MioFassung2009", 2009, 3000000.01, 0, 0.7},
    {"Bis750000Fassung2016", 2016, 750000, 0, 0.85}, {"Ueber750000Fassung2016", 2016, 750000.01, 0, 0.8},
    {"Bis3MioFassung2016", 2016, 3000000, 0, 0.65},  {"Ueber3MioFassung2016", 2016, 3000000.01, 0, 0.6},
    {"UnbekannteFassung", 2012, 500000, 0, -1},
};

class Anlage25Teil1 : public ::testing::TestWithParam<GrundbesitzFall> {};
KV_TEST_P(Anlage25Teil1, Wertzahl) {
    const GrundbesitzFall& f = GetParam();
    const law::TableValue v = law::Wertzahl(f.fassung, f.sachwert, f.bodenwert);
    EXPECT_EQ(v.found, f.erwartet >= 0) << v.missing;
    if (f.erwartet >= 0) {
        EXPECT_DOUBLE_EQ(v.value, f.erwartet);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Anlage25Teil1, kvtest::ValuesIn(kTeil1), [](const auto& i) { return std::string(i.param.name); });

class Anlage25Teil2 : public ::testing::TestWithParam<GrundbesitzFall> {};
KV_TEST_P(Anlage25Teil2, Wertzahl) {
    const GrundbesitzFall& f = GetParam();
    const law::TableValue v = law::WertzahlTeil2(f.fassung, f.sachwert);
    EXPECT_EQ(v.found, f.erwartet >= 0) << v.missing;
    if (f.erwartet >= 0) {
        EXPECT_DOUBLE_EQ(v.value, f.erwartet);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Anlage25Teil2, kvtest::ValuesIn(kTeil2), [](const auto& i) { return std::string(i.param.name); });

TEST(GrundbesitzTabellen, LadenOhneFehler) { EXPECT_TRUE(law::GrundbesitzTableErrors().empty()); }

// Anlage 21 BewG (multiplier: present value of 1 a year, (1 - q^-n) / i with q = 1 + i) and
// Anlage 26 BewG (discount factor q^-n), each rounded as the law prints it; a term or rate the
// tables do not hold has no value.
struct Zinswert {
    bool anlage21;
    int jahre;
    double zins;
    double erwartet;  // -1: no value
    const char* rechnung;
};
const Zinswert kZinswerte[] = {
    {true, 50, 5.0, 18.26, "(1 - 1.05^-50) / 0.05 = (1 - 0.087204) / 0.05 = 18.2559"},
    {true, 50, 3.5, 23.46, "1.035^50 = 5.5849; (1 - 0.179053) / 0.035 = 23.4556"},
    {true, 1, 3.0, 0.97, "1 / 1.03 = 0.9709"},
    {true, 1, 8.0, 0.93, "1 / 1.08 = 0.9259"},
    {false, 10, 5.0, 0.6139, "1.05^-10 = 0.613913"},
    {false, 10, 3.0, 0.7441, "1.03^-10 = 0.744094"},
    {false, 10, 8.0, 0.4632, "1.08^-10 = 0.463193"},
    {true, 50, 5.2, -1, "no column for 5.2 %"},
    {true, 101, 5.0, -1, "no row beyond 100 years"},
    {false, 0, 5.0, -1, "no row for 0 years"},
};

TEST(GrundbesitzTabellen, Anlage21Und26NachLaufzeitUndZins) {
    for (const Zinswert& z : kZinswerte) {
        const law::TableValue v = z.anlage21 ? law::Anlage21(z.jahre, z.zins) : law::Anlage26(z.jahre, z.zins);
        EXPECT_EQ(v.found, z.erwartet >= 0) << z.rechnung << ": " << v.missing;
        if (z.erwartet >= 0) {
            EXPECT_DOUBLE_EQ(v.value, z.erwartet) << z.rechnung;
        } else {
            EXPECT_NE(v.missing.find(z.anlage21 ? "Anlage 21 BewG: kein Wert für " : "Anlage 26 BewG: kein Wert für "), std::string::npos)
                << v.missing;
        }
    }
}

}  // namespace
