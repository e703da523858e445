// The dated inheritance tax figures of data/law/erbst_betraege.csv and the § 27 percentages, each
// against the law text that states it (the date column: the figure in force on that day).
#include <gtest/gtest.h>

#include <cmath>

#include "law/ErbStBetraege.h"

namespace {

using law::Date;
using law::Groesse;

// Pins the figures that the law tables return for a given day, and the refusals where no figure
// applies. The rows of kBetragFaelle go through Gesetzeswert; other cases read figures by the same
// Groesse keys as fractions through Gesetzesanteil or as money in the declaration's currency
// through Gesetzesbetrag. An empty date selects the newest law unless LeeresDatum::AltesRecht is
// passed. PruefeErbStBetraege takes its CSV texts as arguments, so its errors can be provoked
// without touching the loaded data.
struct BetragFall {
    Groesse groesse;
    Date datum;
    double erwartet;  // -1: the law held no such figure then
    const char* quelle;
};

// Values stand in the unit of the law of that day, be it DM, euro, percent or years, and nothing
// is converted. The change of 2002 shows it: 500000 DM would be 255645.94 EUR by the fixed rate,
// but the row expects the statutory 256000. Several figures are tested on both sides of a change,
// such as 2003-12-31 and 2004-01-01, so that a start date wrong by one day fails.
const BetragFall kBetragFaelle[] = {
    {Groesse::P13aFreibetrag, {2001, 12, 31}, 500000, "§ 13a Abs. 1 ErbStG 1997: 500.000 DM"},
    {Groesse::P13aFreibetrag, {2002, 1, 1}, 256000, "§ 13a Abs. 1 ErbStG after the StEuglG: 256.000 EUR"},
    {Groesse::P13aFreibetrag, {2004, 1, 1}, 225000, "HBeglG 2004: 225.000 EUR"},
    {Groesse::P13aFreibetrag, {1995, 12, 31}, -1, "no § 13a allowance before 1996"},
    {Groesse::P13aAbzugsbetrag, {2012, 7, 2}, 150000, "§ 13a Abs. 2 ErbStG 2012 text: 150 000 Euro"},
    {Groesse::P13aAbzugsbetrag, {2008, 12, 31}, -1, "no deduction amount before the ErbStRG"},
    {Groesse::P13aAbzugsbetragSperrfrist, {2012, 7, 2}, 10, "§ 13a Abs. 2 Satz 3: innerhalb von zehn Jahren"},
    {Groesse::P13aBewertungsabschlag, {2003, 12, 31}, 40, "§ 13a Abs. 2 ErbStG a.F.: 40 %"},
    {Groesse::P13aBewertungsabschlag, {2004, 1, 1}, 35, "HBeglG 2004: 35 %"},
    {Groesse::Verschonungsabschlag, {2012, 7, 2}, 85, "§ 13b Abs. 4 ErbStG 2012 text: 85 Prozent"},
    {Groesse::Optionsverschonung, {2012, 7, 2}, 100, "§ 13a Abs. 8 ErbStG 2012 text: 100 Prozent"},
    {Groesse::Behaltensfrist, {2012, 7, 2}, 5, "§ 13a Abs. 5 ErbStG 2012 text: fünf Jahre"},
    {Groesse::BehaltensfristOption, {2012, 7, 2}, 7, "§ 13a Abs. 8 Nr. 2 ErbStG 2012 text: sieben Jahre"},
    {Groesse::P19aEntlastung, {2003, 12, 31}, 100, "§ 19a Abs. 4 before 2004: the full difference"},
    {Groesse::P19aEntlastung, {2008, 12, 31}, 88, "§ 19a Abs. 4 Satz 3 a.F.: 88 %"},
    {Groesse::P19aEntlastung, {2009, 1, 1}, 100, "§ 19a Abs. 4 ErbStG 2009: the full difference"},
    {Groesse::P13aSchwellenwert, {2016, 7, 1}, 26000000, "§ 13a Abs. 1 ErbStG 2018 text: 26 Millionen Euro"},
    {Groesse::P13aSchwellenwert, {2016, 6, 30}, -1, "no threshold before the July-2016 rules"},
    {Groesse::P13cSchritt, {2018, 11, 1}, 750000, "§ 13c Abs. 1 ErbStG 2018 text: je volle 750 000 Euro"},
    {Groesse::P13cGrenze, {2018, 11, 1}, 90000000, "§ 13c Abs. 1 ErbStG 2018 text: 90 Millionen Euro"},
    {Groesse::ErbfallkostenPauschbetrag, {2001, 12, 31}, 20000, "§ 10 Abs. 5 Nr. 3 ErbStG 1997: 20.000 DM"},
    {Groesse::ErbfallkostenPauschbetrag, {2012, 7, 2}, 10300, "§ 10 Abs. 5 Nr. 3 ErbStG 2012 text: 10 300 Euro"},
    {Groesse::P17Ehegatte, {2018, 11, 1}, 256000, "§ 17 Abs. 1 ErbStG 2018 text: 256 000 Euro"},
    {Groesse::P17KindBis5, {2018, 11, 1}, 52000, "§ 17 Abs. 2 Nr. 1: 52 000 Euro"},
    {Groesse::P17KindBis10, {2018, 11, 1}, 41000, "§ 17 Abs. 2 Nr. 2: 41 000 Euro"},
    {Groesse::P17KindBis15, {2018, 11, 1}, 30700, "§ 17 Abs. 2 Nr. 3: 30 700 Euro"},
    {Groesse::P17KindBis20, {2018, 11, 1}, 20500, "§ 17 Abs. 2 Nr. 4: 20 500 Euro"},
    {Groesse::P17KindBis27, {2018, 11, 1}, 10300, "§ 17 Abs. 2 Nr. 5: 10 300 Euro"},
    {Groesse::P17Ehegatte, {2001, 12, 31}, 500000, "§ 17 Abs. 1 ErbStG 1997: 500.000 DM"},
    {Groesse::P17KindBis27, {2001, 12, 31}, 20000, "§ 17 Abs. 2 Nr. 5 ErbStG 1997: 20.000 DM"},
    {Groesse::P16BeschraenktePflicht, {2001, 12, 31}, 2000, "§ 16 Abs. 2 ErbStG 1997: 2.000 DM"},
    {Groesse::P16BeschraenktePflicht, {2008, 12, 31}, 1100, "§ 16 Abs. 2 ErbStG after the StEuglG: 1.100 EUR"},
    {Groesse::P16BeschraenktePflicht, {2012, 7, 2}, 2000, "§ 16 Abs. 2 ErbStG 2012 text: 2 000 Euro"},
    {Groesse::P13Hausrat, {2012, 7, 2}, 41000, "§ 13 Abs. 1 Nr. 1 Buchst. a ErbStG 2012 text: 41 000 Euro"},
    {Groesse::P13Hausrat, {2001, 12, 31}, 80000, "§ 13 Abs. 1 Nr. 1 Buchst. a ErbStG 1997: 80.000 DM"},
    {Groesse::P13AndereGegenstaende, {2001, 12, 31}, 20000, "§ 13 Abs. 1 Nr. 1 Buchst. b ErbStG 1997: 20.000 DM"},
    {Groesse::P13AndereGegenstaende, {2008, 12, 31}, 10300, "§ 13 Abs. 1 Nr. 1 Buchst. b after the StEuglG: 10.300 EUR"},
    {Groesse::P13AndereGegenstaende, {2012, 7, 2}, 12000, "§ 13 Abs. 1 Nr. 1 Buchst. b ErbStG 2012 text: 12 000 Euro"},
    {Groesse::P13Nr9PflegeUnterhalt, {2008, 12, 31}, -1, "the older limits of § 13 Abs. 1 Nr. 9 are not held"},
    {Groesse::P13Nr9PflegeUnterhalt, {2012, 7, 2}, 20000, "§ 13 Abs. 1 Nr. 9 ErbStG 2012 text: bis zu 20 000 Euro"},
    {Groesse::P13Nr9PflegeUnterhalt, {2018, 11, 1}, 20000, "§ 13 Abs. 1 Nr. 9 ErbStG 2018 text: bis zu 20 000 Euro"},
    {Groesse::BewGAbschlagRaeumlicheVerbindung, {2008, 12, 31}, 15, "§ 143 Abs. 3 BewG 2012 text: um 15 Prozent zu ermäßigen"},
    {Groesse::BewGAbschlagRaeumlicheVerbindung, {2012, 7, 2}, 15, "§ 167 Abs. 3 BewG 2012 text: um 15 Prozent zu ermäßigen"},
    {Groesse::BewGMindestRestnutzungsdauer, {2012, 7, 2}, 30, "§ 185 Abs. 3 BewG 2012 text: mindestens 30 Prozent"},
    {Groesse::BewGMindestRestnutzungsdauer, {2008, 12, 31}, -1, "no such floor in the older income method"},
    {Groesse::BewGAlterswertminderungHoechst, {2012, 7, 2}, 60, "§ 190 Abs. 2 BewG 2012 text: mindestens 40 Prozent left"},
    {Groesse::BewGAlterswertminderungHoechst, {2018, 11, 1}, 70, "§ 190 Abs. 4 BewG 2018 text: mindestens 30 Prozent left"},
};

// The percentages of the valuation law as the farm and building valuations read them: by the
// first day of their rules, as a fraction.
TEST(ErbStBetraege, BewertungsanteileDerRegeln) {
    // This figure is the complement of the share that the law says must remain: at least 40
    // percent left means at most 60 percent deducted, read here as 0.6. Under the 2016 rules 30
    // percent remains, hence 0.7.
    EXPECT_DOUBLE_EQ(law::Gesetzesanteil(Groesse::BewGAlterswertminderungHoechst, law::kBewertungsregeln2009).value, 0.6);
    EXPECT_DOUBLE_EQ(law::Gesetzesanteil(Groesse::BewGAlterswertminderungHoechst, law::kBewertungsregeln2016).value, 0.7);
    EXPECT_DOUBLE_EQ(law::Gesetzesanteil(Groesse::BewGMindestRestnutzungsdauer, law::kBewertungsregeln2016).value, 0.3);
    // Without a date the lookup would take the newest law; AltesRecht turns the empty date towards
    // the older rules.
    EXPECT_DOUBLE_EQ(law::Gesetzesanteil(Groesse::BewGAbschlagRaeumlicheVerbindung, Date{}, law::LeeresDatum::AltesRecht).value, 0.15);
    // The older land valuation, read as the older law; the same doubles as the literals they replace.
    const struct {
        Groesse g;
        double anteil;
        const char* paragraph;
    } alt[] = {{Groesse::BewGBodenwertAnteil, 0.8, "§ 145 Abs. 3"},
               {Groesse::BewGBodenwertAnteilSonderfall, 0.7, "§ 147 Abs. 2"},
               {Groesse::BewGGebaeudewertAnteilErbbaurecht, 0.8, "§ 148 Abs. 4"},
               {Groesse::BewGGebaeudewertAnteilImBau, 0.8, "§ 149 Abs. 2"}};
    for (const auto& a : alt) {
        SCOPED_TRACE(a.paragraph);
        const law::TableValue v = law::Gesetzesanteil(a.g, Date{}, law::LeeresDatum::AltesRecht);
        ASSERT_TRUE(v.found) << v.missing;
        // EXPECT_EQ is meant: the fraction must be the same double as the literal, and
        // EXPECT_DOUBLE_EQ would let a few last-place units pass. The way the percentage is scaled
        // therefore matters: 70 / 100.0 gives the double 0.7, while 70 * 0.01 gives the next one
        // above it.
        EXPECT_EQ(v.value, a.anteil);
        // Three of the four fractions are 0.8, so the value cannot reveal a mixed-up row; the
        // paragraph in the source text can.
        EXPECT_NE(law::GesetzeswertQuelle(a.g, Date{}, law::LeeresDatum::AltesRecht).find(a.paragraph), std::string::npos);
    }
    // An allowance is a sum of money, and a hundredth of it would be a plausible but meaningless
    // number. The refusal has to give the unit as its reason.
    const law::TableValue kein = law::Gesetzesanteil(Groesse::P13aFreibetrag, law::kBewertungsregeln2009);
    EXPECT_FALSE(kein.found);
    EXPECT_NE(kein.missing.find("kein Prozentsatz"), std::string::npos) << kein.missing;
}

// The conversion coefficient for a floor-area ratio: exactly the guidelines' formula (bit for bit
// what the land valuations computed before), e.g. 0.66 at GFZ 0.4 and 1 at GFZ 1 once rounded.
TEST(ErbStBetraege, GfzUmrechnungskoeffizient) {
    // GFZ 0 leaves only the constant term, 0.2; GFZ 1 adds up all three coefficients, 0.6 + 0.2 +
    // 0.2.
    for (const double gfz : {0.0, 0.4, 1.0, 1.2, 2.5}) {
        SCOPED_TRACE(gfz);
        const law::TableValue v = law::GfzUmrechnungskoeffizient(gfz, Date{});
        ASSERT_TRUE(v.found) << v.missing;
        // The comparison is exact, so the order of the operations counts too: regrouping the three
        // terms, here or in the tested function, can change the last bit.
        EXPECT_EQ(v.value, 0.6 * std::sqrt(gfz) + 0.2 * gfz + 0.2);
    }
    // The unrounded value is 0.6 * 0.63246 + 0.08 + 0.2 = 0.65947; the tolerance of 0.005 covers
    // the rounding to 0.66.
    EXPECT_NEAR(law::GfzUmrechnungskoeffizient(0.4, Date{}).value, 0.66, 0.005);
    EXPECT_NEAR(law::GfzUmrechnungskoeffizient(1.0, Date{}).value, 1.0, 1e-12);
    EXPECT_NE(law::GesetzeswertQuelle(Groesse::BewGGfzKoeffizientWurzel, Date{}).find("WertR"), std::string::npos);
}

// Comparing with the empty string prints the loader's own message on failure, which makes this the
// first test to read when figures go missing elsewhere.
TEST(ErbStBetraege, LoadsWithoutError) { EXPECT_EQ(law::ErbStBetraegeFehler(), ""); }

TEST(ErbStBetraege, EachFigureAsTheLawStatesIt) {
    for (const BetragFall& f : kBetragFaelle) {
        SCOPED_TRACE(f.quelle);
        const law::TableValue v = law::Gesetzeswert(f.groesse, f.datum);
        // EXPECT lets the loop go on, so one run lists each wrong figure. The sign of erwartet
        // decides which half of the contract is checked.
        EXPECT_EQ(v.found, f.erwartet >= 0) << v.missing;
        if (f.erwartet >= 0) {
            EXPECT_DOUBLE_EQ(v.value, f.erwartet);
            // A figure that is found must also carry a source text.
            EXPECT_NE(law::GesetzeswertQuelle(f.groesse, f.datum), "");
        } else {
            // The wording separates a figure that the law did not have on that day from a refusal
            // for the wrong unit, which reads "kein Prozentsatz".
            EXPECT_NE(v.missing.find("nicht vorhanden"), std::string::npos) << v.missing;
        }
    }
}

TEST(ErbStBetraege, AmountsInTheDeclarationsCurrency) {
    struct Betrag {
        Date datum;
        // Currency of the declaration, not of the figure, which follows from datum. The row for
        // 2002-01-01 with false is thus a euro figure of 10300 restated in DM.
        bool inEuro;
        double erwartet;
        const char* rechnung;
    } const kBetraege[] = {
        {{2001, 12, 31}, false, 20000, "DM law, DM declaration"},
        {{2001, 12, 31}, true, 10225.84, "20000 / 1.95583 = 10225.837..."},
        {{2002, 1, 1}, false, 20145.05, "10300 x 1.95583 = 20145.049"},
        {{2024, 12, 31}, true, 10300, "last day of 10300 (§ 37 Abs. 21 ErbStG: tax arising after 31.12.2024)"},
        {{2025, 1, 1}, true, 15000, "15000 (§ 10 Abs. 5 Nr. 3 Satz 2 ErbStG as of the JStG 2024)"},
        {{}, true, 15000, "empty date: the newest law"},
    };
    for (const Betrag& b : kBetraege) {
        SCOPED_TRACE(b.rechnung);
        // Conversion happens only where the two currencies differ, and the result is rounded to
        // the cent: 10225.837 becomes 10225.84. This figure suits the test because it has a DM row
        // and two euro amounts.
        const law::TableValue v = law::Gesetzesbetrag(Groesse::ErbfallkostenPauschbetrag, b.datum, b.inEuro);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, b.erwartet);
    }
    EXPECT_FALSE(law::Gesetzesbetrag(Groesse::Behaltensfrist, {2012, 1, 1}, true).found) << "years are no amount";
    // The empty date now means the older law, which has no such figure, just as kBetragFaelle
    // expects for 2008-12-31.
    EXPECT_FALSE(law::Gesetzeswert(Groesse::P13aAbzugsbetrag, {}, law::LeeresDatum::AltesRecht).found);
}

