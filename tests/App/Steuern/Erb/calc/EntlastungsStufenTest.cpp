// The relief stages of the inheritance run on their input structs: the favoured productive assets
// of the older law and the check of the 2009 relief preconditions. Each case carries its working;
// amounts, flags and the kinds of hints are checked, not the labels.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Entlastungspruefung.h"
#include "ProduktivAlt.h"
#include "Tabellentest.h"

using steuercalc::BlattText;

namespace {

// ---- productive assets of the older law (§ 13a Abs. 4 ErbStG a.F.) -----------------------------
struct ProduktivFall {
    const char* name;
    quemcalc::ProduktivAltEingabe in;
    // `manuell` is the part of `vermoegen` that comes from values entered by hand, so it is
    // contained in the total and not added to it: in the case ManuelleWerte 43.333 includes the
    // 33.333.
    double vermoegen, manuell;
    const char* rechnung;
    // googletest finds this function by argument-dependent lookup and prints the case's name with
    // a failed test; without it the parameter would be dumped as raw bytes.
    friend void PrintTo(const ProduktivFall& f, std::ostream* os) { *os << f.name; }
};
class ProduktivAltStufe : public ::testing::TestWithParam<ProduktivFall> {};

KV_TEST_P(ProduktivAltStufe, FavouredAssets) {
    const ProduktivFall& f = GetParam();
    const quemcalc::ProduktivAltErgebnis r = quemcalc::ProduktivAlt(f.in);
    // EXPECT_DOUBLE_EQ allows only a rounding error in the last binary places, so the rounding
    // down to whole amounts is checked too: 16.666,67 instead of 16.666 would fail.
    EXPECT_DOUBLE_EQ(r.vermoegen, f.vermoegen) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.manuell, f.manuell) << f.rechnung;
}

// The rows are filled by position. As the cases work them, the first two numbers are added, the
// third is the favoured value (0: no such reduction), the fourth is the value divided by and the
// fifth the acquirer's share. A fourth number of 0 makes the farm count as 0 and does not divide.
// `bbw20Erfasst` is what makes the stage read these rows.
quemcalc::ProduktivAltEingabe Bewertet(std::vector<quemcalc::ProduktivAltEingabe::LaFoBewertet> farms, std::vector<double> betriebe) {
    quemcalc::ProduktivAltEingabe in;
    in.bbw20Erfasst = true;
    in.bewertet = std::move(farms);
    in.betriebe = std::move(betriebe);
    return in;
}
quemcalc::ProduktivAltEingabe Hauptvordruck() {
    quemcalc::ProduktivAltEingabe in;
    // The order is favoured value, value, share. The second row has no favoured value, and its
    // share of 20.000 then counts whole instead of being multiplied by 0 / 50.000.
    in.hauptvordruck = {{30000, 90000, 45000}, {0, 50000, 20000}};
    // This row would add 100.000 x 100.000 / 100.000 = 100.000 if it were read, so the expected
    // 35.000 shows that the main form alone is used.
    in.bewertet = {{100000, 0, 0, 100000, 100000}};  // not read: no separate valuation is recorded
    return in;
}
quemcalc::ProduktivAltEingabe Beteiligungen() {
    quemcalc::ProduktivAltEingabe in;
    // Each row is a percentage and a value, here in percent and not as a fraction. Both lists hold
    // one row that counts and one that does not, so a limit applied to only one of them changes
    // the sum of 13.000.
    in.kapitalanteile = {{25, 10000}, {25.01, 8000}};
    in.aktien = {{30, 5000}, {10, 3000}};
    return in;
}
quemcalc::ProduktivAltEingabe Manuell(bool zaehlt, int nenner) {
    quemcalc::ProduktivAltEingabe in;
    // The business stays in all variants, so a case whose manual values are refused ends at 10.000
    // and can be told from a run that counted nothing.
    in.betriebe = {10000};
    in.manuellZaehlt = zaehlt;
    in.zaehler = 1;
    in.nenner = nenner;
    // The order is value, share, other acquisition. The second row's share is exactly a third of
    // its value (90.000 / 3 = 30.000), so only its flag keeps it out; the third has no flag and
    // drops out only because 60.000 / 3 = 20.000 differs from 25.000.
    in.manuell = {{100000, 33333, false}, {90000, 30000, true}, {60000, 25000, false}};
    return in;
}

