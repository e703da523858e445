// Class registry and object sets of the object runtime.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "odb/LoadArena.h"
#include "odb/PtBase.h"
#include "odb/PtSet.h"

namespace {
// Every record read asks for its class: one array slot per possible class id answers without
// hashing (the array's untouched pages cost no memory).
std::array<const PtMetaClass*, 0x10000>& ClassesById() {
    // A local static exists from the first call on, so class descriptions that are themselves
    // static objects can register in any order. Ids without a class read as null.
    static std::array<const PtMetaClass*, 0x10000> m{};
    return m;
}
std::map<std::string, const PtMetaClass*>& ClassesByName() {
    static std::map<std::string, const PtMetaClass*> m;
    return m;
}
}  // namespace

PtMetaClass::PtMetaClass(uint16_t id, const char* name, Factory factory, const PtMetaClass* base, std::vector<PtMember> members)
    : m_Id(id), m_Name(name), m_Factory(factory), m_pBase(base), m_Members(std::move(members)) {
    if (id == 0) return;  // the root describes no storable class
    // Both tables keep the bare address, so a description must outlive every lookup. A later one
    // with the same id or name takes the earlier one's place in that table.
    ClassesById()[id] = this;
    ClassesByName()[name] = this;
}

const PtMetaClass& PtMetaClass::Root() {
    static const PtMetaClass root(0, "PtObject", PtMetaClass::Factory{nullptr});
    return root;
}

const PtMetaClass* PtMetaClass::ById(uint16_t id) { return ClassesById()[id]; }

const PtMetaClass* PtMetaClass::ByName(const std::string& name) {
    auto it = ClassesByName().find(name);
    return it == ClassesByName().end() ? nullptr : it->second;
}

void* PtObject::operator new(size_t size) { return ::operator new(size); }

void* PtObject::operator new(size_t size, OdbLoadArena* arena) { return arena ? arena->Allocate(size) : ::operator new(size); }

// A destroying delete runs before the destructor and must call it itself. That is why base, arena
// flag and size are read first: after ~PtObject they may no longer be touched.
void PtObject::operator delete(PtObject* object, std::destroying_delete_t) {
    PtBase* base = object->GetBase();
    const bool inArena = object->m_bInArena;
#if defined(KV_CHECK_FREES)
    // An object of an arena lies in its database's (an object no database took yet waits for
    // the arena's release); any other came from the heap and lies in no open database's arena.
    if (inArena && base && !base->InLoadArena(object)) {
        std::fprintf(stderr, "odb: wrong free: an object of an arena outside its database's arena (%p)\n", static_cast<void*>(object));
        std::abort();
    }
    if (!inArena) {
        bool inSomeArena = base && base->InLoadArena(object);
        for (const PtBase* open : PtBase::OpenBases()) inSomeArena = inSomeArena || open->InLoadArena(object);
        if (inSomeArena) {
            std::fprintf(stderr, "odb: wrong free: an object in a database's arena freed to the heap (%p)\n", static_cast<void*>(object));
            std::abort();
        }
    }
#endif
    // A size of 0 means there is nothing to give back. An arena object without a base is then only
    // destroyed, and its room stays taken until the arena goes.
    const size_t size = inArena && base ? object->GetObjectSize() : 0;
    object->~PtObject();
    if (size)
        base->GiveBack(object, size);  // handed out again while the file is open
    else if (!inArena)
        ::operator delete(object);
}

// Used when a constructor throws after the plain operator new; a delete expression picks the
// destroying form above. The overload with an arena does the same for the arena form of new.
void PtObject::operator delete(void* memory) noexcept { ::operator delete(memory); }

// The room of an arena goes with the arena.
void PtObject::operator delete(void* memory, OdbLoadArena* arena) noexcept {
    if (!arena) ::operator delete(memory);
}

// The delegated constructor does the registering. A delegating constructor cannot initialise
// members in its list, so m_ArenaFactory is set in the body.
PtMetaClass::PtMetaClass(uint16_t id, const char* name, ArenaFactory factory, const PtMetaClass* base, std::vector<PtMember> members)
    : PtMetaClass(id, name, Factory{nullptr}, base, std::move(members)) {
    m_ArenaFactory = factory;
}

