// The computation run stage by stage: hints of the pre-pass, the acquirer heading, the faults
// mended in the run (each with its working from ErbStG), the allowances, the tariff and the
// credits. Amounts on the sheet are whole units, German formatted.
#include <gtest/gtest.h>

#include "AuslaendischeERBSNKSt.h"
#include "CalcTestSupport.h"
#include "ERBSNKMatchVersion.h"
#include "ERBSNKWkBezuegePerson.h"
#include "ERBVersFb.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "QuemCalcVerteilung.h"
#include "Tabellentest.h"
#include "dervint/Format.h"
#include "dervint/StrmFmt.h"
#include "tolvane/SteuernStoreList.h"

namespace {

template <class Rec, class SetT>
Rec* NeuerLaufSatz(SetT& set) {
    MapBase* m = nullptr;
    return set.CreateNewMap(m, true, false) == 0 ? static_cast<Rec*>(m) : nullptr;
}

// ---- pre-pass hints ------------------------------------------------------------------------------

TEST_F(CalcTest, ShareSumBelowHundredAndRelationshipHints) {
    Datum(2012, 6, 30);
    Erbe("A", "", 1, 2, 0);
    Erbe("B", "", 1, 3, 0);
    Erbe("C", "", 0, 0, 12);
    Rechne();
    EXPECT_TRUE(HatHinweis("Die Summe der Anteile aller Erben unterschreitet 100 Prozent. Bitte prüfen Sie die Eingaben."));
    EXPECT_TRUE(
        HatHinweis("Sie haben als Verwandschaftsverhältnis des Erwerbers sowohl 'Ehegatte' als auch "
                   "'Lebenspartner' gewählt. Bitte prüfen Sie die Eingaben."));
}

TEST_F(CalcTest, FullSharesGiveNoShareHint) {
    Datum(2012, 6, 30);
    Erbe("A", "", 1, 2, 1);
    Erbe("B", "", 1, 2, 1);
    Rechne();
    EXPECT_FALSE(HatHinweis("Die Summe der Anteile"));
}

// The empty date of death is decided once: the newest law holds in every stage. Sibling (class
// II) 1/1: bank 80.300 − lump sum 15.000 (§ 10 Abs. 5 Nr. 3 Satz 2 ErbStG for tax arising after
// 31.12.2024) = 65.300 − allowance 20.000 (§ 16 Abs. 1 Nr. 5) = 45.300, 15 % (§ 19 Abs. 1 class
// II from 2010) = 6.795.
TEST_F(CalcTest, EmptyDateOfDeathUsesTheNewestLawEverywhere) {
    Datum(0, 0, 0);
    Erbe("Kurz", "Paul", 1, 1, 5);
    Bank("Sparbuch", 80300);
    Rechne();
    EXPECT_TRUE(HatHinweis("Es wurde kein Todestag eingegeben!"));
    EXPECT_TRUE(HatHinweis("Ohne Todestag wird die Steuer nach dem ab 2010 geltenden Recht berechnet."));
    EXPECT_EQ(Betrag("persönlicher Freibetrag"), "-20.000");
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "45.300");
    EXPECT_EQ(Betrag("Individueller Steuersatz"), "15 %");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "6.795");
}

// The lump sum for estate costs by the day the tax arises (ErbStG as of June 2026, § 10
// Abs. 5 Nr. 3 Satz 2: 15 000 Euro, § 37 Abs. 21: tax arising after 31.12.2024; before,
// 10.300 euro). Child 1/1, bank 500.000, allowance 400.000 (§ 16 Abs. 1 Nr. 2), class I at 11 %
// up to 300.000 (§ 19 Abs. 1); the hardship limit (§ 19 Abs. 3) does not reach either amount:
//   31.12.2024: 500.000 − 10.300 = 489.700 − 400.000 = 89.700 at 11 % = 9.867
//   01.01.2025: 500.000 − 15.000 = 485.000 − 400.000 = 85.000 at 11 % = 9.350
// Both dates lie within the law known here: neither result is provisional.
struct PauschbetragFall {
    const char* name;
    int y, m, d;
    const char* erwerb;
    const char* steuer;
};
class Erbfallkostenpauschale : public CalcTest, public testing::WithParamInterface<PauschbetragFall> {};
KV_TEST_P(Erbfallkostenpauschale, ByTheDayTheTaxArises) {
    const PauschbetragFall& f = GetParam();
    Datum(f.y, f.m, f.d);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 500000);
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), f.erwerb);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
    EXPECT_FALSE(Doc().IstVorlaeufig());
}
KV_INSTANTIATE_TEST_SUITE_P(Tage, Erbfallkostenpauschale,
                            kvtest::Values(PauschbetragFall{"am31_12_2024", 2024, 12, 31, "89.700", "9.867"},
                                           PauschbetragFall{"am1_1_2025", 2025, 1, 1, "85.000", "9.350"}),
                            [](const auto& i) { return std::string(i.param.name); });

