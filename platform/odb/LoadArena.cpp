#include "odb/LoadArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

// Under the address sanitizer, memory waiting on a list is marked unusable (all but the link and
// the mark), so that a use of a record after it went is found there as well.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KV_WAITING(p, n) ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(p) + 16, (n)-16)
#define KV_IN_USE(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KV_WAITING(p, n) ((void)(p), (void)(n))
#define KV_IN_USE(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Blocks come from the heap, small enough that the heap never maps them apart: the memory a
// closed database's objects left is used again, and the heap's figures count it.
constexpr size_t kBlock = size_t{64} << 10;

// A large region: one large page of the system, aligned to its size, so that the region of a
// map is found from the map's address. Its head counts the live maps in it.
constexpr size_t kRegion = size_t{2} << 20;
struct RegionHead {
    // Twice the live maps, plus 1 once the arena gave the region back: whoever brings it to
    // exactly 1 (the last map going, or the release finding no map) unmaps it, once.
    std::atomic<size_t> state;
    // The arena that hands out the room of maps gone from here again; none once it released
    // the region.
    std::atomic<OdbLoadArena*> arena;
};
constexpr size_t kRegionHead = (sizeof(RegionHead) + 63) & ~size_t{63};

std::atomic<size_t> g_RegionsMapped{0};

// The regions mapped in the process, by region number (address / 2 MB), in one table with open
// addressing: a map's free asks it whether its memory lies in a region, which the heap's
// memory never does. Lock-free: a region may be given back on any thread. 65,536 slots hold
// 128 GB of regions; a full table only means a new region is not taken (the heap serves).
constexpr size_t kSlots = size_t{1} << 16;
constexpr uintptr_t kEmpty = 0, kGone = 1;  // region numbers are far above both
std::atomic<uintptr_t> g_Regions[kSlots];

size_t SlotOf(uintptr_t number) { return static_cast<size_t>((number * 0x9E3779B97F4A7C15ull) >> 48) & (kSlots - 1); }

bool NoteRegion(const void* start) {
    const uintptr_t number = reinterpret_cast<uintptr_t>(start) / kRegion;
    for (size_t i = SlotOf(number), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
        uintptr_t seen = g_Regions[i].load(std::memory_order_relaxed);
        while (seen == kEmpty || seen == kGone)
            if (g_Regions[i].compare_exchange_weak(seen, number, std::memory_order_release)) return true;
    }
    return false;
}

void ForgetRegion(const void* start) {
    const uintptr_t number = reinterpret_cast<uintptr_t>(start) / kRegion;
    for (size_t i = SlotOf(number), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
        const uintptr_t seen = g_Regions[i].load(std::memory_order_acquire);
        if (seen == kEmpty) return;
        if (seen == number) {
            g_Regions[i].store(kGone, std::memory_order_release);
            return;
        }
    }
}

bool RegionNoted(const void* p) {
    const uintptr_t number = reinterpret_cast<uintptr_t>(p) / kRegion;
    for (size_t i = SlotOf(number), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
        const uintptr_t seen = g_Regions[i].load(std::memory_order_acquire);
        if (seen == number) return true;
        if (seen == kEmpty) return false;
    }
    return false;
}

#if defined(KV_CHECK_FREES)
[[noreturn]] void WrongFree(const char* what, const void* p, size_t n) {
    std::fprintf(stderr, "odb: wrong free: %s (%p, %zu bytes)\n", what, p, n);
    std::abort();
}
#endif

void UnmapRegion(void* start) {
    ForgetRegion(start);
    KV_IN_USE(start, kRegion);
    munmap(start, kRegion);
    g_RegionsMapped.fetch_sub(1, std::memory_order_relaxed);
}

