// The valuation of the 2009-law business record, checked against figures worked out by hand:
// the value by method with the minimum value, the corporation holding and the partnership
// interest, the financial means of the 2012 form, the quotas at the relief thresholds, payroll,
// the hand-over to the estate item and the acquirers, the two relief functions of the tax
// computations, and divisions by zero that must leave finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "ERBSNKBV2009.h"
#include "Faelle.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "tolvane/SteuernStoreList.h"

namespace {

constexpr const char* kVor2012 = "";  // no version: the rules before the 2012 form
constexpr const char* kForm2012 = "3.7.91.0";
constexpr const char* kForm7_2016 = "4.0.80.0";
constexpr const char* kNach7_2016 = "4.0.81.0";

class BV2009Valuation : public TempDbTest {
protected:
    // The records go before their database closes: they still touch their objects when they go.
    void TearDown() override {
        m_Bv.reset();
        m_Item.reset();
        TempDbTest::TearDown();
    }
    // A record with a capitalised-earnings value and a net asset value when asked (0: none).
    ERBSNKBV2009& Neu(const char* version, int art, int methode, double ertragswert = -1, double substanzwert = -1) {
        m_Bv = std::make_unique<ERBSNKBV2009>(&m_Db);
        ERBSNKBV2009& bv = *m_Bv;
        bv.m_Version = version;
        kvtest::Setze(bv.m_ArtDesUnternehmens, art);
        bv.m_ArtDerErmittlung.SetzeGespeichertesWort(methode);
        if (ertragswert >= 0) {
            bv.m_pobjERBSNKEW2009 = new ERBSNKEW2009(&m_Db);
            bv.m_pobjERBSNKEW2009->m_Ertragswert = ertragswert;
        }
        if (substanzwert >= 0) {
            bv.m_pobjERBSNKSW2009 = new ERBSNKSW2009(&m_Db);
            bv.m_pobjERBSNKSW2009->m_Substanzwert = substanzwert;
        }
        return bv;
    }
    // An estate item behind the record's reference.
    ERBVermoegensgegenstand& Item(ERBSNKBV2009& bv, double wert) {
        m_Item = std::make_unique<ERBVermoegensgegenstand>(&m_Db);
        m_Item->m_Wert = wert;
        EXPECT_EQ(bv.m_odERBVermoegensgegenstand.SetReference(m_Item.get()), 0);
        return *m_Item;
    }
    // The value of the item the record refers to, as the reference delivers it.
    static double ItemWert(ERBSNKBV2009& bv) {
        auto item = bv.m_odERBVermoegensgegenstand.Fetch();
        EXPECT_TRUE(item);
        return item ? item->m_Wert : -1;
    }
    std::unique_ptr<ERBVermoegensgegenstand> m_Item;
    std::unique_ptr<ERBSNKBV2009> m_Bv;
};

// ---------------------------------------------------------------- page 2: the value by method

struct MethodCase {
    const char* name;
    const char* version;
    int art, methode, gutachtenErmittlung;
    double verkaufGewerbe, verkaufKapG, gutachtenGewerbe, gutachtenKapG, ertragswert, substanzwert, eingetragen;
    double wert;  // m_AnzusGemeinerWert afterwards
};
KV_PRINT_CASE_BY_NAME(MethodCase)

// -1 for the earnings value or the net asset value: no such sub-record.
const MethodCase kMethodCases[] = {
    // Sales: the sole business takes its own member, or the other one's value; no minimum value.
    {"VerkaufEigenerWert", kForm2012, 1, 1, 0, 400000, 0, 0, 0, -1, 900000, 0, 400000},
    {"VerkaufAusKapG", kForm2012, 1, 1, 0, 0, 500000, 0, 0, -1, -1, 0, 500000},
    {"VerkaufKapGAusGewerbe", kVor2012, 4, 1, 0, 300000, 0, 0, 0, -1, -1, 0, 300000},
    // Appraisal: the net asset value as minimum.
    {"GutachtenUnterSubstanzwert", kForm2012, 1, 512, 0, 0, 0, 100000, 0, -1, 150000, 0, 150000},
    {"GutachtenUeberSubstanzwert", kForm2012, 4, 512, 0, 0, 0, 0, 250000, -1, 150000, 0, 250000},
    {"GutachtenMitErtragswert", kForm2012, 1, 512, 1024, 0, 0, 100000, 0, 700000, -1, 0, 700000},
    {"GutachtenBit1024OhneErtragswert", kForm2012, 1, 512, 1024 | 1, 0, 0, 100000, 0, -1, -1, 0, 100000},
    // Capitalised earnings: 0 without the record, then the minimum value.
    {"ErtragswertOhneRecordMitSubstanzwert", kForm2012, 1, 1024, 0, 0, 0, 0, 0, -1, 80000, 0, 80000},
    {"ErtragswertUeberSubstanzwert", kVor2012, 1, 1024, 0, 0, 0, 0, 0, 1000000, 800000, 0, 1000000},
    {"UnbekannteMethode", kForm2012, 1, 7, 0, 1, 2, 3, 4, 5, 6, 0, 0},
    // From the July-2016 form on the value is entered and kept.
    {"EingetragenAb7_2016", kForm7_2016, 1, 1024, 0, 0, 0, 0, 0, 1000, 900000, 123456, 123456},
    {"EingetragenNach7_2016", kNach7_2016, 1, 1, 0, 400000, 0, 0, 0, -1, -1, 654321, 654321},
};

class BV2009Method : public BV2009Valuation, public ::testing::WithParamInterface<MethodCase> {};

KV_TEST_P(BV2009Method, ValueByMethodWithMinimumValue) {
    const MethodCase& c = GetParam();
    ERBSNKBV2009& bv = Neu(c.version, c.art, c.methode, c.ertragswert, c.substanzwert);
    bv.m_GutachtenErmittlung = c.gutachtenErmittlung;
    bv.m_VerkaufGWGewerbebetrieb = c.verkaufGewerbe;
    bv.m_VerkaufGWKapitalges = c.verkaufKapG;
    bv.m_GutachtenGWGewerbebetrieb = c.gutachtenGewerbe;
    bv.m_GutachtenGWKapitalges = c.gutachtenKapG;
    bv.m_AnzusGemeinerWert = c.eingetragen;
    EXPECT_EQ(bv.BerechnenS2(), 1);
    EXPECT_DOUBLE_EQ(bv.m_AnzusGemeinerWert, c.wert);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Method, kvtest::ValuesIn(kMethodCases), kvtest::ByName());

TEST_F(BV2009Valuation, SalesValueMovesToTheMemberOfTheKind) {
    ERBSNKBV2009& bv = Neu(kForm2012, 1, 1);
    bv.m_VerkaufGWKapitalges = 500000;
    bv.BerechnenS2();
    EXPECT_DOUBLE_EQ(bv.m_VerkaufGWGewerbebetrieb, 500000);
    EXPECT_DOUBLE_EQ(bv.m_VerkaufGWKapitalges, 0);
    // Head share 1/3 of 500000 = 166666.67, rounded down.
    bv.m_objERBSNKBBW1.m_Nenner = 3;
    bv.BerechnenS2();
    EXPECT_DOUBLE_EQ(bv.m_WertAnteilErwerber, 166666);
    // Without a denominator the percentage: 40 % of 500000.
    bv.m_objERBSNKBBW1.m_Nenner = 0;
    bv.m_objERBSNKBBW1.m_AnteilProzent = 40;
    bv.BerechnenS2();
    EXPECT_DOUBLE_EQ(bv.m_WertAnteilErwerber, 200000);
}

// ---------------------------------------------------------------- page 3: corporation

struct KapGCase {
    const char* name;
    const char* version;
    int methode;
    double substanzwert;  // -1: no net asset value
    double nennbetrag, je100, beteiligung, gesamt;
};
KV_PRINT_CASE_BY_NAME(KapGCase)

// Nominal capital 50000, no own shares, holding 25000, head 1/1, value 1000000, package
// surcharge 20000: nominal amount 25000.00, value per 100 of capital 1000000 × 100 / 50000 =
// 2000, holding 25000 × 1000000 / 50000 = 500000; the surcharge only where the value was not
// taken from sales and lies above the net asset value. The July-2016 form itself takes the
// entered value whole.
const KapGCase kKapGCases[] = {
    {"VerkaufOhneZuschlag", kForm2012, 1, 100, 25000, 2000, 500000, 500000},
    {"GutachtenMitZuschlag", kForm2012, 512, 100, 25000, 2000, 500000, 520000},
    {"GutachtenOhneSubstanzwert", kForm2012, 512, -1, 25000, 2000, 500000, 500000},
    {"Form7_2016Ganz", kForm7_2016, 1, -1, 0, 0, 0, 1000000},
    {"Nach7_2016Anteil", kNach7_2016, 1, -1, 25000, 2000, 500000, 500000},
};

class BV2009KapG : public BV2009Valuation, public ::testing::WithParamInterface<KapGCase> {};

KV_TEST_P(BV2009KapG, HoldingValueHandedToTheItem) {
    const KapGCase& c = GetParam();
    ERBSNKBV2009& bv = Neu(c.version, 4, c.methode, -1, c.substanzwert);
    bv.m_Nennkapital = 50000;
    bv.m_Beteiligung = 25000;
    bv.m_KapGPaketzuschlag = 20000;
    bv.m_VerkaufGWKapitalges = 1000000;
    bv.m_GutachtenGWKapitalges = 1000000;
    bv.m_AnzusGemeinerWert = 1000000;  // entered (kept from the July-2016 form on)
    Item(bv, 0);
    EXPECT_EQ(bv.Berechnen(), 1);
    EXPECT_DOUBLE_EQ(bv.m_KapGKapital, 50000);
    EXPECT_DOUBLE_EQ(bv.m_KapGNennbetragBeteiligung, c.nennbetrag);
    EXPECT_DOUBLE_EQ(bv.m_KapGWertJe100, c.je100);
    EXPECT_DOUBLE_EQ(bv.m_KapGWertBeteiligung, c.beteiligung);
    EXPECT_DOUBLE_EQ(bv.m_KapGWertGesamt, c.gesamt);
    EXPECT_DOUBLE_EQ(ItemWert(bv), c.gesamt);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009KapG, kvtest::ValuesIn(kKapGCases), kvtest::ByName());

TEST_F(BV2009Valuation, CorporationWithoutCapitalLeavesTheHoldingAtZero) {
    ERBSNKBV2009& bv = Neu(kForm2012, 4, 1);
    bv.m_Nennkapital = 1000;
    bv.m_EigeneAnteile = 1000;  // capital less own shares: 0
    bv.m_Beteiligung = 500;
    bv.m_VerkaufGWKapitalges = 1000000;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_KapGWertBeteiligung, 0);
    EXPECT_DOUBLE_EQ(bv.m_KapGWertJe100, 0);
    // Paid-in capital 1800 as the base, less own shares 1000: 800; holding 500.00 nominal.
    bv.m_bNennkapital = 1;
    bv.m_Eingezahlt = 1800;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_KapGKapital, 1800);
    EXPECT_DOUBLE_EQ(bv.m_KapGWertJe100, 125000);        // 1000000 × 100 / 800
    EXPECT_DOUBLE_EQ(bv.m_KapGWertBeteiligung, 625000);  // 500 × 1000000 / 800
}

