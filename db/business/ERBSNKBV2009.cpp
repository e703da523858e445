// Business-asset record 2009: its member list with the array members and the administrative-asset
// columns, companion sets, registry entry and defaults.
#include "ERBSNKBV2009.h"

#include <algorithm>
#include <string>

#include "ERBSNKArrayMembers.h"

using kordavel::MemberDef;
using kordavel::MemberKind;

namespace {

using Self = ERBSNKBV2009;

// Storage order of the scalar kinds: ints, texts, amounts, percents, the date.
int KindRank(MemberKind k) {
    switch (k) {
        case MemberKind::kINT32:
        case MemberKind::kINT16:
            return 0;
        case MemberKind::kSTRING:
            return 1;
        case MemberKind::kBETRAG:
            return 2;
        case MemberKind::kPROZENT:
            return 3;
        case MemberKind::kDATE:
            return 4;
        default:
            return 6;  // relations keep their list order after every scalar
    }
}

template <auto M, int N>
void AddReihe(std::vector<MemberDef>& out, MemberKind kind, const char* name, int first) {
    const auto access = kordavel::Elements1<Self, M>(std::make_integer_sequence<int, N>{});
    for (int i = 0; i < N; ++i)
        out.push_back(kordavel::ElementDef(kind, std::string(name) + "[" + std::to_string(i) + "]", first + i, access[i]));
}

template <int I>
MapBase* Spalte(MapBase& m) {
    return &static_cast<Self&>(m).m_objERBSNKVerwVerm[I];
}

// Column I of the administrative assets as an embedded record at dimension `dim`.
template <int I>
MemberDef SpalteDef(int dim) {
    MemberDef d{MemberKind::kEMB, kordavel::KeepName("m_objERBSNKVerwVerm[" + std::to_string(I) + "]"), dim, "ERBSNKVerwVerm"};
    d.embedded = &Spalte<I>;
    return d;
}

}  // namespace

const kordavel::MapLayout& KvLayoutOf(ERBSNKBV2009*) {
    static const kordavel::MapLayout layout = [] {
        kordavel::MapLayout l{"ERBSNKBV2009", 1, {ERBSNKBV2009_LAYOUT(KV_DEF_F, KV_DEF_R)}};
        std::vector<MemberDef>& m = l.members;
        AddReihe<&Self::m_Wirtschaftsjahr, 5>(m, MemberKind::kINT32, "m_Wirtschaftsjahr", 24);
        AddReihe<&Self::m_LoehneUndGehaelterWj, 5>(m, MemberKind::kBETRAG, "m_LoehneUndGehaelterWj", 28);
        std::stable_sort(m.begin(), m.end(), [](const MemberDef& a, const MemberDef& b) {
            const int ra = KindRank(a.kind), rb = KindRank(b.kind);
            if (ra != rb) return ra < rb;
            return ra < 6 && a.index < b.index;
        });
        // The columns around the head: dimensions 2, 3, 4 before it, 6 after it.
        auto head = std::find_if(m.begin(), m.end(), [](const MemberDef& d) { return std::string(d.name) == "m_objERBSNKBBW1"; });
        head = m.insert(head, {SpalteDef<0>(2), SpalteDef<1>(3), SpalteDef<2>(4)}) + 3;
        m.insert(head + 1, SpalteDef<3>(6));
        return kordavel::Finished(std::move(l));
    }();
    return layout;
}

KV_DEFINE_COMPANIONS(ERBSNKBV2009)

static const int kRegistered =
    kordavel::RegisterLayout({"ERBSNKBV2009", 1, &ERBSNKBV2009::Layout, [](PtBase* db) -> MapBase* { return new ERBSNKBV2009(db); },
                              [](StFormularDimension* o) -> MapBase* { return new ERBSNKBV2009(o, 1); }});

void ERBSNKBV2009::initMembers() {
    m_ArtDerErmittlung = 1;
    m_ArtDesUnternehmens = 1;
    m_SitzDesUnternehmens = 1;
    m_objERBSNKBBW1.m_Zaehler = 1;
    m_objERBSNKBBW1.m_Nenner = 1;
}

void ERBSNKBV2009::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    SetUseMemberList(1);         // per-member flags (typed zeros) are held from now on
    if (IsNew()) initMembers();  // in memory; stored with the next store
    // The working results of the loaded values; the estate item keeps its value and shares.
    BerechnenOhneWeitergabe();
}
