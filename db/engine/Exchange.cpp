// The one exchange of all record classes: scalars first (in list order; a load reads them in
// the order the object keeps them), then relations, in list order, each doing what the action
// asks.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/Record.h"
#include "tolvane/MapQuery.h"

namespace kordavel {

using A = StDataExchange::Action;

namespace {
// Here, where a loop asks it for each of a record's members, without a call.
FeldTyp FeldTypVon(MemberKind kind) {
    switch (kind) {
        case MemberKind::kINT32:
            return FT_INT;
        case MemberKind::kINT16:
            return FT_SHORT;
        case MemberKind::kLONG:
            return FT_LONG;
        case MemberKind::kSTRING:
            return FT_STRING;
        case MemberKind::kDATE:
            return FT_DATUM;
        case MemberKind::kBETRAG:
            return FT_BETRAG;
        case MemberKind::kPROZENT:
            return FT_PROZENT;
        default:
            return FT_STRING;
    }
}
}  // namespace

FeldTyp FieldTypeOf(MemberKind kind) { return FeldTypVon(kind); }

namespace {

StFormularDimension::SlotKind SlotKindOf(MemberKind kind) {
    using K = StFormularDimension::SlotKind;
    switch (kind) {
        case MemberKind::kLONG:
            return K::kLong;
        case MemberKind::kSTRING:
            return K::kStr;
        case MemberKind::kDATE:
            return K::kDate;
        case MemberKind::kBETRAG:
            return K::kBetrag;
        case MemberKind::kPROZENT:
            return K::kProzent;
        default:
            return K::kInt;
    }
}

}  // namespace

MapLayout Finished(MapLayout layout) {
    const std::vector<MemberDef>& members = layout.members;
    std::vector<uint16_t> order;
    for (size_t i = 0; i < members.size(); ++i)
        if (IsScalar(members[i].kind)) order.push_back(static_cast<uint16_t>(i));
    std::stable_sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) {
        const MemberDef& x = members[a];
        const MemberDef& y = members[b];
        return std::pair(SlotKindOf(x.kind), x.index) < std::pair(SlotKindOf(y.kind), y.index);
    });
    layout.slotOrder = std::move(order);
    layout.subObjects.clear();
    bool children = false;
    size_t owned = 0, references = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const MemberKind k = members[i].kind;
        if (k == MemberKind::kSUB) layout.subObjects.push_back(static_cast<uint16_t>(i));
        children = children || k == MemberKind::kSUB || k == MemberKind::kEMB;
        owned += k == MemberKind::kSET;
        references += k == MemberKind::kOD || k == MemberKind::kREFSET;
    }
    layout.ownEntries = static_cast<uint16_t>(owned + (children ? 1 : 0));
    layout.referenceEntries = static_cast<uint16_t>(references);
    layout.finished = true;
    return layout;
}

MapLayout Finished(const char* className, int mapKind, std::initializer_list<ListEntry> list) {
    MapLayout layout{className, mapKind, {}};
    for (const ListEntry& line : list) layout.members.insert(layout.members.end(), line.members.begin(), line.members.end());
    return Finished(std::move(layout));
}

