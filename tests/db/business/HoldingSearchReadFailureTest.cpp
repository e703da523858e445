// The holding searches of the business statement (older law) and of the 2009 net asset value
// with a holding that cannot be read (busy file, I/O error, damaged record): the search does not
// answer "not there" but reports the failure as its own result, a target found along a path that
// can be read is still found, and the check of a new link refuses the link instead of letting a
// possible circle pass. Once the holding reads again, the same search finds what the chain holds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "BusinessValuationSupport.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKSW2009.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"

namespace {

struct HoldingReadFault {
    const char* name;
    OdbError code;
};

const HoldingReadFault kFaults[] = {{"BusyRead", kOdbBusy}, {"IoErrorOnRead", kOdbIoError}, {"DamagedRecord", kOdbDamaged}};

std::string FaultName(const ::testing::TestParamInfo<HoldingReadFault>& info) { return info.param.name; }

PtOid OidOf(MapBase* m) { return m->GetObject()->GetOid(); }

// Older law. The stored chain: A holds the partnership B, B holds the partnership C, C holds the
// shares K of the company D. A also holds the shares K2 of the company E. The share record K3
// values the company A and is held by nobody. B cannot be read.
class StatementSearchReadFailure : public BusinessDbTest, public ::testing::WithParamInterface<HoldingReadFault> {
protected:
    void SetUp() override {
        BusinessDbTest::SetUp();
        ERBSNKSt12* a = Statement("A KG");
        ERBSNKSt12* b = Statement("B KG");
        ERBSNKSt12* c = Statement("C KG");
        ERBSNKSt12* d = Statement("D GmbH");
        ERBSNKSt12* e = Statement("E GmbH");
        ERBSNKSt18* k = Share("D GmbH");
        ERBSNKSt18* k2 = Share("E GmbH");
        ERBSNKSt18* k3 = Share("A KG");
        k->m_odERBSNKSt12.SetReference(d);
        k2->m_odERBSNKSt12.SetReference(e);
        k3->m_odERBSNKSt12.SetReference(a);
        Hold(*a, *b);
        Hold(*b, *c);
        Hold(*c, *k);
        Hold(*a, *k2);
        for (MapBase* m : std::initializer_list<MapBase*>{a, b, c, d, e, k, k2, k3}) ASSERT_EQ(m->StoreMap(1, 0), 0);
        m_Db.SetRoot("a", a->GetObject());
        m_Db.SetRoot("d", d->GetObject());
        m_Db.SetRoot("e", e->GetObject());
        m_Db.SetRoot("k3", k3->GetObject());
        m_B = OidOf(b);
        Save();
        for (auto it = m_Pinned.rbegin(); it != m_Pinned.rend(); ++it) MapBase::ReleaseLayerRef(*it);
        m_Pinned.clear();
    }
    StFormularDimension* Root(const char* name) { return dynamic_cast<StFormularDimension*>(m_Db.GetRoot(name)); }
    PtOid m_B = 0;
};

KV_TEST_P(StatementSearchReadFailure, UnreadableHoldingIsNeitherFoundNorNotFound) {
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    faults.FailRecord(m_B, GetParam().code);
    ERBSNKSt12 a(Root("a"), 1), d(Root("d"), 1), e(Root("e"), 1);
    ERBSNKSt18 k3(Root("k3"), 1);

    // D lies behind B: not known.
    EXPECT_EQ(a.SearchFor(&d, nullptr), ERBSNKSt12::kSucheLesefehler);
    EXPECT_EQ(a.GetStatus().code, bv::kBeteiligungLesefehler);
    EXPECT_NE(a.GetStatus().message.find("konnte nicht gelesen werden"), std::string::npos) << a.GetStatus().message;
    // E is reached through the shares K2, which read: found although B does not.
    EXPECT_EQ(a.SearchFor(&e, nullptr), ERBSNKSt12::kGefunden);
    EXPECT_EQ(a.SearchFor(&a, nullptr), ERBSNKSt12::kGefunden);  // itself, before any holding is read

    // A link that would make D hold A (or A's shares) cannot be checked: refused, not a cycle.
    const int gespeichert = GetGlobalStoreList()->GetCount();
    const benvar::Status beteiligung = d.PruefeBeteiligung(&a);
    EXPECT_EQ(beteiligung.code, bv::kBeteiligungLesefehler);
    EXPECT_NE(beteiligung.message.find("kann nicht verknüpft werden"), std::string::npos) << beteiligung.message;
    EXPECT_NE(beteiligung.message.find("nicht gelesen"), std::string::npos) << beteiligung.message;
    const benvar::Status anteil = d.PruefeAnteil(&k3);
    EXPECT_EQ(anteil.code, bv::kBeteiligungLesefehler);
    EXPECT_NE(anteil.message.find("„A KG“ kann nicht verknüpft werden"), std::string::npos) << anteil.message;
    EXPECT_EQ(d.m_objSetERBSNKSt12PersG.GetNum(), 0);          // a check links nothing
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), gespeichert);  // and stores nothing

    // Readable again: A reaches D through B, C and the shares K, so both links close a cycle.
    faults.Clear();
    EXPECT_EQ(a.SearchFor(&d, nullptr), ERBSNKSt12::kGefunden);
    EXPECT_EQ(d.PruefeBeteiligung(&a).code, bv::kBeteiligungsKreis);
    EXPECT_EQ(d.PruefeAnteil(&k3).code, bv::kBeteiligungsKreis);
    EXPECT_EQ(e.SearchFor(&a, nullptr), ERBSNKSt12::kNichtGefunden);  // holdings point one way
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, StatementSearchReadFailure, kvtest::ValuesIn(kFaults), FaultName);

