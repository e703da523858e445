// Person record of a gift's party: the defaults of a new record.
#include "SchenkPerson.h"

KV_DEFINE_RECORD(SchenkPerson, 1, SchenkPerson_LAYOUT)

void SchenkPerson::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    // The copy of the client's master data fills a record once, while its choice is still -1.
    if (!IsNew()) return;
    m_PersonAuswahl = -1;
    // Its answers are all open: 0 is no answer, "nein" is written as 16.
    m_nAntwortStand = antwort::kStandNullIstOffen;
}
