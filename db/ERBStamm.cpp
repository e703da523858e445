// The project-year record: only the status word of its object and the store list are touched.
#include "ERBStamm.h"

#include "tolvane/SteuernStoreList.h"

// The shared slots written out by hand: with no members the layout macro would leave its
// member-list alias unused.
const kordavel::MapLayout& ERBStamm::Layout() {
    static const kordavel::MapLayout layout{"ERBStamm", 4, {}};
    return layout;
}
PtString ERBStamm::GetMapClassName() { return "ERBStamm"; }
int ERBStamm::GetMapKind() { return 4; }
bool ERBStamm::LocateMember(const char*, const void*, int&, FeldTyp&) { return false; }

ERBStamm::ERBStamm(PtBase* db) : ProjektVjMapBase(db ? new StProjektVj(db) : nullptr) { Attach(); }

ERBStamm::ERBStamm(StProjektVj* object) : ProjektVjMapBase(object) { Attach(); }

void ERBStamm::Init() { Attach(); }

int ERBStamm::Attach() {
    StDataExchange ctx(0, StDataExchange::ActionAttach);
    return MapDataExchange(&ctx);
}

int ERBStamm::MapDataExchange(StDataExchange* ctx) {
    if (!m_pObject) return -1;
    switch (ctx->m_Action) {
        case StDataExchange::ActionAttach:
        case StDataExchange::ActionRefresh:
        case StDataExchange::ActionLoadAll: {
            uint16_t s = m_pObject->GetStatus();
            if (s & kDimFlagKeepChildrenFlag) s &= static_cast<uint16_t>(~kDimFlagChildrenChanged);
            s &= static_cast<uint16_t>(~kDimFlagStored);
            m_pObject->SetStatus(s);
            break;
        }
        case StDataExchange::ActionResetFlags:
            if (ValidMemberList()) ResetFlags(ctx->m_nFlags);
            break;
        default: break;
    }
    return 0;
}

int ERBStamm::StoreMap(int withChildren, int noStoreList) {
    if (!m_pObject) return -1;
    if (noStoreList) return 0;
    GetGlobalStoreList()->Append(m_pObject);
    if (withChildren) m_pObject->SetStatus(m_pObject->GetStatus() | kDimFlagStored);
    return 0;
}

// Refresh and load-all share one body: the status-word step of an attach.
int ERBStamm::RefreshMap() {
    if (!m_pObject) return -1;
    Attach();
    return 0;
}

int ERBStamm::LoadAllMap() { return RefreshMap(); }
