// Estate item, share and extension records: the share's extension, what storing a share stores,
// the data lists, the links between items, shares and heirs through every operation that makes
// or removes shares, and a save and reopen of items with their shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbTestSupport.h"
#include "tolvane/DataList.h"
#include "tolvane/SteuernStoreList.h"

namespace {

std::vector<std::string> DescribeItem(MapBase& map) {
    SteuernDatenListe list;
    map.GetDatenListe(&list, true);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* e = list.Entry(i);
        std::string s = std::to_string(e->m_nTyp) + ":" + e->m_Name.StrGet();
        if (auto* r = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(e)) s += ":" + std::string(r->m_Label.StrGet());
        out.push_back(s);
    }
    return out;
}

TEST_F(ItemDbTest, NewShareHasExtensionAndWrappedShareKeepsIt) {
    ERBAnteil* share = new ERBAnteil(&m_Db);
    ASSERT_NE(share->m_pobjERBAnteilEx, nullptr);
    EXPECT_EQ(share->GetObject()->GetClassId(), kClassStFormularDimension);
    EXPECT_EQ(share->m_pobjERBAnteilEx->GetObject()->GetClassId(), kClassStFormularVerweisDimension);
    EXPECT_DOUBLE_EQ(share->m_Anteilwert + share->m_SonstigerErwerb + share->m_Anteilprozent, 0.0);
    share->StoreMap(1, 0);  // the extension joins the share's object at dimension index 0
    StFormularDimension* exObj = share->m_pobjERBAnteilEx->GetObject();
    ERBAnteil wrapped(share->GetObject(), 1);
    ASSERT_NE(wrapped.m_pobjERBAnteilEx, nullptr);
    EXPECT_EQ(wrapped.m_pobjERBAnteilEx->GetObject(), exObj);
    wrapped.Calc();  // does nothing
    EXPECT_DOUBLE_EQ(wrapped.m_Anteilwert, 0.0);
    delete share;
}

// Storing a share or its extension stores no reference; the references' own StoreSet does.
TEST_F(ItemDbTest, StoringShareLeavesReferencesToTheirOwnStore) {
    ERBVermoegensgegenstand* item = Item("Hausrat", 10.0);
    ERBErben* heir = Heir("A", 1, 1);
    ERBAnteil* share = new ERBAnteil(&m_Db);
    ASSERT_EQ(share->Insert(item, heir), 0);
    ERBAnteilEx* ex = share->m_pobjERBAnteilEx;
    GetGlobalStoreList()->Clear();
    share->StoreMap(1, 0);
    EXPECT_TRUE(ex->m_odErben.GetEintrag()->IsChanged());
    EXPECT_TRUE(ex->m_odVermoegensgegenstand.GetEintrag()->IsChanged());
    ex->m_odErben.StoreSet();
    EXPECT_FALSE(ex->m_odErben.GetEintrag()->IsChanged());
    EXPECT_TRUE(GetGlobalStoreList()->Contains(ex->GetObject()));
}

TEST_F(ItemDbTest, DataListsOfItemShareAndExtension) {
    ERBVermoegensgegenstand* item = Item("Hausrat", 10.0);
    EXPECT_EQ(DescribeItem(*item), (std::vector<std::string>{"1:m_bVertragZugDritter", "1:m_Bezeichnung", "1:m_Wert", "1:m_NichtVerteilt",
                                                             "1:m_SummeErbanteile", "10:m_objSetERBAnteil:ERBAnteilSet", "11:"}));
    ERBAnteil share(&m_Db);
    EXPECT_EQ(DescribeItem(share),
              (std::vector<std::string>{"1:m_Anteilwert", "1:m_SonstigerErwerb", "1:m_Anteilprozent", "1:m_WertpapiereSelbst",
                                        "1:m_nAntwortStand", "4:m_pobjERBAnteilEx:ERBAnteilEx", "11:"}));
    EXPECT_TRUE(DescribeItem(*share.m_pobjERBAnteilEx).empty());
    EXPECT_STREQ(item->GetMapClassName().StrGet(), "ERBVermoegensgegenstand");
    EXPECT_EQ(item->GetMapKind(), 1);
    EXPECT_DOUBLE_EQ(item->m_SummeErbanteile, 0.0);  // a new item has no base until its first Calc
}

