// Foreign tax record: attach-only construction, the shared exchange over its four members.
#include "AuslaendischeERBSNKSt.h"

// Ties the record to the shared exchange: both constructors end in Init, which runs an attach pass
// over the member list, and the destructor runs the matching release pass.
KV_DEFINE_LAYOUT(AuslaendischeERBSNKSt, 1, AuslaendischeERBSNKSt_LAYOUT)
KV_DEFINE_COMPANIONS(AuslaendischeERBSNKSt)

AuslaendischeERBSNKSt::AuslaendischeERBSNKSt(PtBase* db)
    : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0)
{
    Init();
}

AuslaendischeERBSNKSt::AuslaendischeERBSNKSt(StFormularDimension* object, int n)
    : FormularDimensionMapBase(object, n)
{
    Init();
}

AuslaendischeERBSNKSt::~AuslaendischeERBSNKSt()
{
    // Released in this body because the members are destroyed as soon as it ends.
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void AuslaendischeERBSNKSt::Init()
{
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}
