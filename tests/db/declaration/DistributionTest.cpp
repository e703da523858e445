// Division of an estate item among heirs: quota shares rounded down with the remainder left
// undivided, shares fixed as other acquisitions, and the contract for the benefit of a third
// party, each case with its working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Faelle.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"
#include "tolvane/SteuernStoreList.h"

namespace {

struct HeirQuota {
    int zaehler, nenner;
    double fixedPercent;  // > 0: the share is fixed at this percentage (other acquisition)
};

// Marks an heir without a share (share values of debts are negative themselves).
constexpr double kKeinAnteil = -1e300;

struct DivisionCase {
    const char* name;
    double value;
    std::vector<HeirQuota> heirs;
    int contractHeir;              // -1: division by quota
    std::vector<double> expected;  // share value per heir; kKeinAnteil: the heir has no share
    double nichtVerteilt;
    double summeErbanteile;
};
KV_PRINT_CASE_BY_NAME(DivisionCase)

const DivisionCase kDivisionCases[] = {
    // 100 × 33.333 % = 33.33, rounded down 33 each; the remaining 1 goes to no one.
    {"Drittel", 100.0, {{1, 3, 0}, {1, 3, 0}, {1, 3, 0}}, -1, {33, 33, 33}, 0.0, 100.0},
    // Fixed: 800 × 60 / 100 = 480; base 100 − 50 (the fixed heir's quota) = 50;
    // the others (800 − 480) × 25 / 50 = 160 each.
    {"FesterAnteil", 800.0, {{1, 2, 60}, {1, 4, 0}, {1, 4, 0}}, -1, {480, 160, 160}, 480.0, 50.0},
    // Fixed 1001 × 10 / 100 = 100.1, not rounded; (1001 − 100.1) × 25 / 50 = 450.45 → 450.
    {"FestUndAbgerundet", 1001.0, {{1, 2, 10}, {1, 4, 0}, {1, 4, 0}}, -1, {100.1, 450, 450}, 100.1, 50.0},
    // Every share fixed: base 100 − 50 − 50 = 0, each keeps its own amount 300 and 700.
    {"AlleFest", 1000.0, {{1, 2, 30}, {1, 2, 70}}, -1, {300, 700}, 1000.0, 0.0},
    // Contract for a third party on the item's single share: the heir takes 99.5 unrounded as
    // other acquisition; not divided 99.5, base 0.
    {"VertragZugDritter", 99.5, {{1, 2, 0}}, 0, {99.5}, 99.5, 0.0},
    // The same with a second heir: removing B's share recomputes once under the contract, so
    // that the closing Calc finds A's share fixed and takes A's quota off the base: 100 − 50.
    // A still takes 99.5 and B nothing.
    {"VertragZugDritterZweiErben", 99.5, {{1, 2, 0}, {1, 2, 0}}, 0, {99.5, kKeinAnteil}, 99.5, 50.0},
    // 4/7 and 3/7 of 1000: 571.43 → 571 and 428.57 → 428; 1 undivided.
    {"Siebtel", 1000.0, {{4, 7, 0}, {3, 7, 0}}, -1, {571, 428}, 0.0, 100.0},
    // No heirs: nothing to divide, the base is 100.
    {"OhneErben", 500.0, {}, -1, {}, 0.0, 100.0},
    // A negative item (a debt) is divided towards zero so that the shares never add up to more
    // than the item: −100 × 33.333 % = −33.33 → −33 each, −99 in all, 1 undivided. (Rounded
    // down, as before, each got −34: −102, more than the debt.)
    {"SchuldDrittel", -100.0, {{1, 3, 0}, {1, 3, 0}, {1, 3, 0}}, -1, {-33, -33, -33}, 0.0, 100.0},
    // −1000 × 4/7 = −571.43 → −571 and −1000 × 3/7 = −428.57 → −428 (was −572 and −429).
    {"SchuldSiebtel", -1000.0, {{4, 7, 0}, {3, 7, 0}}, -1, {-571, -428}, 0.0, 100.0},
    // Fixed −1001 × 10 / 100 = −100.1, not rounded; (−1001 + 100.1) × 25 / 50 = −450.45 → −450.
    {"SchuldFestUndGerundet", -1001.0, {{1, 2, 10}, {1, 4, 0}, {1, 4, 0}}, -1, {-100.1, -450, -450}, -100.1, 50.0},
};

class DivisionTest : public ItemDbTest, public ::testing::WithParamInterface<DivisionCase> {};

KV_TEST_P(DivisionTest, DividesItemAmongHeirs) {
    const DivisionCase& c = GetParam();
    ERBVermoegensgegenstand* item = Item("Bankguthaben", c.value);
    std::vector<ERBErben*> heirs;
    for (const HeirQuota& h : c.heirs) heirs.push_back(Heir("Erbe", h.zaehler, h.nenner));
    for (ERBErben* h : heirs) item->UpdateErwerberanteil(h);
    for (size_t i = 0; i < heirs.size(); ++i) {
        if (c.heirs[i].fixedPercent <= 0) continue;
        ERBAnteil* s = ShareOf(item, heirs[i]);
        ASSERT_NE(s, nullptr);
        s->m_Anteilprozent = c.heirs[i].fixedPercent;
        s->m_SonstigerErwerb = 1;  // marks the share as fixed; Calc computes the amount
    }
    if (c.contractHeir >= 0) {
        item->m_bVertragZugDritter = 1;
        item->DoVertragZugDritter(heirs[static_cast<size_t>(c.contractHeir)]);  // runs Calc
    } else {
        item->Calc();
    }

    for (size_t i = 0; i < heirs.size(); ++i) {
        ERBAnteil* s = ShareOf(item, heirs[i]);
        if (c.expected[i] == kKeinAnteil) {
            EXPECT_EQ(s, nullptr) << c.name << " heir " << i;
            EXPECT_EQ(heirs[i]->m_objSetERBAnteil.GetNum(), 0) << c.name << " heir " << i;
            continue;
        }
        ASSERT_NE(s, nullptr) << c.name << " heir " << i;
        EXPECT_DOUBLE_EQ(s->m_Anteilwert, c.expected[i]) << c.name << " heir " << i;
    }
    EXPECT_DOUBLE_EQ(item->m_NichtVerteilt, c.nichtVerteilt) << c.name;
    EXPECT_DOUBLE_EQ(item->m_SummeErbanteile, c.summeErbanteile) << c.name;
    int shares = 0;
    for (double e : c.expected) shares += e != kKeinAnteil ? 1 : 0;
    EXPECT_EQ(CheckLinks({item}), shares) << c.name;
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), shares) << c.name;
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, DivisionTest, kvtest::ValuesIn(kDivisionCases), kvtest::ByName());