// ---------------------------------------------------------------- page 3: partnership

TEST_F(BV2009Valuation, PartnershipInterestFromTheRemainder) {
    // July-2016 form, appraisal, entered value 600000, capital accounts 200000, the holder's
    // account 50000, partner 1/4, head 1/1, no net asset value: remainder 400000, partner's share
    // 100000, interest 50000 + 100000 = 150000, handed on 150000.
    ERBSNKBV2009& bv = Neu(kForm7_2016, 2, 512);
    bv.m_AnzusGemeinerWert = 600000;
    bv.m_PersGSumKapitalkonten = 200000;
    bv.m_PersGKapitalkonto = 50000;
    bv.m_PersGZaehler = 1;
    bv.m_PersGNenner = 4;
    Item(bv, 0);
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_PersGRestbetrag, 400000);
    EXPECT_DOUBLE_EQ(bv.m_PersGAnteilRestbetrag, 100000);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertAnteil, 150000);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertAnteilErwerber, 150000);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertGesamt, 150000);
    EXPECT_DOUBLE_EQ(ItemWert(bv), 150000);
}

TEST_F(BV2009Valuation, PartnershipFractionDefaultsAndTypedZeroSale) {
    ERBSNKBV2009& bv = Neu(kForm2012, 2, 1);
    bv.m_objERBSNKBBW1.m_Nenner = 2;
    bv.m_VerkaufGWKapitalges = 90000;
    bv.Berechnen();
    EXPECT_EQ(bv.m_PersGZaehler, 1);
    EXPECT_EQ(bv.m_PersGNenner, 1);  // stored with the record by the caller
    // Interest from the remainder: 90000, half of it acquired.
    EXPECT_DOUBLE_EQ(bv.m_PersGWertAnteil, 90000);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertAnteilErwerber, 45000);
    // A typed zero as the sales value of the interest is taken as the value.
    bv.SetGetippteNullFlag(static_cast<const void*>(&bv.m_VerkaufGWPersonenges), 1);
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_PersGWertAnteil, 0);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertGesamt, 0);
}