// The estate-cost item is valued when the main return is stored. When the date of death changes
// afterwards (in the general details or another form) and the main return is not stored again,
// the computation still takes the lump sum of the new date; the costs typed in stay as typed.
// Same case as above (child 1/1, bank 500.000, allowance 400.000, 11 %), costs typed in:
//   none, 31.12.2024 → 1.1.2025: 500.000 − 15.000 = 485.000 − 400.000 = 85.000 at 11 % = 9.350
//   none, 1.1.2025 → 31.12.2024: 500.000 − 10.300 = 489.700 − 400.000 = 89.700 at 11 % = 9.867
//   12.000, 31.12.2024 (12.000 above 10.300) → 1.1.2025 (15.000): 85.000 at 11 % = 9.350
//   16.000 on both dates (above either lump sum): 484.000 − 400.000 = 84.000 at 11 % = 9.240
struct DatumswechselFall {
    const char* name;
    double kosten;
    PtDate vorher, nachher;
    const char* erwerbVorher;
    const char* erwerbNachher;
    const char* steuerNachher;
};
class ErbfallkostenNachDatumswechsel : public CalcTest, public testing::WithParamInterface<DatumswechselFall> {};
KV_TEST_P(ErbfallkostenNachDatumswechsel, FollowTheNewDateWithoutStoringTheMainReturnAgain) {
    const DatumswechselFall& f = GetParam();
    Alt().m_Besteuerungszeitpunkt = f.vorher;
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 500000);
    St1().m_Bestattungskosten = f.kosten;
    Rechne();
    ASSERT_EQ(Betrag("Steuerpflichtiger Erwerb"), f.erwerbVorher);

    // Only the date changes; the item keeps the value stored with the main return.
    Alt().m_Besteuerungszeitpunkt = f.nachher;
    m_Doc.reset();
    m_Umgebung = std::make_unique<CQuemCalcAlternativeUmgebung>(m_Alt.get());
    m_Doc = std::make_unique<CQuemCalcDocument>(m_Umgebung.get());
    m_Doc->DoCalc();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), f.erwerbNachher);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuerNachher);
    EXPECT_FALSE(Doc().IstVorlaeufig());
    EXPECT_DOUBLE_EQ(St1().m_Bestattungskosten, f.kosten);
}
KV_INSTANTIATE_TEST_SUITE_P(
    Tage, ErbfallkostenNachDatumswechsel,
    kvtest::Values(DatumswechselFall{"PauschbetragSteigt", 0, PtDate(2024, 12, 31), PtDate(2025, 1, 1), "89.700", "85.000", "9.350"},
                   DatumswechselFall{"PauschbetragSinkt", 0, PtDate(2025, 1, 1), PtDate(2024, 12, 31), "85.000", "89.700", "9.867"},
                   DatumswechselFall{"KostenUnterNeuemPauschbetrag", 12000, PtDate(2024, 12, 31), PtDate(2025, 1, 1), "88.000", "85.000",
                                     "9.350"},
                   DatumswechselFall{"KostenUeberBeiden", 16000, PtDate(2024, 12, 31), PtDate(2025, 1, 1), "84.000", "84.000", "9.240"}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- acquirer heading ------------------------------------------------------------------------------

TEST_F(CalcTest, NegativeRelationshipSkipsTheAcquirerWithHint) {
    Datum(2012, 6, 30);
    Erbe("Ohne", "Angabe", 1, 1, -1);
    Rechne();
    EXPECT_TRUE(HatHinweis("1. Erwerber: Ohne, Angabe   Stkl. II"));
    EXPECT_TRUE(HatHinweis("Für den Erwerber wurde kein Verwandschaftsverhältnis eingetragen!"));
    EXPECT_TRUE(Blatt().empty());
}

TEST_F(CalcTest, LegateeWithoutQuotaHasNoEstateBlock) {
    Datum(2012, 6, 30);
    Erbe("Erbe", "Eva", 1, 1, 1);
    ERBErben* v = Erbe("Vermächtnis", "", 0, 0, 11);
    v->m_ErwerbAnderer = 30000;
    Bank("Girokonto", 100000);
    Rechne();
    auto rows = Blatt();
    EXPECT_EQ(rows[0], "1. Erwerber: Erbe, Eva   Stkl. I | Erbanteil: 1 / 1");
    bool kopf2 = false;
    for (const auto& r : rows)
        if (r == "2. Erwerber: Vermächtnis   Stkl. III") kopf2 = true;
    EXPECT_TRUE(kopf2);
    // class III 2012: 30.000 − 20.000 = 10.000 at 30 % = 3.000
    EXPECT_EQ(Betrag("Andere sonstige Erwerbe", 10), "30.000");
}

// ---- faults mended ---------------------------------------------------------------------------------

// § 19 Abs. 2 and 3 ErbStG: child 1/1, 2012. Bank 630.300 − 10.300 = 620.000 − 400.000 = 220.000
// taxable; foreign exempt assets 100.000 give the rate base 320.000 (band up to 600.000: 15 %).
// Hardship: 320.000 <= 334.200. Tax on the rate base = 300.000 × 11 % + 50 % × 20.000 = 43.000,
// effective rate 43.000 / 320.000 = 13,4375 %; tax on the domestic 220.000 = 29.562,50.
// (Dividing by the domestic acquisition instead would give 19,55 % and a tax of 43.000.)
TEST_F(CalcTest, HardshipWithProgressionScalesByTheRateBase) {
    Datum(2012, 6, 30);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    k->m_bProgressionsvorbehalt.SetzeJa();  // as the applications dialog stores it with the value
    k->m_AuslVermoegenSteuerwert = 100000;
    Bank("Depot", 630300);
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "220.000");
    EXPECT_EQ(Betrag("Individueller Steuersatz"), "13 %");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "29.563");
    EXPECT_TRUE(HatHinweis("Progressionsvorbehalt bei steuerfreiem Auslandsvermögen"));
    EXPECT_TRUE(HatHinweis("Es wurde der Härteausgleich angewandt"));
}

