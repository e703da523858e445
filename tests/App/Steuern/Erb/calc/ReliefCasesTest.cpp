// Relief stages by cases: the 26-million test with its stops and the form versions that apply it,
// the deduction amount per acquirer, a sale within the holding period, renunciations, the older
// § 13a at its edges, § 19a by law period, and the preconditions check of the 2009 law. Each
// expected figure is worked by hand from the law in the case's comment.
#include <gtest/gtest.h>

#include <algorithm>

#include "CalcTestSupport.h"
#include "ERBSNKAktie.h"
#include "ERBSNKBBW202009.h"
#include "ERBSNKErwerber.h"
#include "ERBSNKKapFord.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKSt12.h"
#include "ERBSNKSt13.h"
#include "ERBSNKSt18.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"

namespace {

class ReliefCase : public CalcTest {
protected:
    void BetriebsvermoegenManuell(double wert) {
        St1().m_bManuellBVInlandWert = 1;
        quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", wert);
    }
    ERBSNKAktie* Beteiligung(const char* name, double wert, double prozent) {
        quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, name, wert, prozent);
        ERBSNKAktie* z = nullptr;
        Alt().m_objSetERBAktien.Get(z, Alt().m_objSetERBAktien.GetNum() - 1);
        return z;
    }
    ERBSNKErwerber* Eintrag(ERBSNKBBW1& kopf, const char* name, const char* vorname) {
        MapBase* m = nullptr;
        if (kopf.m_objSetERBSNKErwerber.CreateNewMap(m, true, false) != 0 || !m) return nullptr;
        auto* w = static_cast<ERBSNKErwerber*>(m);
        w->m_Name = name;
        w->m_Vorname = vorname;
        return w;
    }
    int Zaehle(const std::string& teil) const {
        int n = 0;
        for (const auto& z : Blatt())
            if (z.find(teil) != std::string::npos) ++n;
        return n;
    }
};

// § 13c ErbStG (acquisitions after 30.6.2016), child sole heir on 01.03.2017. The points are the
// full steps of 750.000 above 26.000.000; the relief is 85 (optional: 100) less the points.
struct Schmelze {
    const char* name;
    const char* version;  // form version of the declaration
    double wert;          // favoured business assets
    bool option;          // optional full relief
    bool antrag;          // melting applied for
    const char* zeile;    // expected relief line, or "" for none
    bool stopp;           // hint 31227 (only deferral or needs test)
};
const Schmelze kSchmelze[] = {
    // exactly 26 million: no melting (the test is "exceeds"): 85 % of 26.000.000
    {"Genau26Millionen", "4.0.80.0", 26000000, false, false, "Verschonungsabschlag 85% | -22.100.000", false},
    // one full step above: 84 % of 26.750.000 = 22.470.000
    {"EinSchritt", "4.0.80.0", 26750000, false, true, "Verschonungsabschlag 84% | -22.470.000", false},
    // a later form version keeps the July-2016 rules: 5 points, 80 % of 30.000.000
    {"SpaetereVersion", "4.1.0.0", 30000000, false, true, "Verschonungsabschlag 80% | -24.000.000", false},
    // the January-2016 forms: the law of the date decides (§ 37 Abs. 12 ErbStG), so a death in 2017
    // melts all the same: (30.000.000 − 26.000.000) / 750.000 = 5 full steps, 80 % of 30.000.000
    {"FruehereVersion", "3.11.0.0", 30000000, false, true, "Verschonungsabschlag 80% | -24.000.000", false},
    // not applied for above 26 million: no relief (§ 13a Abs. 1 Satz 1 ErbStG)
    {"OhneAntrag", "4.0.80.0", 30000000, false, false, "", false},
    // 85 points (89.750.000): the standard relief melts to 0, no relief line, no stop
    {"Standard85Punkte", "4.0.80.0", 89750000, false, true, "", false},
    // 86 points (90.500.000): stop
    {"Standard86Punkte", "4.0.80.0", 90500000, false, true, "", true},
    // optional relief just under 90 million: 85 points, 15 % of 89.999.999 = 13.499.999,85 → up
    {"OptionUnter90Millionen", "4.0.80.0", 89999999, true, true, "Verschonungsabschlag 15% | -13.500.000", false},
    // § 13c Abs. 1 Satz 2 ErbStG: from 90 million no optional relief although only 85 points
    {"Option90Millionen", "4.0.80.0", 90000000, true, true, "", true},
};
class SchmelzeTest : public CalcTest, public ::testing::WithParamInterface<Schmelze> {};
KV_TEST_P(SchmelzeTest, ReliefLineAndStop) {
    const Schmelze& c = GetParam();
    Datum(2017, 3, 1);
    Alt().m_Version = c.version;
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(k->m_P13abOptionsverschonung, c.option ? 1 : 0);
    kvtest::Setze(k->m_P13cAbschmelzung, c.antrag ? 1 : 0);
    St1().m_bManuellBVInlandWert = 1;
    quemcalc::NeuesSt1Item(Alt(), St1().m_odBVInland, "Betriebsvermögen", c.wert);
    Rechne();
    bool reliefZeile = false;
    for (const auto& z : Blatt())
        if (z.rfind("Verschonungsabschlag ", 0) == 0 && z.find(" | ") != std::string::npos) {
            EXPECT_EQ(z, c.zeile);
            reliefZeile = true;
        }
    EXPECT_EQ(reliefZeile, std::string(c.zeile) != "");
    EXPECT_EQ(HatHinweis("Es kommt nur eine Stundung (§ 28 ErbStG)"), c.stopp);
    if (std::string(c.name) == "OhneAntrag") {
        EXPECT_TRUE(HatHinweis("Ohne Antrag auf Abschmelzung nach § 13c ErbStG"));
    }
}
KV_INSTANTIATE_TEST_SUITE_P(Faelle, SchmelzeTest, kvtest::ValuesIn(kSchmelze),
                            [](const ::testing::TestParamInfo<Schmelze>& i) { return std::string(i.param.name); });

