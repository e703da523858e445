// Apportionment of a partnership's business assets to the deceased partner (§ 97 Abs. 1a BewG
// a.F.): capital accounts and special balances out, the rest by the profit-sharing ratio, the
// partner's own accounts back in. Figures worked by hand in the tables.
#include <gtest/gtest.h>

#include "BusinessValuationSupport.h"

namespace {

class Apportionment : public BusinessDbTest {
protected:
    // Business assets 1 000, special balances 100, advance debts 50, capital accounts 300, ratio
    // 1/3; the partner's special balance 40, advance debts 10, capital account 100.
    static void Grundfall(ERBSNKSt13& a) {
        a.m_Betriebsvermoegen = 1000;
        a.m_SummeSonderbilanz = 100;
        a.m_SummeVorabSchulden = 50;
        a.m_SummeKapitalkonten = 300;
        a.m_Zaehler = 1;
        a.m_Nenner = 3;
        a.m_VorabSonderbilanz = 40;
        a.m_VorabSchulden = 10;
        a.m_Kapitalkonto = 100;
    }
};

struct Case {
    const char* name;
    unsigned short abgeleitet;
    double kapitalkontoS2, zaehler, nenner;
    double summeWertBV, anteilBV, anteilwert;
    unsigned short ergebnis;
};

TEST_F(Apportionment, SplitTable) {
    const Case cases[] = {
        // 1 000 - 100 + 50 - 300 = 650; 650 / 3 = 216.67, down 216; 40 - 10 + 100 + 216 = 346.
        {"closing date: 650 by 1/3", 0, 0, 1, 3, 650, 216, 346, 1},
        // Capital carried forward: partner 20 + 100 + 5 - 8 = 117; all 60 + 300 + 5 + 2 - 8 - 4
        // = 355; 1 000 - 100 + 50 - 355 = 595; / 3 = 198.33, down 198; 40 - 10 + 117 + 198 = 345.
        {"valuation date later: carried forward", 1, 0, 1, 3, 595, 198, 345, 1},
        // The partner's account at the valuation date 500 stands in for 100: partner 20 + 500 +
        // 5 - 8 = 517; 595 / 3 down 198; 40 - 10 + 517 + 198 = 745.
        {"derived with a later capital account", 1, 500, 1, 3, 595, 198, 745, 1},
        // 650 x 2.5 / 10 = 162.5, down 162; 30 + 100 + 162 = 292.
        {"ratio of non-whole numbers", 0, 0, 2.5, 10, 650, 162, 292, 1},
        // No ratio: no part of the remaining value, and the share is incomplete (result 0).
        {"no ratio", 0, 0, 1, 0, 650, 0, 130, 0},
        // A typed zero denominator is no ratio either.
        {"typed zero ratio", 0, 0, 1, 0.0001, 650, 0, 130, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = Pin(new ERBSNKSt13(&m_Db));
        Grundfall(*a);
        a->m_Zaehler = c.zaehler;
        a->m_Nenner = c.nenner;
        a->m_KapitalkontoS2 = c.kapitalkontoS2;
        a->m_GewinnVerlustS2 = 60;
        a->m_GewinnVerlustAnteilS2 = 20;
        a->m_EinlagenErblasserS2 = 5;
        a->m_EntnahmenErblasserS2 = 8;
        a->m_EinlagenUebGesellS2 = 2;
        a->m_EntnahmenUebGesellS2 = 4;
        a->m_SummeAnteilwertBV = 999;  // stale part from an earlier run
        EXPECT_EQ(a->Berechnen(c.abgeleitet), c.ergebnis);
        EXPECT_DOUBLE_EQ(a->m_SummeWertBV, c.summeWertBV);
        EXPECT_DOUBLE_EQ(a->m_SummeAnteilwertBV, c.anteilBV);
        EXPECT_DOUBLE_EQ(a->m_Anteilwert, c.anteilwert);
    }
}

// Mended: the derived case moved its inputs into the main figures and emptied them, so that a
// second run on the same record gave another share. Inputs now stay as entered.
TEST_F(Apportionment, RunTwiceGivesTheSameShareAndKeepsTheInputs) {
    auto* a = Pin(new ERBSNKSt13(&m_Db));
    Grundfall(*a);
    a->m_KapitalkontoS2 = 500;
    a->m_BetriebsvermoegenS2 = 1200;
    a->m_GewinnVerlustS2 = 60;
    a->m_GewinnVerlustAnteilS2 = 20;
    // Derived: partner 20 + 500 = 520; all 60 + 300 = 360; 1 200 - 100 + 50 - 360 = 790;
    // / 3 = 263.33, down 263; 40 - 10 + 520 + 263 = 813.
    ASSERT_EQ(a->Berechnen(1), 1);
    EXPECT_DOUBLE_EQ(a->m_Anteilwert, 813);
    ASSERT_EQ(a->Berechnen(1), 1);
    EXPECT_DOUBLE_EQ(a->m_Anteilwert, 813);
    EXPECT_DOUBLE_EQ(a->m_KapitalkontoS2, 500);
    EXPECT_DOUBLE_EQ(a->m_BetriebsvermoegenS2, 1200);
    EXPECT_DOUBLE_EQ(a->m_Kapitalkonto, 100);
    EXPECT_DOUBLE_EQ(a->m_Betriebsvermoegen, 1000);
    // At the closing date the S2 figures are not used at all: 346 as in the table.
    ASSERT_EQ(a->Berechnen(0), 1);
    EXPECT_DOUBLE_EQ(a->m_Anteilwert, 346);
}

TEST_F(Apportionment, OlderIntegerRatioIsMovedOnceWhenOpened) {
    PtOid oid = 0;
    {
        auto* a = Pin(new ERBSNKSt13(&m_Db));
        a->m_nZaehler = 1;
        a->m_nNenner = 3;
        a->StoreMap(1, 0);
        oid = a->GetObject()->GetOid();
        m_Db.SetRoot("a", a->GetObject());
        Save();
        EXPECT_EQ(a->m_nZaehler, 1);  // a new record is never migrated
    }
    Reopen();
    {
        ERBSNKSt13 a(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a")), 1);
        EXPECT_DOUBLE_EQ(a.m_Zaehler, 1.0);
        EXPECT_DOUBLE_EQ(a.m_Nenner, 3.0);
        EXPECT_EQ(a.m_nZaehler, 0);
        EXPECT_EQ(a.m_nNenner, 0);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(a.GetObject()));
        Save();
    }
    Reopen();
    GetGlobalStoreList()->Clear();
    ERBSNKSt13 a(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a")), 1);
    EXPECT_DOUBLE_EQ(a.m_Nenner, 3.0);
    EXPECT_EQ(a.GetObject()->GetOid(), oid);
    EXPECT_FALSE(GetGlobalStoreList()->Contains(a.GetObject()));  // nothing to move: nothing stored
}

}  // namespace
