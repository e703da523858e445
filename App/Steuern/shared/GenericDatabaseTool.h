// Copy and delete of whole trees of stored objects, whatever their classes, by walking the
// object database's class descriptions. A declaration alternative is copied this way with
// everything it owns; the copy is written in one transaction or not at all.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "odb/PtBase.h"
#include "odb/PtMemberAccessor.h"

class StSteuerErklaerungsAlternative;

class BarrierDescription {
public:
    enum REFERENCEHANDLING { KEEP_EMPTY = 0, REFERENCE_SAME_OBJECT = 1 };
    BarrierDescription& operator=(REFERENCEHANDLING h) {
        m_Handling = h;
        return *this;
    }
    bool operator==(REFERENCEHANDLING h) const { return m_Handling == h; }

private:
    REFERENCEHANDLING m_Handling = KEEP_EMPTY;
};

class GenericDatabaseTool {
public:
    GenericDatabaseTool() = default;
    virtual ~GenericDatabaseTool();
    GenericDatabaseTool(const GenericDatabaseTool&) = delete;
    GenericDatabaseTool& operator=(const GenericDatabaseTool&) = delete;

    // Copies the tree below `source` into the source's database and saves the copies in one
    // transaction. 0 and the copy of the root, or the failing code: then nothing of the copy
    // remains in the database and `copy` is unchanged.
    int CopyHierarchicObjectTree(PtObject*& copy, PtObject* source);

    // Marks the member (class name "." member name) as a barrier.
    void AddBarrier(const std::string& memberKey, BarrierDescription::REFERENCEHANDLING handling);

    // Trace lines of the last copy: classes, members and steps, never values.
    const std::vector<std::string>& GetTrace() const { return m_Trace; }

protected:
    virtual int WorkOnMember(PtObject* destination, PtObject* source, const PtMember* member);
    virtual int WorkOnBaseType(PtObject* destination, PtObject* source, const PtMember* member);
    virtual int WorkOnContainer(PtObject* destination, PtObject* source, const PtMember* member);
    virtual int WorkOnOnDemand(PtObject* destination, PtObject* source, const PtMember* member);
    virtual int WorkOnPersistentClass(PtObject* destination, PtObject* source, const PtMember* member);
    virtual int WorkOnNonPersistentClass(PtObject* destination, PtObject* source, const PtMember* member);

    int CopyObject(PtObject*& copy, PtObject* source);
    int WorkOnAllObjects(PtObject* destination, PtObject* source);
    int CopyBaseType(PtObject* destination, PtObject* source, const PtMember* member);
    int CopyContainer(PtObject* destination, PtObject* source, const PtMember* member);
    int CopyOnDemand(PtObject* destination, PtObject* source, const PtMember* member);
    PtObject* FindDestinationObject(PtObject* source);
    int AppendCopiedObject(PtObject* copy, PtObject* source);
    int AppendObjectToStore(PtObject* object);
    bool IsThisMemberABarrier(const PtMetaClass* cls, const PtMember* member, BarrierDescription*& description);

    void SetModusToMemberIsABarrier(bool on) { m_bBarrier = on; }
    void SetModusToReferencingSameObjectAsInSource(bool on) { m_bReference = on; }
    bool IsModusWorkingOnABarrier() const { return m_bBarrier; }
    bool IsModusReferencingSameObjectAsInSource() const { return m_bReference; }

    void Trace(const std::string& line);

private:
    bool m_bBarrier = false;
    bool m_bReference = false;
    std::map<std::string, std::unique_ptr<BarrierDescription>> m_Barriers;
    std::vector<PtObject*> m_StoreList;
    std::unordered_map<PtObject*, PtObject*> m_CopyMap;
    std::vector<std::string> m_Trace;
};

// Copies the plain values of one object into another of the same class. 0.
int CopyMember(PtObject* destination, PtObject* source);
// Deletes every object of the list with what it owns; 0, or the first failure.
int DeleteRefreshSet(std::vector<PtObject*>& set);
// Deletes the alternative with everything it owns (written at the next project save); 0.
int DeleteSteuererklaerungsalternative(StSteuerErklaerungsAlternative* alternative, std::vector<PtObject*>& set);
// Copying the annexes of an alternative on their own is not offered: -1, nothing copied.
int CopyAnlagen(StSteuerErklaerungsAlternative* destination, StSteuerErklaerungsAlternative* source);
