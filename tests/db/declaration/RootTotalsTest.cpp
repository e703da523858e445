// Totals of the declaration alternative: the choice of law by taxation date, the simple category
// sums, the heirs' estate costs, the gross acquisition, the items of separate determinations and
// the version comparison.
#include <gtest/gtest.h>

#include <set>

#include "ERBSNKBBW2.h"
#include "ERBSNKBV2009.h"
#include "ERBStErklAlternative.h"
#include "Feststellungsliste.h"
#include "VersionMatch.h"
#include "db/DbTestSupport.h"

namespace {

class RootTotals : public TempDbTest {
protected:
    template <class Rec, class SetT>
    Rec* NewElement(SetT& set) {
        MapBase* m = nullptr;
        EXPECT_EQ(set.CreateNewMap(m, true, false), 0);
        return static_cast<Rec*>(m);
    }
};

// The 2009 law applies from 2009-01-01 on and without a taxation date. Stale values show which
// members each method zeroes: under the older law the 2009-law totals and counts keep theirs.
// No valuation records exist, so every recomputed total is 0.
TEST_F(RootTotals, TotalsByLawDate) {
    struct Case {
        const char* name;
        PtDate datum;
        bool recht2009;
    };
    const Case cases[] = {
        {"2008-12-31: older law", PtDate(2008, 12, 31), false},
        {"2009-01-01: 2009 law", PtDate(2009, 1, 1), true},
        {"no date: 2009 law", PtDate(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBStErklAlternative alt(&m_Db);
        alt.m_Besteuerungszeitpunkt = c.datum;
        alt.m_KapAnteilwert = 5;
        EXPECT_EQ(alt.CalcKapAnteilwert(), 0);
        EXPECT_DOUBLE_EQ(alt.m_KapAnteilwert, c.recht2009 ? 5 : 0);  // 2009 law: unchanged

        alt.m_BVWertInland = 9;
        alt.m_BVWertDrittstaaten = 7;
        alt.m_KapAnteilwert = 5;
        alt.m_KapAnteilwertDrittstaaten = 4;
        alt.m_BVInlandEUAnzahl = alt.m_KAPAnteilInlandEUAnzahl = alt.m_KAPAnteilDrittstaatenAnzahl = 3;
        EXPECT_EQ(alt.CalcBVWertInland(), 0);
        EXPECT_DOUBLE_EQ(alt.m_BVWertInland, 0);
        EXPECT_DOUBLE_EQ(alt.m_BVWertDrittstaaten, c.recht2009 ? 0 : 7);
        EXPECT_DOUBLE_EQ(alt.m_KapAnteilwert, c.recht2009 ? 0 : 5);
        EXPECT_DOUBLE_EQ(alt.m_KapAnteilwertDrittstaaten, c.recht2009 ? 0 : 4);
        EXPECT_EQ(alt.m_BVInlandEUAnzahl, c.recht2009 ? 0 : 3);
        EXPECT_EQ(alt.m_KAPAnteilInlandEUAnzahl, c.recht2009 ? 0 : 3);
        EXPECT_EQ(alt.m_KAPAnteilDrittstaatenAnzahl, c.recht2009 ? 0 : 3);

        alt.m_GVWertInland = alt.m_GVWertDrittstaaten = 11;
        EXPECT_EQ(alt.CalcGVWertInland(), 0);
        EXPECT_DOUBLE_EQ(alt.m_GVWertInland, 0);
        EXPECT_DOUBLE_EQ(alt.m_GVWertDrittstaaten, 0);
    }
}

// Each simple sum zeroes its member and adds one member of every record; a typed zero (0.0001)
// enters with its stored value.
TEST_F(RootTotals, CategorySums) {
    ERBStErklAlternative alt(&m_Db);
    alt.m_SummeKapitalforderung = alt.m_SummeDarlehen = alt.m_SummeWkBezuege = alt.m_SummeSonstSchulden = 99;
    alt.m_LaFoWertInland = alt.m_LaFoWertDrittstaaten = 99;
    for (double w : {1000.0, 0.0001, 2500.5}) NewElement<ERBSNKKapFord>(alt.m_objSetERBKapFord)->m_Wert = w;
    NewElement<ERBSNKKapFord>(alt.m_objSetERBDarlehen)->m_Wert = 400;
    for (double w : {1200.0, 300.0}) NewElement<ERBSNKWkBezuege>(alt.m_objSetERBWkBezuege)->m_Kapitalwert = w;
    NewElement<ERBSNKWkBezuege>(alt.m_objSetERBSonstVerb)->m_Kapitalwert = 50;
    for (double w : {80000.0, 20000.0}) NewElement<ERBLaFo>(alt.m_objSetERBLaFo)->m_GemeinerWertSelbstermittelt = w;

    EXPECT_EQ(alt.CalcKapitalforderungen(), 0);
    EXPECT_EQ(alt.CalcDarlehensschulden(), 0);
    EXPECT_EQ(alt.CalcWkBezuege(), 0);
    EXPECT_EQ(alt.CalcSonstSchulden(), 0);
    EXPECT_EQ(alt.CalcLaFoWertInland(), 0);
    EXPECT_NEAR(alt.m_SummeKapitalforderung, 3500.5001, 1e-9);  // 1000 + 0.0001 + 2500.5
    EXPECT_DOUBLE_EQ(alt.m_SummeDarlehen, 400);
    EXPECT_DOUBLE_EQ(alt.m_SummeWkBezuege, 1500);  // 1200 + 300
    EXPECT_DOUBLE_EQ(alt.m_SummeSonstSchulden, 50);
    EXPECT_DOUBLE_EQ(alt.m_LaFoWertInland, 100000);  // 80000 + 20000, the farms' own values
    EXPECT_DOUBLE_EQ(alt.m_LaFoWertDrittstaaten, 0);

    // Estate costs borne by the heirs: both cost sets of every heir.
    ERBErben* a = NewElement<ERBErben>(alt.m_objSetERBErben);
    ERBErben* b = NewElement<ERBErben>(alt.m_objSetERBErben);
    for (double w : {500.0, 250.0}) NewElement<ERBSNKAktie>(a->m_objSetERBErbfallkosten)->m_Wert = w;
    NewElement<ERBSNKAktie>(a->m_objSetERBErbfallkostenSonst)->m_Wert = 100;
    NewElement<ERBSNKAktie>(b->m_objSetERBErbfallkostenSonst)->m_Wert = 0.0001;
    double kosten = -1;
    EXPECT_EQ(alt.CalcGesErbfallkosten(kosten), 0);
    EXPECT_NEAR(kosten, 850.0001, 1e-9);  // 500 + 250 + 100 + 0.0001

    ERBStErklAlternative leer(&m_Db);
    EXPECT_EQ(leer.CalcGesErbfallkosten(kosten), 0);
    EXPECT_DOUBLE_EQ(kosten, 0);
}

// Gross acquisition: the ten category sums, the domestic totals (or a hand-entered item in their
// place) and the items of the main return record; no third-country totals, debts or costs.
TEST_F(RootTotals, GrossAcquisition) {
    struct Case {
        const char* name;
        bool bvManuell, gvManuell, ohneHauptvordruck;
        double expected;
    };
    const Case cases[] = {
        // sums 1+2+4+…+512 = 1023; domestic 1000+2000+4000+8000 = 15000; cash item 100000
        {"computed totals", false, false, false, 116023},
        // business by hand, no item behind m_odBVInland: 116023 − 4000
        {"business by hand without item", true, false, false, 112023},
        // land by hand with an item of 50000: 116023 − 2000 + 50000
        {"land by hand with item", false, true, false, 164023},
        // no main return record: no items, the computed totals: 1023 + 15000
        {"no main return record", false, false, true, 16023},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ERBStErklAlternative alt(&m_Db);
        double bit = 1;
        for (double* s : {&alt.m_SummeAktien, &alt.m_SummeBankguthaben, &alt.m_SummeBausparguthaben, &alt.m_SummeSteuererstattung,
                          &alt.m_SummeKapitalforderung, &alt.m_SummeZinsen, &alt.m_SummeSonstForderung, &alt.m_SummeVersicherungen,
                          &alt.m_SummeWkBezuege, &alt.m_SummeVermoegenAusserh}) {
            *s = bit;
            bit *= 2;
        }
        alt.m_LaFoWertInland = 1000;
        alt.m_GVWertInland = 2000;
        alt.m_BVWertInland = 4000;
        alt.m_KapAnteilwert = 8000;
        // Not part of the gross value.
        alt.m_SummeSteuerschulden = alt.m_SummeDarlehen = alt.m_SummeSonstSchulden = 1e6;
        alt.m_GVWertDrittstaaten = alt.m_BVWertDrittstaaten = alt.m_KapAnteilwertDrittstaaten = alt.m_GVWertVermietet = 1e6;

        ERBSt1* st1 = alt.m_pobjERBSt1;
        auto* bar = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
        bar->m_Wert = 100000;
        st1->m_odZahlungsmittel.SetReference(bar);
        st1->m_bManuellBVInlandWert = c.bvManuell;
        st1->m_bManuellGVInlandWert = c.gvManuell;
        if (c.gvManuell) {
            auto* gv = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
            gv->m_Wert = 50000;
            st1->m_odGVInland.SetReference(gv);
        }
        if (c.ohneHauptvordruck) {
            delete alt.m_pobjERBSt1;
            alt.m_pobjERBSt1 = nullptr;
        }
        double gesamt = -1;
        benvar::Status st;
        ASSERT_EQ(alt.GetGesamterwerb(gesamt, st), 0) << st.message;
        EXPECT_DOUBLE_EQ(gesamt, c.expected);
    }
}

// One fee-basis value per item: an item that two valuation records refer to is listed once;
// entries already in the caller's list stay in front.
TEST_F(RootTotals, SeparatelyDeterminedItemsListedOnce) {
    ERBStErklAlternative alt(&m_Db);
    auto* x = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    auto* a = NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand);
    std::vector<ERBVermoegensgegenstand*> list{x};
    alt.GetGGWsFeststellung(list);
    ASSERT_EQ(list.size(), 1u);
    Feststellungsliste liste(list);
    EXPECT_TRUE(liste.Append(a));
    EXPECT_FALSE(liste.Append(a));
    EXPECT_FALSE(liste.Append(nullptr));
    EXPECT_FALSE(liste.Append(x));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], x);
    EXPECT_EQ(list[1], a);
}

