// The IBAN: the published example of the German rule, bank codes and accounts of the wrong
// form refused with their reason, the check of given IBANs, the country of a BIC.
#include <gtest/gtest.h>

#include "Faelle.h"
#include "Tabellentest.h"
#include "xelortool/Iban.h"

namespace {

struct BildeFall {
    const char* name;
    const char* blz;
    const char* konto;
    const char* iban;   // expected; "" when refused
    const char* grund;  // the start of the reason when refused
};
const BildeFall kBilde[] = {
    // The example of the German banks' publication on the IBAN: DE, check digits 89, bank code
    // 37040044, account 532013000 filled to ten digits 0532013000.
    {"veroeffentlichtesBeispiel", "37040044", "532013000", "DE89370400440532013000", ""},
    {"bankleitzahlZuKurz", "3704004", "532013000", "", "Die Bankleitzahl muss aus genau acht Ziffern bestehen"},
    {"bankleitzahlMitBuchstaben", "3704004A", "532013000", "", "Die Bankleitzahl muss aus genau acht Ziffern bestehen"},
    {"kontoZuLang", "37040044", "12345678901", "", "Die Kontonummer muss aus einer bis zehn Ziffern bestehen"},
    {"kontoLeer", "37040044", "", "", "Die Kontonummer muss aus einer bis zehn Ziffern bestehen"},
};
class BildeIbanTest : public ::testing::TestWithParam<BildeFall> {};

KV_TEST_P(BildeIbanTest, GermanIbanByTheStandardRule) {
    const BildeFall& f = GetParam();
    std::string iban = "alt";
    const benvar::Status s = xelortool::BildeIbanDE(f.blz, f.konto, iban);
    EXPECT_EQ(iban, f.iban);
    EXPECT_EQ(s.ok(), *f.iban != 0);
    if (!s.ok()) {
        EXPECT_EQ(s.message.rfind(f.grund, 0), 0u) << s.message;
    }
    if (s.ok()) {
        EXPECT_TRUE(xelortool::PruefeIban(iban).ok());
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, BildeIbanTest, kvtest::ValuesIn(kBilde), FallName());

struct PruefFall {
    const char* name;
    const char* iban;
    const char* grund;  // "" when valid
};
const PruefFall kPruef[] = {
    {"gruppiert", "DE89 3704 0044 0532 0130 00", ""},
    {"kleinbuchstaben", "de89370400440532013000", ""},
    {"pruefzifferFalsch", "DE88370400440532013000", "Die Prüfziffern der IBAN stimmen nicht."},
    {"ziffernVertauscht", "DE89370400440532031000", "Die Prüfziffern der IBAN stimmen nicht."},
    {"zuKurz", "DE8937040044053201300", "Eine IBAN des Landes DE hat 22 Stellen, nicht 21."},
    {"ohneLand", "8937040044053201300012", "Die IBAN muss mit dem Länderkennzeichen und zwei Prüfziffern beginnen."},
    {"sonderzeichen", "DE89-3704-0044-0532-0130", "Die IBAN darf nur Buchstaben und Ziffern enthalten."},
};
class PruefeIbanTest : public ::testing::TestWithParam<PruefFall> {};

KV_TEST_P(PruefeIbanTest, CheckDigitsLengthAndForm) {
    const PruefFall& f = GetParam();
    const benvar::Status s = xelortool::PruefeIban(f.iban);
    EXPECT_EQ(s.ok(), *f.grund == 0);
    if (!s.ok()) {
        EXPECT_EQ(s.message, f.grund);
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, PruefeIbanTest, kvtest::ValuesIn(kPruef), FallName());

TEST(Iban, BicCountryDecidesWhetherAGermanIbanIsFormed) {
    std::string land;
    EXPECT_TRUE(xelortool::BicLand("COBADEFFXXX", land).ok());
    EXPECT_EQ(land, "DE");
    EXPECT_TRUE(xelortool::BicLand("BNPAFRPP", land).ok());
    EXPECT_EQ(land, "FR");  // a foreign bank: no German IBAN is formed for it
    EXPECT_FALSE(xelortool::BicLand("COBADE", land).ok());
    EXPECT_EQ(land, "");
    EXPECT_EQ(xelortool::IbanGruppiert("DE89370400440532013000"), "DE89 3704 0044 0532 0130 00");
}

}  // namespace
