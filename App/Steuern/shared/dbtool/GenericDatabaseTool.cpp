// Deep copy over the class descriptions. One difference to a naive walk matters: an object's
// copy is entered in the copy map as soon as it is made, before its members are copied, so an
// object reached twice (two sets, or a reference back up the tree) is copied once and a cycle
// of references ends instead of recursing without end.
#include "GenericDatabaseTool.h"

#include "ObjectTreeCopy.h"
#include "mfc/Trace.h"
#include "tolvane/StObjects.h"

// Copies a tree of database objects by walking their class descriptions, and offers some small
// helpers for flat copying and deleting. CopyHierarchicObjectTree starts CopyObject at the root;
// this makes the new object and sends each member through WorkOnMember to the copier for its kind,
// which calls CopyObject again for elements and references. New objects gather in m_StoreList and
// are committed together at the end, while m_CopyMap links each source to its copy. Both hold
// counted references, which the destructor gives back, so the tool must live as long as the walk
// does. Barriers have to be added before the copy starts.
GenericDatabaseTool::~GenericDatabaseTool() {
    for (auto& [src, copy] : m_CopyMap) {
        src->Release(-1, -1);
        copy->Release(-1, -1);
    }
    for (PtObject* o : m_StoreList) o->Release(-1, -1);
}

void GenericDatabaseTool::Trace(const std::string& line) { m_Trace.push_back(line); }

// The key has the form "Class.Member" and must match exactly. The class is the one that declares
// the member, not the one derived from it: for a member m_Ref inherited from Base, "Base.m_Ref"
// works and "Derived.m_Ref" is never found. A second barrier for the same key replaces the first.
void GenericDatabaseTool::AddBarrier(const std::string& memberKey, BarrierDescription::REFERENCEHANDLING handling) {
    auto d = std::make_unique<BarrierDescription>();
    *d = handling;
    m_Barriers[memberKey] = std::move(d);
}

int GenericDatabaseTool::CopyHierarchicObjectTree(PtObject*& copy, PtObject* source) {
    // A null source counts as success and leaves `copy` untouched, so the caller should set it to
    // null beforehand.
    if (!source) return 0;
    PtObject* root = nullptr;
    if (CopyObject(root, source) != 0) {
        // The store list holds each object made so far, including those deep in the tree, so this
        // loop reaches them all. `root` is still null here because CopyObject sets its result only
        // on success.
        for (PtObject* o : m_StoreList) o->GetBase()->Delete(o);
        return -1;
    }
    // All copies are new objects: one commit writes them, or none of them.
    benvar::Status st = source->GetBase()->Commit(m_StoreList);
    if (!st.ok()) {
        Trace("Store failed: " + st.message);
        for (PtObject* o : m_StoreList) o->GetBase()->Delete(o);
        root->Release(-1, -1);
        // A failed status may carry the code 0, which callers would read as success; it is then
        // returned as -1.
        return st.code ? st.code : -1;
    }
    // The caller takes over the one reference that CopyObject added and must release it.
    copy = root;
    return 0;
}

int GenericDatabaseTool::CopyObject(PtObject*& copy, PtObject* source) {
    const PtMetaClass* meta = source ? source->GetMetaClass() : nullptr;
    if (!meta) {
        Trace("No MetaClass");
        return -1;
    }
    Trace(std::string("Sourceclass: ") + meta->GetName());
    // The lookup comes before anything is made. With A pointing to B and B back to A, the walk
    // makes A' and B', then finds A' here and stores it in B'. The object found may still be only
    // partly filled, which does no harm as only its pointer is used.
    if (PtObject* done = FindDestinationObject(source)) {
        Trace("Found an Object, which is already copied!");
        copy = done;
        return 0;
    }
    // The copy has the same class as the source and belongs to the same database.
    PtObject* made = PtObject::Make(source->GetBase(), meta->GetName());
    if (!made) return -1;
    Trace(std::string("Destinationclass: ") + made->GetMetaClass()->GetName());
    // Entering the object before its members are walked puts a parent ahead of its parts in the
    // store list, and lets a failed copy still be deleted.
    AppendObjectToStore(made);
    AppendCopiedObject(made, source);
    // A part that could not be read fails the whole copy: a copy without it would be saved as
    // if it were complete.
    if (WorkOnAllObjects(made, source) != 0) return -1;
    // This reference belongs to the caller, besides those held by the store list and the copy map.
    // FindDestinationObject adds one too, so a successful CopyObject hands over exactly one
    // reference on either path.
    made->AddRef();
    copy = made;
    return 0;
}

