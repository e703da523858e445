// A German national abroad may count as resident (§ 2 Abs. 1 Nr. 1 Buchst. b ErbStG): the forms
// ask the nationality of the deceased and of the acquirer, not the years abroad, so beside a
// limited liability the sheet names a German national and computes as declared.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ERBErben.h"
#include "ErwerberSteuer.h"
#include "Inlaender.h"
#include "StufenTestHilfe.h"
#include "Tabellentest.h"

using steuercalc::BlattText;

namespace {

// The nationality as typed: whatever names Germany, in any case and with or without points.
struct InlaenderNationalitaetFall {
    const char* text;
    bool deutsch;
};
const InlaenderNationalitaetFall kInlaenderNationalitaeten[] = {
    {"deutsch", true},
    {"Deutsch", true},
    {"Deutschland", true},
    {"DE", true},
    {"D.", true},
    {"BRD", true},
    {"deutsch/französisch", true},
    {"German", true},
    {"", false},
    {"österreichisch", false},
    {"Dänemark", false},
    {"DK", false},
    {"niederländisch", false},
};

TEST(Inlaender, NationalityNamesGermany) {
    for (const InlaenderNationalitaetFall& f : kInlaenderNationalitaeten)
        EXPECT_EQ(steuercalc::DeutscheStaatsangehoerigkeit(f.text), f.deutsch) << f.text;
}

// A child inherits 500.000 on 30.06.2023; allowance 400.000, 100.000 at 11 % = 11.000 whatever the
// nationality (the hint changes no figure).
struct InlaenderErwerberFall {
    const char* name;
    const char* erwerber;
    const char* erblasser;
    bool unbeschraenkt;
    int hinweise;  // hints naming § 2 Abs. 1 Nr. 1 Buchst. b
    friend void PrintTo(const InlaenderErwerberFall& f, std::ostream* os) { *os << f.name; }
};
const InlaenderErwerberFall kInlaenderErwerberFaelle[] = {
    {"UnbeschraenktDeutsch", "deutsch", "deutsch", true, 0},
    {"BeschraenktAuslaender", "französisch", "italienisch", false, 0},
    {"BeschraenktErwerberDeutsch", "deutsch", "italienisch", false, 1},
    {"BeschraenktErblasserDeutsch", "", "Deutschland", false, 1},
    {"BeschraenktBeideDeutsch", "DE", "deutsch", false, 2},
};

class InlaenderErwerber : public ::testing::TestWithParam<InlaenderErwerberFall> {};

KV_TEST_P(InlaenderErwerber, NamedBesideLimitedLiability) {
    const InlaenderErwerberFall& f = GetParam();
    const steuercalc::Rechtslage recht = steuercalc::RechtslageAm(stufentest::Tag(2023, 6, 30));
    quemcalc::ErwerberEingabe e;
    e.ordinal = 1;
    e.verwandtschaft = ERBErben::kKind;
    e.klasse = erbst::GetSteuerklasse(ERBErben::kKind);
    e.zaehler = e.nenner = 1;
    e.beschraenkt = !f.unbeschraenkt;
    e.auslandZaehlt = f.unbeschraenkt;
    e.nationalitaet = f.erwerber;
    e.nationalitaetErblasser = f.erblasser;
    quemcalc::Erwerbsstand s;
    s.erwerb = 500000;
    const quemcalc::ErwerberSteuerErgebnis r = quemcalc::ErwerberSteuer(recht, e, s);
    EXPECT_DOUBLE_EQ(r.steuer, 11000);
    int n = 0;
    for (const auto& h : r.hinweise)
        if (h.text == BlattText::Freitext && h.argument.find("§ 2 Abs. 1 Nr. 1 Buchst. b ErbStG") != std::string::npos) ++n;
    EXPECT_EQ(n, f.hinweise);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, InlaenderErwerber, kvtest::ValuesIn(kInlaenderErwerberFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
