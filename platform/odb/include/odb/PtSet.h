// Sets of the object database: an ordered set of object references with a current position,
// a set of strings, and an on-demand reference that loads its object when it is fetched.
// They live inside an owning object and are encoded with it.
#pragma once
#include <algorithm>
#include <vector>

#include "odb/PresentMemory.h"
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

// The ids of a set of objects, in order. One id (the common case: an on-demand reference, an
// extension record) is held inline; more live in an array of their own. Walks see a plain
// array of ids; a copy as std::vector is made on request.
class PtOidList {
public:
    PtOidList() = default;
    PtOidList(const PtOidList& o) { Assign(o.begin(), o.end()); }
    PtOidList(PtOidList&& o) noexcept { Take(o); }
    PtOidList& operator=(const PtOidList& o) {
        if (this != &o) Assign(o.begin(), o.end());
        return *this;
    }
    PtOidList& operator=(PtOidList&& o) noexcept {
        if (this != &o) {
            FreeArray();
            Take(o);
        }
        return *this;
    }
    ~PtOidList() { FreeArray(); }

    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    const PtOid* data() const { return IsInline() ? &m_One : m_pMany; }
    PtOid* data() { return IsInline() ? &m_One : m_pMany; }
    const PtOid* begin() const { return data(); }
    const PtOid* end() const { return data() + m_nSize; }
    PtOid* begin() { return data(); }
    PtOid* end() { return data() + m_nSize; }
    PtOid operator[](size_t i) const { return data()[i]; }
    PtOid front() const { return data()[0]; }
    PtOid back() const { return data()[m_nSize - 1]; }
    operator std::vector<PtOid>() const { return std::vector<PtOid>(begin(), end()); }

    void clear() { m_nSize = 0; }
    void reserve(size_t n) {
        if (n > m_nCap) Grow(n);
    }
    // Makes the list `n` ids longer and returns where they go, for the caller to fill.
    PtOid* extend(size_t n) {
        if (m_nSize + n > m_nCap) Grow(std::max<size_t>(m_nSize + n, 2 * static_cast<size_t>(m_nCap)));
        PtOid* at = data() + m_nSize;
        m_nSize += static_cast<uint32_t>(n);
        return at;
    }
    void push_back(PtOid oid) {
        if (m_nSize == m_nCap) Grow(2 * static_cast<size_t>(m_nCap));
        data()[m_nSize++] = oid;
    }
    PtOid* insert(const PtOid* pos, PtOid oid) {
        const size_t at = static_cast<size_t>(pos - begin());
        if (m_nSize == m_nCap) Grow(2 * static_cast<size_t>(m_nCap));
        PtOid* d = data();
        for (size_t i = m_nSize; i > at; --i) d[i] = d[i - 1];
        d[at] = oid;
        ++m_nSize;
        return d + at;
    }
    PtOid* erase(const PtOid* pos) {
        const size_t at = static_cast<size_t>(pos - begin());
        PtOid* d = data();
        for (size_t i = at + 1; i < m_nSize; ++i) d[i - 1] = d[i];
        --m_nSize;
        return d + at;
    }

private:
    bool IsInline() const { return m_nCap <= 1; }
    // Takes over `o`'s ids (its array, if it has one) and leaves `o` empty.
    void Take(PtOidList& o) noexcept {
        m_nSize = o.m_nSize;
        m_nCap = o.m_nCap;
        if (o.IsInline())
            m_One = o.m_One;
        else
            m_pMany = o.m_pMany;
        o.m_nSize = 0;
        o.m_nCap = 1;
    }
    void Assign(const PtOid* from, const PtOid* to) {
        clear();
        reserve(static_cast<size_t>(to - from));
        for (; from != to; ++from) push_back(*from);
    }
    void Grow(size_t n) {
        if (n < 2) n = 2;
        auto* many = static_cast<PtOid*>(odb::AllocatePresent(n * sizeof(PtOid)));
        const PtOid* old = data();
        for (size_t i = 0; i < m_nSize; ++i) many[i] = old[i];
        FreeArray();
        m_pMany = many;
        m_nCap = static_cast<uint32_t>(n);
    }
    void FreeArray() {
        if (!IsInline()) std::free(m_pMany);
        m_nCap = 1;
    }

    union {
        PtOid m_One = 0;
        PtOid* m_pMany;
    };
    uint32_t m_nSize = 0;
    uint32_t m_nCap = 1;  // 1: the id inline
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
    const PtOidList& Oids() const { return m_Oids; }

    void Save(OdbWriter& w) const;
    bool Load(OdbReader& r);

private:
    PtOidList m_Oids;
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