namespace {

bool IsLoadAction(A a) { return a == A::ActionAttach || a == A::ActionRefresh || a == A::ActionLoadAll; }
bool IsStoreAction(A a) { return a == A::ActionStore || a == A::ActionStoreSets; }
// What a child or embedded part lacks because it could not be read, its record lacks too.
void TakeUnreadable(MapBase& map, const MapBase* part) {
    if (part && part->HasUnreadablePart()) map.NoteUnreadablePart();
}
// The actions that read or hand out the scalar members; the others (a release, a lookup of a
// set or sub-object, ...) pass them by, and a record of many members need not walk them.
bool TouchesScalars(A a) { return IsLoadAction(a) || a == A::ActionDataList || a == A::ActionImport || a == A::ActionQuery; }

void ExchangeScalar(FormularDimensionMapBase& map, const MemberDef& d, StDataExchange* ctx) {
    void* p = Speicherort(d, map);
    const FeldTyp typ = FieldTypeOf(d.kind);
    const A a = ctx->m_Action;
    int shortTemp = 0;  // a 16-bit member travels zero-extended through an int

    switch (d.kind) {
        case MemberKind::kINT32:
            map.Exchint(ctx, d.index, *static_cast<int*>(p));
            break;
        case MemberKind::kINT16: {
            auto* member = static_cast<unsigned short*>(p);
            shortTemp = *member;
            map.Exchint(ctx, d.index, shortTemp);
            *member = static_cast<unsigned short>(shortTemp & 0xFFFF);
            break;
        }
        case MemberKind::kLONG:
            map.Exchlong(ctx, d.index, *static_cast<long*>(p));
            break;
        case MemberKind::kSTRING:
            map.ExchPtString(ctx, d.index, *static_cast<PtString*>(p));
            break;
        case MemberKind::kDATE:
            map.ExchPtDate(ctx, d.index, *static_cast<PtDate*>(p));
            break;
        case MemberKind::kBETRAG:
            map.ExchBetrag(ctx, d.index, *static_cast<double*>(p));
            break;
        case MemberKind::kPROZENT:
            map.ExchProzent(ctx, d.index, *static_cast<double*>(p));
            break;
        default:
            return;
    }

    // (A store takes StoreScalars instead.)
    if (IsLoadAction(a)) {
        if (map.ValidMemberList()) {
            MapFlags flags;
            map.GetFlagsDb(flags, d.index, typ);
            map.AddFlags(a, map.GetMemberList(), flags, d.index, d.name, p, typ);
        }
    } else if (a == A::ActionDataList) {
        if (SteuernDatenListe* list = map.GetCurrentDatenListe()) {
            SteuernDatenListFieldEntry* e = CreateSteuernDatenListFieldEntry(PtString(d.name), nullptr, typ, false);
            if (e && !map.IsNamesOnly()) {
                e->m_pMember = p;
                e->m_Data.Set(p, typ, map.GetMapFlags(d.name));
            }
            DataListAddTail(list, e);
        }
    } else if (a == A::ActionImport) {
        // A choice is taken with the check of its values: a word that is none of them is kept as
        // it is and named as damaged, never turned into one of them.
        if (DExMapImport* import = map.GetCurrentImport()) import->AddMember(PtString(d.name), p, typ, d.wahl ? d.wahl->istWert : nullptr);
    } else if (a == A::ActionQuery) {
        if (MapQuery* q = map.GetCurrentQuery()) {
            PtString n(d.name);
            switch (d.kind) {
                case MemberKind::kINT32:
                    q->SetValue(n, *static_cast<int*>(p));
                    break;
                case MemberKind::kINT16:
                    q->SetValue(n, shortTemp);
                    break;
                case MemberKind::kLONG:
                    q->SetValue(n, *static_cast<long*>(p));
                    break;
                case MemberKind::kSTRING:
                    q->SetValue(n, *static_cast<PtString*>(p));
                    break;
                case MemberKind::kDATE:
                    q->SetValue(n, *static_cast<PtDate*>(p));
                    break;
                case MemberKind::kBETRAG:
                    q->SetValueBetrag(n, *static_cast<double*>(p));
                    break;
                case MemberKind::kPROZENT:
                    q->SetValueProzent(n, *static_cast<double*>(p));
                    break;
                default:
                    break;
            }
        }
    }
}

// Where a load puts each scalar member of a layout: its slot in the object and the member's
// place in the map, as a distance from the map's start (a member lies at the same distance in
// every map of its class). Made once per layout, at its first load, from the accessors of its
// members; a load then writes each value there without asking the accessor again.
struct LadePlan {
    struct Ziel {
        uint32_t abstand;  // from the map's start to the member (or the stored word)
        MemberKind kind;
    };
    std::vector<StFormularDimension::ValueRead> reads;  // in slot order, kind and index set
    std::vector<Ziel> ziele;                            // in the same order
    // Stretches of `ziele` of one kind: each converted in a loop of its own.
    struct Lauf {
        uint32_t von, bis;
        MemberKind kind;
    };
    std::vector<Lauf> laeufe;
    // The scalars in member order: their flag reads (field type and index set) and entries.
    std::vector<StFormularDimension::FlagRead> flagReads;
    struct Eintrag {
        const char* name;
        int index;
        uint32_t abstand;
    };
    std::vector<Eintrag> liste;
    // The relations' positions in the member list, in list order: every exchange walks them, and
    // a plot's hundred and more scalars need not be passed over to find its nine relations.
    std::vector<uint16_t> relationen;
};

// A member's distance from its map's start; false when it lies outside the map (then the plan
// is not made and the accessors answer, as before).
bool AbstandIn(MapBase& map, const MemberDef& d, uint32_t& out) {
    const char* base = reinterpret_cast<const char*>(&map);
    const char* at = static_cast<const char*>(Speicherort(d, map));
    if (!at || at < base || at - base > static_cast<std::ptrdiff_t>(UINT32_MAX)) return false;
    out = static_cast<uint32_t>(at - base);
    return true;
}

std::unique_ptr<LadePlan> MachePlan(MapBase& map, const MapLayout& layout) {
    auto plan = std::make_unique<LadePlan>();
    plan->reads.reserve(layout.slotOrder.size());
    plan->ziele.reserve(layout.slotOrder.size());
    for (uint16_t i : layout.slotOrder) {
        const MemberDef& d = layout.members[i];
        LadePlan::Ziel z{0, d.kind};
        if (!AbstandIn(map, d, z.abstand)) return nullptr;
        StFormularDimension::ValueRead r{};
        r.kind = SlotKindOf(d.kind);
        r.index = d.index;
        plan->reads.push_back(r);
        plan->ziele.push_back(z);
    }
    for (uint32_t k = 0; k < plan->ziele.size(); ++k)
        if (plan->laeufe.empty() || plan->laeufe.back().kind != plan->ziele[k].kind)
            plan->laeufe.push_back({k, k + 1, plan->ziele[k].kind});
        else
            plan->laeufe.back().bis = k + 1;
    for (const MemberDef& d : layout.members) {
        if (!IsScalar(d.kind)) continue;
        uint32_t abstand = 0;
        if (!AbstandIn(map, d, abstand)) return nullptr;
        plan->flagReads.push_back({FeldTypVon(d.kind), d.index, {0, 0}});
        plan->liste.push_back({d.name, d.index, abstand});
    }
    for (size_t i = 0; i < layout.members.size(); ++i)
        if (!IsScalar(layout.members[i].kind)) plan->relationen.push_back(static_cast<uint16_t>(i));
    return plan;
}

// The plan of `layout` (made with `map`, a map of its class, at the first ask); none for a
// layout whose members cannot be placed so. Plans live as long as the process, as layouts do.
const LadePlan* PlanFuer(MapBase& map, const MapLayout& layout) {
    // The plans asked for lately, by layout, found without the lock: a walk loads map after map
    // of a few classes (a record and its parts). Each slot holds a pair made once and never
    // freed, so a reader sees either an older pair or the new one, whole; shared by all threads.
    struct Gemerkt {
        const MapLayout* layout;
        const LadePlan* plan;
    };
    constexpr size_t kGemerkt = 64;
    static std::atomic<const Gemerkt*> gemerkt[kGemerkt] = {};
    std::atomic<const Gemerkt*>& fach = gemerkt[(reinterpret_cast<uintptr_t>(&layout) / alignof(MapLayout)) % kGemerkt];
    if (const Gemerkt* g = fach.load(std::memory_order_acquire); g && g->layout == &layout) return g->plan;
    static std::mutex lock;
    static auto* plaene =
        new std::unordered_map<const MapLayout*, std::pair<std::unique_ptr<LadePlan>, std::unique_ptr<Gemerkt>>>();  // never destroyed
    std::lock_guard<std::mutex> hold(lock);
    auto it = plaene->find(&layout);
    if (it == plaene->end()) {
        std::unique_ptr<LadePlan> plan = MachePlan(map, layout);
        auto paar = std::make_unique<Gemerkt>(Gemerkt{&layout, plan.get()});
        it = plaene->emplace(&layout, std::make_pair(std::move(plan), std::move(paar))).first;
    }
    fach.store(it->second.second.get(), std::memory_order_release);
    return it->second.first.get();
}

// A value read from its slot into the member at `p`, converted as the member's own exchange
// converts it.
inline void SetzeGelesen(void* p, MemberKind kind, const StFormularDimension::ValueRead& r) {
    switch (kind) {
        case MemberKind::kINT32:
            *static_cast<int*>(p) = static_cast<int>(r.bits);
            break;
        case MemberKind::kINT16:
            *static_cast<unsigned short*>(p) = static_cast<unsigned short>(static_cast<int>(r.bits) & 0xFFFF);
            break;
        case MemberKind::kLONG:
            *static_cast<long*>(p) = static_cast<long>(r.bits);
            break;
        case MemberKind::kSTRING: {
            // Most texts of a record are empty: an empty member then stays as it is.
            PtString& text = *static_cast<PtString*>(p);
            if (r.text)
                text = *r.text;
            else if (!text.IsEmpty())
                text = PtString();
            break;
        }
        case MemberKind::kDATE:
            *static_cast<PtDate*>(p) = r.found ? StFormularDimension::DateOfValue(r.bits) : PtDate();
            break;
        case MemberKind::kBETRAG:
        case MemberKind::kPROZENT:
            *static_cast<double*>(p) = StFormularDimension::DoubleOfValue(r.bits);
            break;
        default:
            break;
    }
}

// The load of the scalars (without a member list): their values read from the object in one
// pass over its value block, each member set as its own exchange would. False, setting nothing,
// while the object holds its values as arrays (the members are then exchanged one by one).
bool LoadScalars(const StFormularDimension* obj, MapBase& map, const MapLayout& layout) {
    const std::vector<uint16_t>& order = layout.slotOrder;
    using R = StFormularDimension::ValueRead;
    constexpr size_t kBatch = 64;
    // A plot or a building has over a hundred scalars: they stay on the stack too (8 KiB), where a
    // block from the heap, zeroed first, cost each of their maps a third of its reads.
    constexpr size_t kOnStack = 256;
    if (const LadePlan* plan = PlanFuer(map, layout)) {
        // All reads at once.
        const size_t n = plan->reads.size();
        R local[kOnStack];
        std::unique_ptr<R[]> spill;
        R* reads = local;
        if (n > kOnStack) {
            spill.reset(new R[n]);  // every read is copied in below: nothing to zero
            reads = spill.get();
        }
        std::memcpy(static_cast<void*>(reads), plan->reads.data(), n * sizeof(R));
        if (!obj->GetValues(reads, n)) return false;
        char* base = reinterpret_cast<char*>(&map);
        const LadePlan::Ziel* ziel = plan->ziele.data();
        for (const LadePlan::Lauf& lauf : plan->laeufe) {
            // The numbers of a stretch in a loop of their kind; the rest value by value.
            auto alle = [&](auto setze) {
                for (uint32_t k = lauf.von; k < lauf.bis; ++k) setze(base + ziel[k].abstand, reads[k]);
            };
            switch (lauf.kind) {
                case MemberKind::kINT32:
                    alle([](char* p, const R& r) { *reinterpret_cast<int*>(p) = static_cast<int>(r.bits); });
                    break;
                case MemberKind::kBETRAG:
                case MemberKind::kPROZENT:
                    alle([](char* p, const R& r) { *reinterpret_cast<double*>(p) = StFormularDimension::DoubleOfValue(r.bits); });
                    break;
                default:
                    alle([&lauf](char* p, const R& r) { SetzeGelesen(p, lauf.kind, r); });
                    break;
            }
        }
        return true;
    }
    R reads[kBatch];
    for (size_t from = 0; from < order.size(); from += kBatch) {
        const size_t n = std::min(kBatch, order.size() - from);
        for (size_t k = 0; k < n; ++k) {
            const MemberDef& d = layout.members[order[from + k]];
            // GetValues sets the rest of each read.
            reads[k].kind = SlotKindOf(d.kind);
            reads[k].index = d.index;
        }
        if (!obj->GetValues(reads, n)) return false;
        for (size_t k = 0; k < n; ++k)
            SetzeGelesen(Speicherort(layout.members[order[from + k]], map), layout.members[order[from + k]].kind, reads[k]);
    }
    return true;
}

// A load's entries of the member list: each scalar member with the flags its object holds, as
// the exchange of each member notes them (an entry of the same name is updated, others are
// added in member order), read from the object in one search for all members. The entries of
// a reload stand where the load before made them: each is looked for there first.
void NoteMemberFlags(FormularDimensionMapBase& map, const MapLayout& layout, StDataExchange* ctx) {
    const StFormularDimension* obj = map.GetObject();
    MemberList& list = map.GetMemberList();
    // A record's handful of members stays on the stack.
    StFormularDimension::FlagRead local[64];
    std::vector<StFormularDimension::FlagRead> spill;
    StFormularDimension::FlagRead* reads = local;
    if (layout.members.size() > std::size(local)) {
        spill.resize(layout.members.size());
        reads = spill.data();
    }
    const LadePlan* plan = PlanFuer(map, layout);
    size_t nReads = 0;
    if (plan) {
        nReads = plan->flagReads.size();
        std::memcpy(static_cast<void*>(reads), plan->flagReads.data(), nReads * sizeof(*reads));
    } else {
        for (const MemberDef& d : layout.members)
            if (IsScalar(d.kind)) reads[nReads++] = {FeldTypVon(d.kind), d.index, {0, 0}};
    }
    if (obj) obj->GetFlagWords(reads, nReads);
    const bool empty = list.empty();
    if (empty) list.reserve(nReads);
    auto note = [&](size_t k, const char* name, int index, void* p) {
        const StFormularDimension::FlagRead& r = reads[k];
        MapFlags flags;
        flags.m_wFlags[0] = r.words[0];
        flags.m_wFlags[1] = r.words[1];
        if (empty) {
            list.push_back({name, p, r.typ, index, flags});
        } else if (k < list.size() && list[k].m_Name == name) {
            MemberListEntry& e = list[k];
            e.m_pMember = p;
            e.m_Typ = r.typ;
            e.m_nIndex = index;
            e.m_Flags = flags;
        } else {
            map.AddFlags(ctx->m_Action, list, flags, index, name, p, r.typ);
        }
    };
    if (plan) {
        char* base = reinterpret_cast<char*>(&map);
        for (size_t k = 0; k < nReads; ++k) {
            const LadePlan::Eintrag& e = plan->liste[k];
            note(k, e.name, e.index, base + e.abstand);
        }
        return;
    }
    size_t k = 0;
    for (const MemberDef& d : layout.members) {
        if (!IsScalar(d.kind)) continue;
        note(k, d.name, d.index, Speicherort(d, map));
        ++k;
    }
}

// The store of the scalars: every value handed to the object at once, so that a new record's
// value block is made once instead of growing with each member; then the flags the member list
// holds, as the exchange of each member would write them.
void StoreScalars(FormularDimensionMapBase& map, const MapLayout& layout) {
    StFormularDimension* obj = map.GetObject();
    using W = StFormularDimension::ValueWrite;
    using K = StFormularDimension::SlotKind;
    constexpr size_t kBatch = 64;
    W writes[kBatch];
    size_t n = 0;
    for (const MemberDef& d : layout.members) {
        if (!IsScalar(d.kind)) continue;
        const void* p = Speicherort(d, map);
        W& w = writes[n];
        w = W{K::kInt, d.index, 0, nullptr};
        switch (d.kind) {
            case MemberKind::kINT32:
                w.bits = static_cast<uint64_t>(static_cast<int64_t>(*static_cast<const int*>(p)));
                break;
            case MemberKind::kINT16:
                w.bits = *static_cast<const unsigned short*>(p);
                break;
            case MemberKind::kLONG:
                w.kind = K::kLong;
                w.bits = static_cast<uint64_t>(static_cast<int64_t>(*static_cast<const long*>(p)));
                break;
            case MemberKind::kSTRING:
                w.kind = K::kStr;
                w.text = static_cast<const PtString*>(p);
                break;
            case MemberKind::kDATE:
                w.kind = K::kDate;
                w.bits = StFormularDimension::DateValue(*static_cast<const PtDate*>(p));
                break;
            case MemberKind::kBETRAG:
                w.kind = K::kBetrag;
                w.bits = StFormularDimension::DoubleValue(*static_cast<const double*>(p));
                break;
            case MemberKind::kPROZENT:
                w.kind = K::kProzent;
                w.bits = StFormularDimension::DoubleValue(*static_cast<const double*>(p));
                break;
            default:
                continue;
        }
        if (++n == kBatch) {
            obj->SetValues(writes, n);
            n = 0;
        }
    }
    if (n) obj->SetValues(writes, n);
    if (map.ValidMemberList()) {
        // Each member's entry stands where the load made it: looked for there first.
        const MemberList& list = map.GetMemberList();
        size_t k = 0;
        for (const MemberDef& d : layout.members) {
            if (!IsScalar(d.kind)) continue;
            if (k < list.size() && list[k].m_Name == d.name)
                map.SetFlagsDb(list[k].m_Flags, list[k].m_nIndex, list[k].m_Typ);
            else
                map.PrepareFlagsForStore(d.name);
            ++k;
        }
    }
}

// Relation entry, the child's own list, end block.
template <class ChildList>
void ListRelation(MapBase& map, int typ, const MemberDef& d, const PtString& childName, ChildList childList) {
    SteuernDatenListe* list = map.GetCurrentDatenListe();
    if (!list) return;
    SteuernDatenListObjectBeziehungEntry* rel =
        CreateSteuernDatenListObjectBeziehungEntry(typ, PtString(d.name), childName, PtString(d.label), nullptr);
    if (rel && !map.IsNamesOnly()) rel->m_pMap = &map;
    DataListAddTail(list, rel);
    childList(list);
    DataListAddTail(list, CreateSteuernDatenListEndBlockEntry(rel));
}

bool NameMatches(SteuParamsGenericInterface* p, const MemberDef& d) { return p && !p->m_bFound && p->m_MemberName == d.name; }

void JoinDimensionSet(StFormularDimension* parent, StFormularDimension* child) {
    if (parent->GetDimensionSet().Find(child) != 0) {
        parent->GetDimensionSet().Append(child, 1);
        parent->MarkDirty();
        SetDimensionFlagBit1(parent, 1);
    }
}

void OwnedSetStep(MapBase& map, const MemberDef& d, StDataExchange* ctx, const std::string* path) {
    MapSet* s = d.ownedSet(map);
    StFormularDimension* obj = map.GetObject();
    switch (ctx->m_Action) {
        case A::ActionAttach: {
            StSubObjectMengeEintrag* entry = nullptr;
            if (obj->GetSubObjectMengeEintrag(entry, d.index) == 0) {
                s->ChangeSetEintrag(entry);
                entry->Release(-1, -1);
            }
            break;
        }
        case A::ActionRefresh:
            s->RefreshOpenObjects();
            break;
        case A::ActionLoadAll:
            s->LoadAllObjects(ctx);
            break;
        case A::ActionStore:
            s->StoreOpenObjects(ctx);
            break;
        case A::ActionStoreSets:
            s->StoreSet();
            break;
        case A::ActionResetFlags:
            if (map.ValidMemberList()) s->RemoveFlags(ctx->m_nFlags);
            break;
        case A::ActionCreateDummies:
            if (s->GetNum() == 0) s->AddNewElement();
            break;
        case A::ActionGetMapSet: {
            auto* p = dynamic_cast<SteuParamsGetMapSet*>(map.GetParams());
            if (p && NameMatches(p, d)) {
                p->m_bFound = true;
                p->m_pResult = s;
            }
            break;
        }
        case A::ActionDataList:
            ListRelation(map, STDLE_OWNEDSET, d, s->GetName(), [&](SteuernDatenListe* l) { s->GetDatenListe(l, map.IsNamesOnly()); });
            break;
        default:
            break;
    }
    s->SetObjektPfadParent(path);
}

void SubObjectStep(MapBase& map, const MemberDef& d, StDataExchange* ctx, const std::string* path) {
    StFormularDimension* obj = map.GetObject();
    const A a = ctx->m_Action;
    if (a == A::ActionAttach) {
        delete d.subGet(map);
        d.subSet(map, nullptr);
    }
    MapBase* child = d.subGet(map);
    // The child is there but cannot be read: nothing is made in its place, and the map says so.
    bool unreadable = false;
    if (!child && a != A::ActionRelease) {
        StFormularDimension* dim = nullptr;
        const int rc = obj->GetDimension(dim, d.index);
        unreadable = rc == kMapSetLesefehler;
        if (unreadable) map.NoteUnreadablePart();
        if (rc == 0) {
            if (IsStoreAction(a)) {
                // The child map was dropped: its object leaves the dimension set.
                if (obj->GetDimensionSet().Find(dim) == 0) {
                    obj->GetDimensionSet().Remove(1);
                    obj->MarkDirty();
                    SetDimensionFlagBit1(obj, 1);
                }
            } else {
                child = d.subWrap(dim);
                d.subSet(map, child);
                TakeUnreadable(map, child);
            }
            dim->Release(-1, -1);
        }
    }
    switch (a) {
        case A::ActionRefresh:
            if (child) child->RefreshMap();
            TakeUnreadable(map, child);
            break;
        case A::ActionLoadAll:
            if (child) child->LoadAllMap(ctx);
            TakeUnreadable(map, child);
            break;
        case A::ActionCreateDummies:
            if (unreadable) break;
            if (!child) {
                child = d.subNew(GetObjectBase(obj));
                d.subSet(map, child);
            }
            child->CreateDummyObject();
            break;
        case A::ActionGetSubObject: {
            auto* p = dynamic_cast<SteuParamsGetSubObject*>(map.GetParams());
            if (p && NameMatches(p, d)) {
                p->m_bFound = true;
                if (!child && p->m_bCreate && !unreadable) {
                    child = d.subNew(GetObjectBase(obj));
                    d.subSet(map, child);
                    if (p->m_bStore) child->StoreMap(1, 0);
                    p->m_bCreated = true;
                }
                if (child) p->m_pResult = child;
            }
            break;
        }
        case A::ActionResetFlags:
            if (child && map.ValidMemberList()) child->ResetMapFlags(ctx->m_nFlags);
            break;
        case A::ActionStore:
            if (child) {
                child->GetObject()->SetDimensionIndex(d.index);
                child->StoreMap(1, 0, ctx);
                JoinDimensionSet(obj, child->GetObject());
            }
            break;
        case A::ActionRelease:
            delete child;
            d.subSet(map, nullptr);
            child = nullptr;
            break;
        case A::ActionDataList:
            ListRelation(map, STDLE_SUBOBJECT, d, child ? child->GetName() : PtString(""), [&](SteuernDatenListe* l) {
                if (child) child->GetDatenListe(l, map.IsNamesOnly());
            });
            break;
        default:
            break;
    }
    if (child) child->SetObjektPfadParent(path);
}

void EmbeddedStep(MapBase& map, const MemberDef& d, StDataExchange* ctx, const std::string* path) {
    MapBase* e = d.embedded(map);
    StFormularDimension* obj = map.GetObject();
    // Only a part that could not be read at the attach leaves the embedded map without an object.
    if (ctx->m_Action != A::ActionAttach && !e->GetObject()) map.NoteUnreadablePart();
    switch (ctx->m_Action) {
        case A::ActionAttach: {
            StFormularDimension* dim = nullptr;
            const int rc = obj->GetDimension(dim, d.index);
            if (rc == kMapSetLesefehler) {
                // The part is there but cannot be read: a new one made here would be stored
                // beside it. The embedded map stays without an object (stores pass it over).
                e->ChangeObject(nullptr);
                map.NoteUnreadablePart();
                break;
            }
            if (rc != 0) {
                dim = e->CreateObject(GetObjectBase(obj));
                dim->SetDimensionIndex(d.index);
            }
            e->ChangeObject(dim);
            dim->Release(-1, -1);
            StDataExchange attach(0, A::ActionAttach);
            e->MapDataExchange(&attach);
            TakeUnreadable(map, e);
            break;
        }
        case A::ActionRefresh:
            e->RefreshMap();
            TakeUnreadable(map, e);
            break;
        case A::ActionLoadAll:
            e->LoadAllMap(ctx);
            TakeUnreadable(map, e);
            break;
        case A::ActionGetEmbeddedSubObject: {
            auto* p = dynamic_cast<SteuParamsGetEmbeddedSubObject*>(map.GetParams());
            if (p && NameMatches(p, d)) {
                p->m_bFound = true;
                p->m_pResult = e;
            }
            break;
        }
        case A::ActionResetFlags:
            if (map.ValidMemberList()) e->ResetMapFlags(ctx->m_nFlags);
            break;
        case A::ActionStore:
        case A::ActionStoreSets:
            if (e->GetObject()) {
                e->StoreMap(1, 0, ctx);
                JoinDimensionSet(obj, e->GetObject());
            }
            break;
        case A::ActionDataList:
            ListRelation(map, STDLE_EMBEDDED, d, e->GetName(), [&](SteuernDatenListe* l) { e->GetDatenListe(l, map.IsNamesOnly()); });
            break;
        default:
            break;
    }
    if (e->GetObject()) e->SetObjektPfadParent(path);
}

void ReferenceStep(MapBase& map, const MemberDef& d, StDataExchange* ctx, const std::string* path) {
    QRefMapSet* r = d.refSet(map);
    const bool onDemand = d.kind == MemberKind::kOD;
    StFormularDimension* obj = map.GetObject();
    switch (ctx->m_Action) {
        case A::ActionAttach: {
            if (IsVerweisDimensionClass(obj->GetClassId())) {
                StSubObjectMengeEintrag* entry = nullptr;
                if (ST_GetSubObjectMengeEintrag(obj, obj->GetOnDemandCSet(), entry, d.index, GetObjectBase(obj)) == 0) {
                    if (onDemand)
                        static_cast<QRefMapOnDemand*>(r)->ChangeOnDemandEintrag(entry);
                    else
                        r->ChangeSetEintrag(entry);
                    entry->SetParent(obj);
                    entry->Release(-1, -1);
                }
            }
            break;
        }
        case A::ActionRefresh:
            if (onDemand)
                static_cast<QRefMapOnDemand*>(r)->RefreshObject();
            else
                r->RefreshOpenObjects();
            break;
        case A::ActionLoadAll:
            if (!onDemand) r->RefreshOpenObjects();
            break;
        case A::ActionStore:
            if (onDemand)
                static_cast<QRefMapOnDemand*>(r)->StoreObject(1, 1, ctx);
            else
                r->StoreOpenObjects(ctx);
            r->StoreSet();
            break;
        case A::ActionStoreSets:
            r->StoreSet();
            break;
        case A::ActionDataList:
            ListRelation(map, onDemand ? STDLE_ONDEMAND : STDLE_REFSET, d, r->GetName(),
                         [&](SteuernDatenListe* l) { r->GetDatenListe(l, map.IsNamesOnly()); });
            break;
        default:
            break;
    }
    r->SetObjektPfadParent(path);
}

}  // namespace

