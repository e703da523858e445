// The E lines of a member list: which entries they make (names, kinds, indices, the elements
// they reach) and how a member stored under two indices is written and read back. The record
// here stays out of the registry, so that the checked-in dump holds the product's layouts only.
#include <gtest/gtest.h>

#include <string>

#include "TestRecords.h"
#include "db/DbTestSupport.h"

KV_DECLARE_COMPANIONS(TRArrays)

// m_Klasse[0][1] is not stored; amount 5 is left free; m_Wert also at 7.
#define TRArrays_LAYOUT(F, R, E)                \
    F(INT32, m_nZahl, 0)                        \
    E(INT32, m_Jahre, [_], 3, 1)                \
    F(BETRAG, m_Wert, 0)                        \
    E(BETRAG, m_Klasse, [_][0], 2, 1)           \
    E(BETRAG, m_Klasse, [_][2], 2, 3)           \
    E(BETRAG, m_Klasse, [1][1], 1, 6)           \
    E(BETRAG, m_Wert, , 1, 7)                   \
    E(STRING, m_Namen, [_], 2, 0)               \
    E(EMB, m_objJahr, [_], 2, 1, "TRChildJahr") \
    R(EMB, TRChild, m_objEinzeln, 3, "TRChild")

class TRArrays : public kordavel::Record<TRArrays> {
public:
    using Record::Record;
    int m_Jahre[3]{};
    double m_Klasse[2][3]{};
    PtString m_Namen[2];
    TRChild m_objJahr[2];
    KV_MEMBERS(TRArrays_LAYOUT)
};

// The layout as KV_DEFINE_RECORD makes it, without the registry entry.
const kordavel::MapLayout& KvLayoutOf(TRArrays*) {
    using Self = TRArrays;
    static const kordavel::MapLayout layout = kordavel::Finished("TRArrays", 1, {TRArrays_LAYOUT(KV_DEF_F, KV_DEF_R, KV_DEF_E)});
    return layout;
}
KV_DEFINE_COMPANIONS(TRArrays)

namespace {

using kordavel::MemberDef;
using kordavel::MemberKind;

struct Entry {
    const char* name;
    MemberKind kind;
    int index;
    void* (*address)(TRArrays&);  // the member the entry reaches
};

const Entry kEntries[] = {
    {"m_nZahl", MemberKind::kINT32, 0, [](TRArrays& r) -> void* { return &r.m_nZahl; }},
    {"m_Jahre[0]", MemberKind::kINT32, 1, [](TRArrays& r) -> void* { return &r.m_Jahre[0]; }},
    {"m_Jahre[1]", MemberKind::kINT32, 2, [](TRArrays& r) -> void* { return &r.m_Jahre[1]; }},
    {"m_Jahre[2]", MemberKind::kINT32, 3, [](TRArrays& r) -> void* { return &r.m_Jahre[2]; }},
    {"m_Wert", MemberKind::kBETRAG, 0, [](TRArrays& r) -> void* { return &r.m_Wert; }},
    {"m_Klasse[0][0]", MemberKind::kBETRAG, 1, [](TRArrays& r) -> void* { return &r.m_Klasse[0][0]; }},
    {"m_Klasse[1][0]", MemberKind::kBETRAG, 2, [](TRArrays& r) -> void* { return &r.m_Klasse[1][0]; }},
    {"m_Klasse[0][2]", MemberKind::kBETRAG, 3, [](TRArrays& r) -> void* { return &r.m_Klasse[0][2]; }},
    {"m_Klasse[1][2]", MemberKind::kBETRAG, 4, [](TRArrays& r) -> void* { return &r.m_Klasse[1][2]; }},
    {"m_Klasse[1][1]", MemberKind::kBETRAG, 6, [](TRArrays& r) -> void* { return &r.m_Klasse[1][1]; }},
    {"m_Wert", MemberKind::kBETRAG, 7, [](TRArrays& r) -> void* { return &r.m_Wert; }},
    {"m_Namen[0]", MemberKind::kSTRING, 0, [](TRArrays& r) -> void* { return &r.m_Namen[0]; }},
    {"m_Namen[1]", MemberKind::kSTRING, 1, [](TRArrays& r) -> void* { return &r.m_Namen[1]; }},
    {"m_objJahr[0]", MemberKind::kEMB, 1, [](TRArrays& r) -> void* { return &r.m_objJahr[0]; }},
    {"m_objJahr[1]", MemberKind::kEMB, 2, [](TRArrays& r) -> void* { return &r.m_objJahr[1]; }},
    {"m_objEinzeln", MemberKind::kEMB, 3, [](TRArrays& r) -> void* { return &r.m_objEinzeln; }},
};

TEST(ArrayMembers, EachLineMakesItsEntriesInListOrder) {
    TRArrays record;  // no object: nothing is read
    const std::vector<MemberDef>& members = TRArrays::Layout().members;
    ASSERT_EQ(members.size(), std::size(kEntries));
    for (size_t i = 0; i < members.size(); ++i) {
        const MemberDef& d = members[i];
        const Entry& want = kEntries[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(std::string(d.name), want.name);
        EXPECT_EQ(d.kind, want.kind);
        EXPECT_EQ(d.index, want.index);
        const void* reached = d.kind == MemberKind::kEMB ? static_cast<void*>(d.embedded(record)) : kordavel::Speicherort(d, record);
        EXPECT_EQ(reached, want.address(record));
        if (d.kind == MemberKind::kEMB) {
            EXPECT_STREQ(d.label, want.index == 3 ? "TRChild" : "TRChildJahr");
        }
    }
}

class ArrayMembersStored : public TempDbTest {};

TEST_F(ArrayMembersStored, ElementsAndTheSecondIndexSurviveTheFile) {
    StFormularDimension* object = nullptr;
    {
        TRArrays record(&m_Db);
        record.m_Wert = 12.5;
        record.m_Jahre[2] = 2016;
        record.m_Klasse[1][1] = 3.25;
        record.m_Klasse[0][1] = 99;  // not stored
        record.m_Namen[1] = "Buche";
        record.m_objJahr[1].m_wArt = 7;
        object = RoundTrip(record, "arrays");
    }
    ASSERT_NE(object, nullptr);
    // A store writes both indices of m_Wert.
    EXPECT_EQ(object->GetBetrag(0), 12.5);
    EXPECT_EQ(object->GetBetrag(7), 12.5);
    EXPECT_EQ(object->GetBetrag(6), 3.25);
    EXPECT_EQ(object->GetInt(3), 2016);

    TRArrays back(object, 1);
    EXPECT_EQ(back.m_Jahre[2], 2016);
    EXPECT_EQ(back.m_Klasse[1][1], 3.25);
    EXPECT_EQ(back.m_Klasse[0][1], 0.0);
    EXPECT_STREQ(back.m_Namen[1].StrGet(), "Buche");
    EXPECT_EQ(back.m_objJahr[1].m_wArt, 7);
    EXPECT_EQ(back.m_objJahr[0].m_wArt, 0);
}

// Where the two indices hold different values (a file written by a program that kept only one
// of them up to date), a load keeps the value of the higher index.
TEST_F(ArrayMembersStored, ALoadKeepsTheHigherIndexOfAMemberStoredTwice) {
    StFormularDimension* object = nullptr;
    {
        TRArrays record(&m_Db);
        object = RoundTrip(record, "arrays");
    }
    ASSERT_NE(object, nullptr);
    object->SetBetrag(0, 1.0);
    object->SetBetrag(7, 2.0);
    TRArrays back(object, 1);
    EXPECT_EQ(back.m_Wert, 2.0);
}

}  // namespace
