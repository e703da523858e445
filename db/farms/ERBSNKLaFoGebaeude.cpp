// Farm-dwelling split of a plot: its member list, companion sets and registry entry.
#include "ERBSNKLaFoGebaeude.h"

KV_DEFINE_RECORD(ERBSNKLaFoGebaeude, 1, ERBSNKLaFoGebaeude_LAYOUT)

void ERBSNKLaFoGebaeude::AfterExchange(StDataExchange* ctx) {
    if (ctx->m_Action == StDataExchange::ActionAttach && IsNew()) m_nAntwortStand = antwort::kStandNullIstOffen;
}
