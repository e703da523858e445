// Recurring benefits: the record, its sets and the capital value of §§ 13-16 BewG.
#include "ERBSNKWkBezuege.h"

// Keeps a benefit record attached to its object: both constructors go through Init, which runs the
// attach exchange and then ClearComputed, and the destructor runs the release exchange.
KV_DEFINE_LAYOUT(ERBSNKWkBezuege, 1, ERBSNKWkBezuege_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKWkBezuege)

ERBSNKWkBezuege::ERBSNKWkBezuege(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBSNKWkBezuege::ERBSNKWkBezuege(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKWkBezuege::~ERBSNKWkBezuege() {
    // The release has to run in this destructor body, while the record's members still exist; they
    // are destroyed before the base class destructor starts.
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKWkBezuege::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    ClearComputed();
}

void ERBSNKWkBezuege::ClearComputed() {}
void ERBSNKWkBezuege::NoteMissing(const std::string&) {}
void ERBSNKWkBezuege::Calc(const PtDate&) {}
unsigned short ERBSNKWkBezuege::GetBarwert(double&, const PtDate&, const ERBSNKWkBezuegePerson*) { return 1; }
int ERBSNKWkBezuege::GetERBSNKWkBezuegePerson(unsigned, ERBSNKWkBezuegePerson*& person) { person = nullptr; return -1; }
double ERBSNKWkBezuege::GetVervielfaeltiger(short, short, short) { return 0; }
double ERBSNKWkBezuege::GetAbzinsung(short, short, short) { return 0; }
