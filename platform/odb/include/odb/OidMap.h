// A map from object ids to pointers: one array of (id, pointer) slots, open addressing with
// linear probing. A lookup mostly touches one slot; an entry costs 16 bytes and no allocation
// of its own (a node-based hash map costs a node, a bucket and two cache misses per lookup,
// which a declaration with a million objects pays on every fetch). An empty map allocates
// nothing.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "odb/OdbStorage.h"

// Sorts (id, value) pairs by id. Ids are small numbers handed out in blocks: a radix sort over
// their low bits passes the pairs two or three times instead of comparing n log n times; other
// ids (negative, very large) and short lists are sorted by comparison.
template <class T>
void OidSortPairs(std::vector<std::pair<PtOid, T>>& pairs) {
    auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (std::is_sorted(pairs.begin(), pairs.end(), less)) return;
    constexpr int kBits = 11;
    constexpr size_t kBuckets = size_t{1} << kBits;
    PtOid high = 0;
    bool negative = false;
    for (const auto& e : pairs) {
        high = std::max(high, e.first);
        negative |= e.first < 0;
    }
    if (negative || pairs.size() < 256 || high >= (PtOid{1} << (3 * kBits))) {
        std::sort(pairs.begin(), pairs.end(), less);
        return;
    }
    std::vector<std::pair<PtOid, T>> other(pairs.size());
    std::vector<size_t> count(kBuckets);
    for (int shift = 0; shift < 3 * kBits && (high >> shift) != 0; shift += kBits) {
        std::fill(count.begin(), count.end(), 0);
        for (const auto& e : pairs) ++count[static_cast<size_t>(e.first >> shift) & (kBuckets - 1)];
        size_t sum = 0;
        for (size_t& c : count) {
            const size_t n = c;
            c = sum;
            sum += n;
        }
        for (const auto& e : pairs) other[count[static_cast<size_t>(e.first >> shift) & (kBuckets - 1)]++] = e;
        pairs.swap(other);
    }
}

template <class V>
class OidMap {
public:
    OidMap() = default;
    OidMap(const OidMap&) = delete;
    OidMap& operator=(const OidMap&) = delete;
    OidMap(OidMap&& o) noexcept : m_pSlots(std::move(o.m_pSlots)), m_nMask(o.m_nMask), m_nSize(o.m_nSize) {
        o.m_nMask = 0;
        o.m_nSize = 0;
    }
    OidMap& operator=(OidMap&& o) noexcept {
        if (this != &o) {
            m_pSlots = std::move(o.m_pSlots);
            m_nMask = o.m_nMask;
            m_nSize = o.m_nSize;
            o.m_nMask = 0;
            o.m_nSize = 0;
        }
        return *this;
    }

    size_t Size() const { return m_nSize; }
    bool Empty() const { return m_nSize == 0; }

    // The value stored for `oid`, none when there is none.
    V* Find(PtOid oid) const {
        if (!m_pSlots) return nullptr;
        for (size_t i = Home(oid);; i = (i + 1) & m_nMask) {
            const Slot& s = m_pSlots[i];
            if (s.key == oid) return s.value;
            if (s.key == kEmpty) return nullptr;
        }
    }
    bool Contains(PtOid oid) const { return Find(oid) != nullptr; }
    // Asks the processor to fetch the slot where `oid` starts its search, so that a lookup made
    // a little later does not wait for memory. Changes nothing.
    void Prefetch(PtOid oid) const {
        if (m_pSlots) __builtin_prefetch(&m_pSlots[Home(oid)]);
    }

    // Stores `value` (not none) for `oid`; false, leaving the map as it was, when `oid` is
    // already there.
    bool Insert(PtOid oid, V* value) {
        if (oid == kEmpty || !value) return false;
        if ((m_nSize + 1) * 4 > Capacity() * 3) Grow();
        for (size_t i = Home(oid);; i = (i + 1) & m_nMask) {
            Slot& s = m_pSlots[i];
            if (s.key == oid) return false;
            if (s.key == kEmpty) {
                s.key = oid;
                s.value = value;
                ++m_nSize;
                return true;
            }
        }
    }