// The halving of the deduction amount is worked out for each acquirer: two children 3/4 and 1/4
// of business assets of 2.000.000 (2009).
// First: 1.500.000, relief 1.275.000, rest 225.000 → 150.000 − 37.500 = 112.500.
// Second: 500.000, relief 425.000, rest 75.000 ≤ 150.000 → the deduction amount is the whole
// rest, 75.000, without any cut carried over from the first.
TEST_F(ReliefCase, DeductionAmountIsHalvedForEachAcquirerOnItsOwn) {
    Datum(2009, 6, 30);
    Erbe("Kind", "A", 3, 4, 1);
    Erbe("Kind", "B", 1, 4, 1);
    BetriebsvermoegenManuell(2000000);
    Rechne();
    EXPECT_TRUE(HatZeile("Verbleibender Abzugsbetrag | 112.500 | -112.500"));
    EXPECT_TRUE(HatZeile("Abzugsbetrag | -75.000"));
    EXPECT_EQ(Zaehle("Hälftiger Betrag"), 1);
}

// Without a date of death the deduction amount is that of the newest law, as everything else in
// the run: sole heir, business assets 2.000.000, relief 85 % = 1.700.000, rest 300.000; deduction
// 150.000 − (300.000 − 150.000) / 2 = 75.000 (not 256.000 of the law before 2009).
TEST_F(ReliefCase, DeductionAmountWithoutDateOfDeathIsTheNewestLaws) {
    Datum(0, 0, 0);
    Erbe("Kind", "A", 1, 1, 1);
    BetriebsvermoegenManuell(2000000);
    Rechne();
    EXPECT_TRUE(HatZeile("Verbleibender Abzugsbetrag | 75.000 | -75.000"));
}

// A deduction amount already claimed within ten years (§ 13a Abs. 2 Satz 3 ErbStG) is refused
// with its hint; the relief deduction stays.
TEST_F(ReliefCase, DeductionAmountAlreadyClaimedIsRefused) {
    Datum(2009, 6, 30);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    kvtest::Setze(k->m_P13abAbzugsbetrag, 1);
    BetriebsvermoegenManuell(1000000);
    Rechne();
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 85% | -850.000"));
    EXPECT_FALSE(HatZeile("Abzugsbetrag |"));
    EXPECT_TRUE(
        HatHinweis("Der Abzugsbetrag nach §13a Abs. 2 ErbStG kann nur einmal innerhalb von 10 Jahren in Anspruch genommen werden."));
}

// Sale three completed years after the death (§ 13a Abs. 5 ErbStG 2009): the relief of
// 850.000 (85 % of 1.000.000) is cut by 2/5 = 340.000 to 510.000 and the deduction amount is lost.
TEST_F(ReliefCase, SaleWithinFiveYearsCutsTheReliefAndLosesTheDeductionAmount) {
    Datum(2009, 6, 30);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    kvtest::Setze(k->m_P13abVeraeussert, 1);
    k->m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
    k->m_P13abVeraeussertAnteil = 100;
    BetriebsvermoegenManuell(1000000);
    Rechne();
    EXPECT_TRUE(HatZeile("Ursprünglicher Verschonungsabschlag 85% | 850.000"));
    EXPECT_TRUE(HatZeile("Anteilige Kürzung wg. Verkauf | -340.000"));
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 85% | -510.000"));
    EXPECT_FALSE(HatZeile("Abzugsbetrag |"));
    EXPECT_TRUE(HatHinweis("innerhalb der Behaltensfrist (fünf Jahren)"));
}