// The walk over the valuation records lists each item once, in walk order (businesses, then
// plots), behind the entries the caller's list holds: with two records naming one item, and with
// many plots, of which every tenth names the item of the plot before it.
TEST_F(RootTotals, ItemsOfManyValuationRecordsListedOnceInWalkOrder) {
    ERBStErklAlternative alt(&m_Db);
    std::vector<ERBVermoegensgegenstand*> items;
    for (int i = 0; i < 5; ++i) items.push_back(NewElement<ERBVermoegensgegenstand>(alt.m_objSetERBVermoegensgegenstand));
    for (int i : {1, 2}) NewElement<ERBSNKBV2009>(alt.m_objSetERBSNKBV2009)->m_odERBVermoegensgegenstand.SetReference(items[i]);
    for (int i : {3, 1, 4, 0}) NewElement<ERBSNKBBW2>(alt.m_objSetERBBBW2)->m_odERBVermoegensgegenstand.SetReference(items[i]);
    std::vector<ERBVermoegensgegenstand*> list{items[0]};
    benvar::Status st;
    ASSERT_EQ(alt.GetGGWsFeststellung(list, st), 0) << st.message;
    EXPECT_EQ(list, items);

    ERBStErklAlternative viele(&m_Db);
    size_t eigene = 0;
    ERBVermoegensgegenstand* vorige = nullptr;
    for (int j = 0; j < 2000; ++j) {
        auto* plot = NewElement<ERBSNKBBW2>(viele.m_objSetERBBBW2);
        if (j % 10 == 9) {
            plot->m_odERBVermoegensgegenstand.SetReference(vorige);
            continue;
        }
        vorige = NewElement<ERBVermoegensgegenstand>(viele.m_objSetERBVermoegensgegenstand);
        plot->m_odERBVermoegensgegenstand.SetReference(vorige);
        ++eigene;
    }
    list.clear();
    ASSERT_EQ(viele.GetGGWsFeststellung(list, st), 0) << st.message;
    EXPECT_EQ(list.size(), eigene);
    EXPECT_EQ(std::set<ERBVermoegensgegenstand*>(list.begin(), list.end()).size(), eigene);
}

