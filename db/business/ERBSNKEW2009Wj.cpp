// Financial year of the simplified capitalised-earnings method: member list and computation.
#include "ERBSNKEW2009Wj.h"

#include "benvar/CTBetrag.h"

KV_DEFINE_RECORD(ERBSNKEW2009Wj, 1, ERBSNKEW2009Wj_LAYOUT)

namespace {
constexpr int kLetzteEingabe = 20;  // amounts 0-20 are entered, 21 and 22 computed
}  // namespace

unsigned short ERBSNKEW2009Wj::Berechnen() {
    // § 202 Abs. 1 Satz 2 Nr. 1 (additions) and Nr. 2 (deductions) BewG, left to right as the form
    // lists them, nothing rounded.
    m_Zwischensumme = m_Ausgangswert + m_Investitionsabzug + m_SonderAfA + m_Ruecklagen + m_AfA + m_Veraeusserungsverluste +
                      m_NichtEnthInvestitionszul + m_Ertragsteueraufwand + m_AufwNbetriebsVerm + m_AufwjungBetriebsverm +
                      m_UebernVerlustebet - m_AuflStfreiRuecklagen - m_Veraeusserungsgewinn - m_Investitionszulagen - m_Unternehmerlohn -
                      m_ErstattErtragsteuern - m_ErtrNBtriebsverm - m_ErtrBetriebsBeteil - m_ErtrjungBetriebsverm + m_Hinzurechnungen -
                      m_Abzuege;
    // § 202 Abs. 3 BewG: only a positive result is reduced by 30 %, the charge rounded up to whole
    // euros.
    const double abschlag = CTBetrag(m_Zwischensumme * 0.3).dAufRunden(0);
    m_Ertragsteuerabschlag = abschlag < 0 ? 0.0 : abschlag;
    m_Betriebsergebnis = m_Zwischensumme - m_Ertragsteuerabschlag;
    return 1;
}

bool ERBSNKEW2009Wj::IstErfasst() {
    for (const kordavel::MemberDef& m : Layout().members) {
        if (m.kind != kordavel::MemberKind::kBETRAG || m.index > kLetzteEingabe) continue;
        const double wert = *static_cast<const double*>(m.scalar(*this));
        if (wert != 0 || GetGetippteNullFlagDb(m.index, FT_BETRAG)) return true;
    }
    return false;
}
