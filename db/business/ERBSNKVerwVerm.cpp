// Administrative-asset column: member list and total.
#include "ERBSNKVerwVerm.h"

KV_DEFINE_RECORD(ERBSNKVerwVerm, 1, ERBSNKVerwVerm_LAYOUT)

unsigned short ERBSNKVerwVerm::Berechnen() {
    // Not clamped: the valuation takes the larger of the total and 0 where it needs to.
    m_SummeVerwVerm = m_DrittenZurNutzungGrundst + m_AnteileKapG25 + m_AnteileKapG25_50 + m_AnteilePersG50 + m_Wertpapiere +
                      m_KunstMuenzen + m_JungesVerwVermoegen;
    return 1;
}
