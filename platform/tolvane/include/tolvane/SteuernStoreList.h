// The process's store list: objects queued by the records' store operations, written together
// when the project is saved. Each database gets one transaction.
#pragma once
#include <vector>

#include "benvar/Status.h"
#include "odb/ChunkList.h"
#include "odb/PtObject.h"

class SteuernStoreList {
public:
    void Append(PtObject* object);
    bool Contains(const PtObject* object) const { return object && object->IsQueued(); }
    int GetCount() const { return static_cast<int>(m_Objects.size()); }
    // Writes every queued object. On failure the list keeps its objects so that nothing is lost.
    benvar::Status Store();
    void Clear();
    // Drops the objects of one database (for a database that is being closed).
    void Forget(PtBase* base);
    // Takes the objects queued after the first `count` off the list again (no longer queued) and
    // gives them back in their order; the first `count` stay.
    std::vector<PtObject*> DropAfter(int count);

private:
    // The list with only `objects` queued, in their order.
    void KeepOnly(const std::vector<PtObject*>& objects);

    ChunkList<PtObject*> m_Objects;
    ChunkList<PtBase*> m_Bases;  // each object's database as it was when queued
};

SteuernStoreList* GetGlobalStoreList();