char* MapRegion() {
    // Twice the size, then the unaligned ends cut off.
    void* m = mmap(nullptr, 2 * kRegion, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    const uintptr_t raw = reinterpret_cast<uintptr_t>(m);
    const uintptr_t aligned = (raw + kRegion - 1) & ~(kRegion - 1);
    if (aligned > raw) munmap(m, aligned - raw);
    const uintptr_t tail = aligned + kRegion;
    if (tail < raw + 2 * kRegion) munmap(reinterpret_cast<void*>(tail), raw + 2 * kRegion - tail);
    char* start = reinterpret_cast<char*>(aligned);
    if (!NoteRegion(start)) {
        munmap(start, kRegion);
        return nullptr;
    }
    // The layer asks for large pages on its own regions (the process and its heap are left as
    // they started). Where the system has none this is refused and the region stays on small
    // ones, made present in one call all the same.
    madvise(start, kRegion, MADV_HUGEPAGE);
    madvise(start, kRegion, MADV_POPULATE_WRITE);
    g_RegionsMapped.fetch_add(1, std::memory_order_relaxed);
    return start;
}
RegionHead* HeadOf(const void* p) { return reinterpret_cast<RegionHead*>(reinterpret_cast<uintptr_t>(p) & ~(kRegion - 1)); }

std::atomic<size_t> g_HeldInProcess{0};

}  // namespace

OdbLoadArena* OdbLoadArena::AskLarge() {
    if (!m_bLarge && ++m_nLargeAsked <= kLargeAfter) return nullptr;
    m_bLarge = true;
    return this;
}

bool OdbLoadArena::InRegion(const void* p) { return p && g_RegionsMapped.load(std::memory_order_relaxed) != 0 && RegionNoted(p); }

OdbLoadArena* OdbLoadArena::OfRegion(const void* p) { return InRegion(p) ? HeadOf(p)->arena.load(std::memory_order_acquire) : nullptr; }

namespace {
// The mark of a piece waiting on a list; a live record holds it in its second word by chance only
// (a vtable or a count there never does).
constexpr uint64_t kWaitingMark = 0x6B76667265656421ull;
}  // namespace

void OdbLoadArena::Push(FreeChunk** lists, void* p, size_t n) {
    auto* c = static_cast<FreeChunk*>(p);
#if defined(KV_CHECK_FREES)
    if (c->mark == kWaitingMark) WrongFree("memory given back twice", p, n);
    c->mark = kWaitingMark;
#endif
    c->next = lists[n / 16];
    lists[n / 16] = c;
    KV_WAITING(c, n);
}

size_t OdbLoadArena::HeldInProcess() { return g_HeldInProcess.load(std::memory_order_relaxed); }

size_t OdbLoadArena::RegionsMapped() { return g_RegionsMapped.load(std::memory_order_relaxed); }

void* OdbLoadArena::Pop(FreeChunk** lists, size_t n) {
    if (n > kFreeMax) return nullptr;
    FreeChunk*& head = lists[n / 16];
    FreeChunk* c = head;
    if (c) {
        head = c->next;
        KV_IN_USE(c, n);
        c->mark = 0;
    }
    return c;
}

void OdbLoadArena::Free(void* p, size_t n) {
#if defined(KV_CHECK_FREES)
    if (p && !Contains(p)) WrongFree("memory given back to an arena that did not hand it out", p, n);
#endif
    n = (n + 15) & ~size_t{15};
    if (!p || n == 0 || n > kFreeMax) return;
    Push(m_Free, p, n);
    m_nUsed -= n;
    m_nFree += n;
}

void* OdbLoadArena::Allocate(size_t n) {
    n = std::max<size_t>(16, (n + 15) & ~size_t{15});
    if (void* again = Pop(m_Free, n)) {
        m_nFree -= n;
        m_nUsed += n;
        return again;
    }
    if (static_cast<size_t>(m_pEnd - m_pNext) < n) {
        if ((m_bLarge || m_nReserved >= kLargeLoadFrom) && n <= kRegion - kRegionHead)
            NewRegion(n);
        else
            NewBlock(n);
    }
    char* p = m_pNext;
    m_pNext += n;
    m_nUsed += n;
    static_cast<FreeChunk*>(static_cast<void*>(p))->mark = 0;  // whatever the memory held before
    return p;
}

void* OdbLoadArena::AllocateMap(size_t n) {
    n = std::max<size_t>(16, (n + 15) & ~size_t{15});
    if (void* again = Pop(m_FreeMaps, n)) {
        m_nFree -= n;
        m_nUsed += n;
        HeadOf(again)->state.fetch_add(2, std::memory_order_relaxed);
        return again;
    }
    if (!m_bLarge || n > kRegion - kRegionHead) return nullptr;
    if (!m_bInRegion || static_cast<size_t>(m_pEnd - m_pNext) < n) NewRegion(0);
    if (!m_bInRegion) return nullptr;  // no region to be had: the heap
    char* p = m_pNext;
    m_pNext += n;
    m_nUsed += n;
    static_cast<FreeChunk*>(static_cast<void*>(p))->mark = 0;  // whatever the memory held before
    HeadOf(p)->state.fetch_add(2, std::memory_order_relaxed);
    return p;
}

