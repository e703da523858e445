// The business-asset record of the 2009 law: its member table against the storage format, the
// defaults of a new record, the round trip through the file with its embedded records and sales,
// the 16-bit members, the form-version rules, the relief deduction, the sales' price percentage,
// and the business set of the declaration alternative with its totals, the acquirer hand-over and
// the deletion on a change of the legal status.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "ERBErben.h"
#include "ERBSNKBV2009.h"
#include "ERBSNKJungesVerwVermoegen.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "GespeichertesWort.h"
#include "Tabellentest.h"
#include "tolvane/DataList.h"
#include "tolvane/SteuernStoreList.h"

namespace {

using kordavel::MemberKind;

// Kinds without a case of their own become REL. The callers filter with IsScalar first, so REL in
// one of their results points to a scalar kind that has no text here.
std::string Kind2009Text(MemberKind k) {
    switch (k) {
        case MemberKind::kINT32:
            return "INT32";
        case MemberKind::kINT16:
            return "INT16";
        case MemberKind::kSTRING:
            return "STRING";
        case MemberKind::kBETRAG:
            return "BETRAG";
        case MemberKind::kPROZENT:
            return "PROZENT";
        case MemberKind::kDATE:
            return "DATE";
        default:
            return "REL";
    }
}

// ---------------------------------------------------------------- member table

TEST(BV2009MemberTable, CountsOrderAndReservedSlots) {
    // count keeps 16-bit and 32-bit integers apart, while order and indexes put both under INT32,
    // because the two widths share one run of indexes.
    std::map<std::string, int> count;
    std::vector<std::string> order;
    std::map<std::string, std::vector<int>> indexes;
    for (const kordavel::MemberDef& d : ERBSNKBV2009::Layout().members) {
        if (!kordavel::IsScalar(d.kind)) continue;
        const std::string k = Kind2009Text(d.kind);
        ++count[k];
        // A kind is added only when it differs from the one before. If members of a kind stood in
        // two separate places of the table, the kind would appear twice in order and the
        // comparison below would fail.
        if (order.empty() || order.back() != (k == "INT16" ? "INT32" : k)) order.push_back(k == "INT16" ? "INT32" : k);
        indexes[k == "INT16" ? "INT32" : k].push_back(d.index);
    }
    // 29 ints (17 of 32 bits, 12 of 16 bits), 20 texts, 46 amounts, 4 percents, 1 date.
    EXPECT_EQ(count["INT32"], 17);
    // Together with the 17 wide integers this makes 29, and with 20 texts, 46 amounts, 4 percents
    // and 1 date the table has 100 scalar members, the number of fields the data list test
    // expects.
    EXPECT_EQ(count["INT16"], 12);
    EXPECT_EQ(count["STRING"], 20);
    EXPECT_EQ(count["BETRAG"], 46);
    EXPECT_EQ(count["PROZENT"], 4);
    EXPECT_EQ(count["DATE"], 1);
    EXPECT_EQ(order, (std::vector<std::string>{"INT32", "STRING", "BETRAG", "PROZENT", "DATE"}));
    // Ascending within each kind, with the reserved slots left out.
    auto run = [](int from, int to, std::vector<int> skip) {
        // Both ends are included. For the integers 0 to 29 is 30 slots, less slot 21 gives 29; for
        // the texts 27 slots less 7 gives 20; for the amounts 47 less 1 gives 46.
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            if (std::find(skip.begin(), skip.end(), i) == skip.end()) v.push_back(i);
        return v;
    };
    EXPECT_EQ(indexes["INT32"], run(0, 29, {21}));
    EXPECT_EQ(indexes["STRING"], run(0, 26, {14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(indexes["BETRAG"], run(0, 46, {4}));
}

TEST(BV2009MemberTable, SelectedMembersAtTheirIndexes) {
    struct Row {
        const char* kind;
        int index;
        const char* name;
    };
    // Array elements are members of their own, with the bracket as part of the name. The first and
    // last element of each array are listed, so an array that starts late or is too short shows
    // up: the years run from 24 to 28, the wages from 28 to 32.
    const Row rows[] = {{"INT32", 2, "m_ArtDesUnternehmens"},
                        {"INT32", 4, "m_ArtDerErmittlung"},
                        {"INT16", 17, "m_bIsLinkedToERBSNKSW2009"},
                        {"INT32", 24, "m_Wirtschaftsjahr[0]"},
                        {"INT32", 28, "m_Wirtschaftsjahr[4]"},
                        {"INT16", 29, "m_P13abSockelbetrag"},
                        {"STRING", 21, "m_Bemerkungen"},
                        {"STRING", 26, "m_Version"},
                        {"BETRAG", 5, "m_WertSondervermoegenGut"},
                        {"BETRAG", 28, "m_LoehneUndGehaelterWj[0]"},
                        {"BETRAG", 32, "m_LoehneUndGehaelterWj[4]"},
                        {"BETRAG", 33, "m_Zahlungsmittel"},
                        {"BETRAG", 46, "m_JungesVerwvermoegen2"},
                        {"PROZENT", 3, "m_KapGUmfangBet"},
                        {"DATE", 0, "m_Besteuerungszeitpunkt"}};
    std::map<std::string, std::pair<std::string, int>> byName;
    for (const kordavel::MemberDef& d : ERBSNKBV2009::Layout().members)
        if (kordavel::IsScalar(d.kind)) byName[d.name] = {Kind2009Text(d.kind), d.index};
    for (const Row& r : rows) {
        // Has to come before the lookups below, since operator[] on a map adds an empty entry for
        // an unknown name and would then report index 0 instead of a missing member.
        ASSERT_TRUE(byName.count(r.name)) << r.name;
        EXPECT_EQ(byName[r.name].first, r.kind) << r.name;
        EXPECT_EQ(byName[r.name].second, r.index) << r.name;
    }
}

// ---------------------------------------------------------------- record

class BV2009Record : public TempDbTest {};

// Binding to a database gives a new record its starting values: 1 for the three coded members and
// the fraction 1/1. A record built without a database keeps 0, because nothing is attached.
TEST_F(BV2009Record, NewRecordDefaultsAndEmbeddedRecords) {
    ERBSNKBV2009 bv(&m_Db);
    EXPECT_EQ(kvtest::Wort(bv.m_ArtDesUnternehmens), 1);
    EXPECT_EQ(kvtest::Wort(bv.m_ArtDerErmittlung), 1);
    EXPECT_EQ(kvtest::Wort(bv.m_SitzDesUnternehmens), 1);
    EXPECT_EQ(bv.m_objERBSNKBBW1.m_Zaehler, 1);
    EXPECT_EQ(bv.m_objERBSNKBBW1.m_Nenner, 1);
    EXPECT_EQ(bv.m_GutachtenErmittlung, 0);
    ASSERT_NE(bv.m_objERBSNKBBW1.GetObject(), nullptr);
    ASSERT_NE(bv.m_objERBSNKBasiswert.GetObject(), nullptr);
    // Dimensions 5 and 7 belong to these two records; the four asset columns take 2, 3, 4 and 6.
    // The numbers are part of the stored layout, so changing one would make existing files load
    // the wrong record.
    EXPECT_EQ(bv.m_objERBSNKBBW1.GetObject()->GetDimensionIndex(), 5);
    EXPECT_EQ(bv.m_objERBSNKBasiswert.GetObject()->GetDimensionIndex(), 7);
    EXPECT_EQ(bv.GetMapClassName(), PtString("ERBSNKBV2009"));
    EXPECT_EQ(bv.GetMapKind(), 1);

    ERBSNKBV2009 unbound;
    EXPECT_EQ(unbound.StoreMap(1, 0), -1);
    EXPECT_EQ(unbound.RefreshMap(), -1);
    EXPECT_EQ(unbound.LoadAllMap(), -1);
    EXPECT_EQ(kvtest::Wort(unbound.m_ArtDesUnternehmens), 0);  // no attach without an object
}

// The starting values are meant for new records alone. A zero that was stored has to come back as
// zero, otherwise opening a file would change its contents.
TEST_F(BV2009Record, StoredZerosAreNotDefaultedAndLoadingWritesNothing) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBV2009 bv(&m_Db);
        kvtest::Setze(bv.m_ArtDesUnternehmens, 0);
        bv.m_ArtDerErmittlung.SetzeGespeichertesWort(0);
        bv.m_SitzDesUnternehmens.SetzeGespeichertesWort(0);
        // The denominator is tested as well because its starting value of 1 is set in an embedded
        // record and not in the business record itself.
        bv.m_objERBSNKBBW1.m_Nenner = 0;
        obj = RoundTrip(bv, "bv");
    }
    // Emptied here so that the count at the end shows what loading alone has put into the list,
    // and not what was left from building and saving the record.
    GetGlobalStoreList()->Clear();
    ERBSNKBV2009 bv(obj, 1);
    EXPECT_EQ(kvtest::Wort(bv.m_ArtDesUnternehmens), 0);
    EXPECT_EQ(kvtest::Wort(bv.m_ArtDerErmittlung), 0);
    EXPECT_EQ(kvtest::Wort(bv.m_SitzDesUnternehmens), 0);
    EXPECT_EQ(bv.m_objERBSNKBBW1.m_Nenner, 0);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "loading wrote something";
}

// Sets at least one member of each storage kind, elements of both arrays, two embedded records and
// one sale, then reads them back through a new record over the stored object.
TEST_F(BV2009Record, RoundTripKeepsMembersArraysEmbeddedRecordsAndSales) {
    StFormularDimension* obj = nullptr;
    {
        ERBSNKBV2009 bv(&m_Db);
        bv.m_Firmenname = "Muster GmbH";
        bv.m_Version = "4.0.80.0";
        bv.m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Kapitalgesellschaft);
        bv.m_Wirtschaftsjahr[0] = 2012;
        // First and last element together show that the whole array is stored; an array cut short
        // would lose the year 2016.
        bv.m_Wirtschaftsjahr[4] = 2016;
        bv.m_LoehneUndGehaelterWj[2] = 123456.78;
        bv.m_JungesVerwvermoegen2 = 42;
        bv.m_KapGUmfangBet = 12.5;
        bv.m_Besteuerungszeitpunkt = PtDate(2017, 3, 1);
        kvtest::Setze(bv.m_objERBSNKBasiswert.m_bBasiswertregelung, 1);
        bv.m_objERBSNKBasiswert.m_Basiswert = 750000;
        bv.m_objERBSNKBBW1.m_Zaehler = 1;
        bv.m_objERBSNKBBW1.m_Nenner = 3;
        // AddNew makes the sale inside the set, so the sale is saved along with the business
        // record and needs no store call of its own.
        ERBSNKVerkauf* v = bv.m_objSetERBSNKVerkauf.AddNew();
        ASSERT_NE(v, nullptr);
        v->m_Nennwert = 3000;
        v->m_Preis = 1000;
        obj = RoundTrip(bv, "bv");
    }
    ERBSNKBV2009 bv(obj, 1);
    EXPECT_EQ(bv.m_Firmenname, PtString("Muster GmbH"));
    EXPECT_EQ(bv.m_Version, PtString("4.0.80.0"));
    EXPECT_EQ(kvtest::Wort(bv.m_ArtDesUnternehmens), 4);
    EXPECT_EQ(bv.m_Wirtschaftsjahr[0], 2012);
    EXPECT_EQ(bv.m_Wirtschaftsjahr[4], 2016);
    EXPECT_DOUBLE_EQ(bv.m_LoehneUndGehaelterWj[2], 123456.78);
    EXPECT_DOUBLE_EQ(bv.m_JungesVerwvermoegen2, 42);
    EXPECT_DOUBLE_EQ(bv.m_KapGUmfangBet, 12.5);
    EXPECT_TRUE(bv.m_Besteuerungszeitpunkt == PtDate(2017, 3, 1));
    EXPECT_EQ(kvtest::Wort(bv.m_objERBSNKBasiswert.m_bBasiswertregelung), 1);
    EXPECT_DOUBLE_EQ(bv.m_objERBSNKBasiswert.m_Basiswert, 750000);
    EXPECT_EQ(bv.m_objERBSNKBBW1.m_Nenner, 3);
    // Stored under their typed indexes: wages of year 2 at amount 30, the last year at int 28.
    EXPECT_DOUBLE_EQ(obj->GetBetrag(30), 123456.78);
    // Read from the object directly and not through the members. A wrong index used the same way
    // for storing and loading would pass the checks above, but not this one.
    EXPECT_EQ(obj->GetInt(28), 2016);
    EXPECT_EQ(obj->GetString(26), PtString("4.0.80.0"));
    // Fetch(0) below depends on there being an entry, so a wrong count has to end the test here.
    ASSERT_EQ(bv.m_objSetERBSNKVerkauf.GetNum(), 1);
    auto sale = bv.m_objSetERBSNKVerkauf.Fetch(0);
    ASSERT_TRUE(sale);
    EXPECT_DOUBLE_EQ(sale->m_Nennwert, 3000);
    // The percentage is not stored. It is computed when the sale is attached: 1000 × 100 / 3000 =
    // 33.333…, rounded to 33.33.
    EXPECT_DOUBLE_EQ(sale->m_PreisvH, 33.33);
}

// Puts values into the object behind the record's back, then loads and stores. The wide integer
// comes back cut to 16 bits, 70000 - 65536 = 4464, while the reserved slots are neither read nor
// overwritten.
TEST_F(BV2009Record, SixteenBitMembersKeepTheLowBitsAndReservedSlotsStayFree) {
    ERBSNKBV2009 bv(&m_Db);
    StFormularDimension* obj = bv.GetObject();
    obj->SetInt(17, 70000);  // m_bIsLinkedToERBSNKSW2009: 70000 = 0x11170, low 16 bits 4464
    obj->SetInt(21, 99);     // reserved
    obj->SetString(15, "frei");
    obj->SetBetrag(4, 4.5);
    // The load has to come before the store. Without it StoreMap would write the member's old
    // value over the 70000, and the cut to 16 bits would not be seen.
    bv.RefreshMap();
    EXPECT_EQ(bv.m_bIsLinkedToERBSNKSW2009, 4464);
    ASSERT_EQ(bv.StoreMap(1, 0), 0);
    EXPECT_EQ(obj->GetInt(17), 4464);
    EXPECT_EQ(obj->GetInt(21), 99);
    EXPECT_EQ(obj->GetString(15), PtString("frei"));
    EXPECT_DOUBLE_EQ(obj->GetBetrag(4), 4.5);
}

TEST_F(BV2009Record, NewRecordHasItsSixEmbeddedRecordsAndNoSubRecords) {
    ERBSNKBV2009 bv(&m_Db);
    EXPECT_EQ(bv.m_pobjERBSNKEW2009, nullptr);
    EXPECT_EQ(bv.m_pobjERBSNKSW2009, nullptr);
    // The fourth column does not follow the third: dimension 5 between them belongs to
    // m_objERBSNKBBW1. Code that works out the dimension as index plus 2 is right for the first
    // three columns only.
    const int dims[4] = {2, 3, 4, 6};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(bv.m_objERBSNKVerwVerm[i].GetObject(), nullptr) << i;
        EXPECT_EQ(bv.m_objERBSNKVerwVerm[i].GetObject()->GetDimensionIndex(), dims[i]) << i;
    }
}

