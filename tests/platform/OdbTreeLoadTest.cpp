// Loading everything an object owns in one ordered scan, and reads under one read transaction:
// owned objects written before their owner and absent ones are handled, foreign ones stay out,
// and a save inside a read transaction still writes.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "odb/LoadArena.h"
#include "odb/PtBase.h"
#include "tolvane/MapBase.h"
#include "tolvane/StObjects.h"

namespace {

// An object of another kind than the form objects.
class Plain : public PtObject {
public:
    Plain() : PtObject(64021) {}
    void Save(OdbWriter&) const override {}
    bool Load(OdbReader&) override { return true; }
};

// Every form object class is seen as a form object without a type look-up; other objects and
// none are not.
TEST(AsDimensionTest, FormObjectsAreFormObjectsAndOthersAreNot) {
    std::vector<std::unique_ptr<PtObject>> forms;
    forms.emplace_back(new StFormularDimension());
    forms.emplace_back(new StFormularVerweisDimension());
    forms.emplace_back(new StFormularVerweisDimensionEx());
    forms.emplace_back(new StSteuerErklaerungsAlternative());
    forms.emplace_back(new StProjektVj());
    forms.emplace_back(new StFormularDatumObject());
    for (const auto& o : forms) {
        EXPECT_EQ(AsDimension(o.get()), dynamic_cast<StFormularDimension*>(o.get())) << o->GetClassId();
        EXPECT_NE(AsDimension(o.get()), nullptr) << o->GetClassId();
    }
    Plain plain;
    EXPECT_EQ(AsDimension(&plain), nullptr);
    EXPECT_EQ(AsDimension(nullptr), nullptr);
}

class OdbTreeLoad : public ::testing::Test {
protected:
    void SetUp() override { m_Path = m_Dir + "/baum.kvdb"; }

    static void Own(StFormularDimension* owner, int entry, StFormularDimension* child) {
        StSubObjectMengeEintrag* e = nullptr;
        ASSERT_EQ(owner->GetSubObjectMengeEintrag(e, entry), 0);
        e->Elements().Append(child);
        owner->MarkDirty();
    }

    kvtest::TempDir m_Tmp{"kvtree"};
    std::string m_Dir = m_Tmp.Path(), m_Path;
};

TEST_F(OdbTreeLoad, LoadsWhatTheRootOwnsAndNothingElse) {
    PtOid rootOid = 0, foreignOid = 0, earlyOid = 0, lostOid = 0;
    std::vector<PtOid> owned;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        // Written before its owner: the scan has passed it when it learns of it.
        auto* early = new StFormularDimension(&db);
        early->SetInt(0, 7);
        auto* root = new StFormularDimension(&db);
        auto* foreign = new StFormularDimension(&db);
        Own(root, 0, early);
        std::vector<PtObject*> all{root, early, foreign};
        for (int i = 0; i < 300; ++i) {
            auto* child = new StFormularDimension(&db);
            child->SetInt(0, i);
            Own(root, 1, child);
            auto* part = new StFormularDimension(&db);  // a sub-object of the child
            part->SetDimensionIndex(0);
            child->GetDimensionSet().Append(part);
            owned.push_back(child->GetOid());
            owned.push_back(part->GetOid());
            all.push_back(child);
            all.push_back(part);
            // Unowned objects in between, and gaps: the scan skips and seeks past them.
            for (int k = 0; k < (i % 3 == 0 ? 100 : 1); ++k) all.push_back(new StFormularDimension(&db));
        }
        // An owned id whose record is gone: left to be read (and found absent) on use.
        auto* lost = new StFormularDimension(&db);
        lostOid = lost->GetOid();
        Own(root, 2, lost);
        ASSERT_TRUE(db.Commit(all).ok());
        db.Delete(lost);
        ASSERT_TRUE(db.Commit({}).ok());
        rootOid = root->GetOid();
        foreignOid = foreign->GetOid();
        earlyOid = early->GetOid();
    }
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    PtObject* root = db.Get(rootOid);
    ASSERT_NE(root, nullptr);
    db.LoadOwnedTree(root);
    // The parts hold nothing (no value, nothing owned): the scan keeps their bytes, and each is
    // made from them when first asked for.
    EXPECT_EQ(db.GetCachedCount(), 1u + 1u + owned.size() / 2) << "root, the early child and 300 children";
    for (size_t k = 1; k < owned.size(); k += 2) EXPECT_FALSE(db.IsInMemory(owned[k])) << k;
    EXPECT_TRUE(db.GetLastError().ok());
    // Everything owned is in memory now, with its values.
    auto* early = dynamic_cast<StFormularDimension*>(db.Get(earlyOid));
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->GetInt(0), 7);
    for (PtOid oid : owned) EXPECT_NE(db.Get(oid), nullptr);
    EXPECT_EQ(db.GetCachedCount(), 2u + owned.size()) << "no object was read after the scan";
    // A loaded object names its first sub-object (a walk asks for it ahead); a part has none.
    for (size_t k = 0; k + 1 < owned.size(); k += 2) {
        const StFormularDimension* child = AsDimension(db.FindInMemory(owned[k]));
        const StFormularDimension* part = AsDimension(db.FindInMemory(owned[k + 1]));
        ASSERT_TRUE(child && part);
        EXPECT_EQ(child->FirstChildOid(), owned[k + 1]);
        EXPECT_EQ(part->FirstChildOid(), 0);
    }
    EXPECT_EQ(db.Get(lostOid), nullptr);
    EXPECT_NE(db.Get(foreignOid), nullptr) << "a foreign object is still read on use";
}

