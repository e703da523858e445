// Persistent objects of the tax-form database layer: the form dimension with its typed value
// slots, status, dimension index, marker, child objects and set entries, and its kinds.
// Class ids are written to disk.
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "odb/PtBase.h"
#include "odb/PtDate.h"
#include "odb/PtSet.h"
#include "odb/PtString.h"

enum StClassIds : uint16_t {
    kClassStSteuerErklaerungsAlternative = 1125,
    kClassStProjektVj = 1126,
    kClassStFormularDatum = 1127,
    kClassStFormularDimension = 1128,
    kClassStFormularVerweisDimension = 1129,
    kClassStFormularVerweisDimensionEx = 1130,
};

// Field types of the data exchange (`FeldTyp`).
enum FeldTyp { FT_STRING = 0, FT_BETRAG = 1, FT_PROZENT = 2, FT_DATUM = 3, FT_INT = 4, FT_LONG = 5, FT_SHORT = 6 };
inline FeldTyp GetIntType(int) { return FT_INT; }
inline FeldTyp GetIntType(unsigned short) { return FT_SHORT; }

// Status word bits.
constexpr uint16_t kDimFlagChildrenChanged = 0x0001;
constexpr uint16_t kDimFlagStored = 0x0002;
constexpr uint16_t kDimFlagKeepChildrenFlag = 0x0200;

// Member flag word 0, bit 0: the amount is a zero typed in by the user.
constexpr uint16_t kMemberFlagGetippteNull = 0x0001;

class StFormularDimension;

// Entry of an owned set or of an on-demand reference: the ordered list of the member objects.
// Entries live inside their owner object and are written with it.
class StSubObjectMengeEintrag {
public:
    explicit StSubObjectMengeEintrag(StFormularDimension* owner) : m_pOwner(owner) {}
    StFormularDimension* GetOwner() const { return m_pOwner; }
    void SetParent(StFormularDimension* parent) { m_pOwner = parent; }
    void Release(int = -1, int = -1) {}

    PtObjectSet& Elements() { return m_Elements; }
    const PtObjectSet& Elements() const { return m_Elements; }
    void MarkChanged();
    bool IsChanged() const { return m_bChanged; }
    void ClearChanged() { m_bChanged = false; }

private:
    bool m_bChanged = false;
    StFormularDimension* m_pOwner;
    PtObjectSet m_Elements;
};

// The set of on-demand entries of a reference dimension, by on-demand index.
class StSubObjectMengeEintragOnDemandCSet {
public:
    std::vector<std::unique_ptr<StSubObjectMengeEintrag>> m_Entries;
};

class StFormularDimension : public PtObject {
public:
    StFormularDimension() : StFormularDimension(kClassStFormularDimension) {}
    explicit StFormularDimension(PtBase* db) : StFormularDimension() { db->Adopt(this); }

    uint16_t GetStatus() const { return m_wStatus; }
    void SetStatus(uint16_t s) { m_wStatus = s; }
    int32_t GetDimensionIndex() const { return m_nDimIndex; }
    void SetDimensionIndex(int32_t i) { m_nDimIndex = i; }
    int32_t GetMarker() const { return m_nMarker; }
    void SetMarker(int32_t m) { m_nMarker = m; }
    PtObjectSet& GetDimensionSet() { return m_Dimensions; }

    // 0 and the child whose dimension index is i; nonzero when there is none.
    int GetDimension(StFormularDimension*& out, int i);
    // 0 and the entry of owned set i (made when missing).
    int GetSubObjectMengeEintrag(StSubObjectMengeEintrag*& out, int i);
    // The on-demand entry set; none for kinds without one.
    virtual StSubObjectMengeEintragOnDemandCSet* GetOnDemandCSet() { return nullptr; }

    // Typed value slots, one array per kind.
    int GetInt(int i) const { return m_pValues ? Slot(m_pValues->m_Int.m_Items, i) : 0; }
    long GetLong(int i) const { return m_pValues ? Slot(m_pValues->m_Long.m_Items, i) : 0; }
    PtString GetString(int i) const { return m_pValues ? Slot(m_pValues->m_Str.m_Items, i) : PtString(); }
    PtDate GetDate(int i) const { return m_pValues ? Slot(m_pValues->m_Date.m_Items, i) : PtDate(); }
    double GetBetrag(int i) const { return m_pValues ? Slot(m_pValues->m_Betrag.m_Items, i) : 0.0; }
    double GetProzent(int i) const { return m_pValues ? Slot(m_pValues->m_Prozent.m_Items, i) : 0.0; }
    void SetInt(int i, int v) { Put(Values().m_Int.m_Items, i, v); }
    void SetLong(int i, long v) { Put(Values().m_Long.m_Items, i, v); }
    void SetString(int i, const PtString& v) { Put(Values().m_Str.m_Items, i, v); }
    void SetDate(int i, const PtDate& v) { Put(Values().m_Date.m_Items, i, v); }
    void SetBetrag(int i, double v);
    void SetProzent(int i, double v);