// UpdateErwerberanteil: an existing share is removed only when numerator and denominator are
// both 0 and the share is not fixed; a missing share is made only when both are non-zero.
struct UpdateCase {
    const char* name;
    bool hadShare, fixed;
    int zaehler, nenner;
    bool hasShare;
    double percent, value;  // of the share afterwards
};
KV_PRINT_CASE_BY_NAME(UpdateCase)

const UpdateCase kUpdateCases[] = {
    {"BeideNullEntfernt", true, false, 0, 0, false, 0, 0},
    {"BeideNullFestBleibt", true, true, 0, 0, true, 40, 400},  // fixed: 1000 × 40 % untouched
    {"NennerNullBleibtBeiNull", true, false, 1, 0, true, 0, 0},
    {"ZaehlerNullBleibtBeiNull", true, false, 0, 3, true, 0, 0},
    {"NeuNurMitBeiden", false, false, 1, 4, true, 25, 250},  // 1000 × 25 / 100 = 250
    {"KeinNeuerOhneNenner", false, false, 1, 0, false, 0, 0},
    {"KeinNeuerOhneZaehler", false, false, 0, 4, false, 0, 0},
    {"QuoteGeaendert", true, false, 1, 5, true, 20, 200},  // 1000 × 20 / 100 = 200
};

class UpdateShareTest : public ItemDbTest, public ::testing::WithParamInterface<UpdateCase> {};

