// A record that cannot be read while a data list is built or a single reference is followed: the
// caller gets the read error, never a shortened list or an empty reference.
#include <gtest/gtest.h>

#include "ERBSNKAktie.h"
#include "ERBSt1.h"
#include "ERBStErklAlternative.h"
#include "Faelle.h"
#include "FaultyStorage.h"
#include "Tabellentest.h"
#include "db/DbTestSupport.h"

namespace {

struct DeclarationReadFault {
    const char* name;
    OdbError code;
};

class ReadFailureTest : public TempDbTest, public ::testing::WithParamInterface<DeclarationReadFault> {
protected:
    void SetUp() override {
        TempDbTest::SetUp();
        // An alternative with three more items; the cash category of its main return names the second.
        ERBStErklAlternative alt(&m_Db);
        for (int i = 0; i < 3; ++i) {
            MapBase* m = nullptr;
            ASSERT_EQ(alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false), 0);
            auto* item = static_cast<ERBVermoegensgegenstand*>(m);
            item->m_Wert = 1000 * (i + 1);
            if (i == 1) alt.m_pobjERBSt1->m_odZahlungsmittel.SetReference(item);
        }
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        Save();
        m_Oid = alt.GetObject()->GetOid();
        m_nItems = alt.m_objSetERBVermoegensgegenstand.GetNum();
        SteuernDatenListe whole;
        ASSERT_EQ(alt.GetDatenListe(&whole, true), 0);
        m_nEintraege = whole.GetCount();
    }

    // The alternative as stored, opened through a storage that fails as the case says.
    std::unique_ptr<ERBStErklAlternative> OpenFaulty(kvtest::ScopedFaultyStorage& faults) {
        Reopen();
        auto alt = std::make_unique<ERBStErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Oid)));
        faults.Fail(kvtest::StorageOp::kRead, GetParam().code, 0, kvtest::StorageFaults::kAlways);
        return alt;
    }

    PtOid m_Oid = 0;
    int m_nItems = 0;
    int m_nEintraege = 0;  // entries of the whole list, read without faults
};

KV_TEST_P(ReadFailureTest, DataListIsRefusedNotShortened) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OpenFaulty(faults);
    SteuernDatenListe list;
    EXPECT_EQ(alt->GetDatenListe(&list, true), kMapSetLesefehler);
    EXPECT_EQ(list.GetCount(), 0) << "no partial list reaches the caller";
    EXPECT_TRUE(list.HatLesefehler());
    EXPECT_EQ(list.GetLesefehler().code, GetParam().code);
    EXPECT_EQ(alt->m_objSetERBVermoegensgegenstand.GetNum(), m_nItems) << "the unreadable items stay in their set";

    faults.Clear();
    SteuernDatenListe again;
    EXPECT_EQ(alt->GetDatenListe(&again, true), 0);
    EXPECT_FALSE(again.HatLesefehler());
    EXPECT_EQ(again.GetCount(), m_nEintraege);
}

KV_TEST_P(ReadFailureTest, SingleReferenceIsNotEmpty) {
    kvtest::ScopedFaultyStorage faults;
    auto alt = OpenFaulty(faults);
    ERBSt1* st1 = alt->m_pobjERBSt1;
    ASSERT_NE(st1, nullptr);
    ERBVermoegensgegenstand* item = nullptr;
    EXPECT_EQ(st1->m_odZahlungsmittel.GetReferenz(item), kMapSetLesefehler);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(st1->m_odZahlungsmittel.GetReadError().code, GetParam().code);
    double gesamt = -1;
    benvar::Status st;
    EXPECT_EQ(alt->GetGesamterwerb(gesamt, st), kMapSetLesefehler);
    EXPECT_EQ(st.code, GetParam().code);
    EXPECT_FALSE(st.message.empty());

    // Readable again: the reference names its item, and an empty one is empty, not an error.
    faults.Clear();
    ASSERT_EQ(st1->m_odZahlungsmittel.GetReferenz(item), 0);
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(item->m_Wert, 2000);
    st1->m_odZahlungsmittel.Unget(item);
    EXPECT_EQ(st1->m_odHausrat.GetReferenz(item), 0);
    EXPECT_EQ(item, nullptr);
    ASSERT_EQ(alt->GetGesamterwerb(gesamt, st), 0) << st.message;
}

// The gross value with the asset lines summed from their items: a line's item that cannot be
// read fails it with the read error, never counts as 0.
KV_TEST_P(ReadFailureTest, AssetLineThatCannotBeReadFailsTheGrossValue) {
    PtOid itemOid = 0;
    {
        ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Oid)));
        MapBase* m = nullptr;
        ASSERT_EQ(alt.m_objSetERBBankguthaben.CreateNewMap(m, true, false), 0);
        auto* zeile = static_cast<ERBSNKAktie*>(m);
        ASSERT_EQ(alt.m_objSetERBVermoegensgegenstand.CreateNewMap(m, true, false), 0);
        auto* item = static_cast<ERBVermoegensgegenstand*>(m);
        item->m_Wert = 5000;
        zeile->m_odERBVermoegensgegenstand.SetReference(item);
        ASSERT_EQ(alt.StoreMap(1, 0), 0);
        Save();
        itemOid = item->GetObject()->GetOid();
    }
    kvtest::ScopedFaultyStorage faults;
    Reopen();
    ERBStErklAlternative alt(dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db.Get(m_Oid)));
    faults.FailRecord(itemOid, GetParam().code);
    double gesamt = -1;
    benvar::Status st;
    EXPECT_EQ(alt.GetGesamterwerbAusZeilen(gesamt, st), kMapSetLesefehler);
    EXPECT_EQ(st.code, GetParam().code);
    EXPECT_DOUBLE_EQ(gesamt, 0);

    faults.Clear();
    ASSERT_EQ(alt.GetGesamterwerbAusZeilen(gesamt, st), 0) << st.message;
    EXPECT_DOUBLE_EQ(gesamt, 7000);  // the bank line 5,000 + the cash item 2,000
}

KV_INSTANTIATE_TEST_SUITE_P(Faults, ReadFailureTest,
                            kvtest::Values(DeclarationReadFault{"BusyRead", kOdbBusy}, DeclarationReadFault{"IoErrorOnRead", kOdbIoError},
                                           DeclarationReadFault{"DamagedRecord", kOdbDamaged}),
                            [](const auto& info) { return std::string(info.param.name); });

}  // namespace
