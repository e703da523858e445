// The check of a typed share against the rest of its item (erbanteil::Pruefe): one table of the
// item's value V, the legacies N (this share's own legacy S among them), the share's amount W
// and the input, with the figures worked by hand: the rest open to the share is V - (N - S).
#include <gtest/gtest.h>

#include <cmath>

#include "ERBAnteilPruefung.h"
#include "Faelle.h"
#include "Tabellentest.h"

namespace {
using erbanteil::Eingabe;

// One row of the table: the state before the input, the input itself, and the expected result. The
// row's order is the order of the fields, since the table fills them by position.
struct Fall {
    const char* name;
    // W and prozentVorher describe the same old share and must agree: 3000 of 10000 goes with 30.
    double V, N, S, W, prozentVorher;
    // Chooses how eingabe is read: 50 with true is 50 % of V, so 5000 of 10000; with false it is
    // an amount.
    bool prozent;
    double eingabe;
    // expected
    bool geaendert;
    // Compared only where geaendert is true. sonstiger then equals the new amount, except where an
    // input of 0 returns to the quota and leaves it 0.
    double anteilprozent, anteilwert, sonstiger;
    const char* meldung;
    const char* rechnung;  // the working by hand
};
const char* const kKeine = "";
// A message does not by itself mean refusal: rows above the rest are cut to it and still count as
// changed, while refused rows keep W and prozentVorher.
const Fall kFaelle[] = {
    {"wertNullBetrag", 0, 0, 0, 0, 0, false, 500, false, 0, 0, 0, erbanteil::kOhneWert,
     "an item worth 0 has no amount to share: refused (no percent 500 x 100 / 0)"},
    {"ganzVerteilt", 10000, 10000, 0, 0, 0, false, 1000, false, 0, 0, 0, erbanteil::kGanzVerteilt,
     "N = V: nothing left; the old share stays"},
    {"ueberDemRest", 10000, 6000, 0, 0, 0, false, 5000, true, 40, 4000, 4000, erbanteil::kUeberRest,
     "rest 10000 - (6000 - 0) = 4000 < 5000: 4000, 4000 x 100 / 10000 = 40 %"},
    {"genauDerRest", 10000, 6000, 0, 0, 0, false, 4000, true, 40, 4000, 4000, kKeine, "4000 = rest: taken, 40 %"},
    {"prozentUeberDemRest", 10000, 6000, 0, 0, 0, true, 50, true, 40, 4000, 4000, erbanteil::kUeberRest,
     "50 % of 10000 = 5000 > rest 4000: 4000 / 10000 x 100 = 40 %"},
    {"eigenesVermaechtnisImRest", 10000, 7000, 3000, 3000, 30, false, 5000, true, 50, 5000, 5000, kKeine,
     "rest 10000 - (7000 - 3000) = 6000 >= 5000: 50 %"},
    {"nullZurueckZurQuote", 10000, 3000, 3000, 3000, 30, false, 0, true, 25, 2500, 0, kKeine,
     "0: back to the quota 1/4: 10000 x 1 / 4 = 2500, 25 %; no legacy part"},
    {"prozentNullZurQuote", 10000, 3000, 3000, 3000, 30, true, 0, true, 25, 2500, 0, kKeine, "0 %: the quota 1/4 = 25 %"},
    {"negativ", 10000, 0, 0, 2500, 25, false, -500, false, 25, 2500, 0, erbanteil::kVorzeichen,
     "-500 of an asset worth +10000: refused, the share stays 2500"},
    {"einDrittelGenau", 9000, 0, 0, 0, 0, true, 100.0 / 3.0, true, 100.0 / 3.0, 3000, 3000, kKeine,
     "1/3 of 9000 = 3000; the percent keeps full precision (not 33,33333206)"},
    {"unterDemBisherigen", 10000, 5000, 5000, 5000, 50, false, 1000, true, 10, 1000, 1000, kKeine, "|W| = 5000 >= 1000: taken, 10 %"},
};

class AnteilPruefungTest : public ::testing::TestWithParam<Fall> {};

KV_TEST_P(AnteilPruefungTest, ShareAgainstTheRest) {
    const Fall& f = GetParam();
    Eingabe e;
    e.wert = f.V;
    e.nichtVerteilt = f.N;
    e.sonstiger = f.S;
    e.anteilwert = f.W;
    e.anteilprozent = f.prozentVorher;
    // One quota of 1/4 serves the whole table; it shows only in the rows with input 0.
    e.zaehler = 1;
    e.nenner = 4;
    e.prozent = f.prozent;
    e.eingabe = f.eingabe;
    const erbanteil::Ergebnis r = erbanteil::Pruefe(e);
    SCOPED_TRACE(f.rechnung);
    EXPECT_EQ(r.geaendert, f.geaendert);
    EXPECT_EQ(r.meldung, f.meldung);
    // A refusal must hand back the old share exactly, hence no tolerance; the row's expected
    // figures are not read.
    if (!f.geaendert) {
        EXPECT_EQ(r.anteilwert, f.W);
        EXPECT_EQ(r.anteilprozent, f.prozentVorher);
        return;
    }
    // The tolerance is tight enough to catch a percent rounded to single precision: 33.33333206 is
    // off by about 1.3e-6.
    EXPECT_NEAR(r.anteilprozent, f.anteilprozent, 1e-9);
    EXPECT_NEAR(r.anteilwert, f.anteilwert, 1e-9);
    EXPECT_NEAR(r.sonstiger, f.sonstiger, 1e-9);
    EXPECT_TRUE(std::isfinite(r.anteilprozent) && std::isfinite(r.anteilwert) && std::isfinite(r.sonstiger));
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, AnteilPruefungTest, kvtest::ValuesIn(kFaelle), FallName());

TEST(AnteilPruefung, InputThatIsNoNumberIsRefused) {
    Eingabe e;
    // Not 0, so the refusal cannot come from an item without value.
    e.wert = 10000;
    // Comparisons with NaN are false, so a bare "greater than the rest" test would let it through.
    e.eingabe = std::nan("");
    EXPECT_FALSE(erbanteil::Pruefe(e).geaendert);
    // Infinity must be refused, not cut to the rest like a finite input that is too large; here it
    // takes the percent path.
    e.eingabe = INFINITY;
    e.prozent = true;
    EXPECT_FALSE(erbanteil::Pruefe(e).geaendert);
}

}  // namespace
