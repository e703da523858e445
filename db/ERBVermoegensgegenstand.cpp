// Record of an estate item: layout, constructors and the exchange, which recomputes the
// division after every refresh so that a reloaded item always carries current shares.
#include "ERBVermoegensgegenstand.h"

KV_DEFINE_LAYOUT_NOEXCHANGE(ERBVermoegensgegenstand, 1, ERBVermoegensgegenstand_LAYOUT)
KV_DEFINE_COMPANIONS(ERBVermoegensgegenstand)

ERBVermoegensgegenstand::ERBVermoegensgegenstand(PtBase* db)
    : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) {
    Init();
}

ERBVermoegensgegenstand::ERBVermoegensgegenstand(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) {
    Init();
}

ERBVermoegensgegenstand::~ERBVermoegensgegenstand() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

// No defaults: a new item starts with every member 0 or empty until its first Calc.
void ERBVermoegensgegenstand::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}

int ERBVermoegensgegenstand::MapDataExchange(StDataExchange* ctx) {
    int r = kordavel::Exchange(*this, Layout(), ctx);
    if (r == 0 && ctx->m_Action == StDataExchange::ActionRefresh) Calc();
    return r;
}
