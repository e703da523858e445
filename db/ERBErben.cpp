// The acquirer record: construction, defaults and the shared exchange over its member list.
// The computations are in ERBErbenBerechnung.cpp.
#include "ERBErben.h"

KV_DEFINE_LAYOUT(ERBErben, 1, ERBErben_LAYOUT)
KV_DEFINE_COMPANIONS(ERBErben)

ERBErben::ERBErben(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0)
{
    Init();
}

ERBErben::ERBErben(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n)
{
    Init();
}

ERBErben::~ERBErben()
{
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBErben::Init()
{
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    ApplyDefaults();
}

void ERBErben::ApplyDefaults()
{
    // Loading never overwrites stored codes: only a new object starts unchosen.
    if (IsNew()) {
        m_VerwandVerhaeltnis = kNichtGewaehlt;
        m_VerwandVerhaeltnis2 = kNichtGewaehlt;
    }
    m_FreibetragFinanzamt = PtString();
    for (double& v : m_Entlastungswerte) v = 0;
    for (double& v : m_Schuldenabzugswerte) v = 0;
}

void ERBErben::initMembers()
{
    m_VerwandVerhaeltnis = kNichtGewaehlt;
    m_VerwandVerhaeltnis2 = kNichtGewaehlt;
}