// Hardship without foreign assets, euro law 2005, class I: 57.000 taxable (band 52.000-256.000,
// 11 %; limit 57.300). Tax = 52.000 × 7 % + 50 % × 5.000 = 3.640 + 2.500 = 6.140 (not 6.270).
// Child 1/1: bank 272.300 − 10.300 = 262.000 − 205.000 = 57.000.
TEST_F(CalcTest, HardshipAtTheBandLimit) {
    Datum(2005, 5, 5);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 272300);
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "57.000");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "6.140");
}

// Mixed currency at a band limit: amounts in DM, date 2005 (euro band table). Child 1/1:
// bank 531.000 DM − lump sum 10.300 EUR = 20.145,05 DM − allowance 205.000 EUR = 400.945,15 DM
// (the euro law of 2005 converted) = 109.909,80 → 109.900 DM = 56.191,39 EUR: band 1 (above
// 52.000 EUR), hardship limit 57.300 EUR: the relief applies. The lower limit 52.000 EUR is
// converted once, to 101.703,16 DM, and its rate (7 %) is that of band 0: tax = 101.703,16 × 7 %
// + 50 % × 8.196,84 = 7.119,22 + 4.098,42 = 11.217,64 DM (10,21 %).
TEST_F(CalcTest, DMAmountsAfter2001ConvertTheBandLimitOnce) {
    Datum(2005, 5, 5, false);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 531000);
    Rechne();
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "109.900");
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "11.218");
    EXPECT_EQ(Betrag("Individueller Steuersatz"), "10 %");
}

// § 10 Abs. 1 Satz 6 ErbStG: rounding after every allowance. Spouse 1/1, 2012: bank 1.010.300 −
// 10.300 = 1.000.000 − 500.000 (§ 16 Abs. 1 Nr. 1) − pension allowance 256.000 − 12.345,67
// (§ 17 Abs. 1: capital value of the pension) = 243.654,33 → 256.345,67, rounded down 256.300;
// 11 % = 28.193.
TEST_F(CalcTest, RoundingToHundredsComesAfterTheAllowances) {
    Datum(2012, 6, 30);
    ERBErben* e = Erbe("Witwe", "Inge", 1, 1, 0);
    auto* v = NeuerLaufSatz<ERBVersFb>(e->m_objSetERBVersFb);
    ASSERT_NE(v, nullptr);
    v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v->m_KapitalwertManuell = 12345.67;
    Bank("Depot", 1010300);
    Rechne();
    EXPECT_EQ(Betrag("Erwerb insgesamt"), "1.000.000");
    EXPECT_EQ(Betrag("anzusetzender Versorgungsfreibetrag"), "-243.654");
    EXPECT_EQ(Betrag("Gerundet auf 100 Euro"), "256.300");
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "256.300");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "28.193");
}

// § 21 ErbStG: the credits together never exceed the tax. Child 1/1, 2012: 510.300 − 10.300 −
// 400.000 = 100.000 at 11 % = 11.000. Divisor 400.000 + 100.000 + 10.300 = 510.300. Credit A:
// min(9.000, 11.000 × 400.000 / 510.300 = 8.622,38) up to 8.623; credit B: min(9.000, 6.466,78)
// = 6.467, but only 11.000 − 8.623 = 2.377 are left: together 11.000, the tax becomes 0.
TEST_F(CalcTest, ForeignTaxCreditsNeverExceedTheTax) {
    Datum(2012, 6, 30);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    auto* a = NeuerLaufSatz<AuslaendischeERBSNKSt>(k->m_objSetERBAuslaendischeERBSt);
    auto* b = NeuerLaufSatz<AuslaendischeERBSNKSt>(k->m_objSetERBAuslaendischeERBSt);
    ASSERT_TRUE(a && b);
    a->m_Wert = 400000;
    a->m_Steuer = 9000;
    b->m_Wert = 300000;
    b->m_Steuer = 9000;
    Bank("Depot", 510300);
    Rechne();
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "11.000");
    EXPECT_EQ(Betrag("Anrechenbare ausländische ErbSt"), "-11.000");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "0");
}