// Optional relief, sale after three years: 1.000.000 cut by 4/7 (571.428,57 → 571.428).
TEST_F(ReliefCase, SaleWithinSevenYearsCutsTheOptionalRelief) {
    Datum(2009, 6, 30);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    kvtest::Setze(k->m_P13abOptionsverschonung, 1);
    kvtest::Setze(k->m_P13abVeraeussert, 1);
    k->m_P13abVeraeussertDatum = PtDate(2012, 7, 1);
    BetriebsvermoegenManuell(1000000);
    Rechne();
    EXPECT_TRUE(HatZeile("anteilige Kürzung wg. Verkauf | -571.428"));
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 100% | -428.572"));
}

// §§ 13a, 19a waived: only the hint, no relief lines; the debts related to the holding stay
// deductible in full (nothing is relieved, so § 10 Abs. 6 ErbStG limits nothing).
TEST_F(ReliefCase, WaivedReliefKeepsTheRelatedDebtsDeductible) {
    Datum(2010, 6, 30);
    ERBErben* k = Erbe("Kind", "Anna", 1, 1, 1);
    kvtest::Setze(k->m_bVerzichtP13aP19a, 1);
    ERBSNKAktie* z = Beteiligung("Beteiligung Muster GmbH", 1000000, 30);
    ERBSNKErwerber* w = Eintrag(z->m_objERBSNKBBW1, "Kind", "Anna");
    ASSERT_NE(w, nullptr);
    w->m_P13aKapSchulden = 100000;
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBSteuerschulden, "Betriebliche Schuld", 100000);
    Rechne();
    EXPECT_TRUE(HatHinweis("§§ 13a, 19a ErbStG werden nicht in Anspruch genommen"));
    EXPECT_FALSE(HatZeile("Verschonungsabschlag"));
    EXPECT_FALSE(HatZeile("Schulden und Lasten § 10 Abs. 6 ErbStG des Betriebsvermögens"));
    // 100.000 debt + 10.300 lump sum
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-110.300");
}

// Older § 13a: productive assets below the allowance share: the allowance is cut to them and the
// valuation deduction is 0 (30.06.2005: 100.000 shares, allowance 225.000 → 100.000).
TEST_F(ReliefCase, Old13aAllowanceCutToTheProductiveAssets) {
    Datum(2005, 6, 30);
    Erbe("Kind", "A", 1, 1, 1);
    Beteiligung("Beteiligung", 100000, 50);
    Rechne();
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | -100.000"));
    EXPECT_TRUE(HatZeile("Bewertungsabschlag 35% des Produktivvermögens | 0"));
    EXPECT_TRUE(HatZeile("Ansatz des Produktivvermögens | 0"));
}

// Older § 13a with the allowance claimed by an earlier acquisition: no allowance line; the
// deduction is 35 % of the whole 400.000 = 140.000.
TEST_F(ReliefCase, Old13aAllowanceAlreadyClaimed) {
    Datum(2005, 6, 30);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    kvtest::Setze(k->m_bP13Freibetrag, 1);
    Beteiligung("Beteiligung", 400000, 50);
    Rechne();
    EXPECT_FALSE(HatZeile("Freibetrag § 13a"));
    EXPECT_TRUE(HatZeile("Bewertungsabschlag 35% des Produktivvermögens | -140.000"));
}

// A holding of exactly 25 % is not favoured (more than a quarter is needed).
TEST_F(ReliefCase, HoldingOfExactlyAQuarterIsNotFavoured) {
    Datum(2005, 6, 30);
    Erbe("Kind", "A", 1, 1, 1);
    Beteiligung("Beteiligung", 400000, 25);
    Rechne();
    EXPECT_FALSE(HatZeile("Steuerbegünstigungen § 13a ErbStG"));
}

// Old-law renunciation of the share part: the hint, and nothing left to relieve.
TEST_F(ReliefCase, Old13aRenouncedSharesGiveTheHint) {
    Datum(2005, 6, 30);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    kvtest::Setze(k->m_bVerzichtKapital, 1);
    Beteiligung("Beteiligung", 400000, 50);
    Rechne();
    EXPECT_TRUE(HatHinweis("Verzicht auf § 13a ErbStG hinsichtlich der Anteile an Kapitalgesellschaften"));
    EXPECT_TRUE(HatZeile("Summe Produktivvermögen | 0"));
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | 0"));
}

// § 19a by law period, sibling sole heir with a holding of 30 % worth 2.000.000 and 100.000 bank
// (from 2009 a taxable part of 225.000 remains after relief and deduction amount).
// 2003 (after 01.08.2002, before 2004): no intermediate 31270 line and no 88 %; from 2009 the
// intermediate line without the 88 %.
struct Periode {
    const char* name;
    int jahr;
    bool zwischenzeile, achtundachtzig;
};
const Periode kPerioden[] = {{"Jahr2003", 2003, false, false}, {"Jahr2005", 2005, true, true}, {"Jahr2010", 2010, true, false}};
class Tarifbegrenzung : public CalcTest, public ::testing::WithParamInterface<Periode> {};
KV_TEST_P(Tarifbegrenzung, LinesByPeriod) {
    const Periode& p = GetParam();
    Datum(p.jahr, 6, 30);
    Erbe("Bruder", "Carl", 1, 1, 5);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Beteiligung", 2000000, 30);
    Bank("Girokonto", 100000);
    Rechne();
    int zeilen = 0;
    for (const auto& z : Blatt())
        if (z.rfind("Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG) | ", 0) == 0) ++zeilen;
    EXPECT_EQ(zeilen, p.zwischenzeile ? 2 : 1);
    EXPECT_EQ(HatZeile("davon 88 v.H."), p.achtundachtzig);
}
KV_INSTANTIATE_TEST_SUITE_P(Perioden, Tarifbegrenzung, kvtest::ValuesIn(kPerioden),
                            [](const ::testing::TestParamInfo<Periode>& i) { return std::string(i.param.name); });

