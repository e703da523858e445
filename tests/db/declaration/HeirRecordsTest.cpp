// The heir's small records: foreign tax entries (§ 21 ErbStG) and earlier acquisitions
// (§ 14 ErbStG) of both tax modules: their data lists, stored bits and the heir reference.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AuslaendischeERBSNKSt.h"
#include "ERBErben.h"
#include "ERBSNKVorschenk.h"
#include "ERBVorschenk.h"
#include "GespeichertesWort.h"
#include "db/DbTestSupport.h"
#include "tolvane/SteuernStoreList.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;  // name, field type or relation type

// Reduces a map's data list to what stands at depth 0. An entry that is not a field opens a block,
// and STDLE_ENDBLOCK closes it. What lies inside a block is skipped, and the close that returns to
// depth 0 is kept as "end". A field followed by a relation with its own fields therefore gives
// three pairs: the field, "name|label" and "end".
Entries TopLevel(MapBase& map) {
    SteuernDatenListe list;
    map.GetDatenListe(&list, true);
    Entries out;
    int depth = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const SteuernDatenListEntry* e = list.Entry(i);
        // An end block is no field either, so it must leave the loop here, or the last test below
        // would count it as an opening.
        if (e->m_nTyp == STDLE_ENDBLOCK) {
            if (--depth == 0) out.emplace_back("end", STDLE_ENDBLOCK);
            continue;
        }
        if (depth == 0) {
            // The type number decides the cast. Whatever is neither a field nor an end block is
            // read as a relation entry.
            if (e->m_nTyp == STDLE_FELD)
                out.emplace_back(e->m_Name.StrGet(), static_cast<const SteuernDatenListFieldEntry*>(e)->m_FeldTyp);
            else
                out.emplace_back(
                    std::string(e->m_Name.StrGet()) + "|" + static_cast<const SteuernDatenListObjectBeziehungEntry*>(e)->m_Label.StrGet(),
                    e->m_nTyp);
        }
        // Depth grows only after the entry is recorded, so a relation still appears at the level
        // on which it opens.
        if (e->m_nTyp != STDLE_FELD) ++depth;
    }
    return out;
}

class HeirRecords : public TempDbTest {};

TEST_F(HeirRecords, ForeignTaxDataList) {
    AuslaendischeERBSNKSt e(&m_Db);
    EXPECT_EQ(e.GetMapClassName(), PtString("AuslaendischeERBSNKSt"));
    // Vectors compare by order and length, so a moved, added or missing entry fails as well as a
    // wrong type.
    const Entries expected = {{"m_Bezeichnung", FT_STRING}, {"m_Staat", FT_STRING}, {"m_Wert", FT_BETRAG}, {"m_Steuer", FT_BETRAG}};
    EXPECT_EQ(TopLevel(e), expected);
}

// One set of expectations serves both modules, so R must be constructible from the database and
// list the same names in the same order.
template <class R>
void CheckEarlierAcquisition(PtBase& db, const char* className) {
    // Both instantiations fail on the same source lines, and the trace tells which class was
    // meant.
    SCOPED_TRACE(className);
    R v(&db);
    EXPECT_EQ(v.GetMapClassName(), PtString(className));
    EXPECT_EQ(v.GetMapKind(), 1);
    Entries expected = {
        {"m_AntragP2Abs3", FT_INT}, {"m_Bezeichnung", FT_STRING}, {"m_FinanzamtID", FT_STRING}, {"m_Aktenzeichen", FT_STRING}};
    for (const char* n : {"m_Steuerwert", "m_Freibetrag", "m_ErbStBezahlt", "m_EnthAuslERBSt", "m_EnthHausrat", "m_EnthAndere",
                          "m_EnthProduktivVerm", "m_EnthProdVermStpfl", "m_EnthP19ASteuerbeg", "m_Korrektur", "m_FreibetragVorerwerb"})
        expected.emplace_back(n, FT_BETRAG);
    expected.emplace_back("m_Erwerb", FT_DATUM);
    expected.emplace_back("m_odERBErben|ERBErbenQOndDemand", STDLE_ONDEMAND);
    // The heir's own fields, if listed, lie between these two pairs at depth 1, where TopLevel
    // drops them.
    expected.emplace_back("end", STDLE_ENDBLOCK);
    EXPECT_EQ(TopLevel(v), expected);  // m_FinanzamtName is never listed
}