// The arena factory goes first. A class with only the plain factory ignores `arena`, and one with
// neither yields null.
PtObject* PtMetaClass::Create(OdbLoadArena* arena) const {
    if (m_ArenaFactory) return m_ArenaFactory(arena);
    return m_Factory ? m_Factory() : nullptr;
}

PtObject* PtObject::Make(PtBase* base, const char* className) {
    const PtMetaClass* meta = className ? PtMetaClass::ByName(className) : nullptr;
    if (!meta || !base) return nullptr;
    PtObject* o = meta->Create();
    base->Adopt(o);
    return o;
}

// Mode 0 counts from the start, 1 from the current element, any other from the last: with 5
// elements, position -1 and mode 2 lead to index 3. A target out of range returns -1 and leaves
// the current element as it was.
int PtSet::Seek(int position, int mode) {
    int target = mode == 0 ? position : mode == 1 ? m_nCurrent + position : GetNum() - 1 + position;
    if (target < 0 || target >= GetNum()) return -1;
    m_nCurrent = target;
    return 0;
}

int PtObjectSet::Seek(int position, int mode) {
    int target = mode == 0 ? position : mode == 1 ? m_nCurrent + position : GetNum() - 1 + position;
    if (target < 0 || target >= GetNum()) return -1;
    m_nCurrent = target;
    return 0;
}

// Makes the first match the current element, so that a following Remove takes it out. Without a
// match the current element stays.
int PtObjectSet::Find(const PtObject* object) {
    if (!object) return -1;
    for (size_t i = 0; i < m_Oids.size(); ++i) {
        if (m_Oids[i] == object->GetOid()) {
            m_nCurrent = static_cast<int>(i);
            return 0;
        }
    }
    return -1;
}

int PtObjectSet::Append(const PtObject* object, int) {
    if (!object) return -1;
    m_Oids.push_back(object->GetOid());
    return 0;
}

int PtObjectSet::Insert(int position, const PtObject* object) {
    // A position equal to GetNum() is allowed and appends.
    if (!object || position < 0 || position > GetNum()) return -1;
    m_Oids.insert(m_Oids.begin() + position, object->GetOid());
    return 0;
}

// Removes the current element, whatever the argument says; Seek or Find choose it beforehand.
int PtObjectSet::Remove(int) {
    if (m_nCurrent < 0 || m_nCurrent >= GetNum()) return -1;
    m_Oids.erase(m_Oids.begin() + m_nCurrent);
    // The next element has moved up into the freed place and becomes current. Only after removing
    // the last one does the index step back, down to -1 when the set is empty.
    if (m_nCurrent >= GetNum()) m_nCurrent = GetNum() - 1;
    return 0;
}

int PtObjectSet::RemoveOid(PtOid oid) {
    for (size_t i = 0; i < m_Oids.size(); ++i) {
        if (m_Oids[i] == oid) {
            m_Oids.erase(m_Oids.begin() + i);
            return 0;
        }
    }
    return -1;
}

PtObject* PtObjectSet::Get(PtBase* base, int i) const {
    PtOid oid = GetOidAt(i);
    // Id 0 stands for no object and is never looked up.
    return (oid && base) ? base->Get(oid) : nullptr;
}

void PtObjectSet::Save(OdbWriter& w) const {
    // The count goes first, because Load sizes the set from it before reading the ids in the same
    // order.
    w.Var(m_Oids.size());
    for (PtOid o : m_Oids) w.Var(static_cast<uint64_t>(o));
}

bool PtObjectSet::Load(OdbReader& r) {
    const size_t n = r.Count();  // at least a byte each: never more than the record holds
    m_Oids.clear();
    m_nCurrent = -1;
    PtOid* out = m_Oids.extend(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<PtOid>(r.Var());
    // Reading may fail midway with only some ids valid, so a failed load leaves an empty set
    // instead of a partly filled one.
    if (r.Failed()) m_Oids.clear();
    return !r.Failed();
}

PtObject* PtOnDemand::Get(PtBase* base) const { return (m_Oid && base) ? base->Get(m_Oid) : nullptr; }