// § 19a Abs. 3 ErbStG (ErbStG as of 2 July 2012): the favoured share is measured against the
// acquisition "im Sinne des § 10 Absatz 1 Satz 1 und 2", that is as far as it is taxed, after the
// exemptions of § 13. 30.06.2010, sibling sole heir (class II): holding of 30 % worth 2.000.000,
// 100.000 bank, household goods 40.000 (of them 12.000 free for class II, § 13 Abs. 1 Nr. 1
// Buchst. b). Relief 85 % = 1.700.000, deduction amount 150.000 − ½ × 150.000 = 75.000, favoured
// after relief 225.000. Acquisition 2.140.000 − 1.775.000 = 365.000 before the estate costs;
// less the 12.000 free: 353.000. 225.000 / 353.000 = 0,637393 → 63,74 % (not 225.000 / 365.000 =
// 61,65 %, the acquisition before the household-goods exemption).
TEST_F(ReliefCase, TariffLimitationRatioAfterTheExemptionsOfParagraph13) {
    Datum(2010, 6, 30);
    Erbe("Bruder", "Carl", 1, 1, 5);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Beteiligung", 2000000, 30);
    Bank("Girokonto", 100000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 40000);
    Rechne();
    bool zeile = false;
    for (const auto& z : Blatt())
        if (z.rfind("Auf begünstigtes Vermögen entfällt (Stkl. II / III) | ", 0) == 0) {
            EXPECT_EQ(z.rfind("Auf begünstigtes Vermögen entfällt (Stkl. II / III) | 63,74 % | ", 0), 0u) << z;
            zeile = true;
        }
    EXPECT_TRUE(zeile);
}

// § 19a: class I, or a class-II acquirer who waived the relief, gets no line.
TEST_F(ReliefCase, TariffLimitationOnlyForClassesTwoAndThreeWithoutWaiver) {
    Datum(2005, 6, 30);
    Erbe("Kind", "A", 1, 2, 1);
    ERBErben* b = Erbe("Bruder", "B", 1, 2, 5);
    kvtest::Setze(b->m_bVerzichtP13aP19a, 1);
    quemcalc::NeueZeile(Alt(), Alt().m_objSetERBAktien, "Beteiligung", 600000, 30);
    Rechne();
    EXPECT_FALSE(HatZeile("Verhältnis Produktiv- zu Gesamtvermögen"));
}

// § 19a Abs. 5 ErbStG (2009 law): a breach within five years loses the relief; the sale after six
// years under the standard relief keeps it.
TEST_F(ReliefCase, TariffLimitationLostOnASaleWithinFiveYears) {
    Datum(2010, 6, 30);
    ERBErben* b = Erbe("Bruder", "B", 1, 1, 5);
    kvtest::Setze(b->m_P13abVeraeussert, 1);
    b->m_P13abVeraeussertDatum = PtDate(2014, 6, 30);
    BetriebsvermoegenManuell(1000000);
    Bank("Girokonto", 500000);
    Rechne();
    EXPECT_TRUE(HatHinweis("Bei Veräußerung innerhalb 5 Jahren geht der Entlastungsbetrag"));
    EXPECT_TRUE(HatZeile("Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG) | 0"));
}
TEST_F(ReliefCase, TariffLimitationKeptOnASaleAfterSixYearsUnderTheStandardRelief) {
    Datum(2010, 6, 30);
    ERBErben* b = Erbe("Bruder", "B", 1, 1, 5);
    kvtest::Setze(b->m_P13abVeraeussert, 1);
    b->m_P13abVeraeussertDatum = PtDate(2016, 7, 1);
    BetriebsvermoegenManuell(1000000);
    Bank("Girokonto", 500000);
    Rechne();
    EXPECT_FALSE(HatHinweis("Bei Veräußerung innerhalb"));
    EXPECT_FALSE(HatZeile("Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG) | 0"));
}

