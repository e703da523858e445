// Estate items and shares inside a declaration alternative: the contract for a third party is
// lifted and the item is divided by quota again; heirs and items removed through the
// alternative leave no share behind; a contract given or lifted while a share it must remove
// cannot be read changes no share.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ERBAnteilEx.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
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

struct AlternativeReadFault {
    const char* name;
    OdbError code;
};
KV_PRINT_CASE_BY_NAME(AlternativeReadFault)

// A stored declaration: heirs Berger and Adler at 1/2 each; the items "Hof" 50,000 and
// "Forderung" 1,234 beside the funeral-cost item the alternative starts with, each divided by
// quota (50,000 × 50 / 100 = 25,000 and 1,234 × 50 / 100 = 617 for each heir): three shares per
// heir. Reopened, the file may fail to read one share as the case says.
class ContractReadFailureTest : public TempDbTest, public ::testing::WithParamInterface<AlternativeReadFault> {
protected:
    // Heir name → (percent, value) of each share of an item.
    using Teilung = std::map<std::string, std::pair<double, double>>;

    void SetUp() override {
        TempDbTest::SetUp();
        ERBStErklAlternative alt(&m_Db);
        auto neuerErbe = [&](const char* name) {
            MapBase* m = nullptr;
            EXPECT_EQ(alt.m_objSetERBErben.CreateNewMap(m, true, false), 0);
            auto* e = static_cast<ERBErben*>(m);
            e->m_Name = name;
            e->m_nZaehler = 1;
            e->m_nNenner = 2;
            return e;
        };
        auto neuerGegenstand = [&](const char* name, double wert) {
            MapBase* m = nullptr;
            EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false), 0);
            auto* v = static_cast<ERBVermoegensgegenstand*>(m);
            v->m_Bezeichnung = name;
            v->m_Wert = wert;
            return v;
        };
        ERBErben* berger = neuerErbe("Berger");
        ERBErben* adler = neuerErbe("Adler");
        ERBVermoegensgegenstand* hof = neuerGegenstand("Hof", 50000);
        ERBVermoegensgegenstand* forderung = neuerGegenstand("Forderung", 1234);
        alt.m_objSetERBVermoegensgegenstand.ForEach([&](ERBVermoegensgegenstand& v) {
            alt.DivideVGtoErben(&v);
            v.Calc();
        });
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        Save();
        m_Alt = alt.GetObject()->GetOid();
        m_Berger = berger->GetObject()->GetOid();
        m_Adler = adler->GetObject()->GetOid();
        m_Hof = hof->GetObject()->GetOid();
        m_BergerForderung = AnteilVon(*forderung, "Berger");
        m_AdlerForderung = AnteilVon(*forderung, "Adler");
        ASSERT_NE(m_BergerForderung, 0);
        ASSERT_NE(m_AdlerForderung, 0);
    }

    std::unique_ptr<ERBStErklAlternative> Oeffne() {
        return std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Alt)));
    }

    // The record of the set with the object `oid` (the set keeps the map).
    template <class Rec, class SetT>
    static Rec* Finde(SetT& set, PtOid oid) {
        Rec* found = nullptr;
        Rec* r = nullptr;
        for (int i = 0; !found && set.Get(r, i) == 0 && r; ++i) {
            if (r->GetObject()->GetOid() == oid) found = r;
            set.Unget(r);
        }
        return found;
    }

    static Teilung Anteile(ERBVermoegensgegenstand& v) {
        Teilung out;
        v.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto heir = s.m_pobjERBAnteilEx->m_odErben.Fetch();
            out[heir ? heir->m_Name.Str() : "?"] = {s.m_Anteilprozent, s.m_Anteilwert};
        });
        return out;
    }

    static PtOid AnteilVon(ERBVermoegensgegenstand& v, const std::string& name) {
        PtOid out = 0;
        v.m_objSetERBAnteil.ForEach([&](ERBAnteil& s) {
            auto heir = s.m_pobjERBAnteilEx->m_odErben.Fetch();
            if (heir && heir->m_Name.Str() == name) out = s.GetObject()->GetOid();
        });
        return out;
    }

    PtOid m_Alt = 0, m_Berger = 0, m_Adler = 0, m_Hof = 0, m_BergerForderung = 0, m_AdlerForderung = 0;
};

