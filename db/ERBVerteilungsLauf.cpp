// The heirs noted during a pass over many items are recomputed and stored once at its end.
#include "ERBVerteilungsLauf.h"

#include "ERBErben.h"

namespace {
thread_local ERBVerteilungsLauf* t_pLauf = nullptr;
}  // namespace

ERBVerteilungsLauf::ERBVerteilungsLauf() {
    if (!t_pLauf) {
        t_pLauf = this;
        m_bAussen = true;
    }
}

ERBVerteilungsLauf::~ERBVerteilungsLauf() {
    if (!m_bAussen) return;
    Abschliessen();
    t_pLauf = nullptr;
}

bool ERBVerteilungsLauf::Laeuft() { return t_pLauf != nullptr; }

bool ERBVerteilungsLauf::Vormerken(ERBErben* heir, bool berechnen) {
    ERBVerteilungsLauf* lauf = t_pLauf;
    // Only maps that sets hold can be kept alive here; a caller's own map is handled at once.
    if (!lauf || !heir || !heir->GetObject() || !heir->IsLayerOwned()) return false;
    auto [it, neu] = lauf->m_Gesehen.emplace(heir->GetObject(), lauf->m_Erben.size());
    if (neu) {
        MapBase::AcquireLayerRef(heir);  // given back at the end of the pass
        lauf->m_Erben.push_back(Eintrag{heir, berechnen});
    } else if (berechnen) {
        lauf->m_Erben[it->second].berechnen = true;
    }
    return true;
}

void ERBVerteilungsLauf::Abschliessen() {
    // Taken out first: a recompute that notes a heir again starts a new round.
    while (!m_Erben.empty()) {
        std::vector<Eintrag> erben = std::move(m_Erben);
        m_Erben.clear();
        m_Gesehen.clear();
        for (const Eintrag& e : erben) {
            if (e.heir->GetObject() && !e.heir->GetObject()->IsDeleted()) {
                if (e.berechnen) e.heir->CalcSonstigeErwerbe();
                e.heir->StoreMap(0, 0);
            }
            MapBase::ReleaseLayerRef(e.heir);
        }
    }
}
