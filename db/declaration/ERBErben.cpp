// The acquirer record: construction, defaults and the shared exchange over its member list.
// The computations are in ERBErbenBerechnung.cpp.
#include "ERBErben.h"

#include "engine/Wahl.h"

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
        // Its answers are all open: 0 is no answer, "nein" is written as 16, the application of
        // m_bBeschraenkt in its own words.
        m_nAntwortStand = kStandAntragOffen;
    }
    m_FreibetragFinanzamt = PtString();
}

void ERBErben::initMembers() {
    m_VerwandVerhaeltnis = kNichtGewaehlt;
    m_VerwandVerhaeltnis2 = kNichtGewaehlt;
}

namespace erben {

Antrag LiesAntrag(const ERBErben& e) {
    using gespeichert::AntragWort;
    const std::optional<AntragWort> w = wahl::Lies(e.m_bBeschraenkt);
    if (!w) return Antrag::Beschaedigt;
    if (e.m_nAntwortStand < ERBErben::kStandAntragOffen) {
        // The forms that stored it inversely: 0 the application made, 1 none.
        if (*w == AntragWort::Null) return Antrag::Gestellt;
        if (*w == AntragWort::Eins) return Antrag::KeinAntrag;
        return Antrag::Beschaedigt;
    }
    switch (*w) {
        case AntragWort::Null:
            return Antrag::Offen;
        case AntragWort::Gestellt:
            return Antrag::Gestellt;
        case AntragWort::KeinAntrag:
            return Antrag::KeinAntrag;
        case AntragWort::Eins:
            break;
    }
    return Antrag::Beschaedigt;
}

void SetzeAntrag(ERBErben& e, bool gestellt) {
    using gespeichert::AntragWort;
    if (e.m_nAntwortStand < ERBErben::kStandAntragOffen)
        e.m_bBeschraenkt.Setze(gestellt ? AntragWort::Null : AntragWort::Eins);
    else
        e.m_bBeschraenkt.Setze(gestellt ? AntragWort::Gestellt : AntragWort::KeinAntrag);
}

std::string AntragWortText(const ERBErben& e) { return wahl::WortText(e.m_bBeschraenkt); }

}  // namespace erben