// § 19a Abs. 5 ErbStG before 2009: the holding period was five years, as for § 13a. A sale five and
// a half years after a death on 30.06.2005 keeps the relief; one after four years loses it.
struct Verkauf {
    const char* name;
    PtDate datum;
    bool verloren;
};
class TariffLimitationBefore2009 : public ReliefCase, public ::testing::WithParamInterface<Verkauf> {};
KV_TEST_P(TariffLimitationBefore2009, HoldsForFiveYears) {
    Datum(2005, 6, 30);
    ERBErben* b = Erbe("Bruder", "B", 1, 1, 5);
    kvtest::Setze(b->m_P13abVeraeussert, 1);
    b->m_P13abVeraeussertDatum = GetParam().datum;
    BetriebsvermoegenManuell(1000000);
    Bank("Girokonto", 500000);
    Rechne();
    EXPECT_EQ(HatHinweis("Bei Veräußerung innerhalb 5 Jahren geht der Entlastungsbetrag"), GetParam().verloren);
    EXPECT_EQ(HatZeile("Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG) | 0"), GetParam().verloren);
}
KV_INSTANTIATE_TEST_SUITE_P(Verkaeufe, TariffLimitationBefore2009,
                            kvtest::Values(Verkauf{"afterFiveAndAHalfYears", PtDate(2010, 12, 31), false},
                                           Verkauf{"afterFourYears", PtDate(2009, 6, 30), true}),
                            [](const ::testing::TestParamInfo<Verkauf>& i) { return std::string(i.param.name); });

// The older-law manual-annex hint depends on the date alone; §§ 13c waiver hint under 2009 law.
TEST_F(ReliefCase, SequenceHints) {
    Datum(2008, 12, 31);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    k->m_P13abManuelleErfassung = 1;
    kvtest::Setze(k->m_bFreibetrag, 1);
    k->m_FreibetragZugerechnet = 100000;
    Bank("Girokonto", 100000);
    Rechne();
    EXPECT_TRUE(HatHinweis("Die 'Anlage Steuerentlastungen §§ 13a, 19a ErbStG' wurde manuell erfaßt."));
    EXPECT_TRUE(HatHinweis("Vom Erblasser zugeordneter Freibetrag nach § 13 a ErbStG: 100.000"));
    EXPECT_FALSE(HatHinweis("§ 13c ErbStG wird nicht in Anspruch genommen"));
}
TEST_F(ReliefCase, WaiverOfThirteenCGivesItsHintUnderThe2009Law) {
    Datum(2012, 6, 30);
    ERBErben* k = Erbe("Kind", "A", 1, 1, 1);
    kvtest::Setze(k->m_bVerzichtP13c, 1);
    Bank("Girokonto", 100000);
    Rechne();
    EXPECT_TRUE(HatHinweis("§ 13c ErbStG wird nicht in Anspruch genommen"));
}

// The preconditions check: a farm of the 2009 law with an administrative-asset quota of 60 %
// excludes every relief; the hint gives the quota with two decimals. An entry that applies for
// the relief without the value received gets its hint, with the suffix when it gave something.
TEST_F(ReliefCase, PreconditionsCheckHintsOnAFarm) {
    Datum(2012, 6, 30);
    Erbe("Kind", "A", 1, 1, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
    auto* f = static_cast<ERBSNKBBW202009*>(m);
    f->m_Ort = "Celle";
    f->m_Strasse = "Hofweg";
    f->m_Hausnummer = "3";
    // The run values the farm anew before the acquirers: its quota comes from its own figures,
    // 60.000 of single assets in a favoured value of 100.000.
    f->m_GrundbesitzwertBeguenstigt = 100000;
    f->m_P13abGemeinerWertEinzelwirtschaftsgueter = 60000;
    f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Celle", 0));
    MapBase* e = nullptr;
    ASSERT_EQ(f->m_objERBSNKBBW1.m_objSetERBSNKErwerber.CreateNewMap(e, true, false), 0);
    auto* w = static_cast<ERBSNKErwerber*>(e);
    w->m_Name = "Kind";
    w->m_Vorname = "A";
    w->m_P13abErbanteil.SetzeJa();
    w->m_P13abNachlassteilungHingegebenesVermoegen = 5000;
    Bank("Girokonto", 100000);
    Rechne();
    EXPECT_TRUE(
        HatHinweis("Steuerentlastung für Unternehmensvermögen - Celle, Hofweg 3: Es wurde kein 'Wert des erhaltenen Anteils' "
                   "angegeben. Das hingegebene Vermögen wird nicht berücksichtigt."));
    EXPECT_TRUE(
        HatHinweis("Die Quote des Verwaltungsvermögens für das Unternehmensvermögen 'Celle, Hofweg 3' beträgt 60,00 % und "
                   "übersteigt die zulässige Grenze. Es kann keine Regelverschonung gewährt werden."));
}

}  // namespace

