// Persistent objects of the object database. Every object belongs to one database (`PtBase`),
// which owns it: callers hold objects by pointer and end a hold with Release, never delete.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "odb/Archive.h"
#include "odb/OdbStorage.h"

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

// Class description: id, name and factory of a persistent class, registered once per class so
// that the database can rebuild objects from their stored bytes.
class PtMetaClass {
public:
    using Factory = PtObject* (*)();
    PtMetaClass(uint16_t id, const char* name, Factory factory);

    uint16_t GetId() const { return m_Id; }
    const char* GetName() const { return m_Name; }
    PtObject* Create() const { return m_Factory(); }

    static const PtMetaClass* ById(uint16_t id);
    static const PtMetaClass* ByName(const std::string& name);

private:
    uint16_t m_Id;
    const char* m_Name;
    Factory m_Factory;
};

class PtObject {
public:
    virtual ~PtObject() = default;
    PtObject(const PtObject&) = delete;
    PtObject& operator=(const PtObject&) = delete;

    PtClassId GetClassId() const { return m_ClassId; }
    const PtTransactionResourceHandle& GetHandle() const { return m_Handle; }
    PtBase* GetBase() const { return m_Handle.GetBase(); }
    PtOid GetOid() const { return m_Handle.GetOid(); }

    // Holds: a fetch takes one, Release(-1, -1) gives it back. The database keeps the object
    // in memory either way; holds only tell who still uses it.
    void AddRef() { ++m_nHolds; }
    virtual void Release(int = -1, int = -1) { if (m_nHolds > 0) --m_nHolds; }
    int GetHolds() const { return m_nHolds; }

    bool IsWritten() const { return m_bWritten; }  // present in the file
    bool IsDeleted() const { return m_bDeleted; }
    void MarkDirty() { m_bDirty = true; }
    bool IsDirty() const { return m_bDirty; }

    // Encoding of the object's state (written to disk).
    virtual void Save(OdbWriter& w) const = 0;
    virtual bool Load(OdbReader& r) = 0;
    // Objects that this one owns (deleted with it) and that it refers to (written with it when
    // they are new, so that a saved file never refers to an object it does not hold).
    virtual void CollectOwned(std::vector<PtOid>&) const {}
    virtual void CollectReferenced(std::vector<PtOid>& out) const { CollectOwned(out); }

    // A new object of the named class in `base`; none for an unknown class.
    static PtObject* Make(PtBase* base, const char* className);

protected:
    explicit PtObject(uint16_t classId) : m_ClassId(classId) {}

private:
    friend class PtBase;
    PtClassId m_ClassId;
    PtTransactionResourceHandle m_Handle;
    int m_nHolds = 0;
    uint32_t m_nCommitMark = 0;  // the commit that last took this object into its batch
    bool m_bWritten = false;
    bool m_bDeleted = false;
    bool m_bDirty = false;
};
