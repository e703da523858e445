// Farm-dwelling split of a plot: its member list, companion sets and registry entry.
#include "ERBSNKLaFoGebaeude.h"

#include <string>

#include "ERBSNKArrayMembers.h"

using kordavel::MemberKind;

const kordavel::MapLayout& KvLayoutOf(ERBSNKLaFoGebaeude*) {
    using C = ERBSNKLaFoGebaeude;
    static const kordavel::MapLayout layout = [] {
        kordavel::MapLayout l{"ERBSNKLaFoGebaeude", 1, {}};
        const auto seq = std::make_integer_sequence<int, 2>{};
        auto add = [&](MemberKind kind, const char* name, int first, const auto& access) {
            for (int i = 0; i < 2; ++i)
                l.members.push_back(kordavel::ElementDef(kind, std::string(name) + "[" + std::to_string(i) + "]", first + i, access[i]));
        };
        add(MemberKind::kSTRING, "m_LageplanNr", 0, kordavel::Elements1<C, &C::m_LageplanNr>(seq));
        add(MemberKind::kINT16, "m_RaeumlicheVerbindung", 0, kordavel::Elements1<C, &C::m_RaeumlicheVerbindung>(seq));
        add(MemberKind::kLONG, "m_AnteilZaehler", 0, kordavel::Elements1<C, &C::m_AnteilZaehler>(seq));
        add(MemberKind::kLONG, "m_AnteilNenner", 2, kordavel::Elements1<C, &C::m_AnteilNenner>(seq));
        add(MemberKind::kBETRAG, "m_BebauteFlaeche", 0, kordavel::Elements1<C, &C::m_BebauteFlaeche>(seq));
        add(MemberKind::kBETRAG, "m_Verbindlichkeiten", 2, kordavel::Elements1<C, &C::m_Verbindlichkeiten>(seq));
        return kordavel::Finished(std::move(l));
    }();
    return layout;
}

KV_DEFINE_COMPANIONS(ERBSNKLaFoGebaeude)

static const int kRegistered = kordavel::RegisterLayout({"ERBSNKLaFoGebaeude", 1, &ERBSNKLaFoGebaeude::Layout,
                                                         [](PtBase* db) -> MapBase* { return new ERBSNKLaFoGebaeude(db); },
                                                         [](StFormularDimension* o) -> MapBase* { return new ERBSNKLaFoGebaeude(o, 1); }});
