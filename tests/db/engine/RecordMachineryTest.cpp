// The record machinery over the test records: round trip through the file, status bits, the
// store list, relations, lookups by name, data lists, queries and imports.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "TempDir.h"
#include "TestRecords.h"
#include "db/DbTestSupport.h"
#include "tolvane/MapQuery.h"
#include "tolvane/StFlaggen.h"

namespace {

// Values pass through three layers here: the members of a map, the object behind the map, and the
// file. StoreMap carries members into the object and normally enlists it in the global store list,
// Save and Reopen take it through the file, and a new map over the root object reads it back.
// BuildTree fills the fixture's database and names the root, which is how a test finds the tree
// again after Reopen. The store list is shared by the whole process, so tests that look into it
// clear it first.
class RecordMachinery : public TempDbTest {
protected:
    // A root with every scalar kind set and two leaves, one of them referenced twice.
    StFormularDimension* BuildTree() {
        // The map ends when this function returns. What lasts is its object, which the database
        // knows by the name given below.
        auto root = std::make_unique<TRRoot>(&m_Db);
        root->m_nZahl = -42;
        // The largest value of sixteen bits. It comes back as 65535 only if no step on the way
        // treats it as signed, where it would turn into -1.
        root->m_wKlein = 65535;
        // Needs more than 32 bits, so a step that narrows the value would show after the round
        // trip.
        root->m_lGross = 1234567890123L;
        root->m_Name = "Müller-Lüdenscheidt";
        root->m_Straße = "Straße 1";
        root->m_Stichtag = PtDate(2009, 1, 1);
        root->m_Betrag = 0.0001;
        root->m_Quote = 33.333333;
        // The set hands its elements out as MapBase; the casts below rely on this set making
        // TRLeaf records.
        MapBase* a = root->m_objSetLeaves.AddNewElement();
        MapBase* b = root->m_objSetLeaves.AddNewElement();
        static_cast<TRLeaf*>(a)->m_nNummer = 1;
        static_cast<TRLeaf*>(b)->m_nNummer = 2;
        static_cast<TRLeaf*>(b)->m_Wert = 10300.5;
        root->m_odLeaf.SetReference(b);
        root->m_objSetRefs.Append(a);
        root->m_objSetRefs.Append(b);
        // A new root has a null pointer here, so the child map must be made before its member can
        // be set. The embedded map and the form date are members by value and need no such step.
        root->m_pobjChild = new TRChild(&m_Db);
        root->m_pobjChild->m_wArt = 7;
        root->m_objEmbedded.m_Datum = PtDate(2016, 1, 1);
        root->m_FormularDatum.m_Datum = PtDate(2024, 5, 31);
        // Has to follow the assignments above, because StoreMap copies what the members hold at
        // this moment. The check is an EXPECT since ASSERT returns without a value, which a
        // function with a result cannot do.
        EXPECT_EQ(root->StoreMap(1, 0), 0);
        StFormularDimension* obj = root->GetObject();
        m_Db.SetRoot("root", obj);
        return obj;
    }
};

TEST_F(RecordMachinery, TreeSurvivesSaveCloseAndReopen) {
    BuildTree();
    Save();
    Reopen();

    // The cast gives null both for a missing root and for an object of another class, so the one
    // check below covers both.
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root"));
    ASSERT_NE(obj, nullptr);
    TRRoot root(obj, 1);
    EXPECT_EQ(root.m_nZahl, -42);
    EXPECT_EQ(root.m_wKlein, 65535);
    EXPECT_EQ(root.m_lGross, 1234567890123L);
    EXPECT_STREQ(root.m_Name.StrGet(), "Müller-Lüdenscheidt");
    // Len counts characters: 6 for the first name part, 1 for the hyphen and 12 for the second
    // make 19. In UTF-8 the two umlauts would bring the text to 21 bytes.
    EXPECT_EQ(root.m_Name.Len(), 19);
    EXPECT_STREQ(root.m_Straße.StrGet(), "Straße 1");
    EXPECT_EQ(root.m_Stichtag, PtDate(2009, 1, 1));
    EXPECT_DOUBLE_EQ(root.m_Betrag, 0.0001);
    EXPECT_DOUBLE_EQ(root.m_Quote, 33.333333);

    ASSERT_EQ(root.m_objSetLeaves.GetNum(), 2);
    TRLeaf* first = nullptr;
    TRLeaf* second = nullptr;
    // Get answers 0 on success and leaves the record held, so the pointers from the set and from
    // the reference are given back with Unget at the end.
    ASSERT_EQ(root.m_objSetLeaves.Get(first, 0), 0);
    ASSERT_EQ(root.m_objSetLeaves.Get(second, 1), 0);
    EXPECT_EQ(first->m_nNummer, 1);
    EXPECT_EQ(second->m_nNummer, 2);
    EXPECT_STREQ(second->m_Bezeichnung.StrGet(), "neu");  // default of a new record, stored

    TRLeaf* referenced = nullptr;
    ASSERT_EQ(root.m_odLeaf.Get(referenced, 0), 0);
    EXPECT_EQ(referenced, second) << "one map per object: the reference and the set share it";
    EXPECT_DOUBLE_EQ(referenced->m_Wert, 10300.5);
    ASSERT_EQ(root.m_objSetRefs.GetNum(), 2);

    ASSERT_NE(root.m_pobjChild, nullptr);
    EXPECT_EQ(root.m_pobjChild->m_wArt, 7);
    // The parts of a root have fixed dimension indexes: 0 for this sub-object, 1 for the embedded
    // map and 2 for the form date.
    EXPECT_EQ(root.m_pobjChild->GetObject()->GetDimensionIndex(), 0);
    EXPECT_EQ(root.m_objEmbedded.m_Datum, PtDate(2016, 1, 1));
    EXPECT_EQ(root.m_objEmbedded.GetObject()->GetDimensionIndex(), 1);
    EXPECT_EQ(root.m_FormularDatum.m_Datum, PtDate(2024, 5, 31));
    root.m_objSetLeaves.Unget(first);
    root.m_objSetLeaves.Unget(second);
    root.m_odLeaf.Unget(referenced);
}

TEST_F(RecordMachinery, StoreMapVariantsAndStatusBits) {
    // The first two fields are the arguments of StoreMap in their order, the other two what the
    // list and the status must show afterwards.
    struct Case {
        int withChildren, noStoreList;
        bool enlisted;
        bool bit2;
    } cases[] = {
        {1, 0, true, true},    // usual store: written, enlisted, bit 0x0002 set
        {0, 0, true, false},   // sets only: enlisted, bit unchanged
        {1, 1, false, false},  // not enlisted, bit unchanged
    };
    for (const auto& c : cases) {
        // The list keeps entries from earlier rounds. After clearing, a hit can only come from the
        // StoreMap of this round.
        GetGlobalStoreList()->Clear();
        TRLeaf leaf(&m_Db);
        leaf.m_nNummer = 5;
        EXPECT_EQ(leaf.StoreMap(c.withChildren, c.noStoreList), 0);
        EXPECT_EQ(GetGlobalStoreList()->Contains(leaf.GetObject()), c.enlisted);
        // A new leaf starts with the bit clear, so a store that leaves it unchanged shows as false
        // here.
        EXPECT_EQ((leaf.GetObject()->GetStatus() & kDimFlagStored) != 0, c.bit2);
        EXPECT_EQ(leaf.GetObject()->GetInt(0), 5) << "both store actions write the scalars";
    }
    // Made without a database, this map has no object to write to or read from, and the four calls
    // report that with -1 instead of touching anything.
    TRLeaf unattached;
    EXPECT_EQ(unattached.StoreMap(1, 0), -1);
    EXPECT_EQ(unattached.RefreshMap(), -1);
    EXPECT_EQ(unattached.LoadAllMap(), -1);
    EXPECT_EQ(unattached.ResetMapFlags(1), -1);
}

// Bit 0x0002 is cleared in all three cases. Bit 0x0001 goes with it where 0x0200 is set and stays
// where it is not: 0x0203 becomes 0x0200, but 0x0003 becomes 0x0001. Bit 0x0200 itself survives
// the load.
TEST_F(RecordMachinery, LoadClearsStatusBitsAsTheKeepFlagSays) {
    struct Case {
        uint16_t before, after;
    } cases[] = {{0x0203, 0x0200}, {0x0003, 0x0001}, {0x0002, 0x0000}};
    for (const auto& c : cases) {
        TRLeaf leaf(&m_Db);
        // Set straight on the object, past the map, so that the load meets exactly these bits.
        leaf.GetObject()->SetStatus(c.before);
        EXPECT_EQ(leaf.RefreshMap(), 0);
        EXPECT_EQ(leaf.GetObject()->GetStatus(), c.after);
    }
}

// A root map can sit on an object whose class has no references. Its reference and its reference
// set then stay unbound, while the owned set and the scalars work as usual.
TEST_F(RecordMachinery, ObjectOfOtherClassLeavesReferencesUnbound) {
    auto* plain = new StFormularDimension(&m_Db);
    TRRoot root(plain, 1);
    EXPECT_FALSE(root.m_odLeaf.IsBound());
    EXPECT_FALSE(root.m_objSetRefs.IsBound());
    EXPECT_TRUE(root.m_objSetLeaves.IsBound());
    root.m_nZahl = 3;
    // The unbound references do not make the store fail. m_nZahl still reaches the first int slot,
    // which the next line reads from the object directly.
    EXPECT_EQ(root.StoreMap(1, 0), 0);
    EXPECT_EQ(plain->GetInt(0), 3);
    // This check takes an object, whereas IsVerweisDimensionClass takes a class id and accepts
    // both the class and its Ex form.
    EXPECT_TRUE(IsClassId1130(new StFormularVerweisDimensionEx(&m_Db)));
    EXPECT_FALSE(IsVerweisDimensionClass(plain->GetClassId()));
    EXPECT_TRUE(IsVerweisDimensionClass(StFormularVerweisDimension().GetClassId()));
    EXPECT_TRUE(IsVerweisDimensionClass(StFormularVerweisDimensionEx().GetClassId()));
}

// Making the root with a database creates the objects of its embedded maps at once, but they are
// linked to the root's object by StoreMap and not before.
TEST_F(RecordMachinery, EmbeddedObjectIsCreatedOnAttach) {
    TRRoot root(&m_Db);
    ASSERT_NE(root.m_objEmbedded.GetObject(), nullptr);
    EXPECT_EQ(root.m_objEmbedded.GetObject()->GetDimensionIndex(), 1);
    EXPECT_EQ(root.m_FormularDatum.GetObject()->GetDimensionIndex(), 2);
    EXPECT_EQ(root.GetObject()->GetDimensionSet().GetNum(), 0) << "joins the dimension set on store";
    root.StoreMap(1, 0);
    // Two and not three: the embedded map and the form date. No sub-object was made, so
    // m_pobjChild adds nothing.
    EXPECT_EQ(root.GetObject()->GetDimensionSet().GetNum(), 2);
    EXPECT_TRUE(root.GetObject()->GetStatus() & kDimFlagChildrenChanged);
}

// With m_bCreate set, the lookup itself fills the null pointer with a new child map, which from
// then on is stored along with the root.
TEST_F(RecordMachinery, SubObjectCreatedByLookupIsStoredWithItsParent) {
    TRRoot root(&m_Db);
    SteuParamsGetSubObject p;
    p.m_MemberName = "m_pobjChild";
    p.m_bCreate = true;
    root.Lookup(&p, StDataExchange::ActionGetSubObject);
    ASSERT_TRUE(p.m_bFound);
    ASSERT_TRUE(p.m_bCreated);
    ASSERT_EQ(p.m_pResult, root.m_pobjChild);
    StFormularDimension* child = root.m_pobjChild->GetObject();
    // A wrong index on purpose. Finding 0 again after the store shows that the parent's StoreMap
    // sets the index, not just the creation of the child.
    child->SetDimensionIndex(99);
    // Cleared after the lookup, so finding the child in the list proves that the parent's StoreMap
    // put it there.
    GetGlobalStoreList()->Clear();
    root.StoreMap(1, 0);
    EXPECT_EQ(child->GetDimensionIndex(), 0);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(child));
    // Find answers 0 while the child is in the set and something else once it has been removed, as
    // the end of this test uses it.
    EXPECT_EQ(root.GetObject()->GetDimensionSet().Find(child), 0);
    EXPECT_TRUE(root.GetObject()->GetStatus() & kDimFlagChildrenChanged);

