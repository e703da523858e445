// Financial year of the simplified capitalised-earnings method: member list and computation.
#include "ERBSNKEW2009Wj.h"

#include "benvar/CTBetrag.h"

KV_DEFINE_RECORD(ERBSNKEW2009Wj, 1, ERBSNKEW2009Wj_LAYOUT)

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
