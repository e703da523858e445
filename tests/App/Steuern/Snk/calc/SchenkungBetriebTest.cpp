// The business statements of a gift: the line of each statement, its favoured value under the
// rules of the gift's forms, the advance deduction and the hints, worked by hand from § 13b
// Abs. 2, 6, 7 and § 13a Abs. 9 ErbStG (2016) and § 13b Abs. 2 ErbStG 2009; and the relief values
// typed by hand for a gift before 2009.
#include <gtest/gtest.h>

#include <functional>

#include "ERBSNKMatchVersion.h"
#include "PalvornCalcBetrieb.h"
#include "SchenkStErklAlternative.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/PtBase.h"

using palvorncalc::BetriebAngabe;
using palvorncalc::Betriebsregeln;

namespace {

// The base statement of the cases: a firm with a line of its own whose line value and item value
// are the same, so that a share taken from the item counts whole. A case overrides just the fields
// it is about. The name and place set here come back in the hints as 'Muster KG, Köln'.
BetriebAngabe Statement(double wert, double quote, double quoteGesamt = 0) {
    BetriebAngabe a;
    a.firma = "Muster KG";
    a.ort = "Köln";
    a.mitZeile = true;
    a.text = "Betriebsvermögen - Muster KG";
    a.wert = wert;
    a.postenwert = wert;
    a.quote = quote;
    a.quoteGesamt = quoteGesamt;
    return a;
}

// One statement with the outcome expected of it. The rows fill the fields by position, so a new
// field changes how every row reads. The statement is a function, so that it is built anew inside
// the running test.
struct BetriebFall {
    const char* name;
    Betriebsregeln regeln;
    bool option;
    std::function<BetriebAngabe()> angabe;
    double zeile, beguenstigt, vorweg, jung;
    std::vector<std::string> hinweise;  // in this order; none else
    const char* rechnung;
    friend void PrintTo(const BetriebFall& f, std::ostream* os) { *os << f.name; }
};

// Stands above the table on purpose: the table copies this string while it is initialised, and
// within one source file that happens in the order of definition.
const std::string kOption30 =
    "Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster KG, Köln' beträgt 30,00 % und übersteigt die Grenze der "
    "Optionsverschonung (§ 13a Abs. 8 Nr. 3 ErbStG in der Fassung bis 30.06.2016). Nach dem Wortlaut ist das Vermögen damit nicht "
    "begünstigt: es wird keine Verschonung gewährt, auch keine Regelverschonung.";

// After the name come the rules, whether the option is claimed and the statement, then line value,
// favoured value, advance deduction, young administrative assets and hints. The quotes lie on both
// sides of the limits or exactly on them: 90 % already fails under the 2016 rules, while 20 %
// still qualifies for the option.
const BetriebFall kBetriebFaelle[] = {
    {"Aelter30ProzentOhneOption",
     Betriebsregeln::Aelter,
     false,
     [] {
         // The 60 cents show that the rounding comes before the share: 20000 * 100000 / 200000 is
         // exactly 10000, whereas the unrounded value would give 10000.06.
         BetriebAngabe a = Statement(100000.6, 0.3);
         a.postenwert = 200000;
         a.jungesVerwaltungsvermoegen = 20000;
         return a;
     },
     100000,
     100000,
     0,
     10000,
     {},
     "30 % <= 50 % (§ 13b Abs. 2 ErbStG 2009): favoured whole, 100000.6 rounded down; young administrative assets "
     "20000 * 100000 / 200000 = 10000"},
    {"Aelter30ProzentMitOption",
     Betriebsregeln::Aelter,
     true,
     [] { return Statement(100000, 0.3); },
     100000,
     0,
     0,
     0,
     {kOption30},
     "option needs <= 10 % (§ 13a Abs. 8 Nr. 3 ErbStG 2009, ErbStG as of 2 July 2012, as it reads): not favoured at all, the "
     "hint says so"},
    {"Aelter60Prozent",
     Betriebsregeln::Aelter,
     false,
     [] { return Statement(100000, 0.6); },
     100000,
     0,
     0,
     0,
     {"Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster KG, Köln' beträgt 60,00 % und übersteigt die zulässige "
      "Grenze. Es kann keine Regelverschonung gewährt werden."},
     "60 % > 50 %: nothing favoured"},
    {"Juli2016Netto",
     Betriebsregeln::Juli2016,
     false,
     [] {
         // The quote is an input of its own and is not worked out from the figures below: 200000
         // of 1000000 would be 20 %, yet 85 % is what is held against the 90 % limit.
         BetriebAngabe a = Statement(1000000, 0.85, 0.1);
         a.personengesellschaft = false;
         a.verwaltung.verwaltungsvermoegen = 200000;
         // Taken after the harmful administrative assets are off: 30 % of 880000 is 264000,
         // whereas 30 % of the full value would be 300000.
         a.vorwegProzent = 30;
         return a;
     },
     1000000,
     616000,
     264000,
     0,
     {},
     "85 % < 90 %: favoured. § 13b Abs. 6, 7 ErbStG: net administrative assets 200000; harmless 10 % of (1000000 - 200000) = "
     "80000; favoured 1000000 - 120000 = 880000; § 13a Abs. 9: 30 % of 880000 = 264000; 880000 - 264000 = 616000"},
    {"Juli2016Neunzig",
     Betriebsregeln::Juli2016,
     false,
     [] { return Statement(1000000, 0.9, 0.1); },
     1000000,
     0,
     0,
     0,
     {"Die Quote des Verwaltungsvermögens für das Betriebsvermögen 'Muster KG, Köln' beträgt 90,00 % und übersteigt die zulässige "
      "Grenze."},
     "§ 13b Abs. 2 Satz 2 ErbStG 2016: from 90 % nothing favoured"},
    {"Juli2016OptionGruppe25",
     Betriebsregeln::Juli2016,
     true,
     [] { return Statement(500000, 0.25, 0.25); },
     500000,
     500000,
     0,
     0,
     {"für das Betriebsvermögen 'Muster KG, Köln' beträgt 25,00 % und übersteigt die Grenze der Optionsverschonung (§ 13a Abs. 10 "
      "Satz 2 ErbStG). Die Optionsverschonung wird nicht gewährt; die Regelverschonung bleibt, soweit ihre Voraussetzungen erfüllt "
      "sind."},
     "§ 13a Abs. 10 Satz 2 ErbStG (ErbStG as of November 2018): the option needs at most 20 % of the group; 25 % > 20 %: the option "
     "fails, the business stays favoured for the standard relief (no administrative figures: favoured whole)"},
    {"Juli2016OptionGenau20",
     Betriebsregeln::Juli2016,
     true,
     [] { return Statement(500000, 0.2, 0.2); },
     500000,
     500000,
     0,
     0,
     {},
     "\"nicht mehr als 20 Prozent\": 20 % qualifies; no administrative figures, favoured whole"},
    {"KapitalgesellschaftOhneMindestbeteiligung",
     Betriebsregeln::Juli2016,
     false,
     [] {
         // With both quotes at 0 no limit is passed, so the refusal can only come from the missing
         // minimum holding. Name and text change together because the expected hint names the
         // GmbH.
         BetriebAngabe a = Statement(300000, 0, 0);
         a.firma = "Muster GmbH";
         a.text = "Betriebsvermögen - Muster GmbH";
         a.kapitalgesellschaft = true;
         return a;
     },
     300000,
     0,
     0,
     0,
     {"Anlage Betriebsvermögen - Muster GmbH:", "Es kann keine Verschonung gewährt werden, da weder die Mindestbeteiligung"},
     "§ 13b Abs. 1 Nr. 3 ErbStG: a share of 25 % or less without pooling is not favoured"},
    {"Drittstaat",
     Betriebsregeln::Juli2016,
     false,
     [] {
         // The refusal is silent here: the line keeps its 300000 and the hint list must stay
         // empty.
         BetriebAngabe a = Statement(300000, 0, 0);
         a.drittstaat = true;
         return a;
     },
     300000,
     0,
     0,
     0,
     {},
     "§ 13b Abs. 1 Nr. 2 ErbStG: a business in a third country is not favoured"},
    {"PersonengesellschaftOhneSchluessel",
     Betriebsregeln::Aelter,
     false,
     [] {
         // A missing key only adds hints, two entries of them; it does not withhold the relief, so
         // the full 50000 stays favoured.
         BetriebAngabe a = Statement(50000, 0);
         a.personengesellschaft = true;
         a.ohneGewinnverteilung = true;
         return a;
     },
     50000,
     50000,
     0,
     0,
     {"Anlage Betriebsvermögen - Muster KG:", "muss in Z. 51 der maßgebende Gewinnverteilungsschlüssel angegeben werden."},
     "quota 0: favoured whole; the hint on the missing key"},
};

// Needs no database, since the statements are plain values handed straight to Betrieb2009.
class SchenkungBetrieb : public ::testing::TestWithParam<BetriebFall> {};

// Runs one statement through Betrieb2009 and compares line, favoured value, deductions and hints
// with the hand-worked row.
KV_TEST_P(SchenkungBetrieb, ZeileBeguenstigungHinweise) {
    const BetriebFall& f = GetParam();
    const steuercalc::Verwaltungsgrenzen g2009 = steuercalc::VerwaltungsgrenzenDesRechts(false);
    const steuercalc::Verwaltungsgrenzen g2016 = steuercalc::VerwaltungsgrenzenDesRechts(true);
    // The expected figures rest on these limits, so the test stops at once if either set reports
    // something in fehlt.
    ASSERT_TRUE(g2009.fehlt.empty() && g2016.fehlt.empty());
    // Two sets of limits go in: one decides on the relief, the other serves the hints. They differ
    // just for Aelter2016Grenzen, which decides by the 2009 limits and hints by the 2016 ones.
    const auto& regel = f.regeln == Betriebsregeln::Juli2016 ? g2016 : g2009;
    const auto& hinweis = f.regeln == Betriebsregeln::Aelter ? g2009 : g2016;
    // The date is the same for the older rules too, because the rules are passed in explicitly
    // here; how they follow from the date is tested further down.
    const palvorncalc::BetriebErgebnis r =
        palvorncalc::Betrieb2009(f.angabe(), f.regeln, regel, hinweis, PtDate(2017, 3, 1), f.option, false);
    SCOPED_TRACE(f.rechnung);
    ASSERT_TRUE(r.zeile);
    EXPECT_EQ(r.posten.spalten, palvorncalc::Spalten::Steuerwert);
    EXPECT_DOUBLE_EQ(r.posten.steuerwert, f.zeile);
    EXPECT_DOUBLE_EQ(r.beguenstigtWert, f.beguenstigt);
    // The flag has to agree with the value: set exactly when something is favoured.
    EXPECT_EQ(r.beguenstigt, f.beguenstigt != 0);
    EXPECT_DOUBLE_EQ(r.vorwegabschlag, f.vorweg);
    EXPECT_DOUBLE_EQ(r.jungesVerwaltung, f.jung);
    // Checked with ASSERT before the loop, because the loop indexes both lists by the same i. It
    // also catches a surplus hint.
    ASSERT_EQ(r.hinweise.size(), f.hinweise.size());
    // Each expected text need only be contained in its hint, so a row may give just the telling
    // part, but the order has to match.
    for (size_t i = 0; i < f.hinweise.size(); ++i)
        EXPECT_NE(r.hinweise[i].Beschriftung().find(f.hinweise[i]), std::string::npos) << r.hinweise[i].Beschriftung();
    // Only under the 2016 law does the option fail alone, the standard relief staying.
    EXPECT_EQ(r.optionEntfaellt, std::string(f.name) == "Juli2016OptionGruppe25");
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungBetrieb, kvtest::ValuesIn(kBetriebFaelle),
                            [](const auto& i) { return std::string(i.param.name); });

// The line shows the first 80 characters of "Betriebsvermögen - " and the company name.
// Which rules a gift's statements get. Working: the rules of July 2016 (§ 13b Abs. 2, 6, 7
// ErbStG 2016) for a gift after 30.06.2016 (§ 37 Abs. 12 ErbStG) on any forms, also those of
// 2012; a gift on or before that day keeps the 2009 rules and limits, also on the forms of
// 7/2016 or later; without a date the forms decide: 7/2016 the 2016 rules, later ones the older
// rules with the newer hint limits, earlier ones the older rules.
TEST(SchenkungBetriebRegeln, NachDemRechtDesSchenkungstags) {
    std::vector<int> v2012, v7_2016;
    // Both version texts are fetched from ERBSNKMatchVersion, so the rows follow it if the version
    // numbers there change.
    const PtString f2012 = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion2012(v2012));
    const PtString f7_2016 = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v7_2016));
    const PtString spaeter("4.0.81.0");  // forms after those of 7/2016 (4.0.80.0)
    // The rows pin the cut between 30.06.2016 and 01.07.2016 on the same forms, and PtDate()
    // stands for a gift without a date.
    const struct {
        const char* name;
        PtDate datum;
        PtString version;
        Betriebsregeln regeln;
    } faelle[] = {
        {"01.07.2016 Formulare 2012", PtDate(2016, 7, 1), f2012, Betriebsregeln::Juli2016},
        {"01.07.2016 Formulare 7/2016", PtDate(2016, 7, 1), f7_2016, Betriebsregeln::Juli2016},
        {"2017 spätere Formulare", PtDate(2017, 3, 1), spaeter, Betriebsregeln::Juli2016},
        {"30.06.2016 Formulare 7/2016", PtDate(2016, 6, 30), f7_2016, Betriebsregeln::Aelter},
        {"2013 spätere Formulare", PtDate(2013, 3, 1), spaeter, Betriebsregeln::Aelter},
        {"2013 Formulare 2012", PtDate(2013, 3, 1), f2012, Betriebsregeln::Aelter},
        {"ohne Datum Formulare 2012", PtDate(), f2012, Betriebsregeln::Aelter},
        {"ohne Datum Formulare 7/2016", PtDate(), f7_2016, Betriebsregeln::Juli2016},
        {"ohne Datum spätere Formulare", PtDate(), spaeter, Betriebsregeln::Aelter2016Grenzen},
    };
    kvtest::TempDir dir{"kvtest"};
    PtBase db;
    ASSERT_TRUE(db.Open(dir.Path() + "/schenkung.kvdb").ok());
    SchenkStErklAlternative alt(&db);
    // One return serves all rows. Date and version are both set each time, so that nothing carries
    // over from the row before; the empty date has to clear the earlier one.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        alt.m_SchenkungsDatum = f.datum;
        alt.m_Version = f.version;
        EXPECT_EQ(palvorncalc::RegelnDerSchenkung(alt), f.regeln);
    }
    db.Close();
}

