// The stages of the gift sheet one by one, each over the input and the results of the stages
// before it, worked by hand: the checks before the sheet, the transferred assets, the enrichment,
// the allowance (§ 16 ErbStG), the tariff passes (§§ 10 Abs. 2, 19 ErbStG), § 19a, § 23, the
// credits (§ 22), the deferral of § 25 a.F. and the closing sections. Rates: § 19 Abs. 1 ErbStG
// 2010 (class I 7/11/15 %, class II 15/20/25 %), 2002 (class I 7/11 %, class II 12/17 %).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PalvornCalcAbschnitte.h"
#include "PalvornCalcZeilen.h"
#include "Tabellentest.h"

using palvorncalc::SchenkungEingabe;
using palvorncalc::SchenkungErgebnis;
using palvorncalc::Spalten;
using palvorncalc::Steuerdurchgang;
using palvorncalc::Steuerlauf;
using palvorncalc::Steuertraeger;

namespace {

// Builds the smallest input the sections accept: date and relationship code, with the other fields
// left at the defaults of SchenkungEingabe. A case sets on top of this just what it is about, so a
// changed default reaches all the tables below.
SchenkungEingabe Gabe(PtDate datum, int code) {
    SchenkungEingabe e;
    e.datum = datum;
    e.verwandtschaft = code;
    return e;
}

// Joins the captions of the hints, one per line. The newline after the last one matters:
// SchenkungJahressteuer looks for a hint together with its "\n" and so notices text added behind
// it.
std::string AbschnittHinweise(const SchenkungErgebnis& r) {
    std::string s;
    for (const auto& h : r.hinweise) s += h.Beschriftung() + "\n";
    return s;
}
// Flattens the sheet to its captions, a line before its sub-lines, so that positions in the string
// follow the order on the sheet. The closing-section test relies on this when it checks the order
// of headings. Amounts are left out; Betrag reads those.
std::string Zeilen(const std::vector<steuercalc::Blattzeile>& zeilen) {
    std::string s;
    for (const auto& z : zeilen) {
        s += z.Beschriftung() + "\n";
        s += Zeilen(z.unter);
    }
    return s;
}
// The amount of the first line (or sub-line) with `text`; NaN when there is none.
double Betrag(const std::vector<steuercalc::Blattzeile>& zeilen, const std::string& text) {
    // Depth-first search: a line, then its sub-lines, then the next line. When a caption occurs
    // more than once, the earliest one with an amount counts.
    for (const auto& z : zeilen) {
        // The whole caption must match, a leading "- " included. A matching line without an amount
        // cell does not end the search; it goes on in the sub-lines and the lines after it.
        if (z.Beschriftung() == text)
            for (const auto& c : z.zellen)
                if (c.art == steuercalc::Zelle::Art::Betrag) return c.wert;
        // NaN is unequal even to itself, so the hit has to be told apart with isnan. An amount of
        // 0 is a hit and is returned.
        if (const double u = Betrag(z.unter, text); !std::isnan(u)) return u;
    }
    // NaN rather than 0 keeps a missing line distinct from a line showing 0. EXPECT_DOUBLE_EQ and
    // EXPECT_NEAR both fail on NaN, so looking up an amount also checks that its line was printed.
    return std::nan("");
}

// --- Before the sheet ---------------------------------------------------------------------

struct VorFall {
    // Becomes the name of the test through the generator at the instantiation. Keep it unique
    // within the table and to plain letters and digits, the form GoogleTest asks for, hence
    // "Ueber" and "Kuerzung" in the names further down.
    const char* name;
    PtDate datum;
    // The relationship code; -1 is the row without one, which yields class 0 and no result.
    int verwandtschaft;
    bool ergebnis;
    int klasse;
    bool vorlaeufig;
    const char* hinweis;  // in the hint list ("" none expected)
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in its
    // messages in place of the raw bytes of the struct.
    friend void PrintTo(const VorFall& f, std::ostream* os) { *os << f.name; }
};

const VorFall kVor[] = {
    {"Kind2010", PtDate(2010, 6, 1), 1, true, 1, false, ""},
    {"Nichte2010KlasseII", PtDate(2010, 6, 1), 6, true, 2, false, ""},
    {"OhneVerwandtschaftKeinErgebnis", PtDate(2010, 6, 1), -1, false, 0, false, "Das Verwandtschaftsverhältnis fehlt."},
    {"OhneDatumMitErgebnis", PtDate(), 1, true, 1, false, "Es wurde kein Zeitpunkt der Zuwendung eingegeben!"},
    {"NachDemRechtsstandVorlaeufig", PtDate(2027, 3, 1), 1, true, 1, true, "liegt nach dem"},
};

// An empty fixture that just carries the parameter type. Input, result and run are locals of the
// test body, so no state passes from one row to the next.
class SchenkungVorpruefung : public ::testing::TestWithParam<VorFall> {};

KV_TEST_P(SchenkungVorpruefung, KlasseUndHinweise) {
    const VorFall& f = GetParam();
    const SchenkungEingabe e = Gabe(f.datum, f.verwandtschaft);
    SchenkungErgebnis r;
    // Ties input and result together for the sections. What they find ends up in r, which is why
    // the checks read r although the calls are given l.
    Steuerlauf l(e, r);
    // The return value tells the caller whether to go on; the next line holds it to be the exact
    // opposite of r.ohneErgebnis.
    EXPECT_EQ(palvorncalc::Vorpruefung(l), f.ergebnis);
    EXPECT_EQ(r.ohneErgebnis, !f.ergebnis);
    EXPECT_EQ(r.klasse, f.klasse);
    EXPECT_EQ(r.vorlaeufig, f.vorlaeufig);
    EXPECT_NE(AbschnittHinweise(r).find(f.hinweis), std::string::npos) << AbschnittHinweise(r);
    // The pre-check speaks through hints alone. The sheet has to be empty still, so that its first
    // line comes from the section on the assets.
    EXPECT_TRUE(r.zeilen.empty());
}
// Takes the rows from the table, so a new row needs no further registration.
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungVorpruefung, kvtest::ValuesIn(kVor), [](const auto& i) { return std::string(i.param.name); });