    // Dropping the child map and storing removes the child from the dimension set.
    delete root.m_pobjChild;
    // Must be null before the store, since StoreMap reaches the child through this pointer and
    // would follow it to a deleted map.
    root.m_pobjChild = nullptr;
    root.StoreMap(1, 0);
    EXPECT_NE(root.GetObject()->GetDimensionSet().Find(child), 0);
}

// Each kind of lookup has its own parameter type, which carries the name in and the result out.
// The action passed beside it must fit that type.
TEST_F(RecordMachinery, LookupsByName) {
    TRRoot root(&m_Db);
    SteuParamsGetMapSet s;
    s.m_MemberName = "m_objSetLeaves";
    root.Lookup(&s, StDataExchange::ActionGetMapSet);
    EXPECT_TRUE(s.m_bFound);
    EXPECT_EQ(s.m_pResult, &root.m_objSetLeaves);

    // An unknown name is no error: the parameters come back with m_bFound false and a null result.
    SteuParamsGetMapSet none;
    none.m_MemberName = "m_objSetGibtEsNicht";
    root.Lookup(&none, StDataExchange::ActionGetMapSet);
    EXPECT_FALSE(none.m_bFound);
    EXPECT_EQ(none.m_pResult, nullptr);

    SteuParamsGetEmbeddedSubObject e;
    e.m_MemberName = "m_FormularDatum";
    root.Lookup(&e, StDataExchange::ActionGetEmbeddedSubObject);
    EXPECT_EQ(e.m_pResult, &root.m_FormularDatum);

    SteuParamsGetSubObject sub;  // without the create flag nothing is made
    sub.m_MemberName = "m_pobjChild";
    root.Lookup(&sub, StDataExchange::ActionGetSubObject);
    // Found means that the record has a member of this name, not that a sub-object exists. Here it
    // is true while the pointer stays null.
    EXPECT_TRUE(sub.m_bFound);
    EXPECT_FALSE(sub.m_bCreated);
    EXPECT_EQ(root.m_pobjChild, nullptr);
}

