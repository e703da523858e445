// The global store list and the project save.
#include "tolvane/SteuernStoreList.h"

#include <map>

#include "odb/PtBase.h"

void SteuernStoreList::Append(PtObject* object) {
    if (!object || object->IsQueued()) return;
    object->SetQueued(true);
    m_Objects.push_back(object);
}

benvar::Status SteuernStoreList::Store() {
    std::map<PtBase*, std::vector<PtObject*>> byBase;
    std::vector<PtBase*> order;
    for (PtObject* o : m_Objects) {
        PtBase* b = o->GetBase();
        if (!b) continue;
        if (!byBase.count(b)) order.push_back(b);
        byBase[b].push_back(o);
    }
    // Deletions are part of the save even when no object was queued.
    for (PtBase* b : PtBase::OpenBases())
        if (b->HasPendingChanges() && !b->IsReadOnly() && !byBase.count(b)) {
            order.push_back(b);
            byBase[b];
        }
    for (PtBase* b : order) {
        benvar::Status st = b->Commit(byBase[b]);
        if (!st.ok()) {
            // Keep what was not written; drop what the earlier databases committed.
            std::vector<PtObject*> rest;
            bool keep = false;
            for (PtBase* ob : order) {
                if (ob == b) keep = true;
                if (keep) rest.insert(rest.end(), byBase[ob].begin(), byBase[ob].end());
            }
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