    // Takes `oid` out; the value it held, none when there was none.
    V* Erase(PtOid oid) {
        if (!m_pSlots) return nullptr;
        size_t i = Home(oid);
        for (;; i = (i + 1) & m_nMask) {
            if (m_pSlots[i].key == oid) break;
            if (m_pSlots[i].key == kEmpty) return nullptr;
        }
        V* value = m_pSlots[i].value;
        // Backward shift: the entries after the hole that may move into it do, so that every
        // probe sequence stays unbroken without tombstones.
        size_t hole = i;
        for (size_t j = (i + 1) & m_nMask; m_pSlots[j].key != kEmpty; j = (j + 1) & m_nMask) {
            const size_t home = Home(m_pSlots[j].key);
            // j's entry may fill the hole when its home is not cyclically within (hole, j].
            const bool between = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (!between) {
                m_pSlots[hole] = m_pSlots[j];
                hole = j;
            }
        }
        m_pSlots[hole].key = kEmpty;
        m_pSlots[hole].value = nullptr;
        --m_nSize;
        return value;
    }

    void Clear() {
        m_pSlots.reset();
        m_nMask = 0;
        m_nSize = 0;
    }
    void Reserve(size_t n) {
        while (n * 4 > Capacity() * 3) Grow();
    }

    // Calls fn(oid, value) for every entry, in no particular order. The map must not change
    // meanwhile.
    template <class Fn>
    void ForEach(Fn fn) const {
        if (!m_pSlots) return;
        for (size_t i = 0; i <= m_nMask; ++i)
            if (m_pSlots[i].key != kEmpty) fn(m_pSlots[i].key, m_pSlots[i].value);
    }

    // Calls fn(oid, value) for every entry in id order: records made one after another lie one
    // after another in memory, and a walk in that order stays in the processor's cache where one
    // in hash order misses on every record. The map must not change meanwhile.
    template <class Fn>
    void ForEachInOrder(Fn fn) const {
        for (const auto& [oid, value] : InOrder()) fn(oid, value);
    }
    // The entries in id order.
    std::vector<std::pair<PtOid, V*>> InOrder() const {
        std::vector<std::pair<PtOid, V*>> entries;
        entries.reserve(m_nSize);
        ForEach([&](PtOid oid, V* value) { entries.emplace_back(oid, value); });
        OidSortPairs(entries);
        return entries;
    }

private:
    static constexpr PtOid kEmpty = std::numeric_limits<PtOid>::min();
    struct Slot {
        PtOid key = kEmpty;
        V* value = nullptr;
    };

    size_t Capacity() const { return m_pSlots ? m_nMask + 1 : 0; }
    size_t Home(PtOid oid) const {
        // Fibonacci hashing: ids handed out one after another spread over the whole table.
        return static_cast<size_t>((static_cast<uint64_t>(oid) * 0x9E3779B97F4A7C15ull) >> 32) & m_nMask;
    }
    void Grow() {
        const size_t capacity = Capacity() ? Capacity() * 2 : 8;
        std::unique_ptr<Slot[]> old = std::move(m_pSlots);
        const size_t oldCapacity = old ? m_nMask + 1 : 0;
        m_pSlots = std::make_unique<Slot[]>(capacity);
        m_nMask = static_cast<uint32_t>(capacity - 1);
        m_nSize = 0;
        for (size_t i = 0; i < oldCapacity; ++i)
            if (old[i].key != kEmpty) Insert(old[i].key, old[i].value);
    }

    std::unique_ptr<Slot[]> m_pSlots;
    uint32_t m_nMask = 0;
    uint32_t m_nSize = 0;
};

