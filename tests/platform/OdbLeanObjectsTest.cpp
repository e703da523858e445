// The lean in-memory forms of the object layer: the entry blocks of a record (the stored bytes
// stay exactly as before), the id list of a set, and one store of a declaration storing a record
// reached twice only once (the id map is in OdbOidMapTest.cpp, the value block in OdbValueBlockTest.cpp).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <unordered_map>

#include "Faelle.h"
#include "FaultyStorage.h"
#include "ObjektBytes.h"
#include "Tabellentest.h"
#include "TempDir.h"
#include "odb/OidMap.h"
#include "odb/PtBase.h"
#include "tolvane/MapSets.h"
#include "tolvane/StObjects.h"
#include "tolvane/SteuernStoreList.h"

using kvtest::StorageOp;

namespace {

// The maps and entries every record carries stay as small as they were made.
TEST(LeanLayoutTest, EntriesAndSetsStaySmall) {
    EXPECT_LE(sizeof(StSubObjectMengeEintrag), 32u);
    EXPECT_LE(sizeof(OidMap<MapBase>), 16u);
    EXPECT_LE(sizeof(OidMap<MapBase, true>), 16u);
    EXPECT_LE(sizeof(QRefMapOnDemand), 48u);
}

// ---- entries beside the object ----

TEST(EntryBlockTest, EntriesKeepTheirAddressesAndComeBackFromTheFile) {
    StFormularVerweisDimension o;
    std::vector<StSubObjectMengeEintrag*> owned, named;
    for (int i = 0; i < 40; ++i) {
        StSubObjectMengeEintrag* e = nullptr;
        // Every third owned index is left out: it is written as absent.
        if (i % 3 != 2) {
            ASSERT_EQ(o.GetSubObjectMengeEintrag(e, i), 0);
            owned.push_back(e);
        }
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(&o, o.GetOnDemandCSet(), e, i, nullptr), 0);
        named.push_back(e);
    }
    // Asked again, each index gives the same entry: the blocks made later moved nothing.
    for (int i = 0, k = 0; i < 40; ++i) {
        StSubObjectMengeEintrag* e = nullptr;
        if (i % 3 != 2) {
            ASSERT_EQ(o.GetSubObjectMengeEintrag(e, i), 0);
            EXPECT_EQ(e, owned[static_cast<size_t>(k++)]);
            EXPECT_EQ(e->GetOwner(), &o);
        }
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(&o, o.GetOnDemandCSet(), e, i, nullptr), 0);
        EXPECT_EQ(e, named[static_cast<size_t>(i)]);
    }
    StFormularDimension plain;
    StSubObjectMengeEintrag* none = nullptr;
    EXPECT_NE(ST_GetSubObjectMengeEintrag(&plain, plain.GetOnDemandCSet(), none, 0, nullptr), 0) << "a plain dimension has none";
    EXPECT_NE(o.GetSubObjectMengeEintrag(none, -1), 0);

    // Owned index 0 holds three ids, on-demand index 5 one id. The entry lists as stored: 40
    // owned slots with every third absent, 40 on-demand slots all present.
    StFormularVerweisDimension target;
    OdbWriter expected;
    expected.U8(1);
    expected.U16(0);
    expected.I32(0);
    expected.I32(0);
    for (int k = 0; k < 7; ++k) expected.Var(0);
    expected.Var(0);  // no children
    expected.Var(40);
    for (int i = 0; i < 40; ++i) {
        expected.U8(i % 3 != 2 ? 1 : 0);
        if (i == 0) {
            expected.Var(3);
            expected.Var(11);
            expected.Var(12);
            expected.Var(13);
        } else if (i % 3 != 2) {
            expected.Var(0);
        }
    }
    expected.Var(40);
    for (int i = 0; i < 40; ++i) {
        expected.U8(1);
        if (i == 5) {
            expected.Var(1);
            expected.Var(99);
        } else {
            expected.Var(0);
        }
    }
    const std::string bytes = expected.Data();
    // Load into the object that holds the entries: the entries are filled in place.
    OdbReader r(bytes);
    ASSERT_TRUE(o.Load(r));
    EXPECT_EQ(owned[0]->Elements().GetNum(), 3);
    EXPECT_EQ(owned[0]->Elements().GetOidAt(2), 13);
    EXPECT_EQ(named[5]->Elements().GetOidAt(0), 99);
    EXPECT_EQ(ObjektBytes(o), bytes);
    // Load into a fresh object: the same bytes again.
    OdbReader r2(bytes);
    ASSERT_TRUE(target.Load(r2));
    EXPECT_EQ(ObjektBytes(target), bytes);
    std::vector<PtOid> referenced;
    target.CollectReferenced(referenced);
    EXPECT_EQ(referenced, (std::vector<PtOid>{11, 12, 13, 99}));
}