// --- Section 1: the transferred assets and the enrichment ------------------------------------

struct VermoegenFall {
    const char* name;
    // A function instead of a finished value, since the inputs need push_back and assignments. The
    // test calls it and gets a fresh input for its row.
    std::function<SchenkungEingabe()> eingabe;
    double steuerwert, verkehrswert, lasten;
    // The working by hand, attached to failures through SCOPED_TRACE. Change it together with the
    // expected figures, or a failing test will explain the wrong sum.
    const char* rechnung;
    friend void PrintTo(const VermoegenFall& f, std::ostream* os) { *os << f.name; }
};

const VermoegenFall kVermoegen[] = {
    {"BeideSpalten",
     [] {
         // The second asset has market value 0, which counts as not typed: its tax value 100.000
         // steps in and the market total becomes 900.000 + 100.000 = 1.000.000, not 900.000.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.vermoegen.push_back({"Wertpapierdepot", 800000, 900000});
         e.vermoegen.push_back({"Girokonto", 100000, 0});
         return e;
     },
     900000, 1000000, 0, "800.000 + 100.000; market 900.000 + the tax value 100.000 where none is typed"},
    {"SteuerwertUndSummeDesVerkehrswerts",
     [] {
         // The plot and its category total describe the same property, so each is tied to one
         // column. Counted in both columns, the tax value would come to 600.000, and the market
         // value to 700.000, because the plot's missing market value would be filled with 300.000.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.vermoegen.push_back({"Grundstück Köln", 300000, 0, Spalten::Steuerwert});
         e.vermoegen.push_back({"Summe Grundvermögen", 300000, 400000, Spalten::Verkehrswert});
         return e;
     },
     300000, 400000, 0, "the plot counts in the tax value only, the category total in the market value only"},
    {"MitVerbindlichkeitenUndAuflagen",
     [] {
         // The burdens are summed beside the assets and leave both totals at 500.000. Taking them
         // off is the work of Bereicherung, which gets them in the same Vermoegenssummen.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.vermoegen.push_back({"Girokonto", 500000, 0});
         e.verbindlichkeiten = 100000;
         e.gegenleistungen = 20000;
         e.duldungsauflagen = 50000;
         return e;
     },
     500000, 500000, 170000, "debts 100.000 + counter-performance 20.000 + toleration burden 50.000"},
};

class SchenkungVermoegen : public ::testing::TestWithParam<VermoegenFall> {};

KV_TEST_P(SchenkungVermoegen, Summen) {
    const VermoegenFall& f = GetParam();
    const SchenkungEingabe e = f.eingabe();
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    // Runs without Vorpruefung before it, unlike the sections tested below, so this step has to
    // manage without the class being set.
    const palvorncalc::Vermoegenssummen v = palvorncalc::UebertragenesVermoegen(l);
    SCOPED_TRACE(f.rechnung);
    EXPECT_DOUBLE_EQ(v.steuerwert, f.steuerwert);
    EXPECT_DOUBLE_EQ(v.verkehrswert, f.verkehrswert);
    EXPECT_DOUBLE_EQ(v.lasten, f.lasten);
    // The tax value goes two ways: back to the caller in the sums and into r, where the allowance
    // under limited liability later needs it.
    EXPECT_DOUBLE_EQ(r.steuerwertVermoegen, f.steuerwert);
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "Summe"), f.steuerwert) << Zeilen(r.zeilen);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungVermoegen, kvtest::ValuesIn(kVermoegen),
                            [](const auto& i) { return std::string(i.param.name); });

struct BereicherungFall {
    const char* name;
    std::function<SchenkungEingabe()> eingabe;
    // Tax value, market value and burdens, given by hand in place of the result of
    // UebertragenesVermoegen. An error in that section therefore does not show up here.
    palvorncalc::Vermoegenssummen summen;
    double bereicherung;
    const char* zeile;  // a line of the working ("" none)
    // Signed as printed: deductions stand on the sheet as negative amounts, for example -41.000
    // for the household goods.
    double betrag;      // its amount
    const char* rechnung;
    friend void PrintTo(const BereicherungFall& f, std::ostream* os) { *os << f.name; }
};

const BereicherungFall kBereicherung[] = {
    {"GemischteSchenkung2008",
     [] {
         // The counter-performance appears twice in this row, in the input and as the burdens in
         // the sums; keep the two equal. Under the rule for 2009 and later the same figures would
         // give 300.000 - 150.000 = 150.000 instead of 225.000, so the row also guards the choice
         // by date.
         SchenkungEingabe e = Gabe(PtDate(2008, 3, 1), 1);
         e.gegenleistungen = 150000;
         return e;
     },
     {300000, 600000, 150000},
     225000,
     "Steuerwert des unentgeltlichen Anteils",
     225000,
     "before 2009 (R 17 ErbStR 2003): (600.000 - 150.000) / 600.000 = 75 % of the tax value 300.000"},
    {"Schulden2010",
     [] {
         // The partner of the 2008 row: here the burden comes off one to one, with no ratio to the
         // market value.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.verbindlichkeiten = 100000;
         return e;
     },
     {500000, 500000, 100000},
     400000,
     "Wert der Bereicherung",
     400000,
     "from 2009 the debts come off in full: 500.000 - 100.000"},
    {"HausratKlasseI2010",
     [] {
         // The sums hold nothing but the household goods, so what exceeds the allowance is the
         // whole enrichment: 50.000 - 41.000 = 9.000.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.hausrat = 50000;
         return e;
     },
     {50000, 50000, 0},
     9000,
     "- Freibetrag für Hausrat",
     -41000,
     "§ 13 Abs. 1 Nr. 1 a ErbStG 2009: class I household goods up to 41.000; 50.000 - 41.000"},
    {"Pflege13",
     [] {
         // An exemption brings its own caption and a positive amount. The sheet puts "- " before
         // the caption and turns the sign, which is what the expected line and amount of this row
         // rest on.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.befreiungen.push_back({"Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG", 20000, {}});
         return e;
     },
     {100000, 100000, 0},
     80000,
     "- Geldzuwendung für Pflege gem. § 13 Abs. 1 Nr. 9a ErbStG",
     -20000,
     "100.000 - 20.000"},
    {"Verschonung2012",
     [] {
         SchenkungEingabe e = Gabe(PtDate(2012, 6, 1), 1);
         e.produktiv = 1000000;
         e.abzug13a = 850000;
         return e;
     },
     {1000000, 1000000, 0},
     150000,
     "- Verschonungsabschlag und Abzugsbetrag (§§ 13a, 13b ErbStG)",
     -850000,
     "85 % of 1.000.000 (§ 13b Abs. 4 ErbStG 2009); the deduction amount is gone at 150.000 left"},
    {"KostenUndBeratung",
     [] {
         // Both kinds of cost come off the enrichment one after the other: 100.000 - 3.000 =
         // 97.000, then 97.000 - 2.000 = 95.000. The line checked is the second of them.
         SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
         e.erwerbsnebenkosten = 3000;
         e.steuerberatung = 2000;
         return e;
     },
     {100000, 100000, 0},
     95000,
     "Steuerberatungskosten",
     -2000,
     "100.000 - costs 3.000 - adviser 2.000"},
};