int GenericDatabaseTool::WorkOnAllObjects(PtObject* destination, PtObject* source) {
    const PtMetaClass* meta = source->GetMetaClass();
    // Goes from the object's own class up through its bases, as each description lists only the
    // members of its own level. The class with id 0 ends the walk and is not copied.
    for (; meta && meta->GetId() != 0; meta = meta->GetBaseClass()) {
        for (const PtMember& m : meta->GetMembers()) {
            // The modes are state of the whole tool, so they are reset before the next member is
            // looked at; a barrier would otherwise carry over to the member after it.
            SetModusToMemberIsABarrier(false);
            SetModusToReferencingSameObjectAsInSource(false);
            BarrierDescription* d = nullptr;
            if (IsThisMemberABarrier(meta, &m, d)) {
                SetModusToMemberIsABarrier(true);
                SetModusToReferencingSameObjectAsInSource(*d == BarrierDescription::REFERENCE_SAME_OBJECT);
            }
            if (WorkOnMember(destination, source, &m) != 0) return -1;
        }
    }
    destination->MarkDirty();
    return 0;
}

// The first matching kind wins. A member of no known kind returns -1, which goes up through all
// levels and ends the whole copy.
int GenericDatabaseTool::WorkOnMember(PtObject* destination, PtObject* source, const PtMember* member) {
    if (!destination || !source || !member) return -1;
    if (member->IsBaseType()) return WorkOnBaseType(destination, source, member);
    if (member->IsContainer()) return WorkOnContainer(destination, source, member);
    if (member->IsOnDemand()) return WorkOnOnDemand(destination, source, member);
    if (member->IsPersistentClass()) return WorkOnPersistentClass(destination, source, member);
    if (member->IsNonPersistentClass()) return WorkOnNonPersistentClass(destination, source, member);
    Trace("No specific type!");
    return -1;
}

int GenericDatabaseTool::WorkOnBaseType(PtObject* d, PtObject* s, const PtMember* m) {
    // The result can be ignored: CopyBaseType returns an error only for null arguments, and
    // WorkOnMember has already ruled those out.
    CopyBaseType(d, s, m);
    return 0;
}
int GenericDatabaseTool::WorkOnContainer(PtObject* d, PtObject* s, const PtMember* m) { return CopyContainer(d, s, m); }
int GenericDatabaseTool::WorkOnOnDemand(PtObject* d, PtObject* s, const PtMember* m) { return CopyOnDemand(d, s, m); }
int GenericDatabaseTool::WorkOnPersistentClass(PtObject*, PtObject*, const PtMember* m) {
    Trace("Not yet implemented: type of persistent class: " + m->m_Name);
    return 0;
}
int GenericDatabaseTool::WorkOnNonPersistentClass(PtObject*, PtObject*, const PtMember* m) {
    Trace("Not yet implemented: type of non-persistent class: " + m->m_Name);
    return 0;
}

