// The gift master record: only the status word of its object and the store list are touched.
#include "SchenkStamm.h"

#include "tolvane/SteuernStoreList.h"

KV_DEFINE_RECORD(SchenkStamm, 4, SchenkStamm_LAYOUT)

int SchenkStamm::StoreMap(int withChildren, int noStoreList, const StDataExchange*) {
    if (!m_pObject) return -1;
    if (noStoreList) return 0;
    GetGlobalStoreList()->Append(m_pObject);
    if (withChildren) m_pObject->SetStatus(m_pObject->GetStatus() | kDimFlagStored);
    return 0;
}

int SchenkStamm::RefreshMap() {
    if (!m_pObject) return -1;
    Init();
    return 0;
}

int SchenkStamm::LoadAllMap(const StDataExchange*) { return RefreshMap(); }