class SchenkungBereicherung : public ::testing::TestWithParam<BereicherungFall> {};

KV_TEST_P(SchenkungBereicherung, Steuerwert) {
    const BereicherungFall& f = GetParam();
    const SchenkungEingabe e = f.eingabe();
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    SCOPED_TRACE(f.rechnung);
    EXPECT_DOUBLE_EQ(palvorncalc::Bereicherung(l, f.summen), f.bereicherung);
    // The returned value and the printed closing line must agree; the sheet would otherwise show a
    // figure the tax is not worked out from.
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "Steuerwert der Bereicherung"), f.bereicherung) << Zeilen(r.zeilen);
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, f.zeile), f.betrag) << Zeilen(r.zeilen);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungBereicherung, kvtest::ValuesIn(kBereicherung),
                            [](const auto& i) { return std::string(i.param.name); });

// --- Section 2: allowance, tariff, § 19a, § 23, credits -------------------------------------

struct FreibetragFall {
    const char* name;
    PtDate datum;
    int verwandtschaft;
    // euro false means the amounts are in DM. The 2001 row needs it: its 2.000 are DM, while the
    // 2.000 of the 2012 row are euro.
    bool euro, beschraenkt;
    // The value outside the limited liability, then the value under it. The 2019 rule divides the
    // first by the sum of both, so the second must not already contain the first.
    double nichtBeschraenkt, steuerwertVermoegen;
    double freibetrag;
    const char* rechnung;
    friend void PrintTo(const FreibetragFall& f, std::ostream* os) { *os << f.name; }
};

const FreibetragFall kFreibetrag[] = {
    {"Kind2010", PtDate(2010, 6, 1), 1, true, false, 0, 0, 400000, "§ 16 Abs. 1 Nr. 2 ErbStG 2009"},
    {"Nichte2010", PtDate(2010, 6, 1), 6, true, false, 0, 0, 20000, "§ 16 Abs. 1 Nr. 5 ErbStG 2009"},
    {"KindBeschraenkt2012", PtDate(2012, 6, 1), 1, true, true, 0, 0, 2000, "§ 16 Abs. 2 ErbStG 2009: 2.000 under limited liability"},
    {"KindBeschraenkt2001InDM", PtDate(2001, 6, 1), 1, false, true, 0, 0, 2000, "§ 16 Abs. 2 ErbStG 1997: 2.000 DM"},
    {"KindBeschraenkt2019Gemindert", PtDate(2019, 6, 1), 1, true, true, 100000, 300000, 300000,
     "§ 16 Abs. 2 ErbStG 2017: 400.000 x 100.000 / (100.000 + 300.000) = 100.000 off"},
    {"KindBeschraenkt2019AllesBeschraenkt", PtDate(2019, 6, 1), 1, true, true, 0, 300000, 400000,
     "nothing outside the limited liability: the full allowance"},
};

class SchenkungFreibetrag : public ::testing::TestWithParam<FreibetragFall> {};

KV_TEST_P(SchenkungFreibetrag, NachParagraph16) {
    const FreibetragFall& f = GetParam();
    SchenkungEingabe e = Gabe(f.datum, f.verwandtschaft);
    e.euro = f.euro;
    e.beschraenkt = f.beschraenkt;
    e.wertNichtBeschraenkt = f.nichtBeschraenkt;
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    // Stands in for UebertragenesVermoegen, which is not run here but would have left this figure
    // in r. The 2019 row needs it for its ratio 100.000 / 400.000.
    r.steuerwertVermoegen = f.steuerwertVermoegen;
    // With no earlier gifts in the input the count is 0. The result is still passed on, as the
    // allowance takes it as an argument.
    const steuercalc::VorerwerbErgebnis v = palvorncalc::FruehereErwerbe(l);
    EXPECT_EQ(v.anzahl, 0);
    EXPECT_DOUBLE_EQ(palvorncalc::Freibetrag16(l, v), f.freibetrag) << f.rechnung;
    // Cutting the allowance under the 2019 rule is a regular result and must not mark the sheet
    // provisional.
    EXPECT_FALSE(r.vorlaeufig) << AbschnittHinweise(r);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungFreibetrag, kvtest::ValuesIn(kFreibetrag),
                            [](const auto& i) { return std::string(i.param.name); });