// Checks the list at its top level: all scalar fields first, then the relations in a fixed order.
// The fields of nested records are in the same flat list and must not be counted.
TEST_F(BV2009Record, DataListHoldsTheHundredFieldsThenElevenRelations) {
    ERBSNKBV2009 bv(&m_Db);
    SteuernDatenListe list;
    bv.GetDatenListe(&list, true);
    // depth is the number of blocks open at the current entry. It is 0 for the record's own
    // entries and greater for what lies inside a relation.
    int depth = 0, fields = 0;
    std::vector<std::string> rel;
    for (int i = 0; i < list.GetCount(); ++i) {
        SteuernDatenListEntry* e = list.Entry(i);
        // Left with continue, because an end entry is not a field either and would otherwise raise
        // the depth again at the bottom of the loop.
        if (e->m_nTyp == STDLE_ENDBLOCK) {
            --depth;
            continue;
        }
        if (depth == 0) {
            if (e->m_nTyp == STDLE_FELD) {
                // Any name already in rel means that a relation came before this field, which
                // breaks the order the test asks for.
                EXPECT_TRUE(rel.empty()) << "a field after a relation";
                ++fields;
            } else {
                // The cast is unchecked. It holds because entries that are neither a field nor the
                // end of a block are relations here; a further entry type would need a branch of
                // its own.
                auto* r = static_cast<SteuernDatenListObjectBeziehungEntry*>(e);
                rel.push_back(std::to_string(e->m_nTyp) + ":" + r->m_Name.StrGet() + ":" + r->m_Label.StrGet());
            }
        }
        // Each relation opens a block, even one with nothing inside, so each needs its end entry.
        // A missing one would leave depth above 0 and hide the relations after it.
        if (e->m_nTyp != STDLE_FELD) ++depth;
    }
    EXPECT_EQ(fields, 100);
    const std::string sub = std::to_string(STDLE_SUBOBJECT), emb = std::to_string(STDLE_EMBEDDED), od = std::to_string(STDLE_ONDEMAND),
                      set = std::to_string(STDLE_OWNEDSET);
    // Each text is the entry type, the member name and the label, joined by colons. The fourth
    // column stands after m_objERBSNKBBW1, in line with its dimension 6.
    const std::vector<std::string> expected = {sub + ":m_pobjERBSNKEW2009:ERBSNKEW2009",
                                               sub + ":m_pobjERBSNKSW2009:ERBSNKSW2009",
                                               emb + ":m_objERBSNKVerwVerm[0]:ERBSNKVerwVerm",
                                               emb + ":m_objERBSNKVerwVerm[1]:ERBSNKVerwVerm",
                                               emb + ":m_objERBSNKVerwVerm[2]:ERBSNKVerwVerm",
                                               emb + ":m_objERBSNKBBW1:ERBSNKBBW1",
                                               emb + ":m_objERBSNKVerwVerm[3]:ERBSNKVerwVerm",
                                               emb + ":m_objERBSNKBasiswert:ERBSNKBasiswert",
                                               od + ":m_odERBVermoegensgegenstand:ERBVermoegensgegenstandQOnDemand",
                                               set + ":m_objSetERBSNKVerkauf:ERBSNKVerkaufSet",
                                               set + ":m_objSetERBSNKJungesVerwVermoegen:ERBSNKJungesVerwVermoegenSet"};
    EXPECT_EQ(rel, expected);
}

