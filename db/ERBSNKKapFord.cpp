// Capital claims and debts: the record, its sets and the valuation of § 12 BewG.
#include "ERBSNKKapFord.h"

// Binds the record to the shared exchange for its lifetime: construction makes or wraps the form
// object and then attaches, destruction releases.
KV_DEFINE_LAYOUT(ERBSNKKapFord, 1, ERBSNKKapFord_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKKapFord)

ERBSNKKapFord::ERBSNKKapFord(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKKapFord::ERBSNKKapFord(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKKapFord::~ERBSNKKapFord() {
    // Runs for both constructors alike, since each of them attached through Init; the context is a
    // local that lasts just for this pass.
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKKapFord::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}

void ERBSNKKapFord::ClearComputed() {}
void ERBSNKKapFord::NoteMissing(const std::string&) {}
void ERBSNKKapFord::Calc(PtDate) {}
double ERBSNKKapFord::CalcAnnuitaet(PtDate) { return 0; }
double ERBSNKKapFord::GetVervielfaeltiger(short, short, short) { return 0; }
double ERBSNKKapFord::GetMultiplikatorBarwert(short, short, short) { return 0; }
double ERBSNKKapFord::GetAbzinsung(short, short, short) { return 0; }