struct TarifFall {
    const char* name;
    int verwandtschaft;
    // Who bears the tax. If the donor does, the tax is itself a further gift and calls for a
    // second pass; if the question is unanswered, it is worked out as though the recipient paid,
    // with a hint.
    Steuertraeger traeger;
    double bereicherung, freibetrag;
    // Rounded base and tax belong to the last pass, the third figure is the tax of the first pass
    // that was added to the gift. With the donor paying: 24.000 for the last pass, 20.000 added.
    double gerundet, steuer, getragen;
    bool hinweisUnbeantwortet;
    const char* rechnung;
    friend void PrintTo(const TarifFall& f, std::ostream* os) { *os << f.name; }
};

// The donor row also fixes that there are two passes and no more: the 24.000 of the second is not
// added to the gift again. In the last row the first pass gives 0, so there is nothing to add
// although the donor pays.
const TarifFall kTarif[] = {
    {"KindElfProzent", 1, Steuertraeger::Beschenkter, 500099, 400000, 100000, 11000, 0, false,
     "100.099 rounded down to 100.000 (§ 10 Abs. 1 S. 6); band 75.000-300.000: 11 %; no hardship (5.250 + 12.500 > 11.000)"},
    {"SchenkerTraegt", 6, Steuertraeger::Schenker, 120000, 20000, 120000, 24000, 20000, false,
     "pass 1: 100.000 x 20 % = 20.000; § 10 Abs. 2: 140.000 - 20.000 = 120.000 x 20 % = 24.000"},
    {"NichtBeantwortet", 1, Steuertraeger::Unbeantwortet, 500099, 400000, 100000, 11000, 0, true,
     "as the first case, the hint says the tax was not added"},
    {"FreibetragDecktAlles", 1, Steuertraeger::Schenker, 300000, 400000, 0, 0, 0, false,
     "300.000 below the allowance: no tax, so none is added"},
};

class SchenkungTarifphase : public ::testing::TestWithParam<TarifFall> {};

KV_TEST_P(SchenkungTarifphase, Durchgaenge) {
    const TarifFall& f = GetParam();
    SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), f.verwandtschaft);
    e.traeger = f.traeger;
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    const Steuerdurchgang d = palvorncalc::Tarif(l, f.bereicherung, {}, f.freibetrag);
    SCOPED_TRACE(f.rechnung);
    EXPECT_DOUBLE_EQ(d.gerundet, f.gerundet);
    // Within half a cent, because a rate times an amount need not come out exactly in binary. The
    // rounded base is a whole amount and is compared as it is.
    EXPECT_NEAR(d.steuer, f.steuer, 0.005);
    EXPECT_DOUBLE_EQ(r.getrageneSteuer, f.getragen);
    // r keeps the base of the final pass, so for the donor row 120.000 and not the 100.000 of the
    // first pass.
    EXPECT_DOUBLE_EQ(r.steuerpflichtig, f.gerundet);
    // Betrag stops at the first hit, so the tax of pass 1 must not stand under this caption ahead
    // of the final one. Where the allowance covers everything the line is still expected, with 0.
    EXPECT_NEAR(Betrag(r.zeilen, "Schenkungsteuer auf Gesamterwerb"), f.steuer, 0.005) << Zeilen(r.zeilen);
    // Compares two truth values, so the hint must be there when the question is unanswered and
    // must be missing in the other rows.
    EXPECT_EQ(AbschnittHinweise(r).find("wer die Schenkungsteuer trägt") != std::string::npos, f.hinweisUnbeantwortet)
        << AbschnittHinweise(r);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungTarifphase, kvtest::ValuesIn(kTarif), [](const auto& i) { return std::string(i.param.name); });

struct Tarifbegrenzung19aFall {
    const char* name;
    PtDate datum;
    int verwandtschaft;
    // The favoured value and the relief already taken from it. What is left goes into the ratio:
    // 1.000.000 - 850.000 = 150.000 against a gross acquisition of 150.000 makes the whole tax
    // favoured.
    double produktiv, abzug13a;
    bool verzicht;
    double steuerVor, steuerNach;
    const char* rechnung;
    friend void PrintTo(const Tarifbegrenzung19aFall& f, std::ostream* os) { *os << f.name; }
};

// The acquisition: 150.000 favoured value before the allowance, 130.000 taxed after it.
const Tarifbegrenzung19aFall kTarifbegrenzung[] = {
    {"Nichte2012", PtDate(2012, 6, 1), 6, 1000000, 850000, false, 26000, 14300,
     "class II 130.000 x 20 % = 26.000, class I 11 % = 14.300; all favoured: the difference 11.700 in full (§ 19a Abs. 4 2009)"},
    {"Nichte2006Zu88Prozent", PtDate(2006, 6, 1), 6, 150000, 0, false, 22100, 15236,
     "class II 130.000 x 17 % = 22.100, class I 11 % = 14.300; difference 7.800 x 88 % = 6.864 (§ 19a Abs. 4 S. 3 HBeglG 2004)"},
    {"KindKeineBegrenzung", PtDate(2012, 6, 1), 1, 1000000, 850000, false, 14300, 14300, "class I: nothing to relieve"},
    {"NichteVerzichtet", PtDate(2012, 6, 1), 6, 1000000, 850000, true, 26000, 26000, "§§ 13a, 19a waived"},
    {"NichteZweiDrittelUngerundet", PtDate(2012, 6, 1), 6, 100000, 0, false, 26000, 18200,
     "ratio 100.000 / 150.000 = 2/3, not rounded (§ 19a Abs. 3 ErbStG, ErbStG as of June 2026); class II part "
     "26.000 x 2/3 = 17.333,33 and class I part 14.300 x 2/3 = 9.533,33, neither rounded (§ 19a Abs. 4: the part rounded up "
     "to 17.334 gave 18.199,33); relief 7.800; 26.000 - 7.800 = 18.200 (the ratio rounded up to 66,67 % gave 18.198,81)"},
};

class SchenkungTarifbegrenzung : public ::testing::TestWithParam<Tarifbegrenzung19aFall> {};

