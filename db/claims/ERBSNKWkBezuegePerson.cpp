// Person of a recurring benefit and its companions.
#include "ERBSNKWkBezuegePerson.h"

KV_DEFINE_RECORD(ERBSNKWkBezuegePerson, 1, ERBSNKWkBezuegePerson_LAYOUT)

void ERBSNKWkBezuegePerson::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (IsNew()) m_Geburtstag = PtDate();
    if (!m_Name.IsEmpty() && m_nRolle == 0) m_nRolle = 2;
}