// Compulsory portions with the new-law option on a 2008 date are deducted once, by the
// compulsory-portion burden (§ 10 Abs. 5 Nr. 2 ErbStG): claims of 20.000, heir 1/2: 10.000.
TEST_F(CalcTest, CompulsoryPortionsDeductedOnceUnderTheOption) {
    Datum(2008, 6, 30);
    Alt().m_bBerechnungRecht2009 = 1;
    Erbe("Kind", "A", 1, 2, 1);
    Erbe("Kind", "B", 1, 2, 1);
    ERBErben* p = Erbe("Pflichtteil", "C", 0, 0, 1);
    p->m_ErwerbPflichtteil = 20000;
    p->m_PflichtteilGeltend = PtDate(2008, 9, 1);
    Bank("Depot", 1000000);
    Rechne();
    int lasten = 0, ansprueche = 0;
    for (const auto& r : Blatt()) {
        if (r.rfind("Abzugsfähige Pflichtteilslast | ", 0) == 0) ++lasten;
        if (r == "Pflichtteilsansprüche | 10.000") ++ansprueche;
    }
    EXPECT_EQ(lasten, 2);      // once for each heir
    EXPECT_EQ(ansprueche, 0);  // not again among the estate liabilities
    EXPECT_EQ(Betrag("Abzugsfähige Pflichtteilslast"), "-10.000");
    EXPECT_TRUE(HatHinweis("Berechnung wurde nach neuem Recht mit alten Freibeträgen durchgeführt"));
}

TEST_F(CalcTest, CompulsoryPortionsUnderTheOlderLawAreEstateLiabilities) {
    Datum(2008, 6, 30);
    Erbe("Kind", "A", 1, 2, 1);
    Erbe("Kind", "B", 1, 2, 1);
    ERBErben* p = Erbe("Pflichtteil", "C", 0, 0, 1);
    p->m_ErwerbPflichtteil = 20000;
    Bank("Depot", 1000000);
    Rechne();
    EXPECT_EQ(Betrag("Pflichtteilsansprüche"), "10.000");
    EXPECT_FALSE(HatZeile("Abzugsfähige Pflichtteilslast"));
    // the claimant: other acquisition without the date it was claimed
    EXPECT_TRUE(HatHinweis("ein sonstiger Erwerb auf Grund eines Pflichtteilsanspruchs erfasst"));
}

// The 2016 forms no longer ask for the application under § 2 Abs. 3 ErbStG: an acquirer of a
// declaration under limited liability is limited there, also when his record holds 0 (a new
// acquirer's value, on older forms "applied"). The run leaves the record as it was.
// 2018: limited liability, no estate costs (§ 10 Abs. 6), full allowance (§ 16 Abs. 2 from
// 25.06.2017, nothing abroad) capped at the acquisition 110.300: taxable 0.
// 01.10.2016: 2.000 (§ 16 Abs. 2 until 24.06.2017); 500.000 − 2.000 = 498.000 at 15 % = 74.700.
struct NeuesFormularFall {
    int y, m, d;
    double bank;
    const char* freibetrag;
    const char* steuer;
    // The case's name in test names and messages: its taxation date.
    friend std::string Name(const NeuesFormularFall& f) { return "Stichtag" + std::to_string(f.y * 10000 + f.m * 100 + f.d); }
    friend void PrintTo(const NeuesFormularFall& f, std::ostream* os) { *os << Name(f); }
};
class NewerFormsLimited : public CalcTest, public testing::WithParamInterface<NeuesFormularFall> {};
KV_TEST_P(NewerFormsLimited, KeepTheDeclarationsLimitedLiabilityAndLeaveTheRecord) {
    const NeuesFormularFall& f = GetParam();
    Datum(f.y, f.m, f.d);
    std::vector<int> v;
    Alt().m_Version = ERBSNKMatchVersion::VersionText(ERBSNKMatchVersion::GetMatchVersion_7_2016(v));
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    erben::SetzeAntrag(*k, true);
    Bank("Depot", f.bank);
    Rechne();
    EXPECT_EQ(erben::LiesAntrag(*k), erben::Antrag::Gestellt);
    EXPECT_EQ(Betrag("persönlicher Freibetrag"), f.freibetrag);
    EXPECT_TRUE(HatZeile("Freibetrag bei beschränkter Steuerpflicht"));
    EXPECT_FALSE(HatZeile("Erbfallkosten"));
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, NewerFormsLimited,
                            kvtest::Values(NeuesFormularFall{2018, 6, 30, 110300, "-110.300", "0"},
                                           NeuesFormularFall{2016, 10, 1, 500000, "-2.000", "74.700"}),
                            [](const auto& i) { return Name(i.param); });

// § 16 Abs. 2 ErbStG as amended in 2017: child under limited liability, 2018. Domestic
// 310.300 (no estate costs: § 10 Abs. 6 limits the debts to those of the taxed assets), foreign
// 100.000: allowance 400.000 − 400.000 × 100.000 / 410.300 (= 97.489,64) = 302.510,36;
// 310.300 − 302.510,36 = 7.789,64 → 7.700 at 7 % = 539.
TEST_F(CalcTest, LimitedLiabilityFrom2017ReducesTheAllowanceByTheForeignShare) {
    Datum(2018, 6, 30);
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    erben::SetzeAntrag(*k, false);  // no application: stays limited
    k->m_AuslVermoegenSteuerwert = 100000;
    Bank("Depot", 310300);
    Rechne();
    EXPECT_EQ(Betrag("persönlicher Freibetrag"), "-302.510");
    EXPECT_TRUE(HatZeile("(ab 25.06.2017): gemindert um den Anteil"));
    EXPECT_EQ(Betrag("Steuerpflichtiger Erwerb"), "7.700");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "539");
    EXPECT_FALSE(HatZeile("Erbfallkosten"));
    EXPECT_TRUE(HatHinweis("Bei beschränkter Steuerpflicht sind Erbfallkosten nicht abzugsfähig"));
    EXPECT_FALSE(HatHinweis("Progressionsvorbehalt"));  // § 19 Abs. 2 only under unlimited liability
}

