// Net-asset-value record: member list, companion sets, registry entry and the hooks of load and
// store.
#include "ERBSNKSW2009.h"

#include <set>
#include <utility>

namespace {
PtOid OidOf(const MapBase* m) { return m && m->GetObject() ? m->GetObject()->GetOid() : 0; }

// The actions that follow the holdings into the linked business records and from there into
// their own net asset values: a loop of holdings would run them for ever.
bool FolgtBeteiligungen(StDataExchange::Action a) {
    return a == StDataExchange::ActionStore || a == StDataExchange::ActionRefresh || a == StDataExchange::ActionLoadAll ||
           a == StDataExchange::ActionDataList;
}

// The net asset values (action, object) running on this thread.
thread_local std::set<std::pair<int, PtOid>> t_Laufend;
}  // namespace

KV_DEFINE_RECORD(ERBSNKSW2009, 1, ERBSNKSW2009_LAYOUT)

bool ERBSNKSW2009::BeforeExchange(StDataExchange* ctx) {
    // Holdings stored, reloaded or listed with their children do the same to their own net asset
    // value, which does it to its open holdings. Reached again within a loop of holdings, the
    // record is left to the run further out, which handles it.
    const PtOid oid = OidOf(this);
    if (FolgtBeteiligungen(ctx->m_Action) && oid != 0 && !t_Laufend.emplace(ctx->m_Action, oid).second) return false;
    return true;
}

void ERBSNKSW2009::AfterExchange(StDataExchange* ctx) {
    if (FolgtBeteiligungen(ctx->m_Action)) t_Laufend.erase({ctx->m_Action, OidOf(this)});
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    // A new object gets no defaults; the first computation runs with an empty date, so the stored
    // day count stands. Loading writes nothing: the holdings count at their items' values as last
    // stored, none is valued anew or stored (that is the computation's when it is asked for).
    PtDate leer;
    const bool vorher = m_bBeimLaden;
    m_bBeimLaden = true;
    Berechnen(leer);
    m_bBeimLaden = vorher;
}

std::string ERBSNKSW2009::Bezeichnung() const {
    return m_Firmenname.IsEmpty() ? std::string("Substanzwert ohne Firmennamen") : "Substanzwert „" + m_Firmenname.Str() + "“";
}