namespace {

// Hints on the older-law business statement and the share valuation (30.06.2005): a statement
// without closing date and with a partnership split lacking its ratio; a share valuation whose
// shares carry different rights, without acquirers, nominal capital or holding. The statement
// hints are given for the first acquirer only, the different-rights hint for every acquirer.
TEST_F(ReliefCase, HintsOnBusinessStatementsAndShareValuations) {
    Datum(2005, 6, 30);
    Erbe("Kind", "A", 1, 2, 1);
    Erbe("Kind", "B", 1, 2, 1);
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBSt12.CreateNewMap(m, true, false), 0);
    auto* st12 = static_cast<ERBSNKSt12*>(m);
    st12->m_Firmenname = "Muster KG";
    st12->m_pobjERBSNKSt13 = new ERBSNKSt13(&m_Db);
    st12->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Muster KG", 300000));
    ASSERT_EQ(Alt().m_objSetERBSt18.CreateNewMap(m, true, false), 0);
    auto* st18 = static_cast<ERBSNKSt18*>(m);
    st18->m_Firmenname = "Beispiel GmbH";
    st18->m_bAusAnteile = 1;
    st18->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Anteile Beispiel GmbH", 200000));
    Rechne();
    const auto h = Hinweise();
    auto zaehle = [&](const std::string& text) { return std::count(h.begin(), h.end(), text); };
    EXPECT_EQ(zaehle("Anlage Betriebsvermögen - Muster KG: Es wurde kein Abschlusszeitpunkt eingetragen."), 1);
    EXPECT_EQ(zaehle("Anlage AUF - Muster KG: Es wurde kein maßgebender Gewinnverteilungsschlüssel erfasst."), 1);
    EXPECT_EQ(zaehle("Für die Anteile Beispiel GmbH wurden die Anteile unterschiedlich ausgestattet."), 2);
    EXPECT_EQ(zaehle("Anlage Anteilsbewertung - Beispiel GmbH: Es wurden keine Angaben zu den Erwerbern der Anteile gemacht"), 1);
    EXPECT_EQ(zaehle("Anlage Anteilsbewertung - Beispiel GmbH: Es wurde kein Nennkapital erfasst"), 1);
    EXPECT_EQ(zaehle("Anlage Anteilsbewertung - Beispiel GmbH: Es wurde kein Beteiligungsverhältnis erfasst."), 1);
}

}  // namespace

namespace {

// Division of the estate (§ 13b Abs. 3 ErbStG 2009), 30.06.2010: two children 1/2 each of a
// holding of 30 % worth 1.000.000 (500.000 each). A received 200.000 of favoured assets in the
// division and gave 150.000 of other assets for them: 150.000 more are favoured, 650.000 in all,
// relief 85 % = 552.500. B gave 150.000 of its favoured share away: 350.000 remain favoured,
// relief 297.500.
TEST_F(ReliefCase, EstateDivisionMovesFavouredAssetsBetweenHeirs) {
    Datum(2010, 6, 30);
    Erbe("Kind", "A", 1, 2, 1);
    Erbe("Kind", "B", 1, 2, 1);
    ERBSNKAktie* z = Beteiligung("Beteiligung Muster GmbH", 1000000, 30);
    ERBSNKErwerber* a = Eintrag(z->m_objERBSNKBBW1, "Kind", "A");
    ERBSNKErwerber* b = Eintrag(z->m_objERBSNKBBW1, "Kind", "B");
    ASSERT_TRUE(a && b);
    a->m_P13abNachlassteilungErhaltenesVermoegen = 200000;
    a->m_P13abNachlassteilungHingegebenesVermoegen = 150000;
    b->m_P13abNachlassteilungHingegebenesVermoegen = 150000;
    b->m_P13abNachlassteilungHingegebenesBeguenstigtesVermoegen = 150000;
    Rechne();
    EXPECT_TRUE(HatZeile("Aus Nachlassteilung begünstigtes erhaltenes Vermögen | 200.000"));
    EXPECT_TRUE(HatZeile("Berücksichtigung in Höhe d. hingegebenen Vermögensgegenstände | 150.000"));
    EXPECT_TRUE(HatZeile("Summe des begünstigten Vermögens | 650.000"));
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 85% | -552.500"));
    EXPECT_TRUE(HatZeile("Hingegebenes begünstigtes Vermögen bei Nachlassteilung | -150.000"));
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 85% | -297.500"));
}

}  // namespace