namespace {

// Copies one plain value by its type code; false for an unknown code.
bool AssignBaseValue(void* to, const void* from, int typeId) {
    // The code alone decides how many bytes are read and written, so both pointers must refer to a
    // value of that type. For an unknown code the target keeps its value.
    switch (typeId) {
        case PtMember::TChar:
        case PtMember::TByte:
            *static_cast<char*>(to) = *static_cast<const char*>(from);
            return true;
        case PtMember::TShort:
            *static_cast<short*>(to) = *static_cast<const short*>(from);
            return true;
        case PtMember::TWord:
            *static_cast<uint16_t*>(to) = *static_cast<const uint16_t*>(from);
            return true;
        // A long has 4 bytes on Windows and 8 on 64-bit Linux, so it cannot share the fixed 32-bit
        // case below.
        case PtMember::TLong:
            *static_cast<long*>(to) = *static_cast<const long*>(from);
            return true;
        case PtMember::TDWord:
        case PtMember::TUInt:
            *static_cast<uint32_t*>(to) = *static_cast<const uint32_t*>(from);
            return true;
        // An enum is copied as a 32-bit integer, so enum members under this code must have that
        // size.
        case PtMember::TInt:
        case PtMember::TEnum:
            *static_cast<int32_t*>(to) = *static_cast<const int32_t*>(from);
            return true;
        case PtMember::TDouble:
            *static_cast<double*>(to) = *static_cast<const double*>(from);
            return true;
        case PtMember::TFloat:
            *static_cast<float*>(to) = *static_cast<const float*>(from);
            return true;
        // The three string codes share one storage class. The assignment goes through PtString
        // itself, as copying raw bytes would bypass its handling of its contents.
        case PtMember::TString:
        case PtMember::TIString:
        case PtMember::TCaseIString:
            *static_cast<PtString*>(to) = *static_cast<const PtString*>(from);
            return true;
        case PtMember::TDate:
            *static_cast<PtDate*>(to) = *static_cast<const PtDate*>(from);
            return true;
        case PtMember::TTime:
            *static_cast<PtTime*>(to) = *static_cast<const PtTime*>(from);
            return true;
        default:
            return false;
    }
}

// Replaces the whole contents of the target set and does not append. The casts check the element
// type at run time; if either set holds another type, the target stays as it is and the result is
// false.
template <class T>
bool CopyValues(PtSet* to, PtSet* from) {
    auto* t = dynamic_cast<PtCSet<T>*>(to);
    auto* f = dynamic_cast<PtCSet<T>*>(from);
    if (!t || !f) return false;
    t->m_Items = f->m_Items;
    return true;
}

}  // namespace

int GenericDatabaseTool::CopyBaseType(PtObject* destination, PtObject* source, const PtMember* member) {
    if (!destination || !source || !member) return -1;
    PtMemberAccessor src(source, member->m_Name), dst(destination, member->m_Name);
    void* from = nullptr;
    void* to = nullptr;
    // If either object does not offer the member under this type code, it is passed over without
    // failing the copy.
    if (!src._Get(from, member->m_TypeId) || !dst._Get(to, member->m_TypeId)) return 0;
    // An unknown type code is only traced, and the copy goes on with the target value unchanged.
    if (!AssignBaseValue(to, from, member->m_TypeId)) Trace("Unknown Membertype!");
    Trace("Member of basetype " + member->m_Name);
    return 0;
}