// The lists are compared position by position, so both forms must give the same members in the
// same order. They differ in the pointers, which are null in the list of names.
TEST_F(RecordMachinery, DataListNamesOnlyHasTheSameEntriesUnbound) {
    TRRoot root(&m_Db);
    // With a record in the set, a bound list that added entries for elements where the other did
    // not would show in the counts.
    root.m_objSetLeaves.AddNewElement();
    SteuernDatenListe bound, names;
    root.GetDatenListe(&bound, false);
    root.GetDatenListe(&names, true);
    ASSERT_EQ(bound.GetCount(), names.GetCount());
    // Guards the loop below, as two empty lists would also have equal counts.
    ASSERT_GT(bound.GetCount(), 8);
    for (int i = 0; i < bound.GetCount(); ++i) {
        EXPECT_EQ(bound.Entry(i)->m_nTyp, names.Entry(i)->m_nTyp);
        EXPECT_TRUE(bound.Entry(i)->m_Name == names.Entry(i)->m_Name);
        if (auto* f = dynamic_cast<SteuernDatenListFieldEntry*>(names.Entry(i))) {
            EXPECT_EQ(f->m_pMember, nullptr);
        }
        if (auto* r = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(names.Entry(i))) {
            EXPECT_EQ(r->m_pMap, nullptr);
        }
    }
    // The first entry belongs to m_nZahl, and its pointer leads to the member inside root, not to
    // a copy of the value.
    auto* first = dynamic_cast<SteuernDatenListFieldEntry*>(bound.Entry(0));
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->m_Name.StrGet(), "m_nZahl");
    EXPECT_EQ(first->m_pMember, &root.m_nZahl);
    // The owned set's relation entry carries its label and is closed by an end block.
    bool sawSet = false;
    for (int i = 0; i < bound.GetCount(); ++i)
        if (auto* r = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(bound.Entry(i));
            r && r->m_nTyp == STDLE_OWNEDSET && r->m_Name == "m_objSetLeaves") {
            sawSet = true;
            EXPECT_STREQ(r->m_Label.StrGet(), "TRLeafSet");
        }
    // Without this flag the loop would also pass if the list had no entry for the set at all.
    EXPECT_TRUE(sawSet);
}