namespace {

// The manual business value of the main return shares the older-law allowance under every text
// of the older law (pre-pass): on 01.01.2007 and on 31.12.2006 alike the child gets the allowance
// of 225.000 on 400.000 and 35 % of the 175.000 left = 61.250 (before, the earlier date gave no
// allowance and 35 % of the whole 400.000).
TEST_F(ReliefCase, ManualValuesCountForTheOlderAllowanceFrom2007) {
    Datum(2007, 1, 1);
    Erbe("Kind", "A", 1, 1, 1);
    BetriebsvermoegenManuell(400000);
    Rechne();
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | -225.000"));
    EXPECT_TRUE(HatZeile("Bewertungsabschlag 35% des Produktivvermögens | -61.250"));
}
TEST_F(ReliefCase, ManualValuesCountForTheOlderAllowanceBefore2007Too) {
    Datum(2006, 12, 31);
    Erbe("Kind", "A", 1, 1, 1);
    BetriebsvermoegenManuell(400000);
    Rechne();
    EXPECT_TRUE(HatZeile("Freibetrag § 13a | -225.000"));
    EXPECT_TRUE(HatZeile("Bewertungsabschlag 35% des Produktivvermögens | -61.250"));
}

// A death in 2008 computed under the 2009 law by the option word: the 2009 relief runs, not the
// older § 13a (85 % of 400.000 = 340.000; rest 60.000 is the deduction amount).
TEST_F(ReliefCase, OptionWordBefore2009TakesThe2009Relief) {
    Datum(2008, 6, 30);
    Alt().m_bBerechnungRecht2009 = 1;
    Erbe("Kind", "A", 1, 1, 1);
    BetriebsvermoegenManuell(400000);
    Rechne();
    EXPECT_FALSE(HatZeile("Steuerbegünstigungen § 13a ErbStG"));
    EXPECT_TRUE(HatZeile("Verschonungsabschlag 85% | -340.000"));
    EXPECT_TRUE(HatZeile("Abzugsbetrag | -60.000"));
}

}  // namespace

namespace {

// Two farms of the 2009 law (30.06.2012), each favoured with 200.000 for the sole heir, whose
// entries name 50.000 of farm debts each: money debts are no part of a farm (§ 158 Abs. 5 BewG),
// so the favoured farm value stays 400.000; the debts, an estate loan of 100.000 typed as tied to
// the favoured assets, leave the liabilities once as the favoured assets' debts (an annex's debts
// count only as far as they are among the liabilities entered).
TEST_F(ReliefCase, SeveralFarmsTieTheirDebtsOnce) {
    Datum(2012, 6, 30);
    Erbe("Kind", "A", 1, 1, 1);
    MapBase* d = nullptr;
    ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(d, true, false), 0);
    auto* k = static_cast<ERBSNKKapFord*>(d);
    k->m_Bezeichnung = "Darlehen Höfe";
    k->m_Nennbetrag = 100000;
    k->m_nSchuldenzusammenhang = 1;
    k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Darlehen Höfe", 100000));
    for (const char* ort : {"Celle", "Uelzen"}) {
        MapBase* m = nullptr;
        ASSERT_EQ(Alt().m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
        auto* f = static_cast<ERBSNKBBW202009*>(m);
        f->m_Ort = ort;
        f->m_GrundbesitzwertManuell = 300000;
        f->m_GrundbesitzwertBeguenstigt = 200000;
        f->m_P13abGemeinerWertEinzelwirtschaftsgueter = 20000;
        f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), ort, 300000));
        ERBSNKErwerber* w = Eintrag(f->m_objERBSNKBBW1, "Kind", "A");
        ASSERT_NE(w, nullptr);
        w->m_P13aSchuldenBBW20 = 50000;
    }
    Rechne();
    EXPECT_TRUE(HatZeile("Land- und forstwirtschaftliches Vermögen | 400.000"));
    EXPECT_TRUE(HatZeile("Schulden und Lasten § 10 Abs. 6 ErbStG des Betriebsvermögens | -100.000"));
}

// The farm annex's debts tie the loan to the favoured farm and never lower its favoured value
// (§ 158 Abs. 5 BewG), so the annex amount changes no tax. 30.06.2012, child sole heir: a farm of
// the 2009 law worth 2.000.000, favoured whole (single assets 200.000: quota 10 %), a bank balance
// of 2.000.000, an estate loan of 100.000.
// Relief 85 % = 1.700.000, rest 300.000, deduction amount 150.000 − (300.000 − 150.000) / 2 =
// 75.000; after / before = 225.000 / 2.000.000 = 11,25 %: of the loan tied to the farm 11.250
// stays deductible (§ 10 Abs. 6 Satz 4 ErbStG 2009); liabilities 110.300 − 100.000 = 10.300.
// 4.000.000 − 1.700.000 − 75.000 − 11.250 − 10.300 = 2.203.450 − 400.000 = 1.803.450 → 1.803.400
// × 19 % = 342.646.
// (Taking the annex's 100.000 off the favoured value as well: 1.900.000, relief 1.615.000,
// deduction amount 82.500, 10,66 % of the loan = 10.658; 1.881.542 → 1.881.500 × 19 % = 357.485.)
struct HofschuldFall {
    const char* name;
    int code;       // the loan's typed connection
    double anlage;  // the debts on the farm annex
    const char* hinweis;
};
const HofschuldFall kHofschuld[] = {
    {"Code1MitAnlage", 1, 100000, ""},
    {"Code1OhneAnlage", 1, 0, ""},
    {"Code0MitAnlage", 0, 100000, "Die übrigen 100.000 Euro werden den Verbindlichkeiten ohne Zusammenhang entnommen"},
};
class Hofschuld : public ReliefCase, public testing::WithParamInterface<HofschuldFall> {};

