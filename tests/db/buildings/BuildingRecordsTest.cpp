// Building records of a built-up plot: the building with its rooms (three yearly rents each) and
// special-case lines, land parts and outdoor facilities; member lists, construction, reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ERBSNKAussenAnlagen.h"
#include "ERBSNKGebaeude.h"
#include "ERBSNKGrundstueck.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"

namespace {

// The storage tests fill a record in an inner block, write it with StoreMap, register its object
// as a root and save. Only the object ids outlive the block; after Reopen the record is built
// again from its id, so the values checked come from the database and not from the first object.
// The remaining tests need no saved data: one walks the building's data list, the other exchanges
// a building that has no object. Obj turns an id into the stored object and gives null when the
// object is of another type.
class BuildingRecords : public TempDbTest {
protected:
    StFormularDimension* Obj(PtOid oid) { return dynamic_cast<StFormularDimension*>(m_Db.Get(oid)); }
};

// A new building has no flat or room: each is one the user adds ("Neue Wohnung"), none is an
// empty row he never made. Its twenty special-case lines are stored at once.
TEST_F(BuildingRecords, NewBuildingHasNoRoomsAndTwentyStoredSpecialCases) {
    PtOid oid = 0;
    {
        ERBSNKGebaeude g(&m_Db);
        EXPECT_EQ(g.m_objSetERBSNKRaum.GetNum(), 0);
        EXPECT_EQ(g.m_objSetERBSNKGebaeudeSonderfall.GetNum(), 20);
        // The minimum factor is three quarters of the ordinary one: 12.5 x 0.75 = 9.375.
        EXPECT_DOUBLE_EQ(g.m_Vervielfaeltiger, 12.5);
        EXPECT_DOUBLE_EQ(g.m_VervielfaeltigerMindestwert, 9.375);
        // the 20 children went to the store list at once; the building itself is stored by its owner
        EXPECT_GE(GetGlobalStoreList()->GetCount(), 20);
        g.StoreMap(1, 0);
        oid = g.GetObject()->GetOid();
        m_Db.SetRoot("g", g.GetObject());
        Save();
    }
    Reopen();
    {
        // Given a stored object and 1, the constructor fills the building at once; no RefreshMap
        // call is needed before the members are read.
        ERBSNKGebaeude g(Obj(oid), 1);
        EXPECT_EQ(g.m_objSetERBSNKRaum.GetNum(), 0);
        EXPECT_EQ(g.m_objSetERBSNKGebaeudeSonderfall.GetNum(), 20);
        EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "loading a complete building stores nothing";
        // The flat the user adds is one room with its three yearly records, and stays one.
        ASSERT_TRUE(kvtest::Anhaengen(g.m_objSetERBSNKRaum));
        g.StoreMap(1, 0);
        Save();
    }
    Reopen();
    // A third load, now with one room stored: the count must stay 1, so loading neither drops the
    // room nor adds empty ones beside it.
    ERBSNKGebaeude g(Obj(oid), 1);
    ASSERT_EQ(g.m_objSetERBSNKRaum.GetNum(), 1);
    ERBSNKRaum* r = nullptr;
    // Get returns 0 on success and hands the room out through its first argument; Unget gives it
    // back while the set still exists.
    ASSERT_EQ(g.m_objSetERBSNKRaum.Get(r, 0), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->m_objERBSNKMietermittlungJahr3.GetObject(), nullptr);
    g.m_objSetERBSNKRaum.Unget(r);
}

TEST_F(BuildingRecords, MembersReadBackUnderTheirTypedIndexes) {
    PtOid oid = 0;
    {
        ERBSNKGebaeude g(&m_Db);
        g.m_Bezeichnung = "Wohnhaus";
        // 65535 needs all 16 bits. A slot narrowed to a signed 16-bit number would hand it back as
        // -1, so the exact comparison after the reload matters.
        g.m_bBaumassnahme = 65535;
        g.m_KeineAbweichung2 = 1;
        g.m_KeineAbweichung3 = 1;
        g.m_bStellplatzmieteEnthalten = 1;
        g.m_bUntermietverhaeltnis = 1;
        kvtest::Setze(g.m_Abbruchverpflichtung, 1);
        kvtest::Setze(g.m_ArtDerBebauung, 1);
        g.m_Gebaeudeart.SetzeGespeichertesWort(4);
        // Twelve different values, so a shifted slot shows up: element i is read back from int
        // slot 18 + i, which puts 100 in slot 18 and 111 in slot 29.
        for (int i = 0; i < 12; ++i) kvtest::Setze(g.m_Ausstattung[i], 100 + i);
        g.m_DachAusgebaut = 7;
        g.m_Bodenrichtwert = 250;
        g.m_RegelherstellungskostenNfzgarageManuell = 333;
        g.m_Abbruchzeitpunkt = PtDate(2030, 6, 1);
        g.m_WohnFlaecheGesamt = 144;
        g.StoreMap(1, 0);
        oid = g.GetObject()->GetOid();
        m_Db.SetRoot("g", g.GetObject());
        Save();
    }
    Reopen();
    StFormularDimension* o = Obj(oid);
    // typed slots as the storage format gives them
    EXPECT_EQ(o->GetString(0), PtString("Wohnhaus"));
    for (int flag : {0, 4, 5, 6, 7, 12}) EXPECT_NE(o->GetInt(flag), 0) << flag;
    EXPECT_EQ(o->GetInt(0), 65535);
    EXPECT_EQ(o->GetInt(10), 1);
    EXPECT_EQ(o->GetInt(11), 4);
    EXPECT_EQ(o->GetInt(18), 100);
    EXPECT_EQ(o->GetInt(29), 111);
    EXPECT_EQ(o->GetInt(48), 7);
    // Slots are counted separately for each type: string 0, int 0 and amount 0 hold three
    // different members here ("Wohnhaus", 65535 and 250).
    EXPECT_DOUBLE_EQ(o->GetBetrag(0), 250);
    EXPECT_DOUBLE_EQ(o->GetBetrag(26), 333);
    EXPECT_EQ(o->GetDate(4), PtDate(2030, 6, 1));
    EXPECT_EQ(o->GetLong(2), 144);
    ERBSNKGebaeude g(o, 1);
    EXPECT_EQ(kvtest::Wort(g.m_Ausstattung[11]), 111);
    int index = -1;
    FeldTyp typ{};
    ASSERT_TRUE(g.LocateMember("m_Ausstattung[3]", nullptr, index, typ));
    // An array element is located by its name with the index in brackets: element 3 lies at 18 + 3
    // = 21.
    EXPECT_EQ(index, 21);
}

TEST_F(BuildingRecords, DataListNamesTheSetsWithTheirLabels) {
    ERBSNKGebaeude g(&m_Db);
    SteuernDatenListe list;
    g.GetDatenListe(&list, true);
    std::vector<std::pair<std::string, std::string>> relations;
    int fields = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* e = static_cast<SteuernDatenListEntry*>(list.GetAt(i));
        // Fields count only until the first relation turns up. The sets bring entries of their
        // own, and without the check for an empty list these would be added to the building's 85.
        if (auto* rel = dynamic_cast<SteuernDatenListObjectBeziehungEntry*>(e))
            relations.emplace_back(rel->m_Name.Str(), rel->m_Label.Str());
        else if (dynamic_cast<SteuernDatenListFieldEntry*>(e) && relations.empty())
            ++fields;
    }
    EXPECT_EQ(fields, 85);
    // the building's two sets, in this order (the sets' own entries lie between them)
    const auto raum =
        std::find(relations.begin(), relations.end(), std::make_pair(std::string("m_objSetERBSNKRaum"), std::string("ERBSNKRaumSet")));
    const auto sonderfall =
        std::find(relations.begin(), relations.end(),
                  std::make_pair(std::string("m_objSetERBSNKGebaeudeSonderfall"), std::string("ERBSNKGebaeudeSetSonderfall")));
    // With no relation collected, begin equals end and this line alone would pass; the next check
    // fails in that case.
    EXPECT_EQ(raum, relations.begin());
    EXPECT_NE(sonderfall, relations.end());
    EXPECT_LT(raum, sonderfall);
}

