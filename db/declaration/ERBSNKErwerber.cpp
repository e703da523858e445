// Acquirer of a separate determination: the record and its companion sets.
#include "ERBSNKErwerber.h"

#include <string>

KV_DEFINE_RECORD(ERBSNKErwerber, 1, ERBSNKErwerber_LAYOUT)

namespace {

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

void ERBSNKErwerber::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    // The division of the estate was once stored "nein" as 0; in an entry made now 0 is no answer.
    if (IsNew()) m_nAntwortStand = antwort::kStandNullIstOffen;
    // Older entries typed the whole name as "Surname, First name" into one field; only the first
    // comma splits, and the surname keeps any blank before it.
    if (m_Vorname.IsEmpty()) {
        const std::string name = m_Name.StrGet();
        const size_t comma = name.find(',');
        if (comma != std::string::npos) {
            m_Vorname = PtString(Trim(name.substr(comma + 1)).c_str());
            m_Name = PtString(name.substr(0, comma).c_str());
        }
    }
}