int ExchangeStatus(MapBase& map, StDataExchange* ctx) {
    StFormularDimension* obj = map.GetObject();
    if (!obj) return -1;
    const A a = ctx->m_Action;
    if (IsLoadAction(a)) {
        uint16_t s = obj->GetStatus();
        if (s & kDimFlagKeepChildrenFlag) s &= static_cast<uint16_t>(~kDimFlagChildrenChanged);
        s &= static_cast<uint16_t>(~kDimFlagStored);
        obj->SetStatus(s);
    }
    if (a == A::ActionResetFlags && map.ValidMemberList()) map.ResetFlags(ctx->m_nFlags);
    return 0;
}

void ReleaseWithoutObject(MapBase& map, const MapLayout& layout) {
    for (uint16_t i : layout.subObjects) {
        const MemberDef& d = layout.members[i];
        delete d.subGet(map);
        d.subSet(map, nullptr);
    }
}

void LoseEntries(MapBase& map, const MapLayout& layout) {
    for (const MemberDef& d : layout.members) {
        if (d.kind == MemberKind::kSET)
            d.ownedSet(map)->LoseEintrag();
        else if (d.kind == MemberKind::kOD || d.kind == MemberKind::kREFSET)
            d.refSet(map)->LoseEintrag();
    }
}