// Every operation that makes or removes shares leaves each share with exactly one item and one
// heir: the heirs' owned sets and the items' reference sets agree with the extensions.
TEST_F(ItemDbTest, SharesStayLinkedThroughAddAndRemove) {
    ERBVermoegensgegenstand* haus = Item("Grundbesitzwert", 90000.0);
    ERBVermoegensgegenstand* konto = Item("Bankguthaben", 3000.0);
    ERBErben* a = Heir("A", 1, 3);
    ERBErben* b = Heir("B", 1, 3);
    ERBErben* c = Heir("C", 1, 3);
    const std::vector<ERBVermoegensgegenstand*> items{haus, konto};
    for (ERBVermoegensgegenstand* v : items)
        for (ERBErben* h : {a, b, c}) v->UpdateErwerberanteil(h);
    EXPECT_EQ(CheckLinks(items), 6);
    // A second update finds the existing shares and makes none.
    for (ERBErben* h : {a, b, c}) haus->UpdateErwerberanteil(h);
    EXPECT_EQ(CheckLinks(items), 6);

    // C gives up the quota: its shares go from both items and from C.
    c->m_nZaehler = c->m_nNenner = 0;
    for (ERBVermoegensgegenstand* v : items) v->UpdateErwerberanteil(c);
    EXPECT_EQ(CheckLinks(items), 4);
    EXPECT_EQ(c->m_objSetERBAnteil.GetNum(), 0);

    // The bank account goes to B alone by contract, then to A.
    konto->m_bVertragZugDritter = 1;
    konto->DoVertragZugDritter(b);
    EXPECT_EQ(CheckLinks(items), 3);
    ASSERT_EQ(konto->m_objSetERBAnteil.GetNum(), 1);
    EXPECT_DOUBLE_EQ(ShareOf(konto, b)->m_Anteilwert, 3000.0);
    konto->DoVertragZugDritter(a);
    EXPECT_EQ(CheckLinks(items), 3);
    EXPECT_EQ(ShareOf(konto, b), nullptr);
    EXPECT_DOUBLE_EQ(ShareOf(konto, a)->m_Anteilprozent, 100.0);
    EXPECT_DOUBLE_EQ(ShareOf(konto, a)->m_Anteilwert, 3000.0);
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 2);
    EXPECT_EQ(b->m_objSetERBAnteil.GetNum(), 1);

    // Removing a share takes it off its item and its heir and recomputes both.
    ERBAnteil* bHaus = ShareOf(haus, b);
    StFormularDimension* gone = bHaus->GetObject();
    EXPECT_EQ(bHaus->Remove(), 0);
    EXPECT_TRUE(gone->IsDeleted());
    EXPECT_EQ(CheckLinks(items), 2);
    EXPECT_EQ(b->m_objSetERBAnteil.GetNum(), 0);
    EXPECT_EQ(haus->m_objSetERBAnteil.GetNum(), 1);
}

// A heir who already holds the item's only share keeps that very share, now at 100 %.
TEST_F(ItemDbTest, ContractForHeirWithOnlyShareKeepsIt) {
    ERBVermoegensgegenstand* v = Item("Lebensversicherung", 50000.0);
    ERBErben* a = Heir("A", 1, 2);
    v->UpdateErwerberanteil(a);
    StFormularDimension* before = ShareOf(v, a)->GetObject();
    v->m_bVertragZugDritter = 1;
    EXPECT_EQ(v->DoVertragZugDritter(a), 0);
    ERBAnteil* s = ShareOf(v, a);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetObject(), before);
    EXPECT_DOUBLE_EQ(s->m_Anteilprozent, 100.0);
    // Calc under the contract: other acquisition = value, base 0, all of it not divided by quota.
    EXPECT_DOUBLE_EQ(s->m_SonstigerErwerb, 50000.0);
    EXPECT_DOUBLE_EQ(s->m_Anteilwert, 50000.0);
    EXPECT_DOUBLE_EQ(v->m_NichtVerteilt, 50000.0);
    EXPECT_DOUBLE_EQ(v->m_SummeErbanteile, 0.0);
    // No heir named: every share goes and none is made.
    EXPECT_EQ(v->DoVertragZugDritter(nullptr), 0);
    EXPECT_EQ(v->m_objSetERBAnteil.GetNum(), 0);
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 0);
}

