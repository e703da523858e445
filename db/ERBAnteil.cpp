// Record of a share and its extension: layouts, constructors and the extension's reduced
// exchange. The share's operations on items and heirs are in ERBVermoegensgegenstandVerteilung.cpp.
#include "ERBAnteil.h"

#include "ERBAnteilEx.h"

KV_DEFINE_LAYOUT(ERBAnteil, 1, ERBAnteil_LAYOUT)
KV_DEFINE_COMPANIONS(ERBAnteil)

// A share lives in a plain form object, not a reference dimension.
ERBAnteil::ERBAnteil(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { Init(); }

ERBAnteil::ERBAnteil(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBAnteil::~ERBAnteil() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBAnteil::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    if (IsNew() && !m_pobjERBAnteilEx) m_pobjERBAnteilEx = new ERBAnteilEx(GetDatabase());
}