// A damaged file where ownership runs in a circle (each object owning the next, the last the
// first, and one owning itself): the load ends, reads each object once and leaves the rest
// to the objects' users.
TEST_F(OdbTreeLoad, OwnershipInACircleIsWalkedOnce) {
    PtOid first = 0;
    std::vector<PtOid> ring;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        std::vector<StFormularDimension*> objects;
        for (int i = 0; i < 5; ++i) objects.push_back(new StFormularDimension(&db));
        for (int i = 0; i < 5; ++i) Own(objects[static_cast<size_t>(i)], 0, objects[static_cast<size_t>((i + 1) % 5)]);
        Own(objects[2], 1, objects[2]);
        std::vector<PtObject*> all(objects.begin(), objects.end());
        ASSERT_TRUE(db.Commit(all).ok());
        first = objects[0]->GetOid();
        for (auto* o : objects) ring.push_back(o->GetOid());
    }
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    PtObject* root = db.Get(first);
    ASSERT_NE(root, nullptr);
    db.LoadOwnedTree(root);
    EXPECT_EQ(db.GetCachedCount(), 5u);
    EXPECT_TRUE(db.GetLastError().ok());
    EXPECT_EQ(db.GetLoadArena().Used(), 0u) << "a small load stays on the heap";
    db.LoadOwnedTree(root);  // again, everything in memory
    EXPECT_EQ(db.GetCachedCount(), 5u);
    for (PtOid oid : ring) EXPECT_NE(db.Get(oid), nullptr);
}

// The arena hands out aligned, separate pieces from blocks that grow, also for a piece larger
// than a block; it knows its own memory, counts what it handed out and gives it all back.
TEST(LoadArenaTest, HandsOutKnowsAndGivesBack) {
    const size_t before = OdbLoadArena::HeldInProcess();
    std::vector<char*> pieces;
    {
        OdbLoadArena arena;
        size_t asked = 0;
        for (size_t n : {1, 8, 24, 80, 1000, 300000, 5, 4000000, 72}) {
            for (int k = 0; k < 200; ++k) {
                auto* p = static_cast<char*>(arena.Allocate(n));
                ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << n;
                std::memset(p, 0x5A, n);  // the memory is there to be written, all of it
                pieces.push_back(p);
                asked += n;
                if (n >= 300000 && k == 2) break;
            }
        }
        std::vector<char*> sorted = pieces;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no piece handed out twice";
        for (char* p : pieces) EXPECT_TRUE(arena.Contains(p));
        auto heap = std::make_unique<char[]>(64);
        EXPECT_FALSE(arena.Contains(heap.get()));
        EXPECT_GE(arena.Used(), asked);
        EXPECT_GE(arena.Reserved(), arena.Used());
        EXPECT_EQ(OdbLoadArena::HeldInProcess(), before + arena.Reserved());
        arena.Release();
        EXPECT_EQ(arena.Used(), 0u);
        EXPECT_FALSE(arena.Contains(pieces.front()));
        EXPECT_EQ(OdbLoadArena::HeldInProcess(), before);
        arena.Allocate(10);  // and it can be filled again
        EXPECT_GT(OdbLoadArena::HeldInProcess(), before);
    }
    EXPECT_EQ(OdbLoadArena::HeldInProcess(), before);
}

