// The equalisation claim of accrued gains is free only where the deceased and the acquirer lived
// in the community of accrued gains (§ 5 Abs. 1 ErbStG): the acquirer's answer and the amount are
// read together, for every stored word of the answer.
#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

// Death on 14.09.2023; the widow inherits alone an account of 2.010.300 and has an equalisation
// claim of 500.000.
//   deducted: 2.010.300 − 10.300 (§ 10 Abs. 5 Nr. 3) − 500.000 (§ 5 Abs. 1) = 1.500.000
//     − 500.000 (§ 16 Abs. 1 Nr. 1) − 256.000 (§ 17 Abs. 1, no pension) = 744.000 at 19 % =
//     141.360 (hardship limit at 600.000: 90.000 + 144.000 / 2 = 162.000, higher).
//   not deducted: 2.000.000 − 500.000 − 256.000 = 1.244.000 at 19 % = 236.360 (hardship limit
//     90.000 + 644.000 / 2 = 412.000, higher).
struct ZugewinnFall {
    const char* name;
    unsigned short wort;  // the stored word of "Zugewinngemeinschaft": 1 ja, 16 nein, 0 open
    bool abgezogen;
    bool offen;  // the question named, the result provisional
};
const ZugewinnFall kZugewinnFaelle[] = {
    {"Ja", 1, true, false},
    {"Nein", 16, false, false},
    {"Offen", 0, true, true},
    {"BeideKaestchen", 17, true, true},
};

class ZugewinnausgleichTest : public CalcTest, public ::testing::WithParamInterface<ZugewinnFall> {};

KV_TEST_P(ZugewinnausgleichTest, ClaimIsDeductedOnlyBesideTheCommunity) {
    const ZugewinnFall& f = GetParam();
    Datum(2023, 9, 14);
    ERBErben* e = Erbe("Witwe", "Inge", 1, 1, 0);
    e->m_Zugewinnausgleich = 500000;
    kvtest::Setze(e->m_bZugewinngemeinschaft, f.wort);
    Bank("Girokonto", 2010300);
    Rechne();
    std::string blatt;
    for (const auto& z : Blatt()) blatt += z + "\n";
    for (const auto& z : Hinweise()) blatt += z + "\n";
    EXPECT_EQ(Betrag("Zugewinnausgleichsforderung"), f.abgezogen ? "-500.000" : "<fehlt: Zugewinnausgleichsforderung>") << blatt;
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), f.abgezogen ? "744.000" : "1.244.000") << blatt;
    EXPECT_EQ(Betrag(f.offen ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer"),
              f.abgezogen ? "141.360" : "236.360")
        << blatt;
    EXPECT_EQ(Doc().IstVorlaeufig(), f.offen) << blatt;
    EXPECT_EQ(HatHinweis("Fehlende Angabe: ob eine Zugewinngemeinschaft bestand"), f.offen) << blatt;
    EXPECT_EQ(HatHinweis("Die Zugewinnausgleichsforderung von 500.000 Euro wurde nicht abgezogen"), !f.abgezogen) << blatt;
}

KV_INSTANTIATE_TEST_SUITE_P(Worte, ZugewinnausgleichTest, kvtest::ValuesIn(kZugewinnFaelle), [](const auto& i) { return i.param.name; });

// Without a claim the answer changes nothing and nothing is named.
TEST_F(CalcTest, WithoutAClaimTheOpenCommunityIsNotNamed) {
    Datum(2023, 9, 14);
    Erbe("Witwe", "Inge", 1, 1, 0);
    Bank("Girokonto", 2010300);
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "1.244.000");
    EXPECT_FALSE(HatHinweis("Zugewinngemeinschaft"));
    EXPECT_FALSE(Doc().IstVorlaeufig());
}

}  // namespace
