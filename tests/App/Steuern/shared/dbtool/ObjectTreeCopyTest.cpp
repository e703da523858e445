// Deep copy and delete of object trees over the class descriptions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "Faelle.h"
#include "FaultyStorage.h"
#include "GenericDatabaseTool.h"
#include "ObjectTreeCopy.h"
#include "Tabellentest.h"
#include "TestRecords.h"
#include "db/DbTestSupport.h"

namespace {

class ObjectTreeCopy : public TempDbTest {
protected:
    // A root with three leaves; the on-demand reference and the reference set point at leaves
    // the root also owns, and the second leaf is owned twice (two sets of the tree hold it).
    TRRoot* Build() {
        auto* root = new TRRoot(&m_Db);
        root->m_nZahl = 7;
        root->m_Name = "Erblasser Müller";
        root->m_Betrag = 0.0001;
        root->m_Stichtag = PtDate(2009, 1, 1);
        for (int i = 0; i < 3; ++i) {
            auto* leaf = static_cast<TRLeaf*>(root->m_objSetLeaves.AddNewElement());
            leaf->m_nNummer = i + 1;
            leaf->m_Wert = 100.0 * (i + 1);
        }
        TRLeaf* b = nullptr;
        root->m_objSetLeaves.Get(b, 1);
        root->m_odLeaf.SetReference(b);
        root->m_objSetRefs.Append(b);
        root->m_pobjChild = new TRChild(&m_Db);
        root->m_pobjChild->m_wArt = 65535;
        root->m_objEmbedded.m_Datum = PtDate(2016, 1, 1);
        root->SetGetippteNullFlag("m_Betrag", 1);
        root->StoreMap(1, 0);
        root->m_objSetLeaves.Unget(b);
        m_Db.SetRoot("root", root->GetObject());
        Save();
        return root;
    }

