// The dwelling stages of a 2009-law farm, plot by plot, worked by hand from § 167 BewG (land
// capped at five times the built-up area, 15 % off for a close spatial connection), § 13c ErbStG
// (10 % off let operator dwellings) and § 168 Abs. 1 BewG (the property value), and the value
// handed to the estate item.
#include <gtest/gtest.h>

#include <string>

#include "LaFoWohnteil.h"
#include "Tabellentest.h"

namespace {

struct WohnteilStufeFall {
    const char* name;
    double wert;
    long z0, n0, z1, n1;
    bool v0, v1;
    double bebaut0, bebaut1, schulden0, schulden1;
    bool vermietet;
    double gesamtflaeche;
    double betriebswohnungen, wohnteil, abschlag, p13c;
};
const WohnteilStufeFall kWohnteilStufe[] = {
    // 200000 x 1/2 = 100000 - 10000 = 90000; 200000 x 1/4 = 50000; no connection: no cap, no 15 %
    {"OhneVerbindung", 200000, 1, 2, 1, 4, false, false, 0, 0, 10000, 0, false, 0, 90000, 50000, 0, 0},
    // let, not connected: 10 % of 100000
    {"VermietetOhneVerbindung", 100000, 1, 1, 0, 0, false, false, 0, 0, 0, 0, true, 0, 100000, 0, 0, 10000},
    // 300000 x 1/3 = 100000, capped to 5 x 100 = 500 of 2000 m²: 25000 - 5000 = 20000;
    // 300000 x 2/3 = 200000, 2000 m² not above 5 x 500: 200000 - 20000 = 180000;
    // 15 % of the connected operator dwellings 20000 = 3000; let: 20000 x 0.85 x 10 % = 1700
    {"KappungUndAbschlag", 300000, 1, 3, 2, 3, true, false, 100, 500, 5000, 20000, true, 2000, 20000, 180000, 3000, 1700},
    // both connected, 800 m² within 5 x 200 for each: 15 % of 100000 + 15 % of 100000
    {"BeideVerbunden", 400000, 1, 4, 1, 4, true, true, 200, 200, 0, 0, false, 800, 100000, 100000, 30000, 0},
    // a connection without built-up area: the slot's land is capped to nothing, its debts stay
    {"OhneBebauteFlaeche", 100000, 1, 1, 0, 0, true, false, 0, 0, 1000, 0, false, 10, -1000, 0, -150, 0},
};
class WohnteilStufe : public ::testing::TestWithParam<WohnteilStufeFall> {};
KV_TEST_P(WohnteilStufe, OnePlot) {
    const WohnteilStufeFall& c = GetParam();
    lafo::WohnungEingabe e;
    e.plot.wert = c.wert;
    e.plot.zaehler[0] = c.z0;
    e.plot.nenner[0] = c.n0;
    e.plot.zaehler[1] = c.z1;
    e.plot.nenner[1] = c.n1;
    e.plot.verbindung[0] = c.v0;
    e.plot.verbindung[1] = c.v1;
    e.plot.bebauteFlaeche[0] = c.bebaut0;
    e.plot.bebauteFlaeche[1] = c.bebaut1;
    e.plot.verbindlichkeiten[0] = c.schulden0;
    e.plot.verbindlichkeiten[1] = c.schulden1;
    e.plot.vermietet = c.vermietet;
    e.gesamtflaeche = c.gesamtflaeche;
    e.abschlag = 0.15;  // § 167 Abs. 3 BewG
    const lafo::WohnungErgebnis w = lafo::Wohnung(e);
    EXPECT_NEAR(w.betriebswohnungen, c.betriebswohnungen, 1e-9);
    EXPECT_NEAR(w.wohnteil, c.wohnteil, 1e-9);
    EXPECT_NEAR(w.abschlag, c.abschlag, 1e-9);
    EXPECT_NEAR(w.p13c, c.p13c, 1e-9);
    EXPECT_DOUBLE_EQ(w.schuldenBetriebswohnungen, c.schulden0);
    EXPECT_DOUBLE_EQ(w.schuldenWohnteil, c.schulden1);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, WohnteilStufe, kvtest::ValuesIn(kWohnteilStufe),
                            [](const auto& i) { return std::string(i.param.name); });

// Two plots summed, then § 168 Abs. 1: 20000 + 180000 - 3000 - 1700 from the first plot and
// 90000 + 50000 from the second, with a farm part of 100000: 435300; a value entered by hand
// replaces it.
TEST(WohnteilSumme, PropertyValueOfTheFarm) {
    lafo::Wohnteile w;
    w.Hinzu({20000, 180000, 3000, 1700, 5000, 20000});
    w.Hinzu({90000, 50000, 0, 0, 10000, 0});
    EXPECT_DOUBLE_EQ(w.betriebswohnungen, 110000);
    EXPECT_DOUBLE_EQ(w.wohnteil, 230000);
    EXPECT_DOUBLE_EQ(w.schuldenBetriebswohnungen, 15000);
    EXPECT_DOUBLE_EQ(w.schuldenWohnteil, 20000);
    EXPECT_DOUBLE_EQ(lafo::Grundbesitzwert(w, 100000, 0), 435300);
    EXPECT_DOUBLE_EQ(lafo::Grundbesitzwert(w, 100000, 250000), 250000);
}

// The shares of the declaration head and of the owner, not rounded (§ 3 BewG prescribes none, as
// for a share of a plot); a fraction goes before a percentage; neither given: the value unchanged.
struct AnteilStufeFall {
    const char* name;
    double wert;
    lafo::Anteil anteil;
    double ergebnis;
};
const AnteilStufeFall kAnteilStufe[] = {
    {"Drittel", 100001, {1, 3, 0}, 100001.0 / 3},           // 33,333.67, no longer cut to 33,333
    {"Prozent", 100001, {0, 0, 50}, 50000.5},               // 50 % of 100,001
    {"BruchVorProzent", 100001, {1, 3, 50}, 100001.0 / 3},  // the fraction, not the 50 %
    {"OhneAnteil", 100001, {}, 100001},
};
class AnteilStufe : public ::testing::TestWithParam<AnteilStufeFall> {};
KV_TEST_P(AnteilStufe, NotRounded) { EXPECT_DOUBLE_EQ(lafo::AnteilWert(GetParam().wert, GetParam().anteil), GetParam().ergebnis); }
KV_INSTANTIATE_TEST_SUITE_P(Cases, AnteilStufe, kvtest::ValuesIn(kAnteilStufe), [](const auto& i) { return std::string(i.param.name); });

// The administrative assets' quota of a farm is measured against its operating part (§ 168
// Abs. 1 Nr. 1 BewG), not against a property value that holds the dwellings too. Single assets
// 20.000:
struct QuoteFall {
    const char* name;
    double beguenstigt, wirtschaftsteil, grundbesitzwert;
    double quote;
};
const QuoteFall kQuote[] = {
    {"BeguenstigterWertGetippt", 100000, 50000, 80000, 0.2},  // 20.000 / 100.000 typed
    // operating part 50.000, dwellings 30.000 in the property value 80.000: 20.000 / 50.000
    {"Wirtschaftsteil", 0, 50000, 80000, 0.4},
    {"NurGrundbesitzwert", 0, 0, 80000, 0.25},  // nothing else known: 20.000 / 80.000
    {"NichtsBekannt", 0, 0, 0, 0},
};
class QuoteStufe : public ::testing::TestWithParam<QuoteFall> {};
KV_TEST_P(QuoteStufe, SingleAssets) {
    const QuoteFall& f = GetParam();
    EXPECT_DOUBLE_EQ(lafo::QuoteEinzelwirtschaftsgueter(20000, f.beguenstigt, f.wirtschaftsteil, f.grundbesitzwert), f.quote);
}
KV_INSTANTIATE_TEST_SUITE_P(Cases, QuoteStufe, kvtest::ValuesIn(kQuote), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
