// Persistent objects of the object database. Every object belongs to one database (`PtBase`),
// which owns it: callers hold objects by pointer and end a hold with Release, never delete.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "odb/Archive.h"
#include "odb/OdbStorage.h"

class OdbLoadArena;
class PtBase;
class PtObject;

struct PtClassId {
    uint16_t m_Id = 0;
    PtClassId() = default;
    PtClassId(uint16_t id) : m_Id(id) {}
    operator uint16_t() const { return m_Id; }
};

class PtTransactionResourceHandle {
public:
    PtBase* GetBase() const { return m_pBase; }
    PtOid GetOid() const { return m_Oid; }

private:
    friend class PtBase;
    PtBase* m_pBase = nullptr;
    PtOid m_Oid = 0;
};

// One member of a persistent class's description.
struct PtMember {
    enum Kind { BaseType, Container, OnDemand, PersistentClass, NonPersistentClass };
    enum ElementKind { ElemBaseType, ElemPersistent, ElemOnDemand, ElemNonPersistent };
    // Type codes of base-type members (also of the elements of a set of plain values).
    enum TypeId {
        TChar = 0,
        TShort = 1,
        TLong = 2,
        TDouble = 3,
        TFloat = 4,
        TWord = 5,
        TDWord = 6,
        TInt = 7,
        TUInt = 8,
        TEnum = 9,
        TByte = 10,
        TString = 11,
        TDate = 12,
        TTime = 13,
        TIString = 20,
        TCaseIString = 21,
    };

    std::string m_Name;
    Kind m_Kind = BaseType;
    int m_TypeId = 0;             // base types
    std::string m_ContainerType;  // containers: "intCSet", "PtStringCSet", "PtObjectSet", ...
    ElementKind m_ElementKind = ElemBaseType;
    std::string m_RefClass;  // on-demand references and sets: the class referred to

    bool IsBaseType() const { return m_Kind == BaseType; }
    bool IsContainer() const { return m_Kind == Container; }
    bool IsOnDemand() const { return m_Kind == OnDemand; }
    bool IsPersistentClass() const { return m_Kind == PersistentClass; }
    bool IsNonPersistentClass() const { return m_Kind == NonPersistentClass; }
};

// Class description: id, name, factory, members and base class of a persistent class,
// registered once per class so that the database can rebuild objects from their stored bytes
// and tools can walk any object's members.
class PtMetaClass {
public:
    using Factory = PtObject* (*)();
    // A factory that makes the object in the arena it is given (on the heap without one).
    using ArenaFactory = PtObject* (*)(OdbLoadArena*);
    PtMetaClass(uint16_t id, const char* name, Factory factory, const PtMetaClass* base = nullptr, std::vector<PtMember> members = {});
    PtMetaClass(uint16_t id, const char* name, ArenaFactory factory, const PtMetaClass* base = nullptr, std::vector<PtMember> members = {});

    uint16_t GetId() const { return m_Id; }
    const char* GetName() const { return m_Name; }
    PtObject* Create() const { return Create(nullptr); }
    // Made in `arena` where the class can be (its factory takes an arena), else on the heap.
    PtObject* Create(OdbLoadArena* arena) const;
    const PtMetaClass* GetBaseClass() const { return m_pBase; }
    const std::vector<PtMember>& GetMembers() const { return m_Members; }

    static const PtMetaClass* ById(uint16_t id);
    static const PtMetaClass* ByName(const std::string& name);
    static const PtMetaClass& Root();  // "PtObject", the end of every base chain

private:
    uint16_t m_Id;
    const char* m_Name;
    Factory m_Factory = nullptr;
    ArenaFactory m_ArenaFactory = nullptr;
    const PtMetaClass* m_pBase;
    std::vector<PtMember> m_Members;
};