const ProduktivFall kProduktiv[] = {
    {"LandUndForstBewertet", Bewertet({{100000, 20000, 0, 150000, 75000}}, {40000}), 100000, 0,
     "farm: (100.000 + 20.000) x 75.000 / 150.000 = 60.000; business 40.000; 60.000 + 40.000 = 100.000"},
    {"BeguenstigterGrundbesitzwert", Bewertet({{90000, 10000, 60000, 120000, 40000}}, {}), 16666, 0,
     "(90.000 + 10.000) x 60.000 / 120.000 = 50.000 favoured; 50.000 x 40.000 / 120.000 = 16.666,67, down to 16.666"},
    {"OhneGegenstandswert", Bewertet({{90000, 10000, 0, 0, 40000}}, {}), 0, 0, "item without value: no part of the farm can be taken"},
    {"Hauptvordruck", Hauptvordruck(), 35000, 0,
     "30.000 x 45.000 / 90.000 = 15.000; without favoured value the whole share 20.000; 15.000 + 20.000 = 35.000"},
    {"MehrAlsEinViertel", Beteiligungen(), 13000, 0,
     "§ 13a Abs. 4 Nr. 3 a.F.: 25 % exactly is no more than a quarter; 8.000 (25,01 %) + 5.000 (30 %) = 13.000"},
    {"ManuelleWerte", Manuell(true, 3), 43333, 33333,
     "1/3 of 100.000 = 33.333,33, down to 33.333 = share: counts; other acquisition: no; 1/3 of 60.000 = 20.000 <> 25.000: no; "
     "10.000 + 33.333 = 43.333"},
    {"ManuellBeschraenkt", Manuell(false, 3), 10000, 0, "manual values not counted under limited liability: the business 10.000 alone"},
    {"ManuellOhneBruchteil", Manuell(true, 0), 10000, 0, "no fraction: no share is the acquirer's fraction of the value"},
};
// The case names become part of the test names, so they must be unique within the table and
// consist of ASCII letters, digits or underscores. Because they do not depend on the position, a
// new case renames no other.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, ProduktivAltStufe, kvtest::ValuesIn(kProduktiv),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- check of the 2009 relief preconditions ------------------------------------------------------
// § 13b Abs. 2 ErbStG 2009: 50 % and 10 %; 2016: 90 % and 20 %.
const steuercalc::Verwaltungsgrenzen kG2009{false, 0.5, 0.1, {}};
// These limits are fractions (0.9 for 90 %), unlike the percentages of the shareholdings above.
// The first is the limit of the standard relief, the second, stricter one applies when the option
// is declared.
const steuercalc::Verwaltungsgrenzen kG2016{true, 0.9, 0.2, {}};

// `t` is filled by position: a flag, then value received, value given, favoured value given and
// debts. The flag matters even with zeros: {true, 0, 0, 0, 0} leads to a hint that values are
// lacking, an empty {} does not.
quemcalc::UnternehmensEintrag Eintrag(double schulden, double kap, quemcalc::Teilungswerte t) {
    quemcalc::UnternehmensEintrag e;
    e.schulden = schulden;
    e.kapSchulden = kap;
    e.teilung = t;
    return e;
}

struct PruefungFall {
    const char* name;
    quemcalc::EntlastungspruefungEingabe in;
    quemcalc::Schulden13a schulden;
    quemcalc::GrundbesitzSummen vermietet;
    // The two flags are independent. This one is set as soon as one unit loses the relief
    // altogether, and both are set when one farm loses only the option and another loses
    // everything, as in HoefeMitOption.
    bool quoteSchliesstAus;
    bool optionEntfaellt;  // the 2016 law takes the option away, the standard relief stays
    std::vector<BlattText> hinweise;
    const char* rechnung;
    friend void PrintTo(const PruefungFall& f, std::ostream* os) { *os << f.name; }
};
class EntlastungspruefungStufe : public ::testing::TestWithParam<PruefungFall> {};