    // Member flags by (field type, index): two words.
    uint16_t GetFlagWord(FeldTyp t, int i, int word) const;
    void SetFlagWord(FeldTyp t, int i, int word, uint16_t v);
    void ClearFlags() {
        if (m_pValues) m_pValues->m_FlagWords.Clear();
        MarkDirty();
    }

    void Save(OdbWriter& w) const override;
    bool Load(OdbReader& r) override;
    void CollectOwned(std::vector<PtOid>& out) const override;
    void CollectReferenced(std::vector<PtOid>& out) const override;
    void* MemberAddress(const PtMember& member) override;

    // Owned-set entries and on-demand entries are described as this many numbered members
    // ("m_SubObjectMengeEintrag0", "m_OnDemandEintrag0", ...), enough for every record class.
    static constexpr int kDescribedEntries = 48;

    static PtObject* Factory() { return new StFormularDimension(); }

    // Maps over this object that sets share (kept by the map layer). Nearly always one, so the
    // first is held inline.
    void AddShared(void* map) {
        if (!m_pFirstShared)
            m_pFirstShared = map;
        else
            m_MoreShared.push_back(map);
    }
    void RemoveShared(void* map) {
        if (m_pFirstShared == map) {
            m_pFirstShared = nullptr;
            if (!m_MoreShared.empty()) {
                m_pFirstShared = m_MoreShared.back();
                m_MoreShared.pop_back();
            }
            return;
        }
        for (size_t i = 0; i < m_MoreShared.size(); ++i)
            if (m_MoreShared[i] == map) {
                m_MoreShared.erase(m_MoreShared.begin() + static_cast<long>(i));
                return;
            }
    }
    bool HasShared() const { return m_pFirstShared != nullptr; }
    template <class Fn>
    void ForEachShared(Fn fn) const {
        if (m_pFirstShared) fn(m_pFirstShared);
        for (void* m : m_MoreShared) fn(m);
    }
    void ClearShared() {
        m_pFirstShared = nullptr;
        m_MoreShared.clear();
    }

protected:
    explicit StFormularDimension(uint16_t classId) : PtObject(classId) {}
    // Kinds with values of their own write them after the common part.
    virtual void SaveExtra(OdbWriter&) const {}
    virtual bool LoadExtra(OdbReader&) { return true; }

private:
    template <class T>
    static T Slot(const std::vector<T>& v, int i) {
        return (i >= 0 && static_cast<size_t>(i) < v.size()) ? v[static_cast<size_t>(i)] : T{};
    }
    template <class T>
    void Put(std::vector<T>& v, int i, const T& value) {
        if (i < 0) return;
        if (static_cast<size_t>(i) >= v.size()) {
            // Records write their slots in index order: grow once for the next few, not per slot.
            if (v.capacity() <= static_cast<size_t>(i)) v.reserve(std::max<size_t>(static_cast<size_t>(i) + 1, 2 * v.capacity() + 4));
            v.resize(static_cast<size_t>(i) + 1);
        }
        v[static_cast<size_t>(i)] = value;
        MarkDirty();
    }

    // The value arrays, made on the first value: many objects (extension records, references,
    // containers) hold none, and seven empty arrays cost more than the object's other members.
    struct ValueSets {
        intCSet m_Int;
        longCSet m_Long;
        PtStringCSet m_Str;
        PtDateCSet m_Date;
        doubleCSet m_Betrag;
        doubleCSet m_Prozent;
        intCSet m_FlagWords;  // triples: (field type << 24 | index), word 0, word 1
    };
    ValueSets& Values() {
        if (!m_pValues) m_pValues = std::make_unique<ValueSets>();
        return *m_pValues;
    }