KV_TEST_P(UpdateShareTest, FollowsHeirQuota) {
    const UpdateCase& c = GetParam();
    ERBVermoegensgegenstand* item = Item("Hausrat", 1000.0);
    ERBErben* heir = Heir("Erbe", 1, 2);
    if (c.hadShare) {
        item->UpdateErwerberanteil(heir);
        if (c.fixed) {
            ERBAnteil* s = ShareOf(item, heir);
            s->m_Anteilprozent = 40;
            s->m_SonstigerErwerb = 1;
        }
    }
    item->Calc();
    heir->m_nZaehler = c.zaehler;
    heir->m_nNenner = c.nenner;
    GetGlobalStoreList()->Clear();
    EXPECT_EQ(item->UpdateErwerberanteil(heir), 0);

    ERBAnteil* s = ShareOf(item, heir);
    ASSERT_EQ(s != nullptr, c.hasShare) << c.name;
    EXPECT_EQ(heir->m_objSetERBAnteil.GetNum(), c.hasShare ? 1 : 0) << c.name;
    if (s) {
        EXPECT_DOUBLE_EQ(s->m_Anteilprozent, c.percent) << c.name;
        EXPECT_DOUBLE_EQ(s->m_Anteilwert, c.value) << c.name;
        // A share computed here goes to the store list; a fixed one is left alone.
        EXPECT_EQ(GetGlobalStoreList()->Contains(s->GetObject()), !c.fixed) << c.name;
    }
    EXPECT_EQ(CheckLinks({item}), c.hasShare ? 1 : 0) << c.name;
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, UpdateShareTest, kvtest::ValuesIn(kUpdateCases), kvtest::ByName());

// How a heir takes part: 2 by quota (difference below 0.001 percentage points), 1 otherwise.
struct KindCase {
    const char* name;
    int zaehler, nenner;
    double percent;
    int expected;
};
KV_PRINT_CASE_BY_NAME(KindCase)

const KindCase kKindCases[] = {
    {"DrittelGenau", 1, 3, 33.3333, 2},   // |33.3333 − 33.33333…| = 0.0000333 < 0.001
    {"DrittelGerundet", 1, 3, 33.33, 1},  // |33.33 − 33.33333…| = 0.00333 ≥ 0.001
    {"NennerNull", 1, 0, 0.0, 1},
    {"Haelfte", 1, 2, 50.0, 2},
};

class ShareKindTest : public ItemDbTest, public ::testing::WithParamInterface<KindCase> {};

KV_TEST_P(ShareKindTest, TellsQuotaFromOtherAcquisition) {
    const KindCase& c = GetParam();
    ERBVermoegensgegenstand* item = Item("Wertpapiere", 900.0);
    ERBErben* heir = Heir("Erbe", 1, 3);
    ERBErben* other = Heir("Andere", 1, 3);
    item->UpdateErwerberanteil(heir);
    ERBAnteil* s = ShareOf(item, heir);
    s->m_Anteilprozent = c.percent;
    s->m_Anteilwert = 123.0;
    heir->m_nZaehler = c.zaehler;
    heir->m_nNenner = c.nenner;
    double value = -1;
    EXPECT_EQ(item->IsSonstigerErwerb(heir, value), c.expected) << c.name;
    EXPECT_DOUBLE_EQ(value, 123.0) << c.name;
    EXPECT_EQ(item->IsSonstigerErwerb(other, value), 0) << c.name;
    EXPECT_DOUBLE_EQ(value, 0.0) << c.name;
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, ShareKindTest, kvtest::ValuesIn(kKindCases), kvtest::ByName());

TEST_F(ItemDbTest, ItemWithoutSharesOnlyResetsItsBase) {
    ERBVermoegensgegenstand* item = Item("Leer", 250.0);
    item->m_NichtVerteilt = 7;
    double value = -1;
    EXPECT_EQ(item->IsSonstigerErwerb(nullptr, value), 0);
    item->Calc();
    EXPECT_DOUBLE_EQ(item->m_NichtVerteilt, 0.0);
    EXPECT_DOUBLE_EQ(item->m_SummeErbanteile, 100.0);
    EXPECT_DOUBLE_EQ(item->m_Wert, 250.0);
}