// Berger is to take the farm alone by contract. Adler's farm share can only go once Adler's
// other shares are read, and Adler's claim share cannot be: no share goes, the call reports the
// read error and the farm stays divided 25,000 / 25,000. (It used to keep Adler's share beside
// Berger's new 100 % share, each worth the whole 50,000, and report success.) Once the share
// reads again, Berger holds the one share, 100 % of 50,000, and takes 50,000 by the contract;
// Adler takes nothing of it.
KV_TEST_P(ContractReadFailureTest, ContractRemovesNoShareWhileAnotherHeirsShareCannotBeRead) {
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    auto alt = Oeffne();
    faults.FailRecord(m_AdlerForderung, GetParam().code);
    ERBVermoegensgegenstand* hof = Finde<ERBVermoegensgegenstand>(alt->m_objSetERBVermoegensgegenstand, m_Hof);
    ERBErben* berger = Finde<ERBErben>(alt->m_objSetERBErben, m_Berger);
    ERBErben* adler = Finde<ERBErben>(alt->m_objSetERBErben, m_Adler);
    ASSERT_TRUE(hof && berger && adler);
    hof->m_bVertragZugDritter = 1;
    EXPECT_EQ(hof->DoVertragZugDritter(berger), kMapSetLesefehler);
    EXPECT_EQ(Anteile(*hof), (Teilung{{"Berger", {50, 25000}}, {"Adler", {50, 25000}}}));
    EXPECT_EQ(adler->m_objSetERBAnteil.GetNum(), 3);

    faults.Clear();
    EXPECT_EQ(hof->DoVertragZugDritter(berger), 0);
    EXPECT_EQ(Anteile(*hof), (Teilung{{"Berger", {100, 50000}}}));
    EXPECT_EQ(adler->m_objSetERBAnteil.GetNum(), 2);
    if (GetParam().code == kOdbDamaged) return;  // a file in which damage was met is not written
    hof->StoreMap(1, 0);
    ASSERT_EQ(alt->StoreMap(1, 0), 0);
    Save();
    alt.reset();
    GetGlobalStoreList()->Clear();
    Reopen();
    alt = Oeffne();
    hof = Finde<ERBVermoegensgegenstand>(alt->m_objSetERBVermoegensgegenstand, m_Hof);
    ASSERT_NE(hof, nullptr);
    EXPECT_EQ(Anteile(*hof), (Teilung{{"Berger", {100, 50000}}}));
    std::map<std::string, double> zugDritter;
    alt->m_objSetERBErben.ForEach([&](ERBErben& e) {
        EXPECT_EQ(e.CalcSonstigeErwerbe(), 0);
        zugDritter[e.m_Name.Str()] = e.m_ErwerbZugDritter;
    });
    EXPECT_EQ(zugDritter, (std::map<std::string, double>{{"Berger", 50000}, {"Adler", 0}}));
}

// The farm goes to Berger by contract and is saved; then the contract is lifted while Berger's
// claim share cannot be read. Berger's contract share can only go once Berger's other shares
// are read: the call reports the read error and leaves the contract share as it was, Berger
// 100 % of 50,000, with no share by quota made beside it. (It used to keep that share fixed at
// 50,000, give Adler a new share worth (50,000 − 50,000) × 50 / 50 = 0 and report success.) Once
// the share reads again, the farm is divided by quota: 50,000 × 50 / 100 = 25,000 each.
KV_TEST_P(ContractReadFailureTest, LiftedContractKeepsItsShareWhileTheHeirsOtherShareCannotBeRead) {
    {
        Reopen();
        auto alt = Oeffne();
        ERBVermoegensgegenstand* hof = Finde<ERBVermoegensgegenstand>(alt->m_objSetERBVermoegensgegenstand, m_Hof);
        ERBErben* berger = Finde<ERBErben>(alt->m_objSetERBErben, m_Berger);
        ASSERT_TRUE(hof && berger);
        hof->m_bVertragZugDritter = 1;
        ASSERT_EQ(hof->DoVertragZugDritter(berger), 0);
        hof->StoreMap(1, 0);
        ASSERT_EQ(alt->StoreMap(1, 0), 0);
        Save();
    }
    GetGlobalStoreList()->Clear();
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    auto alt = Oeffne();
    faults.FailRecord(m_BergerForderung, GetParam().code);
    ERBVermoegensgegenstand* hof = Finde<ERBVermoegensgegenstand>(alt->m_objSetERBVermoegensgegenstand, m_Hof);
    ERBErben* adler = Finde<ERBErben>(alt->m_objSetERBErben, m_Adler);
    ASSERT_TRUE(hof && adler);
    hof->m_bVertragZugDritter = 0;
    EXPECT_EQ(hof->RemoveVertragZugDritter(alt.get()), kMapSetLesefehler);
    EXPECT_EQ(Anteile(*hof), (Teilung{{"Berger", {100, 50000}}}));
    EXPECT_EQ(adler->m_objSetERBAnteil.GetNum(), 2) << "no share by quota beside the contract share";
    double fest = 0;
    hof->m_objSetERBAnteil.ForEach([&](ERBAnteil& s) { fest = s.m_SonstigerErwerb; });
    EXPECT_DOUBLE_EQ(fest, 50000);

    faults.Clear();
    EXPECT_EQ(hof->RemoveVertragZugDritter(alt.get()), 0);
    EXPECT_EQ(hof->Calc(), 0);
    EXPECT_EQ(Anteile(*hof), (Teilung{{"Berger", {50, 25000}}, {"Adler", {50, 25000}}}));
    EXPECT_EQ(adler->m_objSetERBAnteil.GetNum(), 3);
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, ContractReadFailureTest,
                            kvtest::Values(AlternativeReadFault{"BusyRead", kOdbBusy}, AlternativeReadFault{"IoErrorOnRead", kOdbIoError},
                                           AlternativeReadFault{"DamagedRecord", kOdbDamaged}),
                            kvtest::ByName());

}  // namespace