// The sub-record starts as null and is made by a lookup with m_bCreate set. The member then points
// to it, but the object of the business record does not hold it until a store with first argument
// 1.
TEST_F(BV2009Record, NetAssetValueOnRequestJoinsDimensionOneOnTheNextStore) {
    ERBSNKBV2009 bv(&m_Db);
    SteuParamsGetSubObject p;
    p.m_MemberName = "m_pobjERBSNKSW2009";
    p.m_bCreate = true;
    bv.Lookup(&p, StDataExchange::ActionGetSubObject);
    ASSERT_TRUE(p.m_bFound);
    ASSERT_NE(p.m_pResult, nullptr);
    EXPECT_EQ(p.m_pResult, bv.m_pobjERBSNKSW2009);
    // A second request with the same settings has to find the existing record. If it made another,
    // the member would point to a new one and data in the first would be lost.
    SteuParamsGetSubObject again;
    again.m_MemberName = "m_pobjERBSNKSW2009";
    again.m_bCreate = true;
    bv.Lookup(&again, StDataExchange::ActionGetSubObject);
    EXPECT_EQ(again.m_pResult, p.m_pResult);  // the same record, not a second one
    // Storing the sets only leaves the sub-record alone; a full store places it at dimension 1.
    ASSERT_EQ(bv.StoreMap(0, 0), 0);
    StFormularDimension* dim = nullptr;
    // GetDimension answers 0 when it finds the dimension, so a result other than 0 means that the
    // sub-record is not there yet.
    EXPECT_NE(bv.GetObject()->GetDimension(dim, 1), 0);
    ASSERT_EQ(bv.StoreMap(1, 0), 0);
    ASSERT_EQ(bv.GetObject()->GetDimension(dim, 1), 0);
    EXPECT_EQ(dim, bv.m_pobjERBSNKSW2009->GetObject());
    // Gives back the object handed out by the successful GetDimension above; the earlier call
    // found nothing and needs no release.
    dim->Release(-1, -1);
}