TEST_F(BuildingRecords, LoadingTopsUpSpecialCasesButNotRooms) {
    PtOid oid = 0;
    {
        ERBSNKGebaeude g(&m_Db);
        // 3 rooms and 12 special cases
        ASSERT_TRUE(kvtest::Anhaengen(g.m_objSetERBSNKRaum, 3));
        // Delete takes no index and directly follows the Get of element 0, without an Unget
        // between them. Eight rounds bring the 20 lines down to 12.
        for (int k = 0; k < 8; ++k) {
            ERBSNKGebaeudeSonderfall* s = nullptr;
            ASSERT_EQ(g.m_objSetERBSNKGebaeudeSonderfall.Get(s, 0), 0);
            g.m_objSetERBSNKGebaeudeSonderfall.Delete();
        }
        g.StoreMap(1, 0);
        oid = g.GetObject()->GetOid();
        m_Db.SetRoot("g", g.GetObject());
        Save();
    }
    Reopen();
    ERBSNKGebaeude g(Obj(oid), 1);
    EXPECT_EQ(g.m_objSetERBSNKRaum.GetNum(), 3);
    // Only 12 lines were stored, so loading has added the missing 8.
    EXPECT_EQ(g.m_objSetERBSNKGebaeudeSonderfall.GetNum(), 20);
}

