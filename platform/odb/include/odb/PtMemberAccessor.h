// Access to one described member of an object by name: its type code, the address of a plain
// value, its sets and its on-demand reference.
#pragma once
#include <string>

#include "odb/PtObject.h"
#include "odb/PtSet.h"

class PtMemberAccessor {
public:
    PtMemberAccessor(PtObject* object, const std::string& name);

    bool IsValid() const { return m_pMember != nullptr && m_pAddress != nullptr; }
    const PtMember* GetMember() const { return m_pMember; }
    int GetTypeId() const { return m_pMember ? m_pMember->m_TypeId : -1; }

    // Address of a plain value; false when the member is no base type of that code.
    bool _Get(void*& address, int typeId) const;
    bool Get(PtObjectSet*& set) const;
    bool Get(PtSet*& set) const;  // sets of plain values only
    bool Get(PtOnDemand& value) const;
    bool Set(const PtOnDemand& value) const;

private:
    PtObject* m_pObject;
    const PtMember* m_pMember = nullptr;
    void* m_pAddress = nullptr;
};

// The member of this name in the class or its base chain; none when there is none.
const PtMember* FindMember(const PtMetaClass* meta, const std::string& name);