KV_TEST_P(EntlastungspruefungStufe, SumsFlagAndHints) {
    const PruefungFall& f = GetParam();
    const quemcalc::EntlastungspruefungErgebnis r = quemcalc::Entlastungspruefung(f.in);
    EXPECT_DOUBLE_EQ(r.schulden13a.bbw20, f.schulden.bbw20) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden13a.bv2009, f.schulden.bv2009) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden13a.kap, f.schulden.kap) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden13a.teilungErhalten, f.schulden.teilungErhalten) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden13a.teilungAusgeglichen, f.schulden.teilungAusgeglichen) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden13a.teilungHingegeben, f.schulden.teilungHingegeben) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.schulden13a.teilungSchulden, f.schulden.teilungSchulden) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.vermietet.schulden, f.vermietet.schulden) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.vermietet.erhalten, f.vermietet.erhalten) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.vermietet.hingegeben, f.vermietet.hingegeben) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.vermietet.hingegebenBeguenstigt, f.vermietet.hingegebenBeguenstigt) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.vermietet.schuldenHingegeben, f.vermietet.schuldenHingegeben) << f.rechnung;
    EXPECT_EQ(r.quoteSchliesstAus, f.quoteSchliesstAus) << f.rechnung;
    EXPECT_EQ(r.optionEntfaellt, f.optionEntfaellt) << f.rechnung;
    std::vector<BlattText> ids;
    for (const auto& h : r.beitrag.hinweise) ids.push_back(h.text);
    // The vectors are compared element by element, so order and repetition of the hints count as
    // well: a new hint or another order of checking the units needs the expected lists changed.
    EXPECT_EQ(ids, f.hinweise) << f.rechnung;
    // In these cases the stage contributes hints only; a line for the sheet from here would be an
    // unexpected addition.
    EXPECT_TRUE(r.beitrag.zeilen.empty());
}