// A share that the dialog has linked to its heir only is removed from the heir and deleted.
TEST_F(ItemDbTest, RemoveShareLinkedToHeirOnly) {
    ERBErben* a = Heir("A", 1, 2);
    ERBAnteil* s = new ERBAnteil(&m_Db);
    s->m_pobjERBAnteilEx->m_odErben.SetReference(a);
    ASSERT_EQ(a->m_objSetERBAnteil.Append(s), 0);
    StFormularDimension* obj = s->GetObject();
    StFormularDimension* exObj = s->m_pobjERBAnteilEx->GetObject();
    EXPECT_EQ(s->Remove(), 0);
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 0);
    EXPECT_TRUE(obj->IsDeleted());
    EXPECT_TRUE(exObj->IsDeleted());
}

TEST_F(ItemDbTest, RemoveReferenceOfForeignShareChangesNothing) {
    ERBVermoegensgegenstand* v = Item("Hausrat", 100.0);
    ERBVermoegensgegenstand* w = Item("Kunst", 100.0);
    ERBErben* a = Heir("A", 1, 1);
    EXPECT_EQ(v->RemoveERBAnteil(nullptr), -1);
    w->UpdateErwerberanteil(a);
    EXPECT_EQ(v->RemoveERBAnteil(ShareOf(w, a)), -1);  // empty set
    v->UpdateErwerberanteil(a);
    EXPECT_EQ(v->RemoveERBAnteil(ShareOf(w, a)), -1);  // not in this item
    EXPECT_EQ(CheckLinks({v, w}), 2);
}

// After a share is removed, the item that dropped it goes to the store list, so that the saved
// file never lists a share that no longer exists.
TEST_F(ItemDbTest, UnlinkedItemIsSavedWithoutTheShare) {
    ERBVermoegensgegenstand* v = Item("Bankguthaben", 1000.0);
    ERBErben* a = Heir("A", 1, 2);
    ERBErben* b = Heir("B", 1, 2);
    v->UpdateErwerberanteil(a);
    v->UpdateErwerberanteil(b);
    v->StoreMap(1, 0);
    m_Db.SetRoot("item", v->GetObject());
    m_Db.SetRoot("a", a->GetObject());
    m_Db.SetRoot("b", b->GetObject());
    a->StoreMap(1, 0);
    b->StoreMap(1, 0);
    Save();
    GetGlobalStoreList()->Clear();
    EXPECT_EQ(ShareOf(v, b)->Remove(), 0);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(v->GetObject()));
    // The one share left takes 1000 × 50 / 100 = 500.
    EXPECT_DOUBLE_EQ(ShareOf(v, a)->m_Anteilwert, 500.0);
    Save();
    TearDownMapsOnly();
    Reopen();
    ERBVermoegensgegenstand item(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("item")), 1);
    EXPECT_EQ(item.m_objSetERBAnteil.GetNum(), 1);
}

// A share that an item lists while its extension names another item (a damaged link) is
// removed once, and the walk ends.
TEST_F(ItemDbTest, ContractWalkEndsOnShareOfAnotherItem) {
    ERBVermoegensgegenstand* v = Item("Hausrat", 100.0);
    ERBVermoegensgegenstand* w = Item("Kunst", 100.0);
    ERBErben* a = Heir("A", 1, 2);
    ERBErben* b = Heir("B", 1, 2);
    w->UpdateErwerberanteil(a);
    ERBAnteil* stray = ShareOf(w, a);
    ASSERT_EQ(v->m_objSetERBAnteil.Append(stray), 0);
    v->m_bVertragZugDritter = 1;
    EXPECT_EQ(v->DoVertragZugDritter(b), 0);
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 0);
    EXPECT_EQ(w->m_objSetERBAnteil.GetNum(), 0);
    EXPECT_EQ(Objects(v->m_objSetERBAnteil).size(), 1u);
    EXPECT_EQ(CheckLinks({v, w}), 1);
}