// 2009 law. The stored chain: A's net asset value holds the partnership B, B's holds the
// corporation C; A's also holds the corporation E. B cannot be read.
class NetAssetSearchReadFailure : public TempDbTest, public ::testing::WithParamInterface<HoldingReadFault> {
protected:
    void SetUp() override {
        TempDbTest::SetUp();
        std::vector<ERBSNKBV2009*> maps;
        auto business = [&](const char* firma) {
            auto* b = new ERBSNKBV2009(&m_Db);
            MapBase::AcquireLayerRef(b);
            maps.push_back(b);
            b->m_Firmenname = firma;
            b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(&m_Db);
            b->m_pobjERBSNKSW2009->m_Firmenname = firma;
            return b;
        };
        ERBSNKBV2009* a = business("A");
        ERBSNKBV2009* b = business("B");
        ERBSNKBV2009* c = business("C");
        ERBSNKBV2009* e = business("E");
        a->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009PersG.Append(b);
        b->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009KapG.Append(c);
        a->m_pobjERBSNKSW2009->m_objSetERBSNKBV2009KapG.Append(e);
        for (ERBSNKBV2009* m : maps) ASSERT_EQ(m->StoreMap(1, 0), 0);
        m_Db.SetRoot("a", a->GetObject());
        m_Db.SetRoot("c", c->GetObject());
        m_Db.SetRoot("e", e->GetObject());
        m_B = OidOf(b);
        Save();
        for (auto it = maps.rbegin(); it != maps.rend(); ++it) MapBase::ReleaseLayerRef(*it);
    }
    StFormularDimension* Root(const char* name) { return dynamic_cast<StFormularDimension*>(m_Db.GetRoot(name)); }
    PtOid m_B = 0;
};

KV_TEST_P(NetAssetSearchReadFailure, UnreadableHoldingIsNeitherFoundNorNotFound) {
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    faults.FailRecord(m_B, GetParam().code);
    ERBSNKBV2009 a(Root("a"), 1), c(Root("c"), 1), e(Root("e"), 1);
    ASSERT_NE(a.m_pobjERBSNKSW2009, nullptr);
    ERBSNKSW2009& sw = *a.m_pobjERBSNKSW2009;

    EXPECT_EQ(sw.SearchFor(&c), ERBSNKSW2009::kSucheLesefehler);  // C lies behind B
    EXPECT_EQ(sw.GetStatus().code, bv::kBeteiligungLesefehler);
    EXPECT_NE(sw.GetStatus().message.find("nicht gelesen werden"), std::string::npos) << sw.GetStatus().message;
    EXPECT_EQ(sw.SearchFor(&e), ERBSNKSW2009::kGefunden);  // the corporation set reads
    EXPECT_TRUE(sw.GetStatus().ok());
    EXPECT_EQ(sw.SearchFor(&a), ERBSNKSW2009::kGefunden);  // its own record

    faults.Clear();
    EXPECT_EQ(sw.SearchFor(&c), ERBSNKSW2009::kGefunden);  // A, B, C
    ASSERT_NE(c.m_pobjERBSNKSW2009, nullptr);
    EXPECT_EQ(c.m_pobjERBSNKSW2009->SearchFor(&a), ERBSNKSW2009::kNichtGefunden);
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, NetAssetSearchReadFailure, kvtest::ValuesIn(kFaults), FaultName);

}  // namespace
