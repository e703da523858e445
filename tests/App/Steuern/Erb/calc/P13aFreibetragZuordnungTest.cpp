// The business allowance of the older law (§ 13a Abs. 1 ErbStG a.F.) is one for the whole
// acquisition: what the deceased assigned to an acquirer is his, only the rest is divided, and the
// parts never add up to more than the allowance. A business typed by its value on the main return
// shares the allowance under every text of the older law.
//
// Death on 01.06.2006; two children A and B, 1/2 each; a business typed on the main return at
// 4.000.000, 2.000.000 each. Allowance 225.000 (from 2004), valuation deduction 35 %; funeral
// costs 10.300, 5.150 each; allowance of a child 205.000; class I 19 % from 512.000 to
// 5.113.000 (§ 19 Abs. 1 a.F.; the hardship limit 76.800 + ½ of the excess is higher).
//   part 225.000: 1.775.000 × 35 % = 621.250; 2.000.000 − 225.000 − 621.250 − 5.150 − 205.000
//     = 943.600 × 19 % = 179.284.
//   part 112.500: 1.887.500 × 35 % = 660.625; 2.000.000 − 112.500 − 660.625 − 5.150 − 205.000
//     = 1.016.725 → 1.016.700 × 19 % = 193.173.
//   part 100.000 + 62.500 = 162.500: 1.837.500 × 35 % = 643.125; 2.000.000 − 162.500 − 643.125
//     − 5.150 − 205.000 = 984.225 → 984.200 × 19 % = 186.998.
//   part 62.500: 1.937.500 × 35 % = 678.125; 2.000.000 − 62.500 − 678.125 − 5.150 − 205.000
//     = 1.049.225 → 1.049.200 × 19 % = 199.348.
//   no part: 2.000.000 × 35 % = 700.000; 2.000.000 − 700.000 − 5.150 − 205.000 = 1.089.850
//     → 1.089.800 × 19 % = 207.062.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "GespeichertesWort.h"
#include "QuemCalcVerteilung.h"
#include "Tabellentest.h"

namespace {

struct ZuordnungFall {
    const char* name;
    bool zugewiesenA;
    double zugerechnetA;
    bool zugewiesenB;
    double zugerechnetB;
    const char* freibetragA;  // the sheet's "Freibetrag § 13a" of each
    const char* freibetragB;
    const char* steuerA;
    const char* steuerB;
    bool gekuerzt;  // the assignments exceed the allowance: the hint
    friend void PrintTo(const ZuordnungFall& f, std::ostream* os) { *os << f.name; }
};

const ZuordnungFall kZuordnung[] = {
    // Nothing assigned: halves of 225.000 by the quotas.
    {"OhneZuordnung", false, 0, false, 0, "-112.500", "-112.500", "193.173", "193.173", false},
    // All of it assigned to A: B has none (the sum stays 225.000, not 337.500).
    {"AllesAnA", true, 225000, false, 0, "-225.000", "0", "179.284", "207.062", false},
    // 100.000 assigned to A: the 125.000 left are halved, A 162.500 and B 62.500.
    {"TeilAnA", true, 100000, false, 0, "-162.500", "-62.500", "186.998", "199.348", false},
    // 225.000 to each: twice the allowance, cut to half each and named.
    {"ZuvielZugeordnet", true, 225000, true, 225000, "-112.500", "-112.500", "193.173", "193.173", true},
};

class P13aZuordnung : public CalcTest, public ::testing::WithParamInterface<ZuordnungFall> {
protected:
    // The amount of `label` in the block of the acquirer whose heading starts with `kopf`.
    std::string BetragVon(const char* kopf, const std::string& label) {
        const std::vector<std::string> rows = Blatt();
        size_t ab = 0;
        while (ab < rows.size() && rows[ab].rfind(kopf, 0) != 0) ++ab;
        for (size_t i = ab + 1; i < rows.size() && rows[i].find(". Erwerber: ") == std::string::npos; ++i)
            if (rows[i].rfind(label + " | ", 0) == 0) return rows[i].substr(rows[i].rfind(" | ") + 3);
        return "";
    }
};

KV_TEST_P(P13aZuordnung, TheAllowanceIsGivenOnce) {
    const ZuordnungFall& f = GetParam();
    Datum(2006, 6, 1);
    ERBErben* a = Erbe("Kind", "A", 1, 2, 1);
    ERBErben* b = Erbe("Kind", "B", 1, 2, 1);
    kvtest::Setze(a->m_bFreibetrag, f.zugewiesenA ? 1 : 0);
    a->m_FreibetragZugerechnet = f.zugerechnetA;
    kvtest::Setze(b->m_bFreibetrag, f.zugewiesenB ? 1 : 0);
    b->m_FreibetragZugerechnet = f.zugerechnetB;
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", 4000000);
    Rechne();
    EXPECT_EQ(BetragVon("1. Erwerber", "Freibetrag § 13a"), f.freibetragA);
    EXPECT_EQ(BetragVon("2. Erwerber", "Freibetrag § 13a"), f.freibetragB);
    EXPECT_EQ(BetragVon("1. Erwerber", "Zu entrichtende Erbschaftsteuer"), f.steuerA);
    EXPECT_EQ(BetragVon("2. Erwerber", "Zu entrichtende Erbschaftsteuer"), f.steuerB);
    EXPECT_EQ(HatHinweis("Die vom Erblasser zugeordneten Freibeträge nach § 13a ErbStG übersteigen zusammen den Freibetrag von "
                         "225.000; sie werden im Verhältnis gekürzt."),
              f.gekuerzt);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, P13aZuordnung, kvtest::ValuesIn(kZuordnung), [](const auto& i) { return std::string(i.param.name); });

// The division itself: the parts never add up to more than the allowance, whatever is assigned.
TEST(P13aVerteilungZuordnung, SumNeverAboveTheAllowance) {
    struct Fall {
        bool zugewiesen[2];
        double zugerechnet[2];
        double produktiv[2];
        double anteil[2];
    } faelle[] = {
        // all to the first: the second none
        {{true, false}, {225000, 0}, {2000000, 2000000}, {225000, 0}},
        // the first can use only 50.000 of his 225.000: the rest goes to no one
        {{true, false}, {225000, 0}, {50000, 2000000}, {50000, 0}},
        // 150.000 assigned to each, 300.000 in all: cut by 225/300 to 112.500 each
        {{true, true}, {150000, 150000}, {2000000, 2000000}, {112500, 112500}},
    };
    for (const Fall& f : faelle) {
        std::vector<quemcalc::P13aTeil> t(2);
        for (int i = 0; i < 2; ++i) {
            t[i].produktiv = f.produktiv[i];
            t[i].zugewiesen = f.zugewiesen[i];
            t[i].zugerechnet = f.zugerechnet[i];
            t[i].zaehler = 1;
            t[i].nenner = 2;
        }
        quemcalc::VerteileP13aFreibetrag(225000, true, 2, t);
        EXPECT_DOUBLE_EQ(t[0].anteil, f.anteil[0]);
        EXPECT_DOUBLE_EQ(t[1].anteil, f.anteil[1]);
        EXPECT_LE(t[0].anteil + t[1].anteil, 225000);
    }
}

}  // namespace