// `vor2016`: the relief law of the taxation date is that before July 2016.
quemcalc::EntlastungspruefungEingabe Basis(bool option, bool vor2016) {
    quemcalc::EntlastungspruefungEingabe in;
    in.option = option;
    in.rechtVor2016 = vor2016;
    in.grenzen2009 = kG2009;
    in.grenzen2016 = kG2016;
    // Both sets of limits are always supplied beside the one chosen by the date, because the date
    // alone does not decide the measure: the farm of 15 % in Hoefe(true) is over the 10 % of 2009
    // although this field holds the 2016 limits, whose 20 % it would meet.
    in.grenzenRecht = vor2016 ? kG2009 : kG2016;
    return in;
}
quemcalc::EntlastungspruefungEingabe Hoefe(bool option, bool vor2016 = false) {
    quemcalc::EntlastungspruefungEingabe in = Basis(option, vor2016);
    in.lafo.push_back({"Ort, Weg 1", false, 0.15, Eintrag(12000, 0, {true, 50000, 70000, 60000, 5000})});
    // This farm has no entry of the acquirer and so adds nothing to the sums, yet its 55 % must
    // still set the flag and give the hint.
    in.lafo.push_back({"Ort, Weg 2", true, 0.55, std::nullopt});
    return in;
}
quemcalc::EntlastungspruefungEingabe Betriebe2016() {
    quemcalc::EntlastungspruefungEingabe in = Basis(false, false);
    // With nothing received, the 4.000 of favoured value given are held against the 10.000 given.
    // A cap by the value received, as for the first farm in Hoefe, would make them 0.
    in.betriebe.push_back({"A Ort", "A, Ort", false, 0.5, 0.25, Eintrag(8000, 2000, {true, 0, 10000, 4000, 0})});
    in.betriebe.push_back({"B Ort", "B, Ort", true, 0.95, 0.95, Eintrag(9000, 1000, {})});
    return in;
}
// One business of 50 % administrative assets, 25 % in the group, with the option declared; with or
// without the acquirer's row in its determination.
quemcalc::EntlastungspruefungEingabe BetriebMitOption(bool vor2016, bool zeile) {
    quemcalc::EntlastungspruefungEingabe in = Basis(true, vor2016);
    // The first quota changes with the law so that only the limit of the option is exceeded: 15 %
    // lies between 10 % and 50 % under the 2009 law, while under the 2016 law 50 % is below 90 %
    // and the group quota of 25 % is above 20 %.
    in.betriebe.push_back(
        {"A Ort", "A, Ort", false, vor2016 ? 0.15 : 0.5, 0.25, zeile ? std::optional(Eintrag(8000, 2000, {})) : std::nullopt});
    return in;
}
quemcalc::EntlastungspruefungEingabe Betrieb2009Formulare() {
    quemcalc::EntlastungspruefungEingabe in = Basis(false, true);
    in.betriebe.push_back({"C Ort", "C, Ort", false, 0.55, 0.55, Eintrag(8000, 2000, {})});
    // A holding is entered without a quota, so the exclusion of the business before it does not
    // reach it. The expected 3.000 therefore come from here alone, and the business's own 2.000
    // must be missing from the sum.
    in.anteile.push_back({"D AG", Eintrag(0, 3000, {true, 0, 0, 0, 0})});
    return in;
}
quemcalc::EntlastungspruefungEingabe Grundstuecke(bool verzicht) {
    quemcalc::EntlastungspruefungEingabe in = Basis(false, false);
    in.verzichtVermietet = verzicht;
    quemcalc::PruefungGrundstueck::Eintrag w;
    w.vermietet = {true, 100000, 120000, 90000, 4000};
    w.vermietetSchulden = 20000;
    // Flagged but without amounts: this is what calls for the hint on the family home, while the
    // let land of the same plot is summed normally.
    w.familienheim = {true, 0, 0, 0, 0};
    in.grundstuecke.push_back({"Ort, Gasse 3", false, w});
    // A plot without an entry must be passed over: it adds no amount and no second hint.
    in.grundstuecke.push_back({"Ort, Gasse 4", false, std::nullopt});
    return in;
}