KV_TEST_P(Hofschuld, FarmAnnexDebtsKeepTheFavouredValue) {
    const HofschuldFall& c = GetParam();
    Datum(2012, 6, 30);
    OhneVerkaufUndAbzug(Erbe("Kind", "A", 1, 1, 1));
    MapBase* d = nullptr;
    ASSERT_EQ(Alt().m_objSetERBDarlehen.CreateNewMap(d, true, false), 0);
    auto* k = static_cast<ERBSNKKapFord*>(d);
    k->m_Bezeichnung = "Darlehen Hof";
    k->m_Nennbetrag = 100000;
    k->m_nSchuldenzusammenhang = c.code;
    k->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Darlehen Hof", 100000));
    MapBase* m = nullptr;
    ASSERT_EQ(Alt().m_objSetERBSNKBBW202009.CreateNewMap(m, true, false), 0);
    auto* f = static_cast<ERBSNKBBW202009*>(m);
    f->m_Ort = "Celle";
    f->m_GrundbesitzwertManuell = 2000000;
    f->m_GrundbesitzwertBeguenstigt = 2000000;
    f->m_P13abGemeinerWertEinzelwirtschaftsgueter = 200000;
    f->m_odERBVermoegensgegenstand.SetReference(quemcalc::NeuerGegenstand(Alt(), "Hof Celle", 2000000));
    ERBSNKErwerber* w = Eintrag(f->m_objERBSNKBBW1, "Kind", "A");
    ASSERT_NE(w, nullptr);
    w->m_P13aSchuldenBBW20 = c.anlage;
    Bank("Girokonto", 2000000);
    Rechne();
    EXPECT_TRUE(HatZeile("Land- und forstwirtschaftliches Vermögen | 2.000.000")) << c.name;
    EXPECT_TRUE(HatZeile("Schulden und Lasten § 10 Abs. 6 ErbStG des Betriebsvermögens | -100.000")) << c.name;
    EXPECT_EQ(Betrag("Anteiliger Wert der Nachlassverbindlichkeiten"), "-10.300") << c.name;
    EXPECT_EQ(Betrag("Gekürzter Abzug der Schulden"), "-11.250") << c.name;
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "342.646") << c.name;
    if (*c.hinweis) EXPECT_TRUE(HatHinweis(c.hinweis)) << c.name;
    // The loan typed as tied says why and how much of it is not deductible: 88,75 % = 88.750.
    EXPECT_EQ(HatHinweis("Darlehensschulden in Zusammenhang mit steuerbegünstigtem Vermögen gemäß §§13a, 13b ErbStG für: Darlehen "
                         "Hof. Sie sind nur im Verhältnis des Werts des begünstigten Vermögens nach zu vor der Verschonung abzugsfähig "
                         "(11,25 %, § 10 Abs. 6 Satz 4 ErbStG): nicht abzugsfähig 88.750 von 100.000"),
              c.code == 1)
        << c.name;
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Hofschuld, kvtest::ValuesIn(kHofschuld),
                            [](const testing::TestParamInfo<HofschuldFall>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// § 19a ErbStG in its older form (before 01.08.2002), 30.06.2001 in Deutsche Mark; sibling sole
// heir of a holding of 30 % worth 1.000.000 DM and a bank balance of 200.000 DM.
// § 13a a.F.: allowance 500.000 DM, deduction 40 % of 500.000 = 200.000, 300.000 remain.
// 1.200.000 − 500.000 − 200.000 − lump sum 20.000 = 480.000 − 20.000 (class II) = 460.000 at 17 %
// (band 100.000-500.000 DM) = 78.200.
// Ratio 300.000 / (480.000 + 20.000) = 0,6. Class II part 78.200 × 0,6 = 46.920; class I 11 % of
// 460.000 = 50.600, part 30.360; relief 16.560 (rounded up); tax 61.640 DM (31.516 euro).
TEST_F(ReliefCase, TariffLimitationOlderFormInDeutscheMark) {
    Datum(2001, 6, 30, false);
    Erbe("Bruder", "Carl", 1, 1, 5);
    Beteiligung("Beteiligung", 1000000, 30);
    Bank("Girokonto", 200000);
    Rechne();
    EXPECT_EQ(Betrag("Bewertungsabschlag 40% des Produktivvermögens"), "-200.000");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "78.200");
    EXPECT_EQ(Betrag("Verhältnis Produktiv- zu Gesamtvermögen"), "60,00 %");
    EXPECT_EQ(Betrag("Auf Produktivvermögen entfallende ErbSt Stkl. II (III)"), "46.920");
    EXPECT_EQ(Betrag("Auf Produktivvermögen entfallende ErbSt Stkl. I"), "-30.360");
    EXPECT_EQ(Betrag("Tarifbegrenzung für Produktivvermögen (§ 19a ErbStG)"), "-16.560");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "61.640");
    EXPECT_EQ(Betrag("Erbschaftsteuer in EUR (nachrichtlich)"), "31.516");
}

}  // namespace
