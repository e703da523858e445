// One test over every registered record layout: typed indices unique per slot space, every member
// through store, save and reopen, no infinite or NaN amount stored, and the text of all layouts
// equal to the checked-in copy engine/layouts.txt, so that a change of the stored format shows
// in review. After an intended change (a new record class, say), write the copy anew with
//     KV_WRITE_LAYOUTS=1 build/tests/db/test_kordavel --gtest_filter='LayoutText.*'
// and review the diff like a schema change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "ERBErben.h"
#include "ERBSNKBBW20b.h"
#include "Tabellentest.h"
#include "TestRecords.h"
#include "TextDiff.h"
#include "db/DbTestSupport.h"
#include "engine/Record.h"

namespace kordavel {
// Test output names the record class.
void PrintTo(const LayoutEntry& e, std::ostream* os) { *os << e.name; }
}  // namespace kordavel

namespace {

using kordavel::LayoutEntry;
using kordavel::MemberDef;
using kordavel::MemberKind;

// The slot space a member's index counts in: each scalar kind has its own array (the two
// integer kinds share one), owned sets their entries, sub-objects and embedded maps the
// dimensions, references the on-demand entries.
const char* SlotSpace(MemberKind k) {
    switch (k) {
        case MemberKind::kINT32:
        case MemberKind::kINT16:
            return "int";
        case MemberKind::kLONG:
            return "long";
        case MemberKind::kSTRING:
            return "string";
        case MemberKind::kDATE:
            return "date";
        case MemberKind::kBETRAG:
            return "betrag";
        case MemberKind::kPROZENT:
            return "prozent";
        case MemberKind::kSET:
            return "owned set";
        case MemberKind::kSUB:
        case MemberKind::kEMB:
            return "dimension";
        case MemberKind::kOD:
        case MemberKind::kREFSET:
            return "on-demand";
    }
    return "?";
}

std::string NameOf(const ::testing::TestParamInfo<LayoutEntry>& info) { return info.param.name; }

// A distinct value for member number `i`, by kind.
void Fill(MapBase& map, const MemberDef& d, int i) {
    void* p = kordavel::Speicherort(d, map);
    switch (d.kind) {
        case MemberKind::kINT32:
            *static_cast<int*>(p) = 1000 + i;
            break;
        case MemberKind::kINT16:
            *static_cast<unsigned short*>(p) = static_cast<unsigned short>(100 + i);
            break;
        case MemberKind::kLONG:
            *static_cast<long*>(p) = 10000000000L + i;
            break;
        case MemberKind::kSTRING:
            *static_cast<PtString*>(p) = PtString(("Wert ä " + std::to_string(i)).c_str());
            break;
        case MemberKind::kDATE:
            *static_cast<PtDate*>(p) = PtDate(2000 + i % 20, 1 + i % 12, 1 + i % 28);
            break;
        case MemberKind::kBETRAG:
            *static_cast<double*>(p) = 1234.5 + i;
            break;
        case MemberKind::kPROZENT:
            *static_cast<double*>(p) = 12.25 + i;
            break;
        default:
            break;
    }
}

void ExpectFilled(MapBase& map, const MemberDef& d, int i) {
    void* p = kordavel::Speicherort(d, map);
    SCOPED_TRACE(d.name);
    switch (d.kind) {
        case MemberKind::kINT32:
            EXPECT_EQ(*static_cast<int*>(p), 1000 + i);
            break;
        case MemberKind::kINT16:
            EXPECT_EQ(*static_cast<unsigned short*>(p), 100 + i);
            break;
        case MemberKind::kLONG:
            EXPECT_EQ(*static_cast<long*>(p), 10000000000L + i);
            break;
        case MemberKind::kSTRING:
            EXPECT_EQ(std::string(static_cast<PtString*>(p)->StrGet()), "Wert ä " + std::to_string(i));
            break;
        case MemberKind::kDATE:
            EXPECT_EQ(*static_cast<PtDate*>(p), PtDate(2000 + i % 20, 1 + i % 12, 1 + i % 28));
            break;
        case MemberKind::kBETRAG:
            EXPECT_DOUBLE_EQ(*static_cast<double*>(p), 1234.5 + i);
            break;
        case MemberKind::kPROZENT:
            EXPECT_DOUBLE_EQ(*static_cast<double*>(p), 12.25 + i);
            break;
        default:
            break;
    }
}

// The same values read straight from the stored object's slots: the storage round trip itself,
// whatever the record's loading makes of them.
void ExpectStored(StFormularDimension& o, const MemberDef& d, int i) {
    SCOPED_TRACE(d.name);
    switch (d.kind) {
        case MemberKind::kINT32:
            EXPECT_EQ(o.GetInt(d.index), 1000 + i);
            break;
        case MemberKind::kINT16:
            EXPECT_EQ(o.GetInt(d.index), 100 + i);
            break;
        case MemberKind::kLONG:
            EXPECT_EQ(o.GetLong(d.index), 10000000000L + i);
            break;
        case MemberKind::kSTRING:
            EXPECT_EQ(std::string(o.GetString(d.index).StrGet()), "Wert ä " + std::to_string(i));
            break;
        case MemberKind::kDATE:
            EXPECT_EQ(o.GetDate(d.index), PtDate(2000 + i % 20, 1 + i % 12, 1 + i % 28));
            break;
        case MemberKind::kBETRAG:
            EXPECT_DOUBLE_EQ(o.GetBetrag(d.index), 1234.5 + i);
            break;
        case MemberKind::kPROZENT:
            EXPECT_DOUBLE_EQ(o.GetProzent(d.index), 12.25 + i);
            break;
        default:
            break;
    }
}

// A record whose opening computes members anew from the others (RecordTraits::loadDerives) has
// its members compared in the stored object, before the record is opened.
bool LoadDerives(const LayoutEntry& e) { return e.traits.loadDerives; }

// The value number of each member entry: its position, except that a member stored under two
// indices takes the number of its last entry for both (one member holds one value).
std::vector<int> ValueNumbers(MapBase& map, const std::vector<MemberDef>& members) {
    std::vector<int> out(members.size());
    std::map<void*, int> last;
    for (size_t i = 0; i < members.size(); ++i)
        if (kordavel::IsScalar(members[i].kind)) last[kordavel::Speicherort(members[i], map)] = static_cast<int>(i);
    for (size_t i = 0; i < members.size(); ++i)
        out[i] = kordavel::IsScalar(members[i].kind) ? last[kordavel::Speicherort(members[i], map)] : static_cast<int>(i);
    return out;
}

// The set whose elements a store of the record hands on to another record
// (RecordTraits::storeEmpties): empty after the store.
bool StoreEmpties(const LayoutEntry& e, const char* member) {
    return e.traits.storeEmpties && std::string(e.traits.storeEmpties) == member;
}

class EveryLayout : public TempDbTest, public ::testing::WithParamInterface<LayoutEntry> {};

KV_TEST_P(EveryLayout, TypedIndicesAreUniquePerSlotSpace) {
    std::map<std::pair<std::string, int>, std::string> seen;
    for (const MemberDef& d : GetParam().layout().members) {
        auto [it, fresh] = seen.emplace(std::make_pair(std::string(SlotSpace(d.kind)), d.index), d.name);
        EXPECT_TRUE(fresh) << d.name << " and " << it->second << " share " << SlotSpace(d.kind) << " index " << d.index;
        EXPECT_GE(d.index, 0) << d.name;
    }
}

// Every layout is finished: a load reads each scalar once, in the order the object keeps the
// values (each kind of value together, by index).
KV_TEST_P(EveryLayout, LoadsItsScalarsInOnePass) {
    const kordavel::MapLayout& l = GetParam().layout();
    ASSERT_TRUE(l.finished);
    std::vector<uint16_t> scalars;
    for (size_t i = 0; i < l.members.size(); ++i)
        if (kordavel::IsScalar(l.members[i].kind)) scalars.push_back(static_cast<uint16_t>(i));
    std::vector<uint16_t> listed = l.slotOrder;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, scalars);
    // And knows its sub-objects (a walk asks for their maps ahead).
    std::vector<uint16_t> subs;
    for (size_t i = 0; i < l.members.size(); ++i)
        if (l.members[i].kind == MemberKind::kSUB) subs.push_back(static_cast<uint16_t>(i));
    EXPECT_EQ(l.subObjects, subs);
    std::set<std::string> spacesDone;
    for (size_t k = 0; k < l.slotOrder.size(); ++k) {
        const MemberDef& d = l.members[l.slotOrder[k]];
        if (k == 0 || SlotSpace(d.kind) != std::string(SlotSpace(l.members[l.slotOrder[k - 1]].kind))) {
            EXPECT_TRUE(spacesDone.insert(SlotSpace(d.kind)).second) << d.name << ": its kind of value comes twice";
            continue;
        }
        EXPECT_LT(l.members[l.slotOrder[k - 1]].index, d.index) << d.name;
    }
}

