// The global store list and the project save.
#include "tolvane/SteuernStoreList.h"

#include <algorithm>

#include "odb/PtBase.h"

void SteuernStoreList::Append(PtObject* object) {
    if (!object || object->IsQueued()) return;
    object->SetQueued(true);
    m_Objects.push_back(object);
}

benvar::Status SteuernStoreList::Store() {
    // Grouped by database in the order the databases first appear; nearly always there is one,
    // so the group of the object before is tried first.
    std::vector<PtBase*> order;
    std::vector<std::vector<PtObject*>> groups;
    size_t current = 0;
    for (PtObject* o : m_Objects) {
        PtBase* b = o->GetBase();
        if (!b) continue;
        if (order.empty() || order[current] != b) {
            current = static_cast<size_t>(std::find(order.begin(), order.end(), b) - order.begin());
            if (current == order.size()) {
                order.push_back(b);
                groups.emplace_back();
                if (order.size() == 1) groups.back().reserve(m_Objects.size());
            }
        }
        groups[current].push_back(o);
    }
    // Deletions are part of the save even when no object was queued.
    for (PtBase* b : PtBase::OpenBases())
        if (b->HasPendingChanges() && !b->IsReadOnly() && std::find(order.begin(), order.end(), b) == order.end()) {
            order.push_back(b);
            groups.emplace_back();
        }
    for (size_t i = 0; i < order.size(); ++i) {
        benvar::Status st = order[i]->Commit(groups[i]);
        if (!st.ok()) {
            // Keep what was not written; drop what the earlier databases committed.
            std::vector<PtObject*> rest;
            for (size_t k = i; k < order.size(); ++k) rest.insert(rest.end(), groups[k].begin(), groups[k].end());
            Clear();
            for (PtObject* o : rest) Append(o);
            return st;
        }
    }
    Clear();
    return benvar::Status::Ok();
}

void SteuernStoreList::Forget(PtBase* base) {
    std::vector<PtObject*> rest;
    for (PtObject* o : m_Objects)
        if (o->GetBase() != base) rest.push_back(o);
    Clear();
    for (PtObject* o : rest) Append(o);
}

SteuernStoreList* GetGlobalStoreList() {
    static SteuernStoreList list;
    return &list;
}