int GenericDatabaseTool::CopyContainer(PtObject* destination, PtObject* source, const PtMember* member) {
    if (!destination || !source || !member) return -1;
    PtMemberAccessor src(source, member->m_Name), dst(destination, member->m_Name);
    Trace("Type of Set: " + member->m_ContainerType);
    switch (member->m_ElementKind) {
        case PtMember::ElemBaseType: {
            Trace("Set of Base-types or poettypes: " + member->m_Name);
            PtSet* from = nullptr;
            PtSet* to = nullptr;
            if (!src.Get(from) || !dst.Get(to)) return 0;
            // The name of the container type picks the element type for CopyValues. A new kind of
            // value set needs its own branch here.
            const std::string& t = member->m_ContainerType;
            if (t == "PtStringCSet")
                CopyValues<PtString>(to, from);
            else if (t == "PtDateCSet")
                CopyValues<PtDate>(to, from);
            else if (t == "intCSet")
                CopyValues<int>(to, from);
            else if (t == "longCSet")
                CopyValues<long>(to, from);
            else if (t == "doubleCSet")
                CopyValues<double>(to, from);
            return 0;  // any other set of plain values stays empty
        }
        case PtMember::ElemPersistent:
        case PtMember::ElemOnDemand: {
            Trace(std::string(member->m_ElementKind == PtMember::ElemPersistent ? "Set of persistent classes: " : "Set of ondemands: ") +
                  member->m_Name);
            PtObjectSet* from = nullptr;
            PtObjectSet* to = nullptr;
            if (!src.Get(from) || !dst.Get(to)) return 0;
            PtBase* db = source->GetBase();
            std::vector<PtOid> oids = from->Oids();  // the walk below may load objects
            for (PtOid oid : oids) {
                PtObject* element = nullptr;
                // A read error ends the copy, while a successful read without an object merely
                // skips the element. The first means that data may be missing, the second that
                // there is nothing left to copy.
                if (const benvar::Status st = db->Fetch(oid, element); !st.ok()) {
                    Trace("Element could not be read: " + st.message);
                    return -1;
                }
                if (!element) continue;  // an id whose object is gone
                // Holds the element while the walk below loads and handles other objects; the
                // matching release comes before the check of `rc`, so that the error path gives it
                // back too.
                element->AddRef();
                int rc = 0;
                if (IsModusWorkingOnABarrier()) {
                    // A barrier stops the descent. With REFERENCE_SAME_OBJECT the new set gets the
                    // original element, so both trees share it; with other handling the element is
                    // left out.
                    if (IsModusReferencingSameObjectAsInSource()) to->Append(element, 1);
                } else {
                    PtObject* copy = nullptr;
                    rc = CopyObject(copy, element);
                    if (rc == 0 && copy) {
                        to->Append(copy, 1);
                        // Gives back the reference from CopyObject. The store list and the copy
                        // map still hold the copy.
                        copy->Release(-1, -1);
                    }
                }
                element->Release(-1, -1);
                if (rc != 0) return -1;
            }
            destination->MarkDirty();
            return 0;
        }
        case PtMember::ElemNonPersistent:
            Trace("Set of non-persistent classes: " + member->m_Name);
            return 0;
    }
    Trace("Unknown container");
    return 0;
}

int GenericDatabaseTool::CopyOnDemand(PtObject* destination, PtObject* source, const PtMember* member) {
    if (!destination || !source || !member) return -1;
    Trace("class in on-demand: " + member->m_RefClass);
    PtMemberAccessor src(source, member->m_Name), dst(destination, member->m_Name);
    PtOnDemand value;
    if (!src.Get(value)) return 0;  // the object holds no such member: nothing to copy
    PtObject* referenced = nullptr;
    if (const benvar::Status st = source->GetBase()->Fetch(value.GetOid(), referenced); !st.ok()) {
        Trace("Referenced object could not be read: " + st.message);
        return -1;
    }
    if (!referenced) return 0;  // no reference, or its object is gone
    // Starts empty and is written back in any case below. A barrier that does not ask for the same
    // object therefore leaves an empty reference in the copy.
    PtOnDemand result;
    if (IsModusWorkingOnABarrier()) {
        if (IsModusReferencingSameObjectAsInSource()) result.Set(referenced);
    } else {
        PtObject* copy = nullptr;
        if (CopyObject(copy, referenced) != 0) return -1;
        result.Set(copy);
        copy->Release(-1, -1);
    }
    // Here a failure does count: the source has a reference that the copy could not take, and the
    // result would be incomplete.
    return dst.Set(result) ? 0 : -1;
}

PtObject* GenericDatabaseTool::FindDestinationObject(PtObject* source) {
    auto it = m_CopyMap.find(source);
    if (it == m_CopyMap.end()) {
        Trace("Didn't find it!");
        return nullptr;
    }
    // The extra reference is for the caller, who releases it just as for a newly made copy.
    it->second->AddRef();
    return it->second;
}

