// Heritable building right: the record and its remaining term.
#include "ERBSNKErbbaurecht.h"

#include <algorithm>

#include "GespeicherteCodes.h"

KV_DEFINE_RECORD(ERBSNKErbbaurecht, 1, ERBSNKErbbaurecht_LAYOUT)

void ERBSNKErbbaurecht::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    // Its answers are all open: 0 is no answer.
    if (IsNew()) m_nAntwortStand = antwort::kStandNullIstOffen;
    if (antwort::Ja<&ERBSNKErbbaurecht::m_Entschaedigung>(*this) && m_Erbbaurechtanteil == 0.0 && m_AnteilZaehler == 0 &&
        m_AnteilNenner == 0 && m_ErbbaurechtEndetAm.IsEmpty())
        m_Erbbaurechtanteil = 100.0;
}

// The right runs through its last day: the whole years from the valuation date to the day after
// the end (a right ending on 31 December runs that whole year).
int ERBSNKErbbaurecht::CalcRestlaufzeit(const PtDate& stichtag) const {
    const PtDate& ende = m_ErbbaurechtEndetAm;
    if (!(ende > stichtag)) return 0;
    const PtDate frei = ende + 1;
    const int jahre = frei.GetYear() - stichtag.GetYear();
    const bool vorJahrestag =
        frei.GetMonth() < stichtag.GetMonth() || (frei.GetMonth() == stichtag.GetMonth() && frei.GetDay() < stichtag.GetDay());
    return std::max(vorJahrestag ? jahre - 1 : jahre, 0);
}

double ERBSNKErbbaurecht::EntschaedigterAnteil() const {
    if (!antwort::Ja<&ERBSNKErbbaurecht::m_Entschaedigung>(*this)) return 0.0;
    if (m_AnteilNenner != 0) return std::clamp(static_cast<double>(m_AnteilZaehler) / m_AnteilNenner, 0.0, 1.0);
    if (m_Erbbaurechtanteil > 0) return std::clamp(m_Erbbaurechtanteil / 100, 0.0, 1.0);
    return 1.0;
}

bool ERBSNKErbbaurecht::IstImmerwaehrend() const { return antwort::Ja<&ERBSNKErbbaurecht::m_Immerwaehrend>(*this); }