KV_TEST_P(SchenkungTarifbegrenzung, Steuer) {
    const Tarifbegrenzung19aFall& f = GetParam();
    SchenkungEingabe e = Gabe(f.datum, f.verwandtschaft);
    e.produktiv = f.produktiv;
    e.abzug13a = f.abzug13a;
    e.verzicht13a19a = f.verzicht;
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    Steuerdurchgang d;
    d.brutto = 150000;
    d.freibetrag = 20000;
    d.stpfl = d.gerundet = 130000;
    d.steuer = f.steuerVor;
    // The tax before relief goes in twice, in d and as the last argument, and both must carry the
    // same figure.
    const palvorncalc::Tarifbegrenzung t = palvorncalc::Tarifbegrenzung19a(l, d, {}, f.steuerVor);
    // The tolerance is tight on purpose: it rejects 18.199,33 and 18.198,81, the results of
    // rounding the part or the ratio, where 18.200 is right.
    EXPECT_NEAR(t.steuer, f.steuerNach, 0.005) << f.rechnung << "\n" << Zeilen(r.zeilen);
    // This flag is what Schlusshinweise takes as its second argument to print a hint on the
    // relief; none of these rows may raise it.
    EXPECT_FALSE(t.trotzQuote);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungTarifbegrenzung, kvtest::ValuesIn(kTarifbegrenzung),
                            [](const auto& i) { return std::string(i.param.name); });

// § 23 ErbStG, both ways of meeting the unused allowance, over a whole run: a child in 2010
// (allowance 400.000, class I 7/11/15 %). The rate is that of the whole acquisition (Abs. 1 Satz
// 2); the rest of the acquisition uses the allowance first. Consumption: no annual tax until the
// annual values have used up what is left, then the full annual value is taxed. Reduction: the
// annual value is cut in the ratio of the capital value not covered to the capital value.
struct Jahresfall {
    const char* name;
    double bargeld;
    // Capital value first, then annual value. An empty pair means that no annuity was put under
    // that method.
    SchenkungEingabe::Jahreswerte23 aufzehrung, kuerzung;
    // The tax on the whole acquisition, the share of it falling on the annuities, and what is due
    // at once, which is the first less the second: 67.500 - 60.000 = 7.500. Then the allowance
    // left after the other assets and the tax per year.
    double festzusetzen, anteil, sofort, rest, jahressteuer;
    // Each text is expected up to the end of its hint, so wording behind the last word also has to
    // be listed.
    std::vector<std::string> hinweise;
    const char* rechnung;
    friend void PrintTo(const Jahresfall& f, std::ostream* os) { *os << f.name; }
};

// The annual value does not choose its own band: 20.000 a year is taxed at 11 % because the
// acquisition comes to 100.000 after the allowance, although 20.000 alone would fall under 7 %.
// Where both methods are asked for, consumption draws on the remaining allowance first and
// reduction gets what it leaves.
const Jahresfall kJahre[] = {
    {"KuerzungHalbGedeckt",
     300000,
     {},
     {200000, 20000},
     11000,
     11000,
     0,
     100000,
     1100,
     {"Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten Kapitalwerts zum "
      "Kapitalwert (50,00 %) gekürzt.",
      "Er beträgt 10.000,00 Euro. Die jährlich zu entrichtende Steuer beträgt 1.100,00 Euro"},
     "500.000 - 400.000 = 100.000 x 11 % = 11.000; rest 300.000 - 400.000: 100.000 of the allowance left, nothing at once; "
     "(200.000 - 100.000) / 200.000 = 50 %: 20.000 x 50 % = 10.000 x 11 % = 1.100 a year"},
    {"AufzehrungHalbGedeckt",
     300000,
     {200000, 20000},
     {},
     11000,
     11000,
     0,
     100000,
     2200,
     {"Beantragt wird die Aufzehrmethode: Die Jahreswerte der ersten 5 Jahre bleiben steuerfrei. Ab dem 6. Jahr beträgt die "
      "jährlich zu entrichtende Steuer 2.200,00 Euro"},
     "as above; 100.000 / 20.000 = 5 whole years without tax, the allowance ends with the 5th: from the 6th 20.000 x 11 % = 2.200 "
     "a year"},
    {"AufzehrungZweiKommaVierJahre",
     388000,
     {50000, 5000},
     {},
     2660,
     2660,
     0,
     12000,
     350,
     {"Beantragt wird die Aufzehrmethode: Die Jahreswerte der ersten 2 Jahre bleiben steuerfrei. Im 3. Jahr ist die Steuer auf den "
      "nicht mehr vom Freibetrag gedeckten Teil des Jahreswerts (3.000,00 Euro) zu entrichten: 210,00 Euro. Ab dem 4. Jahr beträgt "
      "die jährlich zu entrichtende Steuer 350,00 Euro"},
     "438.000 - 400.000 = 38.000 x 7 % = 2.660; 388.000 leaves 12.000 of the allowance; 12.000 / 5.000: 2 whole years free, the 3rd "
     "year's 5.000 covered with 2.000: 3.000 x 7 % = 210 (the old hint, \"nach 2,4 Jahren\", left it out); then 5.000 x 7 % = 350"},
    {"KuerzungOhneRestfreibetrag",
     450000,
     {},
     {400000, 40000},
     67500,
     60000,
     7500,
     0,
     6000,
     {"Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten Kapitalwerts zum "
      "Kapitalwert (100,00 %) gekürzt.",
      "Er beträgt 40.000,00 Euro. Die jährlich zu entrichtende Steuer beträgt 6.000,00 Euro"},
     "850.000 - 400.000 = 450.000 x 15 % = 67.500; at once 450.000 - 400.000 = 50.000 x 15 % = 7.500; no allowance left: 40.000 x 15 % "
     "= 6.000"},
    {"BeideMethoden",
     300000,
     {50000, 5000},
     {100000, 10000},
     3500,
     3500,
     0,
     100000,
     350,
     {"Beantragt wird die Kürzungsmethode: Der Jahreswert wird im Verhältnis des nicht vom Freibetrag gedeckten Kapitalwerts zum "
      "Kapitalwert (50,00 %) gekürzt.",
      "Er beträgt 5.000,00 Euro. Die jährlich zu entrichtende Steuer beträgt 350,00 Euro"},
     "450.000 - 400.000 = 50.000 x 7 % = 3.500; 100.000 left: the consumption annuity 50.000 is covered (never taxed), 50.000 "
     "left for the reduction annuity: 50 % of 10.000 = 5.000 x 7 % = 350"},
    {"AufzehrungGanzGedeckt",
     100000,
     {200000, 20000},
     {},
     0,
     0,
     0,
     300000,
     0,
     {},
     "100.000 + 200.000 = 300.000 - 400.000: no tax; 100.000 leaves 300.000 of the allowance, more than the capital value 200.000: "
     "the annual values never use it up, no annual tax (§ 23 Abs. 1 ErbStG, ErbStG as of June 2026)"},
};