KV_TEST_P(EveryLayout, EveryMemberSurvivesStoreSaveAndReopen) {
    const LayoutEntry& e = GetParam();
    const auto& members = e.layout().members;
    std::map<std::string, int> setCounts;
    std::map<std::string, PtOid> referenced;
    std::vector<int> number;
    PtOid oid = 0;
    {
        std::unique_ptr<MapBase> rec(e.create(&m_Db));
        ASSERT_NE(rec->GetObject(), nullptr);
        number = ValueNumbers(*rec, members);
        std::vector<std::unique_ptr<MapBase>> targets;
        for (size_t i = 0; i < members.size(); ++i) {
            const MemberDef& d = members[i];
            if (kordavel::IsScalar(d.kind)) {
                Fill(*rec, d, number[i]);
            } else if (d.kind == MemberKind::kSET) {
                MapSet* s = d.ownedSet(*rec);
                ASSERT_NE(s->AddNewElement(), nullptr) << d.name;
                setCounts[d.name] = s->GetNum();
            } else if (d.kind == MemberKind::kSUB) {
                if (!d.subGet(*rec)) d.subSet(*rec, d.subNew(&m_Db));
            } else if (d.kind == MemberKind::kOD || d.kind == MemberKind::kREFSET) {
                // A new record of the element class, referred to and saved with its referrer.
                QRefMapSet* r = d.refSet(*rec);
                const LayoutEntry* target = kordavel::FindLayout(r->GetElementClassName());
                ASSERT_NE(target, nullptr) << d.name << ": element class " << r->GetElementClassName() << " is not registered";
                targets.emplace_back(target->create(&m_Db));
                MapBase* t = targets.back().get();
                t->StoreMap(1, 0);
                if (d.kind == MemberKind::kOD)
                    static_cast<QRefMapOnDemand*>(r)->SetReference(t);
                else
                    r->Append(t);
                r->StoreSet();  // whoever sets a reference stores it
                referenced[d.name] = t->GetObject()->GetOid();
            }
        }
        ASSERT_EQ(rec->StoreMap(1, 0), 0);
        // A new object got room for its entries at once: they lie in one block, none left empty.
        const StFormularDimension::EntryUse use = rec->GetObject()->GetEntryUse();
        EXPECT_LE(use.blocks, 1u);
        EXPECT_EQ(use.entries, use.room);
        oid = rec->GetObject()->GetOid();
        m_Db.SetRoot("record", rec->GetObject());
        Save();
    }
    Reopen();

    auto* object = dynamic_cast<StFormularDimension*>(m_Db.GetRoot("record"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetOid(), oid);
    for (size_t i = 0; i < members.size(); ++i)
        if (kordavel::IsScalar(members[i].kind)) ExpectStored(*object, members[i], number[i]);
    std::unique_ptr<MapBase> back(e.wrap(object));
    ASSERT_NE(back, nullptr);
    for (size_t i = 0; i < members.size(); ++i) {
        const MemberDef& d = members[i];
        if (kordavel::IsScalar(d.kind)) {
            if (!LoadDerives(e)) ExpectFilled(*back, d, number[i]);
        } else if (d.kind == MemberKind::kSET) {
            EXPECT_EQ(d.ownedSet(*back)->GetNum(), StoreEmpties(e, d.name) ? 0 : setCounts[d.name]) << d.name;
        } else if (d.kind == MemberKind::kSUB) {
            EXPECT_NE(d.subGet(*back), nullptr) << d.name;
        } else if (d.kind == MemberKind::kEMB) {
            EXPECT_NE(d.embedded(*back)->GetObject(), nullptr) << d.name;
        } else {
            QRefMapSet* r = d.refSet(*back);
            MapBase* t = nullptr;
            ASSERT_EQ(r->baseGet(t, 0), 0) << d.name;
            ASSERT_NE(t, nullptr) << d.name;
            EXPECT_EQ(t->GetObject()->GetOid(), referenced[d.name]) << d.name;
            r->baseUnget(t);
        }
    }
}

KV_TEST_P(EveryLayout, InfiniteAndNaNAmountsAreNeverStored) {
    const LayoutEntry& e = GetParam();
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double value : bad) {
        std::unique_ptr<MapBase> rec(e.create(&m_Db));
        int amounts = 0;
        for (const MemberDef& d : e.layout().members) {
            if (d.kind != MemberKind::kBETRAG && d.kind != MemberKind::kPROZENT) continue;
            *static_cast<double*>(kordavel::Speicherort(d, *rec)) = value;
            ++amounts;
        }
        const long before = StNonFiniteRejected();
        rec->StoreMap(1, 0);
        EXPECT_EQ(StNonFiniteRejected() - before, amounts) << value;
        for (const MemberDef& d : e.layout().members) {
            if (d.kind == MemberKind::kBETRAG) {
                EXPECT_EQ(rec->GetObject()->GetBetrag(d.index), 0.0) << d.name;
            }
            if (d.kind == MemberKind::kPROZENT) {
                EXPECT_EQ(rec->GetObject()->GetProzent(d.index), 0.0) << d.name;
            }
        }
    }
}