// Calc writes every share and every share's heir into the store list, never the item.
TEST_F(ItemDbTest, CalcEnlistsSharesAndHeirsNotTheItem) {
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", 300.0);
    ERBErben* a = Heir("A", 1, 3);
    ERBErben* b = Heir("B", 2, 3);
    item->UpdateErwerberanteil(a);
    item->UpdateErwerberanteil(b);
    GetGlobalStoreList()->Clear();
    item->Calc();
    auto* list = GetGlobalStoreList();
    EXPECT_FALSE(list->Contains(item->GetObject()));
    EXPECT_TRUE(list->Contains(a->GetObject()));
    EXPECT_TRUE(list->Contains(b->GetObject()));
    // 300 × 33.33 / 100 = 100 and 300 × 66.67 / 100 = 200, both whole after rounding down.
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilwert, 100.0);
    EXPECT_DOUBLE_EQ(ShareOf(item, b)->m_Anteilwert, 200.0);
    EXPECT_TRUE(list->Contains(ShareOf(item, a)->GetObject()));
    EXPECT_TRUE(list->Contains(ShareOf(item, b)->m_pobjERBAnteilEx->GetObject()));
}

// Refreshing an item reloads it and divides the reloaded value again.
TEST_F(ItemDbTest, RefreshRecomputesShares) {
    ERBVermoegensgegenstand* item = Item("Aktien", 300.0);
    ERBErben* a = Heir("A", 1, 2);
    ERBErben* b = Heir("B", 1, 2);
    item->UpdateErwerberanteil(a);
    item->UpdateErwerberanteil(b);
    item->Calc();
    item->m_Wert = 601.0;
    item->StoreMap(0, 1);  // into the object only
    item->m_Wert = 0.0;    // an edit that the refresh throws away
    EXPECT_EQ(item->RefreshMap(), 0);
    EXPECT_DOUBLE_EQ(item->m_Wert, 601.0);
    // 601 × 50 / 100 = 300.5 → 300 each.
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilwert, 300.0);
    EXPECT_DOUBLE_EQ(ShareOf(item, b)->m_Anteilwert, 300.0);
}

// Under a contract the heirs' quotas do not reach the item: updating another heir makes no
// share that would take the whole value a second time.
TEST_F(ItemDbTest, QuotaUpdateLeavesContractItemAlone) {
    ERBVermoegensgegenstand* item = Item("Lebensversicherung", 99.5);
    ERBErben* a = Heir("A", 1, 2);
    ERBErben* b = Heir("B", 1, 2);
    item->m_bVertragZugDritter = 1;
    item->DoVertragZugDritter(a);
    ERBErben* c = Heir("C", 1, 4);
    for (ERBErben* h : {a, b, c}) EXPECT_EQ(item->UpdateErwerberanteil(h), 0);
    item->Calc();
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 1);
    // The contract share stays fixed at 100 % of 99.5; a repeated Calc keeps it whole.
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilwert, 99.5);
    EXPECT_DOUBLE_EQ(ShareOf(item, a)->m_Anteilprozent, 100.0);
    EXPECT_DOUBLE_EQ(item->m_NichtVerteilt, 99.5);
    EXPECT_EQ(CheckLinks({item}), 1);
}

// A contract chosen while the item is still worth 0, or whose item drops to 0 for a while,
// keeps the item with its one heir: the quota updates of the acquirer document leave the
// contract share alone, and every later value goes whole to that heir, who takes it by the
// contract (§ 3 Abs. 1 Nr. 4 ErbStG). Each case: the heirs, the contract heir, the value when the
// contract is chosen (then 0, if it was not), and the values set and divided afterwards, each
// followed by the quota updates; the heir holds 100 % of the last value.
struct ContractAtZeroCase {
    const char* name;
    std::vector<HeirQuota> heirs;
    int contractHeir;
    double startValue;
    std::vector<double> values;
};
KV_PRINT_CASE_BY_NAME(ContractAtZeroCase)

const ContractAtZeroCase kContractAtZeroCases[] = {
    // A life insurance for X, who is no heir (0/0): X's share used to be removed as a share by
    // quota 0, and the 5,000 reached no one.
    {"BeguenstigterOhneQuote", {{1, 1, 0}, {0, 0, 0}}, 1, 0.0, {5000}},
    // A at 1/2: the share used to be reset to 50 %, so that 2,000 gave A 2,000 × 50 / 100 = 1,000.
    {"ErbeMitQuote", {{1, 2, 0}, {1, 2, 0}}, 0, 0.0, {1000, 2000}},
    // Chosen at 1,000, the value drops to 0 and rises to 3,000 and 4,000: A used to keep 50 % and
    // get 4,000 × 50 / 100 = 2,000.
    {"WertFaelltAufNull", {{1, 2, 0}, {1, 2, 0}}, 0, 1000.0, {3000, 4000}},
};