class SchenkungJahressteuer : public ::testing::TestWithParam<Jahresfall> {};

KV_TEST_P(SchenkungJahressteuer, SofortUndJaehrlich) {
    const Jahresfall& f = GetParam();
    SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
    e.vermoegen.push_back({"Bargeld", f.bargeld, 0});
    // The capital values must be among the assets as well; the pairs below merely say how they are
    // to be taxed. Without this line the first row would be taxed on 300.000, below the allowance,
    // and there would be no tax to split.
    e.vermoegen.push_back({"Rente", f.aufzehrung.kapitalwert + f.kuerzung.kapitalwert, 0});
    e.aufzehrung = f.aufzehrung;
    e.kuerzung = f.kuerzung;
    // Runs the whole calculation, unlike the tests of single sections, so the order of the
    // sections and what they hand on through the result are checked too.
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    const std::string zeilen = Zeilen(r.zeilen);
    SCOPED_TRACE(f.rechnung);
    // After § 23 the result holds the part due at once, not the assessed tax. The assessed tax is
    // still on the sheet and is checked there.
    EXPECT_DOUBLE_EQ(r.steuer, f.sofort) << zeilen;
    EXPECT_DOUBLE_EQ(r.jahressteuer, f.jahressteuer) << zeilen;
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "festzusetzende Schenkungsteuer"), f.festzusetzen) << zeilen;
    // The line is expected even where the share is 0; the -0 this gives counts as equal to 0.
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "- auf Renten, Nutzungen entfallende SchenkSt § 23 ErbStG"), -f.anteil) << zeilen;
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "sofort zu entrichten (jährliche Versteuerung)"), f.sofort) << zeilen;
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "verbleibender Freibetrag"), f.rest) << zeilen;
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "fälliger Betrag"), f.sofort) << zeilen;
    // One annual tax on the sheet: the § 23 section shows the figure the chosen method gives,
    // and none where no annual tax is due.
    const double jahr = Betrag(r.zeilen, "Jahressteuer");
    if (f.jahressteuer != 0) {
        EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "Jahressteuer bei jährlicher Versteuerung von Renten, Nutzungen"), f.jahressteuer) << zeilen;
        EXPECT_DOUBLE_EQ(jahr, f.jahressteuer) << zeilen;
    } else {
        // The line has to be missing altogether; one printed with the amount 0 would fail here.
        EXPECT_TRUE(std::isnan(Betrag(r.zeilen, "Jahressteuer bei jährlicher Versteuerung von Renten, Nutzungen"))) << zeilen;
        EXPECT_TRUE(std::isnan(jahr)) << zeilen;
    }
    const std::string hinweise = AbschnittHinweise(r);
    for (const std::string& h : f.hinweise) EXPECT_NE(hinweise.find(h + "\n"), std::string::npos) << h << "\nnot in:\n" << hinweise;
    // Expected in the fully covered row too: the section appears because an annuity is taxed
    // yearly, even if its yearly tax is 0, and the due date then moves from number 3 to number 4.
    EXPECT_NE(zeilen.find("3. Jährliche Versteuerung gemäß § 23 ErbStG"), std::string::npos) << zeilen;
    EXPECT_NE(zeilen.find("4. Fälligkeit"), std::string::npos) << zeilen;
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungJahressteuer, kvtest::ValuesIn(kJahre),
                            [](const auto& i) { return std::string(i.param.name); });

// Without an annuity taxed by its annual value the section is not printed and the tax stays;
// prepayments are taken off the amount due.
TEST(SchenkungJahressteuerOhne, VorauszahlungenMindernDenFaelligenBetrag) {
    SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
    e.vermoegen.push_back({"Bargeld", 500000, 0});
    // Prepayments lower the amount due but not the tax: 500.000 - 400.000 = 100.000 x 11 % =
    // 11.000 stays in r.steuer, and 11.000 - 4.000 = 7.000 is due.
    e.vorauszahlungen = 4000;
    const SchenkungErgebnis r = palvorncalc::Schenkungsteuer(e);
    const std::string zeilen = Zeilen(r.zeilen);
    EXPECT_EQ(zeilen.find("Jährliche Versteuerung"), std::string::npos) << zeilen;
    EXPECT_DOUBLE_EQ(r.steuer, 11000);
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "- bereits geleistete Vorauszahlungen"), -4000) << zeilen;
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "fälliger Betrag"), 7000) << zeilen;
    EXPECT_DOUBLE_EQ(r.jahressteuer, 0);
}

struct AnrechnungFall {
    const char* name;
    double steuer, festzusetzen;
    const char* rechnung;
    friend void PrintTo(const AnrechnungFall& f, std::ostream* os) { *os << f.name; }
};

// 50 and 51 sit on either side of the limit: 50 itself still falls under it, and 51 is set in
// full, not merely the 1 above the limit.
const AnrechnungFall kAnrechnung[] = {
    {"Kleinbetrag50", 50, 0, "§ 22 ErbStG: a tax of 50 or less is not set"},
    {"UeberDemKleinbetrag", 51, 51, "51 is set"},
    {"OhneAnrechnung", 11000, 11000, "no earlier gift, no foreign tax: the tax is set as it stands"},
};