TEST_F(BV2009Valuation, PartnershipUnderThe2012FormWithJointAndSpecialAssets) {
    // 2012 form, sales value 800000, capital accounts 200000, the holder's 40000, partner 1/4,
    // head 1/2. Page 3: remainder 600000, partner 150000, interest 190000, acquired 95000.
    // Means: 100000 − debts 20000 = 80000; partner 20000, acquired 10000; special assets
    // 3000 − 1000 = 2000; carried 12000; base 20 % of 95000 = 19000 leaves 0 (typed zero);
    // young joint means 40000, partner 10000, acquired 5000, capped at 0.
    // Columns: 0 holds 60000 → key 15000, acquired 7500; 1 holds 4000; 2 holds 8000 → key 2000,
    // acquired 1000; 3 holds 500. Partner's administrative assets 4000 + 7500 = 11500; total
    // 11500 + 0 + 0 + 40000 = 51500; young 1000 + 500 = 1500. Quotas over 95000: 0.1210, 0.5421.
    ERBSNKBV2009& bv = Neu(kForm2012, 2, 1);
    bv.m_VerkaufGWKapitalges = 800000;
    bv.m_PersGSumKapitalkonten = 200000;
    bv.m_PersGKapitalkonto = 40000;
    bv.m_PersGZaehler = 1;
    bv.m_PersGNenner = 4;
    bv.m_objERBSNKBBW1.m_Nenner = 2;
    bv.m_Zahlungsmittel = 100000;
    bv.m_VerwvermSchulden = 20000;
    bv.m_ZahlungsmittelSBV = 3000;
    bv.m_VerwvermSchuldenSBV = 1000;
    bv.m_EinlagenGesamthandsverm = 40000;
    bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = 60000;
    bv.m_objERBSNKVerwVerm[1].m_Wertpapiere = 4000;
    bv.m_objERBSNKVerwVerm[2].m_KunstMuenzen = 8000;
    bv.m_objERBSNKVerwVerm[3].m_KunstMuenzen = 500;
    ERBSNKErwerber* e = bv.m_objERBSNKBBW1.m_objSetERBSNKErwerber.AddNew();
    ASSERT_NE(e, nullptr);
    e->m_AnteilZaehler = 1;
    e->m_AnteilNenner = 1;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_PersGWertAnteil, 190000);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertGesamt, 95000);
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel, 80000);
    EXPECT_DOUBLE_EQ(bv.m_FinanzmittelGHVAnteil, 20000);
    EXPECT_DOUBLE_EQ(bv.m_FinanzmittelGHVErwerber, 10000);
    EXPECT_DOUBLE_EQ(bv.m_FinanzmittelSBV, 2000);
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittelVerbleibend, 12000);
    EXPECT_DOUBLE_EQ(bv.m_FinanzmittelSockel, 19000);
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel2, 0);
    EXPECT_EQ(bv.GetGetippteNullFlag(static_cast<const void*>(&bv.m_VerwvermFinanzmittel2)), 1);
    EXPECT_DOUBLE_EQ(bv.m_JungeFinanzmittelGHVErwerber, 5000);
    EXPECT_DOUBLE_EQ(bv.m_JungesVerwvermoegen2, 0);
    EXPECT_DOUBLE_EQ(bv.m_SchuldenGesamt, 21000);
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKVerwVerm[0].m_PersgGewinnvertSchluessel, 15000);
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKVerwVerm[0].m_PersGErwAnteil, 7500);
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKVerwVerm[2].m_PersGErwAnteil, 1000);
    EXPECT_DOUBLE_EQ(bv.m_PersGVerwverm, 11500);
    EXPECT_DOUBLE_EQ(bv.m_SummeVerwvermGesamt, 51500);
    EXPECT_DOUBLE_EQ(bv.m_PersGJungesVerwverm, 1500);
    EXPECT_DOUBLE_EQ(bv.m_SummeJungesVerwverm, 1500);
    // The quotas as the quotients they are (no longer cut to 0,1210 and 0,5421): 11.500 / 95.000
    // and 51.500 / 95.000.
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, 11500.0 / 95000);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwvermGesamt, 51500.0 / 95000);
    // The acquirer (share 1/1) receives the partner's figures and the joint-asset figures.
    EXPECT_DOUBLE_EQ(e->m_P13abVerwaltungsvermoegen, 11500);
    EXPECT_DOUBLE_EQ(e->m_P13abJungesVerwaltungsvermoegen, 1500);
    EXPECT_DOUBLE_EQ(e->m_P13abVerwvermSchulden, 21000);
    EXPECT_DOUBLE_EQ(e->m_P13abWertAnteilGHV, 95000);
    EXPECT_DOUBLE_EQ(e->m_P13abVerwaltungsvermoegenGHV, 7500);
    EXPECT_DOUBLE_EQ(e->m_P13abJungesVerwaltungsvermoegenGHV, 1000);
    EXPECT_DOUBLE_EQ(e->m_P13abFinanzmittelGHV, 10000);
    EXPECT_DOUBLE_EQ(e->m_P13abJungeFinanzmittelGHV, 5000);
    EXPECT_DOUBLE_EQ(e->m_P13abSchuldenGHV, 20000);
}

