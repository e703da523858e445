// The global store list, the project save, and the step over a project only read that takes back
// what it queued.
#include "tolvane/SteuernStoreList.h"

#include <algorithm>
#include <map>

#include "odb/PtBase.h"
#include "tolvane/NurGelesenerSchritt.h"

namespace {
// A save passes a million objects spread over the heap: each pass asks for the objects a little
// ahead of the one it works on, so that their memory arrives in parallel instead of one by one.
constexpr size_t kAhead = 16;
}  // namespace

void SteuernStoreList::Clear() {
    const size_t n = m_Objects.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(m_Objects[i + kAhead], 1);
        m_Objects[i]->SetQueued(false);
    }
    m_Objects.clear();
    m_Bases.clear();
}

void SteuernStoreList::Append(PtObject* object) {
    if (!object || object->IsQueued()) return;
    object->SetQueued(true);
    m_Objects.push_back(object);
    m_Bases.push_back(object->GetBase());  // read now, while the object is at hand
}

benvar::Status SteuernStoreList::Store() {
    const size_t n = m_Objects.size();
    // Nearly always every object queued is of one database, and nothing else waits to be
    // written: that database takes the list as it is.
    PtBase* only = nullptr;
    bool one = true;
    for (size_t i = 0; i < n && one; ++i) {
        PtBase* b = m_Bases[i] ? m_Bases[i] : m_Objects[i]->GetBase();
        if (b && b != only) {
            one = !only;
            only = b;
        }
    }
    for (PtBase* b : PtBase::OpenBases())
        if (b != only && b->HasPendingChanges() && !b->IsReadOnly()) one = false;
    if (one && only) {
        benvar::Status st = only->CommitList(m_Objects);
        if (!st.ok()) {
            // Keep what was not written: the objects of the database, as when grouped.
            std::vector<PtObject*> rest;
            for (size_t i = 0; i < n; ++i)
                if (m_Bases[i] || m_Objects[i]->GetBase()) rest.push_back(m_Objects[i]);
            KeepOnly(rest);
            return st;
        }
        Clear();
        only->FreeDeleted();  // the removed objects this list held queued
        return benvar::Status::Ok();
    }
    // Grouped by database in the order the databases first appear; nearly always there is one,
    // so the group of the object before is tried first.
    std::vector<PtBase*> order;
    std::vector<std::vector<PtObject*>> groups;
    size_t current = 0;
    for (size_t i = 0; i < n; ++i) {
        PtObject* o = m_Objects[i];
        PtBase* b = m_Bases[i] ? m_Bases[i] : o->GetBase();  // adopted after it was queued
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
            KeepOnly(rest);
            return st;
        }
    }
    Clear();
    for (PtBase* b : order) b->FreeDeleted();
    return benvar::Status::Ok();
}

void SteuernStoreList::Forget(PtBase* base) {
    std::vector<PtObject*> rest;
    for (size_t i = 0; i < m_Objects.size(); ++i)
        if (m_Objects[i]->GetBase() != base) rest.push_back(m_Objects[i]);
    KeepOnly(rest);
}

std::vector<PtObject*> SteuernStoreList::DropAfter(int count) {
    const size_t n = count < 0 ? 0 : static_cast<size_t>(count);
    std::vector<PtObject*> bleiben, weg;
    for (size_t i = 0; i < m_Objects.size(); ++i) (i < n ? bleiben : weg).push_back(m_Objects[i]);
    if (weg.empty()) return weg;
    KeepOnly(bleiben);
    return weg;
}

void SteuernStoreList::KeepOnly(const std::vector<PtObject*>& objects) {
    Clear();
    for (PtObject* o : objects) Append(o);
}

NurGelesenerSchritt::NurGelesenerSchritt(bool nurGelesen)
    : m_bNurGelesen(nurGelesen), m_nVorher(nurGelesen ? GetGlobalStoreList()->GetCount() : 0) {}

NurGelesenerSchritt::~NurGelesenerSchritt() {
    if (!m_bNurGelesen) return;
    std::map<PtBase*, std::vector<PtObject*>> jeDatei;
    for (PtObject* o : GetGlobalStoreList()->DropAfter(m_nVorher))
        if (o->GetBase()) jeDatei[o->GetBase()].push_back(o);
    // A record that cannot be read now stays as the step left it; it is no longer queued.
    for (auto& [datei, objekte] : jeDatei) datei->ReadAnew(objekte);
}

SteuernStoreList* GetGlobalStoreList() {
    static SteuernStoreList list;
    return &list;
}