class SchenkungAnrechnungen : public ::testing::TestWithParam<AnrechnungFall> {};

KV_TEST_P(SchenkungAnrechnungen, FestzusetzendeSteuer) {
    const AnrechnungFall& f = GetParam();
    const SchenkungEingabe e = Gabe(PtDate(2010, 6, 1), 1);
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    Steuerdurchgang d;
    d.brutto = 500000;
    d.freibetrag = 400000;
    d.stpfl = d.gerundet = 100000;
    d.steuer = f.steuer;
    // The allowance, the tax and the gross value repeat what d holds. Change them together, so
    // that the section does not work with two different acquisitions.
    palvorncalc::Anrechnungen(l, d, {}, 400000, f.steuer, 500000);
    // The set tax is delivered in r.steuer, which is where the closing sections pick it up.
    EXPECT_DOUBLE_EQ(r.steuer, f.festzusetzen) << f.rechnung << "\n" << Zeilen(r.zeilen);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungAnrechnungen, kvtest::ValuesIn(kAnrechnung),
                            [](const auto& i) { return std::string(i.param.name); });

// --- The closing sections -------------------------------------------------------------------

struct SchlussFall {
    const char* name;
    PtDate datum;
    bool stundung, jaehrlich;
    // The stored answer on redeeming the deferred tax at once. In the 2008 rows 1 adds the
    // redemption to the amount due (10.450 + 20.280 = 30.730), while 16 leaves it at 10.450.
    int antwort;
    // Given with their numbers, because the numbering is what is tested: sections that do not
    // apply are skipped and the following ones move up.
    std::vector<std::string> ueberschriften;  // in this order
    double faellig;
    const char* rechnung;
    friend void PrintTo(const SchlussFall& f, std::ostream* os) { *os << f.name; }
};

// Child, 500.000 with a usufruct for the donor of capital value 200.000 (present-value factor 0,6):
// tax 44.250; without the burden 300.000 - 205.000 = 95.000 x 11 % = 10.450; deferred 33.800,
// redemption 33.800 x 0,6 = 20.280.
const SchlussFall kSchluss[] = {
    {"NurFaelligkeit", PtDate(2010, 6, 1), false, false, 0, {"3. Fälligkeit"}, 44250, "no deferral, no annuity"},
    {"Stundung2008",
     PtDate(2008, 3, 1),
     true,
     false,
     16,
     {"3. Erläuterung zur Stundung gemäß § 25 ErbStG", "4. Fälligkeit"},
     10450,
     "44.250 - 33.800 deferred"},
    {"Stundung2008AbloesungSofort",
     PtDate(2008, 3, 1),
     true,
     false,
     1,
     {"3. Erläuterung zur Stundung gemäß § 25 ErbStG", "4. Fälligkeit"},
     30730,
     "10.450 + the redemption 20.280"},
    {"Stundung2009Entfaellt",
     PtDate(2009, 3, 1),
     true,
     false,
     1,
     {"3. Fälligkeit"},
     44250,
     "§ 25 was repealed for gifts from 2009 (§ 37 Abs. 2 ErbStG)"},
    {"StundungUndRente2008",
     PtDate(2008, 3, 1),
     true,
     true,
     16,
     {"3. Erläuterung zur Stundung gemäß § 25 ErbStG", "4. Jährliche Versteuerung gemäß § 23 ErbStG", "5. Fälligkeit"},
     10450,
     "the sections number on"},
};

class SchenkungSchlussabschnitte : public ::testing::TestWithParam<SchlussFall> {};

KV_TEST_P(SchenkungSchlussabschnitte, NummernUndFaelligerBetrag) {
    const SchlussFall& f = GetParam();
    SchenkungEingabe e = Gabe(f.datum, 1);
    // Caption, capital value and present-value factor of the burden. The factor bears on the
    // redemption alone, not on the deferred amount.
    if (f.stundung) e.stundungslasten.push_back({"Kapitalwert 'Nießbrauch' Schenker", 200000, 0.6});
    e.ablosung = benvar::JaNein::Lies(benvar::JaNein::Lesart::Wort, f.antwort);  // the stored word of the return
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    // Set by hand in place of the tariff and the credits, and the same for all dates, so the rows
    // differ in their closing sections and not in their tax.
    r.steuer = 44250;
    Steuerdurchgang d;
    d.brutto = 500000;
    d.freibetrag = 205000;
    d.stpfl = d.gerundet = 295000;
    d.steuer = 44250;
    // Starts as "no yearly taxation": no lines, and the full tax due at once. It copies r.steuer,
    // so it has to stay below the assignment of 44.250.
    palvorncalc::Jahresversteuerung j{{}, r.steuer};
    if (f.jaehrlich) {
        // One line is enough to make the § 23 section appear. The yearly 1.000 stays out of the
        // amount due, which is 10.450 with and without the annuity.
        j.zeilen.push_back(palvorncalc::zeilen::Betrag("jährlich zu entrichtende Schenkungsteuer", 5, 1000));
        r.jahressteuer = 1000;
    }
    // Stundung must have finished before the closing sections run, as they take its result for the
    // heading and the amount due; passing it as an argument ensures that.
    palvorncalc::Schlussabschnitte(l, palvorncalc::Stundung(l, d), j);
    const std::string zeilen = Zeilen(r.zeilen);
    size_t ab = 0;
    for (const std::string& u : f.ueberschriften) {
        const size_t pos = zeilen.find(u, ab);
        ASSERT_NE(pos, std::string::npos) << u << " (in order) missing in:\n" << zeilen;
        // The next search starts behind the heading just found, so headings in the wrong order
        // fail and not merely missing ones.
        ab = pos + u.size();
    }
    SCOPED_TRACE(f.rechnung);
    EXPECT_DOUBLE_EQ(Betrag(r.zeilen, "fälliger Betrag"), f.faellig) << zeilen;
    // The deferred tax is recorded even if it is redeemed at once: 33.800 in all three 2008 rows.
    // From 2009 it must be 0 although the input still carries the burden.
    EXPECT_DOUBLE_EQ(r.gestundet, f.stundung && f.datum < PtDate(2009, 1, 1) ? 33800 : 0);
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungSchlussabschnitte, kvtest::ValuesIn(kSchluss),
                            [](const auto& i) { return std::string(i.param.name); });

