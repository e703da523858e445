// A map from object ids to pointers: one array of (id, pointer) slots, open addressing with
// linear probing. A lookup mostly touches one slot; an entry costs 16 bytes and no allocation
// of its own (a node-based hash map costs a node, a bucket and two cache misses per lookup,
// which a declaration with a million objects pays on every fetch). An empty map allocates
// nothing.
//
// An id's home slot is the id itself modulo the table's size, a prime: ids handed out one after
// another lie side by side, so a walk in id order reads the table front to back instead of
// missing the cache on every lookup; a prime size keeps ids that are a fixed step apart (a
// heir's shares) from piling onto a few slots, which a power of two would do for even steps.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "odb/OdbStorage.h"
#include "odb/PresentMemory.h"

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

// kInOrder: a map whose ids mostly come in rising order (the open maps of a set: a new element
// has the highest id, and a walk opens the elements in their order) keeps them as a sorted list
// while they do, growing at its end: adding one touches the end of the list instead of a slot
// anywhere in the table, and a caller that knows an entry's position (the element's place in
// its set) finds it there. An id that comes out of order, or the removal of one far from the
// end, turns the list into the table for good (until the map is empty again).
template <class V, bool kInOrder = false>
class OidMap {
public:
    OidMap() = default;
    OidMap(const OidMap&) = delete;
    OidMap& operator=(const OidMap&) = delete;
    OidMap(OidMap&& o) noexcept
        : m_pSlots(std::move(o.m_pSlots)), m_nSize(o.m_nSize), m_nPrime(o.m_nPrime), m_bHashed(o.m_bHashed), m_nFarthest(o.m_nFarthest) {
        o.m_nSize = 0;
        o.m_nPrime = 0;
        o.m_bHashed = 0;
        o.m_nFarthest = 0;
    }
    OidMap& operator=(OidMap&& o) noexcept {
        if (this != &o) {
            m_pSlots = std::move(o.m_pSlots);
            m_nSize = o.m_nSize;
            m_nPrime = o.m_nPrime;
            m_bHashed = o.m_bHashed;
            m_nFarthest = o.m_nFarthest;
            o.m_nSize = 0;
            o.m_nPrime = 0;
            o.m_bHashed = 0;
            o.m_nFarthest = 0;
        }
        return *this;
    }

    size_t Size() const { return m_nSize; }
    bool Empty() const { return m_nSize == 0; }

    // The value stored for `oid`, none when there is none.
    V* Find(PtOid oid) const {
        if (!m_pSlots) return nullptr;
        if (!Hashed()) {
            const size_t i = ListPos(oid);
            return i < m_nSize && m_pSlots[i].key == oid ? m_pSlots[i].value : nullptr;
        }
        for (size_t i = Home(oid);; i = Next(i)) {
            const Slot& s = m_pSlots[i];
            if (s.key == oid) return s.value;
            if (s.key == kEmpty) return nullptr;
        }
    }
    // The same, looking first at position `at` of the sorted list (the caller's guess).
    V* Find(PtOid oid, size_t at) const {
        if (!Hashed() && at < m_nSize && m_pSlots[at].key == oid) return m_pSlots[at].value;
        return Find(oid);
    }
    // kInOrder: the value at position `at` of the sorted list; none past its end or while the
    // entries are in the table.
    V* ValueAt(size_t at) const { return !Hashed() && at < m_nSize ? m_pSlots[at].value : nullptr; }
    bool Contains(PtOid oid) const { return Find(oid) != nullptr; }
    // Asks the processor to fetch the slot where `oid` starts its search, so that a lookup made
    // a little later does not wait for memory. Changes nothing.
    void Prefetch(PtOid oid) const {
        if (m_pSlots && Hashed()) __builtin_prefetch(&m_pSlots[Home(oid)]);
    }