TEST_F(CalcTest, LimitedLiabilityFrom2017WithoutForeignValuesKeepsTheFullAllowance) {
    Datum(2018, 6, 30);
    kvtest::Setze(Alt().m_nSteuerpflicht, 4);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    erben::SetzeAntrag(*k, false);  // no application: stays limited
    Bank("Depot", 500000);
    Rechne();
    EXPECT_EQ(Betrag("persönlicher Freibetrag"), "-400.000");
    EXPECT_TRUE(HatZeile("voller Freibetrag"));
}

struct FlatFall {
    int y, m, d;
    bool euro;
    const char* freibetrag;
    friend std::string Name(const FlatFall& f) {
        return "Stichtag" + std::to_string(f.y * 10000 + f.m * 100 + f.d) + (f.euro ? "Euro" : "DM");
    }
    friend void PrintTo(const FlatFall& f, std::ostream* os) { *os << Name(f); }
};
class LimitedFlat : public CalcTest, public testing::WithParamInterface<FlatFall> {};
// § 16 Abs. 2 ErbStG before 25.06.2017: 2.000 euro from 2009, 1.100 euro before, 2.000 DM to
// 2001; a case kept in the other currency converts the figure of its date: 1.100 × 1,95583 =
// 2.151,41 DM (2005), 2.000 × 1,95583 = 3.911,66 DM (2010), 2.000 / 1,95583 = 1.022,58 EUR (2001).
KV_TEST_P(LimitedFlat, FlatAllowanceBefore2017) {
    const FlatFall& f = GetParam();
    Datum(f.y, f.m, f.d, f.euro);
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    erben::SetzeAntrag(*k, false);  // no application: stays limited
    Bank("Depot", 500000);
    Rechne();
    EXPECT_EQ(Betrag("persönlicher Freibetrag"), f.freibetrag);
    EXPECT_TRUE(HatZeile("in der bis 24.06.2017 geltenden Fassung"));
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, LimitedFlat,
                            kvtest::Values(FlatFall{2016, 1, 1, true, "-2.000"}, FlatFall{2017, 6, 24, true, "-2.000"},
                                           FlatFall{2005, 5, 5, true, "-1.100"}, FlatFall{2001, 6, 30, false, "-2.000"},
                                           FlatFall{2005, 5, 5, false, "-2.151"}, FlatFall{2010, 6, 30, false, "-3.912"},
                                           FlatFall{2001, 6, 30, true, "-1.023"}),
                            [](const auto& i) { return Name(i.param); });

// The application of § 2 Abs. 3 ErbStG of a child (class I) of a declaration under limited
// liability, death on 01.01.2016 (the law has the application, the forms are older than 2016),
// bank 500.000, nothing abroad, by the stored word and the acquirer's answer stand:
//   made (treated as unlimited): lump sum for estate costs 10.300 (§ 10 Abs. 5 Nr. 3), allowance
//     400.000 (§ 16 Abs. 1 Nr. 2): 500.000 − 10.300 − 400.000 = 89.700 at 11 % (§ 19 Abs. 1, up
//     to 300.000) = 9.867 (hardship § 19 Abs. 3: 75.000 × 7 % + ½ × 14.700 = 12.600, more);
//   none (limited): no estate costs (§ 10 Abs. 6), allowance 2.000 (§ 16 Abs. 2 until
//     24.06.2017): 500.000 − 2.000 = 498.000 at 15 % (up to 600.000) = 74.700 (hardship
//     300.000 × 11 % + ½ × 198.000 = 132.000, more);
//   open in an acquirer made now: worked as made, as the program always took a new acquirer's
//     word, with the application named and the result provisional;
//   damaged: worked without the application, the word named as damaged, provisional.
// Death on 01.06.2010 (before 14.12.2011): no form offers the application; one made under § 37
// Abs. 7 Satz 2 ErbStG is taken (9.867, as above), an open one is none and not asked: limited,
// allowance 2.000 (from 2009), 74.700 as above, not named.
// Death on 14.09.2023: the law has no application (§ 2 Abs. 3 repealed, § 37 Abs. 14 ErbStG), the
// acquirer is limited whatever his record holds: no estate costs (§ 10 Abs. 6 Satz 2 a.F.),
// allowance 400.000 unreduced (§ 16 Abs. 2 as of 2017: nothing outside limited liability):
// 500.000 − 400.000 = 100.000 at 11 % = 11.000 (hardship 75.000 × 7 % + ½ × 25.000 = 17.750,
// more); an application stored is named as not taken, nothing is provisional.
struct AntragRechenFall {
    const char* name;
    int stand;
    int wort;
    const char* steuer;
    bool vorlaeufig;
    const char* genannt;  // the part of the hint that names the application, or nullptr
    int y = 2016, m = 1, d = 1;
};
constexpr const char* kAntragOhneWirkung =
    "Der Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Erwerbers 'Kind' ist nicht berücksichtigt: "
    "für Erwerbe nach dem 24.06.2017 sieht das Gesetz ihn nicht mehr vor";