TEST_F(BuildingRecords, RoomFindsItsThreeYearlyRecordsAgain) {
    PtOid oid = 0, year2 = 0;
    {
        ERBSNKRaum r(&m_Db);
        // The dimension index counts from 0, one below the year in the member's name.
        EXPECT_EQ(r.m_objERBSNKMietermittlungJahr1.GetObject()->GetDimensionIndex(), 0);
        EXPECT_EQ(r.m_objERBSNKMietermittlungJahr2.GetObject()->GetDimensionIndex(), 1);
        EXPECT_EQ(r.m_objERBSNKMietermittlungJahr3.GetObject()->GetDimensionIndex(), 2);
        r.m_WohnFlaeche = 75;
        // Only year 2 gets values, so a reload that mixed up the yearly records would not find
        // them here.
        r.m_objERBSNKMietermittlungJahr2.m_MieteLEU = 640.5;
        r.m_objERBSNKMietermittlungJahr2.m_MonateLEU = 11;
        r.StoreMap(1, 0);
        oid = r.GetObject()->GetOid();
        year2 = r.m_objERBSNKMietermittlungJahr2.GetObject()->GetOid();
        m_Db.SetRoot("r", r.GetObject());
        Save();
    }
    Reopen();
    ERBSNKRaum r(Obj(oid), 1);
    EXPECT_EQ(r.m_WohnFlaeche, 75);
    // The same id proves that the stored record was found again; a newly created one with copied
    // values would have another id.
    EXPECT_EQ(r.m_objERBSNKMietermittlungJahr2.GetObject()->GetOid(), year2);
    EXPECT_DOUBLE_EQ(r.m_objERBSNKMietermittlungJahr2.m_MieteLEU, 640.5);
    EXPECT_EQ(r.m_objERBSNKMietermittlungJahr2.m_MonateLEU, 11);
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0) << "no yearly record is created again";
    SteuParamsGetEmbeddedSubObject p;
    p.m_MemberName = "m_objERBSNKMietermittlungJahr2";
    r.Lookup(&p, StDataExchange::ActionGetEmbeddedSubObject);
    EXPECT_TRUE(p.m_bFound);
    // The lookup by name answers with the address of the member inside the room, not with a copy,
    // so the result is valid only as long as r lives.
    EXPECT_EQ(p.m_pResult, &r.m_objERBSNKMietermittlungJahr2);
}

TEST_F(BuildingRecords, SpecialCaseAndOutdoorFacilityReadBack) {
    PtOid s = 0, a = 0;
    {
        ERBSNKGebaeudeSonderfall sf(&m_Db);
        sf.m_Lageplan = 3;
        kvtest::Setze(sf.m_bEigennutzung, 1);
        sf.m_Gebaeudebezeichnung = "Anbau";
        sf.m_GebaeudewertBZP = 50000;
        sf.StoreMap(1, 0);
        ERBSNKAussenAnlagen au(&m_Db);
        au.m_Art.Setze(gespeichert::Aussenanlage::SchwimmbeckenNormal);
        au.m_Baujahr = 1999;
        au.m_Groesse = 60;
        au.StoreMap(1, 0);
        s = sf.GetObject()->GetOid();
        a = au.GetObject()->GetOid();
        m_Db.SetRoot("s", sf.GetObject());
        m_Db.SetRoot("a", au.GetObject());
        Save();
    }
    Reopen();
    // The special case is checked in its raw slots, the outdoor facility through a rebuilt record.
    EXPECT_EQ(Obj(s)->GetInt(1), 1);
    EXPECT_DOUBLE_EQ(Obj(s)->GetBetrag(2), 50000);
    ERBSNKAussenAnlagen au(Obj(a), 1);
    // The word is set by its named constant and compared as the number 28, which pins the stored
    // value: renumbering the constant would make older files read differently.
    EXPECT_EQ(kvtest::Wort(au.m_Art), 28);
    EXPECT_EQ(au.m_Baujahr, 1999);
    EXPECT_DOUBLE_EQ(au.m_Groesse, 60);
    EXPECT_EQ(au.GetMapClassName(), PtString("ERBSNKAussenAnlagen"));
}

TEST(BuildingRecordsNoObject, ExchangeWithoutObjectFails) {
    // Without a database the building has no object to exchange with. Both directions report -1,
    // and the factor set at construction is still there afterwards.
    ERBSNKGebaeude g;
    EXPECT_EQ(g.StoreMap(1, 0), -1);
    EXPECT_EQ(g.RefreshMap(), -1);
    EXPECT_DOUBLE_EQ(g.m_Vervielfaeltiger, 12.5);
}

}  // namespace