TEST_F(RecordMachinery, QueryImportAndTypedZeroFlag) {
    TRRoot root(&m_Db);
    root.m_wKlein = 65535;
    root.m_Name = "Erblasser";
    MapQuery q;
    q.AddCondition("m_wKlein", 65535);
    q.AddCondition("m_Name", PtString("Erblasser"));
    // The query looks at the members of the map. Nothing was stored after the two assignments, yet
    // both conditions match.
    root.RunMapQuery(&q);
    EXPECT_TRUE(q.Matches());
    MapQuery miss;
    miss.AddCondition("m_Name", PtString("Erbe"));
    root.RunMapQuery(&miss);
    EXPECT_FALSE(miss.Matches());

    DExMapImport* import = nullptr;
    EXPECT_EQ(root.CreateMapImport(&import), 0);
    // CreateMapImport hands over an object that the caller has to delete. Declared after root, the
    // owner also ends before the map that the import writes to.
    std::unique_ptr<DExMapImport> owned(import);
    EXPECT_EQ(import->SetValue("m_Betrag", "1.234,5"), -1) << "thousands separators are refused";
    // The comma is the decimal sign, so this text gives 1234.5.
    EXPECT_EQ(import->SetValue("m_Betrag", "1234,5"), 0);
    EXPECT_DOUBLE_EQ(root.m_Betrag, 1234.5);
    EXPECT_EQ(import->SetValue("m_Stichtag", "31.12.2008"), 0);
    EXPECT_EQ(root.m_Stichtag, PtDate(2008, 12, 31));
    // February 2008 had 29 days: the date is checked against the calendar, not just for its
    // digits.
    EXPECT_EQ(import->SetValue("m_Stichtag", "31.02.2008"), -1);
    // Above 65535, the value does not fit the member. It is refused instead of being cut to
    // sixteen bits, which would give 70000 - 65536 = 4464.
    EXPECT_EQ(import->SetValue("m_wKlein", "70000"), -1);

    EXPECT_EQ(root.GetGetippteNullFlag("m_Betrag"), 0);
    EXPECT_EQ(root.SetGetippteNullFlag("m_Betrag", 1), 0);
    EXPECT_EQ(root.GetGetippteNullFlag("m_Betrag"), 1);
    EXPECT_EQ(root.SetGetippteNullFlag("m_Unbekannt", 1), -1);
    EXPECT_EQ(root.GetGetippteNullFlag(static_cast<const void*>(&root.m_Betrag)), 1) << "the same flag by the member's address";
    EXPECT_EQ(root.SetGetippteNullFlag(static_cast<const void*>(&root.m_Quote), 1), 0);
    EXPECT_EQ(root.GetGetippteNullFlag("m_Quote"), 1);
    // An address outside the record belongs to no member and is answered with -1, like the unknown
    // name above.
    int notAMember = 0;
    EXPECT_EQ(root.SetGetippteNullFlag(static_cast<const void*>(&notAMember), 1), -1);
}

// The flags go from the object into the list at RefreshMap and back at StoreMap. Clearing 0x0002
// in 0x0006 leaves 0x0004 in the list, and the store brings that to the object, where m_Wert is
// the first FT_BETRAG value.
TEST_F(RecordMachinery, MemberFlagsTravelThroughTheMemberList) {
    TRLeaf leaf(&m_Db);
    leaf.SetUseMemberList(1);
    leaf.SetFlagDb(0x0006, 0, FT_BETRAG, 0);
    leaf.RefreshMap();
    EXPECT_EQ(leaf.GetMapFlags("m_Wert"), 0x0006);
    EXPECT_EQ(leaf.ResetMapFlags(0x0002), 0);
    EXPECT_EQ(leaf.GetMapFlags("m_Wert"), 0x0004);
    leaf.StoreMap(1, 1);
    EXPECT_EQ(leaf.GetFlagDb(0, FT_BETRAG, 0), 0x0004);
}

