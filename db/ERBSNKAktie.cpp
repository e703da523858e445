// Generic asset or debt line: the record and its companion sets.
#include "ERBSNKAktie.h"

// Puts a record under the shared exchange: the database constructor makes a fresh
// StFormularVerweisDimension, the other wraps a given object, and both attach in Init, which the
// destructor answers with a release.
KV_DEFINE_LAYOUT(ERBSNKAktie, 1, ERBSNKAktie_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKAktie)

ERBSNKAktie::ERBSNKAktie(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKAktie::ERBSNKAktie(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKAktie::~ERBSNKAktie() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKAktie::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