// A form object whose constructor throws gives its memory back where it came from: nothing of
// the arena goes to the heap (which would stop the process), and from the heap nothing is kept.
namespace {
struct ThrowingDimension : StFormularDimension {
    ThrowingDimension() { throw std::runtime_error("no room"); }
};
}  // namespace

TEST(LoadArenaTest, AConstructorThatThrowsGivesTheMemoryBack) {
    OdbLoadArena arena;
    for (int i = 0; i < 3; ++i) EXPECT_THROW((void)PtObject::MakeIn<ThrowingDimension>(&arena), std::runtime_error);
    EXPECT_GT(arena.Used(), 0u) << "made in the arena";
    auto* kept = PtObject::MakeIn<StFormularDimension>(&arena);  // the arena goes on as before
    EXPECT_TRUE(arena.Contains(kept));
    EXPECT_TRUE(kept->InArena());
    delete kept;
    const size_t used = arena.Used();
    EXPECT_THROW((void)new ThrowingDimension(), std::runtime_error);
    EXPECT_EQ(arena.Used(), used) << "no arena named: from the heap";
}

// An arena asked for large regions gives them only after its first records (a small declaration
// stays on the heap); then objects, value blocks and maps come from the arena's regions. A map there
// may outlive the arena's release, and goes with the region when it is the last; a map whose
// constructor throws gives its room back.
namespace {
class RegionMap : public FormularDimensionMapBase {
public:
    using FormularDimensionMapBase::FormularDimensionMapBase;
    int MapDataExchange(StDataExchange*) override { return 0; }
    PtString GetMapClassName() override { return "RegionMap"; }
    int GetMapKind() override { return 1; }
    double m_Wert = 0;
};
struct ThrowingMap : RegionMap {
    ThrowingMap() { throw std::runtime_error("no room"); }
};
}  // namespace

TEST(LoadArenaTest, LargeRegionsAfterTheFirstRecordsAndMapsThatOutliveTheArena) {
    const size_t before = OdbLoadArena::HeldInProcess();
    std::vector<MapBase*> survivors;
    {
        OdbLoadArena arena;
        for (size_t i = 0; i < OdbLoadArena::kLargeAfter; ++i) {
            OdbLoadArena* asked = arena.AskLarge();
            ASSERT_EQ(asked, nullptr) << "record " << i << " still from the heap";
            delete new (asked) RegionMap();
        }
        EXPECT_EQ(arena.Reserved(), 0u);
        std::vector<MapBase*> maps;
        {
            OdbLoadArena* asked = arena.AskLarge();
            ASSERT_EQ(asked, &arena);
            for (int i = 0; i < 30000; ++i) {  // more than one region
                auto* map = new (asked) RegionMap();
                map->m_Wert = i;
                maps.push_back(map);
                EXPECT_TRUE(OdbLoadArena::InRegion(map));
                EXPECT_EQ(map->RegionArena(), &arena);
                auto* object = PtObject::MakeIn<StFormularDimension>(asked);
                object->SetBetrag(0, i);
                EXPECT_TRUE(arena.Contains(object));
                delete object;  // stays in the arena until its release
            }
            EXPECT_THROW((void)new (asked) ThrowingMap(), std::runtime_error);
        }
        for (MapBase* m : maps) ASSERT_TRUE(arena.Contains(m));
        EXPECT_GE(arena.Reserved(), size_t{4} << 20);
        // A map made without an arena comes from the heap.
        auto heapMap = std::make_unique<RegionMap>();
        EXPECT_FALSE(arena.Contains(heapMap.get()));
        EXPECT_FALSE(OdbLoadArena::InRegion(heapMap.get()));
        // Half the maps go before the release, in no particular order; the rest after it.
        for (size_t i = 0; i < maps.size(); ++i) {
            if (i % 2)
                survivors.push_back(maps[i]);
            else
                delete maps[i];
        }
        arena.Release();
        EXPECT_EQ(OdbLoadArena::HeldInProcess(), before);
        // The survivors are whole: their values read back after the release.
        for (size_t k = 0; k < survivors.size(); ++k) ASSERT_EQ(static_cast<RegionMap*>(survivors[k])->m_Wert, 2.0 * k + 1);
    }
    // The last map of each region gives it back to the system.
    const uintptr_t region = reinterpret_cast<uintptr_t>(survivors.back()) & ~((uintptr_t{2} << 20) - 1);
    for (MapBase* m : survivors) delete m;
    unsigned char resident = 0;
    EXPECT_NE(mincore(reinterpret_cast<void*>(region), 4096, &resident), 0) << "the region is unmapped";
    EXPECT_EQ(errno, ENOMEM);
}