TEST_F(BV2009Valuation, AcquirerFractionFallsBackToThePercentage) {
    ERBSNKBV2009& bv = Neu(kForm7_2016, 1, 1);
    bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = 100000;
    bv.m_VerwvermSchulden = 8000;
    bv.BerechnenOhneWeitergabe();
    ERBSNKErwerber e(&m_Db);
    e.m_AnteilProzent = 25;  // share 0/0: 25 %
    e.CalcVerwaltungsvermoegen_7_2016(&bv);
    EXPECT_DOUBLE_EQ(e.m_P13abVerwaltungsvermoegen, 25000);
    EXPECT_DOUBLE_EQ(e.m_P13abVerwvermSchulden, 2000);
    // Head without denominator and percentage: the business figures become 0, the debts stay.
    bv.m_objERBSNKBBW1.m_Nenner = 0;
    e.CalcVerwaltungsvermoegen_7_2016(&bv);
    EXPECT_DOUBLE_EQ(e.m_P13abVerwaltungsvermoegen, 0);
    EXPECT_DOUBLE_EQ(e.m_P13abVerwvermSchulden, 2000);
    e.m_P13abVerwvermSchulden = 7;
    e.CalcVerwaltungsvermoegen_7_2016(nullptr);  // nothing without a record
    EXPECT_DOUBLE_EQ(e.m_P13abVerwvermSchulden, 7);
}

// ---------------------------------------------------------------- page 4

TEST_F(BV2009Valuation, FinancialMeansOfThe2012FormWithTheTwentyPercentBase) {
    // Value 1000000 (sales); means 500000 less debts 100000 = 400000; base 20 % = 200000, so
    // 200000 count; young means 300000 − 50000 = 250000, capped at 200000. Remaining value:
    // 200000 − 200000 = 0. Quotas: (0 + 200000) / 1000000 = 0.2 and (0 + 0 + 200000) / 1000000.
    ERBSNKBV2009& bv = Neu(kForm2012, 1, 1);
    bv.m_VerkaufGWGewerbebetrieb = 1000000;
    bv.m_Zahlungsmittel = 500000;
    bv.m_VerwvermSchulden = 100000;
    bv.m_VerwvermEinlagen = 300000;
    bv.m_VerwvermEntnahmen = 50000;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel, 400000);
    EXPECT_DOUBLE_EQ(bv.m_FinanzmittelSockel, 200000);
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel2, 200000);
    EXPECT_DOUBLE_EQ(bv.m_JungesVerwvermoegen, 200000);
    EXPECT_DOUBLE_EQ(bv.m_VerbleibenderWertFinanzmittel, 0);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, 0.2);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwvermGesamt, 0.2);
    // Debts above the means: nothing counts, and the 0 is marked as typed.
    bv.m_VerwvermSchulden = 600000;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel2, 0);
    EXPECT_EQ(bv.GetGetippteNullFlag(static_cast<const void*>(&bv.m_VerwvermFinanzmittel2)), 1);
}

TEST_F(BV2009Valuation, BeforeThe2012FormOnlyTheColumnSums) {
    ERBSNKBV2009& bv = Neu(kVor2012, 1, 1);
    bv.m_VerkaufGWGewerbebetrieb = 1000000;
    bv.m_Zahlungsmittel = 500000;
    bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = 70000;
    bv.m_objERBSNKVerwVerm[2].m_KunstMuenzen = 3000;
    bv.m_LoehneUndGehaelterWj[0] = 100;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_SummeVerwvermFinanzmittel, 70000);
    EXPECT_DOUBLE_EQ(bv.m_SummeJungesVerwverm, 3000);
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel, 0);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, 0);
    EXPECT_DOUBLE_EQ(bv.m_SummeLoehne, 0);
}

struct QuoteCase {
    const char* name;
    double verwverm, wert;
    int basiswertregel;
    double basiswert, quote;
};
KV_PRINT_CASE_BY_NAME(QuoteCase)

// July-2016 form, sole business, no financial means: quota = administrative assets / value, the
// quotient itself (§ 13b Abs. 2 ErbStG compares the share, not a share cut to four places: the
// old cut made 20,000001 % into 20 % and 89,999999 % into 89,99 %); under the base-value rule the
// base value divides.
const QuoteCase kQuoteCases[] = {
    {"Zehn", 100000, 1000000, 0, 0, 0.1},
    {"Zwanzig", 200000, 1000000, 0, 0, 0.2},
    {"HauchUeberZwanzig", 200000.01, 1000000, 0, 0, 0.20000001},  // 200.000,01 / 1.000.000
    {"Fuenfzig", 500000, 1000000, 0, 0, 0.5},
    {"HauchUeberFuenfzig", 500000.01, 1000000, 0, 0, 0.50000001},
    {"Neunzig", 900000, 1000000, 0, 0, 0.9},
    {"KnappUnterNeunzig", 899999.99, 1000000, 0, 0, 0.89999999},
    {"Drittel", 1, 3, 0, 0, 1.0 / 3},
    // A value of 0 leaves nothing to divide by, as a base value of 0 does: administrative assets
    // over nothing are all the business has (quota 1), none give 0. Never relief on a zero base.
    {"OhneWertMitVerwverm", 0.25, 0, 0, 0, 1},
    {"OhneWertOhneVerwverm", 0, 0, 0, 0, 0},
    // A negative value (debts above the assets) is no base either: 100000 over −50000 would be
    // a quota of −2, below every threshold.
    {"NegativerWert", 100000, -50000, 0, 0, 1},
    {"Basiswert", 100000, 1000000, 1, 400000, 0.25},
    // A base value of 0 leaves nothing to divide by: administrative assets are all there is.
    {"BasiswertNull", 100000, 1000000, 1, 0, 1},
    {"BasiswertNullOhneVerwverm", 0, 1000000, 1, 0, 0},
};