// "Betriebsvermögen - " has 19 characters, which leaves 61 of the 90 for the name. The limit
// counts characters: in UTF-8 the ö takes two bytes, so a count of bytes would leave 60.
TEST(SchenkungBetriebZeile, TextAufAchtzigZeichen) {
    BetriebAngabe a = Statement(1000, 0);
    a.text = "Betriebsvermögen - " + std::string(90, 'x');
    const auto r = palvorncalc::Betrieb2009(a, Betriebsregeln::Aelter, steuercalc::VerwaltungsgrenzenDesRechts(false),
                                            steuercalc::VerwaltungsgrenzenDesRechts(false), PtDate(2012, 1, 1), false, false);
    EXPECT_EQ(r.posten.text, "Betriebsvermögen - " + std::string(61, 'x'));
}

// A typed relief value replaces the one the list found, and a higher one is named.
TEST(SchenkungBetriebHandwert, ErsetztUndNenntHoeheren) {
    const std::string text = "manuell erfaßte Betriebsvermögen ist höher";
    // The first number is the value found by the list, the second the typed one.
    const auto hoeher = palvorncalc::Handwert13a({40000, 50000}, text);
    EXPECT_DOUBLE_EQ(hoeher.beguenstigt, 50000);
    ASSERT_EQ(hoeher.hinweise.size(), 1u);
    // A lower typed value wins as well, so the result is not the greater of the two, and no hint
    // is given.
    const auto niedriger = palvorncalc::Handwert13a({50000, 40000}, text);
    EXPECT_DOUBLE_EQ(niedriger.beguenstigt, 40000);
    EXPECT_TRUE(niedriger.hinweise.empty());
}

}  // namespace