// The objects a tree load reads, and their value and entry blocks, live in the database's arena;
// they change, grow, are deleted and saved like objects from the heap, and the arena is given
// back when the database closes.
TEST_F(OdbTreeLoad, LoadedObjectsLiveInTheArenaAndChangeLikeOthers) {
    constexpr int kChildren = 3000;  // more than the arena's first blocks hold
    PtOid rootOid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        auto* root = new StFormularDimension(&db);
        std::vector<PtObject*> all{root};
        for (int i = 0; i < kChildren; ++i) {
            auto* child = new StFormularVerweisDimension(&db);
            child->SetBetrag(0, i + 0.5);
            child->SetString(1, "Anteil " + std::to_string(i));
            // Flags as a form's store leaves them: kept as stored by the load.
            child->SetFlagWord(FT_BETRAG, 0, 0, static_cast<uint16_t>(i + 1));
            child->SetFlagWord(FT_STRING, 1, 1, 7);
            auto* part = new StFormularDimension(&db);
            part->SetInt(0, i + 1);  // a value: a part that held nothing would wait as its bytes
            Own(child, 0, part);
            Own(root, 0, child);
            all.push_back(child);
            all.push_back(part);
        }
        ASSERT_TRUE(db.Commit(all).ok());
        rootOid = root->GetOid();
    }
    const size_t before = OdbLoadArena::HeldInProcess();
    PtOid addedOid = 0, goneOid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
        auto* root = dynamic_cast<StFormularDimension*>(db.Get(rootOid));
        ASSERT_NE(root, nullptr);
        db.LoadOwnedTree(root);
        ASSERT_EQ(db.GetCachedCount(), 1u + 2u * kChildren);
        EXPECT_FALSE(db.InLoadArena(root)) << "read alone, before the load";
        EXPECT_GT(db.GetLoadArena().Used(), 0u);
        EXPECT_EQ(OdbLoadArena::HeldInProcess(), before + db.GetLoadArena().Reserved());
        StSubObjectMengeEintrag* children = nullptr;
        ASSERT_EQ(root->GetSubObjectMengeEintrag(children, 0), 0);
        ASSERT_EQ(children->Elements().GetNum(), kChildren);
        std::vector<PtObject*> changed;
        int inArena = 0;
        for (int i = 0; i < kChildren; ++i) {
            auto* child = dynamic_cast<StFormularVerweisDimension*>(children->Elements().Get(&db, i));
            ASSERT_NE(child, nullptr);
            // The first objects of a load come from the heap, the later ones from the arena.
            inArena += db.InLoadArena(child) ? 1 : 0;
            if (i > kChildren / 2) {
                ASSERT_TRUE(db.InLoadArena(child)) << i;
            }
            ASSERT_EQ(child->GetBetrag(0), i + 0.5);
            ASSERT_EQ(child->GetString(1).Str(), "Anteil " + std::to_string(i));
            ASSERT_EQ(child->GetFlagWord(FT_BETRAG, 0, 0), i + 1);
            if (i % 3 == 0) {
                // More values than its block was made for, a text replaced, new entries and sets.
                for (int k = 1; k < 12; ++k) child->SetBetrag(k, i * 100.0 + k);
                child->SetString(1, "geändert " + std::to_string(i));
                child->SetFlagWord(FT_BETRAG, 2, 0, 1);
                auto* more = new StFormularDimension(&db);
                more->SetInt(0, -i);
                EXPECT_FALSE(db.InLoadArena(more)) << "made after the load";
                Own(child, 3, more);
                StSubObjectMengeEintrag* ref = nullptr;
                ASSERT_EQ(child->GetOnDemandEintrag(ref, 1), 0);
                ref->Elements().Append(root);
                changed.push_back(child);
                changed.push_back(more);
                if (i == 0) addedOid = more->GetOid();
            }
        }
        EXPECT_GT(inArena, kChildren / 2);
        EXPECT_LT(inArena, kChildren);
        auto* gone = children->Elements().Get(&db, kChildren - 1);
        goneOid = gone->GetOid();
        ASSERT_TRUE(db.Delete(gone).ok());
        children->Elements().RemoveOid(goneOid);
        children->MarkChanged();
        changed.push_back(root);
        ASSERT_TRUE(db.Commit(changed).ok());
    }
    EXPECT_EQ(OdbLoadArena::HeldInProcess(), before) << "the arena went with its database";
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    auto* root = dynamic_cast<StFormularDimension*>(db.Get(rootOid));
    ASSERT_NE(root, nullptr);
    db.LoadOwnedTree(root);
    EXPECT_EQ(db.Get(goneOid), nullptr);
    StSubObjectMengeEintrag* children = nullptr;
    ASSERT_EQ(root->GetSubObjectMengeEintrag(children, 0), 0);
    ASSERT_EQ(children->Elements().GetNum(), kChildren - 1);
    auto* first = dynamic_cast<StFormularVerweisDimension*>(children->Elements().Get(&db, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetBetrag(0), 0.5);
    EXPECT_EQ(first->GetBetrag(11), 11.0);
    EXPECT_EQ(first->GetString(1).Str(), "geändert 0");
    EXPECT_EQ(first->GetFlagWord(FT_BETRAG, 2, 0), 1);
    // The flags the load kept in the arena, read out as a value and a flag were added, saved.
    for (auto* changed : {first, dynamic_cast<StFormularVerweisDimension*>(children->Elements().Get(&db, kChildren - 3))}) {
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->GetFlagWord(FT_BETRAG, 0, 0), changed->GetBetrag(0) + 0.5);
        EXPECT_EQ(changed->GetFlagWord(FT_STRING, 1, 1), 7);
        EXPECT_EQ(changed->GetFlagWord(FT_BETRAG, 2, 0), 1);
    }
    StSubObjectMengeEintrag* added = nullptr;
    ASSERT_EQ(first->GetSubObjectMengeEintrag(added, 3), 0);
    ASSERT_EQ(added->Elements().GetNum(), 1);
    EXPECT_EQ(added->Elements().GetOidAt(0), addedOid);
    auto* more = dynamic_cast<StFormularDimension*>(db.Get(addedOid));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->GetInt(0), 0);
    StSubObjectMengeEintrag* part = nullptr;
    ASSERT_EQ(first->GetSubObjectMengeEintrag(part, 0), 0);
    ASSERT_EQ(part->Elements().GetNum(), 1);
    auto* last = dynamic_cast<StFormularVerweisDimension*>(children->Elements().Get(&db, kChildren - 2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetBetrag(0), kChildren - 2 + 0.5) << "the deleted last one is gone, its neighbour stays";
}

