// Estate items and shares inside a declaration alternative: the contract for a third party is
// lifted and the item is divided by quota again; heirs and items removed through the
// alternative leave no share behind.
#include <gtest/gtest.h>

#include <vector>

#include "ERBStErklAlternative.h"
#include "db/DbTestSupport.h"

namespace {

class ItemAlternativeTest : public ItemDbTest {
protected:
    void SetUp() override {
        ItemDbTest::SetUp();
        m_pAlt = Pin(new ERBStErklAlternative(&m_Db));
    }
    ERBErben* AltHeir(const char* name, int zaehler, int nenner) {
        MapBase* m = nullptr;
        m_pAlt->m_objSetERBErben.CreateNewMap(m, true, false);
        auto* h = static_cast<ERBErben*>(m);
        h->m_Name = name;
        h->m_nZaehler = zaehler;
        h->m_nNenner = nenner;
        m_Heirs.push_back(h);
        return h;
    }
    ERBVermoegensgegenstand* AltItem(const char* name, double value) {
        MapBase* m = nullptr;
        m_pAlt->m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false);
        auto* v = static_cast<ERBVermoegensgegenstand*>(m);
        v->m_Bezeichnung = name;
        v->m_Wert = value;
        return v;
    }
    double Value(ERBVermoegensgegenstand* v, ERBErben* h) {
        ERBAnteil* s = ShareOf(v, h);
        return s ? s->m_Anteilwert : -1;
    }

    ERBStErklAlternative* m_pAlt = nullptr;
};

TEST_F(ItemAlternativeTest, LiftedContractDividesByQuotaAgain) {
    ERBErben* a = AltHeir("A", 1, 2);
    ERBErben* b = AltHeir("B", 1, 4);
    ERBErben* c = AltHeir("C", 1, 4);
    ERBVermoegensgegenstand* v = AltItem("Bankguthaben Sparkasse", 1000.0);
    m_pAlt->DivideVGtoErben(v);
    v->Calc();
    // 1000 × 50 / 100 = 500; 1000 × 25 / 100 = 250.
    EXPECT_DOUBLE_EQ(Value(v, a), 500.0);
    EXPECT_DOUBLE_EQ(Value(v, b), 250.0);
    EXPECT_DOUBLE_EQ(Value(v, c), 250.0);

    v->m_bVertragZugDritter = 1;
    v->DoVertragZugDritter(b);
    EXPECT_DOUBLE_EQ(Value(v, a), -1);
    EXPECT_DOUBLE_EQ(Value(v, b), 1000.0);
    EXPECT_EQ(CheckLinks({v}), 1);

    EXPECT_EQ(v->RemoveVertragZugDritter(nullptr), 0);  // no alternative: nothing happens
    EXPECT_EQ(CheckLinks({v}), 1);

    v->m_bVertragZugDritter = 0;
    EXPECT_EQ(v->RemoveVertragZugDritter(m_pAlt), 0);
    v->Calc();
    EXPECT_EQ(CheckLinks({v}), 3);
    EXPECT_DOUBLE_EQ(Value(v, a), 500.0);
    EXPECT_DOUBLE_EQ(Value(v, b), 250.0);  // a fresh share by quota, no longer fixed
    EXPECT_DOUBLE_EQ(ShareOf(v, b)->m_SonstigerErwerb, 0.0);
    EXPECT_DOUBLE_EQ(Value(v, c), 250.0);
}

TEST_F(ItemAlternativeTest, RemovingHeirOrItemLeavesNoShareBehind) {
    ERBErben* a = AltHeir("A", 1, 3);
    ERBErben* b = AltHeir("B", 1, 3);
    ERBErben* c = AltHeir("C", 1, 3);
    ERBVermoegensgegenstand* haus = AltItem("Grundbesitzwert", 300000.0);
    ERBVermoegensgegenstand* konto = AltItem("Bankguthaben", 3000.0);
    ERBVermoegensgegenstand* auto_ = AltItem("Kraftfahrzeug", 12000.0);
    for (auto* v : {haus, konto, auto_}) {
        m_pAlt->DivideVGtoErben(v);
        v->Calc();
    }
    auto_->m_bVertragZugDritter = 1;
    auto_->DoVertragZugDritter(c);
    EXPECT_EQ(CheckLinks({haus, konto, auto_}), 7);

    // The item goes with both of its shares... (3 + 3 + 1 shares before)
    m_pAlt->RemoveERBVermoegensgegenstand(konto);
    EXPECT_EQ(CheckLinks({haus, auto_}), 4);
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 1);

    // ...and C goes with its shares; the contract item returns to division by quota.
    int num = m_pAlt->m_objSetERBErben.GetNum();
    for (int i = 0; i < num; ++i) {
        ERBErben* h = nullptr;
        if (m_pAlt->m_objSetERBErben.Get(h, i) != 0 || !h) break;
        if (h == c) {
            m_pAlt->RemoveERBErben(h);
            m_pAlt->m_objSetERBErben.Delete();
            break;
        }
        m_pAlt->m_objSetERBErben.Unget(h);
    }
    m_Heirs = {a, b};
    EXPECT_EQ(auto_->m_bVertragZugDritter, 0);
    EXPECT_EQ(CheckLinks({haus, auto_}), 4);
    // 12000 × 33.33 / 100 = 4000 each for A and B; 300000 × 33.33 / 100 = 100000.
    EXPECT_DOUBLE_EQ(Value(auto_, a), 4000.0);
    EXPECT_DOUBLE_EQ(Value(auto_, b), 4000.0);
    EXPECT_DOUBLE_EQ(Value(haus, a), 100000.0);
    EXPECT_EQ(haus->m_objSetERBAnteil.GetNum(), 2);
    EXPECT_EQ(auto_->m_objSetERBAnteil.GetNum(), 2);
}

}  // namespace