TEST(EntryBlockTest, SharedMapsAreListedUntilRemoved) {
    StFormularDimension o;
    int a = 0, b = 0, c = 0;
    auto listed = [&o] {
        std::vector<void*> v;
        o.ForEachShared([&](void* m) { v.push_back(m); });
        std::sort(v.begin(), v.end());
        return v;
    };
    auto sorted = [](std::vector<void*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_FALSE(o.HasShared());
    o.AddShared(&a);
    o.AddShared(&b);
    o.AddShared(&c);
    EXPECT_EQ(listed(), sorted({&a, &b, &c}));
    o.RemoveShared(&a);
    EXPECT_EQ(listed(), sorted({&b, &c}));
    o.RemoveShared(&c);
    EXPECT_EQ(listed(), sorted({&b}));
    o.RemoveShared(&a);  // not there: nothing changes
    EXPECT_EQ(listed(), sorted({&b}));
    o.RemoveShared(&b);
    EXPECT_FALSE(o.HasShared());
    o.AddShared(&c);
    o.AddShared(&a);
    o.ClearShared();
    EXPECT_FALSE(o.HasShared());
}

TEST(OidListTest, AgreesWithTheStandardVector) {
    std::mt19937 rng(3);
    PtOidList list;
    std::vector<PtOid> reference;
    for (int n = 0; n < 3000; ++n) {
        const int op = static_cast<int>(rng() % 4);
        if (op == 0 && !reference.empty()) {
            const size_t at = rng() % reference.size();
            list.erase(list.begin() + at);
            reference.erase(reference.begin() + static_cast<long>(at));
        } else if (op == 1) {
            const size_t at = reference.empty() ? 0 : rng() % (reference.size() + 1);
            list.insert(list.begin() + at, n);
            reference.insert(reference.begin() + static_cast<long>(at), n);
        } else if (op == 2 && n % 97 == 0) {
            list.clear();
            reference.clear();
        } else {
            list.push_back(n);
            reference.push_back(n);
        }
        ASSERT_EQ(std::vector<PtOid>(list), reference);
    }
    PtOidList copy = list;
    PtOidList moved = std::move(copy);
    EXPECT_EQ(std::vector<PtOid>(moved), reference);
    PtOidList one;
    one.push_back(42);
    PtOidList oneCopy;
    oneCopy = one;
    EXPECT_EQ(oneCopy.size(), 1u);
    EXPECT_EQ(oneCopy.front(), 42);
}

// ---- one store, each record once ----

// A bare map over an object: one amount, and as the owner an owned set of elements and a
// reference set naming the same elements (as an heir owns its shares and an item names them).
class CountingMap : public FormularDimensionMapBase {
public:
    using FormularDimensionMapBase::FormularDimensionMapBase;
    int MapDataExchange(StDataExchange* ctx) override {
        if (!GetObject()) return -1;
        if (ctx->m_Action == StDataExchange::ActionStore) ++m_nStores;
        ExchBetrag(ctx, 0, m_Wert);
        return 0;
    }
    PtString GetMapClassName() override { return "CountingMap"; }
    int GetMapKind() override { return 1; }
    double m_Wert = 0;
    int m_nStores = 0;
};

class CountingSet : public MapSet {
public:
    MapBase* CreateMapForDimension(StFormularDimension* o) override { return new CountingMap(o, 1); }
    MapBase* NewRecord(PtBase* db) override { return new CountingMap(new StFormularVerweisDimension(db), 0); }
    const char* GetElementClassName() const override { return "CountingMap"; }
};

class CountingRefs : public QRefMapSet {
public:
    MapBase* CreateMapForDimension(StFormularDimension* o) override { return new CountingMap(o, 1); }
    const char* GetElementClassName() const override { return "CountingMap"; }
};

class OwnerMap : public FormularDimensionMapBase {
public:
    using FormularDimensionMapBase::FormularDimensionMapBase;
    int MapDataExchange(StDataExchange* ctx) override {
        if (!GetObject()) return -1;
        if (ctx->m_Action == StDataExchange::ActionAttach) {
            StSubObjectMengeEintrag* owned = nullptr;
            StSubObjectMengeEintrag* named = nullptr;
            GetObject()->GetSubObjectMengeEintrag(owned, 0);
            GetObject()->GetSubObjectMengeEintrag(named, 1);
            m_Owned.ChangeSetEintrag(owned);
            m_Named.ChangeSetEintrag(named);
        }
        if (ctx->m_Action == StDataExchange::ActionStore) {
            m_Owned.StoreOpenObjects(ctx);
            m_Named.StoreOpenObjects(ctx);
            if (m_NachDenMengen) m_NachDenMengen();
        }
        return 0;
    }
    PtString GetMapClassName() override { return "OwnerMap"; }
    int GetMapKind() override { return 1; }
    CountingSet m_Owned;
    CountingRefs m_Named;
    // What a record's store hook does after the sets are stored (nothing when empty).
    std::function<void()> m_NachDenMengen;
};

TEST(StoreRoundTest, ARecordReachedTwiceInOneStoreIsStoredOnce) {
    kvtest::TempDir tmp("kvlean");
    const std::string dir = tmp.Path();
    {
        PtBase db;
        ASSERT_TRUE(db.Open(dir + "/runde.kvdb").ok());
        auto* object = new StFormularVerweisDimension(&db);
        OwnerMap owner(object, 0);
        StDataExchange attach(0, StDataExchange::ActionAttach);
        owner.MapDataExchange(&attach);
        std::vector<CountingMap*> elements;
        for (int i = 0; i < 3; ++i) {
            MapBase* m = nullptr;
            ASSERT_EQ(owner.m_Owned.CreateNewMap(m, true, false), 0);
            auto* e = static_cast<CountingMap*>(m);
            e->m_Wert = 100.0 + i;
            ASSERT_EQ(owner.m_Named.Append(e), 0);
            elements.push_back(e);
        }
        ASSERT_EQ(owner.StoreMap(1, 0), 0);
        for (CountingMap* e : elements) {
            EXPECT_EQ(e->m_nStores, 1) << "through the owned set only, not again through the references";
            EXPECT_EQ(e->GetObject()->GetBetrag(0), e->m_Wert);
        }
        // The next store is a store of its own: a changed element is written again.
        elements[1]->m_Wert = 250.0;
        ASSERT_EQ(owner.StoreMap(1, 0), 0);
        EXPECT_EQ(elements[1]->m_nStores, 2);
        EXPECT_EQ(elements[1]->GetObject()->GetBetrag(0), 250.0);
        // A record stored on its own, twice, is stored twice.
        elements[2]->m_Wert = 7.0;
        elements[2]->StoreMap(1, 0);
        elements[2]->m_Wert = 8.0;
        elements[2]->StoreMap(1, 0);
        EXPECT_EQ(elements[2]->GetObject()->GetBetrag(0), 8.0);
        EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
        StDataExchange release(0, StDataExchange::ActionRelease);
        owner.MapDataExchange(&release);
    }
}

// A store begun by a hook inside another store is a store of its own, whatever runs further out
// on the thread: a record the outer store has written already and the hook changes is written
// again with the hook's value, while the outer store still passes the records it reaches twice.
TEST(StoreRoundTest, AStoreBegunInsideAnotherIsAStoreOfItsOwn) {
    kvtest::TempDir tmp("kvlean");
    PtBase db;
    ASSERT_TRUE(db.Open(tmp.Path() + "/innen.kvdb").ok());
    OwnerMap owner(new StFormularVerweisDimension(&db), 0);
    StDataExchange attach(0, StDataExchange::ActionAttach);
    owner.MapDataExchange(&attach);
    std::vector<CountingMap*> elements;
    for (int i = 0; i < 2; ++i) {
        MapBase* m = nullptr;
        ASSERT_EQ(owner.m_Owned.CreateNewMap(m, true, false), 0);
        auto* e = static_cast<CountingMap*>(m);
        e->m_Wert = 10.0 + i;
        ASSERT_EQ(owner.m_Named.Append(e), 0);
        elements.push_back(e);
    }
    // The hook corrects the first element after the sets have stored it and stores it itself.
    owner.m_NachDenMengen = [&] {
        elements[0]->m_Wert = 99.0;
        elements[0]->StoreMap(1, 0);
    };
    ASSERT_EQ(owner.StoreMap(1, 0), 0);
    EXPECT_EQ(elements[0]->GetObject()->GetBetrag(0), 99.0) << "the hook's own store was passed as part of the outer one";
    EXPECT_EQ(elements[0]->m_nStores, 2) << "once by the outer store, once by the hook";
    EXPECT_EQ(elements[1]->m_nStores, 1) << "reached twice by the outer store, stored once";
    // The next outer store is a round of its own again.
    owner.m_NachDenMengen = nullptr;
    ASSERT_EQ(owner.StoreMap(1, 0), 0);
    EXPECT_EQ(elements[0]->m_nStores, 3);
    EXPECT_EQ(elements[1]->m_nStores, 2);
    EXPECT_TRUE(GetGlobalStoreList()->Store().ok());
    StDataExchange release(0, StDataExchange::ActionRelease);
    owner.MapDataExchange(&release);
    db.Close();
}

// ---- the store list ----

struct StoreListCase {
    const char* name;
    bool twoFiles;  // objects of two files in one list
};

class StoreListTest : public ::testing::TestWithParam<StoreListCase> {};

// A save through the store list whose write fails keeps the queued objects of that file in the
// list and writes nothing of them; the next save writes them all and empties the list. A
// deletion in a file with nothing queued is part of the save.
KV_TEST_P(StoreListTest, AFailedSaveKeepsTheListAndTheNextWritesAll) {
    kvtest::TempDir tmp("kvlist");
    const std::string dir = tmp.Path();
    SteuernStoreList* list = GetGlobalStoreList();
    list->Clear();
    PtOid doomed = 0;
    {
        PtBase other;
        ASSERT_TRUE(other.Open(dir + "/andere.kvdb").ok());
        auto* gone = new StFormularDimension(&other);
        ASSERT_TRUE(other.Commit({gone}).ok());
        doomed = gone->GetOid();
    }
    std::vector<std::pair<std::string, PtOid>> written;
    {
        kvtest::ScopedFaultyStorage faults;
        PtBase a, b, other;
        ASSERT_TRUE(a.Open(dir + "/a.kvdb").ok());
        ASSERT_TRUE(b.Open(dir + "/b.kvdb").ok());
        ASSERT_TRUE(other.Open(dir + "/andere.kvdb", PtBase::kOpenExisting).ok());
        ASSERT_TRUE(other.Delete(other.Get(doomed)).ok());
        std::vector<StFormularDimension*> queued;
        for (int i = 0; i < 100; ++i) {
            PtBase& db = GetParam().twoFiles && i % 3 == 0 ? b : a;
            auto* o = new StFormularDimension(&db);
            o->SetBetrag(0, i);
            list->Append(o);
            queued.push_back(o);
            written.emplace_back(&db == &a ? "/a.kvdb" : "/b.kvdb", o->GetOid());
        }
        faults.Fail(StorageOp::kWrite, kOdbDiskFull, 40);
        EXPECT_EQ(list->Store().code, kOdbDiskFull);
        // The file of the failed write keeps all of its objects queued; a file saved before it
        // in the same store keeps its save.
        int kept = 0;
        for (StFormularDimension* o : queued) {
            if (o->GetBase() == &a) {
                EXPECT_FALSE(o->IsWritten());
            }
            EXPECT_EQ(list->Contains(o), !o->IsWritten());
            kept += list->Contains(o) ? 1 : 0;
        }
        EXPECT_EQ(list->GetCount(), kept);
        EXPECT_EQ(kept, GetParam().twoFiles ? 66 : 100);
        faults.Faults().Clear();
        ASSERT_TRUE(list->Store().ok());
        EXPECT_EQ(list->GetCount(), 0);
        for (StFormularDimension* o : queued) {
            EXPECT_FALSE(list->Contains(o));
            EXPECT_TRUE(o->IsWritten());
        }
    }
    for (const auto& [file, oid] : written) {
        PtBase db;
        ASSERT_TRUE(db.Open(dir + file, PtBase::kOpenExisting).ok());
        auto* o = dynamic_cast<StFormularDimension*>(db.Get(oid));
        ASSERT_NE(o, nullptr) << file << " " << oid;
    }
    PtBase other;
    ASSERT_TRUE(other.Open(dir + "/andere.kvdb", PtBase::kOpenExisting).ok());
    EXPECT_EQ(other.Get(doomed), nullptr) << "the deletion was saved";
}

KV_INSTANTIATE_TEST_SUITE_P(Files, StoreListTest, kvtest::Values(StoreListCase{"OneFile", false}, StoreListCase{"TwoFiles", true}),
                            [](const auto& info) { return std::string(info.param.name); });

// A run over a project that is only read takes back what it queued: the objects queued after a
// count go off the list (the earlier ones stay queued), and read anew they hold what the file
// holds and are no longer changed, so that a later refresh reads them again.
TEST(StoreListDropTest, ObjectsQueuedAfterACountGoAndReadAnewHoldTheFile) {
    kvtest::TempDir tmp("kvdrop");
    SteuernStoreList* list = GetGlobalStoreList();
    list->Clear();
    PtBase db;
    ASSERT_TRUE(db.Open(tmp.Path() + "/a.kvdb").ok());
    auto* vorher = new StFormularDimension(&db);
    auto* geaendert = new StFormularDimension(&db);
    auto* neu = new StFormularDimension(&db);
    geaendert->SetBetrag(0, 1);
    ASSERT_TRUE(db.Commit({vorher, geaendert}).ok());
    list->Append(vorher);
    const int anzahl = list->GetCount();
    geaendert->SetBetrag(0, 99);
    geaendert->MarkDirty();
    list->Append(geaendert);
    list->Append(neu);
    const std::vector<PtObject*> weg = list->DropAfter(anzahl);
    EXPECT_EQ(weg, (std::vector<PtObject*>{geaendert, neu}));
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_TRUE(list->Contains(vorher));
    EXPECT_FALSE(list->Contains(geaendert));
    EXPECT_FALSE(list->Contains(neu));
    ASSERT_TRUE(db.ReadAnew(weg).ok());
    EXPECT_EQ(geaendert->GetBetrag(0), 1.0);
    EXPECT_FALSE(geaendert->IsDirty());
    EXPECT_FALSE(neu->IsWritten()) << "an object the file does not hold stays as it is";
    EXPECT_TRUE(list->DropAfter(anzahl).empty());
    list->Clear();
}

// What no entry can hold is found in either form of an object's values: an amount outside the
// amount range or not finite (a tool's arrays can hold one), a date that is no calendar date of a
// year from 1 on; percentages need only be finite. The first such value is named by kind and index.
TEST(ValueBlockTest, FindsValuesNoEntryCanHold) {
    using K = StFormularDimension;
    struct Case {
        const char* name;
        K::SlotKind kind;  // kInt: nothing to find
        double zahl;
        PtDate datum;
    };
    const Case cases[] = {
        {"amount at the limit", K::kInt, -999999999999.99, PtDate()},
        {"amount past the limit", K::kBetrag, 1000000000000.0, PtDate()},
        {"amount 1e15", K::kBetrag, 1e15, PtDate()},
        {"amount 1e308", K::kBetrag, -1e308, PtDate()},
        {"amount infinite", K::kBetrag, std::numeric_limits<double>::infinity(), PtDate()},
        {"percentage large", K::kInt, 5e12, PtDate()},
        {"percentage NaN", K::kProzent, std::nan(""), PtDate()},
        {"29 February of a leap year", K::kInt, 0, PtDate(2024, 2, 29)},
        {"31 February", K::kDate, 0, PtDate(2023, 2, 31)},
        {"year -5", K::kDate, 0, PtDate(-5, 6, 1)},
        {"no month and day", K::kDate, 0, PtDate(2023, 0, 0)},
    };
    PtMember betragMember, prozentMember;
    betragMember.m_Name = "m_Betrag";
    prozentMember.m_Name = "m_Prozent";
    for (const Case& c : cases) {
        for (const bool expanded : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (expanded ? ", arrays" : ""));
            const bool prozent = std::string(c.name).rfind("percentage", 0) == 0;
            StFormularDimension o;
            o.SetBetrag(0, 12.5);
            o.SetDate(0, PtDate(2020, 1, 1));
            if (expanded) {
                ASSERT_NE(o.MemberAddress(betragMember), nullptr);
            }
            if (!c.datum.IsEmpty()) {
                o.SetDate(2, c.datum);
            } else if (expanded) {
                // The arrays take what a tool writes, past the setters.
                auto* a = static_cast<doubleCSet*>(o.MemberAddress(prozent ? prozentMember : betragMember));
                a->m_Items.resize(3);
                a->m_Items[2] = c.zahl;
            } else if (std::isfinite(c.zahl)) {
                if (prozent)
                    o.SetProzent(2, c.zahl);
                else
                    o.SetBetrag(2, c.zahl);
            } else {
                continue;  // the setters keep no such value
            }
            K::UngueltigerWert w;
            const bool found = o.FindeUngueltigenWert(w);
            EXPECT_EQ(found, c.kind != K::kInt);
            if (!found || c.kind == K::kInt) continue;
            EXPECT_EQ(w.kind, c.kind);
            EXPECT_EQ(w.index, 2);
            if (c.kind == K::kDate) {
                EXPECT_EQ(w.datum, c.datum);
            }
        }
    }
}