TEST_F(HeirRecords, EarlierAcquisitionDataListsOfBothModules) {
    CheckEarlierAcquisition<ERBVorschenk>(m_Db, "ERBVorschenk");
    CheckEarlierAcquisition<ERBSNKVorschenk>(m_Db, "ERBSNKVorschenk");
}

TEST_F(HeirRecords, EarlierAcquisitionRoundTripWithHeir) {
    // No bit, each bit alone and both together, so a bit lost or swapped in storage shows up.
    const int bits[] = {0, 0x1, 0x10, 0x11};
    {
        auto* heir = new ERBErben(&m_Db);
        heir->m_Name = "Erbe";
        heir->StoreMap(1, 0);
        m_Db.SetRoot("heir", heir->GetObject());
        for (int i = 0; i < 4; ++i) {
            ERBVorschenk v(&m_Db);
            kvtest::Setze(v.m_AntragP2Abs3, bits[i]);
            // Amount and date depend on i, so records mixed up between roots are noticed: record 2
            // holds 100002 and 1 May 2012.
            v.m_Steuerwert = 100000 + i;
            v.m_Erwerb = PtDate(2010 + i, 5, 1);
            v.m_FinanzamtName = "Finanzamt Nord";
            if (i == 1) v.m_odERBErben.SetReference(heir);
            EXPECT_EQ(v.StoreMap(1, 0), 0);
            m_Db.SetRoot("vorschenk" + std::to_string(i), v.GetObject());
        }
        ERBSNKVorschenk gift(&m_Db);  // gift module: no heir, stores normally
        kvtest::Setze(gift.m_AntragP2Abs3, 0x10);
        EXPECT_EQ(gift.StoreMap(1, 0), 0);
        m_Db.SetRoot("gift", gift.GetObject());
        // Only the map goes here. The reference read back below needs the heir's object, which
        // stays reachable through the root "heir".
        delete heir;
    }
    Save();
    Reopen();
    for (int i = 0; i < 4; ++i) {
        auto* obj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("vorschenk" + std::to_string(i)));
        ASSERT_NE(obj, nullptr);
        ERBVorschenk v(obj, 1);
        EXPECT_EQ(kvtest::Wort(v.m_AntragP2Abs3), bits[i]);
        EXPECT_DOUBLE_EQ(v.m_Steuerwert, 100000 + i);
        EXPECT_EQ(v.m_Erwerb, PtDate(2010 + i, 5, 1));
        EXPECT_EQ(v.m_FinanzamtName, PtString());  // never stored
        ERBErben* heir = nullptr;
        const int r = v.m_odERBErben.Get(heir, 0);
        if (i == 1) {
            ASSERT_EQ(r, 0);
            ASSERT_NE(heir, nullptr);
            EXPECT_EQ(heir->m_Name, PtString("Erbe"));
            // Gives back what Get handed out, so it belongs only in the branch where Get
            // succeeded.
            v.m_odERBErben.Unget(heir);
        } else {
            EXPECT_TRUE(r != 0 || heir == nullptr);  // an unset heir is no error
        }
    }
    auto* giftObj = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("gift"));
    ASSERT_NE(giftObj, nullptr);
    ERBSNKVorschenk gift(giftObj, 1);
    EXPECT_EQ(kvtest::Wort(gift.m_AntragP2Abs3), 0x10);
}

TEST_F(HeirRecords, BlankEarlierAcquisitionLeavesTheStoreListAlone) {
    // Starting from an empty list makes the count below speak for this record alone.
    GetGlobalStoreList()->Clear();
    auto* blank = new ERBVorschenk(&m_Db);  // a blank form row, deleted without StoreMap
    blank->Delete();
    EXPECT_EQ(GetGlobalStoreList()->GetCount(), 0);
}

}  // namespace