    // Every object reachable from `o` by ownership (dimension set and owned-set entries).
    std::set<PtOid> Owned(PtObject* o) {
        std::set<PtOid> seen;
        std::vector<PtObject*> stack{o};
        while (!stack.empty()) {
            PtObject* x = stack.back();
            stack.pop_back();
            if (!x || !seen.insert(x->GetOid()).second) continue;
            std::vector<PtOid> owned;
            x->CollectOwned(owned);
            for (PtOid oid : owned) stack.push_back(m_Db.Get(oid));
        }
        return seen;
    }
};

TEST_F(ObjectTreeCopy, CopyEqualsSourceExceptIdentities) {
    std::unique_ptr<TRRoot> source(Build());
    PtObject* copyObj = nullptr;
    ASSERT_EQ(CopyObjectTree(source->GetObject(), copyObj), 0);
    ASSERT_NE(copyObj, nullptr);
    PtOid copyOid = copyObj->GetOid();
    source.reset();  // maps must not outlive their database
    Reopen();
    TRRoot copy(dynamic_cast<StFormularDimension*>(m_Db.Get(copyOid)), 1);
    TRRoot orig(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root")), 1);

    EXPECT_NE(copy.GetObject()->GetOid(), orig.GetObject()->GetOid());
    EXPECT_EQ(copy.m_nZahl, 7);
    EXPECT_STREQ(copy.m_Name.StrGet(), "Erblasser Müller");
    EXPECT_DOUBLE_EQ(copy.m_Betrag, 0.0001);
    EXPECT_EQ(copy.GetGetippteNullFlag("m_Betrag"), 1) << "member flags travel with the copy";
    EXPECT_EQ(copy.m_Stichtag, PtDate(2009, 1, 1));
    ASSERT_EQ(copy.m_objSetLeaves.GetNum(), 3);
    std::set<PtOid> copiedLeaves;
    for (int i = 0; i < 3; ++i) {
        TRLeaf *c = nullptr, *o = nullptr;
        copy.m_objSetLeaves.Get(c, i);
        orig.m_objSetLeaves.Get(o, i);
        EXPECT_EQ(c->m_nNummer, o->m_nNummer);
        EXPECT_DOUBLE_EQ(c->m_Wert, o->m_Wert);
        EXPECT_NE(c->GetObject()->GetOid(), o->GetObject()->GetOid());
        copiedLeaves.insert(c->GetObject()->GetOid());
    }
    // The reference and the reference set point at the copy of the second leaf, not at the
    // source's leaf and not at a second copy of it.
    TRLeaf *ref = nullptr, *second = nullptr, *inSet = nullptr;
    ASSERT_EQ(copy.m_odLeaf.Get(ref, 0), 0);
    copy.m_objSetLeaves.Get(second, 1);
    ASSERT_EQ(copy.m_objSetRefs.Get(inSet, 0), 0);
    EXPECT_EQ(ref->GetObject()->GetOid(), second->GetObject()->GetOid());
    EXPECT_EQ(inSet->GetObject()->GetOid(), second->GetObject()->GetOid());
    ASSERT_NE(copy.m_pobjChild, nullptr);
    EXPECT_EQ(copy.m_pobjChild->m_wArt, 65535);
    EXPECT_NE(copy.m_pobjChild->GetObject()->GetOid(), orig.m_pobjChild->GetObject()->GetOid());
    EXPECT_EQ(copy.m_objEmbedded.m_Datum, PtDate(2016, 1, 1));
    EXPECT_EQ(Owned(copy.GetObject()).size(), Owned(orig.GetObject()).size());
}

TEST_F(ObjectTreeCopy, ReferenceCycleEndsAndEachObjectIsCopiedOnce) {
    std::unique_ptr<TRRoot> source(Build());
    // A leaf that refers back up to the root: the walk must not run around the cycle.
    auto* back = new StFormularVerweisDimension(&m_Db);
    StSubObjectMengeEintrag* e = nullptr;
    ST_GetSubObjectMengeEintrag(back, back->GetOnDemandCSet(), e, 0, &m_Db);
    e->Elements().Append(source->GetObject());
    StSubObjectMengeEintrag* own = nullptr;
    source->GetObject()->GetSubObjectMengeEintrag(own, 0);
    own->Elements().Append(back);
    size_t before = Owned(source->GetObject()).size();

    GenericDatabaseTool tool;
    PtObject* copy = nullptr;
    ASSERT_EQ(tool.CopyHierarchicObjectTree(copy, source->GetObject()), 0);
    EXPECT_EQ(Owned(copy).size(), before);
    // The back reference of the copied leaf points at the copied root.
    auto* copiedBack = dynamic_cast<StFormularDimension*>(m_Db.Get(static_cast<StFormularDimension*>(copy)->GetDimensionSet().GetNum() >= 0
                                                                         ? [&] {
                                                                               StSubObjectMengeEintrag* ce = nullptr;
                                                                               static_cast<StFormularDimension*>(copy)->GetSubObjectMengeEintrag(ce, 0);
                                                                               return ce->Elements().GetOidAt(3);
                                                                           }()
                                                                         : 0));
    ASSERT_NE(copiedBack, nullptr);
    StSubObjectMengeEintrag* be = nullptr;
    ST_GetSubObjectMengeEintrag(copiedBack, copiedBack->GetOnDemandCSet(), be, 0, &m_Db);
    EXPECT_EQ(be->Elements().GetOidAt(0), copy->GetOid());
    for (const auto& line : tool.GetTrace()) EXPECT_EQ(line.find("Müller"), std::string::npos) << "no values in the trace";
}

TEST_F(ObjectTreeCopy, FailedCopyLeavesNothingInTheDatabase) {
    std::unique_ptr<TRRoot> source(Build());
    PtOid rootOid = source->GetObject()->GetOid();
    source.reset();
    m_Db.Close();
    ASSERT_TRUE(m_Db.Open(m_Path, PtBase::kOpenExisting, true).ok());  // read-only: the save fails
    size_t objectsBefore = m_Db.ListObjects(kClassStFormularVerweisDimension).size();
    PtObject* copy = nullptr;
    EXPECT_NE(CopyObjectTree(m_Db.Get(rootOid), copy), 0);
    EXPECT_EQ(copy, nullptr);
    Reopen();
    EXPECT_EQ(m_Db.ListObjects(kClassStFormularVerweisDimension).size(), objectsBefore);
}

// A part of the tree that cannot be read fails the copy: nothing is written, instead of a copy
// without that part saved as if it were whole (the leaves were passed over before).
class CopyReadFault : public ObjectTreeCopy, public ::testing::WithParamInterface<OdbError> {};

KV_TEST_P(CopyReadFault, FailsAndWritesNothing) {
    PtOid rootOid = 0;
    {
        std::unique_ptr<TRRoot> source(Build());
        rootOid = source->GetObject()->GetOid();
    }
    size_t objectsBefore = 0;
    {
        kvtest::ScopedFaultyStorage faults;
        Reopen();
        objectsBefore = m_Db.ListObjects(kClassStFormularVerweisDimension).size();
        PtObject* root = m_Db.Get(rootOid);
        ASSERT_NE(root, nullptr);
        faults.Fail(kvtest::StorageOp::kRead, GetParam(), 0, kvtest::StorageFaults::kAlways);
        GenericDatabaseTool tool;
        PtObject* copy = nullptr;
        EXPECT_NE(tool.CopyHierarchicObjectTree(copy, root), 0);
        EXPECT_EQ(copy, nullptr);
        faults.Clear();
    }
    Reopen();
    EXPECT_EQ(m_Db.ListObjects(kClassStFormularVerweisDimension).size(), objectsBefore);
    // With every part readable the same copy succeeds.
    PtObject* copy = nullptr;
    EXPECT_EQ(CopyObjectTree(m_Db.Get(rootOid), copy), 0);
    EXPECT_NE(copy, nullptr);
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, CopyReadFault, kvtest::Values(kOdbBusy, kOdbIoError, kOdbDamaged), [](const auto& info) {
    return info.param == kOdbBusy      ? std::string("BusyRead")
           : info.param == kOdbIoError ? std::string("IoErrorOnRead")
                                       : std::string("DamagedRecord");
});

TEST_F(ObjectTreeCopy, DeleteRemovesTheTreeAndNothingElse) {
    std::unique_ptr<TRRoot> source(Build());
    PtObject* copyObj = nullptr;
    ASSERT_EQ(CopyObjectTree(source->GetObject(), copyObj), 0);
    std::set<PtOid> tree = Owned(copyObj);
    std::set<PtOid> other = Owned(source->GetObject());
    EXPECT_EQ(DeleteObjectTree(copyObj), 0);
    source.reset();
    Save();
    Reopen();
    for (PtOid oid : tree) EXPECT_EQ(m_Db.Get(oid), nullptr) << oid;
    for (PtOid oid : other) EXPECT_NE(m_Db.Get(oid), nullptr) << oid;
    EXPECT_EQ(CopyAnlagen(nullptr, nullptr), -1);
    std::vector<PtObject*> none;
    EXPECT_EQ(DeleteRefreshSet(none), 0);
}

// Deleting a set of trees: an owned object that cannot be read fails the delete with the storage's
// code and a trace line, and nothing of the tree is deleted; else every tree goes.
struct DeleteCase {
    const char* name;
    OdbError readFault;  // kOdbOk: every read succeeds
};

class DeleteRefresh : public ObjectTreeCopy, public ::testing::WithParamInterface<DeleteCase> {};

KV_TEST_P(DeleteRefresh, DeletesAllOrReportsWhy) {
    const DeleteCase& c = GetParam();
    const std::string traceFile = m_Dir + "/trace.txt";
    setenv("VARNEL_TRACE", traceFile.c_str(), 1);
    PtOid rootOid = 0;
    std::set<PtOid> tree;
    {
        std::unique_ptr<TRRoot> source(Build());
        rootOid = source->GetObject()->GetOid();
        tree = Owned(source->GetObject());
    }
    ASSERT_GT(tree.size(), 3u);
    {
        kvtest::ScopedFaultyStorage faults;
        Reopen();
        std::vector<PtObject*> set{m_Db.Get(rootOid)};
        ASSERT_NE(set[0], nullptr);
        if (c.readFault != kOdbOk) faults.Fail(kvtest::StorageOp::kRead, c.readFault, 0, kvtest::StorageFaults::kAlways);
        EXPECT_EQ(DeleteRefreshSet(set), static_cast<int>(c.readFault));
        faults.Clear();
        Save();
    }
    Reopen();
    unsetenv("VARNEL_TRACE");
    for (PtOid oid : tree) EXPECT_EQ(m_Db.Get(oid) != nullptr, c.readFault != kOdbOk) << oid;
    std::ifstream in(traceFile);
    std::stringstream trace;
    trace << in.rdbuf();
    EXPECT_EQ(trace.str().find("Objekt konnte nicht gelöscht werden: ") != std::string::npos, c.readFault != kOdbOk) << trace.str();
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, DeleteRefresh,
                            kvtest::Values(DeleteCase{"AllReadable", kOdbOk}, DeleteCase{"BusyRead", kOdbBusy},
                                           DeleteCase{"IoErrorOnRead", kOdbIoError}, DeleteCase{"DamagedRecord", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