// A load leaves the member list to be made when it is first asked for: whatever asks, or
// changes a flag through the map, first, the list holds the flags the load read, as one made
// at the load would, and a store writes those back.
TEST_F(RecordMachinery, MemberListAfterALoadHoldsTheLoadedFlags) {
    // The step runs between the load and the checks, and the text names the case when a check
    // fails.
    struct Case {
        const char* what;
        std::function<void(TRLeaf&)> step;
        unsigned short listed;  // the list's flags of m_Wert afterwards
        unsigned short stored;  // the object's flags of m_Wert after a store
    };
    // Every case starts from 0x0006. The typed zero adds 0x0001 and gives 0x0007; the reset takes
    // 0x0002 away and gives 0x0004. Steps that change the flags in the object after the load do
    // not reach the list, and the store then replaces them with the 0x0006 the load had read.
    const std::vector<Case> cases = {
        {"list asked for", [](TRLeaf& l) { l.GetMemberList(); }, 0x0006, 0x0006},
        {"flags by name", [](TRLeaf& l) { EXPECT_EQ(l.GetMapFlags("m_Wert"), 0x0006); }, 0x0006, 0x0006},
        {"flag set in the object", [](TRLeaf& l) { l.SetFlagDb(0x0001, 0, FT_BETRAG, 0); }, 0x0006, 0x0006},
        {"flags set in the object",
         [](TRLeaf& l) {
             l.SetFlagsDb(MapFlags{{0x0001, 0}}, 0, FT_BETRAG);
         },
         0x0006, 0x0006},
        {"flags cleared in the object", [](TRLeaf& l) { l.DeleteFlagObject(); }, 0x0006, 0x0006},
        {"typed zero set", [](TRLeaf& l) { l.SetGetippteNullFlag("m_Wert", 1); }, 0x0007, 0x0007},
        {"flags reset", [](TRLeaf& l) { l.ResetMapFlags(0x0002); }, 0x0004, 0x0004},
        {"nothing asked", [](TRLeaf&) {}, 0x0006, 0x0006},
    };
    for (const Case& c : cases) {
        TRLeaf leaf(&m_Db);
        leaf.SetUseMemberList(1);
        leaf.SetFlagDb(0x0006, 0, FT_BETRAG, 0);
        leaf.RefreshMap();
        c.step(leaf);
        // In the last case this call is the first to ask, so here it is the check itself that
        // brings the list about.
        EXPECT_EQ(leaf.GetMapFlags("m_Wert"), c.listed) << c.what;
        ASSERT_FALSE(leaf.GetMemberList().empty()) << c.what;
        // m_Wert is the last member listed, and its entry holds the address within this very leaf.
        EXPECT_EQ(leaf.GetMemberList().back().m_pMember, static_cast<void*>(&leaf.m_Wert)) << c.what;
        // With the second argument 1 the flags go to the object without enlisting it, which is
        // enough for the check that follows.
        leaf.StoreMap(1, 1);
        EXPECT_EQ(leaf.GetFlagDb(0, FT_BETRAG, 0), c.stored) << c.what;
    }
}

// An object that goes before anything asked for the list (its maps told so): the list keeps
// the flags the load read, as one made at the load did.
TEST_F(RecordMachinery, MemberListKeepsTheLoadedFlagsWhenItsObjectGoes) {
    TRLeaf leaf(&m_Db);
    leaf.SetUseMemberList(1);
    leaf.SetFlagDb(0x0006, 0, FT_BETRAG, 0);
    leaf.RefreshMap();
    ASSERT_NE(leaf.GetObject(), nullptr);
    // From here on the leaf counts as having lost its object, so the flags read below must have
    // been taken over by this moment at the latest.
    leaf.GetObject()->LoseMaps();
    EXPECT_TRUE(leaf.LostObject());
    EXPECT_EQ(leaf.GetMapFlags("m_Wert"), 0x0006);
    ASSERT_FALSE(leaf.GetMemberList().empty());
    EXPECT_EQ(leaf.GetMemberList().back().m_pMember, static_cast<void*>(&leaf.m_Wert));
}

// Maps made over loaded records read their values and none of the flags the load kept: a
// computation's walk over many records pays nothing for them (counted); a form that asks for a
// member's flags reads them as stored.
TEST_F(RecordMachinery, MapsOverLoadedRecordsReadNoFlagsUntilAsked) {
    {
        // The inner scope ends this root and its leaves before Reopen, so no map is left over
        // objects of the closed database.
        TRRoot root(&m_Db);
        for (int i = 1; i <= 3; ++i) {
            TRLeaf* leaf = root.m_objSetLeaves.AddNew();
            ASSERT_NE(leaf, nullptr);
            leaf->m_nNummer = i;
            // SetFlagWord takes the type first, while GetFlagDb further down takes it second. The
            // two int words are told apart by the last index: the word at 1 holds 10, 20 and 30
            // for the three leaves.
            leaf->GetObject()->SetFlagWord(FT_BETRAG, 0, 0, kMemberFlagGetippteNull);
            leaf->GetObject()->SetFlagWord(FT_INT, 0, 1, static_cast<uint16_t>(10 * i));
        }
        ASSERT_EQ(root.StoreMap(1, 0), 0);
        m_Db.SetRoot("root", root.GetObject());
        Save();
    }
    Reopen();
    auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root"));
    ASSERT_NE(obj, nullptr);
    // The counter runs for the whole process, so only its difference counts. It is taken before
    // the root map is made and thus covers that map and the leaves.
    const long before = StFlagsDecoded();
    TRRoot root(obj, 1);
    int sum = 0;
    EXPECT_EQ(root.m_objSetLeaves.ForEach([&](TRLeaf& l) { sum += l.m_nNummer; }), 0);
    // 1 + 2 + 3: the walk really read the three records, so the unchanged counter does not come
    // from an empty walk.
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(StFlagsDecoded(), before) << "the maps read flags nobody asked for";
    {
        auto second = root.m_objSetLeaves.Fetch(1);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->GetGetippteNullFlag(&second->m_Wert), kMemberFlagGetippteNull);
        // Fetch(1) is the second leaf, whose word was written as 10 * 2.
        EXPECT_EQ(second->GetFlagDb(0, FT_INT, 1), 20);
    }
    // Shows that the counter does move when flags are read; otherwise the equality above would
    // prove nothing.
    EXPECT_GT(StFlagsDecoded(), before);
}

