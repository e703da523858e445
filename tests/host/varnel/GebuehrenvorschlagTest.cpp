// Fee proposals against hand-worked figures from the regulation (StBVV § 24 Abs. 1 Nr. 12 and 13
// with Tabelle A of the order's day, § 16 lump sum, § 15 VAT at 19 %), Deutsche Mark values
// converted at 1,95583, and an order on a day no table holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Gebuehrenvorschlag.h"

namespace {

// Feeds orders into BerechneGebuehrenvorschlag and compares the returned Gebuehrenvorschlag with
// figures worked out beforehand. One table drives the amounts: each row fills a GebuehrenAuftrag,
// and the same checks run over every result. The separate tests cover what a row cannot hold: the
// exact display lines, where the hints stand among them, and the refusals. No state passes between
// tests. This shared order day must stay one that yields no hints, since its rows expect none; one
// day later, 16.12.2026, a hint already appears.
const PtDate kAuftrag(2026, 12, 15);

// Rows are filled by position, so the order of the fields is part of the table. Swapping two
// neighbouring doubles here would still compile and shift every row's expectations.
struct Fall {
    const char* name;
    int nummer;
    // In Deutsche Mark when inDM is set, otherwise in Euro; the expected amounts further down are
    // in Euro in both cases.
    double wert;
    bool inDM;
    PtDate auftrag;
    // 0 asks for the middle of the frame, 6/10. A number above the frame is cut to its end: 12
    // gives the full 10/10 fee of 1304.
    int zehntel;
    // gegenstandswert is the value after conversion and after raising to the least value. von and
    // bis are the ends of the frame, 2/10 and 10/10 of volle: 3234 gives 646.80 and 3234.
    double gegenstandswert, volle, gebuehr, von, bis;
    // True where the least value replaced the order's own, as with 10000 raised to 16000.
    bool mindestwert;
    // auslagen is 20 in all rows because even the smallest fee, 133, would give 26.60 and meets
    // the cap; a lump sum below the cap is not exercised by this table.
    double auslagen, netto, ust, brutto;
    // Expects at least one hint; set for the rows whose order day lies before 1.7.2025.
    bool vorlaeufig;
    const char* rechnung;
    // A friend of its own, so the honorarium tests of the same unity batch keep theirs.
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

// The bill of each: lump sum 20 % of the fee, at most 20 Euro (§ 16); 19 % VAT on fee and lump
// sum (§ 15), each rounded to the cent.
const Fall kFaelle[] = {
    {"Schenkung500000Mittel", kStBVVSchenkungsteuer, 500000, false, kAuftrag, 0, 500000, 3234, 1940.40, 646.80, 3234, false, 20, 1960.40,
     372.48, 2332.88, false,
     "Tabelle A 2025 bis 500 000 Euro: 3 234; middle of 2/10 to 10/10 is 6/10: 3 234 x 0,6 = 1 940,40; 2/10 = 646,80; lump sum "
     "388,08 capped at 20; 1 960,40 x 19 % = 372,476 -> 372,48; 2 332,88"},
    {"SchenkungUnterMindestwert", kStBVVSchenkungsteuer, 10000, false, kAuftrag, 0, 16000, 705, 423, 141, 705, true, 20, 443, 84.17, 527.17,
     false, "Rohwert 10 000 below the least 16 000: bis 16 000 Euro 705; 6/10 = 423,00; 443 x 19 % = 84,17"},
    {"ErbschaftMillionVoll", kStBVVErbschaftsteuer, 1000000, false, kAuftrag, 10, 1000000, 4596, 4596, 919.20, 4596, false, 20, 4616,
     877.04, 5493.04, false, "above 600 000: 3 404 + 8 started steps x 149 = 4 596; 10/10; 4 616 x 19 % = 877,04"},
    {"Erbschaft250000DreiZehntel", kStBVVErbschaftsteuer, 250000, false, kAuftrag, 3, 250000, 2559, 767.70, 511.80, 2559, false, 20, 787.70,
     149.66, 937.36, false, "bis 260 000 Euro: 2 559; 3/10 = 767,70; 787,70 x 19 % = 149,663 -> 149,66"},
    {"UeberDemRahmen", kStBVVSchenkungsteuer, 50000, false, kAuftrag, 12, 50000, 1304, 1304, 260.80, 1304, false, 20, 1324, 251.56, 1575.56,
     false, "bis 50 000 Euro: 1 304; 12/10 is taken to the frame's end 10/10"},
    {"Ueber25Millionen", kStBVVErbschaftsteuer, 30000000, false, kAuftrag, 10, 30000000, 70116, 70116, 14023.20, 70116, false, 20, 70136,
     13325.84, 83461.84, false, "3 404 + 88 x 149 + 400 x 112 + 100 x 88 = 70 116; 70 136 x 19 % = 13 325,84"},
    {"Auftrag2020Tabelle", kStBVVSchenkungsteuer, 500000, false, PtDate(2025, 6, 30), 0, 500000, 3051, 1830.60, 610.20, 3051, false, 20,
     1850.60, 351.61, 2202.21, true,
     "order 30.6.2025: Tabelle A of 1.7.2020, bis 500 000 Euro 3 051; 6/10 = 1 830,60; 1 850,60 x 19 % = 351,614 -> 351,61; frame "
     "of § 24 from the 2025 text (the 2020 wording is not held): marked"},
    {"Auftrag2020Mindestwert", kStBVVErbschaftsteuer, 10000, false, PtDate(2020, 7, 1), 2, 16000, 665, 133, 133, 665, true, 20, 153, 29.07,
     182.07, true, "order 1.7.2020: least value 16 000 (2025 frame, marked), 2020 line bis 16 000 Euro 665; 2/10 = 133,00; 153 x 19 %"},
    {"Auftrag2025Erster", kStBVVSchenkungsteuer, 500000, false, PtDate(2025, 7, 1), 0, 500000, 3234, 1940.40, 646.80, 3234, false, 20,
     1960.40, 372.48, 2332.88, false, "order on the first day of the 2025 table"},
    {"DMUmgerechnet", kStBVVSchenkungsteuer, 977915, true, kAuftrag, 0, 500000, 3234, 1940.40, 646.80, 3234, false, 20, 1960.40, 372.48,
     2332.88, false, "977 915 DM / 1,95583 = 500 000,00 Euro, then as Schenkung500000Mittel"},
    {"DMUnterMindestwert", kStBVVSchenkungsteuer, 19558.30, true, kAuftrag, 0, 16000, 705, 423, 141, 705, true, 20, 443, 84.17, 527.17,
     false, "19 558,30 DM / 1,95583 = 10 000,00 Euro, below the least 16 000 (never read as 19 558,30 Euro: bis 22 000 Euro)"},
};

class Gebuehren : public ::testing::TestWithParam<Fall> {};

// Copies one row into an order, computes once and compares each part of the result, so a failing
// row reports all its wrong amounts together.
TEST_P(Gebuehren, Vorschlag) {
    const Fall& f = GetParam();
    GebuehrenAuftrag a;
    a.nummer = f.nummer;
    a.wert = f.wert;
    a.inDM = f.inDM;
    a.auftrag = f.auftrag;
    a.zehntel = f.zehntel;
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(a);
    SCOPED_TRACE(f.rechnung);
    // Stops here on a refusal, with its message, instead of adding a failure for every amount
    // below.
    ASSERT_TRUE(g.ok) << g.fehler;
    // These comparisons allow only a few units in the last place, so the amounts must already be
    // rounded to the cent: an unrounded 372.476 would fail against 372.48.
    EXPECT_DOUBLE_EQ(g.gegenstandswert, f.gegenstandswert);
    EXPECT_EQ(g.mindestwert, f.mindestwert);
    EXPECT_DOUBLE_EQ(g.volleGebuehr, f.volle);
    EXPECT_DOUBLE_EQ(g.gebuehr, f.gebuehr);
    EXPECT_DOUBLE_EQ(g.gebuehrVon, f.von);
    EXPECT_DOUBLE_EQ(g.gebuehrBis, f.bis);
    EXPECT_DOUBLE_EQ(g.rechnung.auslagen, f.auslagen);
    EXPECT_DOUBLE_EQ(g.rechnung.netto, f.netto);
    EXPECT_DOUBLE_EQ(g.rechnung.umsatzsteuer, f.ust);
    EXPECT_DOUBLE_EQ(g.rechnung.brutto, f.brutto);
    EXPECT_EQ(!g.hinweise.empty(), f.vorlaeufig);
    // The law in words, never a file or a line of a copy.
    const std::string jahr = f.auftrag < PtDate(2025, 7, 1) ? "1.7.2020" : "1.7.2025";
    // The comparison above is strict: 30.6.2025 still names the 2020 table, 1.7.2025 itself the
    // new one.
    EXPECT_EQ(g.quelle, "StBVV, Tabelle A in der Fassung ab " + jahr);
    // Looks through the labels only; the amount beside each is not searched.
    for (const auto& [text, betrag] : g.zeilen)
        for (const char* verboten : {".csv", ".md", "Zeile", "copy"}) EXPECT_EQ(text.find(verboten), std::string::npos) << text;
}
// The row name becomes part of the test name, so it must be unique and hold only ASCII letters and
// digits; hence "Ueber" without an umlaut.
INSTANTIATE_TEST_SUITE_P(Faelle, Gebuehren, ::testing::ValuesIn(kFaelle), [](const auto& i) { return std::string(i.param.name); });

TEST(GebuehrenvorschlagZeilen, WieAngezeigt) {
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(kStBVVSchenkungsteuer, 10000, kAuftrag);
    ASSERT_TRUE(g.ok);
    // Pairs of label and amount; the amount is empty for lines that carry text alone, such as the
    // heading and the legal basis.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"Anfertigung der Schenkungsteuererklärung (§ 24 Abs. 1 Nr. 13 StBVV)", ""},
        {"Gegenstandswert: der Rohwert der Schenkung", "10.000,00 Euro"},
        {"mindestens (§ 24 Abs. 1 Nr. 13 StBVV)", "16.000,00 Euro"},
        {"volle Gebühr (10/10) nach Tabelle A", "705,00 Euro"},
        {"Rahmen 2/10 bis 10/10", "141,00 Euro bis 705,00 Euro"},
        {"Gebühr 6/10", "423,00 Euro"},
        {"Pauschale für Post- und Telekommunikation (§ 16 StBVV: 20 % der Gebühren, höchstens 20 Euro)", "20,00 Euro"},
        {"Summe netto", "443,00 Euro"},
        {"Umsatzsteuer 19 % (§ 15 StBVV)", "84,17 Euro"},
        {"Gesamtbetrag brutto", "527,17 Euro"},
        {"Rechtsgrundlage: StBVV, Tabelle A in der Fassung ab 1.7.2025", ""},
    };
    // Compares the whole list, so a missing, additional or reordered line fails, not just a
    // changed text.
    EXPECT_EQ(g.zeilen, erwartet);
}

// A DM value shows both amounts; an order after the text held and one under the 2020 table carry
// their marks as lines of the proposal.
TEST(GebuehrenvorschlagZeilen, DMUndHinweise) {
    GebuehrenAuftrag a;
    a.nummer = kStBVVSchenkungsteuer;
    a.wert = 977915;
    a.inDM = true;
    // The day after kAuftrag, which is enough to bring the one hint expected below.
    a.auftrag = PtDate(2026, 12, 16);
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(a);
    ASSERT_TRUE(g.ok) << g.fehler;
    EXPECT_EQ(g.zeilen[1], (std::pair<std::string, std::string>{"Gegenstandswert: der Rohwert der Schenkung", "977.915,00 DM"}));
    EXPECT_EQ(g.zeilen[2], (std::pair<std::string, std::string>{"in Euro umgerechnet (1,95583 DM = 1 Euro)", "500.000,00 Euro"}));
    // Must come before front(), which is undefined on an empty list.
    ASSERT_EQ(g.hinweise.size(), 1u);
    // Hints are repeated as the last display lines, after the legal basis.
    EXPECT_EQ(g.zeilen.back().first, g.hinweise.front());
    EXPECT_NE(g.hinweise.front().find("nach dem Stand der hinterlegten StBVV"), std::string::npos);
    // Only the day changes; the DM value stays, so the differing hints come from the date alone.
    a.auftrag = PtDate(2024, 1, 10);
    const Gebuehrenvorschlag alt = BerechneGebuehrenvorschlag(a);
    ASSERT_TRUE(alt.ok) << alt.fehler;
    // The 2020 table for an order of 2024, and § 41 Satz 2 StBVV for a standing agreement: from
    // 2026 the table of 1.7.2025.
    ASSERT_EQ(alt.hinweise.size(), 2u);
    // rfind with position 0 returns 0 only if the text begins with the word.
    EXPECT_EQ(alt.hinweise.front().rfind("Vorläufig:", 0), 0u);
    EXPECT_NE(alt.hinweise[1].find("gilt diese Fassung nur bis zum 31.12.2025"), std::string::npos) << alt.hinweise[1];
    EXPECT_NE(alt.hinweise[1].find("(§ 41 Satz 2 StBVV)"), std::string::npos) << alt.hinweise[1];
    EXPECT_EQ(alt.zeilen.back().first, alt.hinweise[1]);
    // The same order was accepted just before, so the refusal can only come from the negative
    // costs.
    a.auslagen = -1;
    EXPECT_FALSE(BerechneGebuehrenvorschlag(a).ok);
}

// § 41 StBVV: the day of the order decides; a day before the tables held gives no fee.
TEST(GebuehrenvorschlagZeilen, TagNichtHinterlegt) {
    // The last day without a table; the table row for 1.7.2020, one day later, is computed.
    const Gebuehrenvorschlag g = BerechneGebuehrenvorschlag(kStBVVSchenkungsteuer, 500000, PtDate(2020, 6, 30));
    EXPECT_FALSE(g.ok);
    EXPECT_DOUBLE_EQ(g.gebuehr, 0);
    EXPECT_EQ(g.fehler,
              "StBVV: für einen Auftrag vom 30.06.2020 ist die damals geltende Tabelle A nicht hinterlegt (hinterlegt ab 01.07.2020)");
    // The day has a table, so here it is the negative value that is refused.
    EXPECT_FALSE(BerechneGebuehrenvorschlag(kStBVVSchenkungsteuer, -5, kAuftrag).ok);
}

}  // namespace