void NoteMemberFlags(MapBase& base, const MapLayout& layout) {
    StDataExchange ctx(0, A::ActionAttach);
    NoteMemberFlags(static_cast<FormularDimensionMapBase&>(base), layout, &ctx);
}

int Exchange(MapBase& base, const MapLayout& layout, StDataExchange* ctx) {
    auto& map = static_cast<FormularDimensionMapBase&>(base);
    if (ExchangeStatus(map, ctx) != 0) return -1;
    // An attach, refresh or load reads every part anew (or finds it held): the steps below note
    // again what they cannot read, so a part that reads again no longer counts as missing.
    if (IsLoadAction(ctx->m_Action)) map.NoteUnreadablePart(false);
    if (ctx->m_Action == A::ActionAttach && map.IsNew() && layout.finished) {
        // A new object takes its entries one by one as the steps below and the first store make
        // them: room for all of them at once spares a block per entry that comes later.
        StFormularDimension* obj = map.GetObject();
        obj->ReserveEntries(layout.ownEntries + (IsVerweisDimensionClass(obj->GetClassId()) ? layout.referenceEntries : 0));
    }

    // A record being made over an object that holds no value yet: every member keeps the value
    // it was made with, which is what reading the empty object would give it.
    const bool nothingToRead = ctx->m_Action == A::ActionAttach && (ctx->m_nFlags & StDataExchange::kConstructing) && map.IsNew() &&
                               layout.finished && !map.ValidMemberList() && map.GetObject()->HoldsNoValues();
    if (IsStoreAction(ctx->m_Action))
        StoreScalars(map, layout);
    else if (nothingToRead)
        ;
    else if (TouchesScalars(ctx->m_Action) && layout.finished && IsLoadAction(ctx->m_Action) && LoadScalars(map.GetObject(), map, layout)) {
        // A map that keeps the members' flags notes them when its list is first asked for.
        if (map.ValidMemberList()) map.LeaveMemberListOpen();
    } else if (TouchesScalars(ctx->m_Action))
        for (const MemberDef& d : layout.members)
            if (IsScalar(d.kind)) ExchangeScalar(map, d, ctx);

    // The path the relations get as their parent: made once per exchange, shared by all.
    const std::string* path = nullptr;
    bool pathMade = false;
    auto parentPath = [&]() {
        if (!pathMade) path = NamedMap::InternObjektPfad(map.GetObjektPfadParent(), layout.className);
        pathMade = true;
        return path;
    };
    auto relation = [&](const MemberDef& d) {
        switch (d.kind) {
            case MemberKind::kSET:
                OwnedSetStep(map, d, ctx, parentPath());
                break;
            case MemberKind::kSUB:
                SubObjectStep(map, d, ctx, parentPath());
                break;
            case MemberKind::kEMB:
                EmbeddedStep(map, d, ctx, parentPath());
                break;
            case MemberKind::kOD:
            case MemberKind::kREFSET:
                ReferenceStep(map, d, ctx, parentPath());
                break;
            default:
                break;
        }
    };
    // The relations in list order: from the plan where the layout has one, else by a walk over
    // every member.
    if (const LadePlan* plan = layout.finished ? PlanFuer(map, layout) : nullptr) {
        for (uint16_t i : plan->relationen) relation(layout.members[i]);
    } else {
        for (const MemberDef& d : layout.members) relation(d);
    }
    return 0;
}