TEST_F(RecordMachinery, SetsReadOnlyKeyedAndCreateNewMap) {
    TRRoot root(&m_Db);
    root.m_objSetLeaves.m_bReadOnly = true;
    EXPECT_EQ(root.m_objSetLeaves.AddNewElement(), nullptr);
    EXPECT_EQ(root.m_objSetLeaves.GetNum(), 0);
    root.m_objSetLeaves.m_bReadOnly = false;

    // A keyed set is filled by its keys instead of growing by one: with A and B, a single
    // AddNewElement leaves two elements and returns a map.
    root.m_objSetLeaves.m_bKeyed = true;
    root.m_objSetLeaves.m_Keys = {"A", "B"};
    MapBase* first = root.m_objSetLeaves.AddNewElement();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(root.m_objSetLeaves.GetNum(), 2) << "a keyed set makes the dummies of all keys";
    root.m_objSetLeaves.m_bKeyed = false;

    GetGlobalStoreList()->Clear();
    MapBase* loose = nullptr;
    EXPECT_EQ(root.m_objSetLeaves.CreateNewMap(loose, false, true), 0);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(root.m_objSetLeaves.GetNum(), 2) << "stored and enlisted, but not in the set";
    EXPECT_TRUE(GetGlobalStoreList()->Contains(loose->GetObject()));
    // The set does not list this record, so the test deletes the map itself.
    delete loose;

    // A set made this way is bound to no object and has nowhere to create a record. The call fails
    // and leaves the pointer null.
    TRLeafSet unbound;
    MapBase* none = nullptr;
    EXPECT_EQ(unbound.CreateNewMap(none, true, true), -1);
    EXPECT_EQ(none, nullptr);
}

TEST_F(RecordMachinery, MarkedObjectsYieldNoMap) {
    TRRoot root(&m_Db);
    MapBase* leaf = root.m_objSetLeaves.AddNewElement();
    leaf->GetObject()->SetMarker(1);
    // Made without a parent and then pointed at the root's entry 0, so that it works on stored
    // elements but has no map of its own for them.
    TRLeafSet other(nullptr);
    StSubObjectMengeEintrag* entry = nullptr;
    root.GetObject()->GetSubObjectMengeEintrag(entry, 0);
    other.ChangeSetEintrag(entry);
    // The shared map is found first; a set without it consults the factory, which refuses.
    EXPECT_EQ(other.CreateMapForDimension(leaf->GetObject()), nullptr);
}

