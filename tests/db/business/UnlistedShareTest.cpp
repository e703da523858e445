// Valuation of unlisted shares by the asset-and-earnings method of the older law (§ 11 Abs. 2
// Satz 2 BewG a.F., R 96-100 ErbStR 2003): every figure below is worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <cmath>

#include "BusinessValuationSupport.h"
#include "GespeichertesWort.h"

namespace {

class UnlistedShare : public BusinessDbTest {
protected:
    // The worked example: nominal capital 100 000, business value 500 000, goodwill 20 000,
    // participations 60 000 less their debts 10 000, proportional taxes 1 000 + 2 000, and three
    // years with operating results 1 800, 3 000 and 6 000.
    void Beispiel(ERBSNKSt18& k) {
        k.m_Nennkapital = 100000;
        k.m_WertBetriebsvermoegen = 500000;
        k.m_Firmenwert = 20000;
        k.m_WertBeteiligungen50vH = 60000;
        k.m_AnteilSchulden = 10000;
        k.m_AnteiligeGSt = 1000;
        k.m_AnteiligeKSt = 2000;
        k.m_objERBSNKSt18Wj1.m_KStEinkommen = 2000;  // 2 000 - solidarity surcharge 200 = 1 800
        k.m_objERBSNKSt18Wj1.m_SolZ = 200;
        k.m_objERBSNKSt18Wj2.m_KStEinkommen = 2500;  // 2 500 + 700 - gains 200 = 3 000
        k.m_objERBSNKSt18Wj2.m_Einkommensminderungen = 700;
        k.m_objERBSNKSt18Wj2.m_Veraeusserungsgewinne = 200;
        k.m_objERBSNKSt18Wj3.m_KStEinkommen = 5000;  // 5 000 + depreciation 1 500 - tax 500 = 6 000
        k.m_objERBSNKSt18Wj3.m_AfA = 1500;
        k.m_objERBSNKSt18Wj3.m_KStTarifbelastung = 500;
        k.m_ArtDerErmittlung.SetzeGespeichertesWort(st18::kErmittlungStuttgart);
        k.m_BeteiligungvH = 25;
    }
};

TEST_F(UnlistedShare, NewRecordIsDeterminedByAStatedValueAndHasAHead) {
    ERBSNKSt18* k = Share("Neu GmbH");
    EXPECT_EQ(kvtest::Wort(k->m_ArtDerErmittlung), st18::kErmittlungGemeinerWert);
    EXPECT_NE(k->m_pobjERBSNKBBW1, nullptr);
    // All figures 0: every result 0, no discount, result 1.
    EXPECT_EQ(k->Berechnen(), 1);
    EXPECT_EQ(k->GetAbschlagvH(), 0);
    EXPECT_EQ(k->m_GemeinerWertp100, 0);
    EXPECT_EQ(ItemWert(*k), 0);
    EXPECT_TRUE(k->GetStatus().ok());
}

TEST_F(UnlistedShare, WorkedExampleStepByStep) {
    ERBSNKSt18* k = Share("Beispiel GmbH");
    Beispiel(*k);
    ASSERT_EQ(k->Berechnen(), 1);
    // Assets: participations 60 000 - 10 000 = 50 000; 500 000 - 20 000 - 50 000 = 430 000;
    // taxes 3 000 x 3.4 = 10 200; reduced 419 800; per 100 of 100 000: 430 and 419.8.
    EXPECT_DOUBLE_EQ(k->m_WertBeteiligungen, 50000);
    EXPECT_DOUBLE_EQ(k->m_Vermoegen, 430000);
    EXPECT_DOUBLE_EQ(k->m_AbschlagOrgantraeger, 10200);
    EXPECT_DOUBLE_EQ(k->m_VermoegenGekuerzt, 419800);
    EXPECT_DOUBLE_EQ(k->m_VermoegenswertZ38, 430);
    EXPECT_DOUBLE_EQ(k->m_VermoegenswertZ44, 419.8);
    // Earnings: 1 800 x 1 + 3 000 x 2 + 6 000 x 3 = 25 800; / 6 = 4 300; 4.3 % of the capital.
    EXPECT_DOUBLE_EQ(k->m_GewBetriebsergebnisWj1, 1800);
    EXPECT_DOUBLE_EQ(k->m_GewBetriebsergebnisWj2, 6000);
    EXPECT_DOUBLE_EQ(k->m_GewBetriebsergebnisWj3, 18000);
    EXPECT_DOUBLE_EQ(k->m_SumGewBetriebsergebnis, 25800);
    EXPECT_DOUBLE_EQ(k->m_AvgBetriebsergebnis, 4300);
    EXPECT_DOUBLE_EQ(k->m_AnsatzJahresertrag, 4300);
    EXPECT_NEAR(k->m_Ertragshundertsatz, 4.3, 1e-9);
    // Value: 5 x 4.3 = 21.5; + 430 = 451.5; x 0.68 = 307.02; yield 4.3 x 100 / 430 = 1, x = 100
    // lies between 90 and 135: discount 24 %, 73.6848; 233.3352 + participations 50 = 283.3352.
    EXPECT_NEAR(k->m_Ertragshundertsatz5f, 21.5, 1e-9);
    EXPECT_NEAR(k->m_SummeZ80, 451.5, 1e-9);
    EXPECT_NEAR(k->m_VorlGemeinerWert, 307.02, 1e-9);
    EXPECT_NEAR(k->m_Rendite, 1.0, 1e-9);
    EXPECT_EQ(k->m_AbschlagvH, 24);
    EXPECT_NEAR(k->m_Abschlag, 73.6848, 1e-9);
    EXPECT_NEAR(k->m_VorlGemeinerWertp100, 233.3352, 1e-9);
    EXPECT_DOUBLE_EQ(k->m_Beteiligungsbesitz, 50);
    EXPECT_NEAR(k->m_GemeinerWertp100, 283.3352, 1e-9);
    EXPECT_EQ(k->m_GemeinerWertp100Ger, 283);
    EXPECT_NEAR(k->m_Abschlag10vHZ91, 28.33352, 1e-9);
    EXPECT_NEAR(k->m_GemeinerWertp100NK, 255.00168, 1e-9);
    EXPECT_EQ(k->m_GemeinerWertp100NKGer, 255);
    // Item: 255 per 100 of 100 000 = 255 000, of which the holder's 25 % = 63 750.
    EXPECT_DOUBLE_EQ(ItemWert(*k), 63750);

    // With influence on the management the value before the 10 % reduction: 283 000 x 25 %.
    kvtest::Setze(k->m_bAnteilEinflussGf, 1);
    k->Berechnen();
    EXPECT_DOUBLE_EQ(ItemWert(*k), 70750);
}

TEST_F(UnlistedShare, HoldingAndGeneralPartnerTakeTheAssetValue) {
    struct Case {
        const char* name;
        unsigned short holding, komplementaer;
        double wert;  // per 100
    };
    const Case cases[] = {
        {"Holding: reduced asset value 419.8", 1, 0, 419.8},
        {"General partner: asset value 430", 0, 1, 430},
        {"Both: the holding value stands", 1, 1, 419.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSNKSt18* k = Share("Holding AG");
        Beispiel(*k);
        kvtest::Setze(k->m_bHolding, c.holding);
        k->m_bKomplementaer = c.komplementaer;
        k->Berechnen();
        EXPECT_NEAR(k->m_GemeinerWertp100, c.wert, 1e-9);
        EXPECT_EQ(k->m_GemeinerWertp100Ger, std::floor(c.wert));
    }
}

// The later years weigh more: 1, 2 and 3 of 6.
TEST_F(UnlistedShare, OneTwoOrThreeFinancialYears) {
    struct Case {
        const char* name;
        double wj1, wj2, wj3;
        double summe, schnitt;
    };
    const Case cases[] = {
        {"one year: 600 x 1 = 600, / 6 = 100", 600, 0, 0, 600, 100},
        {"two years: 100 + 200 x 2 = 500, / 6", 100, 200, 0, 500, 500.0 / 6},
        {"three years: 100 + 400 + 900 = 1 400, / 6", 100, 200, 300, 1400, 1400.0 / 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSNKSt18* k = Share("Jahre GmbH");
        k->m_Nennkapital = 10000;
        k->m_objERBSNKSt18Wj1.m_KStEinkommen = c.wj1;
        k->m_objERBSNKSt18Wj2.m_KStEinkommen = c.wj2;
        k->m_objERBSNKSt18Wj3.m_KStEinkommen = c.wj3;
        ASSERT_EQ(k->Berechnen(), 1);
        EXPECT_DOUBLE_EQ(k->m_SumGewBetriebsergebnis, c.summe);
        EXPECT_DOUBLE_EQ(k->m_AvgBetriebsergebnis, c.schnitt);
        EXPECT_DOUBLE_EQ(k->m_Ertragshundertsatz, c.schnitt * 100 / 10000);
    }
}

// An expected future yield replaces a higher average, or an average of 0.
TEST_F(UnlistedShare, ExpectedFutureYield) {
    struct Case {
        const char* name;
        double wj3;      // third year; weighted x 3, average / 6
        double zukunft;  // 0.0001 is a typed zero
        double ansatz;
    };
    const Case cases[] = {
        {"higher than the average 1 000: average stands", 2000, 1500, 1000},
        {"lower: replaces the average", 2000, 800, 800},
        {"typed zero: replaces the average with 0", 2000, 0.0001, 0},
        {"left empty: ignored", 2000, 0, 1000},
        {"loss: average 0, replaced by 500", -600, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSNKSt18* k = Share("Ertrag GmbH");
        k->m_objERBSNKSt18Wj3.m_KStEinkommen = c.wj3;
        k->m_ZukunftJahresertrag = c.zukunft;
        k->Berechnen();
        EXPECT_DOUBLE_EQ(k->m_AnsatzJahresertrag, c.ansatz);
    }
}

TEST_F(UnlistedShare, ALossIsShownAsTypedZeros) {
    ERBSNKSt18* k = Share("Verlust GmbH");
    k->m_Nennkapital = 10000;
    k->m_objERBSNKSt18Wj3.m_KStEinkommen = -600;  // -1 800 weighted
    k->Berechnen();
    EXPECT_DOUBLE_EQ(k->m_SumGewBetriebsergebnis, -1800);
    EXPECT_EQ(k->m_AvgBetriebsergebnis, 0);
    EXPECT_EQ(k->GetGetippteNullFlag("m_AvgBetriebsergebnis"), 1);
    EXPECT_EQ(k->GetGetippteNullFlag("m_GemeinerWertp100NKGer"), 1);
    // A profit later clears the marks again.
    k->m_objERBSNKSt18Wj3.m_KStEinkommen = 600;
    k->Berechnen();
    EXPECT_EQ(k->GetGetippteNullFlag("m_AvgBetriebsergebnis"), 0);
    EXPECT_EQ(k->GetGetippteNullFlag("m_Rendite"), 0);
}

// Discount by yield x = yield x 100: 30 % below 45, three points less per further 45, 0 from 450.
TEST_F(UnlistedShare, DiscountByYield) {
    struct Case {
        const char* name;
        double vorl, rendite, abschlag;
    };
    const Case cases[] = {
        {"no provisional value: 0", 0, 1, 0}, {"negative yield: 30", 1, -1, 30}, {"x = 0: 30", 1, 0, 30},
        {"x = 44.99: 30", 1, 0.4499, 30},     {"x = 45: 27", 1, 0.45, 27},       {"x = 90: 24", 1, 0.9, 24},
        {"x = 449.99: 3", 1, 4.4999, 3},      {"x = 450: 0", 1, 4.5, 0},         {"x = 1 000: 0", 1, 10, 0},
    };
    ERBSNKSt18* k = Share("Abschlag GmbH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        k->m_VorlGemeinerWert = c.vorl;
        k->m_Rendite = c.rendite;
        EXPECT_EQ(k->GetAbschlagvH(), c.abschlag);
    }
}

TEST_F(UnlistedShare, ValuePerHundredRoundedDownBeforeAndAfterTheReduction) {
    ERBSNKSt18* k = Share("Rundung GmbH");
    kvtest::Setze(k->m_bHolding, 1);
    k->m_VermoegenswertZ44 = 123.99;
    k->BerechnenS4();
    EXPECT_DOUBLE_EQ(k->m_GemeinerWertp100Ger, 123);
    EXPECT_NEAR(k->m_Abschlag10vHZ91, 12.399, 1e-12);
    EXPECT_NEAR(k->m_GemeinerWertp100NK, 111.591, 1e-12);
    EXPECT_DOUBLE_EQ(k->m_GemeinerWertp100NKGer, 111);
}

// Nominal capital 10 000, paid in 8 000, stated value per 100 of 150.
TEST_F(UnlistedShare, ItemValueByKindOfDetermination) {
    struct Case {
        const char* name;
        int art, ansatz;
        double beteiligung, wert;
    };
    const Case cases[] = {
        {"stated value: 150 x 10 000 / 100", st18::kErmittlungGemeinerWert, 0, 0, 15000},
        {"stated value, 25 % held: a quarter", st18::kErmittlungGemeinerWert, 0, 25, 3750},
        {"capital amount, paid in", st18::kErmittlungKapitalbetrag, st18::kAnsatzEingezahlt, 0, 8000},
        {"capital amount, nominal", st18::kErmittlungKapitalbetrag, st18::kAnsatzNennkapital, 0, 10000},
        {"capital amount without choice: 0", st18::kErmittlungKapitalbetrag, 0, 0, 0},
        {"unknown kind 4: 0", 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBSNKSt18* k = Share("Art GmbH");
        k->m_Nennkapital = 10000;
        k->m_Eingezahlt = 8000;
        k->m_GemeinerWertZ27 = 150;
        k->m_ArtDerErmittlung.SetzeGespeichertesWort(c.art);
        k->m_bAnsatz.SetzeGespeichertesWort(c.ansatz);
        k->m_BeteiligungvH = c.beteiligung;
        ASSERT_EQ(k->Berechnen(), 1);
        EXPECT_DOUBLE_EQ(ItemWert(*k), c.wert);
    }
}

TEST_F(UnlistedShare, WithoutItemEverythingIsComputed) {
    auto* k = Pin(new ERBSNKSt18(&m_Db));
    Beispiel(*k);
    EXPECT_EQ(k->Berechnen(), 1);
    EXPECT_EQ(k->m_GemeinerWertp100NKGer, 255);
}

// Mended: the rescaling by the holder's part of assets and earnings divided by the holding; a
// holding of 0 % made the values infinite. Without a holding nothing is rescaled.
TEST_F(UnlistedShare, RescalingWithoutAHoldingDividesByNothing) {
    ERBSNKSt18* k = Share("Teil GmbH");
    k->m_Nennkapital = 100000;
    k->m_WertBetriebsvermoegen = 200000;          // 200 per 100
    k->m_objERBSNKSt18Wj3.m_KStEinkommen = 2000;  // 6 000 / 6 = 1 000: 1 % of the capital
    k->m_bAusAnteile = 1;
    k->m_BeteiligungVermoegen = 40;
    k->m_BeteiligungErtrag = 40;
    k->m_BeteiligungvH = 0;
    k->Berechnen();
    EXPECT_DOUBLE_EQ(k->m_VermoegenswertZ38, 200);
    EXPECT_DOUBLE_EQ(k->m_Ertragshundertsatz, 1);
    EXPECT_TRUE(std::isfinite(k->m_GemeinerWertp100));
    // 50 % held, 40 % of the assets and earnings: 40 / 50 x 200 = 160 and 40 / 50 x 1 = 0.8.
    k->m_BeteiligungvH = 50;
    k->Berechnen();
    EXPECT_DOUBLE_EQ(k->m_VermoegenswertZ38, 160);
    EXPECT_DOUBLE_EQ(k->m_Ertragshundertsatz, 0.8);
}

// Mended: a capital typed as zero (0.0001) was divided by, giving values per 100 ten thousand
// times the business value.
TEST_F(UnlistedShare, TypedZeroCapitalIsNoCapital) {
    ERBSNKSt18* k = Share("Null GmbH");
    k->m_Nennkapital = 0.0001;
    k->m_WertBetriebsvermoegen = 1000;
    k->Berechnen();
    EXPECT_EQ(k->m_KapitalBasis, 0);
    EXPECT_EQ(k->m_VermoegenswertZ38, 0);
    EXPECT_EQ(k->m_VermoegenswertZ44, 0);
}

TEST_F(UnlistedShare, BusinessValueComesFromTheCompanysStatement) {
    ERBSNKSt12* st = Statement("Tochter GmbH");
    st->m_SchecksBewG = 300000;
    st->m_VerbindlLuLBewG = 100000;  // 200 000 at the closing date
    ERBSNKSt18* k = Share("Tochter GmbH");
    k->m_WertBetriebsvermoegen = 1;  // entered, replaced by the statement's value
    k->m_odERBSNKSt12.SetReference(st);
    st->Berechnen(PtDate());
    k->Berechnen();
    EXPECT_DOUBLE_EQ(k->m_WertBetriebsvermoegen, 200000);
}

TEST_F(UnlistedShare, StoredAndReopenedWithItsYearsAndHead) {
    PtOid kopf = 0;
    {
        ERBSNKSt18* k = Share("Speicher GmbH");
        Beispiel(*k);
        k->Berechnen();
        ASSERT_EQ(k->StoreMap(1, 0), 0);
        kopf = k->m_pobjERBSNKBBW1->GetObject()->GetOid();
        m_Db.SetRoot("k", k->GetObject());
        Save();
    }
    Reopen();
    ERBSNKSt18 back(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("k")), 1);
    EXPECT_EQ(kvtest::Wort(back.m_ArtDerErmittlung), st18::kErmittlungStuttgart);  // no default over a stored value
    EXPECT_DOUBLE_EQ(back.m_objERBSNKSt18Wj2.m_Einkommensminderungen, 700);
    EXPECT_DOUBLE_EQ(back.m_objERBSNKSt18Wj3.m_Betriebsergebnis, 6000);
    ASSERT_NE(back.m_pobjERBSNKBBW1, nullptr);
    EXPECT_EQ(back.m_pobjERBSNKBBW1->GetObject()->GetOid(), kopf);  // the stored head, not a new one
    EXPECT_EQ(back.m_GemeinerWertp100NKGer, 255);
    EXPECT_DOUBLE_EQ(ItemWert(back), 63750);
}

}  // namespace