TEST(ErbStBetraege, AMissingOrMalformedRowIsAGermanErrorNamingTheLine) {
    const std::string kopf = "groesse,gilt_ab,wert,einheit,quelle\n";
    std::string alle = kopf;
    for (const char* name : {"p13a_freibetrag",
                             "p13a_abzugsbetrag",
                             "p13a_abzugsbetrag_sperrfrist",
                             "p13a_bewertungsabschlag",
                             "verschonungsabschlag",
                             "optionsverschonung",
                             "behaltensfrist",
                             "behaltensfrist_option",
                             "p19a_entlastung",
                             "p13a_schwellenwert",
                             "p13c_schritt",
                             "p13c_grenze",
                             "erbfallkosten_pauschbetrag",
                             "p17_ehegatte",
                             "p17_kind_bis5",
                             "p17_kind_bis10",
                             "p17_kind_bis15",
                             "p17_kind_bis20",
                             "p17_kind_bis27",
                             "p16_beschraenkte_pflicht",
                             "p13_hausrat",
                             "p13_andere_gegenstaende",
                             "p13_nr9_pflege",
                             "verwaltungsvermoegen_grenze",
                             "verwaltungsvermoegen_grenze_option",
                             "vorwegabschlag_hoechstsatz",
                             "p13a_abzugsbetrag_minderung"})
        alle += std::string(name) + ",2009-01-01,5,EUR,Quelle\n";
    // The steps join without a gap from 0 to 10 years, each beginning where the one before ends,
    // and the percentages fall from step to step.
    const std::string p27 =
        "mehr_als_jahre,bis_jahre,prozent,quelle\n0,1,50,Q\n1,2,45,Q\n2,3,40,Q\n3,4,35,Q\n4,5,30,Q\n"
        "5,6,25,Q\n6,8,20,Q\n8,10,10,Q\n";
    // Both base texts must pass first; otherwise an error below could stem from them and not from
    // the change under test.
    ASSERT_EQ(law::PruefeErbStBetraege(alle, p27), "");
    // Each case spoils one thing in one of the two texts and leaves the other valid. A missing
    // value, an unknown unit and a missing source share one message. The 2008 row fails because it
    // follows a 2009 row of the same name. For the steps, both a gap (0 to 1, then 2 to 3) and a
    // rising percentage (50, then 55) are reported as not "lückenlos".
    struct Fehler {
        std::string betraege, p27, erwartet;
    } const kFehler[] = {
        {alle + "p13c_grenze,2017-01-01,,EUR,Q\n", p27, "Zeile 29: ein positiver Wert"},
        {alle + "p13c_grenze,2017-01-01,5,Mark,Q\n", p27, "Zeile 29: ein positiver Wert"},
        {alle + "p13c_grenze,2017-01-01,5,EUR,\n", p27, "Zeile 29: ein positiver Wert"},
        {alle + "p13c_grenze,2008-01-01,5,EUR,Q\n", p27, "Zeile 29: Zeilen einer Größe nach aufsteigendem Datum"},
        {alle + "p13c_grenze,2017-01-01,5,DM,Q\n", p27, "Zeile 29: Beträge in DM bis zum 31.12.2001"},
        {alle + "p13c_grenze,2017-01-01,101,Prozent,Q\n", p27, "Zeile 29: Prozentsatz über 100"},
        {alle + "unbekannt,2017-01-01,5,EUR,Q\n", p27, "Zeile 29: unbekannte Größe 'unbekannt'"},
        {kopf + "p13a_freibetrag,2009-01-01,5,EUR,Q\n", p27, "keine Zeile für 'p13a_abzugsbetrag'"},
        {"groesse,wert\n", p27, "Spalten groesse, gilt_ab, wert, einheit und quelle erwartet"},
        {"", p27, "erbst_betraege.csv: Datei fehlt"},
        {alle, "mehr_als_jahre,bis_jahre,prozent,quelle\n0,1,50,Q\n2,3,40,Q\n", "erbst_p27.csv Zeile 3: lückenlose Stufen"},
        {alle, "mehr_als_jahre,bis_jahre,prozent,quelle\n0,1,50,Q\n1,2,55,Q\n", "erbst_p27.csv Zeile 3: lückenlose Stufen"},
        {alle, "mehr_als_jahre,bis_jahre,prozent,quelle\n0,1,50,Q\n", "die Stufen enden nicht bei 10 Jahren"},
    };
    for (const Fehler& f : kFehler) {
        const std::string fehler = law::PruefeErbStBetraege(f.betraege, f.p27);
        // The expected text is a fragment of the message. Input that is wrongly accepted gives an
        // empty string, in which no fragment is found, so that case fails as well.
        EXPECT_NE(fehler.find(f.erwartet), std::string::npos) << fehler << "\nexpected: " << f.erwartet;
    }
}

TEST(ErbStBetraege, P27StepsOfTheLaw) {
    // § 27 Abs. 1 ErbStG: 50 (<= 1 year), 45, 40, 35, 30, 25 (<= 6), 20 (<= 8), 10 (<= 10).
    const double kProzent[] = {50, 45, 40, 35, 30, 25, 20, 20, 10, 10};
    for (int jahre = 1; jahre <= 10; ++jahre) {
        const law::TableValue v = law::MehrfacherwerbProzent(jahre);
        ASSERT_TRUE(v.found) << v.missing;
        EXPECT_DOUBLE_EQ(v.value, kProzent[jahre - 1]) << jahre << " years";
    }
    // The first step begins at more than 0 years and the last ends with 10, so 0 and 11 are the
    // nearest values outside.
    EXPECT_FALSE(law::MehrfacherwerbProzent(0).found);
    EXPECT_FALSE(law::MehrfacherwerbProzent(11).found);
}

}  // namespace
