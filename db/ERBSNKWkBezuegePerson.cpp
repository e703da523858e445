// Person of a recurring benefit and its companions.
#include "ERBSNKWkBezuegePerson.h"

// Attaches a person record to its object and then settles two start values, in that order, because
// both tests depend on the attached state.
KV_DEFINE_LAYOUT(ERBSNKWkBezuegePerson, 1, ERBSNKWkBezuegePerson_LAYOUT)
KV_DEFINE_COMPANIONS(ERBSNKWkBezuegePerson)

ERBSNKWkBezuegePerson::ERBSNKWkBezuegePerson(PtBase* db) : FormularDimensionMapBase(new StFormularDimension(db), 0) { Init(); }

ERBSNKWkBezuegePerson::ERBSNKWkBezuegePerson(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBSNKWkBezuegePerson::~ERBSNKWkBezuegePerson() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBSNKWkBezuegePerson::Init() {
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
    if (IsNew()) m_Geburtstag = PtDate();
    // A named person with role 0 gets role 2; role 1 stays 1, and a person without a name keeps 0.
    if (!m_Name.IsEmpty() && m_nRolle == 0) m_nRolle = 2;
}