class BV2009Quote : public BV2009Valuation, public ::testing::WithParamInterface<QuoteCase> {};

KV_TEST_P(BV2009Quote, QuotaAtTheReliefThresholds) {
    const QuoteCase& c = GetParam();
    ERBSNKBV2009& bv = Neu(kForm7_2016, 1, 1);
    bv.m_AnzusGemeinerWert = c.wert;
    bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = c.verwverm;  // the column total is refreshed first
    kvtest::Setze(bv.m_objERBSNKBasiswert.m_bBasiswertregelung, static_cast<unsigned short>(c.basiswertregel));
    bv.m_objERBSNKBasiswert.m_Basiswert = c.basiswert;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, c.quote);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwvermGesamt, c.quote);
    EXPECT_TRUE(std::isfinite(bv.m_QuoteBezugswert));
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Quote, kvtest::ValuesIn(kQuoteCases), kvtest::ByName());

// A business valued at 0 with administrative assets of 35.999.000, for every kind that has
// quotas and for both forms with financial means. The assets are booked where the kind's quota
// reads them: column 0 of a sole business or corporation, column 1 (special business assets) of
// a partnership, whose interest is then worth 0 as well. With no value to divide by, both
// quotas are 1 (100 %), never 35.999.000 (3.599.900.000 %), and no relief rests on them.
struct NullBasisCase {
    const char* name;
    const char* version;
    int art;
};
KV_PRINT_CASE_BY_NAME(NullBasisCase)

const NullBasisCase kNullBasisCases[] = {
    {"Einzelunternehmen2012", kForm2012, 1},    {"Einzelunternehmen7_2016", kForm7_2016, 1},
    {"Personengesellschaft2012", kForm2012, 2}, {"Personengesellschaft7_2016", kForm7_2016, 2},
    {"Kapitalgesellschaft2012", kForm2012, 4},  {"Kapitalgesellschaft7_2016", kForm7_2016, 4},
};

class BV2009NullBasis : public BV2009Valuation, public ::testing::WithParamInterface<NullBasisCase> {};

KV_TEST_P(BV2009NullBasis, QuotaOnAValueOfZeroIsOneNotTheAssetsThemselves) {
    const NullBasisCase& c = GetParam();
    ERBSNKBV2009& bv = Neu(c.version, c.art, 1);  // from sales, nothing entered: value 0
    bv.m_objERBSNKVerwVerm[c.art == 2 ? 1 : 0].m_Wertpapiere = 35999000;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_AnzusGemeinerWert, 0);
    EXPECT_DOUBLE_EQ(bv.m_PersGWertGesamt, 0);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, 1);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwvermGesamt, 1);
    // Nothing administrative either: nothing to count, quota 0.
    bv.m_objERBSNKVerwVerm[c.art == 2 ? 1 : 0].m_Wertpapiere = 0;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, 0);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwvermGesamt, 0);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009NullBasis, kvtest::ValuesIn(kNullBasisCases), kvtest::ByName());

TEST_F(BV2009Valuation, PayrollAverageCountsTypedZeros) {
    // Years 100, a typed zero, empty, 200, 300: sum 600 over four years = 150, plus the
    // holdings' payroll 1000 and 20.
    ERBSNKBV2009& bv = Neu(kForm2012, 1, 1);
    bv.m_LoehneUndGehaelterWj[0] = 100;
    bv.SetGetippteNullFlag(static_cast<const void*>(&bv.m_LoehneUndGehaelterWj[1]), 1);
    bv.m_LoehneUndGehaelterWj[3] = 200;
    bv.m_LoehneUndGehaelterWj[4] = 300;
    bv.m_PersGLohnsummen = 1000;
    bv.m_KapGLohnsummen = 20;
    bv.m_AnzahlBeschaeftigte = 12;
    bv.m_PersGAnzahlBeschaeftigte = 3;
    bv.m_KapGAnzahlBeschaeftigte = 1;
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_SummeLoehne, 600);
    EXPECT_DOUBLE_EQ(bv.m_DurchschnittLoehne, 150);
    EXPECT_DOUBLE_EQ(bv.m_Ausgangslohnsumme, 1170);
    EXPECT_DOUBLE_EQ(bv.m_SummeAnzahlBeschaeftigte, 16);
    // No year counts: average 0.
    for (double& l : bv.m_LoehneUndGehaelterWj) l = 0;
    bv.SetGetippteNullFlag(static_cast<const void*>(&bv.m_LoehneUndGehaelterWj[1]), 0);
    bv.BerechnenLohnsummen();
    EXPECT_DOUBLE_EQ(bv.m_DurchschnittLoehne, 0);
    EXPECT_DOUBLE_EQ(bv.m_Ausgangslohnsumme, 1020);
}