// The expected debts stand in the order in which the test reads them: farm, business and holding
// debts, then received, given, favoured given and debts of the division. Empty braces expect 0
// throughout.
const PruefungFall kPruefung[] = {
    {"HoefeMitOption",
     Hoefe(true),
     {12000, 0, 0, 50000, 50000, 50000, 5000},
     {},
     true,
     true,
     {BlattText::VqUnternehmenOption2016, BlattText::VqUnternehmenRegel},
     "debts 12.000 (not a third country); received 50.000; given min(70.000; 50.000) = 50.000; favoured given min(60.000; received "
     "50.000) = 50.000; quota 15 % > 10 % with the option: under the 2016 law the option fails (§ 13a Abs. 10 Satz 2 ErbStG, "
     "ErbStG as of November 2018), the standard relief stays; 55 % > 50 %: no relief at all, entry or not"},
    {"Hoefe2009MitOption",
     Hoefe(true, true),
     {12000, 0, 0, 50000, 50000, 50000, 5000},
     {},
     true,
     false,
     {BlattText::VqUnternehmenOption, BlattText::VqUnternehmenRegel},
     "2009 law: 15 % > 10 % with the option leaves the farm without any relief (§ 13a Abs. 8 Nr. 3 ErbStG, "
     "ErbStG as of 2 July 2012, as it reads)"},
    {"HoefeOhneOption",
     Hoefe(false),
     {12000, 0, 0, 50000, 50000, 50000, 5000},
     {},
     true,
     false,
     {BlattText::VqUnternehmenRegel},
     "15 % is within the 50 % of the standard relief; only the farm of 55 % is excluded"},
    {"Betriebe2016",
     Betriebe2016(),
     {0, 8000, 2000, 0, 0, 4000, 0},
     {},
     true,
     false,
     {BlattText::KeinWertUnternehmenHingegeben, BlattText::VqBetriebRegel},
     "A: 50 % < 90 % favoured: debts 8.000 and 2.000; no received value with 10.000 given: hint; favoured given min(4.000; 10.000); "
     "group quota 25 % > 20 % but no option chosen: no hint. B: seat in a third country: no debts; 95 % >= 90 %: no relief"},
    {"Betrieb2009Formulare",
     Betrieb2009Formulare(),
     {0, 0, 3000, 0, 0, 0, 0},
     {},
     true,
     false,
     {BlattText::VqBetriebRegel, BlattText::KeinWertUnternehmen},
     "forms of 2009: 55 % > 50 % excludes the relief, so the business's debts are not limited; the holding's debts 3.000; nothing "
     "received and nothing given: the short hint"},
    {"Grundstuecke",
     Grundstuecke(false),
     {},
     {20000, 100000, 100000, 90000, 4000},
     false,
     false,
     {BlattText::KeinWertFamilienheim},
     "let land: debts 20.000; received 100.000; given min(120.000; 100.000) = 100.000; favoured given min(90.000; 120.000) = 90.000; "
     "family home applied for without received value: hint"},
    {"GrundstueckeVerzicht",
     Grundstuecke(true),
     {},
     {0, 100000, 100000, 90000, 4000},
     false,
     false,
     {BlattText::KeinWertFamilienheim},
     "the exemption of let land waived: its debts are not limited, the division sums stay"},
    {"Betrieb2016OptionUeberGrenze",
     BetriebMitOption(false, true),
     {0, 8000, 2000, 0, 0, 0, 0},
     {},
     false,
     true,
     {BlattText::VqBetriebOption2016},
     "2016 law: 50 % < 90 % favoured, so its debts 8.000 and 2.000 are limited; group quota 25 % > 20 % with the option: the option "
     "fails, the standard relief stays (§ 13a Abs. 10 Satz 2 ErbStG, ErbStG as of November 2018)"},
    {"Betrieb2016OptionOhneZeile",
     BetriebMitOption(false, false),
     {},
     {},
     false,
     true,
     {BlattText::VqBetriebOption2016},
     "the same without the acquirer's row in the determination: the option is his declaration, the hint and its effect stay"},
    {"Betrieb2009OptionUeberGrenze",
     BetriebMitOption(true, true),
     {0, 0, 0, 0, 0, 0, 0},
     {},
     true,
     false,
     {BlattText::VqBetriebOption},
     "2009 law: 15 % > 10 % with the option: not favoured at all (§ 13a Abs. 8 Nr. 3, § 13b Abs. 2 Satz 1 ErbStG, "
     "ErbStG as of 2 July 2012), so its debts are not limited either"},
    {"Betrieb2009OptionOhneZeile",
     BetriebMitOption(true, false),
     {},
     {},
     true,
     false,
     {BlattText::VqBetriebOption},
     "the same without the acquirer's row: the hint is given all the same"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, EntlastungspruefungStufe, kvtest::ValuesIn(kPruefung),
                            [](const auto& i) { return std::string(i.param.name); });

// The input is the one of the case Betriebe2016, which yields debts of 8.000 and 2.000 when the
// limits are complete, so the zeros below can only come from the limit marked as missing.
TEST(EntlastungspruefungFehlwert, MissingLimitFavoursNothingAndIsNamed) {
    quemcalc::EntlastungspruefungEingabe in = Betriebe2016();
    // Only the set for the date is marked, and its numbers stay at 0.9 and 0.2. It is the name
    // that has to stop the relief, and the same name must come back in the result so that the
    // caller can tell what is lacking.
    in.grenzenRecht.fehlt = "Verwaltungsvermögensgrenze";
    const quemcalc::EntlastungspruefungErgebnis r = quemcalc::Entlastungspruefung(in);
    EXPECT_EQ(r.fehlt, "Verwaltungsvermögensgrenze");
    EXPECT_DOUBLE_EQ(r.schulden13a.bv2009, 0);  // a limit the table lacks favours nothing
    EXPECT_DOUBLE_EQ(r.schulden13a.kap, 0);
}

}  // namespace
