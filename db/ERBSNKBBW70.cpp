// Joint-assets statement: the record and its companion sets.
#include "ERBSNKBBW70.h"

KV_DEFINE_LAYOUT_NOEXCHANGE(ERBSNKBBW70, 1, ERBSNKBBW70_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKBBW70)

ERBSNKBBW70::ERBSNKBBW70(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKBBW70::ERBSNKBBW70(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKBBW70::~ERBSNKBBW70() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

int ERBSNKBBW70::MapDataExchange(StDataExchange* ctx) {
    // The statement keeps its members' flags (typed zeros) in the member list.
    if (ctx->m_Action == StDataExchange::ActionAttach && GetObject()) SetUseMemberList(1);
    return ::kordavel::Exchange(*this, Layout(), ctx);
}

void ERBSNKBBW70::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    if (IsNew()) initMembers();
}
