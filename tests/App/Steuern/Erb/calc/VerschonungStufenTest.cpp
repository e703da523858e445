// The relief stages of business assets on their input structs: the advance deduction (§ 13a
// Abs. 9 ErbStG 2016), the relief deduction with the melting above 26 million euro (§ 13a Abs. 1
// and 10, § 13c ErbStG; § 13b Abs. 4, § 13a Abs. 8 ErbStG 2009), the deduction amount with its
// halving and ten-year bar (§ 13a Abs. 2), the loss on a sale within the holding period, the
// limited debt deduction (§ 10 Abs. 6 ErbStG), the § 13a relief before 2009 and the
// administrative-asset limits (§ 13b Abs. 2). Each case carries its working from the law; the
// amounts are checked, not the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "StufenTestHilfe.h"
#include "Tabellentest.h"
#include "Verschonung.h"
#include "law/ErbStBetraege.h"

using steuercalc::BlattText;
using stufentest::HatHinweis;

namespace {

// The first line of the stage's own list (not a sub-line) with the text `t`; none when absent.
const steuercalc::Blattzeile* ZeileMit(const steuercalc::Beitrag& b, BlattText t) {
    for (const auto& z : b.zeilen)
        if (z.text == t) return &z;
    return nullptr;
}

// ---- §§ 13a, 13b, 13c ErbStG: relief deduction and deduction amount --------------------------
struct VerschonungFall {
    const char* name;
    law::Date datum;
    bool recht2016, option, antrag;
    double produktiv, lafo;  // the favoured assets; of them farms (waived where lafo != 0)
    double erhalten, ausgeglichen, hingegeben;
    bool veraeussert;
    int jahre;
    bool abzugsbetragInAnspruch;
    // Expected.
    bool gewaehrt;
    int punkte;
    double verschonungsabschlag, optionsabschlag, abzugsbetrag, produktivDanach;
    BlattText hinweis;  // Leer: none expected
    const char* rechnung;
    friend void PrintTo(const VerschonungFall& f, std::ostream* os) { *os << f.name; }
};

class VerschonungStufe : public ::testing::TestWithParam<VerschonungFall> {};

KV_TEST_P(VerschonungStufe, Amounts) {
    const VerschonungFall& f = GetParam();
    steuercalc::VerschonungEingabe in;
    in.datum = f.datum;
    in.recht2016 = f.recht2016;
    in.produktiv = f.produktiv;
    in.betriebsvermoegen = f.produktiv - f.lafo;
    in.lafo = f.lafo;
    in.verzichtLaFo = f.lafo != 0;
    in.option = f.option;
    in.abschmelzungBeantragt = f.antrag;
    in.teilungErhalten = f.erhalten;
    in.teilungAusgeglichen = f.ausgeglichen;
    in.teilungHingegeben = f.hingegeben;
    in.veraeussert = f.veraeussert;
    in.jahre = f.jahre;
    in.veraeussertProzent = 100;
    in.abzugsbetragInAnspruch = f.abzugsbetragInAnspruch;
    in.abzugsbetragAnteil = 150000;
    in.abzugsbetrag = 150000;
    const steuercalc::VerschonungErgebnis r = steuercalc::Verschonungsabschlag(in);
    EXPECT_EQ(r.fehlt, "") << f.rechnung;
    EXPECT_EQ(r.gewaehrt, f.gewaehrt) << f.rechnung;
    EXPECT_EQ(r.abschmelzungPunkte, f.punkte) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.verschonungsabschlag, f.verschonungsabschlag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.optionsverschonungsabschlag, f.optionsabschlag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzugsbetrag, f.abzugsbetrag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzug, f.verschonungsabschlag + f.optionsabschlag + f.abzugsbetrag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.produktiv, f.produktivDanach) << f.rechnung;
    if (f.hinweis != BlattText::Leer) {
        EXPECT_TRUE(HatHinweis(r, f.hinweis)) << f.rechnung;
    }
    // Wherever a relief is granted the sheet says, in the law's words, that the payroll condition
    // is not computed, naming the rule of the law of the date: § 13a Abs. 3 ErbStG 2016
    // (ErbStG as of November 2018), § 13a Abs. 1 Sätze 2 bis 5 before (ErbStG as of 2 July 2012).
    int lohnsumme = 0;
    for (const steuercalc::Blattzeile& h : r.hinweise) {
        if (h.text != BlattText::LohnsummeNichtBerechnet) continue;
        ++lohnsumme;
        const bool ab2016 = f.datum.IsEmpty() || !(f.datum < law::Date{2016, 7, 1});
        EXPECT_EQ(h.argument, ab2016 ? "§ 13a Abs. 3 ErbStG" : "§ 13a Abs. 1 Sätze 2 bis 5 ErbStG") << f.rechnung;
        const std::string text = h.Beschriftung();
        EXPECT_NE(text.find("wird nicht berechnet"), std::string::npos) << text;
        EXPECT_NE(text.find("vermindert sich der Verschonungsabschlag mit Wirkung für die Vergangenheit in demselben prozentualen "
                            "Umfang, wie die Mindestlohnsumme unterschritten wird"),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(lohnsumme, r.gewaehrt ? 1 : 0) << f.rechnung;
    // The relief line shows the deduction granted in the fourth cell.
    const double abschlag = f.verschonungsabschlag + f.optionsabschlag;
    if (abschlag > 0) {
        const steuercalc::Blattzeile* z = ZeileMit(r, BlattText::VsVerschonungsabschlagSatz);
        ASSERT_NE(z, nullptr) << f.rechnung;
        EXPECT_DOUBLE_EQ(z->Betrag(4), -abschlag) << f.rechnung;
    }
}

constexpr BlattText kKein = BlattText::Leer;
const VerschonungFall kVerschonung[] = {
    {"Regel2016",
     {2020, 1, 1},
     true,
     false,
     false,
     1000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     0,
     850000,
     0,
     150000,
     1000000,
     kKein,
     "§ 13a Abs. 1: 85 % of 1.000.000 = 850.000; the rest 150.000 does not exceed 150.000 (Abs. 2): deducted in full"},
    {"Halbierung",
     {2020, 1, 1},
     true,
     false,
     false,
     2000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     0,
     1700000,
     0,
     75000,
     2000000,
     kKein,
     "85 % of 2.000.000 = 1.700.000; rest 300.000; § 13a Abs. 2 Satz 2: 150.000 - 50 % of (300.000 - 150.000) = 75.000"},
    {"Abschmelzung",
     {2020, 1, 1},
     true,
     false,
     true,
     30000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     5,
     24000000,
     0,
     0,
     30000000,
     kKein,
     "§ 13c Abs. 1: (30 Mio - 26 Mio) / 750.000 = 5,33 -> 5 full steps -> 85 % - 5 % = 80 % of 30 Mio = 24 Mio; rest 6 Mio: the "
     "halving 2.925.000 takes all of the 150.000"},
    {"OhneAntrag",
     {2020, 1, 1},
     true,
     false,
     false,
     30000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     false,
     5,
     0,
     0,
     0,
     30000000,
     BlattText::VsOhneAbschmelzung,
     "§ 13a Abs. 1 Satz 1: above 26 Mio without the application of § 13c no relief at all"},
    {"Vor2016OhneSchwelle",
     {2016, 6, 30},
     false,  // the law of the date, as both modules pass it
     false,
     false,
     30000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     0,
     25500000,
     0,
     0,
     30000000,
     kKein,
     "§ 37 Abs. 12: the threshold holds for acquisitions after 30.06.2016 only: 85 % of 30 Mio = 25,5 Mio; rest 4,5 Mio halves "
     "the deduction amount away"},
    {"Option90Mio",
     {2020, 1, 1},
     true,
     true,
     true,
     90000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     false,
     85,
     0,
     0,
     0,
     90000000,
     BlattText::VsNurStundung,
     "§ 13c Abs. 1 Satz 2: under the option no relief from 90 Mio (64 Mio / 750.000 = 85 steps)"},
    {"OptionAbschmelzung",
     {2020, 1, 1},
     true,
     true,
     true,
     27500000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     2,
     0,
     26950000,
     0,
     27500000,
     kKein,
     "option: (27,5 Mio - 26 Mio) / 750.000 = 2 steps -> 100 % - 2 % = 98 % of 27,5 Mio = 26.950.000; no deduction amount"},
    {"Option2012",
     {2012, 7, 2},
     false,
     true,
     false,
     1000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     0,
     0,
     1000000,
     0,
     1000000,
     kKein,
     "§ 13a Abs. 8 Nr. 4 ErbStG 2009: 100 % of 1.000.000"},
    {"OptionVerkauf",
     {2012, 7, 2},
     false,
     true,
     false,
     1000000,
     0,
     0,
     0,
     0,
     true,
     3,
     false,
     true,
     0,
     0,
     428572,
     0,
     1000000,
     BlattText::VsOptionVerkauf,
     "§ 13a Abs. 8 Nr. 2: sold after 3 of 7 years: 1.000.000 - floor(4 * 1.000.000 / 7 = 571.428,57) = 428.572"},
    {"RegelVerkauf",
     {2012, 7, 2},
     false,
     false,
     false,
     1000000,
     0,
     0,
     0,
     0,
     true,
     2,
     false,
     true,
     0,
     340000,
     0,
     0,
     1000000,
     BlattText::VsVerkauf,
     "§ 13a Abs. 5: sold after 2 of 5 years: 850.000 - 3 * 850.000 / 5 = 340.000; the deduction amount is lost"},
    {"Sperrfrist",
     {2012, 7, 2},
     false,
     false,
     false,
     1000000,
     0,
     0,
     0,
     0,
     false,
     0,
     true,
     true,
     0,
     850000,
     0,
     0,
     1000000,
     BlattText::VsAbzugsbetragSperrfrist,
     "§ 13a Abs. 2 Satz 3: the deduction amount once within ten years: 850.000 only"},
    {"Nachlassteilung",
     {2012, 7, 2},
     false,
     false,
     false,
     1000000,
     0,
     200000,
     100000,
     50000,
     false,
     0,
     false,
     true,
     0,
     892500,
     0,
     146250,
     1050000,
     kKein,
     "§ 13a Abs. 3: 1.000.000 + 100.000 counted of 200.000 received - 50.000 given = 1.050.000; 85 % = 892.500; rest 157.500: "
     "150.000 - 50 % of 7.500 = 146.250"},
    {"VerzichtLaFo",
     {2012, 7, 2},
     false,
     false,
     false,
     1000000,
     400000,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     0,
     510000,
     0,
     90000,
     600000,
     BlattText::VsVerzichtLaFo,
     "the farm relief waived: 600.000 favoured; 85 % = 510.000; the rest 90.000 deducted in full"},
    {"Art3Option2008",
     {2008, 6, 1},
     false,
     false,
     false,
     1000000,
     0,
     0,
     0,
     0,
     false,
     0,
     false,
     true,
     0,
     850000,
     0,
     150000,
     1000000,
     kKein,
     "Art. 3 ErbStRG: a death of 2008 under the 2009 law on application takes its 85 %: 850.000 + 150.000"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VerschonungStufe, kvtest::ValuesIn(kVerschonung),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 13a Abs. 6 Satz 1 ErbStG ("soweit"): a partial sale ----------------------------------
// A sale within the holding period takes the relief back only for the part sold: the relief
// deduction in the proportion of the period still to run, the year of the sale included (Satz 2),
// times that part; the deduction amount for that part, not spread over the years (Satz 2 names
// only the relief deduction). The 2009 text (Abs. 5) words it alike. 0 % typed: the whole counts
// as sold and the part is named.
struct TeilverkaufFall {
    const char* name;
    law::Date datum;
    bool recht2016, option;
    double produktiv;
    int jahre;
    double prozent;
    double verschonungsabschlag, optionsabschlag, abzugsbetrag;
    bool angabeFehlt, hinweisTeil;
    const char* rechnung;
    friend void PrintTo(const TeilverkaufFall& f, std::ostream* os) { *os << f.name; }
};
class TeilverkaufStufe : public ::testing::TestWithParam<TeilverkaufFall> {};
KV_TEST_P(TeilverkaufStufe, NurSoweitVeraeussert) {
    const TeilverkaufFall& f = GetParam();
    steuercalc::VerschonungEingabe in;
    in.datum = f.datum;
    in.recht2016 = f.recht2016;
    in.produktiv = f.produktiv;
    in.betriebsvermoegen = f.produktiv;
    in.option = f.option;
    in.veraeussert = true;
    in.jahre = f.jahre;
    in.veraeussertProzent = f.prozent;
    in.abzugsbetragAnteil = 150000;
    in.abzugsbetrag = 150000;
    const steuercalc::VerschonungErgebnis r = steuercalc::Verschonungsabschlag(in);
    EXPECT_TRUE(r.gewaehrt) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.verschonungsabschlag, f.verschonungsabschlag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.optionsverschonungsabschlag, f.optionsabschlag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzugsbetrag, f.abzugsbetrag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzug, f.verschonungsabschlag + f.optionsabschlag + f.abzugsbetrag) << f.rechnung;
    EXPECT_EQ(!r.fehlendeAngabe.empty(), f.angabeFehlt) << r.fehlendeAngabe;
    EXPECT_EQ(HatHinweis(r, BlattText::VsVerkaufTeil), f.hinweisTeil) << f.rechnung;
    // The deduction amount the sheet leaves is the one taken off.
    if (f.abzugsbetrag > 0 && !f.option) {
        const steuercalc::Blattzeile* z = ZeileMit(r, BlattText::VsVerbleibenderAbzugsbetrag);
        ASSERT_NE(z, nullptr) << f.rechnung;
        EXPECT_DOUBLE_EQ(z->Betrag(4), -f.abzugsbetrag) << f.rechnung;
    }
}
const TeilverkaufFall kTeilverkauf[] = {
    {"Haelfte2009ImZweitenJahr",
     {2012, 6, 30},
     false,
     false,
     1000000,
     1,
     50,
     510000,
     0,
     75000,
     false,
     true,
     "85 % of 1.000.000 = 850.000; sold in year 2 of 5 (one full year): 4/5 x 850.000 x 50 % = 340.000 back, 510.000 left "
     "(the whole: 4/5 x 850.000 = 680.000 back); rest at the acquisition 150.000, deduction amount 150.000, half of it sold: "
     "75.000 left"},
    {"Haelfte2009NachDreiJahren",
     {2012, 6, 30},
     false,
     false,
     1000000,
     3,
     50,
     680000,
     0,
     75000,
     false,
     true,
     "2/5 x 850.000 x 50 % = 170.000 back: 680.000; deduction amount 150.000 - 50 % = 75.000"},
    {"Viertel2016",
     {2020, 1, 1},
     true,
     false,
     2000000,
     1,
     25,
     1360000,
     0,
     56250,
     false,
     true,
     "85 % of 2.000.000 = 1.700.000; 4/5 x 1.700.000 x 25 % = 340.000 back: 1.360.000; rest at the acquisition 300.000: "
     "150.000 - (300.000 - 150.000) / 2 = 75.000, a quarter sold: 75.000 - 18.750 = 56.250"},
    {"Option2016",
     {2020, 1, 1},
     true,
     true,
     1000000,
     2,
     40,
     0,
     714286,
     0,
     false,
     true,
     "§ 13a Abs. 10: 100 % of 1.000.000; sold in year 3 of 7: 5/7 x 1.000.000 x 40 % = 285.714,28, rounded down 285.714 "
     "back: 714.286"},
    {"Ganz2016",
     {2020, 1, 1},
     true,
     false,
     1000000,
     1,
     100,
     170000,
     0,
     0,
     false,
     false,
     "all sold in year 2: 4/5 x 850.000 = 680.000 back, 170.000; the deduction amount lost whole"},
    {"AnteilFehlt2016",
     {2020, 1, 1},
     true,
     false,
     1000000,
     1,
     0,
     170000,
     0,
     0,
     true,
     false,
     "no part typed: counted whole as above, the part named"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, TeilverkaufStufe, kvtest::ValuesIn(kTeilverkauf),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 13a Abs. 9 ErbStG 2016: advance deduction -----------------------------------------------
struct VorwegFall {
    const char* name;
    double vorwegabschlag;
    double betriebsvermoegen;  // the favoured business after the deduction
    double abzug;
    const char* rechnung;
    friend void PrintTo(const VorwegFall& f, std::ostream* os) { *os << f.name; }
};

class VorwegabschlagStufe : public ::testing::TestWithParam<VorwegFall> {};

KV_TEST_P(VorwegabschlagStufe, Deduction) {
    const VorwegFall& f = GetParam();
    steuercalc::VorwegabschlagEingabe in;
    in.vorwegabschlag = f.vorwegabschlag;
    in.betriebsvermoegen = f.betriebsvermoegen;
    const steuercalc::VorwegabschlagErgebnis r = steuercalc::Vorwegabschlag(in);
    EXPECT_DOUBLE_EQ(r.abzug, f.abzug) << f.rechnung;
    if (f.abzug > 0) {
        // The heading carries the business assets before the deduction.
        const steuercalc::Blattzeile* kopf = ZeileMit(r, BlattText::VsVorwegabschlagTitel);
        ASSERT_NE(kopf, nullptr);
        ASSERT_EQ(kopf->unter.size(), 1u);
        EXPECT_DOUBLE_EQ(kopf->unter[0].Betrag(3), f.betriebsvermoegen + f.vorwegabschlag) << f.rechnung;
    } else {
        EXPECT_TRUE(r.zeilen.empty()) << f.rechnung;
    }
}

// § 13a Abs. 9 Satz 1 ErbStG 2016 grants the deduction "vor Anwendung des Absatzes 1" on the
// agreement's conditions alone: the threshold of 26 million and § 13c are no input of it (the run
// tests the relief above the threshold with and without the application).
const VorwegFall kVorweg[] = {
    {"Abzug", 300000, 700000, 300000, "the 300.000 the business stage found are deducted; heading 1.000.000"},
    {"UeberSchwelle", 7000000, 28000000, 7000000, "28 Mio after it, above 26 Mio: deducted all the same"},
    {"Keiner", 0, 700000, 0, "no advance deduction: no lines"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, VorwegabschlagStufe, kvtest::ValuesIn(kVorweg),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 10 Abs. 6 ErbStG: limited debt deduction -----------------------------------------------
struct SchuldenFall {
    const char* name;
    double produktiv, abschlag, abzugsbetrag, schulden, hingegeben;
    bool angewandt;
    double quote, abzug;
    const char* rechnung;
    friend void PrintTo(const SchuldenFall& f, std::ostream* os) { *os << f.name; }
};

class SchuldenabzugStufe : public ::testing::TestWithParam<SchuldenFall> {};

KV_TEST_P(SchuldenabzugStufe, Deduction) {
    const SchuldenFall& f = GetParam();
    steuercalc::SchuldenabzugEingabe in;
    in.produktiv = f.produktiv;
    in.verschonungsabschlag = f.abschlag;
    in.abzugsbetrag = f.abzugsbetrag;
    in.schulden = f.schulden;
    in.schuldenHingegeben = f.hingegeben;
    const steuercalc::SchuldenabzugErgebnis r = steuercalc::BegrenzterSchuldenabzug(in);
    EXPECT_EQ(r.angewandt, f.angewandt) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.quote, f.quote) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzug, f.abzug) << f.rechnung;
    if (f.angewandt) {
        const steuercalc::Blattzeile* z = ZeileMit(r, BlattText::VsGekuerzterSchuldenabzug);
        ASSERT_NE(z, nullptr);
        EXPECT_DOUBLE_EQ(z->Betrag(4), -f.abzug) << f.rechnung;
    }
}

const SchuldenFall kSchulden[] = {
    {"Regel", 2000000, 1700000, 75000, 100000, 0, true, 0.1125, 11250,
     "taxable 2.000.000 - 1.700.000 - 75.000 = 225.000 = 11,25 %; 11,25 % of 100.000 = 11.250"},
    {"QuoteAufgerundet", 3, 0, 1, 10000, 0, true, 0.6667, 6667, "2 / 3 = 66,666... % rounded up to 66,67 %; of 10.000: 6.667"},
    {"Nachlassteilung", 2000000, 1700000, 75000, 100000, 40000, true, 0.1125, 6750, "debts 100.000 - 40.000 given away = 60.000; 11,25 %"},
    {"OhneSchulden", 2000000, 1700000, 75000, 0, 0, false, 0, 0, "no debts: nothing to limit"},
    {"VollVerschont", 1000000, 1000000, 0, 50000, 0, false, 0, 0, "the optional relief leaves no taxable part: no line"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchuldenabzugStufe, kvtest::ValuesIn(kSchulden),
                            [](const auto& i) { return std::string(i.param.name); });

// ---- § 13a Abs. 1 and 2 ErbStG before 2009 ----------------------------------------------------
struct AltFall {
    const char* name;
    law::Date datum;
    double betriebsvermoegen, lafo, freibetrag;
    bool verbraucht;
    double freibetragAbzug, bewertungsabschlag, produktivDanach, schuldenFaktor;
    bool fehlt;
    const char* rechnung;
    friend void PrintTo(const AltFall& f, std::ostream* os) { *os << f.name; }
};

class Entlastung13aAltStufe : public ::testing::TestWithParam<AltFall> {};

KV_TEST_P(Entlastung13aAltStufe, AllowanceAndDeduction) {
    const AltFall& f = GetParam();
    steuercalc::Entlastung13aAltEingabe in;
    in.datum = f.datum;
    in.produktivVorhanden = true;
    in.produktiv = f.betriebsvermoegen + f.lafo;
    in.betriebsvermoegen = f.betriebsvermoegen;
    in.lafo = f.lafo;
    in.freibetragVerbraucht = f.verbraucht;
    in.freibetrag = f.freibetrag;
    const steuercalc::Entlastung13aAltErgebnis r = steuercalc::Entlastung13aAlt(in);
    EXPECT_EQ(!r.fehlt.empty(), f.fehlt) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.freibetragAbzug, f.freibetragAbzug) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.bewertungsabschlag, f.bewertungsabschlag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.abzug, f.freibetragAbzug + f.bewertungsabschlag) << f.rechnung;
    EXPECT_DOUBLE_EQ(r.produktiv, f.produktivDanach) << f.rechnung;
    EXPECT_NEAR(r.schuldenFaktor, f.schuldenFaktor, 1e-12) << f.rechnung;
    const steuercalc::Blattzeile* z = ZeileMit(r, BlattText::VsBewertungsabschlag);
    ASSERT_NE(z, nullptr);
    EXPECT_DOUBLE_EQ(z->Betrag(4), -f.bewertungsabschlag) << f.rechnung;
}

const AltFall kAlt[] = {
    {"Ab2004",
     {2005, 3, 1},
     500000,
     0,
     225000,
     false,
     225000,
     96250,
     178750,
     1.0,
     false,
     "HBeglG 2004: 225.000 allowance, 35 % of the rest 275.000 = 96.250; 178.750 remain"},
    {"Bis2003",
     {2003, 6, 1},
     200000,
     0,
     256000,
     false,
     200000,
     0,
     0,
     1.0,
     false,
     "the allowance of 256.000 cut to the 200.000 favoured; 40 % of 0"},
    {"FreibetragVerbraucht",
     {2005, 3, 1},
     500000,
     0,
     225000,
     true,
     0,
     175000,
     325000,
     1.0,
     false,
     "the allowance claimed before: 35 % of 500.000 = 175.000"},
    {"SchuldenFaktor",
     {2005, 3, 1},
     200000,
     300000,
     225000,
     false,
     225000,
     96250,
     178750,
     0.65 * 275000 / 300000,
     false,
     "§ 10 Abs. 6 Satz 5 a.F.: farm debts in the part left: 65 % of (500.000 - 225.000) / 300.000 farm = 0,5958..."},
    {"OhneGesetzeswert",
     {1995, 6, 1},
     100000,
     0,
     0,
     false,
     0,
     0,
     100000,
     1.0,
     true,
     "before 1996 no § 13a deduction: reported as missing, none taken"},
};
KV_INSTANTIATE_TEST_SUITE_P(Faelle, Entlastung13aAltStufe, kvtest::ValuesIn(kAlt), [](const auto& i) { return std::string(i.param.name); });

// ---- § 13b Abs. 2 ErbStG: administrative-asset limits ----------------------------------------
TEST(Verwaltungsgrenzen, QuotasOfTheLaw) {
    // beguenstigt: the business stays favoured; optionFaellt: under the 2016 law the declared
    // option fails and the standard relief stays (§ 13a Abs. 10 Satz 2 ErbStG 2018,
    // ErbStG as of November 2018); under the 2009 law the option beyond 10 % leaves nothing favoured
    // (§ 13a Abs. 8 Nr. 3 with § 13b Abs. 2 Satz 1 ErbStG, ErbStG as of 2 July 2012).
    struct Fall {
        bool recht2016;
        double quote, quoteGesamt;
        bool option, beguenstigt, optionFaellt;
        const char* rechnung;
    } const kFaelle[] = {
        {false, 0.5, 0.5, false, true, false, "§ 13b Abs. 2 Satz 1 ErbStG 2009: not more than 50 %"},
        {false, 0.51, 0.51, false, false, false, "2009: more than 50 %: nothing favoured"},
        {false, 0.1, 0.1, true, true, false, "§ 13a Abs. 8 Nr. 3 ErbStG 2009: the option up to 10 %"},
        {false, 0.11, 0.11, true, false, false, "2009: the option above 10 %: nothing favoured, as the law reads"},
        {true, 0.89, 0.1, false, true, false, "§ 13b Abs. 2 Satz 2 ErbStG 2016: below 90 %"},
        {true, 0.9, 0.1, false, false, false, "2016: at least 90 %: nothing favoured"},
        {true, 0.9, 0.9, true, false, false, "2016: at least 90 % with the option: nothing favoured, no option to fail"},
        {true, 0.5, 0.2, true, true, false, "§ 13a Abs. 10 Satz 2 ErbStG 2016: not more than 20 %"},
        {true, 0.5, std::nextafter(0.2, 1.0), true, true, false, "one binary step above 0,2 is the error of the division: 20 %"},
        {true, 0.5, 0.2001, true, true, true, "20,01 %: the option fails, the standard relief stays"},
        {true, 0.5, 0.2001, false, true, false, "20,01 % without the option: the standard relief"},
        // Every limit at, just below and just above it, on the quota itself (a millionth of a
        // percentage point is beyond it: "mehr als 50 Prozent", "nicht mehr als 20 Prozent").
        {false, 0.49999999, 0.49999999, false, true, false, "2009: 49,999999 %: favoured"},
        {false, 0.50000001, 0.50000001, false, false, false, "2009: 50,000001 % is more than 50 %: nothing favoured"},
        {false, 0.09999999, 0.09999999, true, true, false, "2009: option at 9,999999 %: favoured"},
        {false, 0.10000001, 0.10000001, true, false, false, "2009: option at 10,000001 %: nothing favoured"},
        {false, 0.10000001, 0.10000001, false, true, false, "2009: 10,000001 % without the option: the standard relief"},
        {true, 0.89999999, 0.1, false, true, false, "2016: 89,999999 % is below 90 %: favoured"},
        {true, 0.90000001, 0.1, false, false, false, "2016: 90,000001 %: nothing favoured"},
        {true, 0.5, 0.19999999, true, true, false, "2016: 19,999999 %: the option stands"},
        {true, 0.5, 0.20000001, true, true, true, "2016: 20,000001 % is more than 20 %: the option fails"},
    };
    for (const Fall& f : kFaelle) {
        const steuercalc::Verwaltungsgrenzen g = steuercalc::VerwaltungsgrenzenDesRechts(f.recht2016);
        ASSERT_EQ(g.fehlt, "");
        EXPECT_EQ(steuercalc::QuoteBeguenstigt(g, f.quote, f.option), f.beguenstigt) << f.rechnung;
        EXPECT_EQ(steuercalc::OptionsgrenzeUeberschritten(g, f.quote, f.quoteGesamt, f.option), f.optionFaellt) << f.rechnung;
    }
    // The quota is shown rounded to two places, with more where two would show the limit for a
    // quota on the other side of it.
    EXPECT_EQ(steuercalc::QuoteProzentText(0.20000001, 0.2), "20,000001");
    EXPECT_EQ(steuercalc::QuoteProzentText(0.199999, 0.2), "19,9999");
    EXPECT_EQ(steuercalc::QuoteProzentText(0.2, 0.2), "20,00");
    EXPECT_EQ(steuercalc::QuoteProzentText(0.542105, 0.5), "54,21");
    // § 13a Abs. 9 Satz 4 ErbStG 2016: the advance deduction at most 30 %.
    EXPECT_DOUBLE_EQ(steuercalc::VorwegabschlagProzent(35), 30);
    EXPECT_DOUBLE_EQ(steuercalc::VorwegabschlagProzent(20), 20);
    EXPECT_DOUBLE_EQ(steuercalc::VorwegabschlagProzent(-5), 0);
}

// ---- the relief figures of the law table ------------------------------------------------------
TEST(Verschonungsrecht, FiguresAsTheLawStatesThem) {
    struct Fall {
        law::Groesse groesse;
        law::Date datum;
        double erwartet;  // -1: the law held no such figure then
        const char* quelle;
    } const kFaelle[] = {
        {law::Groesse::VerwaltungsvermoegenGrenze, {2012, 7, 2}, 50, "§ 13b Abs. 2 Satz 1 ErbStG 2012 text: mehr als 50 Prozent"},
        {law::Groesse::VerwaltungsvermoegenGrenze, {2018, 11, 1}, 90, "§ 13b Abs. 2 Satz 2 ErbStG 2018 text: mindestens 90 Prozent"},
        {law::Groesse::VerwaltungsvermoegenGrenze, {2008, 12, 31}, -1, "no such limit before the ErbStRG"},
        {law::Groesse::VerwaltungsvermoegenGrenzeOption, {2012, 7, 2}, 10, "§ 13a Abs. 8 Nr. 3 ErbStG 2012 text: 10 Prozent"},
        {law::Groesse::VerwaltungsvermoegenGrenzeOption, {2018, 11, 1}, 20, "§ 13a Abs. 10 Satz 2 ErbStG 2018 text: 20 Prozent"},
        {law::Groesse::VorwegabschlagHoechstsatz, {2018, 11, 1}, 30, "§ 13a Abs. 9 Satz 4 ErbStG 2018 text: 30 Prozent"},
        {law::Groesse::VorwegabschlagHoechstsatz, {2016, 6, 30}, -1, "no advance deduction before the July-2016 rules"},
        {law::Groesse::P13aAbzugsbetragMinderung, {2012, 7, 2}, 50, "§ 13a Abs. 2 Satz 2 ErbStG 2012 text: um 50 Prozent"},
        {law::Groesse::Verschonungsabschlag, {2018, 11, 1}, 85, "§ 13a Abs. 1 ErbStG 2018 text: zu 85 Prozent"},
        {law::Groesse::Optionsverschonung, {2018, 11, 1}, 100, "§ 13a Abs. 10 Nr. 1 ErbStG 2018 text: 100 Prozent"},
        {law::Groesse::Behaltensfrist, {2018, 11, 1}, 5, "§ 13a Abs. 6 ErbStG 2018 text: fünf Jahre"},
        {law::Groesse::BehaltensfristOption, {2018, 11, 1}, 7, "§ 13a Abs. 10 Nr. 6 ErbStG 2018 text: sieben Jahre"},
        {law::Groesse::P13aAbzugsbetragSperrfrist, {2018, 11, 1}, 10, "§ 13a Abs. 2 Satz 3 ErbStG 2018 text: zehn Jahre"},
    };
    EXPECT_EQ(law::ErbStBetraegeFehler(), "");
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.quelle);
        const law::TableValue v = law::Gesetzeswert(f.groesse, f.datum);
        EXPECT_EQ(v.found, f.erwartet >= 0) << v.missing;
        if (f.erwartet >= 0) {
            EXPECT_DOUBLE_EQ(v.value, f.erwartet);
            EXPECT_NE(law::GesetzeswertQuelle(f.groesse, f.datum), "");
        }
    }
    // The threshold of § 13a Abs. 1 Satz 1 and the steps of § 13c hold for acquisitions after
    // 30.06.2016 (§ 37 Abs. 12 ErbStG); an empty date is the newest law.
    EXPECT_FALSE(steuercalc::SchwellenwertAm({2016, 6, 30}).gilt);
    const steuercalc::Schwellenwert s = steuercalc::SchwellenwertAm({2016, 7, 1});
    EXPECT_TRUE(s.gilt);
    EXPECT_EQ(s.fehlt, "");
    EXPECT_DOUBLE_EQ(s.wert, 26000000);
    EXPECT_DOUBLE_EQ(s.schritt, 750000);
    EXPECT_DOUBLE_EQ(s.optionGrenze, 90000000);
    EXPECT_TRUE(steuercalc::SchwellenwertAm({}).gilt);
}

// ---- the texts of the relief block ------------------------------------------------------------
TEST(VerschonungTexte, EveryIdHasItsText) {
    std::vector<BlattText> ids;
    for (int i = static_cast<int>(BlattText::VsVorwegabschlagTitel); i <= static_cast<int>(BlattText::VsZugeordneterFreibetrag); ++i)
        ids.push_back(static_cast<BlattText>(i));
    for (BlattText t : {BlattText::VsNurStundung, BlattText::VsFreibetrag13a, BlattText::VsSteuerbeguenstigungen13a,
                        BlattText::VsVerzichtLaFo, BlattText::VsVerzichtKapital})
        ids.push_back(t);
    for (BlattText t : ids) {
        const std::string text = steuercalc::Text(t, "X");
        EXPECT_FALSE(text.empty()) << static_cast<int>(t);
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
    // The rate of the older valuation deduction is put into its text.
    EXPECT_EQ(steuercalc::Text(BlattText::VsBewertungsabschlag, "35"), "Bewertungsabschlag 35% des Produktivvermögens");
}

}  // namespace