    // Stores `value` (not none) for `oid`; false, leaving the map as it was, when `oid` is
    // already there.
    bool Insert(PtOid oid, V* value) {
        if (oid == kEmpty || !value) return false;
        if (!Hashed()) {
            size_t at = m_nSize;
            if (m_nSize > 0 && oid <= m_pSlots[m_nSize - 1].key) {
                at = ListPos(oid);
                if (m_pSlots[at].key == oid) return false;
                if (m_nSize - at > kNearEnd) {
                    ToTable();
                    return Insert(oid, value);
                }
            }
            if (m_nSize == Capacity() && !GrowList()) {
                ToTable();
                return Insert(oid, value);
            }
            std::move_backward(&m_pSlots[at], &m_pSlots[m_nSize], &m_pSlots[m_nSize + 1]);
            m_pSlots[at] = Slot{oid, value};
            ++m_nSize;
            return true;
        }
        if ((m_nSize + 1) * 4 > Capacity() * 3) Grow();
        size_t distance = 0;
        for (size_t i = Home(oid);; i = Next(i), ++distance) {
            Slot& s = m_pSlots[i];
            if (s.key == oid) return false;
            if (s.key == kEmpty) {
                s.key = oid;
                s.value = value;
                ++m_nSize;
                if (distance > m_nFarthest) m_nFarthest = static_cast<uint16_t>(std::min<size_t>(distance, kFarthestUnknown));
                return true;
            }
        }
    }

    // Takes `oid` out; the value it held, none when there was none.
    V* Erase(PtOid oid) {
        if (!m_pSlots) return nullptr;
        if (!Hashed()) {
            const size_t at = ListPos(oid);
            if (at == m_nSize || m_pSlots[at].key != oid) return nullptr;
            if (m_nSize - at > kNearEnd) {
                ToTable();
                return Erase(oid);
            }
            V* value = m_pSlots[at].value;
            std::move(&m_pSlots[at + 1], &m_pSlots[m_nSize], &m_pSlots[at]);
            m_pSlots[--m_nSize] = Slot{};
            return value;
        }
        size_t i = Home(oid);
        for (;; i = Next(i)) {
            if (m_pSlots[i].key == oid) break;
            if (m_pSlots[i].key == kEmpty) return nullptr;
        }
        V* value = m_pSlots[i].value;
        // Backward shift: the entries after the hole that may move into it do, so that every
        // probe sequence stays unbroken without tombstones. None lies farther from its home than
        // m_nFarthest, so none farther from the hole than that belongs before it: the walk
        // ends there instead of at the end of the run (ids handed out one after another make one
        // run as long as the map, and erasing them one by one walked it to its end each time).
        size_t hole = i;
        size_t fromHole = 1;  // from the hole to j
        for (size_t j = Next(i); m_pSlots[j].key != kEmpty && (m_nFarthest == kFarthestUnknown || fromHole <= m_nFarthest);
             j = Next(j), ++fromHole) {
            const size_t home = Home(m_pSlots[j].key);
            // j's entry may fill the hole when its home is not cyclically within (hole, j].
            const bool between = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (!between) {
                m_pSlots[hole] = m_pSlots[j];
                hole = j;
                fromHole = 0;
            }
        }
        m_pSlots[hole].key = kEmpty;
        m_pSlots[hole].value = nullptr;
        --m_nSize;
        if (kInOrder && m_nSize == 0) Clear();  // a list again
        return value;
    }

    void Clear() {
        m_pSlots.reset();
        m_nSize = 0;
        m_nPrime = 0;
        m_bHashed = 0;
        m_nFarthest = 0;
    }
    // Empties the map and keeps its room: a map filled anew to about the same size again and
    // again (an index per acquirer) uses its memory again instead of fresh memory each time.
    void ClearKeepingRoom() {
        if (m_pSlots && Hashed()) std::fill(&m_pSlots[0], &m_pSlots[0] + Capacity(), Slot{});
        m_nSize = 0;
        m_bHashed = 0;
        m_nFarthest = 0;
    }
    void Reserve(size_t n) {
        if (!Hashed()) {
            while (n > Capacity() && GrowList()) {
            }
            return;
        }
        while (n * 4 > Capacity() * 3 && size_t{m_nPrime} + 1 < std::size(kPrimes)) Grow();
    }

