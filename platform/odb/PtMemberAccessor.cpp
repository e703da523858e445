// Member accessors over the class descriptions.
#include "odb/PtMemberAccessor.h"

// Finds a member by name in an object's class description and gives typed access to its value. The
// constructor looks up member and address once; each getter and the setter then check the member's
// kind before casting that address, and return false on a mismatch or an unusable accessor. The
// search goes from the class to its bases, so a derived member hides a base member of the same
// name.
const PtMember* FindMember(const PtMetaClass* meta, const std::string& name) {
    for (; meta && meta->GetId() != 0; meta = meta->GetBaseClass())
        for (const PtMember& m : meta->GetMembers())
            if (m.m_Name == name) return &m;
    return nullptr;
}

PtMemberAccessor::PtMemberAccessor(PtObject* object, const std::string& name) : m_pObject(object) {
    if (!object) return;
    m_pMember = FindMember(object->GetMetaClass(), name);
    if (m_pMember) m_pAddress = object->MemberAddress(*m_pMember);
}

bool PtMemberAccessor::_Get(void*& address, int typeId) const {
    address = nullptr;
    if (!IsValid() || !m_pMember->IsBaseType() || m_pMember->m_TypeId != typeId) return false;
    address = m_pAddress;
    return true;
}

bool PtMemberAccessor::Get(PtObjectSet*& set) const {
    set = nullptr;
    if (!IsValid() || !m_pMember->IsContainer() || m_pMember->m_ElementKind == PtMember::ElemBaseType) return false;
    set = static_cast<PtObjectSet*>(m_pAddress);
    return true;
}

bool PtMemberAccessor::Get(PtSet*& set) const {
    set = nullptr;
    // Sets of objects are no PtSet: they are had through Get(PtObjectSet*&).
    if (!IsValid() || !m_pMember->IsContainer() || m_pMember->m_ElementKind != PtMember::ElemBaseType) return false;
    set = static_cast<PtSet*>(m_pAddress);
    return true;
}

bool PtMemberAccessor::Get(PtOnDemand& value) const {
    // Unlike the pointer getters, which null their result first, this one leaves `value` untouched
    // on failure.
    if (!IsValid() || !m_pMember->IsOnDemand()) return false;
    value = *static_cast<PtOnDemand*>(m_pAddress);
    return true;
}

bool PtMemberAccessor::Set(const PtOnDemand& value) const {
    if (!IsValid() || !m_pMember->IsOnDemand()) return false;
    *static_cast<PtOnDemand*>(m_pAddress) = value;
    // The assignment goes through a bare address, so the object must be told of the change here.
    // The getters that hand out pointers mark nothing.
    m_pObject->MarkDirty();
    return true;
}
