// The closing stages of an acquirer as one chain: each stage takes what the one before left.
// Cases worked by hand from the law of 30.06.2023 (ErbStG §§ 13, 16, 17, 19, 21): the chattel
// allowances and the care exemption lower the acquisition the personal allowance meets, the
// hardship relief of § 19 Abs. 3 works on the rounded taxable acquisition, and the foreign tax
// is credited in the share of its assets in the acquisition before the personal allowance.
#include <gtest/gtest.h>

#include <ostream>

#include "ERBErben.h"
#include "ErwerberSteuer.h"
#include "StufenTestHilfe.h"
#include "Tabellentest.h"

using steuercalc::BlattText;

namespace {

struct ErwerberFall {
    const char* name;
    int verwandtschaft;
    double erwerb, hausrat, andere, pflege;
    double auslandWert, auslandSteuer;
    double befreiungen, freibetrag, steuerpflichtig, steuer;
    const char* rechnung;
    friend void PrintTo(const ErwerberFall& f, std::ostream* os) { *os << f.name; }
};

quemcalc::ErwerberEingabe Erwerber(const ErwerberFall& f) {
    quemcalc::ErwerberEingabe e;
    e.ordinal = 1;
    e.verwandtschaft = f.verwandtschaft;
    e.klasse = erbst::GetSteuerklasse(f.verwandtschaft);
    e.zaehler = e.nenner = 1;
    e.befreiungen.pflege = f.pflege != 0;
    e.befreiungen.betragPflege = f.pflege;
    if (f.auslandSteuer != 0) e.ausland.push_back({f.auslandWert, f.auslandSteuer});
    return e;
}

class ErwerberSteuerKette : public ::testing::TestWithParam<ErwerberFall> {};

KV_TEST_P(ErwerberSteuerKette, EachStageTakesTheValuesBefore) {
    const ErwerberFall& f = GetParam();
    const steuercalc::Rechtslage recht = steuercalc::RechtslageAm(stufentest::Tag(2023, 6, 30));
    quemcalc::Erwerbsstand s;
    s.erwerb = f.erwerb;
    s.hausrat = f.hausrat;
    s.andere = f.andere;
    const quemcalc::ErwerberSteuerErgebnis r = quemcalc::ErwerberSteuer(recht, Erwerber(f), s);
    EXPECT_DOUBLE_EQ(r.befreiungen, f.befreiungen) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.freibetrag, f.freibetrag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.erwerb, f.steuerpflichtig) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.steuer, f.steuer) << f.rechnung;
    EXPECT_FALSE(r.vorlaeufig);
    EXPECT_FALSE(stufentest::HatHinweis(r, BlattText::FehlenderTabellenwert));
    // The acquirer's part of the sheet ends with his closing lines.
    const steuercalc::Beitrag ende = steuercalc::Erwerberende();
    ASSERT_GE(r.zeilen.size(), ende.zeilen.size());
    EXPECT_EQ(r.zeilen.back().text, ende.zeilen.back().text);
}

const ErwerberFall kErwerberFaelle[] = {
    {"KindMitHausrat", ERBErben::kKind, 520000, 50000, 20000, 0, 0, 0, 0, 400000, 67000, 4690,
     "520.000 - Hausrat bis 41.000 - andere bis 12.000 = 467.000; - 400.000 = 67.000; 7 % = 4.690"},
    {"KindMitPflege", ERBErben::kKind, 520000, 0, 0, 30000, 0, 0, 20000, 400000, 100000, 11000,
     "Pflege 30.000, frei bis 20.000: 500.000; - 400.000 = 100.000; 11 % = 11.000"},
    {"GeschwisterHaerteausgleich", 5, 112000, 0, 15000, 0, 0, 0, 0, 20000, 80000, 13750,
     "Klasse II: alle Gegenstände bis 12.000: 100.000; - 20.000 = 80.000; 20 % = 16.000, "
     "Härteausgleich 75.000 x 15 % + (80.000 - 75.000) / 2 = 13.750"},
    {"KindAuslaendischeSteuer", ERBErben::kKind, 500000, 0, 0, 0, 100000, 5000, 0, 400000, 100000, 8800,
     "100.000 x 11 % = 11.000; ausländische Steuer höchstens 11.000 x 100.000 / (400.000 + 100.000) = 2.200"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ErwerberSteuerKette, kvtest::ValuesIn(kErwerberFaelle),
                            [](const auto& info) { return std::string(info.param.name); });

// A published figure the reading lacked (here of a pension) comes back as its own hint after
// the personal allowance's, and the acquirer's result is provisional.
TEST(ErwerberSteuerKette, MissingFigureNamedAtItsPlace) {
    const steuercalc::Rechtslage recht = steuercalc::RechtslageAm(stufentest::Tag(2023, 6, 30));
    ErwerberFall f{"", ERBErben::kKind, 500000, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""};
    quemcalc::ErwerberEingabe e = Erwerber(f);
    e.versorgung.fehlt = {"Sterbetafel 2023"};
    quemcalc::Erwerbsstand s;
    s.erwerb = f.erwerb;
    const quemcalc::ErwerberSteuerErgebnis r = quemcalc::ErwerberSteuer(recht, e, s);
    EXPECT_TRUE(r.vorlaeufig);
    int anzahl = 0;
    for (const steuercalc::Blattzeile& h : r.hinweise)
        if (h.text == BlattText::FehlenderTabellenwert) {
            ++anzahl;
            EXPECT_EQ(h.argument, "Sterbetafel 2023");
        }
    EXPECT_EQ(anzahl, 1);
    EXPECT_DOUBLE_EQ(r.steuer, 11000);
}

}  // namespace