class ContractAtZeroTest : public ItemDbTest, public ::testing::WithParamInterface<ContractAtZeroCase> {};

KV_TEST_P(ContractAtZeroTest, ContractShareTakesEachLaterValueWhole) {
    const ContractAtZeroCase& c = GetParam();
    ERBVermoegensgegenstand* item = Item("Lebensversicherung", c.startValue);
    std::vector<ERBErben*> heirs;
    for (const HeirQuota& h : c.heirs) heirs.push_back(Heir("Erbe", h.zaehler, h.nenner));
    auto quotaUpdates = [&] {
        for (ERBErben* h : heirs) EXPECT_EQ(item->UpdateErwerberanteil(h), 0) << c.name;
    };
    quotaUpdates();
    item->Calc();
    ERBErben* heir = heirs[static_cast<size_t>(c.contractHeir)];
    item->m_bVertragZugDritter = 1;
    ASSERT_EQ(item->DoVertragZugDritter(heir), 0) << c.name;
    item->m_Wert = 0;
    item->Calc();
    quotaUpdates();
    for (double v : c.values) {
        item->m_Wert = v;
        EXPECT_EQ(item->Calc(), 0) << c.name;
        quotaUpdates();
    }

    const double last = c.values.back();
    EXPECT_EQ(item->m_objSetERBAnteil.GetNum(), 1) << c.name;
    ERBAnteil* s = ShareOf(item, heir);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_DOUBLE_EQ(s->m_Anteilprozent, 100.0) << c.name;
    EXPECT_DOUBLE_EQ(s->m_Anteilwert, last) << c.name;
    EXPECT_EQ(heir->CalcSonstigeErwerbe(), 0);
    EXPECT_DOUBLE_EQ(heir->m_ErwerbZugDritter, last) << c.name;
    EXPECT_EQ(CheckLinks({item}), 1) << c.name;
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, ContractAtZeroTest, kvtest::ValuesIn(kContractAtZeroCases), kvtest::ByName());

// A share fixed apart from the quota stays fixed while its item is worth 0 for a while (a
// valuation recomputed while its data are incomplete), also across a save and a new opening:
// the quota updates of the acquirer document leave it alone, and the value, once back, is
// divided as before. (Its amount, 0 at value 0, was the only mark, so the share used to return
// to division by quota: 1,000 × 60 / 100 = 600 for A beside 1,000 × 50 / 100 = 500 for B, 1,100
// of an item worth 1,000; or the legatee's share was removed at the first quota update.)
struct FixedAtZeroCase {
    const char* name;
    double value;
    std::vector<HeirQuota> heirs;
    bool reopenAtZero;
    std::vector<double> expected;  // share value per heir once the value is back
    double nichtVerteilt;
    double summeErbanteile;
};
KV_PRINT_CASE_BY_NAME(FixedAtZeroCase)

const FixedAtZeroCase kFixedAtZeroCases[] = {
    // A fixed at 60 %: 1,000 × 60 / 100 = 600; base 100 − 50 (A's quota) = 50;
    // B (1,000 − 600) × 50 / 50 = 400.
    {"FesterAnteil", 1000.0, {{1, 2, 60}, {1, 2, 0}}, false, {600, 400}, 600.0, 50.0},
    {"FesterAnteilGespeichert", 1000.0, {{1, 2, 60}, {1, 2, 0}}, true, {600, 400}, 600.0, 50.0},
    // A legatee without quota (0/0) fixed at 10 %: 1,000 × 10 / 100 = 100; the base stays 100;
    // the heir at 1/1 (1,000 − 100) × 100 / 100 = 900.
    {"VermaechtnisOhneQuote", 1000.0, {{0, 0, 10}, {1, 1, 0}}, true, {100, 900}, 100.0, 100.0},
};

class FixedAtZeroTest : public ItemDbTest, public ::testing::WithParamInterface<FixedAtZeroCase> {};