    uint16_t m_wStatus = 0;
    int32_t m_nDimIndex = 0;
    int32_t m_nMarker = 0;
    std::unique_ptr<ValueSets> m_pValues;
    PtObjectSet m_Dimensions;
    std::vector<std::unique_ptr<StSubObjectMengeEintrag>> m_SubEntries;
    void* m_pFirstShared = nullptr;
    std::vector<void*> m_MoreShared;

protected:
    StSubObjectMengeEintragOnDemandCSet m_OnDemand;  // used by the reference kinds only
};

// Reference dimension: a form object that also holds on-demand references.
class StFormularVerweisDimension : public StFormularDimension {
public:
    StFormularVerweisDimension() : StFormularDimension(kClassStFormularVerweisDimension) {}
    explicit StFormularVerweisDimension(PtBase* db) : StFormularVerweisDimension() { db->Adopt(this); }
    StSubObjectMengeEintragOnDemandCSet* GetOnDemandCSet() override { return &m_OnDemand; }
    static PtObject* Factory() { return new StFormularVerweisDimension(); }

protected:
    explicit StFormularVerweisDimension(uint16_t classId) : StFormularDimension(classId) {}
};

// Second reference kind (kClassStFormularVerweisDimensionEx); same content, its own class id.
class StFormularVerweisDimensionEx : public StFormularVerweisDimension {
public:
    StFormularVerweisDimensionEx() : StFormularVerweisDimension(kClassStFormularVerweisDimensionEx) {}
    explicit StFormularVerweisDimensionEx(PtBase* db) : StFormularVerweisDimensionEx() { db->Adopt(this); }
    static PtObject* Factory() { return new StFormularVerweisDimensionEx(); }
};

// A declaration alternative's object; its name ("Standard", ...) is the object's own text.
class StSteuerErklaerungsAlternative : public StFormularDimension {
public:
    StSteuerErklaerungsAlternative() : StFormularDimension(kClassStSteuerErklaerungsAlternative) {}
    explicit StSteuerErklaerungsAlternative(PtBase* db) : StSteuerErklaerungsAlternative() { db->Adopt(this); }
    static PtObject* Factory() { return new StSteuerErklaerungsAlternative(); }

    const PtString& GetAlternativenBez() const { return m_AlternativenBez; }
    void SetAlternativenBez(const PtString& name) {
        m_AlternativenBez = name;
        MarkDirty();
    }
    void* MemberAddress(const PtMember& member) override;

protected:
    void SaveExtra(OdbWriter& w) const override { w.Str(m_AlternativenBez.Str()); }
    bool LoadExtra(OdbReader& r) override {
        m_AlternativenBez = PtString(r.Str());
        return !r.Failed();
    }

private:
    PtString m_AlternativenBez;
};

class StProjektVj : public StFormularDimension {
public:
    StProjektVj() : StFormularDimension(kClassStProjektVj) {}
    explicit StProjektVj(PtBase* db) : StProjektVj() { db->Adopt(this); }
    static PtObject* Factory() { return new StProjektVj(); }
};

class StFormularDatumObject : public StFormularDimension {
public:
    StFormularDatumObject() : StFormularDimension(kClassStFormularDatum) {}
    explicit StFormularDatumObject(PtBase* db) : StFormularDatumObject() { db->Adopt(this); }
    static PtObject* Factory() { return new StFormularDatumObject(); }
};

// 0 and entry i of the object's on-demand entry set (made when missing); nonzero without a set.
int ST_GetSubObjectMengeEintrag(StFormularDimension* object, StSubObjectMengeEintragOnDemandCSet* set, StSubObjectMengeEintrag*& out, int i,
                                PtBase* db);

inline PtBase* GetObjectBase(const PtObject* object) { return object ? object->GetHandle().GetBase() : nullptr; }
inline bool IsClassId1130(const PtObject* object) { return object && object->GetClassId() == kClassStFormularVerweisDimensionEx; }
// Whether a class id is one of the two reference dimensions (the only objects with on-demand entries).
inline bool IsVerweisDimensionClass(uint16_t classId) {
    return classId == kClassStFormularVerweisDimension || classId == kClassStFormularVerweisDimensionEx;
}
inline void SetDimensionFlagBit1(StFormularDimension* object, unsigned short on) {
    if (!object) return;
    object->SetStatus(on ? (object->GetStatus() | kDimFlagChildrenChanged) : (object->GetStatus() & ~kDimFlagChildrenChanged));
}
long StNonFiniteRejected();  // count of infinite or NaN amounts refused by the slots