// The young-asset lines come from a complete walk of the entries only: with one that cannot be
// read they keep what they held, and the result says the sums are not new (0), so the valuation
// form reports it instead of storing old sums as computed.
TEST_F(BV2009Record, YoungAssetsOfAnUnreadableEntryKeepTheLinesAndSaySo) {
    // The entry's oid outlives the record and the reopened database, so the read error can later
    // be aimed at exactly this entry.
    PtOid eintrag = 0;
    {
        ERBSNKBV2009 bv(&m_Db);
        bv.m_Version = "3.7.91.0";  // the 2012 form: the young assets have lines of their own
        ERBSNKJungesVerwVermoegen* j = bv.m_objSetERBSNKJungesVerwVermoegen.AddNew();
        ASSERT_NE(j, nullptr);
        j->m_Anteilwert = 50000;
        j->m_AnteilwertSBV = 2000;
        // With one entry the first column receives 50000 from m_Anteilwert and the second 2000
        // from m_AnteilwertSBV. The last step of the test expects the same two amounts.
        ASSERT_EQ(bv.BerechnenJungesVerwVermoegen(), 1);
        ASSERT_EQ(bv.StoreMap(1, 0), 0);
        eintrag = j->GetObject()->GetOid();
        RoundTrip(bv, "bv");
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    // The error is tied to one oid. The root object and the business record still load, and the
    // fault is met in the walk over the entries.
    faults.FailRecord(eintrag, kOdbIoError);
    ERBSNKBV2009 bv(dynamic_cast<StFormularDimension*>(m_Db.GetRoot("bv")), 1);
    // 7 and 8 differ from the right sums and from 0, so lines that were cleared before the walk or
    // filled from part of it would be noticed.
    bv.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen = 7;  // what the lines held before
    bv.m_objERBSNKVerwVerm[1].m_JungesVerwVermoegen = 8;
    EXPECT_EQ(bv.BerechnenJungesVerwVermoegen(), 0);
    EXPECT_EQ(bv.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen, 7);
    EXPECT_EQ(bv.m_objERBSNKVerwVerm[1].m_JungesVerwVermoegen, 8);

    // The same record computes again without being bound anew, so a failed walk must not leave the
    // set marked as read or as empty.
    faults.Clear();
    EXPECT_EQ(bv.BerechnenJungesVerwVermoegen(), 1);
    EXPECT_EQ(bv.m_objERBSNKVerwVerm[0].m_JungesVerwVermoegen, 50000);
    EXPECT_EQ(bv.m_objERBSNKVerwVerm[1].m_JungesVerwVermoegen, 2000);
}

// One exchange with this action leaves one entry in each of the two empty sets and makes both
// sub-records, which are null in a new record.
TEST_F(BV2009Record, DummiesFillEmptySetsAndMakeBothSubRecords) {
    ERBSNKBV2009 bv(&m_Db);
    StDataExchange c(0, StDataExchange::ActionCreateDummies);
    EXPECT_EQ(bv.MapDataExchange(&c), 0);
    EXPECT_EQ(bv.m_objSetERBSNKVerkauf.GetNum(), 1);
    EXPECT_EQ(bv.m_objSetERBSNKJungesVerwVermoegen.GetNum(), 1);
    EXPECT_NE(bv.m_pobjERBSNKEW2009, nullptr);
    EXPECT_NE(bv.m_pobjERBSNKSW2009, nullptr);
}

// The results are compared by address. A lookup has to answer with the member itself, because
// changes made to a copy would not reach the business record.
TEST_F(BV2009Record, EmbeddedRecordsAndSetsAnswerByName) {
    ERBSNKBV2009 bv(&m_Db);
    for (int i = 0; i < 4; ++i) {
        SteuParamsGetEmbeddedSubObject p;
        // The name includes the index in brackets, spelled as in the data list; each column is
        // found under its own name.
        p.m_MemberName = ("m_objERBSNKVerwVerm[" + std::to_string(i) + "]").c_str();
        bv.Lookup(&p, StDataExchange::ActionGetEmbeddedSubObject);
        EXPECT_TRUE(p.m_bFound) << i;
        EXPECT_EQ(p.m_pResult, &bv.m_objERBSNKVerwVerm[i]) << i;
    }
    SteuParamsGetEmbeddedSubObject basis;
    basis.m_MemberName = "m_objERBSNKBasiswert";
    bv.Lookup(&basis, StDataExchange::ActionGetEmbeddedSubObject);
    EXPECT_EQ(basis.m_pResult, &bv.m_objERBSNKBasiswert);
    // Parameter type and action belong together: sub-records, embedded records and sets each have
    // their own pair, and all three go through the same Lookup.
    SteuParamsGetMapSet set;
    set.m_MemberName = "m_objSetERBSNKJungesVerwVermoegen";
    bv.Lookup(&set, StDataExchange::ActionGetMapSet);
    EXPECT_EQ(set.m_pResult, &bv.m_objSetERBSNKJungesVerwVermoegen);
}

// The embedded rule record keeps to the same answers as the business record when it stands alone
// without an object.
TEST_F(BV2009Record, UnboundBaseValueRuleAnswersMinusOne) {
    ERBSNKBasiswert rule;
    EXPECT_EQ(rule.RefreshMap(), -1);
    EXPECT_EQ(rule.LoadAllMap(), -1);
    EXPECT_EQ(rule.StoreMap(1, 0), -1);
    EXPECT_EQ(rule.ResetMapFlags(0), -1);
}

// ---------------------------------------------------------------- form version

struct VersionCase {
    const char* name;
    const char* version;
    // The result is the order of the record's version against the 2012 form: -1 for older, 0 for
    // the same form, 1 for newer. An empty version counts as older.
    int match2012;
    int match7_2016;
};
KV_PRINT_CASE_BY_NAME(VersionCase)

// The parts followed by a dot are compared with 3.7.91.0 and 4.0.80.0; the revision after the
// last dot is not. A version without a dot is its major number with the other parts 0.
const VersionCase kVersionCases[] = {
    {"Leer", "", -1, -1},
    {"Form2012", "3.7.91.0", 0, -1},
    {"Form2012Revision", "3.7.91.5", 0, -1},
    {"VorForm2012", "3.7.90.5", -1, -1},
    {"Nach2012", "3.8.0.0", 1, -1},
    {"Alt", "3.11.0.0", 1, -1},
    {"Form7_2016", "4.0.80.0", 1, 0},
    {"Form7_2016Revision", "4.0.80.7", 1, 0},
    {"Form7_2016DreiTeile", "4.0.80", 1, 0},
    {"Nach7_2016", "4.0.81.0", 1, 1},
    {"OhnePunktVier", "4", 1, -1},
    {"OhnePunktFuenf", "5", 1, 1},
    {"OhnePunktDrei", "3", -1, -1},
};

class BV2009Version : public TempDbTest, public ::testing::WithParamInterface<VersionCase> {};

KV_TEST_P(BV2009Version, MatchesTheReferenceForms) {
    const VersionCase& c = GetParam();
    ERBSNKBV2009 bv(&m_Db);
    bv.m_Version = c.version;
    EXPECT_EQ(bv.MatchFormular2012(), c.match2012);
    EXPECT_EQ(bv.MatchFormular_7_2016(), c.match7_2016);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Version, kvtest::ValuesIn(kVersionCases), kvtest::ByName());

// ---------------------------------------------------------------- relief deduction

struct ReliefCase {
    const char* name;
    double wert, ausgenommen;
    // Kind 1 leaves only the excluded part taxable, kind 2 follows the sliding rule below, and
    // kinds 0 and 3 tax the whole value. In Keine3 the excluded 34 is neither added to nor taken
    // from the 1234.
    int art;
    double steuerpflichtig;
};
KV_PRINT_CASE_BY_NAME(ReliefCase)

// Kind 2: t = 15 % of (value - excluded part); deduction 150000 - (t - 150000) / 2, none from
// t = 450000 on; taxable = excluded part + t - deduction (0 while t < 150000).
const ReliefCase kReliefCases[] = {
    {"Voll", 5000000, 0, 1, 0},
    {"VollMitAusgenommen", 5000000, 1000, 1, 1000},
    {"Regel1Mio", 1000000, 0, 2, 0},                   // t 150000, deduction 150000
    {"Regel2Mio", 2000000, 0, 2, 225000},              // t 300000, deduction 75000
    {"Regel3Mio", 3000000, 0, 2, 450000},              // t 450000, deduction 0
    {"Regel4Mio", 4000000, 0, 2, 600000},              // t 600000, deduction negative: none
    {"RegelUnter", 999999, 0, 2, 0},                   // t 149999.85 below 150000
    {"RegelAusgenommen", 2100000, 100000, 2, 325000},  // t 300000, deduction 75000, + 100000
    {"Keine0", 1234, 0, 0, 1234},
    {"Keine3", 1234, 34, 3, 1234},
};

// Needs no database, since the calculation is a free function that works on its arguments alone.
class BV2009Relief : public ::testing::TestWithParam<ReliefCase> {};

// RegelAusgenommen step by step: 2100000 - 100000 = 2000000, 15 % of it is 300000, the deduction
// is 150000 - 150000 / 2 = 75000, and 100000 + 300000 - 75000 = 325000.
KV_TEST_P(BV2009Relief, TaxableRemainder) {
    const ReliefCase& c = GetParam();
    // No case expects -1, so a call that returns 0 without setting the result is noticed.
    double out = -1;
    EXPECT_EQ(CalcVerschonungsabschlag(c.wert, c.ausgenommen, c.art, out), 0);
    // Compared with a tolerance because 15 % has no exact binary form, so the product may be off
    // in its last digits.
    EXPECT_NEAR(out, c.steuerpflichtig, 1e-6);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Relief, kvtest::ValuesIn(kReliefCases), kvtest::ByName());

// ---------------------------------------------------------------- share sales

struct SaleCase {
    const char* name;
    double nennwert, preis, preisvH;
};
KV_PRINT_CASE_BY_NAME(SaleCase)

// Price × 100 / nominal value, rounded commercially to two decimals.
const SaleCase kSaleCases[] = {
    {"Drittel", 3000, 1000, 33.33},      // 33.333…
    {"ZweiDrittel", 3000, 2000, 66.67},  // 66.666…
    {"Achtel", 800, 100, 12.5},         {"UeberNennwert", 1000, 2500, 250}, {"Negativ", 1000, -100, -10},
    {"OhneNennwert", 0, 500, 0},        {"OhnePreis", 1000, 0, 0},
};

class BV2009Sale : public TempDbTest, public ::testing::WithParamInterface<SaleCase> {};

// ZweiDrittel gives 2000 × 100 / 3000 = 66.666…, rounded to 66.67. A nominal value of 0 gives 0
// and must not lead to a division; a negative price keeps its sign.
KV_TEST_P(BV2009Sale, PriceInPercentOfTheNominalValue) {
    const SaleCase& c = GetParam();
    ERBSNKVerkauf v(&m_Db);
    v.m_Nennwert = c.nennwert;
    v.m_Preis = c.preis;
    v.Berechnen();
    EXPECT_DOUBLE_EQ(v.m_PreisvH, c.preisvH);
}

KV_INSTANTIATE_TEST_SUITE_P(Cases, BV2009Sale, kvtest::ValuesIn(kSaleCases), kvtest::ByName());

// The percentage is a derived value that can be out of date. It stays at 33.33 while the price
// goes to 2000 and then to 1500, and becomes 1500 × 100 / 3000 = 50 only when Init computes it
// again.
TEST_F(BV2009Record, SalePercentageFollowsOnlyBerechnenAndAttach) {
    ERBSNKVerkauf v(&m_Db);
    v.m_Nennwert = 3000;
    v.m_Preis = 1000;
    v.Berechnen();
    ASSERT_EQ(v.StoreMap(1, 0), 0);
    v.m_Preis = 2000;
    EXPECT_DOUBLE_EQ(v.m_PreisvH, 33.33);  // not refreshed by a change
    // Amount 1 is the stored price. It is changed in the object, so the member still holds 2000
    // until RefreshMap reads it.
    v.GetObject()->SetBetrag(1, 1500);
    v.RefreshMap();
    EXPECT_DOUBLE_EQ(v.m_Preis, 1500);
    EXPECT_DOUBLE_EQ(v.m_PreisvH, 33.33);  // nor by a reload
    v.Init();
    EXPECT_DOUBLE_EQ(v.m_PreisvH, 50);
    // The percentage is never stored nor listed.
    SteuernDatenListe list;
    v.GetDatenListe(&list, true);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.Entry(i)->m_nTyp == STDLE_FELD) names.push_back(list.Entry(i)->m_Name.StrGet());
    // m_PreisvH is missing from the expected names, and since the whole list is compared, adding
    // it to the fields would fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"m_Nennwert", "m_Preis", "m_AnteilVeraeussert", "m_Zeitpunkt"}));
}

