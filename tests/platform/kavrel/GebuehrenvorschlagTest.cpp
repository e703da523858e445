// Fee proposals against hand-worked figures from the regulation's table (StBVV § 24 Abs. 1 Nr. 12
// and 13 with Tabelle A, order on 15.12.2026), and an order on a day the tables do not hold.
#include <gtest/gtest.h>

#include "kavrel/Gebuehrenvorschlag.h"

namespace {

// Runs hand-worked cases through BerechneGebuehrenvorschlag and compares the value used, the full
// fee, the proposed fee and both ends of the frame. Each table row becomes a test of its own, with
// its worked calculation traced on failure. Two further tests stand outside the table: one fixes
// the display lines word for word, the other the refusals. The calls share no state, so the order
// of the tests does not matter.
struct Fall {
    const char* name;
    int nummer;
    double wert;
    // Tenths asked for; 0 leaves the choice to the function, which takes the middle of the frame:
    // (2 + 10) / 2 = 6/10, so 3234 gives 1940.40.
    int zehntel;
    double gegenstandswert, volle, gebuehr, von, bis;
    bool mindestwert;
    const char* rechnung;
};
// GoogleTest finds this overload by argument type, so it must stay in the namespace of Fall;
// without it a failure prints the raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

const Fall kFaelle[] = {
    {"Schenkung500000Mittel", kStBVVSchenkungsteuer, 500000, 0, 500000, 3234, 1940.40, 646.80, 3234, false,
     "Tabelle A bis 500 000 Euro: 3 234; middle of 2/10 to 10/10 is 6/10: 3 234 x 0,6 = 1 940,40; 2/10 = 646,80"},
    {"SchenkungUnterMindestwert", kStBVVSchenkungsteuer, 10000, 0, 16000, 705, 423, 141, 705, true,
     "Rohwert 10 000 below the least 16 000: bis 16 000 Euro 705; 6/10 = 423,00; 2/10 = 141,00"},
    {"ErbschaftMillionVoll", kStBVVErbschaftsteuer, 1000000, 10, 1000000, 4596, 4596, 919.20, 4596, false,
     "3 404 + 8 started steps x 149 = 4 596; 10/10 = 4 596,00; 2/10 = 919,20"},
    {"Erbschaft250000DreiZehntel", kStBVVErbschaftsteuer, 250000, 3, 250000, 2559, 767.70, 511.80, 2559, false,
     "bis 260 000 Euro: 2 559; 3/10 = 767,70"},
    {"UeberDemRahmen", kStBVVSchenkungsteuer, 50000, 12, 50000, 1304, 1304, 260.80, 1304, false,
     "bis 50 000 Euro: 1 304; 12/10 is taken to the frame's end 10/10"},
};

class Gebuehren : public ::testing::TestWithParam<Fall> {};

TEST_P(Gebuehren, Vorschlag) {
    const Fall& f = GetParam();
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(f.nummer, f.wert, PtDate(2026, 12, 15), f.zehntel);
    SCOPED_TRACE(f.rechnung);
    // Stops here on a refusal, so the reason is shown instead of a row of wrong figures.
    ASSERT_TRUE(g.ok) << g.fehler;
    EXPECT_DOUBLE_EQ(g.gegenstandswert, f.gegenstandswert);
    EXPECT_EQ(g.mindestwert, f.mindestwert);
    EXPECT_DOUBLE_EQ(g.volleGebuehr, f.volle);
    EXPECT_DOUBLE_EQ(g.gebuehr, f.gebuehr);
    EXPECT_DOUBLE_EQ(g.gebuehrVon, f.von);
    EXPECT_DOUBLE_EQ(g.gebuehrBis, f.bis);
    EXPECT_NE(g.quelle.find("Tabelle A"), std::string::npos);
}
// The row's name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faelle, Gebuehren, ::testing::ValuesIn(kFaelle), [](const auto& i) { return std::string(i.param.name); });

TEST(GebuehrenvorschlagZeilen, WieAngezeigt) {
    // Without the fourth argument the fee is again 6/10: 705 x 0.6 = 423.
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(kStBVVSchenkungsteuer, 10000, PtDate(2026, 12, 15));
    ASSERT_TRUE(g.ok);
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"Anfertigung der Schenkungsteuererklärung (§ 24 Abs. 1 Nr. 13 StBVV)", ""},
        {"Gegenstandswert: der Rohwert der Schenkung", "10.000,00 Euro"},
        {"mindestens (§ 24 Abs. 1 Nr. 13 StBVV)", "16.000,00 Euro"},
        {"volle Gebühr (10/10) nach Tabelle A", "705,00 Euro"},
        {"Rahmen 2/10 bis 10/10", "141,00 Euro bis 705,00 Euro"},
        {"Gebühr 6/10", "423,00 Euro"},
    };
    // Compares the whole list, so an added, missing or reordered line fails too.
    EXPECT_EQ(g.zeilen, erwartet);
}

// § 41 StBVV: the day of the order decides; a day before the tables held gives no fee.
TEST(GebuehrenvorschlagZeilen, TagNichtHinterlegt) {
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(kStBVVSchenkungsteuer, 500000, PtDate(2026, 6, 1));
    EXPECT_FALSE(g.ok);
    EXPECT_DOUBLE_EQ(g.gebuehr, 0);
    EXPECT_EQ(g.fehler, "StBVV: für einen Auftrag vom 01.06.2026 ist keine Fassung hinterlegt (hinterlegt ab 15.12.2026)");
    // The day is held here, so it is the negative value that is refused.
    EXPECT_FALSE(BerechneGebuehrenvorschlag(kStBVVSchenkungsteuer, -5, PtDate(2026, 12, 15)).ok);
}

}  // namespace
