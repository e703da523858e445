// Sets of the object database: an ordered set of object references with a current position,
// a set of strings, and an on-demand reference that loads its object when it is fetched.
// They live inside an owning object and are encoded with it.
#pragma once
#include <vector>

#include "odb/PtDate.h"
#include "odb/PtObject.h"
#include "odb/PtString.h"

class PtSet {
public:
    virtual ~PtSet() = default;
    virtual int GetNum() const = 0;
    // Seek mode 0: from the start, 1: relative to the current position, 2: from the end.
    int Seek(int position, int mode = 0);
    int GetCurrent() const { return m_nCurrent; }

protected:
    int m_nCurrent = -1;
};

// Not derived from PtSet: a set of objects lives in every entry of every record, and a table of
// virtual functions per set would cost more than the one id it mostly holds.
class PtObjectSet {
public:
    int GetNum() const { return static_cast<int>(m_Oids.size()); }
    // Seek mode 0: from the start, 1: relative to the current position, 2: from the end.
    int Seek(int position, int mode = 0);
    int GetCurrent() const { return m_nCurrent; }

    // 0 when the object is a member (it becomes the current element), nonzero otherwise.
    int Find(const PtObject* object);
    int Append(const PtObject* object, int = 1);
    int Insert(int position, const PtObject* object);
    int Remove(int = 1);  // removes the current element
    int RemoveOid(PtOid oid);
    void Clear() {
        m_Oids.clear();
        m_nCurrent = -1;
    }

    PtOid GetOidAt(int i) const { return (i >= 0 && i < GetNum()) ? m_Oids[static_cast<size_t>(i)] : 0; }
    // The object at position i, loaded through `base`; none when absent.
    PtObject* Get(PtBase* base, int i) const;
    const std::vector<PtOid>& Oids() const { return m_Oids; }

    void Save(OdbWriter& w) const;
    bool Load(OdbReader& r);

private:
    std::vector<PtOid> m_Oids;
    int m_nCurrent = -1;
};

// A set of plain values, in order.
template <class T>
class PtCSet : public PtSet {
public:
    int GetNum() const override { return static_cast<int>(m_Items.size()); }
    void Append(const T& v) { m_Items.push_back(v); }
    const T& GetAt(int i) const { return m_Items[static_cast<size_t>(i)]; }
    void Clear() { m_Items.clear(); }

    std::vector<T> m_Items;
};

using PtStringCSet = PtCSet<PtString>;
using PtDateCSet = PtCSet<PtDate>;
using intCSet = PtCSet<int>;
using longCSet = PtCSet<long>;
using doubleCSet = PtCSet<double>;

class PtOnDemand {
public:
    PtOnDemand() = default;
    explicit PtOnDemand(PtOid oid) : m_Oid(oid) {}
    void Set(const PtObject* object) { m_Oid = object ? object->GetOid() : 0; }
    PtOid GetOid() const { return m_Oid; }
    bool IsEmpty() const { return m_Oid == 0; }
    PtObject* Get(PtBase* base) const;

private:
    PtOid m_Oid = 0;
};