// § 13a Abs. 3 Satz 3 ErbStG (ErbStG as of November 2018: "die durchschnittliche Lohnsumme der
// letzten fünf ... Wirtschaftsjahre"; 2009: Abs. 1 Satz 3) rounds neither the average nor the
// initial payroll: worked by hand, each row the years' wages, their sum / years, + holdings.
TEST_F(BV2009Valuation, InitialPayrollIsTheAverageUncut) {
    struct Fall {
        double loehne[5];
        double durchschnitt, ausgangslohnsumme;
        const char* rechnung;
    } const kFaelle[] = {
        {{100000, 100000, 100001, 0, 0}, 100000.0 + 1.0 / 3, 100000.0 + 1.0 / 3 + 1020, "300.001 / 3 = 100.000,333...: not 100.000"},
        {{10, 11, 0, 0, 0}, 10.5, 1030.5, "21 / 2 = 10,50: not 10"},
        {{99999.99, 0, 0, 0, 0}, 99999.99, 101019.99, "one year: its wages to the cent"},
        {{500, 500, 500, 500, 501}, 500.2, 1520.2, "2.501 / 5 = 500,20"},
    };
    for (const Fall& f : kFaelle) {
        ERBSNKBV2009& bv = Neu(kForm7_2016, 1, 1);
        for (int i = 0; i < 5; ++i) bv.m_LoehneUndGehaelterWj[i] = f.loehne[i];
        bv.m_PersGLohnsummen = 1000;
        bv.m_KapGLohnsummen = 20;
        bv.BerechnenLohnsummen();
        EXPECT_NEAR(bv.m_DurchschnittLoehne, f.durchschnitt, 1e-9) << f.rechnung;
        EXPECT_NEAR(bv.m_Ausgangslohnsumme, f.ausgangslohnsumme, 1e-9) << f.rechnung;
    }
}

TEST_F(BV2009Valuation, YoungAssetLinesGoToColumnsZeroAndOneBeforeJuly2016) {
    ERBSNKBV2009& bv = Neu(kForm2012, 1, 1);
    for (double w : {1000.0, 234.0}) {
        ERBSNKJungesVerwVermoegen* j = bv.m_objSetERBSNKJungesVerwVermoegen.AddNew();
        ASSERT_NE(j, nullptr);
        j->m_Anteilwert = w;
        j->m_AnteilwertSBV = w / 2;
    }
    bv.BerechnenJungesVerwVermoegen();
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen, 1234);
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKVerwVerm[1].m_JungesVerwVermoegen, 617);
    bv.m_Version = kForm7_2016;
    bv.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen = 5;
    bv.BerechnenJungesVerwVermoegen();
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen, 5);  // entered from July 2016 on
}

// ---------------------------------------------------------------- hand-over

TEST_F(BV2009Valuation, BaseValueRuleHandsTheBaseValueOnAndLoadingHandsNothingOn) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBV2009& bv = Neu(kForm2012, 1, 1);
        bv.m_VerkaufGWGewerbebetrieb = 500000;
        kvtest::Setze(bv.m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
        bv.m_objERBSNKBasiswert.m_Basiswert = 321000;
        Item(bv, 0);
        bv.Berechnen();
        EXPECT_DOUBLE_EQ(ItemWert(bv), 321000);
        // The rule is dropped but the business is stored without a new valuation.
        kvtest::Setze(bv.m_objERBSNKBasiswert.m_bBasiswertregelung, 0);
        obj = RoundTrip(bv, "bv");  // stores the referenced item with it
    }
    m_Bv.reset();
    m_Item.reset();
    GetGlobalStoreList()->Clear();
    ERBSNKBV2009 bv(obj, 1);
    EXPECT_DOUBLE_EQ(bv.m_WertAnteilErwerber, 500000);  // the working results are there
    auto item = bv.m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->m_Wert, 321000);  // opening the business hands nothing on
    item.Reset();
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "loading wrote something";
    bv.Berechnen();
    auto after = bv.m_odERBVermoegensgegenstand.Fetch();
    ASSERT_TRUE(after);
    EXPECT_DOUBLE_EQ(after->m_Wert, 500000);
}

TEST_F(BV2009Valuation, AcquirersGetTheirPartOfTheAdministrativeAssets) {
    // Sole business, head 1/2, acquirer 1/2, column 0 total 100000: 100000 × 1/2 × 1/2 = 25000;
    // debts 8000 are the acquirer's part only: 4000. A corporation: no head share, 50000.
    for (int art : {1, 4}) {
        SCOPED_TRACE(art);
        ERBSNKBV2009& bv = Neu(kForm7_2016, art, 1);
        bv.m_objERBSNKBBW1.m_Nenner = 2;
        bv.m_AnzusGemeinerWert = 1000000;
        bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = 100000;
        bv.m_VerwvermSchulden = 8000;
        ERBSNKErwerber* e = bv.m_objERBSNKBBW1.m_objSetERBSNKErwerber.AddNew();
        ASSERT_NE(e, nullptr);
        e->m_AnteilZaehler = 1;
        e->m_AnteilNenner = 2;
        e->m_AnteilProzent = 80;  // the fraction wins
        e->m_P13aSchuldenBV2009 = 700;
        e->m_P13abSchuldenGHV = 55;
        bv.Berechnen();
        EXPECT_DOUBLE_EQ(e->m_P13abVerwaltungsvermoegen, art == 1 ? 25000 : 50000);
        EXPECT_DOUBLE_EQ(e->m_P13abVerwvermSchulden, 4000);
        EXPECT_DOUBLE_EQ(e->m_P13abSchuldenGHV, 55);  // only a partnership sets the joint-asset figures
        EXPECT_DOUBLE_EQ(bv.m_SummeSchuldenErwerber, 700);
    }
}

// ---------------------------------------------------------------- relief figures

struct RestCase {
    const char* name;
    double F, J, S, W;
    bool sockel;
    double rest;
};
KV_PRINT_CASE_BY_NAME(RestCase)

