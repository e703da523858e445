// Extension record of a share. Its exchange binds the two references on attach and otherwise
// only keeps the status word: storing the extension never stores its references.
#include "ERBAnteilEx.h"

KV_DEFINE_LAYOUT_NOEXCHANGE(ERBAnteilEx, 1, ERBAnteilEx_LAYOUT)
KV_DEFINE_COMPANIONS(ERBAnteilEx)

ERBAnteilEx::ERBAnteilEx(PtBase* db) : FormularDimensionMapBase(new StFormularVerweisDimension(db), 0) { Init(); }

ERBAnteilEx::ERBAnteilEx(StFormularDimension* object, int n) : FormularDimensionMapBase(object, n) { Init(); }

ERBAnteilEx::~ERBAnteilEx() {
    StDataExchange c(0, StDataExchange::ActionRelease);
    MapDataExchange(&c);
}

void ERBAnteilEx::Init() {
    // Both references point back up the declaration (to the item and the heir that own the
    // share): they must not keep those records' maps alive.
    m_odVermoegensgegenstand.SetWeak(true);
    m_odErben.SetWeak(true);
    StDataExchange c(0, StDataExchange::ActionAttach);
    MapDataExchange(&c);
}

int ERBAnteilEx::MapDataExchange(StDataExchange* ctx) {
    StFormularDimension* obj = GetObject();
    if (!obj) return -1;
    using A = StDataExchange;
    switch (ctx->m_Action) {
        case A::ActionAttach:
            // No scalars: the shared exchange does the status prologue and binds both references.
            return kordavel::Exchange(*this, Layout(), ctx);
        case A::ActionRefresh:
        case A::ActionLoadAll: {
            uint16_t s = obj->GetStatus();
            if (s & kDimFlagKeepChildrenFlag) s &= static_cast<uint16_t>(~kDimFlagChildrenChanged);
            s &= static_cast<uint16_t>(~kDimFlagStored);
            obj->SetStatus(s);
            return 0;
        }
        case A::ActionResetFlags:
            if (ValidMemberList()) ResetFlags(ctx->m_nFlags);
            return 0;
        default:
            return 0;
    }
}