constexpr const char* kAntragOffen =
    "Fehlende Angabe: Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Erwerbers 'Kind' (Angaben zum "
    "Erwerber); gerechnet wie mit gestelltem Antrag";
constexpr const char* kAntragBeschaedigt =
    "Fehlende Angabe: Antrag auf Behandlung als unbeschränkt steuerpflichtig (§ 2 Abs. 3 ErbStG) des Erwerbers 'Kind' (Angaben zum "
    "Erwerber: gespeicherter Wert ";
const AntragRechenFall kAntragRechnung[] = {
    {"AltNullGestellt", 0, 0, "9.867", false, nullptr},
    {"AltEinsKeinAntrag", 0, 1, "74.700", false, nullptr},
    {"Stand1NullGestellt", 1, 0, "9.867", false, nullptr},
    {"NeuUnberuehrt", 2, 0, "9.867", true, kAntragOffen},
    {"NeuJa", 2, 0x41, "9.867", false, nullptr},
    {"NeuNein", 2, 0x4B, "74.700", false, nullptr},
    {"AltZwei", 0, 2, "74.700", true, kAntragBeschaedigt},
    {"AltSechzehn", 0, 16, "74.700", true, kAntragBeschaedigt},
    {"AltWort0xFFFF", 0, 0xFFFF, "74.700", true, kAntragBeschaedigt},
    {"NeuEins", 2, 1, "74.700", true, kAntragBeschaedigt},
    {"NeuSechzehn", 2, 16, "74.700", true, kAntragBeschaedigt},
    {"Vor2011NeuUnberuehrt", 2, 0, "74.700", false, nullptr, 2010, 6, 1},
    {"Vor2011NeuJa", 2, 0x41, "9.867", false, nullptr, 2010, 6, 1},
    {"Vor2011AltNullGestellt", 0, 0, "9.867", false, nullptr, 2010, 6, 1},
    {"Ab2017NeuUnberuehrt", 2, 0, "11.000", false, nullptr, 2023, 9, 14},
    {"Ab2017NeuJa", 2, 0x41, "11.000", false, kAntragOhneWirkung, 2023, 9, 14},
    {"Ab2017NeuNein", 2, 0x4B, "11.000", false, nullptr, 2023, 9, 14},
    {"Ab2017AltNullGestellt", 0, 0, "11.000", false, kAntragOhneWirkung, 2023, 9, 14},
    {"Ab2017Juni24NeuUnberuehrt", 2, 0, "9.867", true, kAntragOffen, 2017, 6, 24},
};
class AntragRechnung : public CalcTest, public testing::WithParamInterface<AntragRechenFall> {};
KV_TEST_P(AntragRechnung, TheOneReadingDecidesNamesAndMarksProvisional) {
    const AntragRechenFall& f = GetParam();
    Datum(f.y, f.m, f.d);
    Alt().m_Version = "3.7.91.0";
    kvtest::Setze(Alt().m_nSteuerpflicht, 2);
    ERBErben* k = Erbe("Kind", "", 1, 1, 1);
    k->m_nAntwortStand = f.stand;
    kvtest::Setze(k->m_bBeschraenkt, f.wort);
    Bank("Depot", 500000);
    Rechne();
    const std::string zeile = f.vorlaeufig ? "Zu entrichtende Erbschaftsteuer (vorläufig)" : "Zu entrichtende Erbschaftsteuer";
    EXPECT_EQ(Betrag(zeile), f.steuer) << testing::PrintToString(Blatt());
    EXPECT_EQ(Doc().IstVorlaeufig(), f.vorlaeufig);
    EXPECT_EQ(HatHinweis("Antrag auf Behandlung als unbeschränkt steuerpflichtig"), f.genannt != nullptr)
        << testing::PrintToString(Hinweise());
    if (f.genannt) EXPECT_TRUE(HatHinweis(f.genannt)) << testing::PrintToString(Hinweise());
    if (f.genannt == kAntragBeschaedigt) EXPECT_TRUE(HatHinweis("Wert " + std::to_string(f.wort) + " ist beschädigt"));
    EXPECT_EQ(kvtest::Wort(k->m_bBeschraenkt), f.wort) << "the computation leaves the word as stored";
}
KV_INSTANTIATE_TEST_SUITE_P(Worte, AntragRechnung, kvtest::ValuesIn(kAntragRechnung),
                            [](const auto& i) { return std::string(i.param.name); });