// A record's traits reach its registry entry, and the set a store empties is one of its owned sets.
KV_TEST_P(EveryLayout, TraitsNameOwnedSetsOfTheRecord) {
    const LayoutEntry& e = GetParam();
    if (!e.traits.storeEmpties) return;
    bool found = false;
    for (const MemberDef& d : e.layout().members) found = found || (d.kind == MemberKind::kSET && StoreEmpties(e, d.name));
    EXPECT_TRUE(found) << e.traits.storeEmpties << " is no owned set of " << e.name;
}

// A record made now answers no question for the user: every stored answer of a new record, made
// as every record is made (its constructor and the defaults of a new record), holds 0, a pair
// not answered, a mark not ticked; and a record whose older forms wrote "nein" as 0 stores the
// stand in which 0 is no answer (the acquirer's is later: his application has words of its own,
// and 0 is open there too; so is the farm dwelling's, whose spatial connection its forms asked
// only later).
KV_TEST_P(EveryLayout, ANewRecordAnswersNothing) {
    const LayoutEntry& e = GetParam();
    std::unique_ptr<MapBase> rec(e.create(&m_Db));
    ASSERT_NE(rec->GetObject(), nullptr);
    for (const MemberDef& d : e.layout().members) {
        if (std::string(d.name) == "m_nAntwortStand") {
            const std::string name = e.name;
            EXPECT_EQ(*static_cast<int*>(kordavel::Speicherort(d, *rec)), name == "ERBErben"       ? ERBErben::kStandAntragOffen
                                                                          : name == "ERBSNKBBW20b" ? ERBSNKBBW20b::kStandVerbindungOffen
                                                                                                   : int{antwort::kStandNullIstOffen})
                << e.name;
        }
        if (std::string(d.name) == "m_bBeschraenkt") {
            EXPECT_EQ(*static_cast<unsigned short*>(kordavel::Speicherort(d, *rec)), 0) << e.name << ": the application open";
        }
        if (!d.antwort) continue;
        const int wort = d.kind == MemberKind::kINT16 ? *static_cast<unsigned short*>(kordavel::Speicherort(d, *rec))
                                                      : *static_cast<int*>(kordavel::Speicherort(d, *rec));
        EXPECT_EQ(wort, 0) << e.name << "::" << d.name << " is answered in a new record";
    }
}