TEST_F(OdbTreeLoad, SaveInsideAReadTransactionWrites) {
    PtOid oid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        PtBase::ReadScope outer(&db);
        PtBase::ReadScope inner(&db);
        auto* o = new StFormularDimension(&db);
        o->SetBetrag(0, 12.5);
        oid = o->GetOid();
        ASSERT_TRUE(db.Commit({o}).ok());
        o->SetBetrag(0, 13.5);
        ASSERT_TRUE(db.Commit({o}).ok());
        EXPECT_NE(db.Get(oid), nullptr);
    }
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    auto* o = dynamic_cast<StFormularDimension*>(db.Get(oid));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetBetrag(0), 13.5);
}

}  // namespace

namespace {

// Reopening a file this process left intact skips the check of every page; a file changed by
// anyone else since is checked in full again.
TEST_F(OdbTreeLoad, FileChangedSinceItWasCheckedIsCheckedAgain) {
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        std::vector<PtObject*> all;
        for (int i = 0; i < 2000; ++i) {
            auto* o = new StFormularDimension(&db);
            o->SetString(0, PtString(std::string(100, 'x')));
            all.push_back(o);
        }
        ASSERT_TRUE(db.Commit(all).ok());
    }
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok()) << "unchanged: opens";
    }
    // Another writer spoils a page of the object table.
    {
        FILE* f = std::fopen(m_Path.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, 4096 * 5, SEEK_SET);
        const std::string junk(200, '\xff');
        std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    PtBase db;
    EXPECT_FALSE(db.Open(m_Path, PtBase::kOpenExisting).ok()) << "the damage is found on open";
}

// A map over a form object, no more than a read of its tree needs.
class BaumKarte : public FormularDimensionMapBase {
public:
    explicit BaumKarte(PtObject* o) : FormularDimensionMapBase(AsDimension(o)) {}
    int MapDataExchange(StDataExchange*) override { return 0; }
    PtString GetMapClassName() override { return "BaumKarte"; }
    int GetMapKind() override { return 0; }
};

