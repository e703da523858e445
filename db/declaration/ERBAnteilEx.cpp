// Extension record of a share: its reduced exchange.
#include "ERBAnteilEx.h"

KV_DEFINE_RECORD(ERBAnteilEx, 1, ERBAnteilEx_LAYOUT)

bool ERBAnteilEx::BeforeExchange(StDataExchange* ctx) {
    using A = StDataExchange;
    switch (ctx->m_Action) {
        case A::ActionAttach:
            // Both references point back up the declaration (to the item and the heir that own
            // the share): they must not keep those records' maps alive.
            m_odVermoegensgegenstand.SetWeak(true);
            m_odErben.SetWeak(true);
            return true;
        case A::ActionRefresh:
        case A::ActionLoadAll:
        case A::ActionResetFlags:
            kordavel::ExchangeStatus(*this, ctx);
            return false;
        default:
            return false;
    }
}