// ---------------------------------------------------------------- the declaration alternative

class BV2009Alternative : public TempDbTest {
protected:
    // Adds one business to alt and returns it for further settings. The value is held by a
    // separate asset item, so wert has no effect when item is false. The records are made with new
    // and handed over by Append; the tests do not delete them.
    ERBSNKBV2009* Business(ERBStErklAlternative& alt, double wert, int art, int sitz, bool linked = false, bool item = true) {
        auto* bv = new ERBSNKBV2009(&m_Db);
        kvtest::Setze(bv->m_ArtDesUnternehmens, art);
        // Set as a raw number because the seat is a set of bits, and a test also passes the
        // combined value 3.
        bv->m_SitzDesUnternehmens.SetzeGespeichertesWort(sitz);
        bv->m_bIsLinkedToERBSNKSW2009 = linked ? 1 : 0;
        if (item) {
            auto* vg = new ERBVermoegensgegenstand(&m_Db);
            vg->m_Bezeichnung = "Betriebsvermögen";
            vg->m_Wert = wert;
            EXPECT_EQ(alt.m_objSetERBVermoegensgegenstand.Append(vg), 0);
            // The item is an entry in the alternative's own set; the business holds just a
            // reference to it, through which its value is reached.
            EXPECT_EQ(bv->m_odERBVermoegensgegenstand.SetReference(vg), 0);
        }
        EXPECT_EQ(alt.m_objSetERBSNKBV2009.Append(bv), 0);
        return bv;
    }
};