// r = max(0, F − J); r −= min(r, S); with the base amount r −= ⌊0.15 W⌋; not below 0.
const RestCase kRestCases[] = {
    {"OhneSockel", 300000, 50000, 100000, 1000000, false, 150000},
    {"MitSockel", 300000, 50000, 100000, 1000000, true, 0},
    {"SockelTeilweise", 300000, 0, 0, 1000000, true, 150000},
    {"JungeUeberMitteln", 100, 500, 0, 0, false, 0},
    {"SchuldenUeberRest", 1000, 0, 5000, 0, false, 0},
};

class BV2009Rest : public ::testing::TestWithParam<RestCase> {};

KV_TEST_P(BV2009Rest, RemainingValueOfFinancialMeans) {
    const RestCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ERBSNKBV2009::BerechnenVerbleibenderWertDerFinanzmittel(c.F, c.J, c.S, c.W, c.sockel), c.rest);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Rest, kvtest::ValuesIn(kRestCases), kvtest::ByName());

TEST(BV2009Beguenstigt, FavouredAssetsByHand) {
    // W 1000000, A 200000: V 200000, no debts, N 200000, H ⌈0.1 × 800000⌉ = 80000,
    // result 1000000 − 120000 = 880000.
    EXPECT_DOUBLE_EQ(ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(1000000, 200000, 0, 0, 0, 0, 0), 880000);
    // W 1000, A 200, F 50, S 100: u 50, D 50, V 200, P 200 × 50 / 1050 = 9.5238, N 190.4762,
    // H ⌈0.1 × 809.5238⌉ = 81, result 1000 − 109.4762 = 890.5238 (not rounded).
    EXPECT_NEAR(ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(1000, 200, 50, 0, 0, 100, 0), 1000 - (200 - 200.0 * 50 / 1050 - 81), 1e-9);
    // W + D = 0: no pro-rata debts, no division.
    const double r = ERBSNKBV2009::BerechnenBeguenstigtesVermoegen(0, 10, 0, 0, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_DOUBLE_EQ(r, -10);
}

// ---------------------------------------------------------------- relief rules of the date

// A sole business worth 5.000.000 (sales) with securities of 1.500.000, cash and claims of
// 2.000.000, debts of 500.000 and the 15 % base; the same entries on the 2012 form and on the
// July-2016 form, computed by the rules of the date of the tax set on the record (§ 37 Abs. 8 and
// 12 ErbStG, ErbStG as of November 2018), whatever its form:
//   2009 law (tax before 7.6.2013): no financial means; quota 1.500.000 / 5.000.000 = 30 %
//     (§ 13b Abs. 2 ErbStG as of 2 July 2012, 1387-1389).
//   2013 (AmtshilfeRLUmsG, § 13b Abs. 2 Satz 2 Nr. 4a a.F.): financial means 2.000.000 − 500.000
//     = 1.500.000, of which the part above 20 % of the value (1.000.000) counts: 500.000; quota
//     (1.500.000 + 500.000) / 5.000.000 = 40 %; the debts are set off once only, the remaining
//     value is 0.
//   2016 law: the gross quota (1.500.000 + 2.000.000) / 5.000.000 = 70 %
//     (§ 13b Abs. 2 ErbStG as of November 2018); the financial means less the debts once, above 15 %
//     of the value (2.000.000 − 500.000 − 750.000 = 750.000, § 13b Abs. 4 ErbStG as of November 2018);
//     net quota (1.500.000 + 750.000) / 5.000.000 = 45 %.
// Without rules of a date each form keeps its own (the 2012 form those of 2013, the July-2016
// form those of 2016).
struct RegelnCase {
    const char* name;
    const char* version;
    int regeln;  // -1: none set; else Verwaltungsregeln
    // The quota of the whole (net of the debts, § 13a Abs. 10 ErbStG 2016); -1: a figure the
    // 2013 law does not know, not checked.
    double finanzmittel2, rest, quote, quoteGesamt;
};
KV_PRINT_CASE_BY_NAME(RegelnCase)

const RegelnCase kRegelnCases[] = {
    {"Form2012Recht2009", kForm2012, 0, 0, 0, 0.3, 0.3},
    {"Form7_2016Recht2009", kForm7_2016, 0, 0, 0, 0.3, 0.3},
    {"Form2012Finanzmittel2013", kForm2012, 1, 500000, 0, 0.4, -1},
    {"Form7_2016Finanzmittel2013", kForm7_2016, 1, 500000, 0, 0.4, -1},
    {"Form2012Recht2016", kForm2012, 2, 2000000, 750000, 0.7, 0.45},
    {"Form7_2016Recht2016", kForm7_2016, 2, 2000000, 750000, 0.7, 0.45},
    {"Form2012OhneStichtag", kForm2012, -1, 500000, 0, 0.4, -1},
    {"Form7_2016OhneStichtag", kForm7_2016, -1, 2000000, 750000, 0.7, 0.45},
    {"Vor2012Recht2009", kVor2012, 0, 0, 0, 0.3, 0.3},
};

class BV2009Regeln : public BV2009Valuation, public ::testing::WithParamInterface<RegelnCase> {};

KV_TEST_P(BV2009Regeln, FinancialMeansAndQuotasByTheRulesOfTheDate) {
    const RegelnCase& c = GetParam();
    ERBSNKBV2009& bv = Neu(c.version, 1, 1);
    bv.m_VerkaufGWGewerbebetrieb = 5000000;
    bv.m_AnzusGemeinerWert = 5000000;  // entered as such from the July-2016 form on
    bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = 1500000;
    bv.m_Zahlungsmittel = 2000000;
    bv.m_VerwvermSchulden = 500000;
    kvtest::Setze(bv.m_P13abSockelbetrag, 1);
    if (c.regeln >= 0) {
        EXPECT_TRUE(bv.SetzeRegeln(static_cast<Verwaltungsregeln>(c.regeln)));
    }
    bv.Berechnen();
    EXPECT_DOUBLE_EQ(bv.m_VerwvermFinanzmittel2, c.finanzmittel2);
    EXPECT_DOUBLE_EQ(bv.m_VerbleibenderWertFinanzmittel, c.rest);
    EXPECT_DOUBLE_EQ(bv.m_QuoteVerwverm, c.quote);
    if (c.quoteGesamt >= 0) {
        EXPECT_DOUBLE_EQ(bv.m_QuoteVerwvermGesamt, c.quoteGesamt);
    }
    EXPECT_DOUBLE_EQ(bv.m_Zahlungsmittel, 2000000);  // the entries stay as typed
    EXPECT_DOUBLE_EQ(bv.m_VerwvermSchulden, 500000);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Regeln, kvtest::ValuesIn(kRegelnCases), kvtest::ByName());

// The rules of the law periods: the 2009 law up to 6.6.2013, the financial means of 2013 up to
// 30.6.2016, the 2016 law after it; setting the same rules again asks for no new computation.
TEST_F(BV2009Valuation, RulesOfTheLawPeriodsAndOfTheForms) {
    EXPECT_EQ(ERBSNKBV2009::RegelnIn(law::PeriodeAm(law::Date{2013, 6, 6}, law::LeeresDatum::NeuesRecht)), Verwaltungsregeln::Recht2009);
    EXPECT_EQ(ERBSNKBV2009::RegelnIn(law::PeriodeAm(law::Date{2013, 6, 7}, law::LeeresDatum::NeuesRecht)),
              Verwaltungsregeln::Finanzmittel2013);
    EXPECT_EQ(ERBSNKBV2009::RegelnIn(law::PeriodeAm(law::Date{2016, 6, 30}, law::LeeresDatum::NeuesRecht)),
              Verwaltungsregeln::Finanzmittel2013);
    EXPECT_EQ(ERBSNKBV2009::RegelnIn(law::PeriodeAm(law::Date{2016, 7, 1}, law::LeeresDatum::NeuesRecht)), Verwaltungsregeln::Recht2016);
    EXPECT_EQ(ERBSNKBV2009::RegelnIn(law::PeriodeAm(law::Date{2009, 1, 1}, law::LeeresDatum::NeuesRecht)), Verwaltungsregeln::Recht2009);
    EXPECT_EQ(ERBSNKBV2009::RechtText(Verwaltungsregeln::Recht2009), "das Recht bis 06.06.2013");
    EXPECT_EQ(ERBSNKBV2009::RechtText(Verwaltungsregeln::Finanzmittel2013), "das Recht vom 07.06.2013 bis 30.06.2016");
    EXPECT_EQ(ERBSNKBV2009::RechtText(Verwaltungsregeln::Recht2016), "das Recht ab 01.07.2016");
    ERBSNKBV2009& bv = Neu(kForm2012, 1, 1);
    EXPECT_EQ(bv.RegelnDerForm(), Verwaltungsregeln::Finanzmittel2013);
    EXPECT_FALSE(bv.HatFinanzmittelAngaben());
    bv.m_VerwvermSchulden = 1;
    EXPECT_TRUE(bv.HatFinanzmittelAngaben());
    EXPECT_TRUE(bv.SetzeRegeln(Verwaltungsregeln::Recht2016));
    EXPECT_FALSE(bv.SetzeRegeln(Verwaltungsregeln::Recht2016));
    EXPECT_EQ(bv.Regeln(), Verwaltungsregeln::Recht2016);
    EXPECT_EQ(bv.RegelnDerForm(), Verwaltungsregeln::Finanzmittel2013);
    EXPECT_EQ(Neu(kForm7_2016, 1, 1).RegelnDerForm(), Verwaltungsregeln::Recht2016);
    EXPECT_EQ(Neu(kVor2012, 1, 1).RegelnDerForm(), Verwaltungsregeln::Recht2009);
}

// ---------------------------------------------------------------- zero divisors

TEST_F(BV2009Valuation, ZeroDenominatorsLeaveEveryResultFinite) {
    for (const char* version : {kVor2012, kForm2012, kForm7_2016}) {
        SCOPED_TRACE(version);
        ERBSNKBV2009& bv = Neu(version, 2, 1);
        bv.m_objERBSNKBBW1.m_Zaehler = 0;
        bv.m_objERBSNKBBW1.m_Nenner = 0;  // head percentage 0 as well
        bv.m_PersGZaehler = 3;
        bv.m_PersGNenner = 0;  // stays 0: the head has no denominator
        bv.m_VerkaufGWKapitalges = 1000000;
        bv.m_AnzusGemeinerWert = 1000000;
        bv.m_Zahlungsmittel = 50000;
        bv.m_ZahlungsmittelSBV = 10;
        bv.m_EinlagenGesamthandsverm = 500;
        bv.m_objERBSNKVerwVerm[0].m_Wertpapiere = 1000;
        kvtest::Setze(bv.m_objERBSNKBasiswert.m_bBasiswertregelung, 1);  // base value 0
        bv.Berechnen();
        EXPECT_EQ(bv.m_PersGNenner, 0);
        const double werte[] = {bv.m_PersGAnteilRestbetrag,
                                bv.m_FinanzmittelGHVAnteil,
                                bv.m_JungeFinanzmittelGHVAnteil,
                                bv.m_VerwvermFinanzmittel2,
                                bv.m_QuoteVerwverm,
                                bv.m_QuoteVerwvermGesamt,
                                bv.m_QuoteFinanzmittelSBV,
                                bv.m_VerbleibenderWertFinanzmittel,
                                bv.m_SummeVerwvermGesamt,
                                bv.m_JungesVerwvermoegen2,
                                bv.m_PersGWertGesamt,
                                bv.m_WertAnteilErwerber,
                                bv.m_objERBSNKVerwVerm[0].m_PersGErwAnteil};
        for (double w : werte) EXPECT_TRUE(std::isfinite(w)) << w;
        EXPECT_DOUBLE_EQ(bv.m_FinanzmittelGHVAnteil, 0);
    }
}

}  // namespace
