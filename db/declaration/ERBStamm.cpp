// The project-year record: only the status word of its object and the store list are touched.
#include "ERBStamm.h"

#include "tolvane/SteuernStoreList.h"

KV_DEFINE_RECORD(ERBStamm, 4, ERBStamm_LAYOUT)

int ERBStamm::StoreMap(int withChildren, int noStoreList, const StDataExchange*) {
    if (!m_pObject) return -1;
    if (noStoreList) return 0;
    GetGlobalStoreList()->Append(m_pObject);
    if (withChildren) m_pObject->SetStatus(m_pObject->GetStatus() | kDimFlagStored);
    return 0;
}

int ERBStamm::RefreshMap() {
    if (!m_pObject) return -1;
    Init();
    return 0;
}

int ERBStamm::LoadAllMap(const StDataExchange*) { return RefreshMap(); }
