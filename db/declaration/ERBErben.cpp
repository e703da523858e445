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
    }
    m_FreibetragFinanzamt = PtString();
    ClearEntlastungssummen();
}

void ERBErben::ClearEntlastungssummen() {
    m_SummeP13cSchulden = m_SummeP13cErhalten = m_SummeP13cHingegeben = m_SummeP13cHingegebenBeguenstigt = 0;
    m_SummeP13cSchuldenHingegeben = 0;
    m_SummeP13_1_Erhalten = m_SummeP13_1_Hingegeben = m_SummeP13_1_HingegebenBeguenstigt = 0;
    m_SummeP13_1_SchuldenHingegeben = m_SummeP13_1_Schulden = 0;
    m_ProduktivVermoegenManuell = 0;
}

void ERBErben::initMembers() {
    m_VerwandVerhaeltnis = kNichtGewaehlt;
    m_VerwandVerhaeltnis2 = kNichtGewaehlt;
}
