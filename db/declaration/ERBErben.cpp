// The acquirer record: construction, defaults and the shared exchange over its member list.
// The computations are in ERBErbenBerechnung.cpp.
#include "ERBErben.h"

KV_DEFINE_RECORD(ERBErben, 1, ERBErben_LAYOUT)

void ERBErben::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    ApplyDefaults();
}

void ERBErben::ApplyDefaults() {
    // Loading never overwrites stored codes: only a new object starts unchosen.
    if (IsNew()) {
        m_VerwandVerhaeltnis = kNichtGewaehlt;
        m_VerwandVerhaeltnis2 = kNichtGewaehlt;
        // Its answers are all open: 0 is no answer, "nein" is written as 16.
        m_nAntwortStand = antwort::kStandNullIstOffen;
    }
    m_FreibetragFinanzamt = PtString();
}

void ERBErben::initMembers() {
    m_VerwandVerhaeltnis = kNichtGewaehlt;
    m_VerwandVerhaeltnis2 = kNichtGewaehlt;
}