// Checks the stored business after a reopen and then the place of its set in the member table,
// since files find the set by that index.
TEST_F(BV2009Alternative, BusinessSetIsEntryTwentyTwoAndKeepsItsRecords) {
    StSteuerErklaerungsAlternative* obj = nullptr;
    {
        ERBStErklAlternative alt(&m_Db);
        Business(alt, 1000, 1, 1)->m_Firmenname = "Werk";
        // The store comes before the object is made a root and saved, so that the business set is
        // in the object when the file is written.
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        obj = dynamic_cast<StSteuerErklaerungsAlternative*>(alt.GetObject());
        m_Db.SetRoot("alt", obj);
        Save();
    }
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.GetRoot("alt")));
    ASSERT_EQ(alt.m_objSetERBSNKBV2009.GetNum(), 1);
    auto bv = alt.m_objSetERBSNKBV2009.Fetch(0);
    ASSERT_TRUE(bv);
    EXPECT_EQ(bv->m_Firmenname, PtString("Werk"));
    // Without this flag the test would pass if the member were gone from the table, because the
    // checks inside the loop would not run.
    bool found = false;
    for (const kordavel::MemberDef& d : ERBStErklAlternative::Layout().members)
        if (std::string(d.name) == "m_objSetERBSNKBV2009") {
            found = true;
            EXPECT_EQ(d.index, 22);
            EXPECT_STREQ(d.label, "ERBSNKBV2009Set");
        }
    EXPECT_TRUE(found);
}

