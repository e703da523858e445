// The fallback capitalisation rates of § 188 Abs. 2 and § 193 Abs. 4 BewG and the management-cost
// percentages of Anlage 23 BewG as the law data hold them, each figure with the paragraph of the
// law text it is printed in (BewG as of 2 July 2012 and as of November 2018 for 2009 to 2022, BewG
// as of June 2026 from 2023).
#include <gtest/gtest.h>

#include <string>

#include "Tabellentest.h"
#include "law/GrundbesitzTables.h"
#include "law/IncompleteTables.h"
#include "law/Zinssaetze.h"

namespace {

using law::Date;
using law::Zinsart;

struct ZinsFall {
    const char* name;
    bool p188;  // false: § 193 Abs. 4
    Zinsart art;
    Date stichtag;
    double satz;  // -1: the law names none
    const char* fundstelle;
    friend void PrintTo(const ZinsFall& f, std::ostream* os) { *os << f.name; }
};

const ZinsFall kZinsen[] = {
    // § 188 Abs. 2 Satz 2 BewG as of the ErbStRG: 2012 § 188 Abs. 2, 2018 § 188 Abs. 2
    {"P188Mietwohn2009", true, Zinsart::Mietwohngrundstueck, {2009, 1, 1}, 5.0, "Nr. 1, 2012 § 188 Abs. 2"},
    {"P188GemischtBis50_2012", true, Zinsart::GemischtBis50, {2012, 7, 2}, 5.5, "Nr. 2, 2012 § 188 Abs. 2"},
    {"P188GemischtUeber50_2018", true, Zinsart::GemischtUeber50, {2018, 11, 30}, 6.0, "Nr. 3, 2018 § 188 Abs. 2"},
    {"P188Geschaeft2022", true, Zinsart::Geschaeftsgrundstueck, {2022, 12, 31}, 6.5, "Nr. 4, 2018 § 188 Abs. 2"},
    {"P188NenntKeinEinfamilienhaus", true, Zinsart::EinUndZweifamilienhaus, {2015, 5, 5}, -1, "2018 § 188 Abs. 2"},
    {"P188NenntKeinSonstiges", true, Zinsart::SonstigesBebautes, {2015, 5, 5}, -1, "2018 § 188 Abs. 2"},
    // § 193 Abs. 4 Satz 2 BewG as of the ErbStRG: 2012 § 193 Abs. 4, 2018 § 193 Abs. 4
    {"P193Einfamilienhaus2009", false, Zinsart::EinUndZweifamilienhaus, {2009, 1, 1}, 3.0, "Nr. 1, 2012 § 193 Abs. 4"},
    {"P193Mietwohn2016", false, Zinsart::Mietwohngrundstueck, {2016, 1, 1}, 5.0, "Nr. 2, 2018 § 193 Abs. 4"},
    {"P193GemischtBis50", false, Zinsart::GemischtBis50, {2020, 6, 1}, 5.5, "Nr. 3, 2018 § 193 Abs. 4"},
    {"P193Sonstiges", false, Zinsart::SonstigesBebautes, {2020, 6, 1}, 5.5, "Nr. 3, 2018 § 193 Abs. 4"},
    {"P193GemischtUeber50", false, Zinsart::GemischtUeber50, {2020, 6, 1}, 6.0, "Nr. 4, 2018 § 193 Abs. 4"},
    {"P193Geschaeft2022", false, Zinsart::Geschaeftsgrundstueck, {2022, 12, 31}, 6.5, "Nr. 5, 2018 § 193 Abs. 4"},
    // as of the JStG 2022, from 2023: § 188 Abs. 2 Satz 2 2026 § 188 Abs. 2, § 193 Abs. 4 Satz 3
    {"P188Mietwohn2023", true, Zinsart::Mietwohngrundstueck, {2023, 1, 1}, 3.5, "Nr. 1, 2026 § 188 Abs. 2"},
    {"P188Geschaeft2026", true, Zinsart::Geschaeftsgrundstueck, {2026, 12, 31}, 6.0, "Nr. 4, 2026 § 188 Abs. 2"},
    {"P193Einfamilienhaus2023", false, Zinsart::EinUndZweifamilienhaus, {2023, 1, 1}, 2.5, "Nr. 1, 2026 § 193 Abs. 4"},
    {"P193GemischtUeber50_2024", false, Zinsart::GemischtUeber50, {2024, 3, 1}, 5.0, "Nr. 4, 2026 § 193 Abs. 4"},
    // the empty date is the newest law, as throughout the plot valuation
    {"LeeresDatumNeuestesRecht", true, Zinsart::GemischtBis50, {}, 4.5, "Nr. 2, 2026 § 188 Abs. 2"},
    // the valuation law before 2009 has no such rates
    {"Vor2009KeinZinssatz", true, Zinsart::Mietwohngrundstueck, {2008, 12, 31}, -1, "§§ 146 ff. BewG a.F."},
    {"Vor2009KeinErbbauzins", false, Zinsart::Mietwohngrundstueck, {2008, 12, 31}, -1, "§ 148 BewG a.F."},
};

class Zinssatz : public ::testing::TestWithParam<ZinsFall> {};
KV_TEST_P(Zinssatz, AsTheLawOfTheDatePrintsIt) {
    const ZinsFall& f = GetParam();
    SCOPED_TRACE(f.fundstelle);
    const law::TableValue v = f.p188 ? law::Liegenschaftszinssatz(f.art, f.stichtag) : law::Erbbauzinssatz(f.art, f.stichtag);
    EXPECT_EQ(v.found, f.satz >= 0) << v.missing;
    if (f.satz >= 0) {
        EXPECT_DOUBLE_EQ(v.value, f.satz);
        EXPECT_TRUE(v.missing.empty());
    } else {
        // named, never a rate of 0 taken silently
        EXPECT_DOUBLE_EQ(v.value, 0);
        EXPECT_NE(v.missing.find(f.p188 ? "§ 188 Abs. 2 BewG" : "§ 193 Abs. 4 BewG"), std::string::npos) << v.missing;
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Zinssatz, kvtest::ValuesIn(kZinsen), [](const auto& i) { return std::string(i.param.name); });

// Anlage 23 BewG as of the ErbStRG (2012 Anlage 23, 2018 Anlage 23, alike): percent of the
// rent by remaining useful life; column 0 rental dwellings, 1 mixed use up to 50 % commercial,
// 2 mixed use above 50 % and business plots (one column in the law).
struct KostenFall {
    int restnutzungsdauer, spalte;
    double prozent;
};
TEST(Anlage23Prozent, AsPrinted) {
    const KostenFall faelle[] = {{60, 0, 21}, {80, 1, 21}, {60, 2, 18}, {59, 0, 23}, {40, 1, 22}, {45, 2, 20},
                                 {39, 0, 27}, {20, 1, 24}, {25, 2, 22}, {19, 0, 29}, {0, 1, 26},  {10, 2, 23}};
    for (const KostenFall& f : faelle) {
        for (const Date& d : {Date{2009, 1, 1}, Date{2022, 12, 31}, Date{}}) {
            const law::TableValue v = law::Bewirtschaftungskosten(f.restnutzungsdauer, f.spalte, d);
            EXPECT_TRUE(v.found) << v.missing;
            EXPECT_DOUBLE_EQ(v.value, f.prozent) << f.restnutzungsdauer << " Jahre, Spalte " << f.spalte << ", " << d.year;
        }
    }
    EXPECT_FALSE(law::Bewirtschaftungskosten(30, 3, {2015, 1, 1}).found);
    // The table serves valuation dates 2009 to 2022 only: before, the older law; from 2023, the
    // indexed amounts.
    for (const Date& d : {Date{2008, 12, 31}, Date{2023, 1, 1}}) {
        const law::TableValue v = law::Bewirtschaftungskosten(30, 0, d);
        EXPECT_FALSE(v.found) << d.year;
        EXPECT_NE(v.missing.find("Anlage 23 BewG"), std::string::npos) << v.missing;
    }
}

TEST(Zinssaetze, LadenOhneFehler) {
    EXPECT_TRUE(law::ZinssatzFehler().empty()) << law::ZinssatzFehler().front();
    for (const std::string& e : law::LoadErrors()) EXPECT_EQ(e.find("zinssaetze"), std::string::npos) << e;
}

}  // namespace
