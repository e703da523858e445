// Loading everything an object owns in one ordered scan, and reads under one read transaction:
// owned objects written before their owner and absent ones are handled, foreign ones stay out,
// and a save inside a read transaction still writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "odb/PtBase.h"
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
    void SetUp() override {
        char tmpl[] = "/tmp/kvtreeXXXXXX";
        m_Dir = mkdtemp(tmpl);
        m_Path = m_Dir + "/baum.kvdb";
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    static void Own(StFormularDimension* owner, int entry, StFormularDimension* child) {
        StSubObjectMengeEintrag* e = nullptr;
        ASSERT_EQ(owner->GetSubObjectMengeEintrag(e, entry), 0);
        e->Elements().Append(child);
        owner->MarkDirty();
    }

    std::string m_Dir, m_Path;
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
    EXPECT_EQ(db.GetCachedCount(), 1u + 1u + owned.size()) << "root, the early child, 300 children and their parts";
    EXPECT_TRUE(db.GetLastError().ok());
    // Everything owned is in memory now, with its values.
    auto* early = dynamic_cast<StFormularDimension*>(db.Get(earlyOid));
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->GetInt(0), 7);
    for (PtOid oid : owned) EXPECT_NE(db.Get(oid), nullptr);
    EXPECT_EQ(db.GetCachedCount(), 2u + owned.size()) << "no object was read after the scan";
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
    db.LoadOwnedTree(root);  // again, everything in memory
    EXPECT_EQ(db.GetCachedCount(), 5u);
    for (PtOid oid : ring) EXPECT_NE(db.Get(oid), nullptr);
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

}  // namespace