// § 13 Abs. 1 Nr. 9 ErbStG: care and support free up to 20.000 euro. Neighbour (class III) 1/1,
// 30.06.2020, bank 100.000 less the lump sum 10.300 and the allowance 20.000 (§ 16 Abs. 1 Nr. 7):
// typed 30.000 → 20.000: 49.700 at 30 % = 14.910; typed 15.000 stays: 54.700 at 30 % = 16.410.
struct PflegeFall {
    double getippt;
    const char* abzug;
    const char* steuer;
    bool hinweis;
    friend std::string Name(const PflegeFall& f) { return "Getippt" + std::to_string(static_cast<long>(f.getippt)); }
    friend void PrintTo(const PflegeFall& f, std::ostream* os) { *os << Name(f); }
};
class Pflege : public CalcTest, public testing::WithParamInterface<PflegeFall> {};
KV_TEST_P(Pflege, CareExemptionUpToTwentyThousand) {
    const PflegeFall& f = GetParam();
    Datum(2020, 6, 30);
    ERBErben* n = Erbe("Nachbar", "", 1, 1, 11);
    kvtest::Setze(n->m_bZuwendungPflege, 1);
    n->m_ZuwendungPflege = f.getippt;
    Bank("Depot", 100000);
    Rechne();
    EXPECT_EQ(Betrag("Geldzuwendung für Pflege und Unterhalt gem. § 13 Abs. 1 Nr. 9 ErbStG"), f.abzug);
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), f.steuer);
    EXPECT_EQ(HatHinweis("Die Zuwendung für Pflege und Unterhalt ist nach § 13 Abs. 1 Nr. 9 ErbStG nur bis 20.000"), f.hinweis);
    EXPECT_DOUBLE_EQ(n->m_ZuwendungPflege, f.getippt);  // the entry stays as typed
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Pflege,
                            kvtest::Values(PflegeFall{30000, "-20.000", "14.910", true}, PflegeFall{15000, "-15.000", "16.410", false}),
                            [](const auto& i) { return Name(i.param); });

// § 22 ErbStG: child 2012, 411.000 − 10.300 − 400.000 = 700 at 7 % = 49 → 0 with the hint;
// 411.100 gives 800 → 56 payable.
TEST_F(CalcTest, TaxOfFiftyOrLessIsNotAssessed) {
    Datum(2012, 6, 30);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 411000);
    Rechne();
    EXPECT_EQ(Betrag("Erbschaftsteuer auf Gesamterwerb"), "49");
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "0");
    EXPECT_TRUE(HatHinweis("(§ 22 ErbStG)"));
}

TEST_F(CalcTest, TaxAboveFiftyIsPayable) {
    Datum(2012, 6, 30);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 411100);
    Rechne();
    EXPECT_EQ(Betrag("Zu entrichtende Erbschaftsteuer"), "56");
    EXPECT_FALSE(HatHinweis("(§ 22 ErbStG)"));
}

// A pension valued with a missing published multiplier (the § 14 Abs. 1 BewG table of 2025 is
// known for age 60 only): hint naming the table, the sheet marked provisional, the tax not final.
TEST_F(CalcTest, MissingPublishedFigureMakesTheResultProvisional) {
    Datum(2025, 6, 1);
    ERBErben* e = Erbe("Witwe", "Inge", 1, 1, 0);
    auto* v = NeuerLaufSatz<ERBVersFb>(e->m_objSetERBVersFb);
    ASSERT_NE(v, nullptr);
    v->m_wLaufzeit.Setze(ERBVersFb::kLebenslang);
    v->m_Jahreswert = 12000;
    auto* p = NeuerLaufSatz<ERBSNKWkBezuegePerson>(v->m_objSetERBSNKWkBezuegePerson);
    ASSERT_NE(p, nullptr);
    p->m_Geburtstag = PtDate(1985, 1, 1);
    Bank("Depot", 1010300);
    Rechne();
    EXPECT_TRUE(Doc().IstVorlaeufig());
    EXPECT_TRUE(HatHinweis("Fehlender veröffentlichter Tabellenwert: "));
    EXPECT_EQ(Blatt()[0],
              "Vorläufige Berechnung: das Ergebnis beruht auf fehlenden Tabellenwerten oder einem späteren "
              "Rechtsstand (siehe Hinweise)");
    EXPECT_TRUE(HatZeile("Zu entrichtende Erbschaftsteuer (vorläufig)"));
}

// A lifelong benefit of a 2008 acquisition whose declaration chose the 2009 law (Art. 3
// ErbStRG) is valued by the table for that option in the computation too, not by the old
// Anlage 9 BewG: man aged 60 on 30.06.2008 (born 01.01.1948), multiplier 12.475 (table of the
// option for 2008, age 60 male); 12 instalments of 1.000 = 12.000 a year; 12.475 × 12.000 =
// 149.700, handed to the estate item.
TEST_F(CalcTest, LifelongBenefitUnderTheNewLawOptionUsesTheOptionsTable) {
    Datum(2008, 6, 30);
    Alt().m_bBerechnungRecht2009 = 1;
    Erbe("Kind", "", 1, 1, 1);
    auto* w = NeuerLaufSatz<ERBSNKWkBezuege>(Alt().m_objSetERBWkBezuege);
    ASSERT_NE(w, nullptr);
    w->m_Bezeichnung = "Leibrente";
    w->m_wLaufzeit.Setze(ERBSNKWkBezuege::kLebenslang);
    w->m_HoeheDerRate = 1000;
    w->m_nAnzahlRaten = 12;
    auto* p = NeuerLaufSatz<ERBSNKWkBezuegePerson>(w->m_objSetERBSNKWkBezuegePerson);
    ASSERT_NE(p, nullptr);
    p->m_bGeschlecht = ERBSNKWkBezuegePerson::kMaennlich;
    p->m_Geburtstag = PtDate(1948, 1, 1);
    ERBVermoegensgegenstand* item = quemcalc::NeuerGegenstand(Alt(), "Leibrente", 0);
    ASSERT_NE(item, nullptr);
    w->m_odERBVermoegensgegenstand.SetReference(item);
    Rechne();
    EXPECT_DOUBLE_EQ(w->m_Multiplikator, 12.475);
    EXPECT_DOUBLE_EQ(w->m_Kapitalwert, 149700);
    EXPECT_DOUBLE_EQ(item->m_Wert, 149700);
    EXPECT_FALSE(Doc().IstVorlaeufig());
}

