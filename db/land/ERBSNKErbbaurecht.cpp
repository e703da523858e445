// Heritable building right: the record and its remaining term.
#include "ERBSNKErbbaurecht.h"

KV_DEFINE_RECORD(ERBSNKErbbaurecht, 1, ERBSNKErbbaurecht_LAYOUT)

void ERBSNKErbbaurecht::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    if (m_Entschaedigung == 1 && m_Erbbaurechtanteil == 0.0 && m_AnteilZaehler == 0 && m_AnteilNenner == 0 &&
        m_ErbbaurechtEndetAm.IsEmpty())
        m_Erbbaurechtanteil = 100.0;
}

int ERBSNKErbbaurecht::CalcRestlaufzeit(const PtDate& stichtag) const {
    const PtDate& ende = m_ErbbaurechtEndetAm;
    if (!(ende > stichtag)) return 0;
    const int jahre = ende.GetYear() - stichtag.GetYear();
    if (jahre == 0) return 0;
    const bool vorJahrestag =
        ende.GetMonth() < stichtag.GetMonth() || (ende.GetMonth() == stichtag.GetMonth() && ende.GetDay() < stichtag.GetDay());
    return vorJahrestag ? jahre - 1 : jahre;
}
