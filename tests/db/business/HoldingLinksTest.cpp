// Holding links of the 2009 net asset value: the search through holdings (a three-level chain),
// the link reorganisation with its diagnostic lines, and holdings that form a loop, which the
// search, the first computation of a record built over a stored loop, the store, the reload and
// the data list all stop instead of running without end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ERBSNKBV2009.h"
#include "ERBSNKSW2009.h"
#include "ERBSNKSt12Rechnen.h"
#include "ERBVermoegensgegenstand.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "benvar/MessageQueue.h"
#include "db/DbTestSupport.h"

namespace {

class HoldingLinks : public TempDbTest {
protected:
    void TearDown() override {
        LassLos();
        TempDbTest::TearDown();
    }
    // Lets go of the pinned records. Holdings that form a loop in memory keep each other's maps
    // alive: the links are cut first.
    void LassLos() {
        for (MapBase* m : m_Pinned) {
            auto* b = dynamic_cast<ERBSNKBV2009*>(m);
            if (!b || !b->m_pobjERBSNKSW2009) continue;
            for (ERBSNKBV2009QSet* set :
                 {&SW(b).m_objSetERBSNKBV2009PersG, &SW(b).m_objSetERBSNKBV2009KapG, &SW(b).m_objSetERBSNKBV2009SBV})
                set->ChangeSetEintrag(nullptr);
        }
        for (auto it = m_Pinned.rbegin(); it != m_Pinned.rend(); ++it) MapBase::ReleaseLayerRef(*it);
        m_Pinned.clear();
    }
    template <class T>
    T* Pin(T* map) {
        MapBase::AcquireLayerRef(map);
        m_Pinned.push_back(map);
        return map;
    }
    // A business record with a net asset value, shared as the declaration's sets share it.
    ERBSNKBV2009* Business(const char* firma) {
        auto* b = Pin(new ERBSNKBV2009(&m_Db));
        b->m_Firmenname = firma;
        b->m_pobjERBSNKSW2009 = new ERBSNKSW2009(&m_Db);
        b->m_pobjERBSNKSW2009->m_Firmenname = firma;
        return b;
    }
    static ERBSNKSW2009& SW(ERBSNKBV2009* b) { return *b->m_pobjERBSNKSW2009; }
    ERBVermoegensgegenstand* Item() {
        auto* v = Pin(new ERBVermoegensgegenstand(&m_Db));
        v->m_Bezeichnung = "Betriebsvermögen";
        return v;
    }
    static double ItemWert(ERBSNKBV2009& b) {
        ERBVermoegensgegenstand* item = nullptr;
        if (b.m_odERBVermoegensgegenstand.Get(item, 0) != 0 || !item) return -1;
        const double w = item->m_Wert;
        b.m_odERBVermoegensgegenstand.Unget(item);
        return w;
    }
    std::vector<MapBase*> m_Pinned;
};

// A holds partnership B, B's net asset value holds corporation C.
TEST_F(HoldingLinks, SearchFollowsAThreeLevelChain) {
    ERBSNKBV2009* a = Business("A");
    ERBSNKBV2009* b = Business("B");
    ERBSNKBV2009* c = Business("C");
    ERBSNKBV2009* d = Business("D");
    SW(a).m_objSetERBSNKBV2009PersG.Append(b);
    SW(b).m_objSetERBSNKBV2009KapG.Append(c);
    SW(a).m_objSetERBSNKBV2009SBV.Append(d);  // special business assets are not followed
    EXPECT_EQ(SW(a).SearchFor(c), 1);
    EXPECT_EQ(SW(a).SearchFor(b), 1);
    EXPECT_EQ(SW(a).SearchFor(a), 1);  // its own record at once
    EXPECT_EQ(SW(a).SearchFor(d), 0);
    EXPECT_EQ(SW(c).SearchFor(a), 0);  // holdings point one way
    EXPECT_EQ(SW(a).SearchFor(nullptr), 0);
    EXPECT_TRUE(SW(a).GetStatus().ok());
}

// Values along a three-level chain: A holds partnership B, B holds corporation C. Each is a sole
// business valued by the simplified method without an earnings record, so its value is its net
// asset value as minimum value (head share 1/1), and that is what its item receives. Cash: C 1000,
// B 500, A 100; no closing date, so no carrying forward.
TEST_F(HoldingLinks, ThreeLevelChainValuedOneLevelPerRun) {
    ERBSNKBV2009* a = Business("A");
    ERBSNKBV2009* b = Business("B");
    ERBSNKBV2009* c = Business("C");
    for (ERBSNKBV2009* x : {a, b, c}) {
        x->m_ArtDerErmittlung.SetzeGespeichertesWort(1024);
        x->m_odERBVermoegensgegenstand.SetReference(Item());
    }
    SW(c).m_SchecksBewG = 1000;
    SW(b).m_SchecksBewG = 500;
    SW(a).m_SchecksBewG = 100;
    SW(a).m_objSetERBSNKBV2009PersG.Append(b);
    SW(b).m_objSetERBSNKBV2009KapG.Append(c);
    PtDate d(2010, 6, 30);

    EXPECT_EQ(SW(c).Berechnen(d), 1);
    EXPECT_DOUBLE_EQ(SW(c).m_Substanzwert, 1000);
    EXPECT_EQ(SW(b).Berechnen(d), 1);  // C valued: its item 1000
    EXPECT_DOUBLE_EQ(ItemWert(*c), 1000);
    EXPECT_DOUBLE_EQ(SW(b).m_GenussscheineBewG, 1000);
    EXPECT_DOUBLE_EQ(SW(b).m_Substanzwert, 1500);  // 500 + 1000
    EXPECT_EQ(SW(a).Berechnen(d), 1);              // B valued from B's net asset value: 1500
    EXPECT_DOUBLE_EQ(SW(a).m_BeteiligungenBewG, 1500);
    EXPECT_DOUBLE_EQ(SW(a).m_Substanzwert, 1600);  // 100 + 1500

    // C's cash rises to 2000. A's run values B from B's last results: one level deep.
    SW(c).m_SchecksBewG = 2000;
    SW(c).Berechnen(d);
    SW(a).Berechnen(d);
    EXPECT_DOUBLE_EQ(SW(a).m_Substanzwert, 1600);
    SW(b).Berechnen(d);  // 500 + 2000
    SW(a).Berechnen(d);  // 100 + 2500
    EXPECT_DOUBLE_EQ(SW(b).m_Substanzwert, 2500);
    EXPECT_DOUBLE_EQ(SW(a).m_Substanzwert, 2600);
    EXPECT_TRUE(SW(a).GetStatus().ok());
}

// Opening a business record builds its net asset value, whose first computation takes the two
// partnerships it holds at the values of their estate items as last stored, and writes nothing:
// no held record is valued again, stored or queued, and saving afterwards writes nothing to the
// file. B1 was valued at its cash of 300 (item 300) and its cash then raised to 350 without a
// valuation; B2 was valued at 400. Opening A: holdings 300 + 400 = 700, B1's item still 300.
// Only a computation asked for values B1 anew (350) and stores it.
TEST_F(HoldingLinks, OpeningWritesNothing) {
    PtOid item1 = 0, item2 = 0;
    {
        ERBSNKBV2009* a = Business("A");
        ERBSNKBV2009* b1 = Business("B1");
        ERBSNKBV2009* b2 = Business("B2");
        for (ERBSNKBV2009* x : {b1, b2}) {
            x->m_ArtDerErmittlung.SetzeGespeichertesWort(1024);
            x->m_odERBVermoegensgegenstand.SetReference(Item());
        }
        SW(b1).m_SchecksBewG = 300;
        SW(b2).m_SchecksBewG = 400;
        SW(a).m_objSetERBSNKBV2009PersG.Append(b1);
        SW(a).m_objSetERBSNKBV2009PersG.Append(b2);
        PtDate d(2010, 6, 30);
        for (ERBSNKBV2009* x : {b1, b2}) SW(x).Berechnen(d);
        SW(a).Berechnen(d);
        SW(b1).m_SchecksBewG = 350;
        for (ERBSNKBV2009* x : {a, b1, b2}) x->StoreMap(1, 0);
        item1 = b1->m_odERBVermoegensgegenstand.Fetch()->GetObject()->GetOid();
        item2 = b2->m_odERBVermoegensgegenstand.Fetch()->GetObject()->GetOid();
        m_Db.SetRoot("a", a->GetObject());
        Save();
        LassLos();
    }
    kvtest::ScopedFaultyStorage zaehler;  // counts what reaches the file from here on
    Reopen();
    GetGlobalStoreList()->Clear();
    {
        ERBSNKBV2009 a(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a")), 1);
        ASSERT_NE(a.m_pobjERBSNKSW2009, nullptr);
        EXPECT_EQ(a.LoadAllMap(), 0);  // everything of it in memory
        EXPECT_DOUBLE_EQ(a.m_pobjERBSNKSW2009->m_BeteiligungenBewG, 700);
        EXPECT_DOUBLE_EQ(a.m_pobjERBSNKSW2009->m_Substanzwert, 700);
        EXPECT_TRUE(a.m_pobjERBSNKSW2009->GetStatus().ok());
        auto* o1 = dynamic_cast<StFormularDimension*>(m_Db.Get(item1));
        auto* o2 = dynamic_cast<StFormularDimension*>(m_Db.Get(item2));
        ASSERT_NE(o1, nullptr);
        ASSERT_NE(o2, nullptr);
        EXPECT_DOUBLE_EQ(o1->GetBetrag(0), 300);  // as stored: opening values nothing anew
        EXPECT_DOUBLE_EQ(o2->GetBetrag(0), 400);
        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "opening queued a store";
        ASSERT_TRUE(GetGlobalStoreList()->Store().ok());
        EXPECT_EQ(zaehler.Faults().Calls(kvtest::StorageOp::kWrite), 0) << "opening and saving wrote to the file";

        // A computation asked for values the holdings anew and stores them.
        PtDate d(2010, 6, 30);
        EXPECT_EQ(a.m_pobjERBSNKSW2009->Berechnen(d), 1);
        EXPECT_DOUBLE_EQ(a.m_pobjERBSNKSW2009->m_BeteiligungenBewG, 750);
        EXPECT_DOUBLE_EQ(o1->GetBetrag(0), 350);
        EXPECT_TRUE(GetGlobalStoreList()->Contains(o1));
    }
}

// A and B hold each other; the target C lies outside the loop.
TEST_F(HoldingLinks, SearchEndsOnALoopThatMissesTheTarget) {
    ERBSNKBV2009* a = Business("A");
    ERBSNKBV2009* b = Business("B");
    ERBSNKBV2009* c = Business("C");
    SW(a).m_objSetERBSNKBV2009PersG.Append(b);
    SW(b).m_objSetERBSNKBV2009KapG.Append(a);
    EXPECT_EQ(SW(a).SearchFor(c), 0);
    EXPECT_EQ(SW(b).SearchFor(a), 1);
}

TEST_F(HoldingLinks, ReorganisationMarksStoresAndReportsEachLink) {
    ERBSNKBV2009* a = Business("Holding");
    ERBSNKBV2009* b = Business("Tochter KG");
    ERBSNKBV2009* c = Business("Tochter GmbH");
    auto* g = Pin(new ERBSNKBBW2(&m_Db));
    g->m_Firmenname1 = "Werkhalle";
    SW(a).m_objSetERBSNKBV2009PersG.Append(b);
    SW(a).m_objSetERBSNKBV2009KapG.Append(c);
    SW(a).m_objSetERBSNKBBW2SBV.Append(g);
    benvar::GetMessageQueue().Clear();
    SW(a).ReorgLinkedFormsInSubstanzwert();
    EXPECT_EQ(b->m_bIsLinkedToERBSNKSW2009, 1);
    EXPECT_EQ(c->m_bIsLinkedToERBSNKSW2009, 1);
    EXPECT_EQ(g->m_bIsLinkedToERBSNKSt12, 1);
    EXPECT_EQ(a->m_bIsLinkedToERBSNKSW2009, 0);
    EXPECT_EQ(b->GetObject()->GetInt(17), 1);  // stored at once
    std::vector<std::string> lines;
    for (const auto& l : benvar::GetMessageQueue().Lines()) {
        EXPECT_EQ(l.level, 1);
        lines.push_back(l.text);
    }
    const std::vector<std::string> expected = {
        "Verbindung von Substanzwert 'Holding' zu Personengesellschaft 'Tochter KG' hergestellt!",
        "Verbindung von Substanzwert 'Holding' zu Kapitalgesellschaft 'Tochter GmbH' hergestellt!",
        "Verbindung von Substanzwert 'Holding' zu Grundstück Sondervermoegen 'Werkhalle' hergestellt!",
    };
    EXPECT_EQ(lines, expected);

    benvar::GetMessageQueue().Clear();
    SW(c).ReorgLinkedFormsInSubstanzwert();  // no links: no line
    EXPECT_TRUE(benvar::GetMessageQueue().Lines().empty());
}

// Holdings that form a loop in memory: storing, reloading and listing follow the holdings into
// the held records and their net asset values, and each stops where the loop closes.
TEST_F(HoldingLinks, LoopInMemoryIsStoredReloadedAndListedOnce) {
    ERBSNKBV2009* a = Business("A");
    ERBSNKBV2009* b = Business("B");
    SW(a).m_objSetERBSNKBV2009PersG.Append(b);
    SW(b).m_objSetERBSNKBV2009PersG.Append(a);
    EXPECT_EQ(a->StoreMap(1, 0), 0);
    EXPECT_EQ(SW(a).RefreshMap(), 0);
    EXPECT_EQ(SW(a).LoadAllMap(), 0);
    SteuernDatenListe list;
    SW(a).GetDatenListe(&list, true);
    EXPECT_GT(list.GetCount(), 0);
}

// A loop stored in a file: the record built over it computes its net asset value at once, which
// builds the held record, whose net asset value builds the first one again. The second
// computation of the same net asset value finds itself on the path and stops; the loop is named.
TEST_F(HoldingLinks, LoopInTheFileIsRefusedWithoutAHang) {
    {
        ERBSNKBV2009* a = Business("A");
        ERBSNKBV2009* b = Business("B");
        ERBSNKBV2009* c = Business("C");
        SW(a).m_objSetERBSNKBV2009PersG.Append(b);
        SW(b).m_objSetERBSNKBV2009KapG.Append(c);
        SW(c).m_objSetERBSNKBV2009PersG.Append(a);
        SW(a).m_objSetERBSNKBV2009PersG.StoreSet();
        a->StoreMap(1, 0);
        b->StoreMap(1, 0);
        c->StoreMap(1, 0);
        m_Db.SetRoot("a", a->GetObject());
        Save();
        LassLos();
    }
    Reopen();
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a"));
    ASSERT_NE(obj, nullptr);
    ERBSNKBV2009 a(obj, 1);
    ASSERT_NE(a.m_pobjERBSNKSW2009, nullptr);
    const benvar::Status& st = a.m_pobjERBSNKSW2009->GetStatus();
    EXPECT_EQ(st.code, bv::kBeteiligungsKreis);
    EXPECT_NE(st.message.find("Kreis"), std::string::npos) << st.message;
    EXPECT_FALSE(bv::RechenSchritt::KreisGemeldet(a.m_pobjERBSNKSW2009));  // the note ends with the outermost computation
    // Once the records are open, a computation values the held records one level deep and
    // builds nothing anew: it ends; so does the search.
    PtDate d(2010, 6, 30);
    EXPECT_EQ(a.m_pobjERBSNKSW2009->Berechnen(d), 1);
    EXPECT_EQ(a.m_pobjERBSNKSW2009->SearchFor(&a), 1);
}

}  // namespace

namespace {

// The computation status of a net asset value outlives a search and a successful step: the
// results still stand on the computation that stopped until the driver runs through again.
TEST_F(HoldingLinks, StoppedComputationStaysKnownUntilTheNextRun) {
    {
        ERBSNKBV2009* a = Business("A");
        ERBSNKBV2009* b = Business("B");
        SW(a).m_objSetERBSNKBV2009PersG.Append(b);
        SW(b).m_objSetERBSNKBV2009PersG.Append(a);
        a->StoreMap(1, 0);
        b->StoreMap(1, 0);
        m_Db.SetRoot("a", a->GetObject());
        Save();
        LassLos();
    }
    Reopen();
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("a"));
    ASSERT_NE(obj, nullptr);
    ERBSNKBV2009 a(obj, 1);
    ASSERT_NE(a.m_pobjERBSNKSW2009, nullptr);
    ERBSNKSW2009& sw = *a.m_pobjERBSNKSW2009;
    EXPECT_EQ(sw.GetBerechnungsStatus().code, bv::kBeteiligungsKreis);
    EXPECT_EQ(sw.SearchFor(&a), 1);
    EXPECT_TRUE(sw.GetStatus().ok());
    EXPECT_EQ(sw.GetBerechnungsStatus().code, bv::kBeteiligungsKreis);
    EXPECT_EQ(sw.BerechnenGrundstueckeSBV(), 1);
    EXPECT_EQ(sw.GetBerechnungsStatus().code, bv::kBeteiligungsKreis);
    PtDate d(2010, 6, 30);
    EXPECT_EQ(sw.Berechnen(d), 1);  // the records are open now: one level deep, it runs through
    EXPECT_TRUE(sw.GetBerechnungsStatus().ok());
}

}  // namespace