void AskAheadSubMaps(MapBase& map, const MapLayout& layout, int step) {
    for (uint16_t i : layout.subObjects) {
        const MapBase* child = layout.members[i].subGet(map);
        if (!child) continue;
        if (step == 0) {
            __builtin_prefetch(child);
            __builtin_prefetch(reinterpret_cast<const char*>(child) + 64);
        } else if (const StFormularDimension* o = child->GetObject()) {
            __builtin_prefetch(o);
            o->PrefetchParts();
        }
    }
}

void UnjoinedParts(MapBase& map, const MapLayout& layout, std::vector<PtObject*>& out) {
    StFormularDimension* obj = map.GetObject();
    if (!obj) return;
    std::vector<PtOid> owned;
    obj->CollectOwned(owned);
    for (const MemberDef& d : layout.members) {
        if (d.kind != MemberKind::kEMB) continue;
        MapBase* e = d.embedded(map);
        StFormularDimension* part = e->GetObject();
        if (!part) continue;
        if (std::find(owned.begin(), owned.end(), part->GetOid()) == owned.end()) out.push_back(part);
        e->CollectUnjoinedParts(out);
    }
}

bool LiesWerte(const StFormularDimension& object, const MapLayout& layout, MapBase& map) {
    return layout.finished && LoadScalars(&object, map, layout);
}