class PtObject {
public:
    virtual ~PtObject() = default;
    // An object comes from the heap, or from the arena its maker names (`new (arena) T`: a
    // load names its database's arena, a division the large regions); the object keeps where
    // it came from (InArena), and a delete gives it back there.
    static void* operator new(size_t size);
    static void* operator new(size_t size, OdbLoadArena* arena);
    static void operator delete(PtObject* object, std::destroying_delete_t);
    // Only for a new object whose constructor threw: its memory goes back where it came from
    // (an arena's waits for the arena's release).
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, OdbLoadArena* arena) noexcept;
    // Makes a T in `arena` (on the heap without one) and notes that it lies there.
    template <class T, class... Args>
    static T* MakeIn(OdbLoadArena* arena, Args&&... args) {
        T* object = new (arena) T(std::forward<Args>(args)...);
        object->m_bInArena = arena != nullptr;
        return object;
    }
    // Whether the object lies in its database's arena (it was made there): its blocks are made
    // there too, and its delete gives its room back to that arena.
    bool InArena() const { return m_bInArena; }
    PtObject(const PtObject&) = delete;
    PtObject& operator=(const PtObject&) = delete;

    // The object's size, so that a delete can hand its room in the arena out again; 0 where a
    // class does not say (its room then waits for the arena's release).
    virtual size_t GetObjectSize() const { return 0; }

    PtClassId GetClassId() const { return m_ClassId; }
    const PtTransactionResourceHandle& GetHandle() const { return m_Handle; }
    PtBase* GetBase() const { return m_Handle.GetBase(); }
    PtOid GetOid() const { return m_Handle.GetOid(); }

    // Holds: a fetch takes one, Release(-1, -1) gives it back. The database keeps the object
    // in memory either way; holds only tell who still uses it.
    void AddRef() { ++m_nHolds; }
    virtual void Release(int = -1, int = -1) {
        if (m_nHolds > 0) --m_nHolds;
    }
    int GetHolds() const { return m_nHolds; }

    bool IsWritten() const { return m_bWritten; }  // present in the file
    bool IsDeleted() const { return m_bDeleted; }
    void MarkDirty() { m_bDirty = true; }
    // Set while the object waits in a store list (kept here so that queueing is cheap).
    bool IsQueued() const { return m_bQueued; }
    void SetQueued(bool on) { m_bQueued = on; }
    bool IsDirty() const { return m_bDirty; }

    // Encoding of the object's state (written to disk).
    virtual void Save(OdbWriter& w) const = 0;
    // Asks for the memory that Save reads besides the object itself, without waiting for it:
    // a save of many objects calls this a few objects ahead of the one it encodes.
    virtual void PrefetchParts() const {}
    virtual bool Load(OdbReader& r) = 0;
    // Objects that this one owns (deleted with it) and that it refers to (written with it when
    // they are new, so that a saved file never refers to an object it does not hold).
    virtual void CollectOwned(std::vector<PtOid>&) const {}
    virtual void CollectReferenced(std::vector<PtOid>& out) const { CollectOwned(out); }

    // A new object of the named class in `base`; none for an unknown class.
    static PtObject* Make(PtBase* base, const char* className);

    const PtMetaClass* GetMetaClass() const { return PtMetaClass::ById(m_ClassId); }
    // Where the value of a described member lives in this object (for member accessors): the
    // plain value, the PtCSet of plain values, the PtObjectSet or the PtOnDemand. None when the
    // object has no such member.
    virtual void* MemberAddress(const PtMember&) { return nullptr; }

protected:
    explicit PtObject(uint16_t classId) : m_ClassId(classId) {}

private:
    friend class PtBase;
    // Ordered so that the object's members pack without holes (a declaration holds a million
    // objects); a derived class's first small member fits into the tail.
    PtTransactionResourceHandle m_Handle;
    int m_nHolds = 0;
    uint32_t m_nCommitMark = 0;  // the commit that last took this object into its batch
    PtClassId m_ClassId;
    bool m_bWritten : 1 = false;
    bool m_bDeleted : 1 = false;
    bool m_bDirty : 1 = false;
    bool m_bQueued : 1 = false;
    bool m_bInArena : 1 = false;  // made in its database's arena
};