KV_INSTANTIATE_TEST_SUITE_P(Records, EveryLayout, kvtest::ValuesIn(kordavel::Layouts()), NameOf);

struct OhneTraits {};
struct MitTraits {
    static constexpr bool kOpenOnDemand = true;
    static constexpr bool kLoadDerives = true;
    static constexpr const char* kStoreEmpties = "m_objSetTeile";
};

TEST(RecordTraits, AreWhatTheClassDeclares) {
    constexpr kordavel::RecordTraits ohne = kordavel::TraitsOf<OhneTraits>();
    EXPECT_FALSE(ohne.openOnDemand);
    EXPECT_FALSE(ohne.loadDerives);
    EXPECT_EQ(ohne.storeEmpties, nullptr);
    constexpr kordavel::RecordTraits mit = kordavel::TraitsOf<MitTraits>();
    EXPECT_TRUE(mit.openOnDemand);
    EXPECT_TRUE(mit.loadDerives);
    EXPECT_STREQ(mit.storeEmpties, "m_objSetTeile");
}

TEST(LayoutText, EqualsTheCheckedInCopy) {
    const std::string now = kordavel::DumpLayouts();
    if (std::getenv("KV_WRITE_LAYOUTS")) {
        std::ofstream(KV_LAYOUTS_FILE, std::ios::binary | std::ios::trunc) << now;
        GTEST_SKIP() << "written " << KV_LAYOUTS_FILE;
    }
    std::ifstream in(KV_LAYOUTS_FILE, std::ios::binary);
    ASSERT_TRUE(in) << KV_LAYOUTS_FILE << " is missing";
    std::ostringstream checkedIn;
    checkedIn << in.rdbuf();
    // The difference only: the whole text runs to thousands of lines.
    EXPECT_TRUE(now == checkedIn.str()) << "A record layout changed (- checked in, + now):\n"
                                        << kvtest::LineDiff(checkedIn.str(), now)
                                        << "If the change is intended, write the copy anew (KV_WRITE_LAYOUTS=1, see the top of "
                                           "this file) and review it like a schema change.";
}

TEST(LayoutText, NamesEveryMemberWithKindIndexAndLabel) {
    const std::string text = kordavel::DumpLayouts();
    EXPECT_NE(text.find("TRRoot map-kind 1\n"), std::string::npos);
    EXPECT_NE(text.find("TRRoot m_wKlein INT16 1\n"), std::string::npos);
    EXPECT_NE(text.find("TRRoot m_odLeaf OD 0 \"TRLeafQOnDemand\"\n"), std::string::npos);
    EXPECT_NE(text.find("ERBStErklAlternative map-kind 3\n"), std::string::npos);
}

}  // namespace