struct SchlusshinweisFall {
    const char* name;
    PtDate datum;
    // The first flag says that reading the input already left gaps, the second is the one
    // Tarifbegrenzung19a returns. Neither is needed for a provisional result: a date after the
    // stored legal status is enough.
    bool eingabeVorlaeufig, trotzQuote;
    std::vector<std::string> hinweise;  // in this order
    bool vorlaeufig;
    // Has a default so that rows without such hints can end at the flag before it.
    std::vector<steuercalc::Blattzeile> gelesen = {};  // the hints of the reading
    friend void PrintTo(const SchlusshinweisFall& f, std::ostream* os) { *os << f.name; }
};

// Makes a hint of the form the reading of the input leaves behind. The kind decides the wording:
// missing entries and missing table values are quoted by name and each kind has its own phrase,
// whereas a part left unvalued gets a general phrase without its name.
steuercalc::Blattzeile Fehlt(steuercalc::BlattText art, const char* was) {
    return steuercalc::Textzeile(art, steuercalc::Zeilenformat::Standard, was);
}
constexpr steuercalc::BlattText kAngabe = steuercalc::BlattText::FehlendeAngabe, kTabelle = steuercalc::BlattText::FehlenderTabellenwert;

// A provisional result names what it rests on: each missing entry and each missing published
// figure by name, once.
const SchlusshinweisFall kSchlusshinweise[] = {
    {"Endgueltig", PtDate(2010, 6, 1), false, false, {}, false},
    {"FehlenderTabellenwert",
     PtDate(2010, 6, 1),
     true,
     false,
     {"Vorläufige Berechnung: das Ergebnis beruht auf dem fehlenden Tabellenwert „Vervielfältiger der Anlage 9a zum BewG“ (siehe "
      "Hinweise)"},
     true,
     {Fehlt(kTabelle, "Vervielfältiger der Anlage 9a zum BewG")}},
    {"FehlendeAngaben",
     PtDate(2010, 6, 1),
     true,
     false,
     {"Vorläufige Berechnung: das Ergebnis beruht auf den fehlenden Angaben „Wohnfläche des Grundstücks 'Haus A'“ und „Tag der "
      "Veräußerung“ (siehe Hinweise)"},
     true,
     {Fehlt(kAngabe, "Wohnfläche des Grundstücks 'Haus A'"), Fehlt(kAngabe, "Wohnfläche des Grundstücks 'Haus A'"),
      Fehlt(kAngabe, "Tag der Veräußerung")}},
    {"AngabeUndRestwert",
     PtDate(2023, 6, 30),
     true,
     false,
     {"beruht auf der fehlenden Angabe „Tag der Veräußerung“ und auf einem nicht bewerteten Teil einer Forderung oder Schuld"},
     true,
     {Fehlt(kAngabe, "Tag der Veräußerung"), Fehlt(steuercalc::BlattText::RestwertNichtBewertet, "Darlehen")}},
    {"OhneBenanntenGrund", PtDate(2010, 6, 1), true, false, {"beruht auf einer unvollständigen Angabe oder Bewertung"}, true},
    {"NachRechtsstand", PtDate(2027, 3, 1), false, false, {"einem Besteuerungszeitpunkt nach dem hinterlegten Rechtsstand"}, true},
    {"BeidesUndQuote",
     PtDate(2027, 3, 1),
     true,
     true,
     {"Mit dem aktuellen Programmstand wird die Tarifbegrenzung",
      "nach dem hinterlegten Rechtsstand und auf dem fehlenden Tabellenwert „Liegenschaftszins“"},
     true,
     {Fehlt(kTabelle, "Liegenschaftszins")}},
};

class SchenkungSchlusshinweise : public ::testing::TestWithParam<SchlusshinweisFall> {};

KV_TEST_P(SchenkungSchlusshinweise, GrundDerVorlaeufigkeit) {
    const SchlusshinweisFall& f = GetParam();
    SchenkungEingabe e = Gabe(f.datum, 1);
    e.vorlaeufig = f.eingabeVorlaeufig;
    // The reasons are drawn from these hints. The same missing entry given twice is named once,
    // and two different ones are joined by "und" with the wording in the plural.
    e.eingabehinweise = f.gelesen;
    SchenkungErgebnis r;
    Steuerlauf l(e, r);
    ASSERT_TRUE(palvorncalc::Vorpruefung(l));
    // The pre-check may already have written hints, such as the one on a date after the legal
    // status. Remembering the count keeps those out of the comparison.
    const size_t vorher = r.hinweise.size();
    palvorncalc::Schlusshinweise(l, f.trotzQuote);
    std::string neu;
    for (size_t i = vorher; i < r.hinweise.size(); ++i) neu += r.hinweise[i].Beschriftung() + "\n";
    size_t ab = 0;
    for (const std::string& h : f.hinweise) {
        // As with the headings, each search starts behind the last hit. In the row with both flags
        // the hint on the relief has to come before the one on the provisional result.
        const size_t pos = neu.find(h, ab);
        ASSERT_NE(pos, std::string::npos) << h << " (in order) missing in:\n" << neu;
        ab = pos + h.size();
    }
    EXPECT_EQ(r.vorlaeufig, f.vorlaeufig);
    // An empty list lets the loop above pass without checking anything, so the silence expected of
    // a final result is checked separately.
    if (f.hinweise.empty()) {
        EXPECT_EQ(neu, "");
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchenkungSchlusshinweise, kvtest::ValuesIn(kSchlusshinweise),
                            [](const auto& i) { return std::string(i.param.name); });

}  // namespace