void OdbLoadArena::FreeMap(void* p, size_t n) {
#if defined(KV_CHECK_FREES)
    if (!InRegion(p)) WrongFree("a map freed into a large region it does not lie in", p, n);
#endif
    RegionHead* head = HeadOf(p);
    n = (n + 15) & ~size_t{15};
    if (OdbLoadArena* arena = head->arena.load(std::memory_order_acquire); arena && n && n <= kFreeMax) {
        // The arena lives (and so does the region): the room goes to the next map of its size.
        Push(arena->m_FreeMaps, p, n);
        arena->m_nUsed -= n;
        arena->m_nFree += n;
    }
    if (head->state.fetch_sub(2, std::memory_order_acq_rel) == 3) UnmapRegion(head);
}

bool OdbLoadArena::Contains(const void* p) const {
    const char* c = static_cast<const char*>(p);
    auto it = std::upper_bound(m_Blocks.begin(), m_Blocks.end(), c, [](const char* x, const Block& b) { return x < b.start; });
    if (it == m_Blocks.begin()) return false;
    --it;
    return c < it->start + it->size;
}

// A block is made present in one call as it is taken: where the heap gave its memory back to the
// system, every 4 KB page would otherwise cost a fault of its own (10-30 us on virtual machines).
void OdbLoadArena::NewRegion(size_t atLeast) {
    char* start = MapRegion();
    if (!start) {
        // No region to be had: on with blocks from the heap.
        m_bLarge = false;
        if (atLeast) NewBlock(atLeast);
        return;
    }
    new (start) RegionHead{0, this};
    const Block b{start, kRegion, true};
    m_Blocks.insert(std::upper_bound(m_Blocks.begin(), m_Blocks.end(), b, [](const Block& x, const Block& y) { return x.start < y.start; }),
                    b);
    m_pNext = start + kRegionHead;
    m_pEnd = start + kRegion;
    m_bInRegion = true;
    m_nReserved += kRegion;
    g_HeldInProcess.fetch_add(kRegion, std::memory_order_relaxed);
}

void OdbLoadArena::NewBlock(size_t atLeast) {
    const size_t size = std::max(kBlock, atLeast);
    void* m = std::malloc(size);
    if (!m) throw std::bad_alloc();
    char* start = static_cast<char*>(m);
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + 4095) & ~uintptr_t{4095};
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + size) & ~uintptr_t{4095};
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);  // else page by page
    // The newest block is the one allocations go on from; the list stays sorted for Contains.
    const Block b{start, size, false};
    m_Blocks.insert(std::upper_bound(m_Blocks.begin(), m_Blocks.end(), b, [](const Block& x, const Block& y) { return x.start < y.start; }),
                    b);
    m_pNext = start;
    m_pEnd = start + size;
    m_bInRegion = false;
    m_nReserved += size;
    g_HeldInProcess.fetch_add(size, std::memory_order_relaxed);
}

void OdbLoadArena::Release() {
    for (const Block& b : m_Blocks) {
        if (!b.region) {
            KV_IN_USE(b.start, b.size);
            std::free(b.start);
            continue;
        }
        auto* head = reinterpret_cast<RegionHead*>(b.start);
        head->arena.store(nullptr, std::memory_order_release);
        if (head->state.fetch_or(1, std::memory_order_acq_rel) == 0) UnmapRegion(b.start);
    }
    std::fill(std::begin(m_Free), std::end(m_Free), nullptr);
    std::fill(std::begin(m_FreeMaps), std::end(m_FreeMaps), nullptr);
    m_nFree = 0;
    m_Blocks.clear();
    g_HeldInProcess.fetch_sub(m_nReserved, std::memory_order_relaxed);
    m_pNext = m_pEnd = nullptr;
    m_nUsed = m_nReserved = 0;
    m_nLargeAsked = 0;
    m_bLarge = m_bInRegion = false;
}