// Each amount uses a decimal place of its own, so a wrong total shows which business was added or
// left out. The 700000 and 8000000 must not appear in any of them.
TEST_F(BV2009Alternative, BusinessTotalsByKindAndSeat) {
    ERBStErklAlternative alt(&m_Db);  // no taxation date: the 2009 law
    Business(alt, 100000, 1, 1);
    Business(alt, 20000, 2, 1);
    Business(alt, 3000, 1, 2);                   // third country, no corporation: no count
    Business(alt, 400, 4, 1);                    // corporation
    Business(alt, 50, 4, 2);                     // corporation in a third country
    Business(alt, 6, 4, 3);                      // bit value 2 of the seat set: third country
    Business(alt, 700000, 1, 1, true);           // linked into another business: in no total
    Business(alt, 8000000, 1, 1, false, false);  // no item: nothing
    EXPECT_EQ(alt.CalcBVWertInland(), 0);
    // 100000 + 20000: kinds 1 and 2 with seat 1. The 3000 of seat 2 goes to the third-country
    // total instead and leaves the count at 2.
    EXPECT_DOUBLE_EQ(alt.m_BVWertInland, 120000);
    EXPECT_EQ(alt.m_BVInlandEUAnzahl, 2);
    EXPECT_DOUBLE_EQ(alt.m_BVWertDrittstaaten, 3000);
    EXPECT_DOUBLE_EQ(alt.m_KapAnteilwert, 400);
    EXPECT_EQ(alt.m_KAPAnteilInlandEUAnzahl, 1);
    // 50 + 6: seat 3 contains bit 2 and therefore counts as a third country, even though bit 1 is
    // set as well.
    EXPECT_DOUBLE_EQ(alt.m_KapAnteilwertDrittstaaten, 56);
    EXPECT_EQ(alt.m_KAPAnteilDrittstaatenAnzahl, 2);
    // The items of separate determinations: every business record with an item, linked or not.
    std::vector<ERBVermoegensgegenstand*> items;
    alt.GetGGWsFeststellung(items);
    // Of the eight businesses one has no item, which leaves seven. The linked one is included here
    // although the totals leave it out.
    EXPECT_EQ(items.size(), 7u);
}