// -1 older, 0 equal, 1 newer; an empty stored version is older than every number.
TEST_F(RootTotals, MatchVersion) {
    struct Case {
        const char* stored;
        std::vector<int> number;
        int expected;
    };
    const Case cases[] = {
        {"", {3, 2, 2, 0}, -1},       {"", {}, -1},
        {"3.2.1.0", {}, 0},           {"3.2.1.0", {3, 2, 2, 0}, -1},  // third component 1 < 2
        {"3.3.0.0", {3, 2, 2, 0}, 1},                                 // second component 3 > 2
        {"3.2.2.0", {3, 2, 2, 0}, 0}, {"3.2.2.1", {3, 2, 2, 0}, 1},   // the last component takes part
        {"3.2.2", {3, 2, 2, 0}, 0},                                   // a missing component counts as 0
        {"4", {3, 2, 2, 0}, 1},       {"2", {3}, -1},
        {"10.0", {9, 9}, 1},  // numbers, not text: 10 > 9
    };
    ERBStErklAlternative alt(&m_Db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        alt.m_Version = c.stored;
        EXPECT_EQ(alt.MatchVersion(c.number), c.expected);
        EXPECT_EQ(kordavel::CompareVersion(PtString(c.stored), c.number), c.expected);
    }
}

}  // namespace