KV_TEST_P(FixedAtZeroTest, FixedShareSurvivesAValueOfZero) {
    const FixedAtZeroCase& c = GetParam();
    ERBVermoegensgegenstand* item = Item("Grundbesitzwert", c.value);
    std::vector<ERBErben*> heirs;
    for (const HeirQuota& h : c.heirs) heirs.push_back(Heir("Erbe", h.zaehler, h.nenner));
    auto quotaUpdates = [&] {
        for (ERBErben* h : heirs) EXPECT_EQ(item->UpdateErwerberanteil(h), 0) << c.name;
    };
    quotaUpdates();
    for (size_t i = 0; i < heirs.size(); ++i) {
        if (c.heirs[i].fixedPercent <= 0) continue;
        ERBAnteil* s = ShareOf(item, heirs[i]);
        if (!s) {  // a legatee's share, made as the acquirer's share dialog makes it
            s = new ERBAnteil(&m_Db);
            ASSERT_EQ(s->Insert(item, heirs[i]), 0) << c.name;
        }
        s->m_Anteilprozent = c.heirs[i].fixedPercent;
        s->m_SonstigerErwerb = 1;
    }
    ASSERT_EQ(item->Calc(), 0) << c.name;
    for (size_t i = 0; i < heirs.size(); ++i) EXPECT_DOUBLE_EQ(ShareOf(item, heirs[i])->m_Anteilwert, c.expected[i]) << c.name;

    item->m_Wert = 0;
    ASSERT_EQ(item->Calc(), 0) << c.name;
    quotaUpdates();
    for (size_t i = 0; i < heirs.size(); ++i) {
        ERBAnteil* s = ShareOf(item, heirs[i]);
        ASSERT_NE(s, nullptr) << c.name << " heir " << i;
        EXPECT_DOUBLE_EQ(s->m_Anteilwert, 0.0) << c.name << " heir " << i;
        if (c.heirs[i].fixedPercent > 0) {
            EXPECT_DOUBLE_EQ(s->m_Anteilprozent, c.heirs[i].fixedPercent) << c.name;
        }
    }
    if (c.reopenAtZero) {
        item->StoreMap(1, 0);
        m_Db.SetRoot("item", item->GetObject());
        for (size_t i = 0; i < heirs.size(); ++i) {
            heirs[i]->StoreMap(1, 0);
            m_Db.SetRoot(("erbe" + std::to_string(i)).c_str(), heirs[i]->GetObject());
        }
        Save();
        TearDownMapsOnly();
        Reopen();
        item = Pin(new ERBVermoegensgegenstand(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("item")), 1));
        for (size_t i = 0; i < heirs.size(); ++i) {
            heirs[i] = Pin(new ERBErben(dynamic_cast<StFormularDimension*>(m_Db.GetRoot(("erbe" + std::to_string(i)).c_str())), 1));
            m_Heirs.push_back(heirs[i]);
        }
        quotaUpdates();
    }

    item->m_Wert = c.value;
    ASSERT_EQ(item->Calc(), 0) << c.name;
    quotaUpdates();
    for (size_t i = 0; i < heirs.size(); ++i) {
        ERBAnteil* s = ShareOf(item, heirs[i]);
        ASSERT_NE(s, nullptr) << c.name << " heir " << i;
        EXPECT_DOUBLE_EQ(s->m_Anteilwert, c.expected[i]) << c.name << " heir " << i;
    }
    EXPECT_DOUBLE_EQ(item->m_NichtVerteilt, c.nichtVerteilt) << c.name;
    EXPECT_DOUBLE_EQ(item->m_SummeErbanteile, c.summeErbanteile) << c.name;
    EXPECT_EQ(CheckLinks({item}), static_cast<int>(heirs.size())) << c.name;
    // The division recomputes each share's heir as it reaches the share, before the share's new
    // amount: the fixed heir takes the fixed amount as an other acquisition all the same.
    for (size_t i = 0; i < heirs.size(); ++i)
        if (c.heirs[i].fixedPercent > 0) {
            EXPECT_DOUBLE_EQ(heirs[i]->m_ErwerbVermaechtnis, c.nichtVerteilt) << c.name;
        }
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, FixedAtZeroTest, kvtest::ValuesIn(kFixedAtZeroCases), kvtest::ByName());

}  // namespace