// The heir's share set makes new shares with their extension: CreateNewMap(out, false, true)
// stores and enlists the share without taking it into the set; AddNewElement appends one.
TEST_F(ItemDbTest, ShareSetMakesSharesWithExtension) {
    ERBErben* a = Heir("A", 1, 2);
    MapBase* m = nullptr;
    GetGlobalStoreList()->Clear();
    ASSERT_EQ(a->m_objSetERBAnteil.CreateNewMap(m, false, true), 0);
    auto* loose = dynamic_cast<ERBAnteil*>(m);
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(loose->m_pobjERBAnteilEx, nullptr);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(loose->GetObject()));
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 0);
    delete loose;
    auto* added = dynamic_cast<ERBAnteil*>(a->m_objSetERBAnteil.AddNewElement());
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->m_pobjERBAnteilEx, nullptr);
    EXPECT_EQ(a->m_objSetERBAnteil.GetNum(), 1);
}

// When the heir's set refuses the share, Insert gives that result and the item's set is left
// as it was.
TEST_F(ItemDbTest, InsertRefusedByHeirLeavesItemUnchanged) {
    ERBVermoegensgegenstand* v = Item("Hausrat", 10.0);
    ERBErben unbound;  // no object: its share set is not bound and takes nothing
    ERBAnteil* s = new ERBAnteil(&m_Db);
    EXPECT_NE(s->Insert(v, &unbound), 0);
    EXPECT_EQ(v->m_objSetERBAnteil.GetNum(), 0);
    EXPECT_EQ(s->Remove(), 0);  // the loose share goes, map included
}

// Items with shares, one of them fixed, survive a save and a reopen with values and links.
TEST_F(ItemDbTest, ItemsWithSharesRoundTrip) {
    ERBVermoegensgegenstand* v = Item("Grundbesitzwert", 800.0);
    ERBErben* a = Heir("Albers", 1, 2);
    ERBErben* b = Heir("Brandt", 1, 4);
    ERBErben* c = Heir("Claußen", 1, 4);
    for (ERBErben* h : {a, b, c}) v->UpdateErwerberanteil(h);
    ERBAnteil* fixed = ShareOf(v, a);
    fixed->m_Anteilprozent = 60;
    fixed->m_SonstigerErwerb = 1;
    v->Calc();
    v->StoreMap(1, 0);
    for (ERBErben* h : {a, b, c}) h->StoreMap(1, 0);
    m_Db.SetRoot("item", v->GetObject());
    m_Db.SetRoot("a", a->GetObject());
    m_Db.SetRoot("b", b->GetObject());
    m_Db.SetRoot("c", c->GetObject());
    Save();
    TearDownMapsOnly();
    Reopen();

    ERBVermoegensgegenstand* item = Pin(new ERBVermoegensgegenstand(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("item")), 1));
    EXPECT_STREQ(item->m_Bezeichnung.StrGet(), "Grundbesitzwert");
    EXPECT_DOUBLE_EQ(item->m_Wert, 800.0);
    EXPECT_DOUBLE_EQ(item->m_NichtVerteilt, 480.0);   // 800 × 60 %
    EXPECT_DOUBLE_EQ(item->m_SummeErbanteile, 50.0);  // 100 − 50
    struct Expect {
        const char* root;
        const char* name;
        double wert, sonst, prozent;
    };
    const Expect expect[] = {
        {"a", "Albers", 480, 480, 60},
        {"b", "Brandt", 160, 0, 25},  // (800 − 480) × 25 / 50
        {"c", "Claußen", 160, 0, 25},
    };
    for (const Expect& e : expect) {
        ERBErben* h = Pin(new ERBErben(dynamic_cast<StFormularDimension*>(m_Db.GetRoot(e.root)), 1));
        m_Heirs.push_back(h);
        EXPECT_STREQ(h->m_Name.StrGet(), e.name);
        ERBAnteil* s = ShareOf(item, h);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_DOUBLE_EQ(s->m_Anteilwert, e.wert) << e.name;
        EXPECT_DOUBLE_EQ(s->m_SonstigerErwerb, e.sonst) << e.name;
        EXPECT_DOUBLE_EQ(s->m_Anteilprozent, e.prozent) << e.name;
    }
    EXPECT_EQ(CheckLinks({item}), 3);
}

}  // namespace
