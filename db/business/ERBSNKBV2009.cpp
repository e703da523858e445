// Business-asset record 2009: its member list, companion sets, registry entry and defaults.
#include "ERBSNKBV2009.h"

KV_DEFINE_RECORD(ERBSNKBV2009, 1, ERBSNKBV2009_LAYOUT)

void ERBSNKBV2009::initMembers() {
    m_ArtDerErmittlung.Setze(gespeichert::ErmittlungBetrieb::Verkaeufe);
    m_ArtDesUnternehmens.Setze(gespeichert::ArtDesUnternehmens::Gewerbebetrieb);
    m_SitzDesUnternehmens.Setze(gespeichert::SitzDesUnternehmens::InlandEuEwr);
    m_objERBSNKBBW1.m_Zaehler = 1;
    m_objERBSNKBBW1.m_Nenner = 1;
}

void ERBSNKBV2009::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action != StDataExchange::ActionAttach) return;
    SetUseMemberList(1);         // per-member flags (typed zeros) are held from now on
    if (IsNew()) initMembers();  // in memory; stored with the next store
    // The working results of the loaded values; the estate item keeps its value and shares.
    BerechnenOhneWeitergabe();
}