// Only what the root reaches counts: an object of another declaration in the same file, or one
// not in memory, is not named.
TEST(ValueBlockTest, NamesOnlyTheObjectsTheRootReaches) {
    kvtest::TempDir tmp("kvungueltig");
    const std::string dir = tmp.Path();
    PtBase db;
    ASSERT_TRUE(db.Open(dir + "/e.kvdb").ok());
    auto* root = new StFormularDimension(&db);
    auto* child = new StFormularDimension(&db);
    auto* other = new StFormularDimension(&db);
    StSubObjectMengeEintrag* e = nullptr;
    ASSERT_EQ(root->GetSubObjectMengeEintrag(e, 0), 0);
    e->Elements().Append(child);
    child->SetBetrag(1, 2e12);
    other->SetDate(0, PtDate(2023, 2, 30));
    const auto found = StUngueltigeWerte(db, root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].oid, child->GetOid());
    EXPECT_EQ(found[0].wert.kind, StFormularDimension::kBetrag);
    EXPECT_EQ(found[0].wert.index, 1);
    EXPECT_EQ(StUngueltigeWerte(db, other).size(), 1u);
    child->SetBetrag(1, 2e11);
    EXPECT_TRUE(StUngueltigeWerte(db, root).empty()) << "a corrected value is found no more";
    db.Close();
}

}  // namespace