TEST_F(RecordMachinery, DeleteRemovesTheElementAndWhatItOwns) {
    BuildTree();
    Save();
    Reopen();
    TRRoot root(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root")), 1);
    TRLeaf* first = nullptr;
    ASSERT_EQ(root.m_objSetLeaves.Get(first, 0), 0);
    // Taken while the record is still held, because after the deletion the id is what is left to
    // ask for it.
    PtOid gone = first->GetObject()->GetOid();
    root.m_objSetLeaves.Unget(first);
    EXPECT_EQ(root.m_objSetLeaves.Delete(), 0);
    // The deletion must pass through the store and the save before the reopened file can show it.
    root.StoreMap(1, 0);
    Save();
    Reopen();
    TRRoot again(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root")), 1);
    EXPECT_EQ(again.m_objSetLeaves.GetNum(), 1);
    EXPECT_EQ(m_Db.Get(gone), nullptr);
    // The reference set still named the deleted leaf: the walk skips the stale entry.
    TRLeaf* ref = nullptr;
    // The stored references were leaf 1 and leaf 2. With leaf 1 gone, index 0 gives the leaf
    // numbered 2 and index 1 gives nothing.
    ASSERT_EQ(again.m_objSetRefs.Get(ref, 0), 0);
    EXPECT_EQ(ref->m_nNummer, 2);
    EXPECT_NE(again.m_objSetRefs.Get(ref, 1), 0);
}

TEST(NonFinite, AmountsThatAreNotFiniteAreNeverStored) {
    PtBase db;
    kvtest::TempDir tmp("kvnan");
    std::string dir = tmp.Path();
    ASSERT_TRUE(db.Open(dir + "/x.kvdb").ok());
    TRLeaf leaf(&db);
    // Counted over the whole process, so the check below compares with this value and not with 1.
    long before = StNonFiniteRejected();
    // Infinity in IEEE arithmetic. The store writes 0.0 to the object in its place and counts one
    // refusal.
    leaf.m_Wert = 1.0 / 0.0;
    leaf.StoreMap(1, 1);
    EXPECT_EQ(leaf.GetObject()->GetBetrag(0), 0.0);
    EXPECT_EQ(StNonFiniteRejected(), before + 1);
    db.Close();
}

}  // namespace

namespace {

class TypedSets : public TempDbTest {};

// AddNew appends a record the set owns; Fetch holds it and gives it back when the hold ends;
// past the end the hold is empty.
TEST_F(TypedSets, AddNewAndScopedFetch) {
    TRRoot root(&m_Db);
    TRLeaf* leaf = root.m_objSetLeaves.AddNew();
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(root.m_objSetLeaves.GetNum(), 1);
    EXPECT_STREQ(leaf->m_Bezeichnung.StrGet(), "neu");
    // The starting count, whatever AddNew itself has left; the checks below measure against it.
    const int holds = leaf->GetObject()->GetHolds();
    {
        auto held = root.m_objSetLeaves.Fetch(0);
        ASSERT_TRUE(held);
        EXPECT_EQ(held.get(), leaf);
        EXPECT_EQ(leaf->GetObject()->GetHolds(), holds + 1);
        // Moving passes the hold on: the source becomes empty and the count stays, so it is given
        // back once when the scope ends.
        auto moved = std::move(held);
        EXPECT_FALSE(held);
        EXPECT_EQ(leaf->GetObject()->GetHolds(), holds + 1);
    }
    EXPECT_EQ(leaf->GetObject()->GetHolds(), holds);
    EXPECT_FALSE(root.m_objSetLeaves.Fetch(1));
    EXPECT_FALSE(root.m_odLeaf.Fetch()) << "an unset reference holds nothing";
    root.m_odLeaf.SetReference(leaf);
    // The temporary from Fetch ends with this statement and its hold with it, which the next line
    // confirms.
    EXPECT_EQ(root.m_odLeaf.Fetch().get(), leaf);
    EXPECT_EQ(leaf->GetObject()->GetHolds(), holds);
}

// ForEach walks every record in order, passes over a marked element instead of ending there,
// and gives every record back.
TEST_F(TypedSets, ForEachPassesOverMarkedElements) {
    TRRoot root(&m_Db);
    for (int n = 1; n <= 3; ++n) root.m_objSetLeaves.AddNew()->m_nNummer = n;
    TRLeaf* second = nullptr;
    ASSERT_EQ(root.m_objSetLeaves.Get(second, 1), 0);
    // A marked object yields no map, yet it remains an element, so the walk meets a gap in the
    // middle.
    second->GetObject()->SetMarker(1);
    root.m_objSetLeaves.Unget(second);

    std::vector<int> seen;
    EXPECT_EQ(root.m_objSetLeaves.ForEach([&](TRLeaf& l) { seen.push_back(l.m_nNummer); }), 0);
    // A walk that stopped at the gap would give just 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    // While the function runs, the walk's own hold is the only one, so neither AddNew nor the
    // first walk left any behind.
    root.m_objSetLeaves.ForEach([&](TRLeaf& l) { EXPECT_EQ(l.GetObject()->GetHolds(), 1) << l.m_nNummer; });
}

}  // namespace

namespace {

// A map matches its object until anything of it differs from what a load would give: any
// scalar, a sub-object or embedded map, an open element in a set or reference, a flag or an
// object that waits to be stored. A set may let go only of a map that matches.
class MapMatchesObject : public RecordMachinery {};

TEST_F(MapMatchesObject, EveryKindOfChangeIsSeen) {
    BuildTree();
    Save();
    struct Case {
        const char* what;
        std::function<void(TRRoot&)> edit;
    };
    // Not every case changes a value. ForEach and Fetch leave the maps of the elements open in the
    // set or reference, and that alone ends the match.
    const std::vector<Case> cases = {
        {"int", [](TRRoot& r) { r.m_nZahl += 1; }},
        {"short", [](TRRoot& r) { r.m_wKlein = 1; }},
        {"long", [](TRRoot& r) { r.m_lGross = 0; }},
        {"text", [](TRRoot& r) { r.m_Name = "Müller"; }},
        {"second text", [](TRRoot& r) { r.m_Straße = ""; }},
        {"date", [](TRRoot& r) { r.m_Stichtag = PtDate(2009, 1, 2); }},
        {"amount", [](TRRoot& r) { r.m_Betrag = 0.0002; }},
        {"percentage to NaN", [](TRRoot& r) { r.m_Quote = std::nan(""); }},
        {"sub-object's member", [](TRRoot& r) { r.m_pobjChild->m_wArt = 8; }},
        {"sub-object dropped",
         [](TRRoot& r) {
             delete r.m_pobjChild;
             r.m_pobjChild = nullptr;
         }},
        {"sub-object replaced",
         [this](TRRoot& r) {
             delete r.m_pobjChild;
             r.m_pobjChild = new TRChild(&m_Db);
         }},
        {"embedded map", [](TRRoot& r) { r.m_objEmbedded.m_Datum = PtDate(2017, 1, 1); }},
        {"form date", [](TRRoot& r) { r.m_FormularDatum.m_Text = "Fassung 2024"; }},
        {"element open in the owned set", [](TRRoot& r) { r.m_objSetLeaves.ForEach([](TRLeaf&) {}); }},
        {"element open in the reference set", [](TRRoot& r) { r.m_objSetRefs.ForEach([](TRLeaf&) {}); }},
        {"on-demand reference open", [](TRRoot& r) { r.m_odLeaf.Fetch(); }},
        {"element list changed", [](TRRoot& r) { r.m_objSetRefs.GetEintrag()->MarkChanged(); }},
        {"change flag", [](TRRoot& r) { r.SetChangedFlag(1); }},
        {"member list kept",
         [](TRRoot& r) {
             // Switching the list on does not make it; GetMemberList does, and a list that exists
             // counts as a difference.
             r.SetUseMemberList(1);
             r.GetMemberList();
         }},
        {"object waits to be written", [](TRRoot& r) { r.GetObject()->MarkDirty(); }},
    };
    for (const Case& c : cases) {
        Reopen();  // every case starts from the file as saved
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root"));
        ASSERT_NE(obj, nullptr);
        TRRoot root(obj, 1);
        // Checked before the edit, since a map that did not match from the start would pass the
        // check after it for the wrong reason.
        EXPECT_TRUE(root.MatchesStored()) << c.what << ": a fresh map";
        c.edit(root);
        EXPECT_FALSE(root.MatchesStored()) << c.what;
    }
    TRRoot fresh(&m_Db);
    EXPECT_FALSE(fresh.MatchesStored()) << "a new record has nothing stored to match";
}

class ReadWalk : public TempDbTest {
protected:
    // A root with leaves numbered 1..n and values 10, 20, ..., saved and read back.
    StFormularDimension* Saved(int n) {
        {
            // The root and its leaves must be gone before Reopen, hence the inner scope.
            TRRoot root(&m_Db);
            for (int i = 1; i <= n; ++i) {
                TRLeaf* leaf = root.m_objSetLeaves.AddNew();
                leaf->m_nNummer = i;
                leaf->m_Wert = 10.0 * i;
            }
            EXPECT_EQ(root.StoreMap(1, 0), 0);
            m_Db.SetRoot("root", root.GetObject());
            Save();
        }
        Reopen();
        return dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root"));
    }
};

// A walk that only reads lets go of the maps it made; maps open before it, held by someone or
// edited in it stay, and the edit is saved with the set.
TEST_F(ReadWalk, LetsGoOfWhatItMadeAndKeepsWhatIsHeldOrEdited) {
    StFormularDimension* obj = Saved(4);
    ASSERT_NE(obj, nullptr);
    TRRoot root(obj, 1);
    // Taken with the root map already made, so its own maps are part of the base.
    const long before = MapBase::LiveMaps();
    double sum = 0;
    EXPECT_EQ(root.m_objSetLeaves.ReadEach([&](TRLeaf& l) { sum += l.m_Wert; }), 0);
    EXPECT_DOUBLE_EQ(sum, 100.0);
    EXPECT_EQ(MapBase::LiveMaps(), before) << "no map of the walk stays";

    TRLeaf* first = nullptr;
    ASSERT_EQ(root.m_objSetLeaves.Get(first, 0), 0);
    root.m_objSetLeaves.Unget(first);  // open before the walk: stays, the same map
    TRLeaf* held = nullptr;
    std::vector<int> seen;
    // The walk leaves three maps: leaf 1 was open before, leaf 2 differs from its object, and leaf
    // 3 is held by the Get inside the walk. Leaf 4 is only read, so its map goes.
    root.m_objSetLeaves.ReadEach([&](TRLeaf& l) {
        seen.push_back(l.m_nNummer);
        if (l.m_nNummer == 2) l.m_Wert = 99;                     // an edit after all
        if (l.m_nNummer == 3) root.m_objSetLeaves.Get(held, 2);  // held beyond the walk
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(MapBase::LiveMaps(), before + 3) << "the first (open before), the edited and the held one";
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_nNummer, 3);
    root.m_objSetLeaves.Unget(held);
    TRLeaf* again = nullptr;
    ASSERT_EQ(root.m_objSetLeaves.Get(again, 0), 0);
    // The same pointer as before the walk: a map that was already open is used again and not
    // replaced.
    EXPECT_EQ(again, first);
    root.m_objSetLeaves.Unget(again);

    // The walk itself stores nothing. The 99 is still in the kept map, and this store of the root
    // carries it on.
    EXPECT_EQ(root.StoreMap(1, 0), 0);
    Save();
    Reopen();
    TRRoot reread(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("root")), 1);
    std::vector<double> values;
    reread.m_objSetLeaves.ReadEach([&](TRLeaf& l) { values.push_back(l.m_Wert); });
    EXPECT_EQ(values, (std::vector<double>{10, 99, 30, 40})) << "the edit made in the read walk is saved";
}

}  // namespace