    // Calls fn(oid, value) for every entry, in no particular order. The map must not change
    // meanwhile.
    template <class Fn>
    void ForEach(Fn fn) const {
        if (!m_pSlots) return;
        if (!Hashed()) {
            for (size_t i = 0; i < m_nSize; ++i) fn(m_pSlots[i].key, m_pSlots[i].value);
            return;
        }
        const size_t capacity = Capacity();
        for (size_t i = 0; i < capacity; ++i)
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
    // How far from the end of the list an entry may be added or taken out by moving the ones
    // behind it (at most a kilobyte); farther, the list becomes the table.
    static constexpr size_t kNearEnd = 64;
    static constexpr uint16_t kFarthestUnknown = std::numeric_limits<uint16_t>::max();

    bool Hashed() const { return !kInOrder || m_bHashed; }
    // The position of the first entry of the list whose id is not below `oid`.
    size_t ListPos(PtOid oid) const {
        const Slot* first = m_pSlots.get();
        return static_cast<size_t>(std::lower_bound(first, first + m_nSize, oid, [](const Slot& s, PtOid x) { return s.key < x; }) - first);
    }
    // The list in a larger array (the sizes of the table serve as its steps); false at the end
    // of the sizes.
    bool GrowList() {
        if (size_t{m_nPrime} + 1 >= std::size(kPrimes)) return false;
        auto old = std::move(m_pSlots);
        ++m_nPrime;
        m_pSlots = odb::MakePresentArray<Slot>(Capacity());
        if (old) std::copy(&old[0], &old[m_nSize], &m_pSlots[0]);
        return true;
    }
    void ToTable() {
        auto old = std::move(m_pSlots);
        const size_t n = m_nSize;
        m_nSize = 0;
        m_nPrime = 0;
        m_bHashed = 1;
        m_nFarthest = 0;
        Reserve(n + 1);
        for (size_t i = 0; i < n; ++i) Insert(old[i].key, old[i].value);
    }

    // Table sizes: primes near the powers of two, with the multiplier that gives the remainder
    // of a division by them without dividing. Index 0: no table.
    struct Prime {
        uint32_t size;
        uint64_t reciprocal;  // 2^64 / size, rounded up
    };
    static constexpr Prime MakePrime(uint32_t p) { return Prime{p, p ? ~uint64_t{0} / p + 1 : 0}; }
    static constexpr Prime kPrimes[] = {
        MakePrime(0),         MakePrime(7),         MakePrime(17),        MakePrime(31),         MakePrime(61),
        MakePrime(127),       MakePrime(251),       MakePrime(509),       MakePrime(1021),       MakePrime(2039),
        MakePrime(4093),      MakePrime(8191),      MakePrime(16381),     MakePrime(32749),      MakePrime(65521),
        MakePrime(131071),    MakePrime(262139),    MakePrime(524287),    MakePrime(1048573),    MakePrime(2097143),
        MakePrime(4194301),   MakePrime(8388593),   MakePrime(16777213),  MakePrime(33554393),   MakePrime(67108859),
        MakePrime(134217689), MakePrime(268435399), MakePrime(536870909), MakePrime(1073741789), MakePrime(2147483647)};

    size_t Capacity() const { return kPrimes[m_nPrime].size; }
    size_t Home(PtOid oid) const {
        // Ids above 32 bits (and negative ones) fold their high half in; the remainder comes
        // from two multiplications (exact for every 32-bit value and size).
        const uint64_t u = static_cast<uint64_t>(oid);
        const uint32_t key = static_cast<uint32_t>(u) ^ static_cast<uint32_t>((u >> 32) * 0x9E3779B9u);
        const Prime& p = kPrimes[m_nPrime];
        const uint64_t low = p.reciprocal * key;
        return static_cast<size_t>((static_cast<unsigned __int128>(low) * p.size) >> 64);
    }
    size_t Next(size_t i) const { return i + 1 == Capacity() ? 0 : i + 1; }
    void Grow() {
        if (size_t{m_nPrime} + 1 >= std::size(kPrimes)) return;  // past two billion ids; probing still finds room
        auto old = std::move(m_pSlots);
        const size_t oldCapacity = Capacity();
        ++m_nPrime;
        m_pSlots = odb::MakePresentArray<Slot>(Capacity());
        m_nSize = 0;
        m_nFarthest = 0;
        for (size_t i = 0; i < oldCapacity; ++i)
            if (old[i].key != kEmpty) Insert(old[i].key, old[i].value);
    }

    std::unique_ptr<Slot[], odb::FreeDeleter> m_pSlots;
    uint32_t m_nSize = 0;
    uint8_t m_nPrime = 0;   // index into kPrimes
    uint8_t m_bHashed = 0;  // kInOrder: the entries are in the table, not in the list
    // The farthest any entry of the table lies from its home slot (at most; erasing only brings
    // entries nearer), kFarthestUnknown once that is too far to count.
    uint16_t m_nFarthest = 0;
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