bool MatchesObject(MapBase& map, const MapLayout& layout, bool keptElsewhere) {
    StFormularDimension* obj = map.GetObject();
    if (!obj) return false;
    using Dim = StFormularDimension;
    for (const MemberDef& d : layout.members) {
        bool same = true;
        switch (d.kind) {
            case MemberKind::kINT32:
                same = obj->GetInt(d.index) == *static_cast<const int*>(Speicherort(d, map));
                break;
            case MemberKind::kINT16:
                same = obj->GetInt(d.index) == static_cast<int>(*static_cast<const unsigned short*>(Speicherort(d, map)));
                break;
            case MemberKind::kLONG:
                same = obj->GetLong(d.index) == *static_cast<const long*>(Speicherort(d, map));
                break;
            case MemberKind::kSTRING:
                same = obj->GetString(d.index) == *static_cast<const PtString*>(Speicherort(d, map));
                break;
            case MemberKind::kDATE:
                same = Dim::DateValue(obj->GetDate(d.index)) == Dim::DateValue(*static_cast<const PtDate*>(Speicherort(d, map)));
                break;
            case MemberKind::kBETRAG:
                // By bits: a NaN or a negative zero written into the member is a change too.
                same = Dim::DoubleValue(obj->GetBetrag(d.index)) == Dim::DoubleValue(*static_cast<const double*>(Speicherort(d, map)));
                break;
            case MemberKind::kPROZENT:
                same = Dim::DoubleValue(obj->GetProzent(d.index)) == Dim::DoubleValue(*static_cast<const double*>(Speicherort(d, map)));
                break;
            case MemberKind::kSET:
                same = keptElsewhere ? d.ownedSet(map)->HoldsNothingAlone() : d.ownedSet(map)->HoldsNothing();
                break;
            case MemberKind::kOD:
            case MemberKind::kREFSET:
                same = keptElsewhere ? d.refSet(map)->HoldsNothingAlone() : d.refSet(map)->HoldsNothing();
                break;
            case MemberKind::kEMB:
                same = keptElsewhere ? d.embedded(map)->NothingToLose() : d.embedded(map)->MatchesStored();
                break;
            case MemberKind::kSUB: {
                // A child map must be the object's own sub-object, unchanged; a map without its
                // child while the object has one has dropped it (a store would remove it).
                MapBase* child = d.subGet(map);
                StFormularDimension* dim = nullptr;
                const bool listed = obj->GetDimension(dim, d.index) == 0;
                if (listed) dim->Release(-1, -1);
                same = child ? listed && dim == child->GetObject() && (keptElsewhere ? child->NothingToLose() : child->MatchesStored())
                             : !listed;
                break;
            }
        }
        if (!same) return false;
    }
    return true;
}

bool Locate(MapBase& map, const MapLayout& layout, const char* name, const void* address, int& index, FeldTyp& typ) {
    for (const MemberDef& d : layout.members) {
        if (!IsScalar(d.kind)) continue;
        const bool hit = name ? std::strcmp(name, d.name) == 0 : (address && Speicherort(d, map) == address);
        if (hit) {
            index = d.index;
            typ = FieldTypeOf(d.kind);
            return true;
        }
    }
    return false;
}

}  // namespace kordavel