// Computes twice with the same businesses, first under the 2009 law and then with a date before
// it. The second run sets the domestic value to 0 but keeps the corporation value and its count.
TEST_F(BV2009Alternative, OlderLawLeavesThe2009TotalsAlone) {
    ERBStErklAlternative alt(&m_Db);
    Business(alt, 100000, 1, 1);
    Business(alt, 400, 4, 1);
    // Needed so that the corporation total holds 400 before the date changes; otherwise the checks
    // at the end could not tell a kept value from one that was never computed.
    EXPECT_EQ(alt.CalcBVWertInland(), 0);
    alt.m_Besteuerungszeitpunkt = PtDate(2008, 12, 31);
    EXPECT_EQ(alt.CalcBVWertInland(), 0);
    EXPECT_DOUBLE_EQ(alt.m_BVWertInland, 0);  // no older-law statements
    EXPECT_DOUBLE_EQ(alt.m_KapAnteilwert, 400);
    EXPECT_EQ(alt.m_KAPAnteilInlandEUAnzahl, 1);
}

// One call passes the heir on to both businesses, whatever their kind. Each gets one acquirer in
// the set of its m_objERBSNKBBW1, with the name and the share 1/3 taken from the heir.
TEST_F(BV2009Alternative, HeirReachesTheHeadOfEveryBusiness) {
    ERBStErklAlternative alt(&m_Db);
    ERBSNKBV2009* a = Business(alt, 1, 1, 1);
    ERBSNKBV2009* b = Business(alt, 1, 2, 1);
    ERBErben heir(&m_Db);
    heir.m_Name = "Erbe";
    heir.m_Vorname = "Eva";
    heir.m_nZaehler = 1;
    heir.m_nNenner = 3;
    alt.UpdateBetriebsvermoegen2009(&heir);
    for (ERBSNKBV2009* bv : {a, b}) {
        // Exactly one: a new business brings no acquirer of its own that would stand beside the
        // heir.
        ASSERT_EQ(bv->m_objERBSNKBBW1.m_objSetERBSNKErwerber.GetNum(), 1);
        auto e = bv->m_objERBSNKBBW1.m_objSetERBSNKErwerber.Fetch(0);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_Name, PtString("Erbe"));
        EXPECT_EQ(e->m_AnteilZaehler, 1);
        EXPECT_EQ(e->m_AnteilNenner, 3);
    }
}

}  // namespace