// The declaration reads a job nests (its hints, then its computation under the same read) load the
// tree once; they are kept with their database, so a read of an object of another file is one of
// its own.
TEST_F(OdbTreeLoad, NestedReadsLoadOncePerDatabase) {
    PtOid oidA = 0, oidB = 0;
    for (int k = 0; k < 2; ++k) {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path + std::to_string(k)).ok());
        auto* root = new StFormularDimension(&db);
        Own(root, 0, new StFormularDimension(&db));
        ASSERT_TRUE(db.Commit({root}).ok());
        (k == 0 ? oidA : oidB) = root->GetOid();
    }
    PtBase a, b;
    ASSERT_TRUE(a.Open(m_Path + "0", PtBase::kOpenExisting).ok());
    ASSERT_TRUE(b.Open(m_Path + "1", PtBase::kOpenExisting).ok());
    BaumKarte mapA(a.Get(oidA)), mapB(b.Get(oidB));
    ASSERT_TRUE(mapA.GetObject() && mapB.GetObject());
    const long long vorher = PtBase::OwnedTreeLoads();
    auto geladen = [&] { return PtBase::OwnedTreeLoads() - vorher; };
    {
        const OwnedTreeRead aussen(&mapA);
        EXPECT_EQ(geladen(), 1);
        {
            const OwnedTreeRead innen(&mapA);
            EXPECT_EQ(geladen(), 1) << "the same object under an open read of its file";
            const OwnedTreeRead andere(&mapB);
            EXPECT_EQ(geladen(), 2) << "an object of another file";
            const OwnedTreeRead wiederAndere(&mapB);
            EXPECT_EQ(geladen(), 2);
        }
    }
    const OwnedTreeRead danach(&mapA);
    EXPECT_EQ(geladen(), 3) << "the reads before ended: the tree is read anew";
    const OwnedTreeRead ohneDatenbank(nullptr);
    EXPECT_EQ(geladen(), 3);
}

}  // namespace

namespace {

// A record that holds nothing waits after a tree load as the bytes the file held then: made from
// them on first use, unless another session's save was seen meanwhile (a lock's refresh), which
// has it read anew; a database closed and opened again keeps nothing of it.
TEST_F(OdbTreeLoad, KeptBytesOfARecordThatHoldsNothingGiveWayToAnotherSessionsSave) {
    PtOid rootOid = 0, partOid = 0, largeOid = 0;
    {
        PtBase db;
        ASSERT_TRUE(db.Open(m_Path).ok());
        auto* root = new StFormularDimension(&db);
        root->SetInt(0, 1);
        auto* part = new StFormularDimension(&db);
        auto* large = new StFormularDimension(&db);
        for (int i = 0; i < 127; ++i) large->SetBetrag(i, 0);  // zeros written out, a text empty
        large->SetString(3, "");
        Own(root, 0, part);
        Own(root, 0, large);
        ASSERT_TRUE(db.Commit({root, part, large}).ok());
        rootOid = root->GetOid();
        partOid = part->GetOid();
        largeOid = large->GetOid();
    }
    PtBase db;
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    db.LoadOwnedTree(db.Get(rootOid));
    EXPECT_FALSE(db.IsInMemory(partOid));
    EXPECT_FALSE(db.IsInMemory(largeOid));
    auto* large = dynamic_cast<StFormularDimension*>(db.Get(largeOid));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->GetBetrag(126), 0.0);
    EXPECT_EQ(large->GetString(3).Str(), "");
    {
        PtBase other;
        ASSERT_TRUE(other.Open(m_Path, PtBase::kOpenExisting).ok());
        auto* part = dynamic_cast<StFormularDimension*>(other.Get(partOid));
        ASSERT_NE(part, nullptr);
        part->SetInt(0, 5);
        ASSERT_TRUE(other.Commit({part}).ok());
    }
    ASSERT_TRUE(db.Refresh().ok());
    auto* part = dynamic_cast<StFormularDimension*>(db.Get(partOid));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetInt(0), 5) << "read anew, not made from the bytes kept before the other save";

    db.Close();
    ASSERT_TRUE(db.Open(m_Path, PtBase::kOpenExisting).ok());
    db.LoadOwnedTree(db.Get(rootOid));
    EXPECT_TRUE(db.IsInMemory(partOid)) << "holds a value now";
    EXPECT_FALSE(db.IsInMemory(largeOid));
}

}  // namespace