// No cell of any sheet ever shows a value that is not finite; an acquirer whose quota has a
// zero denominator and a zero numerator (pure legatee) divides nothing.
TEST_F(CalcTest, NoInfiniteOrNaNValues) {
    Datum(2012, 6, 30);
    Erbe("Erbe", "", 1, 1, 1);
    ERBErben* l = Erbe("Legatar", "", 0, 0, 11);
    l->m_ErwerbAnderer = 5000;
    Erbe("Null", "", 3, 0, 5);  // denominator 0 with a numerator
    Bank("Depot", 0);
    Rechne();
    for (const auto& r : Blatt()) {
        EXPECT_EQ(r.find("n. v."), std::string::npos) << r;
        EXPECT_EQ(r.find("nan"), std::string::npos) << r;
        EXPECT_EQ(r.find("inf"), std::string::npos) << r;
    }
}

// Two calculation documents keep their own run values.
TEST_F(CalcTest, TwoDocumentsDoNotShareRunValues) {
    Datum(2012, 6, 30);
    Erbe("Kind", "", 1, 1, 1);
    Bank("Depot", 510300);
    Rechne();
    const std::string erst = Doc().SheetText(true);
    CQuemCalcAlternativeUmgebung leer(nullptr);
    CQuemCalcDocument anderes(&leer);
    anderes.DoCalc();
    EXPECT_EQ(anderes.m_Berechnung.GetCount(), 0);
    Doc().DoCalc();
    EXPECT_EQ(Doc().SheetText(true), erst);
}

// ---- chattel allowances, § 13 Abs. 1 Nr. 1 ErbStG --------------------------------------------------

struct GueterFall {
    const char* name;
    int y;
    bool euro;
    int code;
    int option;
    const char* zeile;
    const char* betrag;
};
class Gueter : public CalcTest, public testing::WithParamInterface<GueterFall> {};
// Household goods 8.000 and other goods 5.000 of the estate.
KV_TEST_P(Gueter, AllowancesByClassAndLaw) {
    const GueterFall& f = GetParam();
    Datum(f.y, 6, 30, f.euro);
    Alt().m_bBerechnungRecht2009 = static_cast<unsigned short>(f.option);
    Erbe("Erbe", "", 1, 1, f.code);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odHausrat, "Hausrat", 8000);
    quemcalc::NeuesSt1Item(Alt(), St1().m_odAndereGegenstaende, "Schmuck", 5000);
    Bank("Depot", 100000);
    Rechne();
    EXPECT_EQ(Betrag(f.zeile), f.betrag);
}
KV_INSTANTIATE_TEST_SUITE_P(Calc, Gueter,
                            kvtest::Values(
                                // class I: household goods 8.000 in full (limit 41.000), other goods 5.000 (limit 10.300/12.000)
                                GueterFall{"KlasseI_Hausrat", 2005, true, 1, 0, "Freibetrag für Hausrat", "-8.000"},
                                GueterFall{"KlasseI_Andere", 2005, true, 1, 0, "Freibetrag für andere körperliche Gegenstände", "-5.000"},
                                // class II: 13.000 together, one limit: 10.300 before the option law, 12.000 under it
                                GueterFall{"KlasseII_2005", 2005, true, 5, 0, "Freibetrag für andere körperliche Gegenstände", "-10.300"},
                                GueterFall{"KlasseII_Option", 2008, true, 5, 1, "Freibetrag für andere körperliche Gegenstände", "-12.000"},
                                GueterFall{"KlasseII_2012", 2012, true, 5, 0, "Freibetrag für andere körperliche Gegenstände", "-12.000"},
                                // DM: 13.000 below the 20.000 DM limit, deducted whole
                                GueterFall{"KlasseII_DM", 2001, false, 5, 0, "Freibetrag für andere körperliche Gegenstände", "-13.000"}),
                            [](const auto& info) { return std::string(info.param.name); });

// ---- the business-asset allowance apportionment ---------------------------------------------------

// 150.000 among two acquirers with productive assets 100.000 and 20.000, both 1/2: first pass
// 75.000 and 20.000 (capped), 55.000 left; second pass raises the first to 100.000, 30.000 left;
// the third changes nothing and ends the passes.
TEST(P13aVerteilung, PassesUntilNothingChanges) {
    std::vector<quemcalc::P13aTeil> t(2);
    t[0].produktiv = 100000;
    t[0].zaehler = 1;
    t[0].nenner = 2;
    t[1].produktiv = 20000;
    t[1].zaehler = 1;
    t[1].nenner = 2;
    quemcalc::VerteileP13aFreibetrag(150000, true, 2, t);
    EXPECT_DOUBLE_EQ(t[0].anteil, 100000);
    EXPECT_DOUBLE_EQ(t[1].anteil, 20000);
}

}  // namespace