int GenericDatabaseTool::AppendCopiedObject(PtObject* copy, PtObject* source) {
    // Keeping the source alive also keeps its address in use. If it were freed during the walk,
    // another object could be loaded at the same address and be taken for one already copied.
    source->AddRef();
    copy->AddRef();
    m_CopyMap[source] = copy;
    return 0;
}

int GenericDatabaseTool::AppendObjectToStore(PtObject* object) {
    object->AddRef();
    m_StoreList.push_back(object);
    return 0;
}

bool GenericDatabaseTool::IsThisMemberABarrier(const PtMetaClass* cls, const PtMember* member, BarrierDescription*& description) {
    // The class name comes from the level that WorkOnAllObjects is visiting, which is why barriers
    // on inherited members go by the base class. `description` is null when there is no barrier.
    std::string key = std::string(cls->GetName()) + "." + member->m_Name;
    auto it = m_Barriers.find(key);
    description = it == m_Barriers.end() ? nullptr : it->second.get();
    Trace("[Class].[Member]: " + key + (description ? " Is Barrier!" : " Is no Barrier!"));
    return description != nullptr;
}

// A flat copy of plain values between two existing objects: sets and references stay as they are
// in the destination. The classes may differ, since a member missing there or held under another
// type is passed over. Nothing is committed; the destination is only marked as changed.
int CopyMember(PtObject* destination, PtObject* source) {
    if (!destination || !source) return 0;
    for (const PtMetaClass* meta = source->GetMetaClass(); meta && meta->GetId() != 0; meta = meta->GetBaseClass()) {
        for (const PtMember& m : meta->GetMembers()) {
            if (!m.IsBaseType()) continue;
            PtMemberAccessor src(source, m.m_Name), dst(destination, m.m_Name);
            void* from = nullptr;
            void* to = nullptr;
            if (src._Get(from, m.m_TypeId) && dst._Get(to, m.m_TypeId)) AssignBaseValue(to, from, m.m_TypeId);
        }
    }
    destination->MarkDirty();
    return 0;
}

namespace {
// The class and id of an object, for traces (never its values).
std::string Beschreibung(const PtObject* o) {
    const PtMetaClass* meta = o->GetMetaClass();
    // Gives, for example, "Name 12" for the object with id 12 of class Name, or "? 12" if it has
    // no class description.
    return std::string(meta ? meta->GetName() : "?") + " " + std::to_string(o->GetOid());
}
}  // namespace

// Null entries and objects without a database are skipped. The first failure ends the loop, and
// the objects before it have already been passed to Delete. The vector itself is not changed, so
// it still lists the deleted objects.
int DeleteRefreshSet(std::vector<PtObject*>& set) {
    for (PtObject* o : set) {
        if (!o || !o->GetBase()) continue;
        const benvar::Status st = o->GetBase()->Delete(o);
        if (!st.ok()) {
            if (SteuTraceOn()) SteuTrace("Objekt konnte nicht gelöscht werden: " + Beschreibung(o) + " (" + st.message + ")");
            return st.code;
        }
    }
    return 0;
}

int DeleteSteuererklaerungsalternative(StSteuerErklaerungsAlternative* alternative, std::vector<PtObject*>&) {
    // No alternative counts as success. One that is given must belong to a database, as its base
    // is used without a check.
    if (!alternative) return 0;
    return alternative->GetBase()->Delete(alternative).code;
}

int CopyAnlagen(StSteuerErklaerungsAlternative*, StSteuerErklaerungsAlternative*) { return -1; }

int CopyObjectTree(PtObject* source, PtObject*& copy) {
    // A fresh tool for each call starts without barriers, so the whole reachable tree is copied.
    // It also starts with empty lists; a tool used twice would find its earlier copies again
    // instead of making new ones.
    GenericDatabaseTool tool;
    return tool.CopyHierarchicObjectTree(copy, source);
}

int DeleteObjectTree(PtObject* root) {
    // Having nothing to delete is success, both for a null root and for an object that belongs to
    // no database.
    if (!root || !root->GetBase()) return 0;
    return root->GetBase()->Delete(root).code;
}