// The same map for ids that are handed out densely, one after another: pages of 64 slots, found
// through a small OidMap by the id's page number. An entry costs 8 bytes instead of 16 and no
// probing past other entries; a page costs its 64 slots however few of them are used, so ids
// spread thinly cost up to 512 bytes each.
template <class V>
class OidPages {
public:
    OidPages() = default;
    OidPages(const OidPages&) = delete;
    OidPages& operator=(const OidPages&) = delete;
    OidPages(OidPages&& o) noexcept : m_Pages(std::move(o.m_Pages)), m_nSize(o.m_nSize) { o.m_nSize = 0; }
    OidPages& operator=(OidPages&& o) noexcept {
        if (this != &o) {
            Clear();
            m_Pages = std::move(o.m_Pages);
            m_nSize = o.m_nSize;
            o.m_nSize = 0;
        }
        return *this;
    }
    ~OidPages() { Clear(); }

    size_t Size() const { return m_nSize; }
    bool Empty() const { return m_nSize == 0; }

    V* Find(PtOid oid) const {
        const Page* p = m_Pages.Find(PageOf(oid));
        return p ? p->at[SlotOf(oid)] : nullptr;
    }
    bool Contains(PtOid oid) const { return Find(oid) != nullptr; }
    // Asks the processor to fetch where `oid`'s page is found. Changes nothing.
    void Prefetch(PtOid oid) const { m_Pages.Prefetch(PageOf(oid)); }
    // The next step of a lookup asked for ahead: `oid`'s slot in its page (its page is found
    // without waiting when Prefetch asked for it a little earlier). Changes nothing.
    void PrefetchEntry(PtOid oid) const {
        if (const Page* p = m_Pages.Find(PageOf(oid))) __builtin_prefetch(&p->at[SlotOf(oid)]);
    }

    bool Insert(PtOid oid, V* value) {
        if (oid == std::numeric_limits<PtOid>::min() || !value) return false;
        Page* p = m_Pages.Find(PageOf(oid));
        if (!p) {
            auto page = std::make_unique<Page>();
            p = page.get();
            m_Pages.Insert(PageOf(oid), p);
            page.release();
        }
        V*& slot = p->at[SlotOf(oid)];
        if (slot) return false;
        slot = value;
        ++p->count;
        ++m_nSize;
        return true;
    }

    V* Erase(PtOid oid) {
        Page* p = m_Pages.Find(PageOf(oid));
        if (!p) return nullptr;
        V* value = p->at[SlotOf(oid)];
        if (!value) return nullptr;
        p->at[SlotOf(oid)] = nullptr;
        --m_nSize;
        if (--p->count == 0) delete m_Pages.Erase(PageOf(oid));
        return value;
    }

    void Clear() {
        m_Pages.ForEach([](PtOid, Page* p) { delete p; });
        m_Pages.Clear();
        m_nSize = 0;
    }
    void Reserve(size_t n) { m_Pages.Reserve(n / kPage + 1); }

    template <class Fn>
    void ForEach(Fn fn) const {
        m_Pages.ForEach([&](PtOid page, Page* p) { Walk(page, p, fn); });
    }
    // In id order: the pages in order, each page in order.
    template <class Fn>
    void ForEachInOrder(Fn fn) const {
        m_Pages.ForEachInOrder([&](PtOid page, Page* p) { Walk(page, p, fn); });
    }

private:
    static constexpr int kShift = 6;
    static constexpr PtOid kPage = PtOid{1} << kShift;
    struct Page {
        uint32_t count = 0;
        V* at[kPage] = {};
    };
    // Page number and slot of an id; negative ids have pages of their own (the shift keeps the
    // sign), and no page number is the empty key of the page map.
    static PtOid PageOf(PtOid oid) { return oid >> kShift; }
    static size_t SlotOf(PtOid oid) { return static_cast<size_t>(oid & (kPage - 1)); }
    template <class Fn>
    static void Walk(PtOid page, const Page* p, Fn& fn) {
        for (PtOid i = 0; i < kPage; ++i)
            if (V* v = p->at[i]) fn(static_cast<PtOid>(static_cast<uint64_t>(page) << kShift) | i, v);
    }

    OidMap<Page> m_Pages;
    size_t m_nSize = 0;
};

// The object cache of a database: ids are handed out in blocks, one after another.
class PtObject;
template <>
class OidMap<PtObject> : public OidPages<PtObject> {
public:
    using OidPages<PtObject>::OidPages;
};
